#include "PageClasse.h"

#include "editor/frmGestPerso.h"
#include "shell/Fenetres.h"

#include <gtest/gtest.h>

using namespace wizard;

namespace {

using PageResume = wizardtest::PageClasse;

const QString CRLF = QStringLiteral("\r\n");

// The rows the fixture gives the class "Lanceur".
QString ligneNiveau(int n) {
    QString special = QStringLiteral("    ");
    if (n == 1 || n == 5) special = QStringLiteral("Familier    ");
    if (n == 3) special = QStringLiteral(" Inconnu   ");
    return QStringLiteral("%1\t%2\t%3\t%3\t%4\t").arg(n).arg(n / 2).arg(n / 3).arg(2 + n / 2) + special +
           CRLF;
}

} // namespace

TEST_F(PageResume, TexteCompletDUneClasseDeLanceur) {
    QString attendu = QStringLiteral("Lanceur\r\nAlignement : Au choix.\r\nDés de vie : d4\r\n\r\n"
                                     "Points de compétence : 2\r\n\r\nCompétences de classe :\r\n\r\n"
                                     "Art de la magie, Concentration, \r\n\r\n"
                                     "Niveau\tAttaque\tReflexe\tVigueur\tVolonte\tSpécial\r\n");
    for (int n = 1; n <= 20; ++n)
        attendu += ligneNiveau(n);
    // Level 20 gives 4, 4, 0, 3: columns 1 to 4, the zero kept.
    attendu += QStringLiteral("\r\n\r\nNiveau\tNombre de sorts par jour\r\n\t1\t2\t3\t4");
    for (int n = 1; n <= 19; ++n)
        attendu += QStringLiteral("\r\n%1\t1\t1\t0\t0\t").arg(n);
    attendu += QStringLiteral("\r\n20\t4\t4\t0\t3\t");
    attendu += QStringLiteral("\r\nParticularités de la classe\r\n"
                              "Voici les particularités et aptitudes de la classe de Lanceur :\r\n\r\n"
                              "Armes et armures.\r\nArmes simples.\r\n\r\n"
                              "Sorts.\r\nSorts profanes.\r\n\r\n"
                              "Familier (MdJ)\r\nUn compagnon.\r\n\r\n"
                              "Inconnu\r\nAucune explication dans les règles.\r\n\r\n"
                              "Magie secrète ()\r\nUn secret.\r\n\r\n");
    const QString texte = TexteResumeClasse(*app->BaseRegles, QStringLiteral("Lanceur"));
    EXPECT_EQ(texte, attendu);
    EXPECT_EQ(texte.count(QStringLiteral("Un compagnon.")), 1); // explained once, at its first level
}

TEST_F(PageResume, ColonneZeroEtSortsConnus) {
    testsupport::BasesTest::sql(*app->BaseRegles,
                                QStringLiteral("UPDATE ClasseProgression SET s_n_0 = 5, s_c_1 = 2, s_c_2 = 1 "
                                               "WHERE niveau = 20"));
    const QString texte = TexteResumeClasse(*app->BaseRegles, QStringLiteral("Lanceur"));
    EXPECT_TRUE(
        texte.contains(QStringLiteral("Nombre de sorts par jour\r\n\t0\t1\t2\t3\t4\r\n1\t0\t1\t1\t0\t0\t")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Nombre de sorts connus\r\n\t1\t2\r\n1\t0\t\t\r\n2\t0\t\t")));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\n20\t2\t1\t\r\nParticularités")));
}

TEST_F(PageResume, LignesManquantesNommeesSansArret) {
    // "Court" has 3 levels, a skill column holding -1 and 1, an empty weapons text and former members.
    const QString court = TexteResumeClasse(*app->BaseRegles, QStringLiteral("Court"));
    EXPECT_TRUE(court.contains(QStringLiteral("Compétences de classe :\r\n\r\nBluff, \r\n\r\nNiveau")));
    EXPECT_TRUE(court.contains(QStringLiteral("3\t3\t3\t3\t1\t    \r\n4\t(niveau absent des règles)\r\n")));
    EXPECT_FALSE(court.contains(QStringLiteral("Nombre de sorts"))); // no level 20
    EXPECT_TRUE(court.contains(QStringLiteral("Armes et armures.\r\n\r\n\r\nFrappe\r\n")));
    EXPECT_FALSE(court.contains(QStringLiteral("Sorts.")));
    EXPECT_TRUE(court.endsWith(QStringLiteral("Anciens Court\r\nPerd ses pouvoirs.\r\n")));

    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral("INSERT INTO Classe VALUES ('Sans colonne', "
                                                                 "'Base', 6, 2, NULL, NULL, NULL, NULL)"));
    const QString sansColonne = TexteResumeClasse(*app->BaseRegles, QStringLiteral("Sans colonne"));
    EXPECT_TRUE(sansColonne.contains(QStringLiteral("Alignement : \r\nDés de vie : d6")));
    EXPECT_TRUE(sansColonne.contains(QStringLiteral("Compétences de classe :\r\n\r\n\r\n\r\nNiveau")));

    EXPECT_EQ(
        TexteResumeClasse(*app->BaseRegles, QStringLiteral("Absente")),
        QStringLiteral("Absente\r\nCette classe n'a pas de ligne dans la table Classe des règles.\r\n"));
}

