// The skills grid's rules, kept while the rules database holds the same content.
#include "skills/ReglesCompetences.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "records/InfoClasse.h"
#include "records/Retenue.h"

#include <QSet>
#include <map>

namespace skills {

using vb::Variant;

namespace {

// A ";"-separated list of the rules, with its closing ";" added when missing, cut into its pieces.
QStringList morceaux(const Variant& v) {
    // "Bluff;Fouille" becomes "Bluff;Fouille;", whose split ends in an empty piece that removeLast
    // drops. An empty text yields a single empty piece.
    QString s = v.textOr();
    if (!s.endsWith(u';')) s += u';';
    QStringList l = s.split(u';');
    l.removeLast();
    return l;
}

} // namespace

// What ReglesCompetences reads of the rules, each part read the first time a build asks for it.
struct TableCompetences {
    // Set only at the end of a complete read.
    bool lue = false;
    std::vector<RegleCompetence> lignes; // in name order
    std::vector<QString> cles;           // the collation's key of each name
    QHash<QString, int> parCle;          // the first row of each key
    // Maps a Competence rowid to its index in lignes, so that column reads can be aligned to the
    // name order.
    QHash<qint64, int> parRowid;
    // Node-based maps: a build keeps pointers to the entries while later ones are added.
    std::map<QString, bool> colonneExiste;            // by the class's spelling
    std::map<QString, std::vector<int16_t>> colonnes; // by the class's spelling, one value a row
    std::map<QString, std::vector<int16_t>> listees;  // by race: 1 for a skill the race lists
    std::map<QString, ModificateursCompetences> races, archetypes;

    // The read fills a local table and moves it in at the end. A query failing midway leaves the
    // members untouched and lue false, so the next call retries.
    void lit(db::Database& regles) {
        if (lue) return;
        // Only the columns read: the table also holds every skill's long description texts.
        auto rs = regles.openRecordset(QStringLiteral("select rowid, nom, carac1, innee, PenaliteArmure, "
                                                      "synergie_comp, synergie_don, indexalpha, \"n°\" "
                                                      "from Competence order by nom"));
        TableCompetences t;
        for (; !rs->eof(); rs->moveNext()) {
            RegleCompetence r;
            r.nom = rs->field(1).textOr();
            r.carac1 = rs->field(2).textOr();
            // A skill counts as needing training when innee is "N".
            r.formation = rs->field(3).textOr() == u"N";
            r.penalite = rs->field(4).toBool();
            if (const Variant v = rs->field(5); !v.isNull())
                for (const QString& morceau : morceaux(v))
                    r.synergiesCompetences << morceau.toUpper();
            if (const Variant v = rs->field(6); !v.isNull())
                for (const QString& morceau : morceaux(v)) {
                    // In "Gymnaste +2,2" the comma is at index 11, so c = 12: left(11) is the feat
                    // and mid(12) is "2". A piece without a comma (c = 0) or starting with one (c
                    // = 1) is dropped.
                    const int c = int(morceau.indexOf(u',')) + 1;
                    if (c >= 2) r.synergiesDons.emplace_back(morceau.left(c - 1), morceau.mid(c));
                }
            r.indexalpha = rs->field(7);
            r.numero = rs->field(8);
            const int ligne = int(t.lignes.size());
            t.parRowid.insert(qint64(rs->field(0).toDouble()), ligne);
            t.cles.push_back(db::jetCle(r.nom));
            // When two names share a collation key, the first in name order keeps it.
            if (!t.parCle.contains(t.cles.back())) t.parCle.insert(t.cles.back(), ligne);
            t.lignes.push_back(std::move(r));
        }
        lignes = std::move(t.lignes);
        cles = std::move(t.cles);
        parCle = std::move(t.parCle);
        parRowid = std::move(t.parRowid);
        lue = true;
    }

    // The answer of fieldExists is cached per class spelling, including a false one.
    bool existe(db::Database& regles, const QString& classe) {
        auto it = colonneExiste.find(classe);
        if (it == colonneExiste.end())
            it =
                colonneExiste.emplace(classe, regles.fieldExists(QStringLiteral("Competence"), classe)).first;
        return it->second;
    }

    // The values are aligned to lignes through parRowid, so lit must have run first. Unknown
    // rowids are skipped, and null or empty cells count 0.
    const std::vector<int16_t>& colonne(db::Database& regles, const QString& classe) {
        if (const auto it = colonnes.find(classe); it != colonnes.end()) return it->second;
        std::vector<int16_t> valeurs(lignes.size(), 0);
        auto rs = regles.openRecordset(QStringLiteral("select rowid, ") + db::identifiantSql(classe) +
                                       QStringLiteral(" from Competence"));
        for (; !rs->eof(); rs->moveNext()) {
            const auto ligne = parRowid.constFind(qint64(rs->field(0).toDouble()));
            if (ligne == parRowid.constEnd()) continue;
            const Variant v = rs->field(1);
            valeurs[std::size_t(*ligne)] = (v.isNull() || v.isEmpty()) ? int16_t(0) : v.toInteger();
        }
        return colonnes.emplace(classe, std::move(valeurs)).first->second;
    }

