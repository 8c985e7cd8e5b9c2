#include "export/ModeleWord.h"
#include "export/SectionsFiche.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Strings.h"
#include "platform/word/Document.h"
#include "sheet/LignesCapacites.h"
#include "sheet/frmFichePerso.h"

namespace exports {

namespace {

constexpr int kLignesListe = 61;

class RemplissageCompetences {
public:
    RemplissageCompetences(sheet::frmFichePerso& f, word::Document& d)
        : f_(f), table_(d.table(TableCompetences)) {}

    // Fills the next table row from the running row, named nom, and keeps one empty row below it.
    void ecrit(int ligne, const QString& nom) {
        const auto c = [&](int colonne) { return sheet::CelluleCompetence(f_, ligne, colonne); };
        const QString textes[] = {nom,  c(1), c(4).left(3) + QStringLiteral("  ") + c(3), c(2), c(7), c(6),
                                  c(8), c(9)};
        for (int i = 0; i < 8; ++i)
            table_.cell(ligneTable_, i + 1).range().insertAfter(textes[i]);
        ++ligneTable_;
        table_.addRow();
    }
    void ecrit(int ligne) {
        ecrit(ligne, ui::affiche(f_.vsComp(0).ColLibelles(0), sheet::CelluleCompetence(f_, ligne, 0)));
    }

private:
    sheet::frmFichePerso& f_;
    word::Table table_;
    int ligneTable_ = 2;
};

bool contient(const QString& texte, const QString& mot) {
    return vb::instr(texte, mot, false) > 0;
}

} // namespace

void ecritCompetences(sheet::frmFichePerso& f, word::Document& d) {
    const QString artisanat = QStringLiteral("Artisanat_"),
                  representation = QStringLiteral("Représentation (");
    RemplissageCompetences table(f, d);
    const auto cellule = [&](int ligne, int colonne) { return sheet::CelluleCompetence(f, ligne, colonne); };
    bool replie = false;
    int dernierReplie = 0;
    for (int i = 0; i < kLignesListe; ++i) {
        // An unnamed craft slot is left out, whether it shows its placeholder or its bare kind.
        if (cellule(i, 9).isEmpty() || contient(cellule(i, 0), artisanat) || cellule(i, 0) == u"Artisanat")
            continue;
        if (!contient(cellule(i, 0), representation)) {
            table.ecrit(i);
            continue;
        }
        // A block of performance skills: those the character uses are written, the others folded.
        for (; i < kLignesListe && contient(cellule(i, 0), representation); ++i) {
            if (cellule(i, 9) != f.FldnBonusCha().Text()) {
                table.ecrit(i);
            } else {
                replie = true;
                dernierReplie = i;
            }
        }
        --i;
        if (replie) table.ecrit(dernierReplie, QStringLiteral("Représentation (Les autres)"));
    }
}

} // namespace exports
