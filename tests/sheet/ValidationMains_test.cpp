#include "sheet/EquipementFixture.h"

namespace {

using testequip::EquipementFixture;
using V = vb::Variant;
QString q(const char16_t* t) {
    return QString::fromUtf16(t);
}

class ValidationMains : public EquipementFixture {
protected:
    void SetUp() override {
        EquipementFixture::SetUp();
        objet(q(u"Ecu"), {.groupe = u"Ecu"});
        objet(q(u"Targe"), {.groupe = u"Targe"});
        objet(q(u"Dague"), {.groupe = u"Dague", .taille = u"Petite"});
        objet(q(u"Epée longue"), {.groupe = u"Epée longue"});
        objet(q(u"Grande hache"), {.groupe = u"Grande hache", .taille = u"Grande"});
        objet(q(u"Lance d'arçon"), {.groupe = u"Lance d'arçon", .taille = u"Grande"});
        objet(q(u"Corde"));
    }
    // A feats grid whose column 6 holds the given rule names.
    ui::Grille grille{QStringLiteral("vsDon")};
    const ui::Grille& dons(const QStringList& noms) {
        ui::Grille& g = grille;
        g.setCols(14);
        g.setRows(int(noms.size()) + 1);
        for (int r = 0; r < noms.size(); ++r)
            g.setTextMatrix(r + 1, 6, noms.at(r));
        return g;
    }
};

TEST_F(ValidationMains, TheShieldCountsAsTheHandsAndFeatsAllow) {
    const QString targe = q(u"Science de la défence à la targe");
    const struct {
        const char16_t *bouclier, *secondaire, *principale;
        QStringList dons;
        bool compte;
    } cas[] = {
        {u"Ecu", nullptr, nullptr, {}, true},
        {u"Ecu", u"Dague", nullptr, {}, true}, // an empty main hand makes it count
        {u"Ecu", nullptr, u"Epée longue", {}, true},
        {u"Ecu", u"Dague", u"Epée longue", {}, false},
        {u"Targe", u"Dague", u"Epée longue", {targe}, true},
        {u"Targe", u"Dague", u"Epée longue", {}, false},
        {u"Targe", u"Dague", u"Epée longue", {q(u"Science de la défense à la targe")}, false},
        {u"Ecu", u"Dague", u"Epée longue", {q(u"Animé")}, true},
        {u"Ecu", nullptr, u"Grande hache", {}, false},
        {u"Ecu", nullptr, u"Lance d'arçon", {}, true},
        {u"Targe", nullptr, u"Grande hache", {targe}, true},
        {u"Targe", nullptr, u"Grande hache", {}, false},
        {u"Ecu", nullptr, u"Objet inconnu", {}, false}, // a main-hand line missing from the catalogue
    };
    for (const auto& c : cas) {
        perso().execute(QStringLiteral("DELETE FROM Equipement"));
        ligne(1, q(c.bouclier), V(int16_t(6)));
        if (c.secondaire) ligne(2, q(c.secondaire), V(int16_t(2)));
        if (c.principale) ligne(3, q(c.principale), V(int16_t(0)));
        // A carried line at position 0 is in no hand.
        ligne(0, q(u"Corde"));
        sheet::frmFichePerso& f = ouvre();
        EXPECT_NE(f.InfoPerso.PorteBouclier, 0);
        EXPECT_EQ(f.ValideBouclier(dons(c.dons)), c.compte)
            << q(c.bouclier).toStdString() << " / " << (c.secondaire ? q(c.secondaire).toStdString() : "-")
            << " / " << (c.principale ? q(c.principale).toStdString() : "-") << " / "
            << c.dons.join(u',').toStdString();
    }
}

TEST_F(ValidationMains, TwoWeaponsNeedAWeaponInEachHandAsStored) {
    const struct {
        const char16_t *principale, *secondaire;
        bool deux;
    } cas[] = {
        {u"Epée longue", u"Dague", true},  {u"Epée longue", nullptr, false}, {nullptr, u"Dague", false},
        {u"Epée longue", u"Corde", false}, {u"Ecu", u"Dague", true}, // a shield held as a weapon
    };
    for (const auto& c : cas) {
        perso().execute(QStringLiteral("DELETE FROM Equipement"));
        if (c.principale) ligne(1, q(c.principale), V(int16_t(0)));
        if (c.secondaire) ligne(2, q(c.secondaire), V(int16_t(2)));
        ligne(3, q(u"Dague")); // carried: in no hand
        sheet::frmFichePerso& f = ouvre();
        EXPECT_EQ(f.Valide2Armes(), c.deux) << (c.principale ? q(c.principale).toStdString() : "-") << " / "
                                            << (c.secondaire ? q(c.secondaire).toStdString() : "-");
    }
}

} // namespace
