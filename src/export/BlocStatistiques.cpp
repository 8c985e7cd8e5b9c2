#include "export/BlocStatistiques.h"

#include "export/SortieSautee.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/InfoRace.h"
#include "records/TextesStatistiques.h"
#include "sheet/frmFichePerso.h"
#include "shell/Aides.h"
#include "shell/NomsAffiches.h"
#include "skills/CacherDons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace impression {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

QString bonus(const QString& texte) {
    return shell::FormateBonus(vb::Variant(texte));
}

// Attack grid columns.
constexpr int ColNom = 0, ColBonus = 5, ColBonusDegats = 7, ColCritique = 8, ColDes = 9, ColDegatsPlus = 11,
              ColPortee = 16, ColGroupe = 21;

double groupe(const ui::Grille& equip, int ligne) {
    return vb::writtenNumber(equip.TextMatrix(ligne, ColGroupe));
}

QString listeAttaques(SortieSautee& sortie, const ui::Grille& equip) {
    QString liste;
    for (int r = 0; r < equip.Rows(); ++r) {
        double code = 0;
        if (!sortie.essaie([&] { code = groupe(equip, r); })) continue;
        if (code != 1 && code != 3) continue;
        if (!liste.isEmpty()) liste += s(u"; ou ");
        liste += entreeAttaque(sortie, equip, r, false);
    }
    return liste;
}

QString listeOutrance(SortieSautee& sortie, ui::Grille& equip) {
    sortie.essaie([&] {
        equip.setCol(ColGroupe);
        equip.setColSel(ColGroupe);
        if (equip.Rows() > equip.FixedRows()) {
            equip.setRow(equip.FixedRows());
            equip.setRowSel(equip.FixedRows());
        }
        equip.setSort(ui::flex::SortStringAscending);
    });
    QString liste;
    for (int g = 1; g <= 4; ++g)
        for (int r = 0; r < equip.Rows(); ++r) {
            double code = 0;
            if (!sortie.essaie([&] { code = groupe(equip, r); })) continue;
            if (std::abs(code) != g) continue;
            // The separator follows the row's own code, not the list.
            if (code == 2)
                liste += s(u", et ");
            else if (code == 3 || code == 4)
                liste += s(u"; ou ");
            liste += entreeAttaque(sortie, equip, r, true);
        }
    return liste;
}

// The names of the feat grid's rows of a category; `uniques`: a name already listed is not listed again, nor
// a step of a feature that a higher step takes further.
QStringList nomsDons(SortieSautee& sortie, const ui::Grille& dons, const QString& categorie, bool uniques) {
    const std::vector<bool> depassees = uniques ? skills::EtapesDepassees(dons) : std::vector<bool>();
    QStringList noms;
    for (int r = 0; r < dons.Rows(); ++r)
        sortie.essaie([&] {
            if (dons.TextMatrix(r, 12) != categorie) return;
            if (std::size_t(r) < depassees.size() && depassees[std::size_t(r)]) return;
            const QString nom = dons.TextMatrix(r, 0);
            if (uniques && std::any_of(noms.cbegin(), noms.cend(), [&](const QString& deja) {
                    return deja.trimmed().compare(nom.trimmed(), Qt::CaseInsensitive) == 0;
                }))
                return;
            noms << nom;
        });
    return noms;
}

QString listeDons(SortieSautee& sortie, const ui::Grille& dons, const QString& categorie) {
    return nomsDons(sortie, dons, categorie, false).join(s(u", "));
}

// The senses text without the senses the list already names: the feat that gives a sense is often listed
// too (a half-elf's "Vision nocturne"). A sense may also end a part that a blank joins to another. Empty when
// nothing is left; the text unchanged when it repeats nothing.
QString sensNonListes(const QString& sens, const QStringList& listes) {
    QStringList restes;
    bool retire = false;
    for (const QString& partie : sens.split(QLatin1Char(','))) {
        QString reste = partie.trimmed();
        for (const QString& liste : listes) {
            // "Perception aveugle (18 m)" names the sense "Perception aveugle 18 m".
            const QString nom = QString(liste).remove(u'(').remove(u')').trimmed();
            if (nom.isEmpty()) continue;
            if (reste.compare(nom, Qt::CaseInsensitive) == 0)
                reste.clear();
            else if (reste.endsWith(QLatin1Char(' ') + nom, Qt::CaseInsensitive))
                reste = reste.chopped(nom.size()).trimmed();
            else
                continue;
            retire = true;
        }
        if (!reste.isEmpty()) restes << reste;
    }
    return retire ? restes.join(s(u", ")) : sens;
}

