#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace vb {

// The system decimal separator (the locale's, overridable for tests). Used to write decimals and by the
// locale conversion.
QChar decimalSeparator();
void setDecimalSeparator(QChar sep); // tests and start-up
void resetDecimalSeparator();        // back to the system locale's

// The leading number of a text (Val): optional blanks and sign, then digits with at most one "." as the
// decimal point, blanks ignored; the first other character ends it; no number gives 0. Never fails.
double leadingNumber(QStringView text);

// The full conversion of a text in the system's number settings (CDbl of a text): fails with error 13
// on a text that is not a number. Blanks around the number are allowed.
double toNumberLocale(const QString& text);
bool isNumericLocale(const QString& text); // IsNumeric

// A number the user typed, read whole: the system's number format, or "." as the decimal point too when
// pointToo (where a dot-reading is also meant). Empty when the text is not wholly such a number or is
// out of the double's range, so that "12abc" or "0,5" under a dot-only reading is refused, never cut.
std::optional<double> typedNumber(const QString& text, bool pointToo = true);

// Rounding half to even into 16- and 32-bit integers; error 6 when the result is out of range.
int16_t roundToInteger(double x);
int32_t roundToLong(double x);
// Int: the greatest integer not above x.
double intFloor(double x);
// Fix: truncation toward zero.
double fixTrunc(double x);

// Checked 16-bit arithmetic: error 6 outside -32768..32767.
int16_t checked16(int64_t x);
int16_t add16(int16_t a, int16_t b);
int16_t sub16(int16_t a, int16_t b);
int16_t mul16(int16_t a, int16_t b);
int32_t checked32(int64_t x);

// A number written in its shortest general form (up to 15 significant digits, no trailing zeros) with
// the system decimal separator; integers without sign when positive.
QString numberToText(double x);

} // namespace vb
