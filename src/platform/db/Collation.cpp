#include "platform/db/Database.h"

#include <sqlite3.h>

#include <QVarLengthArray>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace db {

namespace {

using Units = QVarLengthArray<char16_t, 64>;

// Primary weight: the letter without accent or case (ligatures spelt out); secondary: the accent.
struct Weights {
    Units primary;
    Units secondary;
};

// Hangul syllables decompose without a decomposition tag of their own: they take the full path.
bool plainLetter(char16_t u) {
    return QChar::decompositionTag(u) == QChar::NoDecomposition && (u < 0xAC00 || u > 0xD7A3);
}

// The weights of one UTF-16 unit, packed: primary in bits 0-15, a second primary in 16-31 (ligatures),
// secondary in 32-47, bit 48 when there are two primaries, bit 63 once computed.
constexpr uint64_t twoUnits = uint64_t(1) << 48;
constexpr uint64_t computed = uint64_t(1) << 63;

uint64_t pack(char16_t p1, char16_t p2, char16_t s, bool two) {
    return p1 | (uint64_t(p2) << 16) | (uint64_t(s) << 32) | (two ? twoUnits : 0) | computed;
}

uint64_t computeUnit(char16_t u) {
    if (u == 0x0153 || u == 0x0152) // oe ligature sorts as "oe"
        return pack(u'o', u'e', 1, true);
    if (u == 0x00E6 || u == 0x00C6)
        return pack(u'a', u'e', 1, true);
    if (u == 0x00DF)
        return pack(u's', u's', 1, true);
    const QChar c(u);
    if (plainLetter(u)) // most letters: no accent to take off
        return pack(c.toCaseFolded().unicode(), 0, 1, false);
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = d.isEmpty() ? c : d.at(0);
    // The accent marks in order, or nothing: an unaccented letter sorts before its accented forms.
    ushort accent = 0;
    for (int i = 1; i < d.size(); ++i)
        accent = static_cast<ushort>(accent * 31 + d.at(i).unicode());
    return pack(base.toCaseFolded().unicode(), 0, static_cast<char16_t>(accent % 0xD000 + 1), false);
}

// Each unit's weights are worked out once for the process: decomposing a letter costs far more than
// comparing, and the collation runs for every key compared in an index.
uint64_t unitWeights(char16_t u) {
    static std::atomic<uint64_t> table[0x10000];
    uint64_t w = table[u].load(std::memory_order_relaxed);
    if (!w) {
        w = computeUnit(u);
        table[u].store(w, std::memory_order_relaxed);
    }
    return w;
}

void addUnit(char16_t u, Weights& w) {
    const uint64_t k = unitWeights(u);
    const auto secondary = static_cast<char16_t>(k >> 32);
    w.primary.append(static_cast<char16_t>(k));
    w.secondary.append(secondary);
    if (k & twoUnits) {
        w.primary.append(static_cast<char16_t>(k >> 16));
        w.secondary.append(secondary);
    }
}

void weightsOf(QStringView s, Weights& w) {
    for (QChar c : s)
        addUnit(c.unicode(), w);
}

// UTF-8 to UTF-16 units without an allocation; false on a malformed sequence.
bool decodeUtf8(const unsigned char* s, int n, Units& out) {
    for (int i = 0; i < n;) {
        const unsigned char b = s[i];
        int len;
        char32_t cp;
        if (b < 0x80) {
            out.append(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp >= 0x10000) {
            out.append(char16_t(0xD800 + ((cp - 0x10000) >> 10)));
            out.append(char16_t(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            out.append(char16_t(cp));
        }
        i += len;
    }
    return true;
}

void weightsOfUtf8(const unsigned char* s, int n, Weights& w) {
    Units units;
    if (decodeUtf8(s, n, units)) {
        for (char16_t u : units)
            addUnit(u, w);
        return;
    }
    // Malformed text reads as the rest of the program reads it.
    weightsOf(QString::fromUtf8(reinterpret_cast<const char*>(s), n), w);
}

int compareUnits(const Units& a, const Units& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareWeights(const Weights& wa, const Weights& wb) {
    const int c = compareUnits(wa.primary, wb.primary);
    return c != 0 ? c : compareUnits(wa.secondary, wb.secondary);
}

// As collate below: the common start, ASCII letters folded, weighs the same on both sides; each unit has
// weights of its own, so the rest is weighed from the first unit that differs.
int compareViews(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (uint64_t x, y; i + 4 <= n; i += 4) { // the identical start, four units at a time
        std::memcpy(&x, a.utf16() + i, 8);
        std::memcpy(&y, b.utf16() + i, 8);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            break;
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i == n)
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    Weights wa, wb;
    weightsOf(a.mid(i), wa);
    weightsOf(b.mid(i), wb);
    return compareWeights(wa, wb);
}

// Keys are compared many times per lookup. A common start (the same bytes, or ASCII letters differing only
// in case) weighs the same on both sides, so only what follows it is weighed; plain ASCII needs no decoding.
int collate(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = std::min(n1, n2);
    int i = 0;
    // The identical start, eight bytes at a time: keys in an index share long starts.
    for (uint64_t x, y; i + 8 <= n; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            break;
    }
    for (; i < n; ++i) {
        unsigned char x = a[i], y = b[i];
        if (x == y)
            continue;
        if ((x | y) & 0x80)
            break;
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y) // the primary weights differ at an ASCII letter: nothing after it counts
            return x < y ? -1 : 1;
    }
    if (i == n) // one is a prefix of the other, ignoring case
        return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    // Back to the start of the character where the texts part.
    while (i > 0 && ((a[i] & 0xC0) == 0x80 || (b[i] & 0xC0) == 0x80))
        --i;
    Weights wa, wb;
    weightsOfUtf8(a + i, n1 - i, wa);
    weightsOfUtf8(b + i, n2 - i, wb);
    return compareWeights(wa, wb);
}

} // namespace

int jetCompare(const QString& a, const QString& b) { return compareViews(a, b); }

QString jetCle(const QString& texte) {
    Weights w;
    weightsOf(texte, w);
    // Both weights have one unit per place: the primary ones then the secondary ones cannot run together.
    QString cle(reinterpret_cast<const QChar*>(w.primary.constData()), w.primary.size());
    cle.append(reinterpret_cast<const QChar*>(w.secondary.constData()), w.secondary.size());
    return cle;
}

void registerCollations(sqlite3* db) {
    sqlite3_create_collation(db, "JET", SQLITE_UTF8, nullptr, &collate);
}

} // namespace db
