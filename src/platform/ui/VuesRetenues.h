#pragma once

#include <initializer_list>
#include <vector>

namespace ui {

class Control;
class Formulaire;

// Holds the views of some controls for a piece of work (a recomputation that writes a window's controls
// several times): each grid refreshes once at the end instead of at every cell, each other control sends its
// widget only the last of the values it was given. Take it before anything that may fail, so that every way
// out releases. The release reaches every control even when one of them fails (a view that raises is logged
// and the others still hear), and raises nothing: it also runs while an error unwinds.
class VuesRetenues {
public:
    explicit VuesRetenues(const Formulaire& f); // every control of the window
    VuesRetenues(std::initializer_list<Control*> controles);
    ~VuesRetenues();
    VuesRetenues(const VuesRetenues&) = delete;
    VuesRetenues& operator=(const VuesRetenues&) = delete;

private:
    void retient(Control* c);
    std::vector<Control*> retenus_;
};

} // namespace ui
