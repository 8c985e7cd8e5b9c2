#include "Assistant.h"

#include "platform/ui/Dialogues.h"
#include "platform/vb/Error.h"
#include "support/Decimales.h"

namespace testassistant {

namespace {

using wizard::frmAssistant;

using Parcours = Assistant;

// Each refusal of the identity page: its message and box, the field that gets the focus, the page kept.
TEST_F(Parcours, VerificationsDeLIdentite) {
    personnage(s(u"Aldric"));
    auto& a = ouvreAssistant();
    struct Cas {
        const char16_t* nom;
        bool race, alignement, sexe;
        const char16_t *message, *focus;
    };
    const Cas cas[] = {
        {u"   ", true, true, true, u"Saisie du nom du personnage obligatoire", u"fldstrnom"},
        // A stored character's name, compared as the database compares: case does not count.
        {u"aLDRIC", true, true, true, u"Un personnage de ce nom existe déjà : choisissez un autre nom",
         u"fldstrnom"},
        {u"Kord", false, true, true, u"Saisie de la race du personnage obligatoire", u"CmbRace"},
        {u"Kord", true, false, true, u"Saisie de l'alignement du personnage obligatoire", u"CmbAlignement"},
        {u"Kord", true, true, false, u"Saisie du sexe du personnage obligatoire", u"CmbSexe"},
    };
    for (const Cas& c : cas) {
        a.fldstrnom.setText(s(c.nom));
        a.CmbRace.setListIndex(c.race ? a.CmbRace.trouve(s(u"Humain")) : -1);
        a.CmbAlignement.setListIndex(c.alignement ? 0 : -1);
        a.CmbSexe.setListIndex(c.sexe ? 0 : -1);
        testsupport::EspionFocus focus(a);
        a.btnSuivant.clic();
        ASSERT_EQ(dialogues.messages.size(), 1u) << QString::fromUtf16(c.message).toStdString();
        EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(dialogues.messages[0].titre, app->TitreApplication);
        EXPECT_EQ(focus.controles, QStringList{s(c.focus)});
        EXPECT_EQ(a.pageCourante(), wizard::page::Identite);
        dialogues.messages.clear();
    }
    // Nothing was written into the editor.
    EXPECT_EQ(ouvre().fldstrnom.Text(), QString());
}

TEST_F(Parcours, LIdentiteVaDansLEditeur) {
    auto& a = ouvreAssistant();
    auto& ed = ouvre();
    a.fldstrnom.setText(s(u" Kord "));
    selectionne(a.CmbRace, s(u"Nain"));
    selectionne(a.CmbArchétype, s(u"Fils d'Orcus"));
    selectionne(a.CmbAlignement, s(u"Loyal Bon"));
    selectionne(a.CmbSexe, s(u"Féminin"));
    selectionne(a.CmbProfession(1), s(u"Soldat"));
    selectionne(a.CmbArtisanat(2), s(u"Forge"));
    a.btnSuivant.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(ed.fldstrnom.Text(), s(u" Kord "));
    EXPECT_EQ(ed.CmbRace.Text(), s(u"Nain"));
    EXPECT_EQ(ed.Cmbarchetype.Text(), s(u"Fils d'Orcus"));
    EXPECT_EQ(ed.CmbAlignement.Text(), s(u"Loyal Bon"));
    EXPECT_EQ(ed.fldstrSexe.Text(), s(u"Féminin"));
    EXPECT_EQ(ed.CmbProfession(1).Text(), s(u"Soldat"));
    EXPECT_EQ(ed.CmbProfession(0).Text(), QString());
    EXPECT_EQ(ed.CmbArtisanat(2).Text(), s(u"Forge"));
    EXPECT_EQ(ed.fldstrLangueConnue.Text(), s(u"Commun, Nain"));
    EXPECT_EQ(ed.fldstrAlphabet.Text(), s(u"Commun, Dethek"));
    EXPECT_EQ(ed.fldnTotalPo.Text(), s(u"0"));
    EXPECT_EQ(ed.fldnTotalXP.Text(), s(u"0"));
    EXPECT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(a.SSTab1.TabEnabled(i), i == 1) << i;
    EXPECT_EQ(a.SSTab1.Tab(), 1);
}

TEST_F(Parcours, VerificationsDesCaracteristiques) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    int normalisations = 0, historiques = 0;
    a.crochets.ValideCarac = [&] { ++normalisations; };
    a.crochets.DebutHistorique = [&] { ++historiques; };
    struct Cas {
        int abilite, element;
        const char16_t *valeur, *message, *focus;
    };
    const Cas cas[] = {
        {0, 0, u"0", u"La valeur du score de Force doit étre comprise en 1 et 30", u"fldnFor"},
        {0, 0, u"31", u"La valeur du score de Force doit étre comprise en 1 et 30", u"fldnFor"},
        {1, 0, u"-3", u"La valeur du score de Dextérité doit étre comprise en 1 et 30", u"fldnDex"},
        {2, 0, u"", u"La valeur du score de Constitution doit étre comprise en 1 et 30", u"fldnCon"},
        {3, 0, u"0", u"La valeur du score d'Intelligence doit étre comprise en 1 et 30", u"fldnInt"},
        {3, 1, u"0", u"La valeur du score modifié d'Intelligence doit étre supérieure à 0", u"fldnInt"},
        {4, 0, u"31", u"La valeur du score de Sagesse doit étre comprise en 1 et 30", u"fldnSag"},
        {5, 0, u"0", u"La valeur du score de Charisme doit étre comprise en 1 et 30", u"fldnCha"},
        {0, 1, u"0", u"La valeur du score modifié de Force doit étre supérieure à 1", u"fldnFor"},
        {1, 1, u"-2", u"La valeur du score modifié de Dextérité doit étre supérieure à 1", u"fldnDex"},
        {2, 1, u"0", u"La valeur du score modifié de Constitution doit étre supérieure à 1", u"fldnCon"},
        {4, 1, u"0", u"La valeur du score modifié de Sagesse doit étre supérieure à 1", u"fldnSag"},
        {5, 1, u"0", u"La valeur du score modifié de Charisme doit étre supérieure à 1", u"fldnCha"},
        // A budget one above, then two below, what the scores of 10 to 15 cost (28).
        {6, 1, u"29", u"Il vous reste 1 point(s).", nullptr},
        {6, 1, u"26", u"Vous avez dépensé 2 point(s) en trop.", nullptr},
    };
    for (const Cas& c : cas) {
        caracteristiquesValides(a);
        (c.abilite < 6 ? a.champsCarac(c.abilite)(c.element) : a.fldnPoints(c.element)).setText(s(c.valeur));
        testsupport::EspionFocus focus(a);
        a.btnSuivant.clic();
        ASSERT_EQ(dialogues.messages.size(), 1u) << QString::fromUtf16(c.message).toStdString();
        EXPECT_EQ(dialogues.messages[0].texte, s(c.message));
        EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
        EXPECT_EQ(dialogues.messages[0].titre, QString());
        EXPECT_EQ(focus.controles, c.focus ? QStringList{s(c.focus)} : QStringList());
        EXPECT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
        dialogues.messages.clear();
    }
    EXPECT_EQ(historiques, 0);
    // The edges that pass: base scores of 1 and 30, modified scores of 1.
    caracteristiquesValides(a);
    a.fldnFor(0).setText(s(u"1"));
    a.fldnCha(0).setText(s(u"30"));
    a.fldnPoints(1).setText(s(u"33")); // 28, less 9 for the 1, plus 14 for the 30
    a.fldnSag(1).setText(s(u"1"));
    a.fldnInt(1).setText(s(u"1"));
    const int avant = normalisations;
    a.btnSuivant.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(normalisations, avant + 1);
    EXPECT_EQ(historiques, 1);
    EXPECT_EQ(a.pageCourante(), wizard::page::Physique);
}

// Base scores typed without touching an arrow: the points left follow the typing, so "Suivant" finds
// none left or names what is over or under, as the scores stand.
TEST_F(Parcours, LesScoresSaisisSontComptesSansFleche) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    struct Cas {
        const char16_t* scores[6];
        const char16_t* message; // none: the next page opens
    };
    const Cas cas[] = {
        {{u"16", u"14", u"14", u"13", u"12", u"9"}, nullptr},
        {{u"16", u"14", u"14", u"13", u"12", u"8"}, u"Il vous reste 1 point(s)."},
        {{u"18", u"14", u"14", u"13", u"12", u"9"}, u"Vous avez dépensé 6 point(s) en trop."},
        {{u"16", u"14", u"14", u"13", u"12", u"8.6"}, nullptr}, // 9 once normalised
    };
    for (const Cas& c : cas) {
        for (int i = 0; i < 6; ++i)
            a.champsCarac(i)(0).setText(s(c.scores[i]));
        a.btnSuivant.clic();
        EXPECT_EQ(messages(), c.message ? QStringList{s(c.message)} : QStringList())
            << QString::fromUtf16(c.scores[0]).toStdString();
        EXPECT_EQ(a.pageCourante(), c.message ? wizard::page::Caracteristiques : wizard::page::Physique);
        if (!c.message) a.Command1.clic();
        dialogues.messages.clear();
    }
}