// Each quality once: the feat rows, the resistances, then the senses they do not already name.
QString particularites(SortieSautee& sortie, sheet::frmFichePerso& fiche) {
    const QStringList dons = nomsDons(sortie, fiche.vsDon(), s(u"Particularité"), true);
    QString liste = dons.join(s(u", "));
    const char16_t* libelles[] = {u"résistance à l'acide(", u"résistance à l'électricité(",
                                  u"résistance au feu(",    u"résistance au froid(",
                                  u"résistance au son(",    u"résistance à la magie(",
                                  u"réduction des dégâts("};
    auto ajoute = [&](const QString& entree) {
        if (!liste.isEmpty()) liste += s(u", ");
        liste += entree;
    };
    for (int k = 0; k <= 6; ++k)
        sortie.essaie([&] {
            const QString valeur = fiche.fldnR(k).Text();
            if (vb::writtenNumber(valeur) == 0) return;
            QString entree = s(libelles[k]) + valeur;
            if (k == 6) entree += QLatin1Char('/') + fiche.fldstrRDegats().Text();
            ajoute(entree + QLatin1Char(')'));
        });
    sortie.essaie([&] {
        const QString sens = fiche.fldnInfo(2).Text();
        // The senses the list does not already name; an empty part adds no separator.
        if (const QString reste = sensNonListes(sens, dons); !reste.trimmed().isEmpty()) ajoute(reste);
    });
    return liste;
}

QString ouTiret(const QString& liste) {
    return liste.isEmpty() ? s(u" -") : liste;
}

} // namespace

QString entreeAttaque(SortieSautee& sortie, const ui::Grille& equip, int r, bool outrance) {
    QString e;
    auto cellule = [&](int c) { return equip.TextMatrix(r, c); };
    sortie.essaie([&] { e += cellule(ColNom) + QLatin1Char('('); });
    sortie.essaie([&] { e += outrance ? cellule(ColBonus).trimmed() : bonus(cellule(ColBonus)); });
    sortie.essaie([&] {
        e += vb::writtenNumber(cellule(ColPortee).left(2)) == 0 ? s(u" corps à corps,") : s(u" distance,");
    });
    sortie.essaie([&] {
        // Compared as a number: an empty or unreadable bonus loses the whole damage text.
        const QString texte = cellule(ColBonusDegats);
        const double b = vb::toNumberLocale(texte);
        QString degats = cellule(ColDes);
        if (b > 0) degats += QLatin1Char('+');
        if (b != 0) degats += texte;
        e += degats;
    });
    sortie.essaie([&] {
        if (!cellule(ColDegatsPlus).trimmed().isEmpty()) e += s(u" et ") + cellule(ColDegatsPlus);
    });
    sortie.essaie([&] {
        const QString critique = cellule(ColCritique);
        if (critique.mid(4).trimmed() == s(u"(20-20)x2"))
            e += QLatin1Char(')');
        else
            e += QLatin1Char('/') + critique.trimmed() + QLatin1Char(')');
    });
    return e;
}

void ecritBlocStatistiques(SortieSautee& sortie, sheet::frmFichePerso& fiche, db::Database& regles) {
    auto libelle = [&](const char16_t* texte, int tabs, const std::function<QString()>& valeur) {
        sortie.ligne([&] { return s(texte) + QString(tabs, QLatin1Char('\t')) + valeur(); });
    };
    sortie.ligne([&] { return fiche.fldstrnom().Text(); });
    sortie.ligne([&] { return records::TexteClasses(fiche.InfoPerso, shell::LibellesClasses(regles)); });
    sortie.ligne(
        [&] { return fiche.fldstrRace().Text() + s(u" de taille ") + fiche.fldnPhysique(0).Text(); });
    libelle(u"Dés de vie :", 3, [&] { return records::DesDeVie(regles, fiche, fiche.InfoPerso); });
    libelle(u"Initiative :", 3, [&] { return fiche.fldnInitiativeTotal().Text(); });
    libelle(u"Vitesse de déplacement :", 1, [&] { return records::TexteDeplacement(fiche); });
    libelle(u"Classe d'armure :", 2,
            [&] { return records::TexteCA(fiche, fiche.InfoPerso, fiche.ModifDons, fiche.InfoRace.Taille); });
    libelle(u"Attaque de base/lutte :", 2, [&] {
        return bonus(fiche.fldstrAttaqueBase().Text()) + QLatin1Char('/') + bonus(fiche.fldnLutte().Text());
    });
    // The attack line follows the grid's order as the sheet left it; the full attack then sorts it.
    libelle(u"Attaque :", 3, [&] { return listeAttaques(sortie, fiche.vsEquip()); });
    libelle(u"Attaque à outrance :", 2, [&] { return listeOutrance(sortie, fiche.vsEquip()); });
    libelle(u"Espace occupé/Allonge :", 2, [&] { return records::EspaceAllonge(fiche.InfoRace); });
    libelle(u"Attaques spéciales :", 2,
            [&] { return ouTiret(listeDons(sortie, fiche.vsDon(), s(u"Attaque spéciale"))); });
    libelle(u"Particularités :", 2, [&] { return ouTiret(particularites(sortie, fiche)); });
    libelle(u"Jets de sauvegarde :", 2, [&] {
        return s(u"Réf ") + fiche.fldnFinalReflexe().Text() + s(u", Vig ") + fiche.fldnFinalVigueur().Text() +
               s(u", Vol ") + fiche.fldnFinalVolonte().Text();
    });
    libelle(u"Caractéristiques :", 2, [&] {
        return s(u"For ") + fiche.fldnTotalFor().Text() + s(u", Dex ") + fiche.fldnTotalDex().Text() +
               s(u", Con ") + fiche.fldnTotalCon().Text() + s(u", Int ") + fiche.fldnTotalInt().Text() +
               s(u", Sag ") + fiche.fldnTotalSag().Text() + s(u", Cha ") + fiche.fldnTotalCha().Text();
    });
}

} // namespace impression
