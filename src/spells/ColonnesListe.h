#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Database;
}
namespace sheet {
class frmFichePerso;
}

namespace spells {

struct ConstructionPage;

// The columns of the rules table sort that make the requested class's spell list: its own column, the
// further columns of the class itself (epic, sanctified, its order) and the lists it may also take spells
// from (feats, dragon colours, the classes that draw on other lists).
void colonnesListe(ConstructionPage& p);

// 1 when the spell's school text names the specialist school, 2 when its list text names one of the
// character's domains (the first found) by its key or its French name, 3 for both, 0 for neither. Case is
// ignored.
int16_t TestSpecialisationDomaine(sheet::frmFichePerso& f, db::Database& regles, const QString& ecole,
                                  const QString& domaines);

} // namespace spells
