// What becomes of the editor's unsaved edits when the program ends or the characters database changes, and
// what the other windows show of a character once it is deleted.
#include "Personnages.h"

#include "shell/Systeme.h"
#include "shell/frmAcceder.h"
#include "shell/frmMain.h"
#include "support/Quitter.h"

#include <QFile>

namespace testediteur {
namespace {

struct CasFermeture {
    const char* nom;
    int reponse;       // to "Voulez-vous les enregistrer ?"
    bool ageIllisible; // the save is refused
    bool reste;        // the program (or the database) stays as it was
    double orStocke;   // Bob's gold in his database afterwards
};

class Fermeture : public AvecPersonnages, public ::testing::WithParamInterface<CasFermeture> {
protected:
    // Bob's gold typed alone, as the user does: a click in the box, then the amount.
    editor::frmGestPerso& orTapeSeul() {
        auto& f = editeBob();
        orAvant = orDe(*app->BasePerso);
        f.fldnTotalPo.Click();
        f.fldnTotalPo.saisie(s(u"777"));
        EXPECT_TRUE(f.btnEnregistrer.Visible()) << "typing the gold alone is an edit";
        if (GetParam().ageIllisible) f.fldnAge.saisie(s(u"30a"));
        dialogues.messages.clear();
        dialogues.repondra(GetParam().reponse);
        return f;
    }
    static double orDe(db::Database& base) {
        auto rs = base.openRecordset(s(u"select totalpo from Personnage where nom='Bob'"));
        if (rs->eof()) return -1;
        const vb::Variant v = rs->field(0);
        return v.isNull() ? 0 : v.toDouble();
    }
    double orStocke() {
        if (app->BasePerso && app->CheminBasePerso == b.chemin(s(u"perso.db"))) return orDe(*app->BasePerso);
        return orDe(*db::Database::open(b.chemin(s(u"perso.db"))));
    }
    void verifieQuestion() {
        ASSERT_FALSE(dialogues.messages.empty());
        const auto& q = dialogues.messages[0];
        EXPECT_EQ(q.texte, s(u"Les modifications du personnage Bob ne sont pas enregistrées.\r\n"
                             u"Voulez-vous les enregistrer ?"));
        EXPECT_EQ(q.style, ui::mb::YesNoCancel | ui::mb::Question);
        EXPECT_EQ(q.titre, s(u"Gestion personnages"));
        if (GetParam().ageIllisible && GetParam().reponse == ui::mb::Yes) {
            ASSERT_EQ(dialogues.messages.size(), 2u);
            EXPECT_EQ(dialogues.messages[1].texte, s(u"L'age doit être entrée en tant que valeur numérique"));
        } else
            EXPECT_EQ(dialogues.messages.size(), 1u);
    }
    double orAvant = 0;
    shell::SystemeEnregistre systeme;
};

TEST_P(Fermeture, QuitterDemandeCeQueDeviennentLesModifications) {
    const CasFermeture& c = GetParam();
    auto& f = orTapeSeul();
    EXPECT_EQ(testsupport::quitterRetenu(*app, fenetres), c.reste);
    verifieQuestion();
    EXPECT_EQ(fenetres.trouve(s(u"frmGestPerso")) != nullptr, c.reste);
    if (c.reste) {
        EXPECT_TRUE(f.btnEnregistrer.Visible()) << "the user stays with the edits";
        EXPECT_EQ(f.fldnTotalPo.Text(), s(u"777"));
    }
    EXPECT_EQ(orStocke(), c.orStocke < 0 ? orAvant : c.orStocke);
}

TEST_P(Fermeture, ChangerDeBaseDemandeAvantDeQuitterLAncienne) {
    const CasFermeture& c = GetParam();
    const QString autre = b.chemin(s(u"autre.db"));
    ASSERT_TRUE(QFile::copy(b.chemin(s(u"perso.db")), autre));
    auto& f = orTapeSeul();
    shell::frmMain principale(*app, fenetres, systeme, QString());
    principale.OuvreBase(autre);
    verifieQuestion();
    EXPECT_EQ(app->CheminBasePerso == autre, !c.reste);
    EXPECT_EQ(fenetres.trouve(s(u"frmGestPerso")) != nullptr, c.reste);
    if (c.reste) {
        EXPECT_EQ(f.fldnTotalPo.Text(), s(u"777"));
    }
    // A save goes into the database the edits came from, never into the new one.
    EXPECT_EQ(orStocke(), c.orStocke < 0 ? orAvant : c.orStocke);
    EXPECT_EQ(orDe(*db::Database::open(autre)), orAvant);
}

const CasFermeture casFermeture[] = {
    {"Oui", ui::mb::Yes, false, false, 777},
    {"Non", ui::mb::No, false, false, -1},
    {"Annuler", ui::mb::Cancel, false, true, -1},
    {"OuiRefuse", ui::mb::Yes, true, true, -1},
};
INSTANTIATE_TEST_SUITE_P(Reponses, Fermeture, ::testing::ValuesIn(casFermeture),
                         [](const auto& info) { return std::string(info.param.nom); });

// Leaving the editor with edits not saved: "Fermer" and the close box ask the question quitting asks, and
// "Annuler" drops the edits without one.
enum class Sortie { Fermer, Croix, Annuler };

struct CasSortie {
    const char* nom;
    Sortie sortie;
    bool edition; // a click in the gold box first, so that the editor switches to editing
    bool tape;    // 777 typed in the gold box
    int reponse;  // to the question; 0: no question
    bool ferme;   // the window went
    bool stocke;  // 777 is Bob's stored gold
};

class SortieEditeur : public AvecPersonnages, public ::testing::WithParamInterface<CasSortie> {};

TEST_P(SortieEditeur, LesModificationsNonEnregistreesSontDemandeesAvantDePartir) {
    const CasSortie& c = GetParam();
    auto& f = editeBob();
    if (c.edition) f.fldnTotalPo.Click();
    if (c.tape) f.fldnTotalPo.saisie(s(u"777"));
    // Gold typed after a Tab leaves the editor browsing, yet it is an edit all the same.
    ASSERT_EQ(f.btnEnregistrer.Visible(), c.edition);
    EXPECT_EQ(f.modifie(), c.tape || c.edition);
    dialogues.messages.clear();
    if (c.reponse) dialogues.repondra(c.reponse);
    switch (c.sortie) {
    case Sortie::Fermer:
        f.BtnFermer.clic();
        break;
    case Sortie::Annuler:
        f.btnAnnuler.clic();
        break;
    case Sortie::Croix: {
        // What the window's host does with its close box.
        int annule = 0;
        f.QueryUnload(annule);
        if (annule == 0) f.Unload();
        break;
    }
    }
    if (c.reponse) {
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte,
                  s(u"Les modifications du personnage Bob ne sont pas enregistrées.\r\n"
                    u"Voulez-vous les enregistrer ?"));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::YesNoCancel | ui::mb::Question);
        EXPECT_EQ(dialogues.messages[0].titre, s(u"Gestion personnages"));
    } else
        EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(fenetres.trouve(s(u"frmGestPerso")) == nullptr, c.ferme);
    if (!c.ferme && c.sortie != Sortie::Annuler) {
        EXPECT_EQ(f.fldnTotalPo.Text(), s(u"777")) << "the user stays with the edits";
        EXPECT_TRUE(f.modifie());
    }
    if (c.sortie == Sortie::Annuler) {
        EXPECT_NE(f.fldnTotalPo.Text(), s(u"777")) << "the stored character comes back";
        EXPECT_FALSE(f.modifie());
    }
    auto rs = app->BasePerso->openRecordset(s(u"select totalpo from Personnage where nom='Bob'"));
    EXPECT_EQ(rs->field(0).toDouble(), c.stocke ? 777.0 : 12.5);
}

