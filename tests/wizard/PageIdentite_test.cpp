#include "Assistant.h"

#include "platform/ui/Dialogues.h"

namespace testassistant {

namespace {

using Identite = Assistant;

QStringList l(std::initializer_list<const char16_t*> t) {
    QStringList r;
    for (const char16_t* x : t)
        r << s(x);
    return r;
}

TEST_F(Identite, LeChargementRemplitLesListesDesDeuxPages) {
    auto& a = ouvreAssistant();
    EXPECT_EQ(a.CmbRace.Text(), s(u"Humain"));
    // The template list keeps the editor's empty first entry, selected; the alignment list drops it.
    EXPECT_EQ(entrees(a.CmbArchétype), l({u"", u"Demi-dragon", u"Fils d'Orcus", u"Zombi"}));
    EXPECT_EQ(a.CmbArchétype.ListIndex(), 0);
    EXPECT_EQ(entrees(a.CmbAlignement), l({u"Loyal Bon", u"Loyal Neutre", u"Neutre", u"Chaotique Mauvais"}));
    EXPECT_EQ(a.CmbAlignement.Text(), s(u"Neutre"));
    EXPECT_EQ(a.CmbSexe.Text(), s(u"Masculin"));
    // The editor's professions have no empty entry: the first one is left out all the same.
    EXPECT_EQ(entrees(a.CmbProfession(3)), l({u"Soldat"}));
    EXPECT_EQ(a.CmbProfession(3).Text(), QString());
    EXPECT_EQ(entrees(a.CmbArtisanat(2)), l({u"Alchimie", u"Forge"}));
    EXPECT_EQ(entrees(a.CmbCheveux), l({u"", u"Blonds", u"Noirs"}));
    EXPECT_EQ(entrees(a.CmbDieu), l({u"", u"Gruumsh", u"Moradin", u"Pélor"}));
    EXPECT_EQ(entrees(a.CmbRoyaume), l({u"", u"Faerûn", u"Greyhawk"}));
    EXPECT_EQ(entrees(a.CmbRaceDieu), l({u"", u"Humain", u"Nain", u"Orque"}));
    EXPECT_EQ(a.CmbAlignementDieu.ListIndex(), -1);
    EXPECT_EQ(a.CmbAlignementDieu.ListCount(), 5);
    // Titles of the chosen sex and of both sexes.
    EXPECT_EQ(entrees(a.CmbTitre), l({u"", u"Baron", u"Chapelain", u"Chevalier", u"Écuyer"}));
    a.CmbSexe.choixUtilisateur(1);
    EXPECT_EQ(entrees(a.CmbTitre), l({u"", u"Chapelain", u"Dame", u"Écuyer"}));
    EXPECT_EQ(a.pageCourante(), wizard::page::Identite);
    EXPECT_TRUE(a.SSTab1.TabEnabled(0));
    EXPECT_FALSE(a.SSTab1.TabEnabled(1));
}

// The filter's edges: an Intelligence adjustment above -7, at most one racial level, a level adjustment
// within the one typed; "Monstre" lists them all.
TEST_F(Identite, FiltreDesRaces) {
    auto& a = ouvreAssistant();
    const QStringList toutes = entrees(ouvre().CmbRace);
    struct Cas {
        const char16_t* ajustement;
        int monstre;
        QStringList attendues;
    };
    const Cas cas[] = {
        {u"0", 0, l({u"Centaure", u"Gobelours", u"Humain", u"Nain"})},
        {u"1", 0, l({u"Aasimar", u"Centaure", u"Gobelours", u"Humain", u"Nain"})},
        {u"2 niveaux", 0, l({u"Aasimar", u"Centaure", u"Drow", u"Gobelours", u"Humain", u"Nain"})},
        {u"abc", 0, l({u"Centaure", u"Gobelours", u"Humain", u"Nain"})},
        {u"0", 1, toutes},
    };
    for (const Cas& c : cas) {
        a.ChkMonstre.setValue(c.monstre);
        a.fldnAjustementNiveau.setText(s(c.ajustement));
        QStringList races = entrees(a.CmbRace);
        races.removeAll(s(u"Dragon rouge ancien"));
        QStringList attendues = c.attendues;
        attendues.removeAll(s(u"Dragon rouge ancien"));
        EXPECT_EQ(races, attendues) << QString::fromUtf16(c.ajustement).toStdString() << c.monstre;
        EXPECT_EQ(a.fldnAjustementNiveau.Enabled(), c.monstre == 0);
    }
}

// Ticking "Monstre" or typing a level adjustment loads the pages again: the choices go back to their start.
TEST_F(Identite, LeFiltreRechargeLesDeuxPages) {
    auto& a = ouvreAssistant();
    a.fldstrnom.setText(s(u"Kord"));
    a.CmbAlignement.choixUtilisateur(0);
    a.CmbRoyaume.choixUtilisateur(2);
    EXPECT_EQ(entrees(a.CmbDieu), l({u"", u"Gruumsh", u"Pélor"}));
    a.ChkMonstre.clic();
    EXPECT_EQ(a.CmbAlignement.Text(), s(u"Neutre"));
    EXPECT_EQ(a.CmbRoyaume.Text(), QString());
    EXPECT_EQ(a.CmbDieu.ListCount(), 4);
    EXPECT_EQ(a.fldstrnom.Text(), s(u"Kord"));
    EXPECT_EQ(a.ChkMonstre.Value(), 1);
}

TEST_F(Identite, DescriptionsDeLaRaceDeLArchetypeEtDeLAlignement) {
    auto& a = ouvreAssistant();
    a.CmbRace.setText(s(u"Humain"));
    a.CmbRace.choixUtilisateur(a.CmbRace.trouve(s(u"Humain")));
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Text(), s(u"Les humains."));
    a.CmbArchétype.choixUtilisateur(a.CmbArchétype.trouve(s(u"Fils d'Orcus")));
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Text(), s(u"Un fils du démon."));
    // The empty template changes nothing.
    a.CmbArchétype.choixUtilisateur(0);
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Text(), s(u"Un fils du démon."));
    a.CmbAlignement.choixUtilisateur(a.CmbAlignement.trouve(s(u"Neutre")));
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Text(), s(u"Ni bien ni mal."));
    // A Null description reads as an empty text.
    a.CmbRace.choixUtilisateur(a.CmbRace.trouve(s(u"Nain")));
    EXPECT_EQ(a.fldstrDescriptionRacesArch.Text(), QString());
}

