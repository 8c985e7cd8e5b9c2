#pragma once

#include "rules/ModifDons.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace sheet {

class frmFichePerso;

// One line rule of the special-abilities text: when it is written, and what stands between its label and
// its suffix. A line is label + value + suffix + "\r\n"; a line whose value cannot be computed is left out
// alone, the others of its block are still written.
struct RegleLigne {
    using M = rules::ModifDons;

    // The ability-modifier box a value reads.
    enum class Carac { Aucune, For, Dex, Con, Int, Sag, Cha };

    enum class Valeur {
        Entier,     // an integer field
        Texte,      // a text field, copied unchanged
        CaracPlus,  // the box's number + (field + constante), the inner sum in 16 bits
        TexteCarac, // the box's text unconverted, then `entre`, then the integer field
        Special,    // computed by `special`
        Repete,     // several lines, each built by `lignes` (and each left out alone)
    };

    int numero = 0;
    // The condition: an integer field not 0, a text field not empty, or a test of its own; with none of the
    // three the rule belongs to the block of the rule above it. `sauf` must then also be 0.
    int16_t M::*siEntier = nullptr;
    QString M::*siTexte = nullptr;
    bool (*siSpecial)(frmFichePerso&) = nullptr;
    int16_t M::*sauf = nullptr;

    const char16_t* label = u"";
    Valeur valeur = Valeur::Entier;
    int16_t M::*entier = nullptr;
    QString M::*texte = nullptr;
    Carac carac = Carac::Aucune;
    int16_t constante = 0;
    const char16_t* entre = u"";
    QString (*special)(frmFichePerso&) = nullptr;
    void (*lignes)(frmFichePerso&, const RegleLigne&) = nullptr;
    const char16_t* suffixe = u"";

    bool ouvreBloc() const { return siEntier || siTexte || siSpecial; }
};

// The 175 line rules, in output order (numbers 1 to 175).
std::span<const RegleLigne> reglesLignesCapacites();

// Appends to the sheet's special-abilities text the lines numbered premiere to derniere; a block's rows
// are written only with the row that opens it, so a range starts on an opening row.
void AjouteLignesCapacites(frmFichePerso& f, int premiere, int derniere);
// Appends the lines of a table of rules in its order, by the same block rules.
void AjouteLignes(frmFichePerso& f, std::span<const RegleLigne> regles);

// One line of a rule that writes several: label + value + suffix + "\r\n", or nothing when valeur fails.
void AjouteLigne(frmFichePerso& f, const RegleLigne& r, const std::function<QString()>& valeur);

// The values the lines read from the sheet. A box's number is its whole text converted, which fails on a
// text that is no number; its text is copied as it stands.
double NombreCarac(frmFichePerso& f, RegleLigne::Carac c);
const QString& TexteCarac(frmFichePerso& f, RegleLigne::Carac c);
// How many rows of the feats grid, from row 0 to the last, hold exactly this rule name in column 6.
int NombreDon(frmFichePerso& f, const QString& nom);
// The text of a cell of the two skills grids read as one list of running rows.
QString CelluleCompetence(frmFichePerso& f, int ligne, int colonne);
int NombreLignesCompetences(frmFichePerso& f);

} // namespace sheet
