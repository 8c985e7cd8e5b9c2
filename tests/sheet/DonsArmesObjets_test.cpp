#include "sheet/DonsPlusFixture.h"

#include "platform/ui/Couleurs.h"
#include "skills/GrilleDon.h"

namespace {

using namespace testfiche;
using V = vb::Variant;
namespace col = skills::coldon;

QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class DonsArmesObjets : public DonsPlusFixture {
protected:
    void SetUp() override {
        DonsPlusFixture::SetUp();
        for (const char16_t* d : {u"Polyvalence à deux armes", u"Arme de prédilection",
                                  u"Science du critique", u"Lancer critique", u"Vigilance"})
            don(q(d));
        objetCatalogue(q(u"Lame d'Iril"), q(u"Epée longue"));
        objetCatalogue(q(u"Lame jumelle"), q(u"Epée longue"));
        objetCatalogue(q(u"Hache du nord"), q(u"Hache d'armes"));
        objetCatalogue(q(u"Corde"), q(u"Matériel d\u2019aventurier"));
        progressionDons(q(u"Guerrier"), 1, {});
    }
    // Kael, fighter 1, who chose the feats (with their choices) at level 1, holding two items.
    sheet::frmFichePerso& arme(const QString& main, const QString& secondaire,
                               const std::vector<std::pair<QString, QString>>& choisis) {
        for (const auto& [d, choix] : choisis)
            choisi(q(u"Kael"), q(u"Guerrier"), 1, d, choix.isEmpty() ? V::null() : V(choix));
        sheet::frmFichePerso& f = construit(Perso().avec({{q(u"Guerrier"), 1}}, {q(u"Guerrier")}));
        f.InfoPerso.NiveauTotal = 7;
        f.LabPlace(0).setCaption(main);
        f.LabPlace(2).setCaption(secondaire);
        reconstruit();
        return f;
    }
    QStringList ajoutees(const QString& origine) {
        QStringList l;
        for (const QString& s : lignes())
            if (s.section(u'|', 1, 1) == origine) l << s;
        return l;
    }
};

const std::pair<QString, QString> Polyvalence{q(u"Polyvalence à deux armes"), {}};

TEST_F(DonsArmesObjets, VersatilityRepeatsEveryWeaponFeatForTheOffHandGroup) {
    const auto focus = std::pair{q(u"Arme de prédilection"), q(u"Epée longue")};
    const auto critique = std::pair{q(u"Science du critique"), q(u"Rapière")};
    const struct {
        const char16_t* main;
        const char16_t* secondaire;
        std::vector<std::pair<QString, QString>> choisis;
        QStringList attendu;
    } cas[] = {
        {u"Lame d'Iril",
         u"Hache du nord",
         {Polyvalence, focus, critique},
         {q(u"Arme de prédilection [Hache d'armes]|Polyvalence à deux armes|Hache d'armes|7|Don sélectionné"),
          q(u"Science du critique [Hache d'armes]|Polyvalence à deux armes|Hache d'armes|7|Don "
            u"sélectionné")}},
        {u"Hache du nord",
         u"Lame d'Iril",
         {Polyvalence, focus},
         {q(u"Arme de prédilection [Epée longue]|Polyvalence à deux armes|Epée longue|7|Don sélectionné")}},
        {u"Lame d'Iril", u"", {Polyvalence, focus}, {}},
        {u"Lame d'Iril", u"Lame jumelle", {Polyvalence, focus}, {}},
        {u"Lame d'Iril", u"Corde", {Polyvalence, focus}, {}},
        {u"Lame d'Iril", u"Objet perdu", {Polyvalence, focus}, {}},
        {u"Lame d'Iril", u"Hache du nord", {Polyvalence}, {}},
        {u"Lame d'Iril", u"Hache du nord", {focus}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(q(c.main), q(c.secondaire)).toStdString());
        perso().execute(QStringLiteral("DELETE FROM PersonnageDons"));
        perso().execute(QStringLiteral("DELETE FROM PersonnageProgression"));
        arme(q(c.main), q(c.secondaire), c.choisis);
        EXPECT_EQ(ajoutees(q(u"Polyvalence à deux armes")), c.attendu);
    }
    // The repeated rows keep their own tags.
    EXPECT_EQ(cellule(q(u"Arme de prédilection [Epée longue]"), col::Etiquette), q(u"Don sélectionné"));
}

TEST_F(DonsArmesObjets, VersatilityListedTwiceAlsoRepeatsTheFirstScansRows) {
    arme(q(u"Lame d'Iril"), q(u"Hache du nord"),
         {Polyvalence, Polyvalence, {q(u"Arme de prédilection"), q(u"Epée longue")}});
    EXPECT_EQ(ajoutees(q(u"Polyvalence à deux armes")).size(), 3);
    const ui::Grille& g = fiche().vsDon();
    const int r = ligne(q(u"Arme de prédilection [Hache d'armes]"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(g.TextMatrix(r, col::NomRegle), q(u"Arme de prédilection"));
    EXPECT_EQ(g.TextMatrix(r, col::Explication), q(u"Effet de Arme de prédilection"));
}

TEST_F(DonsArmesObjets, CriticalThrowOnlyForThrownWeaponsOtherThanBows) {
    const struct {
        const char16_t* arme;
        int lignes;
    } cas[] = {{u"Hache de lancer", 1}, {u"Arc Long", 0}, {u"Arbalète légère", 0}, {u"Epée longue", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.arme).toStdString());
        perso().execute(QStringLiteral("DELETE FROM PersonnageDons"));
        perso().execute(QStringLiteral("DELETE FROM PersonnageProgression"));
        arme(QString(), QString(), {{q(u"Lancer critique"), {}}, {q(u"Arme de prédilection"), q(c.arme)}});
        EXPECT_EQ(ajoutees(q(u"Lancer critique")).size(), c.lignes);
    }
    EXPECT_EQ(ligne(q(u"Science du critique [Hache de lancer]")), -1);
}

TEST_F(DonsArmesObjets, CriticalThrowRowHoldsTheFixedTexts) {
    arme(QString(), QString(),
         {{q(u"Lancer critique"), {}}, {q(u"Arme de prédilection"), q(u"Hache de lancer")}});
    const int r = ligne(q(u"Science du critique [Hache de lancer]"));
    ASSERT_GT(r, 0);
    const ui::Grille& g = fiche().vsDon();
    const QStringList attendu{
        q(u"Science du critique [Hache de lancer]"),
        q(u"Lancer critique"),
        q(u"La zone de critique possible de l\u2019arme choisie est doublée. Par exemple, une épée longue "
          u"peut "
          u"normalement obtenir une possibilité de coup critique sur un résultat de 19\u201320 au dé (2 "
          u"nombres). "
          u"Avec ce don, la zone de critique possible de cette arme passe à 17\u201320 (4 nombres)."),
        QString(),
        q(u"Hache de lancer"),
        q(u"7"),
        q(u"Science du critique"),
        q(u"Manuel des joueurs"),
        q(u"Général"),
        QString(),
        QString(),
        QString(),
        QString(),
        q(u"0"),
        q(u"Don sélectionné")};
    for (int c = 0; c < col::Nombre; ++c)
        EXPECT_EQ(g.TextMatrix(r, c), attendu.at(c)) << "column " << c;
    EXPECT_EQ(g.couleurTexte(r, col::Nom), ui::couleur::Noir);
}

TEST_F(DonsArmesObjets, VersatilityRowOnAThrowingWeaponAlsoGivesCriticalThrow) {
    objetCatalogue(q(u"Francisque"), q(u"Hache de lancer"));
    arme(q(u"Lame d'Iril"), q(u"Francisque"),
         {Polyvalence, {q(u"Lancer critique"), {}}, {q(u"Arme de prédilection"), q(u"Epée longue")}});
    EXPECT_EQ(ajoutees(q(u"Lancer critique")),
              QStringList{q(u"Science du critique [Hache de lancer]|Lancer critique|Hache de lancer|7|Don "
                            u"sélectionné")});
}

TEST_F(DonsArmesObjets, ItemFeatsTakeTheGroupOrTheSchoolAsChoice) {
    don(q(u"Ecole renforcée"));
    sheet::frmFichePerso& f = arme(QString(), QString(), {});
    bonusDon(f, q(u"Lame d'Iril"), q(u"Epée longue"), q(u"Arme de prédilection"));
    bonusDon(f, q(u"Bâton du mage"), q(u"Bâton"), q(u"Ecole renforcée"), q(u"Evocation"));
    bonusDon(f, q(u"Amulette"), q(u"Amulette"), q(u"Vigilance"), q(u"Ignoré"));
    bonusDon(f, q(u"Amulette"), q(u"Amulette"), q(u"Don absent"));
    rules::AjouteBonus(f.Bonus, q(u"2"), q(u"Bonus Classe Armure"), q(u"Vigilance"), QString());
    reconstruit();
    EXPECT_EQ(ajoutees(q(u"Lame d'Iril")),
              QStringList{q(u"Arme de prédilection [Epée longue]|Lame d'Iril|Epée longue|7|Don d'objet")});
    EXPECT_EQ(ajoutees(q(u"Bâton du mage")),
              QStringList{q(u"Ecole renforcée [Evocation]|Bâton du mage|Evocation|7|Don d'objet")});
    EXPECT_EQ(ajoutees(q(u"Amulette")), QStringList{q(u"Vigilance|Amulette||7|Don d'objet")});
    EXPECT_EQ(cellule(q(u"Vigilance"), col::NomRegle), q(u"Vigilance"));
    EXPECT_EQ(cellule(q(u"Vigilance"), col::Explication), q(u"Effet de Vigilance"));
}

TEST_F(DonsArmesObjets, ItemFeatDuplicatesFollowMultiple) {
    donDetaille(q(u"Endurance"), {});
    DonsPlusFixture::Don talent;
    talent.multiple = true;
    donDetaille(q(u"Talent"), talent);
    DonsPlusFixture::Don tare;
    tare.tare = true;
    donDetaille(q(u"Lenteur"), tare);
    sheet::frmFichePerso& f =
        arme(QString(), QString(), {{q(u"Vigilance"), {}}, {q(u"Arme de prédilection"), q(u"EPÉE LONGUE")}});
    bonusDon(f, q(u"Boulet"), q(u"Divers"), q(u"Lenteur"));
    // Already chosen under other capitals' display: the test ignores case.
    bonusDon(f, q(u"Amulette"), q(u"Amulette"), q(u"VIGILANCE"));
    bonusDon(f, q(u"Anneau"), q(u"Anneau"), q(u"Endurance"));
    bonusDon(f, q(u"Bague"), q(u"Anneau"), q(u"Endurance"));
    bonusDon(f, q(u"Anneau"), q(u"Anneau"), q(u"Talent"));
    bonusDon(f, q(u"Bague"), q(u"Anneau"), q(u"Talent"));
    bonusDon(f, q(u"Lame d'Iril"), q(u"Epée longue"), q(u"Arme de prédilection"));
    bonusDon(f, q(u"Hache du nord"), q(u"Hache d'armes"), q(u"Arme de prédilection"));
    reconstruit();
    EXPECT_EQ(ajoutees(q(u"Amulette")), QStringList());
    EXPECT_EQ(ajoutees(q(u"Anneau")),
              (QStringList{q(u"Endurance|Anneau||7|Don d'objet"), q(u"Talent|Anneau||7|Don d'objet")}));
    EXPECT_EQ(ajoutees(q(u"Bague")), QStringList{q(u"Talent|Bague||7|Don d'objet")});
    // The chosen focus was written in other capitals: the sword's is not listed again.
    EXPECT_EQ(ajoutees(q(u"Lame d'Iril")), QStringList());
    EXPECT_EQ(ajoutees(q(u"Hache du nord")).size(), 1);
    const int r = ligne(q(u"Lenteur"));
    ASSERT_GT(r, 0);
    EXPECT_EQ(fiche().vsDon().couleurTexte(r, col::Nom), ui::couleur::Rouge);
    EXPECT_NE(fiche().vsDon().couleurTexte(r, col::Origine), ui::couleur::Vert);
}

TEST_F(DonsArmesObjets, AListHoldingOnlyItsSpareGivesNoItemRow) {
    sheet::frmFichePerso& f = arme(QString(), QString(), {});
    ASSERT_EQ(f.Bonus.size(), 1u);
    f.Bonus[0].Categorie = q(u"Bonus Don");
    f.Bonus[0].Cible = q(u"Vigilance");
    reconstruit();
    EXPECT_EQ(lignes(), QStringList());
}

} // namespace
