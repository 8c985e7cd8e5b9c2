#pragma once

#include "platform/vb/Conversions.h"

#include <QChar>
#include <QString>

#include <optional>

namespace testsupport {

// A figure written with "." as the program writes it under the separator the tests run with: "32.5" is
// "32,5" on a French desktop. Tests that compare texts holding decimals state their figures through it.
inline QString decimal(const QString& figure) {
    QString s = figure;
    s.replace(QLatin1Char('.'), vb::decimalSeparator());
    return s;
}

// The program's decimal separator, set for as long as the guard lives and then put back as the guard found
// it, even when a failed assertion or an exception ends the test early: a separator left behind would change
// every later test of the same program. Guards nest: one inside a fixture's gives back the fixture's, the
// outermost the system's.
class SeparatorGuard {
public:
    explicit SeparatorGuard(QChar separator) : avant_(vb::decimalSeparatorSet()) {
        vb::setDecimalSeparator(separator);
    }
    ~SeparatorGuard() {
        if (avant_)
            vb::setDecimalSeparator(*avant_);
        else
            vb::resetDecimalSeparator();
    }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    const std::optional<QChar> avant_;
};

} // namespace testsupport
