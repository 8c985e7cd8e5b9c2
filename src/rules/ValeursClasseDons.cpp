#include "rules/OperationsDons.h"

#include <array>

namespace rules {

namespace {

using namespace ops;

// The schools a school feat may name, with the DC field each one raises.
constexpr std::array<std::pair<const char16_t*, int16_t ModifDons::*>, 8> kEcoles{{
    {u"Evocation", &ModifDons::DDEvocation},
    {u"Invocation", &ModifDons::DDInvocation},
    {u"Nécromancie", &ModifDons::DDNecromancie},
    {u"Illusion", &ModifDons::DDIllusion},
    {u"Divination", &ModifDons::DDDivination},
    {u"Transmutation", &ModifDons::DDTransmutation},
    {u"Abjuration", &ModifDons::DDAbjuration},
    {u"Enchantement", &ModifDons::DDEnchantement},
}};

void ecole(ContexteDon& c) {
    const QString& choix = c.parametre();
    for (const auto& [nom, champ] : kEcoles)
        if (choix == nom) {
            plus(c.modif.*champ, 1);
            return;
        }
}

void destrierPaladin(ContexteDon& c) {
    if (niveau(c, u"Chevalier noir") > 0) {
        plus(c.modif.DesAttaqueSournoise, 1);
        return;
    }
    if (existe(c, QStringLiteral("Variante paladin sans destrier"))) {
        c.modif.NiveauDestrier = 0;
        return;
    }
    int16_t n = niveau(c, u"Paladin");
    plus(n, niveau(c, u"Preux cavalier"));
    plus(n, niveau(c, u"Cavalier émérite halfelin"));
    c.modif.NiveauDestrier = n;
}

void compagnonAnimal(ContexteDon& c) {
    int16_t n = niveau(c, u"Maître des bêtes");
    for (const char16_t* classe :
         {u"Lion de Talisid", u"Combattant de la nature", u"Druide", u"Arcane hiérophante"})
        plus(n, niveau(c, classe));
    plus(n, plancher(niveau(c, u"Rodeur"), 2));
    plus(n, niveau(c, u"Cavalier émérite halfelin"));
    c.modif.NiveauCompagnonAnimal = n;
    if (existe(c, QStringLiteral("Lien naturel"))) {
        int16_t lie = n;
        plus(lie, 3);
        c.modif.NiveauCompagnonAnimal = records::Minimum(vb::Variant(lie), vb::Variant(c.perso.NiveauTotal));
    }
    // Added after the cap, so a beast master's companion may pass the character level.
    if (niveau(c, u"Maître des bêtes") > 0) plus(c.modif.NiveauCompagnonAnimal, 3);
}

// Half the character level and a use per four levels, both rounded down; a monk's own levels each give a use.
void coupEtourdissant(ContexteDon& c) {
    const int16_t nt = c.perso.NiveauTotal;
    int16_t dd = 10;
    plus(dd, plancher(nt, 2));
    plus(dd, modif(c.perso.Sag));
    plus(c.modif.DDCoupEtourdissant, dd);

    const int16_t moine = niveau(c, u"Moine");
    int16_t nb = moine;
    plus(nb, plancher(nt - moine, 4));
    plus(c.modif.NbCoupEtourdissant, nb);
    plus(c.modif.NbCoupEtourdissant, compte(c, QStringLiteral("Bonus à la CA sag objet")));
}

// Reflex bonus of the swashbuckler's grace at n levels.
int16_t grace(int n) {
    if (n <= 1) return 0;
    if (n <= 10) return 1;
    return n <= 19 ? 2 : 3;
}

// The swashbuckler's Reflex and melee dodge, recomputed as if t levels counted in place of s.
void recompteSpadassin(ContexteDon& c, int16_t s, int16_t t) {
    moins(c.modif.JSReflexe, grace(s));
    plus(c.modif.JSReflexe, grace(t));
    moins(c.modif.BonusEsquiveMelee, plancher(s, 5));
    plus(c.modif.BonusEsquiveMelee, plancher(t, 5));
}

void daringWarrior(ContexteDon& c) {
    if (armureLourdeOuMoyenne(c.perso)) return;
    const int16_t s = niveau(c, u"Spadassin");
    int16_t t = s;
    plus(t, niveau(c, u"Guerrier"));
    recompteSpadassin(c, s, t);
}

void daringOutlaw(ContexteDon& c) {
    const int16_t s = niveau(c, u"Spadassin");
    const int16_t r = niveau(c, u"Roublard");
    int16_t t = s;
    plus(t, r);
    int16_t des = plancher(t + 1, 2);
    plus(des, c.modif.DesAttaqueSournoise);
    moins(des, plancher(r + 1, 2));
    c.modif.DesAttaqueSournoise = des;
    if (armureLourdeOuMoyenne(c.perso)) return;
    recompteSpadassin(c, s, t);
}

void dechargeFantastique(ContexteDon& c) {
    plus(c.modif.DesDechargeFantastique, 1);
    const int16_t borne =
        records::Minimum(vb::Variant(int16_t(9)), vb::Variant(plancher(niveau(c, u"Sorcier"), 2)));
    int16_t dd = 10;
    plus(dd, records::Maximum(vb::Variant(int16_t(1)), vb::Variant(borne)));
    plus(dd, modif(c.perso.Cha));
    plus(c.modif.DDDechargeFantastique, dd);
}

void attaqueSpecialeRenforcee(ContexteDon& c) {
    if (c.parametre() == u"Décharge fantastique") plus(c.modif.DDDechargeFantastique, 2);
}

void auraTerreur(ContexteDon& c) {
    int16_t x = niveau(c, u"Prêtre de guerre");
    if (x >= 10) x = vb::checked16(plancher(x, 2) + 5);
    if (c.race.Type == u"Mort-vivant")
        x = records::Maximum(vb::Variant(plancher(c.perso.NiveauTotal, 2)), vb::Variant(x));
    const QString& race = c.perso.Race;
    if (race == u"Avoral")
        x = records::Maximum(vb::Variant(int16_t(4)), vb::Variant(x));
    else if (race == u"Diable cornu (cornugon)" || race == u"Diable gelé (gélugon)" ||
             race == u"Diable osseux (osyluth)" || race == u"Diantrefosse")
        x = records::Maximum(vb::Variant(x), vb::Variant(plancher(records::TotalNiveauxType(c.perso), 2)));
    plus(c.modif.DDAuraTerreur, x);
}

void voyageSang(ContexteDon& c) {
    int16_t dd = 10;
    plus(dd, niveau(c, u"Mage du sang"));
    plus(c.modif.DDVoyageSang, dd);
}

void impositionMains(ContexteDon& c) {
    plus(c.modif.ImpositionMains, niveau(c, u"Paladin"));
    c.modif.DejaImpositionMains = -1;
    const int16_t noir = niveau(c, u"Chevalier noir");
    if (noir > 0) plus(c.modif.ImpositionMains, noir);
}

void guerisonRapide(ContexteDon& c) {
    c.perso.RecuperReduitePV += 0.5;
    c.perso.RecuperCompletPV += 1;
    c.perso.RecuperReduiteCar += 1;
    c.perso.RecuperCompletCar += 2;
}

} // namespace

void EnregistreValeursClasse(TableDons& t) {
    t.ajoute(QStringLiteral("Ecole renforcée"), ecole);
    t.ajoute(QStringLiteral("Ecole supérieure"), ecole);
    t.ajoute(QStringLiteral("Magie affilée"),
             [](ContexteDon& c) { plus(c.modif.BonusDegatsSorts, modif(c.perso.Int)); });
    t.ajoute(QStringLiteral("Magie affilée supérieure"), [](ContexteDon& c) {
        plus(c.modif.BonusDegatsSorts, vb::checked16(1 + plancher(niveau(c, u"Mage de bataille"), 4)));
    });
    t.ajoute(QStringLiteral("Ombres illusoires"), ajoute<&ModifDons::NbOmbresIllusoires, 1>);
    t.ajoute(QStringLiteral("Conduit animal"), ajoute<&ModifDons::NbConduitAnimal, 2>);
    t.ajoute(QStringLiteral("Conduit par les plantes"), ajoute<&ModifDons::NbConduitPlantes, 1>);
    t.ajoute(QStringLiteral("Chute ralentie_+3"), ajoute<&ModifDons::ChuteRalentie, 3>);
    t.ajoute(QStringLiteral("Chute ralentie_+6"), ajoute<&ModifDons::ChuteRalentie, 6>);
    t.ajoute(QStringLiteral("Chute ralentie sans limite"),
             [](ContexteDon& c) { c.modif.ChuteRalentieSansLimite = -1; });
    t.ajoute(QStringLiteral("Destrier de paladin"), destrierPaladin);
    t.ajoute(QStringLiteral("Compagnon Animal"), compagnonAnimal);
    t.ajoute(QStringLiteral("Coup étourdissant"), coupEtourdissant);
    t.ajoute(QStringLiteral("Science du coup étourdissant"), ajoute<&ModifDons::DDCoupEtourdissant, 2>);
    t.ajoute(QStringLiteral("Science de la métamagie"), ajoute<&ModifDons::NbScienceMetamagie, 1>);
    t.ajoute(QStringLiteral("Prestige "),
             [](ContexteDon& c) { plus(c.modif.Prestige, c.perso.NiveauTotal); });
    t.ajoute(QStringLiteral("Bonus de prestige +1"), ajoute<&ModifDons::Prestige, 1>);
    t.ajoute(QStringLiteral("Réputation"), ajoute<&ModifDons::Prestige, 1>);
    t.ajoute(QStringLiteral("Attaque sournoise +1d6"), ajoute<&ModifDons::DesAttaqueSournoise, 1>);
    t.ajoute(QStringLiteral("Daring warrior"), daringWarrior);
    t.ajoute(QStringLiteral("Daring outlaw"), daringOutlaw);
    t.ajoute(QStringLiteral("Science de l’attaque sournoise"), ajoute<&ModifDons::DesAttaqueSournoise, 1>);
    t.ajoute(QStringLiteral("Décharge fantastique"), dechargeFantastique);
    t.ajoute(QStringLiteral("Attaque spéciale renforcée"), attaqueSpecialeRenforcee);
    t.ajoute(QStringLiteral("Décharge fantastique +1d6"), ajoute<&ModifDons::DesDechargeFantastique, 1>);
    t.ajoute(QStringLiteral("Détection de la magie à volonté"),
             [](ContexteDon& c) { plus(c.modif.NiveauDetectionMagie, niveau(c, u"Sorcier")); });
    t.ajoute(QStringLiteral("Résistance du fiélon_1"), ajoute<&ModifDons::GuerisonFielon, 1>);
    t.ajoute(QStringLiteral("Résistance du fiélon_2"), ajoute<&ModifDons::GuerisonFielon, 1>);
    t.ajoute(QStringLiteral("Résistance du fiélon_5"), ajoute<&ModifDons::GuerisonFielon, 3>);
    t.ajoute(QStringLiteral("Aura de terreur"), auraTerreur);
    t.ajoute(QStringLiteral("Voyage par le sang"), voyageSang);
    t.ajoute(QStringLiteral("Discours galvanisant"), ajoute<&ModifDons::BonusDiscoursGalvanisant, 2>);
    t.ajoute(QStringLiteral("Ralliement"),
             [](ContexteDon& c) { plus(c.modif.BonusRalliement, niveau(c, u"Prêtre de guerre")); });
    t.ajoute(QStringLiteral("Vol de résistance aux énergie destructives"),
             ajoute<&ModifDons::VolResistance, 10>);
    t.ajoute(QStringLiteral("Vol de sort"), ajoute<&ModifDons::NiveauVolSort, 1>);
    t.ajoute(QStringLiteral("Détection de la magie"),
             [](ContexteDon& c) { c.modif.TexteDetectionMagie += QStringLiteral("détection de la magie"); });
    t.ajoute(QStringLiteral("Vision magique"),
             [](ContexteDon& c) { c.modif.TexteDetectionMagie += QStringLiteral(" et de vision magique"); });
    t.ajoute(QStringLiteral("Imposition des mains"), impositionMains);
    t.ajoute(QStringLiteral("Corellon's blessing"), [](ContexteDon& c) {
        c.modif.DejaImpositionMains = -1;
        plus(c.modif.ImpositionMains, niveau(c, u"Champion de corellon larethian"));
    });
    t.ajoute(QStringLiteral("Guérison rapide"), guerisonRapide);
    t.ajoute(QStringLiteral("Réduction de l'ajustement de niveau_1"),
             [](ContexteDon& c) { moins(c.modif.AjustementFP, 1); });
}

} // namespace rules
