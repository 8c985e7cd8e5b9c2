/*
 * Opens or creates SQLite database files and puts a shared detail::Connection behind Database,
 * whose methods refresh the cached schema and then run statements or build record sets through
 * detail helpers. connect sets up each new handle: hooks that count transaction ends, a busy
 * timeout, the collations, optional non-durable writes, and a probe read of the schema that sorts
 * failures into error numbers. Schema changes build their text from quoted names and literal
 * defaults and go through runDdl, which re-reads the schema whether the statement succeeds or
 * fails. Transaction uses one savepoint name for every level, and marque joins per-connection
 * counters with the engine's data_version.
 */
#include "platform/db/Internal.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cctype>

#include <QDir>
#include <QFileInfo>

namespace db {

using detail::raise;

namespace {

// A file locked by another connection is retried for up to 5000 ms before the statement fails as
// busy.
constexpr int busyTimeoutMs = 5000;
// Read only when a connection opens, so a change affects connections opened afterwards, not those
// already open.
bool ecrituresDurables = true;

// Flags come from open (read-write) or create (read-write and create); SQLITE_OPEN_NOMUTEX is
// always added. A failure raises rather than returning a half-set-up connection.
std::shared_ptr<detail::Connection> connect(const QString& path, int flags) {
    // The engine's memory statistics take a process-wide lock at every allocation; nothing reads them.
    // Refused (harmlessly) when the engine is already in use.
    static const bool sansStatistiques = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(sansStatistiques);
    auto conn = std::make_shared<detail::Connection>();
    // Kept absolute, so name() and isSameFile() do not depend on the working directory at the time
    // they are called.
    conn->path = QFileInfo(path).absoluteFilePath();
    sqlite3* db = nullptr;
    // Each connection serves one thread at a time: the engine need not lock around every call.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The engine may hand back a handle even when opening fails; it is closed here before
        // raising.
        sqlite3_close_v2(db);
        raise(rc == SQLITE_NOTADB ? err::NotADatabase : err::CannotOpen, path);
    }
    conn->db = db;
    // Process-wide and atomic, so each connection gets a distinct number from 1 upwards; this is
    // what makes marks of two connections always differ.
    static std::atomic<uint64_t> series{0};
    conn->serie = ++series;
    // Every end of a transaction here, whatever path wrote (the raw handle included), changes the mark.
    auto fin = [](void* c) { ++static_cast<detail::Connection*>(c)->fins; };
    // Returning 0 lets the commit proceed; a nonzero return would turn it into a rollback.
    sqlite3_commit_hook(db, [](void* c) { ++static_cast<detail::Connection*>(c)->fins; return 0; }, conn.get());
    sqlite3_rollback_hook(db, fin, conn.get());
    // Extended codes carry a detail in the high bits, which is why the probe below keeps only the
    // low byte.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    registerCollations(db);
    if (!ecrituresDurables)
        sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    // Reading the schema is what tells a database from any other file.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master; PRAGMA foreign_keys = OFF;", nullptr,
                                   nullptr, nullptr);
    // For example SQLITE_BUSY_RECOVERY (261) masked with 0xff gives 5, SQLITE_BUSY, and so raises
    // Locked.
    if (check != SQLITE_OK) {
        const int code = check & 0xff;
        // Closed before raising, so the handle is released even though the caller never receives
        // it.
        conn->close();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            raise(err::NotADatabase, path);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            raise(err::Locked);
        raise(err::CannotOpen, path);
    }
    return conn;
}

// Prepares and steps one statement once; any text after the first statement is not run.
void runDdl(detail::Connection& conn, const QByteArray& sql) {
    sqlite3* db = conn.handle();
    conn.beforeWrite();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        // raiseSqlite throws. The catch only finalizes the statement and refreshes the schema, and
        // the same error is then rethrown.
        try {
            detail::raiseSqlite(db, rc);
        } catch (...) {
            sqlite3_finalize(st);
            // A failed DDL statement may still have altered the schema, so the cached metadata is
            // re-read on this path too.
            conn.checkSchema();
            throw;
        }
    }
    sqlite3_finalize(st);
    conn.checkSchema();
}

