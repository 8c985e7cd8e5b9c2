#include "platform/word/Internal.h"
#include "platform/word/XmlOrder.h"

#include <cstring>

namespace word {

namespace {

// Stands for what the search cannot look through (a tab, a picture): no match spans it.
const QChar kBarrier(0xFFFC);

bool plainRun(pugi::xml_node r) {
    for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling())
        if (!is(c, "w:rPr") && !is(c, "w:t")) return false;
    return true;
}

void setRunText(pugi::xml_node r, const QString& text) {
    while (pugi::xml_node t = r.child("w:t"))
        r.remove_child(t);
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    QByteArray keep;
    t.text().set(utf8(text, keep));
}

struct Piece {
    pugi::xml_node run;
    qsizetype start;
    qsizetype length;
};

QString paragraphText(pugi::xml_node p, std::vector<Piece>& pieces) {
    pieces.clear();
    QString s;
    for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
        if (!is(c, "w:r")) continue;
        if (plainRun(c)) {
            const QString t = textOf(c);
            pieces.push_back({c, s.size(), t.size()});
            s += t;
        } else {
            s += kBarrier;
        }
    }
    return s;
}

// Makes a run boundary at the offset of the paragraph's text.
void splitAt(pugi::xml_node p, qsizetype offset) {
    std::vector<Piece> pieces;
    paragraphText(p, pieces);
    for (const Piece& piece : pieces) {
        if (offset <= piece.start || offset >= piece.start + piece.length) continue;
        const QString t = textOf(piece.run);
        const qsizetype k = offset - piece.start;
        pugi::xml_node right = p.insert_copy_after(piece.run, piece.run);
        setRunText(piece.run, t.left(k));
        setRunText(right, t.mid(k));
        return;
    }
}

void collectParagraphs(pugi::xml_node n, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:p"))
            out.push_back(c);
        else
            collectParagraphs(c, out);
    }
}

} // namespace

int Document::replaceAll(const QString& find, const QString& replacement, bool matchCase,
                         const Style* style) {
    if (find.isEmpty()) return 0;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    std::vector<pugi::xml_node> paragraphs;
    collectParagraphs(impl_->body(), paragraphs);
    int replaced = 0;
    QByteArray keep;
    for (pugi::xml_node p : paragraphs) {
        std::vector<Piece> pieces;
        qsizetype from = 0;
        for (;;) {
            const QString s = paragraphText(p, pieces);
            const qsizetype at = s.indexOf(find, from, cs);
            if (at < 0) break;
            if (s.mid(at, find.size()).contains(kBarrier)) {
                from = at + 1;
                continue;
            }
            splitAt(p, at);
            splitAt(p, at + find.size());
            paragraphText(p, pieces);
            pugi::xml_node first;
            for (const Piece& piece : pieces) {
                if (piece.start < at || piece.start >= at + find.size() || piece.length == 0) continue;
                if (!first) {
                    first = piece.run;
                    setRunText(first, replacement);
                } else {
                    p.remove_child(piece.run);
                }
            }
            if (style && first) {
                if (style->paragraph) {
                    pugi::xml_node pPr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
                    pugi::xml_node ps = orderedChild(pPr, "w:pStyle", paragraphPropertyOrder());
                    ps.remove_attribute("w:val");
                    ps.append_attribute("w:val") = utf8(style->id, keep);
                } else {
                    pugi::xml_node rPr =
                        first.child("w:rPr") ? first.child("w:rPr") : first.prepend_child("w:rPr");
                    pugi::xml_node rs = orderedChild(rPr, "w:rStyle", runPropertyOrder());
                    rs.remove_attribute("w:val");
                    rs.append_attribute("w:val") = utf8(style->id, keep);
                }
            }
            ++replaced;
            from = at + replacement.size();
        }
    }
    return replaced;
}

} // namespace word
