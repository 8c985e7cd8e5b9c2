#pragma once

// Shared between the database layer's sources; not part of its interface.

#include "platform/db/Database.h"

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace db::detail {

// The engine's error, with its French description from the one table of descriptions.
[[noreturn]] void raise(int number, const QString& arg = QString());
QString description(int number, const QString& arg = QString());
// Raises the engine error matching the connection's last SQLite failure.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc);

// A value as SQLite holds it, kept exact so that keys are bound back unchanged.
struct Raw {
    std::variant<std::monostate, int64_t, double, QByteArray> v;
    bool isNull() const { return v.index() == 0; }
};
Raw rawFromColumn(sqlite3_stmt* st, int col);
void bindRaw(sqlite3_stmt* st, int pos, const Raw& r);
// Parameters of SQL texts: Booleans as -1/0, dates as "yyyy-MM-dd hh:mm:ss".
void bindVariant(sqlite3_stmt* st, int pos, const vb::Variant& v);
// Binds the values of a SQL text's "?" placeholders; too few values raise 3061, too many 5.
void bindParameters(sqlite3_stmt* st, const std::vector<vb::Variant>& params);

struct Column {
    QString name;
    QByteArray quoted; // "name" for SQL texts
    FieldType type = FieldType::Memo;
    int size = 0;
    bool required = false;
    bool hasDefault = false;
    Raw defaultValue;
    QString declared;
};

FieldType typeOfDeclared(const QString& declared, int* size);
QString declaredOf(const FieldDef& f);
int fixedSize(FieldType t, int textSize);

// A value written to a field of a kind: converted as the engine does, or refused.
Raw toStored(const Column& c, const vb::Variant& v);
// The same conversion for a seek key: no length check, a mismatch is a criteria error.
Raw keyToStored(const Column& c, const vb::Variant& v);
// A stored value read as the field's kind.
vb::Variant fromStored(FieldType t, const Raw& r);
// A value of a SELECT column whose declared type is unknown: by its storage class.
vb::Variant fromStorage(const Raw& r);
// A column of the current row read as the kind (null: unknown, by its storage class); the same value as
// fromStored or fromStorage of rawFromColumn, without the copy in between for texts.
vb::Variant variantFromColumn(sqlite3_stmt* st, int col, const FieldType* type);

struct IndexMeta {
    QString jetName;
    QString sqlName;
    std::vector<int> columns; // positions in the table
    std::vector<bool> desc;
    bool unique = false;
    std::map<int, QByteArray> sql; // generated queries, by kind (see TableRecordset)
    std::map<int, std::pair<uint64_t, sqlite3_stmt*>> statements; // and their statements, by generation
};

struct TableMeta {
    QString name;
    QByteArray quoted;
    std::vector<Column> columns;
    std::vector<IndexMeta> indexes;
    IndexMeta storedOrder; // no columns: rowid order
    QHash<QString, int> columnByFolded;
    QByteArray selectList; // rowid, "c1", "c2"...
    std::map<QByteArray, QByteArray> updateSql; // by the set of changed columns
    QByteArray insertSql;                       // every column, in order
    bool stale = false;
    // A field's position by its name as callers spell it: the name is folded once, not at every read.
    mutable QHash<QString, int> columnBySpelling;
    int column(const QString& name) const;
    const IndexMeta* index(const QString& jetName) const;
};

// A table record set's first place waits for its first use: most are placed by a seek at once, and placing
// them at opening would read a row for nothing. Any write on the connection places them first, so that
// the row they start on is the one they would have started on.
struct DeferredPlace {
    virtual void settle() = 0;

protected:
    ~DeferredPlace() = default;
};

// The columns of a SELECT's rows as the snapshots read them, worked out once per prepared statement.
struct ResultColumns {
    QStringList names;
    std::vector<std::pair<bool, FieldType>> types; // whether a type is declared, and its kind
    QHash<QString, int> byFolded;
    mutable QHash<QString, int> bySpelling; // see columnBySpelling
};

// The connection and what is kept for its life: prepared statements and table metadata.
struct Connection {
    sqlite3* db = nullptr;
    QString path;
    int schemaVersion = -1;
    uint64_t generation = 0; // counts the times the statements were all finalized: each change of schema
    uint64_t serie = 0;      // this connection's number among those the process opened
    uint64_t fins = 0;       // transactions committed or rolled back here, and savepoints rolled back to
    QHash<QString, std::shared_ptr<TableMeta>> tables; // by folded name
    QHash<QByteArray, sqlite3_stmt*> statements;       // built by the layer: bounded by the schema
    // SQL texts of the callers: often built with their values inside, so the least used are dropped.
    std::list<QByteArray> lru;
    struct UserStatement {
        sqlite3_stmt* st;
        std::list<QByteArray>::iterator place;
        std::shared_ptr<const ResultColumns> columns; // when a snapshot read it
    };
    QHash<QByteArray, UserStatement> userStatements;
    // The read transaction kept by Lecture scopes: a statement stepped once and left open.
    int lectures = 0;
    sqlite3_stmt* lecture = nullptr;
    std::vector<DeferredPlace*> deferred;

    ~Connection();
    void close();
    sqlite3* handle() const; // raises when the database is closed
    sqlite3_stmt* statement(const QByteArray& sql);
    // With columns, also the statement's result columns.
    sqlite3_stmt* userStatement(const QByteArray& sql, std::shared_ptr<const ResultColumns>* columns = nullptr);
    sqlite3_stmt* privateStatement(const QByteArray& sql); // not kept: the caller finalizes it
    // The table's definition, read once; null when there is no such table.
    std::shared_ptr<TableMeta> table(const QString& name);
    std::shared_ptr<TableMeta> tableOrRaise(const QString& name);
    // Drops metadata and statements when the schema changed (here or through another connection).
    void checkSchema();
    void invalidate();
    void beginRead();
    void endRead();
    void beforeWrite(); // places the record sets still waiting
};

std::shared_ptr<const ResultColumns> resultColumns(sqlite3_stmt* st);

// Field positions by name, for the record sets: the spelling seen first is cached, folded names otherwise.
int columnBySpelling(QHash<QString, int>& cache, const QHash<QString, int>& byFolded, const QString& name);

// Resets a statement and clears its bindings when a use ends, so that no read stays open between calls.
class Use {
public:
    explicit Use(sqlite3_stmt* st);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return st_; }
    bool step(); // true on a row; raises on failure
    int run();   // steps to the end; returns the rows changed

private:
    sqlite3_stmt* st_;
};

std::unique_ptr<Recordset> makeTableRecordset(std::shared_ptr<Connection> conn, std::shared_ptr<TableMeta> meta);
std::unique_ptr<Recordset> makeForwardOnly(std::shared_ptr<Connection> conn, const QString& sql,
                                           const std::vector<vb::Variant>& params);
std::unique_ptr<Recordset> makeSnapshot(std::shared_ptr<Connection> conn, const QString& sql,
                                        const std::vector<vb::Variant>& params);

QByteArray quoteIdentifier(const QString& name);

} // namespace db::detail
