#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ui {
class Control;
class Dialogues;
} // namespace ui

namespace shell {

// The fields of a window the user types into, as they stood when the window last showed or saved its
// record: what differs since then is an edit not saved yet.
class SaisieNotee {
public:
    explicit SaisieNotee(std::vector<const ui::Control*> champs) : champs_(std::move(champs)) {}
    void note() { notee_ = lit(); }
    bool modifiee() const { return lit() != notee_; }
    // Asks before the window goes when an edit is not saved (see demandeEnregistrement); the save counts
    // as done when it leaves nothing unsaved.
    bool accepteFermeture(ui::Dialogues& dialogues, const QString& texte, const QString& titre,
                          const std::function<void()>& enregistre);

private:
    QStringList lit() const;
    std::vector<const ui::Control*> champs_;
    QStringList notee_;
};

} // namespace shell
