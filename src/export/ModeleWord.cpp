#include "export/ModeleWord.h"

#include "platform/vb/Error.h"
#include "platform/word/Document.h"

namespace exports {

namespace {

QStringList numerotes(const QString& racine, int premier, int dernier) {
    QStringList l;
    for (int i = premier; i <= dernier; ++i)
        l << racine + QString::number(i);
    return l;
}

QStringList croise(const QStringList& racines, const QStringList& suffixes) {
    QStringList l;
    for (const QString& r : racines)
        for (const QString& s : suffixes)
            l << r + s;
    return l;
}

QStringList signetsRenvoi() {
    return numerotes(QStringLiteral("vaderetro"), 0, 11);
}

QStringList signetsSortsParJour() {
    QStringList l;
    for (const char* r : {"sortDD", "sortNB", "sortBonus", "sortNBSpe", "sortTotal"})
        l << numerotes(QString::fromLatin1(r), 0, 13);
    l << QStringLiteral("sortNB_PTS_JOUR") << QStringLiteral("sortNB_PTS_BONUS")
      << QStringLiteral("sortNB_PTS_SPE") << QStringLiteral("sortNB_PTS_TOTAL")
      << QStringLiteral("sortPorteCourte") << QStringLiteral("sortPorteMoyenne")
      << QStringLiteral("sortPorteLongue") << QStringLiteral("LanceurSort");
    return l;
}

QStringList liste(std::initializer_list<const char*> noms) {
    QStringList l;
    for (const char* n : noms)
        l << QString::fromLatin1(n);
    return l;
}

} // namespace

QString cheminModele(const QString& dossierProgramme, int16_t TypeImpression) {
    return dossierProgramme + (TypeImpression == 3 ? QStringLiteral("/feuille/PersoVierge2.docx")
                                                   : QStringLiteral("/feuille/PersoVierge.docx"));
}

const QStringList& signetsModele() {
    static const QStringList signets = [] {
        const QStringList carac = liste({"For", "Dex", "Con", "Int", "Sag", "Cha"});
        QStringList l;
        // Identity, abilities and level.
        l << croise(liste({"sgnTotal", "sgnBonus"}), carac);
        l << liste({"sgnNiv", "sgnNivSuivant", "sngProfilTitre", "sngMalusXP", "sgnClasse", "sngDieu",
                    "sngAlignement", "sngBeaute", "sngCheveux", "sgnRaceSexe", "sngPoidsTaille", "sngDateAge",
                    "POINTVIE"});
        // Saving throws and armour-class parts.
        l << croise(liste({"sgnBase", "sgnCarac", "sgnRace", "sgnDivers", "sgnMagie", "sgnFinal"}),
                    liste({"Reflexe", "Vigueur", "Volonte"}));
        l << croise(liste({"CA"}), liste({"Naturelle", "Taille", "Dexterite", "Armure", "Bouclier", "Chance",
                                          "Intuition", "Parade", "Esquive", "Divers"}));
        // Armour lines and armour-class totals.
        for (const char* r : {"ArmureNom", "ArmureMalus", "ArmureEchecSort", "Armurebonusdextmax"})
            l << numerotes(QString::fromLatin1(r), 1, 4);
        l << liste({"ArmureMalusTotal", "ArmureEchecSortTotal", "ArmurebonusdextmaxTotal", "CAFinal",
                    "CADepourvuFinal", "CAContreAttContact", "CADepourvuAttContact", "SgnBonusTexteCA"});
        l << croise(liste({"CADepourvu"}), liste({"Naturelle", "Taille", "Dexterite", "Armure", "Bouclier",
                                                  "Chance", "Intuition", "Parade", "Esquive", "Divers"}));
        l << croise(
            liste({"CAContact", "CADepourvuContact"}),
            liste({"Taille", "Dexterite", "Bouclier", "Chance", "Intuition", "Parade", "Esquive", "Divers"}));
        // Resistances, attacks and initiative.
        l << liste({"ResistanceAcide", "ResistanceElectricite", "ResistanceFeu", "ResistanceFroid",
                    "ResistanceSon", "ResistanceMagie", "ResistanceDegat", "ResistanceDegatTexte",
                    "VisionTexte", "SgnBonusTexteJS", "CapacitesClasse", "AttaqueBase", "AttaqueLutte",
                    "AttaqueContact", "AttaqueDistant", "InitiativeDexEq", "InitiativeDon", "InitiativeTotal",
                    "NomPersonnage"});
        // Feats, languages, equipment, background, recovery; feat and spell descriptions.
        l << liste({"don01", "don02", "don03", "Langues", "Alphabet", "EquipementListe", "PoidsTotal",
                    "Background", "Histoire", "RecuperReduitePv", "RecuperCompletPV", "RecuperReduiteCar",
                    "RecuperCompletCar", "DescriptionDon", "ListeSortsConnus", "SortsConnus"});
        l << signetsSortsParJour();
        // Turning, load and speeds; the daily spell list.
        l << signetsRenvoi();
        l << liste({"ChargeLegere", "ChargeIntermediaire", "ChargeLourde"});
        l << croise(liste({"VDNorm", "VDFooting", "VDCourse"}), liste({"Leger", "Inter", "Lourd"}));
        l << croise(liste({"VDVol", "VDEau"}), liste({"Leger", "Intermediaire", "Lourd"}));
        l << QStringLiteral("SortsListe");
        return l;
    }();
    return signets;
}

QStringList verifieModele(word::Document& modele) {
    QStringList fautes;
    const QStringList presents = modele.bookmarkNames();
    const QStringList renvoi = signetsRenvoi(), sorts = signetsSortsParJour();
    for (const QString& s : signetsModele()) {
        if (!presents.contains(s)) {
            fautes << QStringLiteral("Signet absent : ") + s;
            continue;
        }
        try {
            modele.bookmark(s).insertAfter(QString()); // finds where a value would go, writes nothing
        } catch (const vb::Error&) {
            fautes << QStringLiteral("Le signet ") + s + QStringLiteral(" n’est pas dans un paragraphe");
        }
        if (!modele.bookmark(s).text().isEmpty())
            fautes << QStringLiteral("Le signet ") + s + QStringLiteral(" contient du texte");
        const int table = modele.tableOf(s);
        const int attendue = renvoi.contains(s) ? TableRenvoi : sorts.contains(s) ? TableSorts : -1;
        if (attendue > 0 && table != attendue)
            fautes << QStringLiteral("Le signet %1 est dans la table %2 au lieu de la table %3")
                          .arg(s)
                          .arg(table)
                          .arg(attendue);
        if (attendue < 0 && (table == TableRenvoi || table == TableSorts))
            fautes << QStringLiteral("Le signet %1 est dans la table %2, que l’export peut supprimer")
                          .arg(s)
                          .arg(table);
        if ((s == QStringLiteral("ListeSortsConnus") || s == QStringLiteral("SortsListe")) && table != 0)
            fautes << QStringLiteral("Le signet ") + s +
                          QStringLiteral(" reçoit une table : il doit être hors des tables");
    }
    if (!modele.findStyle(QStringLiteral("NomSort"))) fautes << QStringLiteral("Style absent : NomSort");
    if (modele.tableCount() < TableSorts) {
        fautes << QStringLiteral("%1 tables au lieu d’au moins %2").arg(modele.tableCount()).arg(TableSorts);
        return fautes;
    }
    word::Table armes = modele.table(TableArmes);
    if (armes.rowCount() < 3) fautes << QStringLiteral("La table des armes a moins de trois lignes");
    for (int r = 1; r <= std::min(3, armes.rowCount()); ++r)
        if (armes.row(r).cellCount() < 9)
            fautes << QStringLiteral("La ligne %1 de la table des armes a moins de neuf cellules").arg(r);
    word::Table competences = modele.table(TableCompetences);
    if (competences.rowCount() != 2)
        fautes << QStringLiteral("La table des compétences doit avoir une ligne de titres et une ligne vide");
    else if (competences.row(2).cellCount() < 8 || competences.row(1).cellCount() < 8)
        fautes << QStringLiteral("La table des compétences a moins de huit colonnes");
    else if (!competences.row(2).range().text().remove(QLatin1Char('\r')).isEmpty())
        fautes << QStringLiteral("La deuxième ligne de la table des compétences n’est pas vide");
    // The known-spells table comes before the turning and spell tables are counted: their numbers must
    // hold with it.
    if (fautes.isEmpty()) {
        modele.addTable(modele.bookmark(QStringLiteral("ListeSortsConnus")), 2, 4);
        if (modele.tableOf(renvoi.first()) != TableRenvoi || modele.tableOf(sorts.first()) != TableSorts)
            fautes << QStringLiteral("La table des sorts connus change le numéro des tables 9 et 10");
    }
    return fautes;
}

} // namespace exports
