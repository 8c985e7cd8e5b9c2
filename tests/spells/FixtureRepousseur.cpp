#include "spells/FixtureRepousseur.h"

namespace testsorts {

void Repousseur::SetUp() {
    Sorts::SetUp();
    for (int n = 1; n <= 22; ++n)
        parJour(QStringLiteral("Prêtre"), n, {3, 1});
    bonus(0, {0});
    bonus(2, {0, 1});
    f().InfoPerso.Race = QStringLiteral("Humain");
    f().InfoRace.Race = QStringLiteral("Humain");
    f().InfoPerso.Alignement = QStringLiteral("Neutre Bon");
    carac(QStringLiteral("Sag"), 10);
    carac(QStringLiteral("Cha"), 14);
    for (int i : {0, 1}) {
        f().vsComp(i).setRows(20);
        f().vsComp(i).setCols(10);
    }
}

void Repousseur::domaines(std::initializer_list<const char16_t*> noms) {
    int k = 1;
    for (const char16_t* n : noms)
        f().InfoPerso.Domaine(k++) = QString::fromUtf16(n);
}

} // namespace testsorts
