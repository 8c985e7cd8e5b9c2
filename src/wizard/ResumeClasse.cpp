/*
 * Builds the class page's summary text from the rules tables and prepares its three option combo
 * boxes. TexteResumeClasse reads the class row, the skill table and the classeProgression rows.
 * niveauxClasse gathers those rows into a map by level, which feeds the level table, the spell
 * tables and the feature explanations. CmbClasse_Click writes that text, then fills each option
 * box from lists copied beforehand from the character editor by SourcesOptionsEditeur; a cleric's
 * domains are narrowed by DomainesDuDieu to the chosen deity's. The summary and the options run
 * under separate error reports, so a failing summary still leaves the options prepared.
 */
#include "wizard/ResumeClasse.h"

#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/InfoPerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <map>

namespace wizard {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QChar TAB = QLatin1Char('\t');

// One level of the class, as the rules give it.
struct NiveauClasse {
    QString attaque, reflexe, vigueur, volonte;
    std::array<vb::Variant, 6> dons;
    std::array<vb::Variant, 10> parJour, connus; // s_n_0..9, s_c_0..9
};

// Gathers every classeProgression row of the class, keyed by its niveau column. Two rows of one
// level leave the one read last, and levels outside 1 to 20 are kept but never shown.
std::map<int, NiveauClasse> niveauxClasse(db::Database& regles, const QString& classe) {
    std::map<int, NiveauClasse> niveaux;
    auto rs =
        regles.openRecordset(QStringLiteral("select * from classeProgression where classe=?"), {classe});
    for (; !rs->eof(); rs->moveNext()) {
        NiveauClasse n;
        n.attaque = rs->field(QStringLiteral("attaque")).textOr();
        n.reflexe = rs->field(QStringLiteral("Reflexe")).textOr();
        n.vigueur = rs->field(QStringLiteral("Vigueur")).textOr();
        n.volonte = rs->field(QStringLiteral("Volonte")).textOr();
        for (int i = 0; i < 6; ++i)
            n.dons[i] = rs->field(QStringLiteral("don_%1").arg(i + 1));
        for (int j = 0; j < 10; ++j) {
            n.parJour[j] = rs->field(QStringLiteral("s_n_%1").arg(j));
            n.connus[j] = rs->field(QStringLiteral("s_c_%1").arg(j));
        }
        niveaux[rs->field(QStringLiteral("niveau")).toInteger()] = n;
    }
    return niveaux;
}

// A null cell and a zero both count as no spells.
bool nonNul(const vb::Variant& v) {
    return !v.isNull() && v.valueOr() != 0;
}

// A spell table (per day or known), shown when level 20 gives spells of level 1.
void tableSorts(QString& t, const std::map<int, NiveauClasse>& niveaux, const QString& titre,
                std::array<vb::Variant, 10> NiveauClasse::*colonnes) {
    // Level 20 decides the columns. The table appears only if level 20 has spells of level 1; it
    // runs up to level 20's highest non-zero column and starts at 0 only if level 20 has level-0
    // spells. Example: level 20 holding 4, 5, 4, 3, 0 in columns 0 to 4 gives columns 0 to 3.
    const auto n20 = niveaux.find(20);
    if (n20 == niveaux.end() || !nonNul((n20->second.*colonnes)[1])) return;
    int haut = 1;
    for (int k = 1; k <= 9; ++k)
        if (nonNul((n20->second.*colonnes)[k])) haut = k;
    const int bas = nonNul((n20->second.*colonnes)[0]) ? 0 : 1;
    t += CRLF + CRLF + QStringLiteral("Niveau") + TAB + titre + CRLF;
    for (int j = bas; j <= haut; ++j)
        t += TAB + QString::number(j);
    // Every level from 1 to 20 gets a row; a level missing from the rules gets empty cells under
    // the same columns.
    for (int n = 1; n <= 20; ++n) {
        t += CRLF + QString::number(n) + TAB;
        const auto it = niveaux.find(n);
        for (int j = bas; j <= haut; ++j)
            t += (it == niveaux.end() ? QString() : (it->second.*colonnes)[j].textOr()) + TAB;
    }
}

// Named in don_1..don_6 at some level from 1 to `jusqua` (exact comparison).
bool nommeAvant(const std::map<int, NiveauClasse>& niveaux, const QString& nom, int jusqua) {
    // With jusqua 0 nothing is searched and the result is false, so a feature first named at level
    // 1 is explained there.
    for (int n = 1; n <= jusqua; ++n) {
        const auto it = niveaux.find(n);
        if (it == niveaux.end()) continue;
        for (const vb::Variant& d : it->second.dons)
            if (!d.isNull() && d.toText() == nom) return true;
    }
    return false;
}

// A feature under the name the sheet shows it by.
QString explication(db::Database& regles, const ui::LibellesPartages& dons, const QString& nom) {
    const QString affiche = ui::affiche(dons, nom);
    auto rs = regles.openRecordset(QStringLiteral("select Source, Explication from Dons where Nom=?"), {nom});
    // A feature missing from Dons is still listed, with a notice in place of its source and text.
    if (rs->eof()) return affiche + CRLF + QStringLiteral("Aucune explication dans les règles.") + CRLF + CRLF;
    return affiche + QStringLiteral(" (") + rs->field(QStringLiteral("Source")).textOr() + QStringLiteral(")") +
           CRLF + vb::trim(rs->field(QStringLiteral("Explication")).textOr()) + CRLF + CRLF;
}

// Copies every entry in list order, empty ones included.
QStringList entrees(const ui::ComboBox& cmb) {
    QStringList l;
    for (int i = 0; i < cmb.ListCount(); ++i)
        l << cmb.List(i);
    return l;
}

} // namespace

