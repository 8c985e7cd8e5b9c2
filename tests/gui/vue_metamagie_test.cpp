// The metamagic dialog's widget: every control bound, and a ticked box shows the modified level.
#include "gui/Liaison.h"
#include "gui/VueMetamagie.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "spells/frmMetamagie.h"
#include "support/AppliTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

TEST(VueMetamagie, EveryControlIsBoundAndATickShowsTheLevel) {
    testsupport::AppliTest appli;
    shell::Application& app = appli.cree();
    shell::Fenetres fenetres;
    spells::frmMetamagie dialogue(app, fenetres);
    std::unique_ptr<QWidget> vue(gui::vueMetamagie());
    gui::Liaison liaison(dialogue, vue.get());
    ASSERT_TRUE(liaison.sansWidget().empty()) << liaison.sansWidget().front()->nomComplet().toStdString();
    EXPECT_EQ(vue->findChild<QPushButton*>(q("btnOk"))->text(), q("&Ok"));

    spells::frmMetamagie::m_NiveauDuSort = 1;
    auto* boite = vue->findChild<QCheckBox*>(q("chkMetamagie_0"));
    EXPECT_TRUE(boite->isHidden()) << "boxes are hidden until used";
    dialogue.chkMetamagie(0).setCaption(q("Extension de durée"));
    dialogue.chkMetamagie(0).Tag = q("2");
    dialogue.chkMetamagie(0).setVisible(true);
    EXPECT_FALSE(boite->isHidden());
    EXPECT_EQ(boite->text(), q("Extension de durée"));
    boite->click();
    EXPECT_EQ(dialogue.chkMetamagie(0).Value(), 1);
    EXPECT_EQ(vue->findChild<QLabel*>(q("lblNiveauMetamagie"))->text(), q("Niveau du sort modifié : 3"));
}

} // namespace
