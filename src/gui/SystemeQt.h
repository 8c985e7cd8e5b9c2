#pragma once

#include "shell/Systeme.h"

namespace gui {

// Opens addresses and files with the desktop's associated program.
class SystemeQt : public shell::Systeme {
public:
    bool ouvre(const QString& adresse) override;
};

} // namespace gui
