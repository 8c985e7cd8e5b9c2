#pragma once

#include "platform/ui/Imprimante.h"

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace gui {

// Where a job goes: the user picks a printer or a PDF file in the system's print dialog, which may be
// replaced (tests). False when the user gave up.
using ChoixImprimante = std::function<bool(QPrinter& imprimante, QWidget* parent)>;
bool dialogueImpression(QPrinter& imprimante, QWidget* parent);

// Prints through the print dialog, so that a machine without a printer can still print into a file.
class ImprimanteQt : public ui::Imprimante {
public:
    explicit ImprimanteQt(ChoixImprimante choix = dialogueImpression) : choix_(std::move(choix)) {}
    void commence() override;
    void imprime(const QString& texte) override;
    ui::FinImpression termine() override;

private:
    ChoixImprimante choix_;
    QString texte_;
    bool enCours_ = false;
};

} // namespace gui
