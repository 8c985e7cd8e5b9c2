// Checks of the shipped item catalogue in vesks.db: the numbers of the 3.5 rules, the names the item
// rules compare, and the columns the catalogue copy relies on.
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

// Readable failure messages for French texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Row = std::vector<std::optional<QString>>;

// A read-only connection with the collation the schema declares.
class Connexion {
public:
    explicit Connexion(const QString& path) {
        if (!QFile::exists(path))
            return;
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        db::registerCollations(db_);
    }
    ~Connexion() { sqlite3_close(db_); }
    Connexion(const Connexion&) = delete;
    Connexion& operator=(const Connexion&) = delete;

    bool ouverte() const { return db_ != nullptr; }

    std::vector<Row> lignes(const char* sql, const QStringList& params = {}) const {
        std::vector<Row> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return out;
        }
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray utf8 = params[i].toUtf8();
            sqlite3_bind_text(st, i + 1, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                if (sqlite3_column_type(st, c) == SQLITE_NULL)
                    r.emplace_back(std::nullopt);
                else
                    r.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            }
            out.push_back(std::move(r));
        }
        sqlite3_finalize(st);
        return out;
    }

    QStringList colonne(const char* sql, const QStringList& params = {}) const {
        QStringList out;
        for (const Row& r : lignes(sql, params))
            out << r.at(0).value_or(QString());
        return out;
    }

    bool aTable(const QString& table) const {
        return !lignes("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {table}).empty();
    }

private:
    sqlite3* db_ = nullptr;
};

QString dossierDonnees() { return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")); }

QString texte(const std::optional<QString>& v) { return v.value_or(QStringLiteral("<Null>")); }

class CatalogueObjets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { regles = new Connexion(dossierDonnees() + QStringLiteral("/vesks.db")); }
    static void TearDownTestSuite() {
        delete regles;
        regles = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(regles->ouverte()) << "no vesks.db in " << dossierDonnees().toStdString(); }

    static std::optional<Row> objet(const QString& nom) {
        auto r = regles->lignes(
            "SELECT CoutTotal, PoidsBase, DegatDes, ZoneCritique, MultCrit, Portee, GroupeObjet, taille, Type, "
            "classeArmure, typeca, BonusDexMax, PenaliteArmure, EchecSortProfane, Charge FROM Objets WHERE NomObjet=?",
            {nom});
        if (r.size() != 1)
            return std::nullopt;
        return r.front();
    }

    // One field of an item's row (see the column order above); "<absent>" when the item is missing.
    static QString champ(const char* nom, size_t colonne) {
        const auto o = objet(QString::fromUtf8(nom));
        return o ? texte((*o)[colonne]) : QStringLiteral("<absent>");
    }

    static Connexion* regles;
};
Connexion* CatalogueObjets::regles = nullptr;

// Numbers come back as SQLite prints them; compare them as numbers.
double nombre(const std::optional<QString>& v) { return v ? v->toDouble() : -1.0; }

// Weapons: price in gold pieces, weight in kilograms (half the pounds), range increment in squares of
// 1.5 m (a fifth of the feet), ZoneCritique the lowest threatening roll.
struct Arme {
    const char* nom;
    double cout, poids;
    const char* des;
    int zone, mult;
    std::optional<double> portee;
    const char* groupe;
    const char* taille;
    const char* type;
};

