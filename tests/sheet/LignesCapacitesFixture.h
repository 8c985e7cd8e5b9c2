#pragma once

#include "sheet/FicheFixture.h"

#include <utility>
#include <vector>

namespace testfiche {

// The sheet of Lia with every box, grid and feat-effect field that the special-abilities lines read, set so
// that every line but those excluded by the smite rules (170, 173, 174) is written.
class LignesCapacitesFixture : public FicheFixture {
protected:
    using Ligne = std::pair<int, QString>;

    void SetUp() override;
    sheet::frmFichePerso& f() { return *fiche_; }

    // Runs the eight steps that build the text, through the recomputation's step list.
    QString construit();
    // The lines of the text, without their line breaks; fails the test when a line break is missing.
    static QStringList lignesDe(const QString& texte);
    // The expected lines of the full fixture, with their line numbers (139 twice).
    static std::vector<Ligne> attendu();
    static QStringList textes(const std::vector<Ligne>& l);

    // The lines numbered premiere to derniere alone.
    QString lignes(int premiere, int derniere);
    QString seule(int n) { return lignes(n, n); }
    void don(const QString& nom);
    void videDons();
    // Running row i of the skills grids: its name and its ranks.
    void competence(int i, const QString& nom, const QString& rangs);

private:
    sheet::frmFichePerso* fiche_ = nullptr;
};

} // namespace testfiche
