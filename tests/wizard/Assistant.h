#pragma once

#include "editor/Editeur.h"
#include "support/EspionFocus.h"
#include "wizard/frmAssistant.h"

#include <QStringList>

namespace testassistant {

using testediteur::s;

// The editor's fixture with the rules the wizard reads: races at the edges of the race filter, classes
// with their kinds and alignments, deities, titles, languages and the physique lists.
class Assistant : public testediteur::Editeur {
protected:
    void SetUp() override;

    // The editor shown, then the wizard, as the main menu opens them.
    wizard::frmAssistant& ouvreAssistant();
    // The same, with the monsters shown and a race and template chosen on the identity page.
    wizard::frmAssistant& ouvreMonstre(const QString& race, const QString& archetype = {});
    // One column of the editor's level grid, its data rows in order.
    QStringList colonne(int c);
    // The entries of a combo box, in order.
    static QStringList entrees(const ui::ComboBox& c);
    // The texts of the message boxes shown so far, then forgets them.
    QStringList messages();
    // Ability fields as the ability page leaves them: base and modified scores 10 to 15, nothing left.
    static void caracteristiquesValides(wizard::frmAssistant& a);
    // From the identity page to the class page, every page passing its checks.
    void versPageClasse(wizard::frmAssistant& a, const QString& nom = s(u"Kord"));
    // Chooses an entry of a list as the user does.
    static void selectionne(ui::ComboBox& c, const QString& texte);
    // A picture file of the program's Images folder with that natural size in pixels.
    void image(const QString& nom, int largeur, int hauteur);
};

} // namespace testassistant
