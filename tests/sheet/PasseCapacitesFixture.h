#pragma once

#include "sheet/FicheFixture.h"

#include <QStringList>
#include <initializer_list>

// Texts compared as UTF-8, so that a failure shows them as texts.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace testfiche {

// A sheet with an empty feats grid, no feat effect, a Medium human of no class and ability modifiers of 0,
// on which the turning lines, the feat-row pass and the special attacks are run alone. The rules'
// classes have their kind, and the characters database its item catalogue.
class PasseCapacitesFixture : public FicheFixture {
protected:
    void SetUp() override;
    sheet::frmFichePerso& f() { return *fiche_; }

    // A row of the feats grid: its rule name in column 6, its origin in column 1.
    int don(const QString& nom, const QString& origine = {});
    // A row flagged as a power, with its kind, the ability that adds to its DC and its save.
    int pouvoir(const QString& nom, const QString& origine = {}, const QString& genre = QStringLiteral("Ext"),
                const QString& carac = {}, const QString& jet = QStringLiteral("Réflexes"));
    void classe(int k, const QString& nom, int niveau);
    void classeRegles(const QString& nom, const QString& type);
    void objetCatalogue(const QString& nom, const QString& des, const QString& groupe);
    // Sets the six ability-modifier boxes (Str, Dex, Con, Int, Wis, Cha).
    void modificateurs(std::initializer_list<const char*> valeurs);

    // The text that one step alone writes (38 turning, 39 feat rows, 40 special attacks).
    QString etape(int numero);
    // The lines of a text, without their line ends; fails the test when the text does not end a line.
    static QStringList lignes(const QString& texte);

private:
    sheet::frmFichePerso* fiche_ = nullptr;
};

std::string std8(const QStringList& l);
QString q(const char16_t* s);

} // namespace testfiche
