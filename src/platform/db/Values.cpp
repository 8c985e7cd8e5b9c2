#include "platform/db/Internal.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace db::detail {

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QByteArray dateText(const QDateTime& d) { return d.toString(dateFormat).toUtf8(); }

bool sameWord(const QString& t, const char* word) { return t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// The number a value stands for when written to a numeric field; a text goes through the locale conversion.
double numberOf(const vb::Variant& v, int refusal) {
    switch (v.type()) {
    case vb::Variant::Type::String:
        try {
            return vb::toNumberLocale(*v.get<QString>());
        } catch (const vb::Error&) {
            raise(refusal);
        }
    case vb::Variant::Type::Date: return vb::toOleDate(*v.get<QDateTime>());
    default: return v.toDouble();
    }
}

bool booleanOf(const vb::Variant& v, int refusal) {
    if (v.isText()) {
        const QString t = v.get<QString>()->trimmed();
        if (sameWord(t, "Vrai") || sameWord(t, "True"))
            return true;
        if (sameWord(t, "Faux") || sameWord(t, "False"))
            return false;
    }
    return numberOf(v, refusal) != 0.0;
}

Raw stored(const Column& c, const vb::Variant& v, bool key) {
    if (v.isNull() || v.isEmpty())
        return Raw{};
    const int refusal = key ? err::CriteriaMismatch : err::DataTypeConversion;
    switch (c.type) {
    case FieldType::Boolean: return Raw{int64_t(booleanOf(v, refusal) ? -1 : 0)};
    case FieldType::Byte: {
        const int32_t n = vb::roundToLong(numberOf(v, refusal));
        if (n < 0 || n > 255)
            vb::raise(vb::err::Overflow);
        return Raw{int64_t(n)};
    }
    case FieldType::Integer: return Raw{int64_t(vb::roundToInteger(numberOf(v, refusal)))};
    case FieldType::Long: return Raw{int64_t(vb::roundToLong(numberOf(v, refusal)))};
    case FieldType::Double: return Raw{numberOf(v, refusal)};
    case FieldType::Date: {
        if (const auto* d = v.get<QDateTime>())
            return Raw{dateText(*d)};
        if (v.isText()) {
            try {
                return Raw{dateText(v.toDate())};
            } catch (const vb::Error&) {
                raise(refusal);
            }
        }
        return Raw{dateText(vb::fromOleDate(v.toDouble()))};
    }
    case FieldType::Text: {
        const QString t = v.toText();
        if (!key && t.size() > c.size)
            raise(err::FieldTooSmall);
        return Raw{t.toUtf8()};
    }
    case FieldType::Memo: return Raw{v.toText().toUtf8()};
    }
    return Raw{};
}

vb::Variant wholeNumber(int64_t n, bool small) {
    if (small && n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max())
        return vb::Variant(int16_t(n));
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return vb::Variant(int32_t(n));
    return vb::Variant(double(n));
}

QString textOf(const Raw& r) {
    if (const auto* i = std::get_if<int64_t>(&r.v))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&r.v))
        return QString::number(*d, 'g', 15);
    return QString::fromUtf8(std::get<QByteArray>(r.v));
}

} // namespace

