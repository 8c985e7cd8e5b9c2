// The export's file name and path, whatever the character's name holds.
#include "export/FichierLignes.h"
#include "export/FixtureExport.h"
#include "export/NomFichierSortie.h"
#include "platform/vb/Error.h"

namespace testexport {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

TEST(NomFichierSur, KeepsAPlainNameAndMendsEveryOther) {
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"Aël l'Ancien", u"Aël l'Ancien"},
        {u"../../x", u"_.._.._x"},
        {u"..\\..\\x", u"_.._.._x"},
        {u"a?b*c:d\"e<f>g|h", u"a_b_c_d_e_f_g_h"},
        {u"tab\there\nnl\x7f", u"tab_here_nl_"},
        {u"CON", u"CON_"},
        {u"con.txt", u"con_.txt"},
        {u"Lpt1", u"Lpt1_"},
        {u"COM0", u"COM0"},
        {u"Console", u"Console"},
        {u"", u"_"},
        {u"..", u"_.."},
        {u"   ", u"_"},
        {u".profil", u"_.profil"},
    };
    for (const auto& [nom, attendu] : cas)
        EXPECT_TEXTE(impression::nomFichierSur(s(nom)), s(attendu)) << QString::fromUtf16(nom).toStdString();
}

TEST_F(FixtureExport, DangerousNamesAreWrittenInsideTheSheetsFolder) {
    remplitGuerrierMagicien();
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"../../x", u"_.._.._x.html"}, {u"CON", u"CON_.html"}, {u"/etc/passwd", u"_etc_passwd.html"}};
    for (const auto& [nom, fichier] : cas) {
        fiche.InfoPerso.Nom = s(nom);
        const impression::ResultatImpression r = exporte(2);
        EXPECT_TEXTE(r.chemin, QDir(dossierFeuilles()).filePath(s(fichier)));
        EXPECT_TRUE(QFile::exists(r.chemin));
    }
    EXPECT_EQ(QDir(dossierFeuilles()).entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(QFile::exists(QDir(bases.dossier.path()).filePath(s(u"../x.html"))));
    EXPECT_EQ(systeme.ouvertures.size(), 3u);
}

TEST_F(FixtureExport, AnOlderFileOfTheSameNameIsReplaced) {
    remplitGuerrierMagicien();
    QFile ancien(QDir(dossierFeuilles()).filePath(s(u"Brandon.html")));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write(QByteArray(5000, 'x'));
    ancien.close();
    EXPECT_FALSE(lit(exporte(2).chemin).contains('x' + QByteArray(10, 'x')));
}

TEST_F(FixtureExport, WithoutTheSheetsFolderTheExportEndsSilently) {
    remplitGuerrierMagicien();
    std::vector<bool> sabliers;
    contexte.sablier = [&](bool b) { sabliers.push_back(b); };
    ASSERT_TRUE(QDir(dossierFeuilles()).removeRecursively());
    for (int16_t type : {2, 4})
        EXPECT_TRUE(exporte(type).chemin.isEmpty());
    EXPECT_TRUE(systeme.ouvertures.empty());
    EXPECT_TRUE(appli.dialogues.messages.empty());
    EXPECT_EQ(sabliers, (std::vector<bool>{true, false, true, false}));
}

TEST_F(FixtureExport, InDebugModeAFileThatCannotBeCreatedFailsAloud) {
    remplitGuerrierMagicien();
    app->ModeDebug = 1;
    ASSERT_TRUE(QDir(dossierFeuilles()).removeRecursively());
    EXPECT_THROW(exporte(2), vb::Error);
    EXPECT_TRUE(systeme.ouvertures.empty());
}

TEST(FichierLignes, EndsEveryLineWithCrLfInUtf8) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("f.txt"));
    {
        impression::FichierLignes f(chemin);
        f.ecrit(s(u"é\r\nun\ndeux\rtrois"));
        f.ecrit(QString());
        f.ferme();
    }
    QFile lu(chemin);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    EXPECT_EQ(lu.readAll(), QByteArray("\xc3\xa9\r\nun\r\ndeux\r\ntrois\r\n\r\n"));
}

} // namespace testexport
