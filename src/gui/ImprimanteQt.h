#pragma once

#include "platform/ui/Imprimante.h"

#include <QString>

namespace gui {

// Prints on the system's default printer, or into a PDF file when given its path.
class ImprimanteQt : public ui::Imprimante {
public:
    explicit ImprimanteQt(QString fichierPdf = QString()) : fichierPdf_(std::move(fichierPdf)) {}
    void commence() override;
    void imprime(const QString& texte) override;
    bool termine() override;

private:
    QString fichierPdf_;
    QString texte_;
    bool enCours_ = false;
};

} // namespace gui
