#include "editor/frmBackHist.h"

#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "shell/Application.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kSansLigne = QStringLiteral(
    "Le personnage n'est pas encore enregistré : enregistrez-le avant de saisir son background et son "
    "historique.");
} // namespace

frmBackHist::frmBackHist(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(s(u"frmBackHist")), lblBackground(ajoute<ui::Label>(s(u"lblBackground"))),
      fldstrbackground(ajoute<ui::TextBox>(s(u"fldstrbackground"))),
      lblHistorique(ajoute<ui::Label>(s(u"lblHistorique"))),
      fldstrhistorique(ajoute<ui::TextBox>(s(u"fldstrhistorique"))),
      btnEnregistrer(ajoute<ui::CommandButton>(s(u"btnEnregistrer"))),
      BtnFermer(ajoute<ui::CommandButton>(s(u"BtnFermer"))), app_(app), fenetres_(fenetres) {
    setCaption(s(u"Background et Historique"));
    lblBackground.setCaption(s(u"Background du personnage"));
    lblHistorique.setCaption(s(u"Historique du personnage"));
    fldstrbackground.MultiLine = true;
    fldstrhistorique.MultiLine = true;
    btnEnregistrer.setCaption(s(u"&Enregistrer"));
    BtnFermer.setCaption(s(u"&Fermer"));
    BtnFermer.Cancel = true;
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    // Asked once, whichever way the host then closes the dialog.
    QueryUnload.connect([this](int& annule) {
        if (!saisie_.ferme(*this)) annule = 1;
    });
}

QString frmBackHist::nomPersonnage() const {
    auto* editeur = fenetres_.trouve<frmGestPerso>(s(u"frmGestPerso"));
    return editeur ? editeur->fldstrnom.Text() : QString();
}

bool frmBackHist::ligneExiste(const QString& nom) const {
    if (nom.isEmpty()) return false;
    auto rs = app_.BasePerso->openRecordset(s(u"select Nom from personnage where nom=?"), {vb::Variant(nom)});
    const bool existe = !rs->eof();
    rs->close();
    return existe;
}

void frmBackHist::Form_Load() {
    const QString nom = nomPersonnage();
    if (!nom.isEmpty()) {
        auto rs = app_.BasePerso->openRecordset(s(u"select background,histoire from personnage where nom=?"),
                                                {vb::Variant(nom)});
        if (!rs->eof()) {
            fldstrbackground.setText(rs->field(0).textOr());
            fldstrhistorique.setText(rs->field(1).textOr());
        }
        rs->close();
    }
    // A character not yet saved has no row to hold the texts: typing them would be in vain.
    const bool existe = ligneExiste(nom);
    btnEnregistrer.setEnabled(existe);
    btnEnregistrer.setToolTipText(existe ? QString() : kSansLigne);
    // Without a row there is nowhere to keep the texts: they are not typed in vain.
    fldstrbackground.setEnabled(existe);
    fldstrhistorique.setEnabled(existe);
    saisie_.note();
}

bool frmBackHist::enregistre() {
    const QString nom = nomPersonnage();
    // The row may have gone since the dialog opened: say so and keep the texts on screen.
    if (!ligneExiste(nom)) {
        app_.dialogues().MsgBox(kSansLigne, ui::mb::Exclamation, Caption());
        return false;
    }
    auto texte = [](const QString& t) {
        return t.trimmed().isEmpty() ? vb::Variant::null() : vb::Variant(t);
    };
    app_.BasePerso->execute(
        s(u"update personnage set BackGround=?, Histoire=? where nom=?"),
        {texte(fldstrbackground.Text()), texte(fldstrhistorique.Text()), vb::Variant(nom)});
    saisie_.note();
    return true;
}

void frmBackHist::btnEnregistrer_Click() {
    if (enregistre()) Unload();
}

bool frmBackHist::accepteFermeture() {
    // Texts of a character without a row cannot be kept: nothing to ask.
    if (!btnEnregistrer.Enabled()) return true;
    const QString nom = nomPersonnage();
    return saisie_.accepteFermeture(app_.dialogues(), s(u"du background et de l’historique de ") + nom,
                                    Caption(), [this] { return enregistre(); });
}

} // namespace editor
