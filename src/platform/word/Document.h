#pragma once

#include "platform/word/Package.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace pugi {
struct xml_node_struct;
}

namespace word {

class Document;
using Node = pugi::xml_node_struct*;

enum class Alignment { Left = 0, Center = 1, Right = 2, Justify = 3 };
// Table border sides, numbered as the word processor numbers them.
enum class BorderSide {
    Top = -1,
    Left = -2,
    Bottom = -3,
    Right = -4,
    InsideHorizontal = -5,
    InsideVertical = -6
};

// The word processor's process-wide settings that the export reads and sets.
struct Options {
    int defaultBorderLineStyle = 1; // single line
    int defaultBorderLineWidth = 4; // in eighths of a point (0.5 pt)
};

// Font settings to apply; an unset member is left as it is.
struct FontChange {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<float> size; // points
};

// A stretch of the document: a bookmark's span, a table cell or row, a few inline nodes, or the point
// right after a node. Handles stay valid while the nodes they name stay in the document.
class Range {
public:
    // Adds the text at the end of the range (inside it): line breaks start new paragraphs, tabs are tabs,
    // and the text takes the formatting of the text before it.
    void insertAfter(const QString& text);
    void setFont(const FontChange& change);
    void setBold(bool on);
    void setItalic(bool on);
    void setSize(float points);
    void setAlignment(Alignment a);
    // Keeps the range's paragraphs on the page of what follows them (in a table, the next row).
    void setKeepWithNext(bool keep);
    QString text() const;

    enum class Kind { Bookmark, Cell, Row, Nodes, After };

private:
    friend class Document;
    friend class Selection;
    friend class Table;
    friend class Row;
    friend class Cell;
    Range(Document* d, Kind k, Node a, Node b) : doc_(d), kind_(k), a_(a), b_(b) {}
    Document* doc_;
    Kind kind_;
    Node a_; // bookmark start, cell, row, first node, or the node the point follows
    Node b_; // bookmark end, or last node
};

class Cell {
public:
    Range range() const;
    void select();

private:
    friend class Table;
    Cell(Document* d, Node tc) : doc_(d), tc_(tc) {}
    Document* doc_;
    Node tc_;
};

class Row {
public:
    Range range() const;
    int cellCount() const;
    // Merges every cell of the row into its first one, keeping the cells' texts.
    void mergeCells();
    // False keeps the row whole on one page; rows added after it inherit the setting.
    void setAllowBreakAcrossPages(bool allow);
    // Deletes the row; the table goes with its last row.
    void remove();

private:
    friend class Table;
    Row(Document* d, Node tr) : doc_(d), tr_(tr) {}
    Document* doc_;
    Node tr_;
};

class Table {
public:
    int rowCount() const;
    int columnCount() const;
    // 1-based, as the word processor counts; a missing one raises MemberNotFound.
    Cell cell(int row, int column) const;
    Row row(int n) const;
    // Appends a row shaped like the last one.
    Row addRow();
    // Inserts a row, shaped like the given one, before it.
    Row addRowBefore(const Row& before);
    void setColumnWidth(int column, float points);
    void setBorderLineStyle(BorderSide side, int lineStyle);
    void setBorderLineWidth(BorderSide side, int lineWidth);
    // Places the table between the margins; a table wider than the text spreads evenly over both.
    void setAlignment(Alignment a);
    // The room between a cell's border and its text, on the left and on the right, in points.
    void setPadding(float left, float right);
    void remove();

private:
    friend class Document;
    friend class Row;
    Table(Document* d, Node tbl) : doc_(d), tbl_(tbl) {}
    Document* doc_;
    Node tbl_;
};

struct Style {
    QString id;
    QString name;
    bool paragraph = false; // else a character style
};

// The current selection: operations at the place it marks, and a pending font for typed text.
class Selection {
public:
    void select(const Range& r);
    Range range() const;
    // Applies to the selected text and to the text typed next.
    void setFont(const FontChange& change);
    // Types at the selection: replaces what it holds and leaves the selection after the typed text. A
    // selected bookmark stays in front of the typed text.
    void typeText(const QString& text);
    // Puts a picture, embedded in the document, at the selection and returns its range.
    Range addPicture(const QString& file);

private:
    friend class Document;
    explicit Selection(Document* d);
    // Where typed text goes (paragraph, node it goes before), after removing the selected text.
    std::pair<Node, Node> typingPoint();
    Document* doc_;
    std::optional<Range> range_;
    FontChange pending_;
};

// A word-processor document held in memory; nothing reaches the file before save().
class Document {
public:
    // Raises FileNotFound, or CorruptFile for a file that is no such document.
    static std::unique_ptr<Document> open(const QString& path);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    QString path() const { return path_; }
    Options& options() { return options_; }

    bool hasBookmark(const QString& name) const;
    // Raises MemberNotFound when the document lacks the bookmark (names match without regard to case).
    Range bookmark(const QString& name);
    // Adds the bookmark over the range, replacing one of the same name.
    void addBookmark(const QString& name, const Range& range);
    QStringList bookmarkNames() const;

    int tableCount() const;
    Table table(int n);
    // The number of the table that holds the bookmark, 0 when it stands outside every table.
    int tableOf(const QString& bookmark) const;
    // The table goes before the paragraph of the range when no text stands before it, else after it.
    Table addTable(const Range& at, int rows, int columns);

    std::optional<Style> findStyle(const QString& name) const;
    // Raises MemberNotFound when absent.
    Style style(const QString& name) const;
    // Replaces every occurrence of the text (within one paragraph) and gives the replacement the style,
    // when one is given; returns the number of replacements.
    int replaceAll(const QString& find, const QString& replacement, bool matchCase,
                   const Style* style = nullptr);

    Selection& selection() { return *selection_; }
    // The document's text, each paragraph ended by a carriage return, cells' paragraphs included.
    QString text() const;

    void save();
    void saveAs(const QString& path);

    // For the layer's own files.
    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    Document();
    QString path_;
    Options options_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Selection> selection_;
};

} // namespace word
