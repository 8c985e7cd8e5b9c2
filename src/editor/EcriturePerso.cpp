// Writing a checked character: its row, then its levels, feats and items by mark and sweep, all in one unit
// of work; then the list, and the other windows that show characters, are brought up to date.
#include "editor/Enregistrement.h"
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/FicheServices.h"
#include "shell/frmAcceder.h"

namespace editor {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

void remplit(db::Recordset& rs, const LigneEcrite& ligne) {
    for (const ValeurEcrite& v : ligne)
        rs.setField(v.colonne, v.valeur);
}

} // namespace

bool frmGestPerso::Enregistre() {
    bool enregistre = false;
    // A failure while writing undoes the whole save (the unit of work is not committed) and is reported.
    rapporte(s(u"Enregistre"), [&] {
        PlanEnregistrement plan;
        if (!verifiePerso(plan)) return;
        ecritPerso(plan);
        vsPerso.setEnabled(true);
        const QString nom = fldstrnom.Text();
        RempPerso();
        shell::RetrouvVSFLex(app_, vsPerso, nom, 0);
        saisie_.note(); // what the fields show is what is stored now
        enregistre = true;
    });
    return enregistre;
}

void frmGestPerso::ecritPerso(const PlanEnregistrement& plan) {
    db::Database& base = *app_.BasePerso;
    const vb::Variant cle(plan.nom);
    db::Transaction unite(base);

    auto personnage = base.openTable(s(u"Personnage"));
    personnage->setIndex(s(u"PrimaryKey"));
    personnage->seek(s(u"="), {cle});
    if (personnage->noMatch())
        personnage->addNew();
    else
        personnage->edit();
    remplit(*personnage, plan.personnage);
    personnage->update();
    personnage->close();

    base.execute(s(u"update PersonnageProgression set niv=0 where nom=?"), {cle});
    base.execute(s(u"update PersonnageDons set niv=0 where nom=?"), {cle});
    auto progression = base.openTable(s(u"PersonnageProgression"));
    progression->setIndex(s(u"index"));
    auto dons = base.openTable(s(u"PersonnageDons"));
    dons->setIndex(s(u"index"));
    for (const NiveauEcrit& n : plan.niveaux) {
        // A stored level row is kept, with its feats, when the grid still holds its class and class level.
        progression->seek(s(u"="), {cle, n.classe, n.niveau});
        if (progression->noMatch())
            progression->addNew();
        else
            progression->edit();
        remplit(*progression, n.progression);
        progression->update();
        for (const LigneEcrite& d : n.dons) {
            dons->seek(s(u"="), {cle, n.classe, n.niveau, d[3].valeur, d[4].valeur});
            if (dons->noMatch())
                dons->addNew();
            else
                dons->edit();
            remplit(*dons, d);
            dons->update();
        }
    }
    dons->close();
    progression->close();
    base.execute(s(u"delete from PersonnageProgression where nom=? and niv=0"), {cle});
    base.execute(s(u"delete from PersonnageDons where nom=? and niv=0"), {cle});

    base.execute(s(u"update Equipement set pos=0 where personnage=?"), {cle});
    auto equipement = base.openTable(s(u"Equipement"));
    for (const LigneEcrite& objet : plan.equipement) {
        equipement->addNew();
        remplit(*equipement, objet);
        equipement->update();
    }
    equipement->close();
    base.execute(s(u"delete from Equipement where personnage=? and pos=0"), {cle});
    unite.commit();
}

void frmGestPerso::btnEnregistrer_Click() { enregistreEtRafraichit(); }

bool frmGestPerso::enregistreEtRafraichit() {
    if (!Enregistre()) return false;
    if (auto* liste = fenetres_.trouve<shell::frmAcceder>(s(u"frmAcceder"))) liste->RempPerso();
    // The sheet is recomputed whatever character it shows: it reads that character again.
    if (auto* fiche = dynamic_cast<shell::FicheServices*>(fenetres_.trouve(s(u"frmFichePerso"))))
        fiche->RetrouveFiche();
    return true;
}

bool frmGestPerso::accepteFermeture() {
    const QString nom = fldstrnom.Text().trimmed();
    const QString duQuoi = nom.isEmpty() ? s(u"du nouveau personnage") : s(u"du personnage ") + nom;
    return saisie_.accepteFermeture(app_.dialogues(), duQuoi, Caption(),
                                    [this] { return enregistreEtRafraichit(); });
}

} // namespace editor
