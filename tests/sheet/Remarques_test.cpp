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

// The senses box: darkvision, the feats' senses and the race's, each once; of two ranges of one sense the longer,
// in the place of the first.
TEST(TexteSens, EachSenseOnceAtItsLongestRange) {
    const struct {
        int16_t visionNoir;
        const char16_t *sens, *race, *attendu;
    } cas[] = {
        {0, u"", u"", u""},
        {18, u"Vision nocturne", u"", u"Vision dans le noir 18 m, Vision nocturne"},
        // the horizon walker's cavernous mastery beside a xorn's tremorsense
        {18, u"Perception des vibrations 9 m", u"Perception des vibrations 18 m",
         u"Vision dans le noir 18 m, Perception des vibrations 18 m"},
        // the dragon disciple's two blindsense steps, and a race's shorter one
        {0, u"Perception aveugle 9 m, Vision nocturne, Perception aveugle 18 m", u"Perception aveugle 9m",
         u"Perception aveugle 18 m, Vision nocturne"},
        {0, u"Vision nocturne, vision nocturne", u"Odorat", u"Vision nocturne, Odorat"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(sheet::TexteSens(c.visionNoir, QString::fromUtf16(c.sens), QString::fromUtf16(c.race)),
                  QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.sens).toStdString();
}

} // namespace
