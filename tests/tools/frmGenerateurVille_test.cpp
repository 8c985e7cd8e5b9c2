/*
 * Tests the town generator window: from a name, a population, a kind of community, a tax rate and
 * a tithe rate it writes a report with income, power centres, NPCs, the commander of the guard and
 * the mix of races, taking every die from the application's random source. The fixture builds an
 * application around a random source scripted by draw rank and a recording printer, then opens the
 * window on it. Tests either fill the fields and click generate, then compare the report's
 * CRLF-separated lines, or call the window's helper methods directly. Draw counts show how many
 * dice each step uses.
 */
#include "tools/frmGenerateurVille.h"

#include "platform/ui/Imprimante.h"
#include "support/Decimales.h"
#include "tools/OutilsFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tools::frmGenerateurVille;

namespace {

// Draws by rank: the scripted values first, then a value for each further rank; counts every draw.
class TiragesParRang : public vb::RandomSource {
public:
    // The rank is taken and the count raised before a value is returned, so a draw that throws
    // from `ensuite` is still counted.
    double next() override {
        const int rang = tirages++;
        if (rang < int(script.size())) return script[std::size_t(rang)];
        return ensuite(rang);
    }
    // Reseeding is ignored, so nothing the window does can shift the script out of place.
    void reseed(double) override {}
    std::vector<double> script;
    // Tests treat 0.0 as a die showing 1; this is the value used when no script and no `ensuite`
    // are set.
    std::function<double(int)> ensuite = [](int) { return 0.0; };
    // Tests set this back to 0 before each generation so that `ensuite` ranks, and the expected
    // counts, start again from the first draw.
    int tirages = 0;
};

// The value that makes a die of `faces` faces show `k`.
double face(int k, int faces) {
    // Takes the middle of the k-th of `faces` equal slices of [0, 1), away from both edges:
    // face(5, 20) is 4.5 / 20 = 0.225, which lies inside [0.20, 0.25).
    return (k - 0.5) / faces;
}

class Ville : public outilstest::Outils {
protected:
    // Members are destroyed in reverse order, so the window goes first, then the application, and
    // only then the random source and printer they were built on.
    TiragesParRang tirages;
    ui::ImprimanteEnregistree imprimante;
    std::unique_ptr<shell::Application> appVille;
    std::unique_ptr<frmGenerateurVille> f;
    // Declared after the window: the system's is back before the window goes.
    testsupport::SeparatorGuard comma{QLatin1Char(',')};

    // The base set-up runs first because it prepares the folders, dialogs and clock passed to the
    // application; Form_Load runs before any test, so the window starts with its opening contents.
    void SetUp() override {
        Outils::SetUp();
        appVille = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()},
                                                        dialogues, horloge, tirages);
        f = std::make_unique<frmGenerateurVille>(*appVille, imprimante);
        f->Form_Load();
    }

    // Fills the five inputs and clicks generate. It returns whatever the output field then holds,
    // which stays at the previous text when a check refuses the input.
    QString genere(const QString& nom, const QString& population, const QString& type = u"Isolée"_s,
                   const QString& impot = u"0"_s, const QString& dime = u"0"_s) {
        f->fldstrnom.setText(nom);
        f->fldnPopulation.setText(population);
        f->CmbType.setText(type);
        f->fldnImpot.setText(impot);
        f->fldnDime.setText(dime);
        f->cmdGenerer_Click();
        return f->fldstrSortie.Text();
    }
    // The report joins its lines with CRLF and ends with one, so the last element of the split is
    // always empty.
    static QStringList lignes(const QString& rapport) { return rapport.split(u"\r\n"_s); }
};

