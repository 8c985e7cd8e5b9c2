#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace word {
class Document;
}

namespace exports {

// The sheet template of a print kind: the short one for kind 3, the full one otherwise.
QString cheminModele(const QString& dossierProgramme, int16_t TypeImpression);

// Bookmarks the Word sections write, as the templates must spell them (the portrait's is optional).
const QStringList& signetsModele();
// Where the turning and the spells-per-day values stand: tables the export deletes for characters
// without them.
constexpr int TableArmes = 4;
constexpr int TableCompetences = 6;
constexpr int TableRenvoi = 9;
constexpr int TableSorts = 10;

// What the template lacks for the export, one French line per fault; empty when it is complete. It
// adds a table at the known-spells bookmark to check that the table numbers hold, so give it a
// document opened for the check.
QStringList verifieModele(word::Document& modele);

} // namespace exports
