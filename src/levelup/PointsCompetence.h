#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ui {
class Grille;
}

namespace levelup {

// One row of the editor's level grid, with what the rules give for its class and level.
struct LigneNiveau {
    QString classe;            // column 1
    int niveau = 0;            // column 0
    int intelligence = 0;      // column 6: the score on row 1, the increase later
    int modifInt = 0;          // column 31, for this row only
    bool classeConnue = true;  // the class exists in the rules
    int competenceClasse = 0;  // skill points per level of the class
    int bonusIntelligence = 0; // of this class level
    bool typeCreature = false; // a racial hit-die level
    bool lanceurSort = false;
};

// A feat of the sheet's feat grid: its rule name and the level it applies at.
struct DonFiche {
    QString nom;
    int niveau = 0;
};

struct EntreesPoints {
    int intelligenceRace = 0; // race plus template adjustments
    int competenceRace = 0;
    QString archetype; // the template combo's text
    QString totalInt;  // the sheet's Intelligence total: "-" for none
    std::vector<DonFiche> dons;
    std::vector<LigneNiveau> lignes; // rows 1 to the row being chosen
};

struct ResultatPoints {
    QString message;      // empty when every check passed
    int total = 0;        // skill points of every level up to the current one
    int intelligence = 0; // the running score
    QStringList lanceurs; // spell-casting classes, first appearance order
};

// Checks the rows in order (a fault on an earlier row wins) and adds up the skill points.
ResultatPoints calculePoints(const EntreesPoints& e);

// What the rules give for one class at one level; none when the class is unknown.
struct ClasseRegles {
    int competenceClasse = 0;
    int bonusIntelligence = 0;
    bool typeCreature = false;
    bool lanceurSort = false;
};
using RechercheClasse = std::function<std::optional<ClasseRegles>(const QString& classe, int niveau)>;

// Level rows 1 to `ligne` of the editor's level grid (columns 0, 1, 6 and 31 read as their leading
// numbers). The rules are asked only for a row with a class and a level, as the checks run in that order.
std::vector<LigneNiveau> lignesNiveau(const ui::Grille& vsHistoPerso, int ligne,
                                      const RechercheClasse& regles);

// The sheet's feat grid as name/level pairs (columns 6 and 5).
std::vector<DonFiche> donsFiche(const ui::Grille& vsDon);

} // namespace levelup
