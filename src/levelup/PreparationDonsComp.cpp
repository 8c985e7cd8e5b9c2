// The level-up dialog's deferred set-up: the checks, the skill points, the skill lines with the ranks
// already held and chosen, the feats of the character and the feats still available.
#include "editor/frmGestPerso.h"
#include "levelup/DonsDisponibles.h"
#include "levelup/DonsNiveau.h"
#include "levelup/ListeCompetences.h"
#include "levelup/PointsCompetence.h"
#include "levelup/RangsCompetence.h"
#include "levelup/ReglesNiveau.h"
#include "levelup/frmDonsComp.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/InfoClasse.h"
#include "records/InfoPerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/FicheServices.h"
#include "shell/NomsAffiches.h"

namespace levelup {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kFiche = QStringLiteral("frmFichePerso");
const QString kPasEnregistre =
    QStringLiteral("La fiche de ce personnage n'a pas pu être chargée : enregistrez le personnage avant "
                   "d'affecter ses dons et ses compétences");
} // namespace

bool frmDonsComp::refuse(const QString& message, int icone) {
    app_.dialogues().MsgBox(message, icone, app_.TitreApplication);
    Unload();
    return false;
}

void frmDonsComp::Timer1_Timer() {
    Timer1.setInterval(0);
    bool fini = false;
    if (!shell::rapporteErreurs(app_, s(u"Timer1_Timer"), s(u"frmDonsComp"), [&] { fini = prepare(); }) &&
        !fini) {
        // Half filled: OK would write a level without the feats and ranks not yet listed.
        btnOk.setEnabled(false);
        vs1.setRedraw(true);
        vs2.setRedraw(true);
    }
}

bool frmDonsComp::prepare() {
    editor::frmGestPerso* ed = editeur();
    const int ligne = ligneCourante();
    if (!ed || ligne < 1) {
        Unload();
        return false;
    }
    db::Database& regles = *app_.BaseRegles;
    if (!records::RetrouveRace(regles, InfoRace, ed->CmbRace.Text()))
        return refuse(s(u"Saisie obligatoire de la race du personnage"), ui::mb::Exclamation);
    records::RetrouveArchetype(regles, InfoArchetype, ed->Cmbarchetype.Text());
    InfoRace.Int = vb::add16(InfoRace.Int, InfoArchetype.Int);

    // The sheet recomputed from the characters database: its feats and Intelligence are those last saved.
    // A character never saved, or renamed since, is not there: the sheet would only say it failed.
    const QString nom = ed->fldstrnom.Text();
    if (!records::personnageExiste(*app_.BasePerso, nom)) return refuse(kPasEnregistre, ui::mb::Exclamation);
    shell::Fenetre* fiche = fenetres_.disponible(kFiche) ? &fenetres_.charge(kFiche) : nullptr;
    if (auto* services = dynamic_cast<shell::FicheServices*>(fiche)) {
        services->setNomPerso(nom);
        fiche->Show(false);
        services->RetrouveFiche();
    }
    // A character the sheet still cannot load closes it.
    ui::Grille* vsDon = grilleFiche("vsDon");
    ui::Grille* capacites = grilleFiche("vsCapacitePerso");
    auto* totalInt = fenetres_.trouve(kFiche)
                         ? dynamic_cast<ui::TextBox*>(fenetres_.trouve(kFiche)->controle(s(u"fldnTotalInt")))
                         : nullptr;
    if (!vsDon || !capacites || !totalInt) return refuse(kPasEnregistre, ui::mb::Exclamation);
    records::RetrouvePerso(*app_.BasePerso, regles, InfoPerso, nom, *capacites);

    EntreesPoints entrees;
    entrees.intelligenceRace = InfoRace.Int;
    entrees.competenceRace = InfoRace.Competence;
    entrees.archetype = ed->Cmbarchetype.Text();
    entrees.totalInt = totalInt->Text();
    entrees.dons = donsFiche(*vsDon);
    entrees.lignes = lignesNiveau(ed->vsHistoPerso, ligne, rechercheClasse(regles));
    const ResultatPoints points = calculePoints(entrees);
    if (!points.message.isEmpty()) return refuse(points.message, ui::mb::Exclamation);
    totalPoints_ = points.total;
    ClassesLanceurs = points.lanceurs;
    const levelup::LigneNiveau& courante = entrees.lignes.back();
    records::RetrouveClasse(regles, InfoClasse, courante.classe, int16_t(courante.niveau));

    bool colonne = false;
    for (const db::FieldDef& f : regles.fields(s(u"Competence")))
        colonne = colonne || f.name.compare(InfoClasse.Classe, Qt::CaseInsensitive) == 0;
    if (!colonne) return refuse(s(u"Table competence mal parametrée"), ui::mb::Information);

    if (!rangsCompetences(*ed, ligne)) return false;
    listeDonsDisponibles(*ed);

    if (vs1.Rows() > 1) {
        vs1.setCol(col1::Niveau);
        vs1.setColSel(col1::Niveau);
        vs1.setRow(1);
        vs1.setRowSel(1);
        vs1.setSort(ui::flex::SortNumericAscending);
    }
    vs1.setRedraw(true);
    vs2.setRedraw(true);
    vsDerNiveau();
    return true;
}

