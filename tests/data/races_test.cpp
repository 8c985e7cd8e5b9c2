// Checks of the shipped races, creatures and templates of the rules database.
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A fixture shared by every test below: one read-only connection to the shipped rules database,
// opened once for the whole suite and held in the static db_. Tests query it through rows(), and
// column(), count() and donsArchetype() are each built on top of rows().
class RacesData : public ::testing::Test {
protected:
    // The database path comes from the TAVREK_DATA_DIR environment variable. The database layer's
    // collations are registered on this raw connection before any query, so statements that
    // compare with them can run here too. Where a test needs exact byte comparison it adds collate
    // binary itself.
    static void SetUpTestSuite() {
        const QByteArray path = qgetenv("TAVREK_DATA_DIR") + "/vesks.db";
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path.constData();
        db::registerCollations(db_);
    }
    // The handle is reset to null after closing, so nothing later in the process holds a pointer
    // to a closed connection.
    static void TearDownTestSuite() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

    // Rows of a query as texts (Null as nullopt), with text parameters.
    static std::vector<std::vector<std::optional<std::string>>> rows(const std::string& sql,
                                                                      const std::vector<std::string>& params = {}) {
        // Each row is a vector with one entry per result column. SQLite hands every non-null value
        // back as text, so integers read as "2" or "-1" and reals as "1.0" or "0.5", and the tests
        // compare them in that form.
        std::vector<std::vector<std::optional<std::string>>> out;
        sqlite3_stmt* st = nullptr;
        // On a bad statement this records a failure and leaves st null, so the function returns no
        // rows; count() then reports -1, which no expected count matches.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_);
        if (!st)
            return out;
        // Parameters bind in order to ?1, ?2 and so on, because bind indexes start at 1.
        // SQLITE_TRANSIENT makes SQLite take its own copy of each text.
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st, int(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        // Stepping stops at the first result other than a row, so an error partway through simply
        // ends the list of rows.
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::optional<std::string>> row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_NULL)
                    row.emplace_back(std::nullopt);
                else
                    row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }
    // Keeps only the first column of each row. A null becomes the text "<NULL>", which several
    // tests expect literally to tell a stored null apart from a missing row (an empty vector).
    static std::vector<std::string> column(const std::string& sql, const std::vector<std::string>& params = {}) {
        std::vector<std::string> out;
        for (const auto& r : rows(sql, params))
            out.push_back(r.at(0).value_or("<NULL>"));
        return out;
    }
    // Returns -1 when the query gives no row at all, so a failed query is never taken for a count
    // of zero.
    static long long count(const std::string& sql, const std::vector<std::string>& params = {}) {
        const auto r = column(sql, params);
        return r.empty() ? -1 : std::stoll(r.front());
    }
    // The fifteen feat columns of a template, in order, Nulls left out.
    static std::vector<std::string> donsArchetype(const std::string& archetype) {
        // Builds "select don_1, don_2, …, don_15" one column at a time. The binary collation below
        // makes the template name match exactly.
        std::string sql = "select don_1";
        for (int i = 2; i <= 15; ++i)
            sql += ", don_" + std::to_string(i);
        std::vector<std::string> out;
        for (const auto& r : rows(sql + " from Archetype where Archetype = ? collate binary", {archetype}))
            for (const auto& v : r)
                if (v)
                    out.push_back(*v);
        return out;
    }

    // Shared by all tests of the suite; it is null outside SetUpTestSuite and TearDownTestSuite.
    static sqlite3* db_;
};
sqlite3* RacesData::db_ = nullptr;

// The nine size words a race or template may carry. std::set compares bytes, so a value with a
// different accent or case is not found.
const std::set<std::string> kSizes = {"Infime", "Minuscule", "Très petite", "Petite", "Moyenne",
                                      "Grande", "Très grande", "Gigantesque", "Colossale"};
// The fifteen creature types accepted in Race.Type, with their accents spelt exactly as the tests
// expect them.
const std::set<std::string> kTypes = {"Aberration", "Animal", "Créature artificielle", "Créature magique",
                                      "Dragon", "Elémentaire", "Extérieur", "Fée", "Géant", "Humanoïde",
                                      "Humanoïde monstrueux", "Mort-vivant", "Plante", "Vase", "Vermine"};

// "For" and "Int" are double-quoted here as everywhere in this file, FOR being an SQLite keyword.
// RACE = 'Nain' uses the column's own collation, not a binary one.
TEST_F(RacesData, DwarfAdjustmentsAndDarkvision) {
    const auto r = rows(R"(select "For", Dex, Con, "Int", Sag, Cha, Vision, taille, Type from Race where RACE = 'Nain')");
    ASSERT_EQ(r.size(), 1u);
    // Expected values in the order of the select above, compared as the text SQLite returns; a
    // null shows as "<NULL>" and fails the match.
    const std::vector<std::string> expected = {"0", "0", "2", "0", "0", "-2", "18", "Moyenne", "Humanoïde"};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r[0][i].value_or("<NULL>"), expected[i]) << "column " << i;
}

// Each race's six adjustments are joined into one text by SQL, e.g. "0/2/-2/0/0/0" for the elf. A
// null in any column makes the whole || expression null, so column() yields "<NULL>" and the case
// fails rather than passing silently.
TEST_F(RacesData, RacialAbilityAdjustments) {
    struct Case { const char* race; const char* adjustments; }; // For/Dex/Con/Int/Sag/Cha
    for (const Case c : {Case{"Humain", "0/0/0/0/0/0"}, Case{"Elfe", "0/2/-2/0/0/0"}, Case{"Gnome", "-2/0/2/0/0/0"},
                         Case{"Halfelin", "-2/2/0/0/0/0"}, Case{"Demi-orque", "2/0/0/-2/0/-2"},
                         Case{"Drow", "0/2/-2/2/0/2"}, Case{"Duergar", "0/0/2/0/0/-4"},
                         Case{"Svirfnebelin", "-2/2/0/0/2/-4"}, Case{"Orque", "4/0/0/-2/-2/-2"},
                         Case{"Kobold", "-4/2/-2/0/0/0"}, Case{"Gobelin", "-2/2/0/0/0/-2"},
                         Case{"Aasimar", "0/0/0/0/2/2"}})
        EXPECT_EQ(column(R"(select "For"||'/'||Dex||'/'||Con||'/'||"Int"||'/'||Sag||'/'||Cha from Race where RACE = ?)",
                         {c.race}),
                  std::vector<std::string>{c.adjustments})
            << c.race;
}

TEST_F(RacesData, PlayerRacesSpeedsInSquaresAndSizes) {
    struct Case { const char* race; int squares; const char* size; };
    // 30 ft is 6 squares of 1.5 m, 20 ft is 4.
    for (const Case c : {Case{"Humain", 6, "Moyenne"}, Case{"Nain", 4, "Moyenne"}, Case{"Halfelin", 4, "Petite"},
                         Case{"Gnome", 4, "Petite"}, Case{"Elfe", 6, "Moyenne"}, Case{"Demi-elfe", 6, "Moyenne"},
                         Case{"Demi-orque", 6, "Moyenne"}, Case{"Drow", 6, "Moyenne"}}) {
        // The ASSERT stops the whole test at the first race not found exactly once, so later cases
        // are not checked against a missing row.
        const auto r = rows("select Deplacement, taille from Race where RACE = ?", {c.race});
        ASSERT_EQ(r.size(), 1u) << c.race;
        EXPECT_EQ(r[0][0].value_or(""), std::to_string(c.squares)) << c.race;
        EXPECT_EQ(r[0][1].value_or(""), c.size) << c.race;
    }
}

