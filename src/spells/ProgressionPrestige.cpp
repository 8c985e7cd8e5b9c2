#include "spells/ProgressionPrestige.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/ProprietesSorts.h"
#include "records/Retenue.h"
#include "sheet/frmFichePerso.h"
#include "spells/ConstructionPage.h"
#include "spells/LanceursRaciaux.h"

#include <QHash>
#include <optional>

namespace spells {

void colonnesDomaines(ConstructionPage& p) {
    const QString& R = p.demandee;
    if (R != QStringLiteral("Prêtre") && R != QStringLiteral("Prêtre cloîtré") &&
        R != QStringLiteral("Croisé divin") && R.compare(QStringLiteral("DRUIDE"), Qt::CaseInsensitive) != 0)
        return;
    // Every box asks again: the domains and the table's columns are the same throughout a build.
    if (!p.colonnesDomaines) {
        const auto& d = p.f.InfoPerso.Domaine;
        std::vector<QString> colonnes;
        const int16_t nombre = records::ListeColonnesSort(p.BaseRegles, colonnes, true, d(1), d(2), d(3), d(4));
        p.colonnesDomaines.emplace(std::move(colonnes), nombre);
    }
    p.ColonnesClasse = p.colonnesDomaines->first;
    p.nbColonnesClasse = p.colonnesDomaines->second;
}

namespace {

// The sums a master class draws from another class up to a level, looked up by the boxes at every build and
// kept while the rules database holds the same content (its mark).
struct Sommes {
    bool vide = true;
    vb::Variant points, bonus, autre;
};
using SommesPrestige = QHash<QString, Sommes>; // by master, class and level

std::shared_ptr<SommesPrestige> sommesPrestige(db::Database& regles) {
    static records::Retenue<SommesPrestige> sommes;
    return sommes.pour(regles, [] { return SommesPrestige{}; });
}

void classeMaitre(ConstructionPage& p, CaseLanceur& c) {
    const std::optional<vb::Variant> ligne =
        records::ColonneClasse(p.BaseRegles, c.classe, QStringLiteral("ClasseMaitre"));
    // A class box naming no class of the rules stops the build, as the page cannot tell what it casts.
    if (!ligne) vb::raise(db::err::NoCurrentRecord, db::errorDescription(db::err::NoCurrentRecord));
    const vb::Variant maitre = *ligne;
    if (c.classe == p.demandee) {
        if (maitre.isNull()) vb::raise(vb::err::InvalidUseOfNull);
        p.demandee = maitre.textOr();
    }
    if (!maitre.textOr().isEmpty() && !p.presente(c.classe)) c.classe = maitre.textOr();
}

void prestige(ConstructionPage& p, CaseLanceur& c) {
    const QString M = c.classe == QStringLiteral("Prêtre cloîtré") ? QStringLiteral("Prêtre") : c.classe;
    bool bloquee = false;
    for (const LigneDon& d : p.dons)
        bloquee = bloquee || (d.nom == QStringLiteral("Bloque progression") && d.parametre == c.classe);
    const std::shared_ptr<SommesPrestige> tenues = sommesPrestige(p.BaseRegles);
    SommesPrestige& sommes = *tenues;
    for (int j = 0; j < ConstructionPage::NombreCases; ++j) {
        const QString E = p.texteCase(j);
        if (E.isEmpty() || M.isEmpty()) continue; // matches no row
        const int16_t niveau = p.niveauCase(j);
        const QString cle = M + QChar(u'\x1f') + E + QChar(u'\x1f') + QString::number(niveau);
        auto it = sommes.constFind(cle);
        if (it == sommes.constEnd()) {
            auto rs = p.BaseRegles.openRecordset(
                QStringLiteral(
                    "SELECT sum(point), sum(BonusDeSort), sum(SortAutreEnPlus) FROM ClasseCorrespondanceMagie "
                    "WHERE classeMaitre = ? AND classeEsclave = ? AND niveau <= ?"),
                {vb::Variant(M), vb::Variant(E), vb::Variant(niveau)});
            Sommes lues;
            if (!rs->eof()) lues = {false, rs->field(0), rs->field(1), rs->field(2)};
            rs->close();
            it = sommes.insert(cle, lues);
        }
        if (it->vide) continue;
        const vb::Variant& points = it->points;
        if (!bloquee && !points.isNull()) c.niveau = vb::add16(c.niveau, points.toInteger());
        // A class the player keeps out of the progression gets none of its bonus spells either.
        if (!bloquee && !it->bonus.isNull() && it->bonus.toInteger() != 0)
            c.sortsEnBonus.emplace_back(E, it->bonus.toInteger());
        if (!it->autre.isNull()) {
            // The list keeps one empty element after its names.
            p.ColonnesClasse.resize(std::size_t(p.nbColonnesClasse) + 2);
            p.ColonnesClasse[std::size_t(p.nbColonnesClasse)] = E;
            p.nbColonnesClasse = vb::add16(p.nbColonnesClasse, 1);
            p.listePrestige = true;
        }
    }
}

} // namespace

int16_t progressionPrestige(ConstructionPage& p, CaseLanceur& c) {
    if (!c.classe.isEmpty()) classeMaitre(p, c);
    prestige(p, c);
    for (const LigneDon& d : p.dons)
        if (d.nom == QStringLiteral("Malus NLS")) {
            if (p.f.InfoRace.Race != c.classe && c.niveau != 0)
                c.niveau = vb::sub16(c.niveau, vb::roundToInteger(vb::writtenNumber(d.parametre)));
            break;
        }
    return c.niveau <= 20 ? c.niveau : int16_t(20);
}

} // namespace spells