TEST_F(CatalogueObjets, WeaponsHoldTheRulesNumbers) {
    const Arme armes[] = {
        {"Epée longue", 15, 2, "1d8", 19, 2, std::nullopt, "Epée longue", "Moyenne", "Tranchant"},
        {"Epée bâtarde", 35, 3, "1d10", 19, 2, std::nullopt, "Epéé bâtarde", "Moyenne", "Tranchant"},
        {"Fléau d'armes léger", 8, 2.5, "1d8", 20, 2, std::nullopt, "Fléau d'armeS léger", "Moyenne", "Contondant"},
        {"Rapière", 20, 1, "1d6", 18, 2, std::nullopt, "Rapière", "Moyenne", "Piquant"},
        {"Faux", 18, 5, "2d4", 20, 4, std::nullopt, "Faux", "Grande", "Piquant"},
        {"Hache d'armes", 10, 3, "1d8", 20, 3, std::nullopt, "Hache d'armes", "Moyenne", "Tranchant"},
        {"Dague", 2, 0.5, "1d4", 19, 2, 2, "Dague", "Petite", "Piquant"},
        {"Dague de jet", 2, 0.5, "1d4", 19, 2, 2, "Dagues de jet", "Petite", "Piquant"},
        {"Arc long", 75, 1.5, "1d8", 20, 3, 20, "Arc Long", "Grande", "Piquant"},
        {"Arc court composite", 75, 1, "1d6", 20, 3, 14, "Arc Court", "Grande", "Piquant"},
        {"Arbalète lourde", 50, 4, "1d10", 19, 2, 24, "Arbalète lourde", "Grande", "Piquant"},
        {"Fronde", 0, 0, "1d4", 20, 2, 10, "Fronde", "Moyenne", "Contondant"},
        {"Siangham", 3, 0.5, "1d6", 20, 2, std::nullopt, "Siamgham", "Petite", "Piquant"},
        {"Chaîne cloutée", 25, 5, "2d4", 20, 2, std::nullopt, "Chaîne cloutée", "Grande", "Piquant"},
    };
    for (const Arme& a : armes) {
        SCOPED_TRACE(a.nom);
        const auto o = objet(QString::fromUtf8(a.nom));
        ASSERT_TRUE(o);
        const Row& r = *o;
        EXPECT_DOUBLE_EQ(nombre(r[0]), a.cout);
        EXPECT_DOUBLE_EQ(nombre(r[1]), a.poids);
        EXPECT_EQ(texte(r[2]), QString::fromUtf8(a.des));
        EXPECT_EQ(nombre(r[3]), a.zone);
        EXPECT_EQ(nombre(r[4]), a.mult);
        if (a.portee)
            EXPECT_DOUBLE_EQ(nombre(r[5]), *a.portee);
        else
            EXPECT_FALSE(r[5]) << "a melee weapon has no range increment";
        EXPECT_EQ(texte(r[6]), QString::fromUtf8(a.groupe));
        EXPECT_EQ(texte(r[7]), QString::fromUtf8(a.taille));
        EXPECT_EQ(texte(r[8]), QString::fromUtf8(a.type));
    }
}

// Armour: the check penalty is stored as a positive number, spell failure in percent, an empty
// maximum Dexterity bonus means no cap; the size word is the armour's weight class.
struct Armure {
    const char* nom;
    double cout, poids;
    int ca;
    const char* typeca;
    std::optional<int> dexMax;
    int penalite, echec;
    const char* groupe;
    const char* taille;
};

TEST_F(CatalogueObjets, ArmourAndShieldsHoldTheRulesNumbers) {
    const Armure armures[] = {
        {"Harnois", 1500, 25, 8, "Armure", 1, 6, 35, "Armure", "Grande"},
        {"Cotte de mailles", 150, 20, 5, "Armure", 2, 5, 30, "Armure", "Moyenne"},
        {"Chemise de mailles", 100, 12.5, 4, "Armure", 4, 2, 20, "Armure", "Petite"},
        {"Armure de cuir", 10, 7.5, 2, "Armure", 6, 0, 10, "Armure", "Petite"},
        {"Harnois de maître", 1650, 25, 8, "Armure", 1, 5, 35, "Armure", "Grande"},
        {"Cotte de mailles +1", 1300, 20, 5, "Armure", 2, 4, 30, "Armure", "Moyenne"},
        {"Targe", 15, 2.5, 1, "Bouclier", std::nullopt, 1, 5, "Targe", "Petite"},
        {"Rondache en bois", 3, 2.5, 1, "Bouclier", std::nullopt, 1, 5, "Rondache", "Petite"},
        {"Ecu en acier", 20, 7.5, 2, "Bouclier", std::nullopt, 2, 15, "Ecu", "Moyenne"},
        {"Pavois", 30, 22.5, 4, "Bouclier", 2, 10, 50, "Pavois", "Grande"},
    };
    for (const Armure& a : armures) {
        SCOPED_TRACE(a.nom);
        const auto o = objet(QString::fromUtf8(a.nom));
        ASSERT_TRUE(o);
        const Row& r = *o;
        EXPECT_DOUBLE_EQ(nombre(r[0]), a.cout);
        EXPECT_DOUBLE_EQ(nombre(r[1]), a.poids);
        EXPECT_EQ(nombre(r[9]), a.ca);
        EXPECT_EQ(texte(r[10]), QString::fromUtf8(a.typeca));
        if (a.dexMax)
            EXPECT_EQ(nombre(r[11]), *a.dexMax);
        else
            EXPECT_FALSE(r[11]) << "no cap must stay Null, 0 would forbid any Dexterity bonus";
        EXPECT_EQ(nombre(r[12]), a.penalite);
        EXPECT_EQ(nombre(r[13]), a.echec);
        EXPECT_EQ(texte(r[6]), QString::fromUtf8(a.groupe));
        EXPECT_EQ(texte(r[7]), QString::fromUtf8(a.taille));
    }
}

