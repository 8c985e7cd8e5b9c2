#pragma once

#include <functional>

class QCoreApplication;
class QTranslator;

namespace shell {
class Application;
class Fenetres;
} // namespace shell
namespace tools {
class Importation;
}

namespace gui {

class HoteMdi;

// The running program's parts, for whoever drives it from its event loop (the benchmark).
struct ProgrammeEnCours {
    shell::Application& app;
    shell::Fenetres& fenetres;
    tools::Importation& importation;
    HoteMdi& hote;
};

// Qt's own texts (file chooser, message-box buttons) in French: the installed translator, owned by the
// application, or none when Qt's translations are not installed.
QTranslator* chargeTraductionsQt(QCoreApplication& qapp);

// The program's entry: start-up, the main window, the event loop. Returns the exit code.
// `demarre`, when given, runs from the event loop once the main window is shown (the benchmark stops there).
int lance(int argc, char** argv, const std::function<void(ProgrammeEnCours&)>& demarre = {});

} // namespace gui
