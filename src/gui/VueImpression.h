#pragma once

class QWidget;

namespace gui {

// The print options dialog's widget: the export kinds in two columns, the Word sections below, OK and
// Annuler at the bottom.
QWidget* vueImpression();

} // namespace gui
