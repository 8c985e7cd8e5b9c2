// Checks of the shipped characters database perso.db: the schema every characters database must have at
// the current version, and sample characters that the loader accepts and the rules database knows.
#include "LectureBase.h"
#include "shell/MiseAJourBase.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

// Google Test uses this overload to print a QString in a failed assertion, so mismatched values
// show as quoted text instead of raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using lecturebase::Base;
using lecturebase::Colonne;
using lecturebase::Ligne;
using lecturebase::Valeur;

// Turns a list of UTF-8 literals into a QStringList; the accented names in the index lists below
// need this decoding.
QStringList textes(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* t : l)
        out << QString::fromUtf8(t);
    return out;
}

// Field kinds: "T50" Text of size 50, "T" Text of a size left open, "M" Memo, "I" Integer, "L" Long,
// "D" Double, "B" Boolean, "DT" Date, "N" any number (kinds left open for shipped fields).
struct ChampAttendu {
    // Field name as the schema names it; the tests match it against the database without regard to
    // case.
    const char* nom;
    // Kind code as listed above; genreConforme turns it into the declared SQLite type it accepts.
    const char* genre;
};

// One table of the expected schema, with its fields in the order they are listed.
struct TableAttendue {
    const char* nom;
    std::vector<ChampAttendu> champs;
};

// Built once on first call and shared by the tests. Personnage lists 78 fields, the same count the
// layout test below demands, so a field added here must also change that count.
const std::vector<TableAttendue>& schemaAttendu() {
    static const std::vector<TableAttendue> tables = {
        {"Personnage",
         {{"Nom", "T"},          {"RACE", "T"},          {"Classe_1", "T"},          {"Classe_2", "T"},
          {"Classe_3", "T"},     {"Niv_1", "I"},         {"Niv_2", "I"},             {"Niv_3", "I"},
          {"Classe_4", "T50"},   {"Classe_5", "T50"},    {"Classe_6", "T50"},        {"Niv_4", "I"},
          {"Niv_5", "I"},        {"Niv_6", "I"},         {"Classe_7", "T50"},        {"Classe_8", "T50"},
          {"Niv_7", "I"},        {"Niv_8", "I"},         {"Archetype", "T50"},       {"Endurance", "N"},
          {"Puissance", "N"},    {"Précision", "N"},     {"Équilibre", "N"},         {"Résistance", "N"},
          {"Vitalité", "N"},     {"Intellect", "N"},     {"Érudition", "N"},         {"Intuition", "N"},
          {"Volonté", "N"},      {"Magnétisme", "N"},    {"Charme", "N"},            {"Profil", "T"},
          {"Titre", "T"},        {"Dieu", "T"},          {"Alignement", "T"},        {"Beaute", "I"},
          {"Cheveux", "T"},      {"Yeux", "T"},          {"Sexe", "T"},              {"Poids", "L"},
          {"Taille", "I"},       {"Date", "T"},          {"Age", "I"},               {"MalusXP", "I"},
          {"EcoleSpecialisation", "T"}, {"LangueConnue", "T"}, {"Alphabet", "T"},   {"Domaine_1", "T50"},
          {"Domaine_2", "T50"},  {"Domaine_3", "T50"},   {"Domaine_4", "T50"},       {"BackGround", "M"},
          {"Histoire", "M"},     {"Ecole_interdite_1", "M"}, {"Ecole_interdite_2", "M"},
          {"Ecole_interdite_3", "M"}, {"Ecole_interdite_4", "M"}, {"TotalPo", "D"}, {"TotalXP", "L"},
          {"Profession_1", "T50"}, {"Profession_2", "T50"}, {"Profession_3", "T50"}, {"Profession_4", "T50"},
          {"Artisanat_1", "T50"}, {"Artisanat_2", "T50"}, {"Artisanat_3", "T50"}, {"EnergieElu_1", "T50"},
          {"EnergieElu_2", "T50"}, {"EnergieElu_3", "T50"}, {"EnergieSorcier_1", "T50"},
          {"EnergieSorcier_2", "T50"}, {"ElementWujen", "T50"}, {"EnnemisJures", "T255"}, {"Image", "T255"},
          {"DragonTotem", "T50"}, {"ElementShugenja", "T50"}, {"OrdreShugenja", "T50"}, {"exclu", "B"}}},
        {"PersonnageProgression",
         {{"nom", "T"}, {"niv", "N"}, {"Niveau", "N"}, {"Classe", "T"}, {"PV", "I"}, {"For", "I"}, {"Dex", "I"},
          {"Con", "I"}, {"Int", "I"}, {"Sag", "I"}, {"Cha", "I"}, {"Competence", "T"}, {"modifInt", "N"}}},
        {"PersonnageDons",
         {{"Nom", "T"}, {"Classe", "T"}, {"Niveau", "N"}, {"dons", "T"}, {"Libelle", "T"}, {"niv", "N"}}},
        {"Equipement",
         {{"personnage", "T"}, {"NomObjet", "T"}, {"Type", "T50"}, {"Pos", "N"}, {"Place", "N"}, {"Charge", "I"},
          {"SurPersonnage", "B"}, {"Multiple", "I"}}},
        {"Objets",
         {{"NomObjet", "T"}, {"CoutTotal", "D"}, {"PoidsBase", "D"}, {"classeArmure", "N"}, {"typeca", "T"},
          {"EchecSortProfane", "D"}, {"PenaliteArmure", "I"}, {"BonusDexMax", "N"}, {"Portee", "D"},
          {"GroupeObjet", "T"}, {"taille", "T"}, {"Type", "T"}, {"DegatDes", "T"}, {"ZoneCritique", "I"},
          {"MultCrit", "I"}, {"Description", "M"}, {"Solidite", "I"}, {"Resistance", "I"}, {"Charge", "I"}}},
        {"ObjetsPropriete",
         {{"nomobjet", "T"}, {"propriete_1", "T"}, {"propriete_2", "T"}, {"propriete_3", "T"}, {"valeur", "T"}}},
        {"SortPersonnage", {{"NomPerso", "T"}, {"classeperso", "T"}, {"NomSort", "T"}, {"Niveau", "T4"}}},
        {"SortListe",
         {{"NomPerso", "T255"}, {"ClassePerso", "T255"}, {"NomSort", "T255"}, {"Niveau", "I"},
          {"Metamagie", "T255"}, {"EmplacementSort", "T50"}}},
        {"Donsperso",
         {{"Nom", "T50"}, {"Version", "D"}, {"Genre", "T255"}, {"Source", "T50"}, {"Résumé", "M"},
          {"Explication", "M"}, {"Caracteristique", "T50"}, {"Prive", "B"}, {"Liearme", "B"}, {"Multiple", "B"},
          {"Epique", "B"}, {"Pouvoir", "B"}, {"Tare", "B"}, {"Trait", "B"}}},
        {"Capacites",
         {{"Nom", "T50"}, {"Personnage", "T50"}, {"Type", "T50"}, {"Modificateur_1", "I"}, {"Modificateur_2", "I"},
          {"Texte", "T50"}}},
        {"Version", {{"Version", "I"}, {"DateModif", "DT"}, {"Objets", "I"}}},
    };
    return tables;
}

