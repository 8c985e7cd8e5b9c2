// Checks of the choice lists and number tables of vesks.db: the names the rules compare, and the 3.5
// figures of bonus spells, wealth by level and encounter experience, worked by hand from the rules.
#include "LectureBase.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using lecturebase::Base;
using lecturebase::Ligne;
using lecturebase::Valeur;

class ListesRegles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { regles = new Base(lecturebase::cheminDonnees("vesks.db")); }
    static void TearDownTestSuite() {
        delete regles;
        regles = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(regles->ouverte()) << "vesks.db is not built"; }

    static QStringList noms(const char* table, const char* colonne = "Nom") {
        return regles->colonne(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(QString::fromUtf8(colonne), QString::fromUtf8(table)));
    }
    static bool aNom(const char* table, const QString& nom, const char* colonne = "Nom") {
        return regles->colonne(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(QString::fromUtf8(colonne), QString::fromUtf8(table)),
                               {nom})
                   .size() == 1;
    }

    static Base* regles;
};
Base* ListesRegles::regles = nullptr;

QStringList textes(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* t : l)
        out << QString::fromUtf8(t);
    return out;
}

// Every list the windows fill from a table: there, not empty, its names set and unique (a key a choice
// is looked up by must find one row).
// Keys of the choice lists the rules and the stored characters compare, shown under a French name that is no
// other row's key; a key that reads well has none.
TEST_F(ListesRegles, MisspeltChoicesShowAFrenchName) {
    const struct {
        const char* table;
        const char* cle;
        const char* affiche;
    } cas[] = {
        {"Domaines", "Guerison", "Guérison"},
        {"Domaines", "Soleil", nullptr},
        {"energie", "Electricite", "Électricité"},
        {"energie", "Feu", nullptr},
        {"EnnemiJure", "Humanoïde (goblinoïde)", "Humanoïde (gobelinoïde)"},
        {"ProprieteCategorie", "Bonus Caracteristique", "Bonus Caractéristique"},
        {"ProprieteCategorie", "Bonus Competence", "Bonus Compétence"},
        {"ProprieteCategorie", "Résistance aux dégats", "Résistance aux dégâts"},
        {"ProprieteCategorie", "Bonus Attaque", nullptr},
        {"ProprieteCible", "Alteration Armure", "Altération Armure"},
        {"ProprieteCible", "Alteration Bouclier", "Altération Bouclier"},
        {"ProprieteCible", "Alteration Naturelle", "Altération Naturelle"},
    };
    for (const auto& c : cas) {
        const QString table = QString::fromUtf8(c.table), cle = QString::fromUtf8(c.cle);
        EXPECT_EQ(regles->lignes(QStringLiteral("SELECT NomAffiche FROM %1 WHERE Nom = ? COLLATE BINARY").arg(table),
                                 {cle}),
                  (std::vector<Ligne>{{c.affiche ? Valeur(QString::fromUtf8(c.affiche)) : std::nullopt}}))
            << c.table << " / " << c.cle;
        if (c.affiche) {
            EXPECT_TRUE(regles->colonne(QStringLiteral("SELECT Nom FROM %1 WHERE Nom = ?").arg(table),
                                        {QString::fromUtf8(c.affiche)})
                            .isEmpty())
                << c.affiche;
        }
    }
}

TEST_F(ListesRegles, EveryListHoldsUniqueNames) {
    const std::vector<std::pair<const char*, const char*>> listes = {
        {"Alignement", "Nom"}, {"Alignements", "Nom"}, {"Caracteristiques", "Nom"}, {"Langue", "Langue"},
        {"dieu", "Nom"},       {"dieurace", "Nom"},    {"cheveux", "Nom"},          {"Yeux", "Nom"},
        {"profil", "Nom"},     {"titre", "nom"},       {"artisanat", "Nom"},        {"profession", "Nom"},
        {"energie", "Nom"},    {"element", "Nom"},     {"Ordre", "Nom"},            {"dragontotem", "Nom"},
        {"Terrain", "Nom"},    {"EnnemiJure", "Nom"},  {"Aberration", "Nom"},       {"GrandArcane", "Nom"},
        {"Marqueferal", "Nom"}, {"Taille", "Nom"},     {"Resistance", "nom"},       {"genre", "Nom"},
        {"source", "Nom"}};
    for (const auto& [table, colonne] : listes) {
        ASSERT_TRUE(regles->aTable(QString::fromUtf8(table))) << table;
        const QStringList n = noms(table, colonne);
        EXPECT_FALSE(n.isEmpty()) << table;
        QSet<QString> vus;
        for (const QString& x : n) {
            EXPECT_FALSE(x.trimmed().isEmpty()) << table << " holds an empty name";
            EXPECT_FALSE(vus.contains(x.toUpper())) << table << " holds " << x.toStdString() << " twice";
            vus.insert(x.toUpper());
        }
    }
}

