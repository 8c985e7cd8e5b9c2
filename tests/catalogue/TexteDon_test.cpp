#include "catalogue/TexteDon.h"

#include <gtest/gtest.h>

using catalogue::DecoupeExplication;
using catalogue::MiseEnFormeTexte;

namespace {

const QString Exemple =
    QStringLiteral("Le personnage frappe plus fort.\r\nConditions. For 13, attaque de\r\nbase +1.\r\n"
                   "Avantage. Le personnage gagne un bonus de +1 aux jets de\r\ndégâts.\r\n"
                   "Normal. Sans ce don, aucun bonus.\r\nSpécial. Un guerrier peut choisir ce don.\r\n");

QString nettoye(const std::optional<QString>& s) {
    return s ? MiseEnFormeTexte(*s) : QStringLiteral("<absent>");
}

} // namespace

TEST(TexteDon, RulebookExampleSplitsIntoTheFiveCleanTexts) {
    for (const bool finDeLigne : {true, false}) {
        SCOPED_TRACE(finDeLigne);
        const QString texte = finDeLigne ? Exemple : Exemple.chopped(2);
        const auto d = DecoupeExplication(texte);
        EXPECT_EQ(nettoye(d.resume), QStringLiteral("Le personnage frappe plus fort."));
        EXPECT_EQ(nettoye(d.condition), QStringLiteral("For 13, attaque de base +1."));
        EXPECT_EQ(nettoye(d.explication),
                  QStringLiteral("Le personnage gagne un bonus de +1 aux jets de dégâts."));
        EXPECT_EQ(nettoye(d.normal), QStringLiteral("Sans ce don, aucun bonus."));
        // The last section loses its last character: the line feed, or without it the full stop.
        EXPECT_EQ(nettoye(d.special), finDeLigne ? QStringLiteral("Un guerrier peut choisir ce don.\r")
                                                 : QStringLiteral("Un guerrier peut choisir ce don"));
    }
}

TEST(TexteDon, SingularConditionHeadingSplitsLikeThePlural) {
    QString texte = Exemple;
    texte.replace(QStringLiteral("Conditions."), QStringLiteral("Condition."));
    const auto d = DecoupeExplication(texte);
    EXPECT_EQ(nettoye(d.condition), QStringLiteral("For 13, attaque de base +1."));
    EXPECT_EQ(nettoye(d.resume), QStringLiteral("Le personnage frappe plus fort."));
}

TEST(TexteDon, WithoutBenefitHeadingNothingIsCut) {
    for (const QString& texte :
         {QStringLiteral("Conditions. For 13.\r\navantage. Un bonus.\r\nNormal. Rien."),
          QStringLiteral("Un texte simple.")}) {
        const auto d = DecoupeExplication(texte);
        EXPECT_FALSE(d.resume || d.condition || d.explication || d.normal || d.special)
            << texte.toStdString();
    }
}

TEST(TexteDon, MissingSectionsLeaveTheirBoxesAlone) {
    const auto d = DecoupeExplication(QStringLiteral("Résumé.\r\nAvantage. Un bonus.\r\n"));
    EXPECT_EQ(nettoye(d.resume), QStringLiteral("Résumé."));
    EXPECT_EQ(nettoye(d.explication), QStringLiteral("Un bonus.\r"));
    EXPECT_FALSE(d.condition);
    EXPECT_FALSE(d.normal);
    EXPECT_FALSE(d.special);
}

// Headings out of the rulebook's order, or with nothing after them, are cut at the next heading found.
TEST(TexteDon, HeadingsInAnyOrderAreCutWithoutFailing) {
    struct Cas {
        QString texte, explication, normal, condition, special;
    };
    const Cas cas[] = {
        {QStringLiteral("Normal. Rien. Avantage. Un bonus. Spécial. Deux fois."),
         QStringLiteral("Un bonus. "), QStringLiteral("Rien. "), QStringLiteral("<absent>"),
         QStringLiteral("Deux fois")},
        {QStringLiteral("Avantage. Un bonus. Conditions. For 13. "), QStringLiteral("Un bonus. "),
         QStringLiteral("<absent>"), QStringLiteral("For 13."), QStringLiteral("<absent>")},
        {QStringLiteral("Texte Avantage."), QString(), QStringLiteral("<absent>"), QStringLiteral("<absent>"),
         QStringLiteral("<absent>")},
        {QStringLiteral("Avantage.Spécial."), QString(), QStringLiteral("<absent>"),
         QStringLiteral("<absent>"), QString()},
        {QStringLiteral("Spécial.Normal.Avantage.Conditions."), QString(), QString(), QString(), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        const auto d = DecoupeExplication(c.texte);
        ASSERT_TRUE(d.explication);
        EXPECT_EQ(*d.explication, c.explication);
        EXPECT_EQ(d.normal.value_or(QStringLiteral("<absent>")), c.normal);
        EXPECT_EQ(d.condition.value_or(QStringLiteral("<absent>")), c.condition);
        EXPECT_EQ(d.special.value_or(QStringLiteral("<absent>")), c.special);
    }
}

TEST(TexteDon, CleaningKeepsBreaksAfterStopsAndColonsOnly) {
    const std::pair<QString, QString> cas[] = {
        {QStringLiteral("a.  \r\nb"), QStringLiteral("a.  b")},
        {QStringLiteral("x: \r\ny"), QStringLiteral("x:\r\ny")},
        {QStringLiteral("x:\r\ny"), QStringLiteral("x:\r\ny")},
        {QStringLiteral("a.\r\nb"), QStringLiteral("a.\r\nb")},
        {QStringLiteral("une ligne\r\ncoupée"), QStringLiteral("une ligne coupée")},
        {QStringLiteral("a   b"), QStringLiteral("a  b")},
        {QStringLiteral("Fin. \r\n"), QStringLiteral("Fin.")},
        {QStringLiteral("  Conditions. For 13.  "), QStringLiteral(" For 13.")}, // trimmed before the cut
        {QStringLiteral("Condition. reste"), QStringLiteral("Condition. reste")},
        {QStringLiteral("Avantage.Normal.Spécial.ok"), QStringLiteral("ok")},
        {QStringLiteral("un^ptrois^d"), QStringLiteral("un.\r\ntrois:")},
        {QStringLiteral("\r\n"), QStringLiteral(" ")},
        {QStringLiteral("x"), QStringLiteral("x")},
        {QString(), QString()},
    };
    for (const auto& [entree, attendu] : cas)
        EXPECT_EQ(MiseEnFormeTexte(entree), attendu) << entree.toStdString();
}
