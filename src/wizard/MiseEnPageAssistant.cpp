// The wizard's layout: the tab control, the description texts and the buttons follow the window by fixed
// margins; the race and deity pictures fit their boxes.
#include "wizard/frmAssistant.h"

#include "platform/ui/Couleurs.h"
#include "shell/Aides.h"
#include "shell/Application.h"

#include <algorithm>

namespace wizard {

namespace {
// Sizes never fall below one twip, whatever the window's size.
int auMoins1(int x) {
    return std::max(x, 1);
}
} // namespace

void frmAssistant::Form_Resize() {
    const int W = Width, H = Height;
    fldstrDescriptionRacesArch.setHeight(auMoins1(H - 1700));
    fldstrDescriptionRacesArch.setWidth(auMoins1(W - 6800));
    fldstrDescriptionCarac.setHeight(auMoins1(H - 1500));
    fldstrDescriptionCarac.setWidth(auMoins1(W - 5050));
    fldstrDescriptionPhysique.setHeight(auMoins1(H - 1500));
    fldstrDescriptionPhysique.setWidth(auMoins1(W - 5050));
    fldstrDescriptionClasse.setHeight(auMoins1(H - 2145));
    fldstrDescriptionClasse.setWidth(auMoins1(W - 520));
    SSTab1.setHeight(auMoins1(H - 1000));
    SSTab1.setWidth(auMoins1(W - 345));
    btnSuivant.setTop(auMoins1(H - 860));
    btnSuivant.setLeft(auMoins1(W - 1280));
    Command1.setTop(auMoins1(H - 860));
    Command1.setLeft(auMoins1(W - 2505));
    if (SSTab1.Tab() == page::Identite)
        AfficheImageRace();
    else if (SSTab1.Tab() == page::Physique)
        AfficheImageDieu();
}

void frmAssistant::AfficheImageRace() {
    afficheImage(ImageRace, CmbRace.Text(), {120, 3640, 6000, auMoins1(Height - 4770)});
}

void frmAssistant::AfficheImageDieu() {
    afficheImage(ImageDieu, CmbDieu.Text(), {120, 5400, 3500, auMoins1(Height - 6635)});
}

// Each fit starts again from the box's fixed rectangle, so successive fits never drift.
void frmAssistant::afficheImage(ui::PictureBox& boite, const QString& nom, const Rectangle& cadre) {
    boite.setVisible(false);
    boite.Move(cadre.gauche, cadre.haut, cadre.largeur, cadre.hauteur);
    QString chemin = nom;
    if (nom.isEmpty() || !shell::TrouveImage(app_, chemin)) {
        boite.setPicture(QString());
    } else {
        ImageInvisible.setPicture(chemin);
        boite.setPicture(chemin);
        const QSize naturelle = ImageInvisible.tailleNaturelle();
        const Rectangle r =
            ajusteImage(cadre, naturelle.width() * ui::TwipsParPixel, naturelle.height() * ui::TwipsParPixel);
        boite.Move(r.gauche, r.haut, r.largeur, r.hauteur);
    }
    boite.setVisible(true);
}

} // namespace wizard
