#include "spells/SortsConnus.h"

#include "platform/db/Database.h"
#include "platform/ui/Couleurs.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "spells/ListeSortsClasse.h"
#include "spells/SortsPrepares.h"

namespace spells {

namespace {

using ui::flex::cpForeColor;

constexpr int ToucheGauche = 37, ToucheDroite = 39;
constexpr int LongueurNomSort = 50;

// Rows 1 to last: a row below 1 shows the last one, a row past the end the first.
int ligneBornee(const ui::Grille& g, int r) {
    if (r < 1) r = g.Rows() - 1;
    if (r > g.Rows() - 1) r = 1;
    return r;
}

vb::Variant texteOuNull(const QString& t) {
    return t.trimmed().isEmpty() ? vb::Variant::null() : vb::Variant(t);
}

// Deletes the character's stored rows of the class that the page showed: those whose spell the rules
// table holds. The rows of other classes, and those of spells the rules no longer hold, stay.
void effaceLignesMontrees(db::Database& perso, db::Database& regles, const QString& nom,
                          const QString& classe) {
    auto rs = perso.openRecordset(
        QStringLiteral("SELECT NomSort FROM SortPersonnage WHERE NomPerso = ? AND classeperso = ?"),
        {vb::Variant(nom), vb::Variant(classe)});
    auto sorts = regles.openTable(QStringLiteral("sort"));
    sorts->setIndex(QStringLiteral("primaryKey"));
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant sort = rs->field(0);
        if (sort.isNull()) continue;
        sorts->seek(QStringLiteral("="), {sort});
        if (sorts->noMatch()) continue;
        perso.execute(
            QStringLiteral(
                "DELETE FROM SortPersonnage WHERE NomPerso = ? AND classeperso = ? AND NomSort = ?"),
            {vb::Variant(nom), vb::Variant(classe), sort});
    }
    sorts->close();
    rs->close();
}

} // namespace

bool niveauVert(const ui::Grille& g, int r) {
    return g.couleurTexte(r, colonne::Niveau) == ui::couleur::Vert;
}

void deplaceLigneSort(ui::Grille& source, int r, ui::Grille& cible) {
    const int n = cible.Rows();
    cible.setRows(n + 1);
    for (int c : {colonne::Nom, colonne::ClasseNiveau, colonne::Niveau, colonne::Aide, colonne::Classe})
        cible.setTextMatrix(n, c, source.TextMatrix(r, c));
    cible.setCell(cpForeColor, n, colonne::Niveau, source.Cell(cpForeColor, r, colonne::Niveau));
    source.RemoveItem(r);
}

} // namespace spells

