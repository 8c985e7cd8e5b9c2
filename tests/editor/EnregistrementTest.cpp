// Saving a character from the editor: the refusals in order, the values checked against their columns, the
// save as one unit of work, the round trip of a stored character, and what the other windows see after it.
#include "Personnages.h"

#include "editor/DeVie.h"
#include "editor/ValeurColonne.h"
#include "shell/frmAcceder.h"
#include "support/Decimales.h"

namespace testediteur {
namespace {

class Enregistrement : public AvecPersonnages {};

struct Refus {
    const char* cas;
    std::function<void(editor::frmGestPerso&)> change;
    const char16_t* message;
    const char16_t* titre;
    const char16_t* focus;
    int ligne = -1, colonne = -1; // the failing cell, when a grid is focused on one
};

TEST_F(Enregistrement, RefusDansLOrdreSansRienEcrire) {
    using F = editor::frmGestPerso;
    const char16_t* fenetre = u"Gestion personnages";
    const std::vector<Refus> cas = {
        {"nom blanc", [](F& f) { f.fldstrnom.setText(s(u"   ")); }, u"Saisie d'un nom valide", fenetre,
         u"fldstrnom"},
        {"nom d'un autre, casse ignorée", [](F& f) { f.fldstrnom.setText(s(u"alice")); },
         u"Impossible d'enregistrer vu que ce nom de personnage existe déjà", fenetre, u"fldstrnom"},
        {"nom trop long", [](F& f) { f.fldstrnom.setText(QString(51, u'x')); },
         u"Le nom ne peut dépasser 50 caractères", fenetre, u"fldstrnom"},
        {"race inconnue", [](F& f) { f.CmbRace.setText(s(u"Elfe")); },
         u"Saisie d'une race existante au sein de la liste prédefinie", fenetre, u"CmbRace"},
        {"âge non numérique", [](F& f) { f.fldnAge.setText(s(u"30a")); },
         u"L'age doit être entrée en tant que valeur numérique", u"frmGestPerso", u"fldnAge"},
        {"expérience non numérique", [](F& f) { f.fldnTotalXP.setText(s(u"beaucoup")); },
         u"Le nombre de points d'expérience doit être entrée en tant que valeur numérique", u"frmGestPerso",
         u"fldnTotalXP"},
        // Age, height and weight state the range the creation wizard states, not their column's.
        {"âge hors de sa colonne", [](F& f) { f.fldnAge.setText(s(u"40000")); },
         u"L'age doit être un nombre entier compris entre 0 et 32767", fenetre, u"fldnAge"},
        {"âge fractionnaire", [](F& f) { f.fldnAge.setText(testsupport::decimal(s(u"30.5"))); },
         u"L'age doit être un nombre entier compris entre 0 et 32767", fenetre, u"fldnAge"},
        {"taille hors de sa colonne", [](F& f) { f.fldnTaille.setText(s(u"32768")); },
         u"La taille doit être un nombre entier compris entre 1 et 32767", fenetre, u"fldnTaille"},
        {"poids négatif", [](F& f) { f.fldnPoids.setText(s(u"-5")); },
         u"Le poids doit être un nombre entier compris entre 1 et 2147483647", fenetre, u"fldnPoids"},
        {"taille nulle", [](F& f) { f.fldnTaille.setText(s(u"0")); },
         u"La taille doit être un nombre entier compris entre 1 et 32767", fenetre, u"fldnTaille"},
        {"âge négatif", [](F& f) { f.fldnAge.setText(s(u"-1")); },
         u"L'age doit être un nombre entier compris entre 0 et 32767", fenetre, u"fldnAge"},
        {"beauté fractionnaire", [](F& f) { f.fldnBeaute.setText(testsupport::decimal(s(u"12.5"))); },
         u"La beauté doit être un nombre entier compris entre -32768 et 32767", fenetre, u"fldnBeaute"},
        {"niveau zéro", [](F& f) { f.vsHistoPerso.setTextMatrix(2, 0, s(u"0")); },
         u"Saisie d'un niveau supérieur à zero", fenetre, u"vsHistoPerso", 2, 0},
        {"niveau fractionnaire",
         [](F& f) { f.vsHistoPerso.setTextMatrix(2, 0, testsupport::decimal(s(u"1.5"))); },
         u"Saisie d'un niveau entier supérieur à zero", fenetre, u"vsHistoPerso", 2, 0},
        {"classe inconnue", [](F& f) { f.vsHistoPerso.setTextMatrix(2, 1, s(u"Barde")); },
         u"Saisie d'une classe existante obligatoire", fenetre, u"vsHistoPerso", 2, 1},
        {"PV au-dessus du dé", [](F& f) { f.vsHistoPerso.setTextMatrix(2, 2, s(u"5")); },
         u"Saisie d'un nombre de point de vie compris entre 1 et 4", fenetre, u"vsHistoPerso", 2, 2},
        {"PV avec le bonus du niveau", [](F& f) { f.vsHistoPerso.setTextMatrix(3, 2, s(u"13")); },
         u"Saisie d'un nombre de point de vie compris entre 1 et 12", fenetre, u"vsHistoPerso", 3, 2},
        {"PV lisibles mais pas enregistrables", [](F& f) { f.vsHistoPerso.setTextMatrix(2, 2, s(u"3abc")); },
         u"La colonne 'PV' du niveau 2 doit être une valeur numérique", fenetre, u"vsHistoPerso", 2, 2},
        {"caractéristique de départ", [](F& f) { f.vsHistoPerso.setTextMatrix(1, 3, s(u"31")); },
         u"Pour le premier niveau les caracteristiques doivent être comprise entre 1 et 30 ", fenetre,
         u"vsHistoPerso", 1, 3},
        {"augmentation illisible", [](F& f) { f.vsHistoPerso.setTextMatrix(3, 4, s(u"5abc")); },
         u"La colonne 'Dex' du niveau 3 doit être une valeur numérique", fenetre, u"vsHistoPerso", 3, 4},
        {"deux fois le même niveau", [](F& f) { f.vsHistoPerso.setTextMatrix(3, 0, s(u"1")); },
         u"Le niveau 1 de la classe 'Guerrier' figure deux fois dans l'historique", fenetre, u"vsHistoPerso",
         3, 0},
        {"niveau manquant", [](F& f) { f.vsHistoPerso.setTextMatrix(3, 0, s(u"3")); },
         u"Il manque le niveau numero 2 pour la classe de 'Guerrier'", fenetre, u"vsHistoPerso"},
        {"historique vide", [](F& f) { f.vsHistoPerso.setRows(1); },
         u"Veuillez au moins inserer une classe et un niveau dans la liste ", fenetre, u"vsHistoPerso"},
        {"charges hors de leur colonne", [](F& f) { f.vsEquip.setTextMatrix(1, 3, s(u"40000")); },
         u"La colonne 'Charges' de l'objet de la ligne 1 doit être un nombre entier compris entre -32768 et "
         u"32767",
         fenetre, u"vsEquip", 1, 3},
        {"type trop long", [](F& f) { f.vsEquip.setTextMatrix(2, 1, QString(51, u't')); },
         u"La colonne 'Type (ou selection ...)' de l'objet de la ligne 2 ne peut dépasser 50 caractères",
         fenetre, u"vsEquip", 2, 1},
    };
    const QStringList avant = disque();
    for (const Refus& c : cas) {
        SCOPED_TRACE(c.cas);
        auto& f = editeBob();
        c.change(f);
        f.Modifperso();
        const QString nom = f.fldstrnom.Text();
        {
            EspionFocus focus(f);
            dialogues.messages.clear();
            EXPECT_FALSE(f.Enregistre());
            ASSERT_EQ(dialogues.messages.size(), 1u);
            EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
            EXPECT_EQ(dialogues.messages[0].titre, s(c.titre));
            EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
            EXPECT_EQ(focus.controles.value(0), s(c.focus));
            if (c.ligne >= 0) {
                auto& g = c.focus == std::u16string_view(u"vsEquip") ? f.vsEquip : f.vsHistoPerso;
                EXPECT_EQ(g.Row(), c.ligne);
                EXPECT_EQ(g.Col(), c.colonne);
            }
            EXPECT_EQ(disque(), avant) << "nothing written";
            EXPECT_FALSE(f.vsPerso.Enabled()) << "still editing";
            EXPECT_EQ(f.fldstrnom.Text(), nom) << "the fields stay as they were";
        }
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

// Bob's gold has a fraction: the editor shows it as it reads it back, so a loaded character saves again
// after any change, as often as the user likes.
TEST_F(Enregistrement, OrFractionnaireChargeModifieEnregistre) {
    using testsupport::decimal;
    auto& f = editeBob();
    EXPECT_EQ(f.fldnTotalPo.Text(), decimal(s(u"12.5")));
    for (const char16_t* beaute : {u"14", u"15"}) {
        f.fldnBeaute.setText(s(beaute));
        f.Modifperso();
        ASSERT_TRUE(f.Enregistre()) << (dialogues.messages.empty() ? ""
                                                                   : dialogues.messages[0].texte.toStdString());
        EXPECT_EQ(lignes(s(u"SELECT TotalPo, Beaute FROM Personnage WHERE Nom = 'Bob'")),
                  QStringList{decimal(s(u"12.5|") + s(beaute))});
        EXPECT_EQ(f.fldnTotalPo.Text(), decimal(s(u"12.5"))) << "reloaded";
    }
    // The user types the gold with the system's separator.
    f.fldnTotalPo.setText(decimal(s(u"250.75")));
    f.Modifperso();
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(lignes(s(u"SELECT TotalPo FROM Personnage WHERE Nom = 'Bob'")), QStringList{decimal(s(u"250.75"))});
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Enregistrement, AllerRetourStockeCeQuiEstAffiche) {
    auto& f = editeBob();
    auto& g = f.vsHistoPerso;
    // Row 2 changes class (typed in small letters), row 3 is removed; a feat with an empty choice joins
    // row 1.
    g.setTextMatrix(2, 1, s(u"prêtre"));
    g.setTextMatrix(2, 2, s(u"6"));
    g.setTextMatrix(2, 11, QString());
    g.RemoveItem(3);
    g.setTextMatrix(1, 13, s(u"Robustesse"));
    f.CmbRace.setText(s(u"humain"));
    f.fldnAge.setText(QString());
    f.fldnTotalPo.setText(QString());
    f.CmbProfession(1).setListIndex(-1);
    // Equipment: a row without a name leaves a gap in the positions; loose values become Null or False.
    auto& e = f.vsEquip;
    e.setRows(5);
    e.setTextMatrix(3, 0, QString());
    e.setTextMatrix(4, 0, s(u"Torche"));
    e.setTextMatrix(4, 1, s(u"  "));
    e.setTextMatrix(4, 3, s(u"abc"));
    e.setTextMatrix(4, 4, s(u"oui"));
    e.setTextMatrix(4, 5, s(u"3"));
    f.Modifperso();
    ASSERT_TRUE(f.Enregistre()) << (dialogues.messages.empty() ? ""
                                                               : dialogues.messages[0].texte.toStdString());

    EXPECT_EQ(
        lignes(s(u"SELECT RACE, Classe_1, Niv_1, Classe_2, Niv_2, Classe_3, Classe_4, Niv_4, Classe_8, Age, "
                 u"TotalPo, Profession_1, Profession_2, Artisanat_1, Artisanat_2, Archetype "
                 u"FROM Personnage WHERE Nom = 'Bob'")),
        QStringList{
            s(u"Humain|Guerrier|1|Prêtre|1|∅|∅|∅|∅|∅|0|Profession_1|Profession_2|Forge|Artisanat_2|∅")})
        << "rules' spellings, classes 3 to 8 emptied, unset slots named after their column";
    EXPECT_EQ(lignes(s(u"SELECT niv, Classe, Niveau, PV, \"For\", Dex, \"Int\", Competence, modifInt "
                       u"FROM PersonnageProgression WHERE nom = 'Bob' ORDER BY niv")),
              (QStringList{s(u"1|Guerrier|1|10|15|14|12|c1|1"), s(u"2|Prêtre|1|6|∅|∅|∅|c2|∅")}));
    EXPECT_EQ(lignes(s(u"SELECT niv, Classe, Niveau, dons, Libelle FROM PersonnageDons WHERE Nom = 'Bob' "
                       u"ORDER BY niv, dons")),
              (QStringList{s(u"1|Guerrier|1|Arme de prédilection|Épée"), s(u"1|Guerrier|1|Robustesse|∅"),
                           s(u"1|Guerrier|1|Vigilance|∅")}))
        << "the old class's feats are swept with its row";
    EXPECT_EQ(
        lignes(s(u"SELECT Pos, NomObjet, Type, Place, Charge, SurPersonnage, Multiple FROM Equipement "
                 u"WHERE personnage = 'Bob' ORDER BY Pos")),
        (QStringList{s(u"1|Épée|Arme|3|∅|-1|1"), s(u"2|Corde|Matériel|∅|∅|0|2"), s(u"4|Torche|∅|∅|∅|0|3")}));
    EXPECT_EQ(lignes(s(u"SELECT COUNT(*) FROM PersonnageDons WHERE Nom = 'Alice'")), QStringList{s(u"1")})
        << "another character is untouched";

    EXPECT_TRUE(f.vsPerso.Enabled());
    EXPECT_TRUE(f.BtnFermer.Visible() && !f.btnEnregistrer.Visible()) << "browsing again";
    ASSERT_EQ(f.vsPerso.SelectedRows(), 1);
    EXPECT_EQ(f.vsPerso.TextMatrix(f.vsPerso.SelectedRow(0), 0), s(u"Bob"));
    EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 1), s(u"Prêtre")) << "reloaded as stored";

    // Saving what was just loaded closes the gap in the item positions; after that a save changes nothing.
    f.Modifperso();
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(lignes(s(u"SELECT Pos FROM Equipement WHERE personnage = 'Bob' ORDER BY Pos")),
              (QStringList{s(u"1"), s(u"2"), s(u"3")}));
    const QStringList apres = disque();
    f.Modifperso();
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(disque(), apres);
}

TEST_F(Enregistrement, NouveauPersonnageEtCasseDuNom) {
    auto& f = editeBob();
    // Only the case changes: the same stored character, not a second one.
    f.fldstrnom.setText(s(u"BOB"));
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(lignes(s(u"SELECT Nom FROM Personnage ORDER BY Nom")), (QStringList{s(u"Alice"), s(u"BOB")}));
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"BOB")), 3);
    // A name not yet stored, with an apostrophe: a new character beside the loaded one.
    f.fldstrnom.setText(s(u"L'ours"));
    ASSERT_TRUE(f.Enregistre());
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"L'ours")), 3);
    EXPECT_EQ(compte(s(u"Equipement"), s(u"personnage"), s(u"L'ours")), 2);
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"nom"), s(u"BOB")), 3);
    EXPECT_EQ(f.nomCharge(), s(u"L'ours")) << "the list shows and loads the saved character";
}

