#pragma once

#include <QHash>
#include <QString>
#include <memory>

namespace ui {

// The names a view shows for keys the program compares and stores: the control keeps the key, the user reads
// the label. Keys and labels match without regard to case, as the rules' keys do.
class Libelles {
public:
    void ajoute(const QString& cle, const QString& libelle);
    // The label of a key, of a key followed by blanks and a level ("Duskblade  3" shows "Lame
    // crépusculaire 3"), or of a key followed by a bracketed weapon line ("Affutage[Dague]" shows
    // "Affûtage[Dague]"); else the text itself.
    QString affiche(const QString& texte) const;
    // The key a label stands for, or the text itself when it is no label (a key, or a user's typing).
    QString cle(const QString& texte) const;

private:
    QHash<QString, QString> parCle_, parLibelle_;
};

using LibellesPartages = std::shared_ptr<const Libelles>;

// Shown text through an optional set of labels.
inline QString affiche(const LibellesPartages& l, const QString& cle) {
    return l ? l->affiche(cle) : cle;
}
inline QString cle(const LibellesPartages& l, const QString& texte) {
    return l ? l->cle(texte) : texte;
}

} // namespace ui
