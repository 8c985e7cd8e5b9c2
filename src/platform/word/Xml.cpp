#include "platform/word/Internal.h"
#include "platform/word/XmlOrder.h"

#include <cstring>

namespace word {

pugi::xml_node nextInOrder(pugi::xml_node n, bool skipChildren) {
    if (!skipChildren && n.first_child()) return n.first_child();
    while (n) {
        if (n.next_sibling()) return n.next_sibling();
        n = n.parent();
    }
    return {};
}

pugi::xml_node paragraphOf(pugi::xml_node n) {
    for (; n; n = n.parent())
        if (is(n, "w:p")) return n;
    return {};
}

pugi::xml_node paragraphMarkProperties(pugi::xml_node p, bool create) {
    pugi::xml_node pPr = p.child("w:pPr");
    if (!pPr) {
        if (!create) return {};
        pPr = p.prepend_child("w:pPr");
    }
    return create ? orderedChild(pPr, "w:rPr", paragraphPropertyOrder()) : pPr.child("w:rPr");
}

void applyFontToProperties(pugi::xml_node rPr, const FontChange& change) {
    const auto flag = [&](const char* name, const char* cs, std::optional<bool> v) {
        if (!v) return;
        for (const char* n : {name, cs}) {
            pugi::xml_node e = orderedChild(rPr, n, runPropertyOrder());
            e.remove_attribute("w:val");
            if (!*v) e.append_attribute("w:val") = "0";
        }
    };
    flag("w:b", "w:bCs", change.bold);
    flag("w:i", "w:iCs", change.italic);
    if (change.size) {
        const int half = int(*change.size * 2.0f + 0.5f);
        for (const char* n : {"w:sz", "w:szCs"}) {
            pugi::xml_node e = orderedChild(rPr, n, runPropertyOrder());
            e.remove_attribute("w:val");
            e.append_attribute("w:val") = half;
        }
    }
}

void applyFont(pugi::xml_node run, const FontChange& change) {
    pugi::xml_node rPr = run.child("w:rPr");
    if (!rPr) rPr = run.prepend_child("w:rPr");
    applyFontToProperties(rPr, change);
}

pugi::xml_node formattingAt(pugi::xml_node p, pugi::xml_node before) {
    pugi::xml_node n = before ? before.previous_sibling() : p.last_child();
    for (; n; n = n.previous_sibling())
        if (is(n, "w:r")) return n.child("w:rPr");
    return paragraphMarkProperties(p, false);
}

namespace {

pugi::xml_node addRun(pugi::xml_node p, pugi::xml_node before, const QString& text, pugi::xml_node rPr,
                      const FontChange* extra) {
    pugi::xml_node r = before ? p.insert_child_before("w:r", before) : p.append_child("w:r");
    if (rPr) {
        pugi::xml_node copy = r.append_copy(rPr);
        copy.set_name("w:rPr");
    }
    if (extra) applyFont(r, *extra);
    const QStringList pieces = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) r.append_child("w:tab");
        if (pieces[i].isEmpty()) continue;
        const QStringList lines = pieces[i].split(QChar(0x0B)); // manual line break
        for (qsizetype j = 0; j < lines.size(); ++j) {
            if (j > 0) r.append_child("w:br");
            if (lines[j].isEmpty()) continue;
            pugi::xml_node t = r.append_child("w:t");
            t.append_attribute("xml:space") = "preserve";
            QByteArray keep;
            t.text().set(utf8(lines[j], keep));
        }
    }
    return r;
}

} // namespace

InsertEnd insertText(pugi::xml_node p, pugi::xml_node before, const QString& text, pugi::xml_node rPr,
                     const FontChange* extra) {
    QString normalised;
    normalised.reserve(text.size());
    // XML cannot hold the other control characters nor non-characters; a text from the databases may.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            normalised += c;
            normalised += text[++i];
            continue;
        }
        const bool allowed = c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                             c == QChar(0x0B) ||
                             (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xFFFE);
        if (allowed) normalised += c;
    }
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    normalised.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\r'));
    InsertEnd end;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) {
            // A paragraph break: what follows the insertion point moves to a new paragraph.
            pugi::xml_node np = p.parent().insert_child_after("w:p", p);
            if (pugi::xml_node pPr = p.child("w:pPr")) np.append_copy(pPr);
            for (pugi::xml_node n = before; n;) {
                pugi::xml_node next = n.next_sibling();
                np.append_move(n);
                n = next;
            }
            p = np;
            end.lastRun = {};
            end.split = true;
        }
        if (!paragraphs[i].isEmpty()) end.lastRun = addRun(p, before, paragraphs[i], rPr, extra);
    }
    end.paragraph = p;
    return end;
}

QString textOf(pugi::xml_node n) {
    QString s;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        const char* name = c.name();
        if (std::strcmp(name, "w:t") == 0)
            s += qs(c.text().get());
        else if (std::strcmp(name, "w:tab") == 0)
            s += QLatin1Char('\t');
        else if (std::strcmp(name, "w:br") == 0 || std::strcmp(name, "w:cr") == 0)
            s += QLatin1Char('\n');
        else if (std::strcmp(name, "w:p") == 0) {
            s += textOf(c);
            s += QLatin1Char('\r');
        } else if (std::strcmp(name, "w:rPr") != 0 && std::strcmp(name, "w:pPr") != 0 &&
                   std::strcmp(name, "w:tcPr") != 0 && std::strcmp(name, "w:trPr") != 0 &&
                   std::strcmp(name, "w:tblPr") != 0 && std::strcmp(name, "w:drawing") != 0)
            s += textOf(c);
    }
    return s;
}

std::pair<pugi::xml_node, pugi::xml_node> findBookmark(pugi::xml_node root, const QString& name) {
    pugi::xml_node start;
    for (pugi::xml_node n = root.first_child(); n; n = nextInOrder(n))
        if (is(n, "w:bookmarkStart") &&
            qs(n.attribute("w:name").value()).compare(name, Qt::CaseInsensitive) == 0) {
            start = n;
            break;
        }
    if (!start) return {};
    const char* id = start.attribute("w:id").value();
    for (pugi::xml_node n = start; n; n = nextInOrder(n))
        if (is(n, "w:bookmarkEnd") && std::strcmp(n.attribute("w:id").value(), id) == 0) return {start, n};
    return {};
}

namespace {
void collectTables(pugi::xml_node n, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:tbl"))
            out.push_back(c);
        else if (!is(c, "w:p"))
            collectTables(c, out);
    }
}
} // namespace

std::vector<pugi::xml_node> topLevelTables(pugi::xml_node body) {
    std::vector<pugi::xml_node> out;
    collectTables(body, out);
    return out;
}

} // namespace word
