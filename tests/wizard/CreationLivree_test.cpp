// Creating characters through the wizard on the shipped rules and characters databases: each is saved by
// the real editor and opens in the real sheet without a message.
#include "editor/DonsCompServices.h"
#include "editor/frmAjouter.h"
#include "editor/frmGestPerso.h"
#include "levelup/RangsCompetence.h"
#include "levelup/frmDonsComp.h"
#include "platform/db/Database.h"
#include "platform/ui/Minuterie.h"
#include "sheet/frmFichePerso.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "support/Decimales.h"
#include "wizard/CaracteristiquesAssistant.h"
#include "wizard/frmAssistant.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Turns the UTF-16 literals used below into QString.
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A path under the directory named by the environment variable; when that variable is unset, the
// path starts at "/".
QString donnees(const QString& fichier) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + u'/' + fichier;
}

// Stands in for the level-up dialog: notes the row it was opened on.
class DonsCompFictif : public shell::Fenetre, public editor::DonsCompServices {
public:
    // Each show request appends the row last passed to setEntrees, whatever the modal flag.
    explicit DonsCompFictif(std::vector<int>& lignes) : Fenetre(s(u"frmDonsComp")) {
        showRequested.connect([&lignes, this](bool) { lignes.push_back(ligne_); });
    }
    // Only the row is kept, so the level and mode passed are ignored.
    void setEntrees(int16_t, int16_t ligne, int16_t) override { ligne_ = ligne; }

private:
    int ligne_ = 0;
};

struct CreationLivree : ::testing::Test {
    // Declared first, so it is destroyed last, after the application has closed the databases
    // copied into it.
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    // A fixed clock, so every time the code reads is the same on each run.
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    // Made the default clock in SetUp and cleared in TearDown; the tests advance it by hand to
    // fire timers.
    ui::HorlogeManuelle minuteries;
    std::unique_ptr<shell::Application> app;
    // Declared after app, so it is destroyed before app and no window outlives the application it
    // refers to.
    shell::Fenetres fenetres;
    std::vector<int> lignesDialogue;
    // Read by SetUp to pick which level-up dialog is registered, so subclasses set it before
    // calling the base SetUp.
    bool dialogueReel = false;
    // Last: given back once TearDown has closed the windows under it.
    testsupport::SeparatorGuard point{QLatin1Char('.')};

    // Creates a character through the wizard's four pages, as the user fills them; true once it closed.
    bool cree(const QString& nom, const QString& race, const QString& archetype, const QString& classe,
              const QString& niveau) {
        auto& ed = fenetres.charge<editor::frmGestPerso>(s(u"frmGestPerso"));
        editor::frmAjouter::m_type = 2;
        ed.btnAjouter_Click();
        // Found by name, because the editor's add button loads the wizard itself.
        auto* a = fenetres.trouve<wizard::frmAssistant>(s(u"frmAssistant"));
        if (!a) {
            ADD_FAILURE() << "the editor's choice opens the wizard";
            return false;
        }
        a->ChkMonstre.clic();
        choisit(a->CmbRace, race);
        choisit(a->CmbArchétype, archetype);
        choisit(a->CmbAlignement, s(u"Neutre"));
        choisit(a->CmbSexe, s(u"Masculin"));
        a->fldstrnom.setText(nom);
        a->btnSuivant.clic();
        // Scores typed by hand and a budget of exactly their cost; the page recomputes the rest.
        int32_t cout = 0;
        for (int c = 0; c < 6; ++c) {
            a->champsCarac(c)(0).setText(QString::number(15 - c));
            cout += wizard::PointCarac(15 - c);
        }
        a->fldnPoints(1).setText(QString::number(cout));
        a->caracteristiques.ActualiseCarac(6);
        a->btnSuivant.clic();
        a->fldnTaille.setText(s(u"170"));
        a->fldnPoids.setText(s(u"70"));
        a->btnSuivant.clic();
        // If the third Next did not reach the class page, the messages shown on the way are
        // reported to explain why.
        if (a->pageCourante() != wizard::page::Classe) {
            for (const auto& m : dialogues.messages)
                ADD_FAILURE() << m.texte.toStdString();
            ADD_FAILURE() << "stopped on page " << a->pageCourante();
            return false;
        }
        choisit(a->CmbClasse, classe);
        a->fldnNiveau.setText(niveau);
        a->btnSuivant.clic();
        // Succeeds only when the last Next has unloaded the wizard.
        return fenetres.trouve(s(u"frmAssistant")) == nullptr;
    }
    static void choisit(ui::ComboBox& c, const QString& texte) {
        // Reports a missing entry instead of choosing nothing quietly.
        const int i = c.trouve(texte);
        if (i < 0)
            ADD_FAILURE() << "no entry " << texte.toStdString();
        else
            c.choixUtilisateur(i);
    }

