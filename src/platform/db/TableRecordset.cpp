#include "platform/db/Internal.h"

#include <sqlite3.h>

#include <algorithm>

namespace db::detail {

namespace {

// Queries walking one index (or the rowid order), generated once per index and kept with it. The order is
// the index's columns, then the rowid, so that rows with equal keys keep their stored order. Every query
// fetches one row: no statement stays open between calls, so writes are committed at once.
enum Kind { First = 0, Equal = 1, Same = 2, After = 3, Beyond = 4 };

int code(Kind kind, bool backward, int level, bool nullKey) {
    return kind | (backward ? 8 : 0) | (level << 4) | (nullKey ? 1 << 10 : 0);
}

class TableRecordset final : public Recordset, private DeferredPlace {
public:
    TableRecordset(std::shared_ptr<Connection> conn, std::shared_ptr<TableMeta> meta)
        : conn_(std::move(conn)), meta_(std::move(meta)), tableName_(meta_->name) {
        defer();
    }

    ~TableRecordset() override { undefer(); }

    void setIndex(const QString& index) override {
        live();
        const IndexMeta* ix = meta_->index(index);
        if (!ix)
            raise(err::ItemNotFound);
        indexName_ = ix->jetName;
        index_ = int(ix - meta_->indexes.data());
        cancelEdit();
        defer();
    }

    void seek(const QString& comparison, std::initializer_list<vb::Variant> keys) override {
        seek(comparison, std::vector<vb::Variant>(keys));
    }

    void seek(const QString& comparison, const std::vector<vb::Variant>& keys) override {
        live();
        if (indexName_.isEmpty())
            raise(err::NoCurrentIndex);
        IndexMeta& ix = index();
        const QString op = comparison.trimmed();
        const bool equal = op == QLatin1String("=");
        const bool atOrAfter = op == QLatin1String(">=");
        const bool after = op == QLatin1String(">");
        if ((!equal && !atOrAfter && !after) || keys.empty() || keys.size() > ix.columns.size())
            raise(err::InvalidArgument);
        std::vector<Raw> k;
        for (size_t i = 0; i < keys.size(); ++i)
            k.push_back(keyToStored(meta_->columns[size_t(ix.columns[i])], keys[i]));
        cancelEdit();
        undefer();
        const int m = int(k.size());
        bool found = false;
        if (equal || atOrAfter)
            found = fetch(query(ix, code(Equal, false, m, false)), k, m, nullptr);
        if (!found && !equal)
            found = cascade(ix, k, m, false);
        noMatch_ = !found;
        if (!found)
            park(false);
    }

    bool noMatch() const override { return noMatch_; }
    bool eof() const override {
        settled();
        return eof_;
    }
    bool bof() const override {
        settled();
        return bof_;
    }

    void moveFirst() override {
        live();
        cancelEdit();
        undefer();
        if (!moveTo(false))
            raise(err::NoCurrentRecord);
    }

    void moveLast() override {
        live();
        cancelEdit();
        undefer();
        if (!moveTo(true))
            raise(err::NoCurrentRecord);
    }

    void moveNext() override { step(false); }
    void movePrevious() override { step(true); }

    int recordCount() override {
        live();
        Use q(conn_->statement("SELECT count(*) FROM " + meta_->quoted));
        q.step();
        return sqlite3_column_int(q.get(), 0);
    }

    int fieldCount() const override { return int(meta_->columns.size()); }

    QString fieldName(int pos) const override { return meta_->columns[size_t(position(pos))].name; }

    vb::Variant field(const QString& name) const override { return field(position(name)); }

    vb::Variant field(int pos) const override {
        const int i = position(pos);
        settled();
        const auto& values = mode_ != Mode::None ? buffer_ : row_;
        if (mode_ == Mode::None && !hasRow_)
            raise(err::NoCurrentRecord);
        return fromStored(meta_->columns[size_t(i)].type, values[size_t(i)]);
    }

    void setField(const QString& name, const vb::Variant& value) override { setField(position(name), value); }

    void setField(int pos, const vb::Variant& value) override {
        const int i = position(pos);
        if (mode_ == Mode::None)
            raise(err::UpdateWithoutEdit);
        buffer_[size_t(i)] = toStored(meta_->columns[size_t(i)], value);
        dirty_[size_t(i)] = true;
    }

