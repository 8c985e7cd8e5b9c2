#pragma once

class QCoreApplication;

namespace gui {

// Qt's own texts (file chooser, message-box buttons) in French; false when Qt's translations are not
// installed.
bool chargeTraductionsQt(QCoreApplication& qapp);

// The program's entry: start-up, the main window, the event loop. Returns the exit code.
int lance(int argc, char** argv);

} // namespace gui