QString TexteResumeClasse(db::Database& regles, const QString& classe) {
    db::Lecture lecture(regles);
    auto rsClasse = regles.openRecordset(QStringLiteral("select * from classe where classe=?"), {classe});
    // Without the class row nothing more can be read; the name and a notice stand for the summary.
    if (rsClasse->eof())
        return classe + CRLF +
               QStringLiteral("Cette classe n'a pas de ligne dans la table Classe des règles.") + CRLF;
    auto champ = [&rsClasse](const char* nom) { return rsClasse->field(QString::fromUtf8(nom)).textOr(); };
    const QString nomClasse = shell::NomAfficheClasse(regles, classe);

    QString t = nomClasse + CRLF + QStringLiteral("Alignement : ") + champ("alignements") + CRLF +
                QStringLiteral("Dés de vie : d") + champ("PointDeVie") + CRLF + CRLF;
    t += QStringLiteral("Points de compétence : ") + champ("CompetenceNiveauSupp") + CRLF + CRLF;

    t += QStringLiteral("Compétences de classe :") + CRLF + CRLF;
    // A class without its column in the skill table has no class skill to list.
    if (regles.fieldExists(QStringLiteral("Competence"), classe)) {
        // The names the sheet gives: a craft or profession slot is its kind, named once.
        const ui::LibellesPartages libelles = shell::LibellesCompetences(regles);
        QStringList noms;
        auto rs = regles.openRecordset(QStringLiteral("select * from Competence order by nom"));
        for (; !rs->eof(); rs->moveNext()) {
            const vb::Variant v = rs->field(classe);
            // Only a cell of exactly 1 makes the skill a class skill; null and any other value
            // skip it.
            if (v.isNull() || v.valueOr() != 1) continue;
            const QString competence = rs->field(QStringLiteral("Nom")).textOr();
            const auto e = records::EmplacementDeCompetence(competence);
            const QString nom =
                e ? records::NomEmplacement(QString(), e->genre) : ui::affiche(libelles, competence);
            // Several craft or profession slots give the same kind name, which this test keeps to
            // one mention. Every name, the last one included, is followed by ", ".
            if (noms.contains(nom)) continue;
            noms << nom;
            t += nom + QStringLiteral(", ");
        }
    }

    const std::map<int, NiveauClasse> niveaux = niveauxClasse(regles, classe);
    const ui::LibellesPartages dons = shell::LibellesDons(regles);
    t += CRLF + CRLF + QStringLiteral("Niveau") + TAB + QStringLiteral("Attaque") + TAB +
         QStringLiteral("Reflexe") + TAB + QStringLiteral("Vigueur") + TAB + QStringLiteral("Volonte") + TAB +
         QStringLiteral("Spécial") + CRLF;
    for (int n = 1; n <= 20; ++n) {
        const auto it = niveaux.find(n);
        if (it == niveaux.end()) {
            t += QString::number(n) + TAB + QStringLiteral("(niveau absent des règles)") + CRLF;
            continue;
        }
        const NiveauClasse& l = it->second;
        t += QString::number(n) + TAB + l.attaque + TAB + l.reflexe + TAB + l.vigueur + TAB + l.volonte + TAB;
        // The table shows don_1 to don_4; the explanations further down go through all six.
        for (int i = 0; i < 4; ++i)
            t += ui::affiche(dons, l.dons[i].textOr()) + QLatin1Char(' ');
        t += CRLF;
    }

    // The per-day table comes before the known table, each decided by its own level-20 columns.
    tableSorts(t, niveaux, QStringLiteral("Nombre de sorts par jour"), &NiveauClasse::parJour);
    tableSorts(t, niveaux, QStringLiteral("Nombre de sorts connus"), &NiveauClasse::connus);

    t += CRLF + QStringLiteral("Particularités de la classe") + CRLF +
         QStringLiteral("Voici les particularités et aptitudes de la classe de ") + nomClasse +
         QStringLiteral(" :") + CRLF + CRLF;
    t += QStringLiteral("Armes et armures.") + CRLF + vb::trim(champ("armes_armures")) + CRLF + CRLF;
    const QString sorts = champ("sorts");
    if (!sorts.isEmpty()) t += QStringLiteral("Sorts.") + CRLF + sorts + CRLF + CRLF;

    // Each feature is explained at the first level whose row names it, since nommeAvant looks only
    // at the levels before n.
    for (int n = 1; n <= 20; ++n) {
        const auto it = niveaux.find(n);
        if (it == niveaux.end()) continue;
        for (const vb::Variant& d : it->second.dons) {
            const QString nom = d.textOr();
            if (!nom.isEmpty() && !nommeAvant(niveaux, nom, n - 1)) t += explication(regles, dons, nom);
        }
    }

    const QString anciens = champ("anciens");
    if (!anciens.isEmpty()) t += QStringLiteral("Anciens ") + nomClasse + CRLF + anciens + CRLF;
    return t;
}

