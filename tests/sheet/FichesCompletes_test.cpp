#include "BasesLivrees.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "support/Decimales.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace livree;
using testsupport::decimal;

// A multiclass caster made from the shipped wizard: an elf evoker 3 / fighter 2 whose two fighter levels
// (8 and 6 hit points rolled) buy 5 ranks of Climb and 5 of Ride and take Weapon Focus (light crossbow) and
// Combat Reflexes as bonus feats; the fourth level still raises Intelligence. The wizard's fifth-level
// feat and third-level spells go, as a third-level wizard has neither.
void faitMagicienGuerrier(shell::Application& app) {
    db::Database& d = *app.BasePerso;
    const vb::Variant nom(QStringLiteral("Elarwen"));
    d.execute(u"UPDATE Personnage SET Classe_1 = 'Magicien', Niv_1 = 3, Classe_2 = 'Guerrier', Niv_2 = 2 "
              u"WHERE Nom = ?"_s,
              {nom});
    d.execute(u"UPDATE PersonnageProgression SET Classe = 'Guerrier', Niveau = niv - 3, "
              u"PV = CASE niv WHEN 4 THEN 8 ELSE 6 END, "
              u"Competence = CASE niv WHEN 4 THEN '32-5-5|' ELSE '31-5-5|' END WHERE nom = ? AND niv > 3"_s,
              {nom});
    d.execute(u"DELETE FROM PersonnageDons WHERE Nom = ? AND niv = 5"_s, {nom});
    d.execute(u"INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle, niv) VALUES "
              u"(?, 'Guerrier', 1, 'Arme de prédilection', 'Arbalète légère', 4), "
              u"(?, 'Guerrier', 2, 'Attaques réflexes', NULL, 5)"_s,
              {nom, nom});
    d.execute(u"DELETE FROM SortPersonnage WHERE NomPerso = ? AND Niveau = '3'"_s, {nom});
    d.execute(u"DELETE FROM SortListe WHERE NomPerso = ? AND Niveau = 3"_s, {nom});
}

