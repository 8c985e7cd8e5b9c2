#pragma once

#include "platform/ui/Libelles.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <array>

namespace ui {
class Grille;
}

namespace catalogue {

// One magic property of a catalogue item: category, target, bonus type and value; empty parts are "".
struct LignePropriete {
    QString categorie, cible, typeBonus, valeur;

    // Category, target, bonus type and value joined by single blanks, empty parts included; the parts under
    // the French names of misspelt keys when given.
    QString texteAffiche(const ui::LibellesPartages& types = {}) const;
    // The grid row: display text, then the four parts, separated by tabs.
    QString ligneGrille(const ui::LibellesPartages& types = {}) const;
    // The stored fields propriete_1, propriete_2, propriete_3, valeur: an empty part is Null.
    std::array<vb::Variant, 4> champs() const;
};

// Appends the row at the end of the property grid.
void ajouteLigne(ui::Grille& grille, const LignePropriete& ligne, const ui::LibellesPartages& types = {});
// The four parts of a grid row (hidden columns 1 to 4).
LignePropriete litLigne(const ui::Grille& grille, int ligne);

} // namespace catalogue
