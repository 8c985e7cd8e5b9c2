#include "editor/FrmLstArticle.h"

#include "editor/Montants.h"
#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kModule = QStringLiteral("FrmLstArticle");
} // namespace

FrmLstArticle::FrmLstArticle(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(kModule), FGarticle(ajoute<ui::Grille>(s(u"FGarticle"))),
      fldnNombre(ajoute<ui::TextBox>(s(u"fldnNombre"))),
      fldnPrixUnitaire(ajoute<ui::TextBox>(s(u"fldnPrixUnitaire"))),
      fldstrdescription(ajoute<ui::TextBox>(s(u"fldstrdescription"))),
      BtnOK(ajoute<ui::CommandButton>(s(u"BtnOK"))), BtnAnnuler(ajoute<ui::CommandButton>(s(u"BtnAnnuler"))),
      app_(app), fenetres_(fenetres) {
    setCaption(s(u"Liste des objets"));
    Width = 9600;
    Height = 7800;
    FGarticle.setFormatString(s(u"Nom|Type|Prix|Charge|Description"));
    FGarticle.SelectionMode = ui::flex::SelectionByRow;
    fldnNombre.setText(s(u"1"));
    fldstrdescription.MultiLine = true;
    fldstrdescription.setLocked(true);
    BtnOK.setCaption(s(u"&OK"));
    BtnOK.Default = true;
    BtnAnnuler.setCaption(s(u"&Annuler (ESC)"));
    BtnAnnuler.Cancel = true;
    FGarticle.SelChange.connect([this] { FGarticle_SelChange(); });
    FGarticle.DblClick.connect([this] { FGarticle_DblClick(); });
    FGarticle.AfterDataRefresh.connect([this] { FGarticle_AfterDataRefresh(); });
    BtnOK.Click.connect([this] { BtnOK_Click(); });
    BtnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
    Resize.connect([this] { Form_Resize(); });
}

void FrmLstArticle::Form_Load() {
    shell::rapporteErreurs(app_, s(u"Form_Load"), kModule, [&] {
        if (MultPrix == 0) {
            fldnPrixUnitaire.setText(s(u"0"));
            fldnPrixUnitaire.setEnabled(false);
        } else {
            fldnPrixUnitaire.setEnabled(true);
        }
        FGarticle.setColHidden(4, true);
        remp();
        // The list opens on its first item: its price and description show at once, so that an OK
        // straight away buys it at its price rather than for nothing.
        FGarticle_SelChange();
    });
}

void FrmLstArticle::remp() {
    shell::rapporteErreurs(app_, s(u"remp"), kModule, [&] {
        auto rs = app_.BasePerso->openRecordset(s(u"select * from objets order by nomObjet"));
        std::vector<QStringList> lignes;
        while (!rs->eof()) {
            QStringList l;
            for (const char16_t* champ :
                 {u"NomObjet", u"GroupeObjet", u"CoutTotal", u"CHARGE", u"Description"})
                l << vb::writtenText(rs->field(s(champ)));
            lignes.push_back(std::move(l));
            rs->moveNext();
        }
        rs->close();
        FGarticle.remplit({s(u"Nom"), s(u"Type"), s(u"Prix"), s(u"Charge"), s(u"Description")}, lignes);
        if (app_.BaseRegles) FGarticle.setColLibelles(1, shell::LibellesGroupesObjets(*app_.BaseRegles));
    });
}

void FrmLstArticle::FGarticle_AfterDataRefresh() {
    shell::rapporteErreurs(app_, s(u"FGarticle_AfterDataRefresh"), kModule, [&] {
        FGarticle.AutoSize(0, FGarticle.Cols() - 1);
        for (int c = 0; c < FGarticle.Cols(); ++c)
            FGarticle.setColWidth(c, FGarticle.ColWidth(c) + 100);
    });
}

void FrmLstArticle::FGarticle_SelChange() {
    const int r = FGarticle.Row();
    if (r < 1 || r >= FGarticle.Rows()) return;
    fldnPrixUnitaire.setText(FGarticle.TextMatrix(r, 2));
    fldstrdescription.setText(FGarticle.TextMatrix(r, 4));
}

void FrmLstArticle::refuse(const QString& message, ui::TextBox& champ) {
    app_.dialogues().MsgBox(message, ui::mb::Exclamation, kModule);
    champ.SetFocus();
}

void FrmLstArticle::BtnOK_Click() {
    shell::rapporteErreurs(app_, s(u"BtnOK_Click"), kModule, [&] {
        if (!vb::isNumericLocale(fldnNombre.Text())) {
            refuse(s(u"Le nombre d'objet doit être entrée en tant que valeur numérique"), fldnNombre);
            return;
        }
        // A purchase of nothing, of a part of an item or of a negative count would move gold the wrong way.
        const double nombre = vb::toNumberLocale(fldnNombre.Text());
        if (nombre < 1 || nombre != std::floor(nombre) || nombre > 32767) {
            refuse(s(u"Le nombre d'objet doit être un nombre entier compris entre 1 et 32767"), fldnNombre);
            return;
        }
        if (fldnPrixUnitaire.Text().isEmpty()) fldnPrixUnitaire.setText(s(u"0"));
        // An insertion moves no gold: its price box, locked, is not the user's to correct.
        if (MultPrix != 0 && !vb::isNumericLocale(fldnPrixUnitaire.Text())) {
            refuse(s(u"Le prix unitaire de l'objet doit être entrée en tant que valeur numérique"),
                   fldnPrixUnitaire);
            return;
        }
        const double prix = MultPrix != 0 ? vb::toNumberLocale(fldnPrixUnitaire.Text()) : 0;
        if (prix < 0) {
            refuse(s(u"Le prix unitaire de l'objet ne peut pas être négatif"), fldnPrixUnitaire);
            return;
        }
        const int r = FGarticle.Row();
        if (r < 1) return;
        auto* editeur = fenetres_.trouve<frmGestPerso>(s(u"frmGestPerso"));
        if (!editeur) return;
        ui::Grille& equip = editeur->vsEquip;
        const int ligne = equip.Row();
        if (ligne >= 1) {
            equip.setTextMatrix(ligne, 0, FGarticle.TextMatrix(r, 0));
            equip.setTextMatrix(ligne, 1, FGarticle.TextMatrix(r, 1));
            equip.setTextMatrix(ligne, 3, FGarticle.TextMatrix(r, 3));
            equip.setTextMatrix(ligne, 5, QString::number(int(nombre)));
            equip.setTextMatrix(ligne, 4, s(u"Oui"));
        }
        const double or_ = vb::writtenNumber(editeur->fldnTotalPo.Text());
        editeur->fldnTotalPo.setText(EcritMontant(or_ - MultPrix * nombre * prix));
        Unload();
    });
}

void FrmLstArticle::btnAnnuler_Click() {
    shell::rapporteErreurs(app_, s(u"btnAnnuler_Click"), kModule, [&] { Unload(); });
}

void FrmLstArticle::Form_Resize() {
    fldstrdescription.setHeight(std::max(1, Height - 4700));
    fldstrdescription.setWidth(std::max(1, Width - 300));
    const int haut = std::max(5220, Height - 1000);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&BtnOK), static_cast<ui::Control*>(&BtnAnnuler),
          static_cast<ui::Control*>(&fldnNombre), static_cast<ui::Control*>(&fldnPrixUnitaire)})
        c->setTop(haut);
}

} // namespace editor
