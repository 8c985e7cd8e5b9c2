#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

struct sqlite3;

namespace db {

namespace detail {
struct Connection;
}

// Engine error numbers the program relies on; each is raised as vb::Error with a French description.
namespace err {
constexpr int NoCurrentRecord = 3021;     // "Aucun enregistrement en cours."
constexpr int DuplicateKey = 3022;        // duplicate value in a unique index
constexpr int UpdateWithoutEdit = 3020;   // Update without Edit or AddNew
constexpr int FileNotFound = 3024;        // database file missing
constexpr int CannotOpen = 3051;          // file locked or unreadable
constexpr int FieldTooSmall = 3163;       // text longer than the field's size
constexpr int ItemNotFound = 3265;        // unknown field, index or table in a collection
constexpr int NotADatabase = 3343;        // unrecognised database format
constexpr int TableNotFound = 3078;       // SQL names a missing table
constexpr int SyntaxError = 3075;         // SQL that the engine rejects
constexpr int NullNotAllowed = 3314;      // a required field left Null
constexpr int DataTypeConversion = 3421;  // a value the field's type cannot hold (also text to number)
constexpr int TooFewParameters = 3061;    // SQL names a missing column, or parameters are missing
constexpr int TableExists = 3010;         // createTable of an existing table
constexpr int FieldDefinedTwice = 3191;   // a field name already in the table
constexpr int IndexExists = 3284;         // createIndex of an existing index name
constexpr int NoFields = 3264;            // createTable without fields
constexpr int FieldInIndex = 3280;        // deleteField of a field that an index uses
constexpr int DatabaseExists = 3204;      // create over an existing file
constexpr int ReadOnly = 3027;            // writing through a SELECT record set or a read-only file
constexpr int NoCurrentIndex = 3019;      // seek without setIndex
constexpr int NotSupported = 3251;        // operation a record set of this kind does not support
constexpr int CriteriaMismatch = 3464;    // a seek key the key column's type cannot hold
constexpr int InvalidArgument = 3001;     // bad comparison text, too many keys or parameters
constexpr int ObjectClosed = 3420;        // record set closed or database closed
constexpr int TrailingCharacters = 3142;  // more than one statement in an SQL text
constexpr int Locked = 3218;              // another connection holds the file
constexpr int Engine = 3000;              // any other engine failure, with SQLite's message
} // namespace err

// The French description of an engine error number; `arg` fills the name or path the text carries.
QString errorDescription(int number, const QString& arg = QString());

// Field kinds of the characters and rules databases, with their SQLite declared types:
// Boolean "BOOLEAN" (-1/0), Byte "BYTE", Integer "SMALLINT" (16-bit), Long "INTEGER" (32-bit),
// Double "DOUBLE", Date "DATETIME", Text "VARCHAR(n)", Memo "LONGTEXT". Every text column uses the
// collation "JET": case does not count, accents do for equality, accented letters sort beside their base.
// Reads give the field's kind: Boolean, Integer (for BYTE and SMALLINT), Long, Double, Date, text; Null for
// SQL NULL. Writes convert as the engine did and refuse what the kind cannot hold (see Recordset::setField).
enum class FieldType { Boolean, Byte, Integer, Long, Double, Date, Text, Memo };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 50; // Text only
    bool required = false;
    vb::Variant defaultValue = vb::Variant(); // Empty: no default
};

class Recordset;

// Whether each commit waits for the disk (the default). Test programs turn it off: their databases are
// scratch files, and waiting on the disk would make them slow.
void setEcrituresDurables(bool durables);

// Registers the "JET" collation (and anything else the schemas need) on a raw SQLite connection.
void registerCollations(sqlite3* db);
// The collation itself, usable in code that must sort as the databases do.
int jetCompare(const QString& a, const QString& b);
// A key equal for two texts exactly when the collation finds them equal, for hashing.
QString jetCle(const QString& texte);

// A table or column name quoted for an SQL text: "name", with its own double quotes doubled.
QString identifiantSql(const QString& nom);