TEST_F(Ville, GoldenReportOfAHamlet) {
    // Exactly 29 values, consumed in the order the window draws them for a hamlet of 100.
    tirages.script = {
        face(5, 20),   face(10, 20), face(20, 20),
        face(64, 100),                           // power centre: two d20, monstrous d20, alignment
        face(70, 100),                           // commander: the second fighter
        face(6, 6),                              // Adepte 1d6 - 2
        face(2, 4),                              // Barbare: 0, no line
        face(3, 6),                              // Barde
        face(20, 20),  face(1, 6),               // Druide: the rural d20 gives + 10
        face(4, 4),                              // Ensorceleur
        face(4, 4),    face(4, 4),   face(4, 4), // Expert 3d4
        face(1, 4),    face(1, 4),   face(1, 4),
        face(1, 4),                // Gens du peuple 4d4
        face(8, 8),                // Guerrier
        face(1, 4),    face(2, 4), // Homme d'armes 2d4
        face(1, 4),                // Magicien: -1, no line
        face(3, 4),                // Moine
        face(4, 4),                // Noble
        face(3, 3),                // Paladin
        face(2, 6),                // Prêtre: 0, no line
        face(19, 20),  face(3, 3), // Rôdeur: no rural bonus
        face(5, 8),                // Roublard
    };
    // Any draw past the script throws, naming its rank, so one extra die fails the test.
    tirages.ensuite = [](int rang) -> double { throw std::runtime_error("draw " + std::to_string(rang)); };
    // Worked figures for 100 inhabitants: 300 Po of revenue, 30 of it in gold; a tax of 10 takes 3
    // + 27 = 30, and a tithe of 5 takes 1.5 + 13.5 = 15, printed with the comma separator.
    const QString attendu =
        QStringList{
            u"Castelnau, Hameau de 100 habitants."_s,
            u"Limite financière : 100 Po"_s,
            u"Liquidite disponible : 500 Po"_s,
            QString(),
            u"Les revenus"_s,
            u"Revenus en or : 30 Po/mois"_s,
            u"Revenus en matières premières : 270 Po/mois"_s,
            u"Revenus totaux : 300 Po/mois"_s,
            QString(),
            u"Les impôts"_s,
            u"Impôts en or : 3 Po/mois"_s,
            u"Impôts en matières premières : 27 Po/mois"_s,
            u"Impôts totaux : 30 Po/mois"_s,
            QString(),
            u"La dîme"_s,
            u"Dîme en or : 1,5 Po/mois"_s,
            u"Dîme en matières premières : 13,5 Po/mois"_s,
            u"Dîme totaux : 15 Po/mois"_s,
            QString(),
            u"Les instances"_s,
            u"Traditionnel et influence monstrueuse d'alignement Chaotique neutre"_s,
            QString(),
            u"Les Pnjs"_s,
            u"Adepte : 1 de niveau 4, 2 de niveau 2"_s,
            u"Barde : 1 de niveau 1"_s,
            u"Druide : 1 de niveau 9, 2 de niveau 5, 4 de niveau 3, 8 de niveau 2, 16 de niveau 1"_s,
            u"Ensorceleur : 1 de niveau 2, 2 de niveau 1"_s,
            u"Expert : 1 de niveau 10, 2 de niveau 5, 4 de niveau 3, 8 de niveau 2"_s,
            u"Gens du peuple : 1 de niveau 2"_s,
            u"Guerrier : 1 de niveau 6, 2 de niveau 3, 4 de niveau 2, 8 de niveau 1"_s,
            u"Homme d'armes : 1 de niveau 1"_s,
            u"Moine : 1 de niveau 1"_s,
            u"Noble : 1 de niveau 2"_s,
            u"Paladin : 1 de niveau 1"_s,
            u"Rôdeur : 1 de niveau 1"_s,
            u"Roublard : 1 de niveau 3, 2 de niveau 2, 4 de niveau 1"_s,
            QString(),
            u"Les classes de Pnj de niveau 1"_s,
            u"Gens du peuple : 17"_s, // the rest is 100 - 81 NPCs
            u"Homme d'armes : 0"_s,
            u"Expert : 0"_s,
            u"Adepte : 0"_s,
            u"Noble : 0"_s,
            QString(),
            u"Commandant de la garde/prévôt"_s,
            u"Deuxième guerrier de la communauté 3"_s,
            QString(),
            u"Mélange de races"_s,
            u"Humains : 96"_s,
            u"Halfelins : 2"_s,
            u"Elfes : 1"_s,
            u"Autres races : 1"_s,
            QString(),
            QString(),
        }
            .join(u"\r\n"_s);
    EXPECT_EQ(genere(u"Castelnau"_s, u"100"_s, u"Isolée"_s, u"10"_s, u"5"_s), attendu);
    // All 29 scripted values were used, and no more.
    EXPECT_EQ(tirages.tirages, 29);
    EXPECT_TRUE(messages().isEmpty());
}

