// The skills grid's rows: names, class-skill colours, key ability and its special cases, typed bonuses.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"
#include "skills/ExistInDonPerso.h"
#include "skills/GrilleCompetences.h"
#include "skills/ReglesCompetences.h"

#include <QScopeGuard>

#include <optional>
#include <vector>

namespace sheet {

using ui::flex::cpBackColor, ui::flex::cpForeColor, ui::flex::cpFontItalic, ui::flex::cpText;
using vb::Variant;

int16_t frmFichePerso::modifCompetence(const QString& caracteristique) {
    const std::pair<const char16_t*, ui::TextBox*> boites[] = {
        {u"Force", &FldnBonusFor()},        {u"Dextérité", &FldnBonusDex()},
        {u"Constitution", &FldnBonusCon()}, {u"Intelligence", &FldnBonusInt()},
        {u"Sagesse", &FldnBonusSag()},      {u"Charisme", &FldnBonusCha()}};
    for (const auto& [nom, boite] : boites)
        if (caracteristique == QString::fromUtf16(nom))
            return Variant(vb::leadingNumber(boite->Text())).toInteger();
    return 0;
}

namespace {

constexpr int16_t colonnesFond[] = {1, 2, 3, 6, 7, 8, 9};

bool donPresent(const ui::Grille& g, const QString& nom, int depuis) {
    for (int r = depuis; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 6) == nom) return true;
    return false;
}

bool raceDexterite(const QString& race, std::initializer_list<const char16_t*> noms) {
    for (const char16_t* n : noms)
        if (race == QString::fromUtf16(n)) return true;
    return false;
}

// The special cases of the key ability, by the skill's shown name.
void CasParticuliers(frmFichePerso& f, int16_t i, const QString& nom, int16_t& modif) {
    auto note = [&](const QString& texte) {
        f.vs_set(i, 5, cpText, Variant(f.vs_get(i, 5).textOr() + texte));
    };
    auto dexterite = [&] {
        const int16_t m = f.modifCompetence(QStringLiteral("Dextérité"));
        if (modif < m) {
            modif = m;
            f.vs_set(i, 4, cpText, Variant(QStringLiteral("Dextérité")));
        }
    };
    const ui::Grille& dons = f.vsDon();
    const QString race = f.InfoRace.RaceForme.isEmpty() ? f.InfoRace.Race : f.InfoRace.RaceForme;
    const QString foret = QStringLiteral("+2 dans une forêt.");
    if (nom == u"Concentration") {
        if (f.InfoRace.Type == u"Mort-vivant") {
            modif = f.modifCompetence(QStringLiteral("Charisme"));
            f.vs_set(i, 4, cpText, Variant(QStringLiteral("Charisme")));
        }
        if (donPresent(dons, QStringLiteral("Magie de guerre "), 0))
            note(QStringLiteral("+4 lorsqu’il tente de lancer un sort sur la défensive."));
    } else if (nom == u"Déplacement silencieux" || nom == u"Discrétion" || nom == u"Perception auditive") {
        if (donPresent(dons, QStringLiteral("Forestier"), 1)) note(foret);
    } else if (nom == u"Désamorçage/sabotage" || nom == u"Fouille") {
        if (donPresent(dons, QStringLiteral("Prospection tactile"), 1)) dexterite();
    } else if (nom == u"Détection") {
        for (int r = 0; r < dons.Rows(); ++r) {
            const QString& d = dons.TextMatrix(r, 6);
            if (d == u"Découvrir la vérité")
                note(QStringLiteral("+4 (aptitude) aux tests opposés à la compétence déguisement."));
            else if (d == u"Forestier")
                note(foret);
        }
    } else if (nom == u"Diplomatie") {
        if (skills::ExistInDonPerso(QStringLiteral("Amicale"), f.vsDon()))
            note(QStringLiteral("+4 pour influencer d’autres maîtres de guerre."));
    } else if (nom == u"Escalade") {
        if (raceDexterite(race, {u"Lézard", u"Rat sanguinaire", u"Rat", u"Singe", u"Belette", u"Chat"}) ||
            race.contains(QStringLiteral("serpent"), Qt::CaseInsensitive))
            dexterite();
    } else if (nom == u"Natation") {
        if (raceDexterite(race, {u"Rat", u"Rat sanguinaire"})) dexterite();
    } else if (nom == u"Saut") {
        if (raceDexterite(race, {u"Brixashulty", u"Chat"})) dexterite();
    } else if (nom == u"Survie") {
        if (donPresent(dons, QStringLiteral("Un avec la plaine"), 0))
            note(QStringLiteral("+4 aux tests en plaine."));
    }
}

// The class-skill level of one skill over the character's classes: −1 closed, 1 class skill, 2 class skill
// of the last level's class.
int16_t NiveauClasseCompetence(const frmFichePerso& f, const skills::RegleCompetence& regle,
                               const std::vector<QString>& classes) {
    int16_t niveau = -1;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const int16_t valeur = regle.valeursClasses[k];
        if (valeur == 1 && classes[k] == f.InfoPerso.DerniereClasse) niveau = 2;
        if (valeur > niveau) niveau = valeur;
    }
    return niveau;
}

