// Race and template feats: the twelve feat columns of the character's race and template rows.
#include "sheet/frmFichePerso.h"
#include "skills/ConstructionDons.h"
#include "skills/GrilleDon.h"

namespace skills {

namespace {

void donsDeLigne(ConstructionDons& c, const QString& table, const QString& nom, int16_t ordre,
                 const QString& etiquette) {
    QStringList colonnes;
    for (int i = 1; i <= 12; ++i)
        colonnes << QStringLiteral("don_%1").arg(i);
    auto rs = c.regles.openRecordset(
        QStringLiteral("select %1 from %2 where %2 = ?").arg(colonnes.join(u','), table), {vb::Variant(nom)});
    while (!rs->eof()) {
        for (int i = 1; i <= 12; ++i)
            if (c.trouveDon(rs->field(QStringLiteral("DON_") + QString::number(i))))
                c.ajouteLigne(QString(), nom, QString(), vb::Variant(ordre), etiquette, true);
        rs->moveNext();
    }
    rs->close();
}

} // namespace

void DonsRaceEtArchetype(ConstructionDons& c) {
    const records::InfoPerso& p = c.fiche.InfoPerso;
    // Template feats sort above race feats, and both above every level row.
    donsDeLigne(c, QStringLiteral("race"), p.Race, 0, etiquette::race());
    donsDeLigne(c, QStringLiteral("archetype"), p.Archetype, -1, etiquette::archetype());
}

} // namespace skills
