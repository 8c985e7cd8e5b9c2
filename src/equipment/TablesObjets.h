#pragma once

#include "platform/db/Database.h"
#include "rules/InfoObjet.h"

#include <cstdint>
#include <memory>

namespace shell {
class Application;
}
namespace sheet {
class frmFichePerso;
}

namespace equipment {

// The character's item lines and the working catalogue, opened on first use and closed with this object.
class TablesObjets {
public:
    explicit TablesObjets(shell::Application& app) : app_(app) {}
    ~TablesObjets();
    TablesObjets(const TablesObjets&) = delete;
    TablesObjets& operator=(const TablesObjets&) = delete;

    // Loads the item of the sheet character's line at position pos into objet; with actif its bonuses join
    // the sheet's list. False when the line or its catalogue item is missing.
    bool retrouve(sheet::frmFichePerso& f, int16_t pos, rules::InfoObjet& objet, bool actif);
    // The two halves: the item name of the line (false when there is no such line), and the catalogue item.
    bool ligne(sheet::frmFichePerso& f, int16_t pos, QString& nom);
    bool charge(sheet::frmFichePerso& f, const QString& nom, rules::InfoObjet& objet, bool actif);

private:
    void ouvre();
    shell::Application& app_;
    std::unique_ptr<db::Recordset> equipement_, objets_, proprietes_;
};

} // namespace equipment
