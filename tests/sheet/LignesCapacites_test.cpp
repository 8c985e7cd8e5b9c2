#include "sheet/LignesCapacitesFixture.h"

#include "rules/ModifDons.h"
#include "sheet/EtapesFiche.h"

#include <set>

using testfiche::LignesCapacitesFixture;

// Texts compared as UTF-8, so that a failure shows them as texts.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace {

class LignesCapacites : public LignesCapacitesFixture {
protected:
    rules::ModifDons& m() { return f().ModifDons; }
    // Clears the record so that only what a case sets is shown.
    void efface() { rules::EffaceModifDons(m(), f().InfoRace); }
};

// Lists compared as one text a line each, so that a failure shows the differing lines.
std::string std8(const QStringList& l) {
    return l.join(u'\n').toStdString();
}

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}
QString ligne(const char16_t* s) {
    return q(s) + QStringLiteral("\r\n");
}

TEST_F(LignesCapacites, EveryLineComesOutLiterallyAndInOrder) {
    const auto attendues = attendu();
    std::set<int> numeros;
    for (const auto& l : attendues)
        numeros.insert(l.first);
    // Only the smite-evil lines that the smite-good ones exclude are missing here; the next test has them.
    EXPECT_EQ(numeros.size(), 172u);
    EXPECT_EQ(std8(lignesDe(construit())), std8(textes(attendues)));
}

TEST_F(LignesCapacites, TheFinishedTextIsShownInItsBox) {
    const QString texte = construit();
    ASSERT_FALSE(texte.isEmpty());
    for (const sheet::EtapeFiche& e : sheet::etapesFiche())
        if (e.numero == 42) e.faire(f());
    EXPECT_TEXTE(f().fldstrCapaciteClasse().Text(), texte);
}

TEST_F(LignesCapacites, SmiteEvilAloneGivesItsOwnLines) {
    m().NbChatimentBien = 0;
    m().BonusChatimentBien = 0;
    const QStringList l = lignesDe(construit());
    ASSERT_GE(l.size(), 5);
    EXPECT_EQ(std8(l.mid(l.size() - 5)),
              std8(QStringList{q(u"Nombre de châtiment du mal : 2"), q(u"Bonus châtiment : +171 aux dégâts"),
                               q(u"Bonus châtiment du Mal : +3 au toucher et +4 aux dégâts (+12 en charge)"),
                               q(u"Divers châtiment du Mal : contre les démons"),
                               q(u"Imposition des mains : 48 Pv")}));
}

TEST_F(LignesCapacites, NoFeatureAndNoFormGiveAnEmptyText) {
    efface();
    f().InfoRace.RaceForme.clear();
    f().TexteCapacites = QStringLiteral("texte du calcul précédent\r\n");
    EXPECT_TEXTE(construit(), QString());
}

