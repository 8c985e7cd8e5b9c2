#include "equipment/GroupesPlaces.h"

#include "platform/vb/Strings.h"
#include "records/PlacesCorps.h"
#include "rules/ClassesArmes.h"

#include <array>
#include <initializer_list>

namespace equipment {

namespace {

constexpr std::array<const char16_t*, 16> Libelles{
    u"Arme Principale", u"Armure/Vêtement", u"Arme Secondaire", u"Anneaux gauche", u"Amulette",
    u"Anneaux droit",   u"Bouclier",        u"Casque",          u"Cape",           u"Gants",
    u"Ceinture",        u"Projectiles",     u"Bracelet",        u"Bottes",         u"Gilet/Veste",
    u"Lunettes"};

// Read row by row from the top: 0 1 2 / 6 7 8 / 3 4 5 / 9 10 11 / ... / 18 19 20.
constexpr std::array<int, records::NombrePlaces> RangPlace{0,  1,  2,  6,  7,  8,  3,  4,  5,  9, 10,
                                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

bool parmi(const QString& g, std::initializer_list<const char16_t*> groupes) {
    for (const char16_t* n : groupes)
        if (g == rules::EnCapitales(n)) return true;
    return false;
}

} // namespace

QString LibellePlace(int i) {
    if (i >= 0 && i < int(Libelles.size())) return QString::fromUtf16(Libelles[std::size_t(i)]);
    return QStringLiteral("Divers ") + QString::number(i - 15);
}

int LignePlace(int i) {
    return RangPlace[std::size_t(i)] / 3;
}
int ColonnePlace(int i) {
    return RangPlace[std::size_t(i)] % 3;
}

bool AccepteSurPlace(int i, const QString& groupe) {
    const QString g = vb::ucase(groupe);
    // Wands, rods, potions and staves go anywhere.
    if (parmi(g, {u"Baguette", u"Sceptre", u"Potion", u"Bâton"})) return true;
    switch (i) {
    case 0:
    case 2:
        return rules::EstArme(groupe);
    case 1:
        return parmi(g, {u"Armure", u"Vetement", u"Robe"});
    case 3:
    case 5:
        return parmi(g, {u"Anneau"});
    case 4:
        return parmi(g, {u"Amulette", u"Broche", u"Médaillon", u"Collier", u"Charme", u"Scarabée"});
    case 6:
        return parmi(g, {u"Ecu", u"Pavois", u"Targe", u"Rondache"});
    case 7:
        return parmi(g, {u"Casque", u"Heaume", u"Bandeau", u"Couronne", u"Phylactère"});
    case 8:
        return parmi(g, {u"Cape", u"Echarpe", u"Manteau"});
    case 9:
        return parmi(g, {u"Gants", u"Gantelet"});
    case 10:
        return parmi(g, {u"Ceinture", u"Ceinturon"});
    case 11:
        return rules::TypeMunition(groupe) != 0;
    case 12:
        return parmi(g, {u"Bracelet"});
    case 13:
        return parmi(g, {u"Bottes", u"Chaussons"});
    case 14:
        return parmi(g, {u"Gilet", u"Veste", u"Chemise", u"Chasuble"});
    case 15:
        return parmi(g, {u"Lunettes"});
    default:
        return i > 15 && i < records::NombrePlaces &&
               parmi(g, {u"Divers", u"Matériel de classe", u"Matériel d’aventurier"});
    }
}

} // namespace equipment
