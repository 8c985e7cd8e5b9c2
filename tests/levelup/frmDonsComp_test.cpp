#include "DonsCompFixture.h"

#include "levelup/DonsNiveau.h"
#include "levelup/RangsCompetence.h"
#include "platform/vb/Error.h"

using namespace testniveau;

namespace {
const QString kTitre = s(u"Tavrek Gestion de personnages pour Donjons et Dragons 3.5");
}

TEST_F(DonsComp, LesControlesArretentLaFenetreDansLOrdre) {
    struct Cas {
        const char* nom;
        std::function<void(editor::frmGestPerso&)> fausse;
        int ligne;
        QString message;
        int style;
    };
    const std::vector<Cas> cas{
        {"classe vide en ligne 2 avant une classe inconnue en ligne 3",
         [](editor::frmGestPerso& ed) {
             ed.vsHistoPerso.setTextMatrix(2, 1, QString());
             ed.vsHistoPerso.setTextMatrix(3, 1, s(u"Inconnue"));
         },
         5, s(u"Saisi obligatoire de la classe de ce personnage"), ui::mb::Exclamation},
        {"niveau 0 en ligne 2",
         [](editor::frmGestPerso& ed) { ed.vsHistoPerso.setTextMatrix(2, 0, s(u"0")); }, 5,
         s(u"Saisie d'un niveau obligatoire"), ui::mb::Exclamation},
        {"classe inconnue en ligne 2",
         [](editor::frmGestPerso& ed) { ed.vsHistoPerso.setTextMatrix(2, 1, s(u"Inconnue")); }, 5,
         s(u"Saisi obligatoire d'une classe existante"), ui::mb::Exclamation},
        {"une faute apres la ligne choisie ne compte pas",
         [](editor::frmGestPerso& ed) { ed.vsHistoPerso.setTextMatrix(5, 1, QString()); }, 4,
         s(u"Table competence mal parametrée"), ui::mb::Information},
        {"intelligence nulle", [](editor::frmGestPerso& ed) { ed.vsHistoPerso.setTextMatrix(1, 6, s(u"0")); },
         2, s(u"Saisie obligatoire de l'intelligence pour ce personnage"), ui::mb::Exclamation},
        {"classe sans colonne de competences", [](editor::frmGestPerso&) {}, 4,
         s(u"Table competence mal parametrée"), ui::mb::Information},
        // Last: a race typed in puts the editor in its modified state.
        {"race inconnue", [](editor::frmGestPerso& ed) { ed.CmbRace.setText(QString()); }, 3,
         s(u"Saisie obligatoire de la race du personnage"), ui::mb::Exclamation},
    };
    niveauBob(1, s(u"Guerrier"), 1, 12);
    niveauBob(2, s(u"Guerrier"), 2);
    niveauBob(3, s(u"Guerrier"), 3);
    niveauBob(4, s(u"Prêtre"), 1);
    niveauBob(5, s(u"Prêtre"), 2);
    auto& ed = editeurBob();
    for (const Cas& c : cas) {
        ed.RempHistoPerso(s(u"Bob"));
        c.fausse(ed);
        const QString avant = ed.vsHistoPerso.TextMatrix(c.ligne, 10);
        dialogues.messages.clear();
        EXPECT_EQ(ouvreNiveau(c.ligne), nullptr) << c.nom << ": the window closes";
        ASSERT_EQ(dialogues.messages.size(), 1u) << c.nom;
        EXPECT_EQ(dialogues.messages[0].texte, c.message) << c.nom;
        EXPECT_EQ(dialogues.messages[0].style, c.style) << c.nom;
        EXPECT_EQ(dialogues.messages[0].titre, kTitre) << c.nom;
        EXPECT_EQ(ed.vsHistoPerso.TextMatrix(c.ligne, 10), avant) << c.nom;
        fenetres.ramasse();
    }
}

TEST_F(DonsComp, SansLigneCouranteLaFenetreSeFermeSansMessage) {
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    ed.vsHistoPerso.setRow(0);
    fenetres.charge(s(u"frmDonsComp")).Show(true);
    minuteries.avance(15);
    EXPECT_EQ(fenetres.trouve(s(u"frmDonsComp")), nullptr);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(DonsComp, UnPersonnageQueLaFicheNePeutChargerFermeLaFenetre) {
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    fiche.enregistres.clear();
    EXPECT_EQ(ouvreNiveau(1), nullptr);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(s(u"enregistrez le personnage")));
    EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 10), QString());
}

