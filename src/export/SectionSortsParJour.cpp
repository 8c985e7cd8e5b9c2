#include "export/SectionsFiche.h"
#include "platform/ui/Grille.h"
#include "platform/word/Document.h"
#include "sheet/frmFichePerso.h"

namespace exports {

namespace {

const QString kSeparateur = QStringLiteral(" / ");

} // namespace

void ecritSortsParJour(sheet::frmFichePerso& f, word::Document& d) {
    const ui::Grille& g = f.vsNivSort();
    if (g.Rows() <= 1 || g.TextMatrix(1, 0) == QStringLiteral("Objet magique")) return;
    const int lignes = g.Rows();

    // Each caster's group: name, spell cost, DC, per day, bonus, specialist or domain, total.
    const char* niveaux[] = {"sortDD", "sortNB", "sortBonus", "sortNBSpe", "sortTotal"};
    for (int c = 1; c < g.Cols(); ++c) {
        QString textes[5];
        for (int j = 0; j < lignes - 1; j += 7) {
            // Joined only to a next caster who has this level.
            const bool suite = j + 7 < lignes - 1 && j + 11 < lignes && !g.TextMatrix(j + 11, c).isEmpty();
            for (int i = 0; i < 5; ++i) {
                const QString cellule = j + 3 + i < lignes ? g.TextMatrix(j + 3 + i, c) : QString();
                if (!cellule.isEmpty()) textes[i] += cellule + (suite ? kSeparateur : QString());
            }
        }
        const int k = c - 1;
        if (k >= 14) continue;
        for (int i = 0; i < 5; ++i)
            ecritSignet(d, QString::fromLatin1(niveaux[i]) + QString::number(k), textes[i]);
    }

    QString points[4];
    for (int j = 0; j < lignes - 1; j += 7) {
        const QString separation = j + 7 < lignes - 1 ? kSeparateur : QString();
        for (int i = 0; i < 4; ++i)
            points[i] += (j + 4 + i < lignes ? g.TextMatrix(j + 4 + i, 18) : QString()) + separation;
    }
    const char* signetsPoints[] = {"sortNB_PTS_JOUR", "sortNB_PTS_BONUS", "sortNB_PTS_SPE",
                                   "sortNB_PTS_TOTAL"};
    for (int i = 0; i < 4; ++i)
        ecritSignet(d, QString::fromLatin1(signetsPoints[i]), points[i]);

    // Caster grid columns: level 1, most spells per day 2, ranges 3 to 5, highest spell level 6.
    const ui::Grille& p = f.vsPortee();
    QString colonnes[7];
    for (int r = 1; r < p.Rows(); ++r) {
        const QString separation = r < p.Rows() - 1 ? kSeparateur : QString();
        for (int c = 1; c <= 6; ++c)
            colonnes[c] += p.TextMatrix(r, c) + separation;
    }
    ecritSignet(d, QStringLiteral("sortPorteCourte"),
                QStringLiteral("Portée courte : ") + colonnes[3] + QStringLiteral(" cases"));
    ecritSignet(d, QStringLiteral("sortPorteMoyenne"),
                QStringLiteral("  Portée moyenne : ") + colonnes[4] + QStringLiteral(" cases"));
    ecritSignet(d, QStringLiteral("sortPorteLongue"),
                QStringLiteral("  Portée longue : ") + colonnes[5] + QStringLiteral(" cases"));
    ecritSignet(d, QStringLiteral("LanceurSort"),
                QStringLiteral("Niveau de lanceur de sort : ") + colonnes[1] + QStringLiteral("   ") +
                    QStringLiteral("Nombre de sort max : ") + colonnes[2] +
                    QStringLiteral("     Niveau de sort max : ") + colonnes[6] + QStringLiteral("\r\n") +
                    f.fldstrMagie().Text());
}

} // namespace exports
