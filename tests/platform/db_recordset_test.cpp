#include "db_fixture.h"

#include "support/Decimales.h"

using vb::Variant;

namespace {

QString label(const db::Recordset& rs) {
    return rs.field(QStringLiteral("Nom")).textOr() + QLatin1Char('/') + rs.field(QStringLiteral("Classe")).textOr() +
           QLatin1Char('/') + rs.field(QStringLiteral("Niveau")).textOr();
}

QStringList walkLabels(db::Recordset& rs) {
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << label(rs);
    return out;
}

// Rows stored out of index order; the index is (Nom, Classe, Niveau).
class SeekTest : public DbTest {
protected:
    void SetUp() override {
        make({u"CREATE TABLE Progression (Nom VARCHAR(50) COLLATE JET, Classe VARCHAR(50) COLLATE JET, Niveau SMALLINT)",
              u"CREATE INDEX Progression__index ON Progression (Nom, Classe, Niveau)",
              u"INSERT INTO Progression VALUES ('Ilda', 'Prêtre', 2), ('ilda', 'Guerrier', 1), ('Bran', 'Mage', 1), "
              u"('Ilda', 'Pretre', 1), ('Ilda', 'Prêtre', 1), ('Zoé', 'Barde', 3)"});
        rs = base->openTable(QStringLiteral("progression"));
        rs->setIndex(QStringLiteral("INDEX"));
    }
    std::unique_ptr<db::Recordset> rs;
};

struct SeekCase {
    const char16_t* comparison;
    std::vector<const char16_t*> keys;
    const char16_t* found; // label of the row found, or nullptr for no match
};

TEST_F(SeekTest, EqualAndAtOrAfterOnLeadingColumns) {
    const SeekCase cases[] = {
        {u"=", {u"ILDA", u"prêtre", u"2"}, u"Ilda/Prêtre/2"}, // case ignored, the number key given as text
        {u"=", {u"Ilda", u"PRÊTRE"}, u"Ilda/Prêtre/1"},       // two of three columns: the first in order
        {u"=", {u"ilda", u"pretre"}, u"Ilda/Pretre/1"},       // accents count
        {u"=", {u"Ílda"}, nullptr},
        {u"=", {u"Bran", u"Mâge"}, nullptr},
        {u"=", {u"Zoe"}, nullptr},
        {u"=", {u"zoé"}, u"Zoé/Barde/3"},
        {u"=", {u"Ilda "}, nullptr}, // trailing blanks count
        {u">=", {u"ilda", u"p"}, u"Ilda/Pretre/1"},
        {u">=", {u"ILDA", u"Prêtre", u"2"}, u"Ilda/Prêtre/2"},
        {u">=", {u"C"}, u"ilda/Guerrier/1"},
        {u">=", {u"Ilda", u"Zz"}, u"Zoé/Barde/3"}, // past the group: the next name
        {u">=", {u"Zz"}, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<Variant> keys;
        for (const auto* k : c.keys)
            keys.emplace_back(q(k));
        SCOPED_TRACE(q(c.comparison).toStdString() + " " + q(c.keys[0]).toStdString());
        rs->seek(q(c.comparison), keys);
        EXPECT_EQ(rs->noMatch(), c.found == nullptr);
        if (c.found) {
            EXPECT_EQ(label(*rs), q(c.found));
        } else {
            EXPECT_EQ(errorOf([&] { label(*rs); }), db::err::NoCurrentRecord);
        }
    }
}

TEST_F(SeekTest, MoveNextAfterSeekWalksInIndexOrder) {
    rs->seek(QStringLiteral(">="), {Variant(QStringLiteral("ilda")), Variant(QStringLiteral("p"))});
    EXPECT_EQ(walkLabels(*rs), QStringList({q(u"Ilda/Pretre/1"), q(u"Ilda/Prêtre/1"), q(u"Ilda/Prêtre/2"),
                                            q(u"Zoé/Barde/3")}));
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("ILDA"))});
    EXPECT_EQ(walkLabels(*rs).size(), 5); // the whole "Ilda" group, then Zoé
    rs->moveFirst();
    EXPECT_EQ(walkLabels(*rs), QStringList({q(u"Bran/Mage/1"), q(u"ilda/Guerrier/1"), q(u"Ilda/Pretre/1"),
                                            q(u"Ilda/Prêtre/1"), q(u"Ilda/Prêtre/2"), q(u"Zoé/Barde/3")}));
}

