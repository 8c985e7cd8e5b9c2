#include "export/frmImpression.h"
#include "gui/Liaison.h"
#include "gui/VueImpression.h"
#include "shell/Systeme.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class VueImpression : public ::testing::Test {
protected:
    shell::SystemeEnregistre systeme;
    impression::ContexteImpression contexte{systeme};
    impression::frmImpression f{contexte};
    std::unique_ptr<QWidget> vue{gui::vueImpression()};
};

TEST_F(VueImpression, WidgetsDriveTheDialogInItsTabOrder) {
    gui::Liaison liaison(f, vue.get());
    EXPECT_TRUE(liaison.sansWidget().empty());
    f.Form_Load();
    vue->show();
    QApplication::processEvents();
    auto* txt = vue->findChild<QRadioButton*>(u"Option4"_s);
    auto* sorts = vue->findChild<QCheckBox*>(u"ChkImprim_3"_s);
    auto* quotidiens = vue->findChild<QCheckBox*>(u"ChkImprim_4"_s);
    auto* ok = vue->findChild<QPushButton*>(u"btnOk"_s);
    ASSERT_TRUE(txt && sorts && quotidiens && ok);
    EXPECT_EQ(txt->text(), u"Txt"_s);
    EXPECT_EQ(quotidiens->text(), u"Uniquement les sort quotidiens"_s);
    EXPECT_FALSE(quotidiens->isEnabled());
    EXPECT_TRUE(ok->isDefault());
    sorts->click();
    EXPECT_TRUE(quotidiens->isEnabled());
    txt->click();
    EXPECT_TRUE(f.Option4.Value());

    QStringList ordre;
    QWidget* w = vue->findChild<QRadioButton*>(u"Option1"_s);
    for (int i = 0; i < 11; ++i, w = w->nextInFocusChain())
        ordre << w->objectName();
    EXPECT_EQ(ordre.join(u' '), u"Option1 Option2 btnOk btnAnnuler Option3 Option4 ChkImprim_0 ChkImprim_1 "
                                u"ChkImprim_2 ChkImprim_3 ChkImprim_4"_s);
    ok->click();
    EXPECT_EQ(contexte.choix.TypeImpression, 4);
    EXPECT_EQ(contexte.choix.ImpSorts, -1);
}

} // namespace