TEST_F(CatalogueObjets, EveryItemBelongsToAKnownGroup) {
    const QStringList g = regles->colonne("SELECT Nom FROM ObjetGroupe");
    const QSet<QString> groupes(g.begin(), g.end());
    for (const Row& r : regles->lignes("SELECT NomObjet, GroupeObjet FROM Objets")) {
        ASSERT_TRUE(r[1]) << texte(r[0]).toStdString() << " has no group";
        // Exact spelling: the weapon and slot rules compare accents and letters.
        EXPECT_TRUE(groupes.contains(*r[1])) << texte(r[0]).toStdString() << ": " << r[1]->toStdString();
    }
}

TEST_F(CatalogueObjets, GroupListFollowsTheEditorsOrderAndSpellings) {
    const QStringList ordre = regles->colonne("SELECT Nom FROM ObjetGroupe ORDER BY Ordre");
    ASSERT_GE(ordre.size(), 163);
    EXPECT_EQ(ordre.first(), QStringLiteral("Hoopak"));
    EXPECT_EQ(ordre.at(162), QStringLiteral("Piquant"));
    for (const char* nom : {"Epéé bâtarde", "Fléau d'armeS léger", "Matériel d’aventurier", "Defence", "Aille", "Dards",
                            "Dard", "Siamgham", "Arc Long", "Grand arc", "Vetement", "Vêtements"})
        EXPECT_TRUE(ordre.contains(QString::fromUtf8(nom))) << nom;
    // The plain apostrophe form must not slip in beside the typographic one.
    EXPECT_FALSE(ordre.contains(QStringLiteral("Matériel d'aventurier")));
}

// Group keys the rules compare, shown under a French name that stands for no other group.
TEST_F(CatalogueObjets, MisspeltGroupsShowAFrenchName) {
    const struct {
        const char* cle;
        const char* affiche;
    } cas[] = {
        {"Defence", "Défense"},          {"Aille", "Aile"},         {"Agripeur", "Agrippeur"},
        {"Siamgham", "Siangham"},        {"Epéé bâtarde", "Epée bâtarde"},
        {"Fléau d'armeS léger", "Fléau d'armes léger"},             {"Vetement", "Vêtement"},
        {"Hache Double", "Hache double"}, {"Arc Long", "Arc long"}, {"Arc Court", "Arc court"},
    };
    for (const auto& c : cas) {
        const QString cle = QString::fromUtf8(c.cle), affiche = QString::fromUtf8(c.affiche);
        EXPECT_EQ(regles->colonne("SELECT NomAffiche FROM ObjetGroupe WHERE Nom = ? COLLATE BINARY", {cle}),
                  QStringList{affiche})
            << c.cle;
        EXPECT_EQ(regles->colonne(
                      "SELECT Nom FROM ObjetGroupe WHERE (Nom = ? AND NomAffiche IS NULL) OR NomAffiche = ?",
                      {affiche, affiche}),
                  QStringList{cle})
            << c.affiche;
    }
    EXPECT_EQ(regles->colonne("SELECT count(*) FROM ObjetGroupe WHERE Nom = 'Dards' AND NomAffiche IS NULL"),
              QStringList{QStringLiteral("1")});
    // The bonus types of the properties' picker, in each category that offers them.
    for (const auto& [cle, affiche] : {std::pair{"Famillier", "Familier"}, std::pair{"Alteration", "Altération"}}) {
        EXPECT_EQ(regles->colonne("SELECT DISTINCT NomAffiche FROM ProprieteTypeBonus WHERE Nom = ?",
                                  {QString::fromUtf8(cle)}),
                  QStringList{QString::fromUtf8(affiche)})
            << cle;
        EXPECT_EQ(regles->colonne("SELECT count(*) FROM ProprieteTypeBonus WHERE Nom = ?", {QString::fromUtf8(affiche)}),
                  QStringList{QStringLiteral("0")})
            << affiche;
    }
}

