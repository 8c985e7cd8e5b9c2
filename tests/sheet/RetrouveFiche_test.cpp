/*
 * Tests the sheet's full recomputation, RetrouveFiche, which runs a fixed list of numbered steps
 * and announces each through etapeCommencee. The fixture records those numbers and can take a text
 * snapshot of the whole sheet, so the tests can check which steps ran and that repeated runs leave
 * identical output. The cases cover the step list and its numbering, a complete run, a character
 * that cannot be found, a repeated recomputation by key, typed modifiers, a step that fails, the
 * release of controls afterwards, and a sheet with no fixture behind it. suit must be connected
 * before RetrouveFiche for any step to be recorded.
 */
#include "sheet/EtapesFiche.h"
#include "platform/ui/Minuterie.h"
#include "sheet/FicheFixture.h"
#include "support/Decimales.h"

#include <QFile>

using testfiche::FicheFixture;

namespace {

// Adds step recording and whole-sheet snapshots to FicheFixture, which supplies the sheet, the
// rules database, the dialogue log and the configuration folder.
class RetrouveFiche : public FicheFixture {
protected:
    // Step numbers in the order they started, appended by the slot that suit connects; a test that
    // recomputes twice clears it by hand between the runs.
    std::vector<int> etapesLancees;
    void suit(sheet::frmFichePerso& f) {
        f.etapeCommencee.connect([this](int n) { etapesLancees.push_back(n); });
    }
    // Every text box, caption and grid cell of the sheet, to compare two recomputations.
    static QStringList instantane(sheet::frmFichePerso& f) {
        // The caption comes first, then one "full name=text" entry per control in Controls()
        // order, so a changed value and a changed order both make two snapshots differ.
        QStringList l{f.Caption()};
        // Text boxes give their Text and labels their Caption; grids give every cell from row 0,
        // row by row, so an extra row shows up as extra entries.
        for (ui::Control* c : f.Controls()) {
            if (auto* t = dynamic_cast<ui::TextBox*>(c))
                l << c->nomComplet() + u'=' + t->Text();
            else if (auto* lb = dynamic_cast<ui::Label*>(c))
                l << c->nomComplet() + u'=' + lb->Caption();
            else if (auto* g = dynamic_cast<ui::Grille*>(c))
                for (int r = 0; r < g->Rows(); ++r)
                    for (int k = 0; k < g->Cols(); ++k)
                        l << c->nomComplet() + u'=' + g->TextMatrix(r, k);
        }
        return l;
    }
};

// Checks the static step table against its expected names and then checks that a normal run starts
// every step once, in that order.
TEST_F(RetrouveFiche, StepsRunInTheirBindingOrder) {
    const QStringList attendus{QStringLiteral("InitialiseCompteurs"),
                               QStringLiteral("RetrouvePerso"),
                               QStringLiteral("GrillesSortsPrepares"),
                               QStringLiteral("VideBonus"),
                               QStringLiteral("Description"),
                               QStringLiteral("DexteriteDroite"),
                               QStringLiteral("RemetTotauxObjets"),
                               QStringLiteral("Legende"),
                               QStringLiteral("CapacitesActives"),
                               QStringLiteral("VideArmurePortee"),
                               QStringLiteral("ListeEquip"),
                               QStringLiteral("ListeDon"),
                               QStringLiteral("BonusDons"),
                               QStringLiteral("Portrait"),
                               QStringLiteral("TotauxBonus"),
                               QStringLiteral("IdentiteRace"),
                               QStringLiteral("Classes"),
                               QStringLiteral("CaracteristiquesBase"),
                               QStringLiteral("DON_ModifPerso"),
                               QStringLiteral("CaracteristiquesDons"),
                               QStringLiteral("InitiativePVSauvegardes"),
                               QStringLiteral("TailleAttaques"),
                               QStringLiteral("SoulignModifCarac"),
                               QStringLiteral("ListeCompetence"),
                               QStringLiteral("PageMagie"),
                               QStringLiteral("TotauxResistances"),
                               QStringLiteral("AnalyseEquip"),
                               QStringLiteral("ClasseArmure"),
                               QStringLiteral("LanguesSensRemarques"),
                               QStringLiteral("LignesFormeClasse"),
                               QStringLiteral("LignesMartialesRageGarde"),
                               QStringLiteral("LignesCroc"),
                               QStringLiteral("LignesDivinKiDomaine"),
                               QStringLiteral("LignesNiveauLanceur"),
                               QStringLiteral("LignesRageChantEnnemi"),
                               QStringLiteral("LignesNatureForme"),
                               QStringLiteral("LignesChatimentImposition"),
                               QStringLiteral("LignesRenvoiDomaine"),
                               QStringLiteral("PasseDonsAptitudes"),
                               QStringLiteral("PasseAttaquesSpeciales"),
                               QStringLiteral("DonsCreationObjets"),
                               QStringLiteral("EcritCapacites"),
                               QStringLiteral("TexteEquipement"),
                               QStringLiteral("FPRichesseResistances"),
                               QStringLiteral("ChargeVitesses"),
                               QStringLiteral("SautSelonVitesse"),
                               QStringLiteral("ListeCapacite")};
    QStringList noms;
    // numero must count 1, 2, 3… in table order, so each step's number is its position in the
    // binding order.
    for (const sheet::EtapeFiche& e : sheet::etapesFiche()) {
        EXPECT_EQ(e.numero, noms.size() + 1);
        noms << QString::fromUtf16(e.nom);
    }
    EXPECT_EQ(noms, attendus);

    sheet::frmFichePerso& f = fiche();
    suit(f);
    f.NomPerso = QStringLiteral("Lia");
    f.RetrouveFiche();
    // 47 is the length of attendus; tous holds 1 to 47, so the recorded list must contain every
    // step exactly once and in order.
    std::vector<int> tous(47);
    for (int i = 0; i < 47; ++i)
        tous[i] = i + 1;
    EXPECT_EQ(etapesLancees, tous);
    EXPECT_TRUE(dialogues.messages.empty());
}

// A name with no stored character: the lookup in step 2, RetrouvePerso, fails, a single
// exclamation box appears, and the sheet unloads.
TEST_F(RetrouveFiche, MissingCharacterShowsTheMessageAndUnloads) {
    sheet::frmFichePerso& f = fiche();
    suit(f);
    // Set before the run so that a later step writing the description label, such as Description
    // at step 5, would show up as a changed caption.
    f.lblDescription().setCaption(QStringLiteral("avant"));
    f.NomPerso = QStringLiteral("Personne");
    f.RetrouveFiche();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Problème en accedant à la fiche perso"));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    EXPECT_EQ(dialogues.messages[0].titre, QStringLiteral("frmFichePerso"));
    EXPECT_EQ(etapesLancees, (std::vector<int>{1, 2}));
    EXPECT_FALSE(ouverte());
    EXPECT_EQ(f.lblDescription().Caption(), QStringLiteral("avant")); // nothing after step 2
}

// Two natural attacks for the animal form and one owned item, so the equipment list has rows that
// a second recomputation could duplicate.
TEST_F(RetrouveFiche, TwoRecomputationsGiveTheSameSheetAndAddNoRows) {
    naturel(QStringLiteral("Ours brun"), 0, QStringLiteral("Griffes"));
    naturel(QStringLiteral("Ours brun"), 1, QStringLiteral("Morsure"));
    objetPossede(QStringLiteral("Lia"), 1, QStringLiteral("Epée longue"));
    sheet::frmFichePerso& f = fiche();
    // In the order of their names, as every recomputation leaves the active list.
    capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Rage de barbare"), QString(),
             QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force"), QStringLiteral("Moral"),
             QStringLiteral("4"));
    // With this capacity the character is in the animal form, which puts the form's natural
    // attacks into the equipment list after the owned item.
    capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Transformation animale"),
             QStringLiteral("Ours brun"));
    ouvre();
    const QStringList premiere = instantane(f);
    const QStringList lignes = equipement();
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("1:Epée longue"), QStringLiteral("2:Griffes"),
                                   QStringLiteral("3:Morsure")}));
    // Bonus entries are rebuilt by every recomputation; an unchanged count shows that the old
    // entries are cleared rather than added to.
    const std::size_t bonus = f.Bonus.size();
    int code = 116; // F5
    // The key handler starts a recomputation; the snapshot, equipment rows and bonus count must
    // then match the first run exactly.
    f.KeyDown(code, 0);
    EXPECT_EQ(instantane(f), premiere);
    EXPECT_EQ(equipement(), lignes);
    EXPECT_EQ(f.Bonus.size(), bonus);
    // The rage capacity's moral +4 to Force lands in the first misc Strength box and is still 4
    // after the second run.
    EXPECT_EQ(f.fldnDiversFor_1().Text(), QStringLiteral("4"));
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(RetrouveFiche, TypedModifierIsAddedToTheAbilityAndSurvivesARecomputation) {
    sheet::frmFichePerso& f = ouvre();
    EXPECT_EQ(f.fldnFor().Text(), QStringLiteral("15"));
    EXPECT_EQ(f.InfoPerso.For, 15);
    // 3 is typed into the user's misc Strength column; after the refresh the score box still shows
    // the base 15, while InfoPerso.For holds 15 + 3 = 18.
    f.fldnDiversFor_2().saisie(QStringLiteral("3"));
    // A fraction in the system's format is read whole, as "." would be: 8 - 1.5 goes to the even 6, where
    // cutting at a comma would give 7.
    f.fldnDiversCha_2().saisie(testsupport::decimal(QStringLiteral("-1.5")));
    f.btnActualiser().clic();
    EXPECT_EQ(f.fldnDiversFor_2().Text(), QStringLiteral("3"));
    EXPECT_EQ(f.fldnFor().Text(), QStringLiteral("15"));
    EXPECT_EQ(f.InfoPerso.For, 18);
    EXPECT_EQ(f.InfoPerso.Cha, 6);
}

