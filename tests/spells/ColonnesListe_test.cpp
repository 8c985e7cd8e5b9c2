// The spell-list columns of the requested class, and the specialist and domain test.
#include "spells/FixtureSorts.h"

#include "platform/db/Database.h"
#include "spells/ColonnesListe.h"
#include "spells/ConstructionPage.h"

namespace {

// Converts UTF-16 literals into a QStringList for expected values.
QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << QString::fromUtf16(t);
    return r;
}

// Only the first n entries of the vector are counted, as the page keeps a separate count of used
// columns.
QStringList noms(const std::vector<QString>& v, int16_t n) {
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << v[std::size_t(i)];
    return r;
}

class Colonnes : public testsorts::Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        // Replaces the sort table with one whose column names are the list columns the cases
        // expect.
        testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(BEGIN;
DROP TABLE sort;
CREATE TABLE sort (Nom VARCHAR(100), Barde VARCHAR(10), Air VARCHAR(10), "Ens/Mag" VARCHAR(10),
  Feu VARCHAR(10), "Prêtre" VARCHAR(10), Druide VARCHAR(10), Epique VARCHAR(10), Paladin VARCHAR(10),
  Wujen VARCHAR(10), Composantes VARCHAR(50));
COMMIT;)"));
        // Classes whose casting ability is Sagesse and whose list is the Prêtre column.
        for (const char16_t* c :
             {u"Archiviste", u"Caméléon", u"Accord sublime", u"Prêtre cloîtré", u"Shugenja"})
            classe(QString::fromUtf16(c), QStringLiteral("Sagesse"), {}, QStringLiteral("Prêtre"));
        // Dragon is declared with its last flag false, so it casts no spells of its own.
        classe(QStringLiteral("Dragon"), {}, {}, {}, false);
        f().InfoPerso.Alignement = QStringLiteral("Neutre");
    }

    // Runs the column step for the requested class, the lists starting as the spine leaves them.
    spells::ConstructionPage& colonnes(const QString& classe, bool listePrestige = false) {
        p_ = std::make_unique<spells::ConstructionPage>(f(), regles());
        p_->demandee = classe;
        p_->ColonnesClasse.assign(1, QString());
        p_->listePrestige = listePrestige;
        spells::colonnesListe(*p_);
        return *p_;
    }
    QStringList deClasse() { return noms(p_->ColonnesClasse, p_->nbColonnesClasse); }
    QStringList annexes() { return noms(p_->ColonnesAnnexes, p_->nbColonnesAnnexes); }

    std::unique_ptr<spells::ConstructionPage> p_;
};

TEST_F(Colonnes, OwnColumnAndShowAllCaption) {
    // The shown class matches the requested one.
    f().ClasseSortAffichee = QStringLiteral("Magicien");
    f().vsSortClasse(1).setRows(5);
    const auto& p = colonnes(QStringLiteral("Magicien"));
    // Magicien's own column is Ens/Mag.
    EXPECT_EQ(p.ColonneClasse, QStringLiteral("Ens/Mag"));
    EXPECT_EQ(f().btnMontrer().Caption(), QStringLiteral("&Montrer tous les sorts de la classe Magicien"));
    // The class grid is cut back to its header row.
    EXPECT_EQ(f().vsSortClasse(1).Rows(), 1);
    EXPECT_TRUE(deClasse().isEmpty());
    EXPECT_TRUE(annexes().isEmpty());
}

TEST_F(Colonnes, NoCasterLeavesTheListsAsTheyWere) {
    don(QStringLiteral("Spell secret"));
    // Fée casts nothing, so even the Spell secret feat adds no column.
    const auto& p = colonnes(QStringLiteral("Fée"));
    EXPECT_TRUE(p.ColonneClasse.isEmpty());
    EXPECT_TRUE(annexes().isEmpty());
    EXPECT_TRUE(deClasse().isEmpty());
}

