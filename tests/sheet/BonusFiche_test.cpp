/*
 * Tests how the sheet turns feats, a character's active abilities and written modifier values into
 * bonus-list entries, and how written fractions survive a total. Each test fills a ui::Grille,
 * starts from rules::nouvelleListeBonus, calls one sheet function and compares the flattened
 * entries built by entrees. Where a value is written with a decimal separator, SeparatorGuard sets
 * that separator to a comma first, so the expected text is fixed.
 */
#include "platform/vb/Conversions.h"
#include "sheet/BonusFiche.h"
#include "sheet/FicheFixture.h"
#include "sheet/NombresFiche.h"
#include "support/Decimales.h"

using testfiche::FicheFixture;

namespace {

QStringList entrees(const rules::ListeBonus& l) {
    QStringList r;
    // Every element but the last is joined as category|target|type|value|source. The test is
    // written as i + 1 < size rather than i < size - 1, so an empty list gives no iterations
    // instead of an unsigned underflow.
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        r << l[i].Categorie + u'|' + l[i].Cible + u'|' + l[i].TypeBonus + u'|' + l[i].Valeur + u'|' +
                 l[i].ObjetSource;
    return r;
}

// Feat names match exactly, case and trailing spaces included: "Chance des héros " with its space
// gives three entries, while the same name without the space gives none, and so does the
// lower-case "aura de protection".
TEST(BonusDons, ThreeFeatsByTheirExactNames) {
    struct Cas {
        const char16_t* don;
        QStringList attendu;
    } cas[] = {
        {u"Aura de protection", {QStringLiteral("Bonus Jet Sauvegarde|Volonté|Moral|+2|")}},
        {u"Faveur des zulkirs",
         {QStringLiteral("Bonus Jet Sauvegarde|Réflexe|Résistance|+2|"),
          QStringLiteral("Bonus Competence|Intimidation|Moral|+2|")}},
        {u"Chance des héros ",
         {QStringLiteral("Bonus Jet Sauvegarde|Volonté|Chance|+1|"),
          QStringLiteral("Bonus Jet Sauvegarde|Vigueur|Chance|+1|"),
          QStringLiteral("Bonus Jet Sauvegarde|Réflexe|Chance|+1|")}},
        {u"Chance des héros", {}},
        {u"aura de protection", {}},
        {u"Attaque en puissance", {}},
    };
    for (const Cas& c : cas) {
        // Column 6 holds the feat name, and row 0 is the heading row.
        ui::Grille g(QStringLiteral("vsDon"));
        g.setCols(14);
        g.setRows(2);
        g.setTextMatrix(1, 6, QString::fromUtf16(c.don));
        g.setTextMatrix(0, 6, QStringLiteral("Aura de protection")); // the heading row is not read
        rules::ListeBonus l = rules::nouvelleListeBonus();
        sheet::AjouteBonusDons(g, l);
        EXPECT_EQ(entrees(l), c.attendu) << QString::fromUtf16(c.don).toStdString();
    }
    // A feat in two rows counts twice.
    ui::Grille g(QStringLiteral("vsDon"));
    g.setCols(14);
    g.setRows(3);
    g.setTextMatrix(1, 6, QStringLiteral("Aura de protection"));
    g.setTextMatrix(2, 6, QStringLiteral("Aura de protection"));
    rules::ListeBonus l = rules::nouvelleListeBonus();
    sheet::AjouteBonusDons(g, l);
    // The feat appears in two rows, and one entry is added per row, not per distinct name.
    EXPECT_EQ(entrees(l).size(), 2);
}

TEST(ValeurModificateur, NumbersGetTheirSignDiceStayAsTheyAre) {
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    struct Cas {
        // The first number found gets a sign and a comma separator, and the rest of the text is
        // dropped: "3 rangs" gives +3, "1.5" gives +1,5, "2E1" gives +20, "2e" gives +2 and "1\n2"
        // gives +12. Text with dice stays as written, and text without a number gives +0.
        const char16_t *texte, *attendu;
    } cas[] = {{u"2", u"+2"},    {u"-1", u"-1"},    {u"0", u"+0"},  {u"3 rangs", u"+3"}, {u"1d6", u"1d6"},
               {u"1D6", u"1D6"}, {u"abc", u"+0"},   {u"", u"+0"},   {u"1.5", u"+1,5"},   {u" - 2", u"-2"},
               {u"2E1", u"+20"}, {u"1\n2", u"+12"}, {u"+4", u"+4"}, {u"2e", u"+2"},      {u"-0.5", u"-0,5"}};
    for (const Cas& c : cas)
        EXPECT_EQ(sheet::ValeurModificateur(QString::fromUtf16(c.texte)), QString::fromUtf16(c.attendu))
            << QString::fromUtf16(c.texte).toStdString();
}

class BonusCapacites : public FicheFixture {};

// Abilities of another character ("Bob") add nothing, and so do an ability with a form set ("Ours
// brun") and one with an empty target ("Vide").
TEST_F(BonusCapacites, ActiveAbilitiesOfTheCharacterBecomeEntries) {
    ui::Grille g(QStringLiteral("vsCapacitePerso"));
    g.setCols(11);
    const QString Lia = QStringLiteral("Lia");
    capacite(g, Lia, QStringLiteral("Rage"), {}, QStringLiteral("Bonus Caracteristique"),
             QStringLiteral("Force"), QStringLiteral("Moral"), QStringLiteral("4"));
    capacite(g, Lia, QStringLiteral("Inspiration"), {}, QStringLiteral("Bonus Competence"),
             QStringLiteral("Toutes"), QStringLiteral("Moral"), QStringLiteral("2"));
    capacite(g, Lia, QStringLiteral("Bouclier"), {}, QStringLiteral("Bonus Classe Armure"),
             QStringLiteral("Toutes"), QStringLiteral("Parade"), QStringLiteral("-1"));
    capacite(g, Lia, QStringLiteral("Vide"), {}, QStringLiteral("Bonus Attaque"), QString(),
             QStringLiteral("Chance"), QStringLiteral("5"));
    capacite(g, QStringLiteral("Bob"), QStringLiteral("Rage"), {}, QStringLiteral("Bonus Caracteristique"),
             QStringLiteral("Force"), QStringLiteral("Moral"), QStringLiteral("4"));
    capacite(g, Lia, QStringLiteral("Transformation animale"), QStringLiteral("Ours brun"),
             QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force"), QStringLiteral("Moral"),
             QStringLiteral("4"));
    capacite(g, Lia, QStringLiteral("Lame"), {}, QStringLiteral("Bonus Dommage"), QStringLiteral("Arme"),
             QStringLiteral("Feu"), QStringLiteral("1d6"));
    rules::ListeBonus l = rules::nouvelleListeBonus();
    sheet::AjouteBonusCapacites(regles(), g, Lia, l);
    // The target "Toutes" on a skill bonus becomes one entry for each skill the fixture's rules
    // give. Those entries keep the value unsigned ("2") and carry no source. The armour-class
    // "Toutes" entry stays a single entry, and its value -1 is kept as written.
    EXPECT_EQ(entrees(l), (QStringList{
                              QStringLiteral("Bonus Caracteristique|Force|Moral|+4|Rage"),
                              QStringLiteral("Bonus Competence|Saut|Moral|2|"),
                              QStringLiteral("Bonus Competence|Acrobaties|Moral|2|"),
                              QStringLiteral("Bonus Competence|Intimidation|Moral|2|"),
                              QStringLiteral("Bonus Classe Armure|Toutes|Parade|-1|Bouclier"),
                              QStringLiteral("Bonus Dommage|Arme|Feu|1d6|Lame"),
                          }));
}

} // namespace

