#include "sheet/LignesCapacites.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"

#include <algorithm>
#include <cmath>

namespace sheet {

namespace {

const QString finLigne = QStringLiteral("\r\n");

ui::TextBox& boite(frmFichePerso& f, RegleLigne::Carac c) {
    using C = RegleLigne::Carac;
    switch (c) {
    case C::For:
        return f.FldnBonusFor();
    case C::Dex:
        return f.FldnBonusDex();
    case C::Con:
        return f.FldnBonusCon();
    case C::Int:
        return f.FldnBonusInt();
    case C::Sag:
        return f.FldnBonusSag();
    case C::Cha:
        return f.FldnBonusCha();
    case C::Aucune:
        break;
    }
    vb::raise(vb::err::InvalidProcedureCall);
}

bool condition(frmFichePerso& f, const RegleLigne& r) {
    const rules::ModifDons& m = f.ModifDons;
    bool oui = false;
    if (r.siEntier)
        oui = m.*r.siEntier != 0;
    else if (r.siTexte)
        oui = !(m.*r.siTexte).isEmpty();
    else if (r.siSpecial)
        oui = r.siSpecial(f);
    return oui && (!r.sauf || m.*r.sauf == 0);
}

QString valeur(frmFichePerso& f, const RegleLigne& r) {
    using V = RegleLigne::Valeur;
    const rules::ModifDons& m = f.ModifDons;
    switch (r.valeur) {
    case V::Entier:
        return QString::number(m.*r.entier);
    case V::Texte:
        return m.*r.texte;
    case V::CaracPlus: {
        const int16_t terme = r.entier ? vb::add16(m.*r.entier, r.constante) : r.constante;
        return vb::numberToText(NombreCarac(f, r.carac) + terme);
    }
    case V::TexteCarac:
        return TexteCarac(f, r.carac) + QString::fromUtf16(r.entre) + QString::number(m.*r.entier);
    case V::Special:
        return r.special(f);
    case V::Repete:
        break;
    }
    vb::raise(vb::err::InvalidProcedureCall);
}

} // namespace

double NombreCarac(frmFichePerso& f, RegleLigne::Carac c) {
    return vb::toNumberLocale(boite(f, c).Text());
}

const QString& TexteCarac(frmFichePerso& f, RegleLigne::Carac c) {
    return boite(f, c).Text();
}

int NombreDon(frmFichePerso& f, const QString& nom) {
    const ui::Grille& g = f.vsDon();
    int n = 0;
    for (int r = 0; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 6) == nom) ++n;
    return n;
}

// The skills grid pair as one list of running rows.
QString CelluleCompetence(frmFichePerso& f, int ligne, int colonne) {
    return f.vs_get(vb::checked16(ligne), vb::checked16(colonne)).textOr();
}

int NombreLignesCompetences(frmFichePerso& f) {
    return f.vsComp(0).Rows() + f.vsComp(1).Rows();
}

void AjouteLigne(frmFichePerso& f, const RegleLigne& r, const std::function<QString()>& v) {
    // The whole line is computed before anything is appended, so a failing value leaves no trace.
    f.Saut.fait([&] {
        f.TexteCapacites += QString::fromUtf16(r.label) + v() + QString::fromUtf16(r.suffixe) + finLigne;
    });
}

void AjouteLignesCapacites(frmFichePerso& f, int premiere, int derniere) {
    const auto t = reglesLignesCapacites();
    const auto debut =
        std::find_if(t.begin(), t.end(), [&](const RegleLigne& r) { return r.numero >= premiere; });
    const auto fin = std::find_if(debut, t.end(), [&](const RegleLigne& r) { return r.numero > derniere; });
    AjouteLignes(f, std::span<const RegleLigne>(debut, fin));
}

void AjouteLignes(frmFichePerso& f, std::span<const RegleLigne> regles) {
    bool blocOuvert = false;
    for (const RegleLigne& r : regles) {
        if (r.ouvreBloc()) blocOuvert = condition(f, r);
        if (!blocOuvert) continue;
        if (r.valeur == RegleLigne::Valeur::Repete)
            r.lignes(f, r);
        else
            AjouteLigne(f, r, [&] { return valeur(f, r); });
    }
}

namespace etapes {
void LignesFormeClasse(frmFichePerso& f) {
    f.TexteCapacites.clear();
    AjouteLignesCapacites(f, 1, 17);
}
void LignesMartialesRageGarde(frmFichePerso& f) {
    AjouteLignesCapacites(f, 18, 43);
}
void LignesCroc(frmFichePerso& f) {
    AjouteLignesCapacites(f, 44, 47);
}
void LignesDivinKiDomaine(frmFichePerso& f) {
    AjouteLignesCapacites(f, 48, 73);
}
void LignesNiveauLanceur(frmFichePerso& f) {
    AjouteLignesCapacites(f, 74, 113);
}
void LignesRageChantEnnemi(frmFichePerso& f) {
    AjouteLignesCapacites(f, 114, 133);
}
void LignesNatureForme(frmFichePerso& f) {
    AjouteLignesCapacites(f, 134, 168);
}
void LignesChatimentImposition(frmFichePerso& f) {
    AjouteLignesCapacites(f, 169, 175);
}
// The text is complete once the turning and domain lines and the feat-row pass have added theirs.
void EcritCapacites(frmFichePerso& f) {
    f.fldstrCapaciteClasse().setText(f.TexteCapacites);
}
} // namespace etapes

} // namespace sheet
