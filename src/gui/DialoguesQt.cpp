#include "gui/DialoguesQt.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace gui {

namespace {

QMessageBox::StandardButton boutonQt(int reponse) {
    switch (reponse) {
    case ui::mb::OK: return QMessageBox::Ok;
    case ui::mb::Cancel: return QMessageBox::Cancel;
    case ui::mb::Abort: return QMessageBox::Abort;
    case ui::mb::Retry: return QMessageBox::Retry;
    case ui::mb::Ignore: return QMessageBox::Ignore;
    case ui::mb::Yes: return QMessageBox::Yes;
    case ui::mb::No: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

QMessageBox::Icon icone(int style) {
    switch (style & 0x70) {
    case ui::mb::Critical: return QMessageBox::Critical;
    case ui::mb::Question: return QMessageBox::Question;
    case ui::mb::Exclamation: return QMessageBox::Warning;
    case ui::mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QString titreAffiche(const QString& titre, const QString& titreParDefaut) {
    // A window's internal name ("frmVendre", "FrmLstArticle") says nothing to the user: such a box, like a
    // box given no title, carries the program's name.
    static const QRegularExpression nomInterne(QStringLiteral("^[Ff]rm[A-Za-z0-9_]*$"));
    if (!titre.isEmpty() && !nomInterne.match(titre).hasMatch()) return titre;
    return titreParDefaut.isEmpty() ? QStringLiteral("Tavrek") : titreParDefaut;
}

DialoguesQt::DialoguesQt(QWidget* parent, QString titreParDefaut)
    : parent_(parent), titreParDefaut_(std::move(titreParDefaut)) {}

int DialoguesQt::MsgBox(const QString& texte, int style, const QString& titre) {
    QMessageBox box(parent_);
    box.setIcon(icone(style));
    // Names typed by the user go into the text: "<b>" is shown, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setWindowTitle(titreAffiche(titre, titreParDefaut_));
    const std::vector<int> reponses = ui::boutonsDuStyle(style);
    std::vector<QAbstractButton*> boutons;
    for (int r : reponses)
        boutons.push_back(box.addButton(boutonQt(r)));
    box.setDefaultButton(static_cast<QPushButton*>(boutons[0]));
    const int defaut = ui::reponseParDefaut(style);
    for (std::size_t i = 0; i < reponses.size(); ++i)
        if (reponses[i] == defaut)
            box.setDefaultButton(static_cast<QPushButton*>(boutons[i]));
    // Escape answers Cancel where there is one, and OK on a box that has only OK.
    for (std::size_t i = 0; i < reponses.size(); ++i)
        if (reponses[i] == ui::mb::Cancel || reponses.size() == 1)
            box.setEscapeButton(boutons[i]);
    box.exec();
    for (std::size_t i = 0; i < boutons.size(); ++i)
        if (box.clickedButton() == boutons[i])
            return reponses[i];
    return reponses.size() == 1 ? reponses[0] : ui::mb::Cancel;
}

QStringList filtresQt(const QString& filtre) {
    QStringList r;
    const QStringList parts = filtre.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString nom = parts[i].trimmed();
        // The name may already show its patterns in brackets: Qt reads patterns from there.
        static const QRegularExpression crochets(QStringLiteral("\\s*\\([^)]*\\)\\s*$"));
        nom.remove(crochets);
        QString motifs = parts[i + 1].trimmed();
        motifs.replace(u';', u' ');
        motifs.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        r << nom + QStringLiteral(" (") + motifs + u')';
    }
    return r;
}

QString DialoguesQt::OuvreFichier(const ui::DemandeFichier& d) {
    const QStringList filtres = filtresQt(d.filtre);
    QFileDialog dlg(parent_, d.titre);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setNameFilters(filtres);
    if (d.positionFiltre >= 1 && d.positionFiltre <= filtres.size())
        dlg.selectNameFilter(filtres[d.positionFiltre - 1]);
    if (!d.dossierInitial.isEmpty())
        dlg.setDirectory(d.dossierInitial);
    if (!d.nomInitial.isEmpty())
        dlg.selectFile(d.nomInitial);
    if (!d.extensionParDefaut.isEmpty())
        dlg.setDefaultSuffix(d.extensionParDefaut);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().front();
}

} // namespace gui
