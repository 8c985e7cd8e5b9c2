#pragma once

// One line per control of the sheet: the member that owns the control, in control order, and the accessor
// by the control's own name (which also serves the records' and rules' narrow views of the sheet).
#define FICHE_CONTROLE(Genre, nom)                                                                           \
    ui::Genre& nom##_ = ajoute<ui::Genre>(QStringLiteral(#nom));                                             \
    ui::Genre& nom() {                                                                                       \
        return nom##_;                                                                                       \
    }

// A control array of `nombre` members indexed from `premier`.
#define FICHE_TABLEAU(Genre, nom, premier, nombre)                                                           \
    ui::ControlArray<ui::Genre> nom##_ = tableau<ui::Genre>(QStringLiteral(#nom), premier, nombre);          \
    ui::Genre& nom(int i) {                                                                                  \
        return nom##_(i);                                                                                    \
    }