namespace sheet {

using namespace spells;

void frmFichePerso::prepareSortsConnus() {
    vsSortClasse(0).setCols(colonne::NombreConnus);
    vsSortClasse(1).setCols(colonne::NombreListe);
    btnAjoutSort_.setToolTipText(QStringLiteral("Ajouter un sort au personnage (flèche gauche)"));
    btnEnlevSort_.setToolTipText(QStringLiteral("Supprimer un sort au personnage (flèche droite)"));
    vsSortClasse(0).setToolTipText(
        QStringLiteral("Double-click pour la description du sort, flèche droite pour supprimer un sort."));
    vsSortClasse(1).setToolTipText(
        QStringLiteral("Double-click pour la description du sort, flèche gauche pour ajouter un sort."));
    // An event's failure (a database write) is reported as the page build reports its own.
    auto rapporte = [this](const char16_t* procedure, const std::function<void()>& corps) {
        if (detache()) return corps();
        shell::rapporteErreurs(app(), QString::fromUtf16(procedure), moduleFiche(), corps);
    };
    btnMontrer_.Click.connect([this] { btnMontrer_Click(); });
    btnAjoutSort_.Click.connect(
        [this, rapporte] { rapporte(u"btnAjoutSort_Click", [this] { btnAjoutSort_Click(); }); });
    btnEnlevSort_.Click.connect(
        [this, rapporte] { rapporte(u"btnEnlevSort_Click", [this] { btnEnlevSort_Click(); }); });
    for (int i = 0; i < 2; ++i) {
        ui::Grille& g = vsSortClasse(i);
        g.SelectionMode = ui::flex::SelectionListBox;
        g.ExtendLastCol = true;
        g.Editable = ui::flex::EDKbdMouse;
        g.BeforeEdit.connect(
            [this, i](int r, int c, bool& annule) { vsSortClasse_BeforeEdit(i, r, c, annule); });
        g.CellButtonClick.connect([this, i, rapporte](int r, int c) {
            rapporte(u"vsSortClasse_CellButtonClick", [=, this] { vsSortClasse_CellButtonClick(i, r, c); });
        });
        g.DblClick.connect([this, i, rapporte] {
            rapporte(u"vsSortClasse_DblClick", [=, this] { vsSortClasse_DblClick(i); });
        });
        g.KeyDown.connect([this, i, rapporte](int& code, int shift) {
            rapporte(u"vsSortClasse_KeyDown", [&, i, shift, this] { vsSortClasse_KeyDown(i, code, shift); });
        });
    }
}

// Rewrites the stored known spells of the class the page shows from the known-spells grid, in one unit of
// work. The rows the page could not show (other classes, classes no longer casters, spells the rules no
// longer hold) are left as they are.
void frmFichePerso::EnregSort() {
    const QString classe = ClasseSortAffichee;
    if (classe.isEmpty()) return;
    db::Database& perso = *app().BasePerso;
    db::Database& regles = *app().BaseRegles;
    if (!records::EstLanceurSort(regles, classe)) return;
    db::Transaction travail(perso);
    effaceLignesMontrees(perso, regles, NomPerso, classe);
    auto rs = perso.openTable(QStringLiteral("SortPersonnage"));
    rs->setIndex(QStringLiteral("index"));
    const ui::Grille& g = vsSortClasse(0);
    for (int r = 1; r < g.Rows(); ++r) {
        const QString classeLigne = g.TextMatrix(r, colonne::Classe);
        if (classeLigne.compare(classe, Qt::CaseInsensitive) != 0) continue;
        const QString nom = g.TextMatrix(r, colonne::Nom);
        const vb::Variant nomSort = texteOuNull(nom.left(LongueurNomSort));
        rs->seek(QStringLiteral("="), {vb::Variant(NomPerso), vb::Variant(classeLigne), nomSort});
        if (rs->noMatch())
            rs->addNew();
        else
            rs->edit();
        rs->setField(QStringLiteral("NomPerso"), vb::Variant(NomPerso));
        rs->setField(QStringLiteral("classeperso"), vb::Variant(classeLigne));
        rs->setField(QStringLiteral("NomSort"), nomSort);
        rs->setField(QStringLiteral("Niveau"), texteOuNull(g.TextMatrix(r, colonne::Niveau)));
        rs->update();
    }
    rs->close();
    travail.commit();
}

void frmFichePerso::btnEnlevSort_Click() {
    if (ClasseSortAffichee.isEmpty()) return;
    ui::Grille& connus = vsSortClasse(0);
    ui::Grille& liste = vsSortClasse(1);
    liste.setRedraw(false);
    connus.setRedraw(false);
    int deplaces = 0;
    const QString classe = vb::ucase(ClasseSortAffichee);
    for (int r = connus.Rows() - 1; r >= 1; --r) {
        if (!connus.IsSelected(r) || vb::ucase(connus.TextMatrix(r, colonne::Classe)) != classe) continue;
        deplaceLigneSort(connus, r, liste);
        ++deplaces;
    }
    trieParNiveau(liste);
    trieParNiveau(connus);
    liste.setRedraw(true);
    connus.setRedraw(true);
    if (deplaces == 0) return;
    EnregSort();
    spells::actualiseSortsPreparables(*this);
}

void frmFichePerso::vsSortClasse_BeforeEdit(int Index, int Row, int Col, bool& Cancel) {
    ui::Grille& g = vsSortClasse(Index);
    if (Row >= 1 && Col == colonne::Aide) {
        g.ComboList = QStringLiteral("...");
    } else {
        g.ComboList.clear();
        Cancel = true;
    }
}

namespace {

// The description window on the spells of one of the two grids, from that row.
void ouvreDescription(frmFichePerso& f, int index, int ligne) {
    shell::Fenetres* fenetres = f.fenetres();
    const QString nom = QStringLiteral("frmDescriptifSort");
    if (!fenetres || !fenetres->disponible(nom)) return;
    const std::pair<const char16_t*, vb::Variant> variables[] = {
        {u"m_Row", vb::Variant(int16_t(ligne))},
        {u"m_Index", vb::Variant(int16_t(index))},
        {u"m_classe", vb::Variant(int16_t(colonne::Classe))},
        {u"m_niveau", vb::Variant(int16_t(colonne::Niveau))},
        {u"m_Objet", vb::Variant(int16_t(colonne::Frequence))},
        {u"m_vsSort", vb::Variant(QStringLiteral("vsSortClasse"))},
        {u"m_Col_DD", vb::Variant(int16_t(colonne::DD))},
    };
    for (const auto& [variable, valeur] : variables)
        fenetres->ecritVariable(nom, QString::fromUtf16(variable), valeur);
    fenetres->charge(nom).Show(true);
}

} // namespace

void frmFichePerso::vsSortClasse_CellButtonClick(int Index, int Row, int Col) {
    const int r = ligneBornee(vsSortClasse(Index), Row);
    if (r >= 1 && Col == colonne::Aide) ouvreDescription(*this, Index, r);
}

void frmFichePerso::vsSortClasse_DblClick(int Index) {
    ui::Grille& g = vsSortClasse(Index);
    if (g.Col() >= colonne::Aide) return;
    const int r = ligneBornee(g, g.Row());
    if (r > 0) ouvreDescription(*this, Index, r);
}

void frmFichePerso::vsSortClasse_KeyDown(int Index, int& KeyCode, int Shift) {
    if (Shift != 0 || vsSortClasse(Index).Col() >= colonne::Aide) return;
    if (KeyCode == ToucheGauche && Index == 1)
        btnAjoutSort_Click();
    else if (KeyCode == ToucheDroite && Index == 0)
        btnEnlevSort_Click();
}

} // namespace sheet
