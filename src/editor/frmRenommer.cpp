#include "editor/frmRenommer.h"

#include "shell/Aides.h"

namespace editor {

frmRenommer::frmRenommer(shell::Application& app)
    : shell::Fenetre(QStringLiteral("frmRenommer")),
      lblNouveauNom(ajoute<ui::Label>(QStringLiteral("lblNouveauNom"))),
      fldstrNouveauNom(ajoute<ui::TextBox>(QStringLiteral("fldstrNouveauNom"))),
      btnOk(ajoute<ui::CommandButton>(QStringLiteral("btnOk"))),
      btnAnnuler(ajoute<ui::CommandButton>(QStringLiteral("btnAnnuler"))), app_(app) {
    setCaption(QStringLiteral("Renommer"));
    lblNouveauNom.setCaption(QStringLiteral("Nouveau nom:"));
    fldstrNouveauNom.setMaxLength(50);
    btnOk.setCaption(QStringLiteral("&Ok"));
    btnAnnuler.setCaption(QStringLiteral("&Annuler"));
    btnAnnuler.Cancel = true;
    btnOk.setEnabled(false);
    fldstrNouveauNom.Change.connect([this] { fldstrNouveauNom_Change(); });
    fldstrNouveauNom.GotFocus.connect([this] { fldstrNouveauNom_GotFocus(); });
    btnOk.Click.connect([this] { btnOk_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
}

void frmRenommer::Form_Load() {
    m_strnouveaunom.clear();
}

void frmRenommer::fldstrNouveauNom_Change() {
    btnOk.setEnabled(!fldstrNouveauNom.Text().trimmed().isEmpty());
}

void frmRenommer::fldstrNouveauNom_GotFocus() {
    shell::SelectionneTexte(app_, fldstrNouveauNom);
}

void frmRenommer::btnOk_Click() {
    if (fldstrNouveauNom.Text().trimmed().isEmpty()) {
        fldstrNouveauNom.SetFocus();
        return;
    }
    m_strnouveaunom = fldstrNouveauNom.Text();
    Unload();
}

void frmRenommer::btnAnnuler_Click() {
    Unload();
}

} // namespace editor
