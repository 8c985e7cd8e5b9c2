// Preparing spells with the keys: Right, Shift+Right through the metamagic dialog, Delete; and the dialog.
#include "spells/FixturePrepares.h"

#include "spells/EmplacementsPrepares.h"
#include "spells/frmMetamagie.h"

#include <map>

namespace {

using testsorts::liste;
using testsorts::Prepares;
using testsorts::s;

// Key codes passed to touche; 37 below is another key, which must do nothing.
constexpr int Droite = 39, Suppr = 46;

// The feat key, trailing spaces included, as the metamagic table and the sheet's feats use it; the
// boxes show "Augmentation d’intensité (n)".
const QString Intensite = s(u"Augmentation d’intensité  ");

// A Magicien knowing two level-1 spells, one of level 3 and one of level 4.
class TouchesPrepares : public Prepares {
protected:
    void SetUp() override {
        Prepares::SetUp();
        magicien();
        connu(s(u"Magicien"), s(u"Sommeil"), s(u"1"));
        connu(s(u"Magicien"), s(u"Projectile magique"), s(u"1"));
        connu(s(u"Magicien"), s(u"Boule de feu"), s(u"3"));
        connu(s(u"Magicien"), s(u"Mur de feu"), s(u"4"));
        construit(s(u"Magicien"));
    }
    // Column 0 of the slot rows of level L.
    QStringList niveau(int L) {
        QStringList l;
        ui::Grille& g = f().vsSortListe(1);
        // Reads column 0 from the row after the "Niveau L" header up to the next row whose column
        // 8 starts with "Niveau ".
        for (int r = ligneEmplacement(s(u"Niveau ") + QString::number(L)) + 1;
             r < g.Rows() && !g.TextMatrix(r, 8).startsWith(s(u"Niveau ")); ++r)
            l << g.TextMatrix(r, 0);
        return l;
    }
};

TEST_F(TouchesPrepares, RightMovesASpellIntoTheFirstFreeSlotItMayTake) {
    touche(0, ligneSort(s(u"Sommeil")), Droite);
    // Sommeil is an enchantment, so it skips the evocation slot and takes "Sort n°1".
    EXPECT_EQ(niveau(1), liste({u"Sort Evocation n°1", u"Sommeil", u"Sort n°2", u"Sort n°3", u"Sort n°4"}))
        << "an enchantment does not take the evocation slot";
    // The first Projectile magique takes the evocation slot, the second the next free general
    // slot, "Sort n°2".
    touche(0, ligneSort(s(u"Projectile magique")), Droite);
    touche(0, ligneSort(s(u"Projectile magique")), Droite);
    EXPECT_EQ(niveau(1),
              liste({u"Projectile magique", u"Sommeil", u"Projectile magique", u"Sort n°3", u"Sort n°4"}));
    ui::Grille& g = f().vsSortListe(1);
    const int r = ligneEmplacement(s(u"Sommeil"));
    // Column 2 holds the DD and column 3 the school.
    EXPECT_EQ(g.TextMatrix(r, 2), s(u"14"));
    EXPECT_EQ(g.TextMatrix(r, 3), s(u"Enchantement"));
    // The grid scrolls so the level's header row is at the top.
    EXPECT_EQ(g.TopRow(), ligneEmplacement(s(u"Niveau 1")));
    // Stored rows read name|level|metamagic|slot, ∅ meaning no metamagic.
    EXPECT_EQ(stockes(), liste({u"Projectile magique|1|∅|Sort Evocation n°1",
                                u"Projectile magique|1|∅|Sort n°2", u"Sommeil|1|∅|Sort n°1"}));
    EXPECT_TRUE(dialogues.messages.empty());

    // Four level-3 spells for three slots; a level-4 spell for none.
    for (const auto& [cas, fois] : {std::pair{u"Boule de feu", 4}, std::pair{u"Mur de feu", 1}}) {
        SCOPED_TRACE(QString::fromUtf16(cas).toStdString());
        for (int k = 0; k < fois; ++k)
            touche(0, ligneSort(s(cas)), Droite);
        ASSERT_FALSE(dialogues.messages.empty());
        EXPECT_EQ(dialogues.messages.back().texte, s(u"Il n'y a plus d'emplacement libre à ce niveau"));
    }
    // Three level-3 slots are taken; the fourth Boule de feu and the Mur de feu each get the "no
    // free slot" message, and the stored rows count 3 + 3 = 6.
    EXPECT_EQ(niveau(3), liste({u"Boule de feu", u"Boule de feu", u"Boule de feu"}));
    EXPECT_EQ(dialogues.messages.size(), 2u) << "the fourth level-3 spell and the level-4 one";
    EXPECT_EQ(stockes().size(), 6);

    // Other keys and modifiers do nothing.
    touche(0, ligneSort(s(u"Sommeil")), Droite, 2);
    touche(0, ligneSort(s(u"Sommeil")), 37);
    EXPECT_EQ(stockes().size(), 6);
}

TEST_F(TouchesPrepares, DeleteFreesTheSelectedSlot) {
    touche(0, ligneSort(s(u"Sommeil")), Droite);
    touche(0, ligneSort(s(u"Projectile magique")), Droite);
    ui::Grille& g = f().vsSortListe(1);
    // Grid 1 holds the slots; Delete on a filled slot puts back its name and drops its stored row.
    touche(1, ligneEmplacement(s(u"Sommeil")), Suppr);
    EXPECT_EQ(niveau(1), liste({u"Projectile magique", u"Sort n°1", u"Sort n°2", u"Sort n°3", u"Sort n°4"}));
    EXPECT_EQ(stockes(), liste({u"Projectile magique|1|∅|Sort Evocation n°1"}));
    const int niveau1 = ligneEmplacement(s(u"Niveau 1"));
    // Delete on a level header row changes nothing.
    touche(1, niveau1, Suppr);
    EXPECT_EQ(g.TextMatrix(niveau1, 0), s(u"Niveau 1"));
    touche(1, 1, Suppr);
    EXPECT_EQ(g.TextMatrix(1, 0), s(u"Magicien"))
        << "the title row names the class the slots are saved under";
    EXPECT_EQ(stockes(), liste({u"Projectile magique|1|∅|Sort Evocation n°1"}));
}

TEST_F(TouchesPrepares, ShiftRightHeightensThroughTheDialog) {
    donGenre(Intensite, s(u"Métamagie"));
    metamagie(Intensite, 0);
    struct Cas {
        const char* cas;
        bool sortTerrestre;
        const char16_t* dd;
    };
    for (const Cas& c : {Cas{"heightened by 2", false, u"16"}, Cas{"with Sort terrestre", true, u"17"}}) {
        SCOPED_TRACE(c.cas);
        if (c.sortTerrestre) donGenre(s(u"Sort terrestre"), s(u"Général"));
        QStringList cases;
        // Runs when the metamagic dialog opens: it records the visible boxes, ticks the first and
        // confirms.
        main = [&](shell::Fenetre& w) {
            auto& d = dynamic_cast<spells::frmMetamagie&>(w);
            for (int i = 0; i < spells::frmMetamagie::NombreCases; ++i)
                if (d.chkMetamagie(i).Visible()) cases << d.chkMetamagie(i).Caption();
            d.chkMetamagie(0).clic();
            d.btnOk.clic();
        };
        touche(0, ligneSort(s(u"Sommeil")), Droite, 1);
        // A level-1 spell can be heightened by 2 or 1, the highest the Magicien casts being level
        // 3.
        EXPECT_EQ(cases, liste({u"Augmentation d’intensité (2)", u"Augmentation d’intensité (1)"}));
        ui::Grille& g = f().vsSortListe(1);
        const int r = ligneEmplacement(s(u"Sommeil"));
        ASSERT_GT(r, 0);
        // Heightened by 2, Sommeil becomes level 3 and its DD rises from 14 to 16; with Sort
        // terrestre the DD becomes 17.
        EXPECT_EQ(g.TextMatrix(r, 1), s(u"3"));
        EXPECT_EQ(g.TextMatrix(r, 2), s(c.dd));
        EXPECT_EQ(g.TextMatrix(r, 7), s(u"Augmentation d’intensité (2)"));
        EXPECT_TRUE(stockes().contains(s(u"Sommeil|3|Augmentation d’intensité (2)|Sort n°1")));
        // Frees the slot so the next case starts with Sommeil unplaced.
        touche(1, r, Suppr);
    }
    // Closed without OK: nothing moves.
    main = [](shell::Fenetre& w) { w.Unload(); };
    touche(0, ligneSort(s(u"Sommeil")), Droite, 1);
    EXPECT_EQ(ligneEmplacement(s(u"Sommeil")), -1);
    EXPECT_TRUE(stockes().isEmpty());
}

TEST_F(TouchesPrepares, ASaveThatFailsIsReportedAndKeepsTheStoredRows) {
    touche(0, ligneSort(s(u"Sommeil")), Droite);
    const QStringList avant = stockes();
    ui::Grille& g = f().vsSortListe(1);
    // More metamagic than the field holds.
    g.setTextMatrix(ligneEmplacement(s(u"Sommeil")), 7, QString(300, u'x'));
    // Placing another spell saves the level's rows, meets the overlong text, reports it once and
    // leaves the stored rows as they were.
    touche(0, ligneSort(s(u"Projectile magique")), Droite);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(stockes(), avant);
}

TEST_F(TouchesPrepares, DoubleClickOpensTheSpellDescriptionOnTheRow) {
    const QString description = s(u"frmDescriptifSort");
    fenetres.enregistre(description, [&] { return std::make_unique<shell::Fenetre>(description); });
    std::map<QString, QString> variables;
    for (const char16_t* v :
         {u"m_Row", u"m_Index", u"m_classe", u"m_niveau", u"m_Objet", u"m_vsSort", u"m_Col_DD"})
        fenetres.enregistreVariable(description, s(v),
                                    [&variables, v](const vb::Variant& x) { variables[s(v)] = x.textOr(); });
    std::map<QString, QString> auMoment;
    main = [&](shell::Fenetre& w) {
        // Captures the variables at the moment the description window is shown.
        if (w.Name() == description) auMoment = variables;
    };
    ui::Grille& g = f().vsSortListe(1);
    const int r = ligneEmplacement(s(u"Sort n°2"));
    g.Select(r, 0);
    g.dblClic();
    // m_Index 1 and m_vsSort name the slot grid; m_classe 0, m_niveau 1 and m_Col_DD 2 describe
    // the row's class, level and DD column.
    const std::map<QString, QString> attendu{
        {s(u"m_Row"), QString::number(r)}, {s(u"m_Index"), s(u"1")}, {s(u"m_classe"), s(u"0")},
        {s(u"m_niveau"), s(u"1")},         {s(u"m_Objet"), s(u"0")}, {s(u"m_vsSort"), s(u"vsSortListe")},
        {s(u"m_Col_DD"), s(u"2")}};
    EXPECT_EQ(auMoment, attendu);
    // After the window is shown m_vsSort is set back to empty.
    EXPECT_EQ(variables[s(u"m_vsSort")], QString()) << "the menu's mode comes back";
}

class DialogueMetamagie : public Prepares {
protected:
    // Adjustments 3, 1, 0 and −2 in the metamagic table; heightening has 0 and gets its boxes from
    // the levels.
    void SetUp() override {
        Prepares::SetUp();
        metamagie(s(u"Quintessence des sorts"), 3);
        metamagie(s(u"Extension de durée"), 1);
        metamagie(s(u"Incantation silencieuse"), 0);
        metamagie(s(u"Sort négatif"), -2);
        metamagie(Intensite, 0);
    }
    // The dialog reads these static members when loaded, so they must be set before
    // fenetres.charge.
    spells::frmMetamagie& ouvre(int niveau, int maximum, int science = 0) {
        spells::frmMetamagie::m_NomDuSort = s(u"Flou");
        spells::frmMetamagie::m_NiveauDuSort = int16_t(niveau);
        spells::frmMetamagie::m_NiveauMaxDuSort = int16_t(maximum);
        spells::frmMetamagie::m_NiveauMetamagie = int16_t(science);
        f(); // the dialog reads the sheet's feats
        return fenetres.charge<spells::frmMetamagie>(s(u"frmMetamagie"));
    }
    // Visible boxes as "caption=tag".
    static QStringList cases(spells::frmMetamagie& d) {
        QStringList l;
        for (int i = 0; i < spells::frmMetamagie::NombreCases; ++i)
            if (d.chkMetamagie(i).Visible()) l << d.chkMetamagie(i).Caption() + u'=' + d.chkMetamagie(i).Tag;
        return l;
    }
};

TEST_F(DialogueMetamagie, BoxesTagsAndTheRefusalAboveTheMaximum) {
    donGenre(s(u"Extension de durée"), s(u"Métamagie"));
    donGenre(s(u"Arme de prédilection"), s(u"Général"));
    donGenre(Intensite, s(u"Métamagie"));
    // A level-2 spell with a maximum of 5 gets heightening boxes (3), (2) and (1), each tagged
    // with its adjustment; Arme de prédilection is not metamagic and gets no box.
    auto& d = ouvre(2, 5);
    EXPECT_EQ(d.Caption(), s(u"Appliquer un don de métamagie"));
    EXPECT_EQ(cases(d), liste({u"Extension de durée=1", u"Augmentation d’intensité (3)=3",
                               u"Augmentation d’intensité (2)=2", u"Augmentation d’intensité (1)=1"}));
    EXPECT_EQ((QStringList{d.lblNomSort.Caption(), d.lblNiveau.Caption(), d.lblNiveauMetamagie.Caption(),
                           d.lblNiveauMax.Caption()}),
              liste({u"Flou", u"Niveau 2", u"Niveau du sort modifié : 2", u"Niveau de sort maximum : 5"}));
    // The boxes sit in a row from left 120, 1800 apart.
    EXPECT_EQ(d.chkMetamagie(3).Left(), 120 + 1800 * 3);
    EXPECT_EQ(d.chkMetamagie(3).Top(), 700);
    EXPECT_EQ(d.chkMetamagie(3).ToolTipText(), s(u"Ajustement de l'emplacement de sort : 1"));

    d.chkMetamagie(1).clic(); // heightened by 3
    d.chkMetamagie(0).clic();
    // 2 + 3 + 1 = 6, above the maximum 5, so OK is refused.
    EXPECT_EQ(d.lblNiveauMetamagie.Caption(), s(u"Niveau du sort modifié : 6"));
    d.btnOk.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, s(u"Niveau de sort trop élevé"));
    EXPECT_NE(fenetres.trouve(s(u"frmMetamagie")), nullptr) << "the dialog stays open";
    EXPECT_FALSE(spells::frmMetamagie::m_Confirme);

