#pragma once

#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/Systeme.h"
#include "shell/frmMain.h"

namespace testsupport {

// The user closes the main window: true when a window kept the program open.
inline bool quitterRetenu(shell::Application& app, shell::Fenetres& fenetres) {
    shell::SystemeEnregistre systeme;
    shell::frmMain principale(app, fenetres, systeme, QString());
    int annule = 0;
    principale.Form_Unload(annule);
    return annule != 0;
}

} // namespace testsupport