// Names compared exactly by the rules and the choice links: each list must hold them letter for letter.
TEST_F(ListesRegles, ListsHoldTheNamesTheRulesCompare) {
    struct Liste {
        const char* table;
        QStringList noms;
        bool complete; // the list is exactly these names
    };
    const std::vector<Liste> listes = {
        {"Alignement", textes({"Bien", "Mal", "Chaos", "Loi"}), true},
        {"energie", textes({"Acide", "Electricite", "Feu", "Froid", "Son"}), true},
        {"element", textes({"Terre", "Air", "Feu", "Eau"}), true},
        {"dragontotem", textes({"Blanc", "Bleu", "Noir", "Rouge", "Vert", "Airain", "Argent", "Bronze", "Cuivre", "Or"}), true},
        {"Marqueferal", textes({"Arpenteur de falaise", "Griffes affilées", "Longue foulée", "Longues dents",
                                "Peau de bête", "Traque sauvage"}), true},
        {"Aberration", textes({"Membres flexibles", "Doigts collants", "Mains palmées", "Peau huileuse", "Queue",
                               "Yeux globuleux", "Yeux segmentés"}), false},
        {"GrandArcane", textes({"Feu profane", "Maîtrise de formation", "Maîtrise des énergies", "Maîtrise du contresort",
                                "Portée profane", "Puissance magique"}), false},
        {"Taille", textes({"Infime", "Minuscule", "Très petite", "Petite", "Moyenne", "Grande", "Très grande",
                           "Gigantesque", "Colossale"}), false},
        {"EnnemiJure",
         textes({"Aberration", "Animal", "Créature artificielle", "Créature magique", "Dragon", "Élémentaire",
                 "Extérieur (Air)", "Extérieur (Bien)", "Extérieur (Chaos)", "Extérieur (Eau)", "Extérieur (Feu)",
                 "Extérieur (Loi)", "Extérieur (Mal)", "Extérieur (natif)", "Extérieur (Terre)", "Fée", "Géant",
                 "Humanoïde (aquatique)", "Humanoïde (elfe)", "Humanoïde (gnoll)", "Humanoïde (gnome)",
                 "Humanoïde (goblinoïde)", "Humanoïde (halfelin)", "Humanoïde (humain)", "Humanoïde (nain)",
                 "Humanoïde (orque)", "Humanoïde (reptilien)", "Humanoïde monstrueux", "Mort-vivant", "Plante",
                 "Vase", "Vermine"}),
         true},
        {"Caracteristiques", textes({"Force", "Dextérité", "Constitution", "Intelligence", "Sagesse", "Charisme",
                                     "Modificateurs"}), true},
    };
    for (const Liste& l : listes) {
        const QStringList presents = noms(l.table);
        for (const QString& n : l.noms)
            // Exact spelling: the JET collation would let a case variant through a WHERE.
            EXPECT_TRUE(presents.contains(n)) << l.table << " lacks " << n.toStdString();
        if (l.complete) {
            EXPECT_EQ(presents.size(), l.noms.size()) << l.table;
        }
    }
}

