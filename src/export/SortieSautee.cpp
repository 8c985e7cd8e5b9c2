#include "export/SortieSautee.h"

#include "export/FichierLignes.h"
#include "shell/ConventionErreurs.h"

namespace impression {

void SortieSautee::ligne(const std::function<QString()>& texte) {
    shell::essaie(app_, [&] { fichier_.ecrit(texte()); });
}

bool SortieSautee::essaie(const std::function<void()>& instruction) {
    return shell::essaie(app_, instruction);
}

} // namespace impression
