/*
 * Tests how the class page's option boxes CmbChoix0 to CmbChoix2 rewrite fldstrDescriptionClasse
 * from the rules base for a wizard's schools, a cleric's domains, a shugenja's order and element,
 * and a chosen one's energies. The PageClasse fixture supplies the boxes, the rules base, the
 * option lists in sources and the recorded dialogs. Each test calls choisitClasse first, so the
 * boxes are filled for that class before any index is set. The domain tests also check that the
 * second and third lists drop domains already taken, while a choice that is still offered stays
 * selected.
 */
#include "PageClasse.h"

#include "shell/Aides.h"

#include <gtest/gtest.h>

using namespace wizard;

namespace {

using PageOptions = wizardtest::PageClasse;

} // namespace

// For a wizard, each change shows only the changed box's block: "Ecole spécialisée" for the first
// box and "Ecole interdite N" for the others, followed by the school's description.
TEST_F(PageOptions, EcolesDuMagicien) {
    choisitClasse(QStringLiteral("Magicien"));
    CmbChoix0.setListIndex(1);
    EXPECT_EQ(fldstrDescriptionClasse.Text(),
              QStringLiteral("Ecole spécialisée : Evocation\r\nLes énergies."));
    CmbChoix2.setListIndex(2); // a name with an apostrophe finds its row
    EXPECT_EQ(fldstrDescriptionClasse.Text(),
              QStringLiteral("Ecole interdite 2 : L'Illusion\r\nLes leurres."));
    CmbChoix1.setListIndex(0); // the empty entry changes nothing
    EXPECT_EQ(fldstrDescriptionClasse.Text(),
              QStringLiteral("Ecole interdite 2 : L'Illusion\r\nLes leurres."));
}

TEST_F(PageOptions, DomainesDuPretre) {
    choisitClasse(QStringLiteral("Prêtre"));
    // A domain block is its heading, its granted power, then one "Niveau N" line for each spell
    // level the domain's column fills, which gives two lines for Soleil.
    CmbChoix0.setListIndex(2);
    EXPECT_EQ(fldstrDescriptionClasse.Text(),
              QStringLiteral("Domaine 1 : Soleil\r\n\r\nPouvoir(s) accordé(s) :\r\nRenvoi.\r\n\r\n"
                             "Sorts du domaine :\r\nNiveau 1 : Lumière\r\nNiveau 2 : Rayon\r\n"));
    // A domain without its spell column, nor a row: its heading lines only.
    CmbChoix1.setListIndex(1);
    EXPECT_EQ(
        fldstrDescriptionClasse.Text(),
        QStringLiteral("Domaine 2 : Bien\r\n\r\nPouvoir(s) accordé(s) :\r\n\r\n\r\nSorts du domaine :\r\n"));
    // An entry appended to the third list that the rules do not know leaves the previous block,
    // still headed by the second domain.
    CmbChoix2.AddItem(QStringLiteral("Epique"));
    CmbChoix2.setListIndex(CmbChoix2.ListCount() - 1);
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(QStringLiteral("Domaine 2 : Bien")));
    // A typed name that is not a column reaches no SQL.
    CmbChoix2.setText(QStringLiteral("Soleil\" from sort; --"));
    // The handler is called directly for box 2, so the typed text goes through the same path as a
    // click.
    CmbChoix_Click(*app, c, 2);
    EXPECT_TRUE(fldstrDescriptionClasse.Text().endsWith(QStringLiteral("Sorts du domaine :\r\n")));
    // The heading stays, the spell list ends empty, and no error dialog is recorded.
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

// The second domain list never offers the domain chosen in the first; its own choice stays while it may.
TEST_F(PageOptions, LeSecondDomaineNOffrePasLePremier) {
    // Reads every entry by index, so entry order and the leading empty entry are part of each
    // expectation.
    auto entrees = [](const ui::ComboBox& cb) {
        QStringList l;
        for (int i = 0; i < cb.ListCount(); ++i)
            l << cb.List(i);
        return l;
    };
    const QString bien = QStringLiteral("Bien"), soleil = QStringLiteral("Soleil"),
                  guerre = QStringLiteral("Guerre");
    choisitClasse(QStringLiteral("Prêtre"));
    EXPECT_EQ(entrees(CmbChoix1), (QStringList{QString(), bien, soleil, guerre}));
    struct {
        QString premier, secondAvant, secondApres;
        QStringList offerts, offertsTroisieme;
    } cas[] = {
        {soleil, QString(), QString(), {QString(), bien, guerre}, {QString(), bien, guerre}},
        {bien, guerre, guerre, {QString(), soleil, guerre}, {QString(), soleil}},
        {guerre, guerre, QString(), {QString(), bien, soleil}, {QString(), bien, soleil}},
        {QString(), bien, bien, {QString(), bien, soleil, guerre}, {QString(), soleil, guerre}},
    };
    // The cases run in order on the same page, so each one starts from the lists the previous case
    // left. For example, second Guerre and then first Bien leaves the second list {"", Soleil,
    // Guerre} with Guerre kept, and the third list {"", Soleil}.
    for (const auto& k : cas) {
        shell::SelectionneCombo(CmbChoix1, k.secondAvant);
        shell::SelectionneCombo(CmbChoix0, k.premier);
        EXPECT_EQ(entrees(CmbChoix1), k.offerts) << k.premier.toStdString();
        EXPECT_EQ(CmbChoix1.Text(), k.secondApres) << k.premier.toStdString();
        EXPECT_EQ(entrees(CmbChoix2), k.offertsTroisieme) << k.premier.toStdString();
    }
    // The text shown is the first domain's, not the refilled second list's.
    shell::SelectionneCombo(CmbChoix1, bien);
    // Changing the first domain refills the second list, where Bien is still offered, but the
    // description stays on the first domain's block.
    shell::SelectionneCombo(CmbChoix0, soleil);
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(QStringLiteral("Domaine 1 : Soleil")));
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