TEST_F(ListesRegles, AlignmentsAreTheNineInListOrder) {
    const auto lignes = regles->lignes(QStringLiteral("SELECT Nom, ordre FROM Alignements ORDER BY ordre"));
    const QStringList attendus = textes({"Loyal Bon", "Neutre Bon", "Chaotique Bon", "Loyal Neutre", "Neutre",
                                         "Chaotique Neutre", "Loyal Mauvais", "Neutre Mauvais", "Chaotique Mauvais"});
    ASSERT_EQ(int(lignes.size()), attendus.size());
    for (int i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(lignes[i][0], attendus[i]);
        EXPECT_EQ(lignes[i][1], QString::number(i + 1));
    }
    // The upgrade stores these names in capitals; each must map back to exactly one list entry.
    for (const QString& a : attendus)
        EXPECT_TRUE(aNom("Alignements", a.toUpper())) << a.toStdString();
}

TEST_F(ListesRegles, TerrainsSplitIntoNaturalAndPlanar) {
    const QStringList naturels =
        regles->colonne(QStringLiteral("select nom from Terrain where type='Terrain' order by nom"));
    const QStringList planaires =
        regles->colonne(QStringLiteral("select nom from Terrain where type='Planaire' order by nom"));
    EXPECT_EQ(naturels, textes({"Aquatique", "Collines", "Déserts", "Forêts", "Marécages", "Montagnes", "Plaines",
                                "Souterrains"}));
    EXPECT_EQ(planaires, textes({"Aléatoire", "Aligné", "Caverneuse", "Flambant", "Froid", "Sans-poids"}));
}

// Values one list names in another must be found there.
TEST_F(ListesRegles, CrossReferencesResolve) {
    const QStringList elements = noms("element");
    for (const Ligne& o : regles->lignes(QStringLiteral("SELECT Nom, Element FROM Ordre"))) {
        const QString e = o[1].value_or(QString());
        EXPECT_TRUE(e == QStringLiteral("Tous") || elements.contains(e)) << o[0]->toStdString();
    }
    for (const Ligne& t : regles->lignes(QStringLiteral("SELECT nom, Sexe, vecu, grade FROM titre"))) {
        EXPECT_TRUE(textes({"Tous", "Masculin", "Féminin"}).contains(t[1].value_or(QString()))) << t[0]->toStdString();
        EXPECT_TRUE(t[2].has_value() && t[3].has_value()) << t[0]->toStdString();
    }
    const QStringList racesDieu = noms("dieurace");
    const bool domaines = regles->aTable(QStringLiteral("Domaines"));
    for (const Ligne& d : regles->lignes(QStringLiteral("SELECT Nom, royaume, RACE, Alignement, domaines FROM dieu"))) {
        SCOPED_TRACE(d[0]->toStdString());
        EXPECT_TRUE(aNom("Alignements", d[3].value_or(QString())));
        const QString royaume = d[1].value_or(QString());
        EXPECT_TRUE(royaume.contains(QStringLiteral("Faerûn")) || royaume.contains(QStringLiteral("Greyhawk")));
        for (const QString& r : d[2].value_or(QString()).split(QStringLiteral(", ")))
            EXPECT_TRUE(racesDieu.contains(r)) << r.toStdString();
        if (domaines) {
            for (const QString& n : d[4].value_or(QString()).split(QStringLiteral(", ")))
                EXPECT_TRUE(aNom("Domaines", n)) << n.toStdString();
        }
    }
    // A user-defined feat is merged into the feat catalogue: its kind must be one the catalogue knows.
    if (regles->aTable(QStringLiteral("Dons")) && regles->aTable(QStringLiteral("Dongenre"))) {
        for (const QString& g : noms("genre"))
            EXPECT_TRUE(aNom("Dongenre", g) ||
                        regles->valeur(QStringLiteral("SELECT count(*) FROM Dons WHERE Genre = ?"), {g}) != QStringLiteral("0"))
                << g.toStdString();
    }
    // What overcomes a creature's damage reduction is offered by the item editor from the same list.
    const QRegularExpression liaison(QStringLiteral(" (et|ou) "));
    for (const char* table : {"Race", "Archetype"}) {
        if (!regles->aTable(QString::fromUtf8(table)))
            continue;
        for (const QString& rd : regles->colonne(
                 QStringLiteral("SELECT DISTINCT Rd_texte FROM %1 WHERE Rd_texte IS NOT NULL").arg(QString::fromUtf8(table)))) {
            for (const QString& m : rd.split(liaison))
                EXPECT_TRUE(aNom("Resistance", m.trimmed(), "nom")) << rd.toStdString();
        }
    }
    // The wizard adds the script of every language a race knows.
    if (regles->aTable(QStringLiteral("Race")))
        for (const Ligne& r : regles->lignes(QStringLiteral("SELECT RACE, Langue FROM Race WHERE Langue IS NOT NULL"))) {
            for (const QString& l : r[1]->split(QLatin1Char(','), Qt::SkipEmptyParts))
                EXPECT_TRUE(aNom("Langue", l.trimmed(), "Langue")) << r[0]->toStdString() << ": " << l.toStdString();
        }
}

