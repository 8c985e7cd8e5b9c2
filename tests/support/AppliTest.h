#pragma once

#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/BasesTest.h"

#include <QTemporaryDir>
#include <memory>

namespace testsupport {

// An application over the test databases, with scripted dialogs, a fixed clock and scripted random numbers;
// the program folder is the databases' folder, the configuration folder a temporary one.
struct AppliTest {
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    std::unique_ptr<shell::Application> app;

    // Hands the open rules and characters databases of b over to a new application.
    shell::Application& cree(BasesTest& b) {
        app = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()},
                                                   dialogues, horloge, rnd);
        app->BaseRegles = std::move(b.regles);
        app->BasePerso = std::move(b.perso);
        app->CheminBasePerso = app->BasePerso ? app->BasePerso->name() : QString();
        return *app;
    }

    // An application without databases, every folder the temporary one: enough for binding a window.
    shell::Application& cree() {
        app = std::make_unique<shell::Application>(shell::Emplacements{config.path(), config.path()}, dialogues,
                                                   horloge, rnd);
        return *app;
    }
};

} // namespace testsupport
