#include "sheet/frmFichePerso.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "sheet/EtapesFiche.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "skills/CapacitesActives.h"
#include "skills/GrilleDon.h"
#include "skills/GrilleCompetences.h"
#include "spells/SortsPrepares.h"

namespace sheet {

namespace {
// System colours of the active title bar and of tooltips: the two highlighted kinds of boxes.
constexpr ui::Couleur BarreTitreActive = 0x80000002, FondInfobulle = 0x80000018;
constexpr ui::Couleur FondASouligner = ui::couleur::rgb(255, 255, 192);
constexpr int ToucheF3 = 114, ToucheF5 = 116, ToucheEchap = 27;
} // namespace

frmFichePerso::frmFichePerso() : shell::Fenetre(QStringLiteral("frmFichePerso")) {
    prepare();
}

frmFichePerso::frmFichePerso(shell::Application& app, shell::Fenetres* fenetres)
    : shell::Fenetre(QStringLiteral("frmFichePerso")), app_(&app), fenetres_(fenetres) {
    prepare();
}

frmFichePerso::~frmFichePerso() = default;

shell::Application& frmFichePerso::app() {
    if (!app_) vb::raise(vb::err::ObjectRequired);
    return *app_;
}

void frmFichePerso::prepare() {
    setCaption(QStringLiteral("Fiche de personnage"));
    KeyPreview = true;
    ImagePersonnage_.setStretch(true);

    skills::PrepareDons(*this);
    skills::PrepareCapacites(*this);
    skills::PrepareCompetences(*this);
    // Prepared spells: columns 1, 6 and 7 of the second grid are shown again by each recomputation.
    for (int i = 0; i < 2; ++i)
        vsSortListe(i).setCols(8);
    spells::PrepareSortsPrepares(*this);

    btnActualiser_.setCaption(QStringLiteral("Actualiser (F5)"));
    btnImprimer_.setCaption(QStringLiteral("Export (F3)"));
    BtnFermer_.setCaption(QStringLiteral("Fermer (ESC)"));
    btnAjoutSort_.setCaption(QStringLiteral("<-"));
    btnEnlevSort_.setCaption(QStringLiteral("->"));

    const QStringList pages{QStringLiteral("Général"),     QStringLiteral("Equipement"),
                            QStringLiteral("Compétences"), QStringLiteral("Magie"),
                            QStringLiteral("Dons"),        QStringLiteral("Capacités/Sorts"),
                            QStringLiteral("Liste sorts")};
    SSTab1_.setTabs(int(pages.size()));
    for (int i = 0; i < pages.size(); ++i)
        SSTab1_.setTabCaption(i, pages.at(i));

    for (ui::TextBox* t :
         {&fldstrnom_, &fldstrRace_, &fldnCaDepourvu_, &fldnCaContact_, &fldnCaDepourvuContact_,
          &fldnCaContactIntangible_, &fldnCaDepourvuContactIntangible_})
        t->setBackColor(BarreTitreActive);
    for (auto& l : lignesCarac()) {
        for (ui::TextBox* t : {&l.score, &l.divers1, &l.total})
            t->setBackColor(BarreTitreActive);
        l.bonus.setBackColor(FondInfobulle);
    }
    for (ui::TextBox* t : {&fldnBaseReflexe_, &fldnDonReflexe_, &fldnCaracReflexe_, &fldnRaceReflexe_,
                           &fldnBaseVigueur_, &fldnDonVigueur_, &fldnCaracVigueur_, &fldnRaceVigueur_,
                           &fldnBaseVolonte_, &fldnDonVolonte_, &fldnCaracVolonte_, &fldnRaceVolonte_})
        t->setBackColor(BarreTitreActive);
    for (ui::TextBox* t :
         {&fldnPointDeVie_, &fldnCaTotal_, &fldnInitiativeTotal_, &fldnFinalReflexe_, &fldnFinalVigueur_,
          &fldnFinalVolonte_, &fldstrAttaqueBase_, &fldnLutte_, &fldnContact_, &fldnDistance_})
        t->setBackColor(FondInfobulle);
    for (ui::TextBox* t : {&fldstrCATexte_, &fldstrJSTexte_, &fldstrCapaciteClasse_, &fldstrEquipement_,
                           &fldstrMagie_, &fldstrCompetence_, &AideSort_})
        t->MultiLine = true;

    KeyDown.connect([this](int& code, int shift) { Form_KeyDown(code, shift); });
    btnActualiser_.Click.connect([this] { btnActualiser_Click(); });
    btnImprimer_.Click.connect([this] { btnImprimer_Click(); });
    BtnFermer_.Click.connect([this] { BtnFermer_Click(); });
    ImagePersonnage_.Click.connect([this] { ImagePersonnage_Click(); });
    fldstrRace_.DblClick.connect([this] { fldstrRace_DblClick(); });
    for (int i = 0; i < 8; ++i)
        fldstrClasse(i).DblClick.connect([this, i] { fldstrClasse_DblClick(i); });
    prepareEquipement();
    prepareSortsConnus();
}

std::array<frmFichePerso::LigneCarac, 6> frmFichePerso::lignesCarac() {
    records::InfoPerso& p = InfoPerso;
    const records::InfoRace& r = InfoRace;
    return {{{fldnFor_, fldnDiversFor_1_, fldnDiversFor_2_, fldnTotalFor_, FldnBonusFor_, p.For, r.For},
             {fldnDex_, fldnDiversDex_1_, fldnDiversDex_2_, fldnTotalDex_, FldnBonusDex_, p.Dex, r.Dex},
             {fldnCon_, fldnDiversCon_1_, fldnDiversCon_2_, fldnTotalCon_, FldnBonusCon_, p.Con, r.Con},
             {fldnInt_, fldnDiversInt_1_, fldnDiversInt_2_, fldnTotalInt_, FldnBonusInt_, p.Int, r.Int},
             {fldnSag_, fldnDiversSag_1_, fldnDiversSag_2_, fldnTotalSag_, FldnBonusSag_, p.Sag, r.Sag},
             {fldnCha_, fldnDiversCha_1_, fldnDiversCha_2_, fldnTotalCha_, FldnBonusCha_, p.Cha, r.Cha}}};
}

void frmFichePerso::VerrouilleChamps(bool& valeur) {
    for (ui::Control* c : Controls())
        if (c->Name().left(3).compare(QStringLiteral("FLD"), Qt::CaseInsensitive) == 0) c->setLocked(valeur);
}

void frmFichePerso::SoulignModifCarac() {
    for (ui::Control* c : Controls()) {
        auto* t = dynamic_cast<ui::TextBox*>(c);
        if (!t || t->Name().left(3).compare(QStringLiteral("FLD"), Qt::CaseInsensitive) != 0 ||
            t->BackColor() != FondASouligner)
            continue;
        const double n = vb::writtenNumber(t->Text());
        t->setForeColor(n > 0 ? ui::couleur::Bleu : n < 0 ? ui::couleur::Rouge : ui::couleur::Noir);
    }
}

void frmFichePerso::ValideEquipementTous(int16_t& valeur) {
    for (ui::CheckBox* c : ValideEquipement_)
        c->setValue(valeur);
}

void frmFichePerso::RetireObjetsForme(const std::function<bool(const ObjetForme&)>& garde) {
    std::vector<ObjetForme> partants, restants;
    for (ObjetForme& o : ObjetsFormeAjoutes)
        (!garde || garde(o) ? partants : restants).push_back(std::move(o));
    ObjetsFormeAjoutes = std::move(restants);
    if (!partants.empty() && app_ && app_->BasePerso) SupprimeObjetsForme(*app_->BasePerso, partants);
}

void frmFichePerso::Form_Load() {
    if (!app_) return;
    shell::rapporteErreurs(*app_, QStringLiteral("Form_Load"), moduleFiche(), [&] {
        Left = shell::LitEcritIni(*app_, moduleFiche(), QStringLiteral("POS_X"), 0);
        Top = shell::LitEcritIni(*app_, moduleFiche(), QStringLiteral("POS_Y"), 0);
        bool verrou = true;
        VerrouilleChamps(verrou);
        // The user's own modifiers stay typeable; the race save boxes are rewritten before they are read.
        for (ui::TextBox* t :
             {&fldnDiversFor_2_, &fldnDiversDex_2_, &fldnDiversCon_2_, &fldnDiversInt_2_, &fldnDiversSag_2_,
              &fldnDiversCha_2_, &fldnRaceReflexe_, &fldnRaceVigueur_, &fldnRaceVolonte_})
            t->setLocked(false);
        SSTab1_.setTab(0);
    });
}

void frmFichePerso::Form_Unload(int&) {
    if (!app_) return;
    // Whichever way the sheet closes, the natural items of an animal form leave with it.
    shell::rapporteErreurs(*app_, QStringLiteral("Form_Unload"), moduleFiche(), [&] { RetireObjetsForme(); });
    shell::rapporteErreurs(*app_, QStringLiteral("Form_Unload"), moduleFiche(), [&] {
        shell::LitEcritIni(*app_, moduleFiche(), QStringLiteral("POS_X"), Left);
        shell::LitEcritIni(*app_, moduleFiche(), QStringLiteral("POS_Y"), Top);
    });
}

void frmFichePerso::Form_KeyDown(int& KeyCode, int) {
    auto corps = [&] {
        switch (KeyCode) {
        case ToucheF5:
            RetrouveFiche();
            break;
        case ToucheF3:
            ImprimeWord();
            KeyCode = 0;
            break;
        case ToucheEchap:
            // In an open cell editor the key leaves that cell only: the grid's editor takes it.
            if (!celluleEnEdition()) Unload();
            break;
        default:
            break;
        }
    };
    if (app_)
        shell::rapporteErreurs(*app_, QStringLiteral("Form_KeyDown"), moduleFiche(), corps);
    else
        corps();
}

void frmFichePerso::BtnFermer_Click() {
    Unload();
}

void frmFichePerso::ImagePersonnage_Click() {
    shell::Application& a = app();
    const QString dossier = DossierDe(a.CheminBasePerso);
    QString chemin;
    auto instruction = [&](const std::function<void()>& f) { shell::essaie(a, f); };
    instruction([&] {
        chemin =
            shell::OuvreFichier(a, QStringLiteral("Image (*.jpg)|*.jpg"), 0, 530432,
                                QStringLiteral("Ouvrir un fichier image"), QString(), dossier, QString());
    });
    if (chemin.isEmpty()) return;
    InfoPerso.Image = chemin;
    instruction([&] {
        a.BasePerso->execute(QStringLiteral("UPDATE Personnage SET Image = ? WHERE Nom = ?"),
                             {vb::Variant(chemin), vb::Variant(InfoPerso.Nom)});
    });
    instruction([&] { RetrouveFiche(); });
}

void frmFichePerso::fldstrRace_DblClick() {
    const QString fenetre = QStringLiteral("frmDescriptionRaces");
    if (!fenetres_ || !fenetres_->disponible(fenetre)) return;
    // The description window shows this race first; it reads it as it loads.
    fenetres_->ecritVariable(fenetre, QStringLiteral("NomRace"), vb::Variant(InfoRace.Race));
    shell::Fenetre& description = fenetres_->charge(fenetre);
    description.Tag = InfoRace.Race;
    description.Show(false);
}

} // namespace sheet
