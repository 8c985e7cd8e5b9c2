#pragma once

#include <QString>
#include <cstdint>

namespace shell {

// What the character list uses of the character sheet: its public name variable and procedures.
class FicheServices {
public:
    virtual ~FicheServices() = default;
    virtual void setNomPerso(const QString& nom) = 0;
    virtual QString nomPerso() const = 0;
    virtual void RetrouveFiche() = 0;
    virtual void ValideEquipementTous(int16_t& valeur) = 0;
};

} // namespace shell
