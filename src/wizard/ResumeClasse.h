#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace db {
class Database;
}
namespace editor {
class frmGestPerso;
}
namespace shell {
class Application;
}
namespace ui {
class ComboBox;
class TextBox;
} // namespace ui

namespace wizard {

// The summary of a class as the class page shows it: identity, skill points, class skills, the table of
// levels 1 to 20, the spell tables when the class casts spells, its texts on weapons, armour and spells,
// each feature explained at the first level that grants it, and the rules for former members. Rows the
// rules lack (the class, a level, a feature) are named in the text instead of stopping it.
QString TexteResumeClasse(db::Database& BaseRegles, const QString& classe);

// The lists the option combo boxes copy, as the character editor's combo boxes hold them.
struct SourcesOptions {
    std::array<QStringList, 3> domaines;         // cmbDomaine(0..2)
    QStringList ecoleSpecialisation;             // CmbEcoleSpecialisation
    std::array<QStringList, 2> ecolesInterdites; // CmbEcole_interdite(0..1)
    std::array<QStringList, 3> elu;              // CmbElu(0..2)
    std::array<QStringList, 2> sorcier;          // CmbSorcier(0..1)
    std::array<QStringList, 2> shugenja;         // CmbShugenja(0) elements, (1) orders
    QStringList wujen;                           // CmbWujen
    QStringList dragonTotem;                     // CmbDragonTotem
};
SourcesOptions SourcesOptionsEditeur(const editor::frmGestPerso& editeur);

// The class page's controls that the summary and the options read and write.
struct ControlesClasse {
    const ui::ComboBox& CmbClasse;
    ui::TextBox& fldnNiveau;
    ui::TextBox& fldstrDescriptionClasse;
    std::array<ui::ComboBox*, 3> CmbChoix;
    const ui::ComboBox& CmbDieu; // the physique page's deity, which filters a cleric's domains
};

// The click of the class combo box: writes the summary (and a level of at least 1 once a class is chosen),
// then prepares the three option combo boxes, each filled, given its tooltip and its selection (which
// runs its click handler) before the next one. Failures go through the error convention.
void CmbClasse_Click(shell::Application& app, ControlesClasse& c, const SourcesOptions& sources);

// The entries a cleric's domain combo box offers: all of them without a deity row, else those that occur
// in the deity's domains (case ignored); an empty entry occurs in any non-empty text.
QStringList DomainesDuDieu(db::Database& BaseRegles, const QString& dieu, const QStringList& source);

} // namespace wizard