TEST_F(DonsComp, PointsARepartirEtRangsDejaChoisis) {
    // Guerrier, 2 points a level, Intelligence 12: 12 at level 1, then 3 a level.
    niveauBob(1, s(u"Guerrier"), 1, 12, s(u"5-4-4|17-4-2|"));
    niveauBob(2, s(u"Guerrier"), 2, 0, s(u"5-1-1|"));
    niveauBob(3, s(u"Guerrier"), 3);
    editeurBob();
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    const int escalade = emplacement(*d, 5), bluff = emplacement(*d, 17);
    ASSERT_GE(escalade, 0);
    // A level opened again shows its own ranks, not counted as held or spent before.
    EXPECT_EQ(d->LabnArepartir.Caption(), s(u"12"));
    EXPECT_EQ(d->labnModif(escalade).Caption(), s(u"4"));
    EXPECT_EQ(d->LabPtsAttrib(escalade).Caption(), QString());
    EXPECT_EQ(d->labnFinal(escalade).Caption(), s(u"4"));
    EXPECT_EQ(d->LabnRestant.Caption(), s(u"4"));
    EXPECT_EQ(d->SpinComp(escalade).Value(), 4);
    d->btnAnnuler.clic();
    fenetres.ramasse();

    d = ouvreSansMessage(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LabnArepartir.Caption(), s(u"9")) << "18 points, 9 spent before";
    EXPECT_EQ(d->LabPtsAttrib(escalade).Caption(), s(u"5"));
    EXPECT_EQ(d->LabPtsAttrib(bluff).Caption(), s(u"2"));
    EXPECT_EQ(d->labnModif(escalade).Caption(), QString());
    EXPECT_EQ(d->labnFinal(escalade).Caption(), s(u"5"));
    EXPECT_EQ(d->LabnRestant.Caption(), s(u"9"));
}

TEST_F(DonsComp, MarquesEtEmplacementsDeLaFenetre) {
    niveauBob(1, s(u"Magicien"), 1, 12);
    editeurBob();
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    // Skills in name order; the slots past the last skill are not shown.
    EXPECT_EQ(d->LabCompetence(1).Caption(), s(u"Bluff"));
    EXPECT_EQ(d->LabCompetence(2).Caption(), s(u"Connaissances (mystères) (classe)"));
    EXPECT_EQ(d->LabCompetence(2).ForeColor(), levelup::marque::Classe);
    const int natation = emplacement(*d, 9);
    EXPECT_FALSE(d->LabCompetence(natation).Enabled()) << "-1: closed to the class";
    EXPECT_FALSE(d->SpinComp(natation).Enabled());
    EXPECT_FALSE(d->labnModif(natation).Enabled());
    EXPECT_TRUE(d->LabCompetence(4).Visible());
    EXPECT_FALSE(d->LabCompetence(5).Visible());
    EXPECT_FALSE(d->SpinComp(68).Visible());
    presse(*d, natation, +1);
    EXPECT_EQ(d->labnModif(natation).Caption(), QString());
}

TEST_F(DonsComp, OkEcritLesRangsEtLesDonsPuisModifieLEditeur) {
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    ed.vsHistoPerso.setTextMatrix(1, 11, s(u"Vigilance"));
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->btnOk.Enabled());
    EXPECT_TRUE(d->btnOk.Default);
    EXPECT_TRUE(d->btnAnnuler.Cancel);
    EXPECT_EQ(d->Caption(), s(u"Affecter les dons et les points de compétences"));
    presse(*d, emplacement(*d, 5), +1, 2);
    presse(*d, emplacement(*d, 17), +1, 2);
    EXPECT_EQ(d->LabnRestant.Caption(), s(u"6"));
    ASSERT_TRUE(ed.BtnFermer.Visible()) << "the editor is still browsing";
    d->btnOk.clic();
    EXPECT_EQ(fenetres.trouve(s(u"frmDonsComp")), nullptr);
    EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 10), s(u"5-2-2|17-4-2|"));
    EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 11), s(u"Vigilance"));
    EXPECT_FALSE(ed.BtnFermer.Visible()) << "OK puts the editor in its modified state";
    EXPECT_EQ(compte(s(u"PersonnageProgression"), s(u"Competence"), s(u"5-2-2|17-4-2|")), 0)
        << "nothing is saved";
}

