// The magic summary of the spells page.
#include "spells/FixtureSorts.h"

#include "spells/ResumeMagie.h"

namespace {

class Resume : public testsorts::Sorts {
protected:
    void SetUp() override {
        Sorts::SetUp();
        testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(BEGIN;
CREATE TABLE IF NOT EXISTS Metamagie (nom VARCHAR(255) COLLATE JET, Niveau SMALLINT);
INSERT INTO Metamagie VALUES ('Quintessence des sorts', 3), ('Extension de durée', 1),
  ('Sort silencieux', 1), ('Sort de l''ombre', 0), ('Sort inné', NULL);
COMMIT;)"));
    }
    void metamagie(const QString& nom) {
        don(nom);
        f().vsDon().setTextMatrix(f().vsDon().Rows() - 1, 8, QStringLiteral("Métamagie"));
    }
    QString resume() { return spells::ResumeMagie(f()); }
};

const QString Metamagie = QStringLiteral("Don(s) de métamagie : ");

TEST_F(Resume, LinesOfSchoolsElementsAndDomains) {
    EXPECT_EQ(resume(), Metamagie) << "no magic";

    f().labTypeMagicien().setCaption(QStringLiteral("Evocation"));
    f().InfoPerso.EcoleInterdite(1) = QStringLiteral("Enchantement");
    f().InfoPerso.EcoleInterdite(2) = QStringLiteral("Illusion");
    EXPECT_EQ(resume(), QStringLiteral("Ecole spécialisée : Evocation\tEcole interdite 1 : Enchantement\t"
                                       "Ecole interdite 2 : Illusion\t\r\n") +
                            Metamagie);
    f().InfoPerso.EcoleInterdite(3) = QStringLiteral("Nécromancie");
    f().InfoPerso.EcoleInterdite(4) = QStringLiteral("Invocation");
    EXPECT_TRUE(resume().startsWith(QStringLiteral("Ecole spécialisée : Evocation\t")));
    EXPECT_TRUE(resume().contains(QStringLiteral("Ecole interdite 4 : Invocation\r\n")));

    for (int k = 1; k <= 4; ++k)
        f().InfoPerso.EcoleInterdite(k).clear();
    f().labTypeMagicien().setCaption(QStringLiteral("Généraliste"));
    EXPECT_EQ(resume(), QStringLiteral("Ecole spécialisée : Généraliste\t\r\n") + Metamagie);

    f().labTypeMagicien().setCaption(QString());
    f().InfoPerso.Domaine(1) = QStringLiteral("Bien");
    f().InfoPerso.Domaine(2) = QStringLiteral("Soleil");
    EXPECT_EQ(resume(), QStringLiteral("Domaine 1 : Bien\tDomaine 2 : Soleil\t\r\n") + Metamagie);
    f().InfoPerso.Domaine(3) = QStringLiteral("Loi");
    f().InfoPerso.Domaine(4) = QStringLiteral("Guerre");
    EXPECT_EQ(resume(), QStringLiteral("Domaine 1 : Bien\tDomaine 2 : Soleil\tDomaine 3 : Loi\t"
                                       "Domaine 4 : Guerre\r\n") +
                            Metamagie);
    f().InfoPerso.Domaine(1).clear();
    f().InfoPerso.Domaine(2).clear();
    f().InfoPerso.Domaine(4).clear();
    f().InfoPerso.Domaine(3) = QStringLiteral("Loi");
    EXPECT_EQ(resume(), QStringLiteral("Domaine 3 : Loi\t\r\n") + Metamagie);

    f().InfoPerso.Domaine(3).clear();
    f().InfoPerso.ElementShugenja = QStringLiteral("Feu");
    f().InfoPerso.OrdreShugenja = QStringLiteral("Phénix");
    EXPECT_EQ(resume(), QStringLiteral("Element : Feu\tOrdre : Phénix\r\n") + Metamagie);
    f().InfoPerso.ElementShugenja.clear();
    f().InfoPerso.ElementWujen = QStringLiteral("Bois");
    EXPECT_EQ(resume(), QStringLiteral("Element : Bois\r\n") + Metamagie);
}

TEST_F(Resume, MetamagicFeatsWithTheirAdjustments) {
    metamagie(QStringLiteral("Quintessence des sorts"));
    don(QStringLiteral("Arme de prédilection")); // no metamagic
    metamagie(QStringLiteral("Extension de durée"));
    metamagie(QStringLiteral("Sort de l'ombre"));
    metamagie(QStringLiteral("Sort inné"));
    f().ModifDons.NbScienceMetamagie = 1;
    EXPECT_EQ(resume(), Metamagie + QStringLiteral("Quintessence des sorts(2), Extension de durée(1), "
                                                   "Sort de l'ombre(0), Sort inné(0), "));
    f().ModifDons.NbScienceMetamagie = 2;
    EXPECT_EQ(resume(), Metamagie + QStringLiteral("Quintessence des sorts(1), Extension de durée(1), "
                                                   "Sort de l'ombre(0), Sort inné(0), "));
}

// A domain and a metamagic feat whose keys read badly show their French names; the key still finds the feat's
// adjustment.
TEST_F(Resume, DomainsAndFeatsShowTheirFrenchNames) {
    testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(BEGIN;
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, Description LONGTEXT, NomAffiche VARCHAR(50));
INSERT INTO Domaines VALUES ('Guerison', NULL, 'Guérison'), ('Soleil', NULL, NULL);
INSERT INTO Metamagie VALUES ('Substitution d''énergie destructrive', 0);
COMMIT;)"));
    struct Cas {
        const char* cas;
        QString domaine, attendu;
    };
    for (const Cas& c : {Cas{"label", QStringLiteral("Guerison"), QStringLiteral("Domaine 1 : Guérison\t\r\n")},
                         Cas{"no label", QStringLiteral("Soleil"), QStringLiteral("Domaine 1 : Soleil\t\r\n")}}) {
        SCOPED_TRACE(c.cas);
        f().InfoPerso.Domaine(1) = c.domaine;
        EXPECT_EQ(resume(), c.attendu + Metamagie);
    }
    f().InfoPerso.Domaine(1).clear();
    metamagie(QStringLiteral("Substitution d'énergie destructrive"));
    ui::Grille& g = f().vsDon();
    g.setTextMatrix(g.Rows() - 1, 0, QStringLiteral("Substitution d'énergie destructive"));
    EXPECT_EQ(resume(), Metamagie + QStringLiteral("Substitution d'énergie destructive(0), "));
}

// The build writes the summary; a metamagic feat the rules do not hold is reported and the box keeps its
// text.
TEST_F(Resume, TheBuildWritesTheSummaryOrKeepsTheOldOne) {
    f().InfoPerso.Domaine(1) = QStringLiteral("Bien");
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().fldstrMagie().Text(), QStringLiteral("Domaine 1 : Bien\t\r\n") + Metamagie);
    EXPECT_TRUE(dialogues.messages.empty());

    metamagie(QStringLiteral("Sort inconnu"));
    construit(QStringLiteral("Prêtre"));
    EXPECT_EQ(f().fldstrMagie().Text(), QStringLiteral("Domaine 1 : Bien\t\r\n") + Metamagie);
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_TRUE(dialogues.messages.front().texte.contains(QStringLiteral("Aucun enregistrement en cours.")))
        << qPrintable(dialogues.messages.front().texte);
}

} // namespace
