#pragma once

#include "catalogue/DemandeNom.h"

class QWidget;

namespace catalogue {
class frmGestobj;
}

namespace gui {

// The item catalogue's widget: button bar, item list and name, the "Général" and "Propriétés" pages,
// status bar; its controls named as the form model names them.
QWidget* vueGestobj();
// What the generic binder leaves to the window: the property tree, which grows by whole branches and is
// refreshed once per branch rather than once per node.
void lieVueGestobj(catalogue::frmGestobj& fenetre, QWidget* vue);

// The rename dialog: OK only while the trimmed name is not empty.
class DemandeNomQt : public catalogue::DemandeNom {
public:
    QString nouveauNom(const QString& nomActuel, const QString& infoBulle) override;
};

} // namespace gui