TEST_F(CatalogueObjets, GroupsTheRulesNameByHandHaveItems) {
    const char* groupes[] = {"Ecu", "Pavois", "Targe", "Rondache", "Morsure", "Coup", "Queue", "Fouet", "Dards", "Griffe",
                             "Flèches", "Carreaux", "Billes", "Arc Long", "Arc Court", "Epéé bâtarde",
                             "Fléau d'armeS léger", "Armure", "Anneau", "Amulette", "Cape", "Potion", "Baguette",
                             "Matériel d’aventurier"};
    for (const char* g : groupes)
        EXPECT_FALSE(regles->colonne("SELECT NomObjet FROM Objets WHERE GroupeObjet=?", {QString::fromUtf8(g)}).isEmpty())
            << g;
    // Shields carry their armour value as "Bouclier", suits as "Armure": the sheet reads typeca as the target.
    const QStringList boucliers{QStringLiteral("Ecu"), QStringLiteral("Pavois"), QStringLiteral("Targe"),
                                QStringLiteral("Rondache")};
    for (const Row& r : regles->lignes("SELECT NomObjet, GroupeObjet, typeca, classeArmure FROM Objets "
                                       "WHERE typeca IS NOT NULL OR classeArmure IS NOT NULL")) {
        SCOPED_TRACE(texte(r[0]).toStdString());
        ASSERT_TRUE(r[2] && r[3]) << "typeca and classeArmure go together";
        const bool bouclier = boucliers.contains(texte(r[1]));
        EXPECT_EQ(*r[2], bouclier ? QStringLiteral("Bouclier") : QStringLiteral("Armure"));
    }
}

TEST_F(CatalogueObjets, NaturalAttacksUseTheDamageTargetNames) {
    // The sheet totals natural-attack damage bonuses under "<attack>s <dice>" ("Queue" stays singular).
    for (const char* nom : {"Griffes 1d8", "Pinces 2d6", "Tentacules 1d3", "Coups 1d2", "Queue 1d10", "Morsure 1d6"}) {
        SCOPED_TRACE(nom);
        const auto o = objet(QString::fromUtf8(nom));
        ASSERT_TRUE(o);
        EXPECT_EQ(texte((*o)[2]), QString::fromUtf8(nom).section(QLatin1Char(' '), -1));
    }
    EXPECT_EQ(champ("Dards 1d4", 6), QStringLiteral("Dards"))
        << "a sting is the natural Dards, not the thrown Dard";
}

TEST_F(CatalogueObjets, PropertiesBelongToCatalogueItems) {
    const QStringList noms = regles->colonne("SELECT NomObjet FROM Objets");
    const QSet<QString> objets(noms.begin(), noms.end());
    for (const QString& n : regles->colonne("SELECT nomobjet FROM ObjetsPropriete"))
        EXPECT_TRUE(objets.contains(n)) << n.toStdString();
}

TEST_F(CatalogueObjets, PropertiesUseTheTreeVocabulary) {
    const QStringList c = regles->colonne("SELECT Nom FROM ProprieteCategorie");
    const QSet<QString> categories(c.begin(), c.end());
    std::map<QString, QSet<QString>> cibles;
    for (const Row& r : regles->lignes("SELECT Categorie, Nom FROM ProprieteCible"))
        cibles[*r[0]].insert(*r[1]);
    const QRegularExpression valeur(QStringLiteral("^[+-]\\d+(d\\d+)?$"));
    for (const Row& r : regles->lignes("SELECT nomobjet, propriete_1, propriete_2, propriete_3, valeur FROM ObjetsPropriete")) {
        SCOPED_TRACE((texte(r[0]) + QStringLiteral(" / ") + texte(r[1])).toStdString());
        ASSERT_TRUE(r[1]);
        EXPECT_TRUE(categories.contains(*r[1]));
        if (cibles.count(*r[1])) {
            EXPECT_TRUE(r[2] && cibles[*r[1]].contains(*r[2])) << texte(r[2]).toStdString();
        }
        if (r[4]) {
            EXPECT_TRUE(valeur.match(*r[4]).hasMatch()) << r[4]->toStdString();
        }
    }
}