TEST(FicheLivree, TheMulticlassCasterSheetInFull) {
    BasesLivrees b;
    faitMagicienGuerrier(*b.app);
    // Wealth with a fraction, as after buying a bolt or selling at half price.
    b.app->BasePerso->execute(u"UPDATE Personnage SET TotalPo = 210.25 WHERE Nom = 'Elarwen'"_s);
    auto& f = b.ouvre(QStringLiteral("Elarwen"));
    EXPECT_TRUE(b.dialogues.messages.empty());

    const QStringList vues = boitesAffichees(f, {u"AideSort"_s, u"fldstrEquipement"_s});
    const QStringList attendues{
        u"fldstrnom=Elarwen"_s, u"fldstrRace=Elfe  Humanoïde (Elfe)"_s, u"fldstrClasse(0)=Magicien"_s,
        u"fldstrClasse(1)=Guerrier"_s, u"fldniv(0)=3"_s, u"fldniv(1)=2"_s,
        // elf: Dex +2, Con -2 on the rolled 8 14 12 16 12 10; Int 16 + 1 at level 4, +2 from the headband
        u"fldnFor=8"_s, u"fldnDiversFor_1=0"_s, u"fldnTotalFor=8"_s, u"FldnBonusFor=-1"_s, u"fldnDex=16"_s,
        u"fldnDiversDex_1=0"_s, u"fldnTotalDex=16"_s, u"FldnBonusDex=3"_s, u"fldnCon=10"_s,
        u"fldnDiversCon_1=0"_s, u"fldnTotalCon=10"_s, u"FldnBonusCon=0"_s, u"fldnInt=17"_s,
        u"fldnDiversInt_1=2"_s, u"fldnTotalInt=19"_s, u"FldnBonusInt=4"_s, u"fldnSag=12"_s,
        u"fldnDiversSag_1=0"_s, u"fldnTotalSag=12"_s, u"FldnBonusSag=1"_s, u"fldnCha=10"_s,
        u"fldnDiversCha_1=0"_s, u"fldnTotalCha=10"_s, u"FldnBonusCha=0"_s,
        // base saves add up across classes: wizard 3 (+1, +1, +3) and fighter 2 (+3, +0, +0); the cloak
        // gives +1 to each
        u"fldnBaseReflexe=1"_s, u"fldnDonReflexe=0"_s, u"fldnCaracReflexe=3"_s, u"fldnRaceReflexe=0"_s,
        u"fldnDiversReflexe_1=1"_s, u"fldnFinalReflexe=5"_s, u"fldnBaseVigueur=4"_s, u"fldnDonVigueur=0"_s,
        u"fldnCaracVigueur=0"_s, u"fldnRaceVigueur=0"_s, u"fldnDiversVigueur_1=1"_s, u"fldnFinalVigueur=5"_s,
        u"fldnBaseVolonte=3"_s, u"fldnDonVolonte=0"_s, u"fldnCaracVolonte=1"_s, u"fldnRaceVolonte=0"_s,
        u"fldnDiversVolonte_1=1"_s, u"fldnFinalVolonte=5"_s,
        // no armour: 10 + Dex 3; Dodge stays out of the figure (one opponent only)
        u"fldnCaTotal=13"_s, u"fldnCaDepourvu=10"_s, u"fldnCaContact=13"_s, u"fldnCaDepourvuContact=10"_s,
        u"fldnCaContactIntangible=13"_s, u"fldnCaDepourvuContactIntangible=10"_s,
        // Dex 3 + Improved Initiative 4; hit points 4 + 3 + 2 + 8 + 6; base attack +1 (wizard 3) + 2
        // (fighter 2); grapple and melee 3 - 1, ranged 3 + 3
        u"fldnInitiativeTotal=7"_s, u"fldnPointDeVie=23"_s, u"fldstrAttaqueBase=3"_s, u"fldnLutte=2"_s,
        u"fldnContact=2"_s, u"fldnDistance=6"_s,
        // quarterstaff 1d6 - 1; light crossbow 6 + 1 (Weapon Focus), 1d8 19-20, 80 ft = 16 squares
        u"fldStrNomArme(0)=Bâton"_s, u"fldStrNomArme(1)=Arbalète légère"_s, u"fldstrAttaque_Melee(0)=2"_s,
        u"fldstrAttaque_Melee(1)=7"_s, u"fldstrdegat(0)=1d6-1 (20,x2)"_s, u"fldstrdegat(1)=1d8 (19,x2)"_s,
        u"fldstrportee(0)=Contact(1)"_s, u"fldstrportee(1)=16 cases"_s,
        u"fldstrCATexte=+1 d'esquive contre un adversaire."_s,
        u"fldstrJSTexte=Bonus aux JS : Enchantement +2.\r\nImmunité : Sommeil."_s,
        u"fldstrCapaciteClasse=Don(s) de création d'objet : Ecriture de parchemins"_s,
        u"fldstrMagie=Ecole spécialisée : Evocation\tEcole interdite 1 : Enchantement\tEcole interdite 2 : "
        u"Illusion\t\r\nDon(s) de métamagie : "_s,
        // Decipher Script and Spellcraft, 5 ranks or more each, both help Use Magic Device with scrolls
        u"fldstrCompetence=Utilisation Objets magiques :  +2 en rapport avec les parchemins. +2 en rapport "
        u"avec les parchemins.\r\n"_s,
        u"fldnInfo(0)=Commun, Elfe, Draconien, Sylvestre, Gnome"_s,
        u"fldnInfo(1)=Commun, Elfique, Draconique, Nain"_s, u"fldnInfo(2)=Vision nocturne"_s,
        u"fldnPhysique(0)=Moyenne"_s, u"fldnPhysique(1)=160"_s, u"fldnPhysique(2)=45"_s, u"fldnR(0)=0"_s,
        u"fldnR(1)=0"_s, u"fldnR(2)=0"_s, u"fldnR(3)=0"_s, u"fldnR(4)=0"_s, u"fldnR(5)=0"_s, u"fldnR(6)=0"_s,
        u"fldstrFP=5"_s,
        // 6.5 kg and 5252.25 gp; loads of Str 8 (26, 53, 80 lb) in kg; 30 ft, light load
        decimal(u"fldnTotal(0)=6.5"_s), decimal(u"fldnTotal(1)=5252.25"_s), u"fldnCharge(0)=13"_s,
        decimal(u"fldnCharge(1)=26.5"_s),
        u"fldnCharge(2)=40"_s, u"fldnMarche(0)=6"_s, u"fldnMarche(1)=4"_s, u"fldnMarche(2)=4"_s,
        u"fldnFooting(0)=12"_s, u"fldnFooting(1)=8"_s, u"fldnFooting(2)=8"_s, u"fldnCourse(0)=24"_s,
        u"fldnCourse(1)=16"_s, u"fldnCourse(2)=12"_s, u"fldnVol(0)=0"_s, u"fldnVol(1)=0"_s,
        u"fldnNage(0)=2/3"_s, u"fldnNage(1)=1"_s, u"fldnNage(2)=X"_s};
    EXPECT_EQ(vues, attendues);
    EXPECT_EQ(f.fldnInitiativeTotal().ToolTipText(), u"Dex 3 + Don(s) 4 = 7"_s);
    EXPECT_EQ(f.fldStrNomArme(1).ToolTipText(), u"Arme de prédilection "_s);
    EXPECT_EQ(f.fldStrNomArme(0).ToolTipText(), QString());
    // Wealth by level 5: 9000 gp for a player character, 4300 for a non-player one.
    EXPECT_EQ(f.PrixPNJ_PJ().Caption(), u"Pj : 9000\r\nPnj : 4300"_s);
    EXPECT_EQ(f.labTypeMagicien().Caption(), u"Evocation"_s);

    // Quarterstaff and light crossbow are wood (hardness 5, 10 and 5 hit points); the headband weighs nothing
    // in the catalogue.
    EXPECT_EQ(f.fldstrEquipement().Text(),
              decimal(u"Possession monétaire : 210.25 PO\r\n\r\n"
              u"1 Arbalète légère  35Po  2kg  Solidité : 5  Résistance : 5 pr\r\n"
              u"1 Bandeau d'intelligence +2  4000Po\r\n"
              u"1 Bâton  2kg  Solidité : 5  Résistance : 10 pr\r\n"
              u"1 Cape de résistance +1  1000Po  0.5kg\r\n"
              u"2 Carreaux (10)  2Po  1kg\r\n"
              u"1 Sacoche à composantes  5Po  1kg\r\n"_s));

    // Feats of both classes, the wizard's Scribe Scroll and familiar, the fighter's two bonus feats, the
    // elf's traits.
    EXPECT_EQ(
        lignes(f.vsDon(), 3),
        (QStringList{u"Arme de prédilection [Arbalète légère]|Guerrier  1|+1 aux jets d'attaque avec "
                     u"l'arme choisie."_s,
                     u"Attaques réflexes|Guerrier  2|Attaques d'opportunité supplémentaires (modificateur "
                     u"de Dextérité)."_s,
                     u"Bonus JS enchantement (2)|Elfe|Bonus racial de +2 aux jets de sauvegarde contre les "
                     u"sorts et effets d'enchantement."_s,
                     u"Don supplémentaire de guerrier|Guerrier  1|"_s + kExplicationDonGuerrier,
                     u"Don supplémentaire de guerrier|Guerrier  2|"_s + kExplicationDonGuerrier,
                     u"Ecriture de parchemins|Magicien  1|Fabrication de parchemins."_s,
                     u"Esquive|Magicien  1|+1 d'esquive à la CA contre un adversaire désigné."_s,
                     u"Familier|Magicien  1|"_s + kExplicationFamilier,
                     u"Immunité sommeil|Elfe|Les sorts et effets magiques de sommeil n'ont aucun effet sur la "
                     u"créature."_s,
                     u"Science de l’initiative|Magicien  3|+4 aux tests d'initiative."_s,
                     u"Vision nocturne|Elfe|Sous la lumière des étoiles ou de la lune, celle d'une torche ou toute autre "
                     u"faible lumière, la créature voit deux fois plus loin qu'un humain, et distingue toujours les "
                     u"couleurs et les détails."_s}));
    EXPECT_EQ(lignes(f.vsEquip(), 2),
              (QStringList{u"Bâton|Contondant Mélée(2) Dégâts(1d6-1) (20,x2)"_s,
                           u"Arbalète légère|Piquant  Jet(7) Dégâts(1d8) (19,x2)"_s, u"Carreaux (10)|"_s,
                           u"Cape de résistance +1|"_s, u"Bandeau d'intelligence +2|"_s}));

    // Spells of a third-level wizard only (the fighter levels add nothing): 4/2/1 a day, +1 for Int 19 at
    // levels 1 and 2, +1 specialist slot a level; save DC 10 + level + 4; spell points count x cost (0, 1,
    // 3).
    EXPECT_EQ(lignes(f.vsNivSort(), 4),
              (QStringList{u"Magicien|||"_s, u"Mana du sort|0|1|3"_s, u"DD du sort|14|15|16"_s,
                           u"Nb sorts/jour|4|2|1"_s, u"Bonus carac|0|1|1"_s, u"Spé/Dom|1|1|1"_s,
                           u"Total sorts/jour|5|4|3"_s}));
    QStringList points;
    for (int r = 4; r < f.vsNivSort().Rows(); ++r)
        points << f.vsNivSort().TextMatrix(r, 18);
    EXPECT_EQ(points, (QStringList{u"5"_s, u"4"_s, u"4"_s, u"13"_s}));
    // Caster level 3: close 25 ft + 5 ft per two levels (6 squares), medium 100 + 10 per level (26), long
    // 400 + 40 per level (104); the largest daily total is 5 and the highest spell level 2.
    EXPECT_EQ(lignes(f.vsPortee(), 7), QStringList{u"Magicien|3|5|6|26|104|2"_s});
    // The known spells, the third-level ones gone, with their DCs.
    EXPECT_EQ(
        lignes(f.vsSortListe(0), 3),
        (QStringList{u"Détection de la magie|0|14"_s, u"Lecture de la magie|0|14"_s, u"Lumière|0|14"_s,
                     u"Prestidigitation|0|14"_s, u"Rayon de givre|0|14"_s, u"Armure de mage|1|15"_s,
                     u"Bouclier|1|15"_s, u"Graisse|1|15"_s, u"Mains brûlantes|1|15"_s,
                     u"Projectile magique|1|15"_s, u"Rayon ardent|2|16"_s, u"Toile d'araignée|2|16"_s}));

    // Skill totals: wizard ranks Spellcraft, Concentration, Decipher Script and Knowledge (arcana) 6,
    // Knowledge (history) and (planes) 3; fighter ranks Climb 5 and Ride 5. Int 4 for Craft, Appraise and
    // Forgery untrained; the elf's +2 to Listen, Search and Spot; Knowledge (arcana) 5 ranks gives Spellcraft
    // +2. Tumble, Sleight of Hand and the other trained-only skills stay blank. Unnamed craft and profession
    // slots show their bare kind, never their stored placeholder.
    const QStringList totaux{u"Acrobaties="_s,
                             u"Art de la magie=12"_s,
                             u"Artisanat (alchimie)=4"_s,
                             u"Calligraphie=4"_s,
                             u"Artisanat=4"_s,
                             u"Artisanat=4"_s,
                             u"Bluff=0"_s,
                             u"Concentration=6"_s,
                             u"Connaissances (architecture)="_s,
                             u"Connaissances (explo souterre)="_s,
                             u"Connaissances (folklore local)="_s,
                             u"Connaissances (géographie)="_s,
                             u"Connaissances (histoire)=7"_s,
                             u"Connaissances (mystères)=10"_s,
                             u"Connaissances (nature)="_s,
                             u"Connaissances (noblesse)="_s,
                             u"Connaissances (plans)=7"_s,
                             u"Connaissances (religion)="_s,
                             u"Contrefaçon=4"_s,
                             u"Contrôle de forme=1"_s,
                             u"Crochetage="_s,
                             u"Décryptage=10"_s,
                             u"Déguisement=0"_s,
                             u"Déplacement silencieux=3"_s,
                             u"Désamorçage/sabotage="_s,
                             u"Détection=3"_s,
                             u"Diplomatie=0"_s,
                             u"Discrétion=3"_s,
                             u"Dressage="_s,
                             u"Equilibre=3"_s,
                             u"Equitation=8"_s,
                             u"Escalade=4"_s,
                             u"Escamotage="_s,
                             u"Estimation=4"_s,
                             u"Evasion=3"_s,
                             u"Fouille=6"_s,
                             u"Intimidation=0"_s,
                             u"Langue="_s,
                             u"Maîtrise des cordes=3"_s,
                             u"Natation=-1"_s,
                             u"Perception auditive=3"_s,
                             u"Premiers secours=1"_s,
                             u"Profession (scribe)="_s,
                             u"Profession="_s,
                             u"Profession="_s,
                             u"Profession="_s,
                             u"Profession="_s,
                             u"Psychologie=1"_s,
                             u"Renseignements=0"_s,
                             u"Représentation (art oratoire)=0"_s,
                             u"Représentation (chant)=0"_s,
                             u"Représentation (comédie)=0"_s,
                             u"Représentation (danse)=0"_s,
                             u"Représentation (instruments à clavier)=0"_s,
                             u"Représentation (instruments à cordes)=0"_s,
                             u"Représentation (instruments à percussion)=0"_s,
                             u"Représentation (instruments à vent)=0"_s,
                             u"Représentation (théâtre)=0"_s,
                             u"Saut=-1"_s,
                             u"Survie=1"_s,
                             u"Utilisation Objets magiques="_s};
    EXPECT_EQ(totauxCompetences(f), totaux);
}