// Base weights in pounds, man then woman, from the reference's height and weight table; the half-orc and the
// halfling woman follow the book's table, which the reference does not carry.
TEST_F(RacesData, PlayerRacesBaseWeights) {
    // poids holds the man's then the woman's base weight, joined as "man/woman".
    struct Case { const char* race; const char* poids; };
    // With collate binary, names such as "Gnome des forêts" must match byte for byte, accents
    // included.
    for (const Case c : {Case{"Humain", "120/85"}, Case{"Nain", "130/100"}, Case{"Elfe", "85/80"},
                         Case{"Gnome", "40/35"}, Case{"Gnome des forêts", "40/35"}, Case{"Gnome des roches", "40/35"},
                         Case{"Gnome du chaos", "40/35"}, Case{"Demi-elfe", "100/80"}, Case{"Demi-orque", "150/110"},
                         Case{"Halfelin", "30/25"}})
        EXPECT_EQ(column("select poidshomme || '/' || poidsfemme from Race where RACE = ? collate binary", {c.race}),
                  std::vector<std::string>{c.poids})
            << c.race;
}

TEST_F(RacesData, PlayerRaceTraits) {
    // Humans: one extra feat and skill point; halflings: +1 to every save; drow: SR 11 + 1 per level.
    EXPECT_EQ(column("select Competence || '/' || Don from Race where RACE = 'Humain'"),
              std::vector<std::string>{"1/1"});
    // The saves are joined in the order Reflexe/Volonte/Vigueur, so "1/1/1" means a +1 in each of
    // the three columns.
    EXPECT_EQ(column("select Reflexe || '/' || Volonte || '/' || Vigueur from Race where RACE = 'Halfelin'"),
              std::vector<std::string>{"1/1/1"});
    // Checks the drow's three columns as one joined text; AdjNiv here also keeps the drow out of
    // the wizard filter tested in OnlyPeoplesPassTheWizardsPlayableFilter.
    EXPECT_EQ(column("select Resistance_magie || '/' || Progression_rm || '/' || AdjNiv from Race where RACE = 'Drow'"),
              std::vector<std::string>{"11/1/2"});
    // A racial skill bonus lives in RaceCompetence, one row per race and skill, with the bonus in
    // modif.
    EXPECT_EQ(column("select modif from RaceCompetence where race = 'Elfe' and competence = 'Détection'"),
              std::vector<std::string>{"2"});
    // Playable races have no racial hit dice, so the wizard asks for a class.
    EXPECT_EQ(count("select count(*) from Race where RACE in ('Humain', 'Nain', 'Elfe', 'Gnome', 'Halfelin') "
                    "and Niveau is null"),
              5);
}

// The names are the stored keys, odd spellings included, such as "Genasi d 'air" and
// "Hobgobelins". MisspeltKeysShowAFrenchName checks the names shown for some of them.
TEST_F(RacesData, EveryRaceTheRulesCompareExists) {
    const char* names[] = {
        "Humain", "Elfe", "Drow", "Hobgobelins", "Leshay", "Genasi d 'air", "Genasi d 'eau", "Genasi de feu",
        "Genasi de terre", "Licorne", "Dryade", "Nixe", "Nymphe", "Infernal", "Avoral", "Nain", "Nain polaire",
        "Nain d'or", "Nain d'écu", "Nain des montagnes", "Nain des profondeurs", "Nain sauvage", "Nain korobokuru",
        "Duergar", "Urdunnir", "Raie des neiges", "Troll", "Diable à chaînes (kyton)", "Diable cornu (cornugon)",
        "Diable gelé (gélugon)", "Diablotin", "Diantrefosse", "Diable barbelé (hamatula)", "Diable barbu (barbazu)",
        "Diable osseux (osyluth)", "Érinye", "Babau", "Balor", "Dretch", "Glabrezu", "Hezrou", "Marilith",
        "Nalfeshnie", "Succube", "Vrock", "Slaad funeste", "Archer démoniaque", "Halfelin sagespectre",
        "Pseudo-dragon", "Couatl", "Aboleth", "Salamandre noble", "Golem de fer", "Chimère", "Béhir", "Ghour",
        "Illithid", "Bébilith", "Quasit", "Sanglotain", "Azer", "Monolithe élémentaire du feu",
        "Monolithe élémentaire de la terre", "Ettin", "Ath-atch", "Dragon tortue", "Lémure", "Horreur chasseresse",
        "Crocodile", "Marsoin", "Tyrannosaure", "Requin sanguinaire", "Mère-ruche", "Cthuul", "Calmar géant",
        "Pieuvre géante", "Serpent constricteur", "Serpent constricteur géant", "Contremaître", "Gorille sanguinaire",
        "Rhinocéros", "Tricératops", "Eléphant", "Fomorian", "Drider", "Wiverne", "Arachnéa", "Arachnophage",
        "Araignée de phase", "Ame en peine", "Ame en peine vénérable", "Lézard", "Rat sanguinaire", "Rat", "Singe",
        "Belette", "Chat", "Brixashulty", "Géant des tempêtes", "Rakshasa", "Archon messager", "Ghaele",
        "Ange planétar", "Ange solar", "Gnome", "Gnome des roches", "Gnome des forêts", "Githyanki", "Githzerai",
        "Barghest", "Barghest noble", "Aasimar", "Tieffelin", "Gnome du chaos", "Svirfnebelin"};
    // Each name must give exactly one row; a missing name gives 0, and two rows with the identical
    // name give 2.
    for (const char* n : names)
        // Binary comparison: the rules compare these names exactly, case and accents included.
        EXPECT_EQ(count("select count(*) from Race where RACE = ? collate binary", {n}), 1) << n;
}

TEST_F(RacesData, DwarvesWalkAsDwarves) {
    // The ten names that escape the load penalty all exist and walk 4 squares.
    for (const char* n : {"Nain", "Nain polaire", "Nain d'or", "Nain d'écu", "Nain des montagnes",
                          "Nain des profondeurs", "Nain sauvage", "Nain korobokuru", "Duergar", "Urdunnir"})
        EXPECT_EQ(column("select Deplacement from Race where RACE = ? collate binary", {n}),
                  std::vector<std::string>{"4"}) << n;
}

// Ten colours times twelve ages gives 120 names, each of which must exist with Type Dragon.
TEST_F(RacesData, DragonsOfEveryColourAndAge) {
    // Colour and age are read from the name, so every combination must be spelt with the rules' words.
    const char* colours[] = {"blanc", "bleu", "noir", "rouge", "vert", "d'airain", "d'argent", "de bronze",
                             "de cuivre", "d'or"};
    const char* ages[] = {"dragonnet", "très jeune", "jeune", "adolescent", "jeune adulte", "adulte", "âge mûr",
                          "vieux", "très vieux", "vénérable", "dracosire", "grand dracosire"};
    for (const char* c : colours)
        for (const char* a : ages) {
            // For example "Dragon rouge adulte", a name that MonstersMatchTheReference also reads
            // in full.
            const std::string name = std::string("Dragon ") + c + " " + a;
            EXPECT_EQ(column("select Type from Race where RACE = ? collate binary", {name}),
                      std::vector<std::string>{"Dragon"}) << name;
        }
}

