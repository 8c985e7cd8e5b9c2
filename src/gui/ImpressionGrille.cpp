#include "gui/ImpressionGrille.h"

#include "gui/TableauImprime.h"
#include "platform/ui/Dialogues.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

namespace gui {

void lieImpressionGrille(sheet::frmFichePerso& fiche, QWidget* vue, ChoixImprimante choix) {
    QPointer<QWidget> racine(vue);
    fiche.impressionGrille.connect([racine, choix, &fiche](ui::Grille& g, const QString& document) {
        if (!racine) return;
        const TableImprimee table = tableDeGrille(g);
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(document);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Offered before the user chooses, who may still take the other way.
        if (demandePaysage(table, printer)) printer.setPageOrientation(QPageLayout::Landscape);
        if (!choix(printer, racine)) return;
        if (!imprimeTable(table, printer))
            fiche.app().dialogues().MsgBox(ui::messageEchecImpression(), ui::mb::OKOnly | ui::mb::Exclamation,
                                           QString());
    });
}

} // namespace gui
