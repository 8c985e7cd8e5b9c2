#include "spells/ConstructionPage.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/ProgressionsClasses.h"
#include "records/ProprietesSorts.h"
#include "records/Retenue.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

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
    return vb::roundToInteger(vb::writtenNumber(f.fldniv(i).Text()));
}

const std::vector<SortConnu>& ConstructionPage::sortsConnus() {
    if (!connus_) {
        connus_.emplace();
        // Read in the order the engine finds the rows (its index: class, then name), and put in name order
        // here as its sort did: the statement is kept between builds and the engine sorts nothing.
        auto rs = f.app().BasePerso->openRecordset(
            QStringLiteral("SELECT NomSort, classeperso, Niveau FROM SortPersonnage WHERE NomPerso = ?"),
            {vb::Variant(f.NomPerso)});
        for (; !rs->eof(); rs->moveNext())
            connus_->push_back({rs->field(0), rs->field(1).textOr(), rs->field(2)});
        ordonneParNom(*connus_);
    }
    return *connus_;
}

// Known spells in name order as the engine sorts them: Null first, names by the collation, and rows of equal
// names in the order read (the engine's sort keeps it). Rows read through the index come in runs already in
// name order, one per class, so the runs are merged.
void ordonneParNom(std::vector<SortConnu>& connus) {
    std::vector<QString> noms;
    noms.reserve(connus.size());
    for (const SortConnu& c : connus)
        noms.push_back(c.nom.textOr());
    auto avant = [&](int a, int b) {
        const bool nulA = connus[std::size_t(a)].nom.isNull(), nulB = connus[std::size_t(b)].nom.isNull();
        if (nulA || nulB) return nulA && !nulB;
        return db::jetCompare(noms[std::size_t(a)], noms[std::size_t(b)]) < 0;
    };
    std::vector<int> ordre(connus.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    auto finTri = ordre.begin(); // the rows before it are in order
    while (finTri != ordre.end()) {
        auto fin = finTri + 1;
        while (fin != ordre.end() && !avant(*fin, *(fin - 1)))
            ++fin;
        std::inplace_merge(ordre.begin(), finTri, fin, avant);
        finTri = fin;
    }
    if (std::is_sorted(ordre.begin(), ordre.end())) return;
    std::vector<SortConnu> tries;
    tries.reserve(connus.size());
    for (int k : ordre)
        tries.push_back(std::move(connus[std::size_t(k)]));
    connus.swap(tries);
}

namespace {

// A list column of `sort` as the page reads it.
struct ColonneSorts {
    std::vector<std::pair<int, vb::Variant>> valeurs; // the rows that have a level, in row order
    std::vector<int> place;                            // by row: its index in valeurs, -1 for none
    std::optional<std::vector<int>> ordre;             // every row, in the order of the column as own list
};

// The rules' spells as the page reads them, kept while the rules database holds the same content: a sheet
// is recomputed at every change, and reading the table again each time was most of the page's cost.
struct TableSorts {
    QHash<QString, QString> champs; // the spelling of each field, by its lower-case name
    bool lue = false;               // the rows below are read
    std::vector<LigneSort> lignes;  // every spell in name order
    QHash<QString, int> parCle;     // by the collation's key of the name
    QHash<QString, int> parNom;     // by the name as spelled
    std::vector<int> memeCle;       // by row: the row its name's key finds
    std::map<QString, ColonneSorts> colonnes; // by the column's spelling; a build keeps pointers to them

    QString champ(const QString& nom) const { return nom.isEmpty() ? QString() : champs.value(nom.toLower()); }
    void lit(db::Database& regles);
    const ColonneSorts& colonne(db::Database& regles, const QString& c);
    const std::vector<int>& ordre(ColonneSorts& colonne);
    // The row a name finds as the collation compares names, -1 for none.
    int ligne(const QString& nom) const {
        if (const auto it = parNom.constFind(nom); it != parNom.constEnd()) return memeCle[std::size_t(*it)];
        const auto it = parCle.constFind(db::jetCle(nom));
        return it == parCle.constEnd() ? -1 : *it;
    }
};

records::Retenue<TableSorts>& tablesSorts() {
    static records::Retenue<TableSorts> retenue;
    return retenue;
}

std::shared_ptr<TableSorts> tableSorts(db::Database& regles) {
    return tablesSorts().pour(regles, [&regles] {
        TableSorts table;
        for (const db::FieldDef& d : regles.fields(QStringLiteral("sort")))
            table.champs.insert(d.name.toLower(), d.name);
        return table;
    });
}

void TableSorts::lit(db::Database& regles) {
    lue = true;
    // The shown fields the rules have (a field missing reads as empty).
    QStringList noms{QStringLiteral("Nom")};
    std::vector<int> positions;
    for (const QString& nom : {QStringLiteral("Ecole"), QStringLiteral("Classe/Niveau"), QStringLiteral("Portée"),
                               QStringLiteral("durée")}) {
        const QString c = champ(nom);
        positions.push_back(c.isEmpty() ? -1 : int(noms.size()));
        if (!c.isEmpty()) noms << db::identifiantSql(c);
    }
    auto rs = regles.openForwardOnly(QStringLiteral("SELECT ") + noms.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM sort ORDER BY Nom"));
    auto texte = [&](int k) {
        return positions[std::size_t(k)] < 0 ? QString() : rs->field(positions[std::size_t(k)]).textOr();
    };
    for (; !rs->eof(); rs->moveNext()) {
        const int ligne = int(lignes.size());
        lignes.push_back({rs->field(0).textOr(), texte(0), texte(1), texte(2), texte(3), {}});
        lignes.back().nomPlie = lignes.back().nom.toCaseFolded();
        parCle.insert(db::jetCle(lignes.back().nom), ligne);
        parNom.insert(lignes.back().nom, ligne);
    }
    memeCle.reserve(lignes.size());
    for (const LigneSort& sort : lignes)
        memeCle.push_back(parCle.value(db::jetCle(sort.nom)));
}

const ColonneSorts& TableSorts::colonne(db::Database& regles, const QString& c) {
    auto it = colonnes.find(c);
    if (it != colonnes.end()) return it->second;
    ColonneSorts lue;
    auto rs = regles.openForwardOnly(QStringLiteral("SELECT Nom, ") + db::identifiantSql(c) +
                                     QStringLiteral(" FROM sort WHERE ") + db::identifiantSql(c) +
                                     QStringLiteral(" IS NOT NULL"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto ligne = parNom.constFind(rs->field(0).textOr());
        if (ligne == parNom.constEnd())
            tablesSorts().oublie(); // written meanwhile by another program: read again at the next build
        else
            lue.valeurs.push_back({*ligne, rs->field(1)});
    }
    std::sort(lue.valeurs.begin(), lue.valeurs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    lue.place.assign(lignes.size(), -1);
    for (std::size_t k = 0; k < lue.valeurs.size(); ++k)
        lue.place[std::size_t(lue.valeurs[k].first)] = int(k);
    return colonnes.emplace(c, std::move(lue)).first->second;
}

// Rows ordered on a list column as the engine orders a column: no level first, then the levels, then any
// text; a stable sort keeps the names in order within a level. A build keeps the rows it reads in this order.
const std::vector<int>& TableSorts::ordre(ColonneSorts& colonne) {
    if (colonne.ordre) return *colonne.ordre;
    static const vb::Variant nul = vb::Variant::null();
    auto valeur = [&](int l) -> const vb::Variant& {
        const int k = colonne.place[std::size_t(l)];
        return k < 0 ? nul : colonne.valeurs[std::size_t(k)].second;
    };
    auto rang = [](const vb::Variant& v) { return v.isNull() ? 0 : v.isNumeric() ? 1 : v.isText() ? 2 : 3; };
    std::vector<int> lignesTriees(lignes.size());
    for (std::size_t l = 0; l < lignes.size(); ++l)
        lignesTriees[l] = int(l);
    std::stable_sort(lignesTriees.begin(), lignesTriees.end(), [&](int a, int b) {
        const vb::Variant &x = valeur(a), &y = valeur(b);
        const int rx = rang(x), ry = rang(y);
        if (rx != ry) return rx < ry;
        if (rx == 1) return x.toDouble() < y.toDouble();
        if (rx == 2) return x.textOr().toUtf8() < y.textOr().toUtf8();
        return false;
    });
    return colonne.ordre.emplace(std::move(lignesTriees));
}

} // namespace

namespace {

// The bonus rows sought, by key: the page seeks the same few at every recomputation. A build holds the rows
// it uses.
using LignesBonus = std::map<int, std::shared_ptr<const LigneRegles>>;

std::shared_ptr<LignesBonus> lignesBonus(db::Database& regles) {
    static records::Retenue<LignesBonus> lues;
    return lues.pour(regles, [] { return LignesBonus{}; });
}

std::shared_ptr<const LigneRegles> cherche(db::Database& regles, LigneRegles ligne, int nombre) {
    auto rs = regles.openTable(ligne.table);
    rs->setIndex(ligne.index);
    rs->seek(QStringLiteral("="), ligne.cle);
    if (rs->noMatch()) return nullptr;
    QSet<QString> champs;
    for (int i = 0; i < rs->fieldCount(); ++i)
        champs.insert(rs->fieldName(i).toCaseFolded());
    for (int n = 0; n < nombre; ++n) {
        const QString nom = ligne.prefixe + QString::number(n);
        if (champs.contains(nom.toCaseFolded()))
            ligne.colonnes.emplace_back(rs->field(nom));
        else
            ligne.colonnes.emplace_back();
    }
    return std::make_shared<const LigneRegles>(std::move(ligne));
}

} // namespace

const records::LigneProgression* ConstructionPage::ligneProgression(const QString& classe, int16_t niveau) {
    if (!progressions_) {
        progressions_ = records::tableProgressions(BaseRegles);
        for (int n = 0; n < int(colonnesProgression_.size()); ++n)
            colonnesProgression_[std::size_t(n)] = progressions_->colonne(QStringLiteral("s_n_") + QString::number(n));
    }
    return progressions_->cherche(BaseRegles, vb::Variant(classe), vb::Variant(niveau));
}

vb::Variant ConstructionPage::valeur(const records::LigneProgression& ligne, int n) const {
    const bool connue = n >= 0 && n < int(colonnesProgression_.size());
    return ligne.champ(connue ? colonnesProgression_[std::size_t(n)]
                              : progressions_->colonne(QStringLiteral("s_n_") + QString::number(n)));
}

std::shared_ptr<const LigneRegles> ConstructionPage::ligneBonus(int16_t cle) {
    const std::shared_ptr<LignesBonus> tenues = lignesBonus(BaseRegles);
    LignesBonus& lignes = *tenues;
    auto it = lignes.find(cle);
    if (it == lignes.end())
        it = lignes.emplace(cle, cherche(BaseRegles,
                                         {QStringLiteral("ModificateurCaracSortBonus"), QStringLiteral("PrimaryKey"),
                                          QStringLiteral("sort_"), {vb::Variant(cle)}, {}},
                                         15))
                 .first;
    return it->second;
}

vb::Variant ConstructionPage::valeur(const LigneRegles& ligne, int n) const {
    if (n >= 0 && std::size_t(n) < ligne.colonnes.size() && ligne.colonnes[std::size_t(n)])
        return *ligne.colonnes[std::size_t(n)];
    // A column the table lacks: read as the table reads it, which raises.
    auto rs = BaseRegles.openTable(ligne.table);
    rs->setIndex(ligne.index);
    rs->seek(QStringLiteral("="), ligne.cle);
    return rs->field(ligne.prefixe + QString::number(n));
}

QString ConstructionPage::colonneSort(const QString& nom) {
    return tableSorts(BaseRegles)->champ(nom);
}

bool ConstructionPage::listeRemplie(const QString& colonne) {
    const std::shared_ptr<TableSorts> tenue = tableSorts(BaseRegles);
    TableSorts& table = *tenue;
    if (!table.lue) table.lit(BaseRegles);
    return !table.colonne(BaseRegles, colonne).valeurs.empty();
}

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
    // Only the spells on those lists, and those the character knows or an item casts.
    const std::shared_ptr<TableSorts> tenue = tableSorts(BaseRegles);
    TableSorts& table = *tenue;
    if (!table.lue) table.lit(BaseRegles);
    std::vector<char> retenus(table.lignes.size(), 0);
    std::vector<const ColonneSorts*> niveaux;
    for (const QString& c : colonnesLues_) {
        niveaux.push_back(&table.colonne(BaseRegles, c));
        for (const auto& [ligne, niveau] : niveaux.back()->valeurs)
            retenus[std::size_t(ligne)] = 1;
    }
    auto retiens = [&](const QString& nom) {
        if (const int l = table.ligne(nom); l >= 0) retenus[std::size_t(l)] = 1;
    };
    for (const SortConnu& c : sortsConnus())
        if (!c.nom.isNull()) retiens(c.nom.textOr());
    for (std::size_t k = 0; k + 1 < f.Bonus.size(); ++k)
        if (f.Bonus[k].Categorie == QStringLiteral("Lancer un sort")) retiens(f.Bonus[k].Cible);
    // In the order of the class's own list, else in name order.
    const int propre = niveauIndex(ColonneClasse);
    const std::vector<int>* ordre =
        propre >= 0 ? &table.ordre(table.colonnes.find(colonnesLues_[std::size_t(propre)])->second) : nullptr;
    const std::size_t nombre = std::size_t(std::count(retenus.begin(), retenus.end(), 1));
    sorts_->reserve(nombre);
    niveaux_.reserve(nombre * niveaux.size()); // never reallocated: the spells point into it
    lignes_ = std::shared_ptr<const std::vector<LigneSort>>(tenue, &table.lignes);
    position_.assign(lignes_->size(), -1);
    for (std::size_t i = 0; i < lignes_->size(); ++i) {
        const int l = ordre ? (*ordre)[i] : int(i);
        if (!retenus[std::size_t(l)]) continue;
        const LigneSort& ligne = (*lignes_)[std::size_t(l)];
        const std::size_t debut = niveaux_.size();
        for (const ColonneSorts* c : niveaux) {
            const int k = c->place[std::size_t(l)];
            niveaux_.push_back(k < 0 ? vb::Variant::null() : c->valeurs[std::size_t(k)].second);
        }
        position_[std::size_t(l)] = int(sorts_->size());
        sorts_->push_back(SortRegle{ligne.nom, ligne.ecole, ligne.classeNiveau, ligne.portee, ligne.duree,
                                    ligne.nomPlie, niveaux_.data() + debut});
    }
    parNomTable_ = table.parNom;
    return *sorts_;
}

const SortRegle* ConstructionPage::sortRegle(const QString& nom) {
    const std::vector<SortRegle>& tous = sortsRegles();
    // Names are looked up as spelled first (a character's spells are stored with the rules' spelling).
    if (const auto it = parNomTable_.constFind(nom); it != parNomTable_.constEnd())
        if (const int k = position_[std::size_t(*it)]; k >= 0) return &tous[std::size_t(k)];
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
    return niveauListe(sort, niveauIndex(colonne));
}

double ConstructionPage::nombre(const QString& texte) {
    auto it = nombres_.constFind(texte);
    if (it == nombres_.constEnd()) it = nombres_.insert(texte, vb::writtenNumber(texte));
    return *it;
}

QString ConstructionPage::texteCellule(const vb::Variant& v) {
    using T = vb::Variant::Type;
    if (v.type() != T::Integer && v.type() != T::Long && v.type() != T::Double) return vb::writtenText(v);
    const quint64 bits = std::bit_cast<quint64>(v.toDouble());
    auto it = textesNombres_.constFind(bits);
    if (it == textesNombres_.constEnd()) it = textesNombres_.insert(bits, vb::writtenText(v));
    return *it;
}

bool ConstructionPage::estLanceur(const QString& classe) {
    auto it = lanceurs_.find(classe);
    if (it == lanceurs_.end()) it = lanceurs_.emplace(classe, records::EstLanceurSort(BaseRegles, classe)).first;
    return it->second;
}

QString ConstructionPage::listeSort(const QString& classe) {
    auto it = listes_.find(classe);
    if (it == listes_.end()) it = listes_.emplace(classe, records::ListeSort(BaseRegles, classe)).first;
    return it->second;
}

const CaracteristiquesSort& ConstructionPage::caracteristiques(const QString& classe) {
    auto it = caracs_.find(classe);
    if (it == caracs_.end()) it = caracs_.emplace(classe, caracteristiquesSort(BaseRegles, f, classe)).first;
    return it->second;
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
