// Spells per day changed by feats, bonus spells and specialist slots.
#include "spells/FixtureSorts.h"

namespace {

using testsorts::Sorts;

// Sets up a wizard progression at levels 7, 9 and 20, bonus rows for modifiers -1 to 12, a Lyric
// thaumaturge class with no progression, and Int 30 and Sag 14, which single cases override.
class ParJour : public Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        parJour(QStringLiteral("Magicien"), 7, {4, 4, 3, 2, 1});
        parJour(QStringLiteral("Magicien"), 9, {4, 4, 3, 3, 2, 1});
        parJour(QStringLiteral("Magicien"), 20, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
        // Modifier m gives m bonus spells at each of levels 1 to 9 and none at level 0. With Int
        // 16 (+3), a level-9 wizard's bonus row reads 0|3|3|3|3|3.
        for (int m = -1; m <= 12; ++m)
            bonus(m, {0, m, m, m, m, m, m, m, m, m});
        classe(QStringLiteral("Lyric thaumaturge"), {}, {}, {}, false);
        f().InfoPerso.Race = QStringLiteral("Humain");
        carac(QStringLiteral("Int"), 30);
        carac(QStringLiteral("Sag"), 14);
    }
    // One row of the block over spell levels 0 to 10, cells joined by "|".
    QString rangee(int decalage) {
        QStringList l;
        for (int c = 1; c <= 11; ++c)
            l << f().vsNivSort().TextMatrix(1 + decalage, c);
        return l.join(u'|');
    }
};

