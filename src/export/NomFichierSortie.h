#pragma once

#include <QString>

namespace impression {

// A file name made from a character's name that stays a plain name of the sheets folder: the characters
// no file name may hold (\ / : * ? " < > | and control characters) become "_", a reserved device name
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, whatever follows a dot) gets "_" after it, and an empty name or one
// that begins with a dot gets "_" before it.
QString nomFichierSur(const QString& nom);

// The export's path: the sheets folder of dossierDonnees, the safe name, the extension (".html"...).
// Fails (error 75) when the path would not lie directly inside the sheets folder.
QString cheminSortie(const QString& dossierDonnees, const QString& nom, const QString& extension);

} // namespace impression
