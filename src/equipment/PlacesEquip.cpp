// Loading the body slots and the carried list from Equipement, and storing the slots back.
#include "equipment/GroupesPlaces.h"
#include "equipment/TablesObjets.h"
#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/PlacesCorps.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <vector>

namespace sheet {

namespace {

constexpr int DelaiRecalcul = 500;

void ajouteAuSac(ui::ListBox& liste, const QString& nom, int32_t pos) {
    liste.AddItem(nom);
    liste.setItemData(liste.NewIndex(), pos);
}

} // namespace

void frmFichePerso::ListeEquip() {
    db::Database& base = *app().BasePerso;
    // The lines are read again here: what was kept of the last recomputation's items goes.
    equipment::TablesObjets::oublie();
    // Each slot is written once with what it ends up holding (an empty slot cleared), so that a slot
    // holding the same item as before tells its view nothing; on a failure, as the slots stood then.
    struct Place {
        QString nom, tag, bulle;
    };
    std::vector<Place> places(std::size_t(records::NombrePlaces));
    auto ecrit = [&] {
        for (int i = 0; i < records::NombrePlaces; ++i) {
            const Place& p = places[std::size_t(i)];
            ui::Label& l = LabPlace(i);
            l.setCaption(p.nom);
            l.Tag = p.tag;
            l.setToolTipText(p.bulle);
        }
    };
    try {
        List1_.Clear();
        auto rs =
            base.openRecordset(QStringLiteral("select Place,NomObjet,pos from equipement where personnage=?"),
                               {vb::Variant(NomPerso)});
        for (; !rs->eof(); rs->moveNext()) {
            const QString nom = rs->field(1).textOr();
            const vb::Variant pos = rs->field(2);
            const int p = records::PlaceCorps(rs->field(0));
            // Outside the slots (Null, or a place the sheet has no slot for): carried, so listed.
            if (p < 0) {
                ajouteAuSac(List1_, nom, pos.isNull() ? 0 : pos.toLong());
                continue;
            }
            Place& place = places[std::size_t(p)];
            // Two rows on one slot: the later one takes it, the earlier one is carried.
            if (!place.nom.isEmpty()) ajouteAuSac(List1_, place.nom, int32_t(vb::writtenNumber(place.tag)));
            auto description = base.openRecordset(
                QStringLiteral("select Description from Objets  where nomObjet=?"), {vb::Variant(nom)});
            const QString texte = description->eof() ? QString() : description->field(0).textOr();
            description->close();
            place.nom = nom;
            place.tag = pos.textOr();
            place.bulle = nom + u' ' + texte;
        }
        rs->close();
    } catch (...) {
        ecrit();
        throw;
    }
    ecrit();
}

void frmFichePerso::EnregPlaceEquip() {
    shell::Application& a = app();
    const bool fait = shell::rapporteErreurs(a, QStringLiteral("EnregPlaceEquip"), moduleFiche(), [&] {
        db::Database& base = *a.BasePerso;
        // One unit of work: a failure leaves every stored place as it was.
        db::Transaction travail(base);
        base.execute(QStringLiteral("update equipement set place=NULL where personnage=?"),
                     {vb::Variant(NomPerso)});
        auto table = base.openTable(QStringLiteral("Equipement"));
        table->setIndex(QStringLiteral("index"));
        for (ui::Label* l : LabPlace_) {
            if (l->Tag.isEmpty()) continue;
            table->seek(QStringLiteral("="),
                        {vb::Variant(NomPerso), vb::Variant(vb::roundToInteger(vb::writtenNumber(l->Tag)))});
            if (table->noMatch()) continue;
            table->edit();
            table->setField(QStringLiteral("Place"), vb::Variant(int16_t(l->Index())));
            table->update();
        }
        table->close();
        travail.commit();
    });
    if (fait) {
        Timer_Equip2_.setInterval(DelaiRecalcul);
        return;
    }
    // The slots on screen no longer match the table: show what is stored again.
    shell::essaie(
        a, [&] { ListeEquip(); }, true);
}

} // namespace sheet
