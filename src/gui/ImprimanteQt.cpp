#include "gui/ImprimanteQt.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace gui {

void ImprimanteQt::commence() {
    texte_.clear();
    enCours_ = true;
}

void ImprimanteQt::imprime(const QString& texte) {
    if (!enCours_) commence();
    texte_ += texte + QLatin1Char('\n');
}

bool ImprimanteQt::termine() {
    if (!enCours_) return false;
    enCours_ = false;
    QPrinter printer(QPrinter::HighResolution);
    if (fichierPdf_.isEmpty()) {
        if (QPrinterInfo::defaultPrinter().isNull()) return false;
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fichierPdf_);
    }
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    printer.setCopyCount(1);

    QString texte = texte_;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texte.trimmed().isEmpty()) {
        // An empty report still makes a job: one blank page.
        QPainter page;
        return page.begin(&printer) && page.end();
    }
    QTextDocument document;
    QFont police(QStringLiteral("Times New Roman"));
    police.setStyleHint(QFont::Serif);
    police.setPointSizeF(10);
    document.setDefaultFont(police);
    document.setPlainText(texte);
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

} // namespace gui
