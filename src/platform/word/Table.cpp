#include "platform/word/Internal.h"
#include "platform/word/XmlOrder.h"

#include <cmath>
#include <cstring>

namespace word {

namespace {

pugi::xml_node nth(pugi::xml_node parent, const char* name, int n) {
    if (n < 1) return {};
    for (pugi::xml_node c : parent.children(name))
        if (--n == 0) return c;
    return {};
}

int count(pugi::xml_node parent, const char* name) {
    int n = 0;
    for ([[maybe_unused]] pugi::xml_node c : parent.children(name))
        ++n;
    return n;
}

int span(pugi::xml_node tc) {
    const int s = tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1);
    return s < 1 ? 1 : s;
}

void setVal(pugi::xml_node e, const char* attribute, const char* value) {
    e.remove_attribute(attribute);
    e.append_attribute(attribute) = value;
}

void setWidth(pugi::xml_node tc, int twips) {
    pugi::xml_node tcPr = tc.child("w:tcPr") ? tc.child("w:tcPr") : tc.prepend_child("w:tcPr");
    pugi::xml_node w = orderedChild(tcPr, "w:tcW", cellPropertyOrder());
    setVal(w, "w:w", std::to_string(twips).c_str());
    setVal(w, "w:type", "dxa");
}

// A new, empty row shaped like `source`: same row and cell properties, one empty paragraph a cell with
// the first paragraph's properties, so added text takes the row's formatting.
void shapeRow(pugi::xml_node tr, pugi::xml_node source) {
    if (pugi::xml_node trPr = source.child("w:trPr")) tr.append_copy(trPr);
    for (pugi::xml_node tc : source.children("w:tc")) {
        pugi::xml_node ntc = tr.append_child("w:tc");
        if (pugi::xml_node tcPr = tc.child("w:tcPr")) ntc.append_copy(tcPr);
        pugi::xml_node p = ntc.append_child("w:p");
        if (pugi::xml_node pPr = tc.child("w:p").child("w:pPr")) p.append_copy(pPr);
    }
}

const char* lineStyleName(int style) {
    switch (style) {
    case 0:
        return "nil";
    case 2:
        return "dotted";
    case 3:
        return "dashSmallGap";
    case 4:
        return "dashed";
    case 5:
        return "dotDash";
    case 6:
        return "dotDotDash";
    case 7:
        return "double";
    case 8:
        return "triple";
    default:
        return "single";
    }
}

const char* sideName(BorderSide side) {
    switch (side) {
    case BorderSide::Top:
        return "w:top";
    case BorderSide::Left:
        return "w:left";
    case BorderSide::Bottom:
        return "w:bottom";
    case BorderSide::Right:
        return "w:right";
    case BorderSide::InsideHorizontal:
        return "w:insideH";
    case BorderSide::InsideVertical:
        return "w:insideV";
    }
    raiseMemberNotFound();
}

pugi::xml_node tableProperties(pugi::xml_node tbl) {
    static const ElementOrder tableOrder{"w:tblPr", "w:tblGrid", "w:tr"};
    return orderedChild(tbl, "w:tblPr", tableOrder);
}

pugi::xml_node border(pugi::xml_node tbl, BorderSide side) {
    pugi::xml_node tblPr = tableProperties(tbl);
    pugi::xml_node borders = orderedChild(tblPr, "w:tblBorders", tablePropertyOrder());
    pugi::xml_node b = orderedChild(borders, sideName(side), borderOrder());
    if (!b.attribute("w:val")) b.append_attribute("w:val") = "single";
    if (!b.attribute("w:sz")) b.append_attribute("w:sz") = 4;
    if (!b.attribute("w:space")) b.append_attribute("w:space") = 0;
    if (!b.attribute("w:color")) b.append_attribute("w:color") = "auto";
    return b;
}

bool hasText(pugi::xml_node n) {
    return !textOf(n).remove(QLatin1Char('\r')).isEmpty() ||
           n.find_node([](pugi::xml_node c) { return is(c, "w:drawing"); });
}

} // namespace

Range Cell::range() const {
    return Range(doc_, Range::Kind::Cell, tc_, nullptr);
}
void Cell::select() {
    doc_->selection().select(range());
}

Range Row::range() const {
    return Range(doc_, Range::Kind::Row, tr_, nullptr);
}
int Row::cellCount() const {
    return count(node(tr_), "w:tc");
}

