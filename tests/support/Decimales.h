#pragma once

#include "platform/vb/Conversions.h"

#include <QChar>
#include <QString>

namespace testsupport {

// A figure written with "." as the program writes it under the separator the tests run with: "32.5" is
// "32,5" on a French desktop. Tests that compare texts holding decimals state their figures through it.
inline QString decimal(const QString& figure) {
    QString s = figure;
    s.replace(QLatin1Char('.'), vb::decimalSeparator());
    return s;
}

// The program's decimal separator, set for as long as the guard lives and then given back to the system,
// even when a failed assertion or an exception ends the test early: a separator left behind would change
// every later test of the same program. Guards do not stack: a second one takes over, and the first of
// them to end gives back the system's.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) { vb::setDecimalSeparator(separator); }
    ~SeparatorGuard() { vb::resetDecimalSeparator(); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};

} // namespace testsupport
