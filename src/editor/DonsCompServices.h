#pragma once

#include <cstdint>

namespace editor {

// What the editor's level grid gives the level-up dialog before showing it: the class level of the row,
// the row (the character level), and whether the creation wizard opened it. The dialog reads the rest of
// the editor itself and writes its answer into the grid's current row.
class DonsCompServices {
public:
    virtual ~DonsCompServices() = default;
    virtual void setEntrees(int16_t Niveau, int16_t NiveauGlobal, int16_t bCreation) = 0;
};

} // namespace editor
