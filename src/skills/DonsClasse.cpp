// Class and chosen feats: the level history walked level by level.
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "skills/ConstructionDons.h"

namespace skills {

namespace {

int16_t niveau(ConstructionDons& c, const char16_t* classe) {
    return records::NiveauClasse(c.fiche.InfoPerso, QString::fromUtf16(classe));
}

vb::Variant colonneDon(const db::Recordset& rs, int n) {
    return rs.field(QStringLiteral("DON_") + QString::number(n));
}

// Prestige levels that carry on a base class: the feats of one kind that the base class's progression
// gives beyond the character's own level in it, placed at the current level row.
void extension(ConstructionDons& c, const QString& classe, int16_t compte, const QString& genre) {
    for (int16_t k = 1; k <= compte; ++k) {
        const int16_t d = records::NiveauClasse(c.fiche.InfoPerso, classe);
        c.ClasseProgression->seek(QStringLiteral("="), {vb::Variant(classe), vb::Variant(vb::add16(d, k))});
        if (c.ClasseProgression->noMatch())
            continue;
        for (int n = 1; n <= 6; ++n)
            if (c.trouveDon(colonneDon(*c.ClasseProgression, n)) && c.genreDon(genre))
                c.ajouteLigneClasse();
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
    c.ClasseProgression->seek(QStringLiteral("="), {classe, niv});
    if (c.ClasseProgression->noMatch())
        return;
    for (int n = 1; n <= 6; ++n)
        if (c.trouveDon(colonneDon(*c.ClasseProgression, n)))
            c.ajouteLigneClasse();
}

// The index is searched without regard to case; the rows of this level are then told apart in capitals.
void donsChoisis(ConstructionDons& c, const vb::Variant& classe, const vb::Variant& niv) {
    db::Recordset& pd = *c.PersonnageDons;
    const QString nomPerso = c.fiche.NomPerso;
    pd.seek(QStringLiteral(">="), {vb::Variant(nomPerso), classe, niv});
    if (pd.noMatch())
        return;
    const QString classeMaj = records::texteOuVide(classe).toUpper();
    while (!pd.eof()) {
        const vb::Variant nom = pd.field(QStringLiteral("Nom")), cl = pd.field(QStringLiteral("Classe")),
                          nv = pd.field(QStringLiteral("Niveau"));
        if (records::texteOuVide(nom).toUpper() != nomPerso.toUpper() ||
            records::texteOuVide(cl).toUpper() != classeMaj || nv.isNull() || niv.isNull() ||
            nv.toInteger() != niv.toInteger())
            return;
        if (c.trouveDon(pd.field(QStringLiteral("dons"))))
            c.ajouteLigneChoisie(pd.field(QStringLiteral("Libelle")));
        pd.moveNext();
    }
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
}

} // namespace skills
