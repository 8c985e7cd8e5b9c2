#include "spells/SortsPrepares.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/ProprietesSorts.h"
#include "records/TextesStatistiques.h"
#include "rules/DonsDivers.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "spells/CaracSortClasse.h"
#include "spells/ColonnesListe.h"
#include "spells/ConstructionPage.h"
#include "spells/EmplacementsPrepares.h"
#include "spells/ListeSortsClasse.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace spells {

namespace {

using ui::flex::cpFontBold;
using ui::flex::cpFontItalic;
using ui::flex::cpForeColor;
using vb::Variant;

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// Save DC of a spell known at level niveau in class classe; "-" for a class without a save-DC ability
// (a modifier of -1 is a real one), as the known-spells grid shows it.
QString ddSort(ConstructionPage& p, const SortRegle& sort, const Variant& niveau, const QString& classe) {
    const AptitudeSort& dd = p.caracteristiques(classe).dd;
    if (dd.absente) return s(u"-");
    sheet::frmFichePerso& f = p.f;
    const int16_t bonus =
        rules::DON_BonusDDSort(sort.ecole, f.ModifDons, sort.classeNiveau, f.InfoPerso.ElementShugenja);
    return QString::number(vb::checked16(int64_t(dd.valeur) + 10 + niveau.toInteger() + bonus));
}

} // namespace

QString genreEmplacement(const QString& emplacement, const QString& ecoleSpecialisation) {
    if (emplacement.contains(s(u"Domaine"), Qt::CaseInsensitive)) return s(u"Domaine n°");
    if (emplacement.contains(s(u"Sort n°"), Qt::CaseInsensitive)) return s(u"Sort n°");
    return ecoleSpecialisation + s(u" n°");
}

void PrepareSortsPrepares(sheet::frmFichePerso& f) {
    ui::Grille& sorts = f.vsSortListe(0);
    sorts.setCols(4);
    const QStringList titres{s(u"Nom du sort") + QString(25, u' '), s(u"Niveau"), s(u"DD"), s(u"Ecole")};
    for (int c = 0; c < titres.size(); ++c)
        sorts.setTextMatrix(0, c, titres.at(c));
    const int largeurs[] = {2600, 700, 500, 2400};
    for (int c = 0; c < 4; ++c)
        sorts.setColWidth(c, largeurs[c]);
    // The slots grid: level, DC, school, range, duration, uses, metamagic.
    const int largeursEmplacements[] = {700, 500, 2400, 1100, 1500, 1300, 2200};
    for (int c = 1; c <= 7; ++c)
        f.vsSortListe(1).setColWidth(c, largeursEmplacements[c - 1]);
    sorts.setToolTipText(
        s(u"Double-click pour la description du sort, flèche droite ajouter un sort et shift "
          u"droite pour la métamagie."));
    f.btnImprimerListe(0).setCaption(s(u"Imprimer la liste de sort"));
    f.btnImprimerListe(1).setCaption(s(u"Cache les colonnes vide"));
    for (int i = 0; i < 2; ++i)
        f.btnImprimerListe(i).setVisible(false);
    // Only the spell name of a slot is typed or chosen; the rest of both grids comes from the rules.
    f.vsSortListe(1).Editable = ui::flex::EDKbdMouse;
    f.btnCacherMontrer().Click.connect([&f] { btnCacherMontrer_Click(f); });
    for (int i = 0; i < 2; ++i) {
        f.btnImprimerListe(i).Click.connect([&f, i] { btnImprimerListe_Click(f, i); });
        ui::Grille& g = f.vsSortListe(i);
        g.KeyDown.connect([&f, i](int& code, int maj) { vsSortListe_KeyDown(f, i, code, maj); });
        g.BeforeEdit.connect(
            [&f, i](int r, int c, bool& annule) { vsSortListe_BeforeEdit(f, i, r, c, annule); });
        g.AfterEdit.connect([&f, i](int r, int c) { vsSortListe_AfterEdit(f, i, r, c); });
        g.DblClick.connect([&f, i] { vsSortListe_DblClick(f, i); });
    }
}

void sectionSortsPrepares(ConstructionPage& p) {
    listeSortsPreparables(p);
    placeSortsPrepares(p);
    niveauPretreDeicide(p.f);
    sortsDesObjets(p);
}