// A typed base score is read whole, under either separator: a text that is not a number is refused
// naming its box, and kept as typed; a number out of the page's range is refused by the range check.
TEST_F(Parcours, UnScoreDeBaseSaisiEstLuEntier) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    const QString pasUnNombre = s(u" doit être entrée en tant que valeur numérique");
    const QString horsPlage = s(u" doit étre comprise en 1 et 30");
    struct Cas {
        int abilite;
        const char16_t* saisie;  // "," stands for the system's separator, "." for a point
        const char16_t* message; // after "La valeur du score de …"; none: the next page opens
        bool numerique;          // the message says it is not a number, and the text stays as typed
    };
    // Force costs 2 at 10 (the budget of caracteristiquesValides), Charisme 7 at 15.
    const Cas cas[] = {
        {0, u"10", nullptr, false},          {0, u" 10 ", nullptr, false},
        {0, u"10,0", nullptr, false},        {0, u"10.0", nullptr, false},
        {0, u"1e1", nullptr, false},         {5, u"15", nullptr, false},
        {0, u"abc", u"de Force", true},      {0, u"1e400", u"de Force", true},
        {0, u"-1e400", u"de Force", true},   {0, u"15 ans", u"de Force", true},
        {0, u"1,2,3", u"de Force", true},    {3, u"douze", u"d'Intelligence", true},
        {5, u"1e400", u"de Charisme", true}, {0, u"", u"de Force", false},
        {0, u"-5", u"de Force", false},      {0, u"31", u"de Force", false},
        {0, u"1e10", u"de Force", false},
    };
    for (const QChar separateur : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::SeparatorGuard guard(separateur);
        for (const Cas& c : cas) {
            const QString saisie = s(c.saisie).replace(QLatin1Char(','), separateur);
            const std::string trace = saisie.toStdString() + " / " + char(separateur.toLatin1());
            caracteristiquesValides(a);
            ui::TextBox& champ = a.champsCarac(c.abilite)(0);
            champ.setText(saisie);
            testsupport::EspionFocus focus(a);
            a.btnSuivant.clic();
            if (!c.message) {
                EXPECT_EQ(messages(), QStringList()) << trace;
                EXPECT_EQ(a.pageCourante(), wizard::page::Physique) << trace;
                if (a.pageCourante() == wizard::page::Physique) a.Command1.clic();
                continue;
            }
            const QString message =
                s(u"La valeur du score ") + s(c.message) + (c.numerique ? pasUnNombre : horsPlage);
            EXPECT_EQ(messages(), QStringList{message}) << trace;
            EXPECT_EQ(focus.controles, QStringList{champ.Name()}) << trace;
            EXPECT_EQ(a.pageCourante(), wizard::page::Caracteristiques) << trace;
            if (c.numerique) {
                EXPECT_EQ(champ.Text(), saisie) << trace;
            }
        }
    }
}

