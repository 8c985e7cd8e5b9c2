#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace tools {

// The fixed tables of the town generator.

// A size class of community, for populations up to `borne`.
struct TailleVille {
    int32_t borne;
    const char16_t* nom;
    int32_t limiteFinanciere; // gp
    int32_t facteurLiquidite;
    double tauxRevenu, partOr, partPremiere;
    int16_t instances, modifInstance, modifCommunaute;
};
// The row a population selects; the first row also stands for 0 and below.
const TailleVille& tailleVille(int32_t population);
// The bounds past which a power centre's roll is drawn again (the size classes' upper bounds but the last).
std::span<const int32_t> bornesInstances();

// One row of the NPC class table: the class's name as the report prints it and its level roll.
struct ClassePNJ {
    QString Classe;
    int16_t NombreDes;
    int16_t FacesDes;
};
// The 16 NPC classes, in the report's order.
std::span<const ClassePNJ> classesPNJ();
// The five classes counted in the level-1 part of the report: their level ladders stop above level 1.
bool estClasseNiveau1(const QString& classe);

// A text and its share, for the level-1 NPCs and the mixes of races.
struct Part {
    const char16_t* texte;
    double part;
};
std::span<const Part> partsNiveau1();
// The mix of races of a kind of community ("Isolée", "Ouverte", "Intégrée"); empty for any other text.
std::span<const Part> melangeRaces(const QString& type);

// The alignment of a d100 roll, and the kind of a power centre's roll (without the monstrous influence).
QString alignementDe(int16_t d100);
QString genreInstance(int16_t jet);

} // namespace tools