    void edit() override {
        live();
        settle();
        if (!hasRow_)
            raise(err::NoCurrentRecord);
        buffer_ = row_;
        dirty_.assign(row_.size(), false);
        mode_ = Mode::Edit;
    }

    void addNew() override {
        live();
        settle(); // the record current before AddNew stays current
        buffer_.assign(meta_->columns.size(), Raw{});
        dirty_.assign(meta_->columns.size(), false);
        for (size_t i = 0; i < meta_->columns.size(); ++i)
            if (meta_->columns[i].hasDefault) {
                buffer_[i] = meta_->columns[i].defaultValue;
                dirty_[i] = true;
            }
        mode_ = Mode::Add;
    }

    void update() override {
        live();
        if (mode_ == Mode::None)
            raise(err::UpdateWithoutEdit);
        conn_->beforeWrite();
        for (size_t i = 0; i < meta_->columns.size(); ++i)
            if (meta_->columns[i].required && buffer_[i].isNull())
                raise(err::NullNotAllowed, meta_->columns[i].name);
        if (mode_ == Mode::Add) {
            if (meta_->insertSql.isEmpty()) {
                QByteArray names, marks;
                for (size_t i = 0; i < meta_->columns.size(); ++i) {
                    names += (i ? ", " : "") + meta_->columns[i].quoted;
                    marks += i ? ", ?" : "?";
                }
                meta_->insertSql = "INSERT INTO " + meta_->quoted + " (" + names + ") VALUES (" + marks + ')';
            }
            Use q(conn_->statement(meta_->insertSql));
            for (size_t i = 0; i < buffer_.size(); ++i)
                bindRaw(q.get(), int(i) + 1, buffer_[i]);
            q.run();
            // The record that was current before AddNew stays current.
            mode_ = Mode::None;
            return;
        }
        QByteArray changed;
        for (size_t i = 0; i < dirty_.size(); ++i)
            if (dirty_[i])
                changed += QByteArray::number(qulonglong(i)) + ',';
        if (!changed.isEmpty()) {
            QByteArray& text = meta_->updateSql[changed];
            if (text.isEmpty()) {
                text = "UPDATE " + meta_->quoted + " SET ";
                bool firstColumn = true;
                for (size_t i = 0; i < dirty_.size(); ++i)
                    if (dirty_[i]) {
                        text += (firstColumn ? "" : ", ") + meta_->columns[i].quoted + " = ?" +
                                QByteArray::number(qulonglong(i + 1));
                        firstColumn = false;
                    }
                text += " WHERE rowid = ?" + QByteArray::number(qulonglong(dirty_.size() + 1));
            }
            Use q(conn_->statement(text));
            for (size_t i = 0; i < dirty_.size(); ++i)
                if (dirty_[i])
                    bindRaw(q.get(), int(i) + 1, buffer_[i]);
            sqlite3_bind_int64(q.get(), int(dirty_.size()) + 1, rowid_);
            q.run();
        }
        mode_ = Mode::None;
        reload();
    }

    void cancelUpdate() override {
        live();
        if (mode_ == Mode::None)
            raise(err::UpdateWithoutEdit);
        cancelEdit();
    }

    void deleteCurrent() override {
        live();
        conn_->beforeWrite();
        if (!hasRow_)
            raise(err::NoCurrentRecord);
        cancelEdit();
        Use q(conn_->statement("DELETE FROM " + meta_->quoted + " WHERE rowid = ?1"));
        sqlite3_bind_int64(q.get(), 1, rowid_);
        q.run();
        // The keys stay as the place from which the next move goes on.
        hasRow_ = false;
        anchored_ = true;
    }

    void close() override {
        undefer();
        closed_ = true;
        hasRow_ = false;
    }

private:
    enum class Mode { None, Edit, Add };

    void defer() {
        if (!deferred_) {
            deferred_ = true;
            conn_->deferred.push_back(this);
        }
        hasRow_ = anchored_ = false;
    }

    void undefer() {
        if (!deferred_)
            return;
        deferred_ = false;
        auto& list = conn_->deferred;
        list.erase(std::remove(list.begin(), list.end(), static_cast<DeferredPlace*>(this)), list.end());
    }