// The Race columns that must always hold a value. A column name wrongly written here would fail to
// prepare, and count() would return -1 instead of 0.
TEST_F(RacesData, RequiredColumnsAreNeverNull) {
    for (const char* col : {"RACE", "\"For\"", "Dex", "Con", "\"Int\"", "Sag", "Cha", "Ca", "Don", "Deplacement",
                            "taille", "Quadripede", "Allonge", "Type"})
        EXPECT_EQ(count(std::string("select count(*) from Race where ") + col + " is null"), 0) << col;
    // The same check for templates, over fewer columns. Archetype.taille is left out here, since
    // the check at the end of the next test allows it to be null.
    for (const char* col : {"Archetype", "\"For\"", "Dex", "Con", "\"Int\"", "Sag", "Cha", "Ca"})
        EXPECT_EQ(count(std::string("select count(*) from Archetype where ") + col + " is null"), 0) << col;
}

// Every race row must use the vocabulary sets above, and its two flags must be stored as 0 or -1.
TEST_F(RacesData, SizesTypesAndFlagsUseTheRulesVocabulary) {
    for (const auto& r : rows("select RACE, taille, Type, Allonge, Quadripede from Race")) {
        const std::string race = r[0].value_or("");
        EXPECT_TRUE(kSizes.count(r[1].value_or(""))) << race << ": " << r[1].value_or("<NULL>");
        EXPECT_TRUE(kTypes.count(r[2].value_or(""))) << race << ": " << r[2].value_or("<NULL>");
        // Comparing an optional with "0" is false when the optional is empty, so a null flag fails
        // this check as well.
        EXPECT_TRUE(r[3] == "0" || r[3] == "-1") << race;
        EXPECT_TRUE(r[4] == "0" || r[4] == "-1") << race;
    }
    // Template sizes may be null, unlike race sizes, but a size that is present must be one of the
    // nine words.
    EXPECT_EQ(count("select count(*) from Archetype where taille is not null and taille not in "
                    "('Infime','Minuscule','Très petite','Petite','Moyenne','Grande','Très grande','Gigantesque','Colossale')"),
              0);
}

TEST_F(RacesData, EveryFormHasHeightAndWeightDiceThatCannotOverflow) {
    // Any race may become an animal form; its height roll times its weight multiplier is a 16-bit product.
    for (const auto& r : rows("select RACE, tailledes, poidsdes, taillehomme, taillefemme, poidshomme, poidsfemme "
                              "from Race")) {
        const std::string race = r[0].value_or("");
        // Every dimension column must hold a value before any arithmetic; the ASSERT ends the test
        // at the first race with a null.
        for (size_t i = 1; i < r.size(); ++i)
            ASSERT_TRUE(r[i].has_value()) << race << " column " << i;
        const QString tailleDes = QString::fromStdString(*r[1]);
        const QString poidsDes = QString::fromStdString(*r[2]);
        bool ok1 = false, ok2 = false;
        // toInt fails on text that is not a whole number, so a decimal or a blank dice value fails
        // the ASSERT below.
        const int n = tailleDes.toInt(&ok1);
        const int m = poidsDes.toInt(&ok2);
        ASSERT_TRUE(ok1 && ok2) << race;
        EXPECT_GE(n, 1) << race;
        // The bounds take twice the height value n and twice the weight value m, except that m
        // stays as it is when m ≤ 1. For example n = 10 and m = 4 give 20 × 8 = 160, far below
        // 32767.
        const int maxHauteur = 2 * n;
        const int maxMult = m <= 1 ? m : 2 * m;
        EXPECT_LE(maxHauteur * maxMult, 32767) << race;
        // Centimetres of the tallest draw still fit a 16-bit height.
        EXPECT_LE((std::stoi(*r[3]) + maxHauteur) * 254 / 100, 32767) << race;
    }
    // More than fifty animals must carry racial levels in Niveau.
    EXPECT_GT(count("select count(*) from Race where Type = 'Animal' and Niveau is not null"), 50);
}

// Each monster's figures are joined into one text in the order given by the comment on values, so
// a single comparison checks fourteen columns at once.
TEST_F(RacesData, MonstersMatchTheReference) {
    struct Case {
        const char* race;
        const char* values; // For/Dex/Con/Int/Sag/Cha/Ca/Deplacement/Air/Eau/Niveau/FP/RM/RD
    };
    const Case cases[] = {
        {"Loup", "2/4/4/-8/2/-4/2/10/0/0/2/1.0/0/0"},
        {"Ours brun", "16/2/8/-8/2/-4/5/8/0/0/6/4.0/0/0"},
        {"Marilith", "18/8/18/8/8/14/16/8/0/0/16/17.0/25/10"},
        {"Golem de fer", "22/-2/0/-10/0/-9/22/4/0/0/18/13.0/0/15"},
        {"Elémentaire de l'eau TG", "14/8/10/-4/0/0/9/6/0/24/16/7.0/0/5"},
        {"Aigle", "0/4/2/-8/4/-4/1/2/16/0/1/0.5/0/0"},
        {"Dragon rouge adulte", "22/0/10/6/8/6/21/8/30/0/22/15.0/21/5"},
        {"Dragon d'or dragonnet", "6/0/4/4/4/4/7/12/40/12/8/5.0/0/0"},
    };
    for (const auto& c : cases) {
        // FP is stored as a real, so its text reads "1.0" or "0.5", while the other columns read
        // as whole numbers.
        const auto v = column(
            R"(select "For"||'/'||Dex||'/'||Con||'/'||"Int"||'/'||Sag||'/'||Cha||'/'||Ca||'/'||Deplacement||'/'||)"
            R"(Deplacement_Air||'/'||Deplacement_Eau||'/'||Niveau||'/'||FP||'/'||Resistance_magie||'/'||)"
            R"(Resistance_degat from Race where RACE = ?)",
            {c.race});
        EXPECT_EQ(v, std::vector<std::string>{c.values}) << c.race;
    }
    // Rd_texte holds the text that goes with the Resistance_degat figure of the Marilith case
    // above.
    EXPECT_EQ(column("select Rd_texte from Race where RACE = 'Marilith'"), std::vector<std::string>{"Bien et fer froid"});
    EXPECT_EQ(column("select Manoeuvrabilite from Race where RACE = 'Aigle'"), std::vector<std::string>{"Moyenne"});

    // Racial skill bonuses carry a modifier; the other skills of the monster are class skills only (Null).
    struct Skill { const char* race; const char* skill; const char* modif; };
    // "<NULL>" expects a row whose modif is null; no row at all would give an empty vector and
    // fail the comparison just as a wrong number would.
    for (const Skill s : {Skill{"Aigle", "Détection", "8"}, Skill{"Marilith", "Perception auditive", "8"},
                          Skill{"Marilith", "Détection", "8"}, Skill{"Loup", "Survie", "<NULL>"},
                          Skill{"Marilith", "Art de la magie", "<NULL>"}})
        EXPECT_EQ(column("select modif from RaceCompetence where race = ? and competence = ?", {s.race, s.skill}),
                  std::vector<std::string>{s.modif})
            << s.race << " / " << s.skill;
}

