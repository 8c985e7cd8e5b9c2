#include "records/InfoRace.h"

#include "platform/db/Database.h"
#include "platform/vb/Strings.h"
#include "records/InfoClasse.h"
#include "records/InfoPerso.h"
#include "records/LectureChamps.h"

namespace records {

bool RetrouveRace(db::Database& BaseRegles, InfoRace& race, const QString& nom) {
    const QString origine = race.TailleOrigine;
    race = InfoRace{};
    race.TailleOrigine = origine;

    auto rs = BaseRegles.openTable(QStringLiteral("Race"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(nom)});
    if (!rs->noMatch()) {
        auto f = [&rs](const QString& n) { return rs->field(n); };
        race.Race = texteRequis(f(QStringLiteral("RACE")));
        race.Type = texteOuVide(f(QStringLiteral("Type")));
        for (int k = 1; k <= 5; ++k)
            race.SousType(k) = texteOuVide(f(QStringLiteral("SousType_%1").arg(k)));
        race.Allonge = entierOuZero(f(QStringLiteral("Allonge")));
        race.For = entierRequis(f(QStringLiteral("For")));
        race.Dex = entierRequis(f(QStringLiteral("Dex")));
        race.Con = entierRequis(f(QStringLiteral("Con")));
        race.Int = entierRequis(f(QStringLiteral("Int")));
        race.Sag = entierRequis(f(QStringLiteral("Sag")));
        race.Cha = entierRequis(f(QStringLiteral("Cha")));
        race.Ca = entierRequis(f(QStringLiteral("Ca")));
        race.Competence = entierOuZero(f(QStringLiteral("Competence")));
        race.Don = entierRequis(f(QStringLiteral("Don")));
        race.Deplacement = entierRequis(f(QStringLiteral("Deplacement")));
        race.DeplacementAir = entierOuZero(f(QStringLiteral("Deplacement_Air")));
        race.Manoeuvrabilite = texteOuVide(f(QStringLiteral("Manoeuvrabilite")));
        race.DeplacementEau = entierOuZero(f(QStringLiteral("Deplacement_Eau")));
        race.Taille = texteRequis(f(QStringLiteral("taille")));
        race.Quadripede = entierRequis(f(QStringLiteral("Quadripede")));
        race.Reflexe = entierOuZero(f(QStringLiteral("Reflexe")));
        race.Volonte = entierOuZero(f(QStringLiteral("Volonte")));
        race.Vigueur = entierOuZero(f(QStringLiteral("Vigueur")));
        race.AdjNiv = entierOuZero(f(QStringLiteral("AdjNiv")));
        race.Vision = entierOuZero(f(QStringLiteral("Vision")));
        race.VisionTexte = texteOuVide(f(QStringLiteral("Vision_texte")));
        race.ResistanceDegat = entierOuZero(f(QStringLiteral("Resistance_degat")));
        race.RdTexte = texteOuVide(f(QStringLiteral("Rd_texte")));
        race.ResistanceMagie = entierOuZero(f(QStringLiteral("Resistance_magie")));
        race.ProgressionRm = entierOuZero(f(QStringLiteral("Progression_rm")));
        race.ResistanceFeu = entierOuZero(f(QStringLiteral("Resistance_feu")));
        race.ResistanceFroid = entierOuZero(f(QStringLiteral("Resistance_froid")));
        race.ResistanceElectricite = entierOuZero(f(QStringLiteral("Resistance_electricite")));
        race.ResistanceAcide = entierOuZero(f(QStringLiteral("Resistance_acide")));
        race.ResistanceSon = entierOuZero(f(QStringLiteral("Resistance_son")));
        race.FP = reelOuZero(f(QStringLiteral("FP")));
    }
    rs->close();
    return !race.Race.isEmpty();
}

bool EstSousType(const InfoRace& race, const QString& nom) {
    for (int k = 1; k <= 5; ++k)
        if (race.SousType(k) == nom)
            return true;
    return false;
}

void AjouteSousType(InfoRace& race, const QString& sousType) {
    for (int k = 1; k <= 5; ++k) {
        if (race.SousType(k).isEmpty()) {
            race.SousType(k) = sousType;
            return;
        }
        if (race.SousType(k) == sousType)
            return;
    }
}

void AjouteListe(QString& liste, const QString& element) {
    // InStr finds an empty element at once, so an empty element only trims the list.
    if (vb::instr(liste, element) > 0 || element.isEmpty()) {
        liste = vb::trim(liste);
        return;
    }
    if (vb::trim(liste).isEmpty())
        liste = vb::trim(element);
    else
        liste = vb::trim(liste) + QStringLiteral(", ") + vb::trim(element);
}

QString TexteClasses(const InfoPerso& perso, const ui::LibellesPartages& libelles) {
    QString texte;
    if (!EstTypeCreature(perso.Classe(1)))
        texte = ui::affiche(libelles, perso.Classe(1)) + QLatin1Char(' ') + QString::number(perso.Niveau(1));
    for (int k = 2; k <= 8; ++k) {
        if (perso.Classe(k).isEmpty())
            continue;
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += ui::affiche(libelles, perso.Classe(k)) + QLatin1Char(' ') + QString::number(perso.Niveau(k));
    }
    return texte;
}

} // namespace records
