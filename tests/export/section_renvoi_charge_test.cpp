// Turning, load and speeds on the shipped template.
#include "export/FicheExportTest.h"
#include "export/ModeleWord.h"
#include "export/SectionDons.h"
#include "export/SectionsFiche.h"
#include "platform/vb/Error.h"
#include "sheet/NombresFiche.h"
#include "support/Decimales.h"

using testsupport::FicheExport;

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

class RenvoiCharge : public FicheExport {
protected:
    void SetUp() override {
        FicheExport::SetUp();
        f.vsNivSort().setCols(19);
        f.vsNivSort().setRows(1);
        f.vsVadeRetro().setCols(12);
        f.vsVadeRetro().setRows(1);
        for (int k = 0; k < 3; ++k)
            f.fldnCharge(k).setText(QString::number(33 * (k + 1)));
    }
};

TEST_F(RenvoiCharge, SpellAndTurningTablesGoForCharactersWithoutThem) {
    const struct {
        bool sorts, renvoi;
        int tablesEnMoins;
    } cas[] = {{false, false, 2}, {true, false, 1}, {false, true, 1}, {true, true, 0}};
    for (const auto& c : cas) {
        ouvreModele(false);
        const int avant = d->tableCount();
        f.vsNivSort().setRows(c.sorts ? 2 : 1);
        f.vsVadeRetro().setRows(c.renvoi ? 2 : 1);
        exports::ecritRenvoiCharge(f, *d);
        const QString cas = QStringLiteral("sorts %1 renvoi %2").arg(c.sorts).arg(c.renvoi);
        EXPECT_EQ(d->tableCount(), avant - c.tablesEnMoins) << cas.toStdString();
        EXPECT_EQ(d->hasBookmark(s(u"sortDD0")), c.sorts) << cas.toStdString();
        EXPECT_EQ(d->hasBookmark(s(u"vaderetro0")), c.renvoi) << cas.toStdString();
        // The tables before them keep their numbers.
        EXPECT_EQ(d->table(exports::TableCompetences).rowCount(), 2) << cas.toStdString();
    }
}

TEST_F(RenvoiCharge, TheTurningRowFillsItsTwelveBookmarks) {
    f.vsVadeRetro().setRows(2);
    for (int i = 0; i < 12; ++i)
        f.vsVadeRetro().setTextMatrix(1, i, QStringLiteral("c%1").arg(i));
    exports::ecritRenvoiCharge(f, *d);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(d->bookmark(QStringLiteral("vaderetro%1").arg(i)).text(), QStringLiteral("c%1").arg(i));
}

TEST_F(RenvoiCharge, TheCarriedWeightMarksOneBandEdgesIncluded) {
    const struct {
        QChar separateur;
        const char16_t *poids, *legere, *intermediaire, *lourde;
    } cas[] = {
        {u'.', u"0", u"33 (0)", u"66", u"99"},
        {u'.', u"", u"33 ()", u"66", u"99"},
        {u'.', u"33", u"33 (33)", u"66", u"99"},
        {u'.', u"33.5", u"33", u"66 (33.5)", u"99"},
        {u'.', u"66", u"33", u"66 (66)", u"99"},
        {u'.', u"67", u"33", u"66", u"99 (67)"},
        {u'.', u"150", u"33", u"66", u"99 (150)"},
        // The weight shows the system's separator: read like the limits, it is above the light limit.
        {u',', u"33,5", u"33", u"66 (33,5)", u"99"},
        {u',', u"66,25", u"33", u"66", u"99 (66,25)"},
    };
    for (const auto& c : cas) {
        ouvreModele(false);
        testsupport::SeparatorGuard guard(c.separateur);
        f.fldnTotal(0).setText(s(c.poids));
        exports::ecritRenvoiCharge(f, *d);
        const std::string nom = QString::fromUtf16(c.poids).toStdString();
        EXPECT_EQ(signet("ChargeLegere"), s(c.legere)) << nom;
        EXPECT_EQ(signet("ChargeIntermediaire"), s(c.intermediaire)) << nom;
        EXPECT_EQ(signet("ChargeLourde"), s(c.lourde)) << nom;
    }
}

// The figures the sheet writes, in the system's format, reach the document as the sheet shows them, and the
// load band reads them whole.
TEST_F(RenvoiCharge, TheSheetsDecimalsReachTheDocumentAsShown) {
    using testsupport::decimal;
    ouvreModele(false);
    const double limites[] = {33, 66.5, 100};
    for (int k = 0; k < 3; ++k)
        f.fldnCharge(k).setText(sheet::texteFiche(limites[k]));
    f.fldnTotal(0).setText(sheet::texteFiche(33.5));
    f.fldnTotal(1).setText(sheet::texteFiche(90.25));
    exports::ecritRenvoiCharge(f, *d);
    exports::ecritLanguesEquipement(f, *d);
    EXPECT_EQ(signet("ChargeLegere"), s(u"33"));
    EXPECT_EQ(signet("ChargeIntermediaire"), decimal(s(u"66.5 (33.5)")));
    EXPECT_EQ(signet("ChargeLourde"), s(u"100"));
    EXPECT_EQ(signet("PoidsTotal"), decimal(s(u"33.5 kg")));
    EXPECT_TRUE(d->text().contains(decimal(s(u"Total : 90.25Po")))) << d->text().toStdString();
}

TEST_F(RenvoiCharge, ALoadLimitThatIsNoNumberFails) {
    f.fldnCharge(1).setText(s(u"beaucoup"));
    EXPECT_THROW(exports::ecritRenvoiCharge(f, *d), vb::Error);
}

TEST_F(RenvoiCharge, TheFifteenSpeedsAreTheSheetsTexts) {
    const struct {
        ui::ControlArray<ui::TextBox>& champ;
        const char* signets[3];
    } vitesses[] = {{f.fldnMarche_, {"VDNormLeger", "VDNormInter", "VDNormLourd"}},
                    {f.fldnFooting_, {"VDFootingLeger", "VDFootingInter", "VDFootingLourd"}},
                    {f.fldnCourse_, {"VDCourseLeger", "VDCourseInter", "VDCourseLourd"}},
                    {f.fldnVol_, {"VDVolLeger", "VDVolIntermediaire", "VDVolLourd"}},
                    {f.fldnNage_, {"VDEauLeger", "VDEauIntermediaire", "VDEauLourd"}}};
    int n = 0;
    for (const auto& v : vitesses)
        for (int k = 0; k < 3; ++k)
            v.champ(k).setText(QStringLiteral("v%1 ").arg(n++));
    f.fldnVol(2).setText(s(u"Moyenne"));
    f.fldnNage(0).setText(QString());
    exports::ecritRenvoiCharge(f, *d);
    n = 0;
    for (const auto& v : vitesses)
        for (int k = 0; k < 3; ++k, ++n) {
            const QString attendu = v.signets[k] == std::string("VDVolLourd") ? s(u"Moyenne")
                                    : v.signets[k] == std::string("VDEauLeger")
                                        ? QString()
                                        : QStringLiteral("v%1 ").arg(n);
            EXPECT_EQ(signet(v.signets[k]), attendu) << v.signets[k];
        }
}

} // namespace
