/*
 * Checks how the class/level texts of spells convert between the keys stored in the rules and the
 * French names a user reads. The fixture builds a temporary database whose Classe and Domaines
 * tables pair each key with a display name, NULL for some, and whose sort table holds sample
 * class/level texts. One test runs AfficheClassesNiveaux and then CleClassesNiveaux on each text,
 * so both directions are checked together. The other builds a label set with
 * LibellesClassesNiveaux from the sort table's texts and reads texts through ui::affiche.
 */
#include "platform/db/Database.h"
#include "shell/NomsAffiches.h"
#include "support/BasesTest.h"

#include <gtest/gtest.h>

namespace {

// A spell's classes and levels are stored with the classes' and domains' keys, which the rules look for in
// them; a user reads their French names.
class ClassesNiveaux : public ::testing::Test {
protected:
    void SetUp() override {
        regles = db::Database::create(dossier.filePath(QStringLiteral("vesks.db")));
        // Barde and Feu have a NULL display name, so their keys are shown as they stand: "Feu 4"
        // comes back unchanged in the cases below.
        testsupport::BasesTest::sql(*regles, QStringLiteral(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Classe VALUES ('Rodeur', 'Rôdeur'), ('Duskblade', 'Lame crépusculaire'), ('Barde', NULL),
  ('Disciple Draconien', 'Disciple draconien');
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Domaines VALUES ('Guerison', 'Guérison'), ('Feu', NULL);
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET NOT NULL, "Classe/Niveau" VARCHAR(255) COLLATE JET);
INSERT INTO sort VALUES ('Alarme', 'Ens/Mag 1, Barde 1, Rodeur 1'), ('Soins', 'Prêtre 6, Guerison 6'),
  ('Lumière', 'Barde 0, Ens/Mag 0'), ('Rien', NULL);
)"));
    }
    // Declared before regles so it is destroyed after it: the database object goes before its
    // directory does.
    QTemporaryDir dossier;
    std::unique_ptr<db::Database> regles;
};

// Only whole names change: "Rodeurs 1" and "Guerisons 2" stay as they are, and Prêtre, Druide,
// Adepte, Ens/Mag and Epique are in neither table. Spacing and suffixes such as "  3 (v)" are
// kept. A name without a level ("Rodeur") is still converted. Matching ignores case: "rodeur 2" is
// shown as "Rôdeur 2" and stored back as the table's "Rodeur 2".
TEST_F(ClassesNiveaux, ShownByTheFrenchNamesAndStoredBackByTheKeys) {
    const struct {
        const char16_t *stocke, *affiche;
    } cas[] = {
        {u"Ens/Mag 1, Barde 1, Rodeur 1", u"Ens/Mag 1, Barde 1, Rôdeur 1"},
        {u"Prêtre 6, Druide 7, Adepte 5, Guerison 6", u"Prêtre 6, Druide 7, Adepte 5, Guérison 6"},
        {u"Duskblade 2,Rodeur  3 (v)", u"Lame crépusculaire 2,Rôdeur  3 (v)"},
        {u"Disciple Draconien 1, Feu 4", u"Disciple draconien 1, Feu 4"},
        {u"Rodeur", u"Rôdeur"},
        {u"Epique, rodeur 2", u"Epique, Rôdeur 2"},
        {u"Rodeurs 1, Guerisons 2", u"Rodeurs 1, Guerisons 2"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        const QString stocke = QString::fromUtf16(c.stocke), affiche = QString::fromUtf16(c.affiche);
        // The stored text is streamed into the failure message so a failing case names itself.
        EXPECT_EQ(shell::AfficheClassesNiveaux(*regles, stocke), affiche) << stocke.toStdString();
        // What a user reads is stored again with the keys (their case is the table's).
        EXPECT_EQ(shell::CleClassesNiveaux(*regles, affiche),
                  stocke == u"Epique, rodeur 2" ? QStringLiteral("Epique, Rodeur 2") : stocke)
            << affiche.toStdString();
    }
    // A key typed as such stays.
    EXPECT_EQ(shell::CleClassesNiveaux(*regles, QStringLiteral("Rodeur 2, Guérison 3")),
              QStringLiteral("Rodeur 2, Guerison 3"));
}

// The labels are taken from the sort table's texts when the set is built, so each call sees the
// table as it is then.
TEST_F(ClassesNiveaux, TheRulesTextsAsLabelsOfAGridColumn) {
    const ui::LibellesPartages l = shell::LibellesClassesNiveaux(*regles);
    EXPECT_EQ(ui::affiche(l, QStringLiteral("Ens/Mag 1, Barde 1, Rodeur 1")),
              QStringLiteral("Ens/Mag 1, Barde 1, Rôdeur 1"));
    EXPECT_EQ(ui::affiche(l, QStringLiteral("Prêtre 6, Guerison 6")), QStringLiteral("Prêtre 6, Guérison 6"));
    EXPECT_EQ(ui::affiche(l, QStringLiteral("Barde 0, Ens/Mag 0")), QStringLiteral("Barde 0, Ens/Mag 0"));
    // Read again once the rules changed.
    regles->execute(QStringLiteral("UPDATE sort SET \"Classe/Niveau\" = 'Rodeur 2' WHERE Nom = 'Alarme'"));
    // A fresh set built after the UPDATE resolves the new text "Rodeur 2".
    EXPECT_EQ(ui::affiche(shell::LibellesClassesNiveaux(*regles), QStringLiteral("Rodeur 2")),
              QStringLiteral("Rôdeur 2"));
}

} // namespace
