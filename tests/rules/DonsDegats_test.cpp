#include "rules/DonsDegats.h"

#include "SupportRegles.h"
#include "records/InfoPerso.h"

#include <gtest/gtest.h>

using armes::t;

namespace {

using Dons = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

struct Resultat {
    int bonus;
    QString texte, degats;
};

class ModifDegats : public ::testing::Test {
protected:
    armes::AppTest a;
    armes::FicheCombatTest fiche;
    records::InfoPerso perso;

    Resultat calcule(Dons dons, const char16_t* arme, int modFor = 0, int modInt = 0,
                     const char16_t* tailleObjet = u"Moyenne", const char16_t* desFeu = u"1d6") {
        armes::GrilleDons grille(dons);
        QString texte = QStringLiteral("ancien"), degats = QStringLiteral("ancien");
        const int16_t b = rules::DON_Modif_Degats(a.app, fiche, texte, grille, t(arme), int16_t(modFor),
                                                  int16_t(modInt), perso, degats, t(tailleObjet), t(desFeu));
        return {b, texte, degats};
    }
};

TEST_F(ModifDegats, SansDonEtAttaquesSansForce) {
    auto r = calcule({}, u"Epée longue", 3);
    EXPECT_EQ(r.bonus, 0);
    EXPECT_EQ(r.texte, QString());
    EXPECT_EQ(r.degats, QString());
    EXPECT_EQ(calcule({}, u"Rayon", 3).bonus, -3);
    EXPECT_EQ(calcule({}, u"filet", 2).bonus, -2);
    EXPECT_EQ(calcule({{u"Spécialisation magique de contact", u""}}, u"Sort au contact", 1).bonus, 1);
}

TEST_F(ModifDegats, SpecialisationsEtRochers) {
    auto r = calcule({{u"Spécialisation martiale", u"EPÉE LONGUE"}}, u"Epée longue");
    EXPECT_EQ(r.bonus, 2);
    EXPECT_EQ(r.texte, t(u"Spécialisation martiale "));
    r = calcule({{u"Spécialisation martiale", u"Epée longue"},
                 {u"Spécialisation martiale supérieure", u"epée longue"}},
                u"Epée longue");
    EXPECT_EQ(r.bonus, 4);
    EXPECT_EQ(r.texte, t(u"Spécialisation martiale Spécialisation martiale supérieure "));
    EXPECT_EQ(calcule({{u"Spécialisation martiale", u"Dague"}}, u"Epée longue").bonus, 0);

    r = calcule({{u"Jet de rochers", u""}}, u"rocher");
    EXPECT_EQ(r.bonus, 1);
    EXPECT_EQ(r.texte, QString());
    r = calcule({{u"Maîtrise du lancer", u""}, {u"Brutal", u""}}, u"Hache de lancer");
    EXPECT_EQ(r.bonus, 2);
    EXPECT_EQ(calcule({{u"Maîtrise du lancer", u""}, {u"Brutal", u""}}, u"Arc Long").bonus, 0);
    EXPECT_EQ(calcule({{u"Maîtrise du lancer", u""}, {u"Brutal", u""}}, u"Massue").bonus, 1);
}

TEST_F(ModifDegats, UnAvecLeMarteauLitLaBoiteDeSagesse) {
    fiche.sag.setText(QStringLiteral("3"));
    auto r = calcule({{u"Un avec le marteau", u""}}, u"Marteau de guerre");
    EXPECT_EQ(r.bonus, 3);
    EXPECT_EQ(r.texte, t(u"Un avec le marteau "));
    EXPECT_EQ(calcule({{u"Un avec le marteau", u""}}, u"Marteau léger").bonus, 0);

    // A box that is no number is reported and the result is 0.
    fiche.sag.setText(QStringLiteral("-"));
    EXPECT_EQ(calcule({{u"Spécialisation martiale", u"Marteau de guerre"}, {u"Un avec le marteau", u""}},
                      u"Marteau de guerre")
                  .bonus,
              0);
    ASSERT_EQ(a.dialogues.messages.size(), 1u);
    EXPECT_TRUE(a.dialogues.messages[0].texte.contains(QStringLiteral("numéro d'erreur (13 )")));
}

TEST_F(ModifDegats, FrappeInstinctiveSelonLArmeEtLArmure) {
    const Dons frappe = {{u"Frappe instinctive", u""}};
    auto r = calcule(frappe, u"Dague", 0, 2, u"Petite");
    EXPECT_EQ(r.bonus, 0);
    EXPECT_EQ(r.degats, t(u"+2 Instinctif "));
    EXPECT_EQ(calcule(frappe, u"Dague", 0, -1, u"Petite").degats, t(u"+-1 Instinctif "));
    perso.ArmurePortee = t(u"Grande");
    EXPECT_EQ(calcule(frappe, u"Dague", 0, 2, u"Petite").degats, QString());
    perso.ArmurePortee = t(u"Petite");
    EXPECT_EQ(calcule(frappe, u"Dague", 0, 2, u"Petite").degats, t(u"+2 Instinctif "));

    // A natural attack passed with a size word qualifies by its name only.
    EXPECT_EQ(calcule(frappe, u"Morsure", 0, 2, u"Grande").degats, t(u"+2 Instinctif "));
    EXPECT_EQ(calcule(frappe, u"fouet", 0, 2, u"Grande").degats, t(u"+2 Instinctif "));
    EXPECT_EQ(calcule(frappe, u"Epée longue", 0, 2, u"Grande").degats, QString());
    EXPECT_EQ(calcule(frappe, u"Cimeterre", 0, 2, u"Grande").degats, QString());
    EXPECT_EQ(
        calcule({{u"Frappe instinctive", u""}, {u"Lames tranchantes", u""}}, u"Cimeterre", 0, 2, u"Grande")
            .degats,
        t(u"+2 Instinctif "));
    EXPECT_EQ(calcule(frappe, u"Dagues de jet", 0, 2, u"Petite").degats, QString());
    // The item size is compared as the attack rule compares it, case aside.
    EXPECT_EQ(calcule(frappe, u"Dague", 0, 2, u"PETITE").degats, t(u"+2 Instinctif "));
    EXPECT_EQ(calcule(frappe, u"Dague", 0, 2, u"petite").degats, t(u"+2 Instinctif "));
}

TEST_F(ModifDegats, DegatsDeFeuEtFrappeElegante) {
    perso.Race = t(u"Azer");
    const Dons chaleur = {{u"Chaleur", u""}};
    EXPECT_EQ(calcule(chaleur, u"Marteau de guerre").degats, t(u"+1(Feu) "));
    EXPECT_EQ(calcule(chaleur, u"Coup").degats, t(u"+1(Feu) "));
    EXPECT_EQ(calcule(chaleur, u"Arbalète légère").degats, QString());
    perso.Race = t(u"Salamandre noble");
    EXPECT_EQ(calcule(chaleur, u"Lance").degats, t(u"+1d8(Feu) "));

    const Dons depart = {{u"Départ de feu", u""}};
    perso.Race = t(u"Elémentaire du feu G");
    EXPECT_EQ(calcule(depart, u"Coup", 0, 0, u"Grande", u"2d6").degats, t(u"+2d6(Feu) "));
    EXPECT_EQ(calcule(depart, u"coup", 0, 0, u"Grande", u"2d6").degats, QString());
    perso.Race = t(u"Monolithe élémentaire du feu");
    EXPECT_EQ(calcule(depart, u"Coup", 0, 0, u"Grande", u"2d6").degats, t(u"+4d6(Feu) "));

    fiche.dex.setText(QStringLiteral("4"));
    EXPECT_EQ(calcule({{u"Elegant strike", u""}}, u"RAPIÈRE").degats, t(u"+4 Elégant "));
    EXPECT_EQ(calcule({{u"Elegant strike", u""}}, u"Dague").degats, QString());
}

TEST_F(ModifDegats, ArmesNaturellesEtMagie) {
    perso.NiveauTotal = 9;
    auto r = calcule({{u"Marque férale", u"Longues dents"}}, u"Morsure");
    EXPECT_EQ(r.bonus, 2);
    EXPECT_EQ(r.texte, t(u"Marque férale "));
    EXPECT_EQ(calcule({{u"Marque férale supplémentaire", u"Griffes affilées"}}, u"Griffe").bonus, 2);
    EXPECT_EQ(calcule({{u"Marque férale", u"Griffes affilées"}}, u"Morsure").bonus, 0);
    EXPECT_EQ(calcule({{u"Griffes du grizzly", u""}}, u"Griffe").bonus, 3);
    EXPECT_EQ(calcule({{u"Griffes du grizzly", u""}}, u"Dague").bonus, 0);

    perso.Classe(1) = t(u"Mage de bataille");
    perso.Niveau(1) = 9;
    r = calcule({{u"Magie affilée", u""},
                 {u"Magie affilée supérieure", u""},
                 {u"Spécialisation magique à distance", u""}},
                u"Attaque de sort à toucher distant", 1, 4);
    // 4 + (1 + Int(9 / 4)) + 2, then Strength taken back off.
    EXPECT_EQ(r.bonus, 4 + 3 + 2 - 1);
    EXPECT_EQ(r.texte, t(u"Magie affilée Magie affilée supérieure Spécialisation magique à distance "));
}

} // namespace
