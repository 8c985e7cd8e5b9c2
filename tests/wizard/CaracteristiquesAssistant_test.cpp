#include "wizard/CaracteristiquesAssistant.h"

#include "ReglesAssistant.h"

#include "platform/vb/Error.h"

#include <functional>
#include <gtest/gtest.h>

using namespace wizard;

namespace {

struct PageCaracteristiques : wizardtest::AppliAssistant {
    CaracteristiquesAssistant page{fenetre, *app, CmbRace, CmbArchetype};

    QString base(int c) { return page.score(c, 0).Text(); }
    QString points(int i) { return page.fldnPoints(i).Text(); }
    // Base scores and a budget set as the user would leave them, then the page shown.
    void etat(std::initializer_list<int> scores, const QString& budget) {
        int c = 0;
        for (int s : scores)
            page.score(c++, 0).setText(QString::number(s));
        page.fldnPoints(1).setText(budget);
        page.ActualiseCarac(6);
    }
};

} // namespace

TEST(CoutCaracteristique, TableDesCouts) {
    const std::pair<int, int> cas[] = {{0, -8},  {7, -1},  {8, 0},   {10, 2},  {14, 6},  {15, 8}, {16, 10},
                                       {17, 13}, {18, 16}, {19, 20}, {20, 24}, {21, 13}, {30, 22}};
    for (auto [score, cout] : cas)
        EXPECT_EQ(PointCarac(score), cout) << score;
}

TEST(CoutCaracteristique, QuatreDesSixGardeLesTroisMeilleurs) {
    vb::ScriptedRandom rnd{0.0, 0.99, 0.99, 0.99, 0.4, 0.2, 0.7, 0.2};
    EXPECT_EQ(QuatreDesSix(rnd), 18); // 1, 6, 6, 6
    EXPECT_EQ(QuatreDesSix(rnd), 10); // 3, 2, 5, 2: one 2 dropped
    EXPECT_EQ(rnd.remaining(), 0u);
}

TEST_F(PageCaracteristiques, EtatInitialPuisPagePresentee) {
    EXPECT_EQ(base(0), QStringLiteral("8"));
    EXPECT_EQ(points(1), QStringLiteral("32"));
    EXPECT_TRUE(page.fldnPoints(1).Locked());
    EXPECT_TRUE(page.score(3, 1).Text().isEmpty());
    EXPECT_TRUE(page.fldstrDescriptionCarac.Text().isEmpty());
    page.ActualiseCarac(6);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(page.score(c, 1).Text(), QStringLiteral("8"));
        EXPECT_EQ(page.score(c, 2).Text(), QStringLiteral("-1"));
    }
    EXPECT_EQ(points(0), QStringLiteral("0"));
    EXPECT_EQ(points(2), QStringLiteral("32"));
    // The controls are the wizard's, under their own names.
    EXPECT_EQ(fenetre.controle(QStringLiteral("fldnInt"), 1), &page.score(3, 1));
    EXPECT_EQ(page.Carac(7).Caption(), QStringLiteral("Score modifié"));
    EXPECT_EQ(page.NombrePoints(0).Caption(), QStringLiteral("&4D6"));
}

TEST_F(PageCaracteristiques, QuatreD6NeLaissePlusAucunPoint) {
    page.ActualiseCarac(6);
    des({6, 6, 6, 1, 1, 2, 3, 4, 5, 5, 5, 5, 2, 2, 2, 2, 6, 5, 4, 3, 3, 3, 3, 6});
    page.NombrePoints(0).clic();
    const char* attendus[6] = {"18", "9", "15", "6", "15", "12"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(base(c), QString::fromLatin1(attendus[c])) << c;
    EXPECT_EQ(appli.rnd.remaining(), 0u);
    // 16 + 1 + 8 - 2 + 8 + 4
    EXPECT_EQ(points(0), QStringLiteral("35"));
    EXPECT_EQ(points(1), QStringLiteral("35"));
    EXPECT_EQ(points(2), QStringLiteral("0"));
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), CaracteristiquesAssistant::texteMethode(0));
    EXPECT_TRUE(page.fldnPoints(1).Locked()); // the lock is left as it was
}

