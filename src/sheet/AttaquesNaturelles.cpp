// The natural-attack lines of the feats-grid pass: swallow whole, constriction, rends, armour rending and
// powerful charge, each the attack's dice at the creature's size and its damage bonus.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/InfoClasse.h"
#include "rules/Bonus.h"
#include "rules/DegatsTaille.h"
#include "rules/DonsDegats.h"
#include "sheet/LignesCapacites.h"
#include "sheet/MorceauxLigne.h"
#include "sheet/PasseDons.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

namespace sheet {

namespace {

using C = RegleLigne::Carac;

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}

double force(frmFichePerso& f) {
    return NombreCarac(f, C::For);
}

// The attack's dice at the creature's size, with the feats and abilities that enlarge them.
QString desTaille(frmFichePerso& f, const QString& des, const QString& arme, const QString& race) {
    return rules::DegatsSelonTaille(f, des, f.InfoRace.Taille, f.vsDon(), arme, race, QString());
}

// Sets t.F to the feat damage modifier of the weapon; a box that is no number leaves it as it was.
void modifDons(frmFichePerso& f, TravailAttaques& t, const QString& arme, const QString& tailleArme) {
    f.Saut.fait([&] {
        QString remarques, degats;
        const int16_t modFor = vb::roundToInteger(force(f));
        const int16_t modInt = vb::roundToInteger(NombreCarac(f, C::Int));
        t.F = rules::DON_Modif_Degats(f.app(), f, remarques, f.vsDon(), arme, modFor, modInt, f.InfoPerso,
                                      degats, tailleArme, QString());
    });
}

// Sets t.B to the typed damage bonus of a target; a total that carries dice leaves it as it was.
void bonusDommage(frmFichePerso& f, TravailAttaques& t, const QString& cible) {
    f.Saut.fait(
        [&] { t.B = rules::TotalBonus(f.Bonus, QStringLiteral("Bonus Dommage"), cible).toInteger(); });
}

void engloutissement(frmFichePerso& f, const QString& creature, TravailAttaques& t) {
    if (creature == q(u"Tyrannosaure") || creature == q(u"Béhir")) {
        t.des = QStringLiteral("1d7");
        t.nom = QStringLiteral(" + 8 d'acide");
    } else if (creature == q(u"Requin sanguinaire")) {
        t.des = QStringLiteral("1d7");
        t.nom = QStringLiteral(" + 1d8+4 d'acide");
    } else if (creature == q(u"Mère-ruche")) {
        t.des = QStringLiteral("1d7");
        t.nom = QStringLiteral(" + 2d8 d'acide");
    }
    // Any other creature reuses the dice and the text that an earlier line of the pass left.
    const bool ruche = creature == q(u"Mère-ruche");
    AjouteMorceaux(f, {[] { return QStringLiteral("Engloutissement (estomac CA "); },
                       [&] {
                           if (ruche) return QStringLiteral("20, 15 Pv) : ");
                           return vb::numberToText(vb::intFloor(f.ModifDons.CANaturelle / 2.0) + 10) +
                                  QStringLiteral(", 25 Pv) : ");
                       },
                       [&] {
                           return desTaille(f, t.des, QStringLiteral("Coup"), f.InfoRace.Race) +
                                  QStringLiteral(" + ") + TexteCarac(f, C::For) + t.nom;
                       }});
}

struct Constricteur {
    const char16_t* creature;
    const char16_t* des;
    const char16_t* arme;
    double multiple;
};

void constriction(frmFichePerso& f, const QString& creature, TravailAttaques& t) {
    static const Constricteur table[] = {
        {u"Diantrefosse", u"1d10", u"Queue", 2},
        {u"Cthuul", u"2d6", u"Pince", 1},
        {u"Couatl", u"1d10", u"Queue", 1.5},
        {u"Salamandre noble", u"1d10", u"Queue", 0.5},
        {u"Calmar géant", u"1d3", u"Tentacule", 1},
        {u"Pieuvre géante", u"1d10", u"Tentacule", 1},
        {u"Béhir", u"1d7", u"Pattes arrière", 1},
        {u"Serpent constricteur", u"1d3", u"Coup", 1.5},
        {u"Serpent constricteur géant", u"1d4", u"Coup", 1.5},
        {u"Marilith", u"3d6", u"Queue", 1.5},
        {u"Contremaître", u"1d4", u"Tentacule", 1},
        {nullptr, u"1d2", u"Coup", 1.5},
    };
    const Constricteur* c = table;
    while (c->creature && creature != q(c->creature))
        ++c;
    LigneEnCours ligne(f);
    ligne.ajoute([] { return QStringLiteral("Constriction : "); });
    t.des = q(c->des);
    t.nom = q(c->arme);
    // The bonus aims at the plural attack and its Medium dice: "Queue 1d10", "Pinces 2d6", "Coups 1d2".
    const QString cible =
        (t.nom == QStringLiteral("Queue") ? QStringLiteral("Queue ") : t.nom + QStringLiteral("s ")) + t.des;
    bonusDommage(f, t, cible);
    ligne.fait([&] { t.des = desTaille(f, t.des, t.nom, creature); });
    modifDons(f, t, t.nom, QStringLiteral("Grande"));
    ligne.ajoute([&] {
        return t.des + QStringLiteral(" + ") +
               vb::numberToText(vb::intFloor(force(f) * c->multiple) + t.B + t.F);
    });
    if (creature == q(u"Salamandre noble")) ligne.ajoute([] { return QStringLiteral(" +1d8(Feu)"); });
}

void eventrationDeuxArmes(frmFichePerso& f, TravailAttaques& t) {
    LigneEnCours ligne(f);
    ligne.ajoute([] { return QStringLiteral("Eventration à deux armes : "); });
    const QString objet = f.LabPlace(0).Caption();
    std::unique_ptr<db::Recordset> rs;
    if (!ligne.fait([&] {
            rs = f.app().BasePerso->openRecordset(
                QStringLiteral("select DegatDes,GroupeObjet from objets where nomObjet=?"),
                {vb::Variant(objet)});
        }))
        return;
    // The line is still written from what earlier statements left; the missing item is reported (and, in
    // debug mode, its failure goes no further than this statement).
    if (rs->eof() && !objet.isEmpty())
        ligne.fait([&] {
            shell::rapporteErreurs(f.app(), QStringLiteral("RetrouveFiche"), moduleFiche(), [&] {
                vb::raise(db::err::NoCurrentRecord,
                          QStringLiteral("L'objet « ") + objet +
                              QStringLiteral(" » est absent du catalogue des objets."));
            });
        });
    ligne.fait([&] { t.des = rs->field(0).textOr(); });
    bonusDommage(f, t, objet);
    ligne.ajoute([&] {
        t.des = desTaille(f, t.des, rs->field(1).textOr(), f.InfoRace.Race);
        return t.des;
    });
    ligne.fait([&] { modifDons(f, t, rs->field(1).textOr(), QStringLiteral("Grande")); });
    ligne.ajoute(
        [&] { return QStringLiteral(" + ") + vb::numberToText(vb::intFloor(force(f) * 1.5) + t.F + t.B); });
    rs->close();
}

void eventration(frmFichePerso& f, const QString& creature, TravailAttaques& t) {
    LigneEnCours ligne(f);
    ligne.ajoute([] { return QStringLiteral("Eventration : "); });
    t.des = creature == q(u"Troll") || creature == q(u"Gorille sanguinaire") ? QStringLiteral("1d4")
                                                                             : QStringLiteral("1d8");
    bonusDommage(f, t, QStringLiteral("Griffes ") + t.des);
    ligne.ajoute([&] {
        t.des = desTaille(f, t.des, QStringLiteral("Griffe"), f.InfoRace.Race);
        return DesDoubles(t.des);
    });
    modifDons(f, t, QStringLiteral("Griffe"), QStringLiteral("Grande"));
    ligne.ajoute([&] {
        return QStringLiteral(" + ") + vb::numberToText(vb::intFloor(force(f) * 1.5) + 2.0 * (t.F + t.B));
    });
}

void destructionArmure(frmFichePerso& f, TravailAttaques& t) {
    LigneEnCours ligne(f);
    bonusDommage(f, t, QStringLiteral("Lame"));
    ligne.fait([&] {
        t.des = DesDoubles(desTaille(f, QStringLiteral("1d6"), QStringLiteral("Griffe"), f.InfoRace.Race));
    });
    ligne.ajoute([&] { return QStringLiteral("Déstruction d'armure : ") + t.des; });
    modifDons(f, t, QStringLiteral("Griffe"), QStringLiteral("Petite"));
    ligne.ajoute([&] { return QStringLiteral(" + ") + vb::numberToText(2 * force(f) + 2.0 * (t.F + t.B)); });
}

void chargeEnPuissance(frmFichePerso& f, const QString& creature, TravailAttaques& t) {
    LigneEnCours ligne(f);
    const bool rhinoceros = creature == q(u"Rhinocéros");
    if (!rhinoceros && creature != q(u"Tricératops")) {
        ligne.ajoute([&] {
            return QStringLiteral("Charge en puissance (bonus aux dégâts en cas de charge): +") +
                   desTaille(f, QStringLiteral("1d8"), QString(), f.InfoRace.Race);
        });
        return;
    }
    const QString des = rhinoceros ? QStringLiteral("1d6") : QStringLiteral("1d7");
    bonusDommage(f, t, QStringLiteral("Corne ") + des + QStringLiteral("M"));
    ligne.fait([&] { t.des = DesDoubles(desTaille(f, des, QStringLiteral("Corne"), f.InfoRace.Race)); });
    modifDons(f, t, QStringLiteral("Corne"), QStringLiteral("Grande"));
    const double multiple = rhinoceros ? 3 : 2;
    ligne.ajoute([&] {
        return QStringLiteral("Charge en puissance dégâts en cas de charge : ") + t.des +
               QStringLiteral(" + ") + vb::numberToText(multiple * force(f) + 2.0 * (t.F + t.B));
    });
}

} // namespace

QString DesDoubles(const QString& des) {
    const qsizetype d = des.indexOf(u'd');
    bool ok = false;
    const int nombre = d > 0 ? des.left(d).toInt(&ok) : 0;
    if (!ok) vb::raise(vb::err::TypeMismatch);
    return QString::number(nombre * 2) + des.mid(d);
}

bool LigneAttaqueNaturelle(frmFichePerso& f, int ligne, TravailAttaques& t) {
    const QString nom = f.vsDon().TextMatrix(ligne, 6);
    const QString creature = records::RaceEffective(f.InfoRace, f.vsDon().TextMatrix(ligne, 1));
    if (nom == q(u"Engloutissement")) {
        engloutissement(f, creature, t);
    } else if (nom == q(u"Constriction")) {
        constriction(f, creature, t);
    } else if (nom == q(u"Eventration à deux armes")) {
        eventrationDeuxArmes(f, t);
    } else if (nom == q(u"Éventration")) {
        eventration(f, creature, t);
    } else if (nom == q(u"Destruction d'armure")) {
        destructionArmure(f, t);
    } else if (nom == q(u"Charge en puissance")) {
        chargeEnPuissance(f, creature, t);
    } else {
        return false;
    }
    return true;
}

} // namespace sheet