    d.chkMetamagie(1).clic();
    d.chkMetamagie(2).clic(); // heightened by 2
    // 2 + 1 + 2 = 5, at the maximum, so OK closes the dialog and sets NiveauMetamagie to 5 and
    // MetamagieChoisie to the ticked captions joined by ", ".
    EXPECT_EQ(d.lblNiveauMetamagie.Caption(), s(u"Niveau du sort modifié : 5"));
    d.btnOk.clic();
    EXPECT_EQ(fenetres.trouve(s(u"frmMetamagie")), nullptr);
    EXPECT_TRUE(spells::frmMetamagie::m_Confirme);
    EXPECT_EQ(f().NiveauMetamagie, 5);
    EXPECT_EQ(f().MetamagieChoisie, s(u"Extension de durée, Augmentation d’intensité (2)"));
}

TEST_F(DialogueMetamagie, AdjustmentsAndTheirReduction) {
    struct Cas {
        const char* cas;
        int niveau, maximum, science;
        QStringList attendu;
    };
    // Each level of Science de la métamagie lowers Quintessence des sorts by one, 3, 2, 1, while
    // Extension de durée stays at 1. With no room above the spell's level, heightening shows one
    // box with no number and tag 0.
    const Cas table[] = {
        {"table values", 2, 2, 0,
         liste({u"Quintessence des sorts=3", u"Extension de durée=1", u"Incantation silencieuse=0",
                u"Sort négatif=1", u"Augmentation d’intensité=0"})},
        {"one Science de la métamagie", 2, 2, 1,
         liste({u"Quintessence des sorts=2", u"Extension de durée=1", u"Incantation silencieuse=0",
                u"Sort négatif=1", u"Augmentation d’intensité=0"})},
        {"two", 1, 2, 2,
         liste({u"Quintessence des sorts=1", u"Extension de durée=1", u"Incantation silencieuse=0",
                u"Sort négatif=1", u"Augmentation d’intensité (1)=1"})},
    };
    for (const char16_t* n :
         {u"Quintessence des sorts", u"Extension de durée", u"Incantation silencieuse", u"Sort négatif"})
        donGenre(s(n), s(u"Métamagie"));
    donGenre(Intensite, s(u"Métamagie"));
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        auto& d = ouvre(c.niveau, c.maximum, c.science);
        EXPECT_EQ(cases(d), c.attendu);
        d.btnOk.clic();
        EXPECT_EQ(f().NiveauMetamagie, c.niveau) << "OK without a box: the spell's own level";
        EXPECT_TRUE(f().MetamagieChoisie.isEmpty());
    }
}