// A failure in the plain steps is reported once by the error convention and ends the recomputation; the
// sheet stays loaded and a later recomputation runs again.
TEST_F(RetrouveFiche, FailureInThePlainStepsIsReportedAndAbandonsTheRecomputation) {
    // Uses the animal form so that a step reads the race equipment table, which is dropped on the
    // next line.
    sheet::frmFichePerso& f = fiche();
    suit(f);
    capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Transformation animale"),
             QStringLiteral("Ours brun"));
    regles().execute(QStringLiteral("DROP TABLE Raceequipement"));
    f.NomPerso = QStringLiteral("Lia");
    f.RetrouveFiche();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_TRUE(
        dialogues.messages[0].texte.startsWith(QStringLiteral("L'erreur suivante s'est produite : ")));
    // The last step started is 9, CapacitesActives, so the failing read happens there and steps 10
    // to 47 never start.
    EXPECT_EQ(etapesLancees.back(), 9);
    // Unlike the missing-character case, an error leaves the sheet open.
    EXPECT_TRUE(ouverte());
    // The error is also appended to erreurs.log in the configuration folder, naming the procedure
    // and the module.
    QFile log(config.filePath(QStringLiteral("erreurs.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll())
                    .contains(QStringLiteral("Procedure : RetrouveFiche  Module : frmFichePerso")));

    // Cutting the capacity grid down to its first row removes the animal form, so the dropped
    // table is no longer read and the next run completes all 47 steps.
    f.vsCapacitePerso().setRows(1);
    etapesLancees.clear();
    f.RetrouveFiche();
    EXPECT_EQ(etapesLancees.size(), 47u);
}

// However the recomputation ends, by a stop (a missing character) or by an error in its steps, the controls it
// held tell their views again: what is written next reaches them at once.
TEST_F(RetrouveFiche, StoppedOrFailedRecomputationReleasesItsHolds) {
    struct Cas {
        const char* quoi;
        const char* nom;
        bool casse; // a rules table the steps read is gone
    } cas[] = {{"stopped", "Personne", false}, {"failed", "Lia", true}};
    // Each case takes a fresh sheet from fiche() and clears the dialogues before its run, so
    // exactly one message means this run stopped or failed.
    for (const Cas& c : cas) {
        sheet::frmFichePerso& f = fiche();
        if (c.casse) {
            capacite(f.vsCapacitePerso(), QStringLiteral("Lia"), QStringLiteral("Transformation animale"),
                     QStringLiteral("Ours brun"));
            regles().execute(QStringLiteral("DROP TABLE Raceequipement"));
        }
        f.NomPerso = QString::fromUtf8(c.nom);
        dialogues.messages.clear();
        f.RetrouveFiche();
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.quoi;
        for (ui::Control* k : f.Controls()) {
            // Timers are skipped; every other control must raise changed once when its tooltip is
            // edited, which it would not do while the recomputation still held it.
            if (dynamic_cast<ui::Minuterie*>(k))
                continue;
            int entendu = 0;
            const int id = k->changed.connect([&](ui::Propriete) { ++entendu; });
            k->setToolTipText(k->ToolTipText() + u'.');
            EXPECT_EQ(entendu, 1) << c.quoi << ' ' << k->nomComplet().toStdString();
            // Disconnected before the next iteration because the slot captures entendu by
            // reference, and entendu goes out of scope when the iteration ends.
            k->changed.disconnect(id);
            // Grids are also checked for structure changes: adding a row must reach
            // structureChanged at once.
            if (auto* g = dynamic_cast<ui::Grille*>(k)) {
                int structures = 0;
                const int ids = g->structureChanged.connect([&] { ++structures; });
                g->setRows(g->Rows() + 1);
                EXPECT_EQ(structures, 1) << c.quoi << ' ' << k->nomComplet().toStdString();
                g->structureChanged.disconnect(ids);
            }
        }
    }
}

// A sheet built directly, without the fixture, has nothing to recompute from, so RetrouveFiche
// throws vb::Error.
TEST_F(RetrouveFiche, DetachedSheetCannotRecompute) {
    sheet::frmFichePerso f;
    EXPECT_THROW(f.RetrouveFiche(), vb::Error);
}

} // namespace