// Whether a declared SQLite type is the field kind wanted.
bool genreConforme(const QString& type, const QString& genre) {
    // Kinds with exactly one accepted declared type. The comparison is exact text, so "smallint"
    // in lower case does not match "I".
    static const std::map<QString, QString> fixes = {
        {QStringLiteral("M"), QStringLiteral("LONGTEXT")}, {QStringLiteral("I"), QStringLiteral("SMALLINT")},
        {QStringLiteral("L"), QStringLiteral("INTEGER")},  {QStringLiteral("D"), QStringLiteral("DOUBLE")},
        {QStringLiteral("B"), QStringLiteral("BOOLEAN")},  {QStringLiteral("DT"), QStringLiteral("DATETIME")}};
    // Exact-match kinds are looked up first; for example "L" accepts only "INTEGER".
    if (auto it = fixes.find(genre); it != fixes.end())
        return type == it->second;
    // "N" accepts any of four numeric declarations, so a shipped field may be a byte, a short or
    // long integer, or a double.
    if (genre == QStringLiteral("N"))
        return QStringList{QStringLiteral("BYTE"), QStringLiteral("SMALLINT"), QStringLiteral("INTEGER"),
                           QStringLiteral("DOUBLE")}
            .contains(type);
    // "T" accepts a VARCHAR of any size but nothing else; "TEXT" or "VARCHAR" without a size
    // fails.
    if (genre == QStringLiteral("T"))
        return QRegularExpression(QStringLiteral("^VARCHAR\\(\\d+\\)$")).match(type).hasMatch();
    // Any other code is a text size: "T50" compares with "VARCHAR(50)", "T4" with "VARCHAR(4)" and
    // "T255" with "VARCHAR(255)".
    return type == QStringLiteral("VARCHAR(%1)").arg(genre.mid(1));
}

