#include "platform/ini/ProfileFile.h"
#include "shell/Aides.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "shell/Application.h"
#include "support/Decimales.h"
#include "support/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::numeroErreur;
using vb::Variant;

namespace {

class Aides : public ::testing::Test {
protected:
    QTemporaryDir programme, config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))};
    vb::ScriptedRandom rnd;
    shell::Application app{shell::Emplacements{programme.path(), config.path()}, dialogues, horloge, rnd};

    void SetUp() override { app.CheminIni = QDir(config.path()).filePath(QStringLiteral("VESK.INI")); }
};

TEST(AidesTexte, ApostrophesAndSignedBonuses) {
    EXPECT_EQ(shell::DoubleApostrophe(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(shell::DoubleApostrophe(QStringLiteral("a'b'c")), QStringLiteral("a''b''c"));
    EXPECT_EQ(shell::DoubleApostrophe(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(shell::RemplaceApostrophe(QStringLiteral("l’arc d’or’")), QStringLiteral("l'arc d'or'"));

    testsupport::SeparatorGuard comma(QLatin1Char(','));
    struct Cas {
        Variant valeur;
        const char16_t* attendu;
    } cas[] = {{Variant(int16_t(2)), u"+2"},  {Variant(int16_t(0)), u"0"},  {Variant(int16_t(-1)), u"-1"},
               {Variant(QStringLiteral("3 (rang)")), u"+3"}, {Variant(0.5), u"+0,5"},
               {Variant(QStringLiteral("abc")), u"0"}};
    for (const auto& c : cas)
        EXPECT_EQ(shell::FormateBonus(c.valeur), QString::fromUtf16(c.attendu));
    EXPECT_EQ(numeroErreur([] { shell::FormateBonus(Variant::null()); }), vb::err::InvalidUseOfNull);
}

TEST_F(Aides, PicturesOfRacesAndFamilies) {
    QDir(programme.path()).mkdir(QStringLiteral("Images"));
    const QString images = QDir(programme.path()).filePath(QStringLiteral("Images"));
    QFile(QDir(images).filePath(QStringLiteral("Nain.jpg"))).open(QIODevice::WriteOnly);
    QString nom = QStringLiteral("Nain");
    EXPECT_TRUE(shell::TrouveImage(app, nom));
    EXPECT_EQ(nom, QDir(images).filePath(QStringLiteral("Nain.jpg")));
    nom = QStringLiteral("Dragon rouge adulte"); // no picture of its own: its family's, even if missing
    EXPECT_TRUE(shell::TrouveImage(app, nom));
    EXPECT_EQ(nom, QDir(images).filePath(QStringLiteral("Dragon rouge.jpg")));
    nom = QStringLiteral("dragon rouge"); // family names keep their case
    EXPECT_FALSE(shell::TrouveImage(app, nom));
    EXPECT_EQ(nom, QStringLiteral("dragon rouge"));
}

TEST_F(Aides, WindowPositionsInTheSettingsFile) {
    EXPECT_EQ(shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_X"), 0), 0);
    EXPECT_FALSE(QFile::exists(app.CheminIni)); // reading writes nothing
    EXPECT_NE(shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_X"), 45000), 0);
    EXPECT_EQ(shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_X"), 0), 45000);
    shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_Y"), 0);
    EXPECT_EQ(shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_Y"), 0), 0);
    // A position edited by hand reads "." alone as its point, whatever the system's separator.
    const std::pair<const char16_t*, int32_t> ecrites[] = {{u"120,7", 120}, {u"120.7", 121}, {u"-3,9", -3}};
    for (QChar separateur : {QLatin1Char(','), QLatin1Char('.')}) {
        testsupport::SeparatorGuard guard(separateur);
        for (const auto& [texte, position] : ecrites) {
            ini::writeKey(app.CheminIni, QStringLiteral("frmMain"), QStringLiteral("POS_X"),
                          QString::fromUtf16(texte));
            EXPECT_EQ(shell::LitEcritIni(app, QStringLiteral("frmMain"), QStringLiteral("POS_X"), 0),
                      position)
                << QString::fromUtf16(texte).toStdString();
        }
    }
}

TEST_F(Aides, ClearingAWindowsFields) {
    ui::Formulaire f(QStringLiteral("frmGestPerso"));
    auto& nom = f.ajoute<ui::TextBox>(QStringLiteral("fldstrnom"));
    auto& age = f.ajoute<ui::TextBox>(QStringLiteral("fldnAge"));
    auto& poids = f.ajoute<ui::TextBox>(QStringLiteral("FLDNPOIDS"));
    auto& race = f.ajoute<ui::ComboBox>(QStringLiteral("CmbRace"));
    auto& liste = f.ajoute<ui::ComboBox>(QStringLiteral("cmbAlignement"));
    auto& coche = f.ajoute<ui::CheckBox>(QStringLiteral("chkMonstre"));
    auto& etiquette = f.ajoute<ui::Label>(QStringLiteral("labTitre"));
    age.Tag = QStringLiteral("numeric");
    poids.Tag = QStringLiteral("Numeric"); // the tag is compared exactly
    for (ui::TextBox* t : {&nom, &age, &poids})
        t->setText(QStringLiteral("12"));
    race.setText(QStringLiteral("Elfe"));
    liste.Style = 2;
    liste.AddItem(QStringLiteral("Loyal Bon"));
    liste.setListIndex(0);
    coche.setValue(1);
    etiquette.setCaption(QStringLiteral("garde"));
    shell::Efface(app, f);
    EXPECT_EQ(nom.Text(), QString());
    EXPECT_EQ(age.Text(), QStringLiteral("0"));
    EXPECT_EQ(poids.Text(), QString());
    EXPECT_EQ(race.Text(), QString());
    EXPECT_EQ(liste.ListIndex(), -1);
    EXPECT_EQ(coche.Value(), 0);
    EXPECT_EQ(etiquette.Caption(), QStringLiteral("garde"));
    EXPECT_TRUE(dialogues.messages.empty());

    // A label named like a text field is reported, and the fields after it are left as they were.
    ui::Formulaire g(QStringLiteral("frmGestobj"));
    g.ajoute<ui::Label>(QStringLiteral("fldFaux"));
    auto& apres = g.ajoute<ui::TextBox>(QStringLiteral("fldstrApres"));
    apres.setText(QStringLiteral("reste"));
    shell::Efface(app, g);
    EXPECT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(apres.Text(), QStringLiteral("reste"));
}

TEST(AidesFenetre, ButtonsSideBySide) {
    ui::Formulaire f(QStringLiteral("frmGestobj"));
    auto& a = f.ajoute<ui::CommandButton>(QStringLiteral("btnA"));
    auto& b = f.ajoute<ui::CommandButton>(QStringLiteral("btnB"));
    auto& c = f.ajoute<ui::CommandButton>(QStringLiteral("btnC"));
    auto& d = f.ajoute<ui::CommandButton>(QStringLiteral("btnD"));
    a.Move(100, 200, 1000, 300);
    c.Move(0, 0, 50, 50);
    d.Move(7, 7, 7, 7);
    b.setVisible(false);
    // The last element is never laid out; a hidden control takes no place.
    shell::AligneElements(f, {QStringLiteral("btnA"), QStringLiteral("btnB"), QStringLiteral("btnC"), QStringLiteral("btnD")});
    EXPECT_EQ(c.Left(), 100 + 1000 + 40);
    EXPECT_EQ(c.Top(), 200);
    EXPECT_EQ(c.Width(), 1000);
    EXPECT_EQ(d.Left(), 7);
    EXPECT_THROW(shell::AligneElements(f, {QStringLiteral("absent"), QStringLiteral("btnA")}), vb::Error);
}

TEST(AidesFenetre, ComboSelectionAndDecimalPoint) {
    ui::ComboBox combo(QStringLiteral("CmbRace"));
    combo.AddItem(QStringLiteral("Elfe"));
    combo.AddItem(QStringLiteral("Nain"));
    shell::SelectionneCombo(combo, QStringLiteral("nain"));
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.ListCount(), 2);
    shell::SelectionneCombo(combo, QStringLiteral("Gnome"));
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.Text(), QStringLiteral("Gnome"));
}

TEST_F(Aides, DecimalSeparatorReplacesTheFirstPoint) {
    app.SeparateurDecimal = ',';
    struct Cas {
        const char16_t *texte, *attendu;
    } cas[] = {{u"1.234.5", u"1,234.5"}, {u"2,5", u"2,5"}, {u"12", u"12"}, {u"3.5,1", u"3,5,1"}};
    for (const auto& c : cas) {
        Variant v(QString::fromUtf16(c.texte));
        EXPECT_EQ(shell::ConvertitDecimal(app, v).toText(), QString::fromUtf16(c.attendu));
        EXPECT_EQ(v.toText(), QString::fromUtf16(c.attendu)); // changed in place too
    }
    Variant nul = Variant::null();
    EXPECT_TRUE(shell::ConvertitDecimal(app, nul).isNull());
}

TEST_F(Aides, FindingAndFillingGridRows) {
    ui::Grille g(QStringLiteral("vsObjets"));
    g.setCols(2);
    g.SelectionMode = ui::flex::SelectionListBox;
    for (const char16_t* n : {u"Arc long", u"Epée longue", u"Epieu"})
        g.AddItem(QString::fromUtf16(n));
    g.setRow(3);
    g.setIsSelected(3, true);
    shell::RetrouvVSFLex(app, g, QStringLiteral("zzz"), 0); // not found: nothing moves
    EXPECT_EQ(g.Row(), 3);
    EXPECT_TRUE(g.IsSelected(3));
    shell::RetrouvVSFLex(app, g, QStringLiteral("epée"), 0); // prefix, case ignored
    EXPECT_EQ(g.Row(), 2);
    EXPECT_TRUE(g.IsSelected(2));
    EXPECT_FALSE(g.IsSelected(3));

    int16_t ligne = 5;
    shell::RempLigneGrille(g, ligne, {Variant(QStringLiteral("a")), Variant(int16_t(7))});
    EXPECT_EQ(ligne, 6);
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("7"));
}

} // namespace
