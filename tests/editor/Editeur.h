#pragma once

#include "editor/frmGestPerso.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Minuterie.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "support/BasesTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testediteur {

inline QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A rules database with the editor's choice tables and a characters database at the current schema, in a
// temporary folder; the editor is registered and loaded on demand. Timers run on a manual clock.
class Editeur : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the characters or rules database.
    void perso(const QString& sql);
    void regles(const QString& sql);
    // A Personnage row with only a name and a race; other columns set by a later update.
    void personnage(const QString& nom, const QString& race = s(u"Humain"), bool exclu = false);
    // A level row: character, niv, class, class level.
    void niveau(const QString& nom, int niv, const QString& classe, int niveauClasse);
    void don(const QString& nom, const QString& classe, int niveauClasse, const QString& don,
             const QString& libelle = QString());
    int compte(const QString& table, const QString& champ, const QString& nom);

    editor::frmGestPerso& ouvre();
    // The row of the character list holding that name, or -1.
    int ligneDe(const QString& nom);
    // Selects one row of the list, as a click does.
    void choisit(const QString& nom);

    testsupport::BasesTest b;
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    ui::HorlogeManuelle minuteries;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;
};

} // namespace testediteur
