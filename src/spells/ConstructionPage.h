#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace sheet {
class frmFichePerso;
}

namespace spells {

// One row of the sheet's feat grid as the spells page reads it: the rule name (column 6) and the parameter
// (column 4).
struct LigneDon {
    QString nom;
    QString parametre;
};

// The working values of one build of the spells page, handed to each of its sections.
struct ConstructionPage {
    ConstructionPage(sheet::frmFichePerso& fiche, db::Database& regles);
    ~ConstructionPage();

    sheet::frmFichePerso& f;
    db::Database& BaseRegles;

    // The requested class; the racial and master-class rules may replace it.
    QString demandee;
    // The race as the racial rules see it: a dragon with a breath weapon counts as "Dragon".
    QString race;
    // The feat grid's data rows, read once.
    std::vector<LigneDon> dons;

    // Extra spell-list columns of the shown class, and whether a prestige class added its own list.
    std::vector<QString> ColonnesClasse;
    int16_t nbColonnesClasse = 0;
    bool listePrestige = false;
    // The requested class's own spell-list column, and the further lists it may take spells from.
    QString ColonneClasse;
    std::vector<QString> ColonnesAnnexes;
    int16_t nbColonnesAnnexes = 0;

    // The turning level, summed over the class boxes.
    int16_t niveauRepousseur = 0;

    int ligneBloc = 1;
    // The highest "Total sorts/jour" of the current block.
    int16_t plusGrandTotal = 0;
    // The spell level of the last column of the current block that received slots.
    int16_t dernierNiveau = 0;

    std::unique_ptr<db::Recordset> progression;  // ClasseProgression, index "index"
    std::unique_ptr<db::Recordset> bonus;        // ModificateurCaracSortBonus, main row
    std::unique_ptr<db::Recordset> bonusSagesse; // ModificateurCaracSortBonus, Wisdom row

    // The class boxes' texts and level values.
    QString texteCase(int i) const;
    int16_t niveauCase(int i) const;
    static constexpr int NombreCases = 8;
    // True when some class box holds the class, case ignored.
    bool presente(const QString& classe) const;
    // Number of feat rows with that rule name.
    int compteDon(const QString& nom) const;
    bool aDon(const QString& nom) const { return compteDon(nom) > 0; }
};

} // namespace spells
