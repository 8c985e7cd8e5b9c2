#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "records/BasesRecords.h"
#include "records/CalculCapacite.h"
#include "rules/ModifDons.h"
#include "sheet/frmFichePerso.h"
#include "support/Decimales.h"

#include <gtest/gtest.h>

namespace {

class Capacite : public ::testing::Test {
protected:
    void SetUp() override {
        auto ligne = [this](const char16_t* nom, int index, const char* bonus, const char* min, const char* max,
                            const char* base, const char* tousLes, const char* augmentation) {
            auto v = [](const char* t) { return t ? vb::Variant(QString::fromLatin1(t)) : vb::Variant::null(); };
            b.regles->execute(QStringLiteral("INSERT INTO CapaciteSort VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                              {vb::Variant(QString::fromUtf16(nom)), vb::Variant(int16_t(index)), v(bonus), v(min),
                               v(max), v(base), v(tousLes), v(augmentation)});
        };
        ligne(u"Progression", 1, "-1", "1", "5", "1", "2", "1");
        ligne(u"Sans max", 1, "-1", "1", nullptr, "1", "2", "1");
        ligne(u"Base plus", 1, "-1", nullptr, nullptr, "1d6+2", "3", "1");
        ligne(u"Dés", 1, "-1", "0", "100", "2", "2", "d6");
        ligne(u"Pas nul", 1, "-1", "0", "10", "1", "0", "1");
        ligne(u"Virgules", 1, "-1", "1,5", "9,5", "2,5", "2", "1,5");
        ligne(u"Danse tournante", 1, "0", nullptr, nullptr, nullptr, nullptr, nullptr);
        ligne(u"Inspiration vaillante", 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        ligne(u"Carapace de tortue", 1, "0", nullptr, nullptr, nullptr, nullptr, nullptr);
        ligne(u"Châtiment du mal", 1, "0", nullptr, nullptr, nullptr, nullptr, nullptr);
        ligne(u"Châtiment du mal", 2, "0", nullptr, nullptr, nullptr, nullptr, nullptr);
        ligne(u"Frappe profane", 2, "0", nullptr, nullptr, nullptr, nullptr, nullptr);
        fiche.FldnBonusCha().setText(QStringLiteral("4"));
        fiche.fldstrAttaqueBase().setText(QStringLiteral("7"));
        modif.NbDanseTournante = 3;
        modif.BonusChatimentSupreme = 1;
        modif.BonusCharge = 3;
    }
    QString calcule(const char16_t* capacite, int niveau, int index = 1) {
        return records::CalculCapacite(*b.regles, rnd, fiche, QString::fromUtf16(capacite), int16_t(niveau),
                                       int16_t(index), modif);
    }
    testrecords::BasesRecords b;
    vb::ScriptedRandom rnd;
    sheet::frmFichePerso fiche;
    rules::ModifDons modif;
};

TEST_F(Capacite, ProgressionClampedToItsBounds) {
    EXPECT_EQ(calcule(u"Progression", 1), QStringLiteral("1"));
    EXPECT_EQ(calcule(u"Progression", 4), QStringLiteral("3"));
    EXPECT_EQ(calcule(u"Progression", 12), QStringLiteral("5"));
    // An empty maximum clamps to 0, so the minimum wins.
    EXPECT_EQ(calcule(u"Sans max", 1), QStringLiteral("1"));
    EXPECT_EQ(calcule(u"Sans max", 12), QStringLiteral("1"));
}

// The rules' texts read "." alone as their point, whatever the system's separator: "1,5" is 1, "9,5" is 9.
TEST_F(Capacite, StoredTextsReadWithAPointOnly) {
    const std::pair<int, const char*> cas[] = {{1, "2"}, {4, "4"}, {10, "7"}, {20, "9"}};
    for (QChar separateur : {QLatin1Char(','), QLatin1Char('.')}) {
        testsupport::SeparatorGuard guard(separateur);
        for (const auto& [niveau, attendu] : cas)
            EXPECT_EQ(calcule(u"Virgules", niveau), QString::fromLatin1(attendu))
                << "level " << niveau << " under " << QString(separateur).toStdString();
    }
}

TEST_F(Capacite, BaseWithAModifierIsExtendedNotClamped) {
    EXPECT_EQ(calcule(u"Base plus", 2), QStringLiteral("1d6+2"));
    EXPECT_EQ(calcule(u"Base plus", 6), QStringLiteral("1d6+2+2"));
}

TEST_F(Capacite, DiceGrowthIsRolledAtEachCall) {
    rnd = vb::ScriptedRandom{0.5, 0.0}; // 2d6: 4 + 1
    EXPECT_EQ(calcule(u"Dés", 4), QStringLiteral("7"));
    EXPECT_EQ(rnd.remaining(), 0u);
    EXPECT_EQ(calcule(u"Dés", 1), QStringLiteral("2")); // no step reached: no die
}

TEST_F(Capacite, ZeroStepIsADivisionByZero) {
    try {
        calcule(u"Pas nul", 3);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::err::DivisionByZero);
    }
}

TEST_F(Capacite, FixedRulesOfRowsWithoutProgression) {
    EXPECT_EQ(calcule(u"Danse tournante", 5), QStringLiteral("3"));
    const std::pair<int, const char*> vaillante[] = {{1, "1"}, {7, "1"}, {8, "2"}, {14, "3"}, {20, "4"}};
    for (const auto& [niveau, valeur] : vaillante)
        EXPECT_EQ(calcule(u"Inspiration vaillante", niveau), QString::fromLatin1(valeur)) << niveau;
    const std::pair<int, const char*> carapace[] = {{1, "6"},  {13, "6"}, {14, "7"}, {16, "7"},
                                                    {17, "8"}, {19, "8"}, {20, "9"}, {0, "9"}};
    for (const auto& [niveau, valeur] : carapace)
        EXPECT_EQ(calcule(u"Carapace de tortue", niveau), QString::fromLatin1(valeur)) << niveau;
    EXPECT_EQ(calcule(u"Châtiment du mal", 5, 1), QStringLiteral("4"));
    EXPECT_EQ(calcule(u"Châtiment du mal", 5, 2), QStringLiteral("6")); // (1 + 1) * 3
    EXPECT_EQ(calcule(u"Frappe profane", 3, 2), QStringLiteral("+3d4"));
}

TEST_F(Capacite, AbilitiesWithoutARow) {
    EXPECT_EQ(calcule(u"Attaque en puissance", 1), QStringLiteral("7"));
    EXPECT_EQ(calcule(u"Bouclier divin", 1), QStringLiteral("4"));
    EXPECT_EQ(calcule(u"Frappe profane", 5, 1), QStringLiteral("5"));
    EXPECT_EQ(calcule(u"Frappe profane", 5, 3), QStringLiteral("+5d4"));
    EXPECT_EQ(calcule(u"Puissance divine ", 1), QStringLiteral("4"));
    EXPECT_EQ(calcule(u"Puissance divine", 1), QStringLiteral("0"));
    EXPECT_EQ(calcule(u"Inconnue", 1), QStringLiteral("0"));
    ui::Grille& dons = fiche.vsDon();
    dons.setRows(3);
    dons.setTextMatrix(2, 6, QStringLiteral("Puissance divine épique"));
    EXPECT_EQ(calcule(u"Puissance divine ", 1), QStringLiteral("8"));
}

} // namespace
