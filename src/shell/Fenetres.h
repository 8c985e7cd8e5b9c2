#pragma once

#include "platform/ui/Formulaire.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ui {
class Dialogues;
}

namespace shell {

// A window of the program: a form model with the load and unload the run-time calls.
class Fenetre : public ui::Formulaire {
public:
    using ui::Formulaire::Formulaire;
    virtual void Form_Load() {}
    // Runs before the window goes; setting annule to non-zero keeps it.
    virtual void Form_Unload(int& annule) {}
    // Asked before the program ends or the characters database changes under the window. A window with
    // unsaved edits asks the user (see demandeEnregistrement); false keeps everything open.
    virtual bool accepteFermeture() { return true; }
};

// The question of a window whose edits are not saved, "Oui" / "Non" / "Annuler": Oui runs `enregistre`
// and goes on only when the save went through; Non drops the edits; Annuler stays. True to go on.
bool demandeEnregistrement(ui::Dialogues& dialogues, const QString& texte, const QString& titre,
                           const std::function<bool()>& enregistre);
// Its text, for the record named: "du personnage Bob", "de la race Elfe".
QString texteModificationsNonEnregistrees(const QString& duQuoi);

// The loaded windows, each at most once. A window is created (and its Form_Load run) the first time it is
// asked for, and destroyed when it unloads; the view builds and drops its widget on `chargee`/`dechargee`.
class Fenetres {
public:
    using Fabrique = std::function<std::unique_ptr<Fenetre>()>;

    ~Fenetres();

    // Makes a window available by name; a window whose subsystem is not built has no factory.
    // `enregistree` tells the windows already loaded (the main window's menu) that it now exists.
    void enregistre(const QString& nom, Fabrique fabrique);
    bool disponible(const QString& nom) const;

    // A public variable a caller sets before showing a window ("Origine", "ModeParcours"). The window's
    // own subsystem, which the shell cannot see, registers how to set it; ecritVariable returns false when
    // no such variable is registered (its window is not built), and sets nothing then.
    using Affectation = std::function<void(const vb::Variant&)>;
    void enregistreVariable(const QString& fenetre, const QString& variable, Affectation affectation);
    bool ecritVariable(const QString& fenetre, const QString& variable, const vb::Variant& valeur);

    // The window, loaded when it is not (its Form_Load runs then). A window without factory raises.
    Fenetre& charge(const QString& nom);
    template <class T> T& charge(const QString& nom) { return dynamic_cast<T&>(charge(nom)); }
    // The loaded window of that name (case ignored), or none.
    Fenetre* trouve(const QString& nom) const;
    template <class T> T* trouve(const QString& nom) const { return dynamic_cast<T*>(trouve(nom)); }
    // Position in the loaded windows, or -1.
    int position(const QString& nom) const;
    // Unloads a loaded window: Form_Unload, then the view drops it, then it is destroyed. Returns false
    // when the window kept itself. A window may unload itself from one of its own events: it is destroyed
    // only once the event has returned (see ramasse).
    bool decharge(const QString& nom);
    // Destroys the windows unloaded since the last call; the view calls it when no event is running.
    void ramasse();

    std::vector<Fenetre*> chargees() const;

    ui::Signal<Fenetre&> chargee, dechargee;
    ui::Signal<const QString&> enregistree;

private:
    struct Entree {
        QString nom;
        Fabrique fabrique;
        std::unique_ptr<Fenetre> fenetre;
        int idUnload = 0;
    };
    Entree* entree(const QString& nom);
    const Entree* entree(const QString& nom) const;
    std::vector<Entree> entrees_;
    std::vector<std::pair<QString, Affectation>> variables_; // "fenetre.variable", in lower case
    std::vector<Fenetre*> ordre_;                            // load order
    std::vector<std::unique_ptr<Fenetre>> aDetruire_;
};

} // namespace shell
