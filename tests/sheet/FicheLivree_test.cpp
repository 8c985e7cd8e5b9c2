#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Grille.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/MiseAJourBase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Every box's text, for comparing two recomputations.
QStringList boites(sheet::frmFichePerso& f) {
    QStringList l;
    for (ui::Control* c : f.Controls())
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            l << c->nomComplet() + u'=' + t->Text() + u'|' + t->ToolTipText();
    return l;
}

QString donnees(const char* fichier) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + u'/' + QString::fromLatin1(fichier);
}

// The program over copies of the shipped databases, the characters database brought to the current version
// as the program does when it opens it (the first opening copies the item catalogue in).
struct BasesLivrees {
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;

    BasesLivrees() {
        const QString perso = dossier.filePath(QStringLiteral("perso.db"));
        if (!QFile::copy(donnees("perso.db"), perso)) ADD_FAILURE() << "no shipped perso.db";
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->CheminIni = dossier.filePath(QStringLiteral("VESK.INI"));
        app->CheminBasePerso = perso;
        app->BaseRegles = db::Database::open(donnees("vesks.db"));
        app->BasePerso = db::Database::open(perso);
        shell::MiseAJourBase(*app->BasePerso, *app->BaseRegles, horloge.now());
        if (!app->FichierLog.ouvre(dossier.filePath(QStringLiteral("erreurs.log"))))
            ADD_FAILURE() << "no log";
        fenetres.enregistre(QStringLiteral("frmFichePerso"),
                            [this] { return std::make_unique<sheet::frmFichePerso>(*app, &fenetres); });
    }

    // Opens the sheet of a character; `sautees` receives the steps whose skipped statements failed.
    sheet::frmFichePerso& ouvre(const QString& nom, QList<int>* sautees = nullptr) {
        auto& f = fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
        f.NomPerso = nom;
        int courante = 0;
        f.Saut.Err = 0;
        auto note = [&] {
            if (f.Saut.Err && sautees) *sautees << courante;
            f.Saut.Err = 0;
        };
        const int lien = f.etapeCommencee.connect([&](int etape) {
            note();
            courante = etape;
        });
        f.RetrouveFiche();
        note();
        f.etapeCommencee.disconnect(lien);
        return f;
    }
};

// The total of a skill in the two skills grids, found by name.
std::optional<QString> totalCompetence(sheet::frmFichePerso& f, const QString& nom) {
    for (int g = 0; g < 2; ++g) {
        const ui::Grille& grille = f.vsComp(g);
        for (int r = 0; r < grille.Rows(); ++r)
            if (grille.TextMatrix(r, 0) == nom) return grille.TextMatrix(r, 9);
    }
    return std::nullopt;
}

// A box by the name the sheet lists it under: "fldnMarche(1)" is element 1 of fldnMarche.
ui::Control* controle(sheet::frmFichePerso& f, const QString& nomComplet) {
    const qsizetype p = nomComplet.indexOf(u'(');
    if (p < 0) return f.controle(nomComplet);
    return f.controle(nomComplet.left(p), nomComplet.mid(p + 1).chopped(1).toInt());
}

