#pragma once

#include <QString>

namespace ui {
class Grille;
}
namespace sheet {
class frmFichePerso;
}

namespace skills {

// The feats grid's columns: four shown, eleven hidden that every reader finds by number.
namespace coldon {
constexpr int Nom = 0, Origine = 1, Explication = 2, Aide = 3, Parametre = 4, Ordre = 5, NomRegle = 6,
              Source = 7, Genre = 8, Type = 9, Caracteristique = 10, Js = 11, Categorie = 12, Pouvoir = 13,
              Etiquette = 14;
constexpr int Nombre = 15;
} // namespace coldon

// The source tags of column 14.
namespace etiquette {
inline QString selectionne() { return QStringLiteral("Don sélectionné"); }
inline QString classe() { return QStringLiteral("Don de classe"); }
inline QString race() { return QStringLiteral("Don de race"); }
inline QString archetype() { return QStringLiteral("Don d'archétype"); }
} // namespace etiquette

// The two captions of the hide/show button: each names what the next click does.
inline QString CaptionCacherDon() { return QStringLiteral("&Cacher les dons de progression par classe"); }
inline QString CaptionMontrerDon() { return QStringLiteral("&Montrer les dons de progression par classe"); }

// The grid as the window's design draws it: fifteen columns, the four headings, only "Aide" editable.
void FormatGrilleDon(ui::Grille& g);
// The design of the feats page and its events, once per sheet model.
void PrepareDons(sheet::frmFichePerso& f);

} // namespace skills
