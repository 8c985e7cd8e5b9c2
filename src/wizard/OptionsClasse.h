#pragma once

#include "wizard/ResumeClasse.h"

#include <QString>

namespace db {
class Database;
}

namespace wizard {

// The click of the option combo box `index` (0 to 2) of the class page: describes the choice in the
// summary box. A wizard's school, a cleric's domain with its granted powers and spells, a Shugenja's order
// with its spells (an order bound to one element selects that element and locks its combo box, which
// appends the element's spells) or a Shugenja's element once an order is chosen; other classes show
// nothing. Failures go through the error convention.
void CmbChoix_Click(shell::Application& app, ControlesClasse& c, int index);

// The lines "Niveau <level> : <spell>" of one spell list (a column of the spell table named after the
// domain, order or class), by ascending level. A list the spell table lacks gives no line.
QString SortsDeLaListe(db::Database& BaseRegles, const QString& liste);

// The block of a Shugenja element: its heading, then every Shugenja spell whose classes-and-levels text
// names the element after its first character (case ignored), by level.
QString SortsDeLElement(db::Database& BaseRegles, const QString& element);

} // namespace wizard
