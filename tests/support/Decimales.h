#pragma once

#include "platform/vb/Conversions.h"

#include <QString>

namespace testsupport {

// A figure written with "." as the program writes it under the separator the tests run with: "32.5" is
// "32,5" on a French desktop. Tests that compare texts holding decimals state their figures through it.
inline QString decimal(const QString& figure) {
    QString s = figure;
    s.replace(QLatin1Char('.'), vb::decimalSeparator());
    return s;
}

} // namespace testsupport
