#include "spells/ListeSortsClasse.h"

#include "platform/db/Database.h"
#include "platform/ui/Couleurs.h"
#include "platform/vb/Conversions.h"
#include "records/ProprietesSorts.h"
#include "records/TextesStatistiques.h"
#include "rules/DonsDivers.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"
#include "spells/CaracSortClasse.h"
#include "spells/ConstructionPage.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace spells {

namespace {

using ui::flex::cpFontBold;
using ui::flex::cpForeColor;

const QString Montrer = QStringLiteral("&Montrer tous les sorts de la classe");

// The headings and widths of a format text, without changing the grid's columns: the format names fewer
// columns than the grids hold, and the grids keep their data while the user toggles.
void entetes(ui::Grille& g, const QStringList& champs) {
    for (int c = 0; c < champs.size() && c < g.Cols(); ++c) {
        g.setTextMatrix(0, c, champs.at(c).trimmed());
        g.setColWidth(c, ui::Grille::largeurTexte(champs.at(c)));
    }
}

QString blancs(int n) {
    return QString(n, u' ');
}

// The level cells of rows r1 to r2: bold green for a level from another list, else plain black.
void marqueNiveau(ui::Grille& g, int r1, int r2, bool vert) {
    g.setCell(cpFontBold, r1, colonne::Niveau, r2, colonne::Niveau, vb::Variant(vert));
    g.setCell(cpForeColor, r1, colonne::Niveau, r2, colonne::Niveau,
              vb::Variant(int32_t(vert ? ui::couleur::Vert : ui::couleur::Noir)));
}

class Remplissage {
public:
    explicit Remplissage(ConstructionPage& p) : p_(p), f_(p.f) {}
    void listeClasse();
    void connus();

private:
    bool exclu(const QString& ecole, const QString& classeNiveau);
    // Whether a school text holds a forbidden school; the list has a few schools for hundreds of spells.
    bool ecoleInterdite(const QString& ecole);
    vb::Variant dd(const QString& classe, int16_t niveau, const QString& ecole, const QString& classeNiveau);

