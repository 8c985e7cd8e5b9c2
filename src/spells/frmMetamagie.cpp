#include "spells/frmMetamagie.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleDon.h"

#include <algorithm>

namespace spells {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The heightening feat as the feats grid names it, two trailing blanks included.
const QString Intensite = QStringLiteral("Augmentation d’intensité  ");

} // namespace

frmMetamagie::frmMetamagie(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(QStringLiteral("frmMetamagie")),
      lblNomSort(ajoute<ui::Label>(QStringLiteral("lblNomSort"))),
      lblNiveau(ajoute<ui::Label>(QStringLiteral("lblNiveau"))),
      lblNiveauMetamagie(ajoute<ui::Label>(QStringLiteral("lblNiveauMetamagie"))),
      lblNiveauMax(ajoute<ui::Label>(QStringLiteral("lblNiveauMax"))),
      chkMetamagie(tableau<ui::CheckBox>(QStringLiteral("chkMetamagie"), 0, NombreCases)),
      btnOk(ajoute<ui::CommandButton>(QStringLiteral("btnOk"))), app_(app), fenetres_(fenetres) {
    setCaption(s(u"Appliquer un don de métamagie"));
    Width = 7500;
    Height = 4500;
    lblNomSort.Move(120, 120, 3600, 255);
    lblNiveau.Move(3840, 120, 3480, 255);
    lblNiveauMetamagie.Move(120, 400, 3600, 255);
    lblNiveauMax.Move(3840, 400, 3480, 255);
    btnOk.Move(3120, 3600, 1215, 375);
    btnOk.setCaption(s(u"&Ok"));
    btnOk.Default = true;
    for (int i = 0; i < NombreCases; ++i) {
        chkMetamagie(i).setVisible(false);
        chkMetamagie(i).Click.connect([this, i] { chkMetamagie_Click(i); });
    }
    btnOk.Click.connect([this] { btnOk_Click(); });
}

void frmMetamagie::place(int i, int k) {
    const int b = i + k;
    chkMetamagie(b).Move(120 + 1800 * (b % 4), 700 + 700 * (b / 4), 1500, 500);
}

void frmMetamagie::Form_Load() {
    m_Confirme = false;
    lblNomSort.setCaption(m_NomDuSort);
    lblNiveau.setCaption(s(u"Niveau ") + QString::number(m_NiveauDuSort));
    lblNiveauMetamagie.setCaption(s(u"Niveau du sort modifié : ") + QString::number(m_NiveauDuSort));
    lblNiveauMax.setCaption(s(u"Niveau de sort maximum : ") + QString::number(m_NiveauMaxDuSort));
    for (int i = 0; i < NombreCases; ++i)
        place(i, 0);

    auto* fiche = fenetres_.trouve<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
    if (!fiche) return;
    const ui::Grille& dons = fiche->vsDon();
    db::Database& regles = *app_.BaseRegles;
    int B = 0;
    for (int r = 1; r < dons.Rows() && dons.Cols() > skills::coldon::Genre && B < NombreCases; ++r) {
        if (dons.TextMatrix(r, skills::coldon::Genre) != s(u"Métamagie")) continue;
        const QString nom = dons.TextMatrix(r, skills::coldon::NomRegle);
        // The rules are read by the key; the boxes name the feat as the sheet's grid shows it.
        const QString affiche = dons.TextMatrix(r, skills::coldon::Nom).trimmed();
        auto rs = regles.openRecordset(s(u"SELECT * FROM Metamagie WHERE nom = ? ORDER BY Nom"),
                                       {vb::Variant(nom)});
        // A feat the table does not hold changes no level.
        const vb::Variant niveau = rs->eof() ? vb::Variant::null() : rs->field(s(u"Niveau"));
        rs->close();
        int A = 0;
        if (!niveau.isNull() && niveau.toInteger() != 0)
            A = records::Maximum(vb::Variant(int16_t(1)),
                                 vb::Variant(vb::sub16(niveau.toInteger(), m_NiveauMetamagie)));
        const int H = nom == Intensite ? m_NiveauMaxDuSort - m_NiveauDuSort : 0;
        const int boites = 1 + std::max(0, H - 1);
        // Sixteen boxes: a feat that would need more is offered as far as they go.
        for (int k = 0; k < boites && B + k < NombreCases; ++k) {
            ui::CheckBox& c = chkMetamagie(B + k);
            c.setVisible(true);
            place(B, k);
            c.setCaption(affiche + (H - k != 0 ? s(u" (") + QString::number(H - k) + u')' : QString()));
            const QString ajustement = QString::number(H + A - k);
            c.Tag = ajustement;
            c.setToolTipText(s(u"Ajustement de l'emplacement de sort : ") + ajustement);
        }
        B += boites;
    }
}

int frmMetamagie::sommeCochee() const {
    int S = 0;
    for (int i = 0; i < NombreCases; ++i)
        S += int(vb::leadingNumber(chkMetamagie(i).Tag)) * chkMetamagie(i).Value();
    return S;
}

void frmMetamagie::chkMetamagie_Click(int) {
    lblNiveauMetamagie.setCaption(s(u"Niveau du sort modifié : ") +
                                  QString::number(m_NiveauDuSort + sommeCochee()));
}

void frmMetamagie::btnOk_Click() {
    QStringList choisis;
    for (int i = 0; i < NombreCases; ++i)
        if (chkMetamagie(i).Value() == 1) choisis << chkMetamagie(i).Caption().trimmed();
    const int niveau = m_NiveauDuSort + sommeCochee();
    if (niveau > m_NiveauMaxDuSort) {
        app_.dialogues().MsgBox(s(u"Niveau de sort trop élevé"));
        return;
    }
    if (auto* fiche = fenetres_.trouve<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"))) {
        fiche->NiveauMetamagie = int16_t(niveau);
        fiche->MetamagieChoisie = choisis.join(s(u", "));
    }
    m_Confirme = true;
    Unload();
}

} // namespace spells