TEST_F(PageCaracteristiques, MonstreDonneQuinzeSurQuinze) {
    etat({18, 18, 18, 18, 18, 18}, QStringLiteral("32"));
    page.ModeManuel.clic();
    EXPECT_FALSE(page.fldnPoints(1).Locked());
    page.NombrePoints(1).clic();
    const char* attendus[6] = {"11", "11", "11", "10", "10", "10"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(base(c), QString::fromLatin1(attendus[c]));
    EXPECT_EQ(points(0), QStringLiteral("15"));
    EXPECT_EQ(points(1), QStringLiteral("15"));
    EXPECT_EQ(points(2), QStringLiteral("0"));
    EXPECT_TRUE(page.fldnPoints(1).Locked());
    EXPECT_EQ(page.ModeManuel.Value(), 0);
    const QStringList lignes = page.fldstrDescriptionCarac.Text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0], QStringLiteral("Le tirage standart."));
    EXPECT_EQ(lignes[2], QStringLiteral("Tirage simple."));
}

TEST_F(PageCaracteristiques, LesAutresMethodesNeChangentQueLeBudget) {
    const std::pair<int, const char*> cas[] = {{2, "25"}, {3, "32"}, {4, "38"}};
    for (auto [methode, budget] : cas) {
        etat({14, 12, 10, 8, 8, 8}, QStringLiteral("10"));
        page.NombrePoints(methode).clic();
        EXPECT_EQ(base(0), QStringLiteral("14"));
        EXPECT_EQ(base(1), QStringLiteral("12"));
        EXPECT_EQ(points(1), QString::fromLatin1(budget));
        EXPECT_EQ(points(0), QStringLiteral("12"));
        EXPECT_EQ(points(2), QString::number(QString::fromLatin1(budget).toInt() - 12));
        EXPECT_EQ(page.fldstrDescriptionCarac.Text(), CaracteristiquesAssistant::texteMethode(methode));
        EXPECT_TRUE(page.fldnPoints(1).Locked());
    }
}

TEST_F(PageCaracteristiques, HausseSelonLesPointsRestants) {
    struct Cas {
        int depart;
        int reste; // points left before the raise
        int attendu;
    };
    const Cas cas[] = {
        {14, 2, 15},  {14, 1, 14}, // 14 -> 15 costs 2
        {16, 3, 17},  {16, 2, 16}, // 16 -> 17 costs 3
        {18, 10, 18},              // 18 stays 18
        {20, 0, 18},               // a typed 20 comes down to 18 and gives back 8
        {8, 0, 8},                 // nothing left: ignored
        {7, 1, 8},
    };
    for (const Cas& k : cas) {
        const int budget = PointCarac(k.depart) + k.reste;
        etat({k.depart, 8, 8, 8, 8, 8}, QString::number(budget));
        page.fldstrDescriptionCarac.setText(QString());
        page.AugmenteCarac(0);
        EXPECT_EQ(base(0), QString::number(k.attendu)) << k.depart << " " << k.reste;
        EXPECT_EQ(points(2), QString::number(budget - PointCarac(k.attendu))) << k.depart;
        // The ability's description is shown, whether or not the score changed.
        EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QStringLiteral("La force physique.")) << k.depart;
    }
}

TEST_F(PageCaracteristiques, BaisseJamaisSousZero) {
    etat({8, 0, 8, 8, 8, 8}, QStringLiteral("32"));
    EXPECT_EQ(points(2), QStringLiteral("40")); // a score of 0 gives back 8
    page.DiminueCarac(0);
    EXPECT_EQ(base(0), QStringLiteral("7"));
    EXPECT_EQ(points(2), QStringLiteral("41"));
    page.DiminueCarac(1);
    EXPECT_EQ(base(1), QStringLiteral("0"));
    EXPECT_EQ(points(2), QStringLiteral("41"));
}

