// The print options dialog, and the print command's way through it.
#include "export/FicheExportTest.h"
#include "export/FixtureExport.h"
#include "export/frmImpression.h"
#include "platform/vb/Error.h"
#include "platform/word/Document.h"
#include "shell/Fenetres.h"

namespace testexport {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

struct Dialogue : ::testing::Test {
    shell::SystemeEnregistre systeme;
    impression::ContexteImpression contexte{systeme};
    shell::Fenetres fenetres;
    Dialogue() {
        fenetres.enregistre(s(u"frmImpression"),
                            [this] { return std::make_unique<impression::frmImpression>(contexte); });
    }
    impression::frmImpression& ouvre() {
        return fenetres.charge<impression::frmImpression>(s(u"frmImpression"));
    }
};

} // namespace

TEST_F(Dialogue, OpensWithNothingChosenAndTheDailySpellsBoxDisabled) {
    contexte.choix.TypeImpression = 2;
    auto& d = ouvre();
    EXPECT_EQ(contexte.choix.TypeImpression, 0);
    EXPECT_FALSE(d.ChkImprim(4).Enabled());
    for (auto* o : {&d.Option1, &d.Option2, &d.Option3, &d.Option4})
        EXPECT_FALSE(o->Value());
    EXPECT_TEXTE(d.Caption(), s(u"Type d'impression"));
    EXPECT_TRUE(d.btnOk.Default);
    EXPECT_TRUE(d.btnAnnuler.Cancel);
    QStringList ordre;
    for (ui::Control* c : d.Controls())
        ordre << c->Name() + (c->Index() >= 0 ? QString::number(c->Index()) : QString());
    EXPECT_TEXTE(ordre.join(u' '),
                 s(u"Option1 Option2 btnOk btnAnnuler Option3 Option4 ChkImprim0 ChkImprim1 "
                   u"ChkImprim2 ChkImprim3 ChkImprim4"));
}

TEST_F(Dialogue, OkGivesTheChosenKindAndTheTicks) {
    const struct {
        int option; // 0 none, 1 to 4
        int16_t type;
    } cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    for (const auto& c : cas) {
        auto& d = ouvre();
        ui::OptionButton* options[] = {nullptr, &d.Option1, &d.Option2, &d.Option3, &d.Option4};
        if (c.option) options[c.option]->clic();
        d.ChkImprim(1).clic();
        d.btnOk.clic();
        fenetres.ramasse();
        EXPECT_EQ(contexte.choix.TypeImpression, c.type) << c.option;
        EXPECT_EQ(contexte.choix.ImpHistoire, -1);
        EXPECT_EQ(contexte.choix.ImpBackground, 0);
        EXPECT_EQ(fenetres.trouve(s(u"frmImpression")), nullptr);
    }
}

TEST_F(Dialogue, TheDailySpellsBoxFollowsSpellsButKeepsItsTick) {
    auto& d = ouvre();
    d.Option1.clic();
    d.ChkImprim(3).clic();
    EXPECT_TRUE(d.ChkImprim(4).Enabled());
    d.ChkImprim(4).clic();
    d.ChkImprim(3).clic();
    EXPECT_FALSE(d.ChkImprim(4).Enabled());
    EXPECT_EQ(d.ChkImprim(4).Value(), 1);
    d.btnOk.clic();
    EXPECT_EQ(contexte.choix.ImpSorts, 0);
    EXPECT_EQ(contexte.choix.ImpSortsJour, -1);
}

TEST_F(Dialogue, CancelAfterAnEarlierOkLeavesNoKindButKeepsTheFlags) {
    auto& d = ouvre();
    d.Option3.clic();
    d.ChkImprim(2).clic();
    d.btnOk.clic();
    fenetres.ramasse();
    ASSERT_EQ(contexte.choix.TypeImpression, 3);
    auto& encore = ouvre();
    encore.btnAnnuler.clic();
    EXPECT_EQ(contexte.choix.TypeImpression, 0);
    EXPECT_EQ(contexte.choix.ImpDons, -1);
}

