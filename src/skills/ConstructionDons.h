#pragma once

#include "platform/db/Database.h"
#include "platform/vb/Variant.h"
#include "records/ProgressionsClasses.h"
#include "skills/TableDons.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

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
    // The rules' feats and class progressions; set once the character's feats are read.
    std::shared_ptr<TableDons> dons;
    std::shared_ptr<records::TableProgressions> progressions;
    // The progression's columns read: classe, niveau and don_1 to don_6.
    std::array<int, 8> colonnesProgression{};
    // The feat trouveDon found last, and the class progression row found last.
    const DonRegle* don = nullptr;
    const records::LigneProgression* progression = nullptr;

    // The level history, closed once the level loop ends.
    std::unique_ptr<db::Recordset> Niveaux;
    // The character's chosen feats (Nom, Classe, Niveau, dons, Libelle) in the order of PersonnageDons's
    // index, read once per build.
    std::vector<std::array<vb::Variant, 5>> choisis;
    // The index of the next row to fill.
    int ligne = 1;
    // The druid and barbarian extensions run at most once per build.
    bool extensionDruide = false, extensionBarbare = false;

    // Makes the feat current; false for a Null name or a feat the rules do not hold.
    bool trouveDon(const vb::Variant& nom);
    // The current feat's Genre equals the text exactly (a Null kind equals nothing).
    bool genreDon(const QString& genre) const;

    // Rows from the current feat. A granted row (class, race, template) shows its origin green and bold.
    // The rule name (column 6) is the feat's Nom unless nomRegle is given.
    void ajouteLigne(const QString& affiche, const QString& origine, const QString& parametre,
                     const vb::Variant& ordre, const QString& etiquette, bool accordee,
                     const QString& nomRegle = QString());
    // Writes the fifteen texts at the row counter and advances it; column 0 red for a flaw.
    void ecritLigne(const QStringList& textes, bool tare, bool accordee);
    // Finds the tables of the rules for this build.
    void ouvreRegles();
    // Positions the class progression row of the level; false when the rules have none.
    bool trouveProgression(const vb::Variant& classe, const vb::Variant& niveau);
    // Column don_n (n from 1 to 6) of the current class progression row.
    const vb::Variant& donProgression(int n) const;
    // A feat of the current class progression row, placed at the current level row.
    void ajouteLigneClasse();
    // The last row written shows the kind `apres` where its feat's kind is `avant`.
    void changeGenre(const QString& avant, const QString& apres);
    // A feat chosen at the current level row, with its choice (Null: none).
    void ajouteLigneChoisie(const vb::Variant& libelle);

    void fermeBoucleNiveaux();

    // Once every row is in: column 0 shows the French name of a feat whose key reads badly, the rule name and
    // any choice kept. Whatever compares keys reads the rule name (column 6), never column 0.
    void nomsAffiches();
};

// "Ninja  1": the class, one blank, the level right-aligned in two characters (longer levels whole).
QString OrigineNiveau(const QString& classe, const vb::Variant& niveau);

// The steps of the build, in their order.
void DonsClassesEtChoisis(ConstructionDons& c);
void DonsRaceEtArchetype(ConstructionDons& c);
void DonsDomaines(ConstructionDons& c);
void DonsFormesAnimales(ConstructionDons& c);
// These three append at the grid's end, whatever the row counter says.
void DonsPolyvalence(ConstructionDons& c);
void DonsLancerCritique(ConstructionDons& c);
void DonsObjets(ConstructionDons& c);

} // namespace skills