    // The first row of the current order, as opening or setIndex would have placed it.
    void settle() override {
        if (!deferred_)
            return;
        undefer();
        if (!conn_->db) { // closed meanwhile: nothing to stand on
            park(true);
            eof_ = true;
            return;
        }
        live();
        moveTo(false);
    }
    void settled() const { const_cast<TableRecordset*>(this)->settle(); }

    // Raises when closed; takes the table's definition again after a change of schema.
    void live() {
        if (closed_)
            raise(err::ObjectClosed);
        conn_->handle();
        if (!meta_->stale)
            return;
        auto fresh = conn_->table(tableName_);
        if (!fresh)
            raise(err::TableNotFound, tableName_);
        meta_ = std::move(fresh);
        const IndexMeta* ix = indexName_.isEmpty() ? nullptr : meta_->index(indexName_);
        if (!ix)
            indexName_.clear();
        index_ = ix ? int(ix - meta_->indexes.data()) : -1;
        cancelEdit();
        if (hasRow_)
            reload();
        else
            anchored_ = false;
    }

    void cancelEdit() {
        mode_ = Mode::None;
        buffer_.clear();
        dirty_.clear();
    }

    IndexMeta& index() {
        if (index_ < 0)
            return meta_->storedOrder;
        return meta_->indexes[size_t(index_)];
    }

    int position(int pos) const {
        if (closed_)
            raise(err::ObjectClosed);
        if (pos < 0 || pos >= int(meta_->columns.size()))
            raise(err::ItemNotFound);
        return pos;
    }

    int position(const QString& name) const {
        if (closed_)
            raise(err::ObjectClosed);
        const int i = meta_->column(name);
        if (i < 0)
            raise(err::ItemNotFound);
        return i;
    }

    // The prepared query of a kind, kept with the index while the connection's statements live.
    sqlite3_stmt* query(IndexMeta& ix, int c) {
        auto& kept = ix.statements[c];
        if (kept.second && kept.first == conn_->generation)
            return kept.second;
        kept = {conn_->generation, conn_->statement(sql(ix, c))};
        return kept.second;
    }

    const QByteArray& sql(IndexMeta& ix, int c) {
        QByteArray& text = ix.sql[c];
        if (!text.isEmpty())
            return text;
        const Kind kind = Kind(c & 7);
        const bool backward = c & 8;
        const int level = (c >> 4) & 63;
        const bool nullKey = c & (1 << 10);
        auto key = [&](int i) { return meta_->columns[size_t(ix.columns[size_t(i)])].quoted; };
        auto param = [](int i) { return "?" + QByteArray::number(i + 1); };
        QByteArray where;
        auto add = [&](const QByteArray& term) { where += (where.isEmpty() ? " WHERE " : " AND ") + term; };
        const int n = int(ix.columns.size());
        if (kind == Equal || kind == Same || kind == After) {
            const int equalKeys = kind == After ? level - 1 : (kind == Equal ? level : n);
            for (int i = 0; i < equalKeys; ++i)
                add(key(i) + " IS " + param(i));
        }
        if (kind == Same)
            add(QByteArray("rowid ") + (backward ? "< " : "> ") + param(n));
        if (kind == Beyond) { // one range on the index, for keys without Null in an ascending index
            QByteArray keys, params;
            for (int i = 0; i < n; ++i) {
                keys += key(i) + ", ";
                params += param(i) + ", ";
            }
            add('(' + keys + "rowid) " + (backward ? "< (" : "> (") + params + param(n) + ')');
        }
        if (kind == After) {
            const int i = level - 1;
            const bool greater = backward == bool(ix.desc[size_t(i)]);
            if (greater)
                add(nullKey ? key(i) + " IS NOT NULL" : key(i) + " > " + param(i));
            else // only reached with a key: a Null is last going this way
                add('(' + key(i) + " < " + param(i) + " OR " + key(i) + " IS NULL)");
        }
        QByteArray order;
        if (kind != Same)
            for (int i = 0; i < n; ++i)
                order += key(i) + (bool(ix.desc[size_t(i)]) != backward ? " DESC, " : ", ");
        order += backward ? "rowid DESC" : "rowid";
        text = "SELECT " + meta_->selectList + " FROM " + meta_->quoted + where + " ORDER BY " + order + " LIMIT 1";
        return text;
    }