TEST_F(PageCaracteristiques, NormalisationDesScoresEtDuBudget) {
    const std::pair<const char*, const char*> cas[] = {{"12.5", "12"},    {"13.5", "14"}, {"-3", "0"},
                                                       {"abc", "0"},      {"", "0"},      {"15 ans", "15"},
                                                       {"99999", "32767"}};
    for (auto [saisi, attendu] : cas) {
        page.score(2, 0).setText(QString::fromLatin1(saisi));
        page.ValideCarac();
        EXPECT_EQ(base(2), QString::fromLatin1(attendu)) << saisi;
    }
    // Under a decimal comma the comma reads as the point does, never cut: a half still goes to the even
    // score.
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    for (auto [saisi, attendu] : {std::pair{"14,5", "14"}, {"15,5", "16"}, {"15.5", "16"}}) {
        page.score(2, 0).setText(QString::fromLatin1(saisi));
        page.ValideCarac();
        EXPECT_EQ(base(2), QString::fromLatin1(attendu)) << saisi;
    }
    page.fldnPoints(1).setText(QStringLiteral("30,5"));
    page.ValideCarac();
    EXPECT_EQ(points(1), QStringLiteral("30,5"));
    testsupport::SeparatorGuard pointAgain(QLatin1Char('.')); // takes over from the comma
    page.fldnPoints(1).setText(QStringLiteral("30.5"));
    EXPECT_EQ(points(1), QStringLiteral("30.5")); // a fraction stays
    page.fldnPoints(1).setText(QString());
    EXPECT_EQ(points(1), QStringLiteral("0")); // an emptied budget becomes 0 at once
}

// A budget with a fraction, under either separator: the points left are the budget less what the scores
// cost, fraction included, and a raise reads the points left the page wrote.
TEST_F(PageCaracteristiques, UnBudgetFractionnaireSeLitEntierSousChaqueSeparateur) {
    for (const QChar separateur : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::SeparatorGuard guard(separateur);
        const auto texte = [&](const char* chiffre) {
            return QString::fromLatin1(chiffre).replace(QLatin1Char('.'), separateur);
        };
        etat({8, 8, 8, 8, 8, 8}, texte("1.5"));
        EXPECT_EQ(points(1), texte("1.5")) << separateur.toLatin1();
        EXPECT_EQ(points(2), texte("1.5")) << separateur.toLatin1();
        page.AugmenteCarac(0); // 8 -> 9 costs 1
        EXPECT_EQ(base(0), QStringLiteral("9")) << separateur.toLatin1();
        EXPECT_EQ(points(2), texte("0.5")) << separateur.toLatin1();
        page.AugmenteCarac(0); // 9 -> 10 costs 1 more than the half left
        EXPECT_EQ(base(0), QStringLiteral("9")) << separateur.toLatin1();
        EXPECT_EQ(points(2), texte("0.5")) << separateur.toLatin1();
    }
}