void listeSortsPreparables(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    ui::Grille& g = f.vsSortListe(0);
    g.setRows(1);
    struct Ligne {
        const SortConnu* connu;
        const SortRegle* sort;
        double cle; // the level as the grid's numeric sort reads it
    };
    std::vector<Ligne> lignes;
    for (const SortConnu& connu : p.sortsConnus()) {
        if (connu.classe.compare(p.demandee, Qt::CaseInsensitive) != 0 || connu.nom.isNull()) continue;
        const SortRegle* sort = p.sortRegle(connu.nom.textOr());
        if (!sort) continue;
        lignes.push_back({&connu, sort, p.nombre(connu.niveau.textOr())});
    }
    // In the order the page's stable sort on the level gives (the build ends with the list so ordered).
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) { return a.cle < b.cle; });
    g.setRows(int(lignes.size()) + 1);
    int N = 1;
    for (const Ligne& l : lignes) {
        const SortConnu& connu = *l.connu;
        const SortRegle* sort = l.sort;
        const Variant& niveau = connu.niveau;
        g.setTextMatrix(N, 0, sort->nom);
        g.setTextMatrix(N, 3, sort->ecole);
        g.setTextMatrix(N, 1, niveau.textOr());
        // A class list column the rules do not have gives no level: every spell then counts as off the list.
        const bool horsListe = p.niveauListe(*sort, p.ColonneClasse).isNull();
        g.setCell(cpForeColor, N, 1, Variant(int32_t(horsListe ? ui::couleur::Vert : ui::couleur::Noir)));
        if (horsListe && connu.classe == s(u"Prêtre") &&
            TestSpecialisationDomaine(f, p.BaseRegles, sort->ecole, sort->classeNiveau) == 2)
            g.setCell(cpFontBold, N, 1, Variant(true));
        g.setTextMatrix(N, 2, ddSort(p, *sort, niveau, connu.classe));
        ++N;
    }
}

void actualiseSortsPreparables(sheet::frmFichePerso& f) {
    const QString& classe = f.ClasseSortsListeCaches;
    if (classe.isEmpty()) return;
    // Only the class's own list is needed: it tells which levels come from another list.
    ConstructionPage p(f, *f.app().BaseRegles);
    p.demandee = classe;
    if (p.estLanceur(classe)) p.ColonneClasse = p.listeSort(classe);
    listeSortsPreparables(p);
    curseurPreparables(f);
}

void curseurPreparables(sheet::frmFichePerso& f) {
    ui::Grille& liste = f.vsSortListe(0);
    if (liste.Rows() <= 1) return;
    liste.setRow(1);
    liste.setRowSel(liste.Rows() - 1);
    liste.setCol(1);
    liste.setColSel(1);
}

void placeSortsPrepares(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    f.SortsListeCaches.clear();
    f.ClasseSortsListeCaches = p.demandee;
    ui::Grille& g = f.vsSortListe(1);
    db::Database& perso = *f.app().BasePerso;
    auto stockes = perso.openRecordset(
        s(u"SELECT * FROM SortListe WHERE NomPerso = ? AND ClassePerso = ? ORDER BY Niveau, NomSort"),
        {Variant(f.InfoPerso.Nom), Variant(p.demandee)});
    // The class's known spells by name, the first of a name as stored.
    QHash<QString, const SortConnu*> connus;
    for (const SortConnu& c : p.sortsConnus())
        if (!c.nom.isNull() && c.classe.compare(p.demandee, Qt::CaseInsensitive) == 0) {
            const QString nom = c.nom.textOr().toCaseFolded();
            if (!connus.contains(nom)) connus.insert(nom, &c);
        }
    for (; !stockes->eof(); stockes->moveNext()) {
        const QString nom = stockes->field(2).textOr();
        const Variant niveau = stockes->field(s(u"Niveau"));
        const QString emplacement = stockes->field(s(u"EmplacementSort")).textOr();
        int cible = -1;
        const SortRegle* sort = p.sortRegle(nom);
        // The level the character knows the spell at in the class, when the rules have the spell.
        const SortConnu* connu = sort ? connus.value(nom.toCaseFolded()) : nullptr;
        if (connu) {
            const QString genre = genreEmplacement(emplacement, f.InfoPerso.EcoleSpecialisation);
            // The slot number saved is not used: the spell takes the first free slot of its kind and level.
            for (int r = 3; r < g.Rows() && cible < 0; ++r)
                if (!niveau.isNull() && p.nombre(g.TextMatrix(r, 1)) == niveau.toDouble() &&
                    g.TextMatrix(r, 0).contains(genre, Qt::CaseInsensitive))
                    cible = r;
        }
        if (cible < 0) {
            // Left out of the slots, but kept in the character's data.
            f.SortsListeCaches.push_back(
                {nom, niveau, stockes->field(s(u"Metamagie")), stockes->field(s(u"EmplacementSort"))});
            continue;
        }
        const Variant& niveauConnu = connu->niveau;
        g.setTextMatrix(cible, 0, nom);
        g.setTextMatrix(cible, 2, ddSort(p, *sort, niveauConnu, p.demandee));
        g.setTextMatrix(cible, 3, sort->ecole);
        g.setTextMatrix(cible, 7, stockes->field(s(u"Metamagie")).textOr());
        g.setTextMatrix(cible, 6, records::FrequenceUtilisation(sort->classeNiveau, niveauConnu.toInteger(), p.demandee));
        g.setTextMatrix(cible, 4, records::CategoriePortee(sort->portee));
        g.setTextMatrix(cible, 5, sort->duree);
    }
}

