#include "platform/word/XmlOrder.h"

#include <cstring>

namespace word {

const ElementOrder& runPropertyOrder() {
    static const ElementOrder o{
        "w:rStyle",  "w:rFonts",    "w:b",       "w:bCs",        "w:i",        "w:iCs",
        "w:caps",    "w:smallCaps", "w:strike",  "w:dstrike",    "w:outline",  "w:shadow",
        "w:emboss",  "w:imprint",   "w:noProof", "w:snapToGrid", "w:vanish",   "w:webHidden",
        "w:color",   "w:spacing",   "w:w",       "w:kern",       "w:position", "w:sz",
        "w:szCs",    "w:highlight", "w:u",       "w:effect",     "w:bdr",      "w:shd",
        "w:fitText", "w:vertAlign", "w:rtl",     "w:cs",         "w:em",       "w:lang"};
    return o;
}

const ElementOrder& paragraphPropertyOrder() {
    static const ElementOrder o{"w:pStyle",
                                "w:keepNext",
                                "w:keepLines",
                                "w:pageBreakBefore",
                                "w:framePr",
                                "w:widowControl",
                                "w:numPr",
                                "w:suppressLineNumbers",
                                "w:pBdr",
                                "w:shd",
                                "w:tabs",
                                "w:suppressAutoHyphens",
                                "w:kinsoku",
                                "w:wordWrap",
                                "w:overflowPunct",
                                "w:topLinePunct",
                                "w:autoSpaceDE",
                                "w:autoSpaceDN",
                                "w:bidi",
                                "w:adjustRightInd",
                                "w:snapToGrid",
                                "w:spacing",
                                "w:ind",
                                "w:contextualSpacing",
                                "w:mirrorIndents",
                                "w:suppressOverlap",
                                "w:jc",
                                "w:textDirection",
                                "w:textAlignment",
                                "w:textboxTightWrap",
                                "w:outlineLvl",
                                "w:divId",
                                "w:cnfStyle",
                                "w:rPr",
                                "w:sectPr",
                                "w:pPrChange"};
    return o;
}

const ElementOrder& tablePropertyOrder() {
    static const ElementOrder o{"w:tblStyle",
                                "w:tblpPr",
                                "w:tblOverlap",
                                "w:bidiVisual",
                                "w:tblStyleRowBandSize",
                                "w:tblStyleColBandSize",
                                "w:tblW",
                                "w:jc",
                                "w:tblCellSpacing",
                                "w:tblInd",
                                "w:tblBorders",
                                "w:shd",
                                "w:tblLayout",
                                "w:tblCellMar",
                                "w:tblLook"};
    return o;
}

const ElementOrder& cellPropertyOrder() {
    static const ElementOrder o{"w:cnfStyle",  "w:tcW",    "w:gridSpan", "w:hMerge", "w:vMerge",
                                "w:tcBorders", "w:shd",    "w:noWrap",   "w:tcMar",  "w:textDirection",
                                "w:tcFitText", "w:vAlign", "w:hideMark"};
    return o;
}

const ElementOrder& borderOrder() {
    static const ElementOrder o{"w:top",   "w:left", "w:start",   "w:bottom",
                                "w:right", "w:end",  "w:insideH", "w:insideV"};
    return o;
}

pugi::xml_node orderedChild(pugi::xml_node parent, const char* name, const ElementOrder& order) {
    if (pugi::xml_node e = parent.child(name)) return e;
    const auto rank = [&](const char* n) {
        for (size_t i = 0; i < order.size(); ++i)
            if (std::strcmp(order[i], n) == 0) return int(i);
        return int(order.size());
    };
    const int mine = rank(name);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (rank(c.name()) > mine) return parent.insert_child_before(name, c);
    return parent.append_child(name);
}

} // namespace word
