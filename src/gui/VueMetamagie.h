#pragma once

class QWidget;

namespace gui {

// The metamagic dialog: the spell, its level and the modified level above four columns of feat boxes.
QWidget* vueMetamagie();

} // namespace gui
