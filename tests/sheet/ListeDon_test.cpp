#include "sheet/DonsFixture.h"

#include "platform/ui/Couleurs.h"
#include "skills/GrilleDon.h"

#include <QFile>

namespace {

using namespace testfiche;
using V = vb::Variant;
namespace col = skills::coldon;

class ListeDon : public DonsFixture {};

TEST_F(ListeDon, ClassAndChosenRowsCarryTheirFifteenColumnsAndStyles) {
    don(QStringLiteral("Esquive"), Pouvoir);
    don(QStringLiteral("Attaque sournoise_1"), Tare);
    don(QStringLiteral("Ki"));
    progressionDons(QStringLiteral("Ninja"), 1, {QStringLiteral("Attaque sournoise_1"), QString(),
                                                 QStringLiteral("Inconnu"), QStringLiteral("Ki")});
    progressionDons(QStringLiteral("Ninja"), 12, {QStringLiteral("Ki")});
    choisi(QStringLiteral("Kael"), QStringLiteral("Ninja"), 1, QStringLiteral("Esquive"));
    QStringList historique;
    for (int i = 0; i < 12; ++i)
        historique << QStringLiteral("Ninja");
    sheet::frmFichePerso& f = construit(Perso().avec({{QStringLiteral("Ninja"), 12}}, historique));
    ui::Grille& g = f.vsDon();

    ASSERT_EQ(g.Cols(), col::Nombre);
    // Level 1: two class feats (the unknown feat and the Null column are passed over), then the chosen one;
    // level 12: one more class feat.
    ASSERT_EQ(noms(), (QStringList{QStringLiteral("Attaque sournoise_1"), QStringLiteral("Ki"),
                                   QStringLiteral("Esquive"), QStringLiteral("Ki")}));
    const QStringList attendu{QStringLiteral("Attaque sournoise_1"), QStringLiteral("Ninja  1"),
                              QStringLiteral("Effet de Attaque sournoise_1"), QString(), QString(),
                              QStringLiteral("1"), QStringLiteral("Attaque sournoise_1"), QStringLiteral("Manuel"),
                              QString(), QStringLiteral("Ext"), QStringLiteral("Force"),
                              QStringLiteral("Réflexes"), QStringLiteral("Générale"), QStringLiteral("0"),
                              QStringLiteral("Don de classe")};
    for (int c = 0; c < col::Nombre; ++c)
        EXPECT_EQ(g.TextMatrix(1, c), attendu.at(c)) << "column " << c;
    EXPECT_EQ(g.couleurTexte(1, col::Nom), ui::couleur::Rouge);
    EXPECT_EQ(g.couleurTexte(1, col::Origine), ui::couleur::Vert);
    EXPECT_TRUE(g.gras(1, col::Origine));

    EXPECT_EQ(g.TextMatrix(3, col::Origine), QStringLiteral("Ninja  1"));
    EXPECT_EQ(g.TextMatrix(3, col::Etiquette), QStringLiteral("Don sélectionné"));
    EXPECT_EQ(g.TextMatrix(3, col::Pouvoir), QStringLiteral("-1"));
    EXPECT_EQ(g.couleurTexte(3, col::Nom), ui::couleur::Noir);
    EXPECT_NE(g.couleurTexte(3, col::Origine), ui::couleur::Vert);
    EXPECT_FALSE(g.gras(3, col::Origine));

    EXPECT_EQ(g.TextMatrix(4, col::Origine), QStringLiteral("Ninja 12"));
    EXPECT_EQ(g.TextMatrix(4, col::Ordre), QStringLiteral("12"));
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, col::Aide), QString());
    for (int c = col::Parametre; c < col::Nombre; ++c)
        EXPECT_TRUE(g.ColHidden(c));
    EXPECT_TRUE(g.Redraw());
}

