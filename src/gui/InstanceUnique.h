#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace gui {

// One copy of the program per user. A lock file in the user's runtime folder decides which copy runs, so
// two copies started at the same moment cannot both win; the winner listens on a socket beside it, and a
// later copy asks it through that socket to come to the front, then ends. A lock or socket left by a
// killed copy is taken over at once.
class InstanceUnique {
public:
    explicit InstanceUnique(QString dossier = dossierParDefaut());
    // True when another copy runs (it has been asked to come to the front). False when this copy now
    // holds the program and listens.
    bool autreCopie();
    // Runs each time a later copy asks; set by the window that comes to the front.
    std::function<void()> montre;

    QString cheminSocket() const;
    static QString dossierParDefaut();

private:
    bool demandeAuPremier();
    QString dossier_;
    std::unique_ptr<QLockFile> verrou_;
    QLocalServer serveur_;
};

} // namespace gui
