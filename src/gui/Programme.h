#pragma once

class QCoreApplication;
class QTranslator;

namespace gui {

// Qt's own texts (file chooser, message-box buttons) in French: the installed translator, owned by the
// application, or none when Qt's translations are not installed.
QTranslator* chargeTraductionsQt(QCoreApplication& qapp);

// The program's entry: start-up, the main window, the event loop. Returns the exit code.
int lance(int argc, char** argv);

} // namespace gui