// The stored value and the kind of the craft or profession slot a skill rule stands for.
struct Emplacement {
    QString valeur, genre;
};
std::optional<Emplacement> emplacement(const records::InfoPerso& p, const QString& nom) {
    // "<kind> <k>" for k from 1 to the last slot, matched in place: every skill row asks, twice a build.
    auto numero = [&](QLatin1StringView genre, int dernier) {
        if (nom.size() != genre.size() + 2 || !nom.startsWith(genre) || nom.at(genre.size()) != u' ') return 0;
        const int k = nom.back().unicode() - u'0';
        return k >= 1 && k <= dernier ? k : 0;
    };
    if (const int k = numero(QLatin1StringView("Artisanat"), 3))
        return Emplacement{p.Artisanat(k), QStringLiteral("Artisanat")};
    if (const int k = numero(QLatin1StringView("Profession"), 4))
        return Emplacement{p.Profession(k), QStringLiteral("Profession")};
    return std::nullopt;
}

void LigneCompetence(frmFichePerso& f, int16_t i, const skills::RegleCompetence& regle,
                     const std::vector<QString>& classes) {
    const QString& nom = regle.nom;
    QString affiche = nom;
    if (const auto e = emplacement(f.InfoPerso, nom)) affiche = e->valeur;
    f.vs_set(i, 0, cpText, Variant(affiche));

    const int16_t niveau = NiveauClasseCompetence(f, regle, classes);
    const bool utilisable = niveau != -1;
    const int32_t couleur = niveau == 1   ? skills::CouleurClasse
                            : niveau == 2 ? skills::CouleurDerniereClasse
                                          : 0;
    const int32_t fond = utilisable ? skills::CouleurUtilisable : skills::CouleurFermee;
    f.vs_set(i, 0, cpBackColor, Variant(fond));
    f.vs_set(i, 0, cpForeColor, Variant(couleur));
    for (int16_t c : colonnesFond)
        f.vs_set(i, c, cpBackColor, Variant(fond));

    f.vs_set(i, 4, cpText, Variant(regle.carac1));
    if (utilisable) {
        int16_t modif = f.modifCompetence(regle.carac1);
        CasParticuliers(f, i, affiche, modif);
        if (modif != 0) f.vs_set(i, 3, cpText, Variant(modif));
    }
    f.vs_set(i, 0, cpFontItalic, Variant(regle.formation));

    const QString cible = skills::CleCompetence(f, affiche);
    const int16_t bonus = rules::TotalBonus(f.Bonus, QStringLiteral("Bonus Competence"), cible).toInteger();
    if (bonus != 0) f.vs_set(i, 7, cpText, Variant(bonus));
}

} // namespace

void frmFichePerso::ListeCompetence() {
    shell::rapporteErreurs(app(), QStringLiteral("ListeCompetence"), moduleFiche(), [this] {
        db::Lecture lectureRegles(*app().BaseRegles);
        db::Lecture lecturePerso(*app().BasePerso);
        // Both grids tell their views nothing while the rows are written, and refresh once at the end,
        // whatever happens.
        // The names keep the keys the rules compare; they show the French names of the abridged ones.
        const ui::LibellesPartages libelles = shell::LibellesCompetences(*app().BaseRegles);
        for (int16_t g = 0; g < 2; ++g) {
            vsComp(g).retient();
            vsComp(g).setColLibelles(0, libelles);
        }
        const auto relache = qScopeGuard([this] {
            for (int16_t g = 0; g < 2; ++g)
                vsComp(g).relache();
        });
        // Cleared before anything else, so that a character without levels shows no skill of the previous
        // one (its key abilities, colours and notes are reset below when there is no class row).
        for (int16_t i = 0; i < skills::LignesCompetences; ++i) {
            vs_set(i, 0, cpText, Variant(QString()));
            vs_set(i, 0, cpFontItalic, Variant(false));
            for (int16_t c : {1, 2, 3, 5, 6, 8, 7, 9})
                vs_set(i, c, cpText, Variant(QString()));
        }
        std::vector<QString> classes;
        {
            auto rs = app().BasePerso->openRecordset(
                QStringLiteral("select Classe from personnageProgression where nom = ? group by Classe"),
                {Variant(NomPerso)});
            for (; !rs->eof(); rs->moveNext())
                classes.push_back(rs->field(0).textOr());
        }
        if (classes.empty()) {
            // A normal pass rewrites these for every row; with no class it must clear them itself.
            for (int16_t i = 0; i < skills::LignesCompetences; ++i) {
                vs_set(i, 4, cpText, Variant(QString()));
                vs_set(i, 0, cpForeColor, Variant(int32_t(0)));
                for (int16_t c : {0, 1, 2, 3, 6, 7, 8, 9})
                    vs_set(i, c, cpBackColor, Variant(skills::CouleurUtilisable));
            }
            fldstrCompetence().setText(QString());
            return;
        }

        const skills::ReglesCompetences regles(*app().BaseRegles, classes, InfoRace.Race);
        int16_t i = 0;
        for (const skills::RegleCompetence& regle : regles.lignes()) {
            LigneCompetence(*this, i, regle, classes);
            i = vb::add16(i, 1);
        }
        skills::RangsCompetences(*this, regles);
        skills::ModificateursRaciaux(*this);
        skills::ModificateursArchetype(*this);
        // The rules above find a slot's row by its stored value; only then may an unnamed slot show its kind.
        i = 0;
        for (const skills::RegleCompetence& regle : regles.lignes()) {
            if (const auto e = emplacement(InfoPerso, regle.nom))
                vs_set(i, 0, cpText, Variant(records::NomEmplacement(e->valeur, e->genre)));
            i = vb::add16(i, 1);
        }
    });
}

} // namespace sheet