// Each pair of cases sits on either side of a size bound, for example 80 is still a Lieu dit and
// 81 is a Hameau.
TEST_F(Ville, SizeClassBounds) {
    struct Cas {
        int32_t population;
        QString type;
        int32_t limite;
        int instances;
    } cas[] = {
        {-10, u"Lieu dit"_s, 0, 1},           {0, u"Lieu dit"_s, 0, 1},
        {80, u"Lieu dit"_s, 40, 1},           {81, u"Hameau"_s, 100, 1},
        {400, u"Hameau"_s, 100, 1},           {401, u"Village"_s, 200, 1},
        {900, u"Village"_s, 200, 1},          {901, u"Bourg"_s, 800, 1},
        {2000, u"Bourg"_s, 800, 1},           {2001, u"Ville"_s, 3000, 1},
        {5000, u"Ville"_s, 3000, 1},          {5001, u"Grande ville"_s, 15000, 2},
        {12000, u"Grande ville"_s, 15000, 2}, {12001, u"Cité"_s, 40000, 3},
        {25000, u"Cité"_s, 40000, 3},         {25001, u"Métropole"_s, 100000, 4},
    };
    // Every die at its highest: a centre rolls "Magique", but a negative population's centre rolls 0 and
    // "Traditionnel" draws the monstrous d20 instead of the second d20.
    tirages.ensuite = [](int) { return 0.99; };
    for (const Cas& c : cas) {
        EXPECT_EQ(f->TypeVille(c.population), c.type) << c.population;
        EXPECT_EQ(f->LimiteFinanciere(c.population), c.limite) << c.population;
        // Reset so that only the draws made by Instances are counted.
        tirages.tirages = 0;
        const QString centres = f->Instances(c.population);
        // Each centre's line holds " d'alignement " once, so counting it counts centres.
        EXPECT_EQ(centres.count(u" d'alignement "_s), c.instances) << c.population;
        // One d20, one more for each bound passed, then the d100 of the alignment, per centre.
        int bornes = 0;
        for (int32_t borne : {80, 400, 900, 2000, 5000, 12000, 25000})
            bornes += c.population > borne;
        // Example: 2001 passes four bounds, so its one centre takes 2 + 4 = 6 draws; 25001 passes
        // all seven and has four centres, giving 4 × 9 = 36.
        EXPECT_EQ(tirages.tirages, c.instances * (2 + bornes)) << c.population;
    }
}

// Each figure is rounded alone and ties go to the even number, so gold plus raw materials need not
// equal the revenue.
TEST_F(Ville, EconomyRoundsEachFigureOnItsOwn) {
    struct Cas {
        int32_t population, revenu, or_, premiere, liquidite;
    } cas[] = {
        {1, 2, 0, 2, 2}, // 2.5 to the even 2
        {3, 8, 0, 7, 6}, // 7.5 to 8, 0.375 to 0, 7.125 to 7: the parts add up to 7
        {2001, 11006, 4402, 6603, 300150},
        {1170, 5265, 1580, 3685, 46800}, // 1170 x 4.5 x 0.7 is 3685.4999... in double precision
        {-10, -25, -1, -24, -20},
        {429496, 4294960, 3435968, 858992, 2147480000},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(f->Revenu(c.population), c.revenu) << c.population;
        EXPECT_EQ(f->RevenuOr(c.population), c.or_) << c.population;
        EXPECT_EQ(f->RevenuPremiere(c.population), c.premiere) << c.population;
        EXPECT_EQ(f->LiquiditeDisponible(c.population), c.liquidite) << c.population;
    }
}