TEST_F(SeekTest, MovePreviousWalksBackToBof) {
    rs->moveLast();
    QStringList back;
    for (; !rs->bof(); rs->movePrevious())
        back << label(*rs);
    EXPECT_EQ(back, QStringList({q(u"Zoé/Barde/3"), q(u"Ilda/Prêtre/2"), q(u"Ilda/Prêtre/1"), q(u"Ilda/Pretre/1"),
                                 q(u"ilda/Guerrier/1"), q(u"Bran/Mage/1")}));
    EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), db::err::NoCurrentRecord);
    rs->moveNext(); // from BOF: the first row
    EXPECT_EQ(label(*rs), q(u"Bran/Mage/1"));
}

TEST_F(SeekTest, WithoutIndexRowsComeInStoredOrderAndSeekIsRefused) {
    auto plain = base->openTable(QStringLiteral("Progression"));
    EXPECT_EQ(walkLabels(*plain), QStringList({q(u"Ilda/Prêtre/2"), q(u"ilda/Guerrier/1"), q(u"Bran/Mage/1"),
                                               q(u"Ilda/Pretre/1"), q(u"Ilda/Prêtre/1"), q(u"Zoé/Barde/3")}));
    EXPECT_EQ(plain->recordCount(), 6);
    EXPECT_EQ(errorOf([&] { plain->seek(QStringLiteral("="), {Variant(QStringLiteral("Bran"))}); }),
              db::err::NoCurrentIndex);
    EXPECT_EQ(errorOf([&] { plain->setIndex(QStringLiteral("nom")); }), db::err::ItemNotFound);
}

// "élan" sorts beside "elan" and before "elfe", in an index and in ORDER BY.
TEST_F(DbTest, AccentedWordsSortBesideTheirBaseAndCaseIsIgnored) {
    make({u"CREATE TABLE Mots (Nom VARCHAR(50) COLLATE JET)", u"CREATE TABLE Libres (Nom VARCHAR(50) COLLATE JET)",
          u"CREATE INDEX Mots__nom ON Mots (Nom)",
          u"INSERT INTO Mots VALUES ('elfe'), ('zèbre'), ('élan'), ('Abc'), ('elan'), ('Zebre'), ('Elan')",
          u"INSERT INTO Libres SELECT Nom FROM Mots ORDER BY rowid"});
    const QStringList expected = {q(u"Abc"),  q(u"elan"),  q(u"Elan"), q(u"élan"),
                                  q(u"elfe"), q(u"Zebre"), q(u"zèbre")};
    auto rs = base->openTable(QStringLiteral("MOTS"));
    rs->setIndex(QStringLiteral("Nom"));
    EXPECT_EQ(walk(*rs, QStringLiteral("nom")), expected);
    for (const auto* table : {u"Mots", u"Libres"}) {
        auto sel = base->openRecordset(QStringLiteral("SELECT Nom FROM %1 ORDER BY Nom, rowid").arg(q(table)));
        EXPECT_EQ(walk(*sel, QStringLiteral("NOM")), expected) << q(table).toStdString();
    }
    auto count = [&](const char16_t* word) {
        return base->openRecordset(QStringLiteral("SELECT count(*) AS n FROM Libres WHERE Nom = ?"), {Variant(q(word))})
            ->field(0)
            .toLong();
    };
    EXPECT_EQ(count(u"ELAN"), 2);
    EXPECT_EQ(count(u"Élan"), 1);
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("Elan"))});
    EXPECT_EQ(rs->field(QStringLiteral("Nom")).toText(), QStringLiteral("elan"));
}