// Converts the default through the column's stored form. A non-positive size becomes 50, the same
// as FieldDef's default.
QByteArray literal(const FieldDef& f) {
    detail::Column c;
    c.type = f.type;
    c.size = f.size <= 0 ? 50 : f.size;
    const detail::Raw r = detail::toStored(c, f.defaultValue);
    if (const auto* i = std::get_if<int64_t>(&r.v))
        return QByteArray::number(qlonglong(*i));
    if (const auto* d = std::get_if<double>(&r.v))
        return QByteArray::number(*d, 'g', 17);
    if (const auto* s = std::get_if<QByteArray>(&r.v)) {
        QByteArray t = *s;
        // Single quotes are doubled: l'eau becomes 'l''eau'.
        t.replace('\'', "''");
        return '\'' + t + '\'';
    }
    // Any other stored form is written as NULL.
    return QByteArrayLiteral("NULL");
}

// Schema texts cannot take parameters; names are quoted and defaults written as literals.
QByteArray columnDefinition(const FieldDef& f) {
    // For example, a required Text field with a default gets its quoted name, its declared type,
    // COLLATE JET, NOT NULL and DEFAULT with the literal.
    QByteArray d = detail::quoteIdentifier(f.name) + ' ' + detail::declaredOf(f).toUtf8();
    if (f.type == FieldType::Text || f.type == FieldType::Memo)
        d += " COLLATE JET";
    if (f.required)
        d += " NOT NULL";
    // Both Empty and Null mean no DEFAULT clause.
    if (!f.defaultValue.isEmpty() && !f.defaultValue.isNull())
        d += " DEFAULT " + literal(f);
    return d;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// ROLLBACK or ROLLBACK TO: the engine's hooks miss an undo back to a savepoint, and its count of rows changed
// never goes down, so the mark counts these statements itself.
bool annule(const QByteArray& sql) {
    // Leading whitespace is skipped, so "  rollback to x" counts as an undo.
    qsizetype i = 0;
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i])))
        ++i;
    return sql.mid(i, 8).compare("ROLLBACK", Qt::CaseInsensitive) == 0;
}

} // namespace

void setEcrituresDurables(bool durables) { ecrituresDurables = durables; }

// For example, a"b becomes "a""b".
QString identifiantSql(const QString& nom) {
    QString q = nom;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

Database::Database(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn)) {}

// Record sets that still hold conn_ then find the connection closed.
Database::~Database() { conn_->close(); }

std::unique_ptr<Database> Database::open(const QString& path) {
    const QFileInfo fi(path);
    // Checked here because opening without the create flag would otherwise fail only with a
    // generic open error.
    if (!fi.exists() || fi.isDir())
        raise(err::FileNotFound, path);
    return std::unique_ptr<Database>(new Database(connect(path, SQLITE_OPEN_READWRITE)));
}

// Refuses an existing path before connecting, so an existing file is never opened as if it were
// new.
std::unique_ptr<Database> Database::create(const QString& path) {
    if (QFileInfo::exists(path))
        raise(err::DatabaseExists, path);
    auto conn = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Writes the header now, so that the file is a database even before its first table.
    runDdl(*conn, QByteArrayLiteral("CREATE TABLE t__(x)"));
    runDdl(*conn, QByteArrayLiteral("DROP TABLE t__"));
    return std::unique_ptr<Database>(new Database(std::move(conn)));
}

QString Database::name() const { return conn_->path; }

sqlite3* Database::handle() const { return conn_->db; }

// The mark joins five counters: connection number, transaction ends, rows changed by this handle,
// the engine's data_version (moved by other connections' commits), and the schema generation.
Database::Marque Database::marque() {
    sqlite3* h = conn_->handle();
    detail::Use q(conn_->statement(QByteArrayLiteral("PRAGMA data_version")));
    q.step();
    // Every statement that may change the schema checks it afterwards, which moves the generation: the mark
    // reads no more than data_version.
    return {conn_->serie, conn_->fins, quint64(sqlite3_total_changes64(h)), quint64(sqlite3_column_int64(q.get(), 0)),
            conn_->generation};
}