// Fixture sharing one open characters database and one rules database across every test of the
// suite; both are opened once and deleted after the last test.
class BasePerso : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The characters database under test, found through lecturebase::cheminDonnees.
        perso = new Base(lecturebase::cheminDonnees("perso.db"));
        // The rules database can be absent or partly built; tests that read it check reglesOnt
        // first or skip.
        regles = new Base(lecturebase::cheminDonnees("vesks.db"));
    }
    static void TearDownTestSuite() {
        delete perso;
        delete regles;
        perso = regles = nullptr;
    }
    // Every test stops at once if perso.db did not open, since all of them read it.
    void SetUp() override { ASSERT_TRUE(perso->ouverte()) << "perso.db is not built"; }

    // A rules table that another group fills may not be there yet: the cross-check waits for it.
    static bool reglesOnt(const char* table) { return regles->ouverte() && regles->aTable(QString::fromUtf8(table)); }

    // Names of every character, sorted, so tests go through them in a stable order and value(0) is
    // the first by name.
    static QStringList personnages() { return perso->colonne(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom")); }

    // Owned by the fixture: created in SetUpTestSuite and deleted in TearDownTestSuite.
    static Base* perso;
    static Base* regles;
};
Base* BasePerso::perso = nullptr;
Base* BasePerso::regles = nullptr;

// Checks every table of schemaAttendu: the table exists, each named field exists with a conforming
// type and can hold Null, and the table has no extra field.
TEST_F(BasePerso, EveryTableHasItsFieldsWithTheirKinds) {
    for (const TableAttendue& t : schemaAttendu()) {
        const QString table = QString::fromUtf8(t.nom);
        ASSERT_TRUE(perso->aTable(table)) << t.nom;
        std::map<QString, Colonne> parNom;
        // Keys are upper-cased so a field named "Nom" in the schema matches "NOM" or "nom" in the
        // file.
        for (const Colonne& c : perso->colonnes(table))
            parNom[c.nom.toUpper()] = c;
        for (const ChampAttendu& ch : t.champs) {
            const QString nom = QString::fromUtf8(ch.nom);
            auto it = parNom.find(nom.toUpper());
            // A missing field is reported and the loop goes on, so one run lists every missing
            // field of the table.
            if (it == parNom.end()) {
                ADD_FAILURE() << t.nom << "." << ch.nom << " is missing";
                continue;
            }
            EXPECT_TRUE(genreConforme(it->second.type, QString::fromLatin1(ch.genre)))
                << t.nom << "." << ch.nom << " is " << it->second.type.toStdString() << ", wanted " << ch.genre;
            // The upgrade creates its fields not required; a stored Null must stay possible.
            EXPECT_FALSE(it->second.nonNul) << t.nom << "." << ch.nom;
        }
        // Catches extra fields: a table with 14 columns against 13 listed fields fails here even
        // though every listed field was found.
        EXPECT_EQ(parNom.size(), t.champs.size()) << t.nom << " has fields the schema does not name";
    }
}

// The character import copies a character's rows field by field by position between two characters
// databases and writes the new name at a fixed position; readers of prepared spells take fields by position.
TEST_F(BasePerso, RowsCopiedByPositionKeepTheirLayout) {
    // Expected column count of a table and the names of its first columns, which the import reads
    // by position.
    struct Disposition {
        const char* table;
        size_t champs;
        std::vector<const char*> ordre; // leading fields, in position order from 0
    };
    const std::vector<Disposition> dispositions = {
        {"Equipement", 8, {"NomObjet", "personnage"}},
        {"PersonnageDons", 6, {"Nom"}},
        {"PersonnageProgression", 13, {"nom"}},
        {"SortPersonnage", 4, {"NomPerso"}},
        {"SortListe", 6, {"NomPerso", "ClassePerso", "NomSort", "Niveau", "Metamagie", "EmplacementSort"}},
        {"Personnage", 78, {"Nom"}},
    };
    for (const Disposition& d : dispositions) {
        const auto cols = perso->colonnes(QString::fromUtf8(d.table));
        // The exact count matters because the copy goes field by field; a Personnage table with a
        // 79th column would shift what the import writes.
        ASSERT_EQ(cols.size(), d.champs) << d.table;
        // Only the leading positions are checked, ignoring case; columns after them only count
        // toward the total.
        for (size_t i = 0; i < d.ordre.size(); ++i)
            EXPECT_EQ(cols[i].nom.toUpper(), QString::fromUtf8(d.ordre[i]).toUpper()) << d.table << " position " << i;
    }
}

// The item catalogue tables must match the rules database's column by column, in the same order
// and with the same declared type, since rows pass between them by position.
TEST_F(BasePerso, CatalogueTablesHaveTheRulesColumnsInTheSameOrder) {
    if (!reglesOnt("Objets") || !reglesOnt("ObjetsPropriete"))
        GTEST_SKIP() << "rules catalogue not built yet";
    for (const char* table : {"Objets", "ObjetsPropriete"}) {
        const auto a = perso->colonnes(QString::fromUtf8(table));
        const auto b = regles->colonnes(QString::fromUtf8(table));
        // Sizes are compared first so the index loop below stays within both lists.
        ASSERT_EQ(a.size(), b.size()) << table;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].nom.toUpper(), b[i].nom.toUpper()) << table << " column " << i;
            EXPECT_EQ(a[i].type, b[i].type) << table << "." << a[i].nom.toStdString();
        }
    }
}

