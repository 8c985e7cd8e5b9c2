#include "spells/ProgressionPrestige.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "spells/ConstructionPage.h"
#include "spells/LanceursRaciaux.h"

namespace spells {

void colonnesDomaines(ConstructionPage& p) {
    const QString& R = p.demandee;
    if (R != QStringLiteral("Prêtre") && R != QStringLiteral("Prêtre cloîtré") &&
        R != QStringLiteral("Croisé divin") && R.compare(QStringLiteral("DRUIDE"), Qt::CaseInsensitive) != 0)
        return;
    const auto& d = p.f.InfoPerso.Domaine;
    p.nbColonnesClasse =
        records::ListeColonnesSort(p.BaseRegles, p.ColonnesClasse, true, d(1), d(2), d(3), d(4));
}

namespace {

void classeMaitre(ConstructionPage& p, CaseLanceur& c) {
    auto rs = p.BaseRegles.openTable(QStringLiteral("Classe"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(c.classe)});
    // A class box naming no class of the rules stops the build, as the page cannot tell what it casts.
    if (rs->noMatch()) vb::raise(db::err::NoCurrentRecord, db::errorDescription(db::err::NoCurrentRecord));
    const vb::Variant maitre = rs->field(QStringLiteral("ClasseMaitre"));
    rs->close();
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
    for (int j = 0; j < ConstructionPage::NombreCases; ++j) {
        const QString E = p.texteCase(j);
        if (E.isEmpty() || M.isEmpty()) continue; // matches no row
        auto rs = p.BaseRegles.openRecordset(
            QStringLiteral(
                "SELECT sum(point), sum(BonusDeSort), sum(SortAutreEnPlus) FROM ClasseCorrespondanceMagie "
                "WHERE classeMaitre = ? AND classeEsclave = ? AND niveau <= ?"),
            {vb::Variant(M), vb::Variant(E), vb::Variant(p.niveauCase(j))});
        if (rs->eof()) continue;
        const vb::Variant points = rs->field(0);
        if (!bloquee && !points.isNull()) c.niveau = vb::add16(c.niveau, points.toInteger());
        if (!rs->field(2).isNull()) {
            // The list keeps one empty element after its names.
            p.ColonnesClasse.resize(std::size_t(p.nbColonnesClasse) + 2);
            p.ColonnesClasse[std::size_t(p.nbColonnesClasse)] = E;
            p.nbColonnesClasse = vb::add16(p.nbColonnesClasse, 1);
            p.listePrestige = true;
        }
        rs->close();
    }
}

} // namespace

int16_t progressionPrestige(ConstructionPage& p, CaseLanceur& c) {
    if (!c.classe.isEmpty()) classeMaitre(p, c);
    prestige(p, c);
    for (const LigneDon& d : p.dons)
        if (d.nom == QStringLiteral("Malus NLS")) {
            if (p.f.InfoRace.Race != c.classe && c.niveau != 0)
                c.niveau = vb::sub16(c.niveau, vb::roundToInteger(vb::leadingNumber(d.parametre)));
            break;
        }
    return c.niveau <= 20 ? c.niveau : int16_t(20);
}

} // namespace spells