void Row::mergeCells() {
    pugi::xml_node tr = node(tr_);
    pugi::xml_node first = tr.child("w:tc");
    if (!first) raiseMemberNotFound();
    int total = span(first);
    int width = first.child("w:tcPr").child("w:tcW").attribute("w:w").as_int();
    bool firstEmpty = !hasText(first);
    for (pugi::xml_node tc = first.next_sibling("w:tc"); tc;) {
        pugi::xml_node next = tc.next_sibling("w:tc");
        total += span(tc);
        width += tc.child("w:tcPr").child("w:tcW").attribute("w:w").as_int();
        if (hasText(tc)) {
            if (firstEmpty) { // the empty paragraphs of the first cell give way to the text
                while (pugi::xml_node p = first.child("w:p"))
                    first.remove_child(p);
                firstEmpty = false;
            }
            while (pugi::xml_node p = tc.child("w:p"))
                first.append_move(p);
        }
        tr.remove_child(tc);
        tc = next;
    }
    pugi::xml_node tcPr = first.child("w:tcPr") ? first.child("w:tcPr") : first.prepend_child("w:tcPr");
    if (total > 1) {
        pugi::xml_node gs = orderedChild(tcPr, "w:gridSpan", cellPropertyOrder());
        setVal(gs, "w:val", std::to_string(total).c_str());
    }
    if (width > 0) setWidth(first, width);
}

void Row::setAllowBreakAcrossPages(bool allow) {
    static const ElementOrder rowOrder{"w:tblPrEx", "w:trPr", "w:tc"};
    static const ElementOrder rowPropertyOrder{
        "w:cnfStyle",  "w:divId",    "w:gridBefore", "w:gridAfter",      "w:wBefore", "w:wAfter",
        "w:cantSplit", "w:trHeight", "w:tblHeader",  "w:tblCellSpacing", "w:jc",      "w:hidden"};
    pugi::xml_node trPr = orderedChild(node(tr_), "w:trPr", rowOrder);
    if (allow)
        trPr.remove_child("w:cantSplit");
    else
        orderedChild(trPr, "w:cantSplit", rowPropertyOrder);
}

void Row::remove() {
    pugi::xml_node tr = node(tr_);
    pugi::xml_node tbl = tr.parent();
    tbl.remove_child(tr);
    if (!tbl.child("w:tr")) Table(doc_, handle(tbl)).remove();
}

int Table::rowCount() const {
    return count(node(tbl_), "w:tr");
}

int Table::columnCount() const {
    pugi::xml_node tbl = node(tbl_);
    int n = count(tbl.child("w:tblGrid"), "w:gridCol");
    for (pugi::xml_node tr : tbl.children("w:tr"))
        n = std::max(n, count(tr, "w:tc"));
    return n;
}

Cell Table::cell(int row, int column) const {
    pugi::xml_node tc = nth(nth(node(tbl_), "w:tr", row), "w:tc", column);
    if (!tc) raiseMemberNotFound();
    return Cell(doc_, handle(tc));
}

Row Table::row(int n) const {
    pugi::xml_node tr = nth(node(tbl_), "w:tr", n);
    if (!tr) raiseMemberNotFound();
    return Row(doc_, handle(tr));
}

Row Table::addRow() {
    pugi::xml_node tbl = node(tbl_);
    pugi::xml_node last = tbl.last_child();
    if (!is(last, "w:tr")) raiseNotAvailable();
    pugi::xml_node tr = tbl.insert_child_after("w:tr", last);
    shapeRow(tr, last);
    return Row(doc_, handle(tr));
}

Row Table::addRowBefore(const Row& before) {
    pugi::xml_node tbl = node(tbl_), at = node(before.tr_);
    if (at.parent() != tbl) raiseNotAvailable();
    pugi::xml_node tr = tbl.insert_child_before("w:tr", at);
    shapeRow(tr, at);
    return Row(doc_, handle(tr));
}

void Table::setColumnWidth(int column, float points) {
    pugi::xml_node tbl = node(tbl_);
    if (column < 1 || column > columnCount()) raiseMemberNotFound();
    const int twips = int(std::lround(points * 20.0f));
    if (pugi::xml_node gc = nth(tbl.child("w:tblGrid"), "w:gridCol", column))
        setVal(gc, "w:w", std::to_string(twips).c_str());
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        int grid = 1;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            if (grid == column && span(tc) == 1) setWidth(tc, twips);
            grid += span(tc);
        }
    }
}

void Table::setBorderLineStyle(BorderSide side, int lineStyle) {
    setVal(border(node(tbl_), side), "w:val", lineStyleName(lineStyle));
}

