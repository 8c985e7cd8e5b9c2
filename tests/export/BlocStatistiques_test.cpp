// The lines of the text stat block, each from the sheet's boxes and grids.
#include "export/FixtureExport.h"
#include "platform/ui/Grille.h"

namespace testexport {

namespace {
// Turns a UTF-16 literal into a QString, so accented expected texts can be written directly.
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
// Lines of the stat block by number, counted from 1.
constexpr int LigneAttaque = 9, LigneOutrance = 10, LigneAttaquesSpeciales = 12, LigneParticularites = 13,
              LigneCompetences = 16, LigneDons = 17;
} // namespace

// Each Attaque holds the name, attack bonus, damage bonus, critical, damage dice, extra damage,
// range and group code. A range of "0" or "" gives "corps à corps"; "120" or "30" gives
// "distance". The attack line shows only the first bonus (+7 of "+7/+2"), while the full attack
// line shows all of it.
TEST_F(FixtureExport, AttackAndFullAttackLinesFollowTheGroupCodes) {
    remplitGuerrierMagicien();
    const Attaque epee{s(u"Epée"), s(u"+7/+2"), s(u"3"), s(u"(19,x2)"), s(u"1d8"), {}, s(u"0"), s(u"1")};
    // The dagger's critical text "xxxx(20-20)x2" does not appear in its entries, and its damage
    // bonus of -1 becomes "1d4-1".
    const Attaque dague{s(u"Dague"), s(u"+5/+0"), s(u"-1"), s(u"xxxx(20-20)x2"), s(u"1d4"), {}, {}, s(u"1")};
    // The padded bonus " +6 " is written as +6, and the extra damage is added after " et " with
    // its leading blank kept, which gives two spaces.
    const Attaque arc{s(u"Arc"), s(u" +6 "),     s(u"0"),   s(u"(20,x3)"),
                      s(u"1d8"), s(u" 1d6 feu"), s(u"120"), s(u"3")};
    const Attaque morsure{s(u"Morsure"), s(u"+2"), {}, s(u"(20,x2)"), s(u"1d6"), {}, s(u""), s(u"2")};
    const Attaque griffe{s(u"Griffe"), s(u"+4"), s(u"1"), s(u"(20,x2)"), s(u"1d3"), {}, s(u"0"), s(u"-1")};
    const Attaque deluge{s(u"Arc 'Déluge'"), s(u"+4"), s(u"0"),  s(u"(20,x3)"),
                         s(u"1d8"),          {},       s(u"30"), s(u"4")};
    const QString eEpee = s(u"Epée(+7 corps à corps,1d8+3/(19,x2))");
    const QString eEpeeOutrance = s(u"Epée(+7/+2 corps à corps,1d8+3/(19,x2))");
    const QString eDague = s(u"Dague(+5 corps à corps,1d4-1)");
    const QString eDagueOutrance = s(u"Dague(+5/+0 corps à corps,1d4-1)");
    const QString eArc = s(u"Arc(+6 distance,1d8 et  1d6 feu/(20,x3))");
    // An unreadable damage bonus loses the whole damage text, dice included.
    const QString eMorsure = s(u"Morsure(+2 corps à corps,/(20,x2))");
    const QString eGriffe = s(u"Griffe(+4 corps à corps,1d3+1/(20,x2))");
    const QString eDeluge = s(u"Arc 'Déluge'(+4 distance,1d8/(20,x3))");
    const struct {
        const char* cas;
        std::vector<Attaque> lignes;
        QString attaque, outrance;
    } cas[] = {
        {"1/1/3",
         {epee, arc, dague},
         eEpee + s(u"; ou ") + eArc + s(u"; ou ") + eDague,
         eEpeeOutrance + eDagueOutrance + s(u"; ou ") + eArc},
        {"first code 2", {morsure, arc}, eArc, s(u", et ") + eMorsure + s(u"; ou ") + eArc},
        {"-1 and 4", {deluge, griffe, epee}, eEpee, eGriffe + eEpeeOutrance + s(u"; ou ") + eDeluge},
        {"none", {}, QString(), QString()},
    };
    // Each case replaces the attack grid, and the line constants count from 1, hence the -1 when
    // indexing.
    for (const auto& c : cas) {
        remplitAttaques(c.lignes);
        const QStringList lignes = lignesTexte();
        EXPECT_TEXTE(lignes.at(LigneAttaque - 1), s(u"Attaque :\t\t\t") + c.attaque) << c.cas;
        EXPECT_TEXTE(lignes.at(LigneOutrance - 1), s(u"Attaque à outrance :\t\t") + c.outrance) << c.cas;
    }
}

TEST_F(FixtureExport, TheFullAttackLeavesTheAttackGridSortedOnItsGroups) {
    remplitGuerrierMagicien();
    // With group codes 3, 1 and -1, the sorted order is C (-1), A (1), B (3).
    remplitAttaques({{s(u"B"), {}, s(u"0"), {}, {}, {}, {}, s(u"3")},
                     {s(u"A"), {}, s(u"0"), {}, {}, {}, {}, s(u"1")},
                     {s(u"C"), {}, s(u"0"), {}, {}, {}, {}, s(u"-1")}});
    // Only the export's side effect on the grid matters here, so the returned lines are dropped.
    lignesTexte();
    const ui::Grille& g = fiche.vsEquip();
    EXPECT_TEXTE(g.TextMatrix(0, 0), s(u"Nom       "));
    QStringList ordre;
    for (int r = 1; r < g.Rows(); ++r)
        ordre << g.TextMatrix(r, 0);
    EXPECT_TEXTE(ordre.join(u','), s(u"C,A,B"));
    // After the export, the grid's current column is left at 21.
    EXPECT_EQ(g.Col(), 21);
}

TEST_F(FixtureExport, SpecialAbilitiesListTheFeatGridResistancesAndVision) {
    remplitGuerrierMagicien();
    ui::Grille& dons = fiche.vsDon();
    // Column 12 of the feat grid holds the category. With no row marked "Attaque spéciale", that
    // line is written as a blank and a dash.
    dons.setTextMatrix(3, 12, QString());
    // Resistance 2 gives "résistance au feu(10)", while resistance 6 with the damage text gives
    // "réduction des dégâts(5/magie)". The senses box is appended after them.
    fiche.fldnR(2).setText(s(u"10"));
    fiche.fldnR(6).setText(s(u"5"));
    fiche.fldstrRDegats().setText(s(u"magie"));
    fiche.fldnInfo(2).setText(s(u"V"));
    QStringList lignes = lignesTexte();
    EXPECT_TEXTE(lignes.at(LigneAttaquesSpeciales - 1), s(u"Attaques spéciales :\t\t -"));
    EXPECT_TEXTE(lignes.at(LigneParticularites - 1),
                 s(u"Particularités :\t\trésistance au feu(10), réduction des dégâts(5/magie), V"));

    dons.setTextMatrix(1, 12, s(u"Attaque spéciale"));
    dons.setTextMatrix(2, 12, s(u"Attaque spéciale"));
    dons.setTextMatrix(3, 12, s(u"Particularité"));
    // Resistances of 0 are left out, and an emptied senses box adds nothing, so only the feat row
    // marked "Particularité" remains.
    for (int k = 0; k < 7; ++k)
        fiche.fldnR(k).setText(s(u"0"));
    fiche.fldnInfo(2).setText(QString());
    lignes = lignesTexte();
    EXPECT_TEXTE(lignes.at(LigneAttaquesSpeciales - 1),
                 s(u"Attaques spéciales :\t\tAttaque en puissance,  Vigilance "));
    EXPECT_TEXTE(lignes.at(LigneParticularites - 1), s(u"Particularités :\t\tVision nocturne"));
}

// Each special quality once: a sense the feat rows already name (a half-elf's "Vision nocturne", given by a
// race feat that also fills the senses box) is not repeated, nor is a feat listed twice; the rest of the
// senses box stays.
TEST_F(FixtureExport, SpecialQualitiesNameEachQualityOnce) {
    const struct {
        const char* quoi;
        std::vector<const char16_t*>
            qualites; // feat rows of the category, after the fixture's Vision nocturne
        const char16_t* sens;
        const char16_t* attendu;
    } cas[] = {
        {"a half-elf", {u"Immunité sommeil"}, u"Vision nocturne ", u"Vision nocturne, Immunité sommeil"},
        {"darkvision before the sense",
         {},
         u"Vision dans le noir 18 m, Vision nocturne, Odorat",
         u"Vision nocturne, Vision dans le noir 18 m, Odorat"},
        {"a sense written otherwise", {}, u"vision NOCTURNE", u"Vision nocturne"},
        {"a feat listed twice", {u" Vision nocturne", u"Odorat"}, u"Odorat", u"Vision nocturne, Odorat"},
        {"senses the list does not name",
         {},
         u"Perception des vibrations 18 m",
         u"Vision nocturne, Perception des vibrations 18 m"},
        // nothing after the last quality: no separator left hanging
        {"an empty senses box", {u"Immunité sommeil"}, u"", u"Vision nocturne, Immunité sommeil"},
        {"a senses box of blanks", {}, u" ", u"Vision nocturne"},
    };
    // The fixture is refilled for each case, so rows added by one case do not reach the next.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        remplitGuerrierMagicien();
        ui::Grille& dons = fiche.vsDon();
        // Each quality is appended as a new last row, with its name in column 0 and its category
        // in column 12.
        for (const char16_t* q : c.qualites) {
            const int r = dons.Rows();
            dons.setRows(r + 1);
            dons.setTextMatrix(r, 0, s(q));
            dons.setTextMatrix(r, 12, s(u"Particularité"));
        }
        fiche.fldnInfo(2).setText(s(c.sens));
        const QStringList lignes = lignesTexte();
        EXPECT_TEXTE(lignes.at(LigneParticularites - 1), s(u"Particularités :\t\t") + s(c.attendu));
    }
}