    ConstructionPage& p_;
    sheet::frmFichePerso& f_;
    QHash<QString, bool> ecolesInterdites_;
    // The class's own list as exclu() tells them apart, found at the first spell.
    enum class GenreListe { Profane, Shugenja, Autre };
    std::optional<GenreListe> genreListe_;
};

bool Remplissage::ecoleInterdite(const QString& ecole) {
    const auto deja = ecolesInterdites_.constFind(ecole);
    if (deja != ecolesInterdites_.constEnd()) return *deja;
    const records::InfoPerso& perso = f_.InfoPerso;
    auto interdite = [&] {
        const QString& premiere = perso.EcoleInterdite(1);
        if (!premiere.isEmpty() && ecole.contains(premiere, Qt::CaseInsensitive)) return true;
        const bool autres = !perso.EcoleInterdite(2).isEmpty() || !perso.EcoleInterdite(3).isEmpty() ||
                            !perso.EcoleInterdite(4).isEmpty();
        // The extra forbidden school feat counts only beside a second forbidden school.
        if (autres) {
            for (int k = 2; k <= 4; ++k) {
                const QString& e = perso.EcoleInterdite(k);
                if (!e.isEmpty() && ecole.contains(e, Qt::CaseInsensitive)) return true;
            }
            for (const LigneDon& d : p_.dons)
                if (d.nom == QStringLiteral("Ecole interdite supplémentaire") && !d.parametre.isEmpty() &&
                    ecole.contains(d.parametre, Qt::CaseInsensitive))
                    return true;
        }
        return false;
    };
    return *ecolesInterdites_.insert(ecole, interdite());
}

bool Remplissage::exclu(const QString& ecole, const QString& classeNiveau) {
    const records::InfoPerso& perso = f_.InfoPerso;
    if (!genreListe_) {
        const QString& liste = p_.ColonneClasse;
        genreListe_ = liste == QStringLiteral("Ens/Mag")    ? GenreListe::Profane
                      : liste == QStringLiteral("Shugenja") ? GenreListe::Shugenja
                                                             : GenreListe::Autre;
    }
    if (*genreListe_ == GenreListe::Profane &&
        (!f_.labTypeMagicien().Caption().isEmpty() || !perso.EcoleInterdite(1).isEmpty()) &&
        ecoleInterdite(ecole))
        return true;
    if (*genreListe_ == GenreListe::Shugenja &&
        !records::SortElementOppose(classeNiveau, perso.ElementShugenja))
        return true;
    return false;
}

void Remplissage::listeClasse() {
    ui::Grille& g = f_.vsSortClasse(1);
    g.setRows(1);
    g.setRedraw(false);
    const QString& classe = p_.demandee;
    const QString& liste = p_.ColonneClasse;
    // A caster without a list column in the rules has its note on the page; its list stays empty.
    if (p_.estLanceur(classe) && !p_.colonneSort(liste).isEmpty()) {
        const std::vector<SortRegle>& sorts = p_.sortsRegles();
        std::vector<int> deClasse, annexes; // places of the columns among those read
        for (int k = 0; k < p_.nbColonnesClasse && k < int(p_.ColonnesClasse.size()); ++k)
            if (!p_.colonneSort(p_.ColonnesClasse[std::size_t(k)]).isEmpty())
                deClasse.push_back(p_.indexListe(p_.ColonnesClasse[std::size_t(k)]));
        for (int k = 0; k < p_.nbColonnesAnnexes && k < int(p_.ColonnesAnnexes.size()); ++k)
            if (!p_.colonneSort(p_.ColonnesAnnexes[std::size_t(k)]).isEmpty())
                annexes.push_back(p_.indexListe(p_.ColonnesAnnexes[std::size_t(k)]));

        // The spells the character knows in the class are not listed.
        std::set<QString> connus;
        for (const SortConnu& c : p_.sortsConnus())
            if (c.classe.compare(classe, Qt::CaseInsensitive) == 0) connus.insert(c.nom.textOr().toCaseFolded());

        // A spell on none of the class's lists has no row.
        struct Ligne {
            const SortRegle* sort;
            QString niveau;
            bool extra;
            double rang; // the level as a number, read once for the sort
        };
        std::vector<Ligne> lignes;
        const int propreIndex = p_.indexListe(liste);
        for (const SortRegle& sort : sorts) {
            const vb::Variant& propre = ConstructionPage::niveauListe(sort, propreIndex);
            const vb::Variant* extra = nullptr;
            const vb::Variant* annexe = nullptr;
            if (!propre.isNull()) {
                if (exclu(sort.ecole, sort.classeNiveau)) continue;
            } else {
                for (int c : deClasse)
                    if (const vb::Variant& v = ConstructionPage::niveauListe(sort, c); !v.isNull()) {
                        extra = &v;
                        break;
                    }
                for (int c : annexes)
                    if (const vb::Variant& v = ConstructionPage::niveauListe(sort, c); !v.isNull()) {
                        annexe = &v;
                        break;
                    }
                if (!extra && !annexe) continue;
            }
            if (!connus.empty() && connus.count(sort.nomPlie)) continue;
            // A level whose text is empty counts as none.
            const QString texteExtra = extra ? p_.texteCellule(*extra) : QString();
            const QString texteAnnexe = annexe ? p_.texteCellule(*annexe) : QString();
            QString niveau = !texteExtra.isEmpty()    ? texteExtra
                             : !texteAnnexe.isEmpty() ? texteAnnexe
                                                      : p_.texteCellule(propre);
            const double rang = p_.nombre(niveau);
            lignes.push_back({&sort, std::move(niveau), !texteExtra.isEmpty(), rang});
        }
        // By level, as the commands leave the list: it opens on the lowest level rather than on the spells of
        // a domain or another list that the rules' order puts first.
        std::stable_sort(lignes.begin(), lignes.end(),
                         [](const Ligne& a, const Ligne& b) { return a.rang < b.rang; });
        g.setRows(int(lignes.size()) + 1);
        // Every level in black, then those of the class's extra lists in green.
        if (!lignes.empty()) marqueNiveau(g, 1, g.Rows() - 1, false);
        int R = 1;
        for (const Ligne& l : lignes) {
            g.setTextMatrix(R, colonne::Nom, l.sort->nom);
            g.setTextMatrix(R, colonne::ClasseNiveau, l.sort->classeNiveau);
            g.setTextMatrix(R, colonne::Niveau, l.niveau);
            if (l.extra) marqueNiveau(g, R, R, true);
            g.setTextMatrix(R, colonne::Aide, QString());
            g.setTextMatrix(R, colonne::Classe, classe);
            ++R;
        }
    }
    g.setRedraw(true);
}

vb::Variant Remplissage::dd(const QString& classe, int16_t niveau, const QString& ecole,
                            const QString& classeNiveau) {
    const AptitudeSort& carac = p_.caracteristiques(classe).dd;
    // A class without a save-DC ability shows no DC, as the spells-per-day grid does.
    if (carac.absente) return vb::Variant(QStringLiteral("-"));
    const int16_t bonus =
        rules::DON_BonusDDSort(ecole, f_.ModifDons, classeNiveau, f_.InfoPerso.ElementShugenja);
    return vb::Variant(vb::add16(vb::add16(vb::add16(niveau, bonus), 10), carac.valeur));
}

void Remplissage::connus() {
    ui::Grille& g = f_.vsSortClasse(0);
    g.setRedraw(false);
    g.setRows(1);
    const QString& liste = p_.ColonneClasse;
    struct Ligne {
        const SortConnu* connu;
        const SortRegle* sort;
        QString niveau;
        double cle; // the level as the grid's numeric sort reads it
    };
    std::vector<Ligne> lignes;
    lignes.reserve(p_.sortsConnus().size());
    for (const SortConnu& connu : p_.sortsConnus()) {
        if (connu.nom.isNull()) continue;
        const SortRegle* sort = p_.sortRegle(connu.nom.textOr());
        if (!sort) continue;
        QString niveau = connu.niveau.textOr();
        const double cle = p_.nombre(niveau);
        lignes.push_back({&connu, sort, std::move(niveau), cle});
    }
    // Written in the order the grid's stable sort on the level gives, rather than sorted once written: the
    // item spells are put in their place (sortsDesObjets).
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) { return a.cle < b.cle; });
    g.setRows(int(lignes.size()) + 1);
    int R = 1;
    for (const Ligne& l : lignes) {
        const SortRegle* sort = l.sort;
        const bool horsListe = p_.niveauListe(*sort, liste).isNull();
        const QString& classe = l.connu->classe;
        g.setTextMatrix(R, colonne::Nom, sort->nom);
        g.setTextMatrix(R, colonne::Ecole, sort->ecole);
        g.setTextMatrix(R, colonne::ClasseNiveau, sort->classeNiveau);
        g.setTextMatrix(R, colonne::Niveau, l.niveau);
        marqueNiveau(g, R, R, horsListe);
        g.setTextMatrix(R, colonne::Aide, QString());
        const int16_t n = vb::roundToInteger(p_.nombre(l.niveau));
        g.setTextMatrix(R, colonne::Frequence, records::FrequenceUtilisation(sort->classeNiveau, n, classe));
        g.setTextMatrix(R, colonne::Classe, classe);
        g.setTextMatrix(R, colonne::DD, dd(classe, n, sort->ecole, sort->classeNiveau));
        if (classe != p_.demandee)
            g.setCell(cpForeColor, R, colonne::Nom, vb::Variant(int32_t(ui::couleur::Rouge)));
        ++R;
    }
    g.setRedraw(true);
}

} // namespace

