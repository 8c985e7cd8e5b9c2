// Class and chosen feats: the level history walked level by level.
#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "platform/ui/Grille.h"
#include "skills/ConstructionDons.h"
#include "skills/GrilleDon.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace skills {

namespace {

int16_t niveau(ConstructionDons& c, const char16_t* classe) {
    return records::NiveauClasse(c.fiche.InfoPerso, QString::fromUtf16(classe));
}

// Prestige levels that carry on a base class: the feats of one kind that the base class's progression
// gives beyond the character's own level in it, placed at the current level row.
void extension(ConstructionDons& c, const QString& classe, int16_t compte, const QString& genre) {
    for (int16_t k = 1; k <= compte; ++k) {
        const int16_t d = records::NiveauClasse(c.fiche.InfoPerso, classe);
        if (!c.trouveProgression(vb::Variant(classe), vb::Variant(vb::add16(d, k)))) continue;
        for (int n = 1; n <= 6; ++n)
            if (c.trouveDon(c.donProgression(n)) && c.genreDon(genre)) c.ajouteLigneClasse();
    }
}

void extensionDruide(ConstructionDons& c) {
    const int16_t lion = vb::sub16(niveau(c, u"Lion de Talisid"), 2);
    const int16_t compte =
        vb::add16(vb::add16(records::Maximum(vb::Variant(int16_t(0)), vb::Variant(lion)),
                            niveau(c, u"Combattant de la nature")),
                  niveau(c, u"Arcane hiérophante"));
    if (compte <= 0)
        return;
    c.extensionDruide = true;
    extension(c, QStringLiteral("Druide"), compte, QStringLiteral("Transformation animale"));
}

void extensionBarbare(ConstructionDons& c) {
    const int16_t compte = niveau(c, u"Champion de gwynharwyf");
    if (compte <= 0)
        return;
    c.extensionBarbare = true;
    extension(c, QStringLiteral("Barbare"), compte, QStringLiteral("Rage de barbare"));
}

void donsDeClasse(ConstructionDons& c, const vb::Variant& classe, const vb::Variant& niv) {
    if (!c.trouveProgression(classe, niv)) return;
    for (int n = 1; n <= 6; ++n)
        if (c.trouveDon(c.donProgression(n))) c.ajouteLigneClasse();
}

// A text or level key as the index orders it: Null first, texts as the collation compares them.
int compareCle(const vb::Variant& valeur, const vb::Variant& cle, bool texte) {
    const bool nulle = valeur.isNull() || valeur.isEmpty(), cleNulle = cle.isNull() || cle.isEmpty();
    if (nulle || cleNulle) return nulle == cleNulle ? 0 : (nulle ? -1 : 1);
    if (texte) return db::jetCompare(valeur.toText(), cle.toText());
    const double a = valeur.toDouble(), b = vb::roundToInteger(cle.toDouble());
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The index is searched without regard to case (from the first of the character's rows at or after the class
// and level, as a seek on it would); the rows of this level are then told apart in capitals.
void donsChoisis(ConstructionDons& c, const vb::Variant& classe, const vb::Variant& niv) {
    enum { Nom, Classe, Niveau, Don, Libelle };
    const auto& lignes = c.choisis;
    // The rows are in the index's order: the first at or after the key is found by halving.
    const auto premiere = std::partition_point(lignes.begin(), lignes.end(), [&](const auto& l) {
        const int k = compareCle(l[Classe], classe, true);
        return k < 0 || (k == 0 && compareCle(l[Niveau], niv, false) < 0);
    });
    std::size_t i = std::size_t(premiere - lignes.begin());
    const QString nomMaj = c.fiche.NomPerso.toUpper();
    const QString classeMaj = records::texteOuVide(classe).toUpper();
    for (; i < lignes.size(); ++i) {
        const vb::Variant &nom = lignes[i][Nom], &cl = lignes[i][Classe], &nv = lignes[i][Niveau];
        if (records::texteOuVide(nom).toUpper() != nomMaj ||
            records::texteOuVide(cl).toUpper() != classeMaj || nv.isNull() || niv.isNull() ||
            nv.toInteger() != niv.toInteger())
            return;
        if (c.trouveDon(lignes[i][Don])) c.ajouteLigneChoisie(lignes[i][Libelle]);
    }
}

// A feature a class grants that the character also chose (a feat that was public once, or one a class hands
// out as a bonus) is listed and applied once; the stored choice stays. The row of the earlier level stays, the
// class's at the same level, the chosen one whenever it records a choice. Grants that add up (sneak attack
// from two classes) and feats that may be taken again keep every row.
void unSeulParDonChoisiEtAccorde(ConstructionDons& c) {
    ui::Grille& g = c.grille;
    const int fin = c.ligne;
    std::vector<bool> apparie(std::size_t(std::max(fin, 0)), false);
    std::vector<int> retirees;
    for (int r = 1; r < fin; ++r) {
        if (g.TextMatrix(r, coldon::Etiquette) != etiquette::selectionne()) continue;
        const QString cle = g.TextMatrix(r, coldon::NomRegle);
        const DonRegle* don = c.dons->trouve(vb::Variant(cle));
        if (!don || (c.dons->aColonne(DonMultiple) && don->booleen(DonMultiple))) continue;
        for (int k = 1; k < fin; ++k) {
            if (apparie[std::size_t(k)] || g.TextMatrix(k, coldon::Etiquette) != etiquette::classe() ||
                g.TextMatrix(k, coldon::NomRegle) != cle)
                continue;
            apparie[std::size_t(k)] = true;
            const bool garderChoisi = !g.TextMatrix(r, coldon::Parametre).isEmpty() ||
                                      g.valeur(r, coldon::Ordre) < g.valeur(k, coldon::Ordre);
            retirees.push_back(garderChoisi ? k : r);
            break;
        }
    }
    std::sort(retirees.begin(), retirees.end(), std::greater<>());
    for (int r : retirees)
        g.RemoveItem(r);
    c.ligne -= int(retirees.size());
}

} // namespace

void DonsClassesEtChoisis(ConstructionDons& c) {
    db::Recordset& niveaux = *c.Niveaux;
    while (!niveaux.eof()) {
        const vb::Variant classe = niveaux.field(QStringLiteral("classe"));
        const vb::Variant niv = niveaux.field(QStringLiteral("niveau"));
        const QString nomClasse = records::texteOuVide(classe);
        if (nomClasse == QStringLiteral("Druide") && !c.extensionDruide)
            extensionDruide(c);
        if (nomClasse == QStringLiteral("Barbare") && !c.extensionBarbare)
            extensionBarbare(c);
        donsDeClasse(c, classe, niv);
        donsChoisis(c, classe, niv);
        niveaux.moveNext();
    }
    unSeulParDonChoisiEtAccorde(c);
}

} // namespace skills