// The print command from the sheet: the dialog answers through its own buttons as it is shown.
class Commande : public FixtureExport {
protected:
    shell::Fenetres fenetres;
    std::function<void(impression::frmImpression&)> repond;
    std::vector<bool> sabliers;
    Commande() {
        fenetres.enregistre(s(u"frmImpression"), [this] {
            auto d = std::make_unique<impression::frmImpression>(contexte);
            auto* brut = d.get();
            d->showRequested.connect([this, brut](bool modal) {
                EXPECT_TRUE(modal);
                repond(*brut);
            });
            return d;
        });
        contexte.sablier = [this](bool b) { sabliers.push_back(b); };
        remplitGuerrierMagicien();
    }
    impression::ResultatImpression imprime() {
        return impression::ImprimeFiche(fiche, *app, fenetres,
                                        [this](const QString& c) { rempGuerrierMagicien(c); });
    }
    QStringList fichiers() const { return QDir(dossierFeuilles()).entryList(QDir::Files); }
    // The boxes a recomputation fills that the Word sheet reads as numbers.
    void recalcule() {
        // A recomputation marks each equipment row as a weapon (1) or not.
        for (int r = 1; r < fiche.vsEquip().Rows(); ++r)
            fiche.vsEquip().setTextMatrix(r, 10, r < 3 ? s(u"1") : s(u"0"));
        const char16_t* charges[] = {u"43", u"86", u"130"};
        for (int k = 0; k < 3; ++k)
            fiche.fldnCharge(k).setText(s(charges[k]));
        fiche.fldnTotal(0).setText(s(u"3"));
    }
};