TEST_F(DonsComp, AnnulerNEcritRien) {
    niveauBob(1, s(u"Guerrier"), 1, 12, s(u"5-1-1|"));
    auto& ed = editeurBob();
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    presse(*d, emplacement(*d, 5), +1, 2);
    d->vs1.setRows(1);
    d->btnAnnuler.clic();
    EXPECT_EQ(fenetres.trouve(s(u"frmDonsComp")), nullptr);
    EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 10), s(u"5-1-1|"));
    EXPECT_TRUE(ed.BtnFermer.Visible());
}

TEST_F(DonsComp, LimitesEtCoutDesRangs) {
    struct Cas {
        const char* nom;
        int ligne;
        int numero;
        bool ableLearner;
        int attendu; // ranks taken after many presses
        QString restant;
    };
    // Roublard levels: 8 points a level; row 1 counts 4 times, Int 10.
    const std::vector<Cas> cas{
        {"classe au niveau 1", 1, 5, false, 4, s(u"28")},
        {"hors classe au niveau 1", 1, 21, false, 2, s(u"28")},
        {"classe au niveau 4", 4, 5, false, 7, s(u"49")},
        {"hors classe au niveau 4", 4, 21, false, 3, s(u"50")},
        {"hors classe avec Able learner", 4, 21, true, 3, s(u"53")},
    };
    niveauBob(1, s(u"Roublard"), 1, 10);
    for (int n = 2; n <= 4; ++n)
        niveauBob(n, s(u"Roublard"), n);
    editeurBob();
    for (const Cas& c : cas) {
        fiche.dons.clear();
        if (c.ableLearner) fiche.dons.emplace_back(s(u"Able learner"), 0);
        auto* d = ouvreSansMessage(c.ligne);
        ASSERT_NE(d, nullptr) << c.nom;
        const int i = emplacement(*d, c.numero);
        presse(*d, i, +1, 10);
        EXPECT_EQ(d->labnModif(i).Caption(), QString::number(c.attendu)) << c.nom;
        EXPECT_EQ(d->LabnRestant.Caption(), c.restant) << c.nom;
        presse(*d, i, -1, 20);
        EXPECT_EQ(d->labnModif(i).Caption(), s(u"0")) << c.nom;
        d->btnAnnuler.clic();
        fenetres.ramasse();
    }
}

TEST_F(DonsComp, UnRangRefuseFauteDePointsPuisUnRetrait) {
    niveauBob(1, s(u"Guerrier"), 1, 6); // 4 points
    editeurBob();
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    const int bluff = emplacement(*d, 17), escalade = emplacement(*d, 5);
    presse(*d, bluff, +1, 2);
    EXPECT_EQ(d->LabnRestant.Caption(), s(u"0"));
    presse(*d, escalade, +1);
    EXPECT_EQ(d->labnModif(escalade).Caption(), QString()) << "no points left";
    presse(*d, escalade, -1);
    presse(*d, bluff, -1);
    EXPECT_EQ(d->labnModif(bluff).Caption(), s(u"1")) << "each press is one attempt";
}

TEST_F(DonsComp, LeOnziemeDonEstRefuseAvecUnMessage) {
    for (int k = 1; k <= 12; ++k)
        regles(s(u"INSERT INTO Dons (Nom, Genre, Source, prive, Multiple) VALUES ('Don %1', 'Général', "
                 u"'MdJ', 0, "
                 u"0)")
                   .arg(k, 2, 10, QLatin1Char('0')));
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->vs2.Rows(), 13);
    for (int k = 0; k < 10; ++k) {
        d->vs2.setRow(1);
        d->btnAjouter.clic();
    }
    for (const auto& m : dialogues.messages)
        ADD_FAILURE() << m.texte.toStdString();
    EXPECT_EQ(d->vs1.Rows(), 11);
    d->vs2.setRow(1);
    d->btnAjouter.clic();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::Exclamation);
    EXPECT_EQ(d->vs1.Rows(), 11);
    EXPECT_EQ(d->vs2.Rows(), 3) << "the refused feat is still offered";
    // Taking one back makes room.
    d->vs1.setRow(1);
    d->btnEnlever.clic();
    d->vs2.setRow(1);
    d->btnAjouter.clic();
    EXPECT_EQ(d->vs1.Rows(), 11);
    d->btnOk.clic();
    for (int k = 0; k < 10; ++k)
        EXPECT_FALSE(ed.vsHistoPerso.TextMatrix(1, 11 + k).isEmpty()) << k;
}

