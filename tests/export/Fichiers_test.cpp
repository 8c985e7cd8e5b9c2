// The whole exports against the files kept beside the tests, and the files they leave.
#include "export/FixtureExport.h"

#include <QDirIterator>

namespace testexport {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

TEST_F(FixtureExport, HtmlPageEscapesTheSheetsTextsAndMatchesItsFile) {
    remplitGuerrierMagicien();
    fiche.InfoPerso.Nom = s(u"Aël & <x>");
    fiche.fldnTotalFor().setText(s(u"-"));
    fiche.FldnBonusFor().setText(s(u"0"));
    fiche.fldstrCapaciteClasse().setText(
        s(u"Sorts \"profanes\"\r\nDon(s) de création d'objet : Écriture <b>"));
    const impression::ResultatImpression r = exporte(2);
    EXPECT_TEXTE(r.chemin, dossierFeuilles() + s(u"/Aël & _x_.html"));
    EXPECT_EQ(lit(r.chemin).toStdString(), attendu(s(u"page.html")).toStdString());
    ASSERT_EQ(systeme.ouvertures.size(), 1u);
    EXPECT_TEXTE(systeme.ouvertures[0], r.chemin);
}

TEST_F(FixtureExport, HtmlPageWithoutClassAbilitiesHasItsFortyEightLines) {
    remplitGuerrierMagicien();
    fiche.fldstrCapaciteClasse().setText(QString());
    const QByteArray page = lit(exporte(2).chemin);
    EXPECT_EQ(page.count("\r\n"), 48);
    EXPECT_EQ(page.count('\n'), 48);
    EXPECT_TRUE(page.contains("</table>\r\n\r\n</body>\r\n</html>\r\n\r\n"));
}

TEST_F(FixtureExport, TextStatBlockOfAFighterWizardMatchesItsFile) {
    remplitGuerrierMagicien();
    const impression::ResultatImpression r = exporte(4);
    EXPECT_TEXTE(r.chemin, dossierFeuilles() + s(u"/Brandon.txt"));
    EXPECT_EQ(lit(r.chemin).toStdString(), attenduBlocTexte().toStdString());
    ASSERT_EQ(systeme.ouvertures.size(), 1u);
    EXPECT_TEXTE(systeme.ouvertures[0], r.chemin);
}

// A desktop with nothing to open the page or the stat block with: the file is kept and the user told.
TEST_F(FixtureExport, AFileTheDesktopCannotOpenIsKeptAndSaidSo) {
    remplitGuerrierMagicien();
    systeme.ouvrira = false;
    for (int16_t type : {2, 4}) {
        appli.dialogues.messages.clear();
        const impression::ResultatImpression r = exporte(type);
        ASSERT_FALSE(r.chemin.isEmpty()) << type;
        EXPECT_FALSE(lit(r.chemin).isEmpty()) << type;
        ASSERT_EQ(appli.dialogues.messages.size(), 1u) << type;
        EXPECT_EQ(appli.dialogues.messages[0].texte, s(u"Impossible d'ouvrir le fichier ") + r.chemin +
                                                         s(u" : aucun programme n'a pu être lancé."));
        EXPECT_EQ(appli.dialogues.messages[0].style, ui::mb::Exclamation);
        EXPECT_EQ(appli.dialogues.messages[0].titre, app->TitreApplication);
    }
}

} // namespace testexport
