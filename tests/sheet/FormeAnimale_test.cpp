#include "sheet/EtapesFiche.h"
#include "sheet/FicheFixture.h"
#include "sheet/FormeAnimale.h"

using testfiche::FicheFixture;

namespace {

const QString Lia = QStringLiteral("Lia");
const QString Ours = QStringLiteral("Ours brun");
const QString Forme = QStringLiteral("Transformation animale");

class FormeAnimale : public FicheFixture {
protected:
    void SetUp() override {
        FicheFixture::SetUp();
        naturel(Ours, 0, QStringLiteral("Griffes"));
        naturel(Ours, 1, QStringLiteral("Morsure"));
    }
    QStringList ajoute(ui::Grille& g, const QString& nom = Lia) {
        QStringList l;
        for (const sheet::ObjetForme& o : sheet::AjouteObjetsForme(perso(), regles(), g, nom))
            l << QString::number(o.Pos) + u':' + o.NomObjet;
        return l;
    }
    ui::Grille grille{QStringLiteral("vsCapacitePerso")};
    // Lia's own scores, no miscellaneous part.
    static auto scores(sheet::frmFichePerso& f) {
        const int valeurs[6] = {12, 14, 14, 10, 10, 10};
        auto lignes = f.lignesCarac();
        for (int i = 0; i < 6; ++i) {
            lignes[i].score.setText(QString::number(valeurs[i]));
            lignes[i].divers1.setText(QStringLiteral("0"));
        }
        return lignes;
    }
};

TEST_F(FormeAnimale, NaturalItemsFollowTheHighestPositionAndAreAddedOnce) {
    grille.setCols(11);
    objetPossede(Lia, 1, QStringLiteral("Corde"));
    objetPossede(Lia, 2, QStringLiteral("Torche"));
    objetPossede(Lia, 5, QStringLiteral("Dague"));
    perso().execute(
        QStringLiteral("INSERT INTO Equipement (personnage, NomObjet) VALUES ('Lia', 'Sans position')"));
    capacite(grille, Lia, Forme, Ours);
    EXPECT_EQ(ajoute(grille), (QStringList{QStringLiteral("6:Griffes"), QStringLiteral("7:Morsure")}));
    EXPECT_EQ(ajoute(grille), QStringList());
    auto rs = perso().openRecordset(QStringLiteral(
        "SELECT Place, Type, SurPersonnage FROM Equipement WHERE personnage = 'Lia' AND Pos = 6"));
    EXPECT_TRUE(rs->field(0).isNull());
    EXPECT_EQ(rs->field(1).toText(), QStringLiteral("Arme naturelle"));
    EXPECT_TRUE(rs->field(2).toBool());
}

TEST_F(FormeAnimale, PresenceIsExactAndOnlyNumbersUpTo25AreRead) {
    grille.setCols(11);
    objetPossede(Lia, 1, QStringLiteral("Morsure"));
    objetPossede(Lia, 2, QStringLiteral("griffes"));
    naturel(Ours, 25, QStringLiteral("Etreinte"));
    naturel(Ours, 26, QStringLiteral("Rugissement"));
    capacite(grille, Lia, Forme, Ours);
    EXPECT_EQ(ajoute(grille), (QStringList{QStringLiteral("3:Griffes"), QStringLiteral("4:Etreinte")}));
}

TEST_F(FormeAnimale, RowsOfOtherCharactersAndOtherAbilitiesAreIgnored) {
    grille.setCols(11);
    naturel(QStringLiteral("Loup"), 0, QStringLiteral("Crocs"));
    capacite(grille, QStringLiteral("Bob"), Forme, Ours);
    capacite(grille, Lia, QStringLiteral("Rage de barbare"), Ours);
    EXPECT_EQ(ajoute(grille), QStringList());
    // Two forms of the character are handled one after the other, each with its race.
    capacite(grille, Lia, Forme, Ours);
    capacite(grille, Lia, Forme, QStringLiteral("Loup"));
    EXPECT_EQ(ajoute(grille), (QStringList{QStringLiteral("1:Griffes"), QStringLiteral("2:Morsure"),
                                           QStringLiteral("3:Crocs")}));
    // An item missing from the rules catalogue is not added.
    regles().execute(
        QStringLiteral("INSERT INTO Raceequipement (race, numero, objet) VALUES ('Loup', 1, 'Inconnu')"));
    EXPECT_EQ(ajoute(grille), QStringList());
}

// Whichever way the sheet closes, the rows the form added go and an item the character owned stays.
TEST_F(FormeAnimale, EveryUnloadPathRemovesExactlyTheAddedRows) {
    objetPossede(Lia, 1, QStringLiteral("Morsure"));
    const QStringList possede{QStringLiteral("1:Morsure")};
    const std::vector<std::pair<const char*, std::function<void(sheet::frmFichePerso&)>>> chemins = {
        {"Esc",
         [](sheet::frmFichePerso& f) {
             int k = 27;
             f.KeyDown(k, 0);
         }},
        {"Fermer", [](sheet::frmFichePerso& f) { f.BtnFermer().clic(); }},
        {"window list", [this](sheet::frmFichePerso&) { ferme(); }},
    };
    for (const auto& [nom, chemin] : chemins) {
        sheet::frmFichePerso& f = fiche();
        capacite(f.vsCapacitePerso(), Lia, Forme, Ours);
        ouvre();
        EXPECT_EQ(equipement(), (QStringList{QStringLiteral("1:Morsure"), QStringLiteral("2:Griffes")}))
            << nom;
        chemin(f);
        EXPECT_FALSE(ouverte()) << nom;
        fenetres.ramasse();
        EXPECT_EQ(equipement(), possede) << nom;
    }
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(FormeAnimale, FermerSkipsARowThatIsAlreadyGone) {
    sheet::frmFichePerso& f = fiche();
    capacite(f.vsCapacitePerso(), Lia, Forme, Ours);
    ouvre();
    perso().execute(QStringLiteral("DELETE FROM Equipement WHERE NomObjet = 'Griffes'"));
    f.BtnFermer().clic();
    EXPECT_FALSE(ouverte());
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(equipement(), QStringList());
}

TEST_F(FormeAnimale, AFormSwitchedOffTakesItsItemsAtTheNextRecomputation) {
    naturel(QStringLiteral("Loup"), 0, QStringLiteral("Crocs"));
    sheet::frmFichePerso& f = fiche();
    capacite(f.vsCapacitePerso(), Lia, Forme, Ours);
    ouvre();
    EXPECT_EQ(equipement().size(), 2);
    // The second form replaces the first.
    f.vsCapacitePerso().setTextMatrix(1, 8, QStringLiteral("Loup"));
    f.RetrouveFiche();
    EXPECT_EQ(equipement(), QStringList{QStringLiteral("1:Crocs")});
    f.vsCapacitePerso().setRows(1);
    f.RetrouveFiche();
    EXPECT_EQ(equipement(), QStringList());
    EXPECT_TRUE(f.ObjetsFormeAjoutes.empty());
}

} // namespace

namespace {

// Under an animal form the scores are the animal's, and the hit points keep the character's own
// Constitution: Lia's 14 under a bear's 18 (a difference of 4) gives 2 per level.
TEST_F(FormeAnimale, ScoresOfTheFormAndHitPointsOfTheCharacter) {
    sheet::frmFichePerso& f = fiche();
    f.InfoPerso.Nom = Lia;
    f.InfoPerso.NiveauTotal = 5;
    f.InfoPerso.PV = 30;
    capacite(f.vsCapacitePerso(), Lia, Forme, Ours);
    auto lignes = scores(f);
    sheet::etapes::CaracteristiquesDons(f);
    EXPECT_EQ(f.fldnFor().Text(), QStringLiteral("26"));
    EXPECT_EQ(f.fldnDex().Text(), QStringLiteral("12"));
    EXPECT_EQ(f.fldnCon().Text(), QStringLiteral("18"));
    EXPECT_EQ(f.EcartConstitution, 4);
    EXPECT_EQ(f.FldnBonusCon().Text(), QStringLiteral("4"));
    sheet::etapes::InitiativePVSauvegardes(f);
    EXPECT_EQ(f.fldnPointDeVie().Text(), QStringLiteral("40")); // 5 x 2 + 30

    // A race missing from the rules leaves the three scores and the difference as they were.
    f.vsCapacitePerso().setTextMatrix(1, 8, QStringLiteral("Licorne inconnue"));
    lignes[0].score.setText(QStringLiteral("12"));
    sheet::etapes::CaracteristiquesDons(f);
    EXPECT_EQ(f.fldnFor().Text(), QStringLiteral("12"));
    EXPECT_EQ(f.EcartConstitution, 0);
}

// A form sets the base scores, so it comes before the abilities that add to them, whatever the order of
// the grid (sorted by name, rage first); the grid keeps its order.
TEST_F(FormeAnimale, RageAndFrenzyAddToTheScoresOfTheForm) {
    sheet::frmFichePerso& f = fiche();
    f.InfoPerso.Nom = Lia;
    f.ModifDons.BonusRageForceCon = 4;
    f.ModifDons.BonusFrenesie = 6;
    f.ModifDons.MalusRageCA = 2;
    ui::Grille& g = f.vsCapacitePerso();
    capacite(g, Lia, QStringLiteral("Frénésie"), QString());
    capacite(g, Lia, QStringLiteral("Rage de barbare"), QString());
    capacite(g, Lia, Forme, Ours);
    scores(f);
    sheet::etapes::CaracteristiquesDons(f);
    EXPECT_EQ(f.fldnFor().Text(), QStringLiteral("36")); // the bear's 26, rage 4, frenzy 6
    EXPECT_EQ(f.fldnDex().Text(), QStringLiteral("12"));
    EXPECT_EQ(f.fldnCon().Text(), QStringLiteral("22"));
    EXPECT_EQ(f.EcartConstitution, 4); // the form's own change: rage's +4 still counts for hit points
    EXPECT_EQ(f.ModifDons.CADivers, -6);
    EXPECT_EQ(g.TextMatrix(1, 7), QStringLiteral("Frénésie"));
    EXPECT_EQ(g.TextMatrix(2, 7), QStringLiteral("Rage de barbare"));
    EXPECT_EQ(g.TextMatrix(3, 7), Forme);
}

} // namespace
