// The class page's creation past its first attempt and at its edges: a stopped creation started again with
// another level, a half-fey taking its own creature class, and the stored character opened by the sheet.
#include "Assistant.h"

#include "editor/DonsCompServices.h"
#include "editor/Personnages.h"
#include "platform/db/Database.h"

namespace testassistant {

namespace {

using wizard::frmAssistant;

// Stands in for the level-up dialog: the rows it was opened on.
class DialogueFictif : public shell::Fenetre, public editor::DonsCompServices {
public:
    explicit DialogueFictif(std::vector<int>& lignes) : shell::Fenetre(s(u"frmDonsComp")) {
        showRequested.connect([this, &lignes](bool) { lignes.push_back(ligne_); });
    }
    void setEntrees(int16_t, int16_t ligne, int16_t) override { ligne_ = ligne; }

private:
    int ligne_ = 0;
};

class Reprise : public Assistant {
protected:
    void SetUp() override {
        Assistant::SetUp();
        regles(s(u"INSERT INTO Archetype (Archetype) VALUES ('Demi-fée')"));
        fenetres.enregistre(s(u"frmDonsComp"), [this] { return std::make_unique<DialogueFictif>(lignes); });
        fenetres.enregistre(s(u"frmFichePerso"), [this] {
            auto f = std::make_unique<testediteur::FicheFactice>();
            fiche = f.get();
            return f;
        });
    }
    std::vector<int> lignes;
    testediteur::FicheFactice* fiche = nullptr;
};

// A first save refused stops the creation with a message; once the cause is gone, the class page's button
// starts the class levels again from the racial ones, so a lower level leaves no row of the first attempt.
TEST_F(Reprise, UneCreationArreteeRepartDesNiveauxRaciaux) {
    struct Cas {
        const char16_t *race, *classe;
        QStringList premiers, seconds; // column 0 after each attempt
    };
    const Cas cas[] = {
        {u"Humain", u"Guerrier", {s(u"1"), s(u"2"), s(u"3")}, {s(u"1"), s(u"2")}},
        {u"Gnoll",
         u"Guerrier",
         {s(u"1"), s(u"2"), s(u"3"), s(u"1"), s(u"2"), s(u"3")},
         {s(u"1"), s(u"2"), s(u"3"), s(u"1"), s(u"2")}},
        // The racial levels alone the second time: the class rows go.
        {u"Gnoll", u"", {s(u"1"), s(u"2"), s(u"3"), s(u"1"), s(u"2"), s(u"3")}, {s(u"1"), s(u"2"), s(u"3")}},
    };
    int k = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.race).toStdString() + "/" +
                     QString::fromUtf16(c.classe).toStdString());
        const QString nom = s(u"Kord ") + QString::number(++k);
        for (int i = 0; i < 12; ++i)
            rnd.push(0.5);
        auto& a = ouvreMonstre(s(c.race));
        versPageClasse(a, nom);
        // Another character took the name since the identity page was checked.
        personnage(nom);
        selectionne(a.CmbClasse, s(u"Guerrier"));
        a.fldnNiveau.setText(s(u"3"));
        a.btnSuivant.clic();
        EXPECT_EQ(
            messages(),
            (QStringList{s(u"Impossible d'enregistrer vu que ce nom de personnage existe déjà"),
                         s(u"La création du personnage est interrompue : il n'a pas pu être enregistré.")}));
        EXPECT_EQ(colonne(0), c.premiers);
        ASSERT_TRUE(a.Visible());
        EXPECT_TRUE(lignes.empty());

        perso(s(u"DELETE FROM Personnage WHERE Nom = '") + nom + u'\'');
        if (*c.classe)
            a.fldnNiveau.setText(s(u"2"));
        else
            selectionne(a.CmbClasse, QString());
        a.btnSuivant.clic();
        EXPECT_EQ(colonne(0), c.seconds);
        EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), nom), int(c.seconds.size()));
        EXPECT_EQ(fenetres.trouve(s(u"frmAssistant")), nullptr);
        EXPECT_EQ(lignes.back(), int(c.seconds.size()));
        lignes.clear();
        messages();
        rnd = vb::ScriptedRandom();
    }
}

// A half-fey rolls a d6 for its own creature class, racial or chosen on the class page, as the editor's
// save checks it: the highest draw gives 6, not the class's 8, and the creation goes through.
TEST_F(Reprise, DemiFeeDansSaClasseRaciale) {
    auto& a = ouvreMonstre(s(u"Gnoll"), s(u"Demi-fée"));
    for (int i = 0; i < 4; ++i)
        rnd.push(0.999);
    versPageClasse(a);
    selectionne(a.CmbClasse, s(u"Géant"));
    a.fldnNiveau.setText(s(u"1"));
    a.btnSuivant.clic();
    EXPECT_EQ(colonne(2), (QStringList{s(u"6"), s(u"6"), s(u"6"), s(u"6")}));
    EXPECT_EQ(colonne(0), (QStringList{s(u"1"), s(u"2"), s(u"3"), s(u"4")}));
    EXPECT_EQ(messages(),
              (QStringList{s(u"Répartissez les points de compétence de Kord, Gnoll avec 3 dés de vie."),
                           s(u"Répartissez les points de compétence de Kord, Géant de niveau 1.")}));
    EXPECT_EQ(lignes, (std::vector<int>{3, 4}));
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"Kord")), 4);
}

// A half-dragon adds 2 to its racial die, up to 12: a d10 becomes a d12.
TEST_F(Reprise, DemiDragonPlafonneADouze) {
    regles(s(u"UPDATE Classe SET PointDeVie = 10 WHERE Classe = 'Géant'"));
    auto& a = ouvreMonstre(s(u"Gnoll"), s(u"Demi-dragon"));
    rnd.push(0.999);
    rnd.push(0.0);
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    caracteristiquesValides(a);
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Physique) << messages().join(u'|').toStdString();
    EXPECT_EQ(colonne(2), (QStringList{s(u"12"), s(u"12"), s(u"1")}));
}

} // namespace
} // namespace testassistant
