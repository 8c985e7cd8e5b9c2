#include "gui/ImprimanteQt.h"

#include <QApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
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

bool dialogueImpression(QPrinter& imprimante, QWidget* parent) {
    QPrintDialog dialogue(&imprimante, parent ? parent : QApplication::activeWindow());
    return dialogue.exec() == QDialog::Accepted;
}

ui::FinImpression ImprimanteQt::termine() {
    using ui::FinImpression;
    if (!enCours_) return FinImpression::Echec;
    enCours_ = false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    printer.setCopyCount(1);
    if (!choix_(printer, nullptr)) return FinImpression::Abandonnee;

    QString texte = texte_;
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texte.trimmed().isEmpty()) {
        // An empty report still makes a job: one blank page.
        QPainter page;
        return page.begin(&printer) && page.end() ? FinImpression::Imprimee : FinImpression::Echec;
    }
    QTextDocument document;
    QFont police(QStringLiteral("Times New Roman"));
    police.setStyleHint(QFont::Serif);
    police.setPointSizeF(10);
    document.setDefaultFont(police);
    document.setPlainText(texte);
    // A printer or file that cannot take the job leaves the printer in error.
    document.print(&printer);
    return printer.printerState() == QPrinter::Error ? FinImpression::Echec : FinImpression::Imprimee;
}

} // namespace gui