// Worked cases against the base 4|4|3|3|2|1: a focused specialist loses one spell per level and
// gets 3 specialist slots, and greater arcana empties the top level. Thaumaturge levels with Sorts
// en bonus add one at levels 1 to 4. Apprenti prodige adds one at level 2, and generalist magic at
// level 7 adds one at level 4, the last level before the first empty one.
TEST_F(ParJour, FeatsChangeTheSpellsPerDay) {
    struct Cas {
        const char* nom;
        int niveau, total;
        const char16_t* ecole;
        std::vector<std::pair<const char16_t*, const char16_t*>> dons;
        const char16_t* parJour;  // row "Nb sorts/jour"
        const char16_t* speciaux; // row "Spé/Dom"
    } cas[] = {
        {"none", 9, 9, u"", {}, u"4|4|3|3|2|1|||||", u"||||||||||"},
        {"focused specialist",
         9,
         9,
         u"Evocation",
         {{u"Focused specialist", u""}},
         u"3|3|2|2|1|0|||||",
         u"3|3|3|3|3|3|||||"},
        {"specialist", 9, 9, u"Evocation", {}, u"4|4|3|3|2|1|||||", u"1|1|1|1|1|1|||||"},
        {"generalist", 9, 9, u"Généraliste", {}, u"4|4|3|3|2|1|||||", u"||||||||||"},
        {"greater arcana: magic power",
         9,
         9,
         u"",
         {{u"Grand arcane", u"Puissance magique"}},
         u"4|4|3|3|2|0|||||",
         u"||||||||||"},
        {"extra slot of level 7",
         9,
         9,
         u"",
         {{u"Emplacement de sort supplémentaire", u"7"}},
         u"4|4|3|3|2|1||1|||",
         u"||||||||||"},
        {"extra slot, no number",
         9,
         9,
         u"",
         {{u"Emplacement de sort supplémentaire", u"sept"}},
         u"4|4|3|3|2|1|||||",
         u"||||||||||"},
        {"bonus spells with 5 levels of lyric thaumaturge",
         9,
         14,
         u"",
         {{u"Sorts en bonus", u""}},
         u"4|5|4|4|3|1|||||",
         u"||||||||||"},
        {"prodigy apprentice", 9, 9, u"", {{u"Apprenti prodige", u""}}, u"4|4|4|3|2|1|||||", u"||||||||||"},
        {"generalist magic: the level before the first empty one",
         7,
         7,
         u"",
         {{u"Magie Généraliste", u""}},
         u"4|4|3|2|2||||||",
         u"||||||||||"},
        {"two epic slots of level 10",
         20,
         21,
         u"",
         {{u"Science de l'emplacement de sort_10", u""}, {u"Science de l'emplacement de sort_10", u""}},
         u"4|4|4|4|4|4|4|4|4|4|2",
         u"||||||||||"},
        {"epic slots below level 21",
         20,
         20,
         u"",
         {{u"Science de l'emplacement de sort_10", u""}},
         u"4|4|4|4|4|4|4|4|4|4|",
         u"||||||||||"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Clears the previous case's feats and keeps the header row.
        f().vsDon().setRows(1);
        for (const auto& [regle, parametre] : c.dons)
            don(QString::fromUtf16(regle), QString::fromUtf16(parametre));
        boite(0, QStringLiteral("Magicien"), c.niveau);
        // The second box gets the thaumaturge only in the bonus-spells case. In the epic case it
        // stays an empty class with 1 level, so the total of 21 comes without another casting
        // class.
        boite(1, c.total > c.niveau && c.niveau != 20 ? QStringLiteral("Lyric thaumaturge") : QString(),
              c.total - c.niveau);
        f().InfoPerso.NiveauTotal = int16_t(c.total);
        f().InfoPerso.EcoleSpecialisation = QString::fromUtf16(c.ecole);
        construit(QStringLiteral("Magicien"));
        EXPECT_EQ(rangee(3), QString::fromUtf16(c.parJour));
        EXPECT_EQ(rangee(5), QString::fromUtf16(c.speciaux));
        // No case opens a dialog, the unparsable slot parameter included.
        EXPECT_TRUE(dialogues.messages.empty());
    }
}

// With Int 16 (+3), two Prodige magique feats raise each level from 3 to 5, and Perspicacité
// angélique adds the Sag 14 row (+2), which also reaches 5.
TEST_F(ParJour, BonusSpellsByTheAbilityAndTheFeats) {
    struct Cas {
        const char* nom;
        int intelligence;
        std::vector<const char16_t*> dons;
        const char16_t* bonus; // row "Bonus carac", levels 0 to 10
    } cas[] = {
        {"modifier +3", 16, {}, u"0|3|3|3|3|3|||||"},
        {"two magical prodigies", 16, {u"Prodige magique", u"Prodige magique"}, u"0|5|5|5|5|5|||||"},
        {"angelic insight adds the Wisdom row", 16, {u"Perspicacité angélique"}, u"0|5|5|5|5|5|||||"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().vsDon().setRows(1);
        for (const char16_t* d : c.dons)
            don(QString::fromUtf16(d));
        carac(QStringLiteral("Int"), c.intelligence);
        boite(0, QStringLiteral("Magicien"), 9);
        construit(QStringLiteral("Magicien"));
        EXPECT_EQ(rangee(4), QString::fromUtf16(c.bonus));
    }
}

// The page keeps the progression and bonus rows between builds: a change of the rules shows at the next one.
TEST_F(ParJour, ARebuildShowsTheChangedRules) {
    boite(0, QStringLiteral("Magicien"), 9);
    carac(QStringLiteral("Int"), 16);
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(rangee(3), QStringLiteral("4|4|3|3|2|1|||||"));
    EXPECT_EQ(rangee(4), QStringLiteral("0|3|3|3|3|3|||||"));
    // Level 1 of the level-9 row becomes 6 and level 2 of the +3 bonus row becomes 7; the rebuild
    // must show both rather than values kept from the first build.
    regles().execute(QStringLiteral("UPDATE ClasseProgression SET s_n_1 = 6 WHERE classe = 'Magicien' AND niveau = 9"));
    regles().execute(QStringLiteral("UPDATE ModificateurCaracSortBonus SET sort_2 = 7 WHERE Modificateur = 3"));
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(rangee(3), QStringLiteral("4|6|3|3|2|1|||||"));
    EXPECT_EQ(rangee(4), QStringLiteral("0|3|7|3|3|3|||||"));
    // A row gone: no block for the class, or the bonus row missing.
    regles().execute(QStringLiteral("DELETE FROM ModificateurCaracSortBonus WHERE Modificateur = 3"));
    construit(QStringLiteral("Magicien"));
    // The missing bonus row yields exactly one message.
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages.front().texte, QStringLiteral("Le bonus de caracteristique n'est pas parametré"));
}

} // namespace