TEST_F(DonsComp, ApresUneErreurDePreparationOkEstInterdit) {
    niveauBob(1, s(u"Guerrier"), 1, 12, s(u"5-1-1|"));
    // A stored level of a class without a skill column makes the skill list fail.
    niveauBob(2, s(u"Prêtre"), 1);
    auto& ed = editeurBob();
    auto* d = ouvreNiveau(1);
    ASSERT_NE(d, nullptr) << "the window stays open as far as it was filled";
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_FALSE(d->btnOk.Enabled());
    EXPECT_TRUE(d->vs1.Redraw());
    d->btnOk.clic();
    EXPECT_EQ(ed.vsHistoPerso.TextMatrix(1, 10), s(u"5-1-1|"));
    EXPECT_TRUE(ed.BtnFermer.Visible());
}

TEST_F(DonsComp, LesDonsDuNiveauEnVertEtParNiveau) {
    regles(s(u"INSERT INTO Dons (Nom, Genre, Source, prive) VALUES ('Vigilance', 'Général', 'MdJ', 0)"));
    niveauBob(1, s(u"Guerrier"), 1, 12);
    niveauBob(2, s(u"Guerrier"), 2);
    niveauBob(3, s(u"Guerrier"), 3);
    auto& ed = editeurBob();
    ed.vsHistoPerso.setTextMatrix(1, 11, s(u"Vigilance"));
    ed.vsHistoPerso.setTextMatrix(2, 11, s(u"Arme de prédilection"));
    ed.vsHistoPerso.setTextMatrix(2, 21, s(u"Dague"));
    ed.vsHistoPerso.setTextMatrix(3, 12, s(u"Esquive"));
    auto* d = ouvreSansMessage(2);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->vs1.Rows(), 3);
    EXPECT_EQ(d->vs1.TextMatrix(1, 0), s(u"Vigilance"));
    EXPECT_EQ(d->vs1.TextMatrix(1, 1), s(u"Général"));
    EXPECT_EQ(d->vs1.TextMatrix(2, 0), s(u"Arme de prédilection [Dague]"));
    EXPECT_EQ(d->vs1.Cell(ui::flex::cpBackColor, 2, 0).valueOr(), double(0xFF00));
    EXPECT_EQ(d->vs1.Cell(ui::flex::cpBackColor, 1, 0).valueOr(), double(0xFFFFFF));
    EXPECT_EQ(fiche.calculs, 1) << "the sheet was recomputed first";
}

TEST_F(DonsComp, UneArmeSansGroupeNArretePasLaListeDesDons) {
    regles(s(
        u"INSERT INTO Dons (Nom, Genre, Source, prive, liearme) VALUES ('Arme de prédilection', 'Guerrier', "
        u"'MdJ', 0, -1), ('Vigilance', 'Général', 'MdJ', 0, 0)"));
    perso(s(u"INSERT INTO Objets (NomObjet, Type, GroupeObjet) VALUES ('Dague', 'Dague', NULL), "
            u"('Epée longue', 'Epée longue', 'Lames lourdes')"));
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    ed.vsEquip.setRows(3);
    ed.vsEquip.setTextMatrix(1, 0, s(u"Dague"));
    ed.vsEquip.setTextMatrix(1, 1, s(u"Dague"));
    ed.vsEquip.setTextMatrix(2, 0, s(u"Epée longue"));
    ed.vsEquip.setTextMatrix(2, 1, s(u"Epée longue"));
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->vs2.Rows(), 3);
    EXPECT_EQ(d->vs2.TextMatrix(1, 0), s(u"Arme de prédilection [Lames lourdes]"));
    EXPECT_EQ(d->vs2.TextMatrix(2, 0), s(u"Vigilance"));
    EXPECT_TRUE(d->vs1.Redraw());
    EXPECT_TRUE(d->vs2.Redraw());
}

namespace {
// Stands in for a description window: what it was asked to show.
class DescriptionFictive : public shell::Fenetre {
public:
    explicit DescriptionFictive(const QString& nom) : Fenetre(nom), LabDon(ajoute<ui::Label>(s(u"LabDon"))) {}
    ui::Label& LabDon;
};
} // namespace