FieldType typeOfDeclared(const QString& declared, int* size) {
    QString t = declared.trimmed().toUpper();
    int n = -1;
    const int open = t.indexOf(QLatin1Char('('));
    if (open >= 0) {
        bool ok = false;
        n = t.mid(open + 1, t.indexOf(QLatin1Char(')'), open) - open - 1).section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
        if (!ok)
            n = -1;
        t = t.left(open).trimmed();
    }
    FieldType type;
    if (t == QLatin1String("BOOLEAN") || t == QLatin1String("BOOL") || t == QLatin1String("BIT") ||
        t == QLatin1String("YESNO") || t == QLatin1String("LOGICAL"))
        type = FieldType::Boolean;
    else if (t == QLatin1String("BYTE") || t == QLatin1String("TINYINT"))
        type = FieldType::Byte;
    else if (t == QLatin1String("SMALLINT") || t == QLatin1String("SHORT"))
        type = FieldType::Integer;
    else if (t == QLatin1String("DATETIME") || t == QLatin1String("DATE") || t == QLatin1String("TIMESTAMP") ||
             t == QLatin1String("TIME"))
        type = FieldType::Date;
    else if (t == QLatin1String("LONGTEXT") || t == QLatin1String("MEMO") || t == QLatin1String("CLOB") ||
             t == QLatin1String("NOTE") || t.isEmpty())
        type = FieldType::Memo;
    else if (t.contains(QLatin1String("INT")) || t == QLatin1String("LONG"))
        type = FieldType::Long;
    else if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")))
        type = FieldType::Text;
    else
        type = FieldType::Double; // DOUBLE, REAL, FLOAT, NUMERIC...
    if (size)
        *size = fixedSize(type, n > 0 ? n : 255);
    return type;
}

int fixedSize(FieldType t, int textSize) {
    switch (t) {
    case FieldType::Boolean:
    case FieldType::Byte: return 1;
    case FieldType::Integer: return 2;
    case FieldType::Long: return 4;
    case FieldType::Double:
    case FieldType::Date: return 8;
    case FieldType::Text: return textSize;
    case FieldType::Memo: return 0;
    }
    return 0;
}

QString declaredOf(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Byte: return QStringLiteral("BYTE");
    case FieldType::Integer: return QStringLiteral("SMALLINT");
    case FieldType::Long: return QStringLiteral("INTEGER");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Date: return QStringLiteral("DATETIME");
    case FieldType::Text: {
        const int n = f.size <= 0 ? 50 : f.size;
        if (n > 255)
            raise(err::InvalidArgument);
        return QStringLiteral("VARCHAR(%1)").arg(n);
    }
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    }
    return QString();
}

Raw toStored(const Column& c, const vb::Variant& v) { return stored(c, v, false); }
Raw keyToStored(const Column& c, const vb::Variant& v) { return stored(c, v, true); }

vb::Variant fromStored(FieldType t, const Raw& r) {
    if (r.isNull())
        return vb::Variant::null();
    const auto* i = std::get_if<int64_t>(&r.v);
    const auto* d = std::get_if<double>(&r.v);
    const auto* s = std::get_if<QByteArray>(&r.v);
    switch (t) {
    case FieldType::Boolean:
        if (i)
            return vb::Variant(*i != 0);
        if (d)
            return vb::Variant(*d != 0.0);
        {
            const QString text = QString::fromUtf8(*s).trimmed();
            if (sameWord(text, "Vrai") || sameWord(text, "True"))
                return vb::Variant(true);
            if (sameWord(text, "Faux") || sameWord(text, "False"))
                return vb::Variant(false);
            return vb::Variant(QString::fromUtf8(*s));
        }
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const bool small = t != FieldType::Long;
        if (i)
            return wholeNumber(*i, small);
        if (d) {
            if (std::nearbyint(*d) == *d && std::fabs(*d) < 9e15)
                return wholeNumber(int64_t(*d), small);
            return vb::Variant(*d);
        }
        return vb::Variant(QString::fromUtf8(*s));
    }
    case FieldType::Double:
        if (i)
            return vb::Variant(double(*i));
        if (d)
            return vb::Variant(*d);
        return vb::Variant(QString::fromUtf8(*s));
    case FieldType::Date:
        if (s) {
            const QString text = QString::fromUtf8(*s);
            for (const auto* fmt : {u"yyyy-MM-dd hh:mm:ss", u"yyyy-MM-dd", u"yyyy-MM-ddThh:mm:ss"}) {
                QDateTime dt = QDateTime::fromString(text, QString::fromUtf16(fmt));
                if (dt.isValid())
                    return vb::Variant(dt);
            }
            return vb::Variant(text);
        }
        return vb::Variant(vb::fromOleDate(i ? double(*i) : *d));
    case FieldType::Text:
    case FieldType::Memo: return vb::Variant(textOf(r));
    }
    return vb::Variant::null();
}

