#pragma once

#include "Chrono.h"

#include <QStringList>
#include <vector>

namespace bench {

// The whole Word document export (every section asked for) of each character named, after one sheet
// recomputation, on copies of the two databases and the shipped templates. When `dossierDocuments` is not
// empty, each character's last document is copied there, to be looked at.
std::vector<Figure> chronometreExportsWord(const QString& cheminRegles, const QString& cheminPerso,
                                           const QString& dossierModeles, const QStringList& noms, int essais,
                                           double budgetMs, const QString& dossierDocuments);

} // namespace bench
