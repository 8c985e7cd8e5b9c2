#include "Assistant.h"

#include "editor/DonsCompServices.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"

namespace testassistant {

namespace {

using wizard::frmAssistant;

// The level-up dialog as the wizard opens it: the parameters it is given and the row it works on.
class DialogueNiveau : public shell::Fenetre, public editor::DonsCompServices {
public:
    explicit DialogueNiveau(editor::frmGestPerso& ed)
        : shell::Fenetre(QStringLiteral("frmDonsComp")), ed_(ed) {
        showRequested.connect([this](bool modal) {
            ouvertures << QStringLiteral("%1/%2/%3/%4/%5")
                              .arg(niveau_)
                              .arg(ligne_)
                              .arg(creation_)
                              .arg(ed_.vsHistoPerso.Row())
                              .arg(modal);
        });
    }
    void setEntrees(int16_t Niveau, int16_t NiveauGlobal, int16_t bCreation) override {
        niveau_ = Niveau;
        ligne_ = NiveauGlobal;
        creation_ = bCreation;
    }
    inline static QStringList ouvertures; // "class level/row/wizard mode/current row/modal"

private:
    editor::frmGestPerso& ed_;
    int niveau_ = 0, ligne_ = 0, creation_ = 0;
};

class Creation : public Assistant {
protected:
    void SetUp() override {
        Assistant::SetUp();
        DialogueNiveau::ouvertures.clear();
        fenetres.enregistre(s(u"frmDonsComp"), [this] { return std::make_unique<DialogueNiveau>(ouvre()); });
    }
};

TEST_F(Creation, HistoriqueDesNiveauxRaciaux) {
    regles(s(u"INSERT INTO Archetype (Archetype) VALUES ('Squelette'), ('Demi-fée'), ('Demi-dragon vert')"));
    auto& a = ouvreAssistant();
    a.ChkMonstre.clic();
    struct Cas {
        const char16_t* archetype;
        QStringList pv, dons;
    };
    const Cas cas[] = {
        // Hit die 8: the first racial level has it whole, the others roll it.
        {u"", {s(u"8"), s(u"5"), s(u"1")}, {s(u"Vigilance"), QString(), s(u"Arme de prédilection")}},
        {u"Demi-dragon",
         {s(u"10"), s(u"6"), s(u"1")},
         {s(u"Vigilance"), QString(), s(u"Arme de prédilection")}},
        {u"Demi-dragon vert",
         {s(u"10"), s(u"6"), s(u"1")},
         {s(u"Vigilance"), QString(), s(u"Arme de prédilection")}},
        // A zombie has twice the racial levels, a die of 12, and no racial feat.
        {u"Zombi",
         {s(u"12"), s(u"7"), s(u"1"), s(u"7"), s(u"1"), s(u"7")},
         {QString(), QString(), QString(), QString(), QString(), QString()}},
        // A skeleton keeps the racial levels, with a die of 12 and no racial feat.
        {u"Squelette", {s(u"12"), s(u"7"), s(u"1")}, {QString(), QString(), QString()}},
        {u"Demi-fée", {s(u"6"), s(u"4"), s(u"1")}, {s(u"Vigilance"), QString(), s(u"Arme de prédilection")}},
    };
    for (const Cas& c : cas) {
        for (int i = 0; i < 3; ++i) {
            rnd.push(0.5);
            rnd.push(0.0);
        }
        a.Command1.clic();
        selectionne(a.CmbRace, s(u"Gnoll"));
        selectionne(a.CmbArchétype, s(c.archetype));
        a.fldstrnom.setText(s(u"Kord"));
        a.btnSuivant.clic();
        caracteristiquesValides(a);
        a.btnSuivant.clic();
        ASSERT_EQ(a.pageCourante(), wizard::page::Physique) << messages().join(u'|').toStdString();
        EXPECT_EQ(colonne(2), c.pv) << QString::fromUtf16(c.archetype).toStdString();
        EXPECT_EQ(colonne(11), c.dons);
        EXPECT_EQ(colonne(1), QStringList(c.pv.size(), s(u"Géant")));
        EXPECT_EQ(ouvre().vsHistoPerso.TextMatrix(1, 3), s(u"10"));
        EXPECT_EQ(ouvre().vsHistoPerso.TextMatrix(1, 8), s(u"15"));
        EXPECT_EQ(ouvre().vsHistoPerso.TextMatrix(3, 21), c.dons[2].isEmpty() ? QString() : s(u"Hache"));
        a.Command1.clic();
        rnd = vb::ScriptedRandom();
    }
}

// A race without racial levels at class level 3: rows 1 to 3, the first with the whole die; one save,
// the dialog on row 3 in class mode, the race's items, the second save; the wizard closes.
TEST_F(Creation, PersonnageDeClasse) {
    auto& a = ouvreAssistant();
    versPageClasse(a);
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.fldnNiveau.setText(s(u"3"));
    rnd.push(0.5);
    rnd.push(0.0);
    a.btnSuivant.clic();
    const QStringList vus = messages();
    EXPECT_EQ(vus, QStringList{s(u"Répartissez les points de compétence de Kord, Guerrier de niveau 3.")})
        << vus.join(u'|').toStdString();
    EXPECT_EQ(colonne(0), (QStringList{s(u"1"), s(u"2"), s(u"3")}));
    EXPECT_EQ(colonne(2), (QStringList{s(u"10"), s(u"6"), s(u"1")}));
    EXPECT_EQ(DialogueNiveau::ouvertures, QStringList{s(u"3/3/0/3/1")});
    auto& eq = ouvre().vsEquip;
    ASSERT_EQ(eq.Rows(), 4);
    EXPECT_EQ(eq.TextMatrix(1, 0), s(u"Dague"));
    EXPECT_EQ(eq.TextMatrix(1, 1), s(u"Lames légères"));
    EXPECT_EQ(eq.TextMatrix(1, 2), s(u"5"));
    EXPECT_EQ(eq.TextMatrix(1, 4), s(u"Oui"));
    EXPECT_EQ(eq.TextMatrix(1, 5), s(u"1"));
    // Slots past the sheet's last one (20) are no slot.
    EXPECT_EQ(eq.TextMatrix(2, 0), s(u"Sac"));
    EXPECT_EQ(eq.TextMatrix(2, 2), QString());
    EXPECT_EQ(eq.TextMatrix(3, 2), QString());
    EXPECT_EQ(compte(s(u"Personnage"), s(u"Nom"), s(u"Kord")), 1);
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"Kord")), 3);
    EXPECT_EQ(ouvre().ChkDonsAPrendre.Value(), 1);
    EXPECT_EQ(fenetres.trouve(s(u"frmAssistant")), nullptr);
}