// A budget with a fraction leaves a fraction of a point, kept and refused under either separator.
TEST_F(Parcours, UneFractionDePointRestanteEstRefuseeSousChaqueSeparateur) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
    for (const QChar separateur : {QLatin1Char('.'), QLatin1Char(',')}) {
        testsupport::SeparatorGuard guard(separateur);
        const auto texte = [&](const char16_t* chiffre) {
            return s(chiffre).replace(QLatin1Char('.'), separateur);
        };
        // The scores of 10 to 15 cost 28.
        const std::pair<const char16_t*, QString> cas[] = {
            {u"28.5", s(u"Il vous reste ") + texte(u"0.5") + s(u" point(s).")},
            {u"27.5", s(u"Vous avez dépensé ") + texte(u"0.5") + s(u" point(s) en trop.")},
        };
        for (const auto& [budget, message] : cas) {
            caracteristiquesValides(a);
            a.fldnPoints(1).setText(texte(budget));
            a.btnSuivant.clic();
            EXPECT_EQ(messages(), QStringList{message}) << separateur.toLatin1();
            EXPECT_EQ(a.pageCourante(), wizard::page::Caracteristiques);
            dialogues.messages.clear();
        }
    }
}

// The page flow normalises the ability page before reading it: typed fractions are checked as the whole
// scores they become, with the page's own normalisation plugged in.
TEST_F(Parcours, LesCaracteristiquesSontNormaliseesAvantDEtreVerifiees) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    // The budget is set first, to what the whole scores cost: 28 for 10 to 15, with Force's share changed.
    const std::pair<const char16_t*, const char16_t*> cas[] = {{u"30.4", u"48"}, {u"0.6", u"19"}};
    for (const auto& [saisie, budget] : cas) {
        caracteristiquesValides(a);
        a.fldnPoints(1).setText(s(budget));
        a.fldnFor(0).setText(s(saisie));
        a.btnSuivant.clic();
        EXPECT_TRUE(messages().isEmpty()) << QString::fromUtf16(saisie).toStdString();
        EXPECT_EQ(a.pageCourante(), wizard::page::Physique);
        a.Command1.clic();
    }
}

