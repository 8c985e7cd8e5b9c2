#include "platform/ui/Libelles.h"

namespace ui {

void Libelles::ajoute(const QString& cle, const QString& libelle) {
    parCle_.insert(cle.toLower(), libelle);
    parLibelle_.insert(libelle.toLower(), cle);
}

QString Libelles::affiche(const QString& cle) const {
    if (cle.isEmpty()) return cle;
    const auto it = parCle_.constFind(cle.toLower());
    return it == parCle_.constEnd() ? cle : *it;
}

QString Libelles::cle(const QString& texte) const {
    if (texte.isEmpty()) return texte;
    const auto it = parLibelle_.constFind(texte.toLower());
    return it == parLibelle_.constEnd() ? texte : *it;
}

} // namespace ui
