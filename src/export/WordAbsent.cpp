// Stands in for the Word document export until it is built: the print command reports that it is missing.
#include "export/AppelWord.h"

namespace impression {

bool exporteWord(const DemandeWord&) {
    return false;
}

} // namespace impression
