/*
 * Shows one spell of the rules table sort at a time and writes corrected texts back to it.
 * Form_Load copies the caller's EtatDescriptions into parametres_, whose Origine picks where the
 * list comes from: every spell name when opened from the menu, or the rows of one of the character
 * sheet's class or list spell grids. Picking an entry or stepping with Précédent/Suivant goes
 * through quitteSortAffiche, which asks about unsaved edits before Affiche looks the spell up by
 * name, fills the fields (the top ones from the calling grid) and lays out the right-hand frame
 * again. saisie_ keeps the edit state: Affiche and a save note the texts shown, and switching,
 * stepping or closing ask about anything changed since.
 */
#include "catalogue/frmDescriptifSort.h"

#include "catalogue/GrillesSortsFiche.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <QScopedValueRollback>

namespace catalogue {

namespace {

// The module name given to the error report of a failed save.
const QString Module = QStringLiteral("frmDescriptifSort");

} // namespace

frmDescriptifSort::frmDescriptifSort(shell::Application& app, shell::Fenetres& fenetres,
                                     EtatDescriptions& etat)
    : Fenetre(QStringLiteral("frmDescriptifSort")), labnom(ajoute<ui::Label>(QStringLiteral("labnom"))),
      fldstrClasseNiveau(ajoute<ui::TextBox>(QStringLiteral("fldstrClasseNiveau"))),
      fldstrSource(ajoute<ui::TextBox>(QStringLiteral("fldstrSource"))),
      Label1(tableau<ui::Label>(QStringLiteral("Label1"), 0, 11)),
      fldstrDomaine(ajoute<ui::TextBox>(QStringLiteral("fldstrDomaine"))),
      fldstrNiveau(ajoute<ui::TextBox>(QStringLiteral("fldstrNiveau"))),
      fldstrComposante(ajoute<ui::TextBox>(QStringLiteral("fldstrComposante"))),
      fldstrtempincantation(ajoute<ui::TextBox>(QStringLiteral("fldstrtempincantation"))),
      fldstrportee(ajoute<ui::TextBox>(QStringLiteral("fldstrportee"))),
      fldstrcible(ajoute<ui::TextBox>(QStringLiteral("fldstrcible"))),
      fldstrEffet(ajoute<ui::TextBox>(QStringLiteral("fldstrEffet"))),
      fldstrzoneeffet(ajoute<ui::TextBox>(QStringLiteral("fldstrzoneeffet"))),
      fldstrdurée(ajoute<ui::TextBox>(QStringLiteral("fldstrdurée"))),
      fldstrjetsauvegarde(ajoute<ui::TextBox>(QStringLiteral("fldstrjetsauvegarde"))),
      fldnDD(ajoute<ui::TextBox>(QStringLiteral("fldnDD"))),
      fldstrresistancemagie(ajoute<ui::TextBox>(QStringLiteral("fldstrresistancemagie"))),
      FrameTexte(ajoute<ui::Frame>(QStringLiteral("FrameTexte"))),
      LabDD(ajoute<ui::Label>(QStringLiteral("LabDD"))),
      fldDDDifficultee(ajoute<ui::TextBox>(QStringLiteral("fldDDDifficultee"))),
      LabDevellopper(ajoute<ui::Label>(QStringLiteral("LabDevellopper"))),
      fldPourDevellopper(ajoute<ui::TextBox>(QStringLiteral("fldPourDevellopper"))),
      LabExplication(ajoute<ui::Label>(QStringLiteral("LabExplication"))),
      fldstrExplication(ajoute<ui::TextBox>(QStringLiteral("fldstrExplication"))),
      fldstrobjet(ajoute<ui::TextBox>(QStringLiteral("fldstrobjet"))),
      CmbSort(ajoute<ui::ComboBox>(QStringLiteral("CmbSort"))),
      btnPrecedent(ajoute<ui::CommandButton>(QStringLiteral("btnPrecedent"))),
      btnSuivant(ajoute<ui::CommandButton>(QStringLiteral("btnSuivant"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))), app_(app), fenetres_(fenetres),
      etat_(etat) {
    // The sizes and positions below are in the same units as Width and Height.
    setCaption(QStringLiteral("Description du sort"));
    Width = 11900;
    Height = 7900;
    labnom.Move(120, 120, 6000, 360);
    labnom.setFontBold(true);
    labnom.setForeColor(ui::couleur::TexteBouton);
    fldstrClasseNiveau.Move(6300, 120, 2700, 360);
    fldstrSource.Move(9120, 120, 2580, 360);
    // The left column: one fixed label and one field a row.
    const char16_t* legendes[] = {u"Ecole [Branche] (Registre)",
                                  u"Niveau",
                                  u"Composante",
                                  u"Temps d'incantation",
                                  u"Portée",
                                  u"Cible",
                                  u"Effet",
                                  u"Zone d'effet",
                                  u"Durée",
                                  u"Jet de sauvegarde",
                                  u"Résistance à la magie"};
    ui::TextBox* champs[] = {&fldstrDomaine,         &fldstrNiveau,         &fldstrComposante,
                             &fldstrtempincantation, &fldstrportee,         &fldstrcible,
                             &fldstrEffet,           &fldstrzoneeffet,      &fldstrdurée,
                             &fldstrjetsauvegarde,   &fldstrresistancemagie};
    // Row i sits 560 below row i-1, starting at 600: row 10, the last, has its field at 6200,
    // ending at 6700. Each label sits 60 lower than its field.
    for (int i = 0; i < 11; ++i) {
        const int haut = 600 + i * 560;
        Label1(i).setCaption(QString::fromUtf16(legendes[i]));
        Label1(i).Move(120, haut + 60, 2820, 240);
        champs[i]->Move(2940, haut, 3240, 500);
    }
    // Shortened so that the DC field fits beside it on row 9 (top 600 + 9 * 560 = 5640): the
    // saving throw field now ends at 2940 + 2340 = 5280, before fldnDD starts at 5400.
    fldstrjetsauvegarde.setWidth(2340);
    fldnDD.Move(5400, 600 + 9 * 560, 780, 500);
    FrameTexte.Move(6300, 560, 5400, 6300);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&LabDD, &fldDDDifficultee, &LabDevellopper, &fldPourDevellopper,
                                             &LabExplication, &fldstrExplication})
        c->setContainer(&FrameTexte);
    // LabDD and LabExplication share the top 150 on purpose: only one layout shows at a time, and
    // miseEnPage moves LabExplication down for epic spells.
    LabDD.setCaption(QStringLiteral("DD pour lancer le sort épique"));
    LabDD.Move(60, 150, 5200, 240);
    fldDDDifficultee.Move(60, 400, 1500, 300);
    LabDevellopper.setCaption(QStringLiteral("Pour dévellopper"));
    LabDevellopper.Move(60, 720, 5200, 240);
    fldPourDevellopper.Move(60, 1000, 5280, 1755);
    LabExplication.setCaption(QStringLiteral("Explication du sort"));
    LabExplication.Move(60, 150, 5200, 240);
    for (ui::Label* l : {&LabDD, &LabDevellopper, &LabExplication})
        l->setFontBold(true);
    fldstrExplication.Move(60, 400, 5280, 5800);
    for (ui::TextBox* t : champs)
        t->MultiLine = true;
    for (ui::TextBox* t : {&fldstrExplication, &fldPourDevellopper, &fldstrSource, &fldstrobjet})
        t->MultiLine = true;
    fldstrobjet.Move(120, 7020, 3600, 345);
    CmbSort.Move(3840, 7020, 3000, 345);
    btnPrecedent.Move(6960, 7000, 1150, 405);
    btnSuivant.Move(8160, 7000, 1150, 405);
    btnEnregistrer.Move(9360, 7000, 1150, 405);
    BtnFermer.Move(10560, 7000, 1150, 405);
    btnPrecedent.setCaption(QStringLiteral("&Précédent"));
    btnSuivant.setCaption(QStringLiteral("&Suivant"));
    btnEnregistrer.setCaption(QStringLiteral("&Enregistrer"));
    BtnFermer.setCaption(QStringLiteral("&Fermer"));
    BtnFermer.Cancel = true;
    // With no spell shown yet the level is empty, so this gives the plain layout and hides the
    // epic controls.
    miseEnPage();

    CmbSort.Click.connect([this] { CmbSort_Click(); });
    btnPrecedent.Click.connect([this] { btnPrecedent_Click(); });
    btnSuivant.Click.connect([this] { btnSuivant_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    // Cancelling the unload whenever ferme() refuses keeps the user on the window when they chose
    // to stay with their edits.
    QueryUnload.connect([this](int& annule) {
        if (!ferme()) annule = 1;
    });
}

void frmDescriptifSort::Form_Load() {
    // The copy keeps the caller's origin, grid index and row for the reload after a save, even if
    // etat_ changes later.
    parametres_ = etat_;
    remplitListe();
}

// The text columns of sort shown in the text fields, in the order the save writes them.
std::vector<std::pair<QString, ui::TextBox*>> frmDescriptifSort::colonnesTexte() {
    // The order matches the first thirteen fields given to saisie_. The level field is converted
    // on the way in and out (AfficheClassesNiveaux / CleClassesNiveaux); all the others are stored
    // as typed.
    return {{QStringLiteral("Ecole"), &fldstrDomaine},
            {QStringLiteral("Classe/Niveau"), &fldstrNiveau},
            {QStringLiteral("composantes"), &fldstrComposante},
            {QStringLiteral("Temps d’incantation"), &fldstrtempincantation},
            {QStringLiteral("Portée"), &fldstrportee},
            {QStringLiteral("Cible"), &fldstrcible},
            {QStringLiteral("durée"), &fldstrdurée},
            {QStringLiteral("effet"), &fldstrEffet},
            {QStringLiteral("Jet de sauvegarde"), &fldstrjetsauvegarde},
            {QStringLiteral("Résistance à la magie"), &fldstrresistancemagie},
            {QStringLiteral("Explication"), &fldstrExplication},
            {QStringLiteral("Source"), &fldstrSource},
            {QStringLiteral("Zone d'effet"), &fldstrzoneeffet}};
}

frmDescriptifSort::Origine frmDescriptifSort::origine() const {
    // The comparison ignores case; an empty or unknown origin counts as the menu.
    const QString o = vb::ucase(parametres_.Origine);
    if (o == QStringLiteral("VSSORTCLASSE")) return Origine::Classe;
    if (o == QStringLiteral("VSSORTLISTE")) return Origine::Liste;
    return Origine::Menu;
}

ui::Grille* frmDescriptifSort::grille(bool liste, int index) const {
    // Null when the sheet window is not open or is not a GrillesSortsFiche, and for any grid index
    // other than 0 or 1.
    auto* fiche = dynamic_cast<GrillesSortsFiche*>(fenetres_.trouve(QStringLiteral("frmFichePerso")));
    if (!fiche || index < 0 || index > 1) return nullptr;
    return liste ? &fiche->vsSortListe(index) : &fiche->vsSortClasse(index);
}

// List entry i is row i of the calling grid, header row included, so positions and rows agree.
void frmDescriptifSort::remplitListe() {
    CmbSort.Clear();
    const Origine o = origine();
    if (o == Origine::Menu) {
        auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM sort ORDER BY Nom"));
        for (; !rs->eof(); rs->moveNext())
            CmbSort.AddItem(rs->field(0).textOr());
        rs->close();
        if (CmbSort.ListCount() > 0) CmbSort.setListIndex(0);
        return;
    }
    // No grid found leaves the list empty. Row 0 of the grid, its header, is added too, so list
    // positions and grid rows stay the same numbers.
    if (ui::Grille* g = grille(o == Origine::Liste, parametres_.IndexGrille))
        for (int r = 0; r < g->Rows(); ++r)
            CmbSort.AddItem(g->TextMatrix(r, 0));
    // An out-of-range row leaves nothing selected.
    if (parametres_.LigneSort >= 0 && parametres_.LigneSort < CmbSort.ListCount())
        CmbSort.setListIndex(parametres_.LigneSort);
}

void frmDescriptifSort::Affiche() {
    const QString texte = CmbSort.Text();
    // An empty entry or a name not found in sort shows nothing new, yet the layout and
    // saisie_.note() below still run.
    if (!texte.isEmpty()) {
        auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT * FROM sort WHERE Nom = ?"), {texte});
        if (!rs->eof()) {
            const QString nom = rs->field(QStringLiteral("Nom")).textOr();
            const int p = CmbSort.ListIndex();
            // The list takes the name as stored, so a match differing only in case shows the
            // stored spelling.
            if (CmbSort.Text() != nom) CmbSort.setText(nom);
            // A version kept as text reads with "." as its decimal point; none counts as current.
            const vb::Variant v = rs->field(QStringLiteral("version"));
            const bool courante = v.isNull() || v.valueOr() == 3.5;
            labnom.setCaption(courante ? nom : nom + QStringLiteral(" (version 3.0)"));
            labnom.setForeColor(courante ? ui::couleur::TexteBouton : ui::couleur::rgb(255, 0, 0));
            nomSort_ = nom;
            // Remembered so that a refused switch can put the list back on this entry.
            indexAffiche_ = p;
            for (const auto& [colonne, champ] : colonnesTexte())
                champ->setText(champ == &fldstrNiveau ? shell::AfficheClassesNiveaux(
                                                            *app_.BaseRegles, rs->field(colonne).textOr())
                                                      : rs->field(colonne).textOr());
            fldDDDifficultee.setText(rs->field(QStringLiteral("DDdeDifficultee")).textOr());
            fldPourDevellopper.setText(rs->field(QStringLiteral("PourDevellopper")).textOr());

            const Origine o = origine();
            ui::Grille* g =
                o == Origine::Menu ? nullptr : grille(o == Origine::Liste, parametres_.IndexGrille);
            // Any missing grid, or any row or column outside it, gives an empty text rather than
            // reading out of range.
            auto cellule = [](ui::Grille* x, int r, int c) {
                return x && r >= 0 && r < x->Rows() && c >= 0 && c < x->Cols() ? x->TextMatrix(r, c)
                                                                               : QString();
            };
            if (o == Origine::Classe) {
                // The DC is read from the class grid only when it is grid 0.
                if (parametres_.IndexGrille == 0) fldnDD.setText(cellule(g, p, parametres_.ColonneDD));
                fldstrClasseNiveau.setText(
                    shell::NomAfficheClasse(*app_.BaseRegles, cellule(g, p, parametres_.ColonneClasse)) +
                    QStringLiteral(" ") + cellule(g, p, parametres_.ColonneNiveau));
                fldstrobjet.setText(cellule(g, p, parametres_.ColonneObjet));
            } else if (o == Origine::Liste) {
                fldnDD.setText(cellule(g, p, parametres_.ColonneDD));
                // In list mode the class name is the cell at row 1, column 0 of list grid 1,
                // whichever grid called; the level comes from the calling row.
                fldstrClasseNiveau.setText(cellule(grille(true, 1), 1, 0) + QStringLiteral(" ") +
                                           cellule(g, p, parametres_.ColonneNiveau));
                fldstrobjet.setText(QString());
            } else {
                fldnDD.setText(QString());
                fldstrClasseNiveau.setText(QString());
                fldstrobjet.setText(QString());
            }
        }
        rs->close();
    }
    miseEnPage();
    saisie_.note();
}

// The epic layout gives the casting DC and the development cost the top of the right-hand column.
void frmDescriptifSort::miseEnPage() {
    // Only the first six letters count, whatever their case: a level of "Epique 21" gives the epic
    // layout.
    const bool epique = vb::ucase(vb::left(fldstrNiveau.Text(), 6)) == QStringLiteral("EPIQUE");
    // Epic: the explanation starts below the development text, 3200 + 3015 = 6215, still inside
    // the frame's height of 6300; plain: 400 + 5800 = 6200, nearly the whole frame.
    LabExplication.setTop(epique ? 2835 : 150);
    fldstrExplication.setTop(epique ? 3200 : 400);
    fldstrExplication.setHeight(epique ? 3015 : 5800);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&fldDDDifficultee, &LabDD, &fldPourDevellopper, &LabDevellopper})
        c->setVisible(epique);
}

