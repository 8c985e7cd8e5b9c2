#include "levelup/PointsCompetence.h"

#include "platform/ui/Grille.h"

#include <gtest/gtest.h>

using namespace levelup;

namespace {

LigneNiveau ligne(int niveau, int intel = 0, int comp = 2) {
    LigneNiveau l;
    l.classe = QStringLiteral("Guerrier");
    l.niveau = niveau;
    l.intelligence = intel;
    l.competenceClasse = comp;
    return l;
}

struct CasPoints {
    const char* nom;
    EntreesPoints entrees;
    int attendu;
};

} // namespace

TEST(PointsCompetence, TotalParCas) {
    auto base = [](std::vector<LigneNiveau> l) {
        EntreesPoints e;
        e.totalInt = QStringLiteral("12");
        e.lignes = std::move(l);
        return e;
    };
    std::vector<CasPoints> cas;
    cas.push_back({"int 12, classe 2", base({ligne(1, 12)}), 12});
    cas.push_back({"deuxieme niveau +3", base({ligne(1, 12), ligne(2)}), 15});
    cas.push_back({"int 6 donne le minimum 1", base({ligne(1, 6)}), 4});
    cas.push_back({"int 9 arrondi vers le bas", base({ligne(1, 9), ligne(2)}), 4 * 1 + 1});
    {
        auto e = base({ligne(1, 10)});
        e.dons = {{QStringLiteral("Point de compétence supplémentaire"), 1},
                  {QStringLiteral("Point de compétence supplémentaire"), 2}};
        cas.push_back({"point supplementaire compte une fois", e, 12});
    }
    {
        auto e = base({ligne(1, 10), ligne(2), ligne(3), ligne(4)});
        e.dons = {{QStringLiteral("Ouvert d'esprit"), 3},
                  {QStringLiteral("Skill tricks"), 2},
                  {QStringLiteral("Baiser de la nymphe"), 2}};
        // 8 + 2 + 2 + 2 = 14; +5 at row 3; -2 at row 2; +1 at rows 2, 3, 4
        cas.push_back({"dons d'ajustement", e, 14 + 5 - 2 + 3});
    }
    {
        auto e = base({ligne(1, 10), ligne(2)});
        e.dons = {{QStringLiteral("Baiser de la nymphe"), 0}};
        cas.push_back({"nymphe niveau 0 a chaque ligne", e, 8 + 2 + 2});
    }
    {
        auto e = base({ligne(1, 10), ligne(2)});
        e.archetype = QStringLiteral("Zombi");
        e.dons = {{QStringLiteral("Ouvert d'esprit"), 2}};
        cas.push_back({"zombi: seulement X", e, 5});
    }
    {
        auto l1 = ligne(1, 10, 2);
        l1.typeCreature = true;
        auto e = base({l1, ligne(2, 0, 8)});
        e.archetype = QStringLiteral("Demi-dragon");
        cas.push_back({"demi-dragon type de creature", e, 4 * 6 + 8});
        e.archetype = QStringLiteral("Demi-dragon de cuivre");
        cas.push_back({"demi-dragon d'une couleur", e, 4 * 6 + 8});
    }
    {
        auto l1 = ligne(1, 10, 2);
        l1.typeCreature = true;
        auto e = base({l1});
        e.archetype = QStringLiteral("Demi-céleste");
        cas.push_back({"demi-celeste type de creature", e, 4 * 8});
    }
    {
        auto l1 = ligne(1, 10, 0);
        l1.typeCreature = true;
        auto e = base({l1});
        e.archetype = QStringLiteral("Demi-céleste");
        cas.push_back({"classe a 0 point", e, 0});
    }
    {
        auto e = base({ligne(1, 12), ligne(2)});
        e.totalInt = QStringLiteral("-");
        cas.push_back({"intelligence -", e, 0});
    }
    {
        auto l2 = ligne(2);
        l2.bonusIntelligence = 2;
        auto e = base({ligne(1, 10), l2, ligne(3)});
        cas.push_back({"bonus d'intelligence de classe", e, 8 + 3 + 3});
    }
    {
        auto l1 = ligne(1, 10);
        l1.modifInt = 2;
        auto e = base({l1, ligne(2)});
        cas.push_back({"colonne 31 pour sa ligne seulement", e, 12 + 2});
    }
    for (const auto& c : cas) {
        const ResultatPoints r = calculePoints(c.entrees);
        EXPECT_TRUE(r.message.isEmpty()) << c.nom;
        EXPECT_EQ(r.total, c.attendu) << c.nom;
    }
}

