#include "gui/ImpressionGrille.h"

#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "sheet/frmFichePerso.h"

#include <algorithm>

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace gui {

void lieImpressionGrille(sheet::frmFichePerso& fiche, QWidget* vue) {
    QPointer<QWidget> racine(vue);
    fiche.impressionGrille.connect([racine](ui::Grille& g, const QString& document) {
        if (!racine) return;
        auto* w = racine->findChild<GrilleVue*>(Liaison::nomObjet(g));
        if (!w) return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(document);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPrintDialog dialogue(&printer, racine);
        if (dialogue.exec() != QDialog::Accepted) return;
        QPainter peintre(&printer);
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        const double echelle = std::min(1.0 * page.width() / w->width(), 1.0 * page.height() / w->height());
        peintre.scale(echelle, echelle);
        w->render(&peintre);
    });
}

} // namespace gui