bool frmDescriptifSort::estUnSort(const QString& nom) const {
    // The match is on the exact name; it tells spells apart from grid headings and other rows.
    auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM sort WHERE Nom = ?"), {nom});
    const bool trouve = !rs->eof();
    rs->close();
    return trouve;
}

void frmDescriptifSort::CmbSort_Click() {
    // Moves made by quitteSortAffiche itself must neither show nor ask.
    if (listeMuette_) return;
    // While stepping, the question has already been asked once in parcourt.
    if (!enParcours_ && !quitteSortAffiche(CmbSort.ListIndex())) return;
    Affiche();
}

// A save fills the list again: the list is put back on the entry asked for.
bool frmDescriptifSort::quitteSortAffiche(int cible) {
    // Held for the whole call, so asking, saving and putting the list back stay silent.
    const QScopedValueRollback muette(listeMuette_, true);
    if (!accepteFermeture()) {
        if (indexAffiche_ >= 0 && indexAffiche_ < CmbSort.ListCount()) CmbSort.setListIndex(indexAffiche_);
        return false;
    }
    // A save fills the list again and leaves it on the caller's row or the first entry, so the
    // list is moved back to the entry the user picked.
    if (cible >= 0 && cible < CmbSort.ListCount() && CmbSort.ListIndex() != cible)
        CmbSort.setListIndex(cible);
    return true;
}

