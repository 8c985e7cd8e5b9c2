#include "platform/ui/Libelles.h"

#include <QDebug>

namespace ui {

namespace {

void signale(const QString& texte) {
    qWarning().noquote() << QStringLiteral("Libellés : ") + texte;
}

} // namespace

void Libelles::ajoute(const QString& cle, const QString& libelle) {
    const QString k = cle.toLower(), l = libelle.toLower();
    if (const auto it = parCle_.constFind(k); it != parCle_.constEnd()) {
        if (it->toLower() != l)
            signale(QStringLiteral("« %1 » a deux libellés, « %2 » et « %3 »").arg(cle, *it, libelle));
        return;
    }
    if (const auto it = parLibelle_.constFind(k); it != parLibelle_.constEnd() && it->toLower() != k)
        signale(QStringLiteral("la clé « %1 » est aussi le libellé de « %2 »").arg(cle, *it));
    parCle_.insert(k, libelle);
    if (const auto it = parLibelle_.constFind(l); it != parLibelle_.constEnd()) {
        signale(QStringLiteral("« %1 » est le libellé de « %2 » et de « %3 »").arg(libelle, *it, cle));
        return;
    }
    if (l != k && parCle_.contains(l))
        signale(QStringLiteral("le libellé « %1 » de « %2 » est aussi une clé").arg(libelle, cle));
    parLibelle_.insert(l, cle);
}

std::optional<QString> Libelles::libelle(const QString& cle) const {
    const auto it = parCle_.constFind(cle.toLower());
    if (it == parCle_.constEnd()) return std::nullopt;
    return *it;
}

QString Libelles::affiche(const QString& texte) const {
    if (texte.isEmpty() || parCle_.isEmpty()) return texte;
    const auto it = parCle_.constFind(texte.toLower());
    if (it != parCle_.constEnd()) return *it;
    // "Affutage[Epée longue]": a key and the weapon line it is bound to, as the abilities list writes them.
    const qsizetype crochet = texte.indexOf(u'[');
    if (crochet > 0 && texte.endsWith(u']')) {
        const auto lie = parCle_.constFind(texte.left(crochet).toLower());
        if (lie != parCle_.constEnd()) return *lie + texte.mid(crochet);
    }
    // "Duskblade  3": a key, blanks and a level, as the feats' origins are written.
    const qsizetype blanc = texte.lastIndexOf(u' ');
    bool niveau = false;
    if (blanc <= 0) return texte;
    texte.mid(blanc + 1).toInt(&niveau);
    qsizetype fin = blanc;
    while (fin > 0 && texte.at(fin - 1) == u' ')
        --fin;
    const auto avant = niveau && fin > 0 ? parCle_.constFind(texte.left(fin).toLower()) : parCle_.constEnd();
    return avant == parCle_.constEnd() ? texte : *avant + texte.mid(fin);
}

QString Libelles::cle(const QString& texte) const {
    if (texte.isEmpty()) return texte;
    const auto it = parLibelle_.constFind(texte.toLower());
    return it == parLibelle_.constEnd() ? texte : *it;
}

} // namespace ui
