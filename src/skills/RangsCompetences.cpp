// The skills grid's ranks, armour check penalty, synergies and feat bonuses.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "rules/DonsDivers.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleCompetences.h"
#include "skills/ReglesCompetences.h"

#include <cmath>
#include <optional>

#include <vector>

namespace skills {

using sheet::frmFichePerso;
using ui::flex::cpText;
using vb::Variant;

// Synergy is 2 from 5 to 24 ranks and 4 from 25 to 44. With 5 ranks, floor(0/20) = 0 gives 2; with
// 25, floor(20/20) = 1 gives 4; with 4, floor(-1/20) = -1 gives 0.
int ValeurSynergie(int rangs) {
    return 2 + 2 * int(std::floor((rangs - 5) / 20.0));
}

namespace {

// The ranks are read back from column 6, where Rangs accumulated them.
int16_t rangs(frmFichePerso& f, int16_t j) {
    return Variant(vb::writtenNumber(TexteCompetence(f, j, 6))).toInteger();
}

// Adds n to the number already written in column c of row i.
void ajoute(frmFichePerso& f, int16_t i, int16_t c, double n) {
    f.vs_set(i, c, cpText, Variant(vb::writtenNumber(TexteCompetence(f, i, c)) + n));
}

void Rangs(frmFichePerso& f, const ReglesCompetences& regles) {
    // The rules number of each running row, looked up once: the rows' names do not change while the
    // ranks are added.
    std::optional<double> numeros[LignesCompetences];
    for (int16_t j = 0; j < LignesCompetences; ++j)
        if (const RegleCompetence* r = regles.cherche(CleCompetence(f, TexteCompetence(f, j, 0)), j))
            numeros[j] = r->numero.valueOr();
    auto niveaux = f.app().BasePerso->openRecordset(
        QStringLiteral("select Competence from personnageProgression where nom = ? order by niv"),
        {Variant(f.NomPerso)});
    // Levels come in niv order. Each entry of a level's Competence list whose Nombre[0] equals a
    // row's rules number adds Nombre[2] to that row's ranks. The break credits only the first row
    // carrying that number.
    for (; !niveaux->eof(); niveaux->moveNext()) {
        // A fresh list per level: a short entry must not keep numbers of the level before.
        std::vector<rules::Bonus> liste = rules::nouvelleListeBonus();
        const int16_t compte = records::DecoupeListe(niveaux->field(0), liste);
        for (int k = 0; k < compte; ++k) {
            const rules::Bonus& e = liste[std::size_t(k)];
            for (int16_t j = 0; j < LignesCompetences; ++j) {
                if (!numeros[j] || *numeros[j] != double(e.Nombre[0])) continue;
                ajoute(f, j, 6, e.Nombre[2]);
                break;
            }
        }
    }
}

// The note of a conditional synergy: row `ligne` gets it when the source skill, at running row `source`,
// has 5 ranks or more.
void NoteSynergie(frmFichePerso& f, int16_t ligne, int16_t source, const QString& condition) {
    // With 7 ranks and the condition "sous terre.", this appends " +2 sous terre." to the row's
    // note.
    const int16_t r = rangs(f, source);
    if (r >= 5)
        f.vs_set(ligne, 5, cpText,
                 Variant(TexteCompetence(f, ligne, 5) + QStringLiteral(" +") +
                         QString::number(ValeurSynergie(r)) + u' ' + condition.trimmed()));
}

// One conditional synergy: the skill that grants it and the French condition text appended to the
// note.
struct Conditionnel {
    const char16_t *source, *condition;
};

void Conditionnels(frmFichePerso& f, const ReglesCompetences& regles, int16_t i, const QString& nom) {
    // Maps each receiving skill to its conditional sources; a skill absent from the table gets no
    // conditional note.
    static const std::pair<const char16_t*, std::vector<Conditionnel>> table[] = {
        {u"Art de la magie",
         {{u"Utilisation Objets magiques", u"pour déchiffrer un sort rédigé sur un parchemin."}}},
        {u"Déguisement",
         {{u"Bluff",
           u"lorsque le personnage se sait observé et fait de son mieux pour se comporter en accord "
           u"avec le rôle qu’il s’est choisi."}}},
        {u"Escalade",
         {{u"Maîtrise des cordes",
           u"pour grimper à une corde, quelle qu’elle soit (à nœuds ou non, seule ou près d’un mur)."}}},
        {u"Evasion", {{u"Maîtrise des cordes", u"quand on cherche à échapper à des cordes."}}},
        {u"Fouille",
         {{u"Connaissances (architecture)", u"pour trouver des passages ou compartiments secrets."}}},
        {u"Maîtrise des cordes", {{u"Evasion", u"lorsque l’on cherche à ligoter quelqu’un."}}},
        {u"Utilisation Objets magiques",
         {{u"Art de la magie", u"en rapport avec les parchemins."},
          {u"Décryptage", u"en rapport avec les parchemins."}}},
        {u"Survie",
         {{u"Connaissances (explo souterre)", u"sous terre."},
          {u"Connaissances (nature)",
           u"dans un environnement naturel à la surface (collines, déserts, forêts, "
           u"marécages, milieu aquatique, montagnes et plaines)."},
          {u"Connaissances (géographie)", u"pour éviter de se perdre ou pour éviter des dangers."},
          {u"Connaissances (plans)", u"sur d’autres plans d’existence."},
          {u"Fouille", u"pour trouver ou suivre une piste."}}},
    };
    if (nom == u"Estimation") {
        // The crafts are read at their fixed running rows.
        for (int16_t j = 2; j <= 5; ++j) {
            const int16_t r = rangs(f, j);
            if (r > 4)
                f.vs_set(i, 5, cpText,
                         Variant(TexteCompetence(f, i, 5) + QStringLiteral(" +") +
                                 QString::number(ValeurSynergie(r)) +
                                 QStringLiteral(" sur les tests liés aux objets produits par ") +
                                 TexteCompetence(f, j, 0) + u'.'));
        }
        return;
    }
    // Only the first entry matching the name is used. Each source is found through the rules, and
    // its indexalpha serves as its running row.
    for (const auto& [competence, appels] : table)
        if (nom == QStringView(competence)) {
            for (const Conditionnel& c : appels)
                if (const RegleCompetence* source = regles.cherche(QString::fromUtf16(c.source)))
                    NoteSynergie(f, i, source->indexalpha.toInteger(), QString::fromUtf16(c.condition));
            return;
        }
}

// Three feats replace the bonus text from the rules. "Amélioration des compétences" gives
// floor(level/2), so Maître de l'esprit level 5 gives 2. A Preux cavalier level outside 1 to 10
// falls through to the listed bonus.
QString BonusDon(frmFichePerso& f, const QString& don, const QString& bonus) {
    if (don == u"Gymnaste +2") return QString::number(f.ModifDons.BonusGymnaste);
    if (don == u"Amélioration des compétences")
        return QString::number(
            int(std::floor(records::NiveauClasse(f.InfoPerso, QStringLiteral("Maître de l'esprit")) / 2.0)));
    if (don == u"Bonus d'équitation +2") {
        const int n = records::NiveauClasse(f.InfoPerso, QStringLiteral("Preux cavalier"));
        if (n >= 1 && n <= 3) return QStringLiteral("2");
        if (n >= 4 && n <= 6) return QStringLiteral("4");
        if (n == 7 || n == 8) return QStringLiteral("6");
        if (n == 9 || n == 10) return QStringLiteral("8");
    }
    return bonus;
}

// nomsMaj: the rows' skill names in capitals, as the synergy sources are compared.
void LigneRegle(frmFichePerso& f, const ReglesCompetences& regles, int16_t i, const RegleCompetence& regle,
                const std::vector<QString>& nomsMaj) {
    const QString nom = TexteCompetence(f, i, 0);
    // The penalty is the feat malus plus the items' penalty, and a negative sum counts as 0.
    const int16_t p = vb::add16(f.ModifDons.MalusArmure, f.TotalObjets.PenaliteArmure);
    const int16_t penalite = std::max<int16_t>(p, 0);
    if (regle.penalite && penalite >= 1) {
        QString texte = u'-' + QString::number(penalite);
        // Natation doubles the penalty, so 3 writes "-6". A Géant des tempêtes gets "0" instead.
        if (nom == u"Natation")
            texte = f.InfoRace.Race == u"Géant des tempêtes" ? QStringLiteral("0")
                                                             : u'-' + QString::number(2 * penalite);
        f.vs_set(i, 1, cpText, Variant(texte));
    }
    // Each listed source adds at most once: the first row bearing its name with 5 ranks or more. A
    // same-named row with fewer ranks is passed over.
    for (const QString& source : regle.synergiesCompetences)
        for (int16_t j = 0; j < LignesCompetences; ++j) {
            if (nomsMaj[std::size_t(j)] != source) continue;
            const int16_t r = rangs(f, j);
            if (r >= 5) {
                ajoute(f, i, 8, ValeurSynergie(r));
                break;
            }
        }
    Conditionnels(f, regles, i, nom);
    // For each feat synergy whose feat the feats grid holds for this skill, the bonus text,
    // possibly replaced by BonusDon, is added to column 8.
    for (const auto& [don, bonus] : regle.synergiesDons)
        if (rules::ExisteDonCompetence(f.vsDon(), don, regle.nom))
            ajoute(f, i, 8, vb::storedNumber(BonusDon(f, don, bonus)));
}

} // namespace

void RangsCompetences(frmFichePerso& f, const ReglesCompetences& regles) {
    // Ranks must be added first, because the synergies and conditional notes read them back from
    // column 6.
    Rangs(f, regles);
    // The names are capitalised once to match synergiesCompetences, which lit stores in capitals.
    std::vector<QString> nomsMaj;
    nomsMaj.reserve(LignesCompetences);
    for (int16_t j = 0; j < LignesCompetences; ++j)
        nomsMaj.push_back(TexteCompetence(f, j, 0).toUpper());
    for (int16_t i = 0; i < LignesCompetences; ++i)
        if (const RegleCompetence* regle = regles.cherche(TexteCompetence(f, i, 0), i))
            LigneRegle(f, regles, i, *regle, nomsMaj);
}

} // namespace skills
