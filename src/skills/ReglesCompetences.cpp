// The skills grid's rules, read once per recomputation.
#include "skills/ReglesCompetences.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "records/InfoClasse.h"

#include <QSet>

namespace skills {

using vb::Variant;

namespace {

std::vector<ModificateurCompetence> modificateurs(db::Database& regles, const QString& requete,
                                                  const QString& cle, bool texte) {
    std::vector<ModificateurCompetence> lignes;
    auto rs = regles.openRecordset(requete, {Variant(cle)});
    for (; !rs->eof(); rs->moveNext())
        lignes.push_back({rs->field(0).textOr(), rs->field(1), texte ? rs->field(2) : Variant::null()});
    return lignes;
}

} // namespace

ReglesCompetences::ReglesCompetences(db::Database& regles, const std::vector<QString>& classes,
                                     const QString& race) {
    // Only the columns read: the table also holds every skill's long description texts.
    QString colonnes =
        QStringLiteral("nom, carac1, innee, PenaliteArmure, synergie_comp, synergie_don, indexalpha, \"n°\"");
    std::vector<int> colonneClasse;
    bool typeCreature = false;
    for (const QString& classe : classes) {
        if (records::EstTypeCreature(classe)) {
            colonneClasse.push_back(-1);
            typeCreature = true;
            continue;
        }
        if (!regles.fieldExists(QStringLiteral("Competence"), classe))
            vb::raise(db::err::ItemNotFound, db::errorDescription(db::err::ItemNotFound, classe));
        colonneClasse.push_back(8 + int(colonneClasse.size()));
        colonnes += QStringLiteral(", ") + db::identifiantSql(classe);
    }
    QSet<QString> listees; // the race's skills, folded as the table's key compares them
    if (typeCreature) {
        auto rs = regles.openRecordset(QStringLiteral("select competence from RaceCompetence where race = ?"),
                                       {Variant(race)});
        for (; !rs->eof(); rs->moveNext())
            listees.insert(rs->field(0).textOr().toCaseFolded());
    }
    auto rs = regles.openRecordset(QStringLiteral("select ") + colonnes +
                                   QStringLiteral(" from Competence order by nom"));
    for (; !rs->eof(); rs->moveNext()) {
        RegleCompetence r;
        r.nom = rs->field(0).textOr();
        r.carac1 = rs->field(1).textOr();
        r.formation = rs->field(2).textOr() == u"N";
        r.penalite = rs->field(3).toBool();
        r.synergieComp = rs->field(4);
        r.synergieDon = rs->field(5);
        r.indexalpha = rs->field(6);
        r.numero = rs->field(7);
        for (int c : colonneClasse) {
            if (c < 0) {
                r.valeursClasses.push_back(listees.contains(r.nom.toCaseFolded()) ? 1 : 0);
                continue;
            }
            const Variant v = rs->field(c);
            r.valeursClasses.push_back((v.isNull() || v.isEmpty()) ? int16_t(0) : v.toInteger());
        }
        lignes_.push_back(std::move(r));
    }
}

const RegleCompetence* ReglesCompetences::cherche(const QString& nom, int indice) const {
    if (indice >= 0 && indice < int(lignes_.size()) &&
        db::jetCompare(lignes_[std::size_t(indice)].nom, nom) == 0)
        return &lignes_[std::size_t(indice)];
    for (const RegleCompetence& r : lignes_)
        if (db::jetCompare(r.nom, nom) == 0) return &r;
    return nullptr;
}

std::vector<ModificateurCompetence> LignesRaceCompetence(db::Database& regles, const QString& race) {
    return modificateurs(regles,
                         QStringLiteral("select competence, modif, Texte from RaceCompetence where race = ?"),
                         race, true);
}

std::vector<ModificateurCompetence> LignesArchetypeCompetence(db::Database& regles,
                                                              const QString& archetype) {
    return modificateurs(
        regles, QStringLiteral("select competence, modif from ArchetypeCompetence where archetype = ?"),
        archetype, false);
}

const ModificateurCompetence* cherche(const std::vector<ModificateurCompetence>& lignes,
                                      const QString& competence) {
    for (const ModificateurCompetence& l : lignes)
        if (db::jetCompare(l.competence, competence) == 0) return &l;
    return nullptr;
}

} // namespace skills
