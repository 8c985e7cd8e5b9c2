#include "platform/word/Errors.h"

#include <QDir>

namespace word {

QString descriptionFichierIntrouvable(const QString& path) {
    return QStringLiteral("Ce fichier est introuvable. (") + QDir::toNativeSeparators(path) +
           QStringLiteral(")");
}

QString descriptionFichierEndommage(const QString& path) {
    return QStringLiteral("Le fichier semble endommagé. (") + QDir::toNativeSeparators(path) +
           QStringLiteral(")");
}

QString descriptionEnregistrementImpossible(const QString& path) {
    return QStringLiteral("Impossible d'enregistrer le document ") + QDir::toNativeSeparators(path) +
           QStringLiteral(".");
}

void raiseMemberNotFound() {
    throw vb::Error(err::MemberNotFound, QStringLiteral("Le membre de collection requis n'existe pas."));
}

void raiseNotAvailable() {
    throw vb::Error(err::NotAvailable,
                    QStringLiteral("Cette méthode ou propriété n'est pas disponible ici."));
}

} // namespace word
