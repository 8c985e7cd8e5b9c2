#pragma once

#include "platform/ui/Dialogues.h"
#include "platform/ui/Formulaire.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/BasesTest.h"
#include "support/EspionFocus.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace outilstest {

using testsupport::EspionFocus;

// An application over small rules and characters databases, scripted boxes and a scripted generator.
class Outils : public ::testing::Test {
protected:
    testsupport::BasesTest b;
    QTemporaryDir config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    std::unique_ptr<shell::Application> app;

    void SetUp() override {
        app = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()},
                                                   dialogues, horloge, rnd);
    }

    // The texts of the boxes shown so far, then forgets them.
    QStringList messages() {
        QStringList r;
        for (const auto& m : dialogues.messages)
            r << m.texte;
        dialogues.messages.clear();
        return r;
    }
};

} // namespace outilstest