// The lists are copied when this is called; later changes to the editor's boxes are not seen by a
// SourcesOptions already made.
SourcesOptions SourcesOptionsEditeur(const editor::frmGestPerso& e) {
    SourcesOptions s;
    for (int i = 0; i < 3; ++i) {
        s.domaines[i] = entrees(e.cmbDomaine(i));
        s.elu[i] = entrees(e.CmbElu(i));
    }
    s.ecoleSpecialisation = entrees(e.CmbEcoleSpecialisation);
    for (int i = 0; i < 2; ++i) {
        s.ecolesInterdites[i] = entrees(e.CmbEcole_interdite(i));
        s.sorcier[i] = entrees(e.CmbSorcier(i));
        s.shugenja[i] = entrees(e.CmbShugenja(i));
    }
    s.wujen = entrees(e.CmbWujen);
    s.dragonTotem = entrees(e.CmbDragonTotem);
    return s;
}

QStringList DomainesDuDieu(db::Database& regles, const QString& dieu, const QStringList& source) {
    auto rs = regles.openRecordset(QStringLiteral("select * from Dieu where Nom=?"), {dieu});
    // There are three outcomes. No deity row keeps the whole source, and a row with no domains
    // empties the list. Otherwise an entry stays when its text occurs in the deity's domains.
    // Example: source "", "Bien", "Mal" with domains "Bien, Guerre" keeps "" and "Bien".
    if (rs->eof()) return source;
    const QString domaines = rs->field(QStringLiteral("domaines")).textOr();
    QStringList gardes;
    if (domaines.isEmpty()) return gardes;
    for (const QString& d : source)
        if (d.isEmpty() || domaines.contains(d, Qt::CaseInsensitive)) gardes << d;
    return gardes;
}

