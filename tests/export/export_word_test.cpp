#include "export/ExportWord.h"
#include "export/ModeleTest.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "platform/word/Document.h"
#include "platform/word/Errors.h"
#include "shell/Application.h"
#include "shell/Systeme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExportWord : public ::testing::Test {
protected:
    QTemporaryDir programme, config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};
    shell::SystemeEnregistre systeme;
    std::vector<QString> journal; // the sections in the order they ran
    exports::DemandeWord demande;
    QString modeleComplet, modeleCourt;

    void SetUp() override {
        QDir(programme.path()).mkpath(QStringLiteral("feuille"));
        QDir(programme.path()).mkpath(QStringLiteral("Feuille"));
        modeleComplet = programme.filePath(QStringLiteral("feuille/PersoVierge.docx"));
        modeleCourt = programme.filePath(QStringLiteral("feuille/PersoVierge2.docx"));
        paquetDocument(modeleCorps() + para(run(QStringLiteral("modèle complet")))).write(modeleComplet);
        paquetDocument(modeleCorps() + para(run(QStringLiteral("modèle court")))).write(modeleCourt);
        demande.cheminResultat = programme.filePath(QStringLiteral("Feuille/Aël.docx"));
    }

    // Every section notes its name and writes it after a bookmark of the template.
    exports::SectionsWord sections() {
        exports::SectionsWord s;
        const auto section = [&](const char* nom) {
            return [this, nom](word::Document& d) {
                journal.push_back(QString::fromLatin1(nom));
                d.bookmark(QStringLiteral("NomPersonnage"))
                    .insertAfter(QString::fromLatin1(nom) + QLatin1Char(' '));
            };
        };
        s.identite = section("identite");
        s.sauvegardes = section("sauvegardes");
        s.armure = section("armure");
        s.resistances = section("resistances");
        s.armes = section("armes");
        s.competences = section("competences");
        s.dons = section("dons");
        s.descriptionDons = section("descriptionDons");
        s.sortsConnus = section("sortsConnus");
        s.descriptionSorts = section("descriptionSorts");
        s.sortsParJour = section("sortsParJour");
        s.renvoiCharge = section("renvoiCharge");
        s.listeJournaliere = section("listeJournaliere");
        return s;
    }

    QString texteResultat() { return word::Document::open(demande.cheminResultat)->text(); }
};

TEST_F(ExportWord, SectionsRunInOrderAndTheSavedDocumentIsOpened) {
    for (bool avecSorts : {true, false}) {
        journal.clear();
        systeme.ouvertures.clear();
        demande.avecSorts = avecSorts;
        ASSERT_TRUE(exports::exporteWord(app, systeme, demande, sections()));
        std::vector<QString> attendu{QStringLiteral("identite"), QStringLiteral("sauvegardes"),
                                     QStringLiteral("armure"),   QStringLiteral("resistances"),
                                     QStringLiteral("armes"),    QStringLiteral("competences"),
                                     QStringLiteral("dons"),     QStringLiteral("descriptionDons")};
        if (avecSorts)
            attendu.insert(attendu.end(), {QStringLiteral("sortsConnus"), QStringLiteral("descriptionSorts"),
                                           QStringLiteral("sortsParJour")});
        attendu.insert(attendu.end(), {QStringLiteral("renvoiCharge"), QStringLiteral("listeJournaliere")});
        EXPECT_EQ(journal, attendu);
        EXPECT_EQ(systeme.ouvertures, std::vector<QString>{demande.cheminResultat});
        EXPECT_TRUE(dialogues.messages.empty());
        QString ecrit;
        for (const QString& n : attendu)
            ecrit += n + QLatin1Char(' ');
        EXPECT_EQ(
            word::Document::open(demande.cheminResultat)->bookmark(QStringLiteral("NomPersonnage")).text(),
            ecrit);
    }
}

