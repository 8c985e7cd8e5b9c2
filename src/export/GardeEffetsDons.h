#pragma once

#include "rules/ModifDons.h"
#include "sheet/frmFichePerso.h"

namespace exports {

// Rebuilding the spell page counts the domain powers into the feat effects again: while this lives the
// export may rebuild it as often as it needs, and the sheet then gets its own effects back, however the
// rebuilds end.
class GardeEffetsDons {
public:
    explicit GardeEffetsDons(sheet::frmFichePerso& f) : f_(f), effets_(f.ModifDons) {}
    ~GardeEffetsDons() { f_.ModifDons = effets_; }
    GardeEffetsDons(const GardeEffetsDons&) = delete;
    GardeEffetsDons& operator=(const GardeEffetsDons&) = delete;

private:
    sheet::frmFichePerso& f_;
    const rules::ModifDons effets_;
};

} // namespace exports
