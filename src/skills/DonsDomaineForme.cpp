// Domain and animal-form feats.
#include "platform/ui/Grille.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "skills/ConstructionDons.h"
#include "skills/ExistInCapacite.h"
#include "skills/GrilleDon.h"

#include <utility>

namespace skills {

namespace {

// The rules engine looks these feats up by these very texts: the trailing blank of "Réflexes surhumains "
// and the typographic apostrophe must stay.
const std::pair<const char16_t*, const char16_t*> DomainesDons[] = {
    {u"Destin", u"Esquive instinctive"},
    {u"Drows", u"Réflexes surhumains "},
    {u"Elfes", u"Tir à bout portant"},
    {u"Morts vivants", u"Emprise sur les Morts-Vivants"},
    {u"Nains", u"Vigueur surhumaine"},
    {u"Obscurité", u"Combat en aveugle"},
    {u"Organisation", u"Extension de durée"},
    {u"Runes", u"Ecriture de parchemins"},
    {u"Sorts", u"Domaine sorts"},
    {u"Temps", u"Science de l\u2019initiative"},
};

// A form feat counts when it is an extraordinary special attack or of a listed feat kind.
bool donDeForme(ConstructionDons& c) {
    const DonRegle& d = *c.don;
    const vb::Variant &categorie = d.champ(DonCategorie), &type = d.champ(DonType),
                      &genre = d.champ(DonGenre);
    if (!categorie.isNull() && !type.isNull() && categorie.toText() == QStringLiteral("Attaque spéciale") &&
        type.toText() == QStringLiteral("Ext"))
        return true;
    return !genre.isNull() && records::EstDonGenre(c.regles, genre.toText());
}

void donsDeForme(ConstructionDons& c, const QString& race) {
    const auto& lignes = c.dons->donsDeLigne(c.regles, QStringLiteral("race"), race);
    if (!lignes.empty())
        for (const vb::Variant& nom : lignes.front())
            if (c.trouveDon(nom) && donDeForme(c))
                c.ajouteLigne(QString(), QStringLiteral("Transformation animale"), QString(),
                              vb::Variant(int16_t(100)), QStringLiteral("Don de transformation"), true);
}

} // namespace

void DonsDomaines(ConstructionDons& c) {
    for (const auto& [domaine, don] : DomainesDons) {
        const QString nomDomaine = QString::fromUtf16(domaine), nomDon = QString::fromUtf16(don);
        if (!records::EstDomainePerso(c.fiche.InfoPerso, nomDomaine) || !c.trouveDon(vb::Variant(nomDon)))
            continue;
        // No closing parenthesis: the origin is written so, and readers tell domain rows by this prefix.
        c.ajouteLigne(nomDon, QStringLiteral("Domaine(") + nomDomaine, QString(), vb::Variant(int16_t(1)),
                      etiquette::classe(), true, nomDon);
    }
}

void DonsFormesAnimales(ConstructionDons& c) {
    const ui::Grille& g = c.fiche.vsCapacitePerso();
    const QString nom = c.fiche.InfoPerso.Nom;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, colcap::Personnage) == nom &&
            g.TextMatrix(r, colcap::Cle) == QStringLiteral("Transformation animale"))
            donsDeForme(c, g.TextMatrix(r, colcap::Parametre));
}

} // namespace skills
