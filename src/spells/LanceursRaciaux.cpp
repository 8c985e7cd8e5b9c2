#include "spells/LanceursRaciaux.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/Dragons.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "spells/ConstructionPage.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace spells {

namespace {

int16_t desSouffle(const QString& nom) {
    const QString c = records::CouleurDragon(nom);
    const int16_t age = records::AgeDragon(nom);
    // White and brass dragons gain one die per age category, the others two.
    if (c == QStringLiteral("blanc") || c == QStringLiteral("airain")) return age;
    for (const char16_t* couleur :
         {u"bleu", u"noir", u"rouge", u"vert", u"argent", u"bronze", u"cuivre", u"or"})
        if (c == QString::fromUtf16(couleur)) return int16_t(2 * age);
    return 0;
}

} // namespace

int16_t DesSouffle(const QString& nom) {
    // Every build of the page asks for the same race: the names are searched for once.
    thread_local std::optional<std::pair<QString, int16_t>> dernier;
    if (!dernier || dernier->first != nom) dernier.emplace(nom, desSouffle(nom));
    return dernier->second;
}

namespace {

// A race that casts as a class (X), with the name of its racial hit-dice box (H).
struct RaceCommeClasse {
    const char16_t* race;
    const char16_t* classe; // nullptr: the parameter of the feat row "Sort drider"
    const char16_t* boite;
    int16_t niveau;         // -1: the breath dice
    int16_t niveauCaseVide; // 0: no empty-box rule
};

constexpr RaceCommeClasse RacesCommeClasse[] = {
    {u"Nymphe", u"Druide", u"Fée", 7, 7},
    {u"Couatl", u"Ensorceleur", u"Extérieur", 9, 9},
    {u"Drider", nullptr, u"Aberration", 6, 6},
    {u"Dragon", u"Ensorceleur", u"Dragon", -1, 0},
    {u"Rakshasa", u"Ensorceleur", u"Extérieur", 7, 0},
    {u"Arachnéa", u"Ensorceleur", u"Créature magique", 3, 0},
    {u"Archon messager", u"Prêtre", u"Extérieur", 14, 12},
    {u"Ghaele", u"Prêtre", u"Extérieur", 14, 12},
    {u"Ange planétar", u"Prêtre", u"Extérieur", 17, 14},
    {u"Ange solar", u"Prêtre", u"Extérieur", 20, 20},
};

void racesCommeClasse(ConstructionPage& p, CaseLanceur& c, const RaceCommeClasse& r) {
    sheet::frmFichePerso& f = p.f;
    QString X;
    if (r.classe)
        X = QString::fromUtf16(r.classe);
    else
        for (const LigneDon& d : p.dons)
            if (d.nom == QStringLiteral("Sort drider")) X = d.parametre;
    const QString H = QString::fromUtf16(r.boite);
    const int16_t niveau = r.niveau < 0 ? DesSouffle(f.InfoPerso.Race) : r.niveau;
    const QString& T = c.texte;
    if (T == H && !p.presente(X) && (p.demandee == H || !f.SortRacialAttribue)) {
        f.SortRacialAttribue = true;
        c.niveau = niveau;
        c.classe = X;
        p.demandee = X;
    } else if (T == H) {
        c.classe = T;
    } else if (T == X && p.presente(X)) {
        c.niveau = vb::add16(c.niveauCase, niveau);
        c.classe = T;
    } else if (r.niveauCaseVide > 0 && T.isEmpty() && (p.demandee.isEmpty() || !f.SortRacialCaseVide)) {
        f.SortRacialCaseVide = true;
        c.niveau = r.niveauCaseVide;
        c.classe = QString::fromUtf16(r.race);
        p.demandee = c.classe;
    } else {
        c.classe = T;
    }
}

// Races whose racial spells take an empty box: the class given and its level by character level.
struct RaceCaseVide {
    std::vector<const char16_t*> races;
    const char16_t* classe;
    std::function<int16_t(int16_t)> niveau;
};

const std::vector<RaceCaseVide>& racesCaseVide() {
    static const std::vector<RaceCaseVide> liste{
        {{u"Gnome", u"Gnome des roches", u"Gnome des forêts"}, u"Gnome", [](int16_t) { return int16_t(1); }},
        {{u"Githyanki"},
         u"Githyanki",
         [](int16_t n) {
             return int16_t(n == 1 || n == 2 ? 1 : n >= 3 && n <= 5 ? 3 : n >= 6 && n <= 8 ? 6 : 9);
         }},
        {{u"Githzerai"}, u"Githzerai", [](int16_t n) { return int16_t(n <= 10 ? 1 : 11); }},
        {{u"Genasi d'eau", u"Genasi d'air", u"Genasi de terre", u"Genasi de feu"},
         u"Genasi",
         [](int16_t) { return int16_t(5); }},
    };
    return liste;
}

void attribue(ConstructionPage& p, CaseLanceur& c, const QString& classe, int16_t niveau) {
    p.f.SortRacialAttribue = true;
    c.niveau = niveau;
    c.classe = classe;
    p.demandee = classe;
}

void autreRace(ConstructionPage& p, CaseLanceur& c) {
    const QString& race = p.race;
    c.classe = c.texte;
    if (!p.estLanceur(race)) return;
    auto rs = p.BaseRegles.openTable(QStringLiteral("Race"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(race)});
    if (rs->noMatch()) vb::raise(db::err::NoCurrentRecord, db::errorDescription(db::err::NoCurrentRecord));
    const vb::Variant niveau = rs->field(QStringLiteral("Niveau"));
    const QString type = rs->field(QStringLiteral("Type")).textOr();
    rs->close();
    const bool libre = !p.f.SortRacialAttribue;
    if (!niveau.isNull() && niveau.toInteger() != 1) {
        if (c.texte == type && (p.demandee == type || libre))
            attribue(p, c, race, records::ClasseNls(p.BaseRegles, race));
    } else if (c.texte.isEmpty() && (p.demandee.isEmpty() || libre)) {
        attribue(p, c, race, records::ClasseNls(p.BaseRegles, race));
    }
}

} // namespace

void appliqueSortsRaciaux(ConstructionPage& p, CaseLanceur& c) {
    // Each box compares the race with every name below.
    for (const RaceCommeClasse& r : RacesCommeClasse)
        if (p.race == QStringView(r.race)) {
            racesCommeClasse(p, c, r);
            return;
        }
    for (const RaceCaseVide& r : racesCaseVide())
        for (const char16_t* nom : r.races)
            if (p.race == QStringView(nom)) {
                if (c.texte.isEmpty() && (p.demandee.isEmpty() || !p.f.SortRacialAttribue))
                    attribue(p, c, QString::fromUtf16(r.classe), r.niveau(p.f.InfoPerso.NiveauTotal));
                else
                    c.classe = c.texte;
                return;
            }
    autreRace(p, c);
}

} // namespace spells