TEST_F(Ville, TaxAndTitheUnderACommaSeparatorAndPopulationAsTyped) {
    // 1000 inhabitants give 4500 Po of revenue: a tax of 10 takes 450, 30% of it in gold; "12,5"
    // is read as 12.5 under the comma separator and gives 562.5.
    const QStringList rapport = lignes(genere(u"Ys"_s, u"1000"_s, u"Isolée"_s, u"10"_s, u"12,5"_s));
    EXPECT_EQ(rapport.mid(10, 3),
              (QStringList{u"Impôts en or : 135 Po/mois"_s, u"Impôts en matières premières : 315 Po/mois"_s,
                           u"Impôts totaux : 450 Po/mois"_s}));
    EXPECT_EQ(rapport.mid(15, 3),
              (QStringList{u"Dîme en or : 168,75 Po/mois"_s, u"Dîme en matières premières : 393,75 Po/mois"_s,
                           u"Dîme totaux : 562,5 Po/mois"_s}));
    // The heading repeats the population exactly as typed, while the figures use it rounded half
    // to even: 12.5 gives 12 inhabitants and 13.5 gives 14.
    EXPECT_EQ(lignes(genere(u"Ys"_s, u"12,5"_s))[0], u"Ys, Lieu dit de 12,5 habitants."_s);
    EXPECT_EQ(lignes(genere(u"Ys"_s, u"12,5"_s))[2], u"Liquidite disponible : 24 Po"_s); // 12 inhabitants
    EXPECT_EQ(lignes(genere(u"Ys"_s, u"13,5"_s))[2], u"Liquidite disponible : 28 Po"_s); // 14
    // The name is kept as typed, with its leading spaces; only a name made entirely of blanks is
    // refused.
    EXPECT_EQ(lignes(genere(u"  Ys"_s, u"1"_s))[0], u"  Ys, Lieu dit de 1 habitants."_s);
}

TEST_F(Ville, InitialContentsAreRefusedAndAPlaceOfOneHasNegativeLevelOneCounts) {
    // The window opens on a population of 0, which draws nothing.
    EXPECT_EQ(genere(f->fldstrnom.Text(), f->fldnPopulation.Text()), QString());
    EXPECT_EQ(messages(), QStringList{u"La population doit être comprise entre 1 et 429496 habitants"_s});
    // The refusal comes before any die is drawn.
    EXPECT_EQ(tirages.tirages, 0);

    // Every die shows 1: the power centre rolls 0; of the NPC classes (modifier -3) only "Gens du peuple"
    // reaches a level (4d4 - 3), so the rest is 1 - 1.
    const QString rapport = genere(u"Nom"_s, u"1"_s);
    const QStringList l = lignes(rapport);
    EXPECT_EQ(l[0], u"Nom, Lieu dit de 1 habitants."_s);
    EXPECT_EQ(l.mid(1, 2), (QStringList{u"Limite financière : 40 Po"_s, u"Liquidite disponible : 2 Po"_s}));
    EXPECT_EQ(l.mid(5, 3),
              (QStringList{u"Revenus en or : 0 Po/mois"_s, u"Revenus en matières premières : 2 Po/mois"_s,
                           u"Revenus totaux : 2 Po/mois"_s}));
    // With every die at 1, the single centre is traditional and lawful good.
    EXPECT_EQ(l[20], u"Traditionnel d'alignement Loyal bon"_s);
    EXPECT_EQ(l.mid(23, 8),
              (QStringList{u"Gens du peuple : 1 de niveau 1"_s, QString(),
                           u"Les classes de Pnj de niveau 1"_s, u"Gens du peuple : 0"_s,
                           u"Homme d'armes : 0"_s, u"Expert : 0"_s, u"Adepte : 0"_s, u"Noble : 0"_s}));
    // Every count in the race mix rounds to 0 for a single inhabitant.
    EXPECT_TRUE(rapport.endsWith(u"Humains : 0\r\nHalfelins : 0\r\nElfes : 0\r\nAutres races : 0\r\n\r\n"_s));

    // A Guerrier whose level roll gives 5 adds 1 + 2 + 4 + 8 = 15 NPCs, leaving a rest of -15.
    tirages.tirages = 0;
    tirages.ensuite = [](int rang) { return rang == 17 ? face(8, 8) : 0.0; }; // the Guerrier's 1d8 - 3
    const QStringList n = lignes(genere(u"Nom"_s, u"1"_s));
    // The Guerrier line comes right after the Gens du peuple line at index 23, which shifts the
    // level-1 block down by one.
    EXPECT_EQ(n[24], u"Guerrier : 1 de niveau 5, 2 de niveau 3, 4 de niveau 2, 8 de niveau 1"_s);
    EXPECT_EQ(n.mid(27, 5), (QStringList{u"Gens du peuple : -14"_s, u"Homme d'armes : -1"_s, u"Expert : -1"_s,
                                         u"Adepte : -1"_s, u"Noble : -1"_s}));
}

