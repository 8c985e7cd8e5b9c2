#include "export/SectionDons.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/word/Document.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"

namespace exports {

void ecritDescriptionDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles) {
    const QString signet = QStringLiteral("DescriptionDon");
    const QString finLigne = QStringLiteral("\r\n");
    ui::Grille& g = f.vsDon();
    // Each text is typed in front of the previous ones: walked in descending order, the document shows
    // the feats ascending, under the heading typed last.
    g.setCol(0);
    g.setSort(ui::flex::SortStringDescending);
    auto dons = regles.openTable(QStringLiteral("dons"));
    dons->setIndex(QStringLiteral("nom"));
    word::Selection& sel = d.selection();
    int r = 0;
    while (r < g.Rows()) {
        const QString nomRegles = g.TextMatrix(r, 6);
        if (g.RowHidden(r) || nomRegles.isEmpty() ||
            records::DonSupplementaire(regles, nomRegles, g.TextMatrix(r, 4), journal(f))) {
            ++r;
            continue;
        }
        dons->seek(QStringLiteral("="), {vb::Variant(nomRegles)});
        if (dons->noMatch()) {
            ++r;
            continue;
        }
        sel.select(d.bookmark(signet));
        sel.setFont({true, std::nullopt, 12.0F});
        const int n = lignesIdentiques(g, r);
        sel.typeText(g.TextMatrix(r, 0) + (n > 1 ? QStringLiteral(" x") + QString::number(n) : QString()) +
                     finLigne);
        const vb::Variant explication = dons->field(QStringLiteral("Explication"));
        if (!explication.isNull()) {
            sel.setFont({false, std::nullopt, 10.0F});
            sel.typeText(explication.toText() + finLigne);
        }
        r += n;
    }
    sel.select(d.bookmark(signet));
    sel.setFont({true, std::nullopt, 14.0F});
    sel.typeText(QStringLiteral("Description des dons et capacités") + finLigne);
    dons->close();
}

} // namespace exports
