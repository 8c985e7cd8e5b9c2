// The feats grid's build: every feat of the character, one row per feat and per source.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"
#include "skills/CacherDons.h"
#include "skills/ConstructionDons.h"
#include "skills/GrilleDon.h"

namespace sheet {

void frmFichePerso::ListeDon() {
    shell::rapporteErreurs(app(), QStringLiteral("ListeDon"), moduleFiche(), [this] {
        // One read transaction per database for the whole build: no locking and no check of the file at
        // every query.
        db::Lecture lectureRegles(*app().BaseRegles);
        db::Lecture lecturePerso(*app().BasePerso);
        skills::ConstructionDons c(*this);
        ui::Grille& g = c.grille;
        g.setRedraw(false);
        for (int col = skills::coldon::Parametre; col < skills::coldon::Nombre; ++col)
            g.setColHidden(col, true);
        g.setColAlignment(skills::coldon::Origine, ui::flex::AlignCenterCenter);
        // The origins keep the class keys the offensive powers read; they show the classes' French names.
        g.setColLibelles(skills::coldon::Origine, shell::LibellesClasses(c.regles));

        db::Database& perso = *app().BasePerso;
        {
            // Opened on its index first: a characters database without the table or the index fails here.
            perso.openTable(QStringLiteral("PersonnageDons"))->setIndex(QStringLiteral("index"));
            auto rs = perso.openRecordset(
                QStringLiteral("select Nom, Classe, Niveau, dons, Libelle from PersonnageDons where Nom = ? "
                               "order by Nom, Classe, Niveau, dons, Libelle, rowid"),
                {vb::Variant(NomPerso)});
            for (; !rs->eof(); rs->moveNext())
                c.choisis.push_back({rs->field(0), rs->field(1), rs->field(2), rs->field(3), rs->field(4)});
        }
        c.ouvreRegles();
        c.Niveaux = perso.openRecordset(
            QStringLiteral("select classe,niveau,niv from personnageProgression where nom = ? order by niveau"),
            {vb::Variant(NomPerso)});

        g.setRows(1);
        c.ligne = 1;
        skills::DonsClassesEtChoisis(c);
        c.fermeBoucleNiveaux();
        skills::DonsRaceEtArchetype(c);
        skills::DonsDomaines(c);
        skills::DonsFormesAnimales(c);
        skills::DonsPolyvalence(c);
        skills::DonsLancerCritique(c);
        skills::DonsObjets(c);

        g.setCol(skills::coldon::Ordre);
        g.setSort(ui::flex::SortNumericAscending);
        btnCacherDon().setCaption(skills::CaptionCacherDon());
        skills::btnCacherDon_Click(*this);
        c.nomsAffiches();
    });
}

} // namespace sheet
