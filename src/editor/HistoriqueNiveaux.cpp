// The level history grid: filling it from the stored levels and feats, its events, the hand-over to the
// level-up dialog and the marking of the levels that grant feats.
#include "editor/DonsCompServices.h"
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "platform/ui/Couleurs.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "shell/Application.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

bool memeTexte(const vb::Variant& a, const vb::Variant& b) {
    return a.textOr().compare(b.textOr(), Qt::CaseInsensitive) == 0;
}

// The 16-bit whole value of a cell, or nothing when the cell holds no value a level can take.
std::optional<int16_t> niveauCellule(const QString& texte) {
    const double x = vb::writtenNumber(texte);
    if (x < -32768.5 || x > 32767.5) return std::nullopt;
    return vb::roundToInteger(x);
}
} // namespace

void frmGestPerso::RempHistoPerso(const QString& nom) {
    rapporte(s(u"RempHistoPerso"), [&] {
        auto niveaux = app_.BasePerso->openRecordset(
            s(u"select  Niveau,classe,PV,\"For\",Dex,Con,\"Int\",Sag,Cha,competence,modifInt from "
              u"personnageProgression where nom=? order by niv"),
            {vb::Variant(nom)});
        auto dons = app_.BasePerso->openTable(s(u"PersonnageDons"));
        dons->setIndex(s(u"index"));
        vsHistoPerso.setCols(32);
        vsHistoPerso.setRedraw(false);
        for (int c = 10; c < 32; ++c)
            vsHistoPerso.setColHidden(c, true);
        vsHistoPerso.setRows(1);
        int i = 0;
        while (!niveaux->eof()) {
            ++i;
            vsHistoPerso.setRows(i + 1);
            for (int c = 0; c <= 8; ++c)
                vsHistoPerso.setTextMatrix(i, c, niveaux->field(c));
            vsHistoPerso.setTextMatrix(i, 10, niveaux->field(9));
            const vb::Variant classe = niveaux->field(1), niveau = niveaux->field(0);
            dons->seek(s(u">="), {vb::Variant(nom), classe, niveau});
            // The seek lands on the first row at or after the key: another character whose name begins
            // the same, or another level, ends the walk.
            int k = 0;
            while (!dons->noMatch() && !dons->eof() && memeTexte(dons->field(s(u"Nom")), vb::Variant(nom)) &&
                   memeTexte(dons->field(s(u"Classe")), classe) &&
                   dons->field(s(u"Niveau")).textOr() == niveau.textOr()) {
                // Ten feat slots per level; the level-up dialog never writes more.
                if (k < 10) {
                    vsHistoPerso.setTextMatrix(i, 11 + k, dons->field(s(u"dons")));
                    vsHistoPerso.setTextMatrix(i, 21 + k, dons->field(s(u"Libelle")));
                }
                ++k;
                dons->moveNext();
            }
            vsHistoPerso.setTextMatrix(i, 31, niveaux->field(10));
            niveaux->moveNext();
        }
        vsHistoPerso.setRedraw(true);
        dons->close();
        niveaux->close();
    });
}

// ---- grid events

void frmGestPerso::vsHistoPerso_BeforeEdit(int Row, int Col, bool&) {
    rapporte(s(u"vsHistoPerso_BeforeEdit"), [&] {
        if (Row >= 1 && Col == 9) {
            vsHistoPerso.ComboList = s(u"...");
        } else {
            vsHistoPerso.ComboList = QString();
            if (Col == 2) ActiveChampsClasse();
        }
        ChkDonsAPrendre_Click();
    });
}

void frmGestPerso::vsHistoPerso_CellButtonClick(int Row, int Col) {
    rapporte(s(u"vsHistoPerso_CellButtonClick"), [&] {
        if (Row < 1 || Col != 9) return;
        const QString nom = s(u"frmDonsComp");
        if (fenetres_.disponible(nom)) {
            shell::Fenetre& dialogue = fenetres_.charge(nom);
            if (auto* entrees = dynamic_cast<DonsCompServices*>(&dialogue)) {
                const int16_t niveau = niveauCellule(vsHistoPerso.TextMatrix(Row, 0)).value_or(0);
                entrees->setEntrees(niveau, int16_t(Row), 0);
                // The dialog works on the grid's current row.
                if (vsHistoPerso.Row() != Row) vsHistoPerso.setRow(Row);
                dialogue.Show(true);
            }
        }
        ChkDonsAPrendre_Click();
    });
}

void frmGestPerso::vsHistoPerso_SelChange() {
    rapporte(s(u"vsHistoPerso_SelChange"), [&] {
        for (int r = 1; r < vsHistoPerso.Rows(); ++r)
            if (vsHistoPerso.IsSelected(r)) {
                btnNivEnlever.setEnabled(true);
                return;
            }
    });
}

void frmGestPerso::vsHistoPerso_ValidateEdit(int Row, int Col, bool&) {
    rapporte(s(u"vsHistoPerso_ValidateEdit"), [&] {
        Modifperso();
        if (Row >= 1 && Col == 1) changeClasseNiveau(Row, vsHistoPerso.EditText);
    });
}

// ---- feat marking: blue where feats are due, red where feats are recorded, purple for both. A level owes
// the general feat (character levels 1, 3, 6...) and one choice for each feature of its class row that asks
// for one.

void frmGestPerso::ChkDonsAPrendre_Click() {
    auto progression = app_.BaseRegles->openTable(s(u"ClasseProgression"));
    progression->setIndex(s(u"index"));
    for (int r = 1; r < vsHistoPerso.Rows(); ++r) {
        const bool aPrendre = ChkDonsAPrendre.Value() == 1;
        const bool obtenus = ChkDonsObtenus.Value() == 1;
        int code = 0;
        if (aPrendre || obtenus) {
            int notes = 0;
            for (int c = 11; c <= 20; ++c)
                if (!vsHistoPerso.TextMatrix(r, c).trimmed().isEmpty()) ++notes;
            int dus = 0;
            if (const auto niveau = niveauCellule(vsHistoPerso.TextMatrix(r, 0))) {
                progression->seek(s(u"="),
                                  {vb::Variant(vsHistoPerso.TextMatrix(r, 1)), vb::Variant(*niveau)});
                if (!progression->noMatch())
                    for (int d = 1; d <= 6; ++d) {
                        const QString don = progression->field(s(u"don_") + QString::number(d)).textOr();
                        if (records::DonChoixANoter(*app_.BaseRegles, don, &app_)) ++dus;
                    }
            }
            if (r == 1 || r % 3 == 0) ++dus;
            if (aPrendre && notes < dus) code += 1;
            if (obtenus && notes >= 1) code += 2;
        }
        static const ui::Couleur couleurs[] = {ui::couleur::rgb(255, 255, 255), ui::couleur::rgb(0, 0, 255),
                                               ui::couleur::rgb(255, 0, 0), ui::couleur::rgb(64, 0, 64)};
        vsHistoPerso.setCell(ui::flex::cpBackColor, r, 0, r, 9, vb::Variant(int32_t(couleurs[code])));
    }
    progression->close();
}

} // namespace editor
