// The two sheet templates the build lays beside the program hold what the Word export fills.
#include "export/ExportWord.h"
#include "export/ModeleWord.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "platform/word/Document.h"
#include "shell/Application.h"
#include "shell/Systeme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the path of a shipped template from the TAVREK_DATA_DIR environment variable, its
// "feuille" subfolder and the file name given. The variable is read as local 8-bit text, so every
// test here depends on it pointing at the built data directory.
QString modele(const char* nom) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + QStringLiteral("/feuille/") +
           QString::fromLatin1(nom);
}

// Each shipped template must carry the ImagePerso bookmark, hold exactly exports::TableSorts
// tables and make exports::verifieModele return an empty list. SCOPED_TRACE names the template in
// any failure.
TEST(ModelesWord, BothShippedTemplatesAreComplete) {
    for (const char* nom : {"PersoVierge.docx", "PersoVierge2.docx"}) {
        SCOPED_TRACE(nom);
        auto d = word::Document::open(modele(nom));
        EXPECT_TRUE(d->hasBookmark(QStringLiteral("ImagePerso")));
        // The count equals TableSorts, so the table numbered TableSorts is the last one in the
        // blank template; the export test below relies on this when it expects a table added by
        // the export to be numbered TableSorts + 1.
        EXPECT_EQ(d->tableCount(), exports::TableSorts);
        EXPECT_EQ(exports::verifieModele(*d), QStringList());
    }
}

// The second template is checked as a different, shorter document and not a copy of the first.
// Both the text and its length are compared, so one character of difference is not enough.
TEST(ModelesWord, TheShortTemplateIsItsOwnLayout) {
    auto complet = word::Document::open(modele("PersoVierge.docx"));
    auto court = word::Document::open(modele("PersoVierge2.docx"));
    EXPECT_NE(complet->text(), court->text());
    EXPECT_LT(court->text().size(), complet->text().size());
}

// The movement table's columns name what the export writes under them: the walk, the hustle (twice the walk,
// "footing" in French) and the run, whose factor changes with the load of the row.
TEST(ModelesWord, TheMovementHeadersNameTheirColumns) {
    // Expected header row, left to right, with surrounding spaces trimmed from each cell before
    // comparing.
    const QStringList attendus{QStringLiteral("Charge"), QStringLiteral("Limite"),
                               QStringLiteral("Marche"), QStringLiteral("Footing (x2)"),
                               QStringLiteral("Course"), QStringLiteral("Vol"),
                               QStringLiteral("Nage")};
    for (const char* nom : {"PersoVierge.docx", "PersoVierge2.docx"}) {
        SCOPED_TRACE(nom);
        auto d = word::Document::open(modele(nom));
        // The movement table is found through a bookmark it holds rather than by a fixed number,
        // so the check still holds if tables are added ahead of it.
        const word::Table t = d->table(d->tableOf(QStringLiteral("VDFootingLeger")));
        QStringList entetes;
        // Cells are numbered from 1, and row 1 is the header row; every column up to columnCount
        // is read.
        for (int c = 1; c <= t.columnCount(); ++c)
            entetes << t.cell(1, c).range().text().trimmed();
        EXPECT_EQ(entetes, attendus);
        // The light-load hustle bookmark and the heavy-load run bookmark must sit in the same
        // table, so one table carries every load row.
        EXPECT_EQ(d->tableOf(QStringLiteral("VDCourseLourd")), d->tableOf(QStringLiteral("VDFootingLeger")));
    }
}

// The export frame fills either shipped template: every bookmark takes its value, the known-spells
// table goes in without renumbering the turning and spell tables, and the document reads back.
TEST(ModelesWord, TheExportFillsEveryBookmarkOfBothTemplates) {
    // Separate temporary program and configuration folders, removed when the test ends, keep the
    // export away from the real installation.
    QTemporaryDir programme, config;
    // Templates are copied into "feuille" while the result goes to "Feuille"; on a case-sensitive
    // file system these are two distinct folders, so both are created.
    ASSERT_TRUE(QDir(programme.path()).mkpath(QStringLiteral("feuille")));
    ASSERT_TRUE(QDir(programme.path()).mkpath(QStringLiteral("Feuille")));
    for (const char* nom : {"PersoVierge.docx", "PersoVierge2.docx"})
        ASSERT_TRUE(QFile::copy(modele(nom),
                                programme.filePath(QStringLiteral("feuille/")) + QString::fromLatin1(nom)));
    ui::DialoguesScriptes dialogues;
    // A fixed clock and a scripted random source make any date or draw the export asks for the
    // same on each run.
    vb::FixedClock horloge{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};
    app.MiseEnFormeWord = true;
    shell::SystemeEnregistre systeme;
    // The whole export runs twice, with TypeImpression 1 and then 3, writing to the same result
    // path each time; SCOPED_TRACE shows which kind failed.
    for (int16_t kind : {1, 3}) {
        SCOPED_TRACE(kind);
        exports::DemandeWord demande;
        demande.TypeImpression = kind;
        demande.ImpSorts = true;
        demande.avecSorts = true;
        demande.cheminResultat = programme.filePath(QStringLiteral("Feuille/Zoé.docx"));
        exports::SectionsWord sections;
        // The identity section writes each bookmark's own name after it, so reading the document
        // back shows whether every bookmark of exports::signetsModele reached the result.
        sections.identite = [](word::Document& d) {
            for (const QString& s : exports::signetsModele())
                d.bookmark(s).insertAfter(s);
        };
        sections.sortsConnus = [](word::Document& d) {
            // Adds a 2-row, 4-column table at the ListeSortsConnus bookmark and puts a title in
            // its first cell, which lets the test find it again after the file is saved.
            word::Table t = d.addTable(d.bookmark(QStringLiteral("ListeSortsConnus")), 2, 4);
            t.cell(1, 1).range().insertAfter(QStringLiteral("Liste des sorts connus"));
        };
        sections.descriptionSorts = [](word::Document& d) {
            // The read-back check expects this text as "\rNiveau 1 Lumière" after the bookmark's
            // own name: the "\r\n" comes back as "\r" and "NIV:" as "Niveau".
            d.bookmark(QStringLiteral("SortsConnus")).insertAfter(QStringLiteral("\r\nNIV: 1 Lumière"));
        };
        ASSERT_TRUE(exports::exporteWord(app, systeme, demande, sections));
        // A successful export must show no message through the scripted dialogs.
        EXPECT_TRUE(dialogues.messages.empty());
        auto d = word::Document::open(demande.cheminResultat);
        for (const QString& s : exports::signetsModele()) {
            const QString attendu =
                s == QStringLiteral("SortsConnus") ? s + QStringLiteral("\rNiveau 1 Lumière") : s;
            EXPECT_EQ(d->bookmark(s).text(), attendu);
        }
        // Exactly one table more than the template, the one the known-spells section added.
        EXPECT_EQ(d->tableCount(), exports::TableSorts + 1);
        // The turning table and the spell table keep their template numbers, so the inserted table
        // went after them and did not shift their numbering.
        EXPECT_EQ(d->tableOf(QStringLiteral("vaderetro0")), exports::TableRenvoi);
        EXPECT_EQ(d->tableOf(QStringLiteral("sortDD0")), exports::TableSorts);
        EXPECT_EQ(d->table(exports::TableSorts + 1).cell(1, 1).range().text(),
                  QStringLiteral("Liste des sorts connus"));
    }
}

} // namespace
