// The wizard window: its controls, their design places, the wiring of their events and the page flow's
// moves (showing a page, going back, Escape).
#include "wizard/frmAssistant.h"

#include "editor/frmGestPerso.h"
#include "shell/Application.h"
#include "wizard/CreationPersonnage.h"
#include "wizard/OptionsClasse.h"
#include "wizard/PhysiqueAleatoire.h"
#include "wizard/ResumeClasse.h"

namespace wizard {

namespace {
// Wraps a UTF-16 literal in a QString so that accented captions and control names such as
// "CmbArchétype" keep their characters. Every name and caption in the file goes through it.
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
// The key code Form_KeyDown compares against. KeyPreview, set in the constructor, lets the form
// see this key before the control that has focus.
constexpr int Echap = 27;
} // namespace

// Each control is created in declaration order, through ajoute for a single control or tableau for
// an indexed array. The tableau arguments agree with the header's ranges when read as first index
// and element count, so CmbProfession's 0, 4 gives 0..3. The ability page is built after the
// controls it reads. It gets the constructor's app rather than app_, because app_ is declared
// after caracteristiques and is not yet initialised at that point.
frmAssistant::frmAssistant(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(s(u"frmAssistant")), SSTab1(ajoute<ui::TabStrip>(s(u"SSTab1"), -1, 4)),
      btnSuivant(ajoute<ui::CommandButton>(s(u"btnSuivant"))),
      Command1(ajoute<ui::CommandButton>(s(u"Command1"))), fldstrnom(ajoute<ui::TextBox>(s(u"fldstrnom"))),
      CmbRace(ajoute<ui::ComboBox>(s(u"CmbRace"))), CmbArchétype(ajoute<ui::ComboBox>(s(u"CmbArchétype"))),
      CmbAlignement(ajoute<ui::ComboBox>(s(u"CmbAlignement"))), CmbSexe(ajoute<ui::ComboBox>(s(u"CmbSexe"))),
      CmbProfession(tableau<ui::ComboBox>(s(u"CmbProfession"), 0, 4)),
      CmbArtisanat(tableau<ui::ComboBox>(s(u"CmbArtisanat"), 0, 3)),
      ChkMonstre(ajoute<ui::CheckBox>(s(u"ChkMonstre"))),
      fldnAjustementNiveau(ajoute<ui::TextBox>(s(u"fldnAjustementNiveau"))),
      fldstrDescriptionRacesArch(ajoute<ui::TextBox>(s(u"fldstrDescriptionRacesArch"))),
      ImageRace(ajoute<ui::PictureBox>(s(u"ImageRace"))),
      ImageInvisible(ajoute<ui::PictureBox>(s(u"ImageInvisible"))),
      Label1(tableau<ui::Label>(s(u"Label1"), 0, 6)),
      TitreCompetence(tableau<ui::Label>(s(u"TitreCompetence"), 0, 2)),
      fldnFor(tableau<ui::TextBox>(s(u"fldnFor"), 0, 3)), fldnDex(tableau<ui::TextBox>(s(u"fldnDex"), 0, 3)),
      fldnCon(tableau<ui::TextBox>(s(u"fldnCon"), 0, 3)), fldnInt(tableau<ui::TextBox>(s(u"fldnInt"), 0, 3)),
      fldnSag(tableau<ui::TextBox>(s(u"fldnSag"), 0, 3)), fldnCha(tableau<ui::TextBox>(s(u"fldnCha"), 0, 3)),
      fldnPoints(tableau<ui::TextBox>(s(u"fldnPoints"), 0, 3)),
      ModeManuel(ajoute<ui::CheckBox>(s(u"ModeManuel"))),
      NombrePoints(tableau<ui::OptionButton>(s(u"NombrePoints"), 0, 5)),
      SpinComp(tableau<ui::ScrollBar>(s(u"SpinComp"), 0, 6)), Carac(tableau<ui::Label>(s(u"Carac"), 0, 9)),
      fldstrDescriptionCarac(ajoute<ui::TextBox>(s(u"fldstrDescriptionCarac"))),
      TotalPoints(ajoute<ui::Label>(s(u"TotalPoints"))), Label2(ajoute<ui::Label>(s(u"Label2"))),
      Reste(ajoute<ui::Label>(s(u"Reste"))), fldnTaille(ajoute<ui::TextBox>(s(u"fldnTaille"))),
      fldnPoids(ajoute<ui::TextBox>(s(u"fldnPoids"))), fldnAge(ajoute<ui::TextBox>(s(u"fldnAge"))),
      fldnBeaute(ajoute<ui::TextBox>(s(u"fldnBeaute"))), fldstrDate(ajoute<ui::TextBox>(s(u"fldstrDate"))),
      CmbCheveux(ajoute<ui::ComboBox>(s(u"CmbCheveux"))), CmbYeux(ajoute<ui::ComboBox>(s(u"CmbYeux"))),
      CmbProfil(ajoute<ui::ComboBox>(s(u"CmbProfil"))), CmbTitre(ajoute<ui::ComboBox>(s(u"CmbTitre"))),
      CmbDieu(ajoute<ui::ComboBox>(s(u"CmbDieu"))), CmbRoyaume(ajoute<ui::ComboBox>(s(u"CmbRoyaume"))),
      CmbAlignementDieu(ajoute<ui::ComboBox>(s(u"CmbAlignementDieu"))),
      CmbRaceDieu(ajoute<ui::ComboBox>(s(u"CmbRaceDieu"))), Generer(ajoute<ui::CommandButton>(s(u"Generer"))),
      fldstrDescriptionPhysique(ajoute<ui::TextBox>(s(u"fldstrDescriptionPhysique"))),
      ImageDieu(ajoute<ui::PictureBox>(s(u"ImageDieu"))), Line1(ajoute<ui::Frame>(s(u"Line1"))),
      TextPhysique(tableau<ui::Label>(s(u"TextPhysique"), 0, 13)),
      LabClasse(ajoute<ui::Label>(s(u"LabClasse"))), CmbClasse(ajoute<ui::ComboBox>(s(u"CmbClasse"))),
      LabNiveau(ajoute<ui::Label>(s(u"LabNiveau"))), fldnNiveau(ajoute<ui::TextBox>(s(u"fldnNiveau"))),
      CmbChoix(tableau<ui::ComboBox>(s(u"CmbChoix"), 0, 3)),
      fldstrDescriptionClasse(ajoute<ui::TextBox>(s(u"fldstrDescriptionClasse"))),
      caracteristiques(*this, app, CmbRace, CmbArchétype), app_(app), fenetres_(fenetres) {
    setCaption(s(u"Assistant de création de personnage"));
    KeyPreview = true;
    // The tab captions follow the page constants Identite = 0 to Classe = 3, which montreFrame and
    // the page flow use as tab indexes.
    const char16_t* onglets[] = {u"Identité", u"Caractéristiques", u"Physique", u"Classe"};
    for (int i = 0; i < 4; ++i)
        SSTab1.setTabCaption(i, s(onglets[i]));
    btnSuivant.setCaption(s(u"&Suivant"));
    Command1.setCaption(s(u"&Précédent"));

    // Label1(0..4) sit beside the five identity questions in place(). Label1(5) labels
    // fldnAjustementNiveau and gets a wider box there.
    const char16_t* etiquettes[] = {u"Nom",        u"Race", u"Archétype",
                                    u"Alignement", u"Sexe", u"Ajustement niveau max"};
    for (int i = 0; i < 6; ++i)
        Label1(i).setCaption(s(etiquettes[i]));
    TitreCompetence(0).setCaption(s(u"Non des professions"));
    TitreCompetence(1).setCaption(s(u"Non des artisanats"));
    ChkMonstre.setCaption(s(u"Monstre"));
    ChkMonstre.setToolTipText(s(u"Si sélectionné, rajoute les races monstrueuses"));
    // Set before relie() connects the Change event, so this first text does not rerun Form_Load.
    fldnAjustementNiveau.setText(s(u"0"));
    // Every single combo box gets the same Style. The loop below does the same for each element of
    // the three combo arrays.
    for (ui::ComboBox* c :
         {&CmbRace, &CmbArchétype, &CmbAlignement, &CmbSexe, &CmbCheveux, &CmbYeux, &CmbProfil, &CmbTitre,
          &CmbDieu, &CmbRoyaume, &CmbAlignementDieu, &CmbRaceDieu, &CmbClasse})
        c->Style = 2;
    for (auto* tableau : {&CmbProfession, &CmbArtisanat, &CmbChoix})
        for (ui::ComboBox* c : *tableau)
            c->Style = 2;
    CmbSexe.AddItem(s(u"Masculin"));
    CmbSexe.AddItem(s(u"Féminin"));
    // The four description boxes are filled by the pages and only read by the user, so they are
    // multi-line and locked.
    for (ui::TextBox* t : {&fldstrDescriptionRacesArch, &fldstrDescriptionCarac, &fldstrDescriptionPhysique,
                           &fldstrDescriptionClasse}) {
        t->MultiLine = true;
        t->setLocked(true);
    }
    ImageRace.setStretch(true);
    ImageDieu.setStretch(true);
    ImageInvisible.setVisible(false);

    // Ability page: the state each opening starts from.
    const char16_t* caracs[] = {u"Force",    u"Dextérité",     u"Constitution",  u"Intelligence", u"Sagesse",
                                u"Charisme", u"Score de base", u"Score modifié", u"Modificateur"};
    for (int i = 0; i < 9; ++i)
        Carac(i).setCaption(s(caracs[i]));
    // Every ability starts with a base score of 8 in column 0. Columns 1 and 2 (modified score and
    // modifier) are locked because they are filled for the user. Each scroll bar gets the full
    // signed 16-bit range.
    for (int a = 0; a < 6; ++a) {
        champsCarac(a)(0).setText(s(u"8"));
        champsCarac(a)(1).setLocked(true);
        champsCarac(a)(2).setLocked(true);
        SpinComp(a).setMin(-32767);
        SpinComp(a).setMax(32767);
    }
    // fldnPoints holds spent (0), budget (1) and left (2). All three are locked, the budget starts
    // at 32, and the points left get their own text colour.
    fldnPoints(0).setLocked(true);
    fldnPoints(1).setText(s(u"32"));
    fldnPoints(1).setLocked(true);
    fldnPoints(2).setLocked(true);
    fldnPoints(2).setForeColor(0x0000FF);
    const char16_t* methodes[] = {u"&4D6", u"&Monstre", u"&Elite", u"&PJ", u"Epique"};
    for (int i = 0; i < 5; ++i)
        NombrePoints(i).setCaption(s(methodes[i]));
    ModeManuel.setCaption(s(u"Mode manuel"));
    TotalPoints.setCaption(s(u"Total points"));
    Label2.setCaption(s(u"Sur"));
    Reste.setCaption(s(u"Reste"));

    // These thirteen captions are in the same order as the champs array in place(), so
    // TextPhysique(i) labels the i-th physique field.
    const char16_t* physique[] = {
        u"Taille (cm)",  u"Poids (kg)", u"Age",   u"Beauté",          u"Date de naissance",  u"Cheveux",
        u"Yeux",         u"Profil",     u"Titre", u"Royaume du dieu", u"Alignement du dieu", u"Race du dieu",
        u"Choix du Dieu"};
    for (int i = 0; i < 13; ++i)
        TextPhysique(i).setCaption(s(physique[i]));
    Generer.setCaption(s(u"&Générer"));
    LabClasse.setCaption(s(u"Classe"));
    LabNiveau.setCaption(s(u"Niveau"));
    fldnNiveau.setText(s(u"1"));

    // Layout comes first, then the event wiring, then the hooks. The wired Generer and class
    // handlers look up crochets only when clicked, so filling the hooks after relie() is enough.
    place();
    relie();
    crochets.DebutHistorique = [this] { DebutHistorique(app_, *this, editeur()); };
    // The ability page handles its own controls' events; the frame only calls it on the page flow.
    crochets.ActualiseCarac = [this](int16_t index) { caracteristiques.ActualiseCarac(index); };
    crochets.ValideCarac = [this] { caracteristiques.ValideCarac(); };
    crochets.Generer_Click = [this] {
        // Built afresh at each click from the current controls. Intelligence is passed as
        // fldnInt(1), the modified-score column rather than the base score.
        ControlesPhysique c{CmbRace,    CmbSexe,    fldnInt(1), fldnTaille, fldnPoids, fldnBeaute,
                            fldstrDate, CmbCheveux, CmbYeux,    CmbDieu,    CmbTitre,  CmbProfil};
        wizard::Generer_Click(app_, c);
    };
    // controlesClasse() is rebuilt for each event, so the class logic always receives the current
    // control references.
    crochets.CmbClasse_Click = [this] {
        ControlesClasse c = controlesClasse();
        wizard::CmbClasse_Click(app_, c, SourcesOptionsEditeur(editeur()));
    };
    crochets.CmbChoix_Click = [this](int i) {
        ControlesClasse c = controlesClasse();
        wizard::CmbChoix_Click(app_, c, i);
    };
    crochets.CreePersonnage = [this] { CreePersonnage(app_, fenetres_, *this, editeur()); };
}

// The three choice combos go in as pointers in index order, with CmbDieu last. The class logic
// reads the deity chosen on the physique page from it.
ControlesClasse frmAssistant::controlesClasse() {
    return ControlesClasse{
        CmbClasse, fldnNiveau, fldstrDescriptionClasse, {&CmbChoix(0), &CmbChoix(1), &CmbChoix(2)}, CmbDieu};
}

// abilite indexes a six-entry local array, so it must be 0 (Force) to 5 (Charisme). The returned
// array is indexed by column: 0 base, 1 modified, 2 modifier.
ui::ControlArray<ui::TextBox>& frmAssistant::champsCarac(int abilite) {
    ui::ControlArray<ui::TextBox>* champs[] = {&fldnFor, &fldnDex, &fldnCon, &fldnInt, &fldnSag, &fldnCha};
    return *champs[abilite];
}

// Design places in twips; a page's controls are placed relative to the tab control.
void frmAssistant::place() {
    // Sizes are in twips, and the tab control fills the window but for a 120 margin and the button
    // row below it.
    Width = 12600;
    Height = 7900;
    SSTab1.Move(120, 120, 12255, 6900);
    Command1.Move(10095, 7065, 1050, 285);
    btnSuivant.Move(11320, 7065, 1050, 285);

    // Identity: the questions top left, the picture below them, the text on the right.
    constexpr int Ligne = 360, Haut = 495, Champ = 330;
    // Question i sits at y = 495 + i × 360, and its label 45 lower so the texts line up. For
    // example, i = 2 puts CmbArchétype at 1215 and its label at 1260.
    ui::Control* questions[] = {&fldstrnom, &CmbRace, &CmbArchétype, &CmbAlignement, &CmbSexe};
    for (int i = 0; i < 5; ++i) {
        Label1(i).Move(120, Haut + i * Ligne + 45, 1500, Champ);
        questions[i]->Move(1650, Haut + i * Ligne, 2400, Champ);
    }
    // Placed on the second row (y 855), beside CmbRace, since the check box changes which races
    // are offered.
    ChkMonstre.Move(4200, Haut + Ligne, 1650, Champ);
    // Room for the whole label before the description.
    Label1(5).Move(4080, Haut + 2 * Ligne + 45, 2190, Champ);
    fldnAjustementNiveau.Move(4200, Haut + 3 * Ligne, 900, Champ);
    TitreCompetence(0).Move(120, 2340, 2900, Champ);
    TitreCompetence(1).Move(3120, 2340, 2900, Champ);
    // Two columns 1500 apart: i % 2 picks the column and i / 2 the row. For example,
    // CmbProfession(3) lands at x 1620, y 3000, and CmbArtisanat(2) at x 3120, y 3000.
    for (int i = 0; i < 4; ++i)
        CmbProfession(i).Move(120 + (i % 2) * 1500, 2640 + (i / 2) * Ligne, 1440, Champ);
    for (int i = 0; i < 3; ++i)
        CmbArtisanat(i).Move(3120 + (i % 2) * 1500, 2640 + (i / 2) * Ligne, 1440, Champ);
    fldstrDescriptionRacesArch.Move(6285, 495, 5865, 6285);
    ImageRace.Move(120, 3600, 6015, 3135);
    ImageInvisible.Move(4080, 2280, 255, 255);

    // Abilities: a row per ability under the three column heads, the methods and points below.
    for (int c = 0; c < 3; ++c)
        Carac(6 + c).Move(1460 + c * 900, 420, c == 2 ? 1250 : 880, 480);
    // One row every 400 twips from 930, so Charisme (a = 5) is at y 2930. The three score fields
    // sit at x 1500, 2400 and 3300. The scroll bar starts 30 higher and is 390 tall so it spans
    // the row.
    for (int a = 0; a < 6; ++a) {
        const int y = 930 + a * 400;
        Carac(a).Move(120, y + 45, 1300, Champ);
        for (int c = 0; c < 3; ++c)
            champsCarac(a)(c).Move(1500 + c * 900, y, 800, Champ);
        SpinComp(a).Move(4200, y - 30, 300, 390);
    }
    // The five method buttons run from y 3420 to 3420 + 4 × 360 = 4860, beside the manual-mode box
    // and the points.
    for (int i = 0; i < 5; ++i)
        NombrePoints(i).Move(120, 3420 + i * Ligne, 1800, Champ);
    ModeManuel.Move(2200, 3420, 2200, Champ);
    ui::Label* etiquettesPoints[] = {&TotalPoints, &Label2, &Reste};
    // Each points label sits 45 below its field's top (for example 3825 against 3780), the same
    // offset as the other label-field pairs.
    for (int i = 0; i < 3; ++i) {
        etiquettesPoints[i]->Move(2200, 3825 + i * Ligne, 1100, Champ);
        fldnPoints(i).Move(3300, 3780 + i * Ligne, 800, Champ);
    }
    fldstrDescriptionCarac.Move(4600, 360, 7550, 6400);

    // Physique: label and field pairs, then the button; the deity's picture below.
    ui::Control* champs[] = {&fldnTaille,        &fldnPoids,   &fldnAge,   &fldnBeaute, &fldstrDate,
                             &CmbCheveux,        &CmbYeux,     &CmbProfil, &CmbTitre,   &CmbRoyaume,
                             &CmbAlignementDieu, &CmbRaceDieu, &CmbDieu};
    // Below the tab strip, whatever its height.
    constexpr int HautPhysique = 480, LignePhysique = 345;
    // Thirteen rows 345 apart from 480, so the last row (i = 12) is at 4620. Line1 falls at 480 +
    // 13 × 345 = 4965 and is hidden, and Generer follows at 5040.
    for (int i = 0; i < 13; ++i) {
        TextPhysique(i).Move(120, HautPhysique + i * LignePhysique + 45, 1820, Champ);
        champs[i]->Move(1950, HautPhysique + i * LignePhysique, 2550, Champ);
    }
    Line1.Move(120, HautPhysique + 13 * LignePhysique, 4380, 15);
    Line1.setVisible(false);
    Generer.Move(120, 5040, 1300, Champ);
    fldstrDescriptionPhysique.Move(4600, 375, 7550, 6400);
    ImageDieu.Move(120, 5500, 3500, 1200);

    // Class: the class, its level and the three options on one line, the summary below.
    LabClasse.Move(120, 495, 700, Champ);
    // The combo sits 45 above its label, like every row. The three choices land at x 5700, 7850
    // and 10000, each 2050 wide, so the last ends at 12050, inside the tab's 12255 width.
    CmbClasse.Move(850, 450, 3000, Champ);
    LabNiveau.Move(4000, 495, 700, Champ);
    fldnNiveau.Move(4700, 450, 800, Champ);
    for (int i = 0; i < 3; ++i)
        CmbChoix(i).Move(5700 + i * 2150, 450, 2050, Champ);
    fldstrDescriptionClasse.Move(60, 1020, 12150, 5760);
}

// The frame and the ability page share one nesting state this way, so an event raised from inside
// another is reported by the outermost one only.
void frmAssistant::evenement(const QString& procedure, const std::function<void()>& corps) {
    // Shared with the ability page: an event raised inside another is reported once, by the outermost.
    caracteristiques.evenement(procedure, corps);
}

void frmAssistant::relie() {
    // Every connected handler runs through evenement under its procedure name. nom is kept as a
    // pointer, which works because every caller passes a string literal.
    auto lie = [this](ui::Signal<>& signal, const char16_t* nom, std::function<void()> corps) {
        signal.connect([this, nom, corps = std::move(corps)] { evenement(s(nom), corps); });
    };
    lie(btnSuivant.Click, u"btnSuivant_Click", [this] { btnSuivant_Click(); });
    lie(Command1.Click, u"Command1_Click", [this] { Command1_Click(); });
    // Connected directly, not through lie, because the handler takes arguments. The key code is
    // captured by reference so the handler works on the value the signal passes.
    KeyDown.connect(
        [this](int& code, int maj) { evenement(s(u"Form_KeyDown"), [&] { Form_KeyDown(code, maj); }); });
    lie(Resize, u"Form_Resize", [this] { Form_Resize(); });
    lie(ChkMonstre.Click, u"ChkMonstre_Click", [this] { ChkMonstre_Click(); });
    lie(fldnAjustementNiveau.Change, u"fldnAjustementNiveau_Change",
        [this] { fldnAjustementNiveau_Change(); });
    lie(CmbRace.Click, u"CmbRace_Click", [this] { CmbRace_Click(); });
    lie(CmbArchétype.Click, u"CmbArchétype_Click", [this] { CmbArchétype_Click(); });
    lie(CmbAlignement.Click, u"CmbAlignement_Click", [this] { CmbAlignement_Click(); });
    lie(CmbRoyaume.Click, u"CmbRoyaume_Click", [this] { CmbRoyaume_Click(); });
    lie(CmbAlignementDieu.Click, u"CmbAlignementDieu_Click", [this] { CmbAlignementDieu_Click(); });
    lie(CmbRaceDieu.Click, u"CmbRaceDieu_Click", [this] { CmbRaceDieu_Click(); });
    lie(CmbDieu.Click, u"CmbDieu_Click", [this] { CmbDieu_Click(); });
    lie(CmbSexe.Click, u"CmbSexe_Click", [this] { CmbSexe_Click(); });
    lie(CmbTitre.Click, u"CmbTitre_Click", [this] { CmbTitre_Click(); });

    // The pages whose logic lives beside the frame.
    lie(Generer.Click, u"Generer_Click", [this] {
        if (crochets.Generer_Click) crochets.Generer_Click();
    });
    lie(CmbClasse.Click, u"CmbClasse_Click", [this] {
        if (crochets.CmbClasse_Click) crochets.CmbClasse_Click();
    });
    // All three choices report under one procedure name, and the captured index tells the class
    // logic which combo was clicked.
    for (int i = 0; i < 3; ++i)
        lie(CmbChoix(i).Click, u"CmbChoix_Click", [this, i] {
            if (crochets.CmbChoix_Click) crochets.CmbChoix_Click(i);
        });
    // The ability page's controls are connected by the page itself, once.
}

// The editor window is looked up or loaded by name on each call, so every hook reaches it through
// fenetres_ at the time it runs.
editor::frmGestPerso& frmAssistant::editeur() {
    return fenetres_.charge<editor::frmGestPerso>(s(u"frmGestPerso"));
}

// The target tab is enabled and selected before the others are disabled. The page actions then
// run: the race picture shows only on the identity page, the ability page refreshes, the physique
// page gives focus to the age, and the class page builds its list.
void frmAssistant::montreFrame(int p) {
    // Only the page on view can be chosen. The current tab is never disabled on the way: a tab bar would
    // move its selection by itself to another tab.
    SSTab1.setTabEnabled(p, true);
    SSTab1.setTab(p);
    for (int i = 0; i < SSTab1.Tabs(); ++i)
        if (i != p) SSTab1.setTabEnabled(i, false);
    switch (p) {
    case page::Identite:
        ImageRace.setVisible(true);
        break;
    case page::Caracteristiques:
        ImageRace.setVisible(false);
        if (crochets.ActualiseCarac) crochets.ActualiseCarac(6);
        break;
    case page::Physique:
        ImageRace.setVisible(false);
        fldnAge.SetFocus();
        break;
    case page::Classe:
        // The class list is built only while CmbClasse has no text, so coming back to this page
        // keeps a class already chosen.
        if (CmbClasse.Text().isEmpty()) construitListeClasses();
        break;
    default:
        break;
    }
}

// Steps back one page, stopping at 0. On the first page it shows page 0 again, which re-enables
// and reselects its tab.
void frmAssistant::Command1_Click() {
    if (page_ > 0) --page_;
    montreFrame(page_);
}

// Only the Escape code closes the wizard; every other key is left to the focused control.
void frmAssistant::Form_KeyDown(int& KeyCode, int) {
    if (KeyCode == Echap) Unload();
}

} // namespace wizard
