#include "editor/frmGestPerso.h"

#include "platform/vb/Conversions.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kModule = QStringLiteral("frmGestPerso");
} // namespace

frmGestPerso::frmGestPerso(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(QStringLiteral("frmGestPerso")), fldstrnom(ajoute<ui::TextBox>(s(u"fldstrnom"))),
      CmbRace(ajoute<ui::ComboBox>(s(u"CmbRace"))), Cmbarchetype(ajoute<ui::ComboBox>(s(u"Cmbarchetype"))),
      CmbAlignement(ajoute<ui::ComboBox>(s(u"CmbAlignement"))),
      fldstrprofil(ajoute<ui::TextBox>(s(u"fldstrprofil"))),
      fldstrtitre(ajoute<ui::TextBox>(s(u"fldstrtitre"))), fldstrdieu(ajoute<ui::TextBox>(s(u"fldstrdieu"))),
      fldnBeaute(ajoute<ui::TextBox>(s(u"fldnBeaute"))),
      fldstrcheveux(ajoute<ui::TextBox>(s(u"fldstrcheveux"))),
      fldstryeux(ajoute<ui::TextBox>(s(u"fldstryeux"))), fldstrSexe(ajoute<ui::TextBox>(s(u"fldstrSexe"))),
      fldnPoids(ajoute<ui::TextBox>(s(u"fldnPoids"))), fldnTaille(ajoute<ui::TextBox>(s(u"fldnTaille"))),
      flddate(ajoute<ui::TextBox>(s(u"flddate"))), fldnAge(ajoute<ui::TextBox>(s(u"fldnAge"))),
      fldnMalusXP(ajoute<ui::TextBox>(s(u"fldnMalusXP"))),
      fldnTotalXP(ajoute<ui::TextBox>(s(u"fldnTotalXP"))),
      CmbEcoleSpecialisation(ajoute<ui::ComboBox>(s(u"CmbEcoleSpecialisation"))),
      CmbEcole_interdite(tableau<ui::ComboBox>(s(u"CmbEcole_interdite"), 0, 4)),
      cmbDomaine(tableau<ui::ComboBox>(s(u"cmbDomaine"), 0, 4)),
      CmbSorcier(tableau<ui::ComboBox>(s(u"CmbSorcier"), 0, 2)),
      CmbElu(tableau<ui::ComboBox>(s(u"CmbElu"), 0, 3)), CmbWujen(ajoute<ui::ComboBox>(s(u"CmbWujen"))),
      CmbDragonTotem(ajoute<ui::ComboBox>(s(u"CmbDragonTotem"))),
      CmbShugenja(tableau<ui::ComboBox>(s(u"CmbShugenja"), 0, 2)),
      FrameEquipement(ajoute<ui::Frame>(s(u"FrameEquipement"))),
      fldnTotalPo(ajoute<ui::TextBox>(s(u"fldnTotalPo"))),
      fldstrLangueConnue(ajoute<ui::TextBox>(s(u"fldstrLangueConnue"))),
      fldstrAlphabet(ajoute<ui::TextBox>(s(u"fldstrAlphabet"))),
      CmbArtisanat(tableau<ui::ComboBox>(s(u"CmbArtisanat"), 0, 3)),
      CmbProfession(tableau<ui::ComboBox>(s(u"CmbProfession"), 0, 4)),
      vsEquip(ajoute<ui::Grille>(s(u"vsEquip"))),
      btnEquipInserer(tableau<ui::CommandButton>(s(u"btnEquipInserer"), 0, 2)),
      btnEquipEnlever(ajoute<ui::CommandButton>(s(u"btnEquipEnlever"))),
      vsHistoPerso(ajoute<ui::Grille>(s(u"vsHistoPerso"))),
      ChkDonsAPrendre(ajoute<ui::CheckBox>(s(u"ChkDonsAPrendre"))),
      ChkDonsObtenus(ajoute<ui::CheckBox>(s(u"ChkDonsObtenus"))),
      btnNivInserer(ajoute<ui::CommandButton>(s(u"btnNivInserer"))),
      btnNivEnlever(ajoute<ui::CommandButton>(s(u"btnNivEnlever"))),
      btnRemonter(ajoute<ui::CommandButton>(s(u"btnRemonter"))),
      btnRedescendre(ajoute<ui::CommandButton>(s(u"btnRedescendre"))),
      vsPerso(ajoute<ui::Grille>(s(u"vsPerso"))), BtnFermer(ajoute<ui::CommandButton>(s(u"BtnFermer"))),
      btnAjouter(ajoute<ui::CommandButton>(s(u"btnAjouter"))),
      btnEnregistrer(ajoute<ui::CommandButton>(s(u"btnEnregistrer"))),
      btnSupprimer(ajoute<ui::CommandButton>(s(u"btnSupprimer"))),
      btnAnnuler(ajoute<ui::CommandButton>(s(u"btnAnnuler"))),
      btnBackground(ajoute<ui::CommandButton>(s(u"btnBackground"))),
      btnRenommer(ajoute<ui::CommandButton>(s(u"btnRenommer"))), Timer1(ajoute<ui::Minuterie>(s(u"Timer1"))),
      app_(app), fenetres_(fenetres) {
    setCaption(s(u"Gestion personnages"));
    KeyPreview = true;
    Width = 18300;
    Height = 10650;

    // Every list but the race's takes only its own items; the race keeps the text it is given.
    for (ui::Control* c : parPrefixe(s(u"cmb")))
        if (auto* cb = dynamic_cast<ui::ComboBox*>(c); cb && cb != &CmbRace) cb->Style = 2;

    FrameEquipement.setCaption(s(u"Equipement, richesse, langues,alphabets, artisanats et professions"));
    ChkDonsAPrendre.setCaption(s(u"Marquer les dons à prendre"));
    ChkDonsObtenus.setCaption(s(u"Marquer les dons obtenus"));
    btnNivInserer.setCaption(s(u"&Inserer un niveau (F7)"));
    btnNivEnlever.setCaption(s(u"&Enlever un niveau"));
    btnRemonter.setCaption(s(u"Remonter"));
    btnRedescendre.setCaption(s(u"Redescendre"));
    btnEquipInserer(0).setCaption(s(u"&Inserer un objet (F8)"));
    btnEquipInserer(1).setCaption(s(u"&Acheter un objet"));
    btnEquipEnlever.setCaption(s(u"&Enlever (vendre) un objet"));
    BtnFermer.setCaption(s(u"Fermer (ESC)"));
    btnAjouter.setCaption(s(u"Ajouter (F9)"));
    btnEnregistrer.setCaption(s(u"Enregistrer (F5)"));
    btnSupprimer.setCaption(s(u"Supprimer (F10)"));
    btnAnnuler.setCaption(s(u"Annuler (ESC)"));
    btnBackground.setCaption(s(u"Background"));
    btnRenommer.setCaption(s(u"&Renommer"));
    // The stacked buttons all take the size and line of the first one.
    BtnFermer.Move(0, 0, 1695, 375);
    for (ui::CommandButton* b :
         {&btnAjouter, &btnEnregistrer, &btnSupprimer, &btnAnnuler, &btnBackground, &btnRenommer})
        b->Move(0, 0, 1695, 375);

    vsPerso.SelectionMode = ui::flex::SelectionListBox;
    vsPerso.Editable = ui::flex::EDNone;

    vsHistoPerso.setFormatString(
        s(u"Niv|Classe                        |PV|For|Dex|Con|Int|Sag|Cha |Comp/Don"));
    vsHistoPerso.setColWidth(9, 1200); // room for its heading and the cell button
    vsHistoPerso.setCols(32);
    for (int c = 10; c < 32; ++c)
        vsHistoPerso.setColHidden(c, true);
    vsHistoPerso.Editable = ui::flex::EDKbdMouse;
    vsHistoPerso.SelectionMode = ui::flex::SelectionByRow;

    vsEquip.setFormatString(
        s(u"Nom                          |Type (ou selection ...)|Position|Charges|Sur perso|Nombre"));
    vsEquip.Editable = ui::flex::EDKbdMouse;

    connecteEvenements();
}

frmGestPerso::~frmGestPerso() = default;

std::vector<const ui::Control*> frmGestPerso::champsSaisis() const {
    // The check boxes only mark rows of the level grid, and the character list only chooses.
    std::vector<const ui::Control*> champs;
    for (const ui::Control* c : Controls())
        if (dynamic_cast<const ui::TextBox*>(c) || dynamic_cast<const ui::ComboBox*>(c) ||
            c == &vsHistoPerso || c == &vsEquip)
            champs.push_back(c);
    return champs;
}

bool frmGestPerso::rapporte(const QString& procedure, const std::function<void()>& corps) {
    return shell::rapporteErreurs(app_, procedure, kModule, corps);
}

void frmGestPerso::connecteEvenements() {
    KeyDown.connect([this](int& code, int maj) { Form_KeyDown(code, maj); });
    KeyPress.connect([this](int& ascii) { Form_KeyPress(ascii); });
    Timer1.Timer.connect([this] { Timer1_Timer(); });
    // The close box asks as "Fermer" does.
    QueryUnload.connect([this](int& annule) {
        if (!accepteFermeture()) annule = 1;
    });

    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
    btnSupprimer.Click.connect([this] { btnSupprimer_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    btnAjouter.Click.connect([this] { btnAjouter_Click(); });
    btnRenommer.Click.connect([this] { btnRenommer_Click(); });
    btnBackground.Click.connect([this] { btnBackground_Click(); });
    btnNivInserer.Click.connect([this] { btnNivInserer_Click(); });
    btnNivEnlever.Click.connect([this] { btnNivEnlever_Click(); });
    btnRemonter.Click.connect([this] { btnRemonter_Click(); });
    btnRedescendre.Click.connect([this] { btnRedescendre_Click(); });

    vsPerso.SelChange.connect([this] { vsPerso_SelChange(); });
    vsPerso.Click.connect([this] { vsPerso_Click(); });

    vsEquip.BeforeEdit.connect([this](int r, int c, bool& annule) { vsEquip_BeforeEdit(r, c, annule); });
    vsEquip.CellButtonClick.connect([this](int r, int c) { vsEquip_CellButtonClick(r, c); });
    vsEquip.Click.connect([this] { vsEquip_Click(); });
    for (ui::CommandButton* b : btnEquipInserer)
        b->Click.connect([this, b] { btnEquipInserer_Click(b->Index()); });
    btnEquipEnlever.Click.connect([this] { btnEquipEnlever_Click(); });

    vsHistoPerso.BeforeEdit.connect(
        [this](int r, int c, bool& annule) { vsHistoPerso_BeforeEdit(r, c, annule); });
    vsHistoPerso.CellButtonClick.connect([this](int r, int c) { vsHistoPerso_CellButtonClick(r, c); });
    vsHistoPerso.Click.connect([this] { vsHistoPerso_Click(); });
    vsHistoPerso.SelChange.connect([this] { vsHistoPerso_SelChange(); });
    vsHistoPerso.ValidateEdit.connect(
        [this](int r, int c, bool& annule) { vsHistoPerso_ValidateEdit(r, c, annule); });

    ChkDonsAPrendre.Click.connect([this] { ChkDonsAPrendre_Click(); });
    ChkDonsObtenus.Click.connect([this] { ChkDonsObtenus_Click(); });

    // Any change of a field the user can make switches to editing; the window's own filling does not
    // (Modifperso checks RemplissageEnCours). Gold and experience switch on a click only.
    auto modif = [this] { Modifperso(); };
    for (ui::TextBox* t : {&fldstrnom, &fldstrprofil, &fldstrtitre, &fldstrdieu, &fldnBeaute, &fldstrcheveux,
                           &fldstryeux, &fldstrSexe, &fldnPoids, &fldnTaille, &flddate, &fldnAge,
                           &fldnMalusXP, &fldstrLangueConnue, &fldstrAlphabet})
        t->Change.connect(modif);
    // Entering a field selects its whole text, so that typing replaces it.
    for (ui::TextBox* t :
         {&fldstrnom, &fldstrprofil, &fldstrtitre, &fldstrdieu, &fldnBeaute, &fldstrcheveux, &fldstryeux,
          &fldstrSexe, &fldnPoids, &fldnTaille, &flddate, &fldnAge, &fldnMalusXP})
        t->GotFocus.connect([this, t] { shell::SelectionneTexte(app_, *t); });
    fldnTotalPo.Click.connect(modif);
    fldnTotalXP.Click.connect(modif);
    for (ui::Control* c : parPrefixe(s(u"cmb")))
        if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
            cb->Click.connect(modif);
            const QString nom = cb->Name();
            if (cb == &CmbRace || nom == s(u"CmbArtisanat") || nom == s(u"CmbProfession") ||
                cb == &CmbEcoleSpecialisation)
                cb->Change.connect(modif);
        }
}

const QString& frmGestPerso::RequeteListe() {
    static const QString q =
        s(u"select  Nom,Race,Endurance,Puissance,Précision,Équilibre,Résistance,Vitalité,Intellect,Érudition,"
          u"Intuition,Volonté,Magnétisme,Charme,profil,titre,dieu,Alignement,Beaute,Cheveux,Yeux,Sexe,Poids,"
          u"Taille,"
          u"Date,Age,MalusXP,EcoleSpecialisation,LangueConnue,alphabet,Domaine_1,Domaine_2,Domaine_3,"
          u"Ecole_interdite_1,Ecole_interdite_2,Archetype,totalpo,totalxp,profession_1,profession_2,"
          u"profession_3,"
          u"profession_4,Artisanat_1,Artisanat_2,Artisanat_3,EnergieElu_1,EnergieElu_2,EnergieElu_3,"
          u"EnergieSorcier_1,EnergieSorcier_2,ElementWujen,EnnemisJures, Image,Domaine_4,Ecole_interdite_3,"
          u"Ecole_interdite_4, DragonTotem, ElementShugenja, OrdreShugenja from personnage order by nom");
    return q;
}

// ---- load and unload

void frmGestPerso::Form_Load() {
    rapporte(s(u"Form_Load"), [&] {
        ListeChargee = true;
        listeBoutons_ = {s(u"BtnFermer"),  s(u"BtnAjouter"),    s(u"BtnEnregistrer"), s(u"BtnSupprimer"),
                         s(u"BtnAnnuler"), s(u"btnBackground"), s(u"btnRenommer")};
        Left = shell::LitEcritIni(app_, kModule, s(u"POS_X"), 0);
        Top = shell::LitEcritIni(app_, kModule, s(u"POS_Y"), 0);
        ChkDonsAPrendre.setValue(0);
        ChkDonsAPrendre.setVisible(true);
        ChkDonsObtenus.setValue(0);
        ChkDonsObtenus.setVisible(true);
        RemplissageEnCours = true;
        remplitListesChoix();
        ActiveChampsClasse();
        RempPerso();
        RemplissageEnCours = false;
        // Until a character is loaded the browsing set for "nothing selected" shows.
        modeParcours(false);
        Timer1.setInterval(100);
        preselectionne();
    });
}

void frmGestPerso::Form_Unload(int&) {
    Timer1.setEnabled(false);
    rapporte(s(u"Form_Unload"), [&] {
        // 32-bit: a window placed past 32767 twips keeps its place instead of failing at every close.
        shell::LitEcritIni(app_, kModule, s(u"POS_X"), Left);
        shell::LitEcritIni(app_, kModule, s(u"POS_Y"), Top);
    });
}

// ---- modes

void frmGestPerso::Modifperso() {
    rapporte(s(u"Modifperso"), [&] {
        if (RemplissageEnCours) return;
        saisie_.marque();
        for (ui::CommandButton* b : {&btnAjouter, &btnSupprimer, &btnBackground, &BtnFermer, &btnRenommer})
            b->setVisible(false);
        btnEnregistrer.setVisible(true);
        btnAnnuler.setVisible(true);
        vsPerso.setEnabled(false);
        empile();
    });
}

void frmGestPerso::modeParcours(bool charge) {
    personnageCharge_ = charge;
    btnAjouter.setVisible(true);
    btnSupprimer.setVisible(charge);
    btnBackground.setVisible(charge);
    btnEnregistrer.setVisible(false);
    btnAnnuler.setVisible(false);
    BtnFermer.setVisible(true);
    btnRenommer.setVisible(charge);
    empile();
    saisie_.note();
}

void frmGestPerso::empile() {
    // The helper lays out elements 0 to n-2: the last one is the list's spare element.
    std::vector<QString> noms = listeBoutons_;
    if (noms.empty()) return;
    noms.push_back(QString());
    shell::AligneElements(*this, noms);
}

void frmGestPerso::Timer1_Timer() {
    empile();
}

void frmGestPerso::Fermer() {
    rapporte(s(u"Fermer"), [&] {
        if (BtnFermer.Visible()) {
            // Browsing may still hold an edit that did not switch to editing (gold typed after a Tab).
            if (accepteFermeture()) Unload();
            return;
        }
        vsPerso.setEnabled(true);
        vsPerso_SelChange();
    });
}

// ---- keys

void frmGestPerso::Form_KeyDown(int& KeyCode, int) {
    rapporte(s(u"Form_KeyDown"), [&] {
        switch (KeyCode) {
        case touche::F5:
            if (btnEnregistrer.Visible()) btnEnregistrer.clic();
            break;
        case touche::F7:
            if (btnNivInserer.Enabled()) btnNivInserer.clic();
            break;
        case touche::F8:
            if (btnEquipInserer(0).Enabled()) btnEquipInserer(0).clic();
            break;
        case touche::F9:
            if (btnAjouter.Visible()) btnAjouter.clic();
            break;
        case touche::F10:
            if (btnSupprimer.Visible()) btnSupprimer.clic();
            break;
        case touche::Entree:
            SendTab();
            break;
        case touche::Echap:
            // In an open cell editor the key leaves that cell only: the grid's editor takes it.
            if (!celluleEnEdition()) Fermer();
            break;
        default:
            break;
        }
    });
}

void frmGestPerso::Form_KeyPress(int& KeyAscii) {
    rapporte(s(u"Form_KeyPress"), [&] {
        if (KeyAscii == touche::Entree || (KeyAscii == touche::Echap && !celluleEnEdition())) KeyAscii = 0;
    });
}

// ---- opposite value

void frmGestPerso::InverseCarac(ui::TextBox& source, ui::TextBox& cible) {
    rapporte(s(u"InverseCarac"), [&] {
        if (RemplissageEnCours) return;
        RemplissageEnCours = true;
        struct Fin {
            bool& drapeau;
            ~Fin() { drapeau = false; }
        } fin{RemplissageEnCours};
        cible.setText(QString());
        const QString t = source.Text();
        if (vb::isNumericLocale(t)) {
            const double x = vb::toNumberLocale(t);
            // Only -2..2 have an opposite here; anything else is refused before the 16-bit conversion.
            if (x >= -2.5 && x <= 2.5) {
                const int n = vb::roundToInteger(x);
                if (n < 0)
                    cible.setText(QString::number(-n));
                else if (n == 0)
                    cible.setText(s(u"0"));
                else
                    cible.setText(s(u"-") + QString::number(n));
            }
        }
        if (cible.Text().isEmpty()) {
            source.setText(s(u"0"));
            cible.setText(s(u"0"));
        }
    });
}

} // namespace editor
