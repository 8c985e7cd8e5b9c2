// Loading the character selected in the list into the editor's fields and grids.
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "records/InfoPerso.h"
#include "shell/Aides.h"
#include "shell/Application.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A craft or profession slot saved unnamed holds its column's name ("Artisanat_2"): the list shows it under
// the name the sheet gives it, and keeps it, so that a save writes it back as it was.
void montreEmplacements(ui::ComboBox& combo, const QString& genre) {
    auto libelles = std::make_shared<ui::Libelles>();
    for (int i = 0; i < combo.ListCount(); ++i) {
        const QString entree = combo.List(i);
        if (entree.trimmed().isEmpty()) continue;
        if (const QString nom = records::NomEmplacement(entree, genre); nom != entree)
            libelles->ajoute(entree, nom);
    }
    combo.setLibelles(std::move(libelles));
}
} // namespace

void frmGestPerso::vsPerso_SelChange() {
    rapporte(s(u"vsPerso_SelChange"), [&] {
        if (!ListeChargee) return;
        int ligne = -1;
        for (int r = 0; r < vsPerso.Rows(); ++r)
            if (vsPerso.IsSelected(r)) {
                ligne = r;
                break;
            }
        if (ligne < 0) {
            nomCharge_.clear();
            RemplissageEnCours = false;
            modeParcours(false);
            return;
        }
        RemplissageEnCours = true;
        auto col = [&](int c) { return c < vsPerso.Cols() ? vsPerso.TextMatrix(ligne, c) : QString(); };
        fldstrnom.setText(col(0));
        nomCharge_ = col(0);
        RempHistoPerso(col(0));
        ActiveChampsClasse();

        CmbRace.setText(col(1));
        shell::SelectionneCombo(CmbEcoleSpecialisation, col(27));
        fldstrprofil.setText(col(14));
        fldstrtitre.setText(col(15));
        fldstrdieu.setText(col(16));
        shell::SelectionneCombo(CmbAlignement, col(17));
        const std::pair<ui::TextBox*, int> textes[] = {
            {&fldnBeaute, 18},  {&fldstrcheveux, 19},      {&fldstryeux, 20},    {&fldstrSexe, 21},
            {&fldnPoids, 22},   {&fldnTaille, 23},         {&flddate, 24},       {&fldnAge, 25},
            {&fldnMalusXP, 26}, {&fldstrLangueConnue, 28}, {&fldstrAlphabet, 29}};
        for (const auto& [champ, c] : textes)
            champ->setText(col(c));
        const int domaines[] = {30, 31, 32, 53};
        for (int i = 0; i < 4; ++i)
            shell::SelectionneCombo(cmbDomaine(i), col(domaines[i]));
        const int ecoles[] = {33, 34, 54, 55};
        for (int i = 0; i < 4; ++i)
            shell::SelectionneCombo(CmbEcole_interdite(i), col(ecoles[i]));
        shell::SelectionneCombo(Cmbarchetype, col(35));
        fldnTotalPo.setText(col(36));
        fldnTotalXP.setText(col(37));
        for (int i = 0; i < 4; ++i) {
            shell::SelectionneCombo(CmbProfession(i), col(38 + i));
            montreEmplacements(CmbProfession(i), s(u"Profession"));
        }
        for (int i = 0; i < 3; ++i) {
            shell::SelectionneCombo(CmbArtisanat(i), col(42 + i));
            montreEmplacements(CmbArtisanat(i), s(u"Artisanat"));
        }
        for (int i = 0; i < 3; ++i)
            shell::SelectionneCombo(CmbElu(i), col(45 + i));
        for (int i = 0; i < 2; ++i)
            shell::SelectionneCombo(CmbSorcier(i), col(48 + i));
        shell::SelectionneCombo(CmbWujen, col(50));
        shell::SelectionneCombo(CmbDragonTotem, col(56));
        shell::SelectionneCombo(CmbShugenja(0), col(57));
        shell::SelectionneCombo(CmbShugenja(1), col(58));

        chargeEquipement(fldstrnom.Text());
        CmbRace.setEnabled(true);
        RemplissageEnCours = false;
        modeParcours(true);
    });
}

void frmGestPerso::chargeEquipement(const QString& nom) {
    vsEquip.setRows(1);
    // Stored order, as the original read them; the save rebuilds the positions.
    auto rs = app_.BasePerso->openRecordset(s(u"select * from Equipement where personnage=? order by rowid"),
                                            {vb::Variant(nom)});
    int ligne = 0;
    while (!rs->eof()) {
        ++ligne;
        vsEquip.setRows(ligne + 1);
        vsEquip.setTextMatrix(ligne, 0, rs->field(s(u"NomObjet")));
        vsEquip.setTextMatrix(ligne, 1, rs->field(s(u"Type")));
        vsEquip.setTextMatrix(ligne, 2, rs->field(s(u"Place")));
        vsEquip.setTextMatrix(ligne, 3, rs->field(s(u"CHARGE")));
        const vb::Variant multiple = rs->field(s(u"Multiple"));
        vsEquip.setTextMatrix(ligne, 5, multiple.isNull() ? s(u"1") : ui::texteCellule(multiple));
        const vb::Variant sur = rs->field(s(u"surpersonnage"));
        vsEquip.setTextMatrix(ligne, 4, !sur.isNull() && sur.toBool() ? s(u"Oui") : s(u"Non"));
        rs->moveNext();
    }
    rs->close();
}

} // namespace editor