// A feature that grows by steps is named by its highest step, once, whatever the grid's order (a lookup sorts
// it on the keys): the senses box's blindsense, written otherwise, is not named again.
TEST_F(FixtureExport, SpecialQualitiesNameTheLastStepOfAFeatureOnce) {
    remplitGuerrierMagicien();
    ui::Grille& dons = fiche.vsDon();
    // The 9 m step is added after the 18 m step, so grid order alone would not pick the highest.
    // Column 6 holds the key, and its number after the underscore is the step.
    for (const auto& [nom, cle] : {std::pair{u"Perception aveugle (18 m)", u"Perception aveugle_18"},
                                   std::pair{u"Perception aveugle (9 m)", u"Perception aveugle_9"}}) {
        const int r = dons.Rows();
        dons.setRows(r + 1);
        dons.setTextMatrix(r, 0, s(nom));
        dons.setTextMatrix(r, 6, s(cle));
        dons.setTextMatrix(r, 12, s(u"Particularité"));
    }
    fiche.fldnInfo(2).setText(s(u"Vision dans le noir 18 m, Perception aveugle 18 m, Vision nocturne"));
    // The fixture's Vision nocturne comes first, then the highest step, then whatever part of the
    // senses box no feat row already names.
    EXPECT_TEXTE(lignesTexte().at(LigneParticularites - 1),
                 s(u"Particularités :\t\tVision nocturne, Perception aveugle (18 m), Vision dans le noir 18 m"));
}