// The third domain list offers neither the first nor the second domain, whichever list changed; its own
// choice stays while it is offered.
TEST_F(PageOptions, LeTroisiemeDomaineNOffreNiLePremierNiLeSecond) {
    auto entrees = [](const ui::ComboBox& cb) {
        QStringList l;
        for (int i = 0; i < cb.ListCount(); ++i)
            l << cb.List(i);
        return l;
    };
    const QString rien, bien = QStringLiteral("Bien"), soleil = QStringLiteral("Soleil"),
                        guerre = QStringLiteral("Guerre");
    choisitClasse(QStringLiteral("Prêtre"));
    struct {
        QString premier, second, troisiemeAvant, troisiemeApres;
        QStringList offerts;
    } cas[] = {
        {soleil, bien, guerre, guerre, {rien, guerre}},
        {soleil, bien, bien, rien, {rien, guerre}},         // taken by the second list
        {soleil, rien, soleil, rien, {rien, bien, guerre}}, // taken by the first list
        {rien, guerre, soleil, soleil, {rien, bien, soleil}},
        {rien, rien, bien, bien, {rien, bien, soleil, guerre}},
    };
    // Each case first empties both upper lists and asserts that the third offers all four entries,
    // so no case depends on the one before it. The third choice is made before the others, so the
    // pruning is checked against an existing choice.
    for (const auto& k : cas) {
        shell::SelectionneCombo(CmbChoix0, rien);
        shell::SelectionneCombo(CmbChoix1, rien);
        ASSERT_EQ(entrees(CmbChoix2), (QStringList{rien, bien, soleil, guerre}));
        shell::SelectionneCombo(CmbChoix2, k.troisiemeAvant);
        shell::SelectionneCombo(CmbChoix0, k.premier);
        shell::SelectionneCombo(CmbChoix1, k.second);
        // For the second case, choosing Bien in the second list removes it from the third list,
        // and the third list's Bien choice becomes the empty entry.
        const std::string trace = (k.premier + u'/' + k.second + u'/' + k.troisiemeAvant).toStdString();
        EXPECT_EQ(entrees(CmbChoix2), k.offerts) << trace;
        EXPECT_EQ(CmbChoix2.Text(), k.troisiemeApres) << trace;
    }
    // The text shown is the domain the user chose, not the refilled third list's.
    shell::SelectionneCombo(CmbChoix2, guerre);
    // Soleil in the second list refills the third list without Soleil, yet the text shows the
    // second domain's block.
    shell::SelectionneCombo(CmbChoix1, soleil);
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(QStringLiteral("Domaine 2 : Soleil")));
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

// For a shugenja, CmbChoix0 is the element box and CmbChoix1 the order box.
TEST_F(PageOptions, OrdreDuFeuVerrouilleLElement) {
    choisitClasse(QStringLiteral("Shugenja"));
    CmbChoix0.setListIndex(0); // an element before any order shows nothing
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(QStringLiteral("Shugenja\r\n")));

    // An order tied to one element sets the element box to that element, disables it, and appends
    // the element's spell block after the order's spells.
    CmbChoix1.setListIndex(0);
    EXPECT_EQ(
        fldstrDescriptionClasse.Text(),
        QStringLiteral("Ordre : Ordre de la flamme\r\n\r\nElément(s) accordé(s) : Feu\r\n\r\n"
                       "Sorts de l'ordre :\r\nNiveau 1 : Etincelle\r\nNiveau 3 : Brasier\r\n"
                       "\r\nSorts de l'élement Feu :\r\nNiveau 1 : Etincelle\r\nNiveau 3 : Brasier\r\n"));
    EXPECT_EQ(CmbChoix0.Text(), QStringLiteral("Feu"));
    EXPECT_FALSE(CmbChoix0.Enabled());

    // An order open to every element unlocks the element and leaves it as it was.
    CmbChoix1.setListIndex(1);
    // The element box is enabled again and keeps Feu, but the description now holds only the new
    // order's block.
    EXPECT_TRUE(CmbChoix0.Enabled());
    EXPECT_EQ(CmbChoix0.Text(), QStringLiteral("Feu"));
    EXPECT_EQ(fldstrDescriptionClasse.Text(),
              QStringLiteral("Ordre : Ordre des sages\r\n\r\nElément(s) accordé(s) : Tous\r\n\r\n"
                             "Sorts de l'ordre :\r\nNiveau 1 : Lumière\r\n"));
    // Each element chosen afterwards appends its block.
    CmbChoix0.setListIndex(3);
    CmbChoix0.setListIndex(2);
    EXPECT_TRUE(fldstrDescriptionClasse.Text().endsWith(
        QStringLiteral("\r\nSorts de l'élement Eau :\r\nNiveau 2 : Gel\r\n"
                       "\r\nSorts de l'élement Feu :\r\nNiveau 1 : Etincelle\r\nNiveau 3 : Brasier\r\n")));
}

