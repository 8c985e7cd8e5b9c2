#include "Assistant.h"

#include "wizard/AjustementImage.h"

namespace testassistant {

namespace {

using wizard::Rectangle;

// Pictures in twips against the race box of a window 7770 twips high: 6000 x 3000 at (120, 3640).
TEST(AjustementImage, CentreOuReduitEnGardantLesProportions) {
    const Rectangle boite{120, 3640, 6000, 3000};
    struct Cas {
        int pw, ph;
        Rectangle attendu;
    };
    const Cas cas[] = {
        {12000, 6000, {120, 3640, 6000, 3000}}, // the box's shape, larger: fills it exactly
        {6000, 3000, {120, 3640, 6000, 3000}},  // the box's own size: unscaled
        {1500, 750, {2370, 4765, 1500, 750}},   // smaller: unscaled and centred
        {1515, 765, {2362, 4757, 1515, 765}},   // odd differences: the extra twip below and to the right
        {1500, 6000, {2745, 3640, 750, 3000}},  // tall and narrow: the box's height, centred across
        {12000, 1500, {120, 4765, 6000, 750}},  // wide and flat: the box's width, centred down
    };
    for (const Cas& c : cas) {
        const Rectangle r = wizard::ajusteImage(boite, c.pw, c.ph);
        EXPECT_EQ(r, c.attendu) << c.pw << "x" << c.ph << " -> " << r.gauche << "," << r.haut << " "
                                << r.largeur << "x" << r.hauteur;
    }
}

using MiseEnPage = Assistant;

TEST_F(MiseEnPage, LesControlesSuiventLaFenetre) {
    auto& a = ouvreAssistant();
    a.Width = 12600;
    a.Height = 7900;
    a.Resize();
    EXPECT_EQ(a.SSTab1.Width(), 12255);
    EXPECT_EQ(a.SSTab1.Height(), 6900);
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Width(), 5800);
    EXPECT_EQ(a.fldstrDescriptionClasse.Height(), 5755);
    EXPECT_EQ(a.btnSuivant.Left(), 11320);
    EXPECT_EQ(a.btnSuivant.Top(), 7040);
    EXPECT_EQ(a.Command1.Left(), 10095);
    // A window smaller than the margins: one twip, never a negative size.
    a.Width = 300;
    a.Height = 400;
    a.Resize();
    EXPECT_EQ(a.SSTab1.Width(), 1);
    EXPECT_EQ(a.fldstrDescriptionCarac.Height(), 1);
    EXPECT_EQ(a.Command1.Left(), 1);
    EXPECT_EQ(a.ImageRace.Height(), 1);
}

TEST_F(MiseEnPage, ImagesDeLaRaceEtDuDieu) {
    image(s(u"Humain"), 800, 400); // 12000 x 6000 twips
    image(s(u"Moradin"), 100, 400);
    auto& a = ouvreAssistant();
    a.Width = 12600;
    a.Height = 7770;
    a.Resize();
    EXPECT_TRUE(a.ImageRace.Picture().endsWith(s(u"Images/Humain.jpg")));
    EXPECT_EQ((Rectangle{a.ImageRace.Left(), a.ImageRace.Top(), a.ImageRace.Width(), a.ImageRace.Height()}),
              (Rectangle{120, 3640, 6000, 3000}));
    EXPECT_TRUE(a.ImageRace.Visible());
    // A race without picture empties the box.
    a.CmbRace.choixUtilisateur(a.CmbRace.trouve(s(u"Nain")));
    EXPECT_EQ(a.ImageRace.Picture(), QString());
    // The deity box: 3500 wide, H - 6635 high from 5400.
    a.CmbDieu.choixUtilisateur(a.CmbDieu.trouve(s(u"Moradin")));
    EXPECT_EQ((Rectangle{a.ImageDieu.Left(), a.ImageDieu.Top(), a.ImageDieu.Width(), a.ImageDieu.Height()}),
              (Rectangle{1728, 5400, 284, 1135}));
    a.CmbDieu.choixUtilisateur(0);
    EXPECT_EQ(a.ImageDieu.Picture(), QString());
}

// On the ability page a resize leaves the pictures as last fitted.
TEST_F(MiseEnPage, LeRedimensionnementHorsDesPagesAImagesNeLesTouchePas) {
    image(s(u"Humain"), 800, 400);
    auto& a = ouvreAssistant();
    a.Height = 7770;
    a.Resize();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    a.Height = 9000;
    a.Resize();
    EXPECT_EQ(a.ImageRace.Height(), 3000);
    EXPECT_EQ(a.fldstrDescriptionCarac.Height(), 7500);
}

} // namespace

} // namespace testassistant
