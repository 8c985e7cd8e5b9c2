#include "platform/ini/ProfileFile.h"
#include "sheet/FicheFixture.h"

using testfiche::FicheFixture;

namespace {

class FenetreFiche : public FicheFixture {
protected:
    QString ini(const QString& cle) {
        return ini::readKey(app->CheminIni, QStringLiteral("frmFichePerso"), cle, QStringLiteral("absent"));
    }
};

TEST_F(FenetreFiche, PositionIsReadAtLoadAndWrittenAt32Bits) {
    sheet::frmFichePerso& f = fiche();
    EXPECT_EQ(f.Left, 0);
    EXPECT_EQ(f.Top, 0);
    EXPECT_EQ(ini(QStringLiteral("POS_X")), QStringLiteral("absent")); // nothing written by loading
    f.Left = 40000;                                                    // beyond 16 bits
    f.Top = 1500;
    ferme();
    EXPECT_EQ(ini(QStringLiteral("POS_X")), QStringLiteral("40000"));
    EXPECT_EQ(ini(QStringLiteral("POS_Y")), QStringLiteral("1500"));
    fenetres.ramasse();
    sheet::frmFichePerso& g = fiche();
    EXPECT_EQ(g.Left, 40000);
    // A window at the left edge leaves the stored value as it was.
    g.Left = 0;
    ferme();
    EXPECT_EQ(ini(QStringLiteral("POS_X")), QStringLiteral("40000"));
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(FenetreFiche, LoadLocksTheBoxesButTheUsersOwn) {
    sheet::frmFichePerso& f = fiche();
    QStringList ouverts;
    int verrouilles = 0;
    for (ui::Control* c : f.Controls())
        if (c->Name().startsWith(QStringLiteral("fld"), Qt::CaseInsensitive)) {
            if (c->Locked())
                ++verrouilles;
            else
                ouverts << c->Name();
        }
    EXPECT_EQ(ouverts, (QStringList{QStringLiteral("fldnDiversFor_2"), QStringLiteral("fldnDiversDex_2"),
                                    QStringLiteral("fldnDiversCon_2"), QStringLiteral("fldnDiversInt_2"),
                                    QStringLiteral("fldnDiversSag_2"), QStringLiteral("fldnDiversCha_2"),
                                    QStringLiteral("fldnRaceReflexe"), QStringLiteral("fldnRaceVigueur"),
                                    QStringLiteral("fldnRaceVolonte")}));
    EXPECT_GT(verrouilles, 100);
    EXPECT_FALSE(f.AideSort().Locked());
    EXPECT_EQ(f.SSTab1().Tab(), 0);
    bool non = false;
    f.VerrouilleChamps(non);
    EXPECT_FALSE(f.fldstrnom().Locked());
}

TEST_F(FenetreFiche, ColourRuleActsOnlyOnTheChosenBackground) {
    sheet::frmFichePerso& f = fiche();
    const ui::Couleur fond = ui::couleur::rgb(255, 255, 192);
    struct Cas {
        ui::TextBox* boite;
        const char16_t* texte;
        ui::Couleur attendue;
    } cas[] = {{&f.fldnLutte(), u"+2", ui::couleur::Bleu},
               {&f.fldnContact(), u"-1", ui::couleur::Rouge},
               {&f.fldnDistance(), u"0", ui::couleur::Noir},
               {&f.fldnFor(), u"-", ui::couleur::Noir}};
    for (const Cas& c : cas) {
        c.boite->setBackColor(fond);
        c.boite->setForeColor(ui::couleur::Vert);
        c.boite->setText(QString::fromUtf16(c.texte));
    }
    f.fldnCon().setText(QStringLiteral("5"));
    f.fldnCon().setForeColor(ui::couleur::Vert);
    f.SoulignModifCarac();
    for (const Cas& c : cas)
        EXPECT_EQ(c.boite->ForeColor(), c.attendue) << QString::fromUtf16(c.texte).toStdString();
    EXPECT_EQ(f.fldnCon().ForeColor(), ui::couleur::Vert);
}

TEST_F(FenetreFiche, KeysAndButtons) {
    sheet::frmFichePerso& f = ouvre();
    EXPECT_TRUE(f.KeyPreview);
    int autre = 65;
    f.KeyDown(autre, 0);
    EXPECT_EQ(autre, 65);
    int f3 = 114;
    f.KeyDown(f3, 0);
    EXPECT_EQ(f3, 0); // the export takes the key
    f.fldstrnom().setText(QString());
    int f5 = 116;
    f.KeyDown(f5, 0);
    EXPECT_EQ(f.fldstrnom().Text(), QStringLiteral("Lia"));
    EXPECT_EQ(f.btnActualiser().Caption(), QStringLiteral("Actualiser (F5)"));
    EXPECT_EQ(f.btnImprimer().Caption(), QStringLiteral("Export (F3)"));
    EXPECT_EQ(f.BtnFermer().Caption(), QStringLiteral("Fermer (ESC)"));
    int16_t tout = 1;
    f.ValideEquipementTous(tout);
    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(f.ValideEquipement(i).Value(), 1);
}

TEST_F(FenetreFiche, PortraitChoiceStoresThePathAndRecomputes) {
    sheet::frmFichePerso& f = ouvre();
    dialogues.choisira(QString()); // cancelled: nothing changes
    f.ImagePersonnage().Click();
    const QString avant = f.InfoPerso.Image;
    EXPECT_NE(avant, QStringLiteral("/img/lia.jpg"));
    dialogues.choisira(QStringLiteral("/img/lia.jpg"));
    f.ImagePersonnage().Click();
    ASSERT_EQ(dialogues.demandesFichier.size(), 2u);
    const ui::DemandeFichier& d = dialogues.demandesFichier[1];
    EXPECT_EQ(d.filtre, QStringLiteral("Image (*.jpg)|*.jpg"));
    EXPECT_EQ(d.titre, QStringLiteral("Ouvrir un fichier image"));
    EXPECT_EQ(d.options, 530432);
    EXPECT_EQ(d.dossierInitial, b.dossier.path() + u'/');
    auto rs = perso().openRecordset(QStringLiteral("SELECT Image FROM Personnage WHERE Nom = 'Lia'"));
    EXPECT_EQ(rs->field(0).textOr(), QStringLiteral("/img/lia.jpg"));
    // The file is not there: the recomputation falls back on the default path.
    EXPECT_EQ(f.InfoPerso.Image, b.dossier.filePath(QStringLiteral("Lia.jpg")));
}

} // namespace
