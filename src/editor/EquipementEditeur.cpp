// The equipment grid's events and commands: adding or buying through the item picker, selling through the
// sale dialog.
#include "editor/FrmLstArticle.h"
#include "editor/frmGestPerso.h"
#include "editor/frmVendre.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "shell/Application.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kPicker = QStringLiteral("FrmLstArticle");
} // namespace

void frmGestPerso::vsEquip_BeforeEdit(int Row, int Col, bool&) {
    rapporte(s(u"vsEquip_BeforeEdit"), [&] {
        vsEquip.ComboList = Row >= 1 && Col == 1 ? s(u"...") : QString();
        if (Row >= 1 && (Col == 3 || Col == 4 || Col == 5)) {
            Modifperso();
            vsEquip.SetFocus();
        }
    });
}

void frmGestPerso::vsEquip_CellButtonClick(int Row, int Col) {
    rapporte(s(u"vsEquip_CellButtonClick"), [&] {
        if (Row >= 1 && Col == 1 && fenetres_.disponible(kPicker)) fenetres_.charge(kPicker).Show(true);
    });
}

void frmGestPerso::vsEquip_Click() {
    rapporte(s(u"vsEquip_Click"), [&] { btnEquipEnlever.setEnabled(true); });
}

void frmGestPerso::btnEquipInserer_Click(int Index) {
    rapporte(s(u"btnEquipInserer_Click"), [&] {
        vsEquip.setRows(vsEquip.Rows() + 1);
        Modifperso();
        vsEquip.SetFocus();
        vsEquip.Select(vsEquip.Rows() - 1, 1);
        FrmLstArticle::MultPrix = int16_t(Index);
        if (fenetres_.disponible(kPicker)) fenetres_.charge(kPicker).Show(true);
    });
}

void frmGestPerso::btnEquipEnlever_Click() {
    rapporte(s(u"btnEquipEnlever_Click"), [&] {
        int ligne = -1;
        for (int r = 1; r < vsEquip.Rows() && ligne < 0; ++r)
            if (vsEquip.IsSelected(r)) ligne = r;
        if (ligne < 0) {
            Modifperso();
            return;
        }
        // The new price, prorated by the charges left; an item without charges keeps its full price.
        auto rs = app_.BasePerso->openRecordset(s(u"select CoutTotal,CHARGE from objets where nomObjet=?"),
                                                {vb::Variant(vsEquip.TextMatrix(ligne, 0))});
        double prix = 0;
        if (!rs->eof()) {
            const double p = rs->field(0).valueOr();
            const int16_t restantes = records::Maximum(
                vb::Variant(int16_t(1)), vb::Variant(vb::writtenNumber(vsEquip.TextMatrix(ligne, 3))));
            // An empty count of charges loses the comparison, as the original's did.
            const vb::Variant charges = rs->field(1);
            const int16_t total =
                charges.isNull() ? int16_t(1) : records::Maximum(vb::Variant(int16_t(1)), charges);
            prix = p * restantes / total;
        }
        rs->close();
        frmVendre::m_PrixUnitaire = prix;
        frmVendre::m_NombreObjet = vb::roundToInteger(vb::writtenNumber(vsEquip.TextMatrix(ligne, 5)));
        frmVendre::m_NomObjet = vsEquip.TextMatrix(ligne, 0);
        if (fenetres_.disponible(s(u"frmVendre"))) {
            auto& vente = fenetres_.charge<frmVendre>(s(u"frmVendre"));
            vente.LigneVente = ligne;
            vente.Show(true);
        }
        Modifperso();
    });
}

} // namespace editor