TEST_F(Parcours, VerificationsEtCopieDuPhysique) {
    auto& a = ouvreAssistant();
    auto& ed = ouvre();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    caracteristiquesValides(a);
    a.btnSuivant.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Physique);
    struct Cas {
        const char16_t *taille, *poids, *beaute, *age, *message, *focus;
    };
    const Cas cas[] = {
        {u"grand", u"", u"", u"", u"La taille doit être entrée en tant que valeur numérique", u"fldnTaille"},
        {u"170", u"7 kg", u"", u"", u"Le poids doit être entré en tant que valeur numérique", u"fldnPoids"},
        // A height and a weight are asked for, each box named.
        {u"", u"70", u"", u"", u"Saisie de la taille obligatoire", u"fldnTaille"},
        {u"  ", u"70", u"", u"", u"Saisie de la taille obligatoire", u"fldnTaille"},
        {u"170", u"", u"", u"", u"Saisie du poids obligatoire", u"fldnPoids"},
        {u"", u"", u"", u"", u"Saisie de la taille obligatoire", u"fldnTaille"},
        {u"0", u"70", u"", u"", u"La taille doit être un nombre entier compris entre 1 et 32767",
         u"fldnTaille"},
        {u"-170", u"70", u"", u"", u"La taille doit être un nombre entier compris entre 1 et 32767",
         u"fldnTaille"},
        {u"170", u"-5", u"", u"", u"Le poids doit être un nombre entier compris entre 1 et 2147483647",
         u"fldnPoids"},
        {u"170", u"0", u"", u"", u"Le poids doit être un nombre entier compris entre 1 et 2147483647",
         u"fldnPoids"},
        {u"170", u"70.5", u"", u"", u"Le poids doit être un nombre entier compris entre 1 et 2147483647",
         u"fldnPoids"},
        {u"170", u"70", u"beau", u"", u"La beauté doit être entrée en tant que valeur numérique",
         u"fldnBeaute"},
        {u"170", u"70", u"12", u"vieux", u"L'age doit être entré en tant que valeur numérique", u"fldnAge"},
        // The ranges the save applies, refused on this page rather than when the character is written.
        {u"32768", u"70", u"12", u"25", u"La taille doit être un nombre entier compris entre 1 et 32767",
         u"fldnTaille"},
        {u"170", u"3000000000", u"12", u"25",
         u"Le poids doit être un nombre entier compris entre 1 et 2147483647", u"fldnPoids"},
        {u"170", u"70", u"-40000", u"25",
         u"La beauté doit être un nombre entier compris entre -32768 et 32767", u"fldnBeaute"},
        {u"170", u"70", u"12", u"99999999", u"L'age doit être un nombre entier compris entre 0 et 32767",
         u"fldnAge"},
        {u"170", u"70", u"12", u"-1", u"L'age doit être un nombre entier compris entre 0 et 32767",
         u"fldnAge"},
    };
    {
        testsupport::SeparatorGuard point(QLatin1Char('.')); // a fraction above is written with a point
        for (const Cas& c : cas) {
            a.fldnTaille.setText(s(c.taille));
            a.fldnPoids.setText(s(c.poids));
            a.fldnBeaute.setText(s(c.beaute));
            a.fldnAge.setText(s(c.age));
            testsupport::EspionFocus focus(a);
            a.btnSuivant.clic();
            ASSERT_EQ(dialogues.messages.size(), 1u);
            EXPECT_EQ(dialogues.messages[0].texte, s(c.message)) << dialogues.messages[0].texte.toStdString();
            EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
            EXPECT_EQ(dialogues.messages[0].titre, s(u"frmAssistant"));
            EXPECT_EQ(focus.controles, QStringList{s(c.focus)});
            EXPECT_EQ(a.pageCourante(), wizard::page::Physique);
            dialogues.messages.clear();
        }
    }
    EXPECT_EQ(ed.fldnTaille.Text(), QString());
    // The smallest height passes, the beauty may stay empty; the texts go into the editor, the list choices
    // trimmed.
    a.fldnTaille.setText(s(u"1"));
    a.fldnPoids.setText(s(u"70"));
    a.fldnBeaute.setText(QString());
    a.fldnAge.setText(s(u"25"));
    a.fldstrDate.setText(s(u" 17/3 "));
    selectionne(a.CmbCheveux, s(u"Noirs"));
    selectionne(a.CmbDieu, s(u"Moradin"));
    a.btnSuivant.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(ed.fldnTaille.Text(), s(u"1"));
    EXPECT_EQ(ed.fldnPoids.Text(), s(u"70"));
    EXPECT_EQ(ed.fldnAge.Text(), s(u"25"));
    EXPECT_EQ(ed.flddate.Text(), s(u"17/3"));
    EXPECT_EQ(ed.fldstrcheveux.Text(), s(u"Noirs"));
    EXPECT_EQ(ed.fldstrdieu.Text(), s(u"Moradin"));
    EXPECT_EQ(ed.fldstrtitre.Text(), QString());
    EXPECT_EQ(a.pageCourante(), wizard::page::Classe);
}