TEST_F(Enregistrement, EchecDEcritureAnnuleTout) {
    // The engine refuses the items, the last thing written: the character and its levels must stay as they
    // were, and the failure must be told.
    perso(s(
        u"CREATE TRIGGER refus BEFORE INSERT ON Equipement BEGIN SELECT RAISE(ABORT, 'disque plein'); END"));
    const QStringList avant = disque();
    auto& f = editeBob();
    f.vsHistoPerso.setTextMatrix(2, 1, s(u"Prêtre"));
    f.fldnAge.setText(s(u"31"));
    f.Modifperso();
    EXPECT_FALSE(f.Enregistre());
    EXPECT_EQ(disque(), avant);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(s(u"disque plein")))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_FALSE(f.vsPerso.Enabled()) << "still editing: nothing is lost on screen";
    EXPECT_EQ(f.fldnAge.Text(), s(u"31"));
}

TEST_F(Enregistrement, SequencesParClasseMaitre) {
    struct Cas {
        const char* cas;
        std::vector<std::pair<const char16_t*, int>> niveaux; // class, class level
        const char16_t* message;                              // nullptr: accepted
    };
    const Cas table[] = {
        {"prestige partageant la séquence", {{u"Magicien", 1}, {u"Archimage", 2}, {u"Magicien", 3}}, nullptr},
        {"trou dans la séquence partagée",
         {{u"Magicien", 1}, {u"Archimage", 3}},
         u"Il manque le niveau numero 2 pour la classe de 'Archimage'"},
        {"sans classe maître: sa propre séquence",
         {{u"Sans maître", 1}, {u"Magicien", 1}, {u"Sans maître", 2}},
         nullptr},
        {"casse différente: une seule classe", {{u"MAGICIEN", 1}, {u"magicien", 2}}, nullptr},
    };
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        auto& f = editeBob();
        f.vsHistoPerso.setRows(1);
        for (const auto& [classe, niveau] : c.niveaux)
            f.vsHistoPerso.AddItem(QString::number(niveau) + u'\t' + s(classe) +
                                   s(u"\t1\t10\t10\t10\t10\t10\t10"));
        f.Modifperso();
        dialogues.messages.clear();
        EXPECT_EQ(f.Enregistre(), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(dialogues.messages.size(), 1u);
            EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        }
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

TEST_F(Enregistrement, NeufClassesRefuseesApresLesLignes) {
    regles(
        s(u"INSERT INTO Classe VALUES ('C1', 0, 8, 2, 'C1'), ('C2', 0, 8, 2, 'C2'), ('C3', 0, 8, 2, 'C3'), "
          u"('C4', 0, 8, 2, 'C4'), ('C5', 0, 8, 2, 'C5'), ('C6', 0, 8, 2, 'C6'), ('C7', 0, 8, 2, 'C7')"));
    auto& f = editeBob();
    for (const char16_t* c : {u"C1", u"C2", u"C3", u"C4", u"C5", u"C6"})
        f.vsHistoPerso.AddItem(s(u"1\t") + s(c) + s(u"\t1"));
    f.Modifperso();
    EXPECT_TRUE(f.Enregistre()) << "eight classes pass";
    EXPECT_EQ(lignes(s(u"SELECT Classe_8, Niv_8 FROM Personnage WHERE Nom = 'Bob'")),
              QStringList{s(u"C6|1")});
    f.Modifperso();
    f.vsHistoPerso.AddItem(s(u"1\tC7\t1"));
    f.vsHistoPerso.AddItem(s(u"1\tC7\t1")); // a duplicate after the ninth class: the row check comes first
    dialogues.messages.clear();
    EXPECT_FALSE(f.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              s(u"Le niveau 1 de la classe 'C7' figure deux fois dans l'historique"));
    f.vsHistoPerso.RemoveItem(f.vsHistoPerso.Rows() - 1);
    dialogues.messages.clear();
    EXPECT_FALSE(f.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, s(u"Ce personnage comprend plus de 8 classes"));
}

TEST_F(Enregistrement, DeVieSelonLArchetype) {
    struct Cas {
        int de;
        const char16_t *classe, *archetype;
        int attendu;
    };
    for (const Cas& c : {Cas{8, u"Dragon", u"Demi-dragon", 10}, Cas{11, u"Dragon", u"Demi-dragon", 12},
                         Cas{12, u"Dragon", u"Demi-dragon", 12}, Cas{8, u"Fée", u"Demi-fée", 6},
                         Cas{12, u"Fée", u"Demi-fée", 6}, Cas{8, u"Guerrier", u"Demi-fée", 8},
                         Cas{8, u"Guerrier", u"Demi-dragon", 8}, Cas{4, u"Magicien", u"Zombi", 12},
                         Cas{6, u"Fée", u"Zombi", 12}, Cas{8, u"Fée", u"demi-fée", 8},
                         // The colour rows are half-dragons too; a name that merely starts alike is not.
                         Cas{8, u"Dragon", u"Demi-dragon rouge", 10}, Cas{10, u"Dragon", u"Demi-dragon d'or", 12},
                         Cas{8, u"Guerrier", u"Demi-dragon bleu", 8}, Cas{8, u"Dragon", u"Demi-dragonnet", 8}})
        EXPECT_EQ(editor::DeVieArchetype(int16_t(c.de), s(c.classe), s(c.archetype)), c.attendu)
            << c.de << ' ' << QString::fromUtf16(c.classe).toStdString() << ' '
            << QString::fromUtf16(c.archetype).toStdString();
    EXPECT_EQ(editor::DeVieNiveau(*app->BaseRegles, s(u"guerrier"), 2, QString()), 12) << "level bonus";
    EXPECT_FALSE(editor::DeVieNiveau(*app->BaseRegles, s(u"Barde"), 1, QString()).has_value());

    // The save applies the same rule: a half-fey on a fey class gets 6 at most.
    auto& f = editeBob();
    f.Cmbarchetype.setText(s(u"Demi-fée"));
    f.vsHistoPerso.AddItem(s(u"1\tFée\t7"));
    f.Modifperso();
    EXPECT_FALSE(f.Enregistre());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, s(u"Saisie d'un nombre de point de vie compris entre 1 et 6"));
    f.vsHistoPerso.setTextMatrix(4, 2, s(u"6"));
    EXPECT_TRUE(f.Enregistre());
}

