#pragma once

#include "shell/ListePersonnages.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace db {
class Database;
}
namespace shell {
class Application;
}

namespace tools {

// A characters database chosen as the source of an import. The file itself is never written: it is copied
// into a temporary folder, and the copy is opened, checked and brought to the current schema.
class SourceImport {
public:
    // Raises vb::Error with a French description (naming the chosen file) when the file cannot be copied or
    // opened, is not a characters database, or cannot be upgraded or listed.
    static std::unique_ptr<SourceImport> ouvre(shell::Application& app, const QString& chemin);
    ~SourceImport();

    db::Database& base() { return *base_; }
    const QString& chemin() const { return chemin_; }
    // The characters the window offers, read from the upgraded copy.
    const std::vector<shell::ResumePersonnage>& personnages() const { return personnages_; }

private:
    SourceImport() = default;
    QString chemin_;
    QTemporaryDir dossier_;
    std::unique_ptr<db::Database> base_;
    std::vector<shell::ResumePersonnage> personnages_;
};

// The longest character name the databases hold.
constexpr int TailleNomPersonnage = 50;

// Copies one character from the source into the current database under a new name, as one unit of work:
// its Personnage row and its feats, levels, known and prepared spells, and its equipment lines when
// avecObjets. Fields are matched by name; a Null source value is not written, so the new row keeps the
// field's default. On failure nothing of the character is written and the error travels on.
void copiePersonnage(db::Database& source, db::Database& cible, const QString& nomSource,
                     const QString& nouveauNom, bool avecObjets);

} // namespace tools