// Each case sets the commander's d100 and the fighters' levels, then checks which commander line
// the report picks.
TEST_F(Ville, CommanderOfTheGuard) {
    // Draw ranks in a "Lieu dit" whose dice show 1: 0-2 the power centre, 3 the commander, 17 the Guerrier's
    // 1d8, 18 and 19 the Homme d'armes' 2d4.
    struct Cas {
        int d100, guerrier, hommeArmes1, hommeArmes2;
        QString ligne;
    } cas[] = {
        {70, 5, 1, 1, u"Deuxième guerrier de la communauté 3"_s},
        {90, 5, 1, 1, u"Guerrier de plus haut niveau 5"_s},
        {70, 1, 1, 1,
         u"Il n'y a aucun guerrier ou homme d'armes dans cette communauté, choisir un autre PNJ"_s},
        {10, 5, 4, 4, u"Homme d'armes du plus haut niveau 5"_s},
        {10, 5, 1, 1,
         u"Il n'y a aucun guerrier ou homme d'armes dans cette communauté, choisir un autre PNJ"_s},
    };
    for (const Cas& c : cas) {
        tirages.tirages = 0;
        // Captures the current case by reference; the lambda is replaced before the next case, so
        // it never outlives `c`.
        tirages.ensuite = [&c](int rang) {
            switch (rang) {
            case 3:
                return face(c.d100, 100);
            case 17:
                // The Lieu dit rolls 1d8 - 3, so a Guerrier of level L needs the face L + 3.
                return face(c.guerrier + 3, 8);
            case 18:
                // Homme d'armes rolls 2d4 - 3: 4 + 4 gives level 5, while 1 + 1 gives -1 and no
                // Homme d'armes.
                return face(c.hommeArmes1, 4);
            case 19:
                return face(c.hommeArmes2, 4);
            default:
                return 0.0;
            }
        };
        const QString rapport = genere(u"Nom"_s, u"1"_s);
        // Checks the heading together with the full line that follows it, so a partial match
        // cannot pass.
        EXPECT_TRUE(rapport.contains(u"Commandant de la garde/prévôt\r\n"_s + c.ligne + u"\r\n"_s))
            << c.d100 << " " << rapport.toStdString();
    }
}

TEST_F(Ville, RuralBonusAndLevelRollsPerClass) {
    // A Métropole rolls every class four times and adds the counts; its top levels reach 28.
    tirages.ensuite = [](int) { return 0.999; };
    // 0.999 puts every die on its highest face; 30000 inhabitants make a Métropole.
    const QString rapport = genere(u"Lutèce"_s, u"30000"_s);
    EXPECT_TRUE(rapport.contains(
        u"\r\nGens du peuple : 4 de niveau 28, 8 de niveau 14, 16 de niveau 7, 32 de niveau 4, "
        u"64 de niveau 2\r\n"_s))
        << rapport.toStdString();
    // Hamlet: a druid whose d20 shows 20 rolls 1d6 + 8; a 19 leaves it at 1d6 - 2.
    for (auto [d20, ligne] :
         {std::pair{20, u"Druide : 1 de niveau 9, 2 de niveau 5, 4 de niveau 3, 8 de niveau 2, "
                        u"16 de niveau 1"_s},
          std::pair{19, QString()}}) {
        tirages.tirages = 0;
        // Hamlet ranks: 0-1 the centre's d20s, 2 the monstrous d20, 3 its alignment, 4 the commander,
        // 5 Adepte, 6 Barbare, 7 Barde, 8 the druid's d20, 9 its 1d6.
        tirages.ensuite = [d = d20](int rang) {
            return rang == 8 ? face(d, 20) : rang == 9 ? face(1, 6) : 0.0;
        };
        // 200 inhabitants make a Hameau, which gives the draw ranks listed above.
        const QString r = genere(u"Nom"_s, u"200"_s);
        // A Druide line appears only when its level is positive: 20 gives 1 + 8 = 9, while 19
        // gives 1 - 2 = -1 and no line.
        EXPECT_EQ(r.contains(u"\r\nDruide : "_s), !ligne.isEmpty());
        if (!ligne.isEmpty()) {
            EXPECT_TRUE(r.contains(ligne));
        }
    }
}

