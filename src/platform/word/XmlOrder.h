#pragma once

// The word processor rejects property elements out of their schema order, so children are created in
// place: before the first existing sibling that the order puts later.

#include <pugixml.hpp>
#include <vector>

namespace word {

using ElementOrder = std::vector<const char*>;

const ElementOrder& runPropertyOrder();       // w:rPr
const ElementOrder& paragraphPropertyOrder(); // w:pPr
const ElementOrder& tablePropertyOrder();     // w:tblPr
const ElementOrder& cellPropertyOrder();      // w:tcPr
const ElementOrder& borderOrder();            // w:tblBorders

// The existing child of that name, else a new one at its place in the order.
pugi::xml_node orderedChild(pugi::xml_node parent, const char* name, const ElementOrder& order);

} // namespace word
