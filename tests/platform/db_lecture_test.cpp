#include "db_fixture.h"

#include <QFile>

using vb::Variant;

namespace {

// The engine's collation skips the start two texts share and reads only what follows; the program's own
// comparison weighs both texts whole. Both must order every pair alike.
TEST_F(DbTest, EngineCollationOrdersEveryPairAsTheWholeTextComparisonDoes) {
    make({});
    // Accents, case, ligatures, a combining accent, Hangul, characters beyond 16 bits, shared starts.
    const QStringList mots =
        q(u"|e|E|é|É|è|ê|ë|ea|Éa|eb|e\u0301|oeuvre|Oeuvre|œuvre|Œuvres|coeur|Cœur|cœurs|ss|ß|strasse|straße|"
          u"Pretre|Prêtre|prêtre|prètre|Prêtres|ça|Ca|cz|Zoé|zoe|Zoë|zoé "
          u"|élan|Elan|élans|Ælfred|aelfred|한글|한국|x\U0001F600b|x\U0001F601a|xa|Ábc|ábd|àbc|a-b|a b")
            .split(u'|');
    auto moteur = [&](const QString& a, const QString& b) {
        return base
            ->openRecordset(QStringLiteral("SELECT CASE WHEN ?1 = ?2 COLLATE JET THEN 0 "
                                           "WHEN ?1 < ?2 COLLATE JET THEN -1 ELSE 1 END"),
                            {Variant(a), Variant(b)})
            ->field(0)
            .toLong();
    };
    auto signe = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
    for (const QString& a : mots)
        for (const QString& b : mots)
            EXPECT_EQ(moteur(a, b), signe(db::jetCompare(a, b)))
                << a.toStdString() << " / " << b.toStdString();
    // A few the Parts depend on, spelt out.
    EXPECT_EQ(db::jetCompare(q(u"Prêtre"), q(u"prêtre")), 0);
    EXPECT_LT(db::jetCompare(q(u"Pretre"), q(u"Prêtre")), 0);
    EXPECT_EQ(db::jetCompare(q(u"Cœur"), q(u"coeur")), 0);
    EXPECT_LT(db::jetCompare(q(u"élan"), q(u"elfe")), 0);
}

class LectureTest : public DbTest {
protected:
    void SetUp() override { neuve(); }
    void neuve() {
        base.reset();
        QFile::remove(path());
        make({u"CREATE TABLE Mots (Nom VARCHAR(50) COLLATE JET, N SMALLINT)",
              u"CREATE UNIQUE INDEX Mots__nom ON Mots (Nom)",
              u"INSERT INTO Mots VALUES ('bouc', 2), ('cerf', 3)"});
    }
    std::unique_ptr<db::Database> autre() { return db::Database::open(path()); }
};

// Reads inside a Lecture see this connection's writes; those writes reach the file at once, and once the
// Lecture ends another connection can write again.
TEST_F(LectureTest, WritesInsideAReadAreCommittedAndTheFileIsFreedAfterwards) {
    auto seconde = autre();
    {
        db::Lecture lecture(*base);
        db::Lecture imbriquee(*base);
        auto rs = base->openTable(QStringLiteral("Mots"));
        rs->setIndex(QStringLiteral("nom"));
        base->execute(QStringLiteral("INSERT INTO Mots VALUES ('aigle', 1)"));
        rs->seek(QStringLiteral("="), {Variant(QStringLiteral("AIGLE"))});
        ASSERT_FALSE(rs->noMatch());
        EXPECT_EQ(rs->field(QStringLiteral("n")).toLong(), 1);
        // The other connection reads what was committed.
        EXPECT_EQ(seconde->openRecordset(QStringLiteral("SELECT count(*) FROM Mots"))->field(0).toLong(), 3);
    }
    // Held still, this write would wait for the lock and then fail (3218).
    EXPECT_EQ(errorOf([&] { seconde->execute(QStringLiteral("INSERT INTO Mots VALUES ('daim', 4)")); }), 0);
    EXPECT_EQ(base->openRecordset(QStringLiteral("SELECT count(*) FROM Mots"))->field(0).toLong(), 4);
}

TEST_F(LectureTest, ALectureOutlivingItsDatabaseIsHarmless) {
    auto l = std::make_unique<db::Lecture>(*base);
    base.reset();
    EXPECT_NO_THROW(l.reset());
}

// A table record set stands on the row that was first when it was opened (or given its index), even when
// this connection writes a row before it in the meantime.
TEST_F(LectureTest, ARecordSetStartsOnTheRowFirstWhenOpenedDespiteLaterWrites) {
    const struct {
        const char* cas;
        bool index;
        std::function<void(db::Database&)> ecrit;
    } cas[] = {
        {"execute, stored order", false,
         [](db::Database& b) { b.execute(QStringLiteral("DELETE FROM Mots WHERE Nom = 'bouc'")); }},
        {"execute, index", true,
         [](db::Database& b) { b.execute(QStringLiteral("INSERT INTO Mots VALUES ('aigle', 1)")); }},
        {"another record set", true,
         [](db::Database& b) {
             auto w = b.openTable(QStringLiteral("Mots"));
             w->addNew();
             w->setField(QStringLiteral("Nom"), Variant(QStringLiteral("aigle")));
             w->update();
         }},
        {"a unit of work", true,
         [](db::Database& b) {
             db::Transaction t(b);
             b.execute(QStringLiteral("INSERT INTO Mots VALUES ('aigle', 1)"));
             t.commit();
         }},
    };
    for (const auto& c : cas) {
        neuve();
        auto rs = base->openTable(QStringLiteral("Mots"));
        if (c.index) rs->setIndex(QStringLiteral("nom"));
        c.ecrit(*base);
        ASSERT_FALSE(rs->eof()) << c.cas;
        EXPECT_EQ(rs->field(QStringLiteral("Nom")).toText(), QStringLiteral("bouc")) << c.cas;
        rs->moveNext();
        EXPECT_EQ(rs->field(QStringLiteral("Nom")).toText(), QStringLiteral("cerf")) << c.cas;
    }
    // An empty table stays at its end when a row arrives.
    base->execute(QStringLiteral("CREATE TABLE Vide (Nom VARCHAR(50) COLLATE JET)"));
    auto vide = base->openTable(QStringLiteral("Vide"));
    base->execute(QStringLiteral("INSERT INTO Vide VALUES ('x')"));
    EXPECT_TRUE(vide->eof());
    EXPECT_TRUE(vide->bof());
}

// A record set waiting for its first place whose table another connection dropped does not stop this
// connection's writes elsewhere; it reports the loss itself.
TEST_F(LectureTest, AWaitingRecordSetOnADroppedTableDoesNotStopOtherWrites) {
    base->execute(QStringLiteral("CREATE TABLE Autre (X SMALLINT)"));
    auto rs = base->openTable(QStringLiteral("Mots"));
    autre()->execute(QStringLiteral("DROP TABLE Mots"));
    EXPECT_EQ(errorOf([&] { base->execute(QStringLiteral("INSERT INTO Autre VALUES (1)")); }), 0);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), db::err::TableNotFound);
}