void sortsClasseEtConnus(ConstructionPage& p) {
    sheet::frmFichePerso& f = p.f;
    for (int i = 0; i < 2; ++i)
        if (f.vsSortClasse(i).Cols() != (i == 0 ? colonne::NombreConnus : colonne::NombreListe))
            f.vsSortClasse(i).setCols(i == 0 ? colonne::NombreConnus : colonne::NombreListe);
    // The cells keep the stored texts, which the rules read; the user reads the French names.
    const ui::LibellesPartages classesNiveaux = shell::LibellesClassesNiveaux(p.BaseRegles);
    for (int i = 0; i < 2; ++i)
        f.vsSortClasse(i).setColLibelles(colonne::ClasseNiveau, classesNiveaux);
    // Every build leaves the class list shown.
    f.btnMontrer().setCaption(Montrer + u' ' + shell::NomAfficheClasse(p.BaseRegles, f.ClasseSortAffichee));
    f.btnMontrer_Click();
    Remplissage r(p);
    r.listeClasse();
    r.connus();
}

void curseurNiveau(ui::Grille& g) {
    const int premiere = g.FixedRows();
    if (g.Rows() <= premiere) return;
    // Placing the cursor would also select the first row of a list-box grid: the arrows would move it.
    const bool choisie = g.IsSelected(premiere);
    g.Select(premiere, colonne::Niveau);
    g.setIsSelected(premiere, choisie);
}

void trieParNiveau(ui::Grille& g) {
    if (g.Rows() <= g.FixedRows()) return;
    curseurNiveau(g);
    g.setSort(ui::flex::SortNumericAscending);
}

} // namespace spells

namespace sheet {

void frmFichePerso::btnMontrer_Click() {
    using spells::colonne::Aide;
    ui::Grille& connus = vsSortClasse(0);
    ui::Grille& liste = vsSortClasse(1);
    const bool montrer = btnMontrer().Caption().contains(spells::Montrer, Qt::CaseInsensitive);
    const QString niv = QStringLiteral("Niv") + spells::blancs(1);
    if (montrer) {
        liste.setVisible(true);
        spells::entetes(connus, {QStringLiteral("Sorts detenus")});
        spells::entetes(liste, {QStringLiteral("Sorts de classe") + spells::blancs(23),
                                QStringLiteral("Classe/Niveau") + spells::blancs(67), niv,
                                QStringLiteral("Aide"), QStringLiteral("Classe")});
    } else {
        spells::entetes(connus, {QStringLiteral("Sorts detenus") + spells::blancs(71),
                                 QStringLiteral("Classe/Niveau") + spells::blancs(82), niv,
                                 QStringLiteral("Aide"), QStringLiteral("Classe")});
        liste.setVisible(false);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&btnAjoutSort(), &btnEnlevSort(), &Picture2()})
        c->setVisible(montrer);
    connus.setWidth(montrer ? 2235 : 10290);
    for (int c = 1; c <= Aide; ++c)
        if (c < connus.Cols()) connus.setColHidden(c, montrer);
    btnMontrer().setCaption((montrer ? QStringLiteral("&Cacher les sorts de la classe") : spells::Montrer) +
                            u' ' +
                            (ClasseSortAffichee.isEmpty()
                                 ? QString()
                                 : shell::NomAfficheClasse(*app().BaseRegles, ClasseSortAffichee)));
    for (ui::Grille* g : {&connus, &liste})
        for (int c : {4, 5})
            if (c < g->Cols()) g->setColHidden(c, true);
}

} // namespace sheet
