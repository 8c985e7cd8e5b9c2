#include "export/BlocStatistiques.h"
#include "export/GardeEffetsDons.h"
#include "export/SortieSautee.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"
#include "shell/Aides.h"

#include <QHash>

namespace impression {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

const QString CRLF = QStringLiteral("\r\n");
constexpr int LignesCompetences = 61;

// A cell of the skills list: the two skill grids read as one list of rows.
const QString& celluleCompetence(sheet::frmFichePerso& fiche, int i, int colonne) {
    const ui::Grille& premiere = fiche.vsComp(0);
    if (i < premiere.Rows()) return premiere.TextMatrix(i, colonne);
    return fiche.vsComp(1).TextMatrix(i - premiere.Rows(), colonne);
}

QString competences(SortieSautee& sortie, sheet::frmFichePerso& fiche) {
    QString liste;
    for (int i = 0; i < LignesCompetences; ++i)
        sortie.essaie([&] {
            const QString nom = celluleCompetence(fiche, i, 0);
            const QString rangs = celluleCompetence(fiche, i, 6);
            if (nom != s(u"Détection") && nom != s(u"Perception auditive") &&
                celluleCompetence(fiche, i, 2).isEmpty() && rangs.isEmpty())
                return;
            const QString entree = ui::affiche(fiche.vsComp(0).ColLibelles(0), nom) + QLatin1Char('(') +
                                   rangs + s(u") ") +
                                   shell::FormateBonus(vb::Variant(celluleCompetence(fiche, i, 9)));
            if (!liste.isEmpty()) liste += s(u", ");
            liste += entree;
        });
    return liste;
}

QString dons(SortieSautee& sortie, sheet::frmFichePerso& fiche, db::Database& regles) {
    // The kinds are few and the grid long: each kind is looked up once per export.
    QHash<QString, bool> genres;
    const ui::Grille& grille = fiche.vsDon();
    QString liste;
    for (int r = 0; r < grille.Rows(); ++r)
        sortie.essaie([&] {
            const QString genre = grille.TextMatrix(r, 8);
            auto it = genres.find(genre);
            if (it == genres.end()) it = genres.insert(genre, records::EstDonGenre(regles, genre));
            if (!it.value()) return;
            QString entree = grille.TextMatrix(r, 0).trimmed();
            if (vb::writtenNumber(grille.TextMatrix(r, 5)) < 1) entree += s(u" (S)");
            if (!liste.isEmpty()) liste += s(u", ");
            liste += entree;
        });
    return liste;
}

// "13 plus le niveau du sort, sort connu ": from the first filled DC cell of a caster's group.
QString texteDD(const ui::Grille& niv, int ligne) {
    for (int c = 1; c <= 10; ++c) {
        const QString dd = niv.TextMatrix(ligne, c);
        if (dd.isEmpty()) continue;
        if (dd == s(u"-")) return s(u"- ");
        return vb::numberToText(vb::toNumberLocale(dd) - (c - 1)) +
               s(u" plus le niveau du sort, sort connu ");
    }
    return {};
}

QString sortsParJour(const ui::Grille& niv, int ligne) {
    QString t;
    for (int c = 1; c <= 13; ++c) {
        t += niv.TextMatrix(ligne, c);
        if (!niv.TextMatrix(ligne, c + 1).isEmpty() && !niv.TextMatrix(ligne, c).isEmpty())
            t += QLatin1Char('/');
    }
    return t;
}

void magie(SortieSautee& sortie, sheet::frmFichePerso& fiche) {
    const ui::Grille& niv = fiche.vsNivSort();
    bool aMagie = false;
    sortie.essaie([&] { aMagie = niv.Rows() > 1 && niv.TextMatrix(1, 0) != s(u"Objet magique"); });
    if (!aMagie) return;
    QString liste;
    for (int j = 0; niv.Rows() > 7 * j + 1; ++j) {
        QString dd, parJour, ligne;
        sortie.essaie([&] { dd = texteDD(niv, 7 * j + 3); });
        sortie.essaie([&] { parJour = sortsParJour(niv, 7 * j + 7); });
        sortie.essaie([&] {
            ligne = s(u"Sort de ") + niv.TextMatrix(7 * j + 1, 0) + s(u" (DD ") + dd + parJour + s(u", ") +
                    s(u"niveau ") + fiche.vsPortee().TextMatrix(j + 1, 1) + s(u" de lanceur de sort)") + CRLF;
        });
        liste += ligne;
    }
    sortie.ligne([&] { return CRLF + s(u"Magie et pouvoirs magiques") + CRLF + liste; });
}

// The prepared spells of one class, as the spell page shows them after its rebuild.
QString sortsPrepares(const ui::Grille& prepares) {
    QString t = CRLF;
    for (int k = 1; k < prepares.Rows(); ++k) {
        const QString nom = prepares.TexteAffiche(k, 0);
        if (nom.contains(s(u"Niveau "), Qt::CaseInsensitive)) {
            t += CRLF + nom + CRLF;
        } else if (!nom.contains(s(u" n°"), Qt::CaseInsensitive)) {
            t += nom;
            const QString frequence = prepares.TextMatrix(k, 6).trimmed();
            if (!frequence.isEmpty()) t += s(u" (") + frequence + QLatin1Char(')');
            for (int c : {2, 4, 5, 7})
                t += QLatin1Char('\t') + prepares.TextMatrix(k, c);
            t += CRLF;
        }
    }
    return t;
}

QString listeSorts(SortieSautee& sortie, sheet::frmFichePerso& fiche, const RempNbSort& rempNbSort) {
    const exports::GardeEffetsDons garde(fiche);

    QString liste;
    // Whole class names, case ignored: a class is written once, whatever its spells are called.
    QStringList ecrites;
    for (ui::TextBox* classe : fiche.fldstrClasse_)
        sortie.essaie([&] {
            const QString copie = classe->Text();
            rempNbSort(copie);
            const ui::Grille& prepares = fiche.vsSortListe(1);
            if (prepares.Rows() <= 1) return;
            const QString nom = prepares.TexteAffiche(1, 0);
            if (ecrites.contains(nom, Qt::CaseInsensitive)) return;
            liste += sortsPrepares(prepares);
            ecrites << nom;
        });
    return liste;
}

} // namespace