// Named indexes must exist with the listed uniqueness and key columns in order; names are compared
// exactly, key columns ignoring case.
TEST_F(BasePerso, NamedIndexesHaveTheirKeysInOrder) {
    struct IndexAttendu {
        const char* table;
        const char* nom;
        bool unique;
        QStringList colonnes;
    };
    const std::vector<IndexAttendu> attendus = {
        {"Personnage", "Personnage__PrimaryKey", true, textes({"Nom"})},
        {"PersonnageProgression", "PersonnageProgression__index", false, textes({"nom", "Classe", "Niveau"})},
        {"PersonnageDons", "PersonnageDons__index", false, textes({"Nom", "Classe", "Niveau", "dons", "Libelle"})},
        {"Equipement", "Equipement__index", false, textes({"personnage", "Pos"})},
        {"Objets", "Objets__PrimaryKey", true, textes({"NomObjet"})},
        {"SortPersonnage", "SortPersonnage__index", false, textes({"NomPerso", "classeperso", "NomSort"})},
    };
    for (const IndexAttendu& a : attendus) {
        const auto ix = perso->index(QString::fromUtf8(a.table));
        // Looks up the index by exact name among those the table reports.
        auto it = std::find_if(ix.begin(), ix.end(), [&](const auto& i) { return i.nom == QString::fromUtf8(a.nom); });
        ASSERT_NE(it, ix.end()) << a.nom;
        EXPECT_EQ(it->unique, a.unique) << a.nom;
        // The key count must match exactly, so an index with an extra trailing key column fails
        // here.
        ASSERT_EQ(it->colonnes.size(), a.colonnes.size()) << a.nom;
        for (int i = 0; i < a.colonnes.size(); ++i)
            EXPECT_EQ(it->colonnes[i].toUpper(), a.colonnes[i].toUpper()) << a.nom << " key " << i;
    }
    // Indexes sought by their leading columns only.
    for (auto [table, nom, premieres] :
         {std::tuple{"Equipement", "Equipement__EquipementnomObjet", textes({"NomObjet"})},
          std::tuple{"ObjetsPropriete", "ObjetsPropriete__index1", textes({"nomobjet", "propriete_1"})}}) {
        // These two indexes are checked on their leading keys only.
        const auto ix = perso->index(QString::fromUtf8(table));
        auto it = std::find_if(ix.begin(), ix.end(), [&](const auto& i) { return i.nom == QString::fromUtf8(nom); });
        ASSERT_NE(it, ix.end()) << nom;
        // Extra trailing keys are allowed, but there must be at least as many keys as the listed
        // leading columns.
        ASSERT_GE(it->colonnes.size(), premieres.size()) << nom;
        for (int i = 0; i < premieres.size(); ++i)
            EXPECT_EQ(it->colonnes[i].toUpper(), premieres[i].toUpper()) << nom;
    }
    // The tables the upgrade creates are read with SQL only.
    for (const char* table : {"SortListe", "Donsperso", "Capacites", "Version"})
        EXPECT_TRUE(perso->index(QString::fromUtf8(table)).empty()) << table;
}

// Takes the first character by name and looks it up with the name upper-cased in Personnage and
// lower-cased in PersonnageProgression; both lookups must find it.
TEST_F(BasePerso, TextKeysMatchWithoutRegardToCase) {
    const QString nom = personnages().value(0);
    // An empty database leaves no name to test with, so the test stops here.
    ASSERT_FALSE(nom.isEmpty());
    // The row found must return the name as stored, not the upper-cased key, so exactly one row
    // comes back with the original spelling.
    EXPECT_EQ(perso->colonne(QStringLiteral("SELECT Nom FROM Personnage WHERE Nom = ?"), {nom.toUpper()}),
              QStringList{nom});
    EXPECT_FALSE(
        perso->colonne(QStringLiteral("SELECT nom FROM PersonnageProgression WHERE nom = ?"), {nom.toLower()}).isEmpty());
}

// The Version table holds exactly one row, at the current schema version, with a non-Null
// catalogue version below 35 and a modification date.
TEST_F(BasePerso, VersionRowAsksForTheCatalogueCopyOnFirstOpening) {
    const auto lignes = perso->lignes(QStringLiteral("SELECT Version, Objets, DateModif FROM Version"));
    ASSERT_EQ(lignes.size(), 1u);
    // Compared as text, so the stored value must print exactly as QString::number of the constant.
    EXPECT_EQ(lignes[0][0], QString::number(shell::VersionSchemaCourante)) << "no upgrade step runs on the shipped file";
    ASSERT_TRUE(lignes[0][1].has_value()) << "a Null catalogue version never triggers the copy";
    EXPECT_LT(lignes[0][1]->toInt(), 35);
    // DateModif is only required to be present; its value is not checked.
    EXPECT_TRUE(lignes[0][2].has_value());
    // The copy fills the working catalogue; shipping items there would only be overwritten.
    EXPECT_EQ(perso->valeur(QStringLiteral("SELECT count(*) FROM Objets")), QStringLiteral("0"));
}

// Each of the four race, class and level combinations must match exactly one single-class
// character, with Classe_2 Null.
TEST_F(BasePerso, SamplesCoverTheFourCoreCharacters) {
    struct Echantillon {
        const char* race;
        const char* classe;
        int niveau;
    };
    for (const Echantillon& e : {Echantillon{"Humain", "Guerrier", 1}, Echantillon{"Elfe", "Magicien", 5},
                                 Echantillon{"Nain", "Prêtre", 8}, Echantillon{"Halfelin", "Roublard", 12}}) {
        EXPECT_EQ(perso->colonne(QStringLiteral("SELECT Nom FROM Personnage WHERE RACE = ? AND Classe_1 = ? "
                                                "AND Niv_1 = ? AND Classe_2 IS NULL"),
                                 {QString::fromUtf8(e.race), QString::fromUtf8(e.classe), QString::number(e.niveau)})
                      .size(),
                  1)
            << e.race << " " << e.classe << " " << e.niveau;
    }
    // Name of a character whose first class is Magicien; an empty name if there is none, which
    // makes the counts below 0 and fail.
    const QString magicien = perso->valeur(QStringLiteral("SELECT Nom FROM Personnage WHERE Classe_1 = 'Magicien'")).value_or(QString());
    // count(*) always returns a row, so the optional is dereferenced without a check.
    EXPECT_GT(perso->valeur(QStringLiteral("SELECT count(*) FROM SortPersonnage WHERE NomPerso = ?"), {magicien})->toInt(), 0);
    EXPECT_GT(perso->valeur(QStringLiteral("SELECT count(*) FROM SortListe WHERE NomPerso = ?"), {magicien})->toInt(), 0);
    // The Prêtre sample must have both domain fields filled.
    EXPECT_TRUE(perso->valeur(QStringLiteral("SELECT Domaine_1 FROM Personnage WHERE Classe_1 = 'Prêtre'")).has_value());
    EXPECT_TRUE(perso->valeur(QStringLiteral("SELECT Domaine_2 FROM Personnage WHERE Classe_1 = 'Prêtre'")).has_value());
}