TEST_F(CatalogueObjets, RingOfProtectionGivesDeflection) {
    const auto r = regles->lignes("SELECT propriete_1, propriete_2, propriete_3, valeur FROM ObjetsPropriete "
                                  "WHERE nomobjet=?",
                                  {QStringLiteral("Anneau de protection +2")});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(texte(r[0][0]), QStringLiteral("Bonus Classe Armure"));
    EXPECT_EQ(texte(r[0][1]), QStringLiteral("Parade"));
    // Empty type: the item loader turns it into the target, so two rings do not stack.
    EXPECT_FALSE(r[0][2]);
    EXPECT_EQ(texte(r[0][3]), QStringLiteral("+2"));
    EXPECT_EQ(champ("Anneau de protection +2", 6), QStringLiteral("Anneau"));
    EXPECT_EQ(champ("Anneau de protection +2", 0).toDouble(), 8000);
}

TEST_F(CatalogueObjets, MagicWeaponDamageMatchesTheWeaponsOwnType) {
    // A damage row whose target is not the weapon's damage type becomes extra special damage instead of
    // an enhancement, so every enhancement row must name the weapon's own type.
    const QStringList physiques{QStringLiteral("Piquant"), QStringLiteral("Tranchant"), QStringLiteral("Contondant")};
    int vus = 0;
    for (const Row& r : regles->lignes("SELECT p.nomobjet, p.propriete_2, o.Type FROM ObjetsPropriete p "
                                       "JOIN Objets o ON o.NomObjet = p.nomobjet WHERE p.propriete_1 = 'Bonus Dommage'")) {
        if (!physiques.contains(texte(r[1])))
            continue;
        ++vus;
        EXPECT_EQ(texte(r[1]), texte(r[2])) << texte(r[0]).toStdString();
    }
    EXPECT_GT(vus, 0);
    const auto epee = regles->lignes("SELECT propriete_1, propriete_2, valeur FROM ObjetsPropriete WHERE nomobjet=? "
                                     "ORDER BY propriete_1",
                                     {QStringLiteral("Epée longue +3")});
    ASSERT_EQ(epee.size(), 2u);
    EXPECT_EQ(texte(epee[0][0]), QStringLiteral("Bonus Attaque"));
    EXPECT_EQ(texte(epee[0][2]), QStringLiteral("+3"));
    EXPECT_EQ(texte(epee[1][0]), QStringLiteral("Bonus Dommage"));
    EXPECT_EQ(texte(epee[1][1]), QStringLiteral("Tranchant"));
    EXPECT_EQ(texte(epee[1][2]), QStringLiteral("+3"));
    // 15 + 300 masterwork + 2 000 x 3².
    EXPECT_EQ(champ("Epée longue +3", 0).toDouble(), 18315);
}