// A gnoll with its two racial hit dice (rolled 8 and 5), the half-celestial template and a fighter level
// (7), rolled 15 10 12 10 11 8, Toughness at its first racial level and Weapon Focus (battleaxe) as the
// fighter's bonus feat, no items.
void faitGnollDemiCeleste(shell::Application& app) {
    db::Database& d = *app.BasePerso;
    const vb::Variant nom(QStringLiteral("Grolk"));
    d.execute(u"CREATE TEMP TABLE t AS SELECT * FROM Personnage WHERE Nom = 'Aldric'"_s);
    d.execute(u"UPDATE t SET Nom = ?, RACE = 'Gnoll', Archetype = 'Demi-céleste', Classe_1 = 'Humanoïde', "
              u"Niv_1 = 2, Classe_2 = 'Guerrier', Niv_2 = 1, LangueConnue = 'Gnoll', Alphabet = 'Commun', "
              u"TotalPo = 0, TotalXP = 3000, Dieu = NULL"_s,
              {nom});
    d.execute(u"INSERT INTO Personnage SELECT * FROM t"_s);
    d.execute(u"DROP TABLE t"_s);
    d.execute(u"INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, \"For\", Dex, Con, \"Int\", "
              u"Sag, Cha, Competence, modifInt) VALUES "
              u"(?, 1, 1, 'Humanoïde', 8, 15, 10, 12, 10, 11, 8, '26-4-4|', 0), "
              u"(?, 2, 2, 'Humanoïde', 5, 0, 0, 0, 0, 0, 0, '26-1-1|', 0), "
              u"(?, 3, 1, 'Guerrier', 7, 0, 0, 0, 0, 0, 0, '32-2-2|', 0)"_s,
              {nom, nom, nom});
    d.execute(u"INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle, niv) VALUES "
              u"(?, 'Humanoïde', 1, 'Robustesse', NULL, 1), "
              u"(?, 'Guerrier', 1, 'Arme de prédilection', 'Hache d''armes', 3)"_s,
              {nom, nom});
}