namespace {

// A fraction the sheet writes with the system separator ("+1,5") keeps its fraction when totalled and read
// back, as does one written with "." by a list.
TEST(BonusFiche, FractionsWrittenByTheSheetAreReadBackWhole) {
    testsupport::SeparatorGuard comma(QLatin1Char(','));
    rules::ListeBonus l = rules::nouvelleListeBonus();
    rules::AjouteBonus(l, sheet::ValeurModificateur(QStringLiteral("1.5")),
                       QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force"),
                       QStringLiteral("Moral"));
    rules::AjouteBonus(l, QStringLiteral("+2,5"), QStringLiteral("Bonus Caracteristique"),
                       QStringLiteral("Force"), QStringLiteral("Chance"));
    rules::AjouteBonus(l, QStringLiteral("+0,5"), QStringLiteral("Bonus Caracteristique"),
                       QStringLiteral("Force"), QStringLiteral("Chance"));
    // The two Chance entries are of the same type, so only the greater, 2,5, counts. The Moral
    // entry 1,5 is added to it, giving 4.
    const vb::Variant total =
        rules::TotalBonus(l, QStringLiteral("Bonus Caracteristique"), QStringLiteral("Force"));
    EXPECT_DOUBLE_EQ(total.toDouble(), 4.0); // 1,5 + the greater Chance entry 2,5
    // writtenNumber reads a comma-written value and a dot-written value alike.
    EXPECT_DOUBLE_EQ(vb::writtenNumber(QStringLiteral("+2,5")), 2.5);
    EXPECT_DOUBLE_EQ(vb::writtenNumber(QStringLiteral("1.5")), 1.5);
}

} // namespace