TEST(PointsCompetence, MessagesDansLOrdreDesLignes) {
    EntreesPoints e;
    e.lignes = {ligne(1, 12), ligne(2), ligne(3), ligne(0), ligne(5)};
    e.lignes[1].classe.clear();       // row 2: no class
    e.lignes[4].classeConnue = false; // row 5: unknown class
    EXPECT_EQ(calculePoints(e).message, QStringLiteral("Saisi obligatoire de la classe de ce personnage"));
    e.lignes[1].classe = QStringLiteral("Guerrier");
    EXPECT_EQ(calculePoints(e).message, QStringLiteral("Saisie d'un niveau obligatoire"));
    e.lignes[3].niveau = 4;
    EXPECT_EQ(calculePoints(e).message, QStringLiteral("Saisi obligatoire d'une classe existante"));
    e.lignes[4].classeConnue = true;
    e.intelligenceRace = -12;
    EXPECT_EQ(calculePoints(e).message,
              QStringLiteral("Saisie obligatoire de l'intelligence pour ce personnage"));
    e.intelligenceRace = 0;
    EXPECT_TRUE(calculePoints(e).message.isEmpty());
}

TEST(PointsCompetence, LanceursSansDoublonNiCasse) {
    EntreesPoints e;
    e.lignes = {ligne(1, 12), ligne(2), ligne(1)};
    e.lignes[0].classe = QStringLiteral("Magicien");
    e.lignes[1].classe = QStringLiteral("MAGICIEN");
    e.lignes[2].classe = QStringLiteral("Guerrier");
    e.lignes[0].lanceurSort = e.lignes[1].lanceurSort = true;
    EXPECT_EQ(calculePoints(e).lanceurs, QStringList{QStringLiteral("Magicien")});
}

TEST(PointsCompetence, LignesLuesDeLaGrilleDesNiveaux) {
    ui::Grille histo{QStringLiteral("vsHistoPerso")};
    histo.setCols(32);
    histo.setRows(5);
    auto rang = [&](int r, const char* niv, const char* classe, const char* intel, const char* modif = "") {
        histo.setTextMatrix(r, 0, QString::fromUtf8(niv));
        histo.setTextMatrix(r, 1, QString::fromUtf8(classe));
        histo.setTextMatrix(r, 6, QString::fromUtf8(intel));
        histo.setTextMatrix(r, 31, QString::fromUtf8(modif));
    };
    rang(1, "1", "Magicien", "12", "2");
    rang(2, "2", "Magicien", "");
    rang(3, "", "Magicien", "1");
    rang(4, "1", "Inconnue", "0");
    QStringList demandes;
    const auto lignes = lignesNiveau(histo, 4, [&](const QString& c, int n) -> std::optional<ClasseRegles> {
        demandes << c + QString::number(n);
        if (c == QStringLiteral("Magicien")) return ClasseRegles{2, n == 2 ? 1 : 0, false, true};
        return std::nullopt;
    });
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(demandes, (QStringList{QStringLiteral("Magicien1"), QStringLiteral("Magicien2"),
                                     QStringLiteral("Inconnue1")}));
    EXPECT_EQ(lignes[0].intelligence, 12);
    EXPECT_EQ(lignes[0].modifInt, 2);
    EXPECT_EQ(lignes[1].bonusIntelligence, 1);
    EXPECT_EQ(lignes[2].niveau, 0);
    EXPECT_FALSE(lignes[3].classeConnue);
    EntreesPoints e;
    e.lignes = lignes;
    // Row 3 has no level: its message comes before row 4's unknown class.
    EXPECT_EQ(calculePoints(e).message, QStringLiteral("Saisie d'un niveau obligatoire"));
    EXPECT_EQ(lignesNiveau(histo, 2, {}).size(), 2u);
}
