#include "db_fixture.h"
#include "support/NomCas.h"

#include <QFile>
#include <vector>

namespace {

class MarqueTest : public DbTest {
public:
    using DbTest::base;
    using DbTest::path;

protected:
    void SetUp() override {
        make({u"CREATE TABLE t (x INTEGER)", u"INSERT INTO t VALUES (1)"});
    }
    void TearDown() override {
        // Inner units first, as their scopes would end.
        while (!unites.empty())
            unites.pop_back();
        autre.reset();
    }

public:
    void ouvre() { unites.push_back(std::make_unique<db::Transaction>(*base)); }
    void ecrit() { base->execute(q(u"INSERT INTO t VALUES (2)")); }
    int lignes() { return int(base->openRecordset(q(u"SELECT count(*) FROM t"))->field(0).toLong()); }

    std::vector<std::unique_ptr<db::Transaction>> unites;
    std::unique_ptr<db::Database> autre;
};

struct CasMarque {
    const char* nom;
    std::function<void(MarqueTest&)> avant; // the state the mark is read in
    std::function<void(MarqueTest&)> geste; // what happens between the two reads
    bool change;
};

void PrintTo(const CasMarque& c, std::ostream* os) { *os << c.nom; }

class Marque : public MarqueTest, public ::testing::WithParamInterface<CasMarque> {};

void rien(MarqueTest&) {}

const CasMarque casMarque[] = {
    {"nothing", rien, rien, false},
    {"a read", rien, [](MarqueTest& t) { t.lignes(); }, false},
    {"an update of no row inside a transaction", [](MarqueTest& t) { t.ouvre(); },
     [](MarqueTest& t) { t.base->execute(q(u"UPDATE t SET x = 5 WHERE x = 9")); }, false},
    {"a read by another connection", rien,
     [](MarqueTest& t) {
         t.autre = db::Database::open(t.path());
         t.autre->openRecordset(q(u"SELECT count(*) FROM t"));
     },
     false},
    {"a plain write", rien, [](MarqueTest& t) { t.ecrit(); }, true},
    {"a record set's write", rien,
     [](MarqueTest& t) {
         auto rs = t.base->openTable(q(u"t"));
         rs->edit();
         rs->setField(q(u"x"), vb::Variant(7));
         rs->update();
     },
     true},
    {"a write inside a transaction", [](MarqueTest& t) { t.ouvre(); }, [](MarqueTest& t) { t.ecrit(); }, true},
    {"a commit", [](MarqueTest& t) {
         t.ouvre();
         t.ecrit();
     }, [](MarqueTest& t) { t.unites.back()->commit(); }, true},
    {"a whole transaction undone", [](MarqueTest& t) {
         t.ouvre();
         t.ecrit();
     }, [](MarqueTest& t) { t.unites.pop_back(); },
     true},
    {"an inner transaction undone",
     [](MarqueTest& t) {
         t.ouvre();
         t.ouvre();
         t.ecrit();
     },
     [](MarqueTest& t) {
         t.unites.pop_back();
         ASSERT_EQ(t.lignes(), 1);
     },
     true},
    {"a ROLLBACK TO statement",
     [](MarqueTest& t) {
         t.ouvre();
         t.base->execute(q(u"SAVEPOINT essai"));
         t.ecrit();
     },
     [](MarqueTest& t) {
         t.base->execute(q(u" rollback to essai"));
         t.base->execute(q(u"RELEASE essai"));
     },
     true},
    {"a ROLLBACK statement",
     [](MarqueTest& t) {
         t.base->execute(q(u"BEGIN"));
         t.ecrit();
     },
     [](MarqueTest& t) { t.base->execute(q(u"ROLLBACK")); }, true},
    {"a field added", rien,
     [](MarqueTest& t) { t.base->addField(q(u"t"), {q(u"y"), db::FieldType::Long}); }, true},
    {"a field added inside a transaction", [](MarqueTest& t) { t.ouvre(); },
     [](MarqueTest& t) { t.base->addField(q(u"t"), {q(u"y"), db::FieldType::Long}); }, true},
    {"a table created by a statement inside a transaction", [](MarqueTest& t) { t.ouvre(); },
     [](MarqueTest& t) { t.base->execute(q(u"CREATE TABLE u (y INTEGER)")); }, true},
    {"an index created inside a transaction", [](MarqueTest& t) { t.ouvre(); },
     [](MarqueTest& t) { t.base->createIndex(q(u"t"), q(u"ix"), {q(u"x")}, false); }, true},
    {"a field added then undone",
     [](MarqueTest& t) {
         t.ouvre();
         t.ouvre();
         t.base->addField(q(u"t"), {q(u"y"), db::FieldType::Long});
     },
     [](MarqueTest& t) { t.unites.pop_back(); }, true},
    {"a commit by another connection", rien,
     [](MarqueTest& t) {
         t.autre = db::Database::open(t.path());
         t.autre->execute(q(u"INSERT INTO t VALUES (3)"));
     },
     true},
};

TEST_P(Marque, ChangesExactlyWithWhatMayChangeWhatWasRead) {
    const CasMarque& c = GetParam();
    c.avant(*this);
    const db::Database::Marque avant = base->marque();
    c.geste(*this);
    EXPECT_EQ(!(base->marque() == avant), c.change);
}

INSTANTIATE_TEST_SUITE_P(Cas, Marque, ::testing::ValuesIn(casMarque), NomCas());

TEST_F(MarqueTest, TwoConnectionsToOneFileNeverShareAMark) {
    auto seconde = db::Database::open(path());
    EXPECT_FALSE(base->marque() == seconde->marque());
    const db::Database::Marque avant = base->marque();
    base.reset();
    base = db::Database::open(path());
    EXPECT_FALSE(base->marque() == avant);
}

} // namespace