void Table::setBorderLineWidth(BorderSide side, int lineWidth) {
    setVal(border(node(tbl_), side), "w:sz", std::to_string(lineWidth).c_str());
}

void Table::setAlignment(Alignment a) {
    pugi::xml_node jc = orderedChild(tableProperties(node(tbl_)), "w:jc", tablePropertyOrder());
    setVal(jc, "w:val", a == Alignment::Center ? "center" : a == Alignment::Right ? "right" : "left");
}

void Table::setPadding(float left, float right) {
    static const ElementOrder marginOrder{"w:top", "w:left", "w:bottom", "w:right"};
    pugi::xml_node mar = orderedChild(tableProperties(node(tbl_)), "w:tblCellMar", tablePropertyOrder());
    for (const auto& [side, points] : {std::pair{"w:left", left}, std::pair{"w:right", right}}) {
        pugi::xml_node m = orderedChild(mar, side, marginOrder);
        setVal(m, "w:w", std::to_string(std::lround(points * 20.0f)).c_str());
        setVal(m, "w:type", "dxa");
    }
}

void Table::remove() {
    pugi::xml_node tbl = node(tbl_);
    pugi::xml_node parent = tbl.parent(), next = tbl.next_sibling();
    parent.remove_child(tbl);
    // A body or a cell must end with a paragraph.
    if (is(parent, "w:tc") && !is(parent.last_child(), "w:p")) parent.append_child("w:p");
    if (is(parent, "w:body") && (!next || is(next, "w:sectPr")))
        next ? parent.insert_child_before("w:p", next) : parent.append_child("w:p");
}

Table Document::addTable(const Range& at, int rows, int columns) {
    if (rows < 1 || columns < 1 || rows > 32767 || columns > 63) raiseNotAvailable();
    pugi::xml_node a = node(at.a_);
    pugi::xml_node p;
    bool textBefore = false;
    switch (at.kind_) {
    case Range::Kind::Cell:
        p = a.child("w:p");
        break;
    case Range::Kind::Row:
        raiseNotAvailable();
    case Range::Kind::Bookmark:
    case Range::Kind::Nodes:
    case Range::Kind::After:
        p = paragraphOf(a);
        for (pugi::xml_node n = a.previous_sibling(); n && !textBefore; n = n.previous_sibling())
            textBefore = is(n, "w:r") && !textOf(n).isEmpty();
        if (at.kind_ == Range::Kind::After) textBefore = textBefore || (is(a, "w:r") && !textOf(a).isEmpty());
        break;
    }
    if (!p) raiseNotAvailable();
    pugi::xml_node parent = p.parent();
    pugi::xml_node tbl =
        textBefore ? parent.insert_child_after("w:tbl", p) : parent.insert_child_before("w:tbl", p);
    if (textBefore && (!tbl.next_sibling() || is(tbl.next_sibling(), "w:sectPr")))
        parent.insert_child_after("w:p", tbl);
    // Tables that touch are read as one: keep a paragraph between the new table and its neighbours.
    if (is(tbl.previous_sibling(), "w:tbl")) parent.insert_child_before("w:p", tbl);
    if (is(tbl.next_sibling(), "w:tbl")) parent.insert_child_after("w:p", tbl);

    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    pugi::xml_node tblW = tblPr.append_child("w:tblW");
    tblW.append_attribute("w:w") = 0;
    tblW.append_attribute("w:type") = "auto";
    for (BorderSide s : {BorderSide::Top, BorderSide::Left, BorderSide::Bottom, BorderSide::Right,
                         BorderSide::InsideHorizontal, BorderSide::InsideVertical})
        border(tbl, s);
    // Fixed column widths, as the word processor's added tables have: the content does not resize them.
    tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    pugi::xml_node look = tblPr.append_child("w:tblLook");
    look.append_attribute("w:val") = "04A0";

    pugi::xml_node sect = impl_->body().child("w:sectPr");
    int textWidth = sect.child("w:pgSz").attribute("w:w").as_int(11906) -
                    sect.child("w:pgMar").attribute("w:left").as_int(1134) -
                    sect.child("w:pgMar").attribute("w:right").as_int(1134);
    if (textWidth < 1440) textWidth = 9638;
    const int colWidth = textWidth / columns;
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (int c = 0; c < columns; ++c)
        grid.append_child("w:gridCol").append_attribute("w:w") = colWidth;
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        for (int c = 0; c < columns; ++c) {
            pugi::xml_node tc = tr.append_child("w:tc");
            setWidth(tc, colWidth);
            tc.append_child("w:p");
        }
    }
    return Table(this, handle(tbl));
}

} // namespace word
