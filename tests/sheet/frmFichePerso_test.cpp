#include "sheet/frmFichePerso.h"

#include "platform/vb/Error.h"
#include "rules/Tailles.h"
#include "support/Decimales.h"

#include <gtest/gtest.h>

namespace {

TEST(frmFichePerso, RulesWriteIntoTheSheetsOwnBoxes) {
    sheet::frmFichePerso fiche;
    {
        testsupport::SeparatorGuard comma(QLatin1Char(','));
        rules::CalculCharge(fiche, 0, QStringLiteral("Moyenne"), 10);
    }

    auto* legere = dynamic_cast<ui::TextBox*>(fiche.controle(QStringLiteral("fldnCharge"), 0));
    auto* lourde = dynamic_cast<ui::TextBox*>(fiche.controle(QStringLiteral("FLDNCHARGE"), 2));
    ASSERT_NE(legere, nullptr);
    ASSERT_NE(lourde, nullptr);
    EXPECT_EQ(legere->Text(), QStringLiteral("17,5"));
    EXPECT_EQ(lourde->Text(), QStringLiteral("50"));
    EXPECT_THROW(fiche.fldnCharge(3), vb::Error);

    // The records and the combat rules see the same boxes and grids.
    records::FicheOuverte& vueRecords = fiche;
    rules::FicheCombat& vueCombat = fiche;
    vueRecords.fldstrnom().setText(QStringLiteral("Lia"));
    EXPECT_EQ(vueCombat.fldstrnom().Text(), QStringLiteral("Lia"));
    EXPECT_EQ(&vueRecords.vsCapacitePerso(), &vueCombat.vsCapacitePerso());
}

} // namespace
