#include "sheet/FicheDirecte.h"

namespace {

using namespace testfiche;
using sheet::frmFichePerso;

TEST(TexteSauvegardes, LabelsSignsAndImmunities) {
    struct Cas {
        std::function<void(rules::ModifDons&)> dons;
        const char16_t* attendu;
    } cas[] = {
        {[](rules::ModifDons&) {}, u""},
        {[](rules::ModifDons& m) {
             m.JSPoison = 2;
             m.JSTerreur = 1;
         },
         u"Bonus aux JS : Poison +2, Terreur +1."},
        {[](rules::ModifDons& m) { m.JSPoison = -2; }, u"Bonus aux JS : Poison +-2."},
        {[](rules::ModifDons& m) { m.JSSortsDivins = -1; },
         u"Bonus aux JS : Sort divin et pouvoir des extérieurs : -1."},
        {[](rules::ModifDons& m) { m.JSSortsDivins = 2; },
         u"Bonus aux JS : Sort divin et pouvoir des extérieurs : +2."},
        {[](rules::ModifDons& m) { m.Immunites = QStringLiteral("Poisons, Maladies"); },
         u"Immunité : Poisons, Maladies."},
        {[](rules::ModifDons& m) {
             m.JSChaos = 3;
             m.Immunites = QStringLiteral("Sommeil");
         },
         u"Bonus aux JS : Chaos +3.\r\nImmunité : Sommeil."},
    };
    for (const Cas& c : cas) {
        rules::ModifDons m;
        c.dons(m);
        EXPECT_EQ(sheet::TexteSauvegardes(m), QString::fromUtf16(c.attendu));
    }
}

} // namespace
