#include "export/GardeEffetsDons.h"
#include "export/SectionSorts.h"
#include "export/TableTitree.h"
#include "platform/ui/Grille.h"
#include "platform/word/Document.h"
#include "sheet/frmFichePerso.h"

#include <QStringList>

namespace exports {

void ecritListeJournaliere(sheet::frmFichePerso& f, word::Document& d, const ReconstruitSorts& rempNbSort) {
    if (f.vsNivSort().Rows() <= 1) return;
    TableTitree t(d, QStringLiteral("SortsListe"), {210, 20, 107, 130, 100},
                  QStringLiteral("Liste journalière des sorts"), 15.0F);
    const GardeEffetsDons garde(f);
    const QString saut = QStringLiteral("\r");
    // Whole class names, case ignored: a class whose name is part of another's is still listed.
    QStringList listees;
    for (ui::TextBox* boite : f.fldstrClasse_) {
        const QString classe = boite->Text();
        rempNbSort(classe);
        const ui::Grille& g = f.vsSortListe(1);
        if (g.Rows() <= 1) continue;
        const QString nom = g.TexteAffiche(1, 0);
        if (listees.contains(nom, Qt::CaseInsensitive)) continue;
        listees << nom;
        t.entete(saut, nom, {}, 12.0F);
        for (int k = 2; k < g.Rows(); ++k) {
            const QString texte = g.TextMatrix(k, 0);
            if (texte.contains(QStringLiteral("Niveau "), Qt::CaseInsensitive)) {
                t.entete(saut, texte, {}, 10.0F);
                continue;
            }
            if (texte.contains(QStringLiteral(" n°"), Qt::CaseInsensitive)) continue; // an empty slot
            t.nouvelleLigne();
            const QString freq = g.TextMatrix(k, 6).trimmed();
            const QString cellules[] = {
                texte + (freq.isEmpty() ? QString() : QStringLiteral(" (") + freq + QLatin1Char(')')),
                g.TextMatrix(k, 2), g.TextMatrix(k, 4), g.TextMatrix(k, 5), g.TextMatrix(k, 7)};
            for (int c = 0; c < 5; ++c)
                t.cellule(c + 1).range().insertAfter(cellules[c]);
        }
    }
}

} // namespace exports
