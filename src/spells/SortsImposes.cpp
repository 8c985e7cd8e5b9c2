// Whether a class bound to imposed spells may take one more known spell of a level: each known imposed
// spell pairs with one known spell of the class's list of the same or a lower level, and a further spell
// of level n needs an imposed spell of level n or higher left unpaired.
#include "spells/SortsImposes.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "spells/ListeSortsClasse.h"

namespace spells {

namespace {

const QString FinLigne = QStringLiteral("\r\n");

struct SortListe {
    QString nom;
    double niveau;
};

} // namespace

int16_t plusHautImposeLibre(std::vector<EntreeImposee> entrees) {
    // Insertion sort by level: equal levels keep the grid's order.
    for (std::size_t i = 1; i < entrees.size(); ++i)
        for (std::size_t j = i; j > 0 && entrees[j - 1].niveau > entrees[j].niveau; --j)
            std::swap(entrees[j - 1], entrees[j]);
    for (EntreeImposee& imposee : entrees) {
        if (!imposee.impose) continue;
        for (EntreeImposee& autre : entrees)
            if (!autre.impose && !autre.apparie && autre.niveau <= imposee.niveau) {
                autre.apparie = imposee.apparie = true;
                break;
            }
    }
    double meilleur = -1;
    for (const EntreeImposee& e : entrees)
        if (e.impose && !e.apparie && e.niveau > meilleur) meilleur = e.niveau;
    return vb::roundToInteger(meilleur);
}

QString VerifSortConnusPlus(db::Database& regles, const ui::Grille& connus, const QString& classe,
                            int16_t n) {
    // A class that is no column of the rules has no list: it always passes.
    if (!regles.fieldExists(QStringLiteral("sort"), classe)) return QString();
    const QString colonne = db::identifiantSql(classe);
    auto rs = regles.openRecordset(QStringLiteral("SELECT Nom, ") + colonne + QStringLiteral(" FROM sort WHERE ") +
                                   colonne + QStringLiteral(" IS NOT NULL ORDER BY ") + colonne);
    std::vector<SortListe> liste;
    for (; !rs->eof(); rs->moveNext())
        liste.push_back({rs->field(0).textOr(), rs->field(1).toDouble()});
    rs->close();
    if (liste.empty()) return QString();

    auto imposes = regles.openTable(QStringLiteral("ClasseSortImpose"));
    imposes->setIndex(QStringLiteral("index"));
    imposes->seek(QStringLiteral(">="), {vb::Variant(classe)});
    if (imposes->noMatch()) return QString();
    QString texte;
    while (!imposes->eof() &&
           imposes->field(QStringLiteral("Classe")).textOr().compare(classe, Qt::CaseInsensitive) == 0) {
        const vb::Variant niveau = imposes->field(QStringLiteral("Niveau"));
        texte += QStringLiteral("Sort de Niv ") + niveau.textOr() + FinLigne;
        while (!imposes->eof() &&
               imposes->field(QStringLiteral("Classe")).textOr().compare(classe, Qt::CaseInsensitive) == 0 &&
               imposes->field(QStringLiteral("Niveau")).toDouble() == niveau.toDouble()) {
            texte += QStringLiteral("      ") + imposes->field(QStringLiteral("Sort")).textOr() + FinLigne;
            imposes->moveNext();
        }
    }

    std::vector<EntreeImposee> entrees;
    for (int r = 1; r < connus.Rows(); ++r) {
        const QString nom = connus.TextMatrix(r, colonne::Nom);
        const double niveau = vb::writtenNumber(connus.TextMatrix(r, colonne::Niveau));
        imposes->seek(QStringLiteral("="), {vb::Variant(classe), vb::Variant(niveau), vb::Variant(nom)});
        if (!imposes->noMatch()) {
            entrees.push_back({niveau, true});
            continue;
        }
        for (const SortListe& s : liste)
            if (s.niveau == niveau && db::jetCompare(s.nom, nom) == 0) {
                entrees.push_back({niveau, false});
                break;
            }
    }
    imposes->close();

    const int16_t meilleur = plusHautImposeLibre(std::move(entrees));
    if (meilleur >= n) return QString();
    return (meilleur == -1 ? QStringLiteral("Le personnage n'a aucun sort imposé")
                           : QStringLiteral("Le niveau de sort le plus elevé disponible est ") +
                                 QString::number(meilleur)) +
           QStringLiteral(", or pour obtenir un sort connus en plus") + FinLigne +
           QStringLiteral("le personnage doit avoir un sort imposé libre dans la liste de sort suivant ") +
           FinLigne + FinLigne + texte;
}

} // namespace spells

namespace sheet {

QString frmFichePerso::VerifSortConnusPlus(const QString& classe, int16_t niveau) {
    return spells::VerifSortConnusPlus(*app().BaseRegles, vsSortClasse(0), classe, niveau);
}

} // namespace sheet