// An order with no rules row gives its heading with an empty element line and no spells, and
// leaves the element box enabled with nothing selected.
TEST_F(PageOptions, OrdreSansLigne) {
    choisitClasse(QStringLiteral("Shugenja"));
    CmbChoix1.setListIndex(2);
    EXPECT_EQ(
        fldstrDescriptionClasse.Text(),
        QStringLiteral("Ordre : Ordre perdu\r\n\r\nElément(s) accordé(s) : \r\n\r\nSorts de l'ordre :\r\n"));
    EXPECT_TRUE(CmbChoix0.Enabled());
    EXPECT_EQ(CmbChoix0.ListIndex(), -1);
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

// For a class without options, a box change leaves the class summary as it was.
TEST_F(PageOptions, AutresClassesNAffichentRien) {
    choisitClasse(QStringLiteral("Sorcier"));
    const QString resume = fldstrDescriptionClasse.Text();
    CmbChoix0.setListIndex(1);
    EXPECT_EQ(fldstrDescriptionClasse.Text(), resume);
}

TEST_F(PageOptions, UneTableAbsenteEstSignalee) {
    // Without the Ecoles table the school lookup cannot run, and exactly one dialog, styled
    // Critical only, is recorded.
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral("DROP TABLE Ecoles"));
    choisitClasse(QStringLiteral("Magicien"));
    CmbChoix0.setListIndex(1);
    ASSERT_EQ(appli.dialogues.messages.size(), 1u);
    EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Critical);
}

// Domains and energies whose keys read badly are offered and described under their French names; the boxes
// keep the keys the character is saved with.
TEST_F(PageOptions, DomainesEtEnergiesSousLeurNomFrancais) {
    // NomAffiche holds the French display name; a NULL display name falls back to the key, as Feu
    // shows.
    testsupport::BasesTest::sql(*app->BaseRegles, QStringLiteral(R"(
ALTER TABLE Domaines ADD COLUMN NomAffiche VARCHAR(50);
INSERT INTO Domaines VALUES ('Guerison', 'Soins.', 'Guérison');
CREATE TABLE energie (Nom VARCHAR(50) COLLATE JET, NomAffiche VARCHAR(50));
INSERT INTO energie VALUES ('Electricite', 'Electricité'), ('Feu', NULL);
)"));
    const QStringList domaines{QString(), QStringLiteral("Guerison"), QStringLiteral("Soleil")};
    // The sources lists replace the boxes' entries. Text gives the key the character is saved
    // with, and TexteAffiche gives the name shown.
    sources.domaines = {domaines, domaines, domaines};
    choisitClasse(QStringLiteral("Prêtre"));
    CmbChoix0.setListIndex(1);
    EXPECT_EQ(CmbChoix0.Text(), QStringLiteral("Guerison"));
    EXPECT_EQ(CmbChoix0.TexteAffiche(), QStringLiteral("Guérison"));
    EXPECT_TRUE(fldstrDescriptionClasse.Text().startsWith(
        QStringLiteral("Domaine 1 : Guérison\r\n\r\nPouvoir(s) accordé(s) :\r\nSoins.\r\n")))
        << fldstrDescriptionClasse.Text().toStdString();

    const QStringList energies{QStringLiteral("Electricite"), QStringLiteral("Feu")};
    sources.elu = {energies, energies, energies};
    choisitClasse(QStringLiteral("Elu divin"));
    struct Cas {
        int index;
        const char16_t *cle, *affiche;
    };
    // Index 0 maps Electricite to Electricité, and index 1 keeps Feu for both because its display
    // name is NULL.
    for (const Cas& cas : {Cas{0, u"Electricite", u"Electricité"}, Cas{1, u"Feu", u"Feu"}}) {
        CmbChoix2.setListIndex(cas.index);
        EXPECT_EQ(CmbChoix2.Text(), QString::fromUtf16(cas.cle));
        EXPECT_EQ(CmbChoix2.TexteAffiche(), QString::fromUtf16(cas.affiche));
    }
}
