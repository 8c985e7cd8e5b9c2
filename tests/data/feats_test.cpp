// Checks of the shipped feats, feat kinds, metamagic adjustments and switchable abilities.
#include "platform/db/Database.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kFeatKeys[] = {
#include "data/feats_keys.inc"
};

class FeatsData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const QByteArray path = qgetenv("TAVREK_DATA_DIR") + "/vesks.db";
        ASSERT_EQ(sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK)
            << path.constData();
        db::registerCollations(db_);
    }
    static void TearDownTestSuite() {
        sqlite3_close(db_);
        db_ = nullptr;
    }

    // First column of every row of a query, as text ("<null>" for Null); parameters bound as text.
    static std::vector<std::string> column(const char* sql, const std::vector<std::string>& params = {}) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return out;
        }
        for (std::size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out.push_back(t ? reinterpret_cast<const char*>(t) : "<null>");
        }
        sqlite3_finalize(st);
        return out;
    }
    static std::optional<std::string> one(const char* sql, const std::vector<std::string>& params = {}) {
        auto v = column(sql, params);
        if (v.empty())
            return std::nullopt;
        return v.front();
    }

    static sqlite3* db_;
};
sqlite3* FeatsData::db_ = nullptr;

// The rules compare feat names byte for byte (case, trailing blanks, typographic apostrophes), so the
// lookup must not go through the caseless collation.
TEST_F(FeatsData, EveryNameTheRulesCompareIsAFeatSpeltExactly) {
    std::vector<std::string> missing;
    for (const char* key : kFeatKeys)
        if (!one("SELECT Nom FROM Dons WHERE Nom = ? COLLATE BINARY", {key}))
            missing.push_back(std::string("[") + key + "]");
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST_F(FeatsData, TrickySpellingsAreKeptAsTheRulesWriteThem) {
    struct Case {
        const char* present;
        const char* absent; // a "tidied" spelling that must not stand in for it
    };
    const Case cases[] = {
        {"Augmentation d\u2019intensit\u00e9  ", "Augmentation d\u2019intensit\u00e9"},
        {"Science de l\u2019initiative", "Science de l'initiative"},
        {"Prestige ", "Prestige"},
        {"Souplesse du serpent ", "Souplesse du serpent"},
        {"Science du croc-en -jambe ", "Science du croc-en-jambe"},
        {"Secret de  l'esquive", "Secret de l'esquive"},
        {"R\u00e9flexes surhumains ", "R\u00e9flexes surhumains"},
        {"Magie de guerre ", "Magie de guerre"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(one("SELECT 1 FROM Dons WHERE Nom = ? COLLATE BINARY", {c.present})) << "[" << c.present << "]";
        EXPECT_FALSE(one("SELECT 1 FROM Dons WHERE Nom = ? COLLATE BINARY", {c.absent})) << "[" << c.absent << "]";
    }
}

TEST_F(FeatsData, NameIndexIsUniqueSoASeekFindsOneFeat) {
    EXPECT_EQ(one("SELECT \"unique\" FROM pragma_index_list('Dons') WHERE name = 'Dons__nom'"), "1");
    EXPECT_EQ(column("SELECT Nom FROM Dons WHERE Nom IS NULL OR Nom = ''").size(), 0u);
}

// Worked from the reference: empower two levels higher, maximize three, quicken four, heighten none of
// its own (the dialog adds the extra levels).
TEST_F(FeatsData, MetamagicAdjustments) {
    struct Case {
        const char* feat;
        const char* niveau;
    };
    const Case cases[] = {
        {"Extension d'effet", "2"},          {"Quintessence des sorts", "3"},
        {"Incantation rapide", "4"},         {"Extension de dur\u00e9e", "1"},
        {"Extension de port\u00e9e", "1"},   {"Extension de zone d'effet", "3"},
        {"Incantation silencieuse", "1"},    {"Incantation statique", "1"},
        {"Augmentation d\u2019intensit\u00e9  ", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one("SELECT Genre FROM Dons WHERE Nom = ? COLLATE BINARY", {c.feat}), "M\u00e9tamagie") << c.feat;
        EXPECT_EQ(column("SELECT Niveau FROM Metamagie WHERE nom = ? COLLATE BINARY", {c.feat}),
                  std::vector<std::string>{c.niveau})
            << c.feat;
    }
}

// The metamagic dialog reads the first Metamagie row of each metamagic feat of the sheet; a feat
// without one breaks the spell page.
TEST_F(FeatsData, EveryMetamagicFeatHasExactlyOneAdjustment) {
    const auto sans = column("SELECT Nom FROM Dons WHERE Genre = 'M\u00e9tamagie' COLLATE BINARY AND "
                             "(SELECT COUNT(*) FROM Metamagie m WHERE m.nom = Dons.Nom COLLATE BINARY) <> 1");
    EXPECT_TRUE(sans.empty()) << sans.front();
    const auto orphelins = column("SELECT nom FROM Metamagie WHERE NOT EXISTS (SELECT 1 FROM Dons d WHERE "
                                  "d.Nom = Metamagie.nom COLLATE BINARY AND d.Genre = 'M\u00e9tamagie')");
    EXPECT_TRUE(orphelins.empty()) << orphelins.front();
    EXPECT_TRUE(column("SELECT nom FROM Metamagie WHERE Niveau IS NULL OR Niveau < 0").empty());
}

TEST_F(FeatsData, FeatKindsListFeatsAndNotFeatures) {
    const auto kinds = column("SELECT Nom FROM Dongenre");
    const std::set<std::string> set(kinds.begin(), kinds.end());
    EXPECT_EQ(set.size(), kinds.size()) << "a kind is listed twice";
    for (const char* k : {"G\u00e9n\u00e9ral", "M\u00e9tamagie", "Cr\u00e9ation d'objets", "Aberrant", "F\u00e9ral",
                          "Epique"})
        EXPECT_TRUE(set.count(k)) << k;
    for (const char* k : {"Capacit\u00e9 de classe", "Capacit\u00e9 raciale", "Pouvoir", "Transformation animale",
                          "Rage de barbare", "Objet magique"})
        EXPECT_FALSE(set.count(k)) << k;
    // Every kind names at least one feat, and the level-up dialog offers the feats of every kind.
    for (const auto& k : kinds) {
        EXPECT_TRUE(one("SELECT 1 FROM Dons WHERE Genre = ? COLLATE BINARY", {k})) << k;
        EXPECT_FALSE(one("SELECT Nom FROM Dons WHERE Genre = ? COLLATE BINARY AND prive <> 0", {k})) << k;
    }
}

// Columns the sheet copies into its feat grid, with the values the rules test.
TEST_F(FeatsData, SpotChecksOfKindsAndFlags) {
    struct Case {
        const char* nom;
        const char* genre;
        const char* flags; // prive, Multiple, liearme, pouvoir, tare, supplementaire
    };
    const Case cases[] = {
        {"Arme de pr\u00e9dilection", "G\u00e9n\u00e9ral", "0 -1 -1 0 0 0"},
        {"Robustesse", "G\u00e9n\u00e9ral", "0 -1 0 0 0 0"},
        {"Talent", "G\u00e9n\u00e9ral", "0 -1 0 0 0 0"},
        {"Ecriture de parchemins", "Cr\u00e9ation d'objets", "0 0 0 0 0 0"},
        {"Sang d'aberration", "Aberrant", "0 0 0 0 0 0"},
        {"Marque f\u00e9rale", "F\u00e9ral", "0 -1 0 0 0 0"},
        {"Robustesse \u00e9pique", "Epique", "0 -1 0 0 0 0"},
        {"Attaque sp\u00e9ciale renforc\u00e9e", "Monstre", "0 -1 0 0 0 0"},
        {"Forme animale_Grande", "Transformation animale", "-1 0 0 0 0 0"},
        {"Influence mentale", "Pouvoir", "-1 0 0 -1 0 0"},
        {"Lent tare", "Handicap", "0 0 0 0 -1 0"},
        {"Gu\u00e9rison acc\u00e9l\u00e9r\u00e9e_1", "Capacit\u00e9 de classe", "-1 0 0 0 0 0"},
        {"Rage +1", "Rage de barbare", "-1 0 0 0 0 -1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one("SELECT Genre FROM Dons WHERE Nom = ? COLLATE BINARY", {c.nom}), c.genre) << c.nom;
        EXPECT_EQ(one("SELECT prive || ' ' || Multiple || ' ' || liearme || ' ' || pouvoir || ' ' || tare || ' ' "
                      "|| supplementaire FROM Dons WHERE Nom = ? COLLATE BINARY",
                      {c.nom}),
                  c.flags)
            << c.nom;
    }
}

// The prerequisites the feat window shows, from the feats' texts where the reference encodes none, and the
// book each feat comes from, spelt as the editor's list of sources spells it.
TEST_F(FeatsData, PrerequisitesAndSourcesAsTheBooksGiveThem) {
    struct Case {
        const char* nom;
        const char* source;
        const char* condition;
    };
    const Case cases[] = {
        {"Rechargement rapide", "Manuel des joueurs", "Maniement de l'arbal\u00e8te choisie"},
        {"Science du familier", "Guide du ma\u00eetre", "nouveau familier"},
        {"Science du familier", "Guide du ma\u00eetre", "alignement compatible"},
        {"Science du familier", "Guide du ma\u00eetre", "niveau de lanceur de sorts profanes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(one("SELECT Source FROM Dons WHERE Nom = ? COLLATE BINARY", {c.nom}).value_or("<absent>"),
                  c.source)
            << c.nom;
        const auto condition = one("SELECT Condition FROM Dons WHERE Nom = ? COLLATE BINARY", {c.nom});
        ASSERT_TRUE(condition) << c.nom;
        EXPECT_NE(condition->find(c.condition), std::string::npos) << c.nom << ": " << *condition;
    }
    const auto horsListe =
        column("SELECT Nom || ': ' || Source FROM Dons WHERE Source IS NOT NULL AND Source "
               "COLLATE BINARY NOT IN (SELECT Nom FROM source)");
    EXPECT_TRUE(horsListe.empty()) << horsListe.front();
}

TEST_F(FeatsData, FlagsAreBooleansNeverNull) {
    for (const char* col : {"prive", "liearme", "Multiple", "epique", "pouvoir", "tare", "trait",
                            "supplementaire", "ChoixANoter"}) {
        const std::string sql = std::string("SELECT Nom FROM Dons WHERE ") + col + " IS NULL OR " + col +
                                " NOT IN (-1, 0)";
        const auto bad = column(sql.c_str());
        EXPECT_TRUE(bad.empty()) << col << ": " << bad.front();
    }
    // A Null kind hides a feat from the level-up list and from every kind test.
    EXPECT_TRUE(column("SELECT Nom FROM Dons WHERE Genre IS NULL OR Genre = ''").empty());
}

// The features at whose level the player records a choice, each a private feature a class grants; the growth
// rows are none of them.
TEST_F(FeatsData, ChoicesToRecordAreTheClassesPicks) {
    const std::vector<std::string> marquees =
        column("SELECT Nom FROM Dons WHERE ChoixANoter = -1 ORDER BY Nom COLLATE BINARY");
    const std::vector<std::string> attendues{"Capacit\u00e9 sp\u00e9ciale de roublard",
                                             "Don suppl\u00e9mentaire de guerrier",
                                             "Don suppl\u00e9mentaire de magicien",
                                             "Don suppl\u00e9mentaire de moine",
                                             "Grand arcane d'archimage",
                                             "Ma\u00eetrise de terrain d'arpenteur",
                                             "Ma\u00eetrise de terrain planaire d'arpenteur",
                                             "Ma\u00eetrise du style de combat",
                                             "Science du style de combat",
                                             "Secret de gardien du savoir",
                                             "Style de combat"};
    EXPECT_EQ(marquees, attendues);
    for (const std::string& nom : marquees) {
        EXPECT_EQ(one("SELECT prive || ' ' || supplementaire FROM Dons WHERE Nom = ? COLLATE BINARY", {nom}),
                  "-1 0")
            << nom;
        EXPECT_TRUE(one(
            "SELECT 1 FROM ClasseProgression WHERE ? IN (don_1, don_2, don_3, don_4, don_5, don_6)", {nom}))
            << nom;
    }
}

// The special-attack DC line prints the save and the type, and adds the modifier of the named ability.
TEST_F(FeatsData, PowersCarryTheirSaveTypeAndAbility) {
    const auto bad = column(
        "SELECT Nom FROM Dons WHERE pouvoir <> 0 AND (js IS NULL OR Type NOT IN ('Ext','Sur','Mag') OR "
        "Categorie IS NOT 'Attaque sp\u00e9ciale' OR (Caracteristique IS NOT NULL AND Caracteristique NOT IN "
        "('Force','Dext\u00e9rit\u00e9','Constitution','Intelligence','Sagesse','Charisme')))");
    EXPECT_TRUE(bad.empty()) << bad.front();
    EXPECT_GE(column("SELECT Nom FROM Dons WHERE pouvoir <> 0").size(), 35u);
}

TEST_F(FeatsData, CopiedAndEditedColumnsExist) {
    const auto cols = column("SELECT name FROM pragma_table_info('Dons')");
    const std::set<std::string> set(cols.begin(), cols.end());
    for (const char* c : {"Nom",
                          "version",
                          "Genre",
                          "Source",
                          "r\u00e9sum\u00e9",
                          "Explication",
                          "Caracteristique",
                          "prive",
                          "liearme",
                          "Multiple",
                          "epique",
                          "pouvoir",
                          "tare",
                          "trait",
                          "Categorie",
                          "Type",
                          "js",
                          "Condition",
                          "NORMAL",
                          "Sp\u00e9cial",
                          "supplementaire",
                          "ChoixANoter"})
        EXPECT_TRUE(set.count(c)) << c;
}

// --- Switchable abilities ---

// Evaluates a progression row as the ability value does: base + floor(level / step) x growth, clamped.
std::optional<int> progression(const std::string& mini, const std::string& maxi, const std::string& base,
                               const std::string& pas, const std::string& augm, int niveau) {
    const int p = std::stoi(pas);
    if (p == 0)
        return std::nullopt;
    const int v = std::stoi(base) + (niveau / p) * std::stoi(augm);
    return std::max(std::stoi(mini), std::min(std::stoi(maxi), v));
}

TEST_F(FeatsData, EveryAbilityKeyTheRulesNameHasAVisibleRow) {
    for (const char* k : {"Rapidit\u00e9", "Puissance divine", "Inspiration coordon\u00e9e", "Agilit\u00e9 divine",
                          "Transformation en tueur des ombres", "Inspiration h\u00e9ro\u00efque",
                          "Inspiration vaillante", "Danse tournante", "Carapace de tortue", "Ch\u00e2timent du mal",
                          "Frappe profane", "Affutage", "Barbelure", "Marteau de la terre", "Croissance animale",
                          "Faveur de la nature", "Avatar de la nature"})
        EXPECT_EQ(one("SELECT \"Index\" FROM CapaciteSort WHERE Nom = ? COLLATE BINARY ORDER BY \"Index\"", {k}), "1")
            << k;
}

// These are offered by the sheet itself; a table row would offer them to every character a second time
// and, for the fixed rules, replace their value by "0".
TEST_F(FeatsData, BuiltInAbilitiesHaveNoRow) {
    for (const char* k : {"Puissance divine ", "Attaque en puissance", "Bouclier divin",
                          "Rage de barbare", "Fr\u00e9n\u00e9sie", "Transformation animale"})
        EXPECT_FALSE(one("SELECT 1 FROM CapaciteSort WHERE Nom = ? COLLATE BINARY", {k})) << "[" << k << "]";
}

TEST_F(FeatsData, AbilityRowsAreWellFormed) {
    EXPECT_TRUE(column("SELECT Nom FROM CapaciteSort GROUP BY Nom COLLATE BINARY, \"Index\" HAVING COUNT(*) > 1")
                    .empty());
    // A weapon-bound row is offered only for natural weapons ("Naturelle") or manufactured ones (Null).
    EXPECT_TRUE(column("SELECT Nom FROM CapaciteSort WHERE liearme <> 0 AND SousCategorie IS NOT NULL AND "
                       "SousCategorie IS NOT 'Naturelle' COLLATE BINARY")
                    .empty());
    // A progression needs a step (else a division by zero) and whole numbers in its bounds and base.
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_,
                                 "SELECT Nom, \"min\", \"max\", BonusBase, TousLes, Augmentation FROM CapaciteSort "
                                 "WHERE bonuscapacite <> 0",
                                 -1, &st, nullptr),
              SQLITE_OK);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++n;
        std::string v[6];
        for (int i = 0; i < 6; ++i) {
            const unsigned char* t = sqlite3_column_text(st, i);
            v[i] = t ? reinterpret_cast<const char*>(t) : "";
        }
        for (int i = 1; i < 6; ++i)
            EXPECT_FALSE(v[i].empty()) << v[0] << " column " << i;
        if (v[1].empty() || v[2].empty() || v[3].empty() || v[4].empty() || v[5].empty())
            continue;
        EXPECT_NE(std::stoi(v[4]), 0) << v[0];
        EXPECT_LE(std::stoi(v[1]), std::stoi(v[2])) << v[0];
    }
    sqlite3_finalize(st);
    EXPECT_GT(n, 0);
}

