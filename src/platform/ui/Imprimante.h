#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// How a print job ended.
enum class FinImpression { Imprimee, Abandonnee, Echec };

// What the user is told of a job that failed.
inline QString messageEchecImpression() {
    return QStringLiteral("L'impression n'a pas pu être faite : aucune imprimante ne l'a reçue.");
}

// The printer, as the windows use it: a job is begun, receives text, and goes to the printer when it ends.
class Imprimante {
public:
    virtual ~Imprimante() = default;
    // Starts a job with the program's page settings (A4 upright, a serif font).
    virtual void commence() = 0;
    // Prints a text followed by a line break, as a print statement does; long texts run on to new pages.
    virtual void imprime(const QString& texte) = 0;
    // Ends the document: the user picks a printer, or a file, and the job goes. Abandonnee when the user
    // gave up in the print dialog, Echec when the job could not be made.
    virtual FinImpression termine() = 0;
};

// Test double: keeps the calls in order ("commence", "imprime:<text>", "termine").
class ImprimanteEnregistree : public Imprimante {
public:
    void commence() override { appels << QStringLiteral("commence"); }
    void imprime(const QString& texte) override { appels << QStringLiteral("imprime:") + texte; }
    FinImpression termine() override {
        appels << QStringLiteral("termine");
        return fin;
    }
    QStringList appels;
    FinImpression fin = FinImpression::Imprimee;
};

} // namespace ui