TEST_F(CatalogueObjets, SlotsAcceptTheGroupsOfTheirItems) {
    EXPECT_EQ(regles->colonne("SELECT Place FROM ObjetPlace ORDER BY Place").join(QLatin1Char(',')),
              QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"));
    auto accepte = [](int place, const QString& groupe) {
        return !regles->lignes("SELECT 1 FROM ObjetPlaceGroupe WHERE Place=? AND Groupe=?",
                               {QString::number(place), groupe})
                    .empty();
    };
    EXPECT_TRUE(accepte(1, QStringLiteral("Armure")));
    EXPECT_TRUE(accepte(6, QStringLiteral("Pavois")));
    EXPECT_TRUE(accepte(0, QStringLiteral("Ecu")));
    EXPECT_FALSE(accepte(0, QStringLiteral("Targe")));
    EXPECT_TRUE(accepte(11, QStringLiteral("Flèches")));
    EXPECT_TRUE(accepte(17, QStringLiteral("Matériel d’aventurier")));
    EXPECT_TRUE(accepte(13, QStringLiteral("Potion")));
}

// The nineteen fields of the characters catalogue, in order, with the kinds the copy and the readers
// expect; the rules tables are the copy's source and must match them.
const std::vector<std::pair<const char*, const char*>> kChampsObjets = {
    {"NomObjet", "VARCHAR"},     {"CoutTotal", "DOUBLE"},     {"PoidsBase", "DOUBLE"},    {"classeArmure", "SMALLINT"},
    {"typeca", "VARCHAR"},       {"EchecSortProfane", "DOUBLE"}, {"PenaliteArmure", "SMALLINT"},
    {"BonusDexMax", "SMALLINT"}, {"Portee", "DOUBLE"},        {"GroupeObjet", "VARCHAR"}, {"taille", "VARCHAR"},
    {"Type", "VARCHAR"},         {"DegatDes", "VARCHAR"},     {"ZoneCritique", "SMALLINT"}, {"MultCrit", "SMALLINT"},
    {"Description", "LONGTEXT"}, {"Solidite", "SMALLINT"},    {"Resistance", "SMALLINT"}, {"Charge", "SMALLINT"}};
const std::vector<std::pair<const char*, const char*>> kChampsProprietes = {
    {"nomobjet", "VARCHAR"}, {"propriete_1", "VARCHAR"}, {"propriete_2", "VARCHAR"}, {"propriete_3", "VARCHAR"},
    {"valeur", "VARCHAR"}};

// Column names and declared kinds (without size), in order.
std::vector<std::pair<QString, QString>> champs(const Connexion& c, const QString& table) {
    std::vector<std::pair<QString, QString>> out;
    for (const Row& r : c.lignes("SELECT name, type FROM pragma_table_info(?)", {table}))
        out.emplace_back(texte(r[0]), texte(r[1]).section(QLatin1Char('('), 0, 0).trimmed().toUpper());
    return out;
}

TEST_F(CatalogueObjets, RulesCatalogueHasTheCharactersColumnsAndIndexes) {
    for (const auto& [table, attendu] : {std::pair{QStringLiteral("Objets"), &kChampsObjets},
                                         std::pair{QStringLiteral("ObjetsPropriete"), &kChampsProprietes}}) {
        SCOPED_TRACE(table.toStdString());
        const auto vus = champs(*regles, table);
        ASSERT_EQ(vus.size(), attendu->size());
        for (size_t i = 0; i < vus.size(); ++i) {
            EXPECT_EQ(vus[i].first.toLower(), QString::fromUtf8((*attendu)[i].first).toLower()) << i;
            EXPECT_EQ(vus[i].second, QString::fromUtf8((*attendu)[i].second)) << i;
        }
    }
    const auto pk = regles->lignes("SELECT il.\"unique\" FROM pragma_index_list('Objets') il WHERE il.name=?",
                                   {QStringLiteral("Objets__PrimaryKey")});
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_EQ(texte(pk[0][0]), QStringLiteral("1"));
    EXPECT_EQ(regles->colonne("SELECT name FROM pragma_index_info('Objets__PrimaryKey') ORDER BY seqno"),
              QStringList{QStringLiteral("NomObjet")});
    const QStringList index1 = regles->colonne("SELECT name FROM pragma_index_info('ObjetsPropriete__index1') ORDER BY seqno");
    ASSERT_GE(index1.size(), 2);
    EXPECT_EQ(index1.mid(0, 2), (QStringList{QStringLiteral("nomobjet"), QStringLiteral("propriete_1")}));
}

TEST_F(CatalogueObjets, CharactersCatalogueMatchesTheRulesOne) {
    Connexion perso(dossierDonnees() + QStringLiteral("/perso.db"));
    if (!perso.ouverte() || !perso.aTable(QStringLiteral("Objets")))
        GTEST_SKIP() << "no characters database with a catalogue built";
    for (const QString& table : {QStringLiteral("Objets"), QStringLiteral("ObjetsPropriete")}) {
        SCOPED_TRACE(table.toStdString());
        const auto r = champs(*regles, table);
        const auto p = champs(perso, table);
        ASSERT_EQ(r.size(), p.size());
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].first.toLower(), p[i].first.toLower()) << i;
            EXPECT_EQ(r[i].second, p[i].second) << r[i].first.toStdString();
        }
    }
}