TEST_F(Identite, FiltresDesDieux) {
    auto& a = ouvreAssistant();
    struct Cas {
        int royaume, alignement, race;
        QStringList attendus;
    };
    // Alignments of the deity filter: "", Loyal Bon, Loyal Neutre, Neutre, Chaotique Mauvais.
    const Cas cas[] = {
        {0, -1, 0, l({u"", u"Gruumsh", u"Moradin", u"Pélor"})},
        {1, -1, 0, l({u"", u"Moradin", u"Pélor"})}, // world text in another case
        {0, 1, 0, l({u"", u"Moradin"})},            // alignment differing only by case
        {2, 4, 3, l({u"", u"Gruumsh"})},
        {0, 0, 2, l({u"", u"Moradin"})},
        {2, 1, 0, l({u""})},
    };
    for (const Cas& c : cas) {
        a.CmbRoyaume.choixUtilisateur(c.royaume);
        a.CmbAlignementDieu.choixUtilisateur(c.alignement);
        a.CmbRaceDieu.choixUtilisateur(c.race);
        EXPECT_EQ(entrees(a.CmbDieu), c.attendus) << c.royaume << c.alignement << c.race;
        if (c.attendus.size() > 1) {
            EXPECT_EQ(a.CmbDieu.ListIndex(), 1);
            EXPECT_TRUE(a.fldstrDescriptionPhysique.Text().contains(c.attendus[1]));
        } else {
            EXPECT_EQ(a.fldstrDescriptionPhysique.Text(), s(u"Aucuns dieux ne répondent à ses critères."));
        }
    }
}

