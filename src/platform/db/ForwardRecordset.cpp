#include "platform/db/Internal.h"

#include <sqlite3.h>

namespace db::detail {

namespace {

// The rows of a SELECT straight from the engine, one at a time: the statement stays on its row until the
// next move, and is its own (not shared with other users of the same text).
class ForwardRecordset final : public Recordset {
public:
    ForwardRecordset(std::shared_ptr<Connection> conn, const QString& sql,
                     const std::vector<vb::Variant>& params)
        : conn_(std::move(conn)) {
        st_ = conn_->privateStatement(sql.toUtf8());
        try {
            bindParameters(st_, params);
            const int n = sqlite3_column_count(st_);
            for (int i = 0; i < n; ++i) {
                names_ << QString::fromUtf8(sqlite3_column_name(st_, i));
                const char* decl = sqlite3_column_decltype(st_, i);
                known_.push_back(decl && *decl);
                types_.push_back(decl ? typeOfDeclared(QString::fromUtf8(decl), nullptr) : FieldType::Memo);
            }
            for (int i = n - 1; i >= 0; --i) // the first of two equal names wins
                byFolded_.insert(names_[i].toCaseFolded(), i);
            advance();
        } catch (...) {
            sqlite3_finalize(st_);
            throw;
        }
    }

    ~ForwardRecordset() override { finish(); }

    void setIndex(const QString&) override { raise(err::NotSupported); }
    void seek(const QString&, std::initializer_list<vb::Variant>) override { raise(err::NotSupported); }
    void seek(const QString&, const std::vector<vb::Variant>&) override { raise(err::NotSupported); }
    bool noMatch() const override { return false; }

    bool eof() const override { return !row_; }
    bool bof() const override { return count_ == 0; } // no row at all

    void moveNext() override {
        open();
        if (!row_) raise(err::NoCurrentRecord);
        advance();
    }
    // Only forwards: the rows behind are gone.
    void moveFirst() override { raise(err::NotSupported); }
    void moveLast() override { raise(err::NotSupported); }
    void movePrevious() override { raise(err::NotSupported); }
    int recordCount() override {
        open();
        return count_;
    }

    int fieldCount() const override { return int(names_.size()); }
    QString fieldName(int pos) const override { return names_.value(checked(pos)); }
    vb::Variant field(const QString& name) const override {
        open();
        const int i = columnBySpelling(bySpelling_, byFolded_, name);
        if (i < 0) raise(err::ItemNotFound);
        return field(i);
    }
    vb::Variant field(int pos) const override {
        const int i = checked(pos);
        if (!row_) raise(err::NoCurrentRecord);
        const size_t k = size_t(i);
        return variantFromColumn(st_, i, known_[k] ? &types_[k] : nullptr);
    }

    void setField(const QString&, const vb::Variant&) override { raise(err::ReadOnly); }
    void setField(int, const vb::Variant&) override { raise(err::ReadOnly); }
    void edit() override { raise(err::ReadOnly); }
    void addNew() override { raise(err::ReadOnly); }
    void update() override { raise(err::ReadOnly); }
    void cancelUpdate() override { raise(err::UpdateWithoutEdit); }
    void deleteCurrent() override { raise(err::ReadOnly); }
    void close() override { finish(); }

private:
    void advance() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            row_ = true;
            ++count_;
            return;
        }
        row_ = false;
        if (rc != SQLITE_DONE) raiseSqlite(conn_->db, rc);
        sqlite3_reset(st_); // the end: the read transaction ends with it
    }
    void finish() {
        if (!st_) return;
        sqlite3_finalize(st_);
        st_ = nullptr;
        row_ = false;
    }
    void open() const {
        if (!st_ || !conn_->db) raise(err::ObjectClosed);
    }
    int checked(int pos) const {
        open();
        if (pos < 0 || pos >= int(names_.size())) raise(err::ItemNotFound);
        return pos;
    }

    std::shared_ptr<Connection> conn_;
    sqlite3_stmt* st_ = nullptr;
    QStringList names_;
    std::vector<bool> known_;
    std::vector<FieldType> types_;
    QHash<QString, int> byFolded_;
    mutable QHash<QString, int> bySpelling_;
    bool row_ = false;
    int count_ = 0;
};

} // namespace

std::unique_ptr<Recordset> makeForwardOnly(std::shared_ptr<Connection> conn, const QString& sql,
                                           const std::vector<vb::Variant>& params) {
    return std::make_unique<ForwardRecordset>(std::move(conn), sql, params);
}

} // namespace db::detail