TEST_F(ExportWord, ADocumentTheDesktopCannotOpenIsKeptAndSaidSo) {
    systeme.ouvrira = false;
    ASSERT_TRUE(exports::exporteWord(app, systeme, demande, sections()));
    EXPECT_EQ(systeme.ouvertures, std::vector<QString>{demande.cheminResultat});
    EXPECT_TRUE(QFile::exists(demande.cheminResultat));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Impossible d'ouvrir le fichier ") +
                                               demande.cheminResultat +
                                               QStringLiteral(" : aucun programme n'a pu être lancé."));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
}

TEST_F(ExportWord, KindThreeCopiesTheShortTemplateOthersTheFullOne) {
    for (int16_t kind : {3, 1, 7}) {
        demande.TypeImpression = kind;
        ASSERT_TRUE(exports::exporteWord(app, systeme, demande, {}));
        const QString texte = texteResultat();
        EXPECT_EQ(texte.contains(QStringLiteral("modèle court")), kind == 3) << kind;
        EXPECT_EQ(texte.contains(QStringLiteral("modèle complet")), kind != 3) << kind;
    }
}

TEST_F(ExportWord, AMissingTemplateGivesItsMessageAndWritesNothing) {
    QFile::remove(modeleComplet);
    ASSERT_FALSE(exports::exporteWord(app, systeme, demande, sections()));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Erreur de copie de documents"));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("frmFichePerso"));
    EXPECT_FALSE(QFile::exists(demande.cheminResultat));
    EXPECT_EQ(QDir(programme.filePath(QStringLiteral("Feuille"))).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(systeme.ouvertures.empty());

    // An older document of the character stays as it was.
    QFile ancien(demande.cheminResultat);
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    EXPECT_FALSE(exports::exporteWord(app, systeme, demande, sections()));
    EXPECT_EQ(contenu(demande.cheminResultat), QByteArray("ancien"));

    // Without the documents folder the copy fails the same way.
    ASSERT_TRUE(QDir(programme.filePath(QStringLiteral("Feuille"))).removeRecursively());
    paquetDocument(modeleCorps()).write(modeleComplet);
    dialogues.messages.clear();
    EXPECT_FALSE(exports::exporteWord(app, systeme, demande, sections()));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Erreur de copie de documents"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(ExportWord, ATemplateThatCannotBeOpenedNamesTheTemplate) {
    QFile f(modeleComplet);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas un document");
    f.close();
    EXPECT_FALSE(exports::exporteWord(app, systeme, demande, sections()));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              QStringLiteral("Erreur d'affectation document word\r\nIl est possible que le "
                             "fichier\r\n") +
                  modeleComplet + QStringLiteral("\r\nsoit en lecture seule"));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(systeme.ouvertures.empty());
}

// Whichever section fails, before or after the formatting pass, or the saving: the export ends with the
// message, the document is not saved (the file stays the template's copy) and nothing is opened.
TEST_F(ExportWord, AFailureEndsTheExportWithItsMessageAndLeavesTheTemplateCopy) {
    app.MiseEnFormeWord = true;
    demande.ImpSorts = true;
    demande.avecSorts = true;
    struct Cas {
        const char* nom;
        std::function<void(exports::SectionsWord&)> panne;
        size_t sectionsLancees;
        int numero;
    };
    const auto signetAbsent = [](word::Document& d) {
        d.bookmark(QStringLiteral("absent")).insertAfter(QStringLiteral("x"));
    };
    const QString feuille = programme.filePath(QStringLiteral("Feuille"));
    const std::vector<Cas> cas{
        {"first section", [&](exports::SectionsWord& s) { s.identite = signetAbsent; }, 0,
         word::err::MemberNotFound},
        {"weapons table", [&](exports::SectionsWord& s) { s.armes = [](word::Document& d) { d.table(12); }; },
         4, word::err::MemberNotFound},
        {"after the pass", [&](exports::SectionsWord& s) { s.renvoiCharge = signetAbsent; }, 11,
         word::err::MemberNotFound},
        // The folder of the document goes while the export runs: the save cannot write.
        {"saving",
         [&](exports::SectionsWord& s) {
             s.listeJournaliere = [&](word::Document&) { QDir(feuille).removeRecursively(); };
         },
         12, word::err::SaveFailed},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QDir().mkpath(feuille);
        journal.clear();
        dialogues.messages.clear();
        exports::SectionsWord s = sections();
        c.panne(s);
        EXPECT_FALSE(exports::exporteWord(app, systeme, demande, s));
        EXPECT_EQ(journal.size(), c.sectionsLancees);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
        EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("frmFichePerso"));
        EXPECT_TRUE(dialogues.messages[0].texte.startsWith(QStringLiteral("Erreur automation word ")));
        EXPECT_TRUE(
            dialogues.messages[0].texte.contains(QStringLiteral("\r\n\r\nnuméro d'erreur %1").arg(c.numero)));
        EXPECT_TRUE(dialogues.messages[0].texte.contains(QDir::toNativeSeparators(demande.cheminResultat)));
        if (QFile::exists(demande.cheminResultat)) {
            EXPECT_EQ(contenu(demande.cheminResultat), contenu(modeleComplet));
        }
        EXPECT_TRUE(systeme.ouvertures.empty());
    }
}

