/*
 * Runs the item catalogue window: it builds the controls, fills the choice boxes and the item list
 * from the characters database, and copies the chosen row's nineteen columns into the fields. The
 * list query's column order, champsObjet's field order and every loop bound of 19 must agree,
 * because a row reaches the fields by position alone. Form_Load fills Boutons before any layout
 * and loads the property labels before the first selection draws property rows. It then starts the
 * timer whose tick applies an item preselected by the application.
 */
#include "catalogue/frmGestobj.h"

#include "catalogue/ListesObjets.h"
#include "platform/db/Database.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <algorithm>

namespace catalogue {

namespace {

// The module name carried by every error report of this file, beside the name of the failing
// method.
const QString kModule = QStringLiteral("frmGestobj");

// The columns are in champsObjet's order, so column c of a list row feeds field c. There is no
// ORDER BY, so rows come in the order the database returns them.
QString requeteListe() {
    return QStringLiteral(
        "SELECT nomobjet,couttotal,poidsBase,ClasseArmure,TypeCa,EchecSortProfane,PenaliteArmure,"
        "BonusDexMax,portee,GroupeObjet,Taille,Type,DegatDes,ZoneCritique,MultCrit,description, "
        "solidite,resistance,charge from objets ");
}

// Empties the box before adding, so a second fill replaces the entries instead of appending to
// them.
void remplitCombo(ui::ComboBox& combo, const QStringList& entrees) {
    combo.Clear();
    for (const QString& e : entrees)
        combo.AddItem(e);
}

// Alphabetical order as the databases sort, accented letters beside their base letter.
QStringList alphabetique(QStringList l) {
    // stable_sort keeps names that jetCompare finds equal in their incoming order, so two such
    // names never swap places from one fill to the next.
    std::stable_sort(l.begin(), l.end(),
                     [](const QString& a, const QString& b) { return db::jetCompare(a, b) < 0; });
    return l;
}

} // namespace

frmGestobj::frmGestobj(shell::Application& app, DemandeNom& demandeNom)
    : Fenetre(QStringLiteral("frmGestobj")),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))),
      btnAjouter(ajoute<ui::CommandButton>(QStringLiteral("btnAjouter"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      btnSupprimer(ajoute<ui::CommandButton>(QStringLiteral("btnSupprimer"))),
      btnAnnuler(ajoute<ui::CommandButton>(QStringLiteral("btnAnnuler"))),
      btnRenommer(ajoute<ui::CommandButton>(QStringLiteral("btnRenommer"))),
      vsObjets(ajoute<ui::Grille>(QStringLiteral("vsObjets"))),
      fldstrnomObjet(ajoute<ui::TextBox>(QStringLiteral("fldstrnomObjet"))),
      SSTab1(ajoute<ui::TabStrip>(QStringLiteral("SSTab1"), -1, 2)),
      fldnCoutTotal(ajoute<ui::TextBox>(QStringLiteral("fldnCoutTotal"))),
      fldnPoidsBase(ajoute<ui::TextBox>(QStringLiteral("fldnPoidsBase"))),
      fldnEchecSorts(ajoute<ui::TextBox>(QStringLiteral("fldnEchecSorts"))),
      fldnPenaliteArmure(ajoute<ui::TextBox>(QStringLiteral("fldnPenaliteArmure"))),
      fldnBonusDexMax(ajoute<ui::TextBox>(QStringLiteral("fldnBonusDexMax"))),
      fldnPortee(ajoute<ui::TextBox>(QStringLiteral("fldnPortee"))),
      fldnsolidite(ajoute<ui::TextBox>(QStringLiteral("fldnsolidite"))),
      fldnresistance(ajoute<ui::TextBox>(QStringLiteral("fldnresistance"))),
      fldnCharge(ajoute<ui::TextBox>(QStringLiteral("fldnCharge"))),
      fldstrdescription(ajoute<ui::TextBox>(QStringLiteral("fldstrdescription"))),
      CmbTailles(ajoute<ui::ComboBox>(QStringLiteral("CmbTailles"))),
      CmbType(ajoute<ui::ComboBox>(QStringLiteral("CmbType"))),
      CmbDegatsDes(ajoute<ui::ComboBox>(QStringLiteral("CmbDegatsDes"))),
      CmbZoneCrit(ajoute<ui::ComboBox>(QStringLiteral("CmbZoneCrit"))),
      CmbMultipCrit(ajoute<ui::ComboBox>(QStringLiteral("CmbMultipCrit"))),
      CmbGroupe(ajoute<ui::ComboBox>(QStringLiteral("CmbGroupe"))),
      cmbClasseArmure(ajoute<ui::ComboBox>(QStringLiteral("cmbClasseArmure"))),
      CmbTypeCa(ajoute<ui::ComboBox>(QStringLiteral("CmbTypeCa"))),
      Tree1(ajoute<ui::TreeView>(QStringLiteral("Tree1"))),
      btnAjout(ajoute<ui::CommandButton>(QStringLiteral("btnAjout"))),
      btnEnlever(ajoute<ui::CommandButton>(QStringLiteral("btnEnlever"))),
      vsPropri(ajoute<ui::Grille>(QStringLiteral("vsPropri"))),
      StatusBar1(ajoute<ui::StatusBar>(QStringLiteral("StatusBar1"))),
      Timer1(ajoute<ui::Minuterie>(QStringLiteral("Timer1"))), app_(app), demandeNom_(demandeNom) {
    setCaption(QStringLiteral("Gestion des objets"));
    // KeyPreview routes keys to the window's KeyDown and KeyPress handlers, which serve the
    // shortcuts the captions name.
    KeyPreview = true;
    BtnFermer.setCaption(QStringLiteral("Fermer (ESC)"));
    btnAjouter.setCaption(QStringLiteral("Ajouter (F9)"));
    btnEnregistrer.setCaption(QStringLiteral("Enregistrer (F5)"));
    btnSupprimer.setCaption(QStringLiteral("Supprimer (F10)"));
    btnAnnuler.setCaption(QStringLiteral("Annuler (ESC)"));
    btnRenommer.setCaption(QStringLiteral("Renommer"));
    btnAjout.setCaption(QStringLiteral("->"));
    btnEnlever.setCaption(QStringLiteral("<-"));
    SSTab1.setTabCaption(0, QStringLiteral("Général"));
    SSTab1.setTabCaption(1, QStringLiteral("Propriétés"));
    // Length caps on the numeric fields: two characters for spell failure, armour penalty and Dex
    // bonus, and five for range.
    fldnEchecSorts.setMaxLength(2);
    fldnPenaliteArmure.setMaxLength(2);
    fldnBonusDexMax.setMaxLength(2);
    fldnPortee.setMaxLength(5);
    fldnCharge.setToolTipText(
        QStringLiteral("Définie le nombre de charge de l'objet dans la base de donnée"));
    fldstrdescription.MultiLine = true;

    // Both grids are read-only list boxes. The item grid's header "Nom  " is the one RemplieLst
    // writes again on each fill.
    vsObjets.SelectionMode = ui::flex::SelectionListBox;
    vsObjets.Editable = ui::flex::EDNone;
    vsObjets.setFormatString(QStringLiteral("Nom  "));
    vsPropri.SelectionMode = ui::flex::SelectionListBox;
    vsPropri.Editable = ui::flex::EDNone;
    // Five property columns with no fixed row and no rows yet; Form_Load hides columns 1 to 4, so
    // only column 0 is seen.
    vsPropri.setCols(5);
    vsPropri.setFixedRows(0);
    vsPropri.setRows(0);

    // Wired only once every control reference above is bound.
    connecteChamps();
}

// A linear scan of a fixed table keyed by control name. "fldnPortee" gives "Portée", while
// "fldstrnomObjet", which is not in the table, gives an empty string.
QString frmGestobj::Libelle(const QString& champ) {
    static const std::pair<const char16_t*, const char16_t*> libelles[] = {
        {u"CmbGroupe", u"Groupe de l'objet"},
        {u"CmbTailles", u"Taille"},
        {u"fldnCoutTotal", u"Cout total"},
        {u"cmbClasseArmure", u"Classe d'armure"},
        {u"CmbType", u"Type"},
        {u"fldnPoidsBase", u"Poids Base"},
        {u"CmbTypeCa", u"Type CA:"},
        {u"CmbDegatsDes", u"Degats aux dès"},
        {u"fldnsolidite", u"Solidité"},
        {u"fldnEchecSorts", u"Echec sorts profane"},
        {u"CmbZoneCrit", u"Zone de critique"},
        {u"fldnresistance", u"Résistance"},
        {u"fldnPenaliteArmure", u"Pénalité armure"},
        {u"CmbMultipCrit", u"Multiplicateur crit"},
        {u"fldnCharge", u"Charge Max"},
        {u"fldnBonusDexMax", u"Bonus Dex max"},
        {u"fldnPortee", u"Portée"},
    };
    for (const auto& [nom, libelle] : libelles)
        if (champ == QStringView(nom)) return QString::fromUtf16(libelle);
    return QString();
}

std::vector<ui::Control*> frmGestobj::champsObjet() const {
    return {&fldstrnomObjet, &fldnCoutTotal,  &fldnPoidsBase,      &cmbClasseArmure,
            &CmbTypeCa,      &fldnEchecSorts, &fldnPenaliteArmure, &fldnBonusDexMax,
            &fldnPortee,     &CmbGroupe,      &CmbTailles,         &CmbType,
            &CmbDegatsDes,   &CmbZoneCrit,    &CmbMultipCrit,      &fldstrdescription,
            &fldnsolidite,   &fldnresistance, &fldnCharge};
}

// saisie_ is built from this list in its initializer, after the control references declared before
// it are bound. The property grid is appended so that its rows are watched along with the nineteen
// fields.
std::vector<const ui::Control*> frmGestobj::champsNotes() const {
    const std::vector<ui::Control*> objet = champsObjet();
    std::vector<const ui::Control*> champs(objet.begin(), objet.end());
    champs.push_back(&vsPropri);
    return champs;
}

void frmGestobj::connecteChamps() {
    const std::pair<ui::TextBox*, const char16_t*> invites[] = {
        {&fldstrnomObjet, u"Saisissez l'identifiant de l'objet ex (Epée longue de ....)"},
        {&fldnPortee, u"Saisissez la portée"},
        {&fldnsolidite, u"Saisissez la solidité"},
        {&fldnresistance, u"Saisissez la résistance"},
        {&fldnCharge, u"Saisissez le nombre total de charge"}};
    // Each field is either a text box or a combo box. A combo box also reports Click, so picking
    // from its list counts as an edit, just as typing does.
    for (ui::Control* c : champsObjet()) {
        if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
            t->Change.connect([this] { Modification(); });
            t->GotFocus.connect([this, t] { shell::SelectionneTexte(app_, *t); });
        } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
            // The size box too reacts to typing: a size typed alone would otherwise be dropped unsaved.
            cb->Change.connect([this] { Modification(); });
            cb->Click.connect([this] { Modification(); });
            cb->GotFocus.connect([this, cb] { shell::SelectionneTexte(app_, *cb); });
        }
    }
    // Only these five fields put a hint in status panel 1, and leaving any of them empties that
    // panel again.
    for (const auto& [champ, invite] : invites) {
        champ->GotFocus.connect(
            [this, texte = QString::fromUtf16(invite)] { StatusBar1.setPanel(1, texte); });
        champ->LostFocus.connect([this] { StatusBar1.setPanel(1, QString()); });
    }

    // Fermer and Annuler share AnnuleOuFerme, and so does code 27 in Form_KeyDown.
    BtnFermer.Click.connect([this] { AnnuleOuFerme(); });
    btnAnnuler.Click.connect([this] { AnnuleOuFerme(); });
    btnAjouter.Click.connect([this] { btnAjouter_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    btnSupprimer.Click.connect([this] { SupprimeObjet(); });
    btnRenommer.Click.connect([this] { btnRenommer_Click(); });
    vsObjets.SelChange.connect([this] { vsObjets_SelChange(); });
    vsObjets.Click.connect([this] { vsObjets_Click(); });
    Timer1.Timer.connect([this] { Timer1_Timer(); });
    Tree1.NodeClick.connect([this](ui::Node& n) { Tree1_NodeClick(n); });
    btnAjout.Click.connect([this] { btnAjout_Click(); });
    btnEnlever.Click.connect([this] { btnEnlever_Click(); });
    KeyDown.connect([this](int& code, int shift) { Form_KeyDown(code, shift); });
    KeyPress.connect([this](int& ascii) { Form_KeyPress(ascii); });
    // The close box asks the closing question too, and a window that may close is unloaded, so that the
    // next opening starts afresh.
    QueryUnload.connect([this](int& annule) {
        // A refused close sets annule, which keeps the window open.
        if (!DemandeEnregistrement())
            annule = 1;
        else
            Unload();
    });
}

void frmGestobj::Form_Load() {
    shell::rapporteErreurs(app_, QStringLiteral("Form_Load"), kModule, [&] {
        // The buttons' names in layout order, for AligneElements; until this list is filled,
        // disposeBoutons does nothing.
        Boutons = {BtnFermer.Name(),
                   btnAjouter.Name(),
                   btnEnregistrer.Name(),
                   btnSupprimer.Name(),
                   btnAnnuler.Name(),
                   btnRenommer.Name(),
                   QString()};
        // Of the five property columns, only column 0 stays visible, 2500 wide.
        for (int c = 1; c <= 4; ++c)
            vsPropri.setColHidden(c, true);
        vsPropri.setColWidth(0, 2500);
        SSTab1.setTab(0);
        // The tree and the property rows keep the keys and show the French names of the misspelt ones.
        if (app_.BaseRegles) typesBonus_ = shell::LibellesProprietes(*app_.BaseRegles);
        // typesBonus_ must be read before the tree is built and before the first selection below,
        // which draws property rows through afficheProprietes.
        rempTree();
        remplitCombo(CmbGroupe, alphabetique(groupesObjets()));
        // The item keeps the group's key; the box shows the French names of the misspelt ones.
        if (app_.BaseRegles) CmbGroupe.setLibelles(shell::LibellesGroupesObjets(*app_.BaseRegles));
        // Sizes keep the order taillesObjets returns, unlike the groups, which are sorted above.
        remplitCombo(CmbTailles, taillesObjets());
        remplitCombo(CmbType, typesDegats());
        remplitCombo(CmbZoneCrit, zonesCritiques());
        remplitCombo(CmbMultipCrit, multiplicateursCritiques());
        remplitCombo(CmbTypeCa, typesClasseArmure());
        remplitCombo(CmbDegatsDes, desDegats());
        remplitCombo(cmbClasseArmure, classesArmure());
        // The list is filled after every box, so the first row's values land in boxes that already
        // hold their entries.
        RemplieLst();
        // Rows() counts the header, so more than 1 means at least one item. Selecting row 1 raises
        // the change that loads it; with no item, the handler is called directly so the buttons
        // suit an empty catalogue.
        if (vsObjets.Rows() > 1)
            vsObjets.Select(1, 0);
        else
            vsObjets_SelChange();
    });
    // Set outside the error-reported block; the timer's tick applies the preselection after
    // loading.
    Timer1.setInterval(250);
}

// The closing question was asked before the unload (Fermer, the close box, quitting), never twice.
void frmGestobj::Form_Unload(int&) {}

void frmGestobj::RemplieLst() {
    shell::rapporteErreurs(app_, QStringLiteral("RemplieLst"), kModule, [&] {
        // Every row is read into memory and the recordset is closed before the grid is touched.
        auto rs = app_.BasePerso->openRecordset(requeteListe());
        std::vector<QStringList> lignes;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList l;
            for (int c = 0; c < 19; ++c)
                l.push_back(rs->field(c).textOr());
            lignes.push_back(std::move(l));
        }
        rs->close();
        QStringList entetes{QStringLiteral("Nom  ")};
        for (int c = 1; c < 19; ++c)
            entetes.push_back(QString());
        // Redraw is turned off for the fill and then restored to its earlier state rather than
        // forced on.
        const bool dessine = vsObjets.Redraw();
        vsObjets.setRedraw(false);
        vsObjets.remplit(entetes, lignes);
        // The 18 columns after the name are hidden but keep the values that vsObjets_SelChange
        // copies into the fields.
        for (int c = 1; c < 19; ++c)
            vsObjets.setColHidden(c, true);
        vsObjets.setColWidth(0, 3600);
        vsObjets.setRedraw(dessine);
    });
}

int frmGestobj::premiereLigneChoisie() const {
    // Row 0 is the header, so the scan starts at 1. With several rows selected the topmost one
    // wins, and -1 means none is selected.
    for (int r = 1; r < vsObjets.Rows(); ++r)
        if (vsObjets.IsSelected(r)) return r;
    return -1;
}

void frmGestobj::vsObjets_SelChange() {
    const int ligne = premiereLigneChoisie();
    if (ligne > 0) {
        // Chargement stays true for the whole copy, so anything reacting to field changes can tell
        // a load from typing.
        Chargement = true;
        const auto champs = champsObjet();
        for (int c = 0; c < 19; ++c) {
            const QString& t = vsObjets.TextMatrix(ligne, c);
            if (auto* tb = dynamic_cast<ui::TextBox*>(champs[std::size_t(c)]))
                tb->setText(t);
            else if (auto* cb = dynamic_cast<ui::ComboBox*>(champs[std::size_t(c)]))
                cb->setText(t);
        }
        // The name as read from the row, before any edit; it keys the property query.
        nomCharge_ = fldstrnomObjet.Text();
        afficheProprietes(nomCharge_);
    }
    // Cleared even when no row was loaded. saisie_ then notes the fields as they now stand, so a
    // load never counts as an unsaved edit.
    Chargement = false;
    saisie_.note();
    metBoutons(ligne > 0);
}

void frmGestobj::afficheProprietes(const QString& nom) {
    shell::rapporteErreurs(app_, QStringLiteral("vsObjets_SelChange"), kModule, [&] {
        // Rows are cleared first so the grid shows this item's properties only. Errors are
        // reported under the caller's name, vsObjets_SelChange.
        vsPropri.setRows(0);
        auto rs = app_.BasePerso->openRecordset(
            QStringLiteral("Select * from ObjetsPropriete where nomObjet=?"), {vb::Variant(nom)});
        for (; !rs->eof(); rs->moveNext()) {
            const LignePropriete ligne{rs->field(QStringLiteral("propriete_1")).textOr(),
                                       rs->field(QStringLiteral("propriete_2")).textOr(),
                                       rs->field(QStringLiteral("propriete_3")).textOr(),
                                       rs->field(QStringLiteral("valeur")).textOr()};
            ajouteLigne(vsPropri, ligne, typesBonus_);
        }
        rs->close();
    });
}

void frmGestobj::metBoutons(bool objetCharge) {
    // An item preselected by the application shuts off adding and deleting, and renaming needs a
    // loaded item. Save and Cancel are hidden on every load; nothing here shows them.
    const bool libre = app_.ObjetPreselectionne.isEmpty();
    btnAjouter.setVisible(libre);
    btnSupprimer.setVisible(libre && objetCharge);
    btnRenommer.setVisible(objetCharge);
    btnEnregistrer.setVisible(false);
    btnAnnuler.setVisible(false);
    BtnFermer.setVisible(true);
    disposeBoutons();
}

void frmGestobj::disposeBoutons() {
    // Boutons is empty before Form_Load, so a selection change raised earlier does no layout.
    if (!Boutons.empty()) shell::AligneElements(*this, Boutons);
}

void frmGestobj::selectionneObjet(const QString& nom) {
    const int exacte = vsObjets.FindRow(nom, -1, 0, false, true);
    // -1 from FindRow means no exact match; RetrouvVSFLex then searches and selects on its own.
    if (exacte < 0) {
        shell::RetrouvVSFLex(app_, vsObjets, nom, 0);
        return;
    }
    // The row of that very name, alone in the selection, as the prefix search would leave it.
    while (vsObjets.SelectedRows() > 0)
        vsObjets.setIsSelected(vsObjets.SelectedRow(0), false);
    vsObjets.Select(exacte, 0); // raises the selection change that loads it
    // Scrolls the chosen row into view.
    vsObjets.setTopRow(exacte);
}

void frmGestobj::Timer1_Timer() {
    // Zeroed first so that this setup runs once.
    Timer1.setInterval(0);
    const bool preselection = !app_.ObjetPreselectionne.isEmpty();
    if (preselection) selectionneObjet(app_.ObjetPreselectionne);
    // With a preselection, the name field and the list are disabled, which holds the window on
    // that item. Without one, both are enabled.
    fldstrnomObjet.setEnabled(!preselection);
    vsObjets.setEnabled(!preselection);
    disposeBoutons();
}

void frmGestobj::Form_KeyDown(int& code, int) {
    // Each shortcut acts only while its button is visible, so the keyboard cannot reach an action
    // that metBoutons hid. Code 13 moves focus on as Tab would.
    switch (code) {
    case 113: // F2
    case 116: // F5, the key the button names
        if (btnEnregistrer.Visible()) btnEnregistrer_Click();
        break;
    case 13:
        SendTab();
        break;
    case 27:
        AnnuleOuFerme();
        break;
    case 120:
        if (btnAjouter.Visible()) btnAjouter_Click();
        break;
    case 121:
        if (btnSupprimer.Visible()) SupprimeObjet();
        break;
    default:
        break;
    }
}

void frmGestobj::Form_KeyPress(int& ascii) {
    // The codes Form_KeyDown handles are zeroed here so the focused control does not act on them a
    // second time.
    if (ascii == 13 || ascii == 27) ascii = 0;
}

} // namespace catalogue
