// Moving items between the carried list and the body slots with the mouse, and the two timers that follow
// a drop (the slot highlight, the deferred recomputation).
#include "equipment/GroupesPlaces.h"
#include "platform/ui/Glisser.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

namespace sheet {

namespace {

constexpr int16_t SourceListe = 1, SourcePlace = 2;
constexpr int DelaiCouleur = 500, DelaiApresCatalogue = 250;

// The error convention, when the sheet has an application to report to.
void rapporte(frmFichePerso& f, const char16_t* procedure, const std::function<void()>& corps) {
    if (f.detache())
        corps();
    else
        shell::rapporteErreurs(f.app(), QString::fromUtf16(procedure), moduleFiche(), corps);
}

void List1_MouseDown(frmFichePerso& f) {
    rapporte(f, u"List1_MouseDown", [&] {
        f.PointeurEcran = 1;
        f.OrigineGlisser = SourceListe;
        f.IndexGlisser = int16_t(f.List1().ListIndex());
    });
}

void LabPlace_MouseDown(frmFichePerso& f, int Index) {
    rapporte(f, u"LabPlace_MouseDown", [&] {
        f.PointeurEcran = 1;
        f.OrigineGlisser = SourcePlace;
        f.IndexGlisser = int16_t(Index);
    });
}

// An item from the list onto a slot: it takes the slot, and the slot's former item takes its entry.
void List1_MouseUp(frmFichePerso& f, int X, int Y) {
    rapporte(f, u"List1_MouseUp", [&] {
        if (f.OrigineGlisser != SourceListe) return;
        f.OrigineGlisser = 0;
        f.PointeurEcran = 0;
        ui::ListBox& liste = f.List1();
        const int x = X + liste.Left(), y = Y + liste.Top();
        ui::Label* cible = nullptr;
        for (ui::Label* l : f.LabPlace_)
            if (ui::contient(*l, x, y)) {
                cible = l;
                break;
            }
        if (!cible) return;
        f.Timer_Equip1().setInterval(DelaiCouleur);
        cible->setBackColor(equipment::FondPlaceCible);
        const int i = f.IndexGlisser;
        // No entry pressed, or the list reloaded under the drag: nothing to move.
        if (i < 0 || i >= liste.ListCount()) return;
        const QString nom = liste.List(i);
        const int32_t pos = liste.ItemData(i);
        if (!cible->Caption().isEmpty()) {
            liste.setList(i, cible->Caption());
            liste.setItemData(i, int32_t(vb::writtenNumber(cible->Tag)));
        } else {
            liste.RemoveItem(i);
        }
        cible->setCaption(nom);
        cible->Tag = QString::number(pos);
        cible->setToolTipText(nom);
        f.EnregPlaceEquip();
    });
}

// An item from a slot back to the list; a release anywhere but over the list changes nothing.
void LabPlace_MouseUp(frmFichePerso& f, int X, int Y) {
    rapporte(f, u"LabPlace_MouseUp", [&] {
        if (f.OrigineGlisser != SourcePlace) return;
        f.OrigineGlisser = 0;
        f.PointeurEcran = 0;
        if (f.IndexGlisser < 0) return;
        ui::Label& source = f.LabPlace(f.IndexGlisser);
        // An empty slot holds no item: there is nothing to carry.
        if (source.Caption().isEmpty() && source.Tag.isEmpty()) return;
        const int x = X + source.Left(), y = Y + source.Top();
        if (!ui::contient(f.List1(), x, y)) return;
        ui::ListBox& liste = f.List1();
        liste.AddItem(source.Caption());
        liste.setItemData(liste.NewIndex(), int32_t(vb::writtenNumber(source.Tag)));
        source.setCaption(QString());
        source.Tag.clear();
        source.setToolTipText(QString());
        f.EnregPlaceEquip();
    });
}

// Opens the item catalogue on the slot's item; the sheet shows the catalogue's changes shortly after.
void LabPlace_DblClick(frmFichePerso& f, int Index) {
    const QString nom = f.LabPlace(Index).Caption();
    const QString catalogue = QStringLiteral("frmGestobj");
    if (nom.isEmpty() || !f.fenetres() || !f.fenetres()->disponible(catalogue)) return;
    shell::Application& a = f.app();
    a.ObjetPreselectionne = nom;
    f.fenetres()->charge(catalogue).Show(true);
    a.ObjetPreselectionne.clear();
    f.Timer_Equip2().setInterval(DelaiApresCatalogue);
}

void Timer_Equip1_Timer(frmFichePerso& f) {
    rapporte(f, u"Timer_Equip1_Timer", [&] {
        f.Timer_Equip1().setInterval(0);
        for (ui::Label* l : f.LabPlace_)
            l->setBackColor(equipment::FondPlace);
    });
}

void Timer_Equip2_Timer(frmFichePerso& f) {
    f.Timer_Equip2().setInterval(0);
    f.RetrouveFiche();
}

} // namespace

void frmFichePerso::prepareEquipement() {
    for (ui::Label* l : LabPlace_) {
        l->setBackColor(equipment::FondPlace);
        l->setForeColor(equipment::TextePlace);
        const int i = l->Index();
        l->MouseDown.connect([this, i](int, int, int, int) { LabPlace_MouseDown(*this, i); });
        l->MouseUp.connect([this](int, int, int X, int Y) { LabPlace_MouseUp(*this, X, Y); });
        l->DblClick.connect([this, i] { LabPlace_DblClick(*this, i); });
    }
    for (ui::CheckBox* c : ValideEquipement_)
        c->setValue(1);
    List1_.MouseDown.connect([this](int, int, int, int) { List1_MouseDown(*this); });
    List1_.MouseUp.connect([this](int, int, int X, int Y) { List1_MouseUp(*this, X, Y); });
    CmdTout_.setCaption(QStringLiteral("Tout"));
    CmdRien_.setCaption(QStringLiteral("Rien"));
    CmdTout_.Click.connect([this] {
        int16_t tout = 1;
        ValideEquipementTous(tout);
    });
    CmdRien_.Click.connect([this] {
        int16_t rien = 0;
        ValideEquipementTous(rien);
    });
    Timer_Equip1_.Timer.connect([this] { Timer_Equip1_Timer(*this); });
    Timer_Equip2_.Timer.connect([this] { Timer_Equip2_Timer(*this); });
}

} // namespace sheet
