#include "platform/word/Internal.h"
#include "platform/word/XmlOrder.h"

#include <cstring>

namespace word {

namespace {

struct Point {
    pugi::xml_node paragraph;
    pugi::xml_node before; // empty: at the paragraph's end
};

// The point right after n; after a paragraph itself, the point at its start.
Point pointAfter(pugi::xml_node n) {
    if (is(n, "w:p")) return {n, n.child("w:pPr") ? n.child("w:pPr").next_sibling() : n.first_child()};
    pugi::xml_node p = paragraphOf(n);
    if (!p) raiseNotAvailable();
    // The point must lie directly in the paragraph: climb out of a run or a hyperlink.
    while (n.parent() != p)
        n = n.parent();
    return {p, n.next_sibling()};
}

Point endOfCell(pugi::xml_node tc) {
    pugi::xml_node p = tc.last_child();
    if (!is(p, "w:p")) raiseNotAvailable();
    return {p, {}};
}

// The runs between two nodes in document order (both ends included).
std::vector<pugi::xml_node> runsBetween(pugi::xml_node a, pugi::xml_node b) {
    std::vector<pugi::xml_node> runs;
    for (pugi::xml_node n = a; n; n = nextInOrder(n, is(n, "w:r"))) {
        if (is(n, "w:r")) runs.push_back(n);
        if (n == b) break;
    }
    return runs;
}

void collect(pugi::xml_node root, const char* name, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (is(c, name))
            out.push_back(c);
        else
            collect(c, name, out);
    }
}

std::vector<pugi::xml_node> paragraphsOfRange(pugi::xml_node a, pugi::xml_node b, bool wholeCells) {
    std::vector<pugi::xml_node> ps;
    if (wholeCells) {
        collect(a, "w:p", ps);
        return ps;
    }
    pugi::xml_node first = paragraphOf(a), last = paragraphOf(b ? b : a);
    for (pugi::xml_node p = first; p; p = p.next_sibling()) {
        if (is(p, "w:p")) ps.push_back(p);
        if (p == last) break;
    }
    return ps;
}

const char* alignmentValue(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return "center";
    case Alignment::Right:
        return "right";
    case Alignment::Justify:
        return "both";
    case Alignment::Left:
        break;
    }
    return "left";
}

} // namespace

void Range::insertAfter(const QString& text) {
    pugi::xml_node a = node(a_), b = node(b_);
    Point at;
    switch (kind_) {
    case Kind::Bookmark:
        at = {paragraphOf(b), b};
        if (!at.paragraph || b.parent() != at.paragraph) raiseNotAvailable();
        break;
    case Kind::Cell:
        at = endOfCell(a);
        break;
    case Kind::Row:
        at = endOfCell(a.last_child());
        break;
    case Kind::Nodes:
        at = pointAfter(b);
        break;
    case Kind::After:
        at = pointAfter(a);
        break;
    }
    const pugi::xml_node last =
        insertText(at.paragraph, at.before, text, formattingAt(at.paragraph, at.before)).lastRun;
    if (last && (kind_ == Kind::Nodes || kind_ == Kind::After)) {
        // The range grows over the new text, as the word processor's does.
        if (kind_ == Kind::After) {
            kind_ = Kind::Nodes;
            a_ = handle(a.next_sibling() ? a.next_sibling() : last);
        }
        b_ = handle(last);
    }
}

void Range::setFont(const FontChange& change) {
    pugi::xml_node a = node(a_), b = node(b_);
    std::vector<pugi::xml_node> runs;
    switch (kind_) {
    case Kind::Bookmark:
    case Kind::Nodes:
        runs = runsBetween(a, b);
        break;
    case Kind::Cell:
    case Kind::Row:
        collect(a, "w:r", runs);
        // The paragraph marks carry the font to text added to the cells later.
        for (pugi::xml_node p : paragraphsOfRange(a, b, true))
            applyFontToProperties(paragraphMarkProperties(p, true), change);
        break;
    case Kind::After:
        break;
    }
    for (pugi::xml_node r : runs)
        applyFont(r, change);
}

