// The turning lines: undead turnings from the turning grid, then the domain and feat counters that the
// spells page and the feat rules leave in the feat-effect record. Where the record names a field otherwise
// than its line does, the record's name stands here.
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "sheet/EtapesFiche.h"
#include "sheet/LignesCapacites.h"
#include "sheet/frmFichePerso.h"

#include <array>

namespace sheet {

namespace {

using R = RegleLigne;
using M = rules::ModifDons;
using V = R::Valeur;

R compteur(int16_t M::*champ, const char16_t* label, const char16_t* suffixe = u"") {
    return R{.siEntier = champ, .label = label, .entier = champ, .suffixe = suffixe};
}

bool renvoiMortsVivants(frmFichePerso& f) {
    return f.vsVadeRetro().Rows() > 1;
}
QString nombreRenvois(frmFichePerso& f) {
    return f.vsVadeRetro().TextMatrix(1, 10);
}
QString niveauTotal(frmFichePerso& f) {
    return QString::number(f.InfoPerso.NiveauTotal);
}
QString demiSupplice(frmFichePerso& f) {
    return vb::numberToText(vb::intFloor(f.ModifDons.DesSuppliceDraconique / 2.0));
}
QString explosion(frmFichePerso& f) {
    const int16_t des = f.ModifDons.DesExplosionEnergiePositive;
    return QString::number(des) + QStringLiteral("d6, DD : ") + QString::number(vb::add16(des, 10));
}

const std::array<R, 21>& regles() {
    static const std::array<R, 21> t{{
        R{.siSpecial = renvoiMortsVivants,
          .label = u"Nombre de renvoi de morts vivants : ",
          .valeur = V::Special,
          .special = nombreRenvois},
        R{.siEntier = &M::NiveauCercleMagique,
          .label = u"Niveau du cercle de protection contre le mal : ",
          .valeur = V::Special,
          .special = niveauTotal},
        compteur(&M::AuraImperieuse, u"Aura impérieuse (bonus aux tests de réaction contre les dragons : "),
        compteur(&M::DesSuppliceDraconique, u"Bonus aux dommages contre les dragons : +", u"d6"),
        // Same block: written with the line above.
        R{.label = u"Dégât subit par les dragons à chacune de leurs attaques réussies : +",
          .valeur = V::Special,
          .special = demiSupplice,
          .suffixe = u"d6"},
        compteur(&M::NbRenvoiSupreme, u"Nombre de renvoi suprême de morts vivants : "),
        compteur(&M::NbIntimidationVegetaux,
                 u"Nombre de contrôle ou d'intimidation des créatures végétales  : "),
        compteur(&M::NbIntimidationAraignees, u"Nombre de contrôle ou d'intimidation des araignées  : "),
        compteur(&M::NbRenvoiReptiles, u"Nombre de renvoi des reptiles  : "),
        compteur(&M::NbRenvoiVases, u"Nombre de renvoi des vases : "),
        compteur(&M::NbRenvoiTerre, u"Nombre de renvoi des créatures de la terre  : "),
        compteur(&M::NbRenvoiAir, u"Nombre de renvoi des créatures de l'air  : "),
        compteur(&M::NbRenvoiEau, u"Nombre de renvoi des créatures de l'eau  : "),
        compteur(&M::NbRenvoiFeu, u"Nombre de renvoi des créatures du feu  : "),
        compteur(&M::NbRenvoiLycanthropes, u"Nombre de renvoi des lycanthrope : "),
        compteur(&M::NbRejetMal, u"Nombre de rejet du mal : ", u" par semaine"),
        compteur(&M::BonusEnnemisPrivilegies, u"Bonus ennemis privilégiés : "),
        R{.siEntier = &M::BonusExorcisme,
          .label = u"Bonus au jet d'exorcisme : ",
          .valeur = V::CaracPlus,
          .entier = &M::BonusExorcisme,
          .carac = R::Carac::Cha},
        R{.siEntier = &M::DesExplosionEnergiePositive,
          .label = u"Explosion énergie positive sur 30 m : ",
          .valeur = V::Special,
          .special = explosion},
        compteur(&M::NbGuerisonMaladies, u"Nombre de guérison des maladies par semaine : "),
        compteur(&M::NiveauConnaissancesCelestes, u"Niveau des connaissances céleste : "),
    }};
    return t;
}

} // namespace

namespace etapes {
void LignesRenvoiDomaine(frmFichePerso& f) {
    AjouteLignes(f, regles());
}
} // namespace etapes

} // namespace sheet
