#include "platform/vb/Strings.h"

namespace vb {

QString ucase(const QString& s) { return s.toUpper(); }
QString lcase(const QString& s) { return s.toLower(); }

QString left(const QString& s, int n) { return n <= 0 ? QString() : s.left(n); }
QString right(const QString& s, int n) { return n <= 0 ? QString() : s.right(n); }
QString mid(const QString& s, int start1, int length) {
    if (start1 < 1)
        start1 = 1;
    return length < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, length);
}

int instr(const QString& haystack, const QString& needle, bool caseSensitive, int start1) {
    if (start1 < 1)
        start1 = 1;
    if (start1 > haystack.size() + 1)
        return 0;
    if (needle.isEmpty())
        return start1;
    int pos = haystack.indexOf(needle, start1 - 1, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return pos < 0 ? 0 : pos + 1;
}

QString ltrim(const QString& s) {
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}
QString rtrim(const QString& s) {
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}
QString trim(const QString& s) { return ltrim(rtrim(s)); }

bool equalsNoCase(const QString& a, const QString& b) {
    // Loops compare a key with itself most of the time; the caseless comparison is the slow way.
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace vb
