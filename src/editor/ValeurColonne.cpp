#include "editor/ValeurColonne.h"

#include "platform/vb/Conversions.h"

#include <cmath>

namespace editor {

std::optional<QString> RefusEntier(double x, double bas, double haut) {
    if (std::floor(x) == x && x >= bas && x <= haut) return std::nullopt;
    return QStringLiteral("doit être un nombre entier compris entre %1 et %2")
        .arg(QString::number(bas, 'f', 0), QString::number(haut, 'f', 0));
}

std::optional<std::pair<double, double>> BornesEntieres(const db::FieldDef& champ) {
    switch (champ.type) {
    case db::FieldType::Byte:
        return std::pair{0.0, 255.0};
    case db::FieldType::Integer:
        return std::pair{-32768.0, 32767.0};
    case db::FieldType::Long:
        return std::pair{-2147483648.0, 2147483647.0};
    default:
        return std::nullopt;
    }
}

std::optional<QString> RefusPhysique(const QString& colonne, double haut, double x) {
    const bool age = colonne.compare(QStringLiteral("Age"), Qt::CaseInsensitive) == 0;
    if (!age && colonne.compare(QStringLiteral("taille"), Qt::CaseInsensitive) != 0 &&
        colonne.compare(QStringLiteral("poids"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return RefusEntier(x, age ? 0 : 1, haut);
}

std::optional<QString> RefusColonne(const db::FieldDef& champ, const vb::Variant& valeur) {
    if (valeur.isNull() || valeur.isEmpty()) {
        if (champ.required) return QStringLiteral("ne peut rester vide");
        return std::nullopt;
    }
    switch (champ.type) {
    case db::FieldType::Text: {
        const QString t = valeur.toText();
        if (t.size() > champ.size) return QStringLiteral("ne peut dépasser %1 caractères").arg(champ.size);
        return std::nullopt;
    }
    case db::FieldType::Memo:
    case db::FieldType::Boolean:
    case db::FieldType::Date:
        return std::nullopt;
    default:
        break;
    }
    double x = 0;
    if (valeur.isText()) {
        const QString t = valeur.toText();
        if (!vb::isNumericLocale(t)) return QStringLiteral("doit être une valeur numérique");
        x = vb::toNumberLocale(t);
    } else {
        x = valeur.toDouble();
    }
    if (const auto bornes = BornesEntieres(champ)) return RefusEntier(x, bornes->first, bornes->second);
    if (!std::isfinite(x)) return QStringLiteral("doit être une valeur numérique");
    return std::nullopt;
}

} // namespace editor
