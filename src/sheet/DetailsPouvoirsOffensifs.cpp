// The detail lines of the special attacks: uses per day, diseases and poisons; breath weapons and
// frightful presence; crush, tail sweep, trample and whirlwind damage.
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/Dragons.h"
#include "records/InfoClasse.h"
#include "records/TextesStatistiques.h"
#include "rules/DegatsTaille.h"
#include "sheet/PouvoirsOffensifs.h"
#include "sheet/LignesCapacites.h"
#include "sheet/MorceauxLigne.h"
#include "sheet/frmFichePerso.h"

#include <utility>

namespace sheet {

namespace {

using C = RegleLigne::Carac;
using Paire = std::pair<const char16_t*, const char16_t*>;

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}
QString n(double v) {
    return vb::numberToText(v);
}
int16_t niveau(frmFichePerso& f, const char16_t* classe) {
    return records::NiveauClasse(f.InfoPerso, q(classe));
}
// The text paired with a key, or the empty text.
template <std::size_t N> QString cherche(const Paire (&table)[N], const QString& cle) {
    for (const Paire& p : table)
        if (cle == q(p.first)) return q(p.second);
    return QString();
}
// ---- Uses, diseases, poisons

QString usagesMental(const QString& nom, int16_t L) {
    auto fj = [](int k) { return QString::number(k) + QStringLiteral(" f/j"); };
    if (nom == QStringLiteral("Influence mentale")) {
        if (L >= 1 && L <= 4) return fj(1);
        if (L >= 5 && L <= 7) return fj(2);
        if (L >= 8 && L <= 10) return fj(3);
    } else if (nom == QStringLiteral("Lecture d'esprit")) {
        if (L >= 3 && L <= 6) return fj(2);
        if (L >= 7 && L <= 10) return fj(3);
    } else if (L >= 4 && L <= 10) {
        return fj(L == 10 ? 4 : (L - 2) / 2);
    }
    return QString();
}

QString venin(frmFichePerso& f) {
    static const Paire tailles[] = {
        {u"Minuscule", u"1"},   {u"Infime", u"1"},       {u"Très petite", u"1d2"}, {u"Petite", u"1d3"},
        {u"Moyenne", u"1d4"},   {u"Grande", u"1d6"},     {u"Très grande", u"1d8"}, {u"Gigantesque", u"2d6"},
        {u"Colossale", u"2d8"}, {u"Colossale+", u"4d6"},
    };
    if (f.InfoPerso.Archetype == q(u"Arachnoïde"))
        return QStringLiteral("Effet initial et secondaire du venin : ") +
               cherche(tailles, f.InfoRace.Taille) + QStringLiteral(" point de force.");
    const auto quasit =
        u"Effet initial : affaiblissement temporaire de 1d4 points de Dextérité, effet secondaire : "
        u"affaiblissement temporaire de 2d4 points de Dextérité.";
    const auto arachnea =
        u"Effet initial : affaiblissement temporaire de 1d6 points de Force, effet secondaire : "
        u"affaiblissement temporaire de 2d6 points de Force.";
    static const Paire races[] = {
        {u"Pseudo-dragon",
         u"Effet initial : sommeil pendant 1 minute, effet secondaire : sommeil pendant 1d3 jours"},
        {u"Raie des neiges", u"Effet initial : affaiblissement temporaire de 1d4 points de Dextérité, effet "
                             u"secondaire : paralysie"},
        {u"Quasit", quasit},
        {u"Drider", u"Effets initial et secondaire : affaiblissement temporaire de 1d6 points de Force."},
        {u"Bébilith", u"Effet initial : perte temporaire de 1d6 points de Constitution, effet secondaire : "
                      u"affaiblissement temporaire de 2d6 points de Constitution."},
        {u"Wiverne",
         u"Effets initial et secondaire : affaiblissement temporaire de 2d6 points de Constitution."},
        {u"Arachnéa", arachnea},
        {u"Arachnophage", u"Effet initial : aucun, effet secondaire : paralysie pendant 1d8+5 semaines."},
        {u"Araignée de phase",
         u"Effet initial et secondaire : affaiblissement temporaire de 1d8 points de Constitution."},
        {u"Ath-atch", arachnea},
        {u"Couatl", u"Effet initial : affaiblissement temporaire de 2d4 points de Force, effet secondaire : "
                    u"affaiblissement temporaire de 4d4 points de Force."},
        {u"Diable osseux (osyluth)", arachnea},
        {u"Diablotin", quasit},
        {u"Diantrefosse", u"Effet initial : affaiblissement temporaire de 1d6 points de Constitution, effet "
                          u"secondaire : mort."},
    };
    const QString texte = cherche(races, f.InfoRace.Race);
    return texte.isEmpty()
               ? QStringLiteral("Effet initial et secondaire du venin : 1d6 point de constitution.")
               : texte;
}

bool usagesMaladiesVenins(frmFichePerso& f, const QString& nom) {
    const rules::ModifDons& m = f.ModifDons;
    if (nom == QStringLiteral("Influence mentale") || nom == QStringLiteral("Lecture d'esprit") ||
        nom == q(u"Charme éternel")) {
        const QString pouvoir =
            nom == QStringLiteral("Influence mentale")  ? QStringLiteral("d'influence mentale")
            : nom == QStringLiteral("Lecture d'esprit") ? QStringLiteral("de lecture d'esprit")
                                                        : q(u"de charme éternel");
        const int16_t L = niveau(f, u"Maître de l'esprit");
        AjouteLigneEntiere(
            f, QStringLiteral("Nombre d'utilisation du pouvoir ") + pouvoir + QStringLiteral(" : "),
            [&] { return usagesMental(nom, L); });
    } else if (nom == QStringLiteral("Tourment")) {
        AjouteLigneEntiere(f, QStringLiteral("Nombre d'utilisation du pouvoir de tourment : "),
                           [&] { return n(m.NbTourment); });
        AjouteLigneEntiere(f, q(u"Malus imposé par le pouvoir de tourment : -"),
                           [&] { return n(m.MalusTourment); });
    } else if (nom == QStringLiteral("Knight's challenge")) {
        AjouteLigneEntiere(f, QStringLiteral("Nombre d'utilisation du pouvoir de knight challenge : "),
                           [&] { return n(m.NbKnightsChallenge + NombreCarac(f, C::Cha)); });
        AjouteLigneEntiere(
            f, q(u"Durée du pouvoir de knight challenge : "),
            [&] { return n(m.DureeKnightsChallenge + NombreCarac(f, C::Cha)); }, QStringLiteral(" rounds"));
    } else if (nom == q(u"Perfection élémentaire")) {
        static const Paire energies[] = {
            {u"Feu", u"Départ de feu (Ext)"},
            {u"Froid", u"Extinction du feu (Ext), Maelström (Sur) et maîtrise de l’Eau (Ext)"},
            {u"Acide", u"Maîtrise de la Terre (Ext) et Poussée (Ext)"},
            {u"Electricite", u"Cyclone (Sur) et Maîtrise de l’Air (Ext)"},
        };
        AjouteLigneEntiere(f, q(u"Attaque spéciale de "),
                           [&] { return cherche(energies, f.InfoPerso.EnergieSorcier(1)); });
    } else if (nom == QStringLiteral("Maladie")) {
        AjouteLigneEntiere(f, QString(), [&] {
            return f.InfoRace.Race == QStringLiteral("Diantrefosse")
                       ? q(u"Diantrespasme : morsure, temps d’incubation 1d4 jours ; effet : affaiblissement "
                           u"temporaire de 1d4 points de Force).")
                       : q(u"Fièvre des marais : morsure, temps d’incubation 1d3 jours ; effet : "
                           u"affaiblissement "
                           u"temporaire de 1d3 points de Dextérité et de Constitution.");
        });
    } else if (nom == QStringLiteral("Diminution permanente de Constitution")) {
        const QString& race = f.InfoRace.Race;
        if (race == QStringLiteral("Ame en peine"))
            AjouteLigneEntiere(f, QStringLiteral("Diminution permanente de 1d6 points de Constitution."),
                               [] { return QString(); });
        else if (race == q(u"Ame en peine vénérable"))
            AjouteLigneEntiere(f, QStringLiteral("Diminution permanente de 1d8 points de Constitution."),
                               [] { return QString(); });
    } else if (nom == QStringLiteral("Venin")) {
        AjouteLigneEntiere(f, QString(), [&] { return venin(f); });
    } else {
        return false;
    }
    return true;
}

// ---- Breath and presence

// A dragon's age category, at least 1.
int16_t ageAuMoins1(frmFichePerso& f) {
    return std::max<int16_t>(1, records::AgeDragon(f.InfoRace.Race));
}

void soufleEnflamme(frmFichePerso& f) {
    const int16_t L = niveau(f, u"Dragon shaman");
    AjouteLigneEntiere(f, q(u"Dégât du soufle : "), [&] { return n(L / 2) + QStringLiteral("d6"); });
    const int N = L >= 4 && L <= 11 ? 6 : L >= 12 && L <= 19 ? 12 : 24;
    static const Paire cones[] = {{u"Blanc", u"Cône de froid de "},
                                  {u"Rouge", u"Cône de feu de "},
                                  {u"Vert", u"Cône d'acide de "},
                                  {u"Argent", u"Cône de froid de "},
                                  {u"Or", u"Cône de feu de "}};
    static const Paire lignes[] = {{u"Bleu", u"Ligne d'électricité de "},
                                   {u"Noir", u"Ligne d'acide de "},
                                   {u"Airain", u"Ligne de feu de "},
                                   {u"Bronze", u"Ligne d'électricité de "},
                                   {u"Cuivre", u"Ligne d'acide de "}};
    const QString& totem = f.InfoPerso.DragonTotem;
    AjouteLigneEntiere(f, QStringLiteral("Type du soufle : "), [&] {
        const QString cone = cherche(cones, totem);
        if (!cone.isEmpty())
            return cone + n(N / 2.0 * 1.5) + QStringLiteral(" m de longueur (") + n(N / 2.0) +
                   QStringLiteral(" cases)");
        const QString droite = cherche(lignes, totem);
        if (!droite.isEmpty())
            return droite + n(N * 1.5) + QStringLiteral(" m de longueur (") + n(N) +
                   QStringLiteral(" cases)");
        return QString();
    });
}

void souffle(frmFichePerso& f) {
    static const Paire degats[] = {
        {u"Golem de fer", u"effet initial : affaiblissement temporaire de 1d4 points de Constitution, effet "
                          u"secondaire : affaiblissement temporaire de 3d4 points de Constitution"},
        {u"Chimère", u"3d8"},
        {u"Béhir", u"7d6"},
        {u"Ghour", u"1d6 de force"},
        {u"tortue", u"20d6"},
        {u"blanc", u"1d6"},
        {u"bleu", u"2d8"},
        {u"noir", u"2d4"},
        {u"rouge", u"2d10"},
        {u"vert", u"2d6"},
        {u"airain", u"1d6"},
        {u"argent", u"2d8"},
        {u"bronze", u"2d6"},
        {u"cuivre", u"2d4"},
        {u"or", u"2d10"},
    };
    QString D = cherche(degats, records::CleSouffle(f.InfoRace.Race));
    if (D.isEmpty()) D = QStringLiteral("6d8");
    const int16_t K = ageAuMoins1(f);
    AjouteLigneEntiere(f, q(u"Dégât du soufle : "), [&] {
        // The count is the first digit only. A text of effects (the iron golem's) has no count: it is
        // written whole rather than as 0 and its text less its first letter.
        if (!D.at(0).isDigit()) return D;
        return n(double(K) * D.at(0).digitValue()) + D.mid(1);
    });
    AjouteLigneEntiere(f, QStringLiteral("Type du soufle : "),
                       [&] { return records::SouffleDragon(f.InfoRace.Race, f.InfoRace.Taille); });
}

bool souffleEtPresence(frmFichePerso& f, const QString& nom) {
    if (nom == q(u"Soufle enflammé"))
        soufleEnflamme(f);
    else if (nom == QStringLiteral("Souffle"))
        souffle(f);
    else if (nom == QStringLiteral("Présence terrifiante"))
        AjouteLigneEntiere(
            f, QStringLiteral("Portée de la présence terrifiante : "),
            [&] { return n(9.0 * ageAuMoins1(f)); }, QStringLiteral(" m"));
    else
        return false;
    return true;
}

// ---- Crush, tail sweep, trample, whirlwind

QString degats(frmFichePerso& f, const QString& des, const QString& arme) {
    return rules::DegatsSelonTaille(f, des, f.InfoRace.Taille, f.vsDon(), arme, f.InfoRace.Race, QString());
}
QString partForce(frmFichePerso& f) {
    return n(vb::intFloor(NombreCarac(f, C::For) * 1.5));
}

bool corps(frmFichePerso& f, int ligneDon, const QString& nom) {
    const QString& taille = f.InfoRace.Taille;
    if (nom == QStringLiteral("Ecrasement")) {
        static const Paire affectees[] = {{u"Très grande", u"Petite"},
                                          {u"Gigantesque", u"Moyenne"},
                                          {u"Colossale", u"Grande"},
                                          {u"Colossale+", u"Très grande"}};
        // The opening and the sizes are two statements: a Strength box that is no number loses the opening.
        AjouteMorceaux(f, {[&] {
                               return q(u"Dégât de l'écrasement : ") +
                                      degats(f, QStringLiteral("1d4"), QStringLiteral("Morsure")) +
                                      QStringLiteral(" + ") + partForce(f);
                           },
                           [&] {
                               return q(u", sur des créatures de taille ") + cherche(affectees, taille) +
                                      QStringLiteral(" ou moins.");
                           }});
    } else if (nom == QStringLiteral("Balayage de queue")) {
        static const Paire rayons[] = {
            {u"Gigantesque", u"petite ou moins et un rayon de 9m (6 cases)."},
            {u"Colossale", u"moyenne ou moins et un rayon de 12m (8 cases)."},
            {u"Colossale+", u"moyenne ou moins et un rayon de 15m (10 cases)."},
        };
        AjouteMorceaux(f, {[&] {
                               return q(u"Dègât du balayage de queue : ") +
                                      degats(f, QStringLiteral("1d4"), QStringLiteral("Aille")) +
                                      QStringLiteral(" + ") + partForce(f);
                           },
                           [&] { return q(u", sur des créatures de taille ") + cherche(rayons, taille); }});
    } else if (nom == q(u"Piétinement_Ext")) {
        static const Paire pietineurs[] = {
            {u"Tricératops", u"1d10"}, {u"Eléphant", u"1d7"}, {u"Fomorian", u"1d8"}};
        const QString des =
            cherche(pietineurs, records::RaceEffective(f.InfoRace, f.vsDon().TextMatrix(ligneDon, 1)));
        if (!des.isEmpty())
            AjouteLigneEntiere(f, q(u"Dégât du piétinement "), [&] {
                return degats(f, des, QStringLiteral("Coup")) + QStringLiteral(" + ") + partForce(f);
            });
    } else if (nom == QStringLiteral("Cyclone") || nom == q(u"Maelström")) {
        const QString t = records::TailleSelonNom(f.InfoRace.Race);
        static const Paire des[] = {{u"Petite", u"1d6"},      {u"Moyenne", u"1d6"}, {u"Grande", u"1d8"},
                                    {u"Très grande", u"1d7"}, {u"noble", u"1d7"},   {u"seigneur", u"1d7"},
                                    {u"Monolithe", u"1d6"}};
        static const Paire hauteurs[] = {
            {u"Petite", u", hauteur 3-6m"},    {u"Moyenne", u", hauteur 3-9m"},
            {u"Grande", u", hauteur 3-12m"},   {u"Très grande", u", hauteur 3-15m"},
            {u"noble", u", hauteur 3-18m"},    {u"seigneur", u", hauteur 3-18m"},
            {u"Monolithe", u", hauteur 6-24m"}};
        const QString de = cherche(des, t);
        if (!de.isEmpty()) {
            const bool cyclone = nom == QStringLiteral("Cyclone");
            const QString arme =
                cyclone || t == QStringLiteral("Monolithe") ? QStringLiteral("Coup") : QString();
            AjouteLigneEntiere(f,
                               q(u"Dégât du ") + (cyclone ? QStringLiteral("tourbillon") : q(u"maelström")) +
                                   QStringLiteral(" : "),
                               [&] { return degats(f, de, arme) + cherche(hauteurs, t); });
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

void LignesDetailAttaque(frmFichePerso& f, int ligneDon) {
    const QString nom = f.vsDon().TextMatrix(ligneDon, 6);
    usagesMaladiesVenins(f, nom) || souffleEtPresence(f, nom) || corps(f, ligneDon, nom);
}

} // namespace sheet