    void SetUp() override {
        // Set before any window exists, so every timer they create runs on the manual clock.
        ui::Horloge::setParDefaut(&minuteries);
        for (const char16_t* f : {u"perso.db", u"vesks.db"})
            ASSERT_TRUE(QFile::copy(donnees(s(f)), dossier.filePath(s(f)))) << "shipped data missing";
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->CheminIni = dossier.filePath(s(u"VESK.INI"));
        app->CheminBasePerso = dossier.filePath(s(u"perso.db"));
        app->BaseRegles = db::Database::open(dossier.filePath(s(u"vesks.db")));
        app->BasePerso = db::Database::open(app->CheminBasePerso);
        ASSERT_TRUE(app->FichierLog.ouvre(dossier.filePath(s(u"erreurs.log"))));
        fenetres.enregistre(s(u"frmGestPerso"),
                            [this] { return std::make_unique<editor::frmGestPerso>(*app, fenetres); });
        fenetres.enregistre(s(u"frmFichePerso"),
                            [this] { return std::make_unique<sheet::frmFichePerso>(*app, &fenetres); });
        // Chooses between the real dialog and the row recorder, following dialogueReel.
        if (dialogueReel)
            fenetres.enregistre(s(u"frmDonsComp"),
                                [this] { return std::make_unique<levelup::frmDonsComp>(*app, fenetres); });
        else
            fenetres.enregistre(s(u"frmDonsComp"),
                                [this] { return std::make_unique<DonsCompFictif>(lignesDialogue); });
        fenetres.enregistre(s(u"frmAjouter"),
                            [] { return std::make_unique<shell::Fenetre>(s(u"frmAjouter")); });
        fenetres.enregistre(s(u"frmAssistant"),
                            [this] { return std::make_unique<wizard::frmAssistant>(*app, fenetres); });
    }
    // Every loaded window is unloaded and collected before the default clock is cleared, so no
    // window is left holding that clock.
    void TearDown() override {
        for (shell::Fenetre* f : fenetres.chargees())
            fenetres.decharge(f->Name());
        fenetres.ramasse();
        ui::Horloge::setParDefaut(nullptr);
    }
};

TEST_F(CreationLivree, UnPersonnageCreeSOuvreDansLaFiche) {
    const struct {
        const char16_t *nom, *race, *archetype, *classe, *niveau;
        int lignes;
        std::vector<int> dialogues;
    } cas[] = {
        {u"Aérin", u"Humain", u"", u"Guerrier", u"3", 3, {3}},
        {u"Grok", u"Gnoll", u"", u"Guerrier", u"2", 4, {2, 4}},
        {u"Mort-Grok", u"Gnoll", u"Zombi", u"", u"0", 4, {4}},
    };
    for (const auto& c : cas) {
        const QString nom = s(c.nom);
        SCOPED_TRACE(nom.toStdString());
        dialogues.messages.clear();
        lignesDialogue.clear();
        ASSERT_TRUE(cree(nom, s(c.race), s(c.archetype), s(c.classe), s(c.niveau)));
        // Only the skill-point messages may appear during creation.
        for (const auto& m : dialogues.messages)
            EXPECT_TRUE(m.texte.startsWith(s(u"Répartissez les points de compétence de ") + nom))
                << m.texte.toStdString();
        EXPECT_EQ(lignesDialogue, c.dialogues);
        auto rs = app->BasePerso->openRecordset(
            s(u"SELECT COUNT(*) FROM PersonnageProgression WHERE nom = ?"), {vb::Variant(nom)});
        EXPECT_EQ(rs->field(0).toLong(), c.lignes);
        rs->close();

        // Cleared so that only messages raised by loading the sheet are counted.
        dialogues.messages.clear();
        auto& fiche = fenetres.charge<sheet::frmFichePerso>(s(u"frmFichePerso"));
        fiche.NomPerso = nom;
        fiche.RetrouveFiche();
        ASSERT_NE(fenetres.trouve(s(u"frmFichePerso")), nullptr) << "the sheet loaded the character";
        // gtest builds the streamed text only when the check fails, so front() is read only when
        // the list is not empty.
        EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages.front().texte.toStdString();
        EXPECT_EQ(fiche.fldstrnom().Text(), nom);
        EXPECT_FALSE(fiche.fldstrClasse(0).Text().isEmpty());
        // Unloaded and collected, so the next case loads a fresh sheet.
        fenetres.decharge(s(u"frmFichePerso"));
        fenetres.ramasse();
    }
}