// The loader accepts a character only when its level rows add up to its class levels; the editor and the
// level-up dialog also expect one row per character level, numbered from 1, class levels from 1 in order.
TEST_F(BasePerso, LevelRowsAddUpToClassLevels) {
    // Reads each character's eight class and level pairs and compares them with its level rows.
    for (const QString& nom : personnages()) {
        SCOPED_TRACE(nom.toStdString());
        const auto p = perso->lignes(QStringLiteral("SELECT Classe_1, Niv_1, Classe_2, Niv_2, Classe_3, Niv_3, Classe_4, Niv_4, "
                                                    "Classe_5, Niv_5, Classe_6, Niv_6, Classe_7, Niv_7, Classe_8, Niv_8 "
                                                    "FROM Personnage WHERE Nom = ?"),
                                     {nom});
        ASSERT_EQ(p.size(), 1u);
        std::map<QString, int> niveaux;
        int total = 0;
        // Column 2k holds the class of slot k and 2k+1 its level; a Null level counts as 0.
        // Example: Guerrier 3 and Magicien 2 give {Guerrier: 3, Magicien: 2} and a total of 5.
        for (int k = 0; k < 8; ++k) {
            const int n = p[0][2 * k + 1].value_or(QStringLiteral("0")).toInt();
            // Only slots with a positive level name a class, and a class repeated in two slots
            // adds up its levels.
            if (n > 0)
                niveaux[p[0][2 * k].value_or(QString())] += n;
            total += n;
        }
        const auto rangs = perso->lignes(
            QStringLiteral("SELECT niv, Classe, Niveau FROM PersonnageProgression WHERE nom = ? ORDER BY niv"), {nom});
        // One level row for each character level, for example 5 rows for the total of 5 above.
        ASSERT_EQ(int(rangs.size()), total);
        std::map<QString, int> vus;
        for (int i = 0; i < total; ++i) {
            // Rows are read ordered by niv, so row i must be numbered i + 1.
            EXPECT_EQ(rangs[i][0]->toInt(), i + 1) << "character levels run from 1 without a gap";
            const QString classe = rangs[i][1].value_or(QString());
            EXPECT_TRUE(niveaux.count(classe)) << classe.toStdString() << " is not one of the character's classes";
            // Counts the rows seen for each class: Guerrier, Guerrier, Magicien, Guerrier must
            // carry Niveau 1, 2, 1, 3.
            EXPECT_EQ(rangs[i][2]->toInt(), ++vus[classe]) << "class levels follow the character levels";
        }
        // Each class must have exactly as many rows as its levels on the character row.
        for (const auto& [classe, n] : niveaux)
            EXPECT_EQ(vus[classe], n) << classe.toStdString();
    }
}

// Level rows must follow the advancement rules: rolled abilities at level 1, one point every
// fourth level, hit points within the class's hit die, and a stored Intelligence modifier that
// matches.
TEST_F(BasePerso, LevelRowsFollowTheAdvancementRules) {
    for (const QString& nom : personnages()) {
        SCOPED_TRACE(nom.toStdString());
        // For and Int are quoted so SQL reads them as column names. Indexes used below: 0 niv, 1
        // Classe, 2 PV, 3 to 8 the six abilities, 9 modifInt.
        const auto rangs = perso->lignes(QStringLiteral("SELECT niv, Classe, PV, \"For\", Dex, Con, \"Int\", Sag, Cha, modifInt "
                                                        "FROM PersonnageProgression WHERE nom = ? ORDER BY niv"),
                                         {nom});
        ASSERT_FALSE(rangs.empty());
        int intelligence = 0;
        for (const Ligne& r : rangs) {
            const int niv = r[0]->toInt();
            int hausse = 0;
            // Level 1 holds the rolled scores, each 3 to 18; later rows hold increases, Null
            // counting as 0.
            for (int c = 3; c <= 8; ++c) {
                const int v = r[c].value_or(QStringLiteral("0")).toInt();
                if (niv == 1)
                    EXPECT_TRUE(v >= 3 && v <= 18) << "a rolled score is 3 to 18";
                else
                    hausse += v;
            }
            if (niv > 1) {
                // The six increases of a later row add up to 1 at levels 4, 8, 12 and so on, and
                // to 0 at every other level.
                EXPECT_EQ(hausse, niv % 4 == 0 ? 1 : 0) << "one ability point every fourth level, at level " << niv;
            }
            // Running Intelligence: the level 1 roll plus every increase up to this row, since
            // rows come in niv order.
            intelligence += r[6].value_or(QStringLiteral("0")).toInt();
            const int pv = r[2].value_or(QStringLiteral("0")).toInt();
            // Every level gives at least one hit point.
            EXPECT_GE(pv, 1) << "level " << niv;
            // Checked only once the rules Classe table exists; the class of the row must be found
            // there.
            if (reglesOnt("Classe")) {
                const auto de = regles->valeur(QStringLiteral("SELECT PointDeVie FROM Classe WHERE Classe = ?"), {*r[1]});
                ASSERT_TRUE(de.has_value()) << r[1]->toStdString();
                EXPECT_LE(pv, de->toInt()) << "level " << niv << " rolls more than the hit die";
            }
            // The stored modifier is the one of the Intelligence reached at that level.
            EXPECT_EQ(r[9].value_or(QString()).toInt(), intelligence / 2 - 5) << "level " << niv;
        }
    }
}

