#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace equipment {

// The weapon attack lines of the sheet: the values each line computes from the feats, the wielding hand
// and the base attack. Feats are given as (rule name, choice) pairs in grid order, row 0 first.

// Spell attacks: one value, no haste.
bool EstAttaqueSort(const QString& arme);

struct DonArme {
    QString regle; // column 6 of the feats grid
    QString choix; // column 4: for a weapon feat, the weapon
};
using DonsArme = QList<DonArme>;

// Two-weapon attack penalties of the main and off hand.
struct PenalitesMains {
    int16_t principale = 0;
    int16_t secondaire = 0;
    bool paireNaturelle = false;
};

// Penalties when a natural weapon is held: the off hand is a secondary attack, eased by multiattack;
// the last matching feat row decides.
PenalitesMains PenalitesNaturelles(const DonsArme& dons, bool deuxArmesComptees);

// Manufactured pair: the feats' penalties rise by 2 when the off hand is light or counts as light.
PenalitesMains PenalitesManufacturees(const DonsArme& dons, int16_t principale, int16_t secondaire,
                                      const QString& armeSecondaire, const QString& tailleSecondaire);

// What decides the Strength multiplier of one line.
struct MainArme {
    QString arme;   // the weapon (item group)
    QString taille; // "Petite", "Moyenne" or "Grande"
    int main = -1;  // hand slot 0 or 2; -1 for a carried item
    bool deuxArmes = false;
    bool naturelle = false;
    int nbAttaques = 1; // negative for a secondary natural attack
    QString bouclier;   // group of the shield-arm item, empty when none
};

struct Multiplicateur {
    double force = 1.0;
    int16_t malusAttaque = 0; // a buckler with an off-hand weapon costs 1 to hit
};
Multiplicateur MultiplicateurForce(const MainArme& m, const DonsArme& dons);

// Kinds of attack line of one weapon; Fin ends the weapon.
enum GenreLigne { Ordinaire = 0, Seule = 1, Deluge = 3, TirRapide = 4, Fin = -1 };
// The line that follows a line of kind `genre`: the main hand alone after a two-weapon line, then a
// flurry (monk weapon) or rapid shot (bow, crossbow or sling) as the first matching feat row says.
GenreLigne GenreSuivant(const MainArme& m, const DonsArme& dons, GenreLigne genre);

// Shield penalty to hit: a two-handed weapon with a buckler, anything with a tower shield.
int16_t MalusBouclier(const MainArme& m);

// Secondary natural attack carried without a slot: -5, eased by the multiattack feats.
int16_t MalusAttaqueSecondaire(const DonsArme& dons);

// Greatest number of attack values of the line (1 to 4).
struct Plafond {
    int valeurs = 1;
    bool coupRapide = false;
};
Plafond PlafondAttaques(const MainArme& m, const DonsArme& dons, bool paireNaturelle);

// An entry the line appends to the sheet's bonus list (target: the item's name).
struct EntreeBonus {
    QString categorie;
    QString type;
    QString valeur;
    bool operator==(const EntreeBonus&) const = default;
};
// Power attack of value `valeur`: damage (doubled when the line's Strength multiplier is above 1) except
// for a light manufactured weapon, then the attack penalty; nothing for a ranged or thrown weapon.
QList<EntreeBonus> AttaqueEnPuissance(const MainArme& m, const QString& valeur, double force);

// Enhancement of the "Flèche magique +n" feats for a bow: the greatest n, 0 when none.
int AlterationFleches(const DonsArme& dons, const QString& arme);

// How many times the line's natural attack is made: a marilith's off hand makes five.
int RepetitionsNaturelles(int nbAttaques, const QString& race, int main);

// Attack values joined by "/": base attack falling by 5 each pass, as long as the character has attacks.
QString TexteAttaques(int base, int modif, int penalite, int total, int plafond, int nbAttaquesPerso);
// Several natural attacks of one kind: the text repeated n times (rapid strike repeats the first value).
QString RepeteAttaques(const QString& texte, int n, bool coupRapide);
// The first value put in front `fois` times (flurry, rapid shot, haste).
QString AjoutePremiere(const QString& texte, int fois);
// Attack change of a flurry line by monk level.
int16_t MalusDeluge(int niveauMoine);

// Strength part of the damage: a negative modifier is never multiplied.
int PartForce(int modForce, double multiplicateur);
// Strength part of a mighty bow: the rating caps it; no rating, no Strength.
int PartForceArc(int arcPuissance, int modForce);

// "type Mélée(attaque) Dégâts(dés+bonus) critique"; a ranged weapon reads " Jet(".
QString ResumeLigne(const QString& type, bool distance, const QString& attaque, const QString& des,
                    double bonus, const QString& critique);
// Damage box: dice, signed bonus, critical, then the special damage when there is one.
QString TexteDegats(const QString& des, double bonus, const QString& critique, const QString& special);
// Range box: reach for a melee attack, else the range increment.
QString TextePortee(const QString& portee, const QString& allonge);

// The unarmed line of the attack boxes.
QString AttaqueMainsNues(int base, int modForce, int nbAttaquesPerso);
QString DegatsMainsNuesTexte(const QString& des, int modForce);

} // namespace equipment
