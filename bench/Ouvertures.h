#pragma once

#include "Chrono.h"

#include <QString>
#include <functional>
#include <vector>

namespace bench {

// The databases the windows open on: the program's rules, the sample characters (Borin Piedferme, the
// level-8 cleric, already granted every spell he may know) and a database of 1,000 characters.
struct BasesOuvertures {
    QString regles, exemples, mille;
    QString fichierIni; // the settings file the program reads its characters database from
};

// The program started on the sample characters, then each often-used window opened in turn through the
// program's own commands, each run timed from the command to the end of the window's first paint, the
// window closed between runs; the 1,000-character editor last, once the program has opened that database.
// `retenue` says which figures run, by name.
std::vector<Figure> chronometreOuvertures(const BasesOuvertures& bases, int essais, double budgetMs,
                                          const std::function<bool(const QString&)>& retenue);

// Answers "Yes" to the sheet's "grant all" for the character's shown class, in that characters database.
void attribueTousLesSorts(const QString& cheminRegles, const QString& cheminPerso, const QString& nom);

} // namespace bench
