#include "tools/TablesVille.h"

#include <array>
#include <limits>

namespace tools {

namespace {

const TailleVille Tailles[] = {
    {80, u"Lieu dit", 40, 2, 2.5, 0.05, 0.95, 1, -1, -3},
    {400, u"Hameau", 100, 5, 3, 0.1, 0.9, 1, 0, -2},
    {900, u"Village", 200, 10, 3.7, 0.2, 0.8, 1, 1, -1},
    {2000, u"Bourg", 800, 40, 4.5, 0.3, 0.7, 1, 2, 0},
    {5000, u"Ville", 3000, 150, 5.5, 0.4, 0.6, 1, 3, 3},
    {12000, u"Grande ville", 15000, 750, 6.7, 0.5, 0.5, 2, 4, 6},
    {25000, u"Cité", 40000, 2000, 8.2, 0.65, 0.35, 3, 5, 9},
    {std::numeric_limits<int32_t>::max(), u"Métropole", 100000, 5000, 10, 0.8, 0.2, 4, 6, 12},
};

const int32_t BornesInstances[] = {80, 400, 900, 2000, 5000, 12000, 25000};

const Part Niveau1[] = {
    {u"Gens du peuple : ", 0.91}, {u"Homme d'armes : ", 0.05}, {u"Expert : ", 0.03},
    {u"Adepte : ", 0.005},        {u"Noble : ", 0.005},
};

const Part Isolee[] = {
    {u"Humains : ", 0.96}, {u"Halfelins : ", 0.02}, {u"Elfes : ", 0.01}, {u"Autres races : ", 0.01}};
const Part Ouverte[] = {{u"Humains : ", 0.79},    {u"Halfelins : ", 0.09}, {u"Elfes : ", 0.05},
                        {u"Nains : ", 0.03},      {u"Gnomes : ", 0.02},    {u"Demi-elfes : ", 0.01},
                        {u"Demi-orques : ", 0.01}};
const Part Integree[] = {{u"Humains : ", 0.37},    {u"Halfelins : ", 0.2}, {u"Elfes : ", 0.18},
                         {u"Nains : ", 0.1},       {u"Gnomes : ", 0.07},   {u"Demi-elfes : ", 0.05},
                         {u"Demi-orques : ", 0.03}};

} // namespace

const TailleVille& tailleVille(int32_t population) {
    for (const TailleVille& t : Tailles)
        if (population <= t.borne) return t;
    return Tailles[std::size(Tailles) - 1];
}

std::span<const int32_t> bornesInstances() {
    return BornesInstances;
}

std::span<const ClassePNJ> classesPNJ() {
    static const std::array<ClassePNJ, 16> classes = {{
        {QStringLiteral("Adepte"), 1, 6},
        {QStringLiteral("Barbare"), 1, 4},
        {QStringLiteral("Barde"), 1, 6},
        {QStringLiteral("Druide"), 1, 6},
        {QStringLiteral("Ensorceleur"), 1, 4},
        {QStringLiteral("Expert"), 3, 4},
        {QStringLiteral("Gens du peuple"), 4, 4},
        {QStringLiteral("Guerrier"), 1, 8},
        {QStringLiteral("Homme d'armes"), 2, 4},
        {QStringLiteral("Magicien"), 1, 4},
        {QStringLiteral("Moine"), 1, 4},
        {QStringLiteral("Noble"), 1, 4},
        {QStringLiteral("Paladin"), 1, 3},
        {QStringLiteral("Prêtre"), 1, 6},
        {QStringLiteral("Rôdeur"), 1, 3},
        {QStringLiteral("Roublard"), 1, 8},
    }};
    return classes;
}

bool estClasseNiveau1(const QString& classe) {
    for (const char16_t* nom : {u"Adepte", u"Expert", u"Gens du peuple", u"Homme d'armes", u"Noble"})
        if (classe == QString::fromUtf16(nom)) return true;
    return false;
}

std::span<const Part> partsNiveau1() {
    return Niveau1;
}

std::span<const Part> melangeRaces(const QString& type) {
    if (type == QStringLiteral("Isolée")) return Isolee;
    if (type == QStringLiteral("Ouverte")) return Ouverte;
    if (type == QStringLiteral("Intégrée")) return Integree;
    return {};
}

QString alignementDe(int16_t d100) {
    struct Borne {
        int16_t jusqua;
        const char16_t* alignement;
    };
    static const Borne bornes[] = {{35, u"Loyal bon"},     {39, u"Neutre bon"},    {41, u"Chaotique bon"},
                                   {61, u"Loyal neutre"},  {63, u"Neutre"},        {64, u"Chaotique neutre"},
                                   {90, u"Loyal mauvais"}, {98, u"Neutre mauvais"}};
    for (const Borne& b : bornes)
        if (d100 <= b.jusqua) return QString::fromUtf16(b.alignement);
    return QStringLiteral("Chaotique mauvais");
}

QString genreInstance(int16_t jet) {
    if (jet <= 13) return QStringLiteral("Traditionnel");
    if (jet <= 18) return QStringLiteral("Inhabituel");
    return QStringLiteral("Magique");
}

} // namespace tools
