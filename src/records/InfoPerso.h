#pragma once

#include "records/Tableau.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace db {
class Database;
}
namespace ui {
class Grille;
}
namespace vb {
class Variant;
}

namespace records {

// One character: identity and choices from Personnage, the totals of its level history, and the values
// later steps of the sheet set. Integers are 16-bit, flags hold -1/0. Arrays are indexed from 1.
struct InfoPerso {
    QString Nom;
    QString Race;
    Tableau<QString, 8> Classe;
    Tableau<int16_t, 8> Niveau;
    QString Archetype;
    QString DerniereClasse;
    QString Profil;
    QString Titre;
    QString Dieu;
    QString Alignement;
    int16_t Beaute = 0;
    QString Cheveux;
    QString Yeux;
    QString Sexe;
    int32_t Poids = 0;
    int16_t Taille = 0;
    QString DateNaissance;
    int16_t Age = 0;
    QString ArmurePortee;
    QString EcoleSpecialisation;
    Tableau<QString, 4> Domaine;
    Tableau<QString, 4> EcoleInterdite;
    QString LangueConnue;
    QString Alphabet;
    int16_t MalusXP = 0;
    double TotalPo = 0;
    double TotalXP = 0;
    Tableau<QString, 4> Profession;
    Tableau<QString, 3> Artisanat;
    Tableau<QString, 3> EnergieElu;
    Tableau<QString, 2> EnergieSorcier;
    QString ElementWujen;
    QString ElementShugenja;
    QString OrdreShugenja;
    QString DragonTotem;
    QString EnnemisJures;
    QString Image;
    int16_t For = 0, Dex = 0, Con = 0, Int = 0, Sag = 0, Cha = 0;
    int16_t PV = 0;
    int16_t BBA = 0;
    int16_t JSReflexe = 0;
    int16_t JSVigueur = 0;
    int16_t JSVolonte = 0;
    int16_t NiveauTotal = 0;
    int16_t NbAttaques = 0;
    double RecuperReduitePV = 1;
    double RecuperCompletPV = 2;
    double RecuperReduiteCar = 1;
    double RecuperCompletCar = 2;
    int16_t CATotale = 0;
    int16_t PorteBouclier = 0;
    int16_t BouclierEnMain = 0;
    int16_t BonusDexCA = 0;
    QString ClasseSorts;
    int16_t NiveauSortMax = 0;
    QString NiveauClasseSorts = QStringLiteral("0");
};

// Whether the characters database has a character of that name (case ignored, as its key compares).
bool personnageExiste(db::Database& BasePerso, const QString& nom);

// Loads the character named nom and the totals of its level history. True when the character exists and
// its number of level rows equals the sum of its eight class levels; the record is filled either way.
// grilleCapacites is the sheet's special-abilities grid (columns 6, 7 and 10 are read).
bool RetrouvePerso(db::Database& BasePerso, db::Database& BaseRegles, InfoPerso& perso, const QString& nom,
                   const ui::Grille& grilleCapacites);

// The name a craft or profession slot shows: the bare kind ("Artisanat", "Profession") while the slot is
// empty or holds only its stored placeholder ("Artisanat_2"), which is no skill name a user should read.
QString NomEmplacement(const QString& valeur, const QString& genre);

// The craft or profession slot a skill of the rules stands for: "Artisanat 2" is the second craft slot.
struct EmplacementCompetence {
    QString genre; // "Artisanat" or "Profession"
    int numero = 0;
};
// Nothing for any other skill.
std::optional<EmplacementCompetence> EmplacementDeCompetence(const QString& competence);

// Epic bonus of one save for creatures advanced by racial levels beyond 20.
int16_t BonusProgression(int16_t save, int16_t niveauxRaciaux, int16_t niveauTotal, const vb::Variant& bonus);

} // namespace records
