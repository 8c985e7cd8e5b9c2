#include "catalogue/ListesObjets.h"

namespace catalogue {

namespace {
QStringList liste(std::initializer_list<const char16_t*> textes) {
    QStringList r;
    for (const char16_t* t : textes)
        r.push_back(QString::fromUtf16(t));
    return r;
}
} // namespace

const QStringList& groupesObjets() {
    static const QStringList l = liste({
        u"Hoopak",
        u"Hoopak de jet",
        u"Epieu de jet",
        u"Gourdin de jet",
        u"Lance de jet",
        u"Javeline de jet",
        u"Marteau léger de jet",
        u"Trident de jet",
        u"Gantelet",
        u"Dagues de jet",
        u"Frêlelame elfe",
        u"Finelame elfe",
        u"Grand pic de guerre",
        u"Maillet",
        u"Masse de brèche",
        u"Agripeur",
        u"Bardiche",
        u"Grand épieu",
        u"Lajatang",
        u"Marteau double",
        u"Boomerang",
        u"Grand arc",
        u"Grande sarbacane",
        u"Masse d'armes légère",
        u"Masse d'armes lourde",
        u"Serpe",
        u"Epieu",
        u"Morgenstern",
        u"Bâton",
        u"Lance",
        u"Pique",
        u"Arbalète légère",
        u"Arbalète lourde",
        u"Dards",
        u"Javeline",
        u"Hache de lancer",
        u"Rocher",
        u"Hachette",
        u"Kukri",
        u"Marteau léger",
        u"Matraque",
        u"Pic de guerre léger",
        u"Fléau d'armeS léger",
        u"Marteau de guerre",
        u"Pic de guerre lourd",
        u"Rapière",
        u"Trident",
        u"Cimeterre à 2 mains",
        u"Corsèque",
        u"Coutille",
        u"Faux",
        u"Fléau d'armes lourd",
        u"Grande hache",
        u"Guisarme",
        u"Hallebarde",
        u"Lance d'arçon",
        u"Massue",
        u"Kama",
        u"Nunchaku",
        u"Sai",
        u"Siamgham",
        u"Epéé bâtarde",
        u"Fouet",
        u"Chaîne cloutée",
        u"Double-lame",
        u"Fléau double",
        u"Hache double orque",
        u"Marteau-piolet gnome",
        u"Urgrosh nain",
        u"Arbalète de poing",
        u"Bolas",
        u"Filet",
        u"Shuriken",
        u"Vetement",
        u"Cimeterre",
        u"Dague",
        u"Epée à 2 mains",
        u"Epée courte",
        u"Epée longue",
        u"Gourdin",
        u"Hache d'armes",
        u"Hache Double",
        u"Hache de nain",
        u"Targe",
        u"Rondache",
        u"Ecu",
        u"Pavois",
        u"Anneau",
        u"Ceinture",
        u"Amulette",
        u"Potion",
        u"Sceptre",
        u"Baguette",
        u"Armure",
        u"Arc Long",
        u"Arc Court",
        u"Fronde",
        u"Casque",
        u"Heaume",
        u"Cape",
        u"Gants",
        u"Carreaux",
        u"Flèches",
        u"Billes",
        u"Bracelet",
        u"Divers",
        u"Perles",
        u"Médaillon",
        u"Couronne",
        u"Bandeau",
        u"Phylactère",
        u"Lunettes",
        u"Broche",
        u"Scarabée",
        u"Collier",
        u"Charme",
        u"Gilet",
        u"Veste",
        u"Chemise",
        u"Chasuble",
        u"Robe",
        u"Manteau",
        u"Echarpe",
        u"Bottes",
        u"Chaussons",
        u"Ceinturon",
        u"Matériel d’aventurier",
        u"Matériel de classe",
        u"Montures et harnachement",
        u"Moyens de transport",
        u"objets spéciaux",
        u"Vêtements",
        u"Coupe-vif gnome",
        u"Marteau de lancer",
        u"Capte épée gnome",
        u"Grand marteau goliath",
        u"Lance double naine",
        u"Pertuisane naine",
        u"Attaque de sort à toucher distant",
        u"Sort au contact",
        u"Décharge fantastique",
        u"Rayon",
        u"Mains nues",
        u"Serre",
        u"Corne",
        u"Morsure",
        u"Tentacule",
        u"Sabot",
        u"Coup",
        u"Defence",
        u"Dard",
        u"Mandibule",
        u"Pince",
        u"Branche",
        u"Antenne",
        u"Patte",
        u"Bec",
        u"Griffe",
        u"Ergot",
        u"Pattes arrière",
        u"Aille",
        u"Queue",
        u"Piquant",
    });
    return l;
}

const QStringList& taillesObjets() {
    static const QStringList l = liste({u"Petite", u"Moyenne", u"Grande"});
    return l;
}

const QStringList& typesDegats() {
    static const QStringList l = liste({u"Piquant", u"Tranchant", u"Contondant"});
    return l;
}

const QStringList& zonesCritiques() {
    static const QStringList l = liste({u"20", u"19", u"18"});
    return l;
}

const QStringList& multiplicateursCritiques() {
    static const QStringList l = liste({u"2", u"3", u"4"});
    return l;
}

const QStringList& typesClasseArmure() {
    static const QStringList l = liste({u"Armure", u"Bouclier"});
    return l;
}

const QStringList& desDegats() {
    static const QStringList l = liste({u"1d2", u"1d3", u"1d4", u"1d5", u"1d6", u"1d7", u"1d8", u"1d10",
                                        u"1d12", u"2d4", u"2d6", u"2d8", u"2d10", u"2d12", u"3d6"});
    return l;
}

const QStringList& classesArmure() {
    static const QStringList l = [] {
        QStringList r;
        for (int i = 1; i <= 10; ++i)
            r.push_back(QString::number(i));
        return r;
    }();
    return l;
}

} // namespace catalogue