// The class skills read as the sheet names them: a craft or profession slot by its kind, once; a skill with a
// French name under it.
TEST_F(PageResume, CompetencesDeClasseNommeesCommeSurLaFiche) {
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
ALTER TABLE Competence ADD NomAffiche VARCHAR(50) COLLATE JET;
INSERT INTO Competence (nom, "Lanceur", "Court", NomAffiche) VALUES
  ('Artisanat 1', 1, 1, NULL), ('Artisanat 2', 1, 0, NULL), ('Artisanat 3', 1, 0, NULL),
  ('Profession 1', 0, 1, NULL), ('Profession 4', 1, 0, NULL), ('Artisanat 9', 1, 0, NULL),
  ('Connaissances (explo souterre)', 1, 0, 'Connaissances (exploration souterraine)');
)"));
    const struct {
        const char* classe;
        QStringList attendues;
    } cas[] = {
        {"Lanceur",
         {QStringLiteral("Art de la magie"), QStringLiteral("Artisanat"), QStringLiteral("Artisanat 9"),
          QStringLiteral("Concentration"), QStringLiteral("Connaissances (exploration souterraine)"),
          QStringLiteral("Profession")}},
        {"Court", {QStringLiteral("Artisanat"), QStringLiteral("Bluff"), QStringLiteral("Profession")}},
    };
    for (const auto& c : cas) {
        const QString texte = TexteResumeClasse(*app->BaseRegles, QString::fromUtf8(c.classe));
        const QString debut = QStringLiteral("Compétences de classe :\r\n\r\n");
        const qsizetype i = texte.indexOf(debut) + debut.size();
        QStringList noms =
            texte.mid(i, texte.indexOf(QStringLiteral(", \r\n"), i) - i).split(QStringLiteral(", "));
        noms.sort();
        QStringList attendues = c.attendues;
        attendues.sort();
        EXPECT_EQ(noms, attendues) << c.classe;
    }
}

// A feature whose key reads badly is shown, in the level table and above its explanation, by the name the
// sheet gives it.
TEST_F(PageResume, ParticularitesNommeesCommeSurLaFiche) {
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
ALTER TABLE Dons ADD NomAffiche VARCHAR(255) COLLATE JET;
UPDATE Dons SET NomAffiche = 'Familier lié' WHERE Nom = 'Familier';
)"));
    const QString texte = TexteResumeClasse(*app->BaseRegles, QStringLiteral("Lanceur"));
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\n1\t0\t0\t0\t2\tFamilier lié    \r\n"))) << qPrintable(texte);
    EXPECT_TRUE(texte.contains(QStringLiteral("\r\nFamilier lié (MdJ)\r\nUn compagnon.\r\n")));
    EXPECT_FALSE(texte.contains(QStringLiteral("\tFamilier    ")));
    EXPECT_FALSE(texte.contains(QStringLiteral("Familier (MdJ)")));
}

TEST_F(PageResume, ChoixDeClasseEtNiveau) {
    const std::pair<const char*, const char*> cas[] = {
        {"0", "1"}, {"-2", "1"}, {"", "1"}, {"3", "3"}, {"2.5", "2.5"}};
    for (auto [saisi, attendu] : cas) {
        fldnNiveau.setText(QString::fromLatin1(saisi));
        choisitClasse(QStringLiteral("Lanceur"));
        EXPECT_EQ(fldnNiveau.Text(), QString::fromLatin1(attendu)) << saisi;
    }
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(QStringLiteral("Lanceur\r\n")));

    fldnNiveau.setText(QStringLiteral("0"));
    choisitClasse(QString());
    EXPECT_EQ(fldstrDescriptionClasse.Text(), QString());
    EXPECT_EQ(fldnNiveau.Text(), QStringLiteral("0")); // no class: the level is left alone
    for (ui::ComboBox* cmb : c.CmbChoix) {
        EXPECT_FALSE(cmb->Enabled());
        ASSERT_EQ(cmb->ListCount(), 1);
        EXPECT_EQ(cmb->ListIndex(), 0);
        EXPECT_EQ(cmb->ToolTipText(), QString());
    }
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

