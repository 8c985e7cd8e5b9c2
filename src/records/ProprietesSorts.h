#pragma once

#include "platform/vb/Variant.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace records {

class FicheOuverte;

// Columns of the class's row in Classe; a missing class or a Null column gives the default.
// A column of the class's row of Classe, nothing when the class has no row; read once while the rules
// database holds the same content. A column the table lacks raises.
std::optional<vb::Variant> ColonneClasse(db::Database& BaseRegles, const QString& classe, const QString& colonne);
bool EstLanceurSort(db::Database& BaseRegles, const QString& classe);
bool EstTout(db::Database& BaseRegles, const QString& classe);
bool EstLimite(db::Database& BaseRegles, const QString& classe);
QString ListeSort(db::Database& BaseRegles, const QString& classe);
int16_t ClasseNls(db::Database& BaseRegles, const QString& classe);

// The sheet's box for the class's spell ability: 0 without a row, -1 when the column is Null.
// CaracSortBonus gives the box's text itself; the two others its leading number.
vb::Variant CaracSortBonus(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe);
int16_t CaracSortNiv(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe);
int16_t CaracSortDD(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe);

// "Divin", "Profane" or empty, by exact name.
QString TypeMagieClasse(const QString& liste);
// The spell-list columns of sort, from "Air" up to "Composantes" excluded; with filtre only those named
// by nom1..nom4 (case ignored). noms ends with one empty text; returns the number of names.
int16_t ListeColonnesSort(db::Database& BaseRegles, std::vector<QString>& noms, bool filtre, const QString& nom1,
                          const QString& nom2, const QString& nom3, const QString& nom4);
// False when the spell's Shugenja entry names the element opposed to element.
bool SortElementOppose(const QString& texteClasse, const QString& element);

} // namespace records
