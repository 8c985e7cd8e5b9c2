#pragma once

// The sheet document's feats, languages, equipment, background and recovery.

namespace sheet {
class frmFichePerso;
}
namespace word {
class Document;
}
namespace db {
class Database;
}
namespace ui {
class Grille;
}
namespace shell {
class Application;
}

namespace exports {

// The print dialog's answers this section reads.
struct ChoixDons {
    bool background = false;
    bool histoire = false;
};

// Where a feat missing from the rules is noted: the sheet's application, none for a detached sheet.
shell::Application* journal(sheet::frmFichePerso& f);
// The feat grid's row r and the rows right below with the very same name: they make one entry.
int lignesIdentiques(const ui::Grille& g, int r);
// The feats the feat lists name, each in bold with its description, in the grid's name order under a
// heading, at "DescriptionDon"; leaves the grid in descending name order.
void ecritDescriptionDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles);

// The feat grid, sorted on its name, split into traits and abilities ("don01") and feats ("don02");
// identical neighbouring rows make one entry with their count; the skill notes go to "don03".
void ecritDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles);
// Languages, scripts, the equipment list with its value, and the weight.
void ecritLanguesEquipement(sheet::frmFichePerso& f, word::Document& d);
// The character's background and history from the characters database, when asked for and not empty;
// the database is read only when one of them is asked for.
void ecritHistorique(sheet::frmFichePerso& f, word::Document& d, db::Database* perso, const ChoixDons& choix);
// Hit points and ability points recovered per night and per day of rest, as whole numbers.
void ecritRecuperation(sheet::frmFichePerso& f, word::Document& d);
// The four above, in that order.
void ecritSectionDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles, db::Database* perso,
                      const ChoixDons& choix);

} // namespace exports
