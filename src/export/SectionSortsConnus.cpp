#include "export/SectionSorts.h"
#include "export/SectionsFiche.h"
#include "export/TableTitree.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/word/Document.h"
#include "records/AidesRegles.h"
#include "rules/DonsDivers.h"
#include "sheet/frmFichePerso.h"
#include "shell/NomsAffiches.h"
#include "spells/CaracSortClasse.h"
#include "spells/ColonnesListe.h"

#include <QSet>

namespace exports {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

QString marqueEcole(int16_t test) {
    switch (test) {
    case 1:
        return QStringLiteral("*E* ");
    case 2:
        return QStringLiteral("*D* ");
    case 3:
        return QStringLiteral("*E&D* ");
    default:
        return {};
    }
}

QString frequence(const QString& texte) {
    return texte.isEmpty() ? QString() : QStringLiteral("    ** ") + texte + QStringLiteral(" **");
}

// The save DC of a spell of that level and class: "--" for a class without a DC ability. A modifier of
// -1 (a score of 8 or 9) is a real one and gives a DC.
QString texteDD(sheet::frmFichePerso& f, db::Database& regles, const QString& classe, const QString& niveau,
                const QString& ecole, const QString& classeNiveau) {
    const spells::AptitudeSort carac = spells::caracteristiquesSort(regles, f, classe).dd;
    if (carac.absente) return QStringLiteral("--");
    const double dd = 10 + carac.valeur + vb::writtenNumber(niveau) +
                      rules::DON_BonusDDSort(ecole, f.ModifDons, classeNiveau, f.InfoPerso.ElementShugenja);
    return vb::numberToText(dd);
}

void bordures(word::Document& d, word::Table& t) {
    word::Options& o = d.options();
    const auto trace = [&](word::BorderSide cote) {
        t.setBorderLineStyle(cote, o.defaultBorderLineStyle);
        t.setBorderLineWidth(cote, o.defaultBorderLineWidth);
    };
    o.defaultBorderLineWidth = 12;
    for (word::BorderSide cote :
         {word::BorderSide::Top, word::BorderSide::Left, word::BorderSide::Bottom, word::BorderSide::Right})
        trace(cote);
    o.defaultBorderLineWidth = 2;
    trace(word::BorderSide::InsideHorizontal);
}

bool rempli(const vb::Variant& v) {
    return !v.isNull() && !v.isEmpty() && !v.toText().isEmpty();
}

} // namespace

void ecritSortsConnus(sheet::frmFichePerso& f, word::Document& d, db::Database& regles) {
    TableTitree t(d, QStringLiteral("ListeSortsConnus"), {240, 197, 107, 24},
                  QStringLiteral("Liste des sorts connus"), 17.0F);
    ui::Grille& g = f.vsSortClasse(0);
    // The descriptions that follow read the grid in this order.
    g.setCol(2);
    g.setSort(ui::flex::SortStringAscending);
    auto sorts = regles.openTable(QStringLiteral("Sort"));
    sorts->setIndex(QStringLiteral("primarykey"));

    int r = 1;
    while (r < g.Rows()) {
        const QString niveau = g.TextMatrix(r, 2);
        t.entete(kFinLigne, QStringLiteral("Niveau ") + niveau, kFinLigne, 13.0F)
            .setAlignment(word::Alignment::Center);
        for (; r < g.Rows() && g.TextMatrix(r, 2) == niveau; ++r) {
            sorts->seek(QStringLiteral("="), {vb::Variant(g.TextMatrix(r, 0))});
            if (sorts->noMatch()) continue;
            word::Row rangee = t.nouvelleLigne();
            const QString ecole = sorts->field(QStringLiteral("Ecole")).textOr();
            const QString classeNiveau = sorts->field(QStringLiteral("Classe/Niveau")).textOr();
            const QString classe = g.TextMatrix(r, 5);
            const QString cellules[] = {
                marqueEcole(spells::TestSpecialisationDomaine(f, regles, ecole, classeNiveau)) +
                    g.TextMatrix(r, 0) + frequence(g.TextMatrix(r, 4)) + QStringLiteral(" (") +
                    shell::NomAfficheClasse(regles, classe) + QLatin1Char(')'),
                sorts->field(QStringLiteral("durée")).textOr(),
                records::CategoriePortee(sorts->field(QStringLiteral("Portée")).textOr()),
                texteDD(f, regles, classe, niveau, ecole, classeNiveau)};
            for (int c = 0; c < 4; ++c)
                t.cellule(c + 1).range().insertAfter(cellules[c]);
            rangee.range().setSize(10.0F);
        }
    }
    bordures(d, t.table());
    sorts->close();
}