TEST_F(RacesData, OnlyPeoplesPassTheWizardsPlayableFilter) {
    // The wizard offers a race when Int > -7, fewer than 2 racial levels and no level adjustment; creatures
    // without an Intelligence score must fail the first test.
    for (const char* n : {"Mille-pattes monstrueux M", "Scarabée de feu géant", "Araignée monstrueuse P", "Golem de fer"})
        EXPECT_EQ(column(R"(select "Int" from Race where RACE = ?)", {n}), std::vector<std::string>{"-10"}) << n;
    // The same three tests as the comment above, written in SQL. For example, Loup fails on Int -8
    // and Niveau 2, Drow on AdjNiv 2, and the adult red dragon on Niveau 22.
    const auto offered = column(R"(select RACE from Race where "Int" > -7 and (Niveau is null or Niveau < 2) )"
                                "and (AdjNiv is null or AdjNiv <= 0)");
    // Each of these peoples must appear among the races offered.
    for (const char* n : {"Humain", "Nain", "Elfe", "Gnome", "Demi-elfe", "Demi-orque", "Halfelin", "Orque", "Kobold"})
        EXPECT_NE(std::find(offered.begin(), offered.end(), n), offered.end()) << n;
    // None of these may appear among the races offered.
    for (const char* n : {"Drow", "Loup", "Chat", "Dragon rouge adulte", "Mille-pattes monstrueux TP"})
        EXPECT_EQ(std::find(offered.begin(), offered.end(), n), offered.end()) << n;
}

// Each template name must exist exactly once with this exact spelling.
TEST_F(RacesData, TemplatesTheRulesNameExist) {
    for (const char* n : {"Zombi", "Squelette", "Vampire", "Pleureuse spectrale", "Liche", "Fantôme", "Revenant",
                          "Demi-minautore", "Arachnoïde", "Reflet", "Créature draconique", "Saint", "Céleste",
                          "Fiélon", "Demi-fée", "Demi-dragon", "Demi-céleste", "Demi-fiélon"})
        EXPECT_EQ(count("select count(*) from Archetype where Archetype = ? collate binary", {n}), 1) << n;
    // Lycanthrope templates are found by a case-insensitive substring search, so any number of
    // them passes as long as there is at least one.
    EXPECT_GE(count("select count(*) from Archetype where lower(Archetype) like '%garou%'"), 1);
    // The half-dragon's strength, constitution, armour class and AdjNiv, joined as
    // "For/Con/Ca/AdjNiv".
    EXPECT_EQ(column(R"(select "For"||'/'||Con||'/'||Ca||'/'||AdjNiv from Archetype where Archetype = 'Demi-dragon')"),
              std::vector<std::string>{"8/2/4/3"});
    // Feat names are looked up exactly: the typographic apostrophe and the trailing blank are part of them.
    EXPECT_EQ(column("select don_1 from Archetype where Archetype = 'Squelette'"),
              std::vector<std::string>{"Science de l\u2019initiative"});
    // The trailing space inside the quotes is part of the expected value.
    EXPECT_EQ(column("select don_5 from Archetype where Archetype = 'Vampire'"),
              std::vector<std::string>{"Réflexes surhumains "});
}

TEST_F(RacesData, FeatColumnsHoldWholeFeatNamesOrNull) {
    // Each of the twelve columns is used unchanged as a feat key; a number or a blank would be looked up too.
    for (const char* table : {"Race", "Archetype"})
        for (int i = 1; i <= 12; ++i) {
            const std::string col = "don_" + std::to_string(i);
            // trim(col) = '' catches values made only of blanks. The glob catches values that
            // begin with a digit or a minus sign, such as "2" or "-1".
            const auto bad = column(std::string("select ") + col + " from " + table + " where " + col +
                                    " is not null and (trim(" + col + ") = '' or " + col + " glob '[0-9-]*')");
            EXPECT_TRUE(bad.empty()) << table << "." << col << ": " << (bad.empty() ? "" : bad[0]);
        }
    // A real feat name passes the check above, as the dwarf's first feat shows.
    EXPECT_EQ(column("select don_1 from Race where RACE = 'Nain'"), std::vector<std::string>{"Stabilité"});
}

TEST_F(RacesData, CreaturesCarryTheFeatsThatTriggerTheirNamedRules) {
    // Regeneration, summoning, telepathy, swallowing and the like apply by race only when the feat is listed.
    struct Case { const char* race; const char* feat; };
    for (const Case c : {Case{"Troll", "Régénération"}, Case{"Diable à chaînes (kyton)", "Régénération"},
                         Case{"Infernal", "Régénération"}, Case{"Infernal", "Convocation de fiélon"},
                         Case{"Babau", "Convocation de démons"}, Case{"Érinye", "Convocation de diables"},
                         Case{"Slaad funeste", "Convocation de slaads"}, Case{"Halfelin sagespectre", "Télépathie"},
                         Case{"Couatl", "Constriction"}, Case{"Mère-ruche", "Engloutissement"},
                         Case{"Tricératops", "Piétinement_Ext"}, Case{"Tricératops", "Charge en puissance"},
                         Case{"Gorille sanguinaire", "Éventration"}, Case{"Azer", "Chaleur"},
                         Case{"Marsoin", "Retenir son souffle"}, Case{"Leshay", "Guérison accélérée"},
                         Case{"Dragon bleu adulte", "Souffle"}, Case{"Chimère", "Souffle"},
                         Case{"Elémentaire de l'air P", "Cyclone"}, Case{"Elémentaire de l'eau seigneur", "Maelström"}}) {
        // Builds "?1 in (don_1, …, don_12)". The numbered parameters take c.race and c.feat in
        // that order from rows(), and a count of 1 means the race row lists the feat in one of the
        // twelve columns.
        std::string sql = "select count(*) from Race where RACE = ?1 and ?2 in (don_1";
        for (int i = 2; i <= 12; ++i)
            sql += ", don_" + std::to_string(i);
        sql += ")";
        EXPECT_EQ(count(sql, {c.race, c.feat}), 1) << c.race << " / " << c.feat;
    }
}