TEST_F(Commande, CancellingOrClosingWritesNothingOpensNothingAndNeverShowsTheHourglass) {
    const std::function<void(impression::frmImpression&)> fins[] = {
        [](impression::frmImpression& d) {
            d.Option2.clic();
            d.btnAnnuler.clic();
        },
        [](impression::frmImpression& d) { d.Unload(); },
        [](impression::frmImpression& d) { d.btnOk.clic(); }};
    for (const auto& fin : fins) {
        repond = fin;
        EXPECT_EQ(imprime().type, 0);
        fenetres.ramasse();
    }
    EXPECT_TRUE(fichiers().isEmpty());
    EXPECT_TRUE(systeme.ouvertures.empty());
    EXPECT_TRUE(sabliers.empty());
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

TEST_F(Commande, ChosenKindIsWrittenAndOpenedWhateverTheWordSections) {
    repond = [](impression::frmImpression& d) {
        d.Option4.clic();
        for (int i = 0; i < 4; ++i)
            d.ChkImprim(i).clic();
        d.btnOk.clic();
    };
    const impression::ResultatImpression r = imprime();
    EXPECT_EQ(r.type, 4);
    EXPECT_EQ(lit(r.chemin).toStdString(), attenduBlocTexte().toStdString());
    EXPECT_EQ(systeme.ouvertures, std::vector<QString>{r.chemin});
    EXPECT_EQ(sabliers, (std::vector<bool>{true, false}));
}

TEST_F(Commande, WordKindsWriteTheSheetDocumentFromTheirTemplateAndOpenIt) {
    // The shipped templates, with a mark that tells which one was copied.
    const QString feuille = QDir(bases.dossier.path()).filePath(s(u"feuille"));
    QDir().mkpath(feuille);
    const struct {
        bool personnel;
        const char* modele;
    } cas[] = {{false, "PersoVierge.docx"}, {true, "PersoVierge2.docx"}};
    for (const auto& c : cas) {
        const QString modele = QDir(feuille).filePath(QString::fromLatin1(c.modele));
        QFile::remove(modele);
        ASSERT_TRUE(QFile::copy(testsupport::modeleLivre(c.personnel), modele));
        QFile::setPermissions(modele, QFile::permissions(modele) | QFileDevice::WriteOwner);
        auto marque = word::Document::open(modele);
        marque->bookmark(s(u"sngDieu")).insertAfter(QString::fromLatin1(c.modele));
        marque->save();
    }
    fiche.InfoPerso.Dieu = s(u"Pélor");
    recalcule();
    for (const auto& c : cas) {
        systeme.ouvertures.clear();
        sabliers.clear();
        repond = [&c](impression::frmImpression& d) {
            (c.personnel ? d.Option3 : d.Option1).clic();
            if (c.personnel) d.ChkImprim(3).clic(); // the spell descriptions
            d.btnOk.clic();
        };
        const impression::ResultatImpression r = imprime();
        fenetres.ramasse();
        EXPECT_EQ(r.type, c.personnel ? 3 : 1);
        EXPECT_TEXTE(r.chemin, QDir(dossierFeuilles()).filePath(s(u"Brandon.docx")));
        EXPECT_EQ(systeme.ouvertures, std::vector<QString>{r.chemin});
        EXPECT_EQ(sabliers, (std::vector<bool>{true, false}));
        ASSERT_TRUE(appli.dialogues.messages.empty()) << appli.dialogues.messages[0].texte.toStdString();
        auto doc = word::Document::open(r.chemin);
        EXPECT_TEXTE(doc->bookmark(s(u"NomPersonnage")).text(), s(u"Brandon"));
        EXPECT_TEXTE(doc->bookmark(s(u"sgnTotalFor")).text(), s(u"16"));
        EXPECT_TEXTE(doc->bookmark(s(u"ChargeLegere")).text(), s(u"43 (3)"));
        EXPECT_TEXTE(doc->bookmark(s(u"VDNormLeger")).text(), s(u"6"));
        EXPECT_TEXTE(doc->bookmark(s(u"sngDieu")).text(), QString::fromLatin1(c.modele) + s(u"Pélor"));
        // The spell parts: known spells with their DC (10 + 2 Int + level), then the daily list; a
        // second export computes the same DCs, whatever the rebuilds of the first added.
        const QString texte = doc->text();
        EXPECT_TRUE(texte.contains(s(u"Lumière (Magicien)\r10 min/niveau\rContact\r12\r")));
        EXPECT_TRUE(texte.contains(s(u"Sommeil (Magicien)\r1 min/niveau\rMoyenne\r13\r")));
        EXPECT_TRUE(texte.contains(s(u"Liste journalière des sorts\r\rMagicien\r\rNiveau 0\rLumière\r")));
        EXPECT_EQ(
            texte.contains(s(u"Niveau 1   Sommeil\rEcole: Enchantement (coercition)\rNiveau : Ens/Mag 1\r"
                             u"Portée : Moyenne (30 m)\rDurée : 1 min/niveau\rEndort.\r")),
            c.personnel);
    }
    EXPECT_EQ(fichiers(), QStringList{s(u"Brandon.docx")});
}

// Each export rebuilds the spells page once per class box; the user finds the page of the class shown
// before, with the sheet's feat effects, whether the export went through or failed half-way.
TEST_F(Commande, TheSpellsPageIsLeftAsTheUserHadIt) {
    const QString feuille = QDir(bases.dossier.path()).filePath(s(u"feuille"));
    QDir().mkpath(feuille);
    const QString modele = QDir(feuille).filePath(s(u"PersoVierge.docx"));
    ASSERT_TRUE(QFile::copy(testsupport::modeleLivre(false), modele));
    QFile::setPermissions(modele, QFile::permissions(modele) | QFileDevice::WriteOwner);
    const auto page = [this] {
        QStringList cellules;
        const ui::Grille& g = fiche.vsSortListe(1);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                cellules << g.TextMatrix(r, c);
        return cellules;
    };
    const struct {
        const char* quoi;
        bool texte; // the text stat block, else the Word sheet
        bool panne; // the rebuild of the last, empty class box fails
        bool ecrit;
    } cas[] = {
        {"Word", false, false, true},
        {"Word, failed", false, true, false},
        {"text", true, false, true},
    };
    fiche.vsSortListe(1).setCols(8);
    recalcule();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        appli.dialogues.messages.clear();
        QDir(dossierFeuilles()).removeRecursively();
        QDir().mkpath(dossierFeuilles());
        // The user double-clicked the wizard's class box.
        fiche.ClasseSortDemandee = s(u"Magicien");
        rempGuerrierMagicien(s(u"Magicien"));
        const QStringList avant = page();
        const rules::ModifDons effets = fiche.ModifDons;
        ASSERT_GT(fiche.vsSortListe(1).Rows(), 1);
        repond = [&c](impression::frmImpression& d) {
            (c.texte ? d.Option4 : d.Option1).clic();
            d.btnOk.clic();
        };
        QStringList rebuilds;
        const impression::ResultatImpression r =
            impression::ImprimeFiche(fiche, *app, fenetres, [&](const QString& classe) {
                rebuilds << classe;
                if (c.panne && classe.isEmpty() && rebuilds.size() > 2) throw vb::Error(vb::err::TypeMismatch);
                rempGuerrierMagicien(classe);
            });
        fenetres.ramasse();
        EXPECT_EQ(!r.chemin.isEmpty(), c.ecrit);
        if (!c.panne)
            for (const auto& m : appli.dialogues.messages)
                ADD_FAILURE() << m.texte.toStdString();
        ASSERT_GT(rebuilds.size(), 2);
        EXPECT_TEXTE(rebuilds.last(), s(u"Magicien"));
        EXPECT_EQ(page(), avant);
        EXPECT_TRUE(fiche.ModifDons == effets);
    }
}

TEST_F(Commande, WithoutTheDialogThePrintCommandDoesNothing) {
    shell::Fenetres vide;
    EXPECT_EQ(impression::ImprimeFiche(fiche, *app, vide, {}).type, 0);
    EXPECT_TRUE(systeme.ouvertures.empty());
}

} // namespace testexport