TEST_F(DialogueMetamagie, SixteenBoxesAtMostAndFeatsMissingFromTheRules) {
    donGenre(s(u"Don inconnu"), s(u"Métamagie"));
    donGenre(Intensite, s(u"Métamagie"));
    auto& d = ouvre(0, 20);
    const QStringList l = cases(d);
    // Level 0 with maximum 20: the unknown feat's box (tag 0) and heightening from (20) down to
    // (6), 1 + 15 = 16 boxes.
    ASSERT_EQ(l.size(), 16);
    EXPECT_EQ(l.first(), s(u"Don inconnu=0"));
    EXPECT_EQ(l.at(1), s(u"Augmentation d’intensité (20)=20"));
    EXPECT_EQ(l.last(), s(u"Augmentation d’intensité (6)=6"));
}

// The boxes carry the feat's name as the sheet shows it, while its key still finds its level adjustment.
TEST_F(DialogueMetamagie, BoxesShowTheSheetsNameNotTheKey) {
    struct Cas {
        QString affiche, cle;
    };
    const Cas table[] = {
        {s(u"Substitution d'énergie destructive"), s(u"Substitution d'énergie destructrive")},
        {s(u"Substitution d'énergie destructive [Feu]"), s(u"Substitution d'énergie destructrive")},
        {s(u"Augmentation d’intensité"), Intensite},
    };
    metamagie(s(u"Substitution d'énergie destructrive"), 0);
    ui::Grille& g = f().vsDon();
    for (const Cas& c : table) {
        const int r = g.Rows();
        g.setRows(r + 1);
        // Column 0 is the shown name, column 6 the key and column 8 the feat's kind.
        g.setTextMatrix(r, 0, c.affiche);
        g.setTextMatrix(r, 6, c.cle);
        g.setTextMatrix(r, 8, s(u"Métamagie"));
    }
    auto& d = ouvre(2, 4);
    // The boxes show column 0, while the key in column 6 finds the adjustment: heightening with a
    // level-2 spell and maximum 4 gives (2) and (1).
    EXPECT_EQ(cases(d), liste({u"Substitution d'énergie destructive=0", u"Substitution d'énergie destructive [Feu]=0",
                               u"Augmentation d’intensité (2)=2", u"Augmentation d’intensité (1)=1"}));
    // Box 3 is heightening by 1, so only its caption is chosen.
    d.chkMetamagie(3).clic();
    d.btnOk.clic();
    EXPECT_EQ(f().MetamagieChoisie, s(u"Augmentation d’intensité (1)"));
}

} // namespace