// Skill ranks of each level, as "number-points-ranks|" entries: the 3.5 budget of skill points (class
// points plus the Intelligence modifier, at least 1, four times at first level, humans one more, four at
// first level), one rank a point for a class skill and one for two points otherwise, and the rank caps.
TEST_F(BasePerso, SkillRanksFollowTheSkillRules) {
    // Skipped until the rules database has both the skill table and the class table.
    if (!reglesOnt("Competence") || !reglesOnt("Classe"))
        GTEST_SKIP() << "skills or classes not built yet";
    // Zero or more "skill-points-ranks|" entries; an empty text matches here but then fails the
    // spending check below.
    const QRegularExpression format(QStringLiteral("^(\\d+-\\d+-\\d+\\|)*$"));
    for (const QString& nom : personnages()) {
        SCOPED_TRACE(nom.toStdString());
        const QString race = perso->valeur(QStringLiteral("SELECT RACE FROM Personnage WHERE Nom = ?"), {nom}).value_or(QString());
        // Ranks added up per skill number over all the levels read so far, checked against the cap
        // of the current level.
        std::map<int, int> rangsCumules;
        for (const Ligne& r : perso->lignes(QStringLiteral("SELECT niv, Classe, Competence, modifInt FROM PersonnageProgression "
                                                           "WHERE nom = ? ORDER BY niv"),
                                           {nom})) {
            const int niv = r[0]->toInt();
            const QString texte = r[2].value_or(QString());
            ASSERT_TRUE(format.match(texte).hasMatch()) << "level " << niv << ": " << texte.toStdString();
            // The class's skill points per level; Null or a missing class counts as 0.
            const int base = regles->valeur(QStringLiteral("SELECT CompetenceNiveauSupp FROM Classe WHERE Classe = ?"), {*r[1]})
                                 .value_or(QStringLiteral("0"))
                                 .toInt();
            // Example: base 2 and modifier +1 give 3 points, 12 at level 1. Base 2 and modifier -3
            // give max(1, -1) = 1, that is 4 at level 1.
            int budget = std::max(1, base + r[3].value_or(QStringLiteral("0")).toInt()) * (niv == 1 ? 4 : 1);
            // A human gets 4 more at level 1 and 1 more at each later level, so the 12 above
            // becomes 16 and a later 3 becomes 4.
            if (race == QStringLiteral("Humain"))
                budget += niv == 1 ? 4 : 1;
            int depense = 0;
            for (const QString& entree : texte.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                const QStringList n = entree.split(QLatin1Char('-'));
                const int competence = n[0].toInt(), points = n[1].toInt(), rangs = n[2].toInt();
                const auto classe = regles->lignes(
                    QStringLiteral("SELECT \"%1\" FROM Competence WHERE \"n°\" = ?").arg(*r[1]), {n[0]});
                ASSERT_EQ(classe.size(), 1u) << "skill " << competence << " is not in the skill table";
                // 1 marks a class skill and -1 a closed skill; Null counts as 0, any value other
                // than 1 counts as a cross-class skill.
                const int statut = classe[0][0].value_or(QStringLiteral("0")).toInt();
                EXPECT_NE(statut, -1) << "skill " << competence << " is closed to the class";
                EXPECT_GT(rangs, 0) << "skill " << competence;
                // A class skill costs one point a rank, any other two; for example 3 ranks cost 3
                // or 6 points.
                EXPECT_EQ(points, statut == 1 ? rangs : 2 * rangs) << "level " << niv << " skill " << competence;
                rangsCumules[competence] += rangs;
                // The cap is niv + 3 for a class skill and half of that, rounded down, otherwise:
                // 4 and 2 at level 1, 5 and 2 at level 2.
                EXPECT_LE(rangsCumules[competence], statut == 1 ? niv + 3 : (niv + 3) / 2)
                    << "level " << niv << " skill " << competence << " passes the rank cap";
                depense += points;
            }
            // Each level must spend at least one point and no more than its budget.
            EXPECT_GT(depense, 0) << "level " << niv;
            EXPECT_LE(depense, budget) << "level " << niv;
        }
    }
}

// Each feat row must point, through character name and niv, to one level row with the same class
// and class level, and, once the rules database has its feat table, name one known feat.
TEST_F(BasePerso, FeatRowsSitOnExistingLevels) {
    const auto dons = perso->lignes(QStringLiteral("SELECT Nom, Classe, Niveau, dons, niv FROM PersonnageDons"));
    ASSERT_FALSE(dons.empty());
    for (const Ligne& d : dons) {
        SCOPED_TRACE((d[0].value_or(QString()) + QStringLiteral(" / ") + d[3].value_or(QString())).toStdString());
        const auto rang = perso->lignes(QStringLiteral("SELECT Classe, Niveau FROM PersonnageProgression WHERE nom = ? AND niv = ?"),
                                        {*d[0], *d[4]});
        // Exactly one level row, so the feat sits on a character level that exists.
        ASSERT_EQ(rang.size(), 1u);
        EXPECT_EQ(rang[0][0], d[1]);
        EXPECT_EQ(rang[0][1], d[2]);
        if (reglesOnt("Dons")) {
            EXPECT_EQ(regles->colonne(QStringLiteral("SELECT Nom FROM Dons WHERE Nom = ?"), {*d[3]}).size(), 1);
        }
    }
}

