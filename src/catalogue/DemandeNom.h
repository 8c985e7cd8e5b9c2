#pragma once

#include <QString>

namespace catalogue {

// The rename dialog as the catalogue uses it: shown modally with the current name in its field and a
// tooltip; returns the name typed, untrimmed, or "" when cancelled. OK is refused while the trimmed name
// is empty.
class DemandeNom {
public:
    virtual ~DemandeNom() = default;
    virtual QString nouveauNom(const QString& nomActuel, const QString& infoBulle) = 0;
};

} // namespace catalogue
