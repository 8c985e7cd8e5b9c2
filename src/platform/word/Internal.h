#pragma once

// Shared helpers of the word-processor layer over the document's XML.

#include "platform/word/Document.h"
#include "platform/word/Errors.h"

#include <QString>
#include <cstring>
#include <pugixml.hpp>

namespace word {

struct Document::Impl {
    Package package;
    pugi::xml_document xml;    // word/document.xml
    pugi::xml_document styles; // word/styles.xml (may be empty)
    pugi::xml_node body() const { return xml.document_element().child("w:body"); }
};

inline pugi::xml_node node(Node n) {
    return pugi::xml_node(n);
}
inline Node handle(pugi::xml_node n) {
    return n.internal_object();
}
inline const char* utf8(const QString& s, QByteArray& keep) {
    keep = s.toUtf8();
    return keep.constData();
}
inline QString qs(const char* s) {
    return QString::fromUtf8(s);
}
inline bool is(pugi::xml_node n, const char* name) {
    return std::strcmp(n.name(), name) == 0;
}

// The node after n in document order, not entering n's children when skipChildren.
pugi::xml_node nextInOrder(pugi::xml_node n, bool skipChildren = false);
// The paragraph that holds n (n itself when it is one), or an empty node.
pugi::xml_node paragraphOf(pugi::xml_node n);
// The paragraph's mark properties (pPr/rPr), created on demand.
pugi::xml_node paragraphMarkProperties(pugi::xml_node p, bool create);

// Where inserted text ended: after its last run, or at the start of the paragraph a final line break
// opened (lastRun empty, split set).
struct InsertEnd {
    pugi::xml_node paragraph;
    pugi::xml_node lastRun;
    bool split = false;
};
// Inserts text into paragraph p before `before` (at the end when empty), runs formatted like `rPr`,
// splitting the paragraph at each line break.
InsertEnd insertText(pugi::xml_node p, pugi::xml_node before, const QString& text, pugi::xml_node rPr,
                     const FontChange* extra = nullptr);
// The run properties that text inserted before `before` in paragraph p takes.
pugi::xml_node formattingAt(pugi::xml_node p, pugi::xml_node before);
void applyFont(pugi::xml_node run, const FontChange& change);
void applyFontToProperties(pugi::xml_node rPr, const FontChange& change);
// The text of a run, or of all runs under n; tabs and breaks as \t and \n.
QString textOf(pugi::xml_node n);

// The bookmark's start and end, found without regard to case; empty nodes when absent.
std::pair<pugi::xml_node, pugi::xml_node> findBookmark(pugi::xml_node root, const QString& name);
// Top-level tables, in document order.
std::vector<pugi::xml_node> topLevelTables(pugi::xml_node body);

} // namespace word