// The schema is refreshed first, so the record set is built on current table metadata.
std::unique_ptr<Recordset> Database::openTable(const QString& table) {
    conn_->checkSchema();
    auto meta = conn_->table(table);
    if (!meta)
        raise(err::TableNotFound, table);
    return detail::makeTableRecordset(conn_, std::move(meta));
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, std::initializer_list<vb::Variant> params) {
    return openRecordset(sql, std::vector<vb::Variant>(params));
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, const std::vector<vb::Variant>& params) {
    conn_->checkSchema();
    return detail::makeSnapshot(conn_, sql, params);
}

std::unique_ptr<Recordset> Database::openForwardOnly(const QString& sql, const std::vector<vb::Variant>& params) {
    conn_->checkSchema();
    return detail::makeForwardOnly(conn_, sql, params);
}

Lecture::Lecture(Database& db) : conn_(db.conn_) { conn_->beginRead(); }

Lecture::~Lecture() { conn_->endRead(); }

// Every level uses the same name, so nesting relies on the engine resolving that name to the
// innermost savepoint.
Transaction::Transaction(Database& db) : db_(db) {
    // Savepoints of one name nest: RELEASE and ROLLBACK TO apply to the most recent.
    name_ = QStringLiteral("unite");
    db_.execute(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction() {
    if (done_)
        return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint open. The RELEASE after it closes
        // that level, so enclosing levels stay balanced.
        db_.execute(QStringLiteral("ROLLBACK TO ") + name_);
        db_.execute(QStringLiteral("RELEASE ") + name_);
    } catch (...) {
        // The connection is gone or broken: nothing more can be undone here.
    }
}

void Transaction::commit() {
    // If RELEASE throws, done_ stays false and the destructor still tries the undo.
    db_.execute(QStringLiteral("RELEASE ") + name_);
    done_ = true;
}

int Database::execute(const QString& sql, std::initializer_list<vb::Variant> params) {
    return execute(sql, std::vector<vb::Variant>(params));
}

// The order is: schema refresh, statement lookup, beforeWrite, the rollback count, then bind and
// run. The inner block ends q before the schema is checked again.
int Database::execute(const QString& sql, const std::vector<vb::Variant>& params) {
    conn_->checkSchema();
    const QByteArray texte = sql.toUtf8();
    sqlite3_stmt* st = conn_->userStatement(texte);
    conn_->beforeWrite();
    if (annule(texte))
        ++conn_->fins; // before the statement: a failed undo moves the mark too, which costs only a read
    int changed;
    {
        detail::Use q(st);
        detail::bindParameters(st, params);
        changed = q.run();
    }
    conn_->checkSchema(); // a statement may have changed the tables' definitions
    return changed;
}

QStringList Database::tableNames() const {
    conn_->checkSchema();
    QStringList names;
    // ESCAPE makes the underscore literal; without it '_' would match any character. Ordering by
    // rowid gives creation order.
    detail::Use q(conn_->statement(QByteArrayLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "ORDER BY rowid")));
    while (q.step())
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0)));
    return names;
}

bool Database::tableExists(const QString& table) const {
    conn_->checkSchema();
    return conn_->table(table) != nullptr;
}

// Defaults come back converted from their stored form. Columns without one keep an Empty default.
std::vector<FieldDef> Database::fields(const QString& table) const {
    conn_->checkSchema();
    auto meta = conn_->tableOrRaise(table);
    std::vector<FieldDef> out;
    for (const auto& c : meta->columns) {
        FieldDef f{c.name, c.type, c.size, c.required};
        if (c.hasDefault)
            f.defaultValue = detail::fromStored(c.type, c.defaultValue);
        out.push_back(std::move(f));
    }
    return out;
}

bool Database::fieldExists(const QString& table, const QString& field) const {
    conn_->checkSchema();
    return conn_->tableOrRaise(table)->column(field) >= 0;
}