TEST_F(FixtureExport, SkillsAndFeatsListWhatTheRulesAsk) {
    remplitGuerrierMagicien();
    // Column 8 of every feat row set to "Inconnu" (below) removes each feat from the list, which
    // is then written as a blank and a dash, as for special attacks.
    fiche.vsDon().setTextMatrix(1, 5, QString());
    fiche.vsDon().setTextMatrix(2, 5, s(u"-1"));
    QStringList lignes = lignesTexte();
    EXPECT_TEXTE(lignes.at(LigneCompetences - 1),
                 s(u"Compétences :\t\t\tConcentration(5) +6, Détection() +2, "
                   u"Escalade(4) +7, Fouille() +4, Perception auditive() 0"));
    EXPECT_TEXTE(lignes.at(LigneDons - 1), s(u"Dons :\t\t\t\tAttaque en puissance (S), Vigilance (S)"));
    for (int r = 1; r < fiche.vsDon().Rows(); ++r)
        fiche.vsDon().setTextMatrix(r, 8, s(u"Inconnu"));
    lignes = lignesTexte();
    EXPECT_TEXTE(lignes.at(LigneDons - 1), s(u"Dons :\t\t\t\t -"));
}

TEST_F(FixtureExport, MagicLineOfAThirdLevelWizard) {
    remplitGuerrierMagicien();
    ui::Grille& niv = fiche.vsNivSort();
    // Rows 3 and 7 of the spell level grid feed the DC and the known spells, and range cell (1,1)
    // gives the caster level of 3.
    niv.setTextMatrix(3, 1, s(u"13"));
    niv.setTextMatrix(3, 2, s(u"14"));
    niv.setTextMatrix(7, 3, s(u"2"));
    fiche.vsPortee().setTextMatrix(1, 1, s(u"3"));
    const QStringList lignes = lignesTexte();
    // The magic section's position depends on the lines before it, so it is found by its heading;
    // ASSERT_GT also rejects -1, the value when the heading is missing.
    const int titre = int(lignes.indexOf(s(u"Magie et pouvoirs magiques")));
    ASSERT_GT(titre, 0);
    EXPECT_TEXTE(
        lignes.at(titre + 1),
        s(u"Sort de Magicien (DD 13 plus le niveau du sort, sort connu 4/3/2, niveau 3 de lanceur de sort)"));
    EXPECT_TEXTE(lignes.at(titre + 2), QString());
}