// Whatever the race, "Générer" gives a height and a weight the page then accepts and the editor receives.
TEST_F(Parcours, LePhysiqueGenereEstAccepte) {
    regles(s(uR"(
ALTER TABLE Race ADD COLUMN tailledes VARCHAR(10) COLLATE JET;
ALTER TABLE Race ADD COLUMN taillehomme SMALLINT;
ALTER TABLE Race ADD COLUMN taillefemme SMALLINT;
ALTER TABLE Race ADD COLUMN poidsdes VARCHAR(10) COLLATE JET;
ALTER TABLE Race ADD COLUMN poidshomme INTEGER;
ALTER TABLE Race ADD COLUMN poidsfemme INTEGER;
)"));
    struct Cas {
        const char* cas;
        int taille, poids; // the race's bases, in inches and pounds
        const char16_t *tailleAttendue, *poidsAttendu;
    };
    const Cas table[] = {
        {"a weightless race", 0, 0, u"5", u"1"},           // Int(2.54 * 2)
        {"a great wyrm", 600, 250000, u"1529", u"113398"}, // Int(0.45359237 * 250000)
        {"a heavy weight over an ordinary height", 70, 40000, u"182", u"18143"},
    };
    auto& a = ouvreAssistant();
    auto& ed = ouvre();
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    caracteristiquesValides(a);
    a.btnSuivant.clic();
    for (const Cas& c : table) {
        SCOPED_TRACE(c.cas);
        regles(s(u"UPDATE Race SET tailledes = '0', taillehomme = %1, taillefemme = %1, poidsdes = '0', "
                 u"poidshomme = %2, poidsfemme = %2 WHERE RACE = 'Humain'")
                   .arg(c.taille)
                   .arg(c.poids));
        ASSERT_EQ(a.pageCourante(), wizard::page::Physique);
        for (int k = 0; k < 20; ++k)
            rnd.push(0.0); // the dice, then the beauty, the birthday and the lists
        a.Generer.clic();
        rnd = vb::ScriptedRandom();
        EXPECT_EQ(a.fldnPoids.Text(), s(c.poidsAttendu));
        a.btnSuivant.clic();
        EXPECT_EQ(messages(), QStringList());
        EXPECT_EQ(a.pageCourante(), wizard::page::Classe);
        EXPECT_EQ(ed.fldnTaille.Text(), s(c.tailleAttendue));
        EXPECT_EQ(ed.fldnPoids.Text(), s(c.poidsAttendu));
        a.Command1.clic();
    }
}

// The classes offered: base and NPC classes and the race's own, whose alignments allow the character's.
// "Neutre" is an item of the list wherever it stands, never a part of a two-word alignment.
TEST_F(Parcours, ListeDesClasses) {
    auto& a = ouvreAssistant();
    versPageClasse(a);
    EXPECT_EQ(entrees(a.CmbClasse),
              (QStringList{s(u"Druide"), s(u"Guerrier"), s(u"Magicien"), s(u"Prêtre")}));
    EXPECT_EQ(a.fldnNiveau.Text(), s(u"1"));
    for (ui::ComboBox* c : a.CmbChoix)
        EXPECT_FALSE(c->Enabled());

    // Another alignment chosen on the identity page: the list is built again for it.
    for (int i = 0; i < 3; ++i)
        a.Command1.clic();
    ASSERT_EQ(a.pageCourante(), wizard::page::Identite);
    selectionne(a.CmbAlignement, s(u"Loyal Neutre"));
    versPageClasse(a);
    EXPECT_EQ(entrees(a.CmbClasse),
              (QStringList{s(u"Guerrier"), s(u"Moine"), s(u"Prêtre"), s(u"Sans avis")}));

    // A race with racial levels: no class at all is offered first, at level 0, and so is its own class.
    for (int i = 0; i < 3; ++i)
        a.Command1.clic();
    selectionne(a.CmbRace, s(u"Centaure"));
    selectionne(a.CmbAlignement, s(u"Neutre"));
    versPageClasse(a);
    EXPECT_EQ(entrees(a.CmbClasse), (QStringList{QString(), s(u"Druide"), s(u"Guerrier"),
                                                 s(u"Humanoïde monstrueux"), s(u"Magicien"), s(u"Prêtre")}));
    EXPECT_EQ(a.fldnNiveau.Text(), s(u"0"));
}

TEST(AlignementPermis, ElementsDeLaListe) {
    struct Cas {
        const char16_t *alignements, *alignement;
        bool permis;
    };
    const Cas cas[] = {
        {u"Au choix.", u"Neutre", true},
        {u"", u"Chaotique Mauvais", true},
        {u"Neutre Bon, Neutre", u"Neutre", true},
        {u"Neutre, Loyal Bon", u"neutre", true},
        {u"Loyal Bon, Neutre, Chaotique Bon", u"Neutre", true},
        {u"Loyal Neutre, Neutre Bon", u"Neutre", false},
        {u"Loyal Neutre, Neutre Bon", u"Loyal neutre", true},
        {u"Loyal Bon", u"Chaotique Bon", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(frmAssistant::alignementPermis(s(c.alignements), s(c.alignement)), c.permis)
            << QString::fromUtf16(c.alignements).toStdString() << " / "
            << QString::fromUtf16(c.alignement).toStdString();
}

TEST_F(Parcours, VerificationsDeLaClasse) {
    auto& a = ouvreAssistant();
    int creations = 0;
    a.crochets.CreePersonnage = [&] { ++creations; };
    versPageClasse(a);
    {
        a.fldnNiveau.setText(s(u"deux"));
        testsupport::EspionFocus focus(a);
        a.btnSuivant.clic();
        EXPECT_EQ(messages(), QStringList{s(u"Le niveau doit être entré en tant que valeur numérique")});
        EXPECT_EQ(focus.controles, QStringList{s(u"fldnNiveau")});
    }
    testsupport::SeparatorGuard point(QLatin1Char('.'));
    for (const char16_t* niveau : {u"2.5", u"40000", u"61"}) {
        a.fldnNiveau.setText(s(niveau));
        testsupport::EspionFocus focus(a);
        a.btnSuivant.clic();
        EXPECT_EQ(messages(), QStringList{s(u"Le niveau doit être un nombre entier de 1 à 60")});
        EXPECT_EQ(focus.controles, QStringList{s(u"fldnNiveau")});
    }
    {
        // A race without racial levels needs a class; the level is at least 1.
        a.fldnNiveau.setText(s(u"0"));
        testsupport::EspionFocus focus(a);
        a.btnSuivant.clic();
        EXPECT_EQ(messages(), QStringList{s(u"Saisie d'une classe obligatoire")});
        EXPECT_EQ(focus.controles, QStringList{s(u"CmbClasse")});
        EXPECT_EQ(a.fldnNiveau.Text(), s(u"1"));
    }
    EXPECT_EQ(creations, 0);
    a.fldnNiveau.setText(QString());
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.btnSuivant.clic();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(a.fldnNiveau.Text(), s(u"1"));
    EXPECT_EQ(creations, 1);
    EXPECT_EQ(a.pageCourante(), wizard::page::Classe);
}

TEST_F(Parcours, UneRaceANiveauxRaciauxSePasseDeClasse) {
    auto& a = ouvreAssistant();
    int creations = 0;
    a.crochets.CreePersonnage = [&] { ++creations; };
    selectionne(a.CmbRace, s(u"Centaure"));
    versPageClasse(a);
    a.btnSuivant.clic();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(a.fldnNiveau.Text(), s(u"0"));
    EXPECT_EQ(creations, 1);
}

// The options go into the editor's boxes of the class; the boxes of other classes are emptied first.
TEST_F(Parcours, OptionsDeClasseDansLEditeur) {
    auto& a = ouvreAssistant();
    auto& ed = ouvre();
    // The options as written, before the creation's save reloads the editor.
    a.crochets.CreePersonnage = [] {};
    versPageClasse(a);
    ed.cmbDomaine(0).setListIndex(1);
    ed.CmbWujen.setListIndex(0);
    selectionne(a.CmbClasse, s(u"Magicien"));
    a.CmbChoix(0).AddItem(s(u"Evocation"));
    a.CmbChoix(0).setListIndex(a.CmbChoix(0).ListCount() - 1);
    a.CmbChoix(2).AddItem(s(u"Nécromancie"));
    a.CmbChoix(2).setListIndex(a.CmbChoix(2).ListCount() - 1);
    a.btnSuivant.clic();
    EXPECT_EQ(ed.CmbEcoleSpecialisation.Text(), s(u"Evocation"));
    EXPECT_EQ(ed.CmbEcole_interdite(0).Text(), QString());
    EXPECT_EQ(ed.CmbEcole_interdite(1).Text(), s(u"Nécromancie"));
    EXPECT_EQ(ed.cmbDomaine(0).ListIndex(), -1);
    EXPECT_EQ(ed.CmbWujen.ListIndex(), -1);
}

TEST_F(Parcours, PrecedentEtEchap) {
    auto& a = ouvreAssistant();
    a.Command1.clic();
    EXPECT_EQ(a.pageCourante(), wizard::page::Identite);
    EXPECT_TRUE(a.SSTab1.TabEnabled(0));
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    // Back without checks; the editor keeps what the page wrote.
    a.Command1.clic();
    EXPECT_EQ(a.pageCourante(), wizard::page::Identite);
    EXPECT_TRUE(a.SSTab1.TabEnabled(0));
    EXPECT_FALSE(a.SSTab1.TabEnabled(1));
    EXPECT_EQ(ouvre().fldstrnom.Text(), s(u"Kord"));
    int touche = 65;
    a.KeyDown(touche, 0);
    EXPECT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
    touche = 27;
    a.KeyDown(touche, 0);
    EXPECT_EQ(fenetres.trouve(s(u"frmAssistant")), nullptr);
}

// Opened from the main menu over a character on screen, the wizard starts from a cleared editor.
TEST_F(Parcours, LEditeurEstVideALOuverture) {
    personnage(s(u"Aldric"));
    niveau(s(u"Aldric"), 1, s(u"Guerrier"), 1);
    auto& ed = ouvre();
    choisit(s(u"Aldric"));
    ASSERT_EQ(ed.fldstrnom.Text(), s(u"Aldric"));
    ASSERT_GT(ed.vsHistoPerso.Rows(), 1);
    ASSERT_FALSE(ed.btnEnregistrer.Visible());
    fenetres.charge<frmAssistant>(s(u"frmAssistant"));
    EXPECT_EQ(ed.fldstrnom.Text(), QString());
    EXPECT_EQ(ed.vsHistoPerso.Rows(), 1);
    EXPECT_EQ(ed.vsEquip.Rows(), 1);
    EXPECT_EQ(ed.CmbRace.Text(), QString());
    EXPECT_TRUE(ed.btnEnregistrer.Visible());
    // The editor's save now takes the new character for a new one: the stored name is refused.
    EXPECT_TRUE(ed.nomCharge().isEmpty());
}

// An edit in progress in the editor, whether it switched the editor to editing (a title) or not (gold typed
// after a Tab), is asked about as when the editor closes: Oui stores it, Non drops it, Annuler keeps it and
// closes the wizard.
TEST_F(Parcours, UneModificationEnCoursEstDemandeeAvantDeViderLEditeur) {
    const struct {
        const char* nom;
        bool or_;    // the gold typed, the editor still browsing
        int reponse; // 0: nothing typed, no question
        bool ouvert; // the wizard stays open over a cleared editor
        const char* stocke;
    } cas[] = {
        {"rien", false, 0, true, "|0"},
        {"TitreAnnuler", false, ui::mb::Cancel, false, "|0"},
        {"TitreNon", false, ui::mb::No, true, "|0"},
        {"TitreOui", false, ui::mb::Yes, true, "Baron|0"},
        {"OrAnnuler", true, ui::mb::Cancel, false, "|0"},
        {"OrNon", true, ui::mb::No, true, "|0"},
        {"OrOui", true, ui::mb::Yes, true, "|321"},
    };
    personnage(s(u"Aldric"));
    niveau(s(u"Aldric"), 1, s(u"Guerrier"), 1);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        perso(s(u"UPDATE Personnage SET Titre = NULL, TotalPo = 0 WHERE Nom = 'Aldric'"));
        auto& ed = ouvre();
        choisit(s(u"Aldric"));
        ASSERT_EQ(ed.fldstrnom.Text(), s(u"Aldric"));
        if (c.reponse && c.or_) ed.fldnTotalPo.saisie(s(u"321"));
        if (c.reponse && !c.or_) ed.fldstrtitre.saisie(s(u"Baron"));
        ASSERT_EQ(ed.btnEnregistrer.Visible(), c.reponse && !c.or_);
        messages();
        if (c.reponse) dialogues.repondra(c.reponse);
        fenetres.charge<frmAssistant>(s(u"frmAssistant"));
        if (c.reponse)
            EXPECT_EQ(messages().join(u'|').toStdString(),
                      "Les modifications du personnage Aldric ne sont pas enregistrées.\r\n"
                      "Voulez-vous les enregistrer ?");
        else
            EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(fenetres.trouve(s(u"frmAssistant")) != nullptr, c.ouvert);
        if (c.ouvert) {
            EXPECT_EQ(ed.fldstrnom.Text(), QString());
            EXPECT_EQ(ed.fldstrtitre.Text(), QString());
            EXPECT_EQ(ed.fldnTotalPo.Text(), QString());
        } else {
            EXPECT_EQ(ed.fldstrnom.Text(), s(u"Aldric"));
            EXPECT_EQ(c.or_ ? ed.fldnTotalPo.Text() : ed.fldstrtitre.Text(), c.or_ ? s(u"321") : s(u"Baron"))
                << "the user stays with the edit";
        }
        auto rs =
            app->BasePerso->openRecordset(s(u"SELECT Titre, TotalPo FROM Personnage WHERE Nom = 'Aldric'"));
        const QString stocke = rs->field(0).textOr() + s(u"|") + vb::writtenText(rs->field(1));
        rs->close();
        EXPECT_EQ(stocke, QString::fromUtf8(c.stocke));
        fenetres.decharge(s(u"frmAssistant"));
        fenetres.decharge(s(u"frmGestPerso"));
        fenetres.ramasse();
    }
}

// A failure in an event is reported by the error convention and the wizard stays open.
TEST_F(Parcours, LesErreursSontRapporteesEtLaFenetreResteOuverte) {
    auto& a = ouvreAssistant();
    // A race whose family picture is named but missing from the Images folder.
    selectionne(a.CmbRace, s(u"Dragon rouge ancien"));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    dialogues.messages.clear();
    EXPECT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
    // A failure in a page's logic, such as an ability score past the 16-bit range.
    a.crochets.CreePersonnage = [] { vb::raise(6); };
    selectionne(a.CmbRace, s(u"Humain"));
    versPageClasse(a);
    selectionne(a.CmbClasse, s(u"Guerrier"));
    a.btnSuivant.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
}

// One user action shows one box, however deep the events it raises: showing the ability page rewrites
// a dozen fields, each of which looks up a description the rules here lack.
TEST_F(Parcours, UneActionEchoueAvecUneSeuleBoite) {
    auto& a = ouvreAssistant();
    regles(s(u"DROP TABLE Caracteristiques;"));
    a.fldstrnom.setText(s(u"Kord"));
    a.btnSuivant.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_NE(fenetres.trouve(s(u"frmAssistant")), nullptr);
}

} // namespace

} // namespace testassistant
