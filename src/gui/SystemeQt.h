#pragma once

#include "shell/Systeme.h"

#include <QObject>

class QProcess;

namespace gui {

// Opens addresses and files with the desktop's associated program, through the desktop's opener
// (xdg-open), whose answer is waited for without blocking: an opener that finds no program says so by its
// exit code. Without an opener, Qt's own way is tried.
class SystemeQt : public shell::Systeme {
public:
    SystemeQt();
    explicit SystemeQt(QString ouvreur); // the opener's path; empty: none
    ~SystemeQt() override;
    void ouvre(const QString& adresse, std::function<void()> echec) override;
    // Whether an opener has not answered yet.
    bool enAttente() const;

private:
    QString ouvreur_;
    QObject processus_; // the openers not finished yet
};

} // namespace gui