TEST_F(ListeDon, ChosenFeatShowsItsChoiceAndMatchesItsLevelWhateverTheCase) {
    don(QStringLiteral("Arme de prédilection"));
    don(QStringLiteral("Vigilance"));
    don(QStringLiteral("Talent"));
    don(QStringLiteral("Robustesse"));
    choisi(QStringLiteral("Kael"), QStringLiteral("druide"), 1, QStringLiteral("Arme de prédilection"),
           V(QStringLiteral("Epée longue")));
    choisi(QStringLiteral("Kael"), QStringLiteral("DRUIDE"), 1, QStringLiteral("Vigilance"));
    choisi(QStringLiteral("Kael"), QStringLiteral("Druide"), 2, QStringLiteral("Talent"), V(QString()));
    // Another character's and another class's feats stay out.
    choisi(QStringLiteral("Kaela"), QStringLiteral("Druide"), 1, QStringLiteral("Robustesse"));
    choisi(QStringLiteral("Kael"), QStringLiteral("Druides"), 1, QStringLiteral("Robustesse"));
    choisi(QStringLiteral("Kael"), QStringLiteral("Druide"), 1, QStringLiteral("Absent"));
    construit(Perso().avec({{QStringLiteral("Druide"), 2}}, {QStringLiteral("Druide"), QStringLiteral("Druide")}));

    const QString arme = QStringLiteral("Arme de prédilection [Epée longue]");
    EXPECT_EQ(cellule(arme, col::Parametre), QStringLiteral("Epée longue"));
    EXPECT_EQ(cellule(arme, col::NomRegle), QStringLiteral("Arme de prédilection"));
    EXPECT_EQ(cellule(arme, col::Origine), QStringLiteral("Druide  1"));
    EXPECT_EQ(cellule(QStringLiteral("Vigilance"), col::Parametre), QString());
    EXPECT_EQ(cellule(QStringLiteral("Talent []"), col::NomRegle), QStringLiteral("Talent"));
    EXPECT_EQ(cellule(QStringLiteral("Talent []"), col::Ordre), QStringLiteral("2"));
    EXPECT_EQ(ligne(QStringLiteral("Robustesse")), -1);
    EXPECT_EQ(fiche().vsDon().Rows(), 4);
}

// A feature a class grants and the character also chose is listed once, the stored choice kept: the earlier
// row stays, the class's at the same level, the chosen one whenever it records a choice. Feats that may be
// taken again, and two grants of one feature, keep every row.
TEST_F(ListeDon, AFeatureChosenAndGrantedIsListedOnce) {
    regles().execute(QStringLiteral("ALTER TABLE Dons ADD COLUMN Multiple BOOLEAN DEFAULT 0"));
    for (const char* nom : {"Sournoise", "Parade", "Apothéose", "Arme de prédilection", "Talent", "Esquive"})
        don(QString::fromUtf8(nom));
    regles().execute(QStringLiteral("UPDATE Dons SET Multiple = -1 WHERE Nom = 'Arme de prédilection'"));
    const QString ninja = QStringLiteral("Ninja");
    progressionDons(ninja, 1, {QStringLiteral("Sournoise")});
    progressionDons(ninja, 2, {QStringLiteral("Parade"), QStringLiteral("Apothéose"),
                               QStringLiteral("Arme de prédilection"), QStringLiteral("Talent")});
    progressionDons(ninja, 3, {QStringLiteral("Sournoise"), QStringLiteral("Esquive")});
    choisi(QStringLiteral("Kael"), ninja, 1, QStringLiteral("Parade"));
    choisi(QStringLiteral("Kael"), ninja, 2, QStringLiteral("Apothéose"));
    choisi(QStringLiteral("Kael"), ninja, 2, QStringLiteral("Arme de prédilection"));
    choisi(QStringLiteral("Kael"), ninja, 3, QStringLiteral("Talent"), V(QStringLiteral("Bluff")));
    choisi(QStringLiteral("Kael"), ninja, 3, QStringLiteral("Sournoise"));
    choisi(QStringLiteral("Kael"), ninja, 3, QStringLiteral("Esquive"));
    ui::Grille& g = construit(Perso().avec({{ninja, 3}}, {ninja, ninja, ninja})).vsDon();

    QStringList lignes;
    for (int r = 1; r < g.Rows(); ++r)
        lignes << g.TextMatrix(r, col::Ordre) + u'|' + g.TextMatrix(r, col::Nom) + u'|' +
                      g.TextMatrix(r, col::Etiquette);
    lignes.sort();
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("1|Parade|Don sélectionné"), QStringLiteral("1|Sournoise|Don de classe"),
                                   QStringLiteral("2|Apothéose|Don de classe"),
                                   QStringLiteral("2|Arme de prédilection|Don de classe"),
                                   QStringLiteral("2|Arme de prédilection|Don sélectionné"),
                                   QStringLiteral("3|Esquive|Don de classe"), QStringLiteral("3|Sournoise|Don de classe"),
                                   QStringLiteral("3|Talent [Bluff]|Don sélectionné")}));
    auto stockes = perso().openRecordset(QStringLiteral("SELECT count(*) FROM PersonnageDons WHERE Nom = 'Kael'"));
    EXPECT_EQ(stockes->field(0).toInteger(), 6);
}