const CasSortie casSortie[] = {
    {"FermerSansModification", Sortie::Fermer, false, false, 0, true, false},
    {"FermerOui", Sortie::Fermer, false, true, ui::mb::Yes, true, true},
    {"FermerNon", Sortie::Fermer, false, true, ui::mb::No, true, false},
    {"FermerAnnuler", Sortie::Fermer, false, true, ui::mb::Cancel, false, false},
    {"CroixSansModification", Sortie::Croix, false, false, 0, true, false},
    {"CroixOui", Sortie::Croix, true, true, ui::mb::Yes, true, true},
    {"CroixNon", Sortie::Croix, true, true, ui::mb::No, true, false},
    {"CroixAnnuler", Sortie::Croix, true, true, ui::mb::Cancel, false, false},
    {"CroixEnParcours", Sortie::Croix, false, true, ui::mb::Yes, true, true},
    {"AnnulerAbandonne", Sortie::Annuler, true, true, 0, false, false},
};
INSTANTIATE_TEST_SUITE_P(Chemins, SortieEditeur, ::testing::ValuesIn(casSortie),
                         [](const auto& info) { return std::string(info.param.nom); });

// Escape in an open cell of the level or equipment grid leaves that cell to the grid's editor; without
// an open cell it cancels the edit as before.
TEST_F(AvecPersonnages, EchapDansUneCelluleNeQuitteQueLaCellule) {
    const struct {
        const char* nom;
        int grille; // 0 none open, 1 levels, 2 equipment
        bool garde;
    } cas[] = {{"aucune", 0, false}, {"niveaux", 1, true}, {"equipement", 2, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto& f = editeBob();
        f.fldstrdieu.saisie(s(u"Pélor"));
        ASSERT_TRUE(f.btnEnregistrer.Visible());
        ui::Grille* g = c.grille == 1 ? &f.vsHistoPerso : c.grille == 2 ? &f.vsEquip : nullptr;
        if (g) {
            ASSERT_TRUE(g->commenceEdition(1, 3)) << "the view opens the cell's editor";
        }
        int code = editor::touche::Echap;
        f.KeyDown(code, 0);
        int ascii = 27;
        f.KeyPress(ascii);
        EXPECT_EQ(code != 0 && ascii != 0, c.garde) << "the key goes on to the cell's editor";
        EXPECT_EQ(f.fldstrdieu.Text() == s(u"Pélor"), c.garde);
        EXPECT_EQ(f.btnEnregistrer.Visible(), c.garde);
        EXPECT_EQ(f.vsHistoPerso.Rows(), 4);
        if (!g) continue;
        // The cell's editor closed, the next Escape cancels the edit.
        g->annuleEdition();
        code = editor::touche::Echap;
        f.KeyDown(code, 0);
        EXPECT_EQ(f.fldstrdieu.Text(), QString());
        EXPECT_FALSE(f.btnEnregistrer.Visible());
    }
}

class Suppression : public AvecPersonnages {};

// The character list no longer offers a deleted character, and a sheet of it closes; a sheet of another
// character stays.
TEST_F(Suppression, LaListeEtLaFicheNeMontrentPlusLePersonnage) {
    fenetres.enregistre(s(u"frmAcceder"),
                        [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
    fenetres.enregistre(s(u"frmFichePerso"), [] { return std::make_unique<FicheFactice>(); });
    auto& liste = fenetres.charge<shell::frmAcceder>(s(u"frmAcceder"));
    const auto listes = [&] {
        QStringList noms;
        for (int r = 1; r < liste.vsnom.Rows(); ++r)
            noms << liste.vsnom.TextMatrix(r, 0);
        return noms;
    };
    ASSERT_EQ(listes(), (QStringList{s(u"Alice"), s(u"Bob")}));
    auto& f = ouvre();
    const struct {
        const char16_t *supprime, *fiche;
        bool fermee;
    } cas[] = {{u"Alice", u"Bob", false}, {u"Bob", u"bob", true}};
    for (const auto& c : cas) {
        fenetres.charge<FicheFactice>(s(u"frmFichePerso")).NomPerso = s(c.fiche);
        choisit(s(c.supprime));
        dialogues.repondra(ui::mb::OK);
        f.btnSupprimer.clic();
        fenetres.ramasse();
        EXPECT_FALSE(listes().contains(s(c.supprime))) << s(c.supprime).toStdString();
        EXPECT_EQ(fenetres.trouve(s(u"frmFichePerso")) == nullptr, c.fermee) << s(c.supprime).toStdString();
    }
    EXPECT_TRUE(listes().isEmpty());
}

} // namespace
} // namespace testediteur