// Duplicate names are found case-insensitively before any SQL runs: "Nom" and "NOM" raise 3191 at
// the second.
void Database::createTable(const QString& table, const std::vector<FieldDef>& fields) {
    conn_->checkSchema();
    if (conn_->table(table))
        raise(err::TableExists, table);
    if (fields.empty())
        raise(err::NoFields);
    QByteArray sql = "CREATE TABLE " + detail::quoteIdentifier(table) + " (";
    for (size_t i = 0; i < fields.size(); ++i) {
        for (size_t j = 0; j < i; ++j)
            if (sameName(fields[i].name, fields[j].name))
                raise(err::FieldDefinedTwice, fields[i].name);
        if (i)
            sql += ", ";
        sql += columnDefinition(fields[i]);
    }
    sql += ')';
    runDdl(*conn_, sql);
}

void Database::addField(const QString& table, const FieldDef& field) {
    conn_->checkSchema();
    auto meta = conn_->tableOrRaise(table);
    // Checked against the cached metadata, so the error number is 3191 rather than the engine's
    // own failure.
    if (meta->column(field.name) >= 0)
        raise(err::FieldDefinedTwice, field.name);
    runDdl(*conn_, "ALTER TABLE " + meta->quoted + " ADD COLUMN " + columnDefinition(field));
}

void Database::deleteField(const QString& table, const QString& field) {
    conn_->checkSchema();
    auto meta = conn_->tableOrRaise(table);
    const int col = meta->column(field);
    // An unknown field raises 3265 without a name argument.
    if (col < 0)
        raise(err::ItemNotFound);
    // As the engine did: a field that an index uses stays until the index is gone.
    for (const auto& ix : meta->indexes)
        for (int c : ix.columns)
            if (c == col)
                raise(err::FieldInIndex, meta->columns[size_t(col)].name);
    runDdl(*conn_, "ALTER TABLE " + meta->quoted + " DROP COLUMN " + meta->columns[size_t(col)].quoted);
}

void Database::renameField(const QString& table, const QString& from, const QString& to) {
    conn_->checkSchema();
    auto meta = conn_->tableOrRaise(table);
    const int col = meta->column(from);
    if (col < 0)
        raise(err::ItemNotFound);
    // other == col lets a rename change only the case of a name, as in "nom" to "Nom".
    const int other = meta->column(to);
    if (other >= 0 && other != col)
        raise(err::FieldDefinedTwice, to);
    runDdl(*conn_, "ALTER TABLE " + meta->quoted + " RENAME COLUMN " + meta->columns[size_t(col)].quoted + " TO " +
                       detail::quoteIdentifier(to));
}

// primary only makes the index unique; no primary-key clause is written.
void Database::createIndex(const QString& table, const QString& index, const QStringList& columns, bool unique,
                           bool primary) {
    conn_->checkSchema();
    auto meta = conn_->tableOrRaise(table);
    if (meta->index(index))
        raise(err::IndexExists, index);
    if (columns.isEmpty())
        raise(err::NoFields);
    QByteArray list;
    for (const auto& name : columns) {
        const int col = meta->column(name);
        if (col < 0)
            raise(err::ItemNotFound);
        if (!list.isEmpty())
            list += ", ";
        list += meta->columns[size_t(col)].quoted;
    }
    // Index names are global in SQLite and per table in the program: the table's name makes them unique.
    runDdl(*conn_, QByteArray("CREATE ") + (unique || primary ? "UNIQUE " : "") + "INDEX " +
                       detail::quoteIdentifier(meta->name + QStringLiteral("__") + index) + " ON " + meta->quoted +
                       " (" + list + ')');
}

QStringList Database::indexNames(const QString& table) const {
    conn_->checkSchema();
    QStringList names;
    for (const auto& ix : conn_->tableOrRaise(table)->indexes)
        names << ix.jetName;
    return names;
}

// Device and inode are compared when both paths can be stat'ed. Otherwise canonical paths are
// compared, and if either is empty, cleaned absolute paths.
bool Database::isSameFile(const QString& path) const {
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(conn_->path).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(path).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    const QString mine = QFileInfo(conn_->path).canonicalFilePath();
    const QString other = QFileInfo(path).canonicalFilePath();
    if (!mine.isEmpty() && !other.isEmpty())
        return mine == other;
    // Reached when a file is missing, so the comparison is purely by the text of the paths.
    return QDir::cleanPath(conn_->path) == QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace db
