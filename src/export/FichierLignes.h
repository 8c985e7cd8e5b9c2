#pragma once

#include <QFile>
#include <QString>

namespace impression {

// The output file of the HTML page and the text stat block: created or emptied on opening, one line per
// write, UTF-8, every line ended by CR LF. A text holding line breaks gives several lines in one write.
class FichierLignes {
public:
    // Fails (error 75) when the file cannot be created.
    explicit FichierLignes(const QString& chemin);
    // Fails (error 75) when the line cannot be written.
    void ecrit(const QString& texte);
    // Fails when the text could not all reach the disk.
    void ferme();

private:
    QFile fichier_;
};

// The text with every line break as CR LF (a lone LF or CR counts as one).
QString finsDeLigneWindows(const QString& texte);

} // namespace impression
