#include "platform/vb/Conversions.h"

#include "platform/vb/Error.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace vb {

namespace {
std::optional<QChar> g_separator;
}

QChar decimalSeparator() {
    if (g_separator)
        return *g_separator;
    QString d = QLocale::system().decimalPoint();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

void setDecimalSeparator(QChar sep) { g_separator = sep; }
void resetDecimalSeparator() { g_separator.reset(); }
std::optional<QChar> decimalSeparatorSet() { return g_separator; }

namespace {
// At most 15 digits: every such whole number is exact in a double, as Qt's conversion would give it.
constexpr int ChiffresExacts = 15;

// The number of a text that is only a whole number (blanks around it, a sign), read without Qt's conversion;
// none for any other text.
std::optional<double> entierSeul(const QString& text) {
    qsizetype i = 0, fin = text.size();
    while (i < fin && text.at(i).isSpace())
        ++i;
    while (fin > i && text.at(fin - 1).isSpace())
        --fin;
    bool negatif = false;
    if (i < fin && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negatif = text.at(i++) == QLatin1Char('-');
    if (i == fin || fin - i > ChiffresExacts)
        return std::nullopt;
    qint64 n = 0;
    for (; i < fin; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return negatif ? -double(n) : double(n);
}

bool blanc(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// The reading of any number: the first of "." and the separator met is the point, an exponent is read when
// digits follow its E ("1,5E+20" as numberToText writes it; "2e" and "1er" stop at the E); blanks are skipped
// everywhere, as the run-time's Val does.
double nombreEcritLent(QStringView text, QChar separateur) {
    QString chiffres;
    bool signe = false, unChiffre = false, point = false, exposant = false, signeExposant = false,
         chiffreExposant = false;
    for (QChar c : text) {
        if (blanc(c)) continue;
        if (!exposant) {
            if ((c == u'+' || c == u'-') && !signe && !unChiffre && !point) {
                signe = true;
                chiffres += c;
            } else if (chiffre(c)) {
                unChiffre = true;
                chiffres += c;
            } else if ((c == u'.' || c == separateur) && !point) {
                point = true;
                chiffres += u'.';
            } else if ((c == u'e' || c == u'E') && unChiffre) {
                exposant = true;
                chiffres += u'e';
            } else {
                break;
            }
        } else if ((c == u'+' || c == u'-') && !signeExposant && !chiffreExposant) {
            signeExposant = true;
            chiffres += c;
        } else if (chiffre(c)) {
            chiffreExposant = true;
            chiffres += c;
        } else {
            break;
        }
    }
    if (!unChiffre) return 0.0;
    bool ok = false;
    if (exposant && chiffreExposant) {
        // An exponent out of the double's range leaves the number before it.
        const double v = chiffres.toDouble(&ok);
        if (ok && std::isfinite(v)) return v;
    }
    if (exposant) chiffres.truncate(chiffres.indexOf(u'e'));
    const double v = chiffres.toDouble(&ok);
    return ok ? v : 0.0;
}

// writtenNumber and storedNumber: the reading of nombreEcritLent, done on the way for a whole number of a few
// digits (nearly every cell and box): no text is built for it, and the system separator is asked for only
// when it may end one.
double nombreEnTete(QStringView text, bool separateurSysteme) {
    const auto separateur = [&] { return separateurSysteme ? decimalSeparator() : QChar(u'.'); };
    bool seenDigit = false, seenSign = false, negatif = false;
    int chiffres = 0;
    qint64 n = 0;
    for (QChar c : text) {
        if (blanc(c))
            continue;
        if ((c == u'+' || c == u'-') && !seenDigit && !seenSign) {
            seenSign = true;
            negatif = c == u'-';
            continue;
        }
        if (chiffre(c)) {
            seenDigit = true;
            if (++chiffres > ChiffresExacts)
                return nombreEcritLent(text, separateur());
            n = n * 10 + (c.unicode() - u'0');
            continue;
        }
        if (c == u'.' || (seenDigit && (c == u'e' || c == u'E')) ||
            (separateurSysteme && !c.isLetter() && c == decimalSeparator()))
            return nombreEcritLent(text, separateur());
        break;
    }
    if (!seenDigit)
        return 0.0;
    return negatif ? -double(n) : double(n);
}
} // namespace

double writtenNumber(QStringView text) {
    return nombreEnTete(text, true);
}

double storedNumber(QStringView text) {
    return nombreEnTete(text, false);
}

namespace {
std::optional<double> parseWith(const QString& text, QChar sep) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Accept an optional sign, digits, one separator, digits, and an optional exponent.
    QString norm;
    int i = 0;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) {
        if (t.at(0) == QLatin1Char('-'))
            norm += QLatin1Char('-');
        ++i;
    }
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digit = true;
            norm += c;
        } else if (c == sep && !point) {
            point = true;
            norm += QLatin1Char('.');
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && digit) {
            norm += QLatin1Char('e');
            ++i;
            if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
                norm += t.at(i++);
            bool expDigit = false;
            for (; i < t.size(); ++i) {
                if (!(t.at(i).isDigit() && t.at(i).unicode() < 128))
                    return std::nullopt;
                expDigit = true;
                norm += t.at(i);
            }
            if (!expDigit)
                return std::nullopt;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    bool ok = false;
    double v = norm.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
std::optional<double> parseLocale(const QString& text) {
    if (auto v = entierSeul(text)) return v;
    return parseWith(text, decimalSeparator());
}
} // namespace

double toNumberLocale(const QString& text) {
    auto v = parseLocale(text);
    if (!v)
        raise(err::TypeMismatch);
    return *v;
}

bool isNumericLocale(const QString& text) { return parseLocale(text).has_value(); }

std::optional<double> typedNumber(const QString& text, bool pointToo) {
    if (auto v = parseLocale(text)) return v;
    if (pointToo) return parseWith(text, QLatin1Char('.'));
    return std::nullopt;
}

namespace {
double roundHalfEven(double x) {
    if (!std::isfinite(x))
        raise(err::Overflow);
    return std::nearbyint(x); // default rounding mode is to nearest, ties to even
}
} // namespace

int16_t roundToInteger(double x) {
    double r = roundHalfEven(x);
    if (r < -32768.0 || r > 32767.0)
        raise(err::Overflow);
    return static_cast<int16_t>(r);
}

int32_t roundToLong(double x) {
    double r = roundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0)
        raise(err::Overflow);
    return static_cast<int32_t>(r);
}

double intFloor(double x) { return std::floor(x); }
double fixTrunc(double x) { return std::trunc(x); }

int16_t checked16(int64_t x) {
    if (x < std::numeric_limits<int16_t>::min() || x > std::numeric_limits<int16_t>::max())
        raise(err::Overflow);
    return static_cast<int16_t>(x);
}
int16_t add16(int16_t a, int16_t b) { return checked16(int64_t(a) + b); }
int16_t sub16(int16_t a, int16_t b) { return checked16(int64_t(a) - b); }
int16_t mul16(int16_t a, int16_t b) { return checked16(int64_t(a) * b); }
int32_t checked32(int64_t x) {
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
        raise(err::Overflow);
    return static_cast<int32_t>(x);
}

QString numberToText(double x) {
    if (x == 0.0)
        return QStringLiteral("0");
    if (x == std::trunc(x) && std::fabs(x) < 1e15)
        return QString::number(static_cast<qint64>(x));
    QString s = QString::number(x, 'g', 15);
    // The run-time writes small and large magnitudes with an exponent as "1E-05"; keep Qt's mantissa.
    int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        QString mant = s.left(e);
        int exp = s.mid(e + 1).toInt();
        QString expText = (exp < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                          QString::number(std::abs(exp)).rightJustified(2, QLatin1Char('0'));
        s = mant + QLatin1Char('E') + expText;
    }
    s.replace(QLatin1Char('.'), decimalSeparator());
    return s;
}

} // namespace vb