// Steps over headings and names that are not spells, at most one full turn of the list; an empty entry
// ends the walk. With no entry selected, "Précédent" goes to the last one and "Suivant" to the first. The
// edits of the spell shown are asked about once, before the first step.
void frmDescriptifSort::parcourt(int sens) {
    // Asked with the current entry as target, so a save that fills the list again brings it back
    // here before stepping.
    if (!quitteSortAffiche(CmbSort.ListIndex())) return;
    const QScopedValueRollback parcours(enParcours_, true);
    const int n = CmbSort.ListCount();
    // At most n steps: a list with no spell in it stops after one full turn, and an empty list
    // does nothing. Example, n = 5 with nothing selected (-1): Suivant goes to 0, Précédent to 4.
    for (int pas = 0; pas < n; ++pas) {
        const int i = CmbSort.ListIndex();
        int j;
        if (sens < 0)
            j = i <= 0 ? n - 1 : i - 1;
        else
            j = i + 1 >= n ? 0 : i + 1;
        CmbSort.setListIndex(j);
        const QString texte = CmbSort.Text();
        // An empty entry ends the walk, and so does a real spell.
        if (texte.isEmpty() || estUnSort(texte)) return;
    }
}

bool frmDescriptifSort::ferme() {
    return saisie_.ferme(*this);
}

