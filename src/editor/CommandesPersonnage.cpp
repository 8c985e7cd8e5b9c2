// The character commands of the editor that are not the save: a new character, renaming one, and its
// background texts.
#include "editor/frmAjouter.h"
#include "editor/frmGestPerso.h"
#include "editor/frmRenommer.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/frmAcceder.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The character tables and the field holding the character's name, in the order a rename updates them.
const std::pair<const char16_t*, const char16_t*> kTablesNom[] = {
    {u"Personnage", u"Nom"},          {u"PersonnageDons", u"Nom"},    {u"PersonnageProgression", u"nom"},
    {u"SortPersonnage", u"NomPerso"}, {u"Equipement", u"personnage"}, {u"SortListe", u"NomPerso"}};
} // namespace

void frmGestPerso::btnAjouter_Click() {
    rapporte(s(u"btnAjouter_Click"), [&] {
        if (!fenetres_.disponible(s(u"frmAjouter"))) return;
        fenetres_.charge(s(u"frmAjouter")).Show(true);
        const int16_t type = frmAjouter::m_type;
        if (type == 0) return;
        // The fields are cleared for the new character: the edits of the one shown are asked about.
        if (!accepteFermeture()) return;
        NouveauPersonnage();
        if (type == 2) {
            if (fenetres_.disponible(s(u"frmAssistant"))) fenetres_.charge(s(u"frmAssistant")).Show(false);
            return;
        }
        CmbRace.setEnabled(true);
        if (CmbEcoleSpecialisation.ListCount() > 0) CmbEcoleSpecialisation.setListIndex(0);
        fldstrnom.SetFocus();
        ActiveChampsClasse();
        saisie_.note();
    });
}

void frmGestPerso::NouveauPersonnage() {
    shell::Efface(app_, *this);
    vsHistoPerso.setRows(1);
    vsEquip.setRows(1);
    // A new character: the save refuses every stored name.
    nomCharge_.clear();
    // Editing even when clearing changed no field; yet a blank character holds nothing to save.
    Modifperso();
    saisie_.note();
}

void frmGestPerso::btnRenommer_Click() {
    rapporte(s(u"btnRenommer_Click"), [&] {
        if (vsPerso.SelectedRows() == 0 || !fenetres_.disponible(s(u"frmRenommer"))) return;
        const int ligne = vsPerso.SelectedRow(0);
        const QString ancien = vsPerso.TextMatrix(ligne, 0);
        auto& dialogue = fenetres_.charge<frmRenommer>(s(u"frmRenommer"));
        dialogue.fldstrNouveauNom.setText(ancien);
        dialogue.fldstrNouveauNom.setToolTipText(
            s(u"Permet de renommer le personnage, (retour en arriere possible)"));
        dialogue.Show(true);
        const QString nouveau = frmRenommer::m_strnouveaunom;
        if (nouveau.isEmpty()) return;
        db::Database& base = *app_.BasePerso;
        // Names compare as the database compares them: a change of case alone keeps the same character.
        if (db::jetCompare(nouveau, ancien) != 0) {
            auto rs =
                base.openRecordset(s(u"select Nom from personnage where nom=?"), {vb::Variant(nouveau)});
            const bool existe = !rs->eof();
            rs->close();
            if (existe) {
                app_.dialogues().MsgBox(
                    s(u"Impossible de renommer vu que ce nouveau nom de personnage existe déjà"),
                    ui::mb::Exclamation, app_.TitreApplication);
                return;
            }
        }
        RemplissageEnCours = true;
        struct Fin {
            bool& drapeau;
            ~Fin() { drapeau = false; }
        } fin{RemplissageEnCours};
        {
            // All six tables or none: a character never ends split between two names.
            db::Transaction unite(base);
            for (const auto& [table, champ] : kTablesNom)
                base.execute(s(u"update ") + s(table) + s(u" set ") + s(champ) + s(u"=? where ") + s(champ) +
                                 s(u"=?"),
                             {vb::Variant(nouveau), vb::Variant(ancien)});
            unite.commit();
        }
        // The list is in name order: the renamed character takes its new place, still the one selected.
        RempPerso();
        choisitLigne(nouveau);
        fldstrnom.setText(nouveau);
        saisie_.note(fldstrnom); // stored already
        nomCharge_ = nouveau;
        if (auto* liste = fenetres_.trouve<shell::frmAcceder>(s(u"frmAcceder"))) liste->RempPerso();
        if (fenetres_.trouve(s(u"frmFichePerso"))) fenetres_.decharge(s(u"frmFichePerso"));
    });
}

void frmGestPerso::btnBackground_Click() {
    if (fenetres_.disponible(s(u"frmBackHist"))) fenetres_.charge(s(u"frmBackHist")).Show(true);
}

} // namespace editor