// Every shipped character opens on the shipped rules: identity and base scores filled, no message, no
// statement skipped after the portrait step (its picture is absent here), and the characters database keeps
// its item rows.
TEST(FicheLivree, EveryShippedCharacterOpens) {
    BasesLivrees b;
    QStringList noms;
    auto rs = b.app->BasePerso->openRecordset(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom"));
    for (; !rs->eof(); rs->moveNext())
        noms << rs->field(0).textOr();
    rs->close();
    ASSERT_EQ(noms.size(), 4);
    auto compte = [&] {
        return b.app->BasePerso->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Equipement"))
            ->field(0)
            .toLong();
    };
    const int32_t lignes = compte();
    for (const QString& nom : noms) {
        QList<int> sautees;
        auto& f = b.ouvre(nom, &sautees);
        EXPECT_TRUE(b.dialogues.messages.empty()) << qPrintable(nom);
        b.dialogues.messages.clear();
        EXPECT_EQ(sautees, QList<int>{14}) << qPrintable(nom);
        EXPECT_EQ(f.fldstrnom().Text(), nom);
        EXPECT_EQ(f.Caption(), QStringLiteral("Fiche du personnage ") + nom);
        EXPECT_FALSE(f.fldstrRace().Text().trimmed().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldstrClasse(0).Text().isEmpty()) << qPrintable(nom);
        EXPECT_GT(f.vsEquip().Rows(), 1) << qPrintable(nom);
        // A second recomputation (F5) gives the same boxes, and each grid's view hears of it once, at the
        // end.
        const QStringList premiere = boites(f);
        int structures = 0, cellules = 0;
        std::vector<std::pair<ui::Grille*, std::pair<int, int>>> liens;
        for (ui::Grille* g : {&f.vsEquip(), &f.vsComp(0), &f.vsDon()})
            liens.push_back({g,
                             {g->structureChanged.connect([&] { ++structures; }),
                              g->cellsChanged.connect([&](int, int, int, int) { ++cellules; })}});
        int f5 = 116;
        f.KeyDown(f5, 0);
        EXPECT_EQ(boites(f), premiere) << qPrintable(nom);
        EXPECT_EQ(structures, 3) << qPrintable(nom);
        EXPECT_EQ(cellules, 0) << qPrintable(nom);
        for (const auto& [g, ids] : liens) {
            g->structureChanged.disconnect(ids.first);
            g->cellsChanged.disconnect(ids.second);
        }
    }
    // The recomputation holds no read transaction once done: another connection can write the file.
    auto autre = db::Database::open(b.app->CheminBasePerso);
    EXPECT_NO_THROW(autre->execute(QStringLiteral("UPDATE Personnage SET Titre = ? WHERE Nom = ?"),
                                   {vb::Variant(QStringLiteral("Sire")), vb::Variant(noms.front())}));
    autre.reset();
    b.fenetres.decharge(QStringLiteral("frmFichePerso"));
    EXPECT_EQ(compte(), lignes);
}

// The figures of the four shipped characters, worked out by hand from the 3.5 rules: racial adjustments,
// level increases and enhancement items on the abilities; rolled hit points plus Constitution and Toughness;
// base saves of the class tables with resistance cloaks, Iron Will and the halfling's racial bonus; armour,
// shield, enhancement, size, deflection and capped Dexterity in the armour class (a penalty stays when
// flat-footed); armour check penalties (doubled for Swim), size, racial bonuses, synergies and the speed
// modifier of Jump in the skills; speeds in squares of 1.5 m for no or light, medium and heavy armour.
TEST(FicheLivree, ShippedCharactersFollowTheRules) {
    struct Cas {
        const char16_t* nom;
        std::vector<std::pair<const char16_t*, const char16_t*>> boites;
        std::vector<std::pair<const char16_t*, const char16_t*>> competences;
    };
    const std::vector<Cas> cas{
        {u"Aldric", // human fighter 1, chainmail, heavy steel shield, longsword with Weapon Focus
         {{u"fldnTotalFor", u"16"},
          {u"fldnTotalDex", u"13"},
          {u"fldnTotalCon", u"14"},
          {u"fldnTotalInt", u"10"},
          {u"fldnTotalSag", u"12"},
          {u"fldnTotalCha", u"8"},
          {u"FldnBonusFor", u"3"},
          {u"FldnBonusCha", u"-1"},
          {u"fldnPointDeVie", u"12"},
          {u"fldnFinalVigueur", u"4"},
          {u"fldnFinalReflexe", u"1"},
          {u"fldnFinalVolonte", u"1"},
          {u"fldstrAttaqueBase", u"1"},
          {u"fldnLutte", u"4"},
          {u"fldnContact", u"4"},
          {u"fldnDistance", u"2"},
          {u"fldnCaTotal", u"18"},
          {u"fldnCaDepourvu", u"17"},
          {u"fldnCaContact", u"11"},
          {u"fldnCaDepourvuContact", u"10"},
          {u"fldnInitiativeTotal", u"1"},
          {u"fldStrNomArme(0)", u"Epée longue"},
          {u"fldstrAttaque_Melee(0)", u"5"},
          {u"fldstrdegat(0)", u"1d8+3 (19,x2)"},
          {u"fldnMarche(0)", u"6"},
          {u"fldnMarche(1)", u"4"},
          {u"fldnCharge(0)", u"38"},
          {u"fldnCharge(2)", u"115"},
          {u"fldnTotal(0)", u"32.5"},
          {u"fldnTotal(1)", u"201"},
          {u"fldstrFP", u"1"}},
         {{u"Escalade", u"0"},
          {u"Natation", u"-9"},
          {u"Saut", u"-6"},
          {u"Equitation", u"3"},
          {u"Discrétion", u"-6"},
          {u"Concentration", u"2"}}},
        {u"Elarwen", // elf wizard 5, headband of intellect +2, cloak of resistance +1, Dodge, Improved
                     // Initiative
         {{u"fldnTotalFor", u"8"},
          {u"fldnTotalDex", u"16"},
          {u"fldnTotalCon", u"10"},
          {u"fldnInt", u"17"},
          {u"fldnTotalInt", u"19"},
          {u"FldnBonusInt", u"4"},
          {u"fldnPointDeVie", u"16"},
          {u"fldnFinalVigueur", u"2"},
          {u"fldnFinalReflexe", u"5"},
          {u"fldnFinalVolonte", u"6"},
          {u"fldstrAttaqueBase", u"2"},
          {u"fldnLutte", u"1"},
          {u"fldnDistance", u"5"},
          {u"fldnCaTotal", u"13"},
          {u"fldnCaDepourvu", u"10"},
          {u"fldnCaContact", u"13"},
          {u"fldnInitiativeTotal", u"7"},
          {u"fldstrdegat(0)", u"1d6-1 (20,x2)"},
          {u"fldstrdegat(1)", u"1d8 (19,x2)"},
          {u"fldstrportee(1)", u"16 cases"},
          {u"fldnMarche(0)", u"6"},
          {u"fldnCharge(0)", u"13"},
          {u"fldnTotal(1)", u"5252"}},
         {{u"Art de la magie", u"14"},
          {u"Concentration", u"8"},
          {u"Connaissances (mystères)", u"12"},
          {u"Décryptage", u"12"},
          {u"Détection", u"3"},
          {u"Fouille", u"6"},
          {u"Escalade", u"-1"}}},
        {u"Borin Piedferme", // dwarf cleric 8, breastplate +1, heavy steel shield +1, Toughness, Iron Will
         {{u"fldnTotalFor", u"14"},
          {u"fldnTotalDex", u"8"},
          {u"fldnTotalCon", u"16"},
          {u"fldnTotalSag", u"18"},
          {u"fldnTotalCha", u"10"},
          {u"fldnPointDeVie", u"76"},
          {u"fldnFinalVigueur", u"10"},
          {u"fldnFinalReflexe", u"2"},
          {u"fldnFinalVolonte", u"13"},
          {u"fldstrAttaqueBase", u"6"},
          {u"fldnLutte", u"8"},
          {u"fldstrAttaque_Melee(0)", u"9/4"},
          {u"fldstrdegat(0)", u"1d8+3 (20,x2)"},
          {u"fldnCaTotal", u"18"},
          {u"fldnCaDepourvu", u"18"},
          {u"fldnCaContact", u"9"},
          {u"fldnCaDepourvuContact", u"9"},
          {u"fldnInitiativeTotal", u"-1"},
          {u"fldnMarche(0)", u"4"},
          {u"fldnMarche(2)", u"4"},
          {u"fldnTotal(1)", u"6497"}},
         {{u"Concentration", u"14"},
          {u"Connaissances (religion)", u"9"},
          {u"Premiers secours", u"6"},
          {u"Discrétion", u"-5"}}},
        {u"Pipin Boisfleuri", // halfling rogue 12, studded leather +3, ring of protection +2, gloves of
                              // Dexterity +4
         {{u"fldnTotalFor", u"8"},
          {u"fldnDex", u"21"},
          {u"fldnTotalDex", u"25"},
          {u"FldnBonusDex", u"7"},
          {u"fldnPointDeVie", u"65"},
          {u"fldnFinalVigueur", u"9"},
          {u"fldnFinalReflexe", u"19"},
          {u"fldnFinalVolonte", u"8"},
          {u"fldstrAttaqueBase", u"9"},
          {u"fldnLutte", u"4"},
          {u"fldnDistance", u"17"},
          {u"fldstrAttaque_Melee(0)", u"19/14"},
          {u"fldstrdegat(0)", u"1d4+1 (19,x2)"},
          {u"fldstrdegat(1)", u"1d6 (19,x2)"},
          {u"fldnCaTotal", u"24"},
          {u"fldnCaDepourvu", u"19"},
          {u"fldnCaContact", u"18"},
          {u"fldnInitiativeTotal", u"11"},
          {u"fldnMarche(0)", u"4"},
          {u"fldnTotal(1)", u"53673"}},
         {{u"Acrobaties", u"22"},
          {u"Discrétion", u"26"},
          {u"Escamotage", u"24"},
          {u"Escalade", u"1"},
          {u"Perception auditive", u"17"},
          {u"Saut", u"-3"},
          {u"Déplacement silencieux", u"24"}}},
    };
    BasesLivrees b;
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf16(c.nom);
        auto& f = b.ouvre(nom);
        EXPECT_TRUE(b.dialogues.messages.empty()) << qPrintable(nom);
        b.dialogues.messages.clear();
        for (const auto& [boite, attendu] : c.boites) {
            auto* t = dynamic_cast<ui::TextBox*>(controle(f, QString::fromUtf16(boite)));
            ASSERT_NE(t, nullptr) << qPrintable(QString::fromUtf16(boite));
            EXPECT_EQ(t->Text(), QString::fromUtf16(attendu))
                << qPrintable(nom + u' ' + QString::fromUtf16(boite));
        }
        for (const auto& [competence, attendu] : c.competences)
            EXPECT_EQ(totalCompetence(f, QString::fromUtf16(competence)), QString::fromUtf16(attendu))
                << qPrintable(nom + u' ' + QString::fromUtf16(competence));
    }
}

} // namespace