// The real level-up dialog, run modally as the program's window host runs it, on the rows the creation
// gives it: each opens without a message and its OK is stored. At the class level, the racial class's skills
// count as an earlier class (its stored rows come before the row chosen), never as a later one.
struct CreationLivreeDialogue : CreationLivree {
    void SetUp() override {
        // Set before the base SetUp, which registers the dialog according to this flag.
        dialogueReel = true;
        CreationLivree::SetUp();
        // Every loaded window is checked, and only frmDonsComp windows get the handler.
        fenetres.chargee.connect([this](shell::Fenetre& f) {
            auto* d = dynamic_cast<levelup::frmDonsComp*>(&f);
            if (!d) return;
            d->showRequested.connect([this, d](bool modal) {
                EXPECT_TRUE(modal);
                const size_t avant = dialogues.messages.size();
                // Advancing the manual clock fires the timers the dialog started; any message they
                // raise fails the test.
                minuteries.avance(15);
                for (size_t k = avant; k < dialogues.messages.size(); ++k)
                    ADD_FAILURE() << dialogues.messages[k].texte.toStdString();
                EXPECT_TRUE(d->btnOk.Enabled());
                // The mode, the row and the level within the class that the dialog holds once
                // shown.
                Ouverture o{d->ModeAssistant,
                            levelup::frmDonsComp::LigneNiveau,
                            levelup::frmDonsComp::NiveauDansClasse,
                            {}};
                // Only labels that hold a skill (non-empty Tag) count toward the colours seen.
                for (int i = 0; i < levelup::frmDonsComp::Emplacements; ++i)
                    if (!d->LabCompetence(i).Tag.isEmpty())
                        o.couleurs.insert(d->LabCompetence(i).ForeColor());
                ouvertures.push_back(o);
                // One rank in the first skill the level may take, then OK.
                for (int i = 0; i < levelup::frmDonsComp::Emplacements; ++i)
                    if (!d->LabCompetence(i).Tag.isEmpty() && d->SpinComp(i).Enabled()) {
                        d->SpinComp(i).pas(1);
                        break;
                    }
                d->BtnOK_Click();
            });
        });
    }
    struct Ouverture {
        int mode, ligne, niveau;
        std::set<uint32_t> couleurs;
    };
    std::vector<Ouverture> ouvertures;
};

TEST_F(CreationLivreeDialogue, LesDialoguesDuneRaceAvecUneClasse) {
    ASSERT_TRUE(cree(s(u"Grok"), s(u"Gnoll"), {}, s(u"Guerrier"), s(u"2")));
    ASSERT_EQ(ouvertures.size(), 2u);
    // The racial opening, in mode -1, is on row 2, the last racial row; the class opening, in mode
    // 0, is on row 4, at Guerrier level 2.
    EXPECT_EQ(ouvertures[0].mode, -1);
    EXPECT_EQ(ouvertures[0].ligne, 2);
    EXPECT_EQ(ouvertures[0].niveau, 2);
    EXPECT_EQ(ouvertures[1].mode, 0);
    EXPECT_EQ(ouvertures[1].ligne, 4);
    EXPECT_EQ(ouvertures[1].niveau, 2);
    EXPECT_TRUE(ouvertures[1].couleurs.count(levelup::marque::Classe));
    EXPECT_TRUE(ouvertures[1].couleurs.count(levelup::marque::Autre)) << "the racial class's skills";
    EXPECT_FALSE(ouvertures[1].couleurs.count(levelup::marque::Stockee)) << "no class comes after level 4";
    // Both answers are stored by the second save.
    auto rs = app->BasePerso->openRecordset(
        s(u"SELECT COUNT(*) FROM PersonnageProgression WHERE nom = 'Grok' AND Competence IS NOT NULL AND "
          u"Competence <> '' AND niv IN (2, 4)"));
    // Both levels that opened a dialog, 2 and 4, have a non-empty Competence.
    EXPECT_EQ(rs->field(0).toLong(), 2);
}

// The level-up dialog of a character typed in the editor and not yet saved: one message, the one that says
// what to do, and not the sheet's own before it.
struct NiveauNonEnregistre : CreationLivree {
    void SetUp() override {
        dialogueReel = true;
        CreationLivree::SetUp();
    }
};

TEST_F(NiveauNonEnregistre, UnSeulMessageQuiDitQuoiFaire) {
    auto& ed = fenetres.charge<editor::frmGestPerso>(s(u"frmGestPerso"));
    // A choice other than 2, so the character is typed straight in the editor and not through the
    // wizard.
    editor::frmAjouter::m_type = 1;
    ed.btnAjouter_Click();
    ed.fldstrnom.setText(s(u"Pas Encore"));
    choisit(ed.CmbRace, s(u"Humain"));
    // One level row filled by hand, never saved.
    ed.vsHistoPerso.setRows(2);
    ed.vsHistoPerso.setTextMatrix(1, 0, s(u"1"));
    ed.vsHistoPerso.setTextMatrix(1, 1, s(u"Guerrier"));
    ed.vsHistoPerso.setTextMatrix(1, 2, s(u"10"));
    ed.vsHistoPerso.setRow(1);
    // Column 9's button is the one that opens the level-up dialog, as the wizard's openings at
    // column 9 show.
    ed.vsHistoPerso.CellButtonClick(1, 9);
    // Lets any timer-driven step run before checking that no dialog was loaded.
    minuteries.avance(15);
    EXPECT_EQ(fenetres.trouve(s(u"frmDonsComp")), nullptr);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              s(u"La fiche de ce personnage n'a pas pu être chargée : enregistrez le personnage avant "
                u"d'affecter ses dons et ses compétences"));
    EXPECT_EQ(fenetres.trouve(s(u"frmFichePerso")), nullptr) << "no sheet was opened for it";
}

} // namespace
