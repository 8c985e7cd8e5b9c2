#include "sheet/FicheDirecte.h"

namespace {

using namespace testfiche;
using sheet::frmFichePerso;

// The armour-class parts: force effects, stacking, shields in hand or slot, the stone guard, a negative
// Dexterity.
TEST(ClasseArmure, Parts) {
    using E = std::array<const char16_t*, 4>;
    struct Cas {
        const char* cas;
        std::vector<E> bonus;
        std::function<void(frmFichePerso&)> plus;
        int scoreDex, scoreCon;
        const char16_t* attendu; // total, flat-footed, touch, flat-footed touch, the two incorporeal touches
    } cas[] = {
        {"force armour",
         {{u"Bonus Classe Armure", u"Armure", u"Armure", u"+4"},
          {u"Bonus Classe Armure", u"Alteration Armure", u"Altération", u"+1"},
          {u"Bonus Classe Armure", u"Force Armure", u"Force", u"+4"}},
         {},
         14,
         10,
         u"17 15 12 10 16 14"},
        {"deflection from a feat and an item",
         {{u"Bonus Classe Armure", u"Parade", u"Parade", u"+3"}},
         [](frmFichePerso& f) { f.ModifDons.CAParade = 2; },
         14,
         10,
         u"15 13 15 13 15 13"},
        {"two dodge bonuses",
         {{u"Bonus Classe Armure", u"Esquive", u"Esquive", u"+1"}},
         [](frmFichePerso& f) { f.ModifDons.CAEsquive = 1; },
         14,
         10,
         u"14 10 14 10 14 10"},
        {"shield in hand",
         {{u"Bonus Classe Armure", u"Bouclier", u"Bouclier", u"+1"}},
         [](frmFichePerso& f) { f.InfoPerso.BouclierEnMain = -1; },
         14,
         10,
         u"12 10 12 10 12 10"},
        {"shield bash",
         {{u"Bonus Classe Armure", u"Bouclier", u"Bouclier", u"+1"}},
         [](frmFichePerso& f) {
             f.InfoPerso.BouclierEnMain = -1;
             don(f, QStringLiteral("Science du coup de bouclier"));
         },
         14,
         10,
         u"13 11 12 10 12 10"},
        {"shield bash in a phalanx",
         {{u"Bonus Classe Armure", u"Bouclier", u"Bouclier", u"+1"}},
         [](frmFichePerso& f) {
             f.InfoPerso.BouclierEnMain = -1;
             don(f, QStringLiteral("Science du coup de bouclier"));
             don(f, QStringLiteral("Combat En Phalange"));
         },
         14,
         10,
         u"14 12 12 10 12 10"},
        {"parrying shield",
         {{u"Bonus Classe Armure", u"Bouclier", u"Bouclier", u"+2"}},
         [](frmFichePerso& f) {
             f.InfoPerso.PorteBouclier = -1;
             don(f, QStringLiteral("Bouclier de parade"));
         },
         14,
         10,
         u"14 12 14 12 14 12"},
        {"slot shield without parrying",
         {{u"Bonus Classe Armure", u"Bouclier", u"Bouclier", u"+2"}},
         [](frmFichePerso& f) { f.InfoPerso.PorteBouclier = -1; },
         14,
         10,
         u"14 12 12 10 12 10"},
        {"stone guard",
         {},
         [](frmFichePerso& f) { don(f, QStringLiteral("Garde de la pierre")); },
         12,
         18,
         u"14 10 14 10 14 10"},
        {"stone guard, weaker Constitution",
         {},
         [](frmFichePerso& f) { don(f, QStringLiteral("Garde de la pierre")); },
         14,
         12,
         u"12 10 12 10 12 10"},
        // A Dexterity penalty stays when caught flat-footed.
        {"negative Dexterity", {}, {}, 8, 10, u"9 9 9 9 9 9"},
    };
    for (const Cas& c : cas) {
        frmFichePerso f;
        Entree e;
        e.scores[1] = c.scoreDex;
        e.scores[2] = c.scoreCon;
        e.bonus = c.bonus;
        e.plus = c.plus;
        prepare(f, e);
        calcule(f);
        const QStringList ca{f.fldnCaTotal().Text(),
                             f.fldnCaDepourvu().Text(),
                             f.fldnCaContact().Text(),
                             f.fldnCaDepourvuContact().Text(),
                             f.fldnCaContactIntangible().Text(),
                             f.fldnCaDepourvuContactIntangible().Text()};
        EXPECT_TEXTE(ca.join(u' '), QString::fromUtf16(c.attendu)) << c.cas;
    }
}

// Hit points: the level times the Constitution modifier, then the history, the extras and the temporary
// points once; initiative with its tooltip.
TEST(ValeursFiche, HitPointsAndInitiative) {
    frmFichePerso f;
    Entree e;
    e.scores[1] = 16;
    e.scores[2] = 14;
    e.niveau = 5;
    e.pv = 30;
    e.bonus = {{u"Bonus PV", u"Temporaire", u"Sort", u"+5"}};
    e.dons = [](rules::ModifDons& m) { m.BonusPV = 2; };
    e.plus = [](frmFichePerso& f) {
        f.TotalObjets.BonusInitiative = 2;
        don(f, QStringLiteral("Science de l’initiative"));
    };
    prepare(f, e);
    calcule(f);
    EXPECT_TEXTE(f.fldnPointDeVie().Text(), QStringLiteral("47")); // 5 x 2 + 30 + 2 + 5
    EXPECT_TEXTE(f.fldnInitiativeTotal().Text(), QStringLiteral("9"));
    EXPECT_TEXTE(f.fldnInitiativeTotal().ToolTipText(), QStringLiteral("Dex 3 + Don(s) 6 = 9"));
}

// An incorporeal creature takes its Charisma modifier as deflection, with the remark.
TEST(ClasseArmure, IncorporealDeflectionAndRemark) {
    frmFichePerso f;
    Entree e;
    e.type = QStringLiteral("Mort-vivant");
    e.sousTypes = {QStringLiteral("Intangible")};
    e.ca = 1;
    prepare(f, e);
    f.InfoPerso.Cha = 16;
    calcule(f);
    EXPECT_EQ(f.ModifDons.CAParade, 3);
    EXPECT_EQ(f.fldnCaTotal().Text(), QStringLiteral("14")); // natural armour still counts
    EXPECT_TEXTE(f.fldstrCATexte().Text(),
                 QStringLiteral("Attention type intangible on ne compte pas l'armure "
                                "naturelle, l'armure et le bouclier à la CA."));
}

} // namespace