TEST_F(LignesCapacites, AnUnreadableBoxDropsOnlyTheLinesThatConvertIt) {
    struct Cas {
        ui::TextBox& (sheet::frmFichePerso::*boite)();
        const char* texte;
        std::set<int> perdues;
    };
    const Cas cas[] = {
        {&sheet::frmFichePerso::FldnBonusCha, "x", {13, 50, 55, 56, 57, 65, 92, 126, 134, 155, 157, 175}},
        {&sheet::frmFichePerso::FldnBonusCon, "-", {24, 62, 115, 145, 156}},
        {&sheet::frmFichePerso::FldnBonusSag, "x", {66}},
        {&sheet::frmFichePerso::FldnBonusInt, "", {108, 109, 130}},
        {&sheet::frmFichePerso::FldnBonusFor, "fort", {44, 46, 47}},
        {&sheet::frmFichePerso::FldnBonusDex, "x", {44, 45, 47}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        ui::TextBox& b = (f().*c.boite)();
        const QString avant = b.Text();
        b.setText(QString::fromUtf8(c.texte));
        QStringList attendues;
        for (const auto& [n, t] : attendu())
            if (!c.perdues.count(n)) attendues << t;
        if (c.boite == &sheet::frmFichePerso::FldnBonusInt)
            // The ward's DC reads the box leniently: an empty box counts 0.
            attendues.replaceInStrings(QStringLiteral("protection : 19"), QStringLiteral("protection : 18"));
        if (c.boite == &sheet::frmFichePerso::FldnBonusCha)
            // The lines that copy the box's text keep it as it stands.
            attendues.replaceInStrings(QStringLiteral("+3 au toucher"), QStringLiteral("+x au toucher"))
                .replaceInStrings(QStringLiteral("kiai : +x au toucher et +3"),
                                  QStringLiteral("kiai : +x au toucher et +x"))
                .replaceInStrings(QStringLiteral("de la magie: 3"), QStringLiteral("de la magie: x"));
        EXPECT_EQ(std8(lignesDe(construit())), std8(attendues));
        b.setText(avant);
    }
}

TEST_F(LignesCapacites, SixteenBitOverflowDropsTheLineAndKeepsItsBlock) {
    struct Cas {
        int16_t bonus;
        QString cout;
    };
    for (const Cas& c : {Cas{28, QStringLiteral("31360")}, Cas{29, QString()}, Cas{-29, QString()}}) {
        efface();
        m().BonusVirtuelArme = c.bonus;
        QString attendu = QStringLiteral("Bonus virtuel de l'arme : %1\r\n").arg(c.bonus);
        if (!c.cout.isEmpty()) attendu += QStringLiteral("Cout en PX : ") + c.cout + QStringLiteral("\r\n");
        EXPECT_TEXTE(lignes(30, 31), attendu) << c.bonus;
    }
    efface();
    m().NbAuraTerreur = 10922;
    EXPECT_TEXTE(seule(28), ligne(u"Nombre d'aura de terreur : 10922 fois par jour, sur 32766 m"));
    m().NbAuraTerreur = 10923;
    EXPECT_TEXTE(seule(28), QString());
}

TEST_F(LignesCapacites, RanksThresholdsOfBardicKnowledgeAndWildEmpathy) {
    struct Cas {
        const char* rangs;
        int savoir;   // Int 1 + SavoirBardique 3 + the ranks' term
        int empathie; // Cha 3 + EmpathieSauvage 4 + the ranks' term
    };
    const Cas cas[] = {{"-16", 2, 5}, {"-15", 4, 7}, {"4", 4, 7},    {"5", 6, 9}, {"24", 6, 9},
                       {"25", 8, 11}, {"44", 8, 11}, {"45", 10, 13}, {"", 4, 7},  {"5 rangs", 6, 9}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rangs);
        competence(12, QStringLiteral("Connaissances (mystères)"), QString::fromUtf8(c.rangs));
        competence(28, QStringLiteral("Dressage"), QString::fromUtf8(c.rangs));
        EXPECT_TEXTE(seule(130), QStringLiteral("Savoir bardique : +%1\r\n").arg(c.savoir));
        EXPECT_TEXTE(seule(134), QStringLiteral("Empathie sauvage : +%1\r\n").arg(c.empathie));
    }
}

TEST_F(LignesCapacites, FeatCountsDecideTheMarks) {
    struct Cas {
        std::vector<const char16_t*> dons;
        const char16_t *l17, *l35, *l146, *l159;
    };
    const char16_t* vaincre = u"Incantation dissimulée vaincre la RM";
    const char16_t* plus2 = u"Incantation dissimulée +2 pour vaincre la RM";
    const Cas cas[] = {
        {{}, u"", u"", u"", u""},
        {{vaincre}, u" et bonus de +2 pour vaincre la RM", u"", u"", u""},
        {{plus2}, u" et bonus de +2 pour vaincre la RM", u"", u"", u""},
        {{vaincre, plus2}, u" et vaincre automatiquement la RM", u"", u"", u""},
        {{plus2, plus2}, u" et vaincre automatiquement la RM", u"", u"", u""},
        {{vaincre, plus2, vaincre}, u"", u"", u"", u""},
        {{u"incantation dissimulée vaincre la RM", u"danse sans fatigue", u"Coup sacré "},
         u"",
         u"",
         u"",
         u""},
        {{u"Danse sans fatigue", u"Improved skirmish", u"Coup sacré"},
         u"",
         u" (sans fatigue)",
         u" (+4d6 si déplacement de 6m)",
         u" (d8 contre les mauvais)"},
        {{u"Danse sans fatigue", u"Danse sans fatigue", u"Improved skirmish", u"Improved skirmish",
          u"Coup sacré", u"Coup sacré"},
         u"",
         u" (sans fatigue) (sans fatigue)",
         u" (+4d6 si déplacement de 6m) (+4d6 si déplacement de 6m)",
         u" (d8 contre les mauvais) (d8 contre les mauvais)"},
    };
    for (const Cas& c : cas) {
        videDons();
        for (const char16_t* d : c.dons)
            don(q(d));
        SCOPED_TRACE(f().vsDon().Rows());
        EXPECT_TEXTE(seule(17), q(u"Lors d'une incantation sournoise : +17 aux DD des sorts") + ligne(c.l17));
        EXPECT_TEXTE(seule(35), q(u"Nombre de danse tournante") + q(c.l35) + ligne(u": 2 par jour"));
        EXPECT_TEXTE(seule(146), q(u"Nombre de dés d'escarmouche : +2d6") + ligne(c.l146));
        EXPECT_TEXTE(seule(159), q(u"Nombre de dés sournois : +3d6") + ligne(c.l159));
    }
}

