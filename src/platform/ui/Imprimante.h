#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The printer, as the windows use it: a job is begun, receives text, and goes to the printer when it ends.
class Imprimante {
public:
    virtual ~Imprimante() = default;
    // Starts a job with the program's page settings (default printer, A4 upright, a serif font).
    virtual void commence() = 0;
    // Prints a text followed by a line break, as a print statement does; long texts run on to new pages.
    virtual void imprime(const QString& texte) = 0;
    // Ends the document and sends the job; false when no printer took it.
    virtual bool termine() = 0;
};

// Test double: keeps the calls in order ("commence", "imprime:<text>", "termine").
class ImprimanteEnregistree : public Imprimante {
public:
    void commence() override { appels << QStringLiteral("commence"); }
    void imprime(const QString& texte) override { appels << QStringLiteral("imprime:") + texte; }
    bool termine() override {
        appels << QStringLiteral("termine");
        return reussit;
    }
    QStringList appels;
    bool reussit = true;
};

} // namespace ui
