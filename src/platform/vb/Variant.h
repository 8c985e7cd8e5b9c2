#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace vb {

// A tagged value as grid cells and database fields give them: empty, Null, Boolean, 16-bit Integer,
// 32-bit Long, Double, Date or text. Null is kept apart from the empty text.
class Variant {
public:
    enum class Type { Empty, Null, Boolean, Integer, Long, Double, Date, String };

    Variant() = default; // Empty
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}
    Variant(int32_t l) : v_(l) {}
    Variant(double d) : v_(d) {}
    Variant(const QDateTime& d) : v_(d) {}
    Variant(const QString& s) : v_(s) {}
    Variant(QString&& s) : v_(std::move(s)) {}
    Variant(const char16_t* s) : v_(QString::fromUtf16(s)) {}
    Variant(const char*) = delete; // texts are QString: say which encoding
    template <class T> Variant(const T*) = delete; // a pointer must not turn silently into a Boolean

    static Variant null() {
        Variant v;
        v.v_ = NullTag{};
        return v;
    }
    static Variant fromText(const QString& s) { return Variant(s); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isText() const { return type() == Type::String; }
    bool isNumeric() const; // Boolean, Integer, Long, Double (and Empty counts as 0 where compared)

    // Conversions with the run-time's rules: Null raises 94 (invalid use of Null), a text that is not a
    // number in the system's settings raises 13, an out-of-range integer raises 6.
    QString toText() const;    // CStr: numbers with the system decimal separator, Empty gives ""
    double toDouble() const;   // CDbl
    int16_t toInteger() const; // CInt: half to even
    int32_t toLong() const;    // CLng: half to even
    bool toBool() const;       // CBool
    QDateTime toDate() const;

    // Reads that never fail, as the program reads a Null column: Null and Empty give "" or 0.
    QString textOr() const;        // Null -> "", else toText()
    double valueOr() const;        // Null/Empty -> 0, text -> storedNumber, else the number
    double writtenValueOr() const; // the same for a value the program wrote: text -> writtenNumber

    bool operator==(const Variant& o) const = delete; // use vb::compare / vb::equals: VB rules, not C++ ones

    // Raw access to the stored alternative.
    template <class T> const T* get() const { return std::get_if<T>(&v_); }

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    std::variant<std::monostate, NullTag, bool, int16_t, int32_t, double, QDateTime, QString> v_;
};

// Comparison of two tagged values: two numbers numerically; two texts by character codes, case counting;
// a number against a text: the number is the smaller; Empty counts as 0 against a number and as "" against
// a text. Returns <0, 0, >0. Null on either side raises 94 here; the Boolean helpers below treat a
// comparison with Null as false, as an If statement does.
int compare(const Variant& a, const Variant& b);
bool equals(const Variant& a, const Variant& b); // false when either is Null
bool less(const Variant& a, const Variant& b);   // false when either is Null

// A value as the program writes it into a box or a cell, for writtenNumber to read back: numbers in the
// system's format, True "-1", False "0", Null and Empty "".
QString writtenText(const Variant& v);

} // namespace vb