TEST_F(LignesCapacites, TheFeatSearchStartsAtTheHeadingRow) {
    videDons();
    f().vsDon().setTextMatrix(0, 6, QStringLiteral("Coup sacré"));
    EXPECT_TEXTE(seule(159), ligne(u"Nombre de dés sournois : +3d6 (d8 contre les mauvais)"));
}

TEST_F(LignesCapacites, ExtraAnimalCompanionsOneLineEach) {
    struct Cas {
        int16_t nombre;
        QStringList lignes;
    };
    const Cas cas[] = {
        {-1, {}},
        {0, {}},
        {1, {q(u"Niveau du compagnon animal 2 : 6")}},
        {2, {q(u"Niveau du compagnon animal 2 : 6"), q(u"Niveau du compagnon animal 3 : 3")}},
        {4,
         {q(u"Niveau du compagnon animal 2 : 6"), q(u"Niveau du compagnon animal 3 : 3"),
          q(u"Niveau du compagnon animal 4 : 0"), q(u"Niveau du compagnon animal 5 : -3")}},
    };
    for (const Cas& c : cas) {
        efface();
        m().NbCompagnonsSupplementaires = c.nombre;
        EXPECT_EQ(std8(lignesDe(seule(139))), std8(c.lignes)) << c.nombre;
    }
}

TEST_F(LignesCapacites, SeekerSongDcTakesTheBestPerformanceRow) {
    struct Cas {
        std::vector<std::pair<int, const char*>> representations;
        int dd;
    };
    const Cas cas[] = {
        {{{20, "3"}, {21, "7"}, {22, "5"}}, 17},
        {{{20, "0"}}, 10},
        {{}, 10},
        {{{20, "beaucoup"}, {21, "4"}}, 14},
        // After the first run of Performance rows with a positive value the scan stops.
        {{{20, "3"}, {40, "9"}}, 13},
        // A run without a positive value does not stop it.
        {{{20, "0"}, {40, "9"}}, 19},
        // Performance rows in the second grid are read too.
        {{{50, "6"}, {51, "8"}}, 18},
    };
    for (const Cas& c : cas) {
        for (int i = 0; i < 61; ++i)
            competence(i, QStringLiteral("Autre"), QString());
        for (const auto& [i, rangs] : c.representations)
            competence(i, QStringLiteral("Représentation (chant)"), QString::fromUtf8(rangs));
        EXPECT_TEXTE(seule(121), QStringLiteral("DD des chants de quêteur : %1\r\n").arg(c.dd)) << c.dd;
    }
}