TEST_F(Ville, MixOfRacesByKind) {
    // Counts are rounded down: 150 × 9% = 13.5 gives 13 Halfelins, and −10 × 2% = −0.2 gives −1.
    EXPECT_EQ(f->RACE(u"Ouverte"_s, 150),
              u"Humains : 118\r\nHalfelins : 13\r\nElfes : 7\r\nNains : 4\r\nGnomes : 3\r\n"
              u"Demi-elfes : 1\r\nDemi-orques : 1\r\n"_s);
    EXPECT_EQ(f->RACE(u"Ouverte"_s, 1000), u"Humains : 790\r\nHalfelins : 90\r\nElfes : 50\r\nNains : 30\r\n"
                                           u"Gnomes : 20\r\nDemi-elfes : 10\r\nDemi-orques : 10\r\n"_s);
    EXPECT_EQ(f->RACE(u"Isolée"_s, -10),
              u"Humains : -10\r\nHalfelins : -1\r\nElfes : -1\r\nAutres races : -1\r\n"_s);
    EXPECT_EQ(f->RACE(u"Intégrée"_s, 100), u"Humains : 37\r\nHalfelins : 20\r\nElfes : 18\r\nNains : 10\r\n"
                                           u"Gnomes : 7\r\nDemi-elfes : 5\r\nDemi-orques : 3\r\n"_s);
    // A kind the method does not know gives an empty mix.
    EXPECT_EQ(f->RACE(u"Autre"_s, 100), QString());
}

