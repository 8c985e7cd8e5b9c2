#include "levelup/PointsCompetence.h"

#include "platform/ui/Grille.h"
#include "platform/vb/Error.h"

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

TEST(PointsCompetence, LesValeursDeTravailDepassantSeizeBitsSontUneErreur) {
    auto avec = [](std::vector<LigneNiveau> l, int intelRace = 0) {
        EntreesPoints e;
        e.totalInt = QStringLiteral("12");
        e.intelligenceRace = intelRace;
        e.lignes = std::move(l);
        return e;
    };
    auto bonus = [](LigneNiveau l, int b, int modif) {
        l.bonusIntelligence = b;
        l.modifInt = modif;
        return l;
    };
    const std::pair<const char*, EntreesPoints> cas[] = {
        {"intelligence 32766 + 2", avec({ligne(1, 32766), ligne(2, 2)})},
        {"intelligence de race -32768 - 1", avec({ligne(1, -1)}, -32768)},
        {"intelligence + bonus de classe", avec({bonus(ligne(1, 32760), 10, 0)})},
        {"intelligence + ajustement de la ligne", avec({bonus(ligne(1, 32760), 0, 10)})},
        {"points de la classe + modificateur", avec({ligne(1, 12, 32767)})},
        {"quatre fois les points du premier niveau", avec({ligne(1, 10, 10000)})},
        {"total courant", avec({ligne(1, 10, 1), ligne(2, 0, 20000), ligne(3, 0, 20000)})},
    };
    for (const auto& [nom, entrees] : cas) {
        try {
            calculePoints(entrees);
            ADD_FAILURE() << nom << ": no error";
        } catch (const vb::Error& err) {
            EXPECT_EQ(err.number(), vb::err::Overflow) << nom;
        }
    }
    // Up to the bound itself, no error.
    EntreesPoints limite = avec({ligne(1, 32765), ligne(2, 2)});
    limite.totalInt = QStringLiteral("-");
    const ResultatPoints r = calculePoints(limite);
    EXPECT_EQ(r.intelligence, 32767);
    EXPECT_EQ(r.total, 0);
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

TEST(PointsCompetence, LesNombresDeLaGrilleDesNiveauxSontArrondisAuPair) {
    // As the editor stores and reads them: half to even, never truncated.
    ui::Grille histo{QStringLiteral("vsHistoPerso")};
    histo.setCols(32);
    histo.setRows(2);
    histo.setTextMatrix(1, 1, QStringLiteral("Magicien"));
    const struct {
        const char* texte;
        int attendu;
    } cas[] = {{"2.5", 2}, {"3.5", 4}, {"1.6", 2}, {"12.5", 12}, {"13.5", 14}, {"-1.5", -2}, {"7", 7}};
    for (int colonne : {0, 6, 31}) {
        for (const auto& c : cas) {
            histo.setTextMatrix(1, 0, QStringLiteral("1"));
            histo.setTextMatrix(1, 6, QStringLiteral("12"));
            histo.setTextMatrix(1, 31, QString());
            histo.setTextMatrix(1, colonne, QString::fromUtf8(c.texte));
            int demande = -1;
            const auto l = lignesNiveau(histo, 1, [&](const QString&, int n) -> std::optional<ClasseRegles> {
                demande = n;
                return ClasseRegles{2, 0, false, true};
            });
            ASSERT_EQ(l.size(), 1u);
            const int lu = colonne == 0 ? l[0].niveau : colonne == 6 ? l[0].intelligence : l[0].modifInt;
            EXPECT_EQ(lu, c.attendu) << colonne << " " << c.texte;
            if (colonne == 0 && c.attendu >= 1) {
                EXPECT_EQ(demande, c.attendu) << c.texte;
            }
        }
        // A number past 16 bits is an overflow, not a wrapped value.
        histo.setTextMatrix(1, colonne, QStringLiteral("40000"));
        EXPECT_THROW(lignesNiveau(histo, 1, {}), vb::Error) << colonne;
    }
}