// Prestige levels that carry on the druid's animal forms or the barbarian's rages add those feats once, at
// the first level row of the base class, with the base class's levels beyond the character's own.
// A key kept for the rules may read badly: the row shows the feat's French name, its choice kept, while the
// rule name the rules and the exports' lookups read stays the key.
TEST_F(ListeDon, FeatsShowTheirFrenchNameOverTheirKey) {
    regles().execute(QStringLiteral("ALTER TABLE Dons ADD COLUMN NomAffiche VARCHAR(255) COLLATE JET"));
    don(QStringLiteral("Able learner"));
    don(QStringLiteral("Couroux terrifiant"));
    don(QStringLiteral("Robustesse"));
    regles().execute(QStringLiteral("UPDATE Dons SET NomAffiche = ? WHERE Nom = ?"),
                     {V(QStringLiteral("Apprenti doué")), V(QStringLiteral("Able learner"))});
    regles().execute(QStringLiteral("UPDATE Dons SET NomAffiche = ? WHERE Nom = ?"),
                     {V(QStringLiteral("Courroux terrifiant")), V(QStringLiteral("Couroux terrifiant"))});
    progressionDons(QStringLiteral("Ninja"), 1, {QStringLiteral("Couroux terrifiant")});
    choisi(QStringLiteral("Kael"), QStringLiteral("Ninja"), 1, QStringLiteral("Able learner"),
           V(QStringLiteral("Escalade")));
    choisi(QStringLiteral("Kael"), QStringLiteral("Ninja"), 1, QStringLiteral("Robustesse"));
    sheet::frmFichePerso& f = construit(Perso().avec({{QStringLiteral("Ninja"), 1}}, {QStringLiteral("Ninja")}));

    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Courroux terrifiant"), QStringLiteral("Apprenti doué [Escalade]"),
                                   QStringLiteral("Robustesse")}));
    const ui::Grille& g = f.vsDon();
    EXPECT_EQ(g.TextMatrix(1, col::NomRegle), QStringLiteral("Couroux terrifiant"));
    EXPECT_EQ(g.TextMatrix(2, col::NomRegle), QStringLiteral("Able learner"));
    EXPECT_EQ(g.TextMatrix(2, col::Parametre), QStringLiteral("Escalade"));
}

// A chosen domain, energy or sworn enemy whose key reads badly shows its French name in the brackets; the
// parameter the rules compare keeps the key.
TEST_F(ListeDon, ChoicesShowTheirFrenchNameOverTheirKey) {
    regles().execute(QStringLiteral("CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET, NomAffiche VARCHAR(50))"));
    regles().execute(QStringLiteral("CREATE TABLE energie (Nom VARCHAR(50) COLLATE JET, NomAffiche VARCHAR(50))"));
    regles().execute(QStringLiteral("CREATE TABLE EnnemiJure (Nom VARCHAR(50) COLLATE JET, NomAffiche VARCHAR(50))"));
    regles().execute(QStringLiteral("INSERT INTO Domaines VALUES ('Guerison', 'Guérison'), ('Soleil', NULL)"));
    regles().execute(QStringLiteral("INSERT INTO energie VALUES ('Electricite', 'Electricité')"));
    regles().execute(QStringLiteral("INSERT INTO EnnemiJure VALUES ('Humanoïde (goblinoïde)', 'Humanoïde (gobelinoïde)')"));
    struct Cas {
        QString don, choix, affiche;
    };
    const Cas cas[] = {
        {QStringLiteral("Domaine de prédilection"), QStringLiteral("Guerison"),
         QStringLiteral("Domaine de prédilection [Guérison]")},
        {QStringLiteral("Spontanéité de domaine"), QStringLiteral("Soleil"),
         QStringLiteral("Spontanéité de domaine [Soleil]")},
        {QStringLiteral("Ajout d'énergie destructive"), QStringLiteral("Electricite"),
         QStringLiteral("Ajout d'énergie destructive [Electricité]")},
        {QStringLiteral("Ennemi juré"), QStringLiteral("Humanoïde (goblinoïde)"),
         QStringLiteral("Ennemi juré [Humanoïde (gobelinoïde)]")},
    };
    for (const Cas& c : cas) {
        don(c.don);
        choisi(QStringLiteral("Kael"), QStringLiteral("Prêtre"), 1, c.don, V(c.choix));
    }
    construit(Perso().avec({{QStringLiteral("Prêtre"), 1}}, {QStringLiteral("Prêtre")}));
    for (const Cas& c : cas) {
        EXPECT_EQ(cellule(c.affiche, col::Parametre), c.choix) << c.affiche.toStdString();
        EXPECT_EQ(cellule(c.affiche, col::NomRegle), c.don) << c.affiche.toStdString();
    }
}

