#include "export/FichierLignes.h"

#include "platform/vb/Error.h"

namespace impression {

namespace {
[[noreturn]] void echecAcces() {
    throw vb::Error(75, QStringLiteral("Erreur d'accès au chemin/fichier"));
}
} // namespace

QString finsDeLigneWindows(const QString& texte) {
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

FichierLignes::FichierLignes(const QString& chemin) : fichier_(chemin) {
    if (!fichier_.open(QIODevice::WriteOnly | QIODevice::Truncate)) echecAcces();
}

void FichierLignes::ecrit(const QString& texte) {
    const QByteArray octets = (finsDeLigneWindows(texte) + QStringLiteral("\r\n")).toUtf8();
    if (fichier_.write(octets) != octets.size()) echecAcces();
}

void FichierLignes::ferme() {
    const bool vide = fichier_.flush();
    fichier_.close();
    if (!vide || fichier_.error() != QFileDevice::NoError) echecAcces();
}

} // namespace impression