TEST_F(Colonnes, EpicAndSanctifiedColumns) {
    struct Cas {
        const char16_t* classe;
        const char16_t* alignement;
        const char16_t* niveauLanceur;
        bool prestige;
        QStringList attendu;
    };
    // Sanctifie is added for alignments containing Bon with a law/chaos or Neutre part, matched
    // without regard to case, but not for bare "Bon". Ensorceleur gets it only with the prestige
    // list. Epique is added from caster level 21, not 20; both can appear, Epique first.
    const Cas cas[] = {
        {u"Ensorceleur", u"Chaotique Bon", u"5", false, {}},
        {u"Ensorceleur", u"Chaotique Bon", u"5", true, liste({u"sanctifie"})},
        {u"Magicien", u"Chaotique Bon", u"5", false, liste({u"sanctifie"})},
        {u"Magicien", u"loyal bon", u"5", false, liste({u"sanctifie"})},
        {u"Magicien", u"Bon", u"5", false, {}},
        {u"Magicien", u"Neutre", u"21", false, liste({u"Epique"})},
        {u"Magicien", u"Neutre", u"20", false, {}},
        {u"Magicien", u"Neutre Bon", u"25", false, liste({u"Epique", u"sanctifie"})},
    };
    for (const Cas& c : cas) {
        f().ClasseSortAffichee = QStringLiteral("Magicien");
        f().NiveauLanceur = QString::fromUtf16(c.niveauLanceur);
        f().InfoPerso.Alignement = QString::fromUtf16(c.alignement);
        colonnes(QString::fromUtf16(c.classe), c.prestige);
        EXPECT_EQ(deClasse(), c.attendu)
            << qPrintable(QString::fromUtf16(c.classe) + u' ' + QString::fromUtf16(c.alignement) + u' ' +
                          QString::fromUtf16(c.niveauLanceur));
    }
    // Before the first block of the shown class its caster level is not read.
    f().ClasseSortAffichee.clear();
    // A high level that must be ignored while no class is shown.
    f().NiveauLanceur = QStringLiteral("30");
    f().InfoPerso.Alignement = QStringLiteral("Neutre");
    colonnes(QStringLiteral("Magicien"));
    EXPECT_TRUE(deClasse().isEmpty());
}

TEST_F(Colonnes, FurtherListsOfFeatsAndDragons) {
    don(QStringLiteral("Disciple profane"), QStringLiteral("Feu"));
    don(QStringLiteral("Spell secret"));
    don(QStringLiteral("Disciple profane"), QStringLiteral("Mort"));
    colonnes(QStringLiteral("Prêtre"));
    // Feat columns follow the feats' order: Disciple profane adds its parameter, Spell secret adds
    // Ens/Mag.
    EXPECT_EQ(annexes(), liste({u"Feu", u"Ens/Mag", u"Mort"}));

    // Cuts the feat grid to its header, removing those feats.
    f().vsDon().setRows(1);
    f().InfoPerso.Classe(1) = QStringLiteral("Dragon");
    f().InfoPerso.Niveau(1) = 12;
    // Adult red and venerable gold dragons with Dragon levels add their three domains and Prêtre;
    // a young white dragon adds none.
    const std::pair<const char16_t*, QStringList> dragons[] = {
        {u"Dragon rouge adulte", liste({u"Feu", u"Chaos", u"Mal", u"Prêtre"})},
        {u"Dragon d'or vénérable", liste({u"Bien", u"Chance", u"Loi", u"Prêtre"})},
        {u"Dragon blanc jeune", {}},
    };
    for (const auto& [race, attendu] : dragons) {
        f().InfoRace.Race = QString::fromUtf16(race);
        colonnes(QStringLiteral("Ensorceleur"));
        EXPECT_EQ(annexes(), attendu) << qPrintable(QString::fromUtf16(race));
    }
    // With no levels in Dragon the race adds nothing.
    f().InfoPerso.Niveau(1) = 0;
    f().InfoRace.Race = QStringLiteral("Dragon rouge adulte");
    colonnes(QStringLiteral("Ensorceleur"));
    EXPECT_TRUE(annexes().isEmpty()) << "no levels in the class Dragon";
}

