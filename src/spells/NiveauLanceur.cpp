#include "spells/NiveauLanceur.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "spells/ConstructionPage.h"

namespace spells {

namespace {

using vb::add16;
using vb::sub16;

int16_t niveauClasse(const ConstructionPage& p, const char16_t* classe) {
    return records::NiveauClasse(p.f.InfoPerso, QString::fromUtf16(classe));
}

bool parmi(const QString& c, std::initializer_list<const char16_t*> noms) {
    for (const char16_t* n : noms)
        if (c == QString::fromUtf16(n)) return true;
    return false;
}

} // namespace

int16_t niveauLanceur(const ConstructionPage& p, const QString& C, int16_t L) {
    const int16_t total = p.f.InfoPerso.NiveauTotal;
    int16_t B = 0;
    for (const LigneDon& d : p.dons) {
        if (d.nom == QStringLiteral("Niveau de lanceur de sorts virtuel"))
            B = add16(B,
                      int16_t(vb::intFloor((niveauClasse(p, u"Adepte de l'étoile verdoyante") + 1) / 2.0)));
        else if (d.nom == QStringLiteral("Sang draconique") && C == QStringLiteral("Ensorceleur"))
            B = add16(B, niveauClasse(p, u"Parangon demi dragon"));
    }
    for (const LigneDon& d : p.dons)
        if (d.nom == QStringLiteral("Lanceur de sorts polyvalent") && d.parametre == C)
            B = add16(B, records::Minimum(vb::Variant(int16_t(4)), vb::Variant(sub16(total, add16(L, B)))));
    // The hierophant's levels stack with divine casting only, never with arcane or racial casting.
    const bool divin = records::TypeMagieClasse(records::ListeSort(p.BaseRegles, C)) == QStringLiteral("Divin");
    for (const LigneDon& d : p.dons)
        if ((d.nom == QStringLiteral("Grand arcane") && d.parametre == QStringLiteral("Puissance magique")) ||
            (divin && d.nom == QStringLiteral("Niveau de lanceur de sort +1")))
            B = add16(B, 1);

    if (C == QStringLiteral("Accord sublime"))
        B = add16(B, records::Maximum(vb::Variant(niveauClasse(p, u"Barde")),
                                      vb::Variant(niveauClasse(p, u"Ensorceleur"))));
    else if (parmi(C, {u"Barde", u"Ensorceleur"}))
        B = add16(B, niveauClasse(p, u"Accord sublime"));
    else if (C == QStringLiteral("Mage tyrannœil"))
        B = L;
    else if (C == QStringLiteral("Duergar"))
        B = add16(B, records::Maximum(vb::Variant(int16_t(2)), vb::Variant(sub16(vb::mul16(2, total), 1))));
    else if (parmi(C, {u"Barghest", u"Barghest noble", u"Githzerai", u"Githyanki"}))
        B = add16(B, sub16(total, L));
    else if (parmi(C, {u"Aasimar", u"Drow", u"Tieffelin", u"Gnome du chaos", u"Svirfnebelin"}))
        B = add16(B, sub16(total, 1));

    const QString capitales = vb::ucase(C);
    if (parmi(capitales, {u"PALADIN", u"RODEUR", u"KLEPTOMAGE", u"TOURMENTEUR"}))
        L = int16_t(vb::intFloor(L / 2.0));
    return add16(L, B);
}

void lignePortee(ConstructionPage& p, const QString& classe, int16_t N) {
    const QStringList cellules{classe,
                               QString::number(N),
                               QString::number(p.plusGrandTotal),
                               QString::number(int(vb::intFloor(N / 2.0)) + 5),
                               QString::number(add16(vb::mul16(N, 2), 20)),
                               QString::number(add16(vb::mul16(N, 8), 80)),
                               QString::number(p.dernierNiveau)};
    p.f.vsPortee().AddItem(cellules.join(u'\t'));
}

} // namespace spells
