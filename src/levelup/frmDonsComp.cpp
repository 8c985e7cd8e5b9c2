// The level-up dialog's window: its controls, the rank arrows, the feat buttons, the descriptions and OK.
// The deferred set-up is in PreparationDonsComp.cpp.
#include "levelup/frmDonsComp.h"

#include "editor/frmGestPerso.h"
#include "levelup/DonsNiveau.h"
#include "levelup/RangsCompetence.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

namespace levelup {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kModule = QStringLiteral("frmDonsComp");

int nombre(const QString& texte) {
    return int(vb::writtenNumber(texte));
}
} // namespace

frmDonsComp::frmDonsComp(shell::Application& app, shell::Fenetres& fenetres)
    : shell::Fenetre(QStringLiteral("frmDonsComp")),
      LabCompetence(tableau<ui::Label>(s(u"LabCompetence"), 0, Emplacements)),
      LabPtsAttrib(tableau<ui::Label>(s(u"LabPtsAttrib"), 0, Emplacements)),
      labnModif(tableau<ui::Label>(s(u"labnModif"), 0, Emplacements)),
      labnFinal(tableau<ui::Label>(s(u"labnFinal"), 0, Emplacements)),
      SpinComp(tableau<ui::ScrollBar>(s(u"SpinComp"), 0, Emplacements)),
      LabnArepartir(ajoute<ui::Label>(s(u"LabnArepartir"))),
      LabnRestant(ajoute<ui::Label>(s(u"LabnRestant"))), FrameDons(ajoute<ui::Frame>(s(u"FrameDons"))),
      vs1(ajoute<ui::Grille>(s(u"vs1"))), vs2(ajoute<ui::Grille>(s(u"vs2"))),
      btnAjouter(ajoute<ui::CommandButton>(s(u"btnAjouter"))),
      btnEnlever(ajoute<ui::CommandButton>(s(u"btnEnlever"))), btnOk(ajoute<ui::CommandButton>(s(u"btnOk"))),
      btnAnnuler(ajoute<ui::CommandButton>(s(u"btnAnnuler"))), Timer1(ajoute<ui::Minuterie>(s(u"Timer1"))),
      app_(app), fenetres_(fenetres) {
    setCaption(s(u"Affecter les dons et les points de compétences"));
    FrameDons.setCaption(s(u"Dons"));
    btnAjouter.setCaption(s(u"Ajouter"));
    btnEnlever.setCaption(s(u"Enlever"));
    btnOk.setCaption(s(u"&Ok"));
    btnOk.Default = true;
    btnAnnuler.setCaption(s(u"&Annuler"));
    btnAnnuler.Cancel = true;
    LabnArepartir.setFontBold(true);
    LabnArepartir.setBackColor(0xC0C0C0);
    LabnRestant.setFontBold(true);
    LabnRestant.setBackColor(0xFFFF80);
    LabnArepartir.Alignment = LabnRestant.Alignment = 2;
    for (int i = 0; i < Emplacements; ++i) {
        LabPtsAttrib(i).Alignment = labnModif(i).Alignment = labnFinal(i).Alignment = 2;
        labnFinal(i).setFontBold(true);
        labnFinal(i).setForeColor(0xFF00FF);
        SpinComp(i).Horizontal = true;
        LabCompetence(i).Click.connect([this, i] { LabCompetence_Click(i); });
        labnModif(i).Change.connect([this, i] { labnModif_Change(i); });
        SpinComp(i).Change.connect([this, i] { SpinComp_Change(i); });
    }
    for (ui::Grille* g : {&vs1, &vs2}) {
        g->SelectionMode = ui::flex::SelectionByRow;
        g->Editable = ui::flex::EDNone;
    }
    vs2.ExtendLastCol = true;
    btnOk.Click.connect([this] { BtnOK_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
    btnAjouter.Click.connect([this] { btnAjouter_Click(); });
    btnEnlever.Click.connect([this] { btnEnlever_Click(); });
    vs1.DblClick.connect([this] { vs1_DblClick(); });
    vs2.DblClick.connect([this] { vs2_DblClick(); });
    vs1.BeforeEdit.connect([this](int r, int c, bool& annule) { vs1_BeforeEdit(r, c, annule); });
    vs2.BeforeEdit.connect([this](int r, int c, bool& annule) { vs2_BeforeEdit(r, c, annule); });
    vs1.CellButtonClick.connect([this](int r, int c) { vs1_CellButtonClick(r, c); });
    vs2.CellButtonClick.connect([this](int r, int c) { vs2_CellButtonClick(r, c); });
    Timer1.Timer.connect([this] { Timer1_Timer(); });
}

void frmDonsComp::setEntrees(int16_t Niveau, int16_t NiveauGlobal, int16_t bCreation) {
    NiveauDansClasse = Niveau;
    LigneNiveau = NiveauGlobal;
    ModeAssistant = bCreation;
}

editor::frmGestPerso* frmDonsComp::editeur() const {
    return fenetres_.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
}

int frmDonsComp::ligneCourante() const {
    const editor::frmGestPerso* ed = editeur();
    if (!ed || ed->vsHistoPerso.Row() < 1 || ed->vsHistoPerso.Row() >= ed->vsHistoPerso.Rows()) return 0;
    return ed->vsHistoPerso.Row();
}

ui::Grille* frmDonsComp::grilleFiche(const char* nom) const {
    shell::Fenetre* fiche = fenetres_.trouve(s(u"frmFichePerso"));
    return fiche ? dynamic_cast<ui::Grille*>(fiche->controle(QString::fromLatin1(nom))) : nullptr;
}

void frmDonsComp::Form_Load() {
    rapporteErreurs(app_, s(u"Form_Load"), kModule, [&] {
        prepareGrilles(vs1, vs2);
        vs1.setColWidth(col1::Affiche, 3900);
        vs1.setColWidth(col1::Niveau, 450);
        // Name, kind and source fit the frame side by side.
        vs2.setColWidth(col2::Affiche, 1900);
        vs2.setColWidth(col2::Genre, 1000);
        vs2.setColWidth(col2::Source, 1400);
        Timer1.setInterval(15);
    });
}

// ---- skill ranks

std::vector<Emplacement> frmDonsComp::emplacements() const {
    std::vector<Emplacement> e(Emplacements);
    for (int i = 0; i < Emplacements; ++i) {
        e[i].libelle = LabCompetence(i).Caption();
        e[i].numero = nombre(LabCompetence(i).Tag);
        e[i].couleur = LabCompetence(i).ForeColor();
        e[i].actif = LabCompetence(i).Enabled();
        e[i].tenus = nombre(LabPtsAttrib(i).Caption());
        e[i].ajoutes = nombre(labnModif(i).Caption());
    }
    return e;
}

int16_t frmDonsComp::PointDouble() {
    const ui::Grille* vsDon = grilleFiche("vsDon");
    return int16_t(vsDon ? levelup::PointDouble(*vsDon) : 2);
}

bool frmDonsComp::CanUp(int index) {
    const int c = PointDouble();
    return levelup::CanUp(emplacements(), size_t(index), ligneCourante(), nombre(LabnArepartir.Caption()), c);
}

void frmDonsComp::labnModif_Change(int) {
    const int c = PointDouble();
    rapporteErreurs(app_, s(u"labnModif_Change"), kModule, [&] {
        if (ChargementEnCours) return;
        const std::vector<Emplacement> e = emplacements();
        for (int i = 0; i < Emplacements; ++i)
            if (!LabPtsAttrib(i).Caption().isEmpty() || !labnModif(i).Caption().isEmpty())
                labnFinal(i).setCaption(QString::number(e[i].tenus + e[i].ajoutes));
        LabnRestant.setCaption(QString::number(nombre(LabnArepartir.Caption()) - pointsDepenses(e, c)));
    });
}

void frmDonsComp::SpinComp_Change(int index) {
    ui::ScrollBar& spin = SpinComp(index);
    const int v = spin.Value(), t = nombre(spin.Tag);
    if (t == v) return;
    if (t > v) {
        SpinComp_SpinDown(index);
        spin.Tag = QString::number(t - 1);
    } else {
        SpinComp_SpinUp(index);
        spin.Tag = QString::number(t + 1);
    }
}

void frmDonsComp::SpinComp_SpinUp(int index) {
    rapporteErreurs(app_, s(u"SpinComp_SpinUp"), kModule, [&] {
        if (CanUp(index))
            labnModif(index).setCaption(QString::number(nombre(labnModif(index).Caption()) + 1));
    });
}

void frmDonsComp::SpinComp_SpinDown(int index) {
    rapporteErreurs(app_, s(u"SpinComp_SpinDown"), kModule, [&] {
        const int a = nombre(labnModif(index).Caption());
        if (a > 0) labnModif(index).setCaption(QString::number(a - 1));
    });
}

void frmDonsComp::LabCompetence_Click(int index) {
    const QString libelle = LabCompetence(index).Caption();
    const int p = libelle.indexOf(u'(');
    QString nom;
    if (p < 0) {
        nom = libelle.trimmed();
    } else if (libelle.contains(s(u"Représentation"), Qt::CaseInsensitive) ||
               libelle.contains(s(u"Connaissance"), Qt::CaseInsensitive)) {
        // These skills carry their speciality in parentheses before the tag.
        const int p2 = libelle.indexOf(u'(', p + 1);
        nom = p2 < 0 ? libelle.trimmed() : libelle.left(p2).trimmed();
    } else {
        nom = libelle.left(p).trimmed();
    }
    for (int k = 1; k <= 3; ++k)
        if (nom == InfoPerso.Artisanat(k)) nom = s(u"Artisanat 1");
    for (int k = 1; k <= 4; ++k)
        if (nom == InfoPerso.Profession(k)) nom = s(u"Profession 1");
    // An unnamed slot shows its bare kind.
    if (nom == s(u"Artisanat")) nom = s(u"Artisanat 1");
    if (nom == s(u"Profession")) nom = s(u"Profession 1");
    const QString fenetre = s(u"frmDescriptifCompetence");
    if (!fenetres_.disponible(fenetre)) return;
    fenetres_.ecritVariable(fenetre, s(u"NomCompetence"), vb::Variant(nom));
    fenetres_.charge(fenetre).Show(true);
}

// ---- feats

void frmDonsComp::vsDerNiveau() {
    levelup::vsDerNiveau(vs1, ligneCourante());
}

void frmDonsComp::btnAjouter_Click() {
    rapporteErreurs(app_, s(u"btnAjouter_Click"), kModule, [&] {
        if (vs2.SelectedRows() == 0) return;
        const int r2 = vs2.SelectedRow(0);
        if (r2 < 1) return;
        auto rs = app_.BaseRegles->openRecordset(s(u"select * from dons  where nom=?"),
                                                 {vb::Variant(vs2.TextMatrix(r2, col2::Nom))});
        // An empty Multiple counts as repeatable; a feat the rules do not know as not.
        bool multiple = false;
        if (!rs->eof()) {
            const vb::Variant m = rs->field(s(u"Multiple"));
            multiple = m.isNull() || m.toBool();
        }
        rs->close();
        const QString refus = ajouteDon(vs1, vs2, r2, multiple, ligneCourante());
        if (!refus.isEmpty()) app_.dialogues().MsgBox(refus, ui::mb::Exclamation, app_.TitreApplication);
    });
}

void frmDonsComp::btnEnlever_Click() {
    rapporteErreurs(app_, s(u"btnEnlever_Click"), kModule, [&] {
        if (vs1.SelectedRows() == 0) return;
        enleveDon(vs1, vs2, vs1.SelectedRow(0), ligneCourante());
    });
}

void frmDonsComp::ouvreDescriptionDon(const QString& nom) {
    const QString fenetre = s(u"frmDescriptifDon");
    if (!fenetres_.disponible(fenetre)) return;
    shell::Fenetre& description = fenetres_.charge(fenetre);
    if (auto* lab = dynamic_cast<ui::Label*>(description.controle(s(u"LabDon")))) lab->setCaption(nom);
    fenetres_.ecritVariable(fenetre, s(u"ModeParcours"), vb::Variant(false));
    description.Show(true);
}

void frmDonsComp::vs1_DblClick() {
    if (vs1.SelectedRows() > 0 && vs1.SelectedRow(0) >= 1)
        ouvreDescriptionDon(vs1.TextMatrix(vs1.SelectedRow(0), col1::Nom));
}

void frmDonsComp::vs2_DblClick() {
    if (vs2.SelectedRows() > 0 && vs2.SelectedRow(0) >= 1)
        ouvreDescriptionDon(vs2.TextMatrix(vs2.SelectedRow(0), col2::Nom));
}

void frmDonsComp::vs1_BeforeEdit(int Row, int Col, bool& Cancel) {
    if (Row >= 1 && Col == col1::Bouton)
        vs1.ComboList = s(u"...");
    else
        Cancel = true;
}

void frmDonsComp::vs2_BeforeEdit(int Row, int Col, bool& Cancel) {
    if (Row >= 1 && Col == col2::Bouton)
        vs2.ComboList = s(u"...");
    else
        Cancel = true;
}

void frmDonsComp::vs1_CellButtonClick(int Row, int Col) {
    if (Row >= 1 && Col == col1::Bouton) ouvreDescriptionDon(vs1.TextMatrix(Row, col1::Nom));
}

void frmDonsComp::vs2_CellButtonClick(int Row, int Col) {
    if (Row >= 1 && Col == col2::Bouton) ouvreDescriptionDon(vs2.TextMatrix(Row, col2::Nom));
}

// ---- OK and Annuler

void frmDonsComp::BtnOK_Click() {
    rapporteErreurs(app_, s(u"BtnOK_Click"), kModule, [&] {
        editor::frmGestPerso* ed = editeur();
        const int ligne = ligneCourante();
        // A set-up that stopped half-way has disabled OK; the editor may also have gone meanwhile.
        if (!ed || ligne < 1 || !btnOk.Enabled()) return;
        const int c = PointDouble();
        ecrisNiveau(ed->vsHistoPerso, ligne, texteRangs(emplacements(), c), vs1);
        ed->Modifperso();
        Unload();
    });
}

void frmDonsComp::btnAnnuler_Click() {
    rapporteErreurs(app_, s(u"btnAnnuler_Click"), kModule, [&] { Unload(); });
}

} // namespace levelup