// One open database file (a Jet database as the program used it, kept in SQLite).
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file shared and writable. Missing file: 3024; not a database: 3343.
    static std::unique_ptr<Database> open(const QString& path);
    // Creates a new empty database file (3204 when the file exists).
    static std::unique_ptr<Database> create(const QString& path);

    QString name() const; // full path of the file

    // Table record set: rows of one table, an index may be set by its Jet name (per table, any case).
    // A missing table raises 3078. Open it again after changing the table's definition.
    std::unique_ptr<Recordset> openTable(const QString& table);
    // Snapshot of a SELECT (SQLite's dialect), read at opening; read only (writes raise 3027).
    // Values bound to the "?" placeholders: Booleans as -1/0, dates as "yyyy-MM-dd hh:mm:ss".
    std::unique_ptr<Recordset> openRecordset(const QString& sql, std::initializer_list<vb::Variant> params = {});
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const std::vector<vb::Variant>& params);
    // The rows of a SELECT read one at a time as the caller moves forwards (moveNext only), for long lists:
    // nothing is copied ahead. It holds a read transaction until closed or destroyed, so it suits a walk
    // that writes nothing meanwhile; read only, like a snapshot.
    std::unique_ptr<Recordset> openForwardOnly(const QString& sql, const std::vector<vb::Variant>& params = {});
    // Runs one statement with fail-on-error: any failure raises (3078 missing table, 3075 syntax, 3022
    // duplicate key, 3061 unknown column, else 3000 with the engine's message); returns rows changed.
    int execute(const QString& sql, std::initializer_list<vb::Variant> params = {});
    int execute(const QString& sql, const std::vector<vb::Variant>& params);

    // Table definitions.
    QStringList tableNames() const;             // user tables, in creation order
    bool tableExists(const QString& table) const;
    std::vector<FieldDef> fields(const QString& table) const; // in definition order
    bool fieldExists(const QString& table, const QString& field) const;
    void createTable(const QString& table, const std::vector<FieldDef>& fields);
    void addField(const QString& table, const FieldDef& field);
    void deleteField(const QString& table, const QString& field); // 3280 while an index uses it
    void renameField(const QString& table, const QString& from, const QString& to);
    // Indexes, named per table as Jet names them ("PrimaryKey", "index"...); the SQLite index is
    // "<Table>__<Index>". Text columns compare with the "JET" collation, in unique indexes too.
    void createIndex(const QString& table, const QString& index, const QStringList& columns, bool unique,
                     bool primary = false);
    QStringList indexNames(const QString& table) const;

    // The same file as another path? (device and inode; canonical paths when a file cannot be read)
    bool isSameFile(const QString& path) const;

    sqlite3* handle() const;

    // What the file holds as this connection sees it. The mark changes with:
    // - every row written here (added, changed or deleted), inside a transaction or not;
    // - every transaction ended here, committed or undone, and every part of one undone: a Transaction left
    //   without commit, nested or not, and any ROLLBACK statement run through execute();
    // - every change of the tables' definitions made here (the functions below, or a statement run through
    //   execute()), inside a transaction or not;
    // - every commit by another connection or process.
    // Two connections, even to one file, never have the same mark. Equal marks: the content read under the
    // first still holds. The mark may also change when nothing did (an undo of nothing).
    struct Marque {
        quint64 connexion = 0, fins = 0, changements = 0, version = 0, schema = 0;
        bool operator==(const Marque&) const = default;
    };
    Marque marque();

private:
    friend class Lecture;
    explicit Database(std::shared_ptr<detail::Connection> conn);
    // Prepared statements and table metadata, kept for the connection's life. Record sets share it, so
    // one that outlives its database raises 3420 instead of reaching a closed connection.
    std::shared_ptr<detail::Connection> conn_;
};

// One read transaction over a procedure's reads (a load, a walk): the reads inside it skip the engine's
// locking and its check of the file at every seek or move. Writes inside it are committed at once as
// outside; the tables' definitions must not change inside it. Nests. Other connections cannot commit
// while it lasts, so it lasts one procedure, never a user's wait.
class Lecture {
public:
    explicit Lecture(Database& db);
    ~Lecture();
    Lecture(const Lecture&) = delete;
    Lecture& operator=(const Lecture&) = delete;

private:
    std::shared_ptr<detail::Connection> conn_;
};

// A unit of work: its changes reach the file together or not at all, and in one write. Nests (a savepoint).
// Not committed when it goes out of scope: everything since it began is undone.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    QString name_;
    bool done_ = false;
};

// A record set: a table (optionally positioned by an index) or the rows of a SELECT.
// Reading a field with no current record raises 3021. A table record set walks rows in stored order, or
// in the current index's order with ties in stored order; it reads one row per move, so it is cheap to
// keep open. After AddNew+Update the current record stays; after Delete there is none until the next
// move, which goes on from the deleted row's place. Moves and seeks drop a pending Edit or AddNew.
class Recordset {
public:
    virtual ~Recordset() = default;

    // Table record sets only.
    virtual void setIndex(const QString& index) = 0;
    // comparison "=", ">=" (or ">") on 1..n leading key columns of the current index; sets noMatch().
    // "=" compares as the collation does (case ignored, accents and trailing blanks count, Null matches
    // Null). A failed seek leaves no current record and eof() true, so a reading loop ends at once.
    virtual void seek(const QString& comparison, std::initializer_list<vb::Variant> keys) = 0;
    virtual void seek(const QString& comparison, const std::vector<vb::Variant>& keys) = 0;
    virtual bool noMatch() const = 0;

    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;
    virtual void moveLast() = 0;
    virtual void movePrevious() = 0;
    virtual int recordCount() = 0; // all the rows (a table's count, or the snapshot's rows)

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int pos) const = 0;
    virtual vb::Variant field(const QString& name) const = 0;
    virtual vb::Variant field(int pos) const = 0;
    // Writes go to the edit buffer opened by edit() or addNew(); the value is converted or refused as the
    // field's type requires (Integer: 6 on overflow, Text(n): 3163 when too long, text to number: 3421).
    virtual void setField(const QString& name, const vb::Variant& value) = 0;
    virtual void setField(int pos, const vb::Variant& value) = 0;

    virtual void edit() = 0;
    virtual void addNew() = 0;
    virtual void update() = 0;
    virtual void cancelUpdate() = 0;
    virtual void deleteCurrent() = 0;
    virtual void close() = 0;
};

} // namespace db
