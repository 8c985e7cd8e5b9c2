#include "BaseDescriptions.h"
#include "catalogue/OuvertureDescriptions.h"
#include "catalogue/frmDescriptifCompetence.h"

using catalogue::frmDescriptifCompetence;

namespace {

class DescriptifCompetence : public testdescriptions::BaseDescriptions {
protected:
    void SetUp() override {
        BaseDescriptions::SetUp();
        sql(QStringLiteral(R"(
INSERT INTO Competence (nom, carac1, innee, PenaliteArmure, Test, Action, Nouvelles, "Spécial", synergie,
  restrictions, testinne) VALUES
 ('Acrobaties', 'Dex', 'N', -1, 'Un test.', 'Aucune', 'Oui', 'Rien', '5 degrés', NULL, 'Impossible'),
 ('Artisanat', '', NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('Bluff', 'Cha', 'n', 0, 'Mentir.', NULL, NULL, NULL, NULL, 'Aucune', NULL),
 ('Escalade', 'For', NULL, -1, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
)"));
        fenetres.enregistre(QStringLiteral("frmDescriptifCompetence"),
                            [this] { return std::make_unique<frmDescriptifCompetence>(*app, etat); });
    }
    frmDescriptifCompetence& ouvre(const QString& nom) {
        catalogue::ouvreCompetence(fenetres, etat, nom);
        return *fenetres.trouve<frmDescriptifCompetence>(QStringLiteral("frmDescriptifCompetence"));
    }
};

} // namespace

TEST_F(DescriptifCompetence, TitleNamesAbilityTrainingAndArmourPenalty) {
    const std::pair<QString, QString> cas[] = {
        {QStringLiteral("Acrobaties"),
         QStringLiteral("Acrobaties (Dex; formation nécessaire; malus d'armure aux tests)")},
        {QStringLiteral("Artisanat"), QStringLiteral("Artisanat ()")},
        {QStringLiteral("Bluff"), QStringLiteral("Bluff (Cha)")}, // a small n is no training mark
        {QStringLiteral("Escalade"), QStringLiteral("Escalade (For; malus d'armure aux tests)")},
        {QStringLiteral("acrobaties"),
         QStringLiteral("acrobaties (Dex; formation nécessaire; malus d'armure aux tests)")},
        {QStringLiteral("Inconnue"), QStringLiteral("Inconnue")},
        {QString(), QString()},
    };
    for (const auto& [nom, titre] : cas) {
        auto& f = ouvre(nom);
        EXPECT_EQ(f.labnom.Caption(), titre);
        f.BtnFermer.clic();
    }
}

TEST_F(DescriptifCompetence, TextsFillTheirBoxesAndTypingIsNotKept) {
    auto& f = ouvre(QStringLiteral("Acrobaties"));
    EXPECT_EQ(f.fldstrTest.Text(), QStringLiteral("Un test."));
    EXPECT_EQ(f.fldstrNouvelle.Text(), QStringLiteral("Oui"));
    EXPECT_EQ(f.fldstrSpecial.Text(), QStringLiteral("Rien"));
    EXPECT_EQ(f.fldstrSynergie.Text(), QStringLiteral("5 degrés"));
    EXPECT_TRUE(f.fldstrRestriction.Text().isEmpty());
    EXPECT_EQ(f.fldstrinne.Text(), QStringLiteral("Impossible"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Description des compétences"));
    EXPECT_TRUE(f.BtnFermer.Cancel);
    f.fldstrTest.saisie(QStringLiteral("modifié"));
    f.BtnFermer.clic();
    EXPECT_EQ(fenetres.trouve(QStringLiteral("frmDescriptifCompetence")), nullptr);
    EXPECT_EQ(valeur(QStringLiteral("SELECT Test FROM Competence WHERE nom = 'Acrobaties'")).toText(),
              QStringLiteral("Un test."));
    auto& g = ouvre(QStringLiteral("Bluff"));
    EXPECT_EQ(g.fldstrTest.Text(), QStringLiteral("Mentir."));
    EXPECT_TRUE(g.fldstrinne.Text().isEmpty());
}
