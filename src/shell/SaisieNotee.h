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

// Whether a window holds edits not saved yet, the one test every window with edits makes before it goes.
// The controls the user edits (text boxes, combo boxes, check boxes, list boxes and grids) are read as
// they stood when the window last showed or saved its record: what differs since then is unsaved. A
// window whose change handlers switch it to editing marks it too, so that an edit the controls cannot
// tell apart (a click that starts editing, a value typed back to what it was) still counts.
class SaisieNotee {
public:
    explicit SaisieNotee(std::vector<const ui::Control*> champs) : champs_(std::move(champs)) {}
    // The record as shown is saved, or was just loaded.
    void note() {
        notee_ = lit();
        marquee_ = false;
    }
    // That control as shown is stored now (a rename written at once), the other edits still waiting.
    void note(const ui::Control& champ);
    void marque() { marquee_ = true; }
    bool modifiee() const { return marquee_ || lit() != notee_; }
    // Asks before the window goes when an edit is not saved: "Les modifications <duQuoi> ne sont pas
    // enregistrées" (see demandeEnregistrement). Oui runs `enregistre`, which counts as done when it
    // returns true and leaves nothing unsaved; Non lets the window go with its edits, which stay unsaved
    // for as long as it stays. True to go on.
    bool accepteFermeture(ui::Dialogues& dialogues, const QString& duQuoi, const QString& titre,
                          const std::function<bool()>& enregistre);

private:
    std::vector<QStringList> lit() const;
    static QStringList lit(const ui::Control& c);
    std::vector<const ui::Control*> champs_;
    std::vector<QStringList> notee_; // one entry per control
    bool marquee_ = false;
};

} // namespace shell
