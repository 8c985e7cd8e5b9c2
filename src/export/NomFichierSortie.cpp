#include "export/NomFichierSortie.h"

#include "platform/vb/Error.h"
#include "shell/Demarrage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace impression {

namespace {

bool interdit(QChar c) {
    static const QString signes = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || signes.contains(c);
}

bool nomReserve(const QString& nom) {
    static const QRegularExpression reserve(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A device name stays a device name with an extension or trailing blanks after it.
    const QString radical = nom.section(QLatin1Char('.'), 0, 0).trimmed();
    return reserve.match(radical).hasMatch();
}

} // namespace

QString nomFichierSur(const QString& nom) {
    QString sur;
    sur.reserve(nom.size() + 1);
    for (QChar c : nom)
        sur += interdit(c) ? QLatin1Char('_') : c;
    if (nomReserve(sur)) {
        const int point = sur.indexOf(QLatin1Char('.'));
        sur.insert(point < 0 ? sur.size() : point, QLatin1Char('_'));
    }
    // A leading dot would hide the file from the user's file manager.
    if (sur.trimmed().isEmpty() || sur.startsWith(QLatin1Char('.')))
        sur = QStringLiteral("_") + sur.trimmed();
    return sur;
}

QString cheminSortie(const QString& dossierDonnees, const QString& nom, const QString& extension) {
    const QString dossier =
        QDir::cleanPath(QDir(dossierDonnees).absoluteFilePath(QString::fromUtf16(shell::NomDossierFeuilles)));
    const QString chemin = QDir::cleanPath(dossier + QLatin1Char('/') + nomFichierSur(nom) + extension);
    // The last guard: whatever the name held, the file is a direct child of the sheets folder.
    if (QFileInfo(chemin).absolutePath() != dossier)
        throw vb::Error(75, QStringLiteral("Erreur d'accès au chemin/fichier"));
    return chemin;
}

} // namespace impression
