#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace ui {
class Dialogues;
}

namespace shell {

// What the program asks of the desktop: opening an address or a file with the program the system
// associates with it.
class Systeme {
public:
    virtual ~Systeme() = default;
    // `echec` runs when the desktop has no program to open it with or its opener fails: at once, or once the
    // desktop has answered.
    virtual void ouvre(const QString& adresse, std::function<void()> echec) = 0;
};

// Records the requests instead of acting on them.
class SystemeEnregistre : public Systeme {
public:
    void ouvre(const QString& adresse, std::function<void()> echec) override {
        ouvertures.push_back(adresse);
        if (!ouvrira && echec) echec();
    }
    std::vector<QString> ouvertures;
    bool ouvrira = true; // false: a desktop without a browser
};

// Open an address in the browser, or a file with its program; when the desktop starts nothing, the user is
// told so in a box titled `titre` instead of nothing happening.
void ouvreAdresse(Systeme& systeme, ui::Dialogues& boites, const QString& titre, const QString& adresse);
void ouvreFichier(Systeme& systeme, ui::Dialogues& boites, const QString& titre, const QString& chemin);

// The maker's web site, shown in the about box and opened by the site link and the update check.
QString adresseSite();

} // namespace shell
