// The identity, saves, armour and resistance sections on documents built from the shipped templates.
#include "export/ExportWord.h"
#include "export/FicheExportTest.h"
#include "export/ModeleTest.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Systeme.h"

#include <QDir>
#include <vector>

using namespace testsupport;

namespace {

class SectionsFiche : public FicheExport {};

// Each case gives the levels of the class slots from slot 1 up and the text the "sgnNiv" bookmark
// must get. Zero slots are left out of the list, but a leading zero stays ({0} gives "0"). The "=
// total" part appears only when the second slot is non-zero: {4, 0, 2} gives "4 + 2" with no
// total, while {0, 3} gives "0 + 3 = 3" and {4, 2, 1} gives "4 + 2 + 1 = 7".
TEST_F(SectionsFiche, LevelTextAddsTheSumOnlyWhenTheSecondPairCounts) {
    struct Cas {
        std::vector<int16_t> niveaux;
        const char* attendu;
    };
    const Cas cas[] = {{{3, 2}, "3 + 2 = 5"},
                       {{4, 0, 2}, "4 + 2"},
                       {{5}, "5"},
                       {{0}, "0"},
                       {{4, 2, 1}, "4 + 2 + 1 = 7"},
                       {{0, 3}, "0 + 3 = 3"},
                       {{1, 1, 1, 1, 1, 1, 1, 1}, "1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 = 8"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        ouvreModele(false);
        // Clearing first means only the slots this case fills hold a level when the identity
        // section is written.
        f.InfoPerso.Niveau.efface();
        // Slots are numbered from 1, so vector index i goes to slot i + 1.
        for (size_t i = 0; i < c.niveaux.size(); ++i)
            f.InfoPerso.Niveau(int(i) + 1) = c.niveaux[i];
        exports::ecritIdentite(f, *d);
        EXPECT_EQ(signet("sgnNiv"), QString::fromLatin1(c.attendu));
    }
}

// The value after the slash depends on the effective level, which is the total level plus the race
// and feat adjustments: 3 + 2 + 0 and 4 + 2 - 1 both make 5 and both give 15000, level 1 gives
// 1000 and level 0 gives 0. The XP before the slash is printed unchanged.
TEST_F(SectionsFiche, ExperienceLineCountsTheRaceAndFeatLevelAdjustments) {
    struct Cas {
        int16_t niveau, ajustementRace, ajustementDons;
        double xp;
        const char* attendu;
    };
    const Cas cas[] = {{3, 2, 0, 9000, "9000 / 15000"},
                       {4, 2, -1, 12500, "12500 / 15000"},
                       {1, 0, 0, 0, "0 / 1000"},
                       {0, 0, 0, 0, "0 / 0"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        ouvreModele(true);
        f.InfoPerso.NiveauTotal = c.niveau;
        f.InfoRace.AdjNiv = c.ajustementRace;
        f.ModifDons.AjustementFP = c.ajustementDons;
        f.InfoPerso.TotalXP = c.xp;
        exports::ecritIdentite(f, *d);
        EXPECT_EQ(signet("sgnNivSuivant"), QString::fromLatin1(c.attendu));
    }
}

// 32767 is the largest int16_t, so adding a race adjustment of 1 cannot fit and the writer throws
// vb::Error. The checks after it show where the section stopped: "sgnNiv" has already been
// written, but "sgnNivSuivant" is still empty.
TEST_F(SectionsFiche, EffectiveLevelBeyondSixteenBitsFails) {
    f.InfoPerso.NiveauTotal = 32767;
    f.InfoRace.AdjNiv = 1;
    EXPECT_THROW(exports::ecritIdentite(f, *d), vb::Error);
    EXPECT_EQ(signet("sgnNiv"), QStringLiteral("0"));
    EXPECT_EQ(signet("sgnNivSuivant"), QString());
}

// The classes line names a class by the French name its box shows, not by its key.
TEST_F(SectionsFiche, ClassesLineShowsTheClassesFrenchNames) {
    // A single label table is shared by all eight class boxes. It maps the key "Duskblade" to its
    // French label; "Guerrier" has no entry, so it appears as typed.
    auto libelles = std::make_shared<ui::Libelles>();
    libelles->ajoute(QStringLiteral("Duskblade"), QStringLiteral("Lame crépusculaire"));
    for (int i = 0; i < 8; ++i)
        f.fldstrClasse(i).setLibelles(libelles);
    f.fldstrClasse(0).setText(QStringLiteral("Duskblade"));
    f.fldstrClasse(1).setText(QStringLiteral("Guerrier"));
    exports::ecritIdentite(f, *d);
    // The eight slots are joined with single spaces, so the six empty slots still leave their
    // separators: "Lame crépusculaire" + " " + "Guerrier" + 6 spaces, which makes 7 separators in
    // all.
    EXPECT_EQ(signet("sgnClasse"), QStringLiteral("Lame crépusculaire Guerrier      "));
}

// Texts are copied from the boxes as they are, even a non-number such as "-" in the Constitution
// total. Lines whose fields are all unset keep only their fixed separators and units.
TEST_F(SectionsFiche, IdentityLinesKeepTheirSeparatorsAndTheSheetsTexts) {
    f.fldstrClasse(0).setText(QStringLiteral("Guerrier"));
    f.fldstrRace().setText(QStringLiteral("Elfe"));
    f.fldnTotalFor().setText(QStringLiteral("16"));
    f.FldnBonusFor().setText(QStringLiteral("3"));
    f.fldnTotalDex().setText(QStringLiteral("9"));
    f.FldnBonusDex().setText(QStringLiteral("-1"));
    f.fldnTotalCon().setText(QStringLiteral("-"));
    f.FldnBonusCon().setText(QStringLiteral("0"));
    f.fldnPointDeVie().setText(QStringLiteral("27"));
    f.InfoPerso.Sexe = QStringLiteral("Féminin");
    f.InfoPerso.Poids = 70;
    f.InfoPerso.Taille = 175;
    f.InfoPerso.MalusXP = -20;
    f.InfoPerso.Beaute = 14;
    f.InfoPerso.Dieu = QStringLiteral("Corellon");
    exports::ecritIdentite(f, *d);
    // One class followed by seven empty slots gives "Guerrier" and then 7 spaces.
    EXPECT_EQ(signet("sgnClasse"), QStringLiteral("Guerrier       "));
    EXPECT_EQ(signet("sgnTotalFor"), QStringLiteral("16"));
    EXPECT_EQ(signet("sgnBonusFor"), QStringLiteral("3"));
    EXPECT_EQ(signet("sgnTotalDex"), QStringLiteral("9"));
    EXPECT_EQ(signet("sgnBonusDex"), QStringLiteral("-1"));
    EXPECT_EQ(signet("sgnTotalCon"), QStringLiteral("-"));
    EXPECT_EQ(signet("sgnBonusCon"), QStringLiteral("0"));
    EXPECT_EQ(signet("sngProfilTitre"), QStringLiteral(", "));
    EXPECT_EQ(signet("sngCheveux"), QStringLiteral(", "));
    EXPECT_EQ(signet("sgnRaceSexe"), QStringLiteral("Elfe, Féminin"));
    // Weight and height get their units, with a space before the comma: "70 kg , 175 cm".
    EXPECT_EQ(signet("sngPoidsTaille"), QStringLiteral("70 kg , 175 cm"));
    // With no date set, the line keeps its leading ", " and shows an age of 0.
    EXPECT_EQ(signet("sngDateAge"), QStringLiteral(", 0 ans "));
    EXPECT_EQ(signet("sngMalusXP"), QStringLiteral("-20"));
    EXPECT_EQ(signet("sngBeaute"), QStringLiteral("14"));
    EXPECT_EQ(signet("sngDieu"), QStringLiteral("Corellon"));
    EXPECT_EQ(signet("POINTVIE"), QStringLiteral("27"));
}

// A 1 × 1 picture, enough for the document to embed.
QByteArray bmp1x1() {
    QByteArray b("BM");
    for (uint32_t v : {58u, 0u, 54u, 40u, 1u, 1u})
        b.append(reinterpret_cast<const char*>(&v), 4);
    for (uint16_t v : {uint16_t(1), uint16_t(24)})
        b.append(reinterpret_cast<const char*>(&v), 2);
    for (uint32_t v : {0u, 4u, 2835u, 2835u, 0u, 0u})
        b.append(reinterpret_cast<const char*>(&v), 4);
    return b + QByteArray(4, '\x40');
}

// There are three cases: file and bookmark, bookmark but no file, and file but no bookmark. The
// picture is expected to be embedded only in the first.
TEST_F(SectionsFiche, PortraitIsPlacedOnlyWithBothTheFileAndTheBookmark) {
    // The picture is written once before the loop, and every case that needs it points to the same
    // file.
    const QString image = chemin("portrait.bmp");
    QFile fichier(image);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(bmp1x1());
    fichier.close();
    struct Cas {
        bool fichier, signet;
        bool place;
    };
    for (const Cas c : {Cas{true, true, true}, Cas{false, true, false}, Cas{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.fichier << c.signet);
        if (c.signet) {
            ouvreModele(false);
        } else {
            // To get a template without the "ImagePerso" bookmark, a package is built with
            // avecImage off, saved, and opened in place of the usual template.
            OptionsModele o;
            o.avecImage = false;
            paquetModele(o).write(chemin("sansimage.docx"));
            d = word::Document::open(chemin("sansimage.docx"));
        }
        // The cases without a file point to "absent.bmp", a path no step ever creates.
        f.InfoPerso.Image = c.fichier ? image : chemin("absent.bmp");
        exports::ecritIdentite(f, *d);
        // Writing the identity neither creates a missing bookmark nor removes an existing one.
        EXPECT_EQ(d->hasBookmark(QStringLiteral("ImagePerso")), c.signet);
        d->saveAs(chemin("portrait.docx"));
        const word::Package p = word::Package::read(chemin("portrait.docx"));
        // The saved package holds a media part equal byte for byte to bmp1x1() only when the
        // picture was placed.
        EXPECT_EQ(p.part(QStringLiteral("word/media/image1.bmp")) == bmp1x1(), c.place);
        // The layout checks below only mean something when a drawing exists.
        if (!c.place) continue;
        // The bookmark is laid again over the picture.
        pugi::xml_document xml;
        ASSERT_TRUE(litXml(chemin("portrait.docx"), xml));
        // The search covers the whole tree, so the bookmark is found wherever the template puts
        // it.
        pugi::xml_node debut = xml.find_node([](pugi::xml_node n) {
            return std::string_view(n.name()) == "w:bookmarkStart" &&
                   std::string_view(n.attribute("w:name").value()) == "ImagePerso";
        });
        ASSERT_TRUE(debut);
        // The order must be start, then a run holding the drawing, then end, so that the bookmark
        // encloses exactly the picture.
        EXPECT_TRUE(debut.next_sibling().child("w:drawing"));
        EXPECT_STREQ(debut.next_sibling().next_sibling().name(), "w:bookmarkEnd");
    }
}

// The expectations show which box feeds which bookmark. The feat box goes to "Divers" (Reflexe
// "+2" shows as "2") and the miscellaneous box goes to "Magie" (its "1" shows as "1"). Race values
// come from InfoRace, and any box or field left empty or unset shows "0".
TEST_F(SectionsFiche, SavesGiveTheirPartsAndTheArmourClassItsParts) {
    f.fldnBaseReflexe().setText(QStringLiteral("2"));
    f.fldnCaracReflexe().setText(QStringLiteral("3"));
    f.fldnDonReflexe().setText(QStringLiteral("+2"));
    f.fldnDiversReflexe_1().setText(QStringLiteral("1"));
    f.fldnFinalReflexe().setText(QStringLiteral("9"));
    f.InfoRace.Reflexe = 1;
    f.InfoRace.Vigueur = -1;
    f.fldnDiversVigueur_1().setText(QString());
    f.fldnDonVolonte().setText(QStringLiteral("-1"));
    // The Dexterity box holds 4, but "CADexterite" expects 3, the value of BonusDexCA.
    f.FldnBonusDex().setText(QStringLiteral("4"));
    f.InfoPerso.BonusDexCA = 3; // an armour caps it
    // "Grande" gives a size modifier of -1 in "CATaille".
    f.InfoRace.Taille = QStringLiteral("Grande");
    f.ModifDons.CABouclier = 2;
    f.ModifDons.CAEsquive = 1;
    f.ModifDons.CADivers = -1;
    exports::ecritSauvegardes(f, *d);
    const char* reflexe[][2] = {
        {"sgnBaseReflexe", "2"},    {"sgnCaracReflexe", "3"}, {"sgnRaceReflexe", "1"},
        {"sgnDiversReflexe", "2"},  {"sgnMagieReflexe", "1"}, {"sgnFinalReflexe", "9"},
        {"sgnRaceVigueur", "-1"},   {"sgnMagieVigueur", "0"}, {"sgnRaceVolonte", "0"},
        {"sgnDiversVolonte", "-1"}, {"CATaille", "-1"},       {"CADexterite", "3"},
        {"CABouclier", "2"},        {"CAEsquive", "1"},       {"CANaturelle", "0"},
        {"CAParade", "0"},          {"CADivers", "-1"}};
    for (const auto& [nom, attendu] : reflexe)
        EXPECT_EQ(signet(nom), QString::fromLatin1(attendu)) << nom;
}

// Each size category maps to one modifier, for example "Grande" to -1, "Colossale+" to -8 and
// "Infime" to 8.
TEST_F(SectionsFiche, SizeModifierByCategory) {
    const std::pair<const char*, const char*> cas[] = {
        {"Moyenne", "0"}, {"Grande", "-1"}, {"Colossale+", "-8"}, {"Infime", "8"}, {"Énorme", "0"}};
    for (const auto& [taille, attendu] : cas) {
        SCOPED_TRACE(taille);
        ouvreModele(true);
        f.InfoRace.Taille = QString::fromUtf8(taille);
        // Both writers run because the four size bookmarks are checked together, and each must
        // show the same modifier.
        exports::ecritSauvegardes(f, *d);
        exports::ecritArmure(f, *d);
        for (const char* s : {"CATaille", "CADepourvuTaille", "CAContactTaille", "CADepourvuContactTaille"})
            EXPECT_EQ(signet(s), QString::fromLatin1(attendu)) << s;
    }
}

// Equipment rows: name, penalty (12), spell failure (13), Dexterity cap (14).
struct Objet {
    const char *nom, *malus, *echec, *cap;
};

// Holds one armour scenario. reduction goes to ReductionEchecSorts, augmentation goes to
// BonusDexMax, and totaux holds the expected penalty, spell-failure and Dexterity-cap totals in
// that order.
struct CasArmure {
    const char* titre;
    std::vector<Objet> objets;
    int16_t reduction, augmentation;
    std::vector<std::array<const char*, 4>> lignes; // what lines 1.. receive
    std::array<const char*, 3> totaux;
};

// Objects with no penalty, failure or cap (the sword) get no line. The penalty and failure totals
// add up: 2 + 1 = 3 and 20 + 5 = 25. The cap total is the smallest cap, raised by BonusDexMax:
// min(1, 3) + 1 = 2. The spell reduction is taken off the failure total: 10 - 10 shows "0%" and 15
// - 5 shows "10". A zero failure total shows as "0%", whereas an absent penalty or cap stays
// empty. Halves are rounded to even on each object: 2.5 becomes 2 and 0.5 becomes 0, so the total
// is 2. Only four lines exist, so a fifth armour is not listed, but it still counts in the totals,
// and its cap 1 is the minimum.
TEST_F(SectionsFiche, ArmourLinesAndTotals) {
    const CasArmure cas[] = {
        {"chemise et bouclier",
         {{"Chemise de mailles", "2", "20", "4"}, {"Épée longue", "", "", ""}, {"Écu", "1", "5", ""}},
         0,
         0,
         {{"Chemise de mailles", "2", "20", "4"}, {"Écu", "1", "5", ""}},
         {"3", "25", "4"}},
        {"sans armure", {{"Épée longue", "", "", ""}}, 0, 0, {}, {"", "0%", ""}},
        {"fluidité du mithral",
         {{"Armure", "5", "30", "1"}, {"Écu", "1", "15", "3"}},
         0,
         1,
         {{"Armure", "5", "30", "1"}, {"Écu", "1", "15", "3"}},
         {"6", "45", "2"}},
        {"réduction totale", {{"Targe", "1", "10", ""}}, 10, 0, {{"Targe", "1", "10", ""}}, {"1", "0%", ""}},
        {"réduction partielle", {{"Targe", "", "15", ""}}, 5, 0, {{"Targe", "", "15", ""}}, {"", "10", ""}},
        {"plafond nul", {{"Robe", "", "", "0"}}, 0, 0, {}, {"", "0%", "0"}},
        {"échec négatif",
         {{"Anneau", "", "-5", ""}, {"Cotte", "-1", "-5", "2"}},
         0,
         0,
         {{"Cotte", "", "-5", "2"}},
         {"", "0%", "2"}},
        {"arrondi au pair",
         {{"A", "2.5", "", ""}, {"B", "0.5", "", ""}},
         0,
         0,
         {{"A", "2.5", "", ""}, {"B", "0.5", "", ""}},
         {"2", "0%", ""}},
        {"cinq armures",
         {{"A", "1", "5", "6"},
          {"B", "1", "5", "5"},
          {"C", "1", "5", "4"},
          {"D", "1", "5", "3"},
          {"E", "1", "5", "1"}},
         0,
         0,
         {{"A", "1", "5", "6"}, {"B", "1", "5", "5"}, {"C", "1", "5", "4"}, {"D", "1", "5", "3"}},
         {"5", "25", "1"}},
    };
    for (const CasArmure& c : cas) {
        SCOPED_TRACE(c.titre);
        ouvreModele(false);
        // The equipment grid is cut back to one row before this case's objects are added.
        f.vsEquip().setRows(1);
        for (const Objet& o : c.objets)
            ligneEquip({{0, o.nom}, {12, o.malus}, {13, o.echec}, {14, o.cap}});
        f.ModifDons.ReductionEchecSorts = c.reduction;
        f.ModifDons.BonusDexMax = c.augmentation;
        exports::ecritArmure(f, *d);
        // Lines beyond the case's expected list must come out empty in all four columns.
        for (int l = 1; l <= 4; ++l) {
            const auto attendu = l <= int(c.lignes.size()) ? c.lignes[size_t(l - 1)]
                                                           : std::array<const char*, 4>{"", "", "", ""};
            int i = 0;
            for (const char* racine : {"ArmureNom", "ArmureMalus", "ArmureEchecSort", "Armurebonusdextmax"}) {
                const QString nom = QString::fromLatin1(racine) + QString::number(l);
                EXPECT_EQ(d->bookmark(nom).text(), QString::fromUtf8(attendu[size_t(i++)]))
                    << nom.toStdString();
            }
        }
        EXPECT_EQ(signet("ArmureMalusTotal"), QString::fromLatin1(c.totaux[0]));
        EXPECT_EQ(signet("ArmureEchecSortTotal"), QString::fromLatin1(c.totaux[1]));
        EXPECT_EQ(signet("ArmurebonusdextmaxTotal"), QString::fromLatin1(c.totaux[2]));
    }
}

// 30000 + 30000 = 60000, which is more than an int16_t can hold, so summing the penalties throws.
TEST_F(SectionsFiche, ArmourTotalBeyondSixteenBitsFails) {
    ligneEquip({{0, "A"}, {12, "30000"}});
    ligneEquip({{0, "B"}, {12, "30000"}});
    EXPECT_THROW(exports::ecritArmure(f, *d), vb::Error);
}

// A parrying shield is a feat row whose column 6 reads "Bouclier de parade". With it, the shield
// bonus 2 also counts in both touch variants; without it they show 0. The flat-footed shield and
// the parry bonus are the same in both cases.
TEST_F(SectionsFiche, ArmourClassVariantsAndTheParryingShield) {
    for (bool parade : {true, false}) {
        SCOPED_TRACE(parade);
        ouvreModele(false);
        f.vsDon().setRows(parade ? 2 : 1);
        if (parade) f.vsDon().setTextMatrix(1, 6, QStringLiteral("Bouclier de parade"));
        f.fldnCaContact().setText(QStringLiteral("14"));
        f.fldnCaContactIntangible().setText(QStringLiteral("16"));
        f.fldnCaDepourvuContact().setText(QStringLiteral("12"));
        f.fldnCaDepourvuContactIntangible().setText(QStringLiteral("13"));
        f.fldnCaDepourvu().setText(QStringLiteral("15"));
        f.fldstrCATexte().setText(QStringLiteral("+2 contre les géants"));
        f.InfoPerso.CATotale = 19;
        f.ModifDons.CABouclier = 2;
        f.ModifDons.CAParade = 1;
        exports::ecritArmure(f, *d);
        // The touch bookmarks join the touch value and the intangible value as
        // "touch(intangible)", for example "14(16)".
        EXPECT_EQ(signet("CAContreAttContact"), QStringLiteral("14(16)"));
        EXPECT_EQ(signet("CADepourvuAttContact"), QStringLiteral("12(13)"));
        EXPECT_EQ(signet("CAFinal"), QStringLiteral("19"));
        EXPECT_EQ(signet("CADepourvuFinal"), QStringLiteral("15"));
        EXPECT_EQ(signet("SgnBonusTexteCA"), QStringLiteral("+2 contre les géants"));
        EXPECT_EQ(signet("CADepourvuBouclier"), QStringLiteral("2"));
        EXPECT_EQ(signet("CAContactBouclier"), parade ? QStringLiteral("2") : QStringLiteral("0"));
        EXPECT_EQ(signet("CADepourvuContactBouclier"), parade ? QStringLiteral("2") : QStringLiteral("0"));
        EXPECT_EQ(signet("CADepourvuContactParade"), QStringLiteral("1"));
    }
}

// The rest is the total minus the Dexterity bonus: 6 - 2 = 4, 3 - (-1) = 4 and 1 - 3 = -2.
TEST_F(SectionsFiche, InitiativeSplitsIntoDexterityAndTheRest) {
    const std::array<const char*, 3> cas[] = {
        {"6", "2", "4"}, {"3", "3", "0"}, {"3", "-1", "4"}, {"1", "3", "-2"}};
    for (const auto& [total, dex, reste] : cas) {
        SCOPED_TRACE(total);
        ouvreModele(true);
        f.fldnInitiativeTotal().setText(QString::fromLatin1(total));
        f.FldnBonusDex().setText(QString::fromLatin1(dex));
        exports::ecritResistances(f, *d);
        EXPECT_EQ(signet("InitiativeDexEq"), QString::fromLatin1(dex));
        EXPECT_EQ(signet("InitiativeDon"), QString::fromLatin1(reste));
        EXPECT_EQ(signet("InitiativeTotal"), QString::fromLatin1(total));
    }
    // A box that holds no number stops the section before the initiative.
    ouvreModele(true);
    // The Dexterity box still holds "3" from the last case. It is written before the empty total
    // fails, which is why "InitiativeDexEq" reads "3" while "InitiativeDon" stays empty.
    f.fldnInitiativeTotal().setText(QString());
    EXPECT_THROW(exports::ecritResistances(f, *d), vb::Error);
    EXPECT_EQ(signet("InitiativeDexEq"), QStringLiteral("3"));
    EXPECT_EQ(signet("InitiativeDon"), QString());
}

TEST_F(SectionsFiche, ResistancesAttacksAndNameAreTheSheetsTexts) {
    // Box i gets i × 5, so the expected values point to the box index: "ResistanceAcide" 0 is box
    // 0, "ResistanceSon" 20 is box 4, and "ResistanceDegat" 30 is box 6.
    for (int i = 0; i < 7; ++i)
        f.fldnR(i).setText(QString::number(i * 5));
    f.fldstrRDegats().setText(QStringLiteral("5/magie"));
    f.fldnInfo(2).setText(QStringLiteral("Vision nocturne"));
    f.fldstrJSTexte().setText(QStringLiteral("+2 contre les poisons"));
    f.InfoPerso.BBA = 6;
    f.fldnLutte().setText(QStringLiteral("+9"));
    f.fldnContact().setText(QStringLiteral("+9/+4"));
    f.fldnDistance().setText(QStringLiteral("+8/+3"));
    f.fldnInitiativeTotal().setText(QStringLiteral("2"));
    f.FldnBonusDex().setText(QStringLiteral("2"));
    f.fldstrnom().setText(QStringLiteral("L'Ombre"));
    exports::ecritResistances(f, *d);
    EXPECT_EQ(signet("ResistanceAcide"), QStringLiteral("0"));
    EXPECT_EQ(signet("ResistanceSon"), QStringLiteral("20"));
    EXPECT_EQ(signet("ResistanceDegat"), QStringLiteral("30"));
    EXPECT_EQ(signet("ResistanceDegatTexte"), QStringLiteral("5/magie"));
    EXPECT_EQ(signet("VisionTexte"), QStringLiteral("Vision nocturne"));
    EXPECT_EQ(signet("SgnBonusTexteJS"), QStringLiteral("+2 contre les poisons"));
    EXPECT_EQ(signet("AttaqueBase"), QStringLiteral("6"));
    EXPECT_EQ(signet("AttaqueContact"), QStringLiteral("+9/+4"));
    EXPECT_EQ(signet("AttaqueDistant"), QStringLiteral("+8/+3"));
    EXPECT_EQ(signet("NomPersonnage"), QStringLiteral("L'Ombre"));
    // The class abilities start on the line after the bookmark, even when there are none.
    EXPECT_TRUE(d->text().contains(QStringLiteral("Capacités de classe : \r\r")));
    // The template is reopened because the first write has already filled the class-abilities
    // line.
    ouvreModele(false);
    f.fldstrCapaciteClasse().setText(QStringLiteral("Attaque sournoise +2d6"));
    exports::ecritResistances(f, *d);
    EXPECT_TRUE(d->text().contains(QStringLiteral("Capacités de classe : \rAttaque sournoise +2d6\r")));
}

// Through the export frame: a template without "CAParade" ends the export at that bookmark.
TEST_F(SectionsFiche, AMissingBookmarkStopsTheExportThere) {
    // Two throwaway folders serve as the program and configuration locations. Both "feuille" and
    // "Feuille" are made because the template is read from one and the result is written to the
    // other, and on a case-sensitive file system these are distinct folders.
    QTemporaryDir programme, config;
    ASSERT_TRUE(QDir(programme.path()).mkpath(QStringLiteral("feuille")));
    ASSERT_TRUE(QDir(programme.path()).mkpath(QStringLiteral("Feuille")));
    OptionsModele o;
    o.signetAbsent = QStringLiteral("CAParade");
    paquetModele(o).write(programme.filePath(QStringLiteral("feuille/PersoVierge.docx")));
    ui::DialoguesScriptes dialogues;
    // A fixed clock and scripted random numbers keep the application's run repeatable.
    vb::FixedClock horloge{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};
    shell::SystemeEnregistre systeme;
    exports::DemandeWord demande;
    demande.cheminResultat = programme.filePath(QStringLiteral("Feuille/Aël.docx"));
    exports::SectionsWord sections;
    exports::brancheSectionsFiche(sections, f);
    f.ModifDons.CAIntuition = 3;
    f.ModifDons.CAEsquive = 4;
    // The export reports failure, shows exactly one "Erreur automation word " message, and opens
    // no document.
    EXPECT_FALSE(exports::exporteWord(app, systeme, demande, sections));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.startsWith(QStringLiteral("Erreur automation word ")));
    EXPECT_TRUE(systeme.ouvertures.empty());
    // The parts before the missing one are written, none after it.
    d = word::Document::open(programme.filePath(QStringLiteral("feuille/PersoVierge.docx")));
    EXPECT_THROW(exports::ecritSauvegardes(f, *d), vb::Error);
    EXPECT_EQ(signet("CAIntuition"), QStringLiteral("3"));
    EXPECT_EQ(signet("CAEsquive"), QString());
}

} // namespace
