#pragma once

#include "platform/db/Database.h"
#include "rules/InfoObjet.h"
#include "rules/ProprietesObjet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sheet {
class frmFichePerso;
}

namespace equipment {

struct ObjetsLus;
struct ObjetsCatalogue;

// The character's item lines and the working catalogue, opened on first use and closed with this object.
// What it reads of the character is kept for the sheet until the next recomputation starts, what it reads
// of the catalogue alone across recomputations, both no longer than the database is unchanged: a
// recomputation loads the same items in several steps, and the next one the same items again.
class TablesObjets {
public:
    // The sheet's application is reached only when a table is needed: a sheet with empty slots needs none.
    explicit TablesObjets(sheet::frmFichePerso& f) : f_(f) {}
    ~TablesObjets();
    TablesObjets(const TablesObjets&) = delete;
    TablesObjets& operator=(const TablesObjets&) = delete;

    // Loads the item of the sheet character's line at position pos into objet; with actif its bonuses join
    // the sheet's list. False when the line or its catalogue item is missing.
    bool retrouve(int16_t pos, rules::InfoObjet& objet, bool actif);
    // The two halves: the item name of the line (false when there is no such line), and the catalogue item.
    bool ligne(int16_t pos, QString& nom);
    // With nonPlace, a weapon's magic properties join the list (an item carried without a slot).
    bool charge(const QString& nom, rules::InfoObjet& objet, bool actif, bool nonPlace = false);
    // A field of the line found last by ligne.
    vb::Variant champ(const QString& nom);

    // Forgets what was read: the character's data is read again at each recomputation.
    static void oublie();

private:
    void ouvre();
    ObjetsLus& lus();
    void litLignes(ObjetsLus& m);
    sheet::frmFichePerso& f_;
    std::unique_ptr<db::Recordset> equipement_, objets_, proprietes_;
    // Checked against the database once per object.
    std::shared_ptr<ObjetsLus> lus_;
    std::shared_ptr<ObjetsCatalogue> catalogue_;
    int16_t derniere_ = 0;     // position of the line found last
};

} // namespace equipment