TEST_F(ListeDon, DruidAndBarbarianExtensions) {
    const QString forme = QStringLiteral("Transformation animale"), rage = QStringLiteral("Rage de barbare");
    don(QStringLiteral("Forme animale (Grande)"), 0, forme);
    don(QStringLiteral("Forme animale (Très grande)"), 0, forme);
    don(QStringLiteral("Forme animale (Infime)"), 0, forme);
    don(QStringLiteral("Mille visages"));
    don(QStringLiteral("Rage_2"), 0, rage);
    don(QStringLiteral("Rage_3"), 0, rage);
    don(QStringLiteral("Rage_4"), 0, rage);
    don(QStringLiteral("Robustesse"));
    progressionDons(QStringLiteral("Druide"), 6, {QStringLiteral("Forme animale (Grande)")});
    progressionDons(QStringLiteral("Druide"), 7, {QStringLiteral("Mille visages"), QString(),
                                                  QStringLiteral("Forme animale (Très grande)")});
    progressionDons(QStringLiteral("Druide"), 8, {QStringLiteral("Forme animale (Infime)")});
    progressionDons(QStringLiteral("Barbare"), 5, {QStringLiteral("Rage_2"), QStringLiteral("Robustesse")});
    progressionDons(QStringLiteral("Barbare"), 6, {QStringLiteral("Rage_3")});
    progressionDons(QStringLiteral("Barbare"), 7, {QStringLiteral("Rage_4")});

    QStringList historique{QStringLiteral("Lion de Talisid"), QStringLiteral("Druide")};
    for (int i = 0; i < 4; ++i)
        historique << QStringLiteral("Druide") << QStringLiteral("Lion de Talisid");
    construit(Perso().avec({{QStringLiteral("Druide"), 5}, {QStringLiteral("Lion de Talisid"), 4}}, historique));
    // Lion de Talisid 4 counts from its third level: druid levels 6 and 7, not 8; forms only.
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Forme animale (Grande)"),
                                   QStringLiteral("Forme animale (Très grande)")}));
    EXPECT_EQ(cellule(QStringLiteral("Forme animale (Grande)"), col::Origine), QStringLiteral("Druide  6"));
    EXPECT_EQ(cellule(QStringLiteral("Forme animale (Très grande)"), col::Origine), QStringLiteral("Druide  7"));
    // The overall level of the first druid row met in the query (class level 1, overall level 2).
    EXPECT_EQ(cellule(QStringLiteral("Forme animale (Grande)"), col::Ordre), QStringLiteral("2"));

    ferme();
    Perso ulf;
    ulf.nom = QStringLiteral("Ulf");
    const QString champion = QStringLiteral("Champion de gwynharwyf"), barbare = QStringLiteral("Barbare");
    construit(ulf.avec({{barbare, 4}, {champion, 3}}, {barbare, barbare, barbare, barbare, champion, champion, champion}));
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Rage_2"), QStringLiteral("Rage_3"), QStringLiteral("Rage_4")}));
    EXPECT_EQ(visibles(), QStringList{QStringLiteral("Rage_4")});
    EXPECT_EQ(cellule(QStringLiteral("Rage_4"), col::Origine), QStringLiteral("Barbare  7"));

    // Two levels of Lion de Talisid give nothing; a nature warrior without a druid row neither.
    ferme();
    Perso ana;
    ana.nom = QStringLiteral("Ana");
    construit(ana.avec({{QStringLiteral("Druide"), 5}, {QStringLiteral("Lion de Talisid"), 2}},
                       {QStringLiteral("Druide"), QStringLiteral("Lion de Talisid")}));
    EXPECT_TRUE(noms().isEmpty());
    ferme();
    Perso bo;
    bo.nom = QStringLiteral("Bo");
    construit(bo.avec({{QStringLiteral("Combattant de la nature"), 3}}, {QStringLiteral("Combattant de la nature")}));
    EXPECT_TRUE(noms().isEmpty());
}