// Values worked from the rules: nature's favour +1 per three levels (at least 1, at most 3), haste +1,
// arcane strike's attack part is the level of the spell given up.
TEST_F(FeatsData, ProgressionValues) {
    struct Case {
        const char* nom;
        int index;
        int niveau;
        int attendu;
    };
    const Case cases[] = {
        {"Faveur de la nature", 1, 1, 1}, {"Faveur de la nature", 1, 6, 2}, {"Faveur de la nature", 2, 9, 3},
        {"Faveur de la nature", 2, 20, 3}, {"Rapidit\u00e9", 1, 15, 1},     {"Frappe profane", 1, 3, 3},
        {"Frappe profane", 1, 12, 9},    {"Inspiration coordon\u00e9e", 1, 7, 7},
    };
    for (const auto& c : cases) {
        const std::string idx = std::to_string(c.index);
        const auto row = column("SELECT \"min\" || '|' || \"max\" || '|' || BonusBase || '|' || TousLes || '|' || "
                                "Augmentation FROM CapaciteSort WHERE Nom = ? COLLATE BINARY AND \"Index\" = ? "
                                "AND bonuscapacite <> 0",
                                {c.nom, idx});
        ASSERT_EQ(row.size(), 1u) << c.nom << " " << c.index;
        std::vector<std::string> f;
        std::string cur;
        for (char ch : row[0] + "|") {
            if (ch == '|') {
                f.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        EXPECT_EQ(progression(f[0], f[1], f[2], f[3], f[4], c.niveau), c.attendu) << c.nom << " " << c.niveau;
    }
}

// The hierophant's caster level is a class feature: no kind a character may pick it as, and a text that says
// it serves divine casting only.
TEST_F(FeatsData, HierophantCasterLevelIsAClassFeatureWithItsText) {
    const char* nom = "Niveau de lanceur de sort +1";
    EXPECT_EQ(one("SELECT Genre || '|' || prive FROM Dons WHERE Nom = ? COLLATE BINARY", {nom}),
              "Capacit\u00e9 de classe|-1");
    EXPECT_FALSE(one("SELECT 1 FROM Dongenre d JOIN Dons f ON f.Genre = d.Nom WHERE f.Nom = ? COLLATE BINARY", {nom}))
        << "a kind listed in Dongenre is offered as a feat";
    const auto resume = one("SELECT \"r\u00e9sum\u00e9\" FROM Dons WHERE Nom = ? COLLATE BINARY", {nom});
    const auto explication = one("SELECT Explication FROM Dons WHERE Nom = ? COLLATE BINARY", {nom});
    ASSERT_TRUE(resume && explication);
    EXPECT_NE(resume->find("divins"), std::string::npos) << *resume;
    EXPECT_NE(explication->find("hi\u00e9rophante"), std::string::npos) << *explication;
    EXPECT_NE(explication->find("profanes"), std::string::npos) << *explication;
    // Granted by the hierophant's levels and nothing else.
    EXPECT_EQ(column("SELECT DISTINCT classe FROM ClasseProgression WHERE ? IN (don_1, don_2, don_3, don_4, don_5, "
                     "don_6)",
                     {nom}),
              std::vector<std::string>{"Hi\u00e9rophante"});
}

// Keys that must stay as the rules and the stored characters spell them, shown under a French name.
TEST_F(FeatsData, BadlySpeltKeysShowAFrenchName) {
    const struct {
        const char* cle;
        const char* affiche;
    } cas[] = {
        {"Able learner", "Apprenti dou\u00e9"},
        {"Corellon's blessing", "B\u00e9n\u00e9diction de Corellon"},
        {"Improved skirmish", "Science de l'escarmouche"},
        {"Knight's challenge", "D\u00e9fi du chevalier"},
        {"Touch of vitality", "Toucher de vitalit\u00e9"},
        {"Superior defence", "D\u00e9fense sup\u00e9rieure en armure"},
        {"Chance des h\u00e9ros ", "Chance des h\u00e9ros"},
        {"Science du croc-en -jambe ", "Science du croc-en-jambe"},
        {"Secret de  l'esquive", "Secret de l'esquive"},
        {"Couroux terrifiant", "Courroux terrifiant"},
        {"Soufle enflamm\u00e9", "Souffle enflamm\u00e9"},
        {"Science de la d\u00e9fence \u00e0 la targe", "Science de la d\u00e9fense \u00e0 la targe"},
        {"Aura draconic", "Aura draconique"},
        {"Substitution d'\u00e9nergie destructrive", "Substitution d'\u00e9nergie destructive"},
        {"Optimisation sup du port des armures lourdes", "Optimisation sup\u00e9rieure du port des armures lourdes"},
        {"Pi\u00e9tinement_Ext", "Pi\u00e9tinement (Ext)"},
        {"Forme animale_Gig", "Forme animale (gigantesque)"},
        {"Gu\u00e9rison acc\u00e9l\u00e9r\u00e9e_2", "Gu\u00e9rison acc\u00e9l\u00e9r\u00e9e (2)"},
        {"R\u00e9g\u00e9n\u00e9ration_(5)", "R\u00e9g\u00e9n\u00e9ration (5)"},
        {"Forme animale \u00e9l\u00e9mentaire_Tres grand", "Forme animale \u00e9l\u00e9mentaire (tr\u00e8s grande)"},
        {"Forme animale sup\u00e9rieure_humano\u00efdes monstrueux",
         "Forme animale sup\u00e9rieure (humano\u00efdes monstrueux)"},
        {"Dexterite surhumaine", "Dext\u00e9rit\u00e9 surhumaine"},
        {"Apotheose draconienne", "Apoth\u00e9ose draconienne"},
        {"Manuel augmentation caracteristique charisme", "Manuel d'augmentation de caract\u00e9ristique (Charisme)"},
        {"Manuel augmentation caracteristique dexterit\u00e9",
         "Manuel d'augmentation de caract\u00e9ristique (Dext\u00e9rit\u00e9)"},
        {"Manuel augmentation caracteristique sagesse", "Manuel d'augmentation de caract\u00e9ristique (Sagesse)"},
        {"Resistance \u00e0 l'appel de la nature", "R\u00e9sistance \u00e0 l'appel de la nature"},
        {"Ma\u00eetrise du Combat \u00e0 deux armes", "Ma\u00eetrise du combat \u00e0 deux armes"},
        {"Sang Ang\u00e9lique (bonne)", "Sang ang\u00e9lique (bonne)"},
        {"Caract\u00e9ristique Draconienne Augment\u00e9e_3", "Caract\u00e9ristique draconienne augment\u00e9e (3)"},
        {"Emprise sur les Morts-Vivants", "Emprise sur les morts-vivants"},
        {"Sagesse Divine", "Sagesse divine"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(one("SELECT NomAffiche FROM Dons WHERE Nom = ? COLLATE BINARY", {c.cle}), c.affiche)
            << "[" << c.cle << "]";
    EXPECT_EQ(one("SELECT NomAffiche FROM Dons WHERE Nom = 'Robustesse'"), "<null>") << "a well-spelt key shows itself";
    // The activable abilities the rules compare by name.
    for (const auto& [cle, affiche] : {std::pair{"Inspiration coordon\u00e9e", "Inspiration coordonn\u00e9e"},
                                       std::pair{"Affutage", "Aff\u00fbtage"}})
        EXPECT_EQ(column("SELECT DISTINCT NomAffiche FROM CapaciteSort WHERE Nom = ?", {cle}),
                  std::vector<std::string>{affiche})
            << cle;
}

// A French name must read cleanly and must not pass for another feat: the sheet and the export merge rows
// that show the same name.
TEST_F(FeatsData, FrenchNamesAreCleanAndDistinct) {
    for (const auto& nom : column("SELECT NomAffiche FROM Dons WHERE NomAffiche IS NOT NULL")) {
        EXPECT_EQ(nom.find("  "), std::string::npos) << "[" << nom << "]";
        EXPECT_FALSE(nom.empty() || nom.front() == ' ' || nom.back() == ' ') << "[" << nom << "]";
        EXPECT_EQ(column("SELECT Nom FROM Dons WHERE Nom = ? OR (NomAffiche = ? AND NomAffiche IS NOT NULL)", {nom, nom})
                      .size(),
                  1u)
            << "[" << nom << "]";
    }
    EXPECT_TRUE(column("SELECT Nom FROM Dons WHERE NomAffiche = Nom COLLATE BINARY").empty());
}

} // namespace
