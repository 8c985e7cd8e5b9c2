#include "shell/ListePersonnages.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"

namespace shell {

void parcoursPersonnages(db::Database& base, const std::function<void(const ResumePersonnage&)>& recoit) {
    // A Null exclusion flag (a Boolean field can hold none in the original store) counts as not excluded.
    // Read as the loop goes: there can be thousands of characters, and the loop writes nothing.
    auto rs = base.openForwardOnly(QStringLiteral(
        "SELECT nom, race, niv_1, niv_2, niv_3, niv_4, niv_5, niv_6, niv_7, niv_8, classe_1, classe_2, "
        "classe_3, classe_4, classe_5, classe_6, classe_7, classe_8 FROM personnage "
        "WHERE exclu = 0 OR exclu IS NULL ORDER BY nom"));
    for (; !rs->eof(); rs->moveNext()) {
        int16_t niveaux[8];
        for (int i = 0; i < 8; ++i) {
            const vb::Variant v = rs->field(2 + i);
            niveaux[i] = v.isNull() ? int16_t(0) : v.toInteger();
        }
        ResumePersonnage p{rs->field(0).textOr(), rs->field(1).textOr(), niveaux[0], rs->field(10).textOr()};
        int16_t meilleur = niveaux[0];
        for (int i = 1; i < 8; ++i) {
            if (niveaux[i] > meilleur) {
                p.classe = rs->field(10 + i).textOr();
                meilleur = niveaux[i];
            }
            p.niveau = vb::add16(p.niveau, niveaux[i]);
        }
        recoit(p);
    }
    rs->close();
}

std::vector<ResumePersonnage> listePersonnages(db::Database& base) {
    std::vector<ResumePersonnage> r;
    parcoursPersonnages(base, [&r](const ResumePersonnage& p) { r.push_back(p); });
    return r;
}

} // namespace shell