// A double weapon's masterwork premium is paid for each head: 600 po over the plain weapon, the enhancement
// bonus's price on top (2 000 x bonus²).
TEST_F(CatalogueObjets, DoubleWeaponsPayTheMasterworkPremiumForBothHeads) {
    const struct {
        const char* famille;
        double base;
    } familles[] = {{"Bâton", 0},          {"Double-lame", 100},          {"Fléau double", 90},
                    {"Hache double orque", 60}, {"Marteau-piolet gnome", 20}, {"Urgrosh nain", 50}};
    for (const auto& f : familles) {
        SCOPED_TRACE(f.famille);
        EXPECT_DOUBLE_EQ(champ(f.famille, 0).toDouble(), f.base);
        EXPECT_DOUBLE_EQ(champ((f.famille + std::string(" de maître")).c_str(), 0).toDouble(), f.base + 600);
        for (int bonus = 1; bonus <= 5; ++bonus)
            EXPECT_DOUBLE_EQ(champ((f.famille + std::string(" +") + std::to_string(bonus)).c_str(), 0).toDouble(),
                             f.base + 600 + 2000.0 * bonus * bonus)
                << bonus;
    }
    // A one-headed weapon keeps the single premium.
    EXPECT_DOUBLE_EQ(champ("Epée longue +3", 0).toDouble(), 15 + 300 + 18000);
}

// Tools and gear whose bonus always applies carry it as a circumstance property on the skill it helps.
TEST_F(CatalogueObjets, ToolsGiveTheirCircumstanceBonusToTheirSkill) {
    const struct {
        const char* objet;
        const char* competence;
    } cas[] = {
        {"Kit d'escalade", "Escalade"},
        {"Trousse de soins", "Premiers secours"},
        {"Kit de déguisement", "Déguisement"},
        {"Laboratoire d'alchimiste", "Artisanat (alchimie)"},
        {"Corde en soie (15 m)", "Maîtrise des cordes"},
        {"Outils de voleur de maître", "Crochetage"},
        {"Outils de voleur de maître", "Désamorçage/sabotage"},
        {"Luth de maître", "Représentation (instruments à cordes)"},
        {"Flûte de maître", "Représentation (instruments à vent)"},
        {"Tambour de maître", "Représentation (instruments à percussion)"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.objet) + " / " + c.competence);
        const auto r = regles->lignes("SELECT propriete_3, valeur FROM ObjetsPropriete WHERE nomobjet=? AND "
                                      "propriete_1='Bonus Competence' AND propriete_2=?",
                                      {QString::fromUtf8(c.objet), QString::fromUtf8(c.competence)});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(texte(r[0][0]), QStringLiteral("Circonstances"));
        EXPECT_EQ(texte(r[0][1]), QStringLiteral("+2"));
        // The target must be a skill the sheet lists, spelt as it spells it.
        EXPECT_EQ(regles->colonne("SELECT nom FROM Competence WHERE nom=?", {QString::fromUtf8(c.competence)}).size(), 1);
    }
    // The plain thieves' tools only spare the -2 of working without them: no bonus.
    EXPECT_TRUE(regles->lignes("SELECT 1 FROM ObjetsPropriete WHERE nomobjet='Outils de voleur'").empty());
}

// A bonus that holds only in some cases is told in the description, never as a property that would always
// apply.
TEST_F(CatalogueObjets, ConditionalBonusesAreToldNotApplied) {
    const struct {
        const char* objet;
        const char* mot; // the check the text must name
        const char* bonus;
    } cas[] = {
        {"Loupe", "Estimation", "+2"},
        {"Selle de guerre", "Équitation", "+2"},
        {"Tenue de grand froid", "Vigueur", "+5"},
        {"Pied-de-biche", "Force", "+2"},
        {"Bélier portatif", "Force", "+2"},
        {"Outils d'artisan de maître", "Artisanat", "+2"},
        {"Balance de marchand", "Estimation", "+2"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.objet);
        const auto d = regles->lignes("SELECT Description FROM Objets WHERE NomObjet=?", {QString::fromUtf8(c.objet)});
        ASSERT_EQ(d.size(), 1u);
        const QString description = texte(d[0][0]);
        EXPECT_TRUE(description.startsWith(QString::fromUtf8(c.bonus) + QStringLiteral(" de circonstances")))
            << description.toStdString();
        EXPECT_TRUE(description.contains(QString::fromUtf8(c.mot))) << description.toStdString();
        EXPECT_TRUE(regles->lignes("SELECT 1 FROM ObjetsPropriete WHERE nomobjet=?", {QString::fromUtf8(c.objet)}).empty());
    }
}

