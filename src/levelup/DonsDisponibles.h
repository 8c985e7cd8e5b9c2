#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace db {
class Database;
}
namespace ui {
class Grille;
}

namespace levelup {

// What the list of available feats reads besides the rules: the character's feats (vs1, sorted on its
// shown name) and what the editor and the dialog's records give.
struct ContexteDonsDisponibles {
    std::vector<std::pair<QString, QString>> equipement; // item name and type of each equipment row
    QStringList ecoles;                                  // the editor's school list, its empty entry left out
    std::array<QString, 4> domaines;                     // the editor's four domains
    QString race;
    QStringList lanceurs; // spell-casting classes of the level rows up to the one being chosen
    int niveauMaitreArmesExotiques = 0;
};

// Fills vs2 with every rules feat the character may still take, a feat with a choice once per choice not
// yet held. An item of the equipment without a weapon group is passed over.
void remplisDonsDisponibles(db::Database& BaseRegles, db::Database& BasePerso, ui::Grille& vs1,
                            ui::Grille& vs2, const ContexteDonsDisponibles& ctx);

} // namespace levelup
