// The rules' feats as the feats grid reads them, kept while the rules database holds the same content.
#include "skills/TableDons.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "records/Retenue.h"

namespace skills {

using vb::Variant;

namespace {

constexpr const char16_t* NomsChamps[NombreChampsDon] = {
    u"Nom", u"Genre",   u"Categorie", u"Type",           u"Source",    u"Explication", u"Caracteristique",
    u"js",  u"pouvoir", u"tare",      u"supplementaire", u"Multiple"};

[[noreturn]] void colonneAbsente() {
    vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound));
}

} // namespace

const Variant& DonRegle::champ(ChampDon c) const {
    if (absents_ & (1u << c)) colonneAbsente();
    return valeurs_[std::size_t(c)];
}

TableDons::TableDons(db::Database& regles) {
    regles.openTable(QStringLiteral("Dons"))->setIndex(QStringLiteral("nom"));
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
            if (positions[std::size_t(c)] >= 0)
                d.valeurs_[std::size_t(c)] = rs->field(positions[std::size_t(c)]);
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

const std::vector<std::vector<Variant>>& TableDons::donsDeLigne(db::Database& regles, const QString& table,
                                                                const QString& nom) {
    auto it = lignes_.find({table, nom});
    if (it != lignes_.end()) return it->second;
    // Templates carry more feat columns than races: read every one the table has, in order.
    QStringList colonnes;
    for (int i = 1; regles.fieldExists(table, QStringLiteral("don_%1").arg(i)); ++i)
        colonnes << QStringLiteral("don_%1").arg(i);
    std::vector<std::vector<Variant>> lignes;
    if (!colonnes.isEmpty()) {
        auto rs = regles.openRecordset(
            QStringLiteral("select %1 from %2 where %2 = ?").arg(colonnes.join(u','), table), {Variant(nom)});
        for (; !rs->eof(); rs->moveNext()) {
            std::vector<Variant> l;
            l.reserve(std::size_t(colonnes.size()));
            for (int i = 0; i < colonnes.size(); ++i)
                l.push_back(rs->field(i));
            lignes.push_back(std::move(l));
        }
    }
    return lignes_.emplace(std::make_pair(table, nom), std::move(lignes)).first->second;
}

std::shared_ptr<TableDons> tableDons(db::Database& regles) {
    static records::Retenue<TableDons> retenue;
    return retenue.pour(regles, [&regles] { return TableDons(regles); });
}

} // namespace skills
