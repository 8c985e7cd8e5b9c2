#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace word {
class Document;
}
namespace shell {
class Application;
class Systeme;
} // namespace shell

namespace exports {

// The sections that fill the sheet document, in the order the export runs them. A section writes into
// the document and raises a run-time error when it fails; an empty one is skipped.
struct SectionsWord {
    using Section = std::function<void(word::Document&)>;
    Section identite;         // identity, abilities, level, portrait
    Section sauvegardes;      // saving throws and armour-class parts
    Section armure;           // armour and armour-class totals
    Section resistances;      // resistances, vision, attacks, initiative
    Section armes;            // weapons table
    Section competences;      // skills table
    Section dons;             // feats, languages, equipment, background, recovery
    Section descriptionDons;  // feat descriptions
    Section sortsConnus;      // known-spells table (casters only)
    Section descriptionSorts; // spell descriptions (casters only)
    Section sortsParJour;     // spells per day, ranges, caster line (casters only)
    Section renvoiCharge;     // turning, load, speeds
    Section listeJournaliere; // daily spell list
};

struct DemandeWord {
    int16_t TypeImpression = 1; // 3 takes the short template
    bool ImpSorts = false;      // the spell descriptions were asked for
    bool avecSorts = false;     // the spells-per-day grid has rows below its heading
    QString cheminResultat;     // the document to write, replaced when it exists
};

// The message of a failure once the document is open, and the file it leaves behind.
QString texteErreurAutomation(int numero, const QString& description, const QString& fichierLaisse);

// Copies the template to the result, opens it, runs the sections and the spell-heading pass, saves the
// document and opens it with the desktop. Any failure after the opening ends the export with its message:
// the document is dropped unsaved (the result file stays the template's copy) and nothing is opened.
// Returns true when the document was saved and opened.
bool exporteWord(shell::Application& app, shell::Systeme& systeme, const DemandeWord& demande,
                 const SectionsWord& sections);

// The pass that turns every "NIV:" (in capitals only) into "Niveau" in the spell-name style; a template
// without the style gets the words without it.
void passeMiseEnForme(word::Document& document);

} // namespace exports
