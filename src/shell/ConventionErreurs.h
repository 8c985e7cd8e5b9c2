#pragma once

#include "platform/vb/Error.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <initializer_list>

namespace shell {

class Application;

// Text of the box that reports an error, and the line the log gets for it.
QString texteBoiteErreur(const vb::Error& e);
QString ligneJournal(const QDateTime& quand, const vb::Error& e, const QString& procedure, const QString& module);

// A procedure that reports its errors runs its body through this: when ModeDebug is 0, a failure shows
// the critical box titled with the program's title, appends the log line, and returns normally (the
// statements after the failing one are skipped). When ModeDebug is 1 the failure travels on.
// Returns true when the body finished without failing.
bool rapporteErreurs(Application& app, const QString& procedure, const QString& module,
                     const std::function<void()>& corps);

// Skip mode: each step runs; a failing step is abandoned silently and the next one runs. When ModeDebug
// is 1 failures travel on, unless dansTousLesModes is set (the few stretches skipped in both modes).
void sauteErreurs(Application& app, std::initializer_list<std::function<void()>> etapes,
                  bool dansTousLesModes = false);

// Runs one statement in skip mode; returns false when it failed (and was skipped).
bool essaie(Application& app, const std::function<void()>& etape, bool dansTousLesModes = false);

// Data missing from the rules that a procedure can do without: the log line only, no box, and once a run for
// the same description, whatever ModeDebug.
void journaliseUneFois(Application& app, const vb::Error& e, const QString& procedure, const QString& module);

// The last-resort report: the error's number and description, then the program ends (the caller ends it).
QString texteRapportFinal(const vb::Error& e);

} // namespace shell