TEST_F(FixtureExport, MagicSectionGroupsAndItsAbsence) {
    remplitGuerrierMagicien();
    ui::Grille& niv = fiche.vsNivSort();
    // A second caster without a save DC, its spells per day with a gap.
    niv.setRows(15);
    // Row 8 opens a second caster block in the spell level grid, which gives the second line after
    // the heading.
    niv.setTextMatrix(8, 0, s(u"Ensorceleur"));
    niv.setTextMatrix(10, 2, s(u"-"));
    niv.setTextMatrix(14, 1, s(u"5"));
    niv.setTextMatrix(14, 3, s(u"2"));
    fiche.vsPortee().setRows(3);
    fiche.vsPortee().setTextMatrix(2, 1, s(u"1"));
    QStringList lignes = lignesTexte();
    const int titre = int(lignes.indexOf(s(u"Magie et pouvoirs magiques")));
    ASSERT_GT(titre, 0);
    EXPECT_TEXTE(lignes.at(titre + 2), s(u"Sort de Ensorceleur (DD - 52, niveau 1 de lanceur de sort)"));

    // Leaving only a non-caster row removes the whole magic section, so the line after the feats
    // is empty and the enchantment bonus line follows it.
    niv.setRows(2);
    niv.setTextMatrix(1, 0, s(u"Objet magique"));
    lignes = lignesTexte();
    EXPECT_EQ(lignes.indexOf(s(u"Magie et pouvoirs magiques")), -1);
    EXPECT_TEXTE(lignes.at(LigneDons), QString());
    EXPECT_TEXTE(lignes.at(LigneDons + 1), s(u"+2 contre les enchantements."));
}

