#pragma once

#include "Chrono.h"

#include <QStringList>
#include <vector>

namespace bench {

// The full recomputation of the sheet for each character named, on copies of the two databases (a
// recomputation may add rows), each character's runs one after the other in one sheet window bound to its
// widgets.
std::vector<Figure> chronometreFiches(const QString& cheminRegles, const QString& cheminPerso,
                                      const QStringList& noms, int essais, double budgetMs);

// Opens `nombre` sheets in turn, each with its window, for the characters named in a loop, closing each
// before the next; answers the resident memory (MB) afterwards.
double memoireApresFiches(const QString& cheminRegles, const QString& cheminPerso, const QStringList& noms,
                          int nombre);

// Resident memory (MB) of the process, from /proc; -1 when unknown.
double memoireResidenteMo();
// The same after the allocator has returned its free pages to the system.
double memoireRendue();

} // namespace bench
