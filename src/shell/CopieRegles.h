#pragma once

#include <QString>

#include <functional>

namespace shell {

// The user's copy of the shipped rules database, kept in step with the program. Beside the copy, a small
// file records the shipped file it came from (size and modification time) and the copy's checksum as it
// was made. A copy that is missing is made; a copy still as it was made is replaced when the shipped file
// is no longer the one it came from; a copy the user changed is kept, and `remarque` is then the text of
// the error-log line naming both files.
struct EtatCopie {
    QString remarque;
    bool suivie = false; // the copy is as the program made it: its own later writes may be noted
};
EtatCopie actualiseCopieRegles(const QString& livre, const QString& copie);

// Notes the copy as it stands now as the state the program left it in: for the writes of the start-up
// itself (the user-defined feats merged into the rules), which are no change of the user's.
void noteEtatCopie(const QString& copie);

// A write of the program's own into the rules database while it runs (the user-defined feats of a characters
// database merged into it): a copy that was as the program left it is noted again after it, so that a newer
// program's rules still replace it. Without a record of its origin (no copy made), only the write is done.
void ecritureDuProgramme(const QString& copie, const std::function<void()>& ecriture);

// Where the record of a copy's origin is kept.
QString origineCopie(const QString& copie);

} // namespace shell
