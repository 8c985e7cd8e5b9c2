// The rules' feats as the feats grid reads them, kept while the rules database holds the same content.
#include "skills/TableDons.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "skills/Retenue.h"

namespace skills {

using vb::Variant;

namespace {

constexpr const char16_t* NomsChamps[NombreChampsDon] = {
    u"Nom", u"Genre",   u"Categorie", u"Type",           u"Source",    u"Explication",
    u"Caracteristique", u"js", u"pouvoir", u"tare", u"supplementaire", u"NomAffiche"};

[[noreturn]] void colonneAbsente() {
    vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound));
}

// A Null key (or Empty, which a seek reads as Null) is told apart from every text.
std::pair<bool, QString> cleClasse(const Variant& classe) {
    if (classe.isNull() || classe.isEmpty()) return {true, QString()};
    return {false, db::jetCle(classe.toText())};
}

} // namespace

const Variant& DonRegle::champ(ChampDon c) const {
    if (absents_ & (1u << c)) colonneAbsente();
    return valeurs_[std::size_t(c)];
}

const Variant& ProgressionDons::don(int n) const {
    if (absents_ & (1u << (n - 1))) colonneAbsente();
    return dons_[std::size_t(n - 1)];
}

TableDons::TableDons(db::Database& regles) {
    regles.openTable(QStringLiteral("Dons"))->setIndex(QStringLiteral("nom"));
    regles.openTable(QStringLiteral("ClasseProgression"))->setIndex(QStringLiteral("index"));
    // The columns as a record set finds them by name, whatever their case.
    QHash<QString, QString> colonnes;
    for (const db::FieldDef& d : regles.fields(QStringLiteral("Dons")))
        if (!colonnes.contains(d.name.toCaseFolded())) colonnes.insert(d.name.toCaseFolded(), d.name);
    QStringList lues;
    std::vector<int> positions;
    for (int c = 0; c < NombreChampsDon; ++c) {
        const QString nom = colonnes.value(QString::fromUtf16(NomsChamps[c]).toCaseFolded());
        if (nom.isEmpty()) {
            absents_ |= 1u << c;
            positions.push_back(-1);
            continue;
        }
        positions.push_back(int(lues.size()));
        lues << db::identifiantSql(nom);
    }
    if (lues.isEmpty()) lues << QStringLiteral("rowid");
    // In record order: of two names the index finds equal, a seek finds the first record.
    auto rs = regles.openForwardOnly(QStringLiteral("SELECT ") + lues.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM Dons ORDER BY rowid"));
    for (; !rs->eof(); rs->moveNext()) {
        DonRegle d;
        d.absents_ = absents_;
        for (int c = 0; c < NombreChampsDon; ++c)
            if (positions[std::size_t(c)] >= 0) d.valeurs_[std::size_t(c)] = rs->field(positions[std::size_t(c)]);
        const int ligne = int(dons_.size());
        if (aColonne(DonNom)) {
            const Variant& nom = d.valeurs_[DonNom];
            if (nom.isNull()) {
                if (sansNom_ < 0) sansNom_ = ligne;
            } else {
                const QString cle = db::jetCle(nom.toText());
                if (!parCle_.contains(cle)) parCle_.insert(cle, ligne);
            }
        }
        dons_.push_back(std::move(d));
    }
}

const DonRegle* TableDons::trouve(const Variant& nom) const {
    if (nom.isNull()) return nullptr;
    if (!aColonne(DonNom)) colonneAbsente();
    int ligne = sansNom_;
    if (!nom.isEmpty()) {
        const auto it = parCle_.constFind(db::jetCle(nom.toText()));
        ligne = it == parCle_.constEnd() ? -1 : *it;
    }
    return ligne < 0 ? nullptr : &dons_[std::size_t(ligne)];
}

namespace {

// The row of the level, compared as the key column holds it: a whole number, or Null.
const ProgressionDons* niveauDe(const std::vector<ProgressionDons>& lignes, const Variant& niveau) {
    const bool niveauNul = niveau.isNull() || niveau.isEmpty();
    const double n = niveauNul ? 0 : double(vb::roundToInteger(niveau.toDouble()));
    for (const ProgressionDons& p : lignes) {
        if (p.niveau().isNull() != niveauNul) continue;
        if (niveauNul || p.niveau().toDouble() == n) return &p;
    }
    return nullptr;
}

} // namespace

const ProgressionDons* TableDons::progression(db::Database& regles, const Variant& classe,
                                              const Variant& niveau) {
    const bool texte = classe.isText();
    if (texte)
        if (const auto it = progressionsParNom_.constFind(classe.textOr()); it != progressionsParNom_.constEnd())
            return niveauDe(**it, niveau);
    const auto cle = cleClasse(classe);
    auto it = progressions_.find(cle);
    if (it == progressions_.end()) {
        std::vector<ProgressionDons> lignes;
        auto rs = regles.openRecordset(
            QStringLiteral("SELECT * FROM ClasseProgression WHERE classe IS ? ORDER BY rowid"),
            {cle.first ? Variant::null() : Variant(classe.toText())});
        // The feat columns as a record set finds them by name; one the rules lack fails only when read.
        std::array<int, 6> positions;
        for (int n = 1; n <= 6; ++n) {
            int& position = positions[std::size_t(n - 1)] = -1;
            for (int i = 0; i < rs->fieldCount() && position < 0; ++i)
                if (rs->fieldName(i).toCaseFolded() == QStringLiteral("don_%1").arg(n)) position = i;
        }
        for (; !rs->eof(); rs->moveNext()) {
            ProgressionDons p;
            p.classe_ = rs->field(QStringLiteral("classe"));
            p.niveau_ = rs->field(QStringLiteral("niveau"));
            for (std::size_t k = 0; k < 6; ++k) {
                if (positions[k] < 0)
                    p.absents_ |= 1u << k;
                else
                    p.dons_[k] = rs->field(positions[k]);
            }
            lignes.push_back(std::move(p));
        }
        it = progressions_.emplace(cle, std::move(lignes)).first;
    }
    if (texte) progressionsParNom_.insert(classe.textOr(), &it->second);
    return niveauDe(it->second, niveau);
}

const std::vector<std::array<Variant, 12>>& TableDons::donsDeLigne(db::Database& regles, const QString& table,
                                                                     const QString& nom) {
    auto it = lignes_.find({table, nom});
    if (it != lignes_.end()) return it->second;
    QStringList colonnes;
    for (int i = 1; i <= 12; ++i)
        colonnes << QStringLiteral("don_%1").arg(i);
    auto rs = regles.openRecordset(
        QStringLiteral("select %1 from %2 where %2 = ?").arg(colonnes.join(u','), table), {Variant(nom)});
    std::vector<std::array<Variant, 12>> lignes;
    for (; !rs->eof(); rs->moveNext()) {
        std::array<Variant, 12> l;
        for (int i = 0; i < 12; ++i)
            l[std::size_t(i)] = rs->field(i);
        lignes.push_back(std::move(l));
    }
    return lignes_.emplace(std::make_pair(table, nom), std::move(lignes)).first->second;
}

TableDons& tableDons(db::Database& regles) {
    static Retenue<TableDons> retenue;
    return retenue.pour(regles, [&regles] { return TableDons(regles); });
}

} // namespace skills
