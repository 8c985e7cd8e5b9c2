// The "add" command: granting a whole list, and the limits on the number of spells a class knows.
#include "spells/FixtureSortsConnus.h"

#include "platform/ui/Couleurs.h"
#include "platform/ui/Dialogues.h"

#include <map>

namespace {

using testsorts::SortsConnus;

// Fixture for the add button of the known-spells page: helpers set up a Duskblade caster, create
// numbered spells on a list column and mark some of them known, then select a spell in the class
// list and click add.
class Ajout : public SortsConnus {
protected:
    // A limited caster of level 5 with spells of levels 0 to 2, its casting ability being Intelligence.
    void duskblade(int intelligence, const testsorts::Nombres& connaissables0) {
        classe(QStringLiteral("Duskblade"), QStringLiteral("Intelligence"), {}, QStringLiteral("Duskblade"));
        // The flags are the reverse of those Prêtre gets in Tout, whose add command offers the
        // whole list; here the add command checks counts instead.
        drapeaux(QStringLiteral("Duskblade"), false, true);
        // Three per-day entries, for levels 0 to 2, make 2 the highest spell level, as
        // ALevelAboveTheHighestIsRefused asserts.
        parJour(QStringLiteral("Duskblade"), 5, {3, 2, 1});
        // Spells known per level at class level 5: {6, 4} allows six cantrips before the
        // Intelligence bonus and four of level 1.
        connaissables(QStringLiteral("Duskblade"), 5, connaissables0);
        // A zero bonus for every modifier from -1 to 4, which covers Int 8 to Int 19, so the score
        // does not add slots per day.
        for (int m = -1; m <= 4; ++m)
            bonus(m, {0});
        boite(0, QStringLiteral("Duskblade"), 5);
        carac(QStringLiteral("Int"), intelligence);
    }
    // n spells of the list at a level, named prefix + number.
    void sortsDe(const char16_t* colonne, const QString& prefixe, int niveau, int n) {
        // Each spell is an Evocation on the given column at the given level.
        for (int k = 1; k <= n; ++k)
            sort(prefixe + QString::number(k), QStringLiteral("Evocation"), {}, {{colonne, niveau}});
    }
    // The level is stored as text, as the known-spells rows hold it.
    void connaitDe(const QString& classe, const QString& prefixe, int niveau, int n) {
        for (int k = 1; k <= n; ++k)
            connu(classe, prefixe + QString::number(k), QString::number(niveau));
    }
    // Selects the spell in the class list and adds it; true when it became known.
    bool ajoute(const QString& nom) {
        // Grid 1 is the class list; grid 0 is the known list.
        selectionne(1, {nom});
        f().btnAjoutSort().Click();
        // ligne returns -1 when the name is absent and row 0 is the header, so any row from 1 up
        // means the spell is known.
        return ligne(0, nom) >= 1;
    }
    QString dernierMessage() const {
        // An empty string when no message was shown, so the cases can expect u"" for an accepted
        // add.
        return dialogues.messages.empty() ? QString() : dialogues.messages.back().texte;
    }
};

struct CasDuskblade {
    int intelligence, connus;
    bool ajoute;
    const char16_t* message;
};

void PrintTo(const CasDuskblade& c, std::ostream* os) {
    *os << "Int " << c.intelligence << ", " << c.connus << " known";
}

class Duskblade : public Ajout, public ::testing::WithParamInterface<CasDuskblade> {};

// Nine cantrips exist and at most eight are known, so "Tour 9" is never already known.
TEST_P(Duskblade, AddsItsIntelligenceToItsCantrips) {
    const CasDuskblade& c = GetParam();
    duskblade(c.intelligence, {6, 4});
    sortsDe(u"Duskblade", QStringLiteral("Tour "), 0, 9);
    connaitDe(QStringLiteral("Duskblade"), QStringLiteral("Tour "), 0, c.connus);
    construit(QStringLiteral("Duskblade"));
    EXPECT_EQ(ajoute(QStringLiteral("Tour 9")), c.ajoute);
    EXPECT_EQ(dernierMessage(), QString::fromUtf16(c.message));
    if (!c.ajoute) {
        // A refusal is a message box titled with the application's title.
        EXPECT_EQ(dialogues.messages.back().style, 48);
        EXPECT_EQ(dialogues.messages.back().titre, app->TitreApplication);
        // stockes() lists the stored known-spell rows; a refusal leaves their count unchanged.
        EXPECT_EQ(stockes().size(), c.connus) << "a refusal stores nothing";
    } else {
        EXPECT_EQ(stockes().size(), c.connus + 1);
    }
}

// The limit is six plus the Intelligence modifier: Int 14 (+2) allows 8, so an eighth known
// refuses a ninth; Int 14 with seven known accepts one; Int 16 (+3) allows 9; Int 8 (−1) allows 5.
INSTANTIATE_TEST_SUITE_P(
    Cas, Duskblade,
    ::testing::Values(
        CasDuskblade{14, 8, false, u"Ce personnage peut apprendre un maximum de 8 sort de niveau 0"},
        CasDuskblade{14, 7, true, u""}, CasDuskblade{16, 8, true, u""},
        CasDuskblade{8, 5, false, u"Ce personnage peut apprendre un maximum de 5 sort de niveau 0"}));

// lyrique is the Lyric thaumaturge level (0 for none), niveau the level of both test spells,
// parametre the feat's parameter.
struct CasDon {
    const char* nom;
    const char16_t* don;
    const char16_t* parametre;
    int lyrique, niveau;
    bool ajoute;
};

void PrintTo(const CasDon& c, std::ostream* os) {
    *os << c.nom;
}

class DonsConnus : public Ajout, public ::testing::WithParamInterface<CasDon> {};

TEST_P(DonsConnus, RaiseTheNumberOfSpellsKnown) {
    const CasDon& c = GetParam();
    SCOPED_TRACE(c.nom);
    // One spell known per level and Int 10, so the single known spell at the level fills it and
    // "Sort 2" fits only through a feat.
    duskblade(10, {1, 1, 1});
    if (c.lyrique) {
        // The thaumaturge levels go into the sheet's second class slot.
        f().InfoPerso.Classe(2) = QStringLiteral("Lyric thaumaturge");
        f().InfoPerso.Niveau(2) = int16_t(c.lyrique);
    }
    // An empty feat name means no feat is added.
    if (*c.don) don(QString::fromUtf16(c.don), QString::fromUtf16(c.parametre));
    sortsDe(u"Duskblade", QStringLiteral("Sort "), c.niveau, 2);
    connaitDe(QStringLiteral("Duskblade"), QStringLiteral("Sort "), c.niveau, 1);
    construit(QStringLiteral("Duskblade"));
    EXPECT_EQ(ajoute(QStringLiteral("Sort 2")), c.ajoute);
}

// Spell secret lets the spell in at thaumaturge levels 3 and 6 but not at 2 or 11, and never at
// level 0. Sort supplémentaire and Connaissance magique count only at the level their parameter
// names; Sorts connus exhumés also works for cantrips.
INSTANTIATE_TEST_SUITE_P(
    Cas, DonsConnus,
    ::testing::Values(
        CasDon{"no feat", u"", u"", 0, 1, false},
        CasDon{"Spell secret at thaumaturge level 2", u"Spell secret", u"", 2, 1, false},
        CasDon{"Spell secret at thaumaturge level 3", u"Spell secret", u"", 3, 1, true},
        CasDon{"Spell secret at thaumaturge level 3, spell level 2", u"Spell secret", u"", 3, 2, true},
        CasDon{"Spell secret at thaumaturge level 6, spell level 2", u"Spell secret", u"", 6, 2, true},
        CasDon{"Spell secret at thaumaturge level 11", u"Spell secret", u"", 11, 1, false},
        CasDon{"Spell secret never for cantrips", u"Spell secret", u"", 5, 0, false},
        CasDon{"Sort supplémentaire of that level", u"Sort supplémentaire", u"1", 0, 1, true},
        CasDon{"Sort supplémentaire of another level", u"Sort supplémentaire", u"2", 0, 1, false},
        CasDon{"Connaissance magique of that level", u"Connaissance magique", u"2", 0, 2, true},
        CasDon{"Sorts connus exhumés at any level", u"Sorts connus exhumés", u"", 0, 0, true}));

TEST_F(Ajout, SpellsFromOtherListsDoNotCountAndOnlyTheLastSelectedRowIsAdded) {
    duskblade(10, {1, 1, 1});
    sortsDe(u"Duskblade", QStringLiteral("Sort "), 1, 3);
    sortsDe(u"Feu", QStringLiteral("Flamme "), 1, 1);
    // Known under Duskblade but on the Feu column, so it does not fill the one level-1 place.
    connaitDe(QStringLiteral("Duskblade"), QStringLiteral("Flamme "), 1, 1); // green: not on its own list
    connaitDe(QStringLiteral("Magicien"), QStringLiteral("Sort "), 1, 1);    // known in another class
    construit(QStringLiteral("Duskblade"));
    // Two rows selected: only the last, Sort 3, is added, and it fits the one level-1 place with
    // no message.
    selectionne(1, {QStringLiteral("Sort 2"), QStringLiteral("Sort 3")});
    f().btnAjoutSort().Click();
    EXPECT_EQ(ligne(0, QStringLiteral("Sort 2")), -1);
    const int r = ligne(0, QStringLiteral("Sort 3"));
    ASSERT_GE(r, 1);
    // Column 5 of the known grid holds the class the spell is known under.
    EXPECT_EQ(f().vsSortClasse(0).TextMatrix(r, 5), QStringLiteral("Duskblade"));
    EXPECT_TRUE(dialogues.messages.empty());
    // Sort 1 is known in another class only: it may be added, but the class's one spell of level 1 is known.
    ajoute(QStringLiteral("Sort 1"));
    // The one row is the Magicien one; adding it for Duskblade was refused because Sort 3 now
    // fills the level-1 place.
    EXPECT_EQ(noms(0).count(QStringLiteral("Sort 1")), 1);
    EXPECT_EQ(dernierMessage(),
              QStringLiteral("Ce personnage peut apprendre un maximum de 1 sort de niveau 1"));
}

TEST_F(Ajout, ALevelAboveTheHighestIsRefused) {
    duskblade(10, {1, 1, 1});
    sortsDe(u"Duskblade", QStringLiteral("Haut "), 3, 1);
    construit(QStringLiteral("Duskblade"));
    // The spell's level 3 is above this highest level 2.
    ASSERT_EQ(f().NiveauSortMax, 2);
    EXPECT_FALSE(ajoute(QStringLiteral("Haut 1")));
    EXPECT_EQ(dernierMessage(), QStringLiteral("Niveau de sort trop elévé pour le lanceur de sort"));
}

// A Prêtre of level 3 whose per-day table reaches spell level 2, with sample spells that the
// whole-list grant must keep or skip.
class Tout : public Ajout {
protected:
    void SetUp() override {
        Ajout::SetUp();
        drapeaux(QStringLiteral("Prêtre"), true, false);
        parJour(QStringLiteral("Prêtre"), 3, {4, 2, 1});
        bonus(1, {0, 1});
        boite(0, QStringLiteral("Prêtre"), 3);
        carac(QStringLiteral("Sag"), 12);
        // Soins légers gets version 3.5, which the grant keeps; Vieux sort below is given 3.0 and
        // is skipped.
        regles().execute(QStringLiteral("UPDATE sort SET version = 3.5 WHERE Nom = 'Soins légers'"));
        sort(QStringLiteral("Aide"), {}, QStringLiteral("Prêtre 2"), {{u"Prêtre", 2}});
        sort(QStringLiteral("Prière"), {}, QStringLiteral("Prêtre 3"), {{u"Prêtre", 3}});
        // The text names Sanctifié as well as Prêtre 1; this alone is enough to skip it. Halo's
        // lower-case "sanctifié" is skipped too.
        sort(QStringLiteral("Aura pure"), {}, QStringLiteral("Sanctifié 1, Prêtre 1"), {{u"Prêtre", 1}});
        sort(QStringLiteral("Halo"), {}, QStringLiteral("sanctifié 2"), {{u"Prêtre", 2}});
        sort(QStringLiteral("Vieux sort"), {}, QStringLiteral("Prêtre 1"), {{u"Prêtre", 1}}, 3.0);
        // Known in another class, so the grant still adds Aide for Prêtre: the known list then
        // holds Aide twice.
        connu(QStringLiteral("Magicien"), QStringLiteral("Aide"), QStringLiteral("2"));
        construit(QStringLiteral("Prêtre"));
    }
};

// Yes grants Soins légers and Aide, the spells of level 2 or lower that are neither sanctified nor
// old; Prière (level 3), Aura pure, Halo and Vieux sort stay in the class list.
TEST_F(Tout, GrantingTheWholeListSkipsSanctifiedOldAndTooHighSpells) {
    dialogues.repondra(ui::mb::Yes);
    f().btnAjoutSort().Click();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(
        dialogues.messages[0].texte,
        QStringLiteral("Cette classe de lanceur de sort permet de connaitre automatiquement tous les sorts "
                       "jusqu'au niv 2\r\nsouhaitez vous attribuer automatiquement tous ces sorts ?"));
    // Stored rows read class/spell/level.
    EXPECT_EQ(dialogues.messages[0].style, 563);
    EXPECT_EQ(noms(0),
              QStringList({QStringLiteral("Soins légers"), QStringLiteral("Aide"), QStringLiteral("Aide")}));
    QStringList reste = noms(1);
    reste.sort();
    EXPECT_EQ(reste, QStringList({QStringLiteral("Aura pure"), QStringLiteral("Halo"),
                                  QStringLiteral("Prière"), QStringLiteral("Vieux sort")}));
    EXPECT_EQ(stockes(), QStringList({QStringLiteral("Magicien/Aide/2"), QStringLiteral("Prêtre/Aide/2"),
                                      QStringLiteral("Prêtre/Soins légers/1")}));
}

// Cancel adds nothing, the one stored row being the Magicien Aide. No skips the grant but adds the
// selected row, even Vieux sort, which the grant would skip.
TEST_F(Tout, CancelChangesNothingAndNoAddsTheSelectedSpell) {
    const QStringList avant = noms(1);
    selectionne(1, {QStringLiteral("Prière")});
    dialogues.repondra(ui::mb::Cancel);
    f().btnAjoutSort().Click();
    EXPECT_EQ(noms(1), avant);
    EXPECT_TRUE(stockes().size() == 1);
    selectionne(1, {QStringLiteral("Vieux sort")});
    dialogues.repondra(ui::mb::No);
    f().btnAjoutSort().Click();
    EXPECT_GE(ligne(0, QStringLiteral("Vieux sort")), 1);
    EXPECT_EQ(stockes().size(), 2);
}

struct CasInvocation {
    const char* nom;
    std::vector<int> connus; // levels of the known invocations
    int dons, niveau;
    const char16_t* message; // empty: added
};

void PrintTo(const CasInvocation& c, std::ostream* os) {
    *os << c.nom;
}

class Invocations : public Ajout, public ::testing::WithParamInterface<CasInvocation> {};

// A level-12 Sorcier with ten per-day entries (levels 0 to 9). The known table sets 6 at level 1,
// 3 at level 3, 2 at level 5 and 1 at level 7; the cases read these as a total and as limits on
// the grade of that level or above.
TEST_P(Invocations, TheTotalAndTheGradeLimits) {
    const CasInvocation& c = GetParam();
    SCOPED_TRACE(c.nom);
    classe(QStringLiteral("Sorcier"), QStringLiteral("Charisme"), {}, QStringLiteral("Sorcier"));
    drapeaux(QStringLiteral("Sorcier"), false, true);
    parJour(QStringLiteral("Sorcier"), 12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    connaissables(QStringLiteral("Sorcier"), 12,
                  {std::nullopt, 6, std::nullopt, 3, std::nullopt, 2, std::nullopt, 1});
    for (int m = 0; m <= 5; ++m)
        bonus(m, {0});
    boite(0, QStringLiteral("Sorcier"), 12);
    carac(QStringLiteral("Cha"), 20);
    for (int n = 1; n <= 9; ++n)
        sortsDe(u"Sorcier", QStringLiteral("Inv%1-").arg(n), n, 7);
    // Counts known invocations per level so each gets a distinct name; at most three per level, so
    // the added "Inv<n>-7" is never already known.
    std::map<int, int> parNiveau;
    for (int n : c.connus)
        connu(QStringLiteral("Sorcier"), QStringLiteral("Inv%1-%2").arg(n).arg(++parNiveau[n]),
              QString::number(n));
    // Each copy of the feat allows one invocation more.
    for (int k = 0; k < c.dons; ++k)
        don(QStringLiteral("Invocation supplémantaire"));
    construit(QStringLiteral("Sorcier"));
    // Ten per-day entries make 9 the highest level.
    ASSERT_EQ(f().NiveauSortMax, 9);
    // An empty expected message means the add must succeed.
    EXPECT_EQ(ajoute(QStringLiteral("Inv%1-7").arg(c.niveau)), !*c.message);
    EXPECT_EQ(dernierMessage(), QString::fromUtf16(c.message));
}

// Six known against a total of 6 refuses a seventh, and a feat allows it. Known {3, 5} is two at
// grade 3 or above, under its limit of 3. {3, 4, 5} fills that grade, so a level-4 add is refused
// unless a feat is taken. The feat does not lift the supreme limit of 1, and {1, 3, 5} leaves that
// grade free for level 8.
INSTANTIATE_TEST_SUITE_P(
    Cas, Invocations,
    ::testing::Values(
        CasInvocation{"six known, six allowed",
                      {1, 1, 2, 2, 1, 2},
                      0,
                      1,
                      u"Ce personnage peut apprendre un maximum de 6 invocation(s)."},
        CasInvocation{"six known and a feat", {1, 1, 2, 2, 1, 2}, 1, 2, u""},
        CasInvocation{"a lesser grade counts the higher ones", {3, 5}, 0, 3, u""},
        CasInvocation{
            "three of the lesser grade or above",
            {3, 4, 5},
            0,
            4,
            u"Ce personnage peut apprendre un maximum de 3 invocation(s) Mineure ou de type supérieur."},
        CasInvocation{"three of the lesser grade and a feat", {3, 4, 5}, 1, 4, u""},
        CasInvocation{
            "the feat gives no supreme invocation",
            {7},
            1,
            7,
            u"Ce personnage peut apprendre un maximum de 1 invocation(s) Suprême ou de type supérieur."},
        CasInvocation{"lower invocations leave the supreme grade free", {1, 3, 5}, 0, 8, u""}));

class Angelique : public Ajout {
protected:
    void SetUp() override {
        Ajout::SetUp();
        duskblade(10, {1, 1, 1});
        // A good alignment makes the class draw on the sanctifie column.
        f().InfoPerso.Alignement = QStringLiteral("Loyal Bon"); // the class also draws on "sanctifie", marked
        sort(QStringLiteral("Lumière céleste"), {}, QStringLiteral("Sanctifié 1"),
             {{u"sanctifie", 1}, {u"Sorcier Angélique", 1}});
        sort(QStringLiteral("Rayon divin"), {}, QStringLiteral("Sorcier Angélique 2"),
             {{u"Sorcier Angélique", 2}});
        // Rayon divin is the imposed spell of level 2 for Sorcier Angélique.
        impose(QStringLiteral("Sorcier Angélique"), 2, QStringLiteral("Rayon divin"));
    }
};

TEST_F(Angelique, WithoutAFreeImposedSpellTheSpellIsRefused) {
    construit(QStringLiteral("Duskblade"));
    const int r = ligne(1, QStringLiteral("Lumière céleste"));
    ASSERT_GE(r, 1);
    // Column 2 of its row is green in the class list.
    ASSERT_EQ(f().vsSortClasse(1).couleurTexte(r, 2), ui::couleur::Vert);
    EXPECT_FALSE(ajoute(QStringLiteral("Lumière céleste")));
    EXPECT_TRUE(
        dernierMessage().startsWith(QStringLiteral("Le personnage n'a aucun sort imposé, or pour obtenir")));
    // The refusal names the imposed spell and its level.
    EXPECT_TRUE(dernierMessage().endsWith(QStringLiteral("Sort de Niv 2\r\n      Rayon divin\r\n")));
}

TEST_F(Angelique, AFreeImposedSpellLetsItInWithoutACount) {
    // Rayon divin known in another class counts as the free imposed spell of level 2.
    connu(QStringLiteral("Magicien"), QStringLiteral("Rayon divin"), QStringLiteral("2"));
    // Sort 1 fills the Duskblade's one level-1 place, yet Lumière céleste is still added with no
    // message: it is not counted.
    connu(QStringLiteral("Duskblade"), QStringLiteral("Sort 1"), QStringLiteral("1"));
    sortsDe(u"Duskblade", QStringLiteral("Sort "), 1, 1);
    construit(QStringLiteral("Duskblade"));
    EXPECT_TRUE(ajoute(QStringLiteral("Lumière céleste"))) << "a free imposed spell of level 2";
    EXPECT_TRUE(dialogues.messages.empty());
}

} // namespace