void Range::setBold(bool on) {
    FontChange c;
    c.bold = on;
    setFont(c);
}

void Range::setItalic(bool on) {
    FontChange c;
    c.italic = on;
    setFont(c);
}

void Range::setSize(float points) {
    FontChange c;
    c.size = points;
    setFont(c);
}

void Range::setAlignment(Alignment al) {
    const bool whole = kind_ == Kind::Cell || kind_ == Kind::Row;
    for (pugi::xml_node p : paragraphsOfRange(node(a_), node(b_), whole)) {
        pugi::xml_node pPr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        pugi::xml_node jc = orderedChild(pPr, "w:jc", paragraphPropertyOrder());
        jc.remove_attribute("w:val");
        jc.append_attribute("w:val") = alignmentValue(al);
    }
}

void Range::setKeepWithNext(bool keep) {
    const bool whole = kind_ == Kind::Cell || kind_ == Kind::Row;
    for (pugi::xml_node p : paragraphsOfRange(node(a_), node(b_), whole)) {
        pugi::xml_node pPr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        if (keep)
            orderedChild(pPr, "w:keepNext", paragraphPropertyOrder());
        else
            pPr.remove_child("w:keepNext");
    }
}

QString Range::text() const {
    pugi::xml_node a = node(a_), b = node(b_);
    switch (kind_) {
    case Kind::Cell:
    case Kind::Row: {
        QString s = textOf(a);
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
        return s;
    }
    case Kind::After:
        return {};
    case Kind::Bookmark:
    case Kind::Nodes:
        break;
    }
    QString s;
    pugi::xml_node lastParagraph;
    for (pugi::xml_node r : runsBetween(a, b)) {
        const pugi::xml_node p = paragraphOf(r);
        if (lastParagraph && p != lastParagraph) s += QLatin1Char('\r');
        lastParagraph = p;
        s += textOf(r);
    }
    return s;
}

Selection::Selection(Document* d) : doc_(d) {}

void Selection::select(const Range& r) {
    range_ = r;
    pending_ = {};
}

Range Selection::range() const {
    if (!range_) raiseNotAvailable();
    return *range_;
}

void Selection::setFont(const FontChange& change) {
    range().setFont(change);
    if (change.bold) pending_.bold = change.bold;
    if (change.italic) pending_.italic = change.italic;
    if (change.size) pending_.size = change.size;
}

std::pair<Node, Node> Selection::typingPoint() {
    const Range r = range();
    pugi::xml_node a = node(r.a_), b = node(r.b_);
    Point at;
    switch (r.kind_) {
    case Range::Kind::Bookmark:
        // Typing replaces the selected text; the bookmark, now empty, stays before the typed text.
        for (pugi::xml_node n = a.next_sibling(); n && n != b;) {
            pugi::xml_node next = n.next_sibling();
            if (is(n, "w:r")) n.parent().remove_child(n);
            n = next;
        }
        at = pointAfter(b);
        break;
    case Range::Kind::Cell:
        at = endOfCell(a);
        break;
    case Range::Kind::Row:
        at = endOfCell(a.last_child());
        break;
    case Range::Kind::Nodes:
        at = pointAfter(b);
        break;
    case Range::Kind::After:
        at = pointAfter(a);
        break;
    }
    return {handle(at.paragraph), handle(at.before)};
}

void Selection::typeText(const QString& text) {
    const auto [p, b] = typingPoint();
    const pugi::xml_node paragraph = node(p), before = node(b);
    const InsertEnd end = insertText(paragraph, before, text, formattingAt(paragraph, before), &pending_);
    // The selection goes on after the typed text, at the start of a new paragraph when it ended one.
    if (end.lastRun)
        range_ = Range(doc_, Range::Kind::After, handle(end.lastRun), nullptr);
    else if (end.split)
        range_ = Range(doc_, Range::Kind::After, handle(end.paragraph), nullptr);
}

} // namespace word