    // Runs one positioning query with `count` keys bound from the first parameter (and a rowid after the
    // index's keys when given); on a row, makes it current.
    bool fetch(sqlite3_stmt* st, const std::vector<Raw>& keys, int count, const int64_t* rowid) {
        Use q(st);
        for (int i = 0; i < count; ++i)
            bindRaw(q.get(), i + 1, keys[size_t(i)]);
        if (rowid)
            sqlite3_bind_int64(q.get(), int(index().columns.size()) + 1, *rowid);
        if (!q.step())
            return false;
        take(q.get());
        return true;
    }

    void take(sqlite3_stmt* st) {
        rowid_ = sqlite3_column_int64(st, 0);
        row_.resize(meta_->columns.size());
        for (size_t i = 0; i < row_.size(); ++i)
            row_[i] = rawFromColumn(st, int(i) + 1);
        hasRow_ = true;
        anchored_ = true;
        bof_ = eof_ = false;
    }

    // The first row strictly after `keys` (their first `m` columns) in the walking direction.
    bool cascade(IndexMeta& ix, const std::vector<Raw>& keys, int m, bool backward) {
        for (int level = m; level >= 1; --level) {
            const bool nullKey = keys[size_t(level - 1)].isNull();
            const bool greater = backward == bool(ix.desc[size_t(level - 1)]);
            if (nullKey && !greater)
                continue; // nothing lies beyond a Null that way
            if (fetch(query(ix, code(After, backward, level, nullKey)), keys, level, nullptr))
                return true;
        }
        return false;
    }

    bool moveTo(bool last) {
        IndexMeta& ix = index();
        if (fetch(query(ix, code(First, last, 0, false)), {}, 0, nullptr))
            return true;
        hasRow_ = anchored_ = false;
        bof_ = eof_ = true;
        return false;
    }

    void park(bool atStart) {
        hasRow_ = anchored_ = false;
        bof_ = atStart;
        eof_ = !atStart;
    }

    void step(bool backward) {
        live();
        settle();
        if (backward ? bof_ : eof_)
            raise(err::NoCurrentRecord);
        cancelEdit();
        if (!anchored_) { // before the first row (or after the last): start at that end
            moveTo(backward);
            return;
        }
        IndexMeta& ix = index();
        const int n = int(ix.columns.size());
        std::vector<Raw> keys;
        bool anyNull = false;
        for (int c : ix.columns) {
            keys.push_back(row_[size_t(c)]);
            anyNull = anyNull || keys.back().isNull();
        }
        const int64_t at = rowid_;
        bool ascending = true;
        for (bool d : ix.desc)
            ascending = ascending && !d;
        if (n > 0 && !anyNull && ascending) {
            if (!fetch(query(ix, code(Beyond, backward, n, false)), keys, n, &at))
                park(backward);
            return;
        }
        // In a unique index no other row shares the keys, unless they hold a Null.
        if ((!ix.unique || anyNull || n == 0) && fetch(query(ix, code(Same, backward, n, false)), keys, n, &at))
            return;
        if (cascade(ix, keys, n, backward))
            return;
        park(backward);
    }

    void reload() {
        Use q(conn_->statement("SELECT " + meta_->selectList + " FROM " + meta_->quoted + " WHERE rowid = ?1"));
        sqlite3_bind_int64(q.get(), 1, rowid_);
        if (q.step())
            take(q.get());
        else
            hasRow_ = false; // deleted meanwhile: moves go on from its keys
    }

    std::shared_ptr<Connection> conn_;
    std::shared_ptr<TableMeta> meta_;
    QString tableName_;
    QString indexName_; // empty: stored order
    int index_ = -1;    // its place in meta_->indexes
    bool hasRow_ = false;
    bool anchored_ = false; // row_ and rowid_ give a place in the order (current or deleted row)
    bool bof_ = true;
    bool eof_ = true;
    bool noMatch_ = false;
    bool closed_ = false;
    bool deferred_ = false; // not placed yet: see DeferredPlace
    int64_t rowid_ = 0;
    std::vector<Raw> row_;
    Mode mode_ = Mode::None;
    std::vector<Raw> buffer_;
    std::vector<bool> dirty_;
};

} // namespace

std::unique_ptr<Recordset> makeTableRecordset(std::shared_ptr<Connection> conn, std::shared_ptr<TableMeta> meta) {
    return std::make_unique<TableRecordset>(std::move(conn), std::move(meta));
}

} // namespace db::detail