TEST_F(DonsComp, DescriptionsDesCompetencesEtDesDons) {
    QString competence;
    bool parcours = true;
    fenetres.enregistre(s(u"frmDescriptifCompetence"),
                        [] { return std::make_unique<DescriptionFictive>(s(u"frmDescriptifCompetence")); });
    fenetres.enregistreVariable(s(u"frmDescriptifCompetence"), s(u"NomCompetence"),
                                [&](const vb::Variant& v) { competence = v.textOr(); });
    fenetres.enregistre(s(u"frmDescriptifDon"),
                        [] { return std::make_unique<DescriptionFictive>(s(u"frmDescriptifDon")); });
    fenetres.enregistreVariable(s(u"frmDescriptifDon"), s(u"ModeParcours"),
                                [&](const vb::Variant& v) { parcours = v.toBool(); });
    niveauBob(1, s(u"Guerrier"), 1, 12);
    auto& ed = editeurBob();
    ed.vsHistoPerso.setTextMatrix(1, 11, s(u"Arme de prédilection"));
    ed.vsHistoPerso.setTextMatrix(1, 21, s(u"Dague"));
    auto* d = ouvreSansMessage(1);
    ASSERT_NE(d, nullptr);
    d->InfoPerso.Artisanat(2) = s(u"Forge");
    d->InfoPerso.Profession(3) = s(u"Marin");
    const std::vector<std::pair<QString, QString>> cas{
        {s(u"Connaissances (nature) (Domaine)"), s(u"Connaissances (nature)")},
        {s(u"Connaissances (nature)"), s(u"Connaissances (nature)")},
        {s(u"Représentation (chant) (classe)"), s(u"Représentation (chant)")},
        {s(u"Bluff (classe)"), s(u"Bluff")},
        {s(u"  Acrobaties "), s(u"Acrobaties")},
        {s(u"Forge (classe)"), s(u"Artisanat 1")},
        {s(u"Marin"), s(u"Profession 1")},
    };
    for (const auto& [libelle, nom] : cas) {
        d->LabCompetence(0).setCaption(libelle);
        d->LabCompetence(0).clic();
        EXPECT_EQ(competence, nom) << libelle.toStdString();
    }
    d->vs1.setRow(1);
    d->vs1.DblClick();
    auto* don = fenetres.trouve<DescriptionFictive>(s(u"frmDescriptifDon"));
    ASSERT_NE(don, nullptr);
    EXPECT_EQ(don->LabDon.Caption(), s(u"Arme de prédilection")) << "the feat's name, without its choice";
    EXPECT_FALSE(parcours);
    EXPECT_TRUE(don->Visible());
}

TEST_F(DonsComp, DesPointsDepensesHorsDesSeizeBitsSontUneErreur) {
    // A stored level whose points do not fit the 16-bit count must not wrap into a large number to spend.
    niveauBob(1, s(u"Guerrier"), 1, 12, s(u"5-40000-1|"));
    niveauBob(2, s(u"Guerrier"), 2);
    editeurBob();
    auto* d = ouvreNiveau(2);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_FALSE(d->btnOk.Enabled());
    const int acrobaties = emplacement(*d, 5);
    ASSERT_GE(acrobaties, 0);
    presse(*d, acrobaties, +1);
    EXPECT_EQ(d->labnModif(acrobaties).Caption(), QString()) << "no rank without points to distribute";
}

TEST_F(DonsComp, UneIntelligenceHorsDesSeizeBitsArreteLaPreparationAvantLesCompetences) {
    // A running Intelligence of 32766 + 2, as typed into the editor's level grid, must not wrap into points,
    // even when a later level brings it back in range: the error comes before any skill line.
    niveauBob(1, s(u"Guerrier"), 1, 12);
    niveauBob(2, s(u"Guerrier"), 2);
    niveauBob(3, s(u"Guerrier"), 3);
    auto& ed = editeurBob();
    for (const auto& [ligne, intelligence] : {std::pair{1, u"32766"}, {2, u"2"}, {3, u"-10"}})
        ed.vsHistoPerso.setTextMatrix(ligne, 6, s(intelligence));
    auto* d = ouvreNiveau(3);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].style & ui::mb::Critical, ui::mb::Critical);
    EXPECT_TRUE(dialogues.messages[0].texte.contains(vb::standardDescription(vb::err::Overflow)))
        << dialogues.messages[0].texte.toStdString();
    EXPECT_FALSE(d->btnOk.Enabled());
    EXPECT_EQ(d->LabnArepartir.Caption(), QString());
    for (int i = 0; i < levelup::frmDonsComp::Emplacements; ++i)
        EXPECT_EQ(d->LabCompetence(i).Tag, QString()) << i;
}