TEST_F(Colonnes, ClassesThatDrawOnOtherLists) {
    f().InfoPerso.Race = QStringLiteral("Couatl");
    f().InfoPerso.OrdreShugenja = QStringLiteral("Phénix");
    struct Cas {
        const char16_t* classe;
        QStringList annexes, deClasse;
    };
    // Most classes add further lists; Shugenja instead takes its order's column as its own;
    // Ensorceleur takes its list from the Couatl race.
    const Cas cas[] = {
        {u"Archiviste", liste({u"Air", u"Ens/Mag", u"Feu", u"Prêtre", u"Druide", u"Paladin"}), {}},
        {u"Caméléon", liste({u"Barde", u"Ens/Mag", u"Wujen"}), {}},
        {u"Accord sublime", liste({u"Barde"}), {}},
        {u"Prêtre cloîtré", liste({u"Cloîtré", u"Connaissance"}), {}},
        {u"Shugenja", {}, liste({u"Phénix"})},
        {u"Ensorceleur", liste({u"Bien", u"Air", u"Loi", u"Prêtre"}), {}},
        {u"Magicien", {}, {}},
    };
    for (const Cas& c : cas) {
        colonnes(QString::fromUtf16(c.classe));
        EXPECT_EQ(annexes(), c.annexes) << qPrintable(QString::fromUtf16(c.classe));
        EXPECT_EQ(deClasse(), c.deClasse) << qPrintable(QString::fromUtf16(c.classe));
    }
}

TEST_F(Colonnes, SpecialistAndDomainTest) {
    testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, Description LONGTEXT, NomAffiche VARCHAR(50));
INSERT INTO Domaines VALUES ('Guerison', NULL, 'Guérison'), ('Feu', NULL, NULL);)"));
    struct Cas {
        const char16_t *specialite, *domaine1, *domaine2, *ecole, *domaines;
        int attendu;
    };
    // The results fit 1 for the specialist school and 2 for a domain: "Evocation" with domain Feu
    // in "Prêtre 3, Feu 3" gives 1 + 2 = 3. A domain named without a level ("Feu") or in a plural
    // form ("Guérisons") gives 0. The school matches without regard to case, and so do the second
    // domain slot and key or display name.
    const Cas cas[] = {
        {u"Evocation", u"Feu", u"", u"Evocation [Feu]", u"Prêtre 3, Feu 3", 3},
        {u"", u"Feu", u"", u"Evocation [Feu]", u"Prêtre 3, Feu 3", 2},
        {u"evocation", u"", u"", u"Evocation [Feu]", u"Prêtre 3, Feu 3", 1},
        {u"", u"Feu", u"", u"Evocation [Feu]", u"Prêtre 3, Feu", 0},
        {u"", u"feu", u"Prêtre", u"Evocation", u"Prêtre 3, FEU 3", 2},
        {u"Illusion", u"Mort", u"", u"Evocation [Feu]", u"Prêtre 3, Feu 3", 0},
        // The domain by its key or by its French name, as a text edited by hand may give it.
        {u"", u"Guerison", u"", u"Invocation", u"Prêtre 6, Guerison 6", 2},
        {u"", u"Guerison", u"", u"Invocation", u"Prêtre 6, Guérison 6", 2},
        {u"", u"guerison", u"", u"Invocation", u"Prêtre 6, GUÉRISON 6", 2},
        {u"", u"Guerison", u"", u"Invocation", u"Prêtre 6, Guérisons 6", 0},
        {u"", u"Feu", u"Guerison", u"Invocation", u"Druide 3, Guérison 3", 2},
    };
    for (const Cas& c : cas) {
        f().InfoPerso.EcoleSpecialisation = QString::fromUtf16(c.specialite);
        f().InfoPerso.Domaine(1) = QString::fromUtf16(c.domaine1);
        f().InfoPerso.Domaine(2) = QString::fromUtf16(c.domaine2);
        const QString ecole = QString::fromUtf16(c.ecole), domaines = QString::fromUtf16(c.domaines);
        EXPECT_EQ(spells::TestSpecialisationDomaine(f(), regles(), ecole, domaines), c.attendu)
            << qPrintable(QString::fromUtf16(c.domaines));
        // The school text passed in is left unchanged.
        EXPECT_EQ(ecole, QString::fromUtf16(c.ecole));
    }
}

// The build runs the column step after the turning section.
TEST_F(Colonnes, TheBuildEndsWithTheClassListShown) {
    parJour(QStringLiteral("Magicien"), 3, {4, 2, 1});
    bonus(0, {0});
    carac(QStringLiteral("Int"), 11);
    boite(0, QStringLiteral("Magicien"), 3);
    // The full build ends with the column step, so the shown class list and its button caption are
    // set.
    construit(QStringLiteral("Magicien"));
    EXPECT_EQ(f().btnMontrer().Caption(), QStringLiteral("&Cacher les sorts de la classe Magicien"));
    EXPECT_TRUE(f().vsSortClasse(1).Visible());
}

} // namespace