void ecritDescriptionSorts(sheet::frmFichePerso& f, word::Document& d, db::Database& regles,
                           db::Database& perso, const ChoixSorts& choix) {
    const ui::Grille& g = f.vsSortClasse(0);
    auto sorts = regles.openTable(QStringLiteral("Sort"));
    sorts->setIndex(QStringLiteral("primarykey"));
    const QString personnage = f.fldstrnom().Text();
    // Labelled fields, written when filled, in this order.
    static const std::pair<const char16_t*, const char16_t*> champs[] = {
        {u"Source", u"Source : "},
        {u"Classe/Niveau", u"Niveau : "},
        {u"composantes", u"Composantes : "},
        {u"Temps d\u2019incantation", u"Temps incantation : "},
        {u"Portée", u"Portée : "},
        {u"Cible", u"Cible(s) : "},
        {u"durée", u"Durée : "},
        {u"effet", u"Effet : "},
        {u"Zone d'effet", u"Zone d'effet : "},
        {u"Jet de sauvegarde", u"Jet de sauvegarde : "},
        {u"Résistance à la magie", u"Résistance à la magie : "},
    };

    QString texte = kFinLigne;
    // Every earlier row counts, described or not: the first row of a name, in level order, wins.
    QSet<QString> vus;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString nom = g.TextMatrix(r, 0);
        const QString cle = nom.toCaseFolded();
        if (vus.contains(cle)) continue;
        vus.insert(cle);
        const QString freq = g.TextMatrix(r, 4);
        if (choix.quotidiensSeuls && freq.isEmpty()) {
            auto prepare = perso.openRecordset(
                QStringLiteral("select NomSort from SortListe where NomPerso = ? and NomSort = ?"),
                {vb::Variant(personnage), vb::Variant(nom)});
            const bool absent = prepare->eof();
            prepare->close();
            if (absent) continue;
        }
        sorts->seek(QStringLiteral("="), {vb::Variant(nom)});
        if (sorts->noMatch()) continue;
        texte += (choix.miseEnForme ? QStringLiteral("NIV: ") : QStringLiteral("Niveau ")) +
                 g.TextMatrix(r, 2) + QStringLiteral("   ") + nom + frequence(freq) + kFinLigne;
        texte += QStringLiteral("Ecole: ") + sorts->field(QStringLiteral("Ecole")).textOr() + kFinLigne;
        for (const auto& [champ, libelle] : champs) {
            const vb::Variant v = sorts->field(QString::fromUtf16(champ));
            if (!rempli(v)) continue;
            const QString valeur = QStringView(champ) == u"Classe/Niveau"
                                       ? shell::AfficheClassesNiveaux(regles, v.toText())
                                       : v.toText();
            texte += QString::fromUtf16(libelle) + valeur + kFinLigne;
        }
        const vb::Variant explication = sorts->field(QStringLiteral("Explication"));
        if (rempli(explication)) texte += explication.toText() + kFinLigne;
        texte += kFinLigne;
    }
    ecritSignet(d, QStringLiteral("SortsConnus"), texte);
    sorts->close();
}

} // namespace exports
