#pragma once

// A sheet filled by hand as the opening steps and the feat rules leave it, and the steps of its values run
// directly: the fixtures of the ability, combat and remark tests.
#include "platform/vb/Conversions.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

// Texts compared as UTF-8, so that a failure shows them.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace testfiche {

using sheet::frmFichePerso;

// The control named "fldnFor" or "fldnInfo(2)".
inline ui::TextBox& boite(frmFichePerso& f, const QString& nom) {
    ui::Control* c = nullptr;
    const int p = nom.indexOf(u'(');
    if (p < 0)
        c = f.controle(nom);
    else
        c = f.controle(nom.left(p), nom.mid(p + 1, nom.size() - p - 2).toInt());
    auto* t = dynamic_cast<ui::TextBox*>(c);
    if (!t) throw std::runtime_error("no box " + nom.toStdString());
    return *t;
}

// The character as the opening steps and the feat rules leave it: base scores, records, feat effects, bonus
// list. Misc columns hold "0" unless a fixture says otherwise.
struct Entree {
    QString nom = QStringLiteral("Perso");
    QString race = QStringLiteral("Humain"), type = QStringLiteral("Humanoïde"),
            taille = QStringLiteral("Moyenne");
    QString archetype;
    QStringList sousTypes;
    int16_t ca = 0;
    int scores[6] = {10, 10, 10, 10, 10, 10};
    int16_t niveau = 1, pv = 0, bba = 0, jsR = 0, jsV = 0, jsW = 0, raceR = 0, raceV = 0, raceW = 0;
    int16_t hauteur = 170;
    int32_t poids = 60;
    vb::Variant dexMax = vb::Variant::null();
    std::vector<std::array<const char16_t*, 4>> bonus; // category, target, type, value
    std::function<void(rules::ModifDons&)> dons;
    std::function<void(frmFichePerso&)> plus;
};

inline void prepare(frmFichePerso& f, const Entree& e) {
    f.InfoPerso = records::InfoPerso{};
    f.InfoPerso.Nom = e.nom;
    f.InfoPerso.Race = e.race;
    f.InfoPerso.Archetype = e.archetype;
    f.InfoPerso.NiveauTotal = e.niveau;
    f.InfoPerso.PV = e.pv;
    f.InfoPerso.BBA = e.bba;
    f.InfoPerso.JSReflexe = e.jsR;
    f.InfoPerso.JSVigueur = e.jsV;
    f.InfoPerso.JSVolonte = e.jsW;
    f.InfoPerso.Taille = e.hauteur;
    f.InfoPerso.Poids = e.poids;
    f.InfoRace = records::InfoRace{};
    f.InfoRace.Race = e.race;
    f.InfoRace.Type = e.type;
    f.InfoRace.Taille = e.taille;
    f.InfoRace.Ca = e.ca;
    f.InfoRace.Reflexe = e.raceR;
    f.InfoRace.Vigueur = e.raceV;
    f.InfoRace.Volonte = e.raceW;
    for (int i = 0; i < e.sousTypes.size(); ++i)
        f.InfoRace.SousType(i + 1) = e.sousTypes.at(i);
    auto lignes = f.lignesCarac();
    for (int i = 0; i < 6; ++i) {
        lignes[i].score.setText(QString::number(e.scores[i]));
        lignes[i].divers1.setText(QStringLiteral("0"));
        lignes[i].divers2.setText(QString());
    }
    for (ui::TextBox* t : {&f.fldnDiversReflexe_1(), &f.fldnDiversVigueur_1(), &f.fldnDiversVolonte_1()})
        t->setText(QStringLiteral("0"));
    f.ModifDons = rules::ModifDons{};
    if (e.dons) e.dons(f.ModifDons);
    f.Bonus = rules::nouvelleListeBonus();
    for (const auto& b : e.bonus)
        rules::AjouteBonus(f.Bonus, QString::fromUtf16(b[3]), QString::fromUtf16(b[0]),
                           QString::fromUtf16(b[1]), QString::fromUtf16(b[2]));
    f.TotalObjets = rules::InfoObjet{};
    f.TotalObjets.BonusDexMax = e.dexMax;
    if (e.plus) e.plus(f);
}

// The steps of the abilities, combat values and remarks, in their order.
inline void calcule(frmFichePerso& f) {
    for (int n : {20, 21, 22, 26, 28, 29})
        sheet::etapesFiche()[n - 1].faire(f);
}

inline void don(frmFichePerso& f, const QString& nom) {
    ui::Grille& g = f.vsDon();
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, 6, nom);
}

} // namespace testfiche
