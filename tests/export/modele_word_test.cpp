#include "export/ModeleTest.h"
#include "export/ModeleWord.h"
#include "platform/word/Document.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QStringList fautesDe(const OptionsModele& o) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("modele.docx"));
    paquetModele(o).write(chemin);
    auto d = word::Document::open(chemin);
    return exports::verifieModele(*d);
}

TEST(ModeleWord, TemplatePathFollowsThePrintKind) {
    EXPECT_EQ(exports::cheminModele(QStringLiteral("/p"), 3), QStringLiteral("/p/feuille/PersoVierge2.docx"));
    for (int16_t kind : {1, 5, -1})
        EXPECT_EQ(exports::cheminModele(QStringLiteral("/p"), kind),
                  QStringLiteral("/p/feuille/PersoVierge.docx"));
}

TEST(ModeleWord, ACompleteTemplateHasNoFault) {
    EXPECT_EQ(fautesDe({}), QStringList());
    OptionsModele sansImage;
    sansImage.avecImage = false; // the portrait's bookmark may be missing
    EXPECT_EQ(fautesDe(sansImage), QStringList());
}

TEST(ModeleWord, EachFaultIsNamed) {
    struct Cas {
        const char* nom;
        OptionsModele options;
        QString faute;
    };
    std::vector<Cas> cas;
    const auto ajoute = [&](const char* nom, auto regle, const char* faute) {
        OptionsModele o;
        regle(o);
        cas.push_back({nom, o, QString::fromUtf8(faute)});
    };
    ajoute(
        "missing numbered bookmark", [](OptionsModele& o) { o.signetAbsent = QStringLiteral("sortTotal13"); },
        "Signet absent : sortTotal13");
    ajoute(
        "missing bookmark of section 1",
        [](OptionsModele& o) { o.signetAbsent = QStringLiteral("sgnTotalFor"); },
        "Signet absent : sgnTotalFor");
    ajoute(
        "load bookmark in a deletable table",
        [](OptionsModele& o) { o.signetDansRenvoi = QStringLiteral("ChargeLegere"); },
        "Le signet ChargeLegere est dans la table 9, que l’export peut supprimer");
    ajoute(
        "spell bookmark out of the spell table",
        [](OptionsModele& o) { o.signetDansRenvoi = QStringLiteral("sortDD0"); },
        "Le signet sortDD0 est dans la table 9 au lieu de la table 10");
    ajoute(
        "known-spells table before the turning table", [](OptionsModele& o) { o.listeAvantRenvoi = true; },
        "La table des sorts connus change le numéro des tables 9 et 10");
    ajoute(
        "skills table with a spare row", [](OptionsModele& o) { o.lignesCompetences = 3; },
        "La table des compétences doit avoir une ligne de titres et une ligne vide");
    ajoute(
        "narrow weapons table", [](OptionsModele& o) { o.colonnesArmes = 8; },
        "La ligne 1 de la table des armes a moins de neuf cellules");
    ajoute(
        "no spell-name style", [](OptionsModele& o) { o.avecNomSort = false; }, "Style absent : NomSort");
    ajoute(
        "bookmark holding text", [](OptionsModele& o) { o.signetAvecTexte = QStringLiteral("don02"); },
        "Le signet don02 contient du texte");
    ajoute(
        "bookmark between paragraphs",
        [](OptionsModele& o) { o.signetHorsParagraphe = QStringLiteral("Langues"); },
        "Le signet Langues n’est pas dans un paragraphe");
    for (const Cas& c : cas) {
        const QStringList fautes = fautesDe(c.options);
        EXPECT_TRUE(fautes.contains(c.faute))
            << c.nom << ": " << fautes.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
