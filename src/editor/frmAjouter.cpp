#include "editor/frmAjouter.h"

namespace editor {

frmAjouter::frmAjouter()
    : shell::Fenetre(QStringLiteral("frmAjouter")),
      Option1(ajoute<ui::OptionButton>(QStringLiteral("Option1"))),
      Option2(ajoute<ui::OptionButton>(QStringLiteral("Option2"))),
      btnOk(ajoute<ui::CommandButton>(QStringLiteral("btnOk"))),
      btnAnnuler(ajoute<ui::CommandButton>(QStringLiteral("btnAnnuler"))) {
    setCaption(QStringLiteral("Choix de la méthode"));
    Option1.setCaption(QStringLiteral("Manuelle"));
    Option2.setCaption(QStringLiteral("Assistant"));
    btnOk.setCaption(QStringLiteral("Ok"));
    btnAnnuler.setCaption(QStringLiteral("Annuler"));
    btnOk.Default = true;
    btnAnnuler.Cancel = true;
    btnOk.Click.connect([this] { btnOk_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
}

void frmAjouter::Form_Load() {
    m_type = 0;
}

void frmAjouter::btnOk_Click() {
    if (Option1.Value())
        m_type = 1;
    else if (Option2.Value())
        m_type = 2;
    Unload();
}

void frmAjouter::btnAnnuler_Click() {
    Unload();
}

} // namespace editor
