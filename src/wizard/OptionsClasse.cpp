/*
 * Builds the class page's descriptions of a chosen option from the rules database: a wizard's
 * school, a cleric's domain, a Shugenja's order or element. CmbChoix_Click reads the class and the
 * chosen option from the page's controls and writes one text into the summary box. The spell lists
 * come from SortsDeLaListe and SortsDeLElement. For clerics, the domain combo boxes are refilled
 * before the text is written, so each later list offers only domains not yet taken.
 */
#include "wizard/OptionsClasse.h"

#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <algorithm>

namespace wizard {

namespace {

// Every text line ends with a carriage return and a line feed, the break the summary box shows.
const QString CRLF = QStringLiteral("\r\n");

// One field of the row of `table` named `nom`; "" when the row or the field is empty.
QString champLigne(db::Database& regles, const QString& table, const QString& nom, const QString& champ) {
    // The name is passed as a bound parameter, and only the first matching row is read.
    auto rs = regles.openRecordset(QStringLiteral("select * from ") + table + QStringLiteral(" where Nom=?"),
                                   {nom});
    return rs->eof() ? QString() : rs->field(champ).textOr();
}

// A level 3 spell named X gives "Niveau 3 : X" followed by a line break.
QString ligneSort(const vb::Variant& niveau, const vb::Variant& nom) {
    return QStringLiteral("Niveau ") + niveau.textOr() + QStringLiteral(" : ") + nom.textOr() + CRLF;
}

// A column name as SQL quotes it.
QString colonne(const QString& nom) {
    // Embedded quotes are doubled, so a name a"b becomes "a""b" and cannot end the identifier
    // early.
    return QLatin1Char('"') + QString(nom).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QString SortsDeLaListe(db::Database& regles, const QString& liste) {
    // The list names a column: only a column the table has is read, so no text of a combo box reaches SQL.
    if (!regles.fieldExists(QStringLiteral("sort"), liste)) return {};
    const QString col = colonne(liste);
    // The list's column is renamed niveau so ligneSort reads the same field for any list, and null
    // levels drop spells that are not on that list.
    auto rs = regles.openRecordset(QStringLiteral("select ") + col +
                                   QStringLiteral(" as niveau, Nom from sort where ") + col +
                                   QStringLiteral(" is not null order by ") + col);
    QString t;
    for (; !rs->eof(); rs->moveNext())
        t += ligneSort(rs->field(QStringLiteral("niveau")), rs->field(QStringLiteral("Nom")));
    return t;
}

QString SortsDeLElement(db::Database& regles, const QString& element) {
    // The heading starts with a line break because CmbChoix_Click appends this block after the
    // order's text.
    QString t = CRLF + QStringLiteral("Sorts de l'élement ") + element + QStringLiteral(" :") + CRLF;
    auto rs = regles.openRecordset(QStringLiteral("select Nom, Shugenja, \"Classe/Niveau\" from sort "
                                                  "where shugenja is not null order by shugenja"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString classes = rs->field(QStringLiteral("Classe/Niveau")).textOr();
        // The element's name must stand after the first character of the text.
        if (!element.isEmpty() && classes.indexOf(element, 1, Qt::CaseInsensitive) >= 1)
            t += ligneSort(rs->field(QStringLiteral("Shugenja")), rs->field(QStringLiteral("Nom")));
    }
    return t;
}

namespace {

bool estPretre(const QString& classe) {
    return classe == QStringLiteral("Prêtre") || classe == QStringLiteral("Prêtre cloîtré");
}

// The second and third domain lists offer the first list's entries but the domains chosen in the lists
// before them; each keeps its own choice when it is still offered. Refilling them comes before the changed
// domain's text, which their selection would otherwise replace.
void DomainesSansLesPrecedents(ControlesClasse& c, int depuis) {
    ui::ComboBox& premier = *c.CmbChoix[0];
    // List 0 is the source and is never refilled. With depuis 1, lists 1 and 2 are rebuilt; with
    // depuis 2, only list 2 is rebuilt.
    for (int k = std::max(depuis, 1); k < 3; ++k) {
        ui::ComboBox& liste = *c.CmbChoix[k];
        if (!liste.Enabled()) continue;
        QStringList choisis;
        for (int j = 0; j < k; ++j)
            if (!c.CmbChoix[j]->Text().isEmpty()) choisis << c.CmbChoix[j]->Text();
        const QString garde = liste.Text();
        QStringList offerts;
        for (int i = 0; i < premier.ListCount(); ++i)
            if (premier.List(i).isEmpty() || !choisis.contains(premier.List(i))) offerts << premier.List(i);
        QStringList actuels;
        for (int i = 0; i < liste.ListCount(); ++i)
            actuels << liste.List(i);
        // A list that already shows the right entries is left alone, so its selection and text
        // stay as they are.
        if (actuels == offerts) continue;
        liste.Clear();
        for (const QString& e : offerts)
            liste.AddItem(e);
        // If its earlier choice is gone, the list falls back to its first entry.
        const int i = int(offerts.indexOf(garde));
        if (i >= 0 && !garde.isEmpty())
            liste.setListIndex(i);
        else if (!offerts.isEmpty())
            liste.setListIndex(0);
    }
}

} // namespace

void CmbChoix_Click(shell::Application& app, ControlesClasse& c, int index) {
    shell::rapporteErreurs(app, QStringLiteral("CmbChoix_Click"), QStringLiteral("frmAssistant"), [&] {
        // Only the three option boxes, 0 to 2, exist.
        if (index < 0 || index > 2) return;
        // A change in list 2 leaves no later list to refill, so only indexes 0 and 1 refill from
        // the next one on.
        if (index < 2 && estPretre(c.CmbClasse.Text())) DomainesSansLesPrecedents(c, index + 1);
        const QString choix = c.CmbChoix[index]->Text();
        if (choix.isEmpty()) return;
        db::Database& regles = *app.BaseRegles;
        const QString classe = c.CmbClasse.Text();
        ui::TextBox& texte = c.fldstrDescriptionClasse;

        if (classe == QStringLiteral("Magicien")) {
            // Index 0 is the specialised school; indexes 1 and 2 are the forbidden schools, titled
            // with their number.
            const QString titre = index == 0 ? QStringLiteral("Ecole spécialisée : ")
                                             : QStringLiteral("Ecole interdite ") + QString::number(index) +
                                                   QStringLiteral(" : ");
            texte.setText(titre + choix + CRLF +
                          champLigne(regles, QStringLiteral("Ecoles"), choix, QStringLiteral("Description")));
        } else if (estPretre(classe)) {
            // For the "Epique" choice the summary box keeps its previous text.
            if (choix == QStringLiteral("Epique")) return;
            texte.setText(
                QStringLiteral("Domaine ") + QString::number(index + 1) + QStringLiteral(" : ") +
                shell::LibellesDomaines(regles)->affiche(choix) + CRLF + CRLF +
                QStringLiteral("Pouvoir(s) accordé(s) :") + CRLF +
                champLigne(regles, QStringLiteral("Domaines"), choix, QStringLiteral("Description")) + CRLF +
                CRLF + QStringLiteral("Sorts du domaine :") + CRLF + SortsDeLaListe(regles, choix));
        } else if (classe == QStringLiteral("Shugenja") && index == 1) {
            // The order's row names its element, and that element decides whether the element
            // combo box stays free.
            const QString element =
                champLigne(regles, QStringLiteral("Ordre"), choix, QStringLiteral("Element"));
            texte.setText(QStringLiteral("Ordre : ") + choix + CRLF + CRLF +
                          QStringLiteral("Elément(s) accordé(s) : ") + element + CRLF + CRLF +
                          QStringLiteral("Sorts de l'ordre :") + CRLF + SortsDeLaListe(regles, choix));
            ui::ComboBox& cmbElement = *c.CmbChoix[0];
            // An order without an element (or without its row) binds none, as "Tous" does.
            if (element.isEmpty() || element == QStringLiteral("Tous"))
                cmbElement.setEnabled(true);
            else {
                shell::SelectionneCombo(cmbElement, element);
                cmbElement.setEnabled(false);
            }
        } else if (classe == QStringLiteral("Shugenja") && index == 0) {
            // An element's spells are appended only after an order's text has been written.
            if (c.CmbChoix[1]->Text().isEmpty()) return;
            texte.setText(texte.Text() + SortsDeLElement(regles, choix));
        }
    });
}

} // namespace wizard
