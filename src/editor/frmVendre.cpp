#include "editor/frmVendre.h"

#include "editor/Montants.h"
#include "editor/frmGestPerso.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kTitre = QStringLiteral("frmVendre");
const QString kModule = QStringLiteral("Frmvendre");
} // namespace

frmVendre::frmVendre(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(kTitre), frmObjet(ajoute<ui::Frame>(s(u"frmObjet"))),
      LblObjet(tableau<ui::Label>(s(u"LblObjet"), 0, 1)),
      fldnNombreObjet(ajoute<ui::TextBox>(s(u"fldnNombreObjet"))),
      fldnPrixUnitaire(ajoute<ui::TextBox>(s(u"fldnPrixUnitaire"))),
      fldnPrixTotal(ajoute<ui::TextBox>(s(u"fldnPrixTotal"))),
      btnVendre(ajoute<ui::CommandButton>(s(u"btnVendre"))),
      btnSupprimer(ajoute<ui::CommandButton>(s(u"btnSupprimer"))),
      btnAnnuler(ajoute<ui::CommandButton>(s(u"btnAnnuler"))), app_(app), fenetres_(fenetres) {
    setCaption(s(u"Vendre un objet"));
    btnVendre.setCaption(s(u"Vendre"));
    btnSupprimer.setCaption(s(u"Supprimer"));
    btnAnnuler.setCaption(s(u"Annuler"));
    btnAnnuler.Cancel = true;
    fldnNombreObjet.Change.connect([this] { fldnNombreObjet_Change(); });
    fldnPrixUnitaire.Change.connect([this] { fldnPrixUnitaire_Change(); });
    fldnPrixTotal.Change.connect([this] { fldnPrixTotal_Change(); });
    btnVendre.Click.connect([this] { btnVendre_Click(); });
    btnSupprimer.Click.connect([this] { btnSupprimer_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
}

// Every amount of the dialog in the system's number format, so that a fraction is kept.
double frmVendre::nombre(const QString& texte) {
    return vb::writtenNumber(texte);
}

void frmVendre::Form_Load() {
    // A line without a count still holds one item: selling it must be possible.
    if (m_NombreObjet < 1) m_NombreObjet = 1;
    frmObjet.setCaption(m_NomObjet);
    LblObjet(0).setCaption(s(u"Prix neuf de l'objet : ") + EcritMontant(m_PrixUnitaire) + s(u" Po"));
    fldnNombreObjet.setText(QString::number(m_NombreObjet));
    fldnPrixUnitaire.setText(EcritMontant(m_PrixUnitaire / 2));
    fldnPrixTotal.setText(EcritMontant(nombre(fldnNombreObjet.Text()) * nombre(fldnPrixUnitaire.Text())));
}

void frmVendre::refuse(const QString& message, ui::TextBox& champ, const QString& valeur) {
    app_.dialogues().MsgBox(message, ui::mb::Exclamation, kTitre);
    champ.setText(valeur);
    champ.SetFocus();
}

void frmVendre::fldnNombreObjet_Change() {
    const QString t = fldnNombreObjet.Text();
    const QString possede = QString::number(m_NombreObjet);
    if (!vb::isNumericLocale(t))
        refuse(s(u"Le nombre d'objet doit être entrée en tant que valeur numérique"), fldnNombreObjet,
               possede);
    else if (nombre(t) > m_NombreObjet)
        refuse(s(u"Le nombre d'objet doit être plus petit que ") + possede, fldnNombreObjet, possede);
    else if (nombre(t) < 1)
        refuse(s(u"Le nombre d'objet doit être plus grand que 1"), fldnNombreObjet, possede);
    else
        CalculPrixTotal();
}

void frmVendre::fldnPrixUnitaire_Change() {
    const QString t = fldnPrixUnitaire.Text();
    const QString moitie = EcritMontant(m_PrixUnitaire / 2);
    if (!vb::isNumericLocale(t))
        refuse(s(u"Le prix unitaire doit être entrée en tant que valeur numérique"), fldnPrixUnitaire,
               moitie);
    else if (nombre(t) < 0)
        refuse(s(u"Le prix unitaire doit être plus grand que 0"), fldnPrixUnitaire, moitie);
    else
        CalculPrixTotal();
}

void frmVendre::fldnPrixTotal_Change() {
    const QString t = fldnPrixTotal.Text();
    const QString produit = EcritMontant(nombre(fldnNombreObjet.Text()) * nombre(fldnPrixUnitaire.Text()));
    if (!vb::isNumericLocale(t))
        refuse(s(u"Le prix total doit être entrée en tant que valeur numérique"), fldnPrixTotal, produit);
    else if (nombre(t) < 0)
        refuse(s(u"Le prix total doit être plus grand que 0"), fldnPrixTotal, produit);
    else if (const double q = nombre(fldnNombreObjet.Text()); q != 0)
        fldnPrixUnitaire.setText(EcritMontant(nombre(t) / q));
}

void frmVendre::CalculPrixTotal() {
    fldnNombreObjet.setText(QString::number(vb::roundToInteger(nombre(fldnNombreObjet.Text()))));
    fldnPrixTotal.setText(EcritMontant(nombre(fldnNombreObjet.Text()) * nombre(fldnPrixUnitaire.Text())));
}

void frmVendre::btnVendre_Click() {
    shell::rapporteErreurs(app_, s(u"btnVendre_Click"), kModule, [&] {
        auto* editeur = fenetres_.trouve<frmGestPerso>(s(u"frmGestPerso"));
        if (editeur && LigneVente >= 1 && LigneVente < editeur->vsEquip.Rows()) {
            // Any sale, even one for nothing, only takes away what is sold; giving the whole line away
            // is "Supprimer".
            const double quantite = nombre(fldnNombreObjet.Text()), total = nombre(fldnPrixTotal.Text());
            editeur->fldnTotalPo.setText(
                EcritMontant(vb::writtenNumber(editeur->fldnTotalPo.Text()) + total));
            if (quantite >= m_NombreObjet)
                editeur->vsEquip.RemoveItem(LigneVente);
            else
                editeur->vsEquip.setTextMatrix(LigneVente, 5, EcritMontant(m_NombreObjet - quantite));
        }
        Unload();
    });
}

void frmVendre::btnSupprimer_Click() {
    auto* editeur = fenetres_.trouve<frmGestPerso>(s(u"frmGestPerso"));
    if (editeur && LigneVente >= 1 && LigneVente < editeur->vsEquip.Rows())
        editeur->vsEquip.RemoveItem(LigneVente);
    Unload();
}

void frmVendre::btnAnnuler_Click() {
    shell::rapporteErreurs(app_, s(u"btnAnnuler_Click"), kModule, [&] { Unload(); });
}

} // namespace editor
