#include "rules/Tailles.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "rules/ClassesArmes.h"
#include "rules/FicheCombat.h"

#include <array>
#include <cmath>

namespace rules {

namespace {

// The ten sizes from smallest to largest; the tables below follow this order.
const std::array<QString, 10>& tailles() {
    static const std::array<QString, 10> t = {QStringLiteral("Infime"),      QStringLiteral("Minuscule"),
                                              QStringLiteral("Très petite"), QStringLiteral("Petite"),
                                              QStringLiteral("Moyenne"),     QStringLiteral("Grande"),
                                              QStringLiteral("Très grande"), QStringLiteral("Gigantesque"),
                                              QStringLiteral("Colossale"),   QStringLiteral("Colossale+")};
    return t;
}

// Position in the size order, -1 for a text that is no size name (case and accents count).
int rangTaille(const QString& taille) {
    const auto& t = tailles();
    for (int i = 0; i < int(t.size()); ++i)
        if (t[i] == taille) return i;
    return -1;
}

constexpr std::array<int16_t, 10> kModifTaille = {8, 4, 2, 1, 0, -1, -2, -4, -8, -8};
constexpr std::array<int16_t, 10> kModifLutte = {-16, -12, -8, -4, 0, 4, 8, 12, 16, 16};
constexpr std::array<double, 10> kChargeBipede = {0.125, 0.25, 0.5, 0.75, 1, 2, 4, 8, 16, 16};
constexpr std::array<double, 10> kChargeQuadrupede = {0.25, 0.5, 0.75, 1, 1.5, 3, 6, 12, 24, 24};
constexpr std::array<double, 10> kPoids = {0.1, 0.1, 0.1, 0.5, 1, 2, 5, 8, 12, 12};

struct Charges {
    double legere, moyenne, lourde;
};
// Medium biped, Strength 1 to 29.
constexpr std::array<Charges, 29> kCharges = {{
    {1.5, 3, 5},       {3, 6.5, 10},      {5, 10, 15},     {6.5, 13, 20},     {8, 16.5, 25},
    {10, 20, 30},      {11.5, 23, 35},    {13, 26.5, 40},  {15, 30, 45},      {17.5, 33, 50},
    {19, 38, 57.5},    {21.5, 43, 65},    {25, 50, 75},    {29, 58, 87.5},    {33, 66.5, 100},
    {38, 76.5, 115},   {43, 86.5, 130},   {50, 100, 150},  {58, 116.5, 175},  {66.5, 133, 200},
    {76.5, 153, 230},  {86.5, 173, 260},  {100, 200, 300}, {116.5, 233, 350}, {133, 266.5, 400},
    {153, 306.5, 460}, {173, 346.5, 520}, {200, 400, 600}, {233, 466.5, 700},
}};

} // namespace

int16_t ModifTaille(const QString& taille) {
    const int r = rangTaille(taille);
    return r < 0 ? 0 : kModifTaille[r];
}

int16_t ModifTailleLutte(const QString& taille) {
    const int r = rangTaille(taille);
    return r < 0 ? 0 : kModifLutte[r];
}

int16_t ModifTailleDiscretion(const QString& taille, const vb::Variant&) {
    return int16_t(-ModifTailleLutte(taille));
}

void CalculCharge(FicheCombat& fiche, int16_t quadrupede, const QString& taille, int16_t force) {
    const int r = rangTaille(taille);
    double facteur = 0;
    if (r >= 0 && quadrupede == 0)
        facteur = kChargeBipede[r];
    else if (r >= 0 && quadrupede == -1)
        facteur = kChargeQuadrupede[r];

    // Beyond the table, each further ten points of Strength multiply the row ten points below by four.
    int f = force;
    while (f >= 30) {
        f -= 10;
        facteur *= 4;
    }
    Charges c{0, 0, 0};
    if (f >= 1 && f <= 29) c = kCharges[f - 1];
    // Past a Strength of about 5000 the loads leave the range of a double.
    for (double charge : {c.legere * facteur, c.moyenne * facteur, c.lourde * facteur})
        if (!std::isfinite(charge)) vb::raise(vb::err::Overflow);

    fiche.fldnCharge(0).setText(vb::numberToText(c.legere * facteur));
    fiche.fldnCharge(1).setText(vb::numberToText(c.moyenne * facteur));
    fiche.fldnCharge(2).setText(vb::numberToText(c.lourde * facteur));
}

int RangPoids(const QString& taille, const ui::Grille& grilleDons) {
    int r = rangTaille(taille);
    const int colossale = rangTaille(QStringLiteral("Colossale"));
    for (int i = 0; i < grilleDons.Rows(); ++i) {
        // "Colossale+" and unknown texts do not move; "Colossale" is the top of this climb.
        if (grilleDons.TextMatrix(i, 6) == QStringLiteral("Puissante carrure") && r >= 0 && r < colossale)
            ++r;
    }
    return r;
}

double PoidsSelonRang(int rang, double poids, const vb::Variant& typeObjet) {
    if (typeObjet.isNull()) return 0;
    const QString type = typeObjet.textOr();
    double facteur = 1;
    if (type == QStringLiteral("Armure") || EstArme(type) || EstBouclier(type))
        facteur = rang < 0 ? 1 : kPoids[rang];
    return poids * facteur;
}

double PoidsSelonTaille(const QString& taille, double poids, const vb::Variant& typeObjet,
                        const ui::Grille& grilleDons) {
    if (typeObjet.isNull()) return 0;
    return PoidsSelonRang(RangPoids(taille, grilleDons), poids, typeObjet);
}

} // namespace rules
