// The benchmark's generated old database, brought up to date as the program does, must be one the editor
// opens: its list reads shipped fields that the upgrade never adds.
#include "BasesGenerees.h"
#include "Editeur.h"
#include "shell/MiseAJourBase.h"

namespace testediteur {
namespace {

using BaseGeneree = Editeur;

TEST_F(BaseGeneree, AncienneBaseMiseAJourSOuvreDansLEditeur) {
    const QString chemin = b.chemin(s(u"generee.db"));
    bench::genereBaseAncienne(chemin, 12, *app->BaseRegles);
    app->BasePerso = db::Database::open(chemin);
    app->CheminBasePerso = chemin;
    shell::MiseAJourBase(*app->BasePerso, *app->BaseRegles);

    auto& f = ouvre();
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages.front().texte.toStdString();
    ASSERT_EQ(f.vsPerso.Rows(), 13);
    // The fifth character: five levels of one class, a feat at levels 1 and 4.
    choisit(s(u"Personnage 00004"));
    EXPECT_EQ(f.fldstrnom.Text(), s(u"Personnage 00004"));
    EXPECT_TRUE(f.personnageCharge());
    EXPECT_EQ(f.vsHistoPerso.Rows(), 6);
    EXPECT_TRUE(dialogues.messages.empty()) << dialogues.messages.front().texte.toStdString();
}

} // namespace
} // namespace testediteur