// Typing a base score recomputes its modified score, its modifier and the points at once; the box keeps
// the text as typed, which "Suivant" normalises later.
TEST_F(PageCaracteristiques, UnScoreSaisiRecalculeAussitot) {
    struct Cas {
        const char *race, *saisi, *modifie, *modificateur, *depense, *reste;
    };
    const Cas cas[] = {
        {"Humain", "12", "12", "1", "4", "28"},
        {"Humain", "12.5", "12", "1", "4", "28"}, // read as the normalisation will make it
        {"Humain", "13.5", "14", "2", "6", "26"},
        {"Humain", "18", "18", "4", "16", "16"},
        {"Humain", "20", "20", "5", "24", "8"},
        {"Humain", "", "0", "-5", "-8", "40"}, // an emptied box counts as 0
        {"Humain", "abc", "0", "-5", "-8", "40"},
        {"Humain", "7", "7", "-2", "-1", "33"},
        {"Demi-orque", "12", "14", "2", "4", "28"}, // the race's +2 to Force
    };
    for (const Cas& k : cas) {
        CmbRace.setText(QString::fromUtf8(k.race));
        etat({8, 8, 8, 8, 8, 8}, QStringLiteral("32"));
        page.score(0, 0).setText(QString::fromLatin1(k.saisi));
        EXPECT_EQ(base(0), QString::fromLatin1(k.saisi)) << k.saisi; // not rewritten while typed
        EXPECT_EQ(page.score(0, 1).Text(), QString::fromLatin1(k.modifie)) << k.race << " " << k.saisi;
        EXPECT_EQ(page.score(0, 2).Text(), QString::fromLatin1(k.modificateur)) << k.race << " " << k.saisi;
        EXPECT_EQ(points(0), QString::fromLatin1(k.depense)) << k.saisi;
        EXPECT_EQ(points(2), QString::fromLatin1(k.reste)) << k.saisi;
        // The other abilities are left as they were.
        EXPECT_EQ(page.score(1, 1).Text(), QStringLiteral("8")) << k.saisi;
    }
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

// Six scores typed one after the other, as a new user fills the page: 32 points spent, none left, with no
// arrow touched.
TEST_F(PageCaracteristiques, SixScoresSaisisNeLaissentAucunPoint) {
    page.ActualiseCarac(6);
    const char* saisis[6] = {"16", "14", "14", "13", "12", "9"};
    for (int c = 0; c < 6; ++c) {
        // Typed a character at a time: the first digit alone passes through the box.
        page.score(c, 0).setText(QString::fromLatin1(saisis[c]).left(1));
        page.score(c, 0).setText(QString::fromLatin1(saisis[c]));
    }
    EXPECT_EQ(points(0), QStringLiteral("32"));
    EXPECT_EQ(points(2), QStringLiteral("0"));
    const char* modificateurs[6] = {"3", "2", "2", "1", "1", "-1"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(page.score(c, 2).Text(), QString::fromLatin1(modificateurs[c])) << c;
    // The normalisation afterwards changes nothing of it.
    page.ActualiseCarac(6);
    EXPECT_EQ(points(2), QStringLiteral("0"));
}

TEST_F(PageCaracteristiques, AjustementsDeRaceEtDArchetype) {
    CmbRace.setText(QStringLiteral("Demi-orque"));
    CmbArchetype.setText(QStringLiteral("Demi-céleste"));
    etat({8, 8, 8, 5, 11, 12}, QStringLiteral("32"));
    const char* modifies[6] = {"14", "10", "12", "5", "15", "14"};
    const char* modificateurs[6] = {"2", "0", "1", "-3", "2", "2"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(page.score(c, 1).Text(), QString::fromLatin1(modifies[c])) << c;
        EXPECT_EQ(page.score(c, 2).Text(), QString::fromLatin1(modificateurs[c])) << c;
    }
    // A low modified score rounds its modifier down.
    CmbArchetype.setText(QString());
    const std::pair<int, const char*> cas[] = {{11, "-1"}, {9, "-2"}, {3, "-5"}};
    for (auto [intelligence, modificateur] : cas) {
        page.score(3, 0).setText(QString::number(intelligence));
        page.ActualiseCarac(3);
        EXPECT_EQ(page.score(3, 2).Text(), QString::fromLatin1(modificateur)) << intelligence;
    }
}

TEST_F(PageCaracteristiques, UneRaceAbsenteNAjouteRien) {
    CmbRace.setText(QStringLiteral("Inconnue"));
    page.ActualiseCarac(6);
    EXPECT_EQ(page.score(0, 1).Text(), QStringLiteral("8"));
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

TEST_F(PageCaracteristiques, FlechesHaussentEtBaissentDUnPoint) {
    page.ActualiseCarac(6);
    ui::ScrollBar& spin = page.SpinComp(4);
    spin.pas(-1); // upper arrow
    EXPECT_EQ(base(4), QStringLiteral("9"));
    spin.pas(-1);
    EXPECT_EQ(base(4), QStringLiteral("10"));
    spin.pas(1); // lower arrow
    EXPECT_EQ(base(4), QStringLiteral("9"));
    spin.pas(1);
    spin.pas(1);
    EXPECT_EQ(base(4), QStringLiteral("7"));
    EXPECT_EQ(points(2), QStringLiteral("33"));
}

TEST_F(PageCaracteristiques, Descriptions) {
    page.Carac(1).clic();
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QStringLiteral("L'adresse."));
    page.Carac(4).clic(); // an empty description
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QString());
    page.Carac(1).clic();
    page.Carac(5).clic(); // no row at all
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QString());
    page.Carac(6).clic();
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), CaracteristiquesAssistant::texteScoreBase);
    page.Carac(7).clic();
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(),
              QStringLiteral("Les caractéristiques modifiées par la race Humain."));
    CmbArchetype.setText(QStringLiteral("Demi-céleste"));
    page.Carac(7).clic();
    EXPECT_EQ(
        page.fldstrDescriptionCarac.Text(),
        QStringLiteral("Les caractéristiques modifiées par la race Humain et de l'archétype Demi-céleste."));
    page.Carac(8).clic();
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QStringLiteral("Le modificateur s'ajoute aux jets."));
}

