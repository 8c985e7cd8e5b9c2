#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace shell {
class Application;
class Systeme;
} // namespace shell
namespace sheet {
class frmFichePerso;
}

namespace impression {

struct ChoixImpression;

// What the Word export is given: the sheet, the dialog's answers (kind 1 or 3 and the section flags), the
// result path in the sheets folder, the desktop that opens the finished document, and the spell page's
// rebuild.
struct DemandeWord {
    sheet::frmFichePerso& fiche;
    shell::Application& app;
    shell::Systeme& systeme;
    const ChoixImpression& choix;
    QString chemin;
    // The sheet's spell page rebuilt for one class, for the daily spell list.
    std::function<void(const QString& classe)> rempNbSort;
};

// Makes the Word document and opens it, reporting its own failures. Returns true when the document was
// saved and opened.
bool exporteWord(const DemandeWord& demande);

} // namespace impression