TEST_F(Enregistrement, ValeursSelonLeTypeDeLaColonne) {
    using T = db::FieldType;
    struct Cas {
        T type;
        int taille;
        vb::Variant valeur;
        const char16_t* refus; // nullptr: accepted
    };
    const Cas table[] = {
        {T::Integer, 0, vb::Variant(s(u"32767")), nullptr},
        {T::Integer, 0, vb::Variant(s(u"32768")),
         u"doit être un nombre entier compris entre -32768 et 32767"},
        {T::Integer, 0, vb::Variant(s(u"-32768")), nullptr},
        {T::Integer, 0, vb::Variant(s(u"2.5")), u"doit être un nombre entier compris entre -32768 et 32767"},
        {T::Integer, 0, vb::Variant(s(u"5abc")), u"doit être une valeur numérique"},
        {T::Integer, 0, vb::Variant::null(), nullptr},
        {T::Long, 0, vb::Variant(s(u"100000")), nullptr},
        {T::Long, 0, vb::Variant(s(u"3000000000")),
         u"doit être un nombre entier compris entre -2147483648 et 2147483647"},
        {T::Byte, 0, vb::Variant(s(u"256")), u"doit être un nombre entier compris entre 0 et 255"},
        {T::Double, 0, vb::Variant(s(u"12.5")), nullptr},
        {T::Double, 0, vb::Variant(s(u"douze")), u"doit être une valeur numérique"},
        {T::Text, 5, vb::Variant(s(u"abcde")), nullptr},
        {T::Text, 5, vb::Variant(s(u"abcdef")), u"ne peut dépasser 5 caractères"},
        {T::Boolean, 0, vb::Variant(true), nullptr},
    };
    testsupport::SeparatorGuard point(u'.');
    for (const Cas& c : table) {
        const db::FieldDef champ{s(u"x"), c.type, c.taille};
        const auto refus = editor::RefusColonne(champ, c.valeur);
        EXPECT_EQ(refus.value_or(QString()), c.refus ? s(c.refus) : QString())
            << c.valeur.textOr().toStdString();
    }
}

TEST_F(Enregistrement, BoutonRafraichitListeEtFicheSeulementApresSucces) {
    fenetres.enregistre(s(u"frmAcceder"),
                        [this] { return std::make_unique<shell::frmAcceder>(*app, fenetres); });
    fenetres.enregistre(s(u"frmFichePerso"), [] { return std::make_unique<FicheFactice>(); });
    auto& liste = fenetres.charge<shell::frmAcceder>(s(u"frmAcceder"));
    auto& fiche = fenetres.charge<FicheFactice>(s(u"frmFichePerso"));
    auto& f = editeBob();

    f.fldstrnom.setText(s(u"alice"));
    f.btnEnregistrer.clic();
    EXPECT_EQ(fiche.recalculs, 0) << "a refused save leaves the sheet alone";
    EXPECT_EQ(liste.vsnom.Rows(), 3);

    f.fldstrnom.setText(s(u"Carl"));
    int touche = editor::touche::F5;
    f.Form_KeyDown(touche, 0);
    EXPECT_EQ(fiche.recalculs, 1);
    EXPECT_EQ(liste.vsnom.Rows(), 4) << "the character list shows the new character";
}

} // namespace
} // namespace testediteur
