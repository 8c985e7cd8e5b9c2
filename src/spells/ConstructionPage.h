#pragma once

#include "platform/vb/Variant.h"
#include "spells/CaracSortClasse.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <QHash>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
class Recordset;
} // namespace db

namespace sheet {
class frmFichePerso;
}

namespace records {
class LigneProgression;
class TableProgressions;
} // namespace records

namespace spells {

// One row of the sheet's feat grid as the spells page reads it: the rule name (column 6) and the parameter
// (column 4).
struct LigneDon {
    QString nom;
    QString parametre;
};

// A spell of the rules' table.
struct LigneSort {
    QString nom, ecole, classeNiveau, portee, duree;
    QString nomPlie; // the name case-folded, as known spells are matched
};

// A spell of the rules as the page shows it, with its levels on the list columns the build reads. It refers
// to the rules' spells and the levels the build holds, so a build copies no text of the spells it keeps.
struct SortRegle {
    const QString &nom, &ecole, &classeNiveau, &portee, &duree, &nomPlie;
    const vb::Variant* niveaux; // in the order of the columns read
};

// A rules row sought by its key, with its numbered columns (prefix then number) read once.
struct LigneRegles {
    QString table, index, prefixe;
    std::vector<vb::Variant> cle;
    std::vector<std::optional<vb::Variant>> colonnes; // none: the table has no such column
};

// One of the character's known spells.
struct SortConnu {
    vb::Variant nom;
    QString classe;
    vb::Variant niveau;
};

// Sorts known spells by name, as "ORDER BY NomSort" does, keeping the order of rows with equal names.
void ordonneParNom(std::vector<SortConnu>& connus);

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

    // The domain list columns of the rules (records::ListeColonnesSort) and their count, read once a build.
    std::optional<std::pair<std::vector<QString>, int16_t>> colonnesDomaines;

    // The prestige classes whose bonus spells a block has received: a prestige class gives them once.
    QStringList prestigesSortsEnBonus;

    // The turning level, summed over the class boxes.
    int16_t niveauRepousseur = 0;

    int ligneBloc = 1;
    // The highest "Total sorts/jour" of the current block.
    int16_t plusGrandTotal = 0;
    // The spell level of the last column of the current block that received slots.
    int16_t dernierNiveau = 0;

    // The rules rows the page reads, sought by their key: the class box's ClasseProgression row (index
    // "index"), and the ModificateurCaracSortBonus rows (main and Wisdom). Null before a seek or when no row
    // matched.
    const records::LigneProgression* progression = nullptr;
    std::shared_ptr<const LigneRegles> bonus, bonusSagesse;
    // The rows for a key, kept between builds while the rules database holds the same content; null when
    // none matches, as a seek "=" finds them. A progression row is the rules' class progressions' own
    // (records::tableProgressions), held by the build.
    const records::LigneProgression* ligneProgression(const QString& classe, int16_t niveau);
    std::shared_ptr<const LigneRegles> ligneBonus(int16_t cle);
    // Column s_n_<n> (0 to 9) of a progression row, sort_<n> (0 to 14) of a bonus row; a column the rules
    // lack raises 3265.
    vb::Variant valeur(const records::LigneProgression& ligne, int n) const;
    vb::Variant valeur(const LigneRegles& ligne, int n) const;

    // The class boxes' texts and level values.
    QString texteCase(int i) const;
    int16_t niveauCase(int i) const;
    static constexpr int NombreCases = 8;

    // The character's known spells, every class, in name order: read once per build.
    const std::vector<SortConnu>& sortsConnus();
    // The rules' spells on the shown class's lists, known to the character or cast by an item, in the order
    // of the class's own list then of their names: read once per build on first need, once the class's list
    // columns are known; one of them by name, as the engine compares names.
    const std::vector<SortRegle>& sortsRegles();
    const SortRegle* sortRegle(const QString& nom);
    // The spell's level on a list column (its spelling ignored), Null off the list or for a column the rules
    // do not have.
    vb::Variant niveauListe(const SortRegle& sort, const QString& colonne);
    // The same for loops over the spells: the column's place among those read (-1: none), then the level.
    int indexListe(const QString& colonne) { return niveauIndex(colonne); }
    static const vb::Variant& niveauListe(const SortRegle& sort, int index) {
        static const vb::Variant nul = vb::Variant::null();
        return index < 0 ? nul : sort.niveaux[std::size_t(index)];
    }
    // The rules' spelling of a column of `sort`, empty when the table has none of that name.
    QString colonneSort(const QString& nom);
    // Whether a list column of `sort` (as colonneSort spells it) gives a level to some spell.
    bool listeRemplie(const QString& colonne);

    // The number of a text the program wrote (vb::writtenNumber), remembered by text: a build reads the same
    // few texts many times.
    double nombre(const QString& texte);
    // A value's text in a grid cell (vb::writtenText), numbers remembered: the lists show a few levels.
    QString texteCellule(const vb::Variant& v);

    // records::EstLanceurSort and records::ListeSort of a class, read once a build.
    bool estLanceur(const QString& classe);
    QString listeSort(const QString& classe);

    // A class's casting abilities, read once a build: the sheet's boxes do not change during it.
    const CaracteristiquesSort& caracteristiques(const QString& classe);

    // True when some class box holds the class, case ignored.
    bool presente(const QString& classe) const;
    // Number of feat rows with that rule name.
    int compteDon(const QString& nom) const;
    bool aDon(const QString& nom) const { return compteDon(nom) > 0; }

private:
    int niveauIndex(const QString& colonne); // -1: not read
    std::shared_ptr<records::TableProgressions> progressions_; // taken at the build's first seek
    std::array<int, 10> colonnesProgression_{};                 // the places of s_n_0 to s_n_9
    std::optional<std::vector<SortConnu>> connus_;
    std::optional<std::vector<SortRegle>> sorts_;
    std::shared_ptr<const std::vector<LigneSort>> lignes_; // the rules' spells sorts_ refers to
    std::vector<vb::Variant> niveaux_;                     // the levels of sorts_, spell by spell
    QHash<QString, int> parNomTable_; // the rules' rows by name
    std::vector<int> position_;       // by row of the rules: its place in sorts_, -1 for none
    std::vector<QString> colonnesLues_;
    QHash<QString, int> indexColonnes_; // a column's place among those read, -1 for none
    std::map<QString, CaracteristiquesSort> caracs_;
    std::map<QString, bool> lanceurs_;
    std::map<QString, QString> listes_;
    QHash<QString, double> nombres_;
    QHash<quint64, QString> textesNombres_; // by the bits of the number
};

} // namespace spells
