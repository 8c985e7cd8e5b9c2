// Race and template feats: the twelve feat columns of the character's race and template rows.
#include "sheet/frmFichePerso.h"
#include "skills/ConstructionDons.h"
#include "skills/GrilleDon.h"

namespace skills {

namespace {

void donsDeLigne(ConstructionDons& c, const QString& table, const QString& nom, int16_t ordre,
                 const QString& etiquette) {
    for (const auto& ligne : c.dons->donsDeLigne(c.regles, table, nom))
        for (const vb::Variant& don : ligne)
            if (c.trouveDon(don)) {
                c.ajouteLigne(QString(), nom, QString(), vb::Variant(ordre), etiquette, true);
                // Stability or telepathy are class features of some classes; a race or template that grants
                // them makes them its own, as a class makes a racial trait its feature.
                c.changeGenre(QStringLiteral("Capacité de classe"), QStringLiteral("Capacité raciale"));
            }
}

} // namespace

void DonsRaceEtArchetype(ConstructionDons& c) {
    const records::InfoPerso& p = c.fiche.InfoPerso;
    // Template feats sort above race feats, and both above every level row.
    donsDeLigne(c, QStringLiteral("race"), p.Race, 0, etiquette::race());
    donsDeLigne(c, QStringLiteral("archetype"), p.Archetype, -1, etiquette::archetype());
}

} // namespace skills
