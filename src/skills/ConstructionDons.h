#pragma once

#include "platform/db/Database.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ui {
class Grille;
}
namespace sheet {
class frmFichePerso;
}

namespace skills {

// One build of the feats grid: the record sets it keeps open, the row counter and the routines that add a
// row. Whatever way the build ends, leaving it closes the record sets and turns redrawing back on, so a
// failure leaves the rows already written on a grid that shows them.
class ConstructionDons {
public:
    explicit ConstructionDons(sheet::frmFichePerso& fiche);
    ~ConstructionDons();
    ConstructionDons(const ConstructionDons&) = delete;
    ConstructionDons& operator=(const ConstructionDons&) = delete;

    sheet::frmFichePerso& fiche;
    ui::Grille& grille;
    db::Database& regles;

    // Record sets of the level loop, closed once it ends; Dons stays open for every later step.
    std::unique_ptr<db::Recordset> PersonnageDons, Dons, ClasseProgression, Niveaux;
    // The index of the next row to fill.
    int ligne = 1;
    // The druid and barbarian extensions run at most once per build.
    bool extensionDruide = false, extensionBarbare = false;

    // Positions Dons on the feat; false for a Null name or a feat the rules do not hold.
    bool trouveDon(const vb::Variant& nom);
    // The current Dons row's Genre equals the text exactly (a Null kind equals nothing).
    bool genreDon(const QString& genre) const;

    // Rows from the current Dons row. A granted row (class, race, template) shows its origin green and bold.
    void ajouteLigne(const QString& affiche, const QString& origine, const QString& parametre,
                     const vb::Variant& ordre, const QString& etiquette, bool accordee);
    // A feat of the current ClasseProgression row, placed at the current level row.
    void ajouteLigneClasse();
    // A feat chosen at the current level row, with its choice (Null: none).
    void ajouteLigneChoisie(const vb::Variant& libelle);

    void fermeBoucleNiveaux();
};

// "Ninja  1": the class, one blank, the level right-aligned in two characters (longer levels whole).
QString OrigineNiveau(const QString& classe, const vb::Variant& niveau);

// The steps of the build, in their order.
void DonsClassesEtChoisis(ConstructionDons& c);
void DonsRaceEtArchetype(ConstructionDons& c);

} // namespace skills
