#pragma once

#include "sheet/DonsFixture.h"

namespace testfiche {

// The feats grid with what its later steps read: feats with their category, type and Multiple flag, the
// listed feat kinds, the character's domains, the active abilities, the hand slots and the item bonuses.
class DonsPlusFixture : public DonsFixture {
protected:
    void SetUp() override;

    struct Don {
        QString categorie = QStringLiteral("Générale");
        QString type = QStringLiteral("Ext");
        QString genre = {};
        bool multiple = false;
        bool tare = false;
    };
    void donDetaille(const QString& nom, const Don& d);
    void genreListe(const QString& genre);
    // An item of the characters' catalogue.
    void objetCatalogue(const QString& nom, const QString& groupe);
    // An item property granting a feat, as the equipment analysis leaves it in the sheet's list.
    static void bonusDon(sheet::frmFichePerso& f, const QString& objet, const QString& groupe,
                         const QString& don, const QString& typeBonus = QString());

    // Kael's sheet, ready to be set up by hand; rebuild() builds the grid again from that state.
    sheet::frmFichePerso& prepare();
    sheet::frmFichePerso& reconstruit();
    // Rows as "display name|origin|choice|order|tag", top to bottom.
    QStringList lignes();
};

} // namespace testfiche
