// The class page over the shipped rules: every class offered gets its summary, and a Shugenja order
// bound to fire locks the element.
#include "PageClasse.h"

#include <gtest/gtest.h>

namespace {

struct ReglesLivrees : wizardtest::PageClasse {
    ReglesLivrees() : PageClasse(true) {
        sources.shugenja[1].clear();
        auto rs = app->BaseRegles->openRecordset(QStringLiteral("select Nom from Ordre order by Nom"));
        for (; !rs->eof(); rs->moveNext())
            sources.shugenja[1] << rs->field(QStringLiteral("Nom")).textOr();
    }
};

} // namespace

TEST_F(ReglesLivrees, ChaqueClasseOffertePossedeSonResume) {
    auto rs = app->BaseRegles->openRecordset(
        QStringLiteral("select Classe, coalesce(NomAffiche, Classe) from Classe where type='Base' or type='Pnj' "
                       "order by Classe"));
    int classes = 0;
    for (; !rs->eof(); rs->moveNext(), ++classes) {
        const QString classe = rs->field(0).textOr(), nom = rs->field(1).textOr();
        choisitClasse(classe);
        const QString texte = fldstrDescriptionClasse.Text();
        // Titled with the name the user reads, which is the key unless the key reads badly.
        EXPECT_TRUE(texte.startsWith(nom + QStringLiteral("\r\nAlignement : "))) << classe.toStdString();
        EXPECT_TRUE(
            texte.contains(QStringLiteral("Voici les particularités et aptitudes de la classe de ") + nom))
            << classe.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("absent"))) << classe.toStdString();
    }
    EXPECT_GT(classes, 10);
    EXPECT_TRUE(appli.dialogues.messages.empty());
}

TEST_F(ReglesLivrees, OrdreDuFeu) {
    choisitClasse(QStringLiteral("Shugenja"));
    const int flamme = CmbChoix1.trouve(QStringLiteral("Ordre de la flamme"));
    ASSERT_GE(flamme, 0);
    CmbChoix1.setListIndex(flamme);
    EXPECT_EQ(CmbChoix0.Text(), QStringLiteral("Feu"));
    EXPECT_FALSE(CmbChoix0.Enabled());
    const QString texte = fldstrDescriptionClasse.Text();
    EXPECT_TRUE(
        texte.startsWith(QStringLiteral("Ordre : Ordre de la flamme\r\n\r\nElément(s) accordé(s) : Feu")));
    // The element's block follows the order's spells.
    EXPECT_GT(texte.indexOf(QStringLiteral("\r\nSorts de l'élement Feu :\r\n")),
              texte.indexOf(QStringLiteral("Sorts de l'ordre :\r\n")));
    EXPECT_TRUE(appli.dialogues.messages.empty());
}
