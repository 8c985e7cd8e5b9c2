#pragma once

#include "editor/Editeur.h"
#include "levelup/frmDonsComp.h"
#include "shell/FicheServices.h"

#include <QStringList>
#include <utility>
#include <vector>

inline void PrintTo(const QString& t, std::ostream* os) {
    *os << '"' << t.toStdString() << '"';
}

namespace testniveau {

using testediteur::s;

// What the stand-in sheet shows once it has recomputed a saved character.
struct EtatFiche {
    QStringList enregistres;                   // characters the sheet can load
    std::vector<std::pair<QString, int>> dons; // feat and level, as the sheet's feat grid lists them
    QString totalInt = QStringLiteral("12");
    int calculs = 0;
};

// Stands in for the character sheet: the grids and the field the dialog reads, and a recomputation that
// closes the sheet when the character was never saved, as the sheet does.
class FicheFictive : public shell::Fenetre, public shell::FicheServices {
public:
    explicit FicheFictive(EtatFiche& etat);
    void setNomPerso(const QString& nom) override { NomPerso = nom; }
    QString nomPerso() const override { return NomPerso; }
    void RetrouveFiche() override;
    void ValideEquipementTous(int16_t&) override {}

    QString NomPerso;
    ui::Grille& vsDon;
    ui::Grille& vsCapacitePerso;
    ui::TextBox& fldnTotalInt;

private:
    EtatFiche& etat_;
};

// The editor's fixture with the rules the dialog reads: races, classes with their skill points, skills
// with a column per class, racial skills, and a saved character "Bob" (Humain) to open the dialog on.
class DonsComp : public testediteur::Editeur {
protected:
    void SetUp() override;

    // A stored level row of Bob: class, class level, Intelligence column, ranks text.
    void niveauBob(int niv, const QString& classe, int niveauClasse, int intel = 0,
                   const QString& rangs = QString());
    // Loads Bob into the editor.
    editor::frmGestPerso& editeurBob();
    // Opens the dialog on a row of the level grid and runs its deferred set-up; none when it closed.
    levelup::frmDonsComp* ouvreNiveau(int ligne);
    // The same, for a set-up that must run through without any message.
    levelup::frmDonsComp* ouvreSansMessage(int ligne);
    // The skill slot showing that skill number, or -1.
    static int emplacement(const levelup::frmDonsComp& d, int numero);
    // Presses a slot's right (+1) or left (-1) arrow n times.
    static void presse(levelup::frmDonsComp& d, int i, int sens, int fois = 1);

    EtatFiche fiche;
};

} // namespace testniveau
