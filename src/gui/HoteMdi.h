#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class QDialog;
class QMimeData;

namespace ui {
class Formulaire;
}

namespace gui {

// The main window: form windows open in it as child windows, or as modal dialogs over it. A form asks
// through its model (Show, Hide, Unload); the host answers with the right kind of window.
class HoteMdi : public QMainWindow {
    Q_OBJECT
public:
    explicit HoteMdi(QWidget* parent = nullptr);
    ~HoteMdi() override;

    QMdiArea* zone() const { return zone_; }
    // A picture behind the child windows ("" for none), centred and whole at every size, on a colour
    // (an invalid colour: the palette's window background).
    void setFond(const QString& image);
    void setCouleurFond(const QColor& couleur);
    // Files dropped on the main window: the callback gets the first local file.
    std::function<void(const QString&)> fichierDepose;
    bool depose(const QMimeData& donnees); // true when a local file was handed over

    // Registers a form and its widget (the host takes the widget). Show(false) opens it as a child,
    // Show(true) runs it modal and returns when it is hidden or unloaded.
    void enregistre(ui::Formulaire& f, QWidget* vue);
    void oublie(ui::Formulaire& f);

    QWidget* vue(const ui::Formulaire& f) const;
    QMdiSubWindow* fenetreEnfant(const ui::Formulaire& f) const;
    QDialog* dialogueModal(const ui::Formulaire& f) const;

private:
    struct Entree {
        QPointer<QWidget> vue;
        QPointer<QMdiSubWindow> enfant;
        QPointer<QDialog> modal;
        bool independante = false; // the view shown as a top-level window of its own
        int ids[5] = {0, 0, 0, 0, 0};
        // The window that frames the form when not modal: its child window, or the view itself.
        QWidget* cadre() const;
    };
    void affiche(ui::Formulaire& f, bool modal);
    void masque(ui::Formulaire& f, bool decharge);
    void retire(ui::Formulaire& f, bool vivant);
    bool eventFilter(QObject* o, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

    void peintFond();

    QMdiArea* zone_;
    std::map<ui::Formulaire*, Entree> formes_;
    QPixmap image_;
    QColor couleur_;
};

} // namespace gui
