// The special attacks of the feats grid (the rows flagged as powers): each gets its save DC line, then its
// own detail lines.
#include "sheet/PouvoirsOffensifs.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/ProprietesSorts.h"
#include "sheet/EtapesFiche.h"
#include "sheet/LignesCapacites.h"
#include "sheet/MorceauxLigne.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <array>

namespace sheet {

namespace {

using C = RegleLigne::Carac;
constexpr int ColOrigine = 1, ColParametre = 4, ColNom = 6, ColGenre = 9, ColCarac = 10, ColJet = 11,
              ColPouvoir = 13;

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}
int16_t niveau(frmFichePerso& f, const QString& classe) {
    return records::NiveauClasse(f.InfoPerso, classe);
}
int16_t niveau(frmFichePerso& f, const char16_t* classe) {
    return niveau(f, q(classe));
}
int16_t demi(int16_t n) {
    return int16_t(n / 2);
}
// A prestige class's DC part at level L.
int16_t prestige(int16_t L) {
    return L < 10 ? vb::add16(L, 10) : vb::add16(demi(L), 15);
}

// The DC of the row's class or creature levels, before the attack's own rule.
int16_t ddBase(frmFichePerso& f, int ligne) {
    const ui::Grille& g = f.vsDon();
    const QString& origine = g.TextMatrix(ligne, ColOrigine);
    if (records::EstDonGenre(*f.app().BaseRegles, g.TextMatrix(ligne, ColGenre)) ||
        origine == QStringLiteral("Transformation animale"))
        return vb::add16(10, demi(f.InfoPerso.NiveauTotal));
    const int16_t H = vb::add16(10, demi(records::TotalNiveauxType(f.InfoPerso)));
    const qsizetype blanc = origine.lastIndexOf(u' ');
    const QString classe = blanc < 0 ? QString() : vb::trim(origine.left(blanc));
    const int16_t L = niveau(f, classe);
    QString genre;
    auto rs = f.app().BaseRegles->openRecordset(QStringLiteral("select type from classe where classe=?"),
                                                {vb::Variant(classe)});
    if (!rs->eof()) genre = rs->field(0).textOr();
    rs->close();
    int16_t c = L;
    if (genre == QStringLiteral("Prestige"))
        c = prestige(L);
    else if (genre == QStringLiteral("Base"))
        c = vb::add16(demi(L), 10);
    return H < c ? c : H;
}

// The spell-ability modifier of the first class, else of the second; a class without a spell ability gives
// its mark -1, which is no modifier (a modifier of -1 is the box's text "-1").
double caracSort(frmFichePerso& f) {
    db::Database& regles = *f.app().BaseRegles;
    auto sansCarac = [](const vb::Variant& v) { return !v.isText() && v.toDouble() == -1; };
    vb::Variant s = records::CaracSortBonus(regles, f, f.InfoPerso.Classe(1));
    if (sansCarac(s)) s = records::CaracSortBonus(regles, f, f.InfoPerso.Classe(2));
    return s.isText() ? vb::toNumberLocale(s.toText()) : s.toDouble();
}

int16_t bonusArachnoide(const QString& taille) {
    if (taille == q(u"Très petite") || taille == QStringLiteral("Petite")) return 1;
    if (taille == QStringLiteral("Moyenne")) return 2;
    if (taille == QStringLiteral("Grande")) return 4;
    if (taille == q(u"Très grande")) return 6;
    if (taille == QStringLiteral("Gigantesque")) return 8;
    if (taille == QStringLiteral("Colossale") || taille == QStringLiteral("Colossale+")) return 10;
    return 0;
}

// The attack's own DC; a name without a rule keeps the base DC.
int16_t ddAttaque(frmFichePerso& f, const QString& nom, int16_t base) {
    auto mental = [&](int16_t constante) { return vb::checked16(int64_t(constante + caracSort(f))); };
    if (nom == QStringLiteral("Influence mentale")) return mental(13);
    if (nom == QStringLiteral("Lecture d'esprit")) return mental(12);
    if (nom == QStringLiteral("Domination")) return mental(19);
    if (nom == q(u"Charme éternel")) return mental(14);
    if (nom == QStringLiteral("Aura de menace") || nom == QStringLiteral("Enveloppement"))
        return vb::add16(base, 2);
    if (nom == QStringLiteral("Courroux du vertueux"))
        return vb::add16(10, demi(vb::add16(niveau(f, u"Barbare"), niveau(f, u"Champion de gwynharwyf"))));
    if (nom == q(u"Perfection élémentaire")) return prestige(niveau(f, u"Savant élémentaire"));
    if (nom == q(u"Prouesse du virtuose (mélodie de l'asservissement)"))
        return prestige(niveau(f, u"Virtuose itinérant"));
    static const std::array<const char16_t*, 9> niveauTotal{
        u"Regard charmeur",         u"Couroux terrifiant",   u"Provocateur",       u"Aspect terrifiant",
        u"Lamentation d’épouvante", u"Possession maléfique", u"Regard corrupteur", u"Télékinésie",
        u"Tranchant du marteau"};
    for (const char16_t* n : niveauTotal)
        if (nom == q(n)) return vb::add16(10, demi(f.InfoPerso.NiveauTotal));
    if (nom == QStringLiteral("Knight's challenge")) return vb::add16(10, demi(niveau(f, u"Chevalier")));
    if (nom == QStringLiteral("Tourment")) return vb::add16(10, demi(niveau(f, u"Tourmenteur")));
    if (nom == QStringLiteral("Inspiration terrifiante"))
        return vb::add16(10, niveau(f, u"Chantre de guerre"));
    if (nom == QStringLiteral("Chant de feu cosmique") || nom == QStringLiteral("Chant d'intemporalité"))
        return vb::add16(10, niveau(f, u"Accord sublime"));
    if (nom == QStringLiteral("Visage de la terreur"))
        return vb::add16(10, niveau(f, u"Ravageur implacable"));
    if (nom == QStringLiteral("Présence terrifiante"))
        return niveau(f, u"Samouraï") != 0 ? vb::add16(base, 10) : base;
    if (nom == QStringLiteral("Venin")) {
        int16_t dd = base;
        if (f.InfoPerso.Archetype == q(u"Arachnoïde")) dd = vb::add16(dd, bonusArachnoide(f.InfoRace.Taille));
        const QString& race = f.InfoRace.Race;
        if (race == QStringLiteral("Pseudo-dragon") || race == QStringLiteral("Quasit") ||
            race == QStringLiteral("Diablotin"))
            dd = vb::add16(dd, 2);
        return dd;
    }
    return base;
}

C caracDe(const QString& nom) {
    if (nom == QStringLiteral("Force")) return C::For;
    if (nom == q(u"Dextérité")) return C::Dex;
    if (nom == QStringLiteral("Constitution")) return C::Con;
    if (nom == QStringLiteral("Intelligence")) return C::Int;
    if (nom == QStringLiteral("Sagesse")) return C::Sag;
    if (nom == QStringLiteral("Charisme")) return C::Cha;
    return C::Aucune;
}

} // namespace