    // For a creature type: 1 for each skill the race lists, compared as the table's key compares them.
    // The race is read before the skills, as a failing read must come first.
    const std::vector<int16_t>& listeesRace(db::Database& regles, const QString& race) {
        if (const auto it = listees.find(race); it != listees.end()) return it->second;
        QSet<QString> noms;
        auto rs = regles.openRecordset(QStringLiteral("select competence from RaceCompetence where race = ?"),
                                       {Variant(race)});
        for (; !rs->eof(); rs->moveNext())
            noms.insert(rs->field(0).textOr().toCaseFolded());
        lit(regles);
        std::vector<int16_t> valeurs;
        valeurs.reserve(lignes.size());
        for (const RegleCompetence& r : lignes)
            valeurs.push_back(noms.contains(r.nom.toCaseFolded()) ? 1 : 0);
        return listees.emplace(race, std::move(valeurs)).first->second;
    }
};

namespace {

// One TableCompetences is shared per rules database, so every build reuses the maps already
// filled.
std::shared_ptr<TableCompetences> tableCompetences(db::Database& regles) {
    static records::Retenue<TableCompetences> retenue;
    return retenue.pour(regles, [] { return TableCompetences{}; });
}

// The rows of one race or template, read the first time a build asks for them.
const ModificateursCompetences& modificateurs(db::Database& regles,
                                              std::map<QString, ModificateursCompetences>& lues,
                                              const QString& requete, const QString& cle, bool texte) {
    // Results are cached per key, empty ones included. Without texte, the third value of each row
    // is null.
    if (const auto it = lues.find(cle); it != lues.end()) return it->second;
    std::vector<ModificateurCompetence> lignes;
    auto rs = regles.openRecordset(requete, {Variant(cle)});
    for (; !rs->eof(); rs->moveNext())
        lignes.push_back({rs->field(0).textOr(), rs->field(1), texte ? rs->field(2) : Variant::null()});
    return lues.emplace(cle, ModificateursCompetences(std::move(lignes))).first->second;
}

} // namespace

ModificateursCompetences::ModificateursCompetences(std::vector<ModificateurCompetence> lignes)
    : lignes_(std::move(lignes)) {
    // When several rows share a key, the first row keeps it.
    for (int i = 0; i < int(lignes_.size()); ++i) {
        const QString cle = db::jetCle(lignes_[std::size_t(i)].competence);
        if (!parCle_.contains(cle)) parCle_.insert(cle, i);
    }
}

const ModificateurCompetence* ModificateursCompetences::cherche(const QString& cle) const {
    const auto it = parCle_.constFind(cle);
    return it == parCle_.constEnd() ? nullptr : &lignes_[std::size_t(*it)];
}

ReglesCompetences::ReglesCompetences(db::Database& regles, const std::vector<QString>& classes,
                                     const QString& race)
    : regles_(regles), table_(tableCompetences(regles)) {
    // Creature types skip the column check and use the race's listed skills. Every other class
    // must exist as a Competence column, or ItemNotFound is raised before any skill is read.
    bool typeCreature = false;
    for (const QString& classe : classes) {
        if (records::EstTypeCreature(classe)) {
            typeCreature = true;
            continue;
        }
        if (!table_->existe(regles, classe))
            vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound, classe));
    }
    const std::vector<int16_t>* listees = typeCreature ? &table_->listeesRace(regles, race) : nullptr;
    table_->lit(regles);
    for (const QString& classe : classes)
        colonnes_.push_back(records::EstTypeCreature(classe) ? listees : &table_->colonne(regles, classe));
}

const std::vector<RegleCompetence>& ReglesCompetences::lignes() const {
    return table_->lignes;
}

// The row at indice is tried first, by exact name and then by key. Otherwise the first row of the
// key is returned, or null. An indice of -1 goes straight to the key lookup.
const RegleCompetence* ReglesCompetences::cherche(const QString& nom, int indice) const {
    const std::vector<RegleCompetence>& lignes = table_->lignes;
    const bool essai = indice >= 0 && indice < int(lignes.size());
    if (essai && lignes[std::size_t(indice)].nom == nom) return &lignes[std::size_t(indice)];
    const QString cle = db::jetCle(nom);
    if (essai && table_->cles[std::size_t(indice)] == cle) return &lignes[std::size_t(indice)];
    const auto it = table_->parCle.constFind(cle);
    return it == table_->parCle.constEnd() ? nullptr : &lignes[std::size_t(*it)];
}

// Reuses the stored key when row indice holds exactly this name, and otherwise computes it.
QString ReglesCompetences::cle(const QString& nom, int indice) const {
    if (indice >= 0 && indice < int(table_->lignes.size()) && table_->lignes[std::size_t(indice)].nom == nom)
        return table_->cles[std::size_t(indice)];
    return db::jetCle(nom);
}

// Race rows also read Texte, which ModificateursRaciaux appends to the notes; archetype rows have
// none.
const ModificateursCompetences& ReglesCompetences::race(const QString& race) const {
    return modificateurs(regles_, table_->races,
                         QStringLiteral("select competence, modif, Texte from RaceCompetence where race = ?"),
                         race, true);
}

const ModificateursCompetences& ReglesCompetences::archetype(const QString& archetype) const {
    return modificateurs(
        regles_, table_->archetypes,
        QStringLiteral("select competence, modif from ArchetypeCompetence where archetype = ?"), archetype,
        false);
}

} // namespace skills
