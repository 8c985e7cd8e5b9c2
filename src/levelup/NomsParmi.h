#pragma once

#include <QString>

#include <initializer_list>

namespace levelup {

// True when the name is one of the listed names, compared exactly.
inline bool parmi(const QString& nom, std::initializer_list<const char16_t*> noms) {
    for (const char16_t* n : noms)
        if (nom == QString::fromUtf16(n)) return true;
    return false;
}

} // namespace levelup