TEST_F(PageResume, CombosDOptionsParClasse) {
    struct Cas {
        const char* classe;
        int actifs;
        const char* infobulles[3];
        int selection; // of the used combo boxes
    };
    const Cas cas[] = {
        {"Prêtre", 3, {"Domaine 1", "Domaine 2", "Domaine 3"}, 0},
        {"Prêtre cloîtré", 3, {"Domaine 1", "Domaine 2", "Domaine 3"}, 0},
        {"Magicien", 3, {"Ecole de spécialistion", "Ecole interdite 1", "Ecole interdite 2"}, 0},
        {"Elu divin",
         3,
         {"Résistance énergie type 1", "Résistance énergie type 2", "Résistance énergie type 3"},
         -1},
        {"Sorcier", 2, {"Résistance énergie 1", "Résistance énergie 2", ""}, -1},
        {"Shugenja", 2, {"Elément", "Ordre", ""}, -1},
        {"Wujen", 1, {"Elément", "", ""}, -1},
        {"Dragon shaman", 1, {"Dragon Totem", "", ""}, -1},
        {"Lanceur", 0, {"", "", ""}, -1},
        {"prêtre", 0, {"", "", ""}, -1}, // names compare exactly
    };
    for (const Cas& k : cas) {
        choisitClasse(QString::fromUtf8(k.classe));
        for (int i = 0; i < 3; ++i) {
            ui::ComboBox& cmb = *c.CmbChoix[i];
            EXPECT_EQ(cmb.Enabled(), i < k.actifs) << k.classe << i;
            EXPECT_EQ(cmb.ToolTipText(), QString::fromUtf8(k.infobulles[i])) << k.classe << i;
            EXPECT_EQ(cmb.ListIndex(), i < k.actifs ? k.selection : 0) << k.classe << i;
        }
    }
    choisitClasse(QStringLiteral("Dragon shaman"));
    EXPECT_EQ(CmbChoix0.ListCount(), 2);
    EXPECT_EQ(CmbChoix0.List(1), QStringLiteral("Or"));
}

TEST_F(PageResume, DomainesFiltresParLeDieu) {
    const QStringList tous{QString(), QStringLiteral("Bien"), QStringLiteral("Soleil"),
                           QStringLiteral("Guerre")};
    EXPECT_EQ(DomainesDuDieu(*app->BaseRegles, QString(), tous), tous);
    EXPECT_EQ(DomainesDuDieu(*app->BaseRegles, QStringLiteral("Absent"), tous), tous);
    EXPECT_EQ(DomainesDuDieu(*app->BaseRegles, QStringLiteral("Pélor"), tous),
              (QStringList{QString(), QStringLiteral("Bien"), QStringLiteral("Soleil")}));
    EXPECT_TRUE(DomainesDuDieu(*app->BaseRegles, QStringLiteral("Vide"), tous).isEmpty());

    CmbDieu.AddItem(QStringLiteral("Pélor"));
    CmbDieu.setListIndex(0);
    choisitClasse(QStringLiteral("Prêtre"));
    EXPECT_EQ(CmbChoix2.ListCount(), 3);
    EXPECT_EQ(CmbChoix2.ListIndex(), 0);
}

TEST_F(PageResume, ListesCopieesDeLEditeur) {
    shell::Fenetres fenetres;
    editor::frmGestPerso editeur(*app, fenetres);
    editeur.cmbDomaine(2).AddItem(QStringLiteral("Soleil"));
    editeur.CmbEcole_interdite(1).AddItem(QStringLiteral("Evocation"));
    editeur.CmbShugenja(1).AddItem(QStringLiteral("Ordre des flots"));
    editeur.CmbDragonTotem.AddItem(QStringLiteral("Or"));
    editeur.CmbElu(1).AddItem(QStringLiteral("Acide"));
    const SourcesOptions s = SourcesOptionsEditeur(editeur);
    EXPECT_TRUE(s.domaines[2].endsWith(QStringLiteral("Soleil")));
    EXPECT_FALSE(s.domaines[1].contains(QStringLiteral("Soleil")));
    EXPECT_TRUE(s.ecolesInterdites[1].endsWith(QStringLiteral("Evocation")));
    EXPECT_EQ(s.shugenja[1].value(s.shugenja[1].size() - 1), QStringLiteral("Ordre des flots"));
    EXPECT_EQ(s.dragonTotem.value(s.dragonTotem.size() - 1), QStringLiteral("Or"));
    EXPECT_EQ(s.elu[1].value(s.elu[1].size() - 1), QStringLiteral("Acide"));
}

TEST_F(PageResume, UnResumeEnEchecLaisseLesOptionsPreparees) {
    choisitClasse(QStringLiteral("Lanceur"));
    testsupport::BasesTest::sql(
        *app->BaseRegles,
        QStringLiteral("INSERT INTO Classe VALUES ('Magicien', 'Base', 4, 2, NULL, NULL, NULL, "
                       "NULL); ALTER TABLE Classe DROP COLUMN anciens"));
    choisitClasse(QStringLiteral("Magicien"));
    ASSERT_EQ(appli.dialogues.messages.size(), 1u);
    EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Critical);
    EXPECT_EQ(fldstrDescriptionClasse.Text(), QString()); // not the former class's summary
    for (ui::ComboBox* cmb : c.CmbChoix)
        EXPECT_TRUE(cmb->Enabled());
    EXPECT_EQ(CmbChoix1.ToolTipText(), QStringLiteral("Ecole interdite 1"));
}
