#include "catalogue/frmDescriptionRaces.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Strings.h"
#include "records/AidesRegles.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace catalogue {

frmDescriptionRaces::frmDescriptionRaces(shell::Application& app, EtatDescriptions& etat)
    : Fenetre(QStringLiteral("frmDescriptionRaces")),
      CmbRace(ajoute<ui::ComboBox>(QStringLiteral("CmbRace"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      fldstrDescriptionRaces(ajoute<ui::TextBox>(QStringLiteral("fldstrDescriptionRaces"))), app_(app),
      etat_(etat) {
    setCaption(QStringLiteral("Description des races"));
    // Client area 10695 x 4230 plus borders and title bar.
    Width = 10860;
    Height = 5255;
    CmbRace.Move(90, 90, 3615, 405);
    CmbRace.setFontBold(true);
    btnEnregistrer.Move(5880, 120, 1275, 285);
    btnEnregistrer.setCaption(QStringLiteral("&Enregistrer"));
    fldstrDescriptionRaces.Move(45, 585, 10650, 3660);
    fldstrDescriptionRaces.MultiLine = true;
    CmbRace.Click.connect([this] { CmbRace_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    Resize.connect([this] { Form_Resize(); });
    // Its close box, the only way out, asks about an unsaved text.
    QueryUnload.connect([this](int& annule) {
        if (!accepteFermeture()) annule = 1;
    });
}

// Shows the text of that race when it exists; returns false (and changes nothing) otherwise.
bool frmDescriptionRaces::affiche(const QString& race) {
    auto rs = app_.BaseRegles->openRecordset(
        QStringLiteral("SELECT RACE, Description FROM Race WHERE RACE = ?"), {race});
    const bool trouve = !rs->eof();
    if (trouve) {
        raceAffichee_ = rs->field(0).textOr();
        fldstrDescriptionRaces.setText(rs->field(1).textOr());
        saisie_.note();
    }
    rs->close();
    return trouve;
}

// The sheet's race is shown first; a name that is no longer a race leaves the first race on screen.
void frmDescriptionRaces::Form_Load() {
    Form_Resize();
    CmbRace.Clear();
    auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT RACE FROM Race ORDER BY RACE"));
    for (; !rs->eof(); rs->moveNext())
        CmbRace.AddItem(rs->field(0).textOr());
    rs->close();
    CmbRace.setLibelles(shell::LibellesRaces(*app_.BaseRegles));
    if (CmbRace.ListCount() > 0) CmbRace.setListIndex(0);
    const QString nom = etat_.NomRace;
    if (!nom.isEmpty() && affiche(nom)) CmbRace.setText(nom);
}

// Another race: the text of the one shown is asked about first. Staying puts the list back on the race
// shown, its text as typed.
void frmDescriptionRaces::CmbRace_Click() {
    if (retourListe_) return;
    const QString voulue = CmbRace.Text();
    const bool autre = voulue.compare(raceAffichee_, Qt::CaseInsensitive) != 0;
    if (!autre && saisie_.modifiee()) return;
    if (autre && !accepteFermeture()) {
        const QScopedValueRollback retour(retourListe_, true);
        const int i = CmbRace.trouve(raceAffichee_);
        if (i >= 0) CmbRace.setListIndex(i);
        return;
    }
    // A save puts the list back on the race it stored.
    if (CmbRace.Text() != voulue) {
        const QScopedValueRollback retour(retourListe_, true);
        CmbRace.setText(voulue);
    }
    affiche(voulue);
}

// The text on screen goes to the race it was loaded from, whatever has been typed into the list since; a
// blank text is not stored, which is said.
bool frmDescriptionRaces::enregistre() {
    bool ecrit = false;
    shell::rapporteErreurs(
        app_, QStringLiteral("btnEnregistrer_Click"), QStringLiteral("frmDescriptionRaces"), [&] {
            const QString texte = fldstrDescriptionRaces.Text();
            if (raceAffichee_.isEmpty()) return;
            if (vb::trim(texte).isEmpty()) {
                app_.dialogues().MsgBox(QStringLiteral("La description de la race ") + nomRace() +
                                            QStringLiteral(" est vide : elle n’est pas enregistrée."),
                                        ui::mb::Exclamation, Caption());
                fldstrDescriptionRaces.SetFocus();
                return;
            }
            if (CmbRace.Text().compare(raceAffichee_, Qt::CaseInsensitive) != 0) {
                const QScopedValueRollback retour(retourListe_, true);
                CmbRace.setText(raceAffichee_);
            }
            app_.BaseRegles->execute(QStringLiteral("UPDATE Race SET Description = ? WHERE RACE = ?"),
                                     {texte, raceAffichee_});
            saisie_.note();
            ecrit = true;
        });
    return ecrit;
}

bool frmDescriptionRaces::accepteFermeture() {
    return saisie_.accepteFermeture(app_.dialogues(), QStringLiteral("de la race ") + nomRace(), Caption(),
                                    [this] { return enregistre(); });
}

QString frmDescriptionRaces::nomRace() const {
    return ui::affiche(shell::LibellesRaces(*app_.BaseRegles), raceAffichee_);
}

// Sizes past the 16-bit range the layout computes in count as its largest value.
void frmDescriptionRaces::Form_Resize() {
    static constexpr int Plus = 32767;
    const auto borne = [](int x) { return vb::Variant(double(std::min(x, Plus))); };
    fldstrDescriptionRaces.setHeight(records::Maximum(vb::Variant(1.0), borne(Height - 1025)));
    fldstrDescriptionRaces.setWidth(records::Maximum(vb::Variant(1.0), borne(Width - 165)));
}

} // namespace catalogue