// Bonus spells of the 3.5 ability table: modifier m gives 1 + (m - L) / 4 spells of level L >= 1 when
// m >= L, none otherwise, and never a bonus cantrip.
TEST_F(ListesRegles, BonusSpellsFollowTheAbilityTable) {
    struct Cas {
        int modificateur;
        std::vector<int> sorts; // sort_0 onwards; the columns after the last given hold 0
    };
    const std::vector<Cas> cas = {
        {-1, {}},                                       // no casting ability: a row of zeros
        {-5, {}},
        {0, {}},
        {1, {0, 1}},
        {3, {0, 1, 1, 1}},
        {4, {0, 1, 1, 1, 1}},
        {5, {0, 2, 1, 1, 1, 1}},
        {9, {0, 3, 2, 2, 2, 2, 1, 1, 1, 1}},
        {17, {0, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1}},
    };
    for (const Cas& c : cas) {
        const auto l = regles->lignes(QStringLiteral("SELECT * FROM ModificateurCaracSortBonus WHERE Modificateur = ?"),
                                      {QString::number(c.modificateur)});
        ASSERT_EQ(l.size(), 1u) << "modifier " << c.modificateur;
        ASSERT_EQ(l[0].size(), 16u);
        for (int niveau = 0; niveau <= 14; ++niveau) {
            const int attendu = niveau < int(c.sorts.size()) ? c.sorts[niveau] : 0;
            EXPECT_EQ(l[0][niveau + 1], QString::number(attendu)) << "modifier " << c.modificateur << " sort_" << niveau;
        }
    }
}

TEST_F(ListesRegles, BonusSpellRowsCoverEveryReachableModifier) {
    const QStringList colonnes = regles->colonne(QStringLiteral("SELECT name FROM pragma_table_info('ModificateurCaracSortBonus')"));
    QStringList attendues{QStringLiteral("Modificateur")};
    for (int i = 0; i <= 14; ++i)
        attendues << QStringLiteral("sort_%1").arg(i);
    EXPECT_EQ(colonnes, attendues);
    // Every modifier from a score of 1 up to well past 70, plus the feats that raise the key.
    for (int m = -5; m <= 40; ++m)
        EXPECT_TRUE(regles->valeur(QStringLiteral("SELECT count(*) FROM ModificateurCaracSortBonus WHERE Modificateur = ?"),
                                   {QString::number(m)}) == QStringLiteral("1"))
            << "modifier " << m;
}

// Wealth by level (player characters) and NPC gear value of the 3.5 rules.
TEST_F(ListesRegles, WealthByLevel) {
    struct Cas {
        int niveau;
        int richesse;
        int equipementPnj;
    };
    for (const Cas& c : {Cas{2, 900, 2000}, Cas{3, 2700, 2500}, Cas{5, 9000, 4300},
                         Cas{10, 49000, 16000}, Cas{13, 110000, 35000}, Cas{20, 760000, 220000}}) {
        const auto l = regles->lignes(QStringLiteral("SELECT Richesse, EquipementPNJ FROM Possession WHERE Niveau = ?"),
                                      {QString::number(c.niveau)});
        ASSERT_EQ(l.size(), 1u) << "level " << c.niveau;
        EXPECT_EQ(l[0][0], QString::number(c.richesse)) << "level " << c.niveau;
        EXPECT_EQ(l[0][1], QString::number(c.equipementPnj)) << "level " << c.niveau;
    }
    // The sheet reads a row for any effective level or challenge rating; a missing row blanks its caption.
    const auto lignes = regles->lignes(QStringLiteral("SELECT Niveau, Richesse, EquipementPNJ FROM Possession ORDER BY Niveau"));
    ASSERT_GE(lignes.size(), 101u);
    qint64 richesse = -1, pnj = -1;
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i][0], QString::number(i)) << "levels run from 0 without a gap";
        ASSERT_TRUE(lignes[i][1].has_value() && lignes[i][2].has_value()) << "level " << i;
        EXPECT_GE(lignes[i][1]->toLongLong(), richesse) << "level " << i;
        EXPECT_GE(lignes[i][2]->toLongLong(), pnj) << "level " << i;
        richesse = lignes[i][1]->toLongLong();
        pnj = lignes[i][2]->toLongLong();
    }
}

