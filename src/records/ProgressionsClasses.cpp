// The rules' class progressions as the sheet's builds seek them, kept while the rules hold the same content.
#include "records/ProgressionsClasses.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/ProprietesSorts.h"
#include "records/Retenue.h"

#include <QStringList>

namespace records {

using vb::Variant;

namespace {

// A Null key (or Empty, which a seek reads as Null) is told apart from every text.
std::pair<bool, QString> cleTexte(const Variant& v) {
    if (v.isNull() || v.isEmpty()) return {true, QString()};
    return {false, db::jetCle(v.toText())};
}

} // namespace

const Variant& LigneProgression::champ(int colonne) const {
    if (colonne < 0) vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound));
    return valeurs_[std::size_t(colonne)];
}

TableProgressions::TableProgressions(db::Database& regles) {
    regles.openTable(QStringLiteral("ClasseProgression"))->setIndex(QStringLiteral("index"));
    QStringList noms;
    for (const db::FieldDef& d : regles.fields(QStringLiteral("ClasseProgression"))) {
        // Of two names equal but for case, a record set finds the first.
        if (!colonnes_.contains(d.name.toCaseFolded()))
            colonnes_.insert(d.name.toCaseFolded(), int(noms.size()));
        noms << db::identifiantSql(d.name);
    }
    selection_ = noms.join(QStringLiteral(", "));
    colonneNiveau_ = colonne(QStringLiteral("niveau"));
}

const LigneProgression* TableProgressions::cherche(db::Database& regles, const Variant& classe,
                                                   const Variant& niveau) {
    const std::vector<LigneProgression>* lignes = nullptr;
    const bool texte = classe.isText();
    if (texte)
        if (const auto it = parNom_.constFind(classe.textOr()); it != parNom_.constEnd()) lignes = *it;
    if (!lignes) {
        const auto cle = cleTexte(classe);
        auto it = lignes_.find(cle);
        if (it == lignes_.end()) {
            // The key compares as a seek compares it: the column's collation, Null equal to Null.
            auto rs = regles.openRecordset(QStringLiteral("SELECT ") + selection_ +
                                               QStringLiteral(" FROM ClasseProgression WHERE classe IS ? "
                                                              "ORDER BY rowid"),
                                           {cle.first ? Variant::null() : Variant(classe.toText())});
            std::vector<LigneProgression> lues;
            for (; !rs->eof(); rs->moveNext()) {
                LigneProgression l;
                for (int i = 0; i < rs->fieldCount(); ++i)
                    l.valeurs_.push_back(rs->field(i));
                lues.push_back(std::move(l));
            }
            it = lignes_.emplace(cle, std::move(lues)).first;
        }
        lignes = &it->second;
        if (texte) parNom_.insert(classe.textOr(), lignes);
    }
    // The level as the key column holds it: a whole number, or Null.
    const bool niveauNul = niveau.isNull() || niveau.isEmpty();
    const double n = niveauNul ? 0 : double(vb::roundToInteger(niveau.toDouble()));
    for (const LigneProgression& l : *lignes) {
        const Variant& v = l.champ(colonneNiveau_);
        if (v.isNull() != niveauNul) continue;
        if (niveauNul || v.toDouble() == n) return &l;
    }
    return nullptr;
}

void TableProgressions::ouvreClasses(db::Database& regles) {
    if (indexClasse_) return;
    regles.openTable(QStringLiteral("Classe"))->setIndex(QStringLiteral("PrimaryKey"));
    indexClasse_ = true;
}

Variant TableProgressions::classeMaitre(db::Database& regles, const QString& classe) {
    ouvreClasses(regles);
    if (!colonneMaitre_)
        colonneMaitre_ = regles.fieldExists(QStringLiteral("Classe"), QStringLiteral("ClasseMaitre"));
    if (!*colonneMaitre_) vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound));
    std::optional<Variant> maitre = ColonneClasse(regles, classe, QStringLiteral("ClasseMaitre"));
    if (!maitre) vb::raise(db::err::NoCurrentRecord, db::errorDescription(db::err::NoCurrentRecord));
    return std::move(*maitre);
}

std::shared_ptr<TableProgressions> tableProgressions(db::Database& regles) {
    static Retenue<TableProgressions> retenue;
    return retenue.pour(regles, [&regles] { return TableProgressions(regles); });
}

} // namespace records