TEST_F(DbTest, NullIsKeptApartFromTheEmptyTextAndSeeksANullColumn) {
    make({u"CREATE TABLE Dons (Nom VARCHAR(50) COLLATE JET, Libelle VARCHAR(50) COLLATE JET)",
          u"CREATE INDEX Dons__index ON Dons (Nom, Libelle)"});
    auto rs = base->openTable(QStringLiteral("Dons"));
    for (const Variant& libelle : {Variant(QStringLiteral("Arc")), Variant(QString()), Variant::null()}) {
        rs->addNew();
        rs->setField(QStringLiteral("Nom"), Variant(QStringLiteral("Esquive")));
        rs->setField(QStringLiteral("Libelle"), libelle);
        rs->update();
    }
    EXPECT_EQ(base->openRecordset(QStringLiteral("SELECT count(*) FROM Dons WHERE Libelle IS NULL"))->field(0).toLong(), 1);
    EXPECT_EQ(base->openRecordset(QStringLiteral("SELECT count(*) FROM Dons WHERE Libelle = ''"))->field(0).toLong(), 1);

    rs->setIndex(QStringLiteral("index"));
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("esquive")), Variant::null()});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_TRUE(rs->field(QStringLiteral("Libelle")).isNull());
    rs->moveNext(); // Null first, then the empty text
    const Variant empty = rs->field(QStringLiteral("Libelle"));
    EXPECT_TRUE(empty.isText() && empty.get<QString>()->isEmpty());
    rs->moveNext();
    EXPECT_EQ(rs->field(QStringLiteral("Libelle")).toText(), QStringLiteral("Arc"));

    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("Esquive")), Variant(QString())});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_FALSE(rs->field(QStringLiteral("Libelle")).isNull());
    rs->seek(QStringLiteral(">="), {Variant(QStringLiteral("Esquive")), Variant::null()});
    EXPECT_TRUE(rs->field(QStringLiteral("Libelle")).isNull());
}

struct WriteCase {
    const char16_t* field;
    Variant value;
    int error;               // 0: accepted
    Variant::Type readType;  // the kind read back
    const char16_t* readText; // read back through toText, decimal separator ","
};

TEST_F(DbTest, WritesAreConvertedOrRefusedByTheFieldsKind) {
    make({u"CREATE TABLE Valeurs (Petit SMALLINT, Court VARCHAR(4) COLLATE JET, Drapeau BOOLEAN, Octet BYTE, "
          u"Grand INTEGER, Reel DOUBLE, Quand DATETIME, Notes LONGTEXT COLLATE JET)"});
    using T = Variant::Type;
    const WriteCase cases[] = {
        {u"Petit", Variant(int32_t(40000)), vb::err::Overflow, T::Empty, nullptr},
        {u"Petit", Variant(int32_t(-32769)), vb::err::Overflow, T::Empty, nullptr},
        {u"Petit", Variant(int32_t(32767)), 0, T::Integer, u"32767"},
        {u"Petit", Variant(2.5), 0, T::Integer, u"2"},
        {u"Petit", Variant(QStringLiteral(" 12 ")), 0, T::Integer, u"12"},
        {u"Petit", Variant(QStringLiteral("douze")), db::err::DataTypeConversion, T::Empty, nullptr},
        {u"Court", Variant(QStringLiteral("abcde")), db::err::FieldTooSmall, T::Empty, nullptr},
        {u"Court", Variant(QStringLiteral("abcd")), 0, T::String, u"abcd"},
        {u"Octet", Variant(int16_t(256)), vb::err::Overflow, T::Empty, nullptr},
        {u"Octet", Variant(int16_t(-1)), vb::err::Overflow, T::Empty, nullptr},
        {u"Drapeau", Variant(QStringLiteral("Vrai")), 0, T::Boolean, u"Vrai"},
        {u"Drapeau", Variant(QStringLiteral("-1")), 0, T::Boolean, u"Vrai"},
        {u"Drapeau", Variant(int16_t(5)), 0, T::Boolean, u"Vrai"},
        {u"Drapeau", Variant(QStringLiteral("False")), 0, T::Boolean, u"Faux"},
        {u"Drapeau", Variant(QStringLiteral("oui")), db::err::DataTypeConversion, T::Empty, nullptr},
        {u"Grand", Variant(int32_t(40000)), 0, T::Long, u"40000"},
        {u"Grand", Variant(3e9), vb::err::Overflow, T::Empty, nullptr},
        {u"Reel", Variant(QStringLiteral("12,5")), 0, T::Double, u"12,5"},
        {u"Reel", Variant(QString()), db::err::DataTypeConversion, T::Empty, nullptr},
        {u"Quand", Variant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10))), 0, T::Date, u"29/02/2024 13:45:10"},
        {u"Notes", Variant(QString(300, QLatin1Char('x'))), 0, T::String, nullptr},
        {u"Notes", Variant::null(), 0, T::Null, nullptr},
    };
    {
        testsupport::SeparatorGuard comma(QLatin1Char(','));
        auto rs = base->openTable(QStringLiteral("Valeurs"));
        for (const auto& c : cases) {
            SCOPED_TRACE(q(c.field).toStdString() + " " + std::to_string(c.error));
            rs->addNew();
            EXPECT_EQ(errorOf([&] { rs->setField(q(c.field), c.value); }), c.error);
            if (c.error) {
                rs->cancelUpdate();
                continue;
            }
            rs->update();
            auto back = base->openRecordset(
                QStringLiteral("SELECT %1 FROM Valeurs WHERE rowid = last_insert_rowid()").arg(q(c.field)));
            const Variant v = back->field(0);
            EXPECT_EQ(v.type(), c.readType);
            if (c.readText) {
                EXPECT_EQ(v.toText(), q(c.readText));
            }
        }
    }
    // True is stored as -1, as the Parts' SQL expects.
    EXPECT_EQ(base->openRecordset(QStringLiteral("SELECT min(Drapeau + 0) FROM Valeurs"))->field(0).toLong(), -1);
}

