#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace sheet {

class frmFichePerso;

// One line of the special-abilities text being appended piece by piece, each piece a statement of its own:
// a piece that fails is left out and the pieces before it stay. A line that got anything is ended when it
// goes out of scope, so that a line cut short never runs into the next one.
class LigneEnCours {
public:
    explicit LigneEnCours(frmFichePerso& f);
    ~LigneEnCours();
    LigneEnCours(const LigneEnCours&) = delete;
    LigneEnCours& operator=(const LigneEnCours&) = delete;

    // Appends what morceau gives; false when it failed.
    bool ajoute(const std::function<QString()>& morceau);
    // Runs a statement of the line that appends nothing; false when it failed.
    bool fait(const std::function<void()>& instruction);

private:
    frmFichePerso& f_;
    qsizetype debut_;
};

// A whole line in one statement: nothing of it is written when its value fails. An empty value still gives
// the label its line end.
void AjouteLigneEntiere(frmFichePerso& f, const QString& label, const std::function<QString()>& valeur,
                        const QString& suite = {});

// A whole line made of these pieces.
void AjouteMorceaux(frmFichePerso& f, std::initializer_list<std::function<QString()>> morceaux);

} // namespace sheet