TEST_F(PageCaracteristiques, ApresUnRecalculLaDerniereCaracteristiqueChangeeEstDecrite) {
    page.ActualiseCarac(6);
    page.score(0, 0).setText(QStringLiteral("10"));
    page.score(3, 0).setText(QStringLiteral("11"));
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QStringLiteral("La mémoire.")); // the last one typed
    // A race adding 1 everywhere changes every modified score, but only Intelligence's modifier (0 to 1).
    CmbRace.setText(QStringLiteral("L'Autre"));
    page.Carac(6).clic();
    page.ActualiseCarac(6);
    // Modified scores are written first, then modifiers: Intelligence's modifier changed last.
    EXPECT_EQ(page.fldstrDescriptionCarac.Text(), QStringLiteral("La mémoire."));
}

TEST_F(PageCaracteristiques, UneTableAbsenteEstSignaleeSansFermerLaPage) {
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral("DROP TABLE Caracteristiques"));
    page.Carac(0).clic();
    ASSERT_EQ(appli.dialogues.messages.size(), 1u);
    EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Critical);
    // A chain of events reports its failure once.
    page.SpinComp(0).pas(-1);
    EXPECT_EQ(appli.dialogues.messages.size(), 2u);
}

TEST_F(PageCaracteristiques, LaFenetrePeutDeclarerLesControlesEtRelierLesEvenements) {
    // A window that declares the page's controls itself, then connects their events.
    ui::Formulaire autre{QStringLiteral("frmAssistant")};
    ui::TextBox& base = autre.ajoute<ui::TextBox>(QStringLiteral("fldnFor"), 0);
    ui::Label& force = autre.ajoute<ui::Label>(QStringLiteral("Carac"), 0);
    CaracteristiquesAssistant seule{autre, *app, CmbRace, CmbArchetype, false};
    EXPECT_EQ(&seule.score(0, 0), &base);
    EXPECT_EQ(&seule.Carac(0), &force);
    EXPECT_EQ(base.Text(), QStringLiteral("8"));
    force.clic();
    seule.NombrePoints(1).clic();
    EXPECT_EQ(seule.fldstrDescriptionCarac.Text(), QString()); // nothing connected
    EXPECT_EQ(base.Text(), QStringLiteral("8"));
    seule.NombrePoints_Click(1);
    EXPECT_EQ(base.Text(), QStringLiteral("11"));

    // A control of another kind under a page's name is refused.
    ui::Formulaire mauvaise{QStringLiteral("frmAssistant")};
    mauvaise.ajoute<ui::Label>(QStringLiteral("ModeManuel"));
    EXPECT_THROW((CaracteristiquesAssistant{mauvaise, *app, CmbRace, CmbArchetype, false}), vb::Error);
}

// Without a rules database the page's events fail as any other event does: one box each, the page kept.
TEST_F(PageCaracteristiques, SansBaseDeReglesChaqueEvenementSignaleSonErreur) {
    page.ActualiseCarac(6);
    app->BaseRegles.reset();
    const std::pair<const char*, std::function<void()>> evenements[] = {
        {"description d'une caractéristique", [&] { page.Carac(0).clic(); }},
        {"score de base changé", [&] { page.score(1, 0).setText(QStringLiteral("12")); }},
        {"flèche", [&] { page.SpinComp(2).pas(-1); }},
    };
    for (const auto& [quoi, evenement] : evenements) {
        appli.dialogues.messages.clear();
        evenement();
        ASSERT_EQ(appli.dialogues.messages.size(), 1u) << quoi;
        EXPECT_EQ(appli.dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical) << quoi;
        EXPECT_TRUE(appli.dialogues.messages[0].texte.contains(QStringLiteral("Objet requis"))) << quoi;
        EXPECT_TRUE(appli.dialogues.messages[0].texte.contains(QStringLiteral("(424 )"))) << quoi;
    }
    EXPECT_EQ(base(0), QStringLiteral("8"));
}