class EditTest : public DbTest {
protected:
    void SetUp() override {
        make({u"CREATE TABLE Objets (Nom VARCHAR(20) COLLATE JET NOT NULL, Charge SMALLINT DEFAULT 7, Prix DOUBLE)",
              u"CREATE UNIQUE INDEX Objets__PrimaryKey ON Objets (Nom)",
              u"INSERT INTO Objets (Nom, Prix) VALUES ('Corde', 1), ('Arc', 2), ('Dague', 3)"});
        rs = base->openTable(QStringLiteral("Objets"));
        rs->setIndex(QStringLiteral("primarykey"));
    }
    QString nom() const { return rs->field(QStringLiteral("Nom")).toText(); }
    std::unique_ptr<db::Recordset> rs;
};

TEST_F(EditTest, AddNewGivesDefaultsRequiresRequiredFieldsAndKeepsTheCurrentRecord) {
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("corde"))});
    rs->addNew();
    EXPECT_EQ(rs->field(QStringLiteral("Charge")).toLong(), 7);
    EXPECT_TRUE(rs->field(QStringLiteral("Prix")).isNull());
    EXPECT_EQ(errorOf([&] { rs->update(); }), db::err::NullNotAllowed);
    rs->setField(QStringLiteral("Nom"), Variant(QStringLiteral("Besace")));
    rs->update();
    EXPECT_EQ(nom(), QStringLiteral("Corde"));
    rs->moveNext();
    EXPECT_EQ(nom(), QStringLiteral("Dague"));
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("BESACE"))});
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(QStringLiteral("Charge")).toLong(), 7);
    EXPECT_EQ(rs->recordCount(), 4);
}

TEST_F(EditTest, DuplicateKeyIgnoringCaseIsRefusedAndTheEditStaysOpen) {
    rs->addNew();
    rs->setField(QStringLiteral("Nom"), Variant(QStringLiteral("ARC")));
    EXPECT_EQ(errorOf([&] { rs->update(); }), db::err::DuplicateKey);
    rs->setField(QStringLiteral("Nom"), Variant(QStringLiteral("Arc long")));
    rs->update();
    EXPECT_EQ(rs->recordCount(), 4);
    EXPECT_EQ(errorOf([&] { base->execute(QStringLiteral("INSERT INTO Objets (Nom) VALUES (?)"),
                                          {Variant(QStringLiteral("dague"))}); }),
              db::err::DuplicateKey);
}

TEST_F(EditTest, EditMovesTheRowToItsNewPlaceInTheIndex) {
    rs->moveFirst();
    ASSERT_EQ(nom(), QStringLiteral("Arc"));
    rs->edit();
    rs->setField(QStringLiteral("Nom"), Variant(QStringLiteral("Cor")));
    rs->setField(QStringLiteral("Prix"), Variant(QStringLiteral("4")));
    rs->update();
    EXPECT_EQ(nom(), QStringLiteral("Cor"));
    EXPECT_EQ(rs->field(QStringLiteral("Prix")).toDouble(), 4.0);
    rs->moveNext();
    EXPECT_EQ(nom(), QStringLiteral("Corde"));
    rs->edit();
    rs->setField(QStringLiteral("Prix"), Variant(9.0));
    rs->cancelUpdate();
    EXPECT_EQ(rs->field(QStringLiteral("Prix")).toDouble(), 1.0);
}