void ecritListesStatistiques(SortieSautee& sortie, sheet::frmFichePerso& fiche, db::Database& regles,
                             const RempNbSort& rempNbSort) {
    sortie.ligne([&] { return s(u"Compétences :\t\t\t") + competences(sortie, fiche); });
    sortie.ligne([&] {
        const QString liste = dons(sortie, fiche, regles);
        return s(u"Dons :\t\t\t\t") + (liste.isEmpty() ? s(u" -") : liste);
    });
    sortie.ligne([] { return QString(); });
    magie(sortie, fiche);
    sortie.essaie([&] {
        const QString t = fiche.fldstrCATexte().Text();
        if (!t.trimmed().isEmpty()) sortie.ligne([&] { return s(u"Bonus à la CA : ") + t; });
    });
    sortie.essaie([&] {
        const QString t = fiche.fldstrJSTexte().Text();
        if (!t.trimmed().isEmpty()) sortie.ligne([&] { return t; });
    });
    sortie.essaie([&] {
        const QString t = fiche.fldstrCapaciteClasse().Text();
        if (!t.trimmed().isEmpty()) sortie.ligne([&] { return s(u"Capacité de classe :") + CRLF + t; });
    });
    sortie.ligne([&] { return s(u"Equipement") + CRLF + fiche.fldstrEquipement().Text(); });
    const QString sorts = listeSorts(sortie, fiche, rempNbSort);
    sortie.ligne([&] { return s(u"Liste de sort :") + CRLF + sorts; });
}

} // namespace impression
