#include "gui/ImpressionGrille.h"
#include "gui/Liaison.h"
#include "gui/VueFiche.h"
#include "platform/ui/Dialogues.h"
#include "sheet/frmFichePerso.h"
#include "spells/SortsPrepares.h"
#include "support/AppliTest.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The prepared-spells grid prints through the print dialog, which offers a PDF file on a machine without a
// printer; closing the dialog prints nothing and says nothing, a job that cannot be made is told.
TEST(ImpressionGrille, PreparedSpellsGoThroughThePrintDialog) {
    QTemporaryDir dossier;
    const struct {
        const char* quoi;
        bool accepte;
        QString fichier;
        bool ecrit;
        size_t messages;
    } cas[] = {
        {"dialog closed", false, dossier.filePath(QStringLiteral("ferme.pdf")), false, 0},
        {"into a PDF file", true, dossier.filePath(QStringLiteral("sorts.pdf")), true, 0},
        {"into a missing folder", true, dossier.filePath(QStringLiteral("absent/sorts.pdf")), false, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        testsupport::AppliTest appli;
        sheet::frmFichePerso fiche(appli.cree(), nullptr);
        std::unique_ptr<QWidget> vue(gui::vueFichePerso());
        gui::Liaison liaison(fiche, vue.get());
        vue->resize(1000, 700);
        int dialogues = 0;
        gui::lieImpressionGrille(fiche, vue.get(), [&](QPrinter& p, QWidget*) {
            ++dialogues;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(c.fichier);
            return c.accepte;
        });
        spells::btnImprimerListe_Click(fiche, 0);
        EXPECT_EQ(dialogues, 1);
        EXPECT_EQ(QFile::exists(c.fichier), c.ecrit);
        EXPECT_EQ(appli.dialogues.messages.size(), c.messages);
        if (c.messages > 0)
            EXPECT_EQ(appli.dialogues.messages[0].texte,
                      QStringLiteral("L'impression n'a pas pu être faite : aucune imprimante ne l'a reçue."));
    }
}

} // namespace