namespace {

struct Option {
    QString infobulle; // empty: the combo box stays blank
    QStringList source;
};

void prepareOption(ui::ComboBox& cmb, const Option& o, bool premiereEntree) {
    cmb.Clear();
    // No tooltip means the class offers nothing here: the box gets one empty entry, selected, and
    // is disabled, so it reads as blank.
    if (o.infobulle.isEmpty()) {
        cmb.setToolTipText(QString());
        cmb.AddItem(QString());
        cmb.setListIndex(0);
        cmb.setEnabled(false);
        return;
    }
    cmb.setToolTipText(o.infobulle);
    for (const QString& e : o.source)
        cmb.AddItem(e);
    cmb.setEnabled(true);
    // The first entry is selected only when the caller asks and the list is not empty; otherwise
    // the box is filled with nothing selected.
    if (premiereEntree && cmb.ListCount() > 0) cmb.setListIndex(0);
}

} // namespace

void CmbClasse_Click(shell::Application& app, ControlesClasse& c, const SourcesOptions& s) {
    const QString classe = c.CmbClasse.Text();
    const QString procedure = QStringLiteral("CmbClasse_Click"), module = QStringLiteral("frmAssistant");
    if (classe.isEmpty())
        c.fldstrDescriptionClasse.setText(QString());
    else {
        // A level under 1, as read from the text, is raised to 1, and only once a class is chosen.
        if (vb::writtenNumber(c.fldnNiveau.Text()) < 1) c.fldnNiveau.setText(QStringLiteral("1"));
        // A summary the rules cannot give is reported and leaves no earlier class's text behind; the
        // options are prepared all the same.
        if (!shell::rapporteErreurs(app, procedure, module, [&] {
                c.fldstrDescriptionClasse.setText(TexteResumeClasse(*app.BaseRegles, classe));
            }))
            c.fldstrDescriptionClasse.setText(QString());
    }

    // This runs whether or not the summary failed.
    shell::rapporteErreurs(app, procedure, module, [&] {
        std::array<Option, 3> options;
        bool premiere = false;
        auto numerote = [](const char* texte, int i) {
            return QString::fromUtf8(texte) + QString::number(i);
        };
        // Class keys are compared exactly. A class matched by none of these branches leaves all
        // three options without a tooltip, so all three boxes end blank and disabled.
        if (classe == QStringLiteral("Prêtre") || classe == QStringLiteral("Prêtre cloîtré")) {
            for (int i = 0; i < 3; ++i)
                options[i] = {numerote("Domaine ", i + 1),
                              DomainesDuDieu(*app.BaseRegles, c.CmbDieu.Text(), s.domaines[i])};
            // Only clerics and wizards get their first entry preselected.
            premiere = true;
        } else if (classe == QStringLiteral("Magicien")) {
            options[0] = {QStringLiteral("Ecole de spécialistion"), s.ecoleSpecialisation};
            for (int i = 0; i < 2; ++i)
                options[i + 1] = {numerote("Ecole interdite ", i + 1), s.ecolesInterdites[i]};
            premiere = true;
        } else if (classe == QStringLiteral("Elu divin")) {
            for (int i = 0; i < 3; ++i)
                options[i] = {numerote("Résistance énergie type ", i + 1), s.elu[i]};
        } else if (classe == QStringLiteral("Sorcier")) {
            for (int i = 0; i < 2; ++i)
                options[i] = {numerote("Résistance énergie ", i + 1), s.sorcier[i]};
        } else if (classe == QStringLiteral("Shugenja")) {
            options[0] = {QStringLiteral("Elément"), s.shugenja[0]};
            options[1] = {QStringLiteral("Ordre"), s.shugenja[1]};
        } else if (classe == QStringLiteral("Wujen"))
            options[0] = {QStringLiteral("Elément"), s.wujen};
        else if (classe == QStringLiteral("Dragon shaman"))
            options[0] = {QStringLiteral("Dragon Totem"), s.dragonTotem};
        // Domains and energies are offered by their keys and read under their French names.
        const ui::LibellesPartages libelles = shell::LibellesChoix(*app.BaseRegles);
        for (int i = 0; i < 3; ++i) {
            // Clearing before filling drops the entries of the class chosen before; the labels are
            // set once the box is filled.
            prepareOption(*c.CmbChoix[i], options[i], premiere);
            c.CmbChoix[i]->setLibelles(libelles);
        }
    });
}

} // namespace wizard
