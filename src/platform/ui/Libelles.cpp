#include "platform/ui/Libelles.h"

namespace ui {

void Libelles::ajoute(const QString& cle, const QString& libelle) {
    parCle_.insert(cle.toLower(), libelle);
    parLibelle_.insert(libelle.toLower(), cle);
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