// Everyday goods of the rules: price in po, weight in kg (half the pounds), and the catalogue group.
TEST_F(CatalogueObjets, EverydayGoodsHoldTheRulesNumbers) {
    const struct {
        const char* nom;
        double cout, poids;
        const char* groupe;
    } biens[] = {
        {"Outre", 1, 2, "Matériel d’aventurier"},
        {"Outils de voleur de maître", 100, 1, "Matériel de classe"},
        {"Outils d'artisan", 5, 2.5, "Matériel de classe"},
        {"Outils d'artisan de maître", 55, 2.5, "Matériel de classe"},
        {"Luth de maître", 100, 1.5, "Matériel de classe"},
        {"Harpe de maître", 100, 1.5, "Matériel de classe"},
        {"Balance de marchand", 2, 0.5, "Matériel d’aventurier"},
        {"Cadenas très simple", 20, 0.5, "Matériel d’aventurier"},
        {"Cadenas moyen", 40, 0.5, "Matériel d’aventurier"},
        {"Cadenas de bonne qualité", 80, 0.5, "Matériel d’aventurier"},
        {"Cadenas excellent", 150, 0.5, "Matériel d’aventurier"},
        {"Bière (4 litres)", 0.2, 4, "Matériel d’aventurier"},
        {"Bière (chope)", 0.04, 0.5, "Matériel d’aventurier"},
        {"Banquet (par personne)", 10, 0, "Matériel d’aventurier"},
        {"Pain (miche)", 0.02, 0.25, "Matériel d’aventurier"},
        {"Fromage (morceau)", 0.1, 0.25, "Matériel d’aventurier"},
        {"Viande (morceau)", 0.3, 0.25, "Matériel d’aventurier"},
        {"Vin ordinaire (pichet)", 0.2, 3, "Matériel d’aventurier"},
        {"Vin fin (bouteille)", 10, 0.75, "Matériel d’aventurier"},
        {"Repas de qualité (par jour)", 0.5, 0, "Matériel d’aventurier"},
        {"Repas ordinaire (par jour)", 0.3, 0, "Matériel d’aventurier"},
        {"Repas médiocre (par jour)", 0.1, 0, "Matériel d’aventurier"},
        {"Auberge de qualité (par jour)", 2, 0, "Matériel d’aventurier"},
        {"Auberge ordinaire (par jour)", 0.5, 0, "Matériel d’aventurier"},
        {"Auberge médiocre (par jour)", 0.2, 0, "Matériel d’aventurier"},
        {"Fourrage (par jour)", 0.05, 5, "Montures et harnachement"},
        {"Ecurie (par jour)", 0.5, 0, "Montures et harnachement"},
        {"Barque", 50, 50, "Moyens de transport"},
        {"Rame", 2, 5, "Moyens de transport"},
        {"Bateau à quille", 3000, 0, "Moyens de transport"},
        {"Drakkar", 10000, 0, "Moyens de transport"},
        {"Voilier", 10000, 0, "Moyens de transport"},
        {"Navire de guerre", 25000, 0, "Moyens de transport"},
        {"Galère", 30000, 0, "Moyens de transport"},
    };
    for (const auto& b : biens) {
        SCOPED_TRACE(b.nom);
        const auto o = objet(QString::fromUtf8(b.nom));
        ASSERT_TRUE(o);
        EXPECT_DOUBLE_EQ(nombre((*o)[0]), b.cout);
        EXPECT_DOUBLE_EQ(nombre((*o)[1]), b.poids);
        EXPECT_EQ(texte((*o)[6]), QString::fromUtf8(b.groupe));
    }
}

// The natural tusks are named in French; their group keeps the key the weapon rules compare.
TEST_F(CatalogueObjets, TusksHaveFrenchNames) {
    for (const char* des : {"1d3", "1d4", "1d6", "1d8", "2d6"}) {
        for (const char* nom : {"Défense ", "Défenses "}) {
            const QString n = QString::fromUtf8(nom) + QString::fromLatin1(des);
            SCOPED_TRACE(n.toStdString());
            EXPECT_EQ(texte(objet(n).value_or(Row(15))[6]), QStringLiteral("Defence"));
            EXPECT_EQ(texte(objet(n).value_or(Row(15))[2]), QString::fromLatin1(des));
        }
    }
    EXPECT_TRUE(regles->lignes("SELECT 1 FROM Objets WHERE NomObjet LIKE 'Defence%'").empty());
}

} // namespace
