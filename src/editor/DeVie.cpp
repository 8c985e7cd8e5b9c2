#include "editor/DeVie.h"

#include <algorithm>

namespace editor {

int16_t DeVieArchetype(int16_t de, const QString& classe, const QString& archetype) {
    if (records::EstTypeCreature(classe)) {
        if (records::EstDemiDragon(archetype))
            de = int16_t(std::min(de + 2, 12));
        else if (archetype == QStringLiteral("Demi-fée"))
            de = 6;
    }
    if (records::EstArchetypeMortVivant(archetype)) de = 12;
    return de;
}

std::optional<int16_t> DeVieNiveau(db::Database& regles, const QString& classe, int16_t niveau,
                                   const QString& archetype, records::InfoClasse* info) {
    records::InfoClasse trouvee;
    if (!records::RetrouveClasse(regles, trouvee, classe, niveau)) return std::nullopt;
    if (info) *info = trouvee;
    return DeVieArchetype(trouvee.PointDeVie, trouvee.Classe, archetype);
}

} // namespace editor
