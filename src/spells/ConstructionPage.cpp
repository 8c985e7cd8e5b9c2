#include "spells/ConstructionPage.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <QStringList>
#include <algorithm>

namespace spells {

ConstructionPage::ConstructionPage(sheet::frmFichePerso& fiche, db::Database& regles)
    : f(fiche), BaseRegles(regles) {
    ui::Grille& g = f.vsDon();
    const bool colonnes = g.Cols() > 6;
    for (int r = 1; colonnes && r < g.Rows(); ++r)
        dons.push_back({g.TextMatrix(r, 6), g.TextMatrix(r, 4)});
}

ConstructionPage::~ConstructionPage() = default;

QString ConstructionPage::texteCase(int i) const {
    return f.fldstrClasse(i).Text();
}

int16_t ConstructionPage::niveauCase(int i) const {
    return vb::roundToInteger(vb::leadingNumber(f.fldniv(i).Text()));
}

const std::vector<SortConnu>& ConstructionPage::sortsConnus() {
    if (!connus_) {
        connus_.emplace();
        auto rs = f.app().BasePerso->openForwardOnly(
            QStringLiteral("SELECT NomSort, classeperso, Niveau FROM SortPersonnage WHERE NomPerso = ? "
                           "ORDER BY NomSort"),
            {vb::Variant(f.NomPerso)});
        for (; !rs->eof(); rs->moveNext())
            connus_->push_back({rs->field(0), rs->field(1).textOr(), rs->field(2)});
    }
    return *connus_;
}

QString ConstructionPage::colonneSort(const QString& nom) {
    if (!champsSort_) {
        champsSort_.emplace();
        for (const db::FieldDef& d : BaseRegles.fields(QStringLiteral("sort")))
            champsSort_->insert(d.name.toLower(), d.name);
    }
    return nom.isEmpty() ? QString() : champsSort_->value(nom.toLower());
}

namespace {

// The rules' spells as the page reads them, kept while the rules database holds the same content: a sheet
// is recomputed at every change, and reading the table again each time was most of the page's cost. One
// copy for the last rules database read; the mark tells a reopened or written database.
struct TableSorts {
    const db::Database* base = nullptr;
    db::Database::Marque marque;
    std::vector<SortRegle> lignes; // every spell in name order, without list levels
    QHash<QString, int> parCle;    // by the collation's key of the name
    QHash<QString, int> parNom;    // by the name as spelled
    // A list column's levels, by the column's spelling: the rows that have one, in row order.
    QHash<QString, std::vector<std::pair<int, vb::Variant>>> colonnes;
    bool perimee = false;