// Field names are resolved once per spelling; every spelling still finds its field, and an unknown one fails
// each time.
TEST_F(LectureTest, FieldNamesResolveWhateverTheirSpelling) {
    auto rs = base->openTable(QStringLiteral("Mots"));
    auto sel = base->openRecordset(QStringLiteral("SELECT Nom, N FROM Mots ORDER BY Nom"));
    for (int fois = 0; fois < 2; ++fois)
        for (db::Recordset* r : {rs.get(), sel.get()}) {
            for (const char* nom : {"Nom", "NOM", "nom", "nOm"})
                EXPECT_EQ(r->field(QString::fromLatin1(nom)).toText(), QStringLiteral("bouc")) << nom;
            EXPECT_EQ(errorOf([&] { r->field(QStringLiteral("Nomm")); }), db::err::ItemNotFound);
        }
}

} // namespace

namespace {

// A forward-only record set gives the rows of its SELECT as a snapshot would, one at a time, and refuses
// what it cannot do.
TEST_F(LectureTest, ForwardOnlyRecordSetsReadRowsInOrderAndRefuseTheRest) {
    base->execute(QStringLiteral("INSERT INTO Mots VALUES ('aigle', NULL)"));
    const QString sql = QStringLiteral("SELECT Nom, N AS Nombre FROM Mots WHERE Nom <> ? ORDER BY Nom");
    const std::vector<Variant> params = {Variant(QStringLiteral("CERF"))};
    auto avant = base->openForwardOnly(sql, params);
    auto copie = base->openRecordset(sql, params);
    EXPECT_FALSE(avant->bof());
    EXPECT_EQ(avant->fieldCount(), 2);
    EXPECT_EQ(avant->fieldName(1), QStringLiteral("Nombre"));
    int lignes = 0;
    for (; !copie->eof(); copie->moveNext(), avant->moveNext(), ++lignes) {
        ASSERT_FALSE(avant->eof());
        EXPECT_EQ(avant->field(QStringLiteral("nom")).textOr(), copie->field(0).textOr());
        EXPECT_EQ(avant->field(1).isNull(), copie->field(1).isNull());
        if (!copie->field(1).isNull()) {
            EXPECT_EQ(avant->field(QStringLiteral("NOMBRE")).type(),
                      copie->field(QStringLiteral("Nombre")).type());
        }
    }
    EXPECT_EQ(lignes, 2); // aigle, bouc; not cerf
    EXPECT_TRUE(avant->eof());
    EXPECT_EQ(avant->recordCount(), 2);
    EXPECT_EQ(errorOf([&] { avant->moveNext(); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { avant->field(0); }), db::err::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { avant->movePrevious(); }), db::err::NotSupported);
    EXPECT_EQ(errorOf([&] { avant->moveFirst(); }), db::err::NotSupported);
    EXPECT_EQ(errorOf([&] { avant->edit(); }), db::err::ReadOnly);
    EXPECT_EQ(errorOf([&] { avant->field(QStringLiteral("Absent")); }), db::err::ItemNotFound);

    auto vide = base->openForwardOnly(QStringLiteral("SELECT Nom FROM Mots WHERE N > 10"));
    EXPECT_TRUE(vide->eof());
    EXPECT_TRUE(vide->bof());

    // Closed, or its database closed under it: 3420; the file is free for others once it is closed.
    auto ouvert = base->openForwardOnly(QStringLiteral("SELECT Nom FROM Mots ORDER BY Nom"));
    ouvert->close();
    EXPECT_EQ(errorOf([&] { ouvert->field(0); }), db::err::ObjectClosed);
    EXPECT_EQ(errorOf([&] { autre()->execute(QStringLiteral("DELETE FROM Mots WHERE Nom = 'aigle'")); }), 0);
    auto orphelin = base->openForwardOnly(QStringLiteral("SELECT Nom FROM Mots ORDER BY Nom"));
    base.reset();
    EXPECT_EQ(errorOf([&] { orphelin->field(0); }), db::err::ObjectClosed);
    EXPECT_EQ(errorOf([&] { orphelin->moveNext(); }), db::err::ObjectClosed);
}

} // namespace
