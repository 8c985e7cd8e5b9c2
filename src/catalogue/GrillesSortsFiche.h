#pragma once

namespace ui {
class Grille;
}

namespace catalogue {

// What the spell descriptions read of the character sheet's spells page: its two grids of known and
// class spells (vsSortClasse) and its two grids of prepared spells (vsSortListe), by index 0 or 1. The
// sheet implements it; the spell window looks for it on the loaded sheet window.
class GrillesSortsFiche {
public:
    virtual ~GrillesSortsFiche() = default;
    virtual ui::Grille& vsSortClasse(int index) = 0;
    virtual ui::Grille& vsSortListe(int index) = 0;
};

} // namespace catalogue