// Every row of the dependent tables must name a race or template that exists, with each comparison
// made under the column's own collation.
TEST_F(RacesData, DependentRowsPointAtExistingRacesAndTemplates) {
    EXPECT_EQ(count("select count(*) from RaceCompetence where race not in (select RACE from Race)"), 0);
    EXPECT_EQ(count("select count(*) from RaceDons where race not in (select RACE from Race)"), 0);
    EXPECT_EQ(count("select count(*) from Raceequipement where race not in (select RACE from Race)"), 0);
    EXPECT_EQ(count("select count(*) from ArchetypeCompetence where archetype not in (select Archetype from Archetype)"), 0);
    EXPECT_EQ(count("select count(*) from ArchetypeEquipement where Archetype not in (select Archetype from Archetype)"), 0);
    // Only item numbers 0 to 25 are ever read; a count of 0 would mean no attack at all.
    EXPECT_EQ(count("select count(*) from Raceequipement where numero < 0 or numero > 25 or Multiple = 0"), 0);
    EXPECT_EQ(count("select count(*) from ArchetypeEquipement where numero < 0 or numero > 25 or Multiple = 0"), 0);
    // The primary attack counts positive, secondary attacks negative.
    EXPECT_EQ(column("select objet || ' x' || Multiple from Raceequipement where race = 'Loup' order by numero"),
              std::vector<std::string>{"Morsure 1d6 x1"});
    // For the brown bear, the claws are the primary attack with 2, and the bite is a secondary
    // attack with -1.
    EXPECT_EQ(column("select objet || ' x' || Multiple from Raceequipement where race = 'Ours brun' order by numero"),
              (std::vector<std::string>{"Griffes 1d8 x2", "Morsure 2d6 x-1"}));
    // Rows come back in numero order, so both the order of the attacks and their signs are
    // checked: one primary bite, then three secondary attacks.
    EXPECT_EQ(column("select objet || ' x' || Multiple from Raceequipement where race = 'Dragon rouge adulte' "
                     "order by numero"),
              (std::vector<std::string>{"Morsure 2d8 x1", "Griffes 2d6 x-2", "Ailes 1d8 x-2", "Queue 2d6 x-1"}));
    // Each race has at most one primary kind of natural attack.
    EXPECT_EQ(count("select count(*) from (select race from Raceequipement where Multiple > 0 group by race "
                    "having count(*) > 1)"),
              0);
}

// When the skill table is absent from this build of the database, the test is reported as skipped
// rather than failed.
TEST_F(RacesData, RacialSkillsAreSkillsOfTheCatalogue) {
    if (count("select count(*) from sqlite_master where type = 'table' and name = 'Competence'") != 1)
        GTEST_SKIP() << "Competence is built by the classes group";
    // A craft row of the sheet is named after the character's craft, so a racial craft bonus names the craft.
    const auto missing = column("select distinct competence from RaceCompetence where competence not in "
                                "(select nom from Competence) and competence not in "
                                "(select Nom from artisanat) union select distinct competence from "
                                "ArchetypeCompetence where competence not in (select nom from Competence)");
    EXPECT_TRUE(missing.empty()) << missing.size() << " unknown, first: " << (missing.empty() ? "" : missing[0]);
}

// As above, the test is skipped when the feats table has not been built.
TEST_F(RacesData, RacialFeatsAreFeatsOfTheCatalogue) {
    if (count("select count(*) from sqlite_master where type = 'table' and name = 'Dons'") != 1)
        GTEST_SKIP() << "Dons is built by the feats group";
    std::vector<std::string> missing;
    // Only columns don_1 to don_12 of both tables are checked here, with binary comparison, so a
    // name that differs only in case or accent counts as unknown.
    for (const char* table : {"Race", "Archetype"})
        for (int i = 1; i <= 12; ++i) {
            const std::string col = "don_" + std::to_string(i);
            for (const auto& n : column("select distinct " + col + " from " + table + " where " + col +
                                        " is not null and " + col + " collate binary not in (select Nom from Dons)"))
                missing.push_back(n);
        }
    // Feats granted through RaceDons must also name catalogue feats exactly.
    for (const auto& n : column("select distinct Don from RaceDons where Don collate binary not in (select Nom from Dons)"))
        missing.push_back(n);
    EXPECT_TRUE(missing.empty()) << missing.size() << " unknown, first: " << (missing.empty() ? "" : missing[0]);
}

// The test is skipped when the item catalogue has not been built.
TEST_F(RacesData, NaturalItemsAreInTheItemCatalogue) {
    if (count("select count(*) from sqlite_master where type = 'table' and name = 'Objets'") != 1)
        GTEST_SKIP() << "Objets is built by the items group";
    // The wizard and the animal forms read each item's group from the catalogue.
    const auto missing = column("select distinct objet from Raceequipement where objet not in (select NomObjet from Objets) "
                                "union select distinct objet from ArchetypeEquipement where objet not in "
                                "(select NomObjet from Objets)");
    EXPECT_TRUE(missing.empty()) << missing.size() << " unknown, first: " << (missing.empty() ? "" : missing[0]);
}

// Every rename must lead to a race that exists under that exact name.
TEST_F(RacesData, RenamesLeadToExistingRacesAndSpareCurrentOnes) {
    for (const auto& r : rows("select OldRace, NewRace from ChangeNomRace")) {
        const std::string oldRace = r[0].value_or(""), newRace = r[1].value_or("");
        // For example "Elfes Noirs" leads to "Drow". No current race is called "Elfes Noirs", so
        // the loop below finds nothing for that row.
        EXPECT_EQ(count("select count(*) from Race where RACE = ? collate binary", {newRace}), 1) << newRace;
        // The upgrade seeks without regard to case: a current race found that way must map onto itself.
        for (const auto& same : column("select RACE from Race where RACE = ?", {oldRace}))
            EXPECT_EQ(same, newRace) << oldRace;
    }
    EXPECT_EQ(column("select NewRace from ChangeNomRace where OldRace = 'Elfes Noirs'"), std::vector<std::string>{"Drow"});
}

// Each index must exist under exactly this name.
TEST_F(RacesData, IndexesTheDatabaseLayerOpens) {
    for (const char* n : {"Race__PrimaryKey", "RaceCompetence__index", "RaceDons__index", "Raceequipement__index",
                          "ChangeNomRace__OldRace", "Archetype__PrimaryKey", "ArchetypeCompetence__index",
                          "ArchetypeEquipement__index"})
        EXPECT_EQ(count("select count(*) from sqlite_master where type = 'index' and name = ?", {n}), 1) << n;
}

