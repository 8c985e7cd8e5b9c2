#include "equipment/TablesObjets.h"

#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

namespace equipment {

TablesObjets::~TablesObjets() {
    for (auto* t : {&equipement_, &objets_, &proprietes_})
        if (*t) (*t)->close();
}

void TablesObjets::ouvre() {
    db::Database& base = *f_.app().BasePerso;
    equipement_ = base.openTable(QStringLiteral("Equipement"));
    equipement_->setIndex(QStringLiteral("index"));
    objets_ = base.openTable(QStringLiteral("objets"));
    objets_->setIndex(QStringLiteral("PrimaryKey"));
    proprietes_ = base.openTable(QStringLiteral("ObjetsPropriete"));
    proprietes_->setIndex(QStringLiteral("index1"));
}

bool TablesObjets::ligne(int16_t pos, QString& nom) {
    if (!equipement_) ouvre();
    equipement_->seek(QStringLiteral("="), {vb::Variant(f_.NomPerso), vb::Variant(pos)});
    if (equipement_->noMatch()) return false;
    nom = equipement_->field(QStringLiteral("NomObjet")).textOr();
    return true;
}

bool TablesObjets::charge(const QString& nom, rules::InfoObjet& objet, bool actif, bool nonPlace) {
    if (!objets_) ouvre();
    if (!lignes_) lignes_ = rules::LignesEquipement(*f_.app().BasePerso, f_.InfoPerso.Nom);
    return rules::RetrouveObjet(*objets_, *proprietes_, nom, objet, f_.Bonus, actif ? -1 : 0, *lignes_,
                                nonPlace ? -1 : 0) != 0;
}

vb::Variant TablesObjets::champ(const QString& nom) const {
    return equipement_->field(nom);
}

bool TablesObjets::retrouve(int16_t pos, rules::InfoObjet& objet, bool actif) {
    QString nom;
    return ligne(pos, nom) && charge(nom, objet, actif);
}

} // namespace equipment