// Every filled race, class and choice field of a character must name exactly one row of the
// matching rules table; tables not built yet are passed over.
TEST_F(BasePerso, RacesClassesAndChoicesExistInTheRulesDatabase) {
    // Unlike the other cross-checks, this test requires vesks.db to be open.
    ASSERT_TRUE(regles->ouverte()) << "vesks.db is not built";
    struct Lien {
        const char* champ;
        const char* table;
        const char* cle;
    };
    const std::vector<Lien> liens = {
        {"RACE", "Race", "RACE"},
        {"Classe_1", "Classe", "Classe"},
        {"Alignement", "Alignements", "Nom"},
        {"Dieu", "dieu", "Nom"},
        {"Cheveux", "cheveux", "Nom"},
        {"Yeux", "Yeux", "Nom"},
        {"Profil", "profil", "Nom"},
        {"Profession_1", "profession", "Nom"},
        {"Profession_2", "profession", "Nom"},
        {"Profession_3", "profession", "Nom"},
        {"Profession_4", "profession", "Nom"},
        {"Artisanat_1", "artisanat", "Nom"},
        {"Artisanat_2", "artisanat", "Nom"},
        {"Artisanat_3", "artisanat", "Nom"},
        {"Domaine_1", "Domaines", "Nom"},
        {"Domaine_2", "Domaines", "Nom"},
        {"EcoleSpecialisation", "Ecoles", "Nom"},
        {"Ecole_interdite_1", "Ecoles", "Nom"},
        {"Ecole_interdite_2", "Ecoles", "Nom"},
    };
    for (const Lien& l : liens) {
        if (!reglesOnt(l.table))
            continue;
        // The field name is put into the query text, so this reads Nom and the linked field of
        // every character.
        const auto valeurs = perso->lignes(QStringLiteral("SELECT Nom, %1 FROM Personnage").arg(QString::fromUtf8(l.champ)));
        for (const Ligne& v : valeurs) {
            // The editor stores an unset profession or craft as its column's name.
            if (!v[1].has_value() || *v[1] == QString::fromUtf8(l.champ))
                continue;
            // Exactly one rules row must hold the value, neither absent nor duplicated.
            EXPECT_EQ(regles->colonne(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                          .arg(QString::fromUtf8(l.cle), QString::fromUtf8(l.table)),
                                      {*v[1]})
                          .size(),
                      1)
                << v[0]->toStdString() << ": " << l.champ << " " << v[1]->toStdString();
        }
    }
}

// Equipment lines must belong to known characters, be numbered 1, 2, 3 per character, sit in
// allowed slots, be carried, have a count of at least 1 and carry the catalogue group of their
// item.
TEST_F(BasePerso, EquipmentNamesCatalogueItemsWithTheirGroup) {
    const auto lignes = perso->lignes(
        QStringLiteral("SELECT personnage, NomObjet, Type, Pos, Place, SurPersonnage, Multiple FROM Equipement ORDER BY personnage, Pos"));
    ASSERT_FALSE(lignes.empty());
    const QStringList liste = personnages();
    const QSet<QString> noms(liste.begin(), liste.end());
    std::map<QString, int> dernier;
    for (const Ligne& l : lignes) {
        SCOPED_TRACE((*l[0] + QStringLiteral(" / ") + *l[1]).toStdString());
        EXPECT_TRUE(noms.contains(*l[0]));
        // Each character's counter starts at 0, so its first line must be at position 1 and every
        // later one one higher.
        EXPECT_EQ(l[3]->toInt(), ++dernier[*l[0]]) << "positions run from 1 without a gap";
        if (l[4].has_value()) {
            // A set slot must lie between 0 and 21; a Null slot skips the slot checks.
            EXPECT_TRUE(l[4]->toInt() >= 0 && l[4]->toInt() <= 21) << "body slot";
            if (reglesOnt("ObjetPlaceGroupe")) {
                // The rules slot-to-group table must have exactly one row for this slot and the
                // line's group.
                EXPECT_EQ(regles->valeur(QStringLiteral("SELECT count(*) FROM ObjetPlaceGroupe WHERE Place = ? AND Groupe = ?"),
                                         {*l[4], l[2].value_or(QString())}),
                          QStringLiteral("1"))
                    << "slot " << l[4]->toStdString() << " does not take the group";
            }
        }
        // Compared as text, so the stored value must read back exactly as "-1".
        EXPECT_EQ(l[5], QStringLiteral("-1")) << "every shipped line is carried";
        // A Null count reads as 0 and fails.
        EXPECT_GE(l[6].value_or(QStringLiteral("0")).toInt(), 1);
        if (reglesOnt("Objets")) {
            // The item name must appear exactly once in the rules catalogue.
            const auto groupe = regles->lignes(QStringLiteral("SELECT GroupeObjet FROM Objets WHERE NomObjet = ?"), {*l[1]});
            ASSERT_EQ(groupe.size(), 1u) << "not in the rules catalogue";
            // As the upgrade rebuilds it: the item's group, Null for the group "AUTRE".
            const Valeur attendu = groupe[0][0] == QStringLiteral("AUTRE") ? Valeur{} : groupe[0][0];
            EXPECT_EQ(l[2], attendu);
        }
    }
}