TEST_F(EditTest, DeletingLeavesNoCurrentRecordUntilTheNextMove) {
    rs->seek(QStringLiteral("="), {Variant(QStringLiteral("Corde"))});
    rs->deleteCurrent();
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(errorOf([&] { nom(); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->edit(); }), db::err::NoCurrentRecord);
    rs->moveNext();
    EXPECT_EQ(nom(), QStringLiteral("Dague"));
    rs->movePrevious();
    EXPECT_EQ(nom(), QStringLiteral("Arc"));
    EXPECT_EQ(rs->recordCount(), 2);
}

// Deleting each row found by a seek, then moving on, as the equipment removal does.
TEST_F(EditTest, SeekMoveNextDeleteLoopRemovesTheGroup) {
    base->execute(QStringLiteral("DROP INDEX Objets__PrimaryKey"));
    base->execute(QStringLiteral("CREATE INDEX Objets__nom ON Objets (Nom)"));
    base->execute(QStringLiteral("INSERT INTO Objets (Nom) VALUES ('arc'), ('Arc'), ('Arcane')"));
    auto t = base->openTable(QStringLiteral("Objets"));
    t->setIndex(QStringLiteral("nom"));
    t->seek(QStringLiteral("="), {Variant(QStringLiteral("ARC"))});
    while (!t->eof() && t->field(QStringLiteral("Nom")).toText().compare(QStringLiteral("arc"), Qt::CaseInsensitive) == 0) {
        t->deleteCurrent();
        t->moveNext();
    }
    t->moveFirst();
    EXPECT_EQ(walk(*t, QStringLiteral("Nom")), QStringList({q(u"Arcane"), q(u"Corde"), q(u"Dague")}));
}

TEST_F(EditTest, WritesOutsideAnEditAndReadsWithoutARecordAreRefused) {
    EXPECT_EQ(errorOf([&] { rs->update(); }), db::err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs->setField(QStringLiteral("Prix"), Variant(1.0)); }), db::err::UpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs->field(QStringLiteral("Inconnu")); }), db::err::ItemNotFound);
    rs->moveLast();
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(errorOf([&] { nom(); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), db::err::NoCurrentRecord);

    base->execute(QStringLiteral("DELETE FROM Objets"));
    auto empty = base->openTable(QStringLiteral("Objets"));
    EXPECT_TRUE(empty->bof() && empty->eof());
    EXPECT_EQ(errorOf([&] { empty->field(0); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { empty->moveFirst(); }), db::err::NoCurrentRecord);
    auto sel = base->openRecordset(QStringLiteral("SELECT * FROM Objets"));
    EXPECT_TRUE(sel->eof());
    EXPECT_EQ(errorOf([&] { sel->field(QStringLiteral("nom")); }), db::err::NoCurrentRecord);
}

TEST_F(DbTest, SelectRecordSetsReadForwardsByNameOrPosition) {
    make({u"CREATE TABLE Race (RACE VARCHAR(50) COLLATE JET, Niveau SMALLINT, Vol BOOLEAN)",
          u"INSERT INTO Race VALUES ('Nain', 0, 0), ('elfe', 1, -1), ('Drow', NULL, -1)"});
    auto rs = base->openRecordset(QStringLiteral("select race, niveau, vol from race where vol = ? order by race"),
                                  {Variant(true)});
    EXPECT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->fieldName(0), QStringLiteral("RACE")); // as the table declares it
    EXPECT_EQ(rs->field(QStringLiteral("Race")).toText(), QStringLiteral("Drow"));
    EXPECT_TRUE(rs->field(1).isNull());
    EXPECT_EQ(rs->field(QStringLiteral("VOL")).type(), Variant::Type::Boolean);
    rs->moveNext();
    EXPECT_EQ(rs->field(0).toText(), QStringLiteral("elfe"));
    EXPECT_EQ(rs->field(1).type(), Variant::Type::Integer);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    rs->moveFirst();
    EXPECT_EQ(rs->field(0).toText(), QStringLiteral("Drow"));
    EXPECT_EQ(errorOf([&] { rs->edit(); }), db::err::ReadOnly);
    EXPECT_EQ(errorOf([&] { base->openRecordset(QStringLiteral("SELECT * FROM Race WHERE RACE = ?")); }),
              db::err::TooFewParameters);
}

} // namespace
