#pragma once

#include "platform/vb/Error.h"

#include <QString>
#include <functional>

namespace shell {

class Application;
class Fenetres;

// What the start-up asks of the desktop.
struct ServicesDemarrage {
    // True when another copy of the program runs; that copy has been asked to come to the front.
    std::function<bool()> autreCopie;
    // The last-resort report (number and description); the program ends after it.
    std::function<void(const vb::Error&)> rapportFinal;
    // Whether the program folder takes new files; tests stand in for a read-only installation with it.
    std::function<bool(const QString&)> inscriptible;
};

// The program's start: data folder and error log, settings, single copy, databases, main window and,
// when wanted, the tip of the day. Returns true when the program goes on to its events; false when it
// has already ended (another copy runs, or a failure got the last-resort report).
bool Main(Application& app, Fenetres& fenetres, const ServicesDemarrage& services);

} // namespace shell