// The checks run in the order name, population, tax, tithe, and each refusal leaves the old report
// in place and puts focus on the field at fault.
TEST_F(Ville, ChecksRefuseBeforeAnythingIsDrawn) {
    struct Cas {
        QString nom, population, impot, dime, message;
    } cas[] = {
        {u"   "_s, u"10"_s, u"0"_s, u"0"_s, u"Saisie d'un nom obligatoire"_s},
        {u"Ys"_s, u"dix"_s, u"0"_s, u"0"_s, u"Saisie d'une valeur numérique pour la population"_s},
        {u"Ys"_s, u"12.5"_s, u"0"_s, u"0"_s,
         u"Saisie d'une valeur numérique pour la population"_s}, // not the separator
        {u"Ys"_s, u"10"_s, u"x"_s, u"0"_s, u"Saisie d'une valeur numérique pour les impôts"_s},
        {u"Ys"_s, u"10"_s, u"0"_s, u""_s, u"Saisie d'une valeur numérique pour la dîme"_s},
        {u"Ys"_s, u"10"_s, u"1e306"_s, u"0"_s, u"Saisie d'une valeur numérique pour les impôts"_s},
        {u"Ys"_s, u"429497"_s, u"0"_s, u"0"_s,
         u"La population doit être comprise entre 1 et 429496 habitants"_s},
        {u"Ys"_s, u"-500000"_s, u"0"_s, u"0"_s,
         u"La population doit être comprise entre 1 et 429496 habitants"_s},
        {u"Ys"_s, u"1e12"_s, u"0"_s, u"0"_s,
         u"La population doit être comprise entre 1 et 429496 habitants"_s},
        // A place of no one, or fewer, would report negative revenues.
        {u"Ys"_s, u"0"_s, u"0"_s, u"0"_s, u"La population doit être comprise entre 1 et 429496 habitants"_s},
        {u"Ys"_s, u"-5"_s, u"0"_s, u"0"_s, u"La population doit être comprise entre 1 et 429496 habitants"_s},
        {u"Ys"_s, u"0,5"_s, u"0"_s, u"0"_s,
         u"La population doit être comprise entre 1 et 429496 habitants"_s}, // 0 inhabitants
    };
    for (const Cas& c : cas) {
        // A known old text shows that a refused generation leaves the output untouched.
        f->fldstrSortie.setText(u"ancien rapport"_s);
        tirages.tirages = 0;
        // Records which controls receive focus during this one generation.
        outilstest::EspionFocus focus(*f);
        EXPECT_EQ(genere(c.nom, c.population, u"Isolée"_s, c.impot, c.dime), u"ancien rapport"_s);
        EXPECT_EQ(messages(), QStringList{c.message}) << c.population.toStdString();
        EXPECT_EQ(tirages.tirages, 0);
        // Works out from the message which field should have been given focus.
        const QString champ = c.message.contains(u"nom"_s)          ? u"fldstrnom"_s
                              : c.message.contains(u"population"_s) ? u"fldnPopulation"_s
                              : c.message.contains(u"impôts"_s)     ? u"fldnImpot"_s
                                                                    : u"fldnDime"_s;
        EXPECT_EQ(focus.controles, QStringList{champ});
    }
    // The largest population makes a whole report.
    tirages.ensuite = [](int) { return 0.5; };
    const QStringList l = lignes(genere(u"Ys"_s, u"429496"_s));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(l[2], u"Liquidite disponible : 2147480000 Po"_s);
    // The full report still ends with CRLF at this size.
    EXPECT_EQ(l.last(), QString());
}

TEST_F(Ville, PrintsTheReportAsItStands) {
    f->fldstrSortie.setText(u"Rapport\r\ncorrigé à la main"_s);
    // Prints the output field as it stands, hand edits included, framed by start and finish calls.
    f->cmbPrint_Click();
    EXPECT_EQ(imprimante.appels,
              (QStringList{u"commence"_s, u"imprime:Rapport\r\ncorrigé à la main"_s, u"termine"_s}));
    imprimante.appels.clear();
    f->fldstrSortie.setText(QString());
    f->cmbPrint_Click(); // an empty report still makes a job
    EXPECT_EQ(imprimante.appels, (QStringList{u"commence"_s, u"imprime:"_s, u"termine"_s}));
    EXPECT_TRUE(messages().isEmpty());
    // Closing the print dialog is the user's choice: nothing to tell. A job that fails is told.
    imprimante.fin = ui::FinImpression::Abandonnee;
    f->cmbPrint_Click();
    EXPECT_TRUE(messages().isEmpty());
    // Only a failed job shows a message.
    imprimante.fin = ui::FinImpression::Echec;
    f->cmbPrint_Click();
    EXPECT_EQ(messages(),
              QStringList{u"L'impression n'a pas pu être faite : aucune imprimante ne l'a reçue."_s});
}

TEST_F(Ville, OpensOnTheFirstKindAndFitsTheReportToTheWindow) {
    EXPECT_EQ(f->CmbType.Text(), u"Isolée"_s);
    EXPECT_EQ(f->Caption(), u"Générateur de ville"_s);
    // The output area follows the window at width − 500 and height − 2300: 9000 gives 8500 and
    // 6700.
    f->Width = 9000;
    f->Height = 9000;
    f->Resize();
    EXPECT_EQ(f->fldstrSortie.Width(), 8500);
    EXPECT_EQ(f->fldstrSortie.Height(), 6700);
    f->Height = 2000;
    f->Resize();
    // 2000 − 2300 would be negative, so the height is held at 1.
    EXPECT_EQ(f->fldstrSortie.Height(), 1);
    f->Height = 40000; // beyond 16 bits
    f->Resize();
    // The height has no upper cap: 40000 − 2300 gives 37700.
    EXPECT_EQ(f->fldstrSortie.Height(), 37700);
}

} // namespace
