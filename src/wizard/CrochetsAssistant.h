#pragma once

#include <cstdint>
#include <functional>

namespace wizard {

// What the ability-scores page, the random physique, the class summary and options and the creation of
// the character add to the wizard's frame. The frame runs each hook from its event, through its error
// convention; a hook left empty does nothing, so an event whose page logic is not plugged in changes nothing.
struct CrochetsAssistant {
    // Ability-scores page: recompute (0..5 one ability, 6 all) and normalise, as the page flow calls them.
    std::function<void(int16_t index)> ActualiseCarac;
    std::function<void()> ValideCarac;
    // Its controls' own events are connected by the page itself (CaracteristiquesAssistant).

    // Physique page: "&Générer".
    std::function<void()> Generer_Click;

    // Class page: a class or an option chosen.
    std::function<void()> CmbClasse_Click;
    std::function<void(int index)> CmbChoix_Click;

    // "&Suivant" once the ability page's checks pass: the editor's level history starts again.
    std::function<void()> DebutHistorique;
    // "&Suivant" once the class page's checks pass: the character is created, saved, and the wizard closes.
    std::function<void()> CreePersonnage;
};

} // namespace wizard