// The god's domains are written under their French names, the ones whose keys read badly included.
TEST_F(Identite, DomainesDuDieuSousLeurNomFrancais) {
    testsupport::BasesTest::sql(*app->BaseRegles, s(uR"(
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET, Description LONGTEXT, NomAffiche VARCHAR(50));
INSERT INTO Domaines VALUES ('Guerison', NULL, 'Guérison'), ('Soleil', NULL, NULL);
UPDATE dieu SET domaines = 'Bien, Guerison, Soleil' WHERE Nom = 'Pélor';
)"));
    auto& a = ouvreAssistant();
    a.CmbDieu.choixUtilisateur(a.CmbDieu.trouve(s(u"Pélor")));
    EXPECT_TRUE(a.fldstrDescriptionPhysique.Text().contains(s(u"\r\nDomaines : Bien, Guérison, Soleil\r\n")))
        << a.fldstrDescriptionPhysique.Text().toStdString();
}

TEST_F(Identite, TexteDUnDieuEtDUnTitre) {
    auto& a = ouvreAssistant();
    a.CmbDieu.choixUtilisateur(a.CmbDieu.trouve(s(u"Gruumsh")));
    EXPECT_EQ(a.fldstrDescriptionPhysique.Text(),
              s(u"Monde : Greyhawk\r\nRace : Orque\r\n\r\nGruumsh\r\n\r\n\r\nRang : Dieu majeur\r\n"
                u"Alignement : Chaotique Mauvais\r\nAttributions : Guerre\r\nAdorateurs : Orques\r\n"
                u"Domaines : Guerre\r\nArme de prédilection : Lance\r\n"));
    a.CmbDieu.choixUtilisateur(a.CmbDieu.trouve(s(u"Moradin")));
    EXPECT_TRUE(a.fldstrDescriptionPhysique.Text().endsWith(s(u"\r\nArme de prédilection : \r\n")));
    a.CmbDieu.choixUtilisateur(0);
    EXPECT_EQ(a.fldstrDescriptionPhysique.Text(), QString());

    a.CmbTitre.choixUtilisateur(a.CmbTitre.trouve(s(u"Chevalier")));
    EXPECT_EQ(a.fldstrDescriptionPhysique.Text(),
              s(u"Titre : Chevalier\r\n\r\nVécu : Noblesse\r\nGrade : 2\r\n\r\n"
                u"Les autres titres dans le vécu Noblesse.\r\nGrade 1 : Écuyer\r\nGrade 2 : Chevalier\r\n"
                u"Grade 3 : Baron\r\nGrade 4 : Dame\r\n"));
}

TEST_F(Identite, AlphabetsSansRepetition) {
    auto& a = ouvreAssistant();
    struct Cas {
        const char16_t *langues, *alphabets, *attendu;
    };
    const Cas cas[] = {
        {u"Nain, Géant", u"", u"Dethek"},          // two languages of one script: once
        {u"Commun, Nain", u"", u"Commun, Dethek"}, // the order of the languages table
        {u"elfe", u"Espruar", u"Espruar"},         // a script already there is not added again
        {u"Elfe", u"Commun", u"Commun, Espruar"},
        {u"Orque, Muet", u"", u""}, // unknown language, language without script
    };
    for (const Cas& c : cas) {
        QString langues = s(c.langues), alphabets = s(c.alphabets);
        EXPECT_EQ(a.AjoutAlphabet(langues, alphabets), s(c.attendu))
            << QString::fromUtf16(c.langues).toStdString();
        EXPECT_EQ(alphabets, s(c.attendu));
    }
}

} // namespace

} // namespace testassistant