TEST_F(ExportWord, InDebugModeAFailureTravelsOn) {
    app.ModeDebug = 1;
    exports::SectionsWord s = sections();
    s.dons = [](word::Document& d) { d.bookmark(QStringLiteral("absent")); };
    EXPECT_THROW(exports::exporteWord(app, systeme, demande, s), vb::Error);
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_TRUE(systeme.ouvertures.empty());
}

// The pass runs right after the spell descriptions, only when they were asked for and the setting is on,
// and turns only "NIV:" in capitals into "Niveau".
TEST_F(ExportWord, TheFormattingPassReplacesOnlyCapitalMarkersWhenDue) {
    struct Cas {
        bool miseEnForme, impSorts;
        bool remplace;
    };
    for (const Cas& c : {Cas{true, true, true}, Cas{false, true, false}, Cas{true, false, false}}) {
        app.MiseEnFormeWord = c.miseEnForme;
        demande.ImpSorts = c.impSorts;
        demande.avecSorts = true;
        exports::SectionsWord s;
        s.descriptionSorts = [](word::Document& d) {
            d.bookmark(QStringLiteral("SortsConnus"))
                .insertAfter(QStringLiteral("NIV: 1 Projectile magique\r\nniv: 2 garde\r\nNiv: 3 garde"));
        };
        // What the pass did is in the document before the next sections run.
        QString apresPasse;
        s.sortsParJour = [&](word::Document& d) {
            apresPasse = d.bookmark(QStringLiteral("SortsConnus")).text();
        };
        ASSERT_TRUE(exports::exporteWord(app, systeme, demande, s));
        const QString premier = c.remplace ? QStringLiteral("Niveau 1") : QStringLiteral("NIV: 1");
        EXPECT_EQ(apresPasse, premier + QStringLiteral(" Projectile magique\rniv: 2 garde\rNiv: 3 garde"));
        pugi::xml_document xml;
        ASSERT_TRUE(litXml(demande.cheminResultat, xml));
        const pugi::xml_node niveau = runDeTexte(xml, QStringLiteral("Niveau"));
        EXPECT_EQ(bool(niveau), c.remplace);
        if (niveau) {
            EXPECT_STREQ(niveau.child("w:rPr").child("w:rStyle").attribute("w:val").value(), "NomSort");
        }
    }
}

TEST_F(ExportWord, WithoutTheSpellNameStyleThePassStillReplacesAndTheDocumentIsSaved) {
    OptionsModele sansStyle;
    sansStyle.avecNomSort = false;
    paquetModele(sansStyle).write(modeleComplet);
    app.MiseEnFormeWord = true;
    demande.ImpSorts = true;
    demande.avecSorts = true;
    exports::SectionsWord s;
    s.descriptionSorts = [](word::Document& d) {
        d.bookmark(QStringLiteral("SortsConnus")).insertAfter(QStringLiteral("NIV: 1 Lumière"));
    };
    ASSERT_TRUE(exports::exporteWord(app, systeme, demande, s));
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_TRUE(texteResultat().contains(QStringLiteral("Niveau 1 Lumière")));
    EXPECT_EQ(systeme.ouvertures.size(), 1u);
}

} // namespace