    const std::vector<std::pair<int, vb::Variant>>& colonne(db::Database& regles, const QString& c) {
        auto it = colonnes.find(c);
        if (it != colonnes.end()) return *it;
        std::vector<std::pair<int, vb::Variant>> valeurs;
        auto rs = regles.openForwardOnly(QStringLiteral("SELECT Nom, ") + db::identifiantSql(c) +
                                         QStringLiteral(" FROM sort WHERE ") + db::identifiantSql(c) +
                                         QStringLiteral(" IS NOT NULL"));
        for (; !rs->eof(); rs->moveNext()) {
            const auto ligne = parNom.constFind(rs->field(0).textOr());
            if (ligne == parNom.constEnd())
                perimee = true; // read meanwhile by another program: read again at the next build
            else
                valeurs.push_back({*ligne, rs->field(1)});
        }
        std::sort(valeurs.begin(), valeurs.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return *colonnes.insert(c, std::move(valeurs));
    }
};

TableSorts& tableSorts(db::Database& regles, ConstructionPage& p) {
    static TableSorts table;
    const db::Database::Marque marque = regles.marque();
    if (table.base == &regles && table.marque == marque && !table.perimee) return table;
    table = TableSorts{};
    table.base = &regles;
    table.marque = marque;
    // The shown fields the rules have (a field missing reads as empty).
    QStringList champs{QStringLiteral("Nom")};
    std::vector<int> positions;
    for (const QString& nom : {QStringLiteral("Ecole"), QStringLiteral("Classe/Niveau"), QStringLiteral("Portée"),
                               QStringLiteral("durée")}) {
        const QString c = p.colonneSort(nom);
        positions.push_back(c.isEmpty() ? -1 : int(champs.size()));
        if (!c.isEmpty()) champs << db::identifiantSql(c);
    }
    auto rs = regles.openForwardOnly(QStringLiteral("SELECT ") + champs.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM sort ORDER BY Nom"));
    auto texte = [&](int k) {
        return positions[std::size_t(k)] < 0 ? QString() : rs->field(positions[std::size_t(k)]).textOr();
    };
    for (; !rs->eof(); rs->moveNext()) {
        const int ligne = int(table.lignes.size());
        table.lignes.push_back({rs->field(0).textOr(), texte(0), texte(1), texte(2), texte(3), {}});
        table.parCle.insert(db::jetCle(table.lignes.back().nom), ligne);
        table.parNom.insert(table.lignes.back().nom, ligne);
    }
    return table;
}

} // namespace

const std::vector<SortRegle>& ConstructionPage::sortsRegles() {
    if (sorts_) return *sorts_;
    sorts_.emplace();
    auto lue = [&](const QString& nom) {
        const QString c = colonneSort(nom);
        if (c.isEmpty()) return;
        for (const QString& deja : colonnesLues_)
            if (deja == c) return;
        colonnesLues_.push_back(c);
    };
    lue(ColonneClasse);
    for (int k = 0; k < nbColonnesClasse && k < int(ColonnesClasse.size()); ++k)
        lue(ColonnesClasse[std::size_t(k)]);
    for (int k = 0; k < nbColonnesAnnexes && k < int(ColonnesAnnexes.size()); ++k)
        lue(ColonnesAnnexes[std::size_t(k)]);
    for (const QString& c : listesCases)
        lue(c);
    // Only the spells on those lists, and those the character knows or an item casts.
    TableSorts& table = tableSorts(BaseRegles, *this);
    std::vector<char> retenus(table.lignes.size(), 0);
    std::vector<const std::vector<std::pair<int, vb::Variant>>*> niveaux;
    for (const QString& c : colonnesLues_) {
        niveaux.push_back(&table.colonne(BaseRegles, c));
        for (const auto& [ligne, niveau] : *niveaux.back())
            retenus[std::size_t(ligne)] = 1;
    }
    auto retiens = [&](const QString& nom) {
        if (const auto it = table.parCle.constFind(db::jetCle(nom)); it != table.parCle.constEnd())
            retenus[std::size_t(*it)] = 1;
    };
    for (const SortConnu& c : sortsConnus())
        if (!c.nom.isNull()) retiens(c.nom.textOr());
    for (std::size_t k = 0; k + 1 < f.Bonus.size(); ++k)
        if (f.Bonus[k].Categorie == QStringLiteral("Lancer un sort")) retiens(f.Bonus[k].Cible);
    // In name order, as the key gives it; then in the order of the class's own list (below).
    std::vector<std::size_t> curseurs(niveaux.size(), 0);
    sorts_->reserve(std::size_t(std::count(retenus.begin(), retenus.end(), 1)));
    for (std::size_t l = 0; l < table.lignes.size(); ++l) {
        if (!retenus[l]) continue;
        const SortRegle& ligne = table.lignes[l];
        SortRegle r{ligne.nom, ligne.ecole, ligne.classeNiveau, ligne.portee, ligne.duree, {}};
        r.niveaux.reserve(niveaux.size());
        for (std::size_t k = 0; k < niveaux.size(); ++k) {
            const auto& valeurs = *niveaux[k];
            std::size_t& i = curseurs[k];
            while (i < valeurs.size() && valeurs[i].first < int(l))
                ++i;
            r.niveaux.push_back(i < valeurs.size() && valeurs[i].first == int(l) ? valeurs[i].second
                                                                                 : vb::Variant::null());
        }
        sorts_->push_back(std::move(r));
    }
    // Ordered on the class's own list as the engine orders a column: no level first, then the levels, then
    // any text; a stable sort keeps the names in order within a level.
    if (const int propre = niveauIndex(ColonneClasse); propre >= 0) {
        auto rang = [](const vb::Variant& v) { return v.isNull() ? 0 : v.isNumeric() ? 1 : v.isText() ? 2 : 3; };
        std::stable_sort(sorts_->begin(), sorts_->end(), [&](const SortRegle& a, const SortRegle& b) {
            const vb::Variant &x = a.niveaux[std::size_t(propre)], &y = b.niveaux[std::size_t(propre)];
            const int rx = rang(x), ry = rang(y);
            if (rx != ry) return rx < ry;
            if (rx == 1) return x.toDouble() < y.toDouble();
            if (rx == 2) return x.textOr().toUtf8() < y.textOr().toUtf8();
            return false;
        });
    }
    // Names are looked up as spelled first (a character's spells are stored with the rules' spelling).
    parNom_.reserve(qsizetype(sorts_->size()));
    for (std::size_t k = 0; k < sorts_->size(); ++k)
        parNom_.insert((*sorts_)[k].nom, k);
    return *sorts_;
}

const SortRegle* ConstructionPage::sortRegle(const QString& nom) {
    const std::vector<SortRegle>& tous = sortsRegles();
    if (const auto it = parNom_.constFind(nom); it != parNom_.constEnd()) return &tous[*it];
    // Else as the engine compares names: case does not count.
    for (const SortRegle& sort : tous)
        if (sort.nom.compare(nom, Qt::CaseInsensitive) == 0) return &sort;
    return nullptr;
}

int ConstructionPage::niveauIndex(const QString& colonne) {
    auto it = indexColonnes_.constFind(colonne);
    if (it == indexColonnes_.constEnd()) {
        const QString c = colonneSort(colonne);
        int k = int(colonnesLues_.size()) - 1;
        while (k >= 0 && (c.isEmpty() || colonnesLues_[std::size_t(k)] != c))
            --k;
        if (!sorts_) return k; // the columns read are not known yet
        it = indexColonnes_.insert(colonne, k);
    }
    return *it;
}

vb::Variant ConstructionPage::niveauListe(const SortRegle& sort, const QString& colonne) {
    const int k = niveauIndex(colonne);
    return k < 0 ? vb::Variant::null() : sort.niveaux[std::size_t(k)];
}

bool ConstructionPage::presente(const QString& classe) const {
    for (int i = 0; i < NombreCases; ++i)
        if (texteCase(i).compare(classe, Qt::CaseInsensitive) == 0) return true;
    return false;
}

int ConstructionPage::compteDon(const QString& nom) const {
    int n = 0;
    for (const LigneDon& d : dons)
        n += d.nom == nom;
    return n;
}

} // namespace spells
