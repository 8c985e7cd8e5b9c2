// The line rules of the special-abilities text, one row a line, in output order. Where the feat-effect
// record names a field otherwise than its line does, the record's name stands here (the trip line's flag
// is ShowCrocEnJambe, the smite-evil damage term BonusCharge, its multiplier BonusChatimentSupreme...).
#include "sheet/LignesCapacites.h"
#include "sheet/LignesCapacitesCodees.h"

#include <array>

namespace sheet {

namespace {

using R = RegleLigne;
using M = rules::ModifDons;
using C = R::Carac;
using V = R::Valeur;
using Entier = int16_t M::*;
using Texte = QString M::*;
using Fonction = QString (*)(frmFichePerso&);

// An integer field shown when it is not 0.
R entier(int n, Entier c, const char16_t* label, const char16_t* suffixe = u"") {
    R r;
    r.numero = n;
    r.siEntier = c;
    r.label = label;
    r.entier = c;
    r.suffixe = suffixe;
    return r;
}
// A text field shown when it is not empty.
R texte(int n, Texte c, const char16_t* label) {
    R r;
    r.numero = n;
    r.siTexte = c;
    r.label = label;
    r.valeur = V::Texte;
    r.texte = c;
    return r;
}
// The rows of a block: written whenever the row that opens it is.
R blocEntier(int n, Entier c, const char16_t* label, const char16_t* suffixe = u"") {
    R r = entier(n, c, label, suffixe);
    r.siEntier = nullptr;
    return r;
}
R blocTexte(int n, Texte c, const char16_t* label) {
    R r = texte(n, c, label);
    r.siTexte = nullptr;
    return r;
}
// The box's number + (field + k).
R carac(int n, Entier si, const char16_t* label, C boite, Entier c, int16_t k,
        const char16_t* suffixe = u"") {
    R r;
    r.numero = n;
    r.siEntier = si;
    r.label = label;
    r.valeur = V::CaracPlus;
    r.carac = boite;
    r.entier = c;
    r.constante = k;
    r.suffixe = suffixe;
    return r;
}
R blocCarac(int n, const char16_t* label, C boite, Entier c, int16_t k, const char16_t* suffixe = u"") {
    return carac(n, nullptr, label, boite, c, k, suffixe);
}
// The Charisma box's text, then the literal, then the field.
R chatiment(int n, Entier si, const char16_t* label, const char16_t* entre, Entier c) {
    R r;
    r.numero = n;
    r.siEntier = si;
    r.label = label;
    r.valeur = V::TexteCarac;
    r.carac = C::Cha;
    r.entre = entre;
    r.entier = c;
    r.suffixe = u" aux dégâts";
    return r;
}
R special(int n, Entier si, const char16_t* label, Fonction f, const char16_t* suffixe = u"") {
    R r;
    r.numero = n;
    r.siEntier = si;
    r.label = label;
    r.valeur = V::Special;
    r.special = f;
    r.suffixe = suffixe;
    return r;
}
R specialTexte(int n, Texte si, const char16_t* label, Fonction f) {
    R r = special(n, nullptr, label, f);
    r.siTexte = si;
    return r;
}
R blocSpecial(int n, const char16_t* label, Fonction f, const char16_t* suffixe = u"") {
    return special(n, nullptr, label, f, suffixe);
}
// Also requires another field to be 0.
R sauf(R r, Entier zero) {
    r.sauf = zero;
    return r;
}

R premiere() {
    R r = special(1, nullptr, u"Transformé en ", lignes::forme);
    r.siSpecial = lignes::formePrise;
    return r;
}
R compagnons() {
    R r = special(139, &M::NbCompagnonsSupplementaires, u"Niveau du compagnon animal ", nullptr);
    r.valeur = V::Repete;
    r.lignes = lignes::compagnonsSupplementaires;
    return r;
}

using namespace lignes;

const std::array<R, 175> regles{{
    premiere(),
    texte(2, &M::TexteMaitriseTerrain, u"Bonus d'intuition de +1 (toucher et dégât) contre : "),
    texte(3, &M::AdaptationDraconique, u"Adaptation draconique : "),
    special(4, &M::EfficaciteElementaire, u"Efficacité élémentaire (", efficaciteElementaire),
    entier(5, &M::NbIncantationRapide, u"Nombre d'incantation rapide : "),
    entier(6, &M::PuissanceSorts, u"Puissance des sorts (bonus pour passer la RM) : +"),
    special(7, &M::ChuteRalentie, u"Chute ralentie ", chuteRalentie),
    entier(8, &M::NbRouleBoule, u"Nombre de roulé-boulé : ", u" f/j"),
    texte(9, &M::SortsSavoir, u"Sorts ou pouvoir magique : "),
    entier(10, &M::BonusPouvoirRunique, u"Bonus pouvoir runique : +"),
    entier(11, &M::BonusArtisanatRunique, u"Bonus compétence artisanat runique : +"),
    entier(12, &M::NbLameFoudre, u"Nombre d'utilisation du pouvoir de lame : ", u" par jour."),
    blocSpecial(13, u"Durée du pouvoir de lame : ", dureePouvoirLame, u" rounds."),
    blocTexte(14, &M::TexteLame, u"Pouvoir de la lame : "),
    entier(15, &M::DesAttaqueAssommante, u"Nombre de dés de l'attaque assommante : +", u"d6"),
    entier(16, &M::BonusEcoleRue, u"Bonus école de la rue (renseignement sur criminel) : +"),
    special(17, &M::BonusIncantationDissimulee, u"Lors d'une incantation sournoise : +",
            incantationSournoise),

    entier(18, &M::BonusFightingChallenge,
           u"Bonus fighting challenge (bonus de moral aux JS volonté, attaque et dégât contre une cible): +"),
    entier(19, &M::BonusShieldBlock, u"Bonus shield block : +"),
    entier(20, &M::NbChatimentKiai, u"Nombre de châtiment kiai : "),
    blocSpecial(21, u"Bonus châtiment kiai : +", chatimentKiai, u" aux dégâts"),
    entier(22, &M::NbRageProfane, u"Nombre de rage profane : "),
    entier(23, &M::NbSauvagerie, u"Nombre de sauvagerie : ", u" par jour"),
    blocCarac(24, u"Durée de la sauvagerie : ", C::Con, &M::DureeSauvagerie, 0, u" rounds"),
    blocTexte(25, &M::EffetSauvagerie, u"Effet de la sauvagerie : "),
    entier(26, &M::BonusPuissanceRage, u"Puissance de la rage : +"),
    special(27, &M::NbContactDouloureux, u"Contact douloureux 1d8 (mains nues) ou 1d4 (avec arme) +",
            contactDouloureux, u" fois par jour"),
    special(28, &M::NbAuraTerreur, u"Nombre d'aura de terreur : ", auraTerreur, u" m"),
    entier(29, &M::NbAttaqueCruelle, u"Nombre d'attaque cruelle : ", u" fois par jour"),
    entier(30, &M::BonusVirtuelArme, u"Bonus virtuel de l'arme : "),
    blocSpecial(31, u"Cout en PX : ", coutPX),
    entier(32, &M::DureeMonteePuissance, u"Durée de la montée de puissance (+8 en force) : ", u" round(s)"),
    texte(33, &M::Convocation, u"Convocation : "),
    entier(34, &M::BonusDiscretionSacree, u"Bonus discrétion sacrée : +"),
    special(35, &M::NbDanseTournante, u"Nombre de danse tournante", danseTournante, u" par jour"),
    blocEntier(36, &M::NbDanseTournante, u"Bonus à l'attaque et aux jets de dégâts : +"),
    entier(37, &M::BonusDDTous, u"Bonus à tous les DD (compté dans la liste des sorts) : +"),
    entier(38, &M::GuerisonAcceleree, u"Guérison accélérée : ", u" Pv/round"),
    texte(39, &M::Voile, u"Voile : "),
    entier(40, &M::BonusNLSDissipation, u"Bonus au NLS pour dissiper les abjurations : +"),
    entier(41, &M::NbProtections, u"Nombre d'utilisation des protections : "),
    blocSpecial(42, u"DD d'une protection : ", ddProtection),
    entier(43, &M::BonusDDDissipationAbjurations, u"Bonus au DD pour dissiper ses abjurations : +"),

    special(44, &M::ShowCrocEnJambe, u"Croc-en-jambe (défense): +", crocEnJambe, u")"),
    special(45, &M::BonusCrocEnJambeDistance, u"Croc-en-jambe à distance : +", crocEnJambeDistance),
    special(46, &M::ShowBousculade, u"Bousculade (défense): +", bousculade, u")"),
    special(47, &M::ShowRenversement, u"Renversement (défense): +", renversement, u")"),

    entier(48, &M::DDRugissement, u"DD rugissement de Léonal : "),
    entier(49, &M::DureeCeleriteFeline, u"Durée de la célérité féline : ", u" rounds par jour"),
    special(50, &M::ImpositionMainsDivinite, u"Imposition des mains (divinité) : ", impositionDivinite,
            u" Pv"),
    entier(51, &M::NbChatimentInfidele, u"Nombre de châtiment de l'infidèle : ", u" par jours"),
    chatiment(52, &M::BonusChatimentInfidele, u"Châtiment de l'infidèle : +", u" au toucher et + ",
              &M::BonusChatimentInfidele),
    entier(53, &M::Regeneration, u"Régénération : ", u" Pv/Round"),
    blocTexte(54, &M::TexteRegeneration, u""),
    carac(55, &M::DDFlechesSpeciales, u"DD Flèches spéciales (Sommeil et Perte de mémoire) : ", C::Cha,
          &M::DDFlechesSpeciales, 0),
    carac(56, &M::DDCorrectionEsprits, u"Nombre d'utilisation de la correction des esprit : ", C::Cha,
          nullptr, 3),
    blocCarac(57, u"DD de la correction des esprit : ", C::Cha, &M::DDCorrectionEsprits, 0),
    blocEntier(58, &M::DesCorrectionEsprits, u"Dégât de la correction des esprit : ", u"d6"),
    entier(59, &M::NbFormeSpirituelle, u"Nombre d'utilisation de forme spirituelle : "),
    entier(60, &M::NbInspirationFrenetique, u"Nombre d'utilisation de l'inspiration frénétique : "),
    entier(61, &M::NbFrenesie, u"Nombre de frénésie : "),
    blocCarac(62, u"Durée de la frénésie : ", C::Con, nullptr, 3, u" rounds"),
    blocEntier(63, &M::BonusFrenesie, u"Effet de la frénésie : Force : +", u"  CA : -4"),
    entier(64, &M::NbAuraMalchance, u"Nombre d'utilisation de l'aura de malchance : "),
    blocCarac(65, u"Durée de l'aura de malchance : ", C::Cha, nullptr, 3),
    carac(66, &M::NbPouvoirKi, u"Nombre d'utilisation du pouvoir ki : ", C::Sag, &M::NbPouvoirKi, 0),
    texte(67, &M::TextePouvoirKi, u"Pouvoir ki : "),
    entier(68, &M::DesFrappeEclair, u"Bonus aux dégâts de la frappe éclair : +", u"d6"),
    entier(69, &M::DureeDomaineVoyage, u"Durée en round du pouvoir du domaine du voyage : "),
    entier(70, &M::BonusDomaineProtection, u"Bonus de résistance au prochain JS (1f/j, 1 heure) de : +"),
    entier(71, &M::BonusDomaineForce, u"Bonus d'altération à la force (1f/j) de : +"),
    entier(72, &M::BonusChatimentDestruction, u"Bonus châtiment de la destruction : +4 au toucher et +",
           u" aux dégâts"),
    entier(73, &M::BonusChatimentOrques, u"Bonus châtiment des Orques : +4 au toucher (si Elfe ou Nain) et +",
           u" aux dégâts"),

    entier(74, &M::NLSGuerison, u"Bonus au NLS des sorts du registre de la guérison : "),
    entier(75, &M::NLSLoi, u"Bonus au NLS des sorts du registre de la loi : "),
    entier(76, &M::NLSChaos, u"Bonus au NLS des sorts du registre du chaos : "),
    entier(77, &M::NLSMal, u"Bonus au NLS des sorts du registre du mal : "),
    entier(78, &M::NLSBien, u"Bonus au NLS des sorts du registre du bien : "),
    entier(79, &M::NLSCreation, u"Bonus au NLS des sorts du registre de la création : "),
    entier(80, &M::NLSAbjuration, u"Bonus au NLS des sorts d'abjuration : "),
    entier(81, &M::NLSDivination, u"Bonus au NLS des sorts de divination : "),
    entier(82, &M::NLSEnchantement, u"Bonus au NLS des sorts d'enchantement  : "),
    entier(83, &M::NLSEvocation, u"Bonus au NLS des sorts d'évovation  : "),
    entier(84, &M::NLSIllusion, u"Bonus au NLS des sorts d'illusion  : "),
    entier(85, &M::NLSInvocation, u"Bonus au NLS des sorts d'invocation  : "),
    entier(86, &M::NLSNecromancie, u"Bonus au NLS des sorts de nécromantie : "),
    entier(87, &M::NLSTransmutation, u"Bonus au NLS des sorts de transmutation : "),
    entier(88, &M::BonusSavoirBureaucratique, u"Bonus aux tests de compétences juridiques : "),
    entier(89, &M::NbLameJustice, u"Nombre de lame de justice : "),
    entier(90, &M::NbChatimentAnarchie, u"Nombre de châtiment de l'anarchie : "),
    chatiment(91, &M::BonusChatimentAnarchie, u"Bonus châtiment de l'anarchie : +", u" au toucher et +",
              &M::BonusChatimentAnarchie),
    carac(92, &M::DDCalmeOrdre, u"DD calme de l'ordre : ", C::Cha, &M::DDCalmeOrdre, 0),
    entier(93, &M::NbPouvoirMort, u"Nombre d'utilisation du pouvoir de Mort : "),
    blocEntier(94, &M::DesPouvoirMort, u"Dégât du pouvoir de Mort : ", u"D6"),
    entier(95, &M::DVMaitriseMortsVivants, u"Nombre de dés de vie du contrôle de MV : "),
    entier(96, &M::NbCanalisationSort, u"Nombre de canalisation de sort : "),
    entier(97, &M::ReductionEchecSorts, u"Réduction de l'échec aux sorts : ", u"%"),
    entier(98, &M::JSContreMauvais, u"Bonus à la CA attaque des mauvais : "),
    entier(99, &M::NbChatimentAberrations, u"Nombre de châtiment des aberrations : "),
    chatiment(100, nullptr, u"Bonus châtiment des aberrations : +", u" au toucher et +",
              &M::BonusChatimentAberrations),
    entier(101, &M::BonusLutteResister, u"Bonus à la lutte(résister) : "),
    entier(102, &M::NbSentirVide, u"Nombre d'utilisation de sentir le vide : "),
    texte(103, &M::ActionSentirVide, u"Action possible d'utilisation de sentir le vide : "),
    entier(104, &M::NbMomentClairvoyance, u"Nombre d'utilisation de moment de clairvoyance : "),
    entier(105, &M::DureeMomentClairvoyance, u"Durée moment de clairvoyance : ", u" rounds"),
    entier(106, &M::DureeLiberationVide, u"Libération du vide (3f/j) et durée : ", u" rounds"),
    entier(107, &M::NiveauChantVitesse, u"Niveau du sort max pour le chant de la vitesse : "),
    carac(108, &M::NbMetamagieCooperative, u"Nombre de métamagie coopérative : ", C::Int,
          &M::NbMetamagieCooperative, 0),
    carac(109, &M::NbEffetMetamagique, u"Nombre d effet métamagique : ", C::Int, &M::NbEffetMetamagique, 0),
    entier(110, &M::NbMetamagieInstantanee, u"Nombre de métamagie instantanée : "),
    entier(111, &M::Fortification, u"Fortification (chance d'éviter un critique ou une attaque sournoise): ",
           u"%"),
    entier(112, &M::NbConduitAnimal, u"Nombre de conduit animal : "),
    entier(113, &M::NbConduitPlantes, u"Nombre de conduit par les plantes : "),

    entier(114, &M::NbRage, u"Nombre de rage : "),
    blocCarac(115, u"Durée de la rage(bonus rage inclut) : ", C::Con, &M::DureeRage, 5, u" rounds"),
    blocSpecial(116, u"Effet de la rage : Force : +", effetRage),
    entier(117, &M::NbPositionDefensive, u"Nombre de position défensive : "),
    texte(118, &M::ChantExtase, u"Bonus lors d'un chant de barde ou de quêteur : "),
    specialTexte(119, &M::TypeChantVirtuose, u"Nombre de chant du virtuose : ", nombreChantVirtuose),
    blocTexte(120, &M::TypeChantVirtuose, u"Type de chant du virtuose : "),
    specialTexte(121, &M::TypeChantQueteur, u"DD des chants de quêteur : ", ddChantQueteur),
    blocTexte(122, &M::TypeChantQueteur, u"Type de chant de quêteur : "),
    entier(123, &M::NbChantBarde, u"Nombre de chant de barde : "),
    entier(124, &M::BonusInspirationVaillante, u"Bonus inspiration vaillante : +"),
    entier(125, &M::NbCiblesFascination, u"Nombre de cible pour la fascination : "),
    carac(126, &M::DDSuggestion, u"DD de la suggestion : ", C::Cha, &M::DDSuggestion, 10),
    entier(127, &M::BonusInspirationTalentueuse, u"Bonus d'aptitude de l'inspiration talentueuse : "),
    entier(128, &M::NbCiblesInspirationHeroique, u"Nombre de cible pour l'inpiration héroïque : "),
    entier(129, &M::NbCiblesInspirationIntrepide, u"Nombre de cible pour l'inpiration intrépide : "),
    special(130, &M::BonusSavoirBardique, u"Savoir bardique : +", savoirBardique),
    entier(131, &M::NbCommunicationAnimaux, u"Nombre de communication avec les animaux (Mag) : ",
           u" fois/jour"),
    entier(132, &M::NbEnnemiJure, u"Nombre d'ennemi juré : "),
    blocSpecial(133, u"Bonus ennemi juré : ", ennemisJures),

    special(134, &M::BonusEmpathieSauvage, u"Empathie sauvage : +", empathieSauvage),
    entier(135, &M::NbCoupEtourdissant, u"Nombre de coup étourdissant : "),
    entier(136, &M::DDCoupEtourdissant, u"DD coup étourdissant : "),
    entier(137, &M::NiveauDestrier, u"Niveau du destrier du paladin : "),
    entier(138, &M::NiveauCompagnonAnimal, u"Niveau du compagnon animal : "),
    compagnons(),
    entier(140, &M::NbFormeAnimale, u"Nombre de forme animale : "),
    entier(141, &M::DVFormeAnimale, u"Dés de vie de la forme animale : "),
    entier(142, &M::NbFormeElementaire, u"Nombre de forme élémentaire : "),
    texte(143, &M::TypesFormeAnimale, u"Types de Forme animale : "),
    entier(144, &M::DesSouffle, u"Nombre de dés de soufle : ", u"d8"),
    carac(145, &M::DDSouffle, u"Attaque soufle DD =", C::Con, &M::DDSouffle, 0),
    special(146, &M::DesEscarmouche, u"Nombre de dés d'escarmouche : +", escarmouche),
    special(147, &M::BonusCAEscarmouche, u"Bonus à la CA escarmouche : +", caEscarmouche),
    entier(148, &M::BonusDegatsSorts, u"Bonus dégâts aux sorts : +"),
    entier(149, &M::NiveauVolSort, u"Niveau maxi du vol de sort : "),
    specialTexte(150, &M::TexteDetectionMagie, u"Nombre de ", pouvoirCharisme),
    entier(151, &M::VolResistance, u"Vol de résistance : ", u"points"),
    entier(152, &M::BonusRalliement, u"Ralliement : +"),
    entier(153, &M::BonusDiscoursGalvanisant, u"Discours galvanisant : +"),
    entier(154, &M::ResistanceRenvoi, u"Résistance au renvoi des morts-vivants : "),
    carac(155, &M::DDAuraTerreur, u"DD (Volonté) de l'attaque spéciale Aura de terreur (Sur): ", C::Cha,
          &M::DDAuraTerreur, 10),
    carac(156, &M::DDVoyageSang, u"DD voyage par le sang : ", C::Con, &M::DDVoyageSang, 0),
    carac(157, &M::Prestige, u"Prestige(base) : ", C::Cha, &M::Prestige, 0),
    entier(158, &M::DesPrecisionMortelle, u"Nombre de dés de précision mortelle : +", u"d8"),
    special(159, &M::DesAttaqueSournoise, u"Nombre de dés sournois : +", sournois),
    entier(160, &M::DDDechargeFantastique, u"DD décharge fantastique : "),
    entier(161, &M::DesDechargeFantastique, u"Dégât de la décharge fantastique : +", u"d6"),
    entier(162, &M::NiveauDetectionMagie, u"Détection de la magie à volonté au niveau : "),
    entier(163, &M::GuerisonFielon, u"Résistance du fiélon : Guérison accélérée(", u")"),
    entier(164, &M::DesAttaquePrecise, u"Nombre de dés précise : +", u"d6"),
    entier(165, &M::NbAttaqueImprevisible, u"Nombre d'attaque imprévisible : "),
    entier(166, &M::NbPrestidigitationDistance, u"Nombre de prestidigitation à distance : "),
    entier(167, &M::NbOmbresIllusoires, u"Nombre d'ombres illusoire : "),
    entier(168, &M::DistanceTeleportationOmbres, u"Distance de téléportation par les ombres : ", u" m"),

    special(169, &M::NbChatimentBien, u"Nombre de châtiment du bien : ", chatimentsBienMal),
    sauf(entier(170, &M::NbChatimentMal, u"Nombre de châtiment du mal : "), &M::NbChatimentBien),
    entier(171, &M::BonusChatiment, u"Bonus châtiment : +", u" aux dégâts"),
    special(172, &M::BonusChatimentBien, u"Bonus châtiment du bien : +", chatimentBien, u" aux dégâts"),
    sauf(special(173, &M::BonusCharge, u"Bonus châtiment du Mal : +", chatimentMal), &M::BonusChatimentBien),
    sauf(texte(174, &M::TexteChatimentMal, u"Divers châtiment du Mal : "), &M::BonusChatimentBien),
    special(175, &M::DejaImpositionMains, u"Imposition des mains : ", impositionMains, u" Pv"),
}};

} // namespace

std::span<const RegleLigne> reglesLignesCapacites() {
    return regles;
}

} // namespace sheet