// Known and prepared spells must belong to one of the character's classes, sit at a level the
// class list or a domain gives, avoid forbidden schools and carry a well-formed slot label.
TEST_F(BasePerso, SpellsBelongToTheCharactersCasterClasses) {
    // Counts the character rows whose eight class columns include the given class; "1" means the
    // class is one of that character's.
    const QString rq = QStringLiteral("SELECT count(*) FROM Personnage WHERE Nom = ? AND ? IN (Classe_1, Classe_2, Classe_3, "
                                      "Classe_4, Classe_5, Classe_6, Classe_7, Classe_8)");
    for (const Ligne& s : perso->lignes(QStringLiteral("SELECT NomPerso, classeperso, NomSort, Niveau FROM SortPersonnage"))) {
        SCOPED_TRACE((*s[0] + QStringLiteral(" / ") + *s[2]).toStdString());
        EXPECT_EQ(perso->valeur(rq, {*s[0], *s[1]}), QStringLiteral("1"));
        // A Null level reads as -1 and fails the 0 to 9 range.
        const int niveau = s[3].value_or(QStringLiteral("-1")).toInt();
        EXPECT_TRUE(niveau >= 0 && niveau <= 9);
        if (reglesOnt("sort")) {
            EXPECT_EQ(regles->colonne(QStringLiteral("SELECT Nom FROM sort WHERE Nom = ?"), {*s[2]}).size(), 1);
        }
    }
    // A known spell sits at its level on the class's list or on one of the character's domains, and never
    // in a school the specialist gave up.
    if (reglesOnt("sort")) {
        // Which sort column holds each class's spell level; a known spell of any other class stops
        // the test.
        const std::map<QString, QString> listes = {{QStringLiteral("Magicien"), QStringLiteral("Ens/Mag")},
                                                   {QStringLiteral("Prêtre"), QStringLiteral("Prêtre")}};
        for (const Ligne& s : perso->lignes(QStringLiteral(
                 "SELECT s.NomPerso, s.classeperso, s.NomSort, s.Niveau, p.Domaine_1, p.Domaine_2, p.Ecole_interdite_1, "
                 "p.Ecole_interdite_2 FROM SortPersonnage s JOIN Personnage p ON p.Nom = s.NomPerso"))) {
            SCOPED_TRACE((*s[0] + QStringLiteral(" / ") + *s[2]).toStdString());
            auto it = listes.find(*s[1]);
            ASSERT_NE(it, listes.end()) << "no list column known for " << s[1]->toStdString();
            QStringList colonnes{it->second};
            for (int k : {4, 5})
                if (s[k].has_value() && regles->colonne(QStringLiteral("SELECT name FROM pragma_table_info('sort') WHERE name = ?"), {*s[k]}).size() == 1)
                    colonnes << *s[k];
            QStringList niveaux;
            // The spell's level in each column, as text; a Null gives an empty string.
            for (const QString& c : colonnes)
                niveaux << regles->valeur(QStringLiteral("SELECT \"%1\" FROM sort WHERE Nom = ?").arg(c), {*s[2]}).value_or(QString());
            // Example: a cleric with one matching domain checks both the Prêtre column and the
            // domain column, and the stored level must equal one of the two texts.
            EXPECT_TRUE(niveaux.contains(*s[3])) << "level " << s[3]->toStdString() << " not on " << colonnes.join(QStringLiteral(", ")).toStdString();
            // The spell's school, an empty string if the spell or its school is missing.
            const QString ecole = regles->valeur(QStringLiteral("SELECT Ecole FROM sort WHERE Nom = ?"), {*s[2]}).value_or(QString());
            for (int k : {6, 7}) {
                if (s[k].has_value()) {
                    // A prefix match, so a longer school text that starts with the forbidden name
                    // is rejected too.
                    EXPECT_FALSE(ecole.startsWith(*s[k])) << "forbidden school " << s[k]->toStdString();
                }
            }
        }
    }
    // Accepts "Sort n°3", "Sort Domaine n°1", or "Sort " with one word of letters before "n°" and
    // digits.
    const QRegularExpression etiquette(QStringLiteral("^Sort (Domaine |[A-Za-zéèê]+ )?n°\\d+$"));
    for (const Ligne& s : perso->lignes(
             QStringLiteral("SELECT NomPerso, ClassePerso, NomSort, Niveau, EmplacementSort FROM SortListe"))) {
        SCOPED_TRACE((*s[0] + QStringLiteral(" / ") + *s[2]).toStdString());
        EXPECT_EQ(perso->valeur(rq, {*s[0], *s[1]}), QStringLiteral("1"));
        // A prepared spell is one the character knows, at the level it knows it.
        EXPECT_EQ(perso->valeur(QStringLiteral("SELECT Niveau FROM SortPersonnage WHERE NomPerso = ? AND classeperso = ? AND NomSort = ?"),
                                {*s[0], *s[1], *s[2]}),
                  s[3]);
        // A Null slot label reads as empty and fails the pattern.
        EXPECT_TRUE(etiquette.match(s[4].value_or(QString())).hasMatch()) << s[4].value_or(QString()).toStdString();
    }
}

} // namespace
