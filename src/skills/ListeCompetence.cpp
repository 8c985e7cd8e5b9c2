// The skills grid's rows: names, class-skill colours, key ability and its special cases, typed bonuses.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/ui/VuesRetenues.h"
#include "platform/vb/Conversions.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"
#include "skills/ExistInDonPerso.h"
#include "skills/GrilleCompetences.h"
#include "skills/ReglesCompetences.h"

#include <optional>
#include <vector>

namespace sheet {

using ui::flex::cpBackColor, ui::flex::cpForeColor, ui::flex::cpFontItalic, ui::flex::cpText;
using vb::Variant;

namespace {
constexpr const char16_t* Caracteristiques[] = {u"Force",        u"Dextérité", u"Constitution",
                                                u"Intelligence", u"Sagesse",   u"Charisme"};
} // namespace

int16_t frmFichePerso::modifCompetence(const QString& caracteristique) {
    ui::TextBox* const boites[] = {&FldnBonusFor(), &FldnBonusDex(), &FldnBonusCon(),
                                   &FldnBonusInt(), &FldnBonusSag(), &FldnBonusCha()};
    for (std::size_t k = 0; k < std::size(boites); ++k)
        if (caracteristique == QStringView(Caracteristiques[k]))
            return Variant(vb::writtenNumber(boites[k]->Text())).toInteger();
    return 0;
}

namespace {

// The ability modifiers, each read from its box the first time a row asks: the boxes do not change while the
// rows are written.
class Modificateurs {
public:
    explicit Modificateurs(frmFichePerso& f) : f_(f) {}
    int16_t operator()(const QString& caracteristique) {
        for (std::size_t k = 0; k < std::size(Caracteristiques); ++k)
            if (caracteristique == QStringView(Caracteristiques[k])) {
                if (!lus_[k]) lus_[k] = f_.modifCompetence(caracteristique);
                return *lus_[k];
            }
        return 0;
    }

private:
    frmFichePerso& f_;
    std::optional<int16_t> lus_[std::size(Caracteristiques)];
};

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
void CasParticuliers(frmFichePerso& f, Modificateurs& modifs, int16_t i, const QString& nom, int16_t& modif) {
    auto note = [&](const QString& texte) {
        f.vs_set(i, 5, cpText, Variant(skills::TexteCompetence(f, i, 5) + texte));
    };
    auto dexterite = [&] {
        const int16_t m = modifs(QStringLiteral("Dextérité"));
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
            modif = modifs(QStringLiteral("Charisme"));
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
int16_t NiveauClasseCompetence(const frmFichePerso& f, const skills::ReglesCompetences& regles,
                               std::size_t ligne, const std::vector<QString>& classes) {
    int16_t niveau = -1;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const int16_t valeur = regles.valeurClasse(ligne, k);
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
    const auto e = records::EmplacementDeCompetence(nom);
    if (!e) return std::nullopt;
    return Emplacement{e->genre == u"Artisanat" ? p.Artisanat(e->numero) : p.Profession(e->numero), e->genre};
}

void LigneCompetence(frmFichePerso& f, Modificateurs& modifs, int16_t i,
                     const skills::ReglesCompetences& regles, const std::vector<QString>& classes) {
    const skills::RegleCompetence& regle = regles.lignes()[std::size_t(i)];
    const QString& nom = regle.nom;
    QString affiche = nom;
    if (const auto e = emplacement(f.InfoPerso, nom)) affiche = e->valeur;
    f.vs_set(i, 0, cpText, Variant(affiche));

    const int16_t niveau = NiveauClasseCompetence(f, regles, std::size_t(i), classes);
    const bool utilisable = niveau != -1;
    const int32_t couleur = niveau == 1   ? skills::CouleurClasse
                            : niveau == 2 ? skills::CouleurDerniereClasse
                                          : 0;
    const int32_t fond = utilisable ? skills::CouleurUtilisable : skills::CouleurFermee;
    f.vs_set(i, 0, cpForeColor, Variant(couleur));
    // Every column but the key ability and the notes.
    skills::EcritPlage(f, i, 0, 3, cpBackColor, Variant(fond));
    skills::EcritPlage(f, i, 6, 9, cpBackColor, Variant(fond));

    f.vs_set(i, 4, cpText, Variant(regle.carac1));
    if (utilisable) {
        int16_t modif = modifs(regle.carac1);
        CasParticuliers(f, modifs, i, affiche, modif);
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
        // Both grids tell their views nothing while the rows are written, and refresh once at the end,
        // whatever happens.
        const ui::VuesRetenues retenues{&vsComp(0), &vsComp(1)};
        db::Lecture lectureRegles(*app().BaseRegles);
        db::Lecture lecturePerso(*app().BasePerso);
        // The names keep the keys the rules compare; they show the French names of the abridged ones.
        const ui::LibellesPartages libelles = shell::LibellesCompetences(*app().BaseRegles);
        for (int16_t g = 0; g < 2; ++g)
            vsComp(g).setColLibelles(0, libelles);
        // Cleared before anything else, so that a character without levels shows no skill of the previous
        // one (its key abilities, colours and notes are reset below when there is no class row).
        skills::EcritColonnes(*this, 0, 0, cpText, Variant(QString()));
        skills::EcritColonnes(*this, 0, 0, cpFontItalic, Variant(false));
        skills::EcritColonnes(*this, 1, 3, cpText, Variant(QString()));
        skills::EcritColonnes(*this, 5, 9, cpText, Variant(QString()));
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
            skills::EcritColonnes(*this, 4, 4, cpText, Variant(QString()));
            skills::EcritColonnes(*this, 0, 0, cpForeColor, Variant(int32_t(0)));
            skills::EcritColonnes(*this, 0, 3, cpBackColor, Variant(skills::CouleurUtilisable));
            skills::EcritColonnes(*this, 6, 9, cpBackColor, Variant(skills::CouleurUtilisable));
            fldstrCompetence().setText(QString());
            return;
        }

        const skills::ReglesCompetences regles(*app().BaseRegles, classes, InfoRace.Race);
        Modificateurs modifs(*this);
        int16_t i = 0;
        for (std::size_t k = 0; k < regles.lignes().size(); ++k) {
            LigneCompetence(*this, modifs, i, regles, classes);
            i = vb::add16(i, 1);
        }
        skills::RangsCompetences(*this, regles);
        skills::ModificateursRaciaux(*this, regles);
        skills::ModificateursArchetype(*this, regles);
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