// Every gnome has +2 on alchemy, on the alchemy skill row and on the alchemy craft; the dwarves +2 on the
// crafts of stone and metal (a remark where the craft works other materials too).
TEST_F(RacesData, GnomeAlchemyAndDwarfStoneAndMetalCrafts) {
    // Svirfnebelin is counted among the gnomes and must carry both alchemy bonuses.
    for (const char* gnome :
         {"Gnome", "Gnome des roches", "Gnome des forêts", "Gnome du chaos", "Svirfnebelin"}) {
        // The ASSERT makes sure each gnome exists before its skill rows are checked.
        ASSERT_EQ(count("select count(*) from Race where RACE = ?", {gnome}), 1) << gnome;
        for (const char* competence : {"Artisanat (alchimie)", "Alchimie"})
            EXPECT_EQ(column("select modif from RaceCompetence where race = ? and competence = ?",
                             {gnome, competence}),
                      std::vector<std::string>{"2"})
                << gnome << " / " << competence;
    }
    // The craft row "Alchimie" must exist, so the gnome's bonus on the skill "Alchimie" names a
    // known craft.
    EXPECT_EQ(count("select count(*) from artisanat where Nom = 'Alchimie'"), 1);
    for (const char* nain : {"Nain", "Nain des montagnes", "Nain des profondeurs", "Nain d'or", "Nain d'écu",
                             "Nain polaire", "Nain sauvage", "Duergar"}) {
        // Each of these five crafts must carry a plain +2 for every dwarf listed.
        for (const char* metier : {"Forge", "Armurerie", "Taille de pierre", "Orfèvrerie", "Serrurerie"})
            EXPECT_EQ(
                column("select modif from RaceCompetence where race = ? and competence = ?", {nain, metier}),
                std::vector<std::string>{"2"})
                << nain << " / " << metier;
        // coalesce shows a null modif as "-", so "- +2 pour …" means the sculpture row carries
        // only the remark and no number the sheet would add.
        EXPECT_EQ(column("select coalesce(modif, '-') || ' ' || Texte from RaceCompetence where race = ? and "
                         "competence = 'Sculpture'",
                         {nain}),
                  std::vector<std::string>{"- +2 pour les ouvrages de pierre ou de métal"})
            << nain;
    }
    // Not a gnome's nor a human's.
    EXPECT_EQ(count("select count(*) from RaceCompetence where race = 'Gnome' and competence = 'Forge'"), 0);
    // like '%lchimie%' leaves out the first letter, so it matches both "Alchimie" and "Artisanat
    // (alchimie)".
    EXPECT_EQ(
        count("select count(*) from RaceCompetence where race = 'Humain' and competence like '%lchimie%'"),
        0);
}

// The sheet shows 1/round(1/FP): the ratings below 1 are stored as exact unit fractions.
TEST_F(RacesData, FractionalChallengeRatingsAreExactUnitFractions) {
    // Only ratings strictly between 0 and 1 are read; 0 and whole ratings are left out.
    for (const auto& r : rows("select RACE, FP from Race where FP > 0 and FP < 1")) {
        // Read as SQL writes it, with "." whatever the C library's locale.
        const double fp = QByteArray::fromStdString(*r[1]).toDouble();
        // For example a stored 0.125 gives 8. A third must be stored with enough digits that its
        // inverse lies within 1e-9 of 3.
        const double inverse = 1 / fp;
        EXPECT_NEAR(inverse, std::round(inverse), 1e-9) << *r[0] << " " << *r[1];
    }
    struct Case {
        const char* race;
        int denominateur;
    };
    // Each race's rating must be exactly 1 over the given denominator; for example Rat must be
    // stored as 1/8.
    for (const Case c : {Case{"Ane", 6}, Case{"Singe", 6}, Case{"Chien", 3}, Case{"Scarabée de feu géant", 3},
                         Case{"Rat", 8}, Case{"Chat", 4}})
        EXPECT_EQ(column("select cast(round(1 / FP) as integer) from Race where RACE = ? and abs(1 / FP - "
                         "round(1 / FP)) "
                         "< 1e-9",
                         {c.race}),
                  std::vector<std::string>{std::to_string(c.denominateur)})
            << c.race;
}

// Elementals outside the race rule's names carry the gap between the good and the poor save at their usual
// Hit Dice as a racial bonus; the rule's elementals carry none.
TEST_F(RacesData, ElementalSaveBonusesFollowTheirElement) {
    // order by RACE puts Thoqqua before Traqueur invisible. Each text reads as "name
    // Reflexe/Vigueur/Volonte".
    EXPECT_EQ(
        column("select RACE || ' ' || Reflexe || '/' || Vigueur || '/' || Volonte from Race where RACE in "
               "('Belker', 'Magmin', 'Traqueur invisible', 'Thoqqua') order by RACE"),
        (std::vector<std::string>{"Belker 3/0/0", "Magmin 3/0/0", "Thoqqua 0/2/0",
                                  "Traqueur invisible 4/0/0"}));
    // The pattern leaves out the first letter, so it matches both "Elémentaire …" and "…
    // élémentaire …".
    EXPECT_EQ(count("select count(*) from Race where Type = 'Elémentaire' and RACE like '%lémentaire%' and "
                    "(Reflexe <> 0 or Vigueur <> 0 or Volonte <> 0)"),
              0);
}

// The special abilities of the reference's templates, each through the feat or ability key the sheet lists;
// an ability that belongs to a neighbouring template must not leak into this one.
TEST_F(RacesData, TemplatesCarryTheirSpecialAbilities) {
    struct Case {
        const char* archetype;
        const char* don;
        bool present;
    };
    const Case cases[] = {
        {"Céleste", "Châtiment", true},
        {"Céleste", "Châtiment du Bien", false},
        {"Fiélon", "Châtiment du Bien", true},
        {"Fiélon", "Châtiment", false},
        {"Demi-céleste", "Châtiment", true},
        {"Demi-céleste", "Immunité contre les maladies", true},
        {"Demi-céleste", "Bonus JP poison 4", true},
        {"Demi-céleste", "Lumière du jour à volonté", true},
        {"Demi-céleste", "Armes naturelles magiques", true},
        {"Demi-céleste", "Pouvoirs magiques de demi-céleste", true},
        {"Demi-céleste", "Immunité contre le poison", false},
        {"Demi-fiélon", "Châtiment du Bien", true},
        {"Demi-fiélon", "Immunité contre le poison", true},
        {"Demi-fiélon", "Armes naturelles magiques", true},
        {"Demi-fiélon", "Pouvoirs magiques de demi-fiélon", true},
        {"Demi-fiélon", "Lumière du jour à volonté", false},
        {"Demi-dragon", "Vision nocturne", true},
        {"Demi-dragon", "Immunité sommeil", true},
        {"Demi-dragon", "Immunité paralysie", true},
        {"Demi-dragon", "Souffle", true},
        {"Liche", "Aura de terreur", true},
        {"Liche", "Résistance au renvoi des morts vivants +4", true},
        {"Liche", "Immunité contre le froid", true},
        {"Liche", "Immunité contre l'électricité", true},
        {"Liche", "Immunité contre la métamorphose", true},
        {"Liche", "Immunité effets mentaux", true},
        {"Liche", "Armes naturelles magiques", true},
        {"Liche", "Contact d'énergie négative", true},
        {"Liche", "Contact paralysant", true},
        {"Fantôme", "Résistance au renvoi des morts vivants +4", true},
        {"Fantôme", "Manifestation", true},
        {"Fantôme", "Reconstitution", true},
        {"Fantôme", "Regard corrupteur", true},
        {"Fantôme", "Contact corrupteur", true},
        {"Fantôme", "Contact affaiblissant", true},
        {"Fantôme", "Lamentation d\u2019épouvante", true},
        {"Fantôme", "Aspect terrifiant", true},
        {"Fantôme", "Possession maléfique", true},
        {"Fantôme", "Télékinésie", true},
        {"Fantôme", "Aura de terreur", false},
        {"Vampire", "Absorption d'énergie", true},
        {"Vampire", "Absorption de sang", true},
        {"Vampire", "Domination du vampire", true},
        {"Vampire", "Enfants de la nuit", true},
        {"Vampire", "Création de rejetons", true},
        {"Vampire", "Guérison accélérée_5", true},
        {"Vampire", "Forme gazeuse", true},
        {"Vampire", "Pattes d'araignée", true},
        {"Vampire", "Changement de forme", true},
        {"Vampire", "Résistance au renvoi des morts vivants +4", true},
        {"Vampire", "Science de l\u2019initiative", true},
        {"Vampire", "Domination", false},
        {"Squelette", "Immunité contre le froid", true},
        {"Squelette", "Actions simples seulement", false},
        {"Zombi", "Actions simples seulement", true},
        {"Zombi", "Immunité contre le froid", false},
    };
    // The count must be exactly 1 when present and 0 when absent, so a feat listed twice also
    // fails.
    for (const Case& c : cases) {
        const auto dons = donsArchetype(c.archetype);
        EXPECT_EQ(std::count(dons.begin(), dons.end(), c.don), c.present ? 1 : 0) << c.archetype << " / " << c.don;
    }
}