vb::Variant fromStorage(const Raw& r) {
    if (r.isNull())
        return vb::Variant::null();
    if (const auto* i = std::get_if<int64_t>(&r.v))
        return wholeNumber(*i, false);
    if (const auto* d = std::get_if<double>(&r.v))
        return vb::Variant(*d);
    return vb::Variant(QString::fromUtf8(std::get<QByteArray>(r.v)));
}

Raw rawFromColumn(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return Raw{int64_t(sqlite3_column_int64(st, col))};
    case SQLITE_FLOAT: return Raw{sqlite3_column_double(st, col)};
    case SQLITE_NULL: return Raw{};
    default: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, col));
        const int n = sqlite3_column_bytes(st, col);
        return Raw{QByteArray(p ? p : "", n)};
    }
    }
}

vb::Variant variantFromColumn(sqlite3_stmt* st, int col, const FieldType* type) {
    // The common cases of what lists show go straight from the engine's buffer: Null, texts read as texts,
    // whole numbers read as numbers.
    const int storage = sqlite3_column_type(st, col);
    if (storage == SQLITE_NULL)
        return vb::Variant::null();
    const bool text = !type || *type == FieldType::Text || *type == FieldType::Memo;
    if (storage == SQLITE_TEXT && text) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return vb::Variant(QString::fromUtf8(p, sqlite3_column_bytes(st, col)));
    }
    if (storage == SQLITE_INTEGER && type &&
        (*type == FieldType::Byte || *type == FieldType::Integer || *type == FieldType::Long))
        return wholeNumber(sqlite3_column_int64(st, col), *type != FieldType::Long);
    const Raw r = rawFromColumn(st, col);
    return type ? fromStored(*type, r) : fromStorage(r);
}

void bindRaw(sqlite3_stmt* st, int pos, const Raw& r) {
    if (const auto* i = std::get_if<int64_t>(&r.v))
        sqlite3_bind_int64(st, pos, *i);
    else if (const auto* d = std::get_if<double>(&r.v))
        sqlite3_bind_double(st, pos, *d);
    else if (const auto* s = std::get_if<QByteArray>(&r.v))
        sqlite3_bind_text(st, pos, s->constData(), int(s->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, pos);
}

void bindParameters(sqlite3_stmt* st, const std::vector<vb::Variant>& params) {
    const int expected = sqlite3_bind_parameter_count(st);
    if (int(params.size()) < expected)
        raise(err::TooFewParameters, QStringLiteral("%1 attendu(s)").arg(expected));
    if (int(params.size()) > expected)
        raise(err::InvalidArgument);
    for (int i = 0; i < expected; ++i)
        bindVariant(st, i + 1, params[size_t(i)]);
}

void bindVariant(sqlite3_stmt* st, int pos, const vb::Variant& v) {
    switch (v.type()) {
    case vb::Variant::Type::Empty:
    case vb::Variant::Type::Null: sqlite3_bind_null(st, pos); break;
    case vb::Variant::Type::Boolean: sqlite3_bind_int(st, pos, *v.get<bool>() ? -1 : 0); break;
    case vb::Variant::Type::Integer: sqlite3_bind_int(st, pos, *v.get<int16_t>()); break;
    case vb::Variant::Type::Long: sqlite3_bind_int(st, pos, *v.get<int32_t>()); break;
    case vb::Variant::Type::Double: sqlite3_bind_double(st, pos, *v.get<double>()); break;
    case vb::Variant::Type::Date: {
        const QByteArray t = dateText(*v.get<QDateTime>());
        sqlite3_bind_text(st, pos, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    case vb::Variant::Type::String: {
        const QByteArray t = v.get<QString>()->toUtf8();
        sqlite3_bind_text(st, pos, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

} // namespace db::detail
