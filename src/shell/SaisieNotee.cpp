#include "shell/SaisieNotee.h"

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {

QStringList SaisieNotee::lit() const {
    QStringList valeurs;
    for (const ui::Control* c : champs_) {
        if (auto* t = dynamic_cast<const ui::TextBox*>(c))
            valeurs << t->Text();
        else if (auto* cb = dynamic_cast<const ui::ComboBox*>(c))
            valeurs << cb->Text();
        else if (auto* k = dynamic_cast<const ui::CheckBox*>(c))
            valeurs << QString::number(k->Value());
    }
    return valeurs;
}

bool SaisieNotee::accepteFermeture(ui::Dialogues& dialogues, const QString& texte, const QString& titre,
                                   const std::function<void()>& enregistre) {
    if (!modifiee()) return true;
    return demandeEnregistrement(dialogues, texte, titre, [&] {
        enregistre();
        return !modifiee();
    });
}

} // namespace shell