TEST_F(LignesCapacites, ManoeuvresUseSizeQuadrupedAndTheBetterAbility) {
    struct Cas {
        const char *F, *D, *taille;
        int16_t quadrupede, croc, bousculade, renversement, stabilite;
        const char16_t *l44, *l45, *l46, *l47;
    };
    const Cas cas[] = {
        {"2", "3", "Moyenne", 0, 4, 0, 0, 0, u"+6 (+7)", u"+8", u"+2 (+2)", u"+2 (+3)"},
        {"2", "3", "Moyenne", -1, 4, 0, 0, 0, u"+6 (+11)", u"+8", u"+2 (+6)", u"+2 (+7)"},
        {"5", "1", "Grande", 0, 0, 4, 0, 4, u"+9 (+13)", u"+10", u"+13 (+17)", u"+9 (+13)"},
        {"-1", "-2", "Moyenne", 0, 0, 0, 0, 0, u"+-1 (+-1)", u"+3", u"+-1 (+-1)", u"+-1 (+-1)"},
        {"0", "0", "Très petite", 0, 0, 0, 0, 0, u"+-8 (+-8)", u"+-3", u"+-8 (+-8)", u"+-8 (+-8)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        efface();
        f().FldnBonusFor().setText(QString::fromUtf8(c.F));
        f().FldnBonusDex().setText(QString::fromUtf8(c.D));
        f().InfoRace.Taille = QString::fromUtf8(c.taille);
        f().InfoRace.Quadripede = c.quadrupede;
        m().ShowCrocEnJambe = m().ShowBousculade = m().ShowRenversement = -1;
        m().BonusCrocEnJambeDefense = c.croc;
        m().BonusCrocEnJambeDistance = 5;
        m().BonusBousculadeDefense = c.bousculade;
        m().BonusRenversementDefense = c.renversement;
        m().BonusStabilite = c.stabilite;
        EXPECT_TEXTE(seule(44),
                     q(u"Croc-en-jambe (défense): ") + q(c.l44).left(q(c.l44).size() - 1) + ligne(u")"));
        EXPECT_TEXTE(seule(45), q(u"Croc-en-jambe à distance : ") + ligne(c.l45));
        EXPECT_TEXTE(seule(46), q(u"Bousculade (défense): ") + ligne(c.l46));
        EXPECT_TEXTE(seule(47), q(u"Renversement (défense): ") + ligne(c.l47));
    }
    // The ranged trip is shown by its own bonus, without any flag.
    efface();
    EXPECT_TEXTE(seule(45), QString());
    m().BonusCrocEnJambeDistance = -2;
    EXPECT_FALSE(seule(45).isEmpty());
}

TEST_F(LignesCapacites, SmiteGoodAndEvilExcludeEachOther) {
    struct Cas {
        int16_t nbBien, nbMal, bien, mal, multiplicateur;
        QStringList lignes;
    };
    const Cas cas[] = {
        {1,
         2,
         0,
         0,
         0,
         {q(u"Nombre de châtiment du bien : 3"), q(u"Divers châtiment du Mal : contre les démons")}},
        {0,
         2,
         0,
         0,
         0,
         {q(u"Nombre de châtiment du mal : 2"), q(u"Divers châtiment du Mal : contre les démons")}},
        {0,
         0,
         0,
         5,
         0,
         {q(u"Bonus châtiment du Mal : +3 au toucher et +5 aux dégâts (+15 en charge)"),
          q(u"Divers châtiment du Mal : contre les démons")}},
        {0,
         0,
         0,
         5,
         1,
         {q(u"Bonus châtiment du Mal : +3 au toucher et +10 aux dégâts (+20 en charge)"),
          q(u"Divers châtiment du Mal : contre les démons")}},
        {0, 0, 2, 4, 0, {q(u"Bonus châtiment du bien : +3 au toucher et +6 aux dégâts")}},
        {0, 0, 2, 4, 1, {q(u"Bonus châtiment du bien : +3 au toucher et +12 aux dégâts")}},
        {0, 0, -1, 0, 0, {q(u"Bonus châtiment du bien : +3 au toucher et +-1 aux dégâts")}},
        // An overflow leaves the line out, the remark stays.
        {0, 0, 0, 16384, 1, {q(u"Divers châtiment du Mal : contre les démons")}},
        {32767, 1, 0, 0, 0, {q(u"Divers châtiment du Mal : contre les démons")}},
        {0, 0, 1, 0, 0, {q(u"Bonus châtiment du bien : +3 au toucher et +1 aux dégâts")}},
    };
    for (const Cas& c : cas) {
        efface();
        m().NbChatimentBien = c.nbBien;
        m().NbChatimentMal = c.nbMal;
        m().BonusChatimentBien = c.bien;
        m().BonusCharge = c.mal;
        m().BonusChatimentSupreme = c.multiplicateur;
        m().TexteChatimentMal = QStringLiteral("contre les démons");
        EXPECT_EQ(std8(lignesDe(lignes(169, 175))), std8(c.lignes)) << c.nbBien << ' ' << c.mal;
    }
}

TEST_F(LignesCapacites, LayOnHandsAddsGuardinalHitPointsAndCelestialLevels) {
    struct Cas {
        bool guardinal;
        const char* pv;
        int16_t mystique;
        const char16_t* ligne;
    };
    const Cas cas[] = {
        {false, "30", 0, u"Imposition des mains : 12 Pv"},
        {true, "30", 0, u"Imposition des mains : 42 Pv"},
        {true, "30 (blessé)", 2, u"Imposition des mains : 48 Pv"},
        {true, "-", 0, u"Imposition des mains : 12 Pv"},
        {false, "30", 3, u"Imposition des mains : 21 Pv"},
    };
    for (const Cas& c : cas) {
        f().InfoRace.SousType(2) = c.guardinal ? QStringLiteral("Guardinal") : QString();
        f().fldnPointDeVie().setText(QString::fromUtf8(c.pv));
        f().InfoPerso.Niveau(5) = c.mystique;
        EXPECT_TEXTE(seule(175), ligne(c.ligne)) << c.pv;
    }
    m().DejaImpositionMains = 0;
    EXPECT_TEXTE(seule(175), QString());
}

TEST_F(LignesCapacites, BlockRowsFollowTheirOpeningRow) {
    efface();
    m().TexteLame = QStringLiteral("Lame sainte");
    m().EffetSauvagerie = QStringLiteral("Rage");
    m().DesPouvoirMort = 3;
    m().TexteRegeneration = QStringLiteral("feu");
    f().InfoRace.RaceForme.clear();
    EXPECT_TEXTE(construit(), QString()) << "block rows never open a block";

    m().NbLameFoudre = 3;
    f().FldnBonusCha().setText(QStringLiteral("2"));
    f().InfoPerso.Niveau(1) = 0;
    EXPECT_TEXTE(lignes(12, 14), ligne(u"Nombre d'utilisation du pouvoir de lame : 3 par jour.") +
                                     ligne(u"Durée du pouvoir de lame : 2 rounds.") +
                                     ligne(u"Pouvoir de la lame : Lame sainte"));
}

TEST_F(LignesCapacites, WardDcReadsTheWizardSpellAbility) {
    efface();
    m().NbProtections = 1;
    f().FldnBonusInt().setText(QStringLiteral("4"));
    const QString nombre = ligne(u"Nombre d'utilisation des protections : 1");
    EXPECT_TEXTE(lignes(41, 42), nombre + ligne(u"DD d'une protection : 22"));
    regles().execute(QStringLiteral("DELETE FROM Classe WHERE Classe = 'Magicien'"));
    EXPECT_TEXTE(lignes(41, 42), nombre + ligne(u"DD d'une protection : 18"));
}

TEST_F(LignesCapacites, AnyNonZeroValueOpensItsLineNegativeOnesAndFlagsOfOneIncluded) {
    struct Cas {
        int ligne;
        int16_t rules::ModifDons::*champ;
        int16_t valeur;
        const char16_t* attendu; // empty: no line
    };
    using M = rules::ModifDons;
    const Cas cas[] = {
        {8, &M::NbRouleBoule, 0, u""},
        {8, &M::NbRouleBoule, 1, u"Nombre de roulé-boulé : 1 f/j"},
        {8, &M::NbRouleBoule, -1, u"Nombre de roulé-boulé : -1 f/j"},
        {44, &M::ShowCrocEnJambe, 1, u"Croc-en-jambe (défense): +2 (+3)"},
        {44, &M::ShowCrocEnJambe, 0, u""},
        {169, &M::NbChatimentBien, -1, u"Nombre de châtiment du bien : -1"},
        // The fixture is a guardinal with 30 hit points and 2 levels of "Mystique céleste".
        {175, &M::DejaImpositionMains, 1, u"Imposition des mains : 36 Pv"},
        {175, &M::DejaImpositionMains, 0, u""},
        {139, &M::NbCompagnonsSupplementaires, 0, u""},
    };
    for (const Cas& c : cas) {
        efface();
        m().*c.champ = c.valeur;
        const QString attendu = *c.attendu ? ligne(c.attendu) : QString();
        EXPECT_TEXTE(seule(c.ligne), attendu) << c.ligne << " with " << c.valeur;
    }
}

TEST_F(LignesCapacites, ElementalEfficiencyWithoutAChosenEnergy) {
    efface();
    m().EfficaciteElementaire = 2;
    f().InfoPerso.EnergieSorcier(1).clear();
    EXPECT_TEXTE(seule(4), ligne(u"Efficacité élémentaire () : +2"));
}

TEST_F(LignesCapacites, TheRecomputationStartsTheTextAfresh) {
    f().TexteCapacites = QStringLiteral("texte du calcul précédent\r\n");
    ouvre();
    // A fighter of level 2 without a form has no special ability.
    EXPECT_TEXTE(f().TexteCapacites, QString());
}

} // namespace
