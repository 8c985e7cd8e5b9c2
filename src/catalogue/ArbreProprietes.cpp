// The magic-property tree of the item catalogue: categories, their branches grown on demand, and the
// rows the chosen nodes give.
#include "catalogue/frmGestobj.h"

namespace catalogue {

namespace {

const char16_t* const kCategories[] = {u"Bonus Caracteristique",
                                       u"Bonus Classe Armure",
                                       u"Bonus Attaque",
                                       u"Bonus Don",
                                       u"Bonus Dommage",
                                       u"Bonus Jet Sauvegarde",
                                       u"Bonus Competence",
                                       u"Bonus Déplacement",
                                       u"Résistance à la magie",
                                       u"Résistance au feu",
                                       u"Résistance au froid",
                                       u"Résistance à l'électricité",
                                       u"Résistance à l'acide",
                                       u"Résistance au son",
                                       u"Résistance aux dégats",
                                       u"Arc de Puissance",
                                       u"Bonus d'archerie (Aptitude)",
                                       u"Bonus jet d'attaque (Aptitude)",
                                       u"Bonus arme naturelle (altération)",
                                       u"Rejet des morts vivants accru",
                                       u"Bonus sorts",
                                       u"Bonus à l'initiative",
                                       u"Lancer un sort"};

} // namespace

void frmGestobj::rempTree() {
    Tree1.Clear();
    for (const char16_t* c : kCategories) {
        const QString nom = QString::fromUtf16(c);
        Tree1.Add(QStringLiteral("K1_") + nom, nom);
    }
}

} // namespace catalogue