int16_t DDAttaqueSpeciale(frmFichePerso& f, int ligne) {
    const ui::Grille& g = f.vsDon();
    const QString nom = g.TextMatrix(ligne, ColNom);
    // Each part is a statement of its own: one that fails leaves the DC as it stood.
    int16_t dd = 0;
    f.Saut.fait([&] { dd = ddBase(f, ligne); });
    f.Saut.fait([&] { dd = ddAttaque(f, nom, dd); });
    const C carac = caracDe(g.TextMatrix(ligne, ColCarac));
    if (carac != C::Aucune) f.Saut.fait([&] { dd = vb::checked16(int64_t(dd + NombreCarac(f, carac))); });
    for (int j = 1; j < g.Rows(); ++j)
        if (g.TextMatrix(j, ColNom) == q(u"Attaque spéciale renforcée") &&
            g.TextMatrix(j, ColParametre) == nom)
            f.Saut.fait([&] { dd = vb::add16(dd, 2); });
    return dd;
}

namespace etapes {
void PasseAttaquesSpeciales(frmFichePerso& f) {
    const ui::Grille& g = f.vsDon();
    for (int i = 1; i < g.Rows(); ++i) {
        if (g.TextMatrix(i, ColPouvoir) != QStringLiteral("-1")) continue;
        const int16_t dd = DDAttaqueSpeciale(f, i);
        AjouteMorceaux(f, {[&] {
                           return QStringLiteral("DD (") + g.TextMatrix(i, ColJet) +
                                  QStringLiteral(") de l'attaque spéciale ") + g.TextMatrix(i, ColNom) +
                                  QStringLiteral(" (") + g.TextMatrix(i, ColGenre) + QStringLiteral(") : ") +
                                  QString::number(dd);
                       }});
        LignesDetailAttaque(f, i);
    }
}
} // namespace etapes

} // namespace sheet
