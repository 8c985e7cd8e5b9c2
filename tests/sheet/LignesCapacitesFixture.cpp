/*
 * Prepares a character sheet whose classes, race form, ability bonuses, feats, skill ranks and
 * feat-modifier fields are all set to known values, so that the ability-text steps can be compared
 * with a fixed list of expected lines. SetUp fills the sheet; construit runs steps 30 to 37 on it,
 * and lignes runs AjouteLignesCapacites over a range of lines. Both return the accumulated
 * TexteCapacites. lignesDe splits that CRLF-terminated text into lines, and attendu gives the
 * expected lines with their numbers, which textes strips off. The don, videDons and competence
 * helpers write feats and skills into the sheet's grids at the fixed columns the steps read.
 */
#include "sheet/LignesCapacitesFixture.h"

#include "rules/ModifDons.h"
#include "sheet/EtapesFiche.h"
#include "sheet/LignesCapacites.h"

namespace testfiche {

// The base fixture's SetUp runs first, so the rules database and sheet it provides exist before
// this method writes to them.
void LignesCapacitesFixture::SetUp() {
    FicheFixture::SetUp();
    // The Classe row is added before the sheet is filled, so the rules table already holds it when
    // the steps later run.
    regles().execute(
        QStringLiteral("INSERT INTO Classe (Classe, CaracSort_DD) VALUES ('Magicien', 'Intelligence')"));
    // fiche_ is assigned here, before the first call to f() below.
    fiche_ = &fiche();
    sheet::frmFichePerso& s = f();

    // Five class slots with their levels. The expected lines depend on this exact set.
    const std::pair<const char16_t*, int> classes[] = {{u"Lame étincelante d'héronéus", 5},
                                                       {u"Ravageur implacable", 3},
                                                       {u"Virtuose itinérant", 4},
                                                       {u"Maître des bêtes", 9},
                                                       {u"Mystique céleste", 2}};
    // Class slots are numbered from 1. Classe(k) and Niveau(k++) read the same k, and k only
    // advances after the level is written. For example, the first pair fills slot 1 with level 5,
    // and k is then 2.
    int k = 1;
    for (const auto& [classe, niveau] : classes) {
        s.InfoPerso.Classe(k) = QString::fromUtf16(classe);
        s.InfoPerso.Niveau(k++) = int16_t(niveau);
    }
    s.InfoPerso.EnergieSorcier(1) = QStringLiteral("Feu");
    s.InfoRace.RaceForme = QStringLiteral("Ours brun");
    s.InfoRace.Taille = QStringLiteral("Moyenne");
    s.InfoRace.Quadripede = 0;
    s.InfoRace.SousType(2) = QStringLiteral("Guardinal");

    // Ability bonuses go in as text in the sheet's boxes, the way a user would enter them, not as
    // numbers.
    s.FldnBonusFor().setText(QStringLiteral("2"));
    s.FldnBonusDex().setText(QStringLiteral("3"));
    s.FldnBonusCon().setText(QStringLiteral("4"));
    s.FldnBonusInt().setText(QStringLiteral("1"));
    s.FldnBonusSag().setText(QStringLiteral("5"));
    s.FldnBonusCha().setText(QStringLiteral("3"));
    s.fldnPointDeVie().setText(QStringLiteral("30"));

    // The feats grid is reset to its header row before these five feats are appended. Without
    // this, rows left by the base fixture would stay in it.
    videDons();
    for (const char16_t* d : {u"Incantation dissimulée +2 pour vaincre la RM", u"Danse sans fatigue",
                              u"Improved skirmish", u"Coup sacré", u"Variante paladin sans destrier"})
        don(QString::fromUtf16(d));

    // The two skill grids get 10 columns each, with 33 and 28 rows. Together these are the index
    // space competence routes into: 0 to 32 in the first grid and 33 to 60 in the second.
    s.vsComp(0).setCols(10);
    s.vsComp(0).setRows(33);
    s.vsComp(1).setCols(10);
    s.vsComp(1).setRows(28);
    // Skill names are entered with their case as given ("représentation (luth)" is lower case),
    // and index 40 lands in the second grid.
    competence(12, QStringLiteral("Connaissances (mystères)"), QStringLiteral("5"));
    competence(20, QStringLiteral("Représentation (chant)"), QStringLiteral("3"));
    competence(21, QStringLiteral("Représentation (danse)"), QStringLiteral("7"));
    competence(22, QStringLiteral("représentation (luth)"), QStringLiteral("5"));
    competence(28, QStringLiteral("Dressage"), QStringLiteral("25"));
    competence(40, QStringLiteral("Représentation (orgue)"), QStringLiteral("9"));

    // ModifDons is taken by reference, so every assignment below changes the sheet's own copy that
    // the steps read.
    rules::ModifDons& m = s.ModifDons;
    // EffaceModifDons runs before any field is set, so none of the values assigned below is undone
    // by it.
    rules::EffaceModifDons(m, s.InfoRace);
    m.TexteMaitriseTerrain = QStringLiteral("Géants, Orques");
    m.AdaptationDraconique = QStringLiteral("Vol");
    // Many fields get values equal to the number of the line that shows them, which makes a wrong
    // line easy to spot. Others get small values so that a derived number can be told apart from
    // the field itself.
    m.EfficaciteElementaire = 4;
    m.NbIncantationRapide = 5;
    m.PuissanceSorts = -1;
    m.ChuteRalentie = 7;
    m.NbRouleBoule = 8;
    m.SortsSavoir = QStringLiteral("Identification");
    m.BonusPouvoirRunique = 10;
    m.BonusArtisanatRunique = 11;
    m.NbLameFoudre = 12;
    m.DesAttaqueAssommante = 15;
    m.BonusEcoleRue = 16;
    m.BonusIncantationDissimulee = 17;
    m.BonusFightingChallenge = 18;
    m.BonusShieldBlock = 19;
    m.NbChatimentKiai = 20;
    m.NbRageProfane = 22;
    m.NbSauvagerie = 23;
    m.DureeSauvagerie = 24;
    m.EffetSauvagerie = QStringLiteral("Rage");
    m.BonusPuissanceRage = 26;
    m.NbContactDouloureux = 27;
    m.NbAuraTerreur = 2;
    m.NbAttaqueCruelle = 29;
    m.BonusVirtuelArme = 3;
    m.DureeMonteePuissance = 32;
    m.Convocation = QStringLiteral("Diable barbu");
    m.BonusDiscretionSacree = 34;
    m.NbDanseTournante = 2;
    m.BonusDDTous = 37;
    m.GuerisonAcceleree = 38;
    m.Voile = QStringLiteral("Voile azur");
    m.BonusNLSDissipation = 40;
    m.NbProtections = 41;
    m.BonusDDDissipationAbjurations = 43;
    m.ShowCrocEnJambe = -1;
    m.BonusCrocEnJambeDefense = 4;
    m.BonusCrocEnJambeDistance = 5;
    m.ShowBousculade = -1;
    m.BonusBousculadeDefense = 4;
    m.ShowRenversement = -1;
    m.BonusRenversementDefense = 1;
    m.DDRugissement = 48;
    m.DureeCeleriteFeline = 49;
    m.ImpositionMainsDivinite = 2;
    m.NbChatimentInfidele = 51;
    m.BonusChatimentInfidele = 52;
    m.Regeneration = 5;
    m.DDFlechesSpeciales = 12;
    m.DDCorrectionEsprits = 14;
    m.NbFormeSpirituelle = 59;
    m.NbInspirationFrenetique = 60;
    m.NbFrenesie = 1;
    m.BonusFrenesie = 6;
    m.NbAuraMalchance = 64;
    m.NbPouvoirKi = 2;
    m.TextePouvoirKi = QStringLiteral(", marche éthérée");
    m.DesFrappeEclair = 68;
    m.DureeDomaineVoyage = 69;
    m.BonusDomaineProtection = 70;
    m.BonusDomaineForce = 71;
    m.BonusChatimentDestruction = 72;
    m.BonusChatimentOrques = 73;
    m.NLSGuerison = 74;
    m.NLSLoi = 75;
    m.NLSChaos = 76;
    m.NLSMal = 77;
    m.NLSBien = 78;
    m.NLSCreation = 79;
    m.NLSAbjuration = 80;
    m.NLSDivination = 81;
    m.NLSEnchantement = 82;
    m.NLSEvocation = 83;
    m.NLSIllusion = 84;
    m.NLSInvocation = 85;
    m.NLSNecromancie = 86;
    m.NLSTransmutation = 87;
    m.BonusSavoirBureaucratique = 88;
    m.NbLameJustice = 89;
    m.NbChatimentAnarchie = 90;
    m.BonusChatimentAnarchie = 91;
    m.DDCalmeOrdre = 13;
    m.NbPouvoirMort = 1;
    m.DVMaitriseMortsVivants = 95;
    m.NbCanalisationSort = 96;
    m.ReductionEchecSorts = 97;
    m.JSContreMauvais = 98;
    m.NbChatimentAberrations = 1;
    m.BonusLutteResister = 101;
    m.NbSentirVide = 102;
    m.ActionSentirVide = QStringLiteral("action simple");
    m.NbMomentClairvoyance = 104;
    m.DureeMomentClairvoyance = 105;
    m.DureeLiberationVide = 106;
    m.NiveauChantVitesse = 107;
    m.NbMetamagieCooperative = 1;
    m.NbEffetMetamagique = 3;
    m.NbMetamagieInstantanee = 110;
    m.Fortification = 25;
    m.NbConduitAnimal = 112;
    m.NbConduitPlantes = 113;
    m.NbRage = 2;
    m.NbPositionDefensive = 117;
    m.ChantExtase = QStringLiteral("RD 2/-, JS +2 (intuition)");
    m.TypeChantVirtuose = QStringLiteral("Chant de colère");
    m.TypeChantQueteur = QStringLiteral("Chant du vent");
    m.NbChantBarde = 123;
    m.BonusInspirationVaillante = 124;
    m.NbCiblesFascination = 125;
    m.DDSuggestion = 2;
    m.BonusInspirationTalentueuse = 127;
    m.NbCiblesInspirationHeroique = 128;
    m.NbCiblesInspirationIntrepide = 129;
    m.BonusSavoirBardique = 3;
    m.NbCommunicationAnimaux = 131;
    m.NbEnnemiJure = 2;
    m.EnnemiJureAberration = 2;
    m.EnnemiJureAnimal = 4;
    m.EnnemiJureHumanoideGoblinoide = 3;
    m.EnnemiJureHumanoideMonstrueux = 6;
    m.EnnemiJureHumanoideNain = 8;
    m.EnnemiJureVermine = 1;
    m.BonusEmpathieSauvage = 4;
    m.NbCoupEtourdissant = 135;
    m.DDCoupEtourdissant = 136;
    m.NiveauDestrier = 137;
    m.NiveauCompagnonAnimal = 138;
    // The expected list holds two lines numbered 139, one for each supplementary companion counted
    // here.
    m.NbCompagnonsSupplementaires = 2;
    m.NbFormeAnimale = 140;
    m.DVFormeAnimale = 141;
    m.NbFormeElementaire = 142;
    m.TypesFormeAnimale = QStringLiteral("Petite, Moyenne");
    m.DesSouffle = 144;
    m.DDSouffle = 14;
    m.DesEscarmouche = 2;
    m.BonusCAEscarmouche = 1;
    m.BonusDegatsSorts = 148;
    m.NiveauVolSort = 149;
    m.TexteDetectionMagie = QStringLiteral("détection de la magie");
    m.VolResistance = 10;
    m.BonusRalliement = 152;
    m.BonusDiscoursGalvanisant = 153;
    m.ResistanceRenvoi = 154;
    m.DDAuraTerreur = 5;
    m.DDVoyageSang = 10;
    m.Prestige = 7;
    m.DesPrecisionMortelle = 158;
    m.DesAttaqueSournoise = 3;
    m.DDDechargeFantastique = 160;
    m.DesDechargeFantastique = 161;
    m.NiveauDetectionMagie = 162;
    m.GuerisonFielon = 163;
    m.DesAttaquePrecise = 164;
    m.NbAttaqueImprevisible = 165;
    m.NbPrestidigitationDistance = 166;
    m.NbOmbresIllusoires = 167;
    m.DistanceTeleportationOmbres = 168;
    m.NbChatimentBien = 1;
    m.NbChatimentMal = 2;
    m.BonusChatiment = 171;
    m.BonusChatimentBien = 2;
    m.BonusCharge = 4;
    m.TexteChatimentMal = QStringLiteral("contre les démons");
    m.DejaImpositionMains = -1;
    m.ImpositionMains = 4;
}

// Runs, in the order etapesFiche lists them, every step numbered 30 to 37 inclusive.
// TexteCapacites is not cleared first, so any text already in it stays at the front of the result.
QString LignesCapacitesFixture::construit() {
    for (const sheet::EtapeFiche& e : sheet::etapesFiche())
        if (e.numero >= 30 && e.numero <= 37) e.faire(f());
    return f().TexteCapacites;
}

// An empty text gives an empty list. Otherwise the text must end with CRLF. Splitting then leaves
// one empty piece after the last terminator, which removeLast drops: for example, "a\r\nb\r\n"
// splits into "a", "b", "" and returns "a", "b". A failed check prints the last 40 characters.
QStringList LignesCapacitesFixture::lignesDe(const QString& texte) {
    if (texte.isEmpty()) return {};
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n"))) << texte.right(40).toStdString();
    QStringList l = texte.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// Keeps only the text of each expected line, in order. Repeated numbers such as 139 give one entry
// each.
QStringList LignesCapacitesFixture::textes(const std::vector<Ligne>& l) {
    QStringList t;
    for (const auto& [n, texte] : l)
        t << texte;
    return t;
}

// Clears TexteCapacites first, so the result holds only the lines AjouteLignesCapacites writes for
// this range, unlike construit.
QString LignesCapacitesFixture::lignes(int premiere, int derniere) {
    f().TexteCapacites.clear();
    sheet::AjouteLignesCapacites(f(), premiere, derniere);
    return f().TexteCapacites;
}

// Appends one row and writes the feat name in column 6, the column videDons heads "Nom". The grid
// must already have at least 7 columns, which videDons ensures.
void LignesCapacitesFixture::don(const QString& nom) {
    ui::Grille& g = f().vsDon();
    g.setRows(g.Rows() + 1);
    g.setTextMatrix(g.Rows() - 1, 6, nom);
}

// Leaves 14 columns and only the header row, so the next don call writes into row 1.
void LignesCapacitesFixture::videDons() {
    ui::Grille& g = f().vsDon();
    g.setCols(14);
    g.setRows(1);
    g.setTextMatrix(0, 6, QStringLiteral("Nom"));
}

// Skill indices below 33 map to the same row of the first grid; the others go to the second grid,
// 33 rows lower. For example, 40 goes to row 7 of vsComp(1). The name goes in column 0 and the
// ranks, as text, in column 6.
void LignesCapacitesFixture::competence(int i, const QString& nom, const QString& rangs) {
    ui::Grille& g = i < 33 ? f().vsComp(0) : f().vsComp(1);
    const int r = i < 33 ? i : i - 33;
    g.setTextMatrix(r, 0, nom);
    g.setTextMatrix(r, 6, rangs);
}

std::vector<LignesCapacitesFixture::Ligne> LignesCapacitesFixture::attendu() {
    const std::pair<int, const char16_t*> l[] = {
        {1, u"Transformé en Ours brun"},
        {2, u"Bonus d'intuition de +1 (toucher et dégât) contre : Géants, Orques"},
        {3, u"Adaptation draconique : Vol"},
        {4, u"Efficacité élémentaire (Feu) : +4"},
        {5, u"Nombre d'incantation rapide : 5"},
        {6, u"Puissance des sorts (bonus pour passer la RM) : +-1"},
        {7, u"Chute ralentie de 7 mètres"},
        {8, u"Nombre de roulé-boulé : 8 f/j"},
        {9, u"Sorts ou pouvoir magique : Identification"},
        {10, u"Bonus pouvoir runique : +10"},
        {11, u"Bonus compétence artisanat runique : +11"},
        {12, u"Nombre d'utilisation du pouvoir de lame : 12 par jour."},
        {13, u"Durée du pouvoir de lame : 8 rounds."},
        {14, u"Pouvoir de la lame : "},
        {15, u"Nombre de dés de l'attaque assommante : +15d6"},
        {16, u"Bonus école de la rue (renseignement sur criminel) : +16"},
        {17, u"Lors d'une incantation sournoise : +17 aux DD des sorts et bonus de +2 pour vaincre la RM"},
        {18,
         u"Bonus fighting challenge (bonus de moral aux JS volonté, attaque et dégât contre une cible): +18"},
        {19, u"Bonus shield block : +19"},
        {20, u"Nombre de châtiment kiai : 20"},
        {21, u"Bonus châtiment kiai : +3 au toucher et +3 aux dégâts"},
        {22, u"Nombre de rage profane : 22"},
        {23, u"Nombre de sauvagerie : 23 par jour"},
        {24, u"Durée de la sauvagerie : 28 rounds"},
        {25, u"Effet de la sauvagerie : Rage"},
        {26, u"Puissance de la rage : +26"},
        {27, u"Contact douloureux 1d8 (mains nues) ou 1d4 (avec arme) +3, 27 fois par jour"},
        {28, u"Nombre d'aura de terreur : 2 fois par jour, sur 6 m"},
        {29, u"Nombre d'attaque cruelle : 29 fois par jour"},
        {30, u"Bonus virtuel de l'arme : 3"},
        {31, u"Cout en PX : 360"},
        {32, u"Durée de la montée de puissance (+8 en force) : 32 round(s)"},
        {33, u"Convocation : Diable barbu"},
        {34, u"Bonus discrétion sacrée : +34"},
        {35, u"Nombre de danse tournante (sans fatigue): 2 par jour"},
        {36, u"Bonus à l'attaque et aux jets de dégâts : +2"},
        {37, u"Bonus à tous les DD (compté dans la liste des sorts) : +37"},
        {38, u"Guérison accélérée : 38 Pv/round"},
        {39, u"Voile : Voile azur"},
        {40, u"Bonus au NLS pour dissiper les abjurations : +40"},
        {41, u"Nombre d'utilisation des protections : 41"},
        {42, u"DD d'une protection : 19"},
        {43, u"Bonus au DD pour dissiper ses abjurations : +43"},
        {44, u"Croc-en-jambe (défense): +6 (+7)"},
        {45, u"Croc-en-jambe à distance : +8"},
        {46, u"Bousculade (défense): +6 (+6)"},
        {47, u"Renversement (défense): +3 (+4)"},
        {48, u"DD rugissement de Léonal : 48"},
        {49, u"Durée de la célérité féline : 49 rounds par jour"},
        {50, u"Imposition des mains (divinité) : 6 Pv"},
        {51, u"Nombre de châtiment de l'infidèle : 51 par jours"},
        {52, u"Châtiment de l'infidèle : +3 au toucher et + 52 aux dégâts"},
        {53, u"Régénération : 5 Pv/Round"},
        {54, u""},
        {55, u"DD Flèches spéciales (Sommeil et Perte de mémoire) : 15"},
        {56, u"Nombre d'utilisation de la correction des esprit : 6"},
        {57, u"DD de la correction des esprit : 17"},
        {58, u"Dégât de la correction des esprit : 0d6"},
        {59, u"Nombre d'utilisation de forme spirituelle : 59"},
        {60, u"Nombre d'utilisation de l'inspiration frénétique : 60"},
        {61, u"Nombre de frénésie : 1"},
        {62, u"Durée de la frénésie : 7 rounds"},
        {63, u"Effet de la frénésie : Force : +6  CA : -4"},
        {64, u"Nombre d'utilisation de l'aura de malchance : 64"},
        {65, u"Durée de l'aura de malchance : 6"},
        {66, u"Nombre d'utilisation du pouvoir ki : 7"},
        {67, u"Pouvoir ki : , marche éthérée"},
        {68, u"Bonus aux dégâts de la frappe éclair : +68d6"},
        {69, u"Durée en round du pouvoir du domaine du voyage : 69"},
        {70, u"Bonus de résistance au prochain JS (1f/j, 1 heure) de : +70"},
        {71, u"Bonus d'altération à la force (1f/j) de : +71"},
        {72, u"Bonus châtiment de la destruction : +4 au toucher et +72 aux dégâts"},
        {73, u"Bonus châtiment des Orques : +4 au toucher (si Elfe ou Nain) et +73 aux dégâts"},
        {74, u"Bonus au NLS des sorts du registre de la guérison : 74"},
        {75, u"Bonus au NLS des sorts du registre de la loi : 75"},
        {76, u"Bonus au NLS des sorts du registre du chaos : 76"},
        {77, u"Bonus au NLS des sorts du registre du mal : 77"},
        {78, u"Bonus au NLS des sorts du registre du bien : 78"},
        {79, u"Bonus au NLS des sorts du registre de la création : 79"},
        {80, u"Bonus au NLS des sorts d'abjuration : 80"},
        {81, u"Bonus au NLS des sorts de divination : 81"},
        {82, u"Bonus au NLS des sorts d'enchantement  : 82"},
        {83, u"Bonus au NLS des sorts d'évovation  : 83"},
        {84, u"Bonus au NLS des sorts d'illusion  : 84"},
        {85, u"Bonus au NLS des sorts d'invocation  : 85"},
        {86, u"Bonus au NLS des sorts de nécromantie : 86"},
        {87, u"Bonus au NLS des sorts de transmutation : 87"},
        {88, u"Bonus aux tests de compétences juridiques : 88"},
        {89, u"Nombre de lame de justice : 89"},
        {90, u"Nombre de châtiment de l'anarchie : 90"},
        {91, u"Bonus châtiment de l'anarchie : +3 au toucher et +91 aux dégâts"},
        {92, u"DD calme de l'ordre : 16"},
        {93, u"Nombre d'utilisation du pouvoir de Mort : 1"},
        {94, u"Dégât du pouvoir de Mort : 0D6"},
        {95, u"Nombre de dés de vie du contrôle de MV : 95"},
        {96, u"Nombre de canalisation de sort : 96"},
        {97, u"Réduction de l'échec aux sorts : 97%"},
        {98, u"Bonus à la CA attaque des mauvais : 98"},
        {99, u"Nombre de châtiment des aberrations : 1"},
        {100, u"Bonus châtiment des aberrations : +3 au toucher et +0 aux dégâts"},
        {101, u"Bonus à la lutte(résister) : 101"},
        {102, u"Nombre d'utilisation de sentir le vide : 102"},
        {103, u"Action possible d'utilisation de sentir le vide : action simple"},
        {104, u"Nombre d'utilisation de moment de clairvoyance : 104"},
        {105, u"Durée moment de clairvoyance : 105 rounds"},
        {106, u"Libération du vide (3f/j) et durée : 106 rounds"},
        {107, u"Niveau du sort max pour le chant de la vitesse : 107"},
        {108, u"Nombre de métamagie coopérative : 2"},
        {109, u"Nombre d effet métamagique : 4"},
        {110, u"Nombre de métamagie instantanée : 110"},
        {111, u"Fortification (chance d'éviter un critique ou une attaque sournoise): 25%"},
        {112, u"Nombre de conduit animal : 112"},
        {113, u"Nombre de conduit par les plantes : 113"},
        {114, u"Nombre de rage : 2"},
        {115, u"Durée de la rage(bonus rage inclut) : 9 rounds"},
        {116, u"Effet de la rage : Force : +4  Constitution : +4  Volonté : +2  CA : -2"},
        {117, u"Nombre de position défensive : 117"},
        {118, u"Bonus lors d'un chant de barde ou de quêteur : RD 2/-, JS +2 (intuition)"},
        {119, u"Nombre de chant du virtuose : 4"},
        {120, u"Type de chant du virtuose : Chant de colère"},
        {121, u"DD des chants de quêteur : 17"},
        {122, u"Type de chant de quêteur : Chant du vent"},
        {123, u"Nombre de chant de barde : 123"},
        {124, u"Bonus inspiration vaillante : +124"},
        {125, u"Nombre de cible pour la fascination : 125"},
        {126, u"DD de la suggestion : 15"},
        {127, u"Bonus d'aptitude de l'inspiration talentueuse : 127"},
        {128, u"Nombre de cible pour l'inpiration héroïque : 128"},
        {129, u"Nombre de cible pour l'inpiration intrépide : 129"},
        {130, u"Savoir bardique : +6"},
        {131, u"Nombre de communication avec les animaux (Mag) : 131 fois/jour"},
        {132, u"Nombre d'ennemi juré : 2"},
        {133, u"Bonus ennemi juré : Aberration 2 Animal +4 Humanoïde (gobelinoïde) +3 Humanoïde monstrueux +6 "
              u"Humanoïde (nain) +8 Vermine +1 "},
        {134, u"Empathie sauvage : +11"},
        {135, u"Nombre de coup étourdissant : 135"},
        {136, u"DD coup étourdissant : 136"},
        {137, u"Niveau du destrier du paladin : 137"},
        {138, u"Niveau du compagnon animal : 138"},
        {139, u"Niveau du compagnon animal 2 : 6"},
        {139, u"Niveau du compagnon animal 3 : 3"},
        {140, u"Nombre de forme animale : 140"},
        {141, u"Dés de vie de la forme animale : 141"},
        {142, u"Nombre de forme élémentaire : 142"},
        {143, u"Types de Forme animale : Petite, Moyenne"},
        {144, u"Nombre de dés de soufle : 144d8"},
        {145, u"Attaque soufle DD =18"},
        {146, u"Nombre de dés d'escarmouche : +2d6 (+4d6 si déplacement de 6m)"},
        {147, u"Bonus à la CA escarmouche : +1 (+3 si déplacement de 6m)"},
        {148, u"Bonus dégâts aux sorts : +148"},
        {149, u"Niveau maxi du vol de sort : 149"},
        {150, u"Nombre de détection de la magie: 3"},
        {151, u"Vol de résistance : 10points"},
        {152, u"Ralliement : +152"},
        {153, u"Discours galvanisant : +153"},
        {154, u"Résistance au renvoi des morts-vivants : 154"},
        {155, u"DD (Volonté) de l'attaque spéciale Aura de terreur (Sur): 18"},
        {156, u"DD voyage par le sang : 14"},
        {157, u"Prestige(base) : 10"},
        {158, u"Nombre de dés de précision mortelle : +158d8"},
        {159, u"Nombre de dés sournois : +3d6 (d8 contre les mauvais)"},
        {160, u"DD décharge fantastique : 160"},
        {161, u"Dégât de la décharge fantastique : +161d6"},
        {162, u"Détection de la magie à volonté au niveau : 162"},
        {163, u"Résistance du fiélon : Guérison accélérée(163)"},
        {164, u"Nombre de dés précise : +164d6"},
        {165, u"Nombre d'attaque imprévisible : 165"},
        {166, u"Nombre de prestidigitation à distance : 166"},
        {167, u"Nombre d'ombres illusoire : 167"},
        {168, u"Distance de téléportation par les ombres : 168 m"},
        {169, u"Nombre de châtiment du bien : 3"},
        {171, u"Bonus châtiment : +171 aux dégâts"},
        {172, u"Bonus châtiment du bien : +3 au toucher et +6 aux dégâts"},
        {175, u"Imposition des mains : 48 Pv"},
    };
    // The UTF-16 literals become QStrings here, in the order of the table, so callers can compare
    // lists directly.
    std::vector<Ligne> v;
    for (const auto& [n, t] : l)
        v.emplace_back(n, QString::fromUtf16(t));
    return v;
}

} // namespace testfiche
