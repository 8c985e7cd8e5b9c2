#include "platform/db/Internal.h"

#include <sqlite3.h>

namespace db::detail {

namespace {

constexpr int userStatementLimit = 64;

sqlite3_stmt* prepare(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        raiseSqlite(db, rc);
    }
    if (!st) // only blanks or comments
        raise(err::SyntaxError, QStringLiteral("instruction vide"));
    // One statement per text, as the engine took them.
    for (; tail && *tail; ++tail)
        if (*tail != ';' && !QChar::isSpace(uchar(*tail))) {
            sqlite3_finalize(st);
            raise(err::TrailingCharacters);
        }
    return st;
}

QString text(sqlite3_stmt* st, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return p ? QString::fromUtf8(p) : QString();
}

} // namespace

QByteArray quoteIdentifier(const QString& name) {
    return identifiantSql(name).toUtf8();
}

int columnBySpelling(QHash<QString, int>& cache, const QHash<QString, int>& byFolded, const QString& name) {
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    const int i = byFolded.value(name.toCaseFolded(), -1);
    // Bounded: a caller building names from values would otherwise grow it without end.
    if (cache.size() < 512)
        cache.insert(name, i);
    return i;
}

int TableMeta::column(const QString& name) const {
    return detail::columnBySpelling(columnBySpelling, columnByFolded, name);
}

