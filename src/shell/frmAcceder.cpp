#include "shell/frmAcceder.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/FicheServices.h"

#include <QScopeGuard>
#include <algorithm>

namespace shell {

frmAcceder::frmAcceder(Application& app, Fenetres& fenetres)
    : Fenetre(QStringLiteral("frmAcceder")), vsnom(ajoute<ui::Grille>(QStringLiteral("vsnom"))), app_(app),
      fenetres_(fenetres) {
    setCaption(QStringLiteral("Accéder à un personnage"));
    vsnom.setFormatString(
        QStringLiteral("Nom                           |Race                                  |Niv|Classe       "));
    vsnom.SelectionMode = ui::flex::SelectionListBox;
    vsnom.Click.connect([this] { vsnom_Click(); });
    Resize.connect([this] { Form_Resize(); });
}

void frmAcceder::Form_Load() {
    rapporteErreurs(app_, QStringLiteral("Form_Load"), QStringLiteral("frmAcceder"), [&] {
        if (Fenetre* principale = fenetres_.trouve(QStringLiteral("frmMain"))) {
            Left = principale->Width - 7000;
            Top = principale->Height - 5600;
        }
        Height = 4320;
        Width = 6600;
        vsnom.setHeight(3825);
        vsnom.setWidth(6360);
        RempPerso();
    });
}

void frmAcceder::Form_Resize() {
    vsnom.setHeight(std::max(1, Height - 500));
    vsnom.setWidth(Width - 250);
}

void frmAcceder::RempPerso() {
    rapporteErreurs(app_, QStringLiteral("RempPerso"), QStringLiteral("frmAcceder"), [&] {
        // The view refreshes once, when the list is full (also when filling stops on an error).
        const bool redessine = vsnom.Redraw();
        vsnom.setRedraw(false);
        const auto reaffiche = qScopeGuard([this, redessine] { vsnom.setRedraw(redessine); });
        vsnom.setRows(1);
        // A Null exclusion flag (a Boolean field can hold none in the original store) counts as not excluded.
        // Read as the loop goes: the list can hold thousands of characters, and the loop writes nothing.
        auto rs = app_.BasePerso->openForwardOnly(QStringLiteral(
            "SELECT nom, race, niv_1, niv_2, niv_3, niv_4, niv_5, niv_6, niv_7, niv_8, classe_1, classe_2, "
            "classe_3, classe_4, classe_5, classe_6, classe_7, classe_8 FROM personnage "
            "WHERE exclu = 0 OR exclu IS NULL ORDER BY nom"));
        while (!rs->eof()) {
            int16_t niveaux[8];
            for (int i = 0; i < 8; ++i) {
                const vb::Variant v = rs->field(2 + i);
                niveaux[i] = v.isNull() ? int16_t(0) : v.toInteger();
            }
            QString classe = rs->field(10).textOr();
            int16_t meilleur = niveaux[0];
            int16_t total = niveaux[0];
            for (int i = 1; i < 8; ++i) {
                if (niveaux[i] > meilleur) {
                    classe = rs->field(10 + i).textOr();
                    meilleur = niveaux[i];
                }
                total = vb::add16(total, niveaux[i]);
            }
            QString ligne = rs->field(0).textOr();
            ligne.reserve(ligne.size() + 64);
            ligne.append(u'\t').append(rs->field(1).textOr()).append(u'\t').append(QString::number(total));
            ligne.append(u'\t').append(classe);
            vsnom.AddItem(ligne);
            rs->moveNext();
        }
        rs->close();
    });
}

void frmAcceder::AccedePerso() {
    rapporteErreurs(app_, QStringLiteral("AccedePerso"), QStringLiteral("frmAcceder"), [&] {
        if (vsnom.SelectedRows() == 0)
            return;
        const QString nom = vsnom.TextMatrix(vsnom.SelectedRow(0), 0);
        if (!fenetres_.disponible(QStringLiteral("frmFichePerso")))
            return;
        Fenetre& feuille = fenetres_.charge(QStringLiteral("frmFichePerso"));
        auto* fiche = dynamic_cast<FicheServices*>(&feuille);
        if (!fiche)
            return;
        fiche->setNomPerso(nom);
        feuille.Show(false);
        fiche->RetrouveFiche();
        if (fenetres_.trouve(QStringLiteral("frmFichePerso"))) {
            int16_t tout = 1;
            fiche->ValideEquipementTous(tout);
        }
    });
}

} // namespace shell
