#pragma once

#include "platform/db/Database.h"

#include <optional>

namespace records {

// Rules data kept between sheet builds while the rules database holds the same content: the sheet is built
// again after every edit, and reading the same rules each time was most of the skills' and feats' cost. One
// copy, for the last database asked; its mark tells a write, an undone transaction, another connection's
// commit or a reopened file. Data filled in later must be read under the mark checked last.
template <typename T> class Retenue {
public:
    template <typename Construit> T& pour(db::Database& base, Construit&& construit) {
        const db::Database::Marque marque = base.marque();
        if (!valeur_ || base_ != &base || !(marque_ == marque)) {
            valeur_.reset();
            valeur_.emplace(construit());
            base_ = &base;
            marque_ = marque;
        }
        return *valeur_;
    }

private:
    const db::Database* base_ = nullptr;
    db::Database::Marque marque_;
    std::optional<T> valeur_;
};

} // namespace records
