// A class whose key reads badly is shown and picked under its French name in the editor's level grid, and the
// character is stored under the key the rules compare.
#include "editor/Personnages.h"
#include "gui/GrilleVue.h"
#include "gui/Liaison.h"
#include "gui/VuesEditeur.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <memory>

namespace testediteur {
namespace {

class LibellesClassesVue : public AvecPersonnages {
protected:
    void SetUp() override {
        AvecPersonnages::SetUp();
        regles(s(uR"(
ALTER TABLE Classe ADD NomAffiche VARCHAR(50) COLLATE JET;
INSERT INTO Classe VALUES ('Duskblade', 0, 8, 2, 'Duskblade', 'Lame crépusculaire');
)"));
    }
};

TEST_F(LibellesClassesVue, LaGrilleDesNiveauxMontreLeNomFrancaisEtEnregistreLaCle) {
    auto& f = editeBob();
    std::unique_ptr<QWidget> vue{gui::vueGestPerso()};
    gui::Liaison liaison{f, vue.get()};
    vue->show();
    auto* grille = vue->findChild<gui::GrilleVue*>(s(u"vsHistoPerso"));
    ASSERT_NE(grille, nullptr);
    const QModelIndex cellule = grille->model()->index(1, 1); // row 2, the wizard's level
    ASSERT_EQ(cellule.data().toString(), s(u"Magicien"));

    grille->setCurrentIndex(cellule);
    grille->edit(cellule);
    auto* liste = qobject_cast<QComboBox*>(grille->indexWidget(cellule));
    ASSERT_NE(liste, nullptr);
    const int k = liste->findText(s(u"Lame crépusculaire"));
    ASSERT_GE(k, 0) << "the list offers the French name";
    EXPECT_LT(liste->findText(s(u"Duskblade")), 0) << "not the key";
    EXPECT_LT(k, liste->findText(s(u"Magicien"))) << "in the order of the names shown";
    liste->setCurrentIndex(k);
    Q_EMIT grille->itemDelegate()->commitData(liste);
    Q_EMIT grille->itemDelegate()->closeEditor(liste, QAbstractItemDelegate::NoHint);

    EXPECT_EQ(f.vsHistoPerso.TextMatrix(2, 1), s(u"Duskblade"));
    EXPECT_EQ(cellule.data().toString(), s(u"Lame crépusculaire"));
    ASSERT_TRUE(f.Enregistre()) << (dialogues.messages.empty() ? ""
                                                               : dialogues.messages[0].texte.toStdString());
    EXPECT_EQ(lignes(s(u"SELECT niv, Classe, Niveau FROM PersonnageProgression WHERE nom = 'Bob' ORDER BY niv")),
              (QStringList{s(u"1|Guerrier|1"), s(u"2|Duskblade|1"), s(u"3|Guerrier|2")}));
    EXPECT_EQ(lignes(s(u"SELECT Classe_1, Classe_2 FROM Personnage WHERE Nom = 'Bob'")),
              QStringList{s(u"Guerrier|Duskblade")});

    // Reloaded as stored, still shown in French.
    ASSERT_EQ(f.vsHistoPerso.TextMatrix(2, 1), s(u"Duskblade"));
    EXPECT_EQ(grille->model()->index(1, 1).data().toString(), s(u"Lame crépusculaire"));
}

} // namespace
} // namespace testediteur