// One row per colour: the half-dragon's figures and natural attacks, plus the colour's energy immunity and
// breath from the reference's colour table.
TEST_F(RacesData, HalfDragonColoursKeepTheTemplateAndAddTheirEnergy) {
    // Every figure and resistance column that a colour must share with the plain half-dragon.
    // Whole rows are compared, so a null must be null on both sides.
    const std::string figures =
        R"(select "For", Dex, Con, "Int", Sag, Cha, Ca, Competence, Don, Deplacement, Deplacement_Air, )"
        R"(Manoeuvrabilite, Deplacement_Eau, taille, Reflexe, Volonte, Vigueur, AdjNiv, Vision, Vision_texte, )"
        R"(Resistance_degat, Rd_texte, Resistance_magie, Progression_rm, Resistance_feu, Resistance_froid, )"
        R"(Resistance_electricite, Resistance_acide, Resistance_son, FP from Archetype where Archetype = ? collate binary)";
    // numero is part of each line, so the attacks must match in order and in numbering, not just
    // as a set.
    const std::string attaques =
        "select numero || ' ' || objet || ' x' || Multiple from ArchetypeEquipement where Archetype = ? collate "
        "binary order by numero";
    // The plain template is read once and serves as the reference for every colour.
    const auto base = rows(figures, {"Demi-dragon"});
    ASSERT_EQ(base.size(), 1u);
    // Each colour must carry exactly one of these four, its own, and none of the others. For
    // example the green colour has the acid immunity and not fire, cold or electricity.
    const std::vector<std::string> immunites = {"Immunité acide", "Immunité contre le feu",
                                                "Immunité contre le froid", "Immunité contre l'électricité"};
    struct Case {
        const char* archetype;
        const char* immunite;
        const char* souffle;
    };
    const Case cases[] = {
        {"Demi-dragon blanc", "Immunité contre le froid", "Souffle en cône de froid"},
        {"Demi-dragon bleu", "Immunité contre l'électricité", "Souffle en ligne d'électricité"},
        {"Demi-dragon noir", "Immunité acide", "Souffle en ligne d'acide"},
        {"Demi-dragon rouge", "Immunité contre le feu", "Souffle en cône de feu"},
        {"Demi-dragon vert", "Immunité acide", "Souffle en cône d'acide"},
        {"Demi-dragon d'airain", "Immunité contre le feu", "Souffle en ligne de feu"},
        {"Demi-dragon d'argent", "Immunité contre le froid", "Souffle en cône de froid"},
        {"Demi-dragon de bronze", "Immunité contre l'électricité", "Souffle en ligne d'électricité"},
        {"Demi-dragon de cuivre", "Immunité acide", "Souffle en ligne d'acide"},
        {"Demi-dragon d'or", "Immunité contre le feu", "Souffle en cône de feu"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows(figures, {c.archetype}), base) << c.archetype;
        EXPECT_EQ(column(attaques, {c.archetype}), column(attaques, {"Demi-dragon"})) << c.archetype;
        const auto dons = donsArchetype(c.archetype);
        for (const char* commun : {"Vision nocturne", "Immunité sommeil", "Immunité paralysie", "Souffle"})
            EXPECT_EQ(std::count(dons.begin(), dons.end(), commun), 1) << c.archetype << " / " << commun;
        EXPECT_EQ(std::count(dons.begin(), dons.end(), c.souffle), 1) << c.archetype;
        for (const auto& i : immunites)
            EXPECT_EQ(std::count(dons.begin(), dons.end(), i), i == c.immunite ? 1 : 0) << c.archetype << " / " << i;
    }
}

// The plain half-dragon, which has no colour, is offered with a description that sends a new character to the
// colours; the colours do not carry that warning.
TEST_F(RacesData, PlainHalfDragonIsMarkedAsTheStoredCharactersForm) {
    // marque is true only for the plain template, whose description must carry the marker text;
    // the two colours must not.
    for (const auto& [archetype, marque] : {std::pair{"Demi-dragon", true}, std::pair{"Demi-dragon rouge", false},
                                            std::pair{"Demi-dragon d'or", false}}) {
        const auto d = column("select Description from Archetype where Archetype = ? collate binary", {archetype});
        ASSERT_EQ(d.size(), 1u) << archetype;
        // The search is a plain byte search, so the accents and the case of the marker text must
        // match exactly.
        EXPECT_EQ(d[0].find("personnages déjà enregistrés") != std::string::npos, marque) << archetype << ": " << d[0];
    }
}

// A template's description names the abilities it lists: the vampire heals fast, it does not regenerate.
TEST_F(RacesData, VampireDescriptionNamesFastHealing) {
    // Exactly one description must exist; the byte search below is case-sensitive, so only the
    // lower-case spellings are looked for.
    const auto d = column("select Description from Archetype where Archetype = 'Vampire' collate binary");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NE(d[0].find("guérison accélérée"), std::string::npos) << d[0];
    EXPECT_EQ(d[0].find("régénération"), std::string::npos) << d[0];
}