const IndexMeta* TableMeta::index(const QString& jetName) const {
    for (const auto& ix : indexes)
        if (ix.jetName.compare(jetName, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

Connection::~Connection() { close(); }

void Connection::close() {
    if (!db)
        return;
    invalidate();
    sqlite3_finalize(lecture);
    lecture = nullptr;
    lectures = 0;
    sqlite3_close_v2(db);
    db = nullptr;
}

sqlite3* Connection::handle() const {
    if (!db)
        raise(err::ObjectClosed);
    return db;
}

sqlite3_stmt* Connection::statement(const QByteArray& sql) {
    if (auto* st = statements.value(sql))
        return st;
    sqlite3_stmt* st = prepare(handle(), sql);
    statements.insert(sql, st);
    return st;
}

sqlite3_stmt* Connection::privateStatement(const QByteArray& sql) {
    return prepare(handle(), sql);
}

sqlite3_stmt* Connection::userStatement(const QByteArray& sql, std::shared_ptr<const ResultColumns>* columns) {
    auto it = userStatements.find(sql);
    if (it != userStatements.end()) {
        lru.splice(lru.begin(), lru, it->place);
    } else {
        sqlite3_stmt* st = prepare(handle(), sql);
        if (userStatements.size() >= userStatementLimit) {
            auto last = userStatements.find(lru.back());
            sqlite3_finalize(last->st);
            userStatements.erase(last);
            lru.pop_back();
        }
        lru.push_front(sql);
        it = userStatements.insert(sql, {st, lru.begin(), nullptr});
    }
    if (columns) {
        if (!it->columns)
            it->columns = resultColumns(it->st);
        *columns = it->columns;
    }
    return it->st;
}

std::shared_ptr<const ResultColumns> resultColumns(sqlite3_stmt* st) {
    auto c = std::make_shared<ResultColumns>();
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i) {
        c->names << QString::fromUtf8(sqlite3_column_name(st, i));
        const char* decl = sqlite3_column_decltype(st, i);
        c->types.emplace_back(decl && *decl, decl ? typeOfDeclared(QString::fromUtf8(decl), nullptr) : FieldType::Memo);
    }
    for (int i = n - 1; i >= 0; --i) // the first of two equal names wins
        c->byFolded.insert(c->names[i].toCaseFolded(), i);
    return c;
}

void Connection::beginRead() {
    if (lectures++ > 0)
        return;
    if (!lecture) {
        // Not among the cached statements: a change of schema finalizes those, and this one must stay.
        sqlite3* h = handle();
        const int rc = sqlite3_prepare_v3(h, "PRAGMA main.schema_version", -1, SQLITE_PREPARE_PERSISTENT, &lecture,
                                          nullptr);
        if (rc != SQLITE_OK) {
            lectures = 0;
            raiseSqlite(h, rc);
        }
    }
    // The header read leaves the statement on its row, which holds the read transaction until reset.
    const int rc = sqlite3_step(lecture);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(lecture);
        lectures = 0;
        raiseSqlite(handle(), rc);
    }
}

void Connection::endRead() {
    if (lectures == 0 || --lectures > 0)
        return;
    if (lecture)
        sqlite3_reset(lecture);
}

void Connection::beforeWrite() {
    while (!deferred.empty()) {
        try {
            deferred.back()->settle(); // each leaves the list
        } catch (const std::exception&) {
            // Its table gone meanwhile (another connection): that record set's own next use reports it;
            // this write, about something else, goes on.
        }
    }
}

void Connection::invalidate() {
    for (auto* st : std::as_const(statements))
        sqlite3_finalize(st);
    statements.clear();
    for (const auto& p : std::as_const(userStatements))
        sqlite3_finalize(p.st);
    userStatements.clear();
    lru.clear();
    for (const auto& t : std::as_const(tables))
        t->stale = true;
    tables.clear();
    schemaVersion = -1;
    ++generation;
}

void Connection::checkSchema() {
    int version;
    {
        Use q(statement(QByteArrayLiteral("PRAGMA schema_version")));
        q.step();
        version = sqlite3_column_int(q.get(), 0);
    }
    if (schemaVersion != version) {
        invalidate();
        schemaVersion = version;
    }
}

std::shared_ptr<TableMeta> Connection::table(const QString& name) {
    const QString folded = name.toCaseFolded();
    if (auto t = tables.value(folded))
        return t;
    auto meta = std::make_shared<TableMeta>();
    {
        Use q(statement(QByteArrayLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")));
        while (q.step()) {
            QString n = text(q.get(), 0);
            if (n.toCaseFolded() == folded) {
                meta->name = n;
                break;
            }
        }
    }
    if (meta->name.isEmpty())
        return nullptr;
    meta->quoted = quoteIdentifier(meta->name);
    const QByteArray utf8Name = meta->name.toUtf8();
    std::vector<QString> defaults;
    {
        Use q(statement(QByteArrayLiteral("SELECT name, type, \"notnull\", dflt_value FROM pragma_table_info(?)")));
        sqlite3_bind_text(q.get(), 1, utf8Name.constData(), int(utf8Name.size()), SQLITE_TRANSIENT);
        while (q.step()) {
            Column c;
            c.name = text(q.get(), 0);
            c.quoted = quoteIdentifier(c.name);
            c.declared = text(q.get(), 1);
            c.type = typeOfDeclared(c.declared, &c.size);
            c.required = sqlite3_column_int(q.get(), 2) != 0;
            defaults.push_back(sqlite3_column_type(q.get(), 3) == SQLITE_NULL ? QString() : text(q.get(), 3));
            meta->columnByFolded.insert(c.name.toCaseFolded(), int(meta->columns.size()));
            meta->columns.push_back(std::move(c));
        }
    }
    // A declared default is an expression of the schema: the engine evaluates it once.
    for (size_t i = 0; i < defaults.size(); ++i) {
        if (defaults[i].isEmpty())
            continue;
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT " + defaults[i].toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            Raw r = rawFromColumn(st, 0);
            if (!r.isNull()) {
                Column& c = meta->columns[i];
                try {
                    c.defaultValue = toStored(c, fromStorage(r));
                    c.hasDefault = true;
                } catch (const std::exception&) {
                    // A default the field cannot hold is left out, as the engine would refuse it at insertion.
                }
            }
        }
        sqlite3_finalize(st);
    }
    meta->selectList = "rowid";
    for (const auto& c : meta->columns)
        meta->selectList += ", " + c.quoted;

    std::vector<QString> indexNames;
    {
        Use q(statement(QByteArrayLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY rowid")));
        sqlite3_bind_text(q.get(), 1, utf8Name.constData(), int(utf8Name.size()), SQLITE_TRANSIENT);
        while (q.step())
            indexNames.push_back(text(q.get(), 0));
    }
    const QString prefix = meta->name + QStringLiteral("__");
    for (const auto& sqlName : indexNames) {
        IndexMeta ix;
        ix.sqlName = sqlName;
        ix.jetName = sqlName.startsWith(prefix, Qt::CaseInsensitive) ? sqlName.mid(prefix.size()) : sqlName;
        const QByteArray n = sqlName.toUtf8();
        {
            Use q(statement(QByteArrayLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?")));
            sqlite3_bind_text(q.get(), 1, utf8Name.constData(), int(utf8Name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(q.get(), 2, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            ix.unique = q.step() && sqlite3_column_int(q.get(), 0) != 0;
        }
        bool usable = true;
        {
            Use q(statement(
                QByteArrayLiteral("SELECT cid, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno")));
            sqlite3_bind_text(q.get(), 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            while (q.step()) {
                const int cid = sqlite3_column_int(q.get(), 0);
                if (cid < 0 || cid >= int(meta->columns.size()))
                    usable = false; // an index on an expression cannot be walked by key
                ix.columns.push_back(cid);
                ix.desc.push_back(sqlite3_column_int(q.get(), 1) != 0);
            }
        }
        if (usable && !ix.columns.empty())
            meta->indexes.push_back(std::move(ix));
    }
    tables.insert(folded, meta);
    return meta;
}

std::shared_ptr<TableMeta> Connection::tableOrRaise(const QString& name) {
    auto t = table(name);
    if (!t)
        raise(err::ItemNotFound);
    return t;
}

Use::Use(sqlite3_stmt* st) : st_(st) {}

Use::~Use() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

bool Use::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    raiseSqlite(sqlite3_db_handle(st_), rc);
}

int Use::run() {
    while (step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(st_));
}

} // namespace db::detail