// Racial levels and class levels: the class levels count from 1 for another class; the dialog opens on the
// last racial row in wizard mode, then on the last row in class mode.
TEST_F(Creation, NiveauxRaciauxPuisDeClasse) {
    auto& a = ouvreMonstre(s(u"Gnoll"));
    for (double r : {0.5, 0.0, 0.5, 0.9})
        rnd.push(r);
    versPageClasse(a);
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.fldnNiveau.setText(s(u"2"));
    a.btnSuivant.clic();
    EXPECT_EQ(messages(),
              (QStringList{s(u"Répartissez les points de compétence de Kord, Gnoll avec 3 dés de vie."),
                           s(u"Répartissez les points de compétence de Kord, Guerrier de niveau 2.")}));
    EXPECT_EQ(colonne(0), (QStringList{s(u"1"), s(u"2"), s(u"3"), s(u"1"), s(u"2")}));
    EXPECT_EQ(colonne(1),
              (QStringList{s(u"Géant"), s(u"Géant"), s(u"Géant"), s(u"Guerrier"), s(u"Guerrier")}));
    EXPECT_EQ(DialogueNiveau::ouvertures, (QStringList{s(u"3/3/-1/3/1"), s(u"2/5/0/5/1")}));
}

// A zombie's racial rows are twice the racial levels: the dialog opens on the last of them. The template's
// items follow the race's.
TEST_F(Creation, ZombiSansClasse) {
    auto& a = ouvreMonstre(s(u"Gnoll"), s(u"Zombi"));
    for (int i = 0; i < 5; ++i)
        rnd.push(0.5);
    versPageClasse(a);
    EXPECT_EQ(a.fldnNiveau.Text(), s(u"0"));
    a.btnSuivant.clic();
    EXPECT_EQ(messages(),
              QStringList{s(u"Répartissez les points de compétence de Kord, Gnoll avec 6 dés de vie.")});
    EXPECT_EQ(colonne(2), (QStringList{s(u"12"), s(u"7"), s(u"7"), s(u"7"), s(u"7"), s(u"7")}));
    EXPECT_EQ(DialogueNiveau::ouvertures, QStringList{s(u"6/6/-1/6/1")});
    auto& eq = ouvre().vsEquip;
    ASSERT_EQ(eq.Rows(), 2);
    EXPECT_EQ(eq.TextMatrix(1, 0), s(u"Linceul"));
    EXPECT_EQ(eq.TextMatrix(1, 2), QString());
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"Kord")), 6);
}