bool frmDescriptifSort::accepteFermeture() {
    // The question names the spell shown; answering with a save goes through enregistre, whose
    // false result counts as not accepting.
    return saisie_.accepteFermeture(app_.dialogues(), QStringLiteral("du sort ") + nomSort_, Caption(),
                                    [this] { return enregistre(); });
}

// Every text field is written back, the source and the area included; a DC that is not a number and a
// blank development text are stored as Null. A failure is reported and the edits stay on screen.
bool frmDescriptifSort::enregistre() {
    bool ecrit = false;
    shell::rapporteErreurs(app_, QStringLiteral("btnEnregistrer_Click"), Module, [&] {
        // No spell shown yet: nothing is written and the result stays false.
        if (nomSort_.isEmpty()) return;
        auto rs = app_.BaseRegles->openTable(QStringLiteral("sort"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), {nomSort_});
        // The seek uses the primary key with the name taken from the database in Affiche, not the
        // list text.
        if (rs->noMatch()) {
            rs->close();
            app_.dialogues().MsgBox(
                QStringLiteral("Le sort ") + nomSort_ +
                    QStringLiteral(" n’existe plus : les modifications ne sont pas enregistrées."),
                ui::mb::Exclamation, Caption());
            return;
        }
        rs->edit();
        // fldnDD, fldstrClasseNiveau and fldstrobjet come from the calling grid and are never
        // written.
        for (const auto& [colonne, champ] : colonnesTexte())
            rs->setField(colonne, champ == &fldstrNiveau
                                      ? shell::CleClassesNiveaux(*app_.BaseRegles, champ->Text())
                                      : champ->Text());
        const QString dd = fldDDDifficultee.Text();
        // A DC that reads as a number in the user's locale is stored as the text typed.
        rs->setField(QStringLiteral("DDdeDifficultee"),
                     vb::isNumericLocale(dd) ? vb::Variant(dd) : vb::Variant::null());
        const QString dev = fldPourDevellopper.Text();
        rs->setField(QStringLiteral("PourDevellopper"),
                     vb::trim(dev).isEmpty() ? vb::Variant::null() : vb::Variant(dev));
        rs->update();
        rs->close();
        // Stored: the list filled again shows the stored spell without a question.
        saisie_.note();
        // Set before the list is filled again, so a failure during remplitListe is still reported,
        // yet the save counts as done.
        ecrit = true;
        remplitListe();
    });
    return ecrit;
}

} // namespace catalogue