bool frmDonsComp::rangsCompetences(editor::frmGestPerso& ed, int ligne) {
    db::Database& regles = *app_.BaseRegles;
    ui::Grille& vsDon = *grilleFiche("vsDon");
    SourcesMarquage src;
    src.classe = InfoClasse.Classe;
    src.niveauDansClasse = NiveauDansClasse;
    src.ligneNiveau = LigneNiveau;
    src.modeAssistant = ModeAssistant != 0;
    src.creature = records::EstTypeCreature(InfoClasse.Classe);
    src.premiereCreature = records::EstTypeCreature(ed.vsHistoPerso.TextMatrix(1, 1));
    src.totem = ed.CmbDragonTotem.Text();
    src.archetype = ed.Cmbarchetype.Text();
    for (int k = 0; k < 4; ++k)
        src.domaines[size_t(k)] = ed.cmbDomaine(k).Text();
    for (int k = 1; k <= 3; ++k)
        src.artisanats[size_t(k - 1)] = InfoPerso.Artisanat(k);
    for (int k = 1; k <= 4; ++k)
        src.professions[size_t(k - 1)] = InfoPerso.Profession(k);
    src.aDon = [&vsDon](const QString& don) { return ExistInDon(don, QString(), vsDon); };
    auto raciales = regles.openTable(s(u"RaceCompetence"));
    raciales->setIndex(s(u"index"));
    const QString race = InfoRace.Race;
    src.raceCompetence = [&](const QString& competence) -> std::optional<std::optional<QString>> {
        raciales->seek(s(u"="), {vb::Variant(race), vb::Variant(competence)});
        if (raciales->noMatch()) return std::nullopt;
        const vb::Variant rang = raciales->field(s(u"Rang"));
        return rang.isNull() ? std::optional<QString>() : std::optional<QString>(rang.textOr());
    };
    src.niveauxStockes = niveauxStockes(*app_.BasePerso, InfoPerso.Nom);

    const std::vector<CompetenceRegles> competences = lisCompetences(regles);
    if (int(competences.size()) > Emplacements) vb::raise(vb::err::SubscriptOutOfRange);
    const std::vector<LigneCompetence> lignes = marqueCompetences(competences, src);
    raciales->close();
    for (int i = 0; i < Emplacements; ++i) {
        const bool utilise = i < int(lignes.size());
        // A slot without a skill has no number to store: it is not shown.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabCompetence(i), &LabPtsAttrib(i),
                                                                  &labnModif(i), &labnFinal(i), &SpinComp(i)})
            c->setVisible(utilise);
        if (!utilise) continue;
        const LigneCompetence& l = lignes[size_t(i)];
        LabCompetence(i).setCaption(l.e.libelle);
        LabCompetence(i).setToolTipText(l.e.libelle);
        LabCompetence(i).setForeColor(l.e.couleur);
        LabCompetence(i).Tag = QString::number(l.e.numero);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&LabCompetence(i), &LabPtsAttrib(i),
                                                                  &labnModif(i), &SpinComp(i)})
            c->setEnabled(l.e.actif);
        if (l.rangsRaciaux) labnModif(i).setCaption(*l.rangsRaciaux);
    }

    ChargementEnCours = true;
    vs1.setRedraw(false);
    vs2.setRedraw(false);
    std::vector<Emplacement> e = emplacements();
    const std::vector<Emplacement> avant = e;
    const int depenses = lisNiveaux(e, ed.vsHistoPerso, ligne);
    for (int i = 0; i < Emplacements; ++i) {
        if (e[size_t(i)].tenus != avant[size_t(i)].tenus)
            LabPtsAttrib(i).setCaption(QString::number(e[size_t(i)].tenus));
        if (e[size_t(i)].ajoutes != avant[size_t(i)].ajoutes)
            labnModif(i).setCaption(QString::number(e[size_t(i)].ajoutes));
    }
    auto dons = regles.openTable(s(u"Dons"));
    dons->setIndex(s(u"nom"));
    remplisDons(vs1, ed.vsHistoPerso, ligne,
                [&](const QString& nom) -> std::optional<std::pair<QString, QString>> {
                    dons->seek(s(u"="), {vb::Variant(nom)});
                    if (dons->noMatch()) return std::nullopt;
                    return std::pair{dons->field(s(u"Genre")).textOr(), dons->field(s(u"Source")).textOr()};
                });
    dons->close();
    // Without labels nothing changes: the grid is in the order of its shown names already.
    const ui::LibellesPartages libelles = shell::LibellesDons(regles);
    affichePropre(vs1, [&](const QString& nom) { return libelles->libelle(nom).value_or(QString()); });

    ChargementEnCours = false;
    // The points are 16-bit: a total out of range is an error, not a wrapped number.
    LabnArepartir.setCaption(
        QString::number(vb::sub16(vb::checked16(totalPoints_), vb::checked16(depenses))));
    labnModif_Change(0);
    for (int i = 0; i < Emplacements; ++i) {
        const int final = int(vb::writtenNumber(labnFinal(i).Caption()));
        if (final == 0) continue;
        SpinComp(i).Tag = labnFinal(i).Caption();
        SpinComp(i).setValue(final);
    }
    return true;
}

void frmDonsComp::listeDonsDisponibles(editor::frmGestPerso& ed) {
    ContexteDonsDisponibles ctx;
    for (int r = 1; r < ed.vsEquip.Rows(); ++r)
        ctx.equipement.emplace_back(ed.vsEquip.TextMatrix(r, 0), ed.vsEquip.TextMatrix(r, 1));
    for (int i = 1; i < ed.CmbEcoleSpecialisation.ListCount(); ++i)
        ctx.ecoles << ed.CmbEcoleSpecialisation.List(i);
    for (int k = 0; k < 4; ++k)
        ctx.domaines[size_t(k)] = ed.cmbDomaine(k).Text();
    ctx.race = InfoRace.Race;
    ctx.lanceurs = ClassesLanceurs;
    ctx.niveauMaitreArmesExotiques = records::NiveauClasse(InfoPerso, s(u"Maître d'armes exotiques"));
    remplisDonsDisponibles(*app_.BaseRegles, *app_.BasePerso, vs1, vs2, ctx);
}

} // namespace levelup
