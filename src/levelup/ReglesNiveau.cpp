#include "levelup/ReglesNiveau.h"

#include "records/InfoClasse.h"
#include "records/ProprietesSorts.h"

namespace levelup {

RechercheClasse rechercheClasse(db::Database& BaseRegles) {
    return [&BaseRegles](const QString& classe, int niveau) -> std::optional<ClasseRegles> {
        records::InfoClasse info;
        if (!records::RetrouveClasse(BaseRegles, info, classe, int16_t(niveau))) return std::nullopt;
        return ClasseRegles{info.CompetenceNiveauSupp, info.BonusIntelligence,
                            records::EstTypeCreature(classe), records::EstLanceurSort(BaseRegles, classe)};
    };
}

} // namespace levelup
