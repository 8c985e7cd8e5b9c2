#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Database;
}
namespace records {
class FicheOuverte;
}

namespace spells {

// One of a class's three casting abilities as the sheet shows it. A class without that ability is told
// apart by its own flag, so that a real modifier of -1 (a score of 8 or 9) still counts as a modifier.
struct AptitudeSort {
    bool absente = false;
    int16_t valeur = 0;
};

// The abilities that give a class its bonus spells, its save DCs and its highest castable level.
struct CaracteristiquesSort {
    AptitudeSort bonus;  // the modifier box of the ability
    AptitudeSort dd;     // the modifier box, +4 for a "Svirfnebelin"
    AptitudeSort niveau; // the ability's total score
};

// Reads the class's row of Classe once. A class without a row gives 0 for each; a Null column marks that
// ability absent; a column naming none of Intelligence, Sagesse, Charisme gives 0.
CaracteristiquesSort caracteristiquesSort(db::Database& BaseRegles, records::FicheOuverte& fiche,
                                          const QString& classe);

} // namespace spells
