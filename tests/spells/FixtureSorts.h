#pragma once

#include "sheet/FicheFixture.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace testsorts {

using Nombres = std::vector<std::optional<int>>;

// The sheet fixture with the rules the spells page reads: casting classes, their spells per day, the
// bonus-spells table and a few spell-list columns. Each test fills the class boxes, the ability boxes and
// the feat grid of the sheet by hand, then builds the page.
class Sorts : public testfiche::FicheFixture {
protected:
    void SetUp() override;

    // A class of Classe; carac names the casting ability of its three columns (empty: Null columns).
    void classe(const QString& nom, const QString& carac, const QString& maitre = {},
                const QString& liste = {}, bool lanceur = true, int nls = 0);
    // Its spells per day at one class level, s_n_0 upwards.
    void parJour(const QString& classe, int niveau, const Nombres& sorts);
    void bonus(int modificateur, const Nombres& sorts);
    void prestige(const QString& maitre, const QString& esclave, int niveau, int point,
                  std::optional<int> autreListe = std::nullopt);

    sheet::frmFichePerso& f() { return fiche(); }
    // A class box and the character's matching class pair.
    void boite(int i, const QString& classe, int niveau);
    // The three boxes of an ability ("Int", "Sag", "Cha"): total score and modifier.
    void carac(const QString& nom, int score);
    void don(const QString& regle, const QString& parametre = {});

    // Builds the page for the requested class; returns the class as the build left it.
    QString construit(const QString& classe);
    // Rows +1 to +6 of the block that starts at row debut, in the column of spell level L.
    QStringList colonne(int L, int debut = 1);
    QStringList ligne(ui::Grille& g, int r);
    // Column 0 of the prepared-slot rows after the title row.
    QStringList emplacements();
};

} // namespace testsorts