// An item of the starting equipment missing from the catalogue is named and left out; the creation goes on
// to the second save, which keeps the level-up dialog's answers, and the wizard closes.
TEST_F(Creation, ObjetAbsentDuCatalogue) {
    auto& a = ouvreAssistant();
    selectionne(a.CmbRace, s(u"Nain"));
    versPageClasse(a);
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.btnSuivant.clic();
    ASSERT_EQ(dialogues.messages.size(), 2u);
    EXPECT_EQ(
        dialogues.messages[1].texte,
        s(u"Objet(s) de départ absent(s) du catalogue des objets, non ajouté(s) à l'équipement : Marteau "
          u"perdu"));
    EXPECT_EQ(dialogues.messages[1].style, ui::mb::OKOnly | ui::mb::Exclamation);
    EXPECT_EQ(DialogueNiveau::ouvertures, QStringList{s(u"1/1/0/1/1")});
    EXPECT_EQ(fenetres.trouve(s(u"frmAssistant")), nullptr);
    EXPECT_EQ(ouvre().ChkDonsAPrendre.Value(), 1);
}

// A first save the editor refuses stops the creation: no dialog on a character that was not saved, and the
// wizard comes back with its answers.
TEST_F(Creation, UnPremierEnregistrementRefuseArreteLaCreation) {
    auto& a = ouvreAssistant();
    versPageClasse(a);
    // Another character took the name since the identity page was checked.
    personnage(s(u"Kord"));
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.btnSuivant.clic();
    EXPECT_EQ(
        messages(),
        (QStringList{s(u"Impossible d'enregistrer vu que ce nom de personnage existe déjà"),
                     s(u"La création du personnage est interrompue : il n'a pas pu être enregistré.")}));
    EXPECT_TRUE(DialogueNiveau::ouvertures.isEmpty());
    EXPECT_EQ(ouvre().vsEquip.Rows(), 1);
    ASSERT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.CmbClasse.Text(), s(u"Guerrier"));
}

// A racial class without hit die in the rules is reported by name; the wizard stays on the ability page.
TEST_F(Creation, ClasseRacialeSansDeDeVie) {
    regles(s(u"UPDATE Classe SET PointDeVie = NULL WHERE Classe = 'Géant';"));
    auto& a = ouvreAssistant();
    a.ChkMonstre.clic();
    selectionne(a.CmbRace, s(u"Gnoll"));
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    caracteristiquesValides(a);
    a.btnSuivant.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(s(u"« Géant » n'a pas de dé de vie")))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    EXPECT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
}

} // namespace
} // namespace testassistant
