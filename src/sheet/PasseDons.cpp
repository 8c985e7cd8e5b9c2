// The pass over the feats grid: the class features, racial traits and creature abilities it names, one
// group of lines per row in grid order, then the natural attacks.
#include "sheet/PasseDons.h"

#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "records/InfoClasse.h"
#include "sheet/EtapesFiche.h"
#include "sheet/LignesCapacites.h"
#include "sheet/MorceauxLigne.h"
#include "sheet/frmFichePerso.h"

#include <algorithm>
#include <array>

namespace sheet {

namespace {

using C = RegleLigne::Carac;

QString n(double v) {
    return vb::numberToText(v);
}
double plancher(double x) {
    return vb::intFloor(x);
}
int16_t niveau(frmFichePerso& f, const char16_t* classe) {
    return records::NiveauClasse(f.InfoPerso, QString::fromUtf16(classe));
}
double nombre(frmFichePerso& f, C c) {
    return NombreCarac(f, c);
}

void ligne(frmFichePerso& f, const char16_t* label, const std::function<QString()>& valeur,
           const char16_t* suite = u"") {
    AjouteLigneEntiere(f, QString::fromUtf16(label), valeur, QString::fromUtf16(suite));
}

QString typesSavoirObscur(int16_t L) {
    static const std::array<const char16_t*, 5> types{
        u"Tactique (bonus toucher)", u", Résistance (bonus JS)", u", Anatomie (bonus dégâts)",
        u", Terrible secret (éblouir ou hébétée)", u", Anticipation (bonus CA)"};
    int k = 0;
    if (L >= 1 && L <= 20) k = L >= 14 ? 5 : L >= 11 ? 4 : L >= 8 ? 3 : L >= 5 ? 2 : 1;
    QString t;
    for (int i = 0; i < k; ++i)
        t += QString::fromUtf16(types[i]);
    return t;
}

struct EntreeDon {
    const char16_t* nom;
    // Set for an entry written once: its line is left out when the text already holds this label.
    const char16_t* unique;
    void (*lignes)(frmFichePerso& f, int r);
};

const std::array<EntreeDon, 25> entrees{{
    {u"Implant mort-vivant", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Maître blême");
         ligne(
             f, u"Nombre de contact : ", [&] { return n(plancher(L / 2.0) - 2); }, u" par jour");
     }},
    {u"Connaissance des géants", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Tueur de géants");
         ligne(f, u"Connaissance des géants : +", [&] { return n(plancher((L + 1) / 2.0)); });
     }},
    {u"Châtiment des grandes gens", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Tueur de géants");
         ligne(
             f, u"Châtiment des grandes gens : +",
             [&] {
                 return TexteCarac(f, C::Sag) + QStringLiteral(" au toucher, +") + n(L) +
                        QStringLiteral(" aux dégâts, ") + n(plancher((L + 1) / 2.0));
             },
             u" fois/jour.");
     }},
    {u"Maîtrise de la terre", nullptr,
     [](frmFichePerso& f, int) {
         ligne(
             f, u"",
             [&] {
                 return f.InfoPerso.Race == QStringLiteral("Monolithe élémentaire de la terre")
                            ? QStringLiteral("+2")
                            : QStringLiteral("+1");
             },
             u" aux jets d’attaque et de dégâts (et bousculade) si son adversaire et lui sont en contact "
             u"avec le sol.");
     }},
    {u"Aura draconic", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Dragon shaman");
         ligne(f, u"Bonus de l'aura draconique : +", [&] { return n(plancher(L / 5.0) + 1); });
         ligne(f, u"Nombre d'aura à choisir : ",
               [&] { return n(std::min(7.0, plancher((L + 1) / 2.0) + 2)); });
     }},
    {u"Touch of vitality", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Dragon shaman");
         ligne(f, u"Nombre de points de vie du touché de vie : ",
               [&] { return n(nombre(f, C::Cha) * 2 * L); });
     }},
    {u"Plénitude divine", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Maître contemplatif");
         ligne(f, u"Nombre de points de vie de la plénitude divine : ", [&] { return n(4.0 * L); });
     }},
    {u"Chant de l'épée", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Lame dansante");
         ligne(
             f, u"Durée d'utilisation du chant de l'épée : ", [&] { return n(nombre(f, C::Cha) + L); },
             u" rounds/jour");
     }},
    {u"Charge mortelle +1/jour", u"Nombre de charge mortelle (",
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Preux cavalier");
         ligne(
             f, u"Nombre de charge mortelle (",
             [&] {
                 return (L >= 10 ? QStringLiteral("lance x5, épée x4")
                                 : QStringLiteral("lance x4, épée x3")) +
                        QStringLiteral("): ") + n(plancher(L / 2.0));
             },
             u" fois/jour");
     }},
    {u"Aura lumineuse", u"Nombre d'aura lumineuse : ",
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Maître de la lumière");
         ligne(
             f, u"Nombre d'aura lumineuse : ", [&] { return n(plancher((L + 1) / 2.0)); }, u" fois/jour");
     }},
    {u"Bonus au combat monté (lance d'arçon +1)", u"Bonus au combat monté, lance +",
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Preux cavalier");
         ligne(f, u"Bonus au combat monté, lance +", [&] {
             const double epee = plancher((L + 2) / 4.0);
             return n(plancher((L + 3) / 4.0)) +
                    (epee != 0 ? QStringLiteral(", épée +") + n(epee) : QString());
         });
     }},
    {u"Savoir obscur", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Archiviste");
         ligne(
             f, u"Nombre d'utilisation du savoir obscur : ", [&] { return n(plancher(L / 3.0) + 3); },
             u" fois/jours.");
         ligne(
             f, u"Types d'utilisation du savoir obscur : ", [&] { return typesSavoirObscur(L); }, u".");
     }},
    {u"Flirt", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Célébrante de sharess");
         ligne(
             f, u"Nombre de flirt : ", [&] { return n(L); }, u" par jour");
     }},
    {u"Diabolisme", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Diaboliste");
         ligne(
             f, u"Diabolisme : +",
             [&] {
                 return n(plancher(L / 5.0) + 1) + QStringLiteral("d6, ") + n(plancher((L - 1) / 3.0 + 1));
             },
             u" fois/jour");
     }},
    {u"Cri de guerre", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Maître de guerre");
         ligne(
             f, u"Nombre de cri de guerre (pour les bonus voir inspiration vaillante) : ",
             [&] { return n(L); }, u" fois/jour.");
     }},
    {u"Création de mort-vivant +1", u"Niveau de lanceur de sort pour les pouvoir Mag : ",
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Nécromancien véritable");
         ligne(f, u"Niveau de lanceur de sort pour les pouvoir Mag : ",
               [&] { return n(plancher(L / 3.0) + f.InfoPerso.NiveauTotal); });
     }},
    {u"Bonus à la CA monté", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Cavalier émérite halfelin");
         ligne(f, u"Bonus à la CA (esquive) monté : +", [&] { return n(plancher((L + 1) / 2.0)); });
     }},
    {u"Bonus gnome gobelinoïdes", nullptr,
     [](frmFichePerso& f, int) {
         ligne(f, u"+1 aux jets d’attaque contre les kobolds et les gobelinoïdes", [] { return QString(); });
     }},
    {u"Bonus nain gobelinoïdes", nullptr,
     [](frmFichePerso& f, int) {
         ligne(f, u"+1 aux jets d’attaque contre les orques et les gobelinoïdes", [] { return QString(); });
     }},
    {u"Bonus contre reptiles", nullptr,
     [](frmFichePerso& f, int) {
         ligne(f, u"+1 aux jets d’attaque contre les humanoides reptiliens", [] { return QString(); });
     }},
    {u"Bonus nain aberrations", nullptr,
     [](frmFichePerso& f, int) {
         ligne(f, u"+1 aux jets d’attaque contre les aberrations", [] { return QString(); });
     }},
    {u"Attachement des arcanes", nullptr,
     [](frmFichePerso& f, int) {
         ligne(
             f, u"Attachement des arcanes (sorts de niveau 0) : ", [&] { return n(nombre(f, C::Int) + 3); },
             u" /jour");
     }},
    {u"Expertise des objets en pierre", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Façonneur de runes");
         ligne(f, u"Bonus aux compétences en relation avec la pierre : +", [&] { return n(L); });
     }},
    {u"Baroud d'honneur", nullptr,
     [](frmFichePerso& f, int) {
         const int16_t L = niveau(f, u"Chevalier thayen");
         ligne(f, u"Baroud d'honneur, durée et nombre de personnes : ",
               [&] { return n(nombre(f, C::Cha) + L); });
     }},
    {u"Retenir son souffle", nullptr,
     [](frmFichePerso& f, int r) {
         const QString creature = records::RaceEffective(f.InfoRace, f.vsDon().TextMatrix(r, 1));
         const int facteur = creature == QStringLiteral("Crocodile") ? 4
                             : creature == QStringLiteral("Marsoin") ? 6
                                                                     : 8;
         // The label and the value are two statements: a Constitution total that is no number leaves the
         // label.
         AjouteMorceaux(f, {[] { return QStringLiteral("Retenir son souffle pendant "); },
                            [&] {
                                return n(vb::toNumberLocale(f.fldnTotalCon().Text()) * facteur) +
                                       QStringLiteral(" rounds");
                            }});
     }},
}};

} // namespace

namespace etapes {
void PasseDonsAptitudes(frmFichePerso& f) {
    TravailAttaques travail;
    const int lignes = f.vsDon().Rows();
    for (int r = 1; r < lignes; ++r) {
        const QString nom = f.vsDon().TextMatrix(r, 6);
        const auto e = std::find_if(entrees.begin(), entrees.end(),
                                    [&](const EntreeDon& d) { return nom == QString::fromUtf16(d.nom); });
        if (e == entrees.end()) {
            LigneAttaqueNaturelle(f, r, travail);
            continue;
        }
        if (e->unique && f.TexteCapacites.contains(QString::fromUtf16(e->unique), Qt::CaseInsensitive))
            continue;
        e->lignes(f, r);
    }
}
} // namespace etapes

} // namespace sheet
