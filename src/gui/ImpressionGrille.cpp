#include "gui/ImpressionGrille.h"

#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "platform/ui/Dialogues.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>

namespace gui {

void lieImpressionGrille(sheet::frmFichePerso& fiche, QWidget* vue, ChoixImprimante choix) {
    QPointer<QWidget> racine(vue);
    fiche.impressionGrille.connect([racine, choix, &fiche](ui::Grille& g, const QString& document) {
        if (!racine) return;
        auto* w = racine->findChild<GrilleVue*>(Liaison::nomObjet(g));
        if (!w) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(document);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (!choix(printer, racine)) return;
        QPainter peintre;
        if (!peintre.begin(&printer)) {
            fiche.app().dialogues().MsgBox(ui::messageEchecImpression(), ui::mb::OKOnly | ui::mb::Exclamation,
                                           QString());
            return;
        }
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const double echelle = std::min(1.0 * page.width() / w->width(), 1.0 * page.height() / w->height());
        peintre.scale(echelle, echelle);
        w->render(&peintre);
    });
}

} // namespace gui
