#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace ui {
class Grille;
}

namespace levelup {

// Colours of a skill label (0x00BBGGRR) that mark where the skill is a class skill.
namespace marque {
constexpr uint32_t Classe = 0x8000;    // class skill of the level's class
constexpr uint32_t Autre = 0x40C0;     // class skill from another class or source
constexpr uint32_t Stockee = 0xFF0000; // class skill of a stored class
} // namespace marque

// One skill line of the dialog.
struct Emplacement {
    QString libelle;      // name and class-skill tag
    int numero = 0;       // the skill's number; 0 for an unused slot
    uint32_t couleur = 0; // the marking
    bool actif = true;    // false: the level's class may not take it
    int tenus = 0;        // ranks held before this level
    int ajoutes = 0;      // ranks added at this level
};

constexpr int NombreEmplacements = 69;

// Cost of a cross-class rank: 1 with "Able learner" in the sheet's feats (column 6), else 2.
int PointDouble(const ui::Grille& vsDon);

int rangsMaximum(uint32_t couleur, int ligne);
int coutRang(uint32_t couleur, int cout);
// Points spent at this level over every slot.
int pointsDepenses(const std::vector<Emplacement>& e, int cout);
// Whether one more rank may go to slot i; unused and disabled slots never take one.
bool CanUp(const std::vector<Emplacement>& e, size_t i, int ligne, int aRepartir, int cout);

// The stored ranks text of the level: "n-points-ranks|" for every slot with added ranks, slot order.
QString texteRangs(const std::vector<Emplacement>& e, int cout);

// The arrows of the skill lines: each press tries exactly one rank; a refusal is silent.
class EditionRangs {
public:
    EditionRangs(std::vector<Emplacement> e, int ligne, int aRepartir, int cout)
        : e_(std::move(e)), ligne_(ligne), aRepartir_(aRepartir), cout_(cout) {}
    bool monte(size_t i);
    // Removes a rank added at this level; ranks held before it are never removed here.
    bool descend(size_t i);
    int restant() const { return aRepartir_ - pointsDepenses(e_, cout_); }
    int final(size_t i) const { return e_.at(i).tenus + e_.at(i).ajoutes; }
    QString texte() const { return texteRangs(e_, cout_); }
    const std::vector<Emplacement>& emplacements() const { return e_; }

private:
    std::vector<Emplacement> e_;
    int ligne_, aRepartir_, cout_;
};

// One "skill-points-ranks|" entry read back; malformed entries are skipped.
struct EntreeRangs {
    int numero = 0;
    int points = 0;
    int rangs = 0;
};
std::vector<EntreeRangs> lisRangs(const QString& texte);

// Reads the ranks texts (column 10) of level rows 1 to `ligne`: earlier rows add to the held ranks,
// the row itself gives the added ranks (a level opened again shows its own), later rows are not read.
// An entry whose skill has no slot is ignored. Returns the points spent at the earlier rows.
int lisNiveaux(std::vector<Emplacement>& e, const ui::Grille& vsHistoPerso, int ligne);

} // namespace levelup