TEST_F(FixtureExport, TheExportLeavesTheFeatEffectsAsItFoundThem) {
    remplitGuerrierMagicien();
    // CADivers is set to a non-default value, so that restoring a reset value could not pass by
    // chance.
    fiche.ModifDons.CADivers = 1;
    const rules::ModifDons avant = fiche.ModifDons;
    const QByteArray premier = lit(exporte(4).chemin);
    EXPECT_EQ(appelsRemp, 9); // once per class box, then the page the user had
    EXPECT_TRUE(fiche.ModifDons == avant);
    // A second export gives the same bytes as the first, so the first export left nothing behind
    // that changes the next.
    EXPECT_EQ(lit(exporte(4).chemin), premier);
    EXPECT_TRUE(fiche.ModifDons == avant);
    // Even when a rebuild fails half-way.
    const impression::RempNbSort echoue = [this](const QString&) {
        fiche.ModifDons.CADivers += 2;
        throw vb::Error(vb::err::TypeMismatch);
    };
    exporte(4, echoue);
    EXPECT_TRUE(fiche.ModifDons == avant);
}

TEST_F(FixtureExport, EachCasterClassIsListedOnceByItsWholeName) {
    remplitGuerrierMagicien();
    // Boxes 2 and 4 name the wizard in different cases, and box 3 adds a bard. Each caster class
    // must be written once, compared without regard to case.
    fiche.fldstrClasse(2).setText(s(u"magicien"));
    fiche.fldstrClasse(3).setText(s(u"Barde"));
    fiche.fldstrClasse(4).setText(s(u"Magicien"));
    const impression::RempNbSort remp = [this](const QString& classe) {
        rempGuerrierMagicien(classe);
        if (classe != s(u"Barde")) return;
        ui::Grille& g = fiche.vsSortListe(1);
        g.setRows(4);
        g.setTextMatrix(1, 0, s(u"Barde"));
        g.setTextMatrix(2, 0, s(u"Niveau 0"));
        g.setTextMatrix(3, 0, s(u"Berceuse"));
        // The blanks around the uses per day are trimmed inside the parentheses of the spell's
        // entry.
        g.setTextMatrix(3, 6, s(u" 3 fois par jour "));
    };
    // The wizard's list holds "barde" as part of a spell's name: the bard is still written.
    fiche.vsSortListe(1).setCols(8);
    // After the normal fill, the wizard's list gets a spell whose name contains "barde". This
    // checks that a class is matched by its whole name and not by part of a spell name.
    const QStringList lignes = lignesTexte([&](const QString& classe) {
        remp(classe);
        if (classe.compare(s(u"Magicien"), Qt::CaseInsensitive) == 0)
            fiche.vsSortListe(1).setTextMatrix(3, 0, s(u"Lumière du barde"));
    });
    EXPECT_EQ(lignes.count(s(u"Magicien\t\t\t\t")), 1);
    EXPECT_EQ(lignes.count(s(u"Barde\t\t\t\t")), 1);
    EXPECT_EQ(lignes.count(s(u"Berceuse (3 fois par jour)\t\t\t\t")), 1);
    // The file ends with an empty line, so the bard's spell is the second line from the end.
    EXPECT_TEXTE(lignes.last(), QString());
    EXPECT_TEXTE(lignes.at(lignes.size() - 2), s(u"Berceuse (3 fois par jour)\t\t\t\t"));
}

TEST_F(FixtureExport, WithoutPreparedSpellsTheFileEndsWithItsHeading) {
    remplitGuerrierMagicien();
    // A fill that writes no spell lists leaves "Liste de sort :" as the last line with text,
    // followed only by the empty final line.
    const QStringList lignes = lignesTexte([](const QString&) {});
    EXPECT_TEXTE(lignes.at(lignes.size() - 2), s(u"Liste de sort :"));
    EXPECT_TEXTE(lignes.last(), QString());
}

} // namespace testexport
