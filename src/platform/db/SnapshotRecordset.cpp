#include "platform/db/Internal.h"

#include <sqlite3.h>

namespace db::detail {

namespace {

// The rows of a SELECT, read at opening: the program's queries return few rows, and a snapshot keeps no
// statement open while the caller writes.
class SnapshotRecordset final : public Recordset {
public:
    SnapshotRecordset(std::shared_ptr<Connection> conn, const QString& sql, const std::vector<vb::Variant>& params)
        : conn_(std::move(conn)) {
        sqlite3_stmt* st = conn_->userStatement(sql.toUtf8(), &columns_);
        Use q(st);
        bindParameters(st, params);
        const int n = int(columns_->names.size());
        const auto& types = columns_->types;
        while (q.step()) {
            std::vector<vb::Variant> row;
            row.reserve(size_t(n));
            for (int i = 0; i < n; ++i) {
                const auto& t = types[size_t(i)];
                row.push_back(variantFromColumn(st, i, t.first ? &t.second : nullptr));
            }
            rows_.push_back(std::move(row));
        }
    }

    void setIndex(const QString&) override { raise(err::NotSupported); }
    void seek(const QString&, std::initializer_list<vb::Variant>) override { raise(err::NotSupported); }
    void seek(const QString&, const std::vector<vb::Variant>&) override { raise(err::NotSupported); }
    bool noMatch() const override { return false; }

    bool eof() const override { return rows_.empty() || at_ >= int(rows_.size()); }
    bool bof() const override { return rows_.empty() || at_ < 0; }

    void moveFirst() override { moveTo(0); }
    void moveLast() override { moveTo(int(rows_.size()) - 1); }
    void moveNext() override {
        open();
        if (eof())
            raise(err::NoCurrentRecord);
        ++at_;
    }
    void movePrevious() override {
        open();
        if (bof())
            raise(err::NoCurrentRecord);
        --at_;
    }
    int recordCount() override {
        open();
        return int(rows_.size());
    }

    int fieldCount() const override { return int(columns_->names.size()); }
    QString fieldName(int pos) const override { return columns_->names.value(checked(pos)); }
    vb::Variant field(const QString& name) const override {
        open();
        const int i = columnBySpelling(columns_->bySpelling, columns_->byFolded, name);
        if (i < 0)
            raise(err::ItemNotFound);
        return field(i);
    }
    vb::Variant field(int pos) const override {
        const int i = checked(pos);
        if (bof() || eof())
            raise(err::NoCurrentRecord);
        return rows_[size_t(at_)][size_t(i)];
    }

    // The rows are a copy: writes go through Database::execute or a table record set.
    void setField(const QString&, const vb::Variant&) override { raise(err::ReadOnly); }
    void setField(int, const vb::Variant&) override { raise(err::ReadOnly); }
    void edit() override { raise(err::ReadOnly); }
    void addNew() override { raise(err::ReadOnly); }
    void update() override { raise(err::ReadOnly); }
    void cancelUpdate() override { raise(err::UpdateWithoutEdit); }
    void deleteCurrent() override { raise(err::ReadOnly); }
    void close() override { closed_ = true; }

private:
    void open() const {
        if (closed_)
            raise(err::ObjectClosed);
    }
    int checked(int pos) const {
        open();
        if (pos < 0 || pos >= int(columns_->names.size()))
            raise(err::ItemNotFound);
        return pos;
    }
    void moveTo(int row) {
        open();
        if (rows_.empty())
            raise(err::NoCurrentRecord);
        at_ = row;
    }

    std::shared_ptr<Connection> conn_;
    std::shared_ptr<const ResultColumns> columns_;
    std::vector<std::vector<vb::Variant>> rows_;
    int at_ = 0;
    bool closed_ = false;
};

} // namespace

std::unique_ptr<Recordset> makeSnapshot(std::shared_ptr<Connection> conn, const QString& sql,
                                        const std::vector<vb::Variant>& params) {
    return std::make_unique<SnapshotRecordset>(std::move(conn), sql, params);
}

} // namespace db::detail