TEST_F(ListeDon, RaceAndTemplateFeatsSortAboveTheLevels) {
    don(QStringLiteral("Vision nocturne"), Tare);
    don(QStringLiteral("Robustesse"));
    don(QStringLiteral("Vol"));
    don(QStringLiteral("Esquive"));
    donsDeLigne(QStringLiteral("Race"), QStringLiteral("Elfe d'Aerenal"),
                {QStringLiteral("Vision nocturne"), QString(), QStringLiteral("Absent"), QStringLiteral("robustesse")});
    donsDeLigne(QStringLiteral("Archetype"), QStringLiteral("Céleste"), {QString(), QStringLiteral("Vol")});
    choisi(QStringLiteral("Kael"), QStringLiteral("Guerrier"), 1, QStringLiteral("Robustesse"));
    progressionDons(QStringLiteral("Guerrier"), 2, {QStringLiteral("Esquive")});
    Perso kael;
    kael.race = QStringLiteral("Elfe d'Aerenal");
    kael.archetype = QStringLiteral("Céleste");
    sheet::frmFichePerso& f =
        construit(kael.avec({{QStringLiteral("Guerrier"), 2}}, {QStringLiteral("Guerrier"), QStringLiteral("Guerrier")}));
    ui::Grille& g = f.vsDon();
    // The race's feat takes the name as the rules spell it; the chosen feat the race also grants is listed twice.
    ASSERT_EQ(noms(), (QStringList{QStringLiteral("Vol"), QStringLiteral("Vision nocturne"),
                                   QStringLiteral("Robustesse"), QStringLiteral("Robustesse"),
                                   QStringLiteral("Esquive")}));
    const QStringList ordres{QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
                             QStringLiteral("2")};
    const QStringList origines{QStringLiteral("Céleste"), QStringLiteral("Elfe d'Aerenal"),
                               QStringLiteral("Elfe d'Aerenal"), QStringLiteral("Guerrier  1"),
                               QStringLiteral("Guerrier  2")};
    const QStringList etiquettes{QStringLiteral("Don d'archétype"), QStringLiteral("Don de race"),
                                 QStringLiteral("Don de race"), QStringLiteral("Don sélectionné"),
                                 QStringLiteral("Don de classe")};
    for (int r = 1; r < g.Rows(); ++r) {
        EXPECT_EQ(g.TextMatrix(r, col::Ordre), ordres.at(r - 1)) << r;
        EXPECT_EQ(g.TextMatrix(r, col::Origine), origines.at(r - 1)) << r;
        EXPECT_EQ(g.TextMatrix(r, col::Etiquette), etiquettes.at(r - 1)) << r;
    }
    for (int r : {1, 2, 3}) {
        EXPECT_EQ(g.couleurTexte(r, col::Origine), ui::couleur::Vert);
        EXPECT_TRUE(g.gras(r, col::Origine));
    }
    EXPECT_EQ(g.couleurTexte(2, col::Nom), ui::couleur::Rouge);

    // A character without a template, race feats or levels: the header row alone, the hiding still ran.
    ferme();
    Perso vide;
    vide.nom = QStringLiteral("Vide");
    vide.race = QStringLiteral("Nulle part");
    construit(vide);
    EXPECT_EQ(fiche().vsDon().Rows(), 1);
    EXPECT_EQ(fiche().btnCacherDon().Caption(), skills::CaptionMontrerDon());
    EXPECT_EQ(fiche().vsDon().TextMatrix(0, 1), QStringLiteral("Classe / Niveau"));
}

