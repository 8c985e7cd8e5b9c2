#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace shell {
class Application;
}
namespace vb {
class RandomSource;
}
namespace db {
class Database;
}

namespace wizard {

// Point-buy cost of one base score: 15 to 20 by the table, any other score costs score - 8 (so a low score
// gives points back).
int32_t PointCarac(int32_t score);

// A number of the ability page: whole in the system's format or with "." as the point, so that the page
// reads back the budget and points left it wrote ("30,5" under a decimal comma); other texts keep their
// leading number.
double NombreCaracteristiques(const QString& texte);

// One ability rolled as four six-sided dice, the lowest dropped (four draws).
int16_t QuatreDesSix(vb::RandomSource& rnd);

// The ability-scores page of the creation wizard: the six abilities (base, modified and modifier), the
// point budget, the five generation methods, the arrows and the description box.
//
// It declares its controls in the wizard's form, at the place the wizard constructs it (a control of the
// same name and kind that the form already holds is used as it is), and sets their initial state. The race
// and template are read from the identity page's two combo boxes, whose texts name them.
// With `relieEvenements`, it connects the controls' events to its procedures itself, each event reporting
// its failures through the error convention and leaving the page open; without, the window connects them.
class CaracteristiquesAssistant {
public:
    CaracteristiquesAssistant(ui::Formulaire& fenetre, shell::Application& app, const ui::ComboBox& CmbRace,
                              const ui::ComboBox& CmbArchetype, bool relieEvenements = true);

    // Each ability: (0) base score, (1) modified score, (2) modifier.
    ui::ControlArray<ui::TextBox> fldnFor, fldnDex, fldnCon, fldnInt, fldnSag, fldnCha;
    ui::ControlArray<ui::TextBox> fldnPoints; // (0) spent, (1) budget, (2) left
    ui::ControlArray<ui::OptionButton> NombrePoints;
    ui::CheckBox& ModeManuel;
    ui::ControlArray<ui::ScrollBar> SpinComp;
    ui::ControlArray<ui::Label> Carac;
    ui::TextBox& fldstrDescriptionCarac;
    ui::Label& TotalPoints;
    ui::Label& Label2;
    ui::Label& Reste;

    // Ability 0 (Force) to 5 (Charisme), element 0 to 2.
    ui::TextBox& score(int carac, int element) const;

    // Index 0 to 5: one ability, 6: all six; then the points.
    void ActualiseCarac(int index);
    void ValideCarac();
    void AugmenteCarac(int index);
    void DiminueCarac(int index);
    void Carac_Click(int index);
    void NombrePoints_Click(int index);
    void ModeManuel_Click();
    void SpinComp_Change(int index);
    void fldnCarac_Change(int carac); // the change of any of the ability's three fields
    // A base score changed (typed, or written by the page): the modified score, the modifier and the
    // points follow at once.
    void BaseSaisie(int carac);
    void fldnPoints_Change(int index);

    // A user's event: its failure is shown and logged, and the page stays as it is. Events raised from
    // inside another one let their failure travel to the outermost. The wizard runs its own events through
    // this too, so that one action shows one box whichever page's events it raises.
    void evenement(const QString& procedure, const std::function<void()>& corps);

    // The fixed texts of the page.
    static const QString texteScoreBase;
    static QString texteMethode(int index);

private:
    void relie();
    db::Database& regles();
    std::array<int, 6> ajustements(); // race plus template, by ability
    QString descriptionCaracteristique(const QString& nom);
    int base(int carac) const;
    void calcule(int index, const std::array<int, 6>& adj);

    shell::Application& app_;
    const ui::ComboBox& CmbRace_;
    const ui::ComboBox& CmbArchetype_;
    std::array<const ui::ControlArray<ui::TextBox>*, 6> caracs_;
    int profondeur_ = 0;
    bool calcul_ = false; // inside ActualiseCarac
    bool ecrit_ = false;  // writing the computed fields
};

} // namespace wizard