void niveauPretreDeicide(sheet::frmFichePerso& f) {
    ui::Grille& g = f.vsPortee();
    const QString deicide = s(u"Prêtre déicide");
    int ligne = -1;
    for (int r = 1; r < g.Rows() && ligne < 0; ++r)
        if (g.TextMatrix(r, 0) == deicide) ligne = r;
    if (ligne < 0) return;
    double somme = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) != deicide && g.TextMatrix(r, 0) != f.InfoPerso.Race) somme += g.valeur(r, 1);
    const double propre = g.valeur(ligne, 1) + std::floor(std::floor(somme) / 2);
    const int16_t L = records::Minimum(Variant(f.InfoPerso.NiveauTotal), Variant(propre));
    g.setTextMatrix(ligne, 1, QString::number(L));
    g.setTextMatrix(ligne, 3, QString::number(std::floor(L / 2.0) + 5));
    g.setTextMatrix(ligne, 4, QString::number(2 * L + 20));
    g.setTextMatrix(ligne, 5, QString::number(8 * L + 80));
}

void sortsDesObjets(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    ui::Grille& connus = f.vsSortClasse(0);
    if (connus.Cols() < 9) connus.setCols(9);
    // The known spells are in level order: an item spell goes where the grid's stable sort on the level
    // would put it, after the rows of its level (it has none, so it sorts as an empty text).
    const double cle = vb::writtenNumber(QString());
    int place = connus.FixedRows();
    while (place < connus.Rows() && !(cle < connus.valeur(place, colonne::Niveau)))
        ++place;
    // The list ends with one spare element, which is not an entry.
    for (std::size_t k = 0; k + 1 < f.Bonus.size(); ++k) {
        const rules::Bonus& b = f.Bonus[k];
        if (b.Categorie != s(u"Lancer un sort")) continue;
        ui::Grille& niv = f.vsNivSort();
        if (niv.Rows() == 1) {
            niv.setRows(2);
            niv.setTextMatrix(1, 0, s(u"Objet magique"));
        }
        const SortRegle* sort = p.sortRegle(b.Cible);
        if (!sort) continue;
        const int R = place++;
        connus.AddItem(QString(), R);
        connus.setTextMatrix(R, 0, sort->nom);
        connus.setCell(cpFontItalic, R, 0, Variant(true));
        connus.setCell(cpForeColor, R, 0, Variant(int32_t(ui::couleur::Bleu)));
        connus.setTextMatrix(R, 6, sort->ecole);
        connus.setTextMatrix(R, 1, sort->classeNiveau);
        connus.setTextMatrix(R, 2, QString());
        connus.setCell(cpFontBold, R, 2, Variant(true));
        connus.setCell(cpForeColor, R, 2, Variant(int32_t(ui::couleur::Vert)));
        connus.setTextMatrix(R, 3, QString());
        connus.setTextMatrix(R, 4,
                             vb::writtenText(Variant(vb::writtenNumber(b.Valeur))) + u' ' + b.TypeBonus);
        connus.setTextMatrix(R, 5, b.ObjetSource);
    }
    curseurNiveau(connus);
    connus.setRedraw(true);
}

void btnCacherMontrer_Click(sheet::frmFichePerso& f) {
    ui::Grille& sorts = f.vsSortListe(0);
    ui::Grille& emplacements = f.vsSortListe(1);
    if (sorts.Rows() == 1) return;
    const QString classe = emplacements.Rows() > 1 ? emplacements.TexteAffiche(1, 0) : QString();
    const bool cacher = sorts.Visible();
    if (cacher) {
        f.btnCacherMontrer().setCaption(s(u"Cacher la liste de sorts de ") + classe);
        sorts.setVisible(false);
        emplacements.setLeft(90);
        emplacements.setWidth(10710);
        emplacements.setColWidth(0, 2500);
        emplacements.setColWidth(3, 2500);
        emplacements.setColWidth(4, 1150);
        emplacements.setColWidth(5, 1650);
    } else {
        f.btnCacherMontrer().setCaption(s(u"Montrer la liste de sorts de ") + classe);
        emplacements.setWidth(5150);
        emplacements.setLeft(5650);
        sorts.setVisible(true);
    }
    for (int i = 0; i < 2; ++i)
        f.btnImprimerListe(i).setVisible(cacher);
}

void btnImprimerListe_Click(sheet::frmFichePerso& f, int Index) {
    ui::Grille& g = f.vsSortListe(1);
    if (Index == 0) {
        f.impressionGrille(g, s(u"Liste"));
    } else if (Index == 1) {
        g.AutoSize(0, 7);
        g.setColHidden(1, true);
        for (int c : {6, 7}) {
            bool rempli = false;
            for (int r = 1; r < g.Rows() && !rempli; ++r)
                rempli = !g.TextMatrix(r, c).isEmpty();
            g.setColHidden(c, !rempli);
        }
    }
}

} // namespace spells
