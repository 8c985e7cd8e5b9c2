#pragma once

#include "platform/ui/Minuterie.h"
#include "sheet/FicheFixture.h"

#include <QStringList>

namespace testequip {

// What the working catalogue says of an item.
struct Objet {
    const char16_t* groupe = u"Divers";
    const char16_t* taille = u"Moyenne";
    int penalite = 0;
    double echec = 0;
    vb::Variant dexMax = vb::Variant::null();
    const char16_t* typeca = nullptr; // with ca: an armour-class bonus the item gives when it counts
    int ca = 0;
    const char16_t* description = nullptr;
};

// Lia's sheet with a working item catalogue in the characters database, her item lines, a manual clock for
// the sheet's timers, and the slots and the list laid out in one coordinate space (twips).
class EquipementFixture : public testfiche::FicheFixture {
protected:
    ui::HorlogeManuelle minuteries;

    void SetUp() override;
    void TearDown() override;

    void objet(const QString& nom, const Objet& o = {});
    // Lia's item line at position pos; place Null when only carried. Its Type is the catalogue's group.
    void ligne(int pos, const QString& nom, const vb::Variant& place = vb::Variant::null());
    // The stored Place of Lia's line at pos ("" for Null).
    QString placeStockee(int pos);

    // The slots' geometry: slot i at its paper-doll cell, 1000 by 300 twips in cells of 1200 by 400;
    // the list under them.
    static void disposition(sheet::frmFichePerso& f);
    // Occupied slots as "slot:caption:tag", the list as "text:itemdata".
    static QStringList places(sheet::frmFichePerso& f);
    static QStringList liste(sheet::frmFichePerso& f);
    // How many recomputations have begun since the sheet was watched.
    int recalculs = 0;
    sheet::frmFichePerso& ouvreSuivie();
};

} // namespace testequip
