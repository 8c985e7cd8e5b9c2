// The worn items: what each slot holds, whether it belongs there, and the totals the sheet draws from them.
#include "equipment/GroupesPlaces.h"
#include "equipment/LignesArmes.h"
#include "equipment/TablesObjets.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "rules/ClassesArmes.h"
#include "sheet/frmFichePerso.h"

namespace sheet {

namespace {

constexpr int ColonnesEquip = 23;
constexpr int ColGenre = 10, ColPenalite = 12, ColEchec = 13, ColDexMax = 14, ColPos = 15, ColFin = 21;
constexpr int16_t LigneObjet = 2;

bool estGroupe(const QString& g, std::initializer_list<const char16_t*> noms) {
    const QString G = vb::ucase(g);
    for (const char16_t* n : noms)
        if (G == rules::EnCapitales(n)) return true;
    return false;
}

void prepareGrille(ui::Grille& g) {
    g.setFormatString(QStringLiteral("Nom") + QString(80, u' ') + QStringLiteral("|Divers"));
    g.setRows(1);
    g.setCols(ColonnesEquip);
    for (int c = 2; c < ColonnesEquip; ++c)
        g.setColHidden(c, true);
}

// The worn items of the slots, in slot order: bonuses of ticked slots, then the totals and grid rows of the
// items that belong on their slot.
void objetsPortes(frmFichePerso& f, equipment::TablesObjets& tables) {
    ui::Grille& grille = f.vsEquip();
    prepareGrille(grille);
    rules::InfoObjet& total = f.TotalObjets;
    records::InfoPerso& perso = f.InfoPerso;
    for (ui::Label* place : f.LabPlace_) {
        const int i = place->Index();
        // An empty slot holds no item, even when some row sits at position 0.
        if (place->Tag.isEmpty()) continue;
        const int16_t pos = vb::roundToInteger(vb::writtenNumber(place->Tag));
        rules::InfoObjet objet;
        if (!tables.retrouve(pos, objet, f.ValideEquipement(i).Value() == 1)) continue;
        const QString& g = objet.GroupeObjet;
        if (!equipment::AccepteSurPlace(i, g)) continue;
        if (i == 6 && estGroupe(g, {u"Ecu", u"Pavois", u"Targe", u"Rondache"})) perso.PorteBouclier = -1;
        if ((i == 0 || i == 2) && rules::EstArme(g) && estGroupe(g, {u"Ecu", u"Rondache"}))
            perso.BouclierEnMain = -1;
        if (i == 1 && estGroupe(g, {u"Armure"})) perso.ArmurePortee = objet.Taille;

        const int r = grille.Rows();
        grille.setRows(r + 1);
        total.RejetMortsVivantsAccru = vb::add16(total.RejetMortsVivantsAccru, objet.RejetMortsVivantsAccru);
        total.BonusInitiative = vb::add16(total.BonusInitiative, objet.BonusInitiative);
        total.PenaliteArmure = vb::add16(total.PenaliteArmure, objet.PenaliteArmure);
        total.EchecSortProfane += objet.EchecSortProfane;
        frmFichePerso::DetermineBonusDexMax(objet.BonusDexMax, total.BonusDexMax);
        grille.setTextMatrix(r, 0, objet.NomObjet);
        grille.setTextMatrix(r, ColGenre, vb::Variant(LigneObjet));
        grille.setTextMatrix(r, ColPenalite, vb::Variant(objet.PenaliteArmure));
        grille.setTextMatrix(r, ColEchec, vb::Variant(objet.EchecSortProfane));
        grille.setTextMatrix(r, ColDexMax, objet.BonusDexMax);
        grille.setTextMatrix(r, ColPos, vb::Variant(pos));
        grille.setTextMatrix(r, ColFin, vb::Variant(int16_t(0)));
    }
}

} // namespace

void frmFichePerso::AnalyseEquip(int16_t mode) {
    // The tables open on the first slot that holds an item: a sheet with empty slots reads nothing.
    equipment::TablesObjets tables(*this);
    if (mode == 2) objetsPortes(*this, tables);
    if (mode == 1) equipment::LignesAttaque(*this, tables);
}

void frmFichePerso::DetermineBonusDexMax(const vb::Variant& nouveau, vb::Variant& courant) {
    double valeur = 0;
    if (nouveau.isNumeric() && !nouveau.isEmpty())
        valeur = nouveau.toDouble();
    else if (nouveau.type() == vb::Variant::Type::String && vb::isNumericLocale(nouveau.textOr()))
        valeur = vb::toNumberLocale(nouveau.textOr());
    else
        return;
    // The cap stays a number (a text from a grid cell is converted), so later comparisons are numeric.
    if (courant.isNull() || valeur < courant.toDouble())
        courant = nouveau.isNumeric() ? nouveau : vb::Variant(valeur);
}

} // namespace sheet