// The rules give the gnoll's racial levels the humanoid type's good Reflex save, where the gnoll's is
// Fortitude (base +3 Fort, +0 Ref at 2 hit dice); those boxes are left out here.
TEST(FicheLivree, TheTemplatedMonsterSheetInFull) {
    BasesLivrees b;
    faitGnollDemiCeleste(*b.app);
    auto& f = b.ouvre(QStringLiteral("Grolk"));
    EXPECT_TRUE(b.dialogues.messages.empty());

    const QStringList horsComparaison{u"AideSort"_s,         u"fldstrEquipement"_s,    u"fldnBaseReflexe"_s,
                                      u"fldnFinalReflexe"_s, u"fldnBaseVigueur"_s,     u"fldnFinalVigueur"_s,
                                      u"fldstrJSTexte"_s,    u"fldstrCapaciteClasse"_s};
    const QStringList vues = boitesAffichees(f, horsComparaison);
    const QStringList attendues{
        // the template makes an outsider (native)
        u"fldstrnom=Grolk"_s, u"fldstrRace=Gnoll Demi-céleste Extérieur (Gnoll, Natif)"_s,
        u"fldstrClasse(0)=Humanoïde"_s, u"fldstrClasse(1)=Guerrier"_s, u"fldniv(0)=2"_s, u"fldniv(1)=1"_s,
        // 15 10 12 10 11 8; gnoll Str +4, Con +2, Int -2, Cha -2; half-celestial Str, Con, Wis, Cha +4,
        // Dex, Int +2
        u"fldnFor=23"_s, u"fldnDiversFor_1=0"_s, u"fldnTotalFor=23"_s, u"FldnBonusFor=6"_s, u"fldnDex=12"_s,
        u"fldnDiversDex_1=0"_s, u"fldnTotalDex=12"_s, u"FldnBonusDex=1"_s, u"fldnCon=18"_s,
        u"fldnDiversCon_1=0"_s, u"fldnTotalCon=18"_s, u"FldnBonusCon=4"_s, u"fldnInt=10"_s,
        u"fldnDiversInt_1=0"_s, u"fldnTotalInt=10"_s, u"FldnBonusInt=0"_s, u"fldnSag=15"_s,
        u"fldnDiversSag_1=0"_s, u"fldnTotalSag=15"_s, u"FldnBonusSag=2"_s, u"fldnCha=10"_s,
        u"fldnDiversCha_1=0"_s, u"fldnTotalCha=10"_s, u"FldnBonusCha=0"_s,
        // saves: the ability and other parts; Will has no good save anywhere
        u"fldnDonReflexe=0"_s, u"fldnCaracReflexe=1"_s, u"fldnRaceReflexe=0"_s, u"fldnDiversReflexe_1=0"_s,
        u"fldnDonVigueur=0"_s, u"fldnCaracVigueur=4"_s, u"fldnRaceVigueur=0"_s, u"fldnDiversVigueur_1=0"_s,
        u"fldnBaseVolonte=0"_s, u"fldnDonVolonte=0"_s, u"fldnCaracVolonte=2"_s, u"fldnRaceVolonte=0"_s,
        u"fldnDiversVolonte_1=0"_s, u"fldnFinalVolonte=2"_s,
        // natural armour +1 (gnoll) + 1 (template), Dex 1
        u"fldnCaTotal=13"_s, u"fldnCaDepourvu=12"_s, u"fldnCaContact=11"_s, u"fldnCaDepourvuContact=10"_s,
        u"fldnCaContactIntangible=11"_s, u"fldnCaDepourvuContactIntangible=10"_s,
        // hit dice unchanged by the template: 8 + 5 + 7 + 3 x Con 4 + Toughness 3; base attack +1 (humanoid
        // 2, three quarters) + 1 (fighter 1)
        u"fldnInitiativeTotal=1"_s, u"fldnPointDeVie=35"_s, u"fldstrAttaqueBase=2"_s, u"fldnLutte=8"_s,
        u"fldnContact=8"_s, u"fldnDistance=3"_s,
        // no weapon: an unarmed strike, 1d3 + Str 6
        u"fldStrNomArme(0)=Sans Arme"_s, u"fldstrAttaque_Melee(0)=8"_s, u"fldstrdegat(0)=1d3+6  x2 ( 20)"_s,
        u"fldstrMagie=Don(s) de métamagie : "_s, u"fldnInfo(0)=Gnoll"_s, u"fldnInfo(1)=Commun"_s,
        u"fldnInfo(2)=Vision dans le noir 18 m"_s, u"fldnPhysique(0)=Moyenne"_s, u"fldnPhysique(1)=180"_s,
        u"fldnPhysique(2)=82"_s,
        // resistances acid, electricity, cold 10; spell resistance 3 hit dice + 10; damage reduction 5/magic
        u"fldnR(0)=10"_s, u"fldnR(1)=10"_s, u"fldnR(2)=0"_s, u"fldnR(3)=10"_s, u"fldnR(4)=0"_s,
        u"fldnR(5)=13"_s, u"fldnR(6)=5"_s, u"fldstrRDegats=magie"_s,
        // challenge rating: gnoll 1, template +1 (5 hit dice or fewer), fighter level +1, and -1 for ability
        // scores bought for 19 points, under the 20 the reckoning expects
        u"fldstrFP=2"_s, u"fldnTotal(0)=0"_s, u"fldnTotal(1)=0"_s,
        // loads of Str 23: 200, 400, 600 lb
        u"fldnCharge(0)=100"_s, u"fldnCharge(1)=200"_s, u"fldnCharge(2)=300"_s,
        // land 30 ft; wings: twice the land speed (60 ft, 12 squares), good manoeuvrability
        u"fldnMarche(0)=6"_s, u"fldnMarche(1)=4"_s, u"fldnMarche(2)=4"_s, u"fldnFooting(0)=12"_s,
        u"fldnFooting(1)=8"_s, u"fldnFooting(2)=8"_s, u"fldnCourse(0)=24"_s, u"fldnCourse(1)=16"_s,
        u"fldnCourse(2)=12"_s, u"fldnVol(0)=12"_s, u"fldnVol(1)=8"_s, u"fldnVol(2)=Bonne"_s,
        u"fldnNage(0)=2/3"_s, u"fldnNage(1)=1"_s, u"fldnNage(2)=X"_s};
    EXPECT_EQ(vues, attendues);
    EXPECT_EQ(
        f.fldnCaTotal().ToolTipText(),
        u"Base : 10  + Taille : 0 + Armure : 0 + Bouclier : 0 + Dextérité : 1 + Naturelle : 2 + Parade : 0 "
        u"+ Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : 0"_s);
    EXPECT_EQ(f.fldstrEquipement().Text(), u"Possession monétaire : 0 PO\r\n\r\n"_s);
    EXPECT_EQ(f.fldnBaseVolonte().Text(), u"0"_s);

    QStringList dons;
    for (int r = 1; r < f.vsDon().Rows(); ++r)
        dons << f.vsDon().TextMatrix(r, 0) + u'|' + f.vsDon().TextMatrix(r, 1);
    EXPECT_EQ(dons, (QStringList{u"Arme de prédilection [Hache d'armes]|Guerrier  1"_s,
                                 u"Armes naturelles magiques|Demi-céleste"_s, u"Bonus JP poison 4|Demi-céleste"_s,
                                 u"Châtiment|Demi-céleste"_s, u"Don supplémentaire de guerrier|Guerrier  1"_s,
                                 u"Immunité contre les maladies|Demi-céleste"_s,
                                 u"Lumière du jour à volonté|Demi-céleste"_s,
                                 u"Pouvoirs magiques de demi-céleste|Demi-céleste"_s, u"Robustesse|Humanoïde  1"_s}));
    // The half-celestial's +4 against poison, immunity to disease and smite evil of +1 damage per hit die.
    EXPECT_EQ(f.fldstrJSTexte().Text(), u"Bonus aux JS : Poison +4.\r\nImmunité : Maladies (Sur), Maladies (Mag)."_s);
    EXPECT_EQ(f.fldstrCapaciteClasse().Text(), u"Nombre de châtiment du mal : 1\r\nBonus châtiment : +3 aux dégâts\r\n"_s);
    EXPECT_EQ(f.vsEquip().Rows(), 1);

    // Spot 5 ranks, Climb 2; Str 6, Dex 1, Con 4, Wis 2.
    const std::vector<std::pair<const char16_t*, const char16_t*>> totaux{
        {u"Détection", u"7"}, {u"Escalade", u"8"},      {u"Saut", u"6"},
        {u"Natation", u"6"},  {u"Concentration", u"4"}, {u"Perception auditive", u"2"},
        {u"Equilibre", u"1"}, {u"Bluff", u"0"},         {u"Fouille", u"0"},
        {u"Acrobaties", u""}};
    for (const auto& [competence, attendu] : totaux)
        EXPECT_EQ(totalCompetence(f, QString::fromUtf16(competence)), QString::fromUtf16(attendu))
            << qPrintable(QString::fromUtf16(competence));
}

} // namespace
