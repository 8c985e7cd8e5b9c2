#pragma once

#include "platform/ui/Dialogues.h"

#include <QPointer>
#include <QWidget>

namespace gui {

// Message boxes and the open-file dialog on screen.
class DialoguesQt : public ui::Dialogues {
public:
    // `titreParDefaut` is shown when a box is given no title.
    explicit DialoguesQt(QWidget* parent = nullptr, QString titreParDefaut = QString());
    void setParent(QWidget* parent) { parent_ = parent; }

    int MsgBox(const QString& texte, int style = ui::mb::OKOnly, const QString& titre = QString()) override;
    QString OuvreFichier(const ui::DemandeFichier& demande) override;

private:
    QPointer<QWidget> parent_;
    QString titreParDefaut_;
};

// The title a message box shows for the title it is given: the program's name stands in for none and for a
// window's internal name.
QString titreAffiche(const QString& titre, const QString& titreParDefaut = QString());

// "Image (*.jpg)|*.jpg|Tous (*.*)|*.*" as Qt writes it: "Image (*.jpg);;Tous (*)".
QStringList filtresQt(const QString& filtre);

} // namespace gui
