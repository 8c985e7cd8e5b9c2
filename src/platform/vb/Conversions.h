#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace vb {

// The system decimal separator (the locale's, overridable for tests). Used to write decimals and by the
// locale conversion.
QChar decimalSeparator();
void setDecimalSeparator(QChar sep);        // tests and start-up
void resetDecimalSeparator();               // back to the system locale's
std::optional<QChar> decimalSeparatorSet(); // the one setDecimalSeparator set, if any

// A number the program wrote, read back from a box, a cell or a tag: its leading number, as the
// run-time's Val reads it but with the system separator as a decimal point beside "." (the program writes
// the one, lists and the rules data the other). Optional sign, digits with one point, an exponent when
// digits follow its E; blanks, tabs and line ends are skipped; the first other character ends it, so
// "1,5 kg" is 1.5 and "3 (rang)" 3; no number gives 0. Never fails. What a person typed is typedNumber's.
double writtenNumber(QStringView text);

// A number kept in a stored text (a rules or characters database column, a settings value): the same
// reading with "." alone as the decimal point, whatever the system's, so that a comma there stays what it
// is in those texts, a list separator ("Talent,2,3" gives 2).
double storedNumber(QStringView text);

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