// Abilities no rule computes: private rows (never offered as feats, no power line) whose text carries the
// figures a player needs.
TEST_F(RacesData, TemplateAbilitiesWithoutARuleShowTheirFigures) {
    // The test is skipped when the feats table has not been built.
    if (count("select count(*) from sqlite_master where type = 'table' and name = 'Dons'") != 1)
        GTEST_SKIP() << "Dons is built by the feats group";
    struct Case {
        const char* don;
        const char* fait;
    };
    const Case cases[] = {
        {"Châtiment du Bien", "égal aux DV de la créature (20 au plus)"},
        {"Lumière du jour à volonté", "lumière du jour"},
        {"Armes naturelles magiques", "réduction des dégâts"},
        {"Pouvoirs magiques de demi-céleste", "1-2 DV : protection contre le Mal 3 fois par jour, bénédiction"},
        {"Pouvoirs magiques de demi-céleste", "13-14 : aura sacrée 3 fois par jour, sanctification"},
        {"Pouvoirs magiques de demi-céleste", "19-20 : résurrection"},
        {"Pouvoirs magiques de demi-fiélon", "7-8 : empoisonnement 3 fois par jour"},
        {"Pouvoirs magiques de demi-fiélon", "15-16 : flétrissure horrible"},
        {"Pouvoirs magiques de demi-fiélon", "19-20 : destruction"},
        {"Contact d'énergie négative", "1d8+5"},
        {"Contact paralysant", "jet de Vigueur (DD 10 + ½ DV + modificateur de Charisme)"},
        {"Manifestation", "plan Éthéré"},
        {"Reconstitution", "2d4 jours s'il réussit un test de niveau (1d20 + DV) contre DD 16"},
        {"Contact corrupteur", "1d6"},
        {"Contact affaiblissant", "1d4 points d'une caractéristique"},
        {"Contact affaiblissant", "5 points de vie"},
        {"Souffle en cône d'acide", "cône d'acide de 9 m (6 cases) : 6d8"},
        {"Souffle en cône de feu", "cône de feu de 9 m (6 cases) : 6d8"},
        {"Souffle en cône de froid", "cône de froid de 9 m (6 cases) : 6d8"},
        {"Souffle en ligne d'acide", "ligne d'acide de 18 m (12 cases) : 6d8"},
        {"Souffle en ligne d'électricité", "ligne d'électricité de 18 m (12 cases) : 6d8"},
        {"Souffle en ligne de feu", "ligne de feu de 18 m (12 cases) : 6d8"},
    };
    // Each ability must exist exactly once; its explanation must contain the figure, and its two
    // flags must be stored as "-1" and "0".
    for (const Case& c : cases) {
        const auto r = rows("select Explication, prive, pouvoir from Dons where Nom = ? collate binary", {c.don});
        ASSERT_EQ(r.size(), 1u) << c.don;
        EXPECT_NE(r[0][0].value_or("").find(c.fait), std::string::npos) << c.don << ": " << r[0][0].value_or("<NULL>");
        EXPECT_EQ(r[0][1], std::optional<std::string>("-1")) << c.don;
        EXPECT_EQ(r[0][2], std::optional<std::string>("0")) << c.don;
    }
}

// The abilities races and templates list read with a summary and an explanation that carries their figures.
TEST_F(RacesData, ListedAbilitiesExplainThemselves) {
    // The test is skipped when the feats table has not been built.
    if (count("select count(*) from sqlite_master where type = 'table' and name = 'Dons'") != 1)
        GTEST_SKIP() << "Dons is built by the feats group";
    struct Case {
        const char* don;
        const char* fait;
    };
    const Case cases[] = {
        {"Aura de terreur", "moins de 5 DV"},
        {"Châtiment", "adversaire mauvais"},
        {"Châtiment", "l'utilisation du jour est dépensée ; l'attaque est résolue normalement"},
        {"Bonus JP poison 4", "+4"},
        {"Immunité contre les maladies", "maladie"},
        {"Immunité contre le poison", "poison"},
        {"Immunité acide", "acide"},
        {"Immunité contre le feu", "feu"},
        {"Immunité contre le froid", "froid"},
        {"Immunité contre l'électricité", "électricité"},
        {"Immunité contre la métamorphose", "forme"},
        {"Immunité effets mentaux", "mental"},
        {"Immunité sommeil", "sommeil"},
        {"Immunité paralysie", "paralysie"},
        {"Résistance au renvoi des morts vivants +4", "4 DV de plus"},
        {"Souffle", "Réflexes"},
        {"Vision nocturne", "deux fois plus loin"},
        {"Regard corrupteur", "2d10"},
        {"Lamentation d\u2019épouvante", "2d4 rounds"},
        {"Aspect terrifiant", "18 m"},
        {"Possession maléfique", "DD 15"},
        {"Télékinésie", "1d4 rounds"},
        {"Stabilité", "+4"},
        {"Bonus nain JP poison", "+2"},
        {"Bonus nain JP sort", "+2"},
        {"Bonus nain gobelinoïdes", "orques"},
        {"Bonus gnome gobelinoïdes", "kobolds"},
        {"Bonus raciaux esquive géant", "+4"},
        {"Bonus gnome aux JP illusions", "+2"},
        {"Bonus gnome aux DD illusions", "augmente de 1"},
        {"Bonus halfelin de moral", "terreur"},
        {"Bonus halfelin fronde", "frondes"},
        {"Bonus JS enchantement_2", "enchantement"},
        {"Bonus JS Volonté sorts", "+2 aux jets de Volonté contre les sorts"},
        {"Immunité aux fantasmes", "fantasmes"},
        {"Esquive svirfnebelins", "+4"},
        {"Bonus JS genasi", "+1, et 1 de plus par tranche de 5 niveaux"},
        {"Absorption d'énergie", "deux niveaux négatifs"},
        {"Absorption de sang", "1d4 points de Constitution"},
        {"Domination du vampire", "9 m"},
        {"Enfants de la nuit", "3d6 loups"},
        {"Création de rejetons", "1d4 jours"},
        {"Guérison accélérée_5", "récupère 5 points de vie"},
        {"Forme gazeuse", "niveau de lanceur 5"},
        {"Pattes d'araignée", "pattes d'araignée"},
        {"Changement de forme", "loup sanguinaire"},
        {"Actions simples seulement", "une action de mouvement ou une action d'attaque"},
    };
    for (const Case& c : cases) {
        // The accented column name "résumé" is double-quoted as an identifier.
        const auto r = rows("select \"résumé\", Explication from Dons where Nom = ? collate binary", {c.don});
        ASSERT_EQ(r.size(), 1u) << c.don;
        // The summary must be present and non-empty, and the explanation must contain the figure.
        EXPECT_FALSE(r[0][0].value_or("").empty()) << c.don;
        EXPECT_NE(r[0][1].value_or("").find(c.fait), std::string::npos) << c.don << ": " << r[0][1].value_or("<NULL>");
    }
}

// Race and template keys the rules and the stored characters compare, shown under a French name that stands
// for no other race or template.
TEST_F(RacesData, MisspeltKeysShowAFrenchName) {
    // Each case gives a table, its key column, the stored key and the name expected to be shown
    // for it.
    const struct {
        const char* table;
        const char* colonne;
        const char* cle;
        const char* affiche;
    } cas[] = {
        {"Race", "RACE", "Genasi d 'air", "Genasi de l'air"},
        {"Race", "RACE", "Genasi d 'eau", "Genasi de l'eau"},
        {"Race", "RACE", "Hobgobelins", "Hobgobelin"},
        {"Archetype", "Archetype", "Demi-minautore", "Demi-minotaure"},
    };
    for (const auto& c : cas) {
        const std::string table = c.table, colonne = c.colonne;
        // The key, matched byte for byte, must show the expected display name.
        EXPECT_EQ(column("select NomAffiche from " + table + " where " + colonne + " = ? collate binary", {c.cle}),
                  std::vector<std::string>{c.affiche})
            << c.cle;
        // Searching for the display name as a key or as a display name must give exactly one row.
        // For example "Hobgobelin" must reach only the "Hobgobelins" row, so the name stands for
        // no other race or template.
        EXPECT_EQ(column("select " + colonne + " from " + table + " where " + colonne + " = ? or NomAffiche = ?",
                         {c.affiche, c.affiche})
                      .size(),
                  1u)
            << c.affiche;
    }
    // A race whose key is already correct French has no display name, which column() reports as
    // "<NULL>".
    EXPECT_EQ(column("select NomAffiche from Race where RACE = 'Humain'"), std::vector<std::string>{"<NULL>"});
}

} // namespace
