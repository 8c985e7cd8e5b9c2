#pragma once

#include "platform/ui/Formulaire.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace testsupport {

// Records the controls of a form that are given the focus, in order; lets go of them when it goes.
class EspionFocus {
public:
    explicit EspionFocus(ui::Formulaire& f) {
        for (ui::Control* c : f.Controls())
            liens_.push_back({c, c->changed.connect([this, c](ui::Propriete p) {
                                  if (p == ui::Propriete::Focus) controles << c->Name();
                              })});
    }
    ~EspionFocus() {
        for (auto [c, id] : liens_)
            c->changed.disconnect(id);
    }
    QStringList controles;

private:
    std::vector<std::pair<ui::Control*, int>> liens_;
};

} // namespace testsupport