// Encounter experience: 300 x level at a rating equal to the level (levels 1 to 3 read the row of 3),
// x2 every two ratings up, /2 every two down, x1.5 or x2/3 for an odd step, nothing 8 or more apart.
TEST_F(ListesRegles, ExperienceFollowsTheAwardTable) {
    struct Cas {
        int niveau;
        int fp;
        int xp; // 0: no award
    };
    const std::vector<Cas> cas = {
        {3, 3, 900},     // the worked example of the experience tool
        {1, 1, 300},     {2, 1, 300},    {3, 1, 300},    {3, 2, 600},   {3, 4, 1350},  {3, 10, 10800},
        {3, 11, 0},      {4, 3, 800},    {4, 1, 300},    {5, 1, 300},   {5, 2, 500},   {6, 1, 300},
        {7, 1, 263},     {8, 1, 200},    {8, 2, 300},    {9, 1, 0},     {9, 3, 338},   {10, 3, 250},
        {10, 10, 3000},  {10, 12, 6000}, {12, 13, 5400}, {20, 20, 6000}, {20, 27, 72000}, {20, 28, 0},
        {40, 40, 12000}, {40, 33, 1000},
    };
    for (const Cas& c : cas) {
        const auto l = regles->lignes(QStringLiteral("select fp%1 from experience where niveau=?").arg(c.fp),
                                      {QString::number(c.niveau)});
        ASSERT_EQ(l.size(), 1u) << "level " << c.niveau;
        if (c.xp == 0)
            EXPECT_FALSE(l[0][0].has_value()) << "level " << c.niveau << " rating " << c.fp;
        else
            EXPECT_EQ(l[0][0], QString::number(c.xp)) << "level " << c.niveau << " rating " << c.fp;
    }
}

TEST_F(ListesRegles, ExperienceCoversEveryLevelAndRating) {
    const QStringList colonnes = regles->colonne(QStringLiteral("SELECT name FROM pragma_table_info('experience')"));
    ASSERT_EQ(colonnes.size(), 126);
    EXPECT_EQ(colonnes[0], QStringLiteral("niveau"));
    for (int fp = 1; fp <= 125; ++fp)
        EXPECT_EQ(colonnes[fp], QStringLiteral("fp%1").arg(fp));
    const QStringList niveaux = regles->colonne(QStringLiteral("SELECT niveau FROM experience ORDER BY niveau"));
    ASSERT_GE(niveaux.size(), 40);
    for (int i = 0; i < niveaux.size(); ++i)
        EXPECT_EQ(niveaux[i], QString::number(i + 1));
    // A rating at the level always awards something.
    for (const QString& n : niveaux)
        if (n.toInt() <= 125) {
            EXPECT_TRUE(regles->valeur(QStringLiteral("select fp%1 from experience where niveau=?").arg(n), {n}).has_value())
                << "level " << n.toStdString();
        }
}

// The scribe's trade is a skill of its own; offering it again as a profession gave a character two scribe
// rows.
TEST_F(ListesRegles, ScribeIsASkillNotAProfession) {
    EXPECT_FALSE(aNom("profession", QStringLiteral("Scribe")));
    EXPECT_TRUE(aNom("Competence", QStringLiteral("Profession (scribe)"), "nom"));
    for (const char* metier : {"Marin", "Soldat", "Herboriste"})
        EXPECT_TRUE(aNom("profession", QString::fromUtf8(metier))) << metier;
}

} // namespace