// An error in the middle of the build is reported; the rows written so far stay, and the grid draws again.
TEST_F(ListeDon, FailureKeepsTheBuiltRowsAndTurnsRedrawingBackOn) {
    don(QStringLiteral("Esquive"));
    don(QStringLiteral("Vol"));
    progressionDons(QStringLiteral("Guerrier"), 2, {QStringLiteral("Esquive")});
    donsDeLigne(QStringLiteral("Race"), QStringLiteral("Humain"), {QStringLiteral("Vol")});
    regles().execute(QStringLiteral("DROP TABLE Archetype"));
    sheet::frmFichePerso& f =
        construit(Perso().avec({{QStringLiteral("Guerrier"), 2}}, {QStringLiteral("Guerrier"), QStringLiteral("Guerrier")}));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Critical);
    QFile log(config.filePath(QStringLiteral("erreurs.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Procedure : ListeDon  Module : frmFichePerso")));
    // Unsorted: the level row stands above the race row; nothing was hidden.
    EXPECT_EQ(noms(), (QStringList{QStringLiteral("Esquive"), QStringLiteral("Vol")}));
    EXPECT_TRUE(f.vsDon().Redraw());
    EXPECT_EQ(f.btnCacherDon().Caption(), skills::CaptionCacherDon());
}

// The rules' feats are kept between builds: every kind of write to the rules must show at the next build.
TEST_F(ListeDon, EachBuildSeesTheFeatRulesAsTheyAreNow) {
    don(QStringLiteral("Esquive"));
    don(QStringLiteral("Vigilance"));
    progressionDons(QStringLiteral("Guerrier"), 1, {QStringLiteral("Esquive")});
    sheet::frmFichePerso& f =
        construit(Perso().avec({{QStringLiteral("Guerrier"), 1}}, {QStringLiteral("Guerrier")}));
    const auto grille = [&] {
        f.ListeDon();
        return noms().join(u',') + u'/' + cellule(QStringLiteral("Esquive"), col::Explication);
    };
    ASSERT_EQ(grille(), QStringLiteral("Esquive/Effet de Esquive"));
    // Through the program's own connection.
    regles().execute(
        QStringLiteral("UPDATE Dons SET Explication = 'Evite les coups.' WHERE Nom = 'Esquive'"));
    EXPECT_EQ(grille(), QStringLiteral("Esquive/Evite les coups."));
    // Through another connection to the file: a class level's feat and a race's.
    db::Database::open(regles().name())
        ->execute(
            QStringLiteral("UPDATE ClasseProgression SET don_2 = 'Vigilance' WHERE classe = 'Guerrier'"));
    EXPECT_EQ(grille(), QStringLiteral("Esquive,Vigilance/Evite les coups."));
    donsDeLigne(QStringLiteral("Race"), QStringLiteral("Humain"), {QStringLiteral("Esquive")});
    EXPECT_EQ(grille(), QStringLiteral("Esquive,Esquive,Vigilance/Evite les coups."));
    // A change read inside a transaction that is then undone.
    {
        db::Transaction annulee(regles());
        regles().execute(QStringLiteral("DELETE FROM Dons WHERE Nom = 'Vigilance'"));
        EXPECT_EQ(grille(), QStringLiteral("Esquive,Esquive/Evite les coups."));
    }
    EXPECT_EQ(grille(), QStringLiteral("Esquive,Esquive,Vigilance/Evite les coups."));
}

// The recomputation builds the grid in its place, from the character's stored records.
TEST_F(ListeDon, RecomputationBuildsTheGrid) {
    don(QStringLiteral("Arme de prédilection"));
    choisi(QStringLiteral("Lia"), QStringLiteral("Guerrier"), 1, QStringLiteral("Arme de prédilection"),
           V(QStringLiteral("Epée longue")));
    ouvre();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(cellule(QStringLiteral("Arme de prédilection [Epée longue]"), col::Origine),
              QStringLiteral("Guerrier  1"));
}

} // namespace
