#pragma once

#include "platform/vb/Error.h"

#include <QString>

namespace word {

// Error numbers the word processor raises, so callers can report them with their number.
namespace err {
constexpr int NotAvailable = 4605;   // the operation is not possible at that place
constexpr int SaveFailed = 5153;     // the document could not be written
constexpr int PictureFormat = 5152;  // the picture file cannot be read
constexpr int FileNotFound = 5174;   // the document to open does not exist
constexpr int CorruptFile = 5792;    // the document is no readable archive or XML
constexpr int MemberNotFound = 5941; // no bookmark, table, row, cell or style of that name or number
} // namespace err

QString descriptionFichierIntrouvable(const QString& path);
QString descriptionFichierEndommage(const QString& path);
QString descriptionEnregistrementImpossible(const QString& path);
[[noreturn]] void raiseMemberNotFound();
[[noreturn]] void raiseNotAvailable();

} // namespace word
