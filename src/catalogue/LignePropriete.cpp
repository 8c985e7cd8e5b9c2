#include "catalogue/LignePropriete.h"

#include "platform/ui/Grille.h"

namespace catalogue {

namespace {
vb::Variant texteOuNull(const QString& t) {
    return t.isEmpty() ? vb::Variant::null() : vb::Variant(t);
}
} // namespace

QString LignePropriete::texteAffiche(const ui::LibellesPartages& types) const {
    const QChar blanc(u' ');
    return ui::affiche(types, categorie) + blanc + ui::affiche(types, cible) + blanc +
           ui::affiche(types, typeBonus) + blanc + valeur;
}

QString LignePropriete::ligneGrille(const ui::LibellesPartages& types) const {
    const QChar tab(u'\t');
    return texteAffiche(types) + tab + categorie + tab + cible + tab + typeBonus + tab + valeur;
}

std::array<vb::Variant, 4> LignePropriete::champs() const {
    return {texteOuNull(categorie), texteOuNull(cible), texteOuNull(typeBonus), texteOuNull(valeur)};
}

void ajouteLigne(ui::Grille& grille, const LignePropriete& ligne, const ui::LibellesPartages& types) {
    grille.AddItem(ligne.ligneGrille(types));
}

LignePropriete litLigne(const ui::Grille& grille, int ligne) {
    return {grille.TextMatrix(ligne, 1), grille.TextMatrix(ligne, 2), grille.TextMatrix(ligne, 3),
            grille.TextMatrix(ligne, 4)};
}

} // namespace catalogue
