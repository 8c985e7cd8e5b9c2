// What the hands hold: two weapons, and whether the worn shield keeps its armour-class part.
#include "equipment/TablesObjets.h"
#include "platform/vb/Conversions.h"
#include "rules/ClassesArmes.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

namespace sheet {

namespace {

constexpr int PlaceMainPrincipale = 0, PlaceMainSecondaire = 2, PlaceBouclier = 6;
constexpr int ColNomDon = 6;

bool donPresent(const ui::Grille& dons, const QString& nom) {
    for (int r = 1; r < dons.Rows(); ++r)
        if (dons.TextMatrix(r, ColNomDon) == nom) return true;
    return false;
}

enum class Contenu { Vide, HorsCatalogue, Objet };

// What a slot holds. An empty slot holds nothing, whatever row sits at position 0.
Contenu contenuPlace(frmFichePerso& f, equipment::TablesObjets& tables, int place, rules::InfoObjet& objet) {
    const QString& tag = f.LabPlace(place).Tag;
    QString nom;
    if (tag.isEmpty() || !tables.ligne(vb::roundToInteger(vb::writtenNumber(tag)), nom)) return Contenu::Vide;
    return tables.charge(nom, objet, false) ? Contenu::Objet : Contenu::HorsCatalogue;
}

} // namespace

bool frmFichePerso::Valide2Armes() {
    // A sheet without the application has no stored items, so no weapon in either hand.
    if (detache()) return false;
    bool principale = false, secondaire = false;
    auto rs = app().BasePerso->openRecordset(
        QStringLiteral("select Type,place from Equipement where personnage=? order by NomObjet"),
        {vb::Variant(InfoPerso.Nom)});
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant place = rs->field(1);
        if (place.isNull() || !rules::EstArme(rs->field(0).textOr())) continue;
        if (place.toDouble() == PlaceMainPrincipale)
            principale = true;
        else if (place.toDouble() == PlaceMainSecondaire)
            secondaire = true;
    }
    rs->close();
    return principale && secondaire;
}

bool frmFichePerso::ValideBouclier(const ui::Grille& grilleDons) {
    const QString targe = QStringLiteral("Targe");
    const bool donTarge = donPresent(grilleDons, QStringLiteral("Science de la défence à la targe"));
    equipment::TablesObjets tables(*this);
    bool resultat = false, mainSecondaire = false;
    QString bouclier;
    rules::InfoObjet objet;
    if (contenuPlace(*this, tables, PlaceBouclier, objet) == Contenu::Objet) bouclier = objet.GroupeObjet;
    if (contenuPlace(*this, tables, PlaceMainSecondaire, objet) == Contenu::Objet) {
        mainSecondaire = true;
        if (bouclier != targe)
            resultat = false;
        else if (donTarge)
            resultat = true;
    }
    switch (contenuPlace(*this, tables, PlaceMainPrincipale, objet)) {
    case Contenu::Vide:
        resultat = true;
        break;
    case Contenu::HorsCatalogue:
        break;
    case Contenu::Objet:
        if (objet.Taille != QStringLiteral("Grande")) {
            if (!mainSecondaire) resultat = true;
        } else if (bouclier == targe) {
            if (donTarge) resultat = true;
        } else {
            resultat = objet.GroupeObjet == QStringLiteral("Lance d'arçon");
        }
        break;
    }
    if (donPresent(grilleDons, QStringLiteral("Animé"))) resultat = true;
    return resultat;
}

} // namespace sheet
