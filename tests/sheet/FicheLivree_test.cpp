#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every box's text, for comparing two recomputations.
QStringList boites(sheet::frmFichePerso& f) {
    QStringList l;
    for (ui::Control* c : f.Controls())
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            l << c->nomComplet() + u'=' + t->Text() + u'|' + t->ToolTipText();
    return l;
}

QString donnees(const char* fichier) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + u'/' + QString::fromLatin1(fichier);
}

// Every shipped character opens on the shipped rules: identity and base scores filled, no message, and the
// characters database is left as it was.
TEST(FicheLivree, EveryShippedCharacterOpens) {
    QTemporaryDir dossier;
    const QString perso = dossier.filePath(QStringLiteral("perso.db"));
    ASSERT_TRUE(QFile::copy(donnees("perso.db"), perso));
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    shell::Application app(shell::Emplacements{dossier.path(), dossier.path()}, dialogues, horloge, rnd);
    app.CheminIni = dossier.filePath(QStringLiteral("VESK.INI"));
    app.CheminBasePerso = perso;
    app.BaseRegles = db::Database::open(donnees("vesks.db"));
    app.BasePerso = db::Database::open(perso);
    ASSERT_TRUE(app.FichierLog.ouvre(dossier.filePath(QStringLiteral("erreurs.log"))));
    shell::Fenetres fenetres;
    fenetres.enregistre(QStringLiteral("frmFichePerso"),
                        [&] { return std::make_unique<sheet::frmFichePerso>(app, &fenetres); });

    QStringList noms;
    auto rs = app.BasePerso->openRecordset(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom"));
    for (; !rs->eof(); rs->moveNext())
        noms << rs->field(0).textOr();
    rs->close();
    ASSERT_FALSE(noms.isEmpty());
    auto compte = [&] {
        return app.BasePerso->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Equipement"))
            ->field(0)
            .toLong();
    };
    const int32_t lignes = compte();
    for (const QString& nom : noms) {
        auto& f = fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
        f.NomPerso = nom;
        f.RetrouveFiche();
        EXPECT_TRUE(dialogues.messages.empty()) << qPrintable(nom);
        dialogues.messages.clear();
        EXPECT_EQ(f.fldstrnom().Text(), nom);
        EXPECT_EQ(f.Caption(), QStringLiteral("Fiche du personnage ") + nom);
        EXPECT_FALSE(f.fldstrRace().Text().trimmed().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldstrClasse(0).Text().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldnFor().Text().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldnCaTotal().Text().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldnFinalVolonte().Text().isEmpty()) << qPrintable(nom);
        // A second recomputation (F5) gives the same boxes.
        const QStringList premiere = boites(f);
        int f5 = 116;
        f.KeyDown(f5, 0);
        EXPECT_EQ(boites(f), premiere) << qPrintable(nom);
    }
    fenetres.decharge(QStringLiteral("frmFichePerso"));
    EXPECT_EQ(compte(), lignes);
}

} // namespace
