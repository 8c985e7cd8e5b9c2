#include "platform/vb/Variant.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"

namespace vb {

bool Variant::isNumeric() const {
    switch (type()) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Double: return true;
    default: return false;
    }
}

double Variant::toDouble() const {
    switch (type()) {
    case Type::Empty: return 0.0;
    case Type::Null: raise(err::InvalidUseOfNull);
    case Type::Boolean: return *get<bool>() ? -1.0 : 0.0;
    case Type::Integer: return *get<int16_t>();
    case Type::Long: return *get<int32_t>();
    case Type::Double: return *get<double>();
    case Type::Date: return toOleDate(*get<QDateTime>());
    case Type::String: return toNumberLocale(*get<QString>());
    }
    return 0.0;
}

int16_t Variant::toInteger() const { return roundToInteger(toDouble()); }
int32_t Variant::toLong() const { return roundToLong(toDouble()); }

bool Variant::toBool() const {
    if (type() == Type::String) {
        const QString& s = *get<QString>();
        const QString t = s.trimmed();
        if (t.compare(QStringLiteral("Vrai"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("Faux"), Qt::CaseInsensitive) == 0 ||
            t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toDouble() != 0.0;
}

QDateTime Variant::toDate() const {
    switch (type()) {
    case Type::Date: return *get<QDateTime>();
    case Type::Null: raise(err::InvalidUseOfNull);
    case Type::String: {
        const QString& s = *get<QString>();
        for (const auto* fmt : {u"yyyy-MM-dd hh:mm:ss", u"yyyy-MM-dd", u"dd/MM/yyyy hh:mm:ss", u"dd/MM/yyyy"}) {
            QDateTime d = QDateTime::fromString(s, QString::fromUtf16(fmt));
            if (d.isValid())
                return d;
        }
        raise(err::TypeMismatch);
    }
    default: return fromOleDate(toDouble());
    }
}

QString Variant::toText() const {
    switch (type()) {
    case Type::Empty: return QString();
    case Type::Null: raise(err::InvalidUseOfNull);
    case Type::Boolean: return *get<bool>() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case Type::Integer: return QString::number(*get<int16_t>());
    case Type::Long: return QString::number(*get<int32_t>());
    case Type::Double: return numberToText(*get<double>());
    case Type::Date: {
        const QDateTime& d = *get<QDateTime>();
        if (d.time() == QTime(0, 0))
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case Type::String: return *get<QString>();
    }
    return QString();
}

QString writtenText(const Variant& v) {
    using T = Variant::Type;
    switch (v.type()) {
    case T::Empty:
    case T::Null:
        return QString();
    case T::Boolean:
        return *v.get<bool>() ? QStringLiteral("-1") : QStringLiteral("0");
    case T::Integer:
    case T::Long:
    case T::Double:
        return numberToText(v.toDouble());
    default:
        return v.toText();
    }
}

QString Variant::textOr() const { return isNull() ? QString() : toText(); }

double Variant::valueOr() const {
    return isText() ? storedNumber(*get<QString>()) : writtenValueOr();
}

double Variant::writtenValueOr() const {
    switch (type()) {
    case Type::Empty:
    case Type::Null: return 0.0;
    case Type::String: return writtenNumber(*get<QString>());
    default: return toDouble();
    }
}

int compare(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull())
        raise(err::InvalidUseOfNull);
    const bool aText = a.isText(), bText = b.isText();
    const bool aEmpty = a.isEmpty(), bEmpty = b.isEmpty();
    if (aText && bText)
        return QString::compare(*a.get<QString>(), *b.get<QString>(), Qt::CaseSensitive) < 0
                   ? -1
                   : (*a.get<QString>() == *b.get<QString>() ? 0 : 1);
    if (aEmpty && bEmpty)
        return 0;
    if (aText || bText) {
        // Empty against text is the empty text; a number against a text is the smaller.
        if (aEmpty || bEmpty) {
            const QString& t = aText ? *a.get<QString>() : *b.get<QString>();
            int c = t.isEmpty() ? 0 : 1;
            return aText ? c : -c;
        }
        return aText ? 1 : -1;
    }
    double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool equals(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull())
        return false;
    return compare(a, b) == 0;
}

bool less(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull())
        return false;
    return compare(a, b) < 0;
}

} // namespace vb
