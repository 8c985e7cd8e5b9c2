#include "gui/SystemeQt.h"
#include "platform/ui/Dialogues.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A desktop opener as a shell script: it writes the argument it was given, then ends as `corps` says.
QString ouvreur(const QTemporaryDir& dossier, const QString& corps) {
    const QString chemin = dossier.filePath(s(u"ouvreur"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/recu\"\n" + corps.toUtf8() + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return chemin;
}

// The opener's answer is waited for: "no method available" (its exit code 3) or another of its own failures
// (1 to 4) is a document that did not open, as is an opener that cannot start; an opener that ends well is
// not, nor one handing back the code of the viewer it ran in the foreground.
TEST(SystemeQt, AnOpenerThatFailsIsAFailure) {
    const struct {
        const char* quoi;
        QString corps; // empty: no opener at that path
        bool echec;
    } cas[] = {
        {"opened", s(u"exit 0"), false},
        {"no method available", s(u"echo 'xdg-open: no method available' >&2; exit 3"), true},
        {"the action failed", s(u"exit 4"), true},
        {"a bad call", s(u"exit 1"), true},
        {"no such file", s(u"exit 2"), true},
        {"the viewer it ran ended with its own code", s(u"exit 5"), false},
        {"the viewer it ran was not found by the shell", s(u"exit 127"), false},
        {"the viewer it ran ended on a signal", s(u"exit 143"), false},
        {"no opener there", QString(), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        QTemporaryDir dossier;
        const QString document = dossier.filePath(s(u"Fiche d'Aldric \"Brume\" 2.txt"));
        QFile(document).open(QIODevice::WriteOnly);
        const QString programme =
            c.corps.isEmpty() ? dossier.filePath(s(u"absent/xdg-open")) : ouvreur(dossier, c.corps);
        gui::SystemeQt systeme(programme);
        int echecs = 0;
        systeme.ouvre(document, [&] { ++echecs; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !systeme.enAttente(); }, 20000));
        EXPECT_EQ(echecs, c.echec ? 1 : 0);
        if (!c.corps.isEmpty()) {
            QFile recu(dossier.filePath(s(u"recu")));
            ASSERT_TRUE(recu.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(recu.readAll()), document) << "the path as one argument";
        }
    }
}

// An exported document the desktop's opener cannot open is said, once the opener has answered, as when no
// program exists.
TEST(SystemeQt, TheUserIsToldWhenTheOpenerFails) {
    QTemporaryDir dossier;
    const QString document = dossier.filePath(s(u"Borin.txt"));
    QFile(document).open(QIODevice::WriteOnly);
    gui::SystemeQt systeme(ouvreur(dossier, s(u"exit 3")));
    ui::DialoguesScriptes boites;
    shell::ouvreFichier(systeme, boites, s(u"Tavrek"), document);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boites.messages.empty(); }, 20000));
    ASSERT_EQ(boites.messages.size(), 1u);
    EXPECT_EQ(boites.messages[0].texte,
              s(u"Impossible d'ouvrir le fichier ") + document + s(u" : aucun programme n'a pu être lancé."));
    EXPECT_EQ(boites.messages[0].style, ui::mb::Exclamation);
    EXPECT_EQ(boites.messages[0].titre, s(u"Tavrek"));
}

} // namespace
