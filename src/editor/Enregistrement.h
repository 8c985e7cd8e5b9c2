#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <vector>

namespace ui {
class Control;
}

namespace editor {

// Where a value to write comes from: named in a refusal, given the focus after it.
struct Origine {
    ui::Control* controle = nullptr; // the field, or the grid
    int ligne = -1, colonne = -1;    // the grid's cell, when the value comes from one
    QString libelle;                 // "La beauté", "La colonne 'PV' du niveau 3"
};

struct ValeurEcrite {
    QString colonne;
    vb::Variant valeur;
    Origine origine;
};
using LigneEcrite = std::vector<ValeurEcrite>;

// One level row: its stored row, found again by (name, class, class level), and its feats.
struct NiveauEcrit {
    vb::Variant classe, niveau;
    LigneEcrite progression;
    // Each feat row found again by (name, class, class level, feat, choice): its columns in the order
    // Nom, Niveau, Classe, dons, Libelle, niv.
    std::vector<LigneEcrite> dons;
};

// Everything a save writes, read from the window and checked before the first write.
struct PlanEnregistrement {
    QString nom; // the key, as typed
    LigneEcrite personnage;
    std::vector<NiveauEcrit> niveaux;
    std::vector<LigneEcrite> equipement;
};

} // namespace editor
