#pragma once

#include "platform/db/Database.h"

#include <memory>
#include <utility>
#include <variant>

namespace records {

// Data read from a database and kept between uses while the database holds the same content: the sheet is
// built again after every edit, and reading the same rules each time was most of the skills' and feats'
// cost. One copy, for the last database, and key when there is one, asked; its mark tells a write, an undone
// transaction or savepoint, a change of schema, another connection's commit or a reopened file.
//
// The copy is handed out shared: whoever holds it may go on using it after the database has changed and a new
// copy was built (a build started before a write finishes with the data it began with). Data filled in later
// must be read under the mark checked last. The value is built once per mark, so a lookup costs the mark's
// read and nothing more.
template <typename T, typename Cle = std::monostate> class Retenue {
public:
    template <typename Construit> std::shared_ptr<T> pour(db::Database& base, Construit&& construit) {
        return pour(base, Cle{}, std::forward<Construit>(construit));
    }

    template <typename Construit>
    std::shared_ptr<T> pour(db::Database& base, const Cle& cle, Construit&& construit) {
        const db::Database::Marque marque = base.marque();
        if (!valeur_ || base_ != &base || !(marque_ == marque) || !(cle_ == cle)) {
            valeur_.reset(); // the old copy goes first, unless a holder keeps it
            valeur_ = std::make_shared<T>(construit());
            base_ = &base;
            marque_ = marque;
            cle_ = cle;
        }
        return valeur_;
    }

    // Read again at the next use, whatever the mark: for data found out of step with the database (read
    // meanwhile by another program), or kept for something other than the database's content.
    void oublie() { valeur_.reset(); }

private:
    const db::Database* base_ = nullptr;
    db::Database::Marque marque_;
    Cle cle_{};
    std::shared_ptr<T> valeur_;
};

} // namespace records
