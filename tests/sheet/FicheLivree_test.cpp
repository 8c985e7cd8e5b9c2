#include "BasesLivrees.h"
#include "support/Decimales.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace livree;
using testsupport::decimal;

// Every shipped character opens on the shipped rules: identity and base scores filled, no message, no
// statement skipped after the portrait step (its picture is absent here), and the characters database keeps
// its item rows.
TEST(FicheLivree, EveryShippedCharacterOpens) {
    BasesLivrees b;
    QStringList noms;
    auto rs = b.app->BasePerso->openRecordset(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom"));
    for (; !rs->eof(); rs->moveNext())
        noms << rs->field(0).textOr();
    rs->close();
    ASSERT_EQ(noms.size(), 4);
    auto compte = [&] {
        return b.app->BasePerso->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Equipement"))
            ->field(0)
            .toLong();
    };
    const int32_t lignes = compte();
    for (const QString& nom : noms) {
        QList<int> sautees;
        auto& f = b.ouvre(nom, &sautees);
        EXPECT_TRUE(b.dialogues.messages.empty()) << qPrintable(nom);
        b.dialogues.messages.clear();
        EXPECT_EQ(sautees, QList<int>{14}) << qPrintable(nom);
        EXPECT_EQ(f.fldstrnom().Text(), nom);
        EXPECT_EQ(f.Caption(), QStringLiteral("Fiche du personnage ") + nom);
        EXPECT_FALSE(f.fldstrRace().Text().trimmed().isEmpty()) << qPrintable(nom);
        EXPECT_FALSE(f.fldstrClasse(0).Text().isEmpty()) << qPrintable(nom);
        EXPECT_GT(f.vsEquip().Rows(), 1) << qPrintable(nom);
        // A second recomputation (F5) gives the same boxes, and the grids' views, which show the same rows,
        // hear of nothing.
        const QStringList premiere = boites(f);
        int structures = 0, cellules = 0;
        std::vector<std::pair<ui::Grille*, std::pair<int, int>>> liens;
        for (ui::Grille* g : {&f.vsEquip(), &f.vsComp(0), &f.vsDon()})
            liens.push_back({g,
                             {g->structureChanged.connect([&] { ++structures; }),
                              g->cellsChanged.connect([&](int, int, int, int) { ++cellules; })}});
        int f5 = 116;
        f.KeyDown(f5, 0);
        EXPECT_EQ(boites(f), premiere) << qPrintable(nom);
        EXPECT_EQ(structures, 0) << qPrintable(nom);
        EXPECT_EQ(cellules, 0) << qPrintable(nom);
        for (const auto& [g, ids] : liens) {
            g->structureChanged.disconnect(ids.first);
            g->cellsChanged.disconnect(ids.second);
        }
    }
    // The recomputation holds no read transaction once done: another connection can write the file.
    auto autre = db::Database::open(b.app->CheminBasePerso);
    EXPECT_NO_THROW(autre->execute(QStringLiteral("UPDATE Personnage SET Titre = ? WHERE Nom = ?"),
                                   {vb::Variant(QStringLiteral("Sire")), vb::Variant(noms.front())}));
    autre.reset();
    b.fenetres.decharge(QStringLiteral("frmFichePerso"));
    EXPECT_EQ(compte(), lignes);
}

// The figures of the four shipped characters, worked out by hand from the 3.5 rules: racial adjustments,
// level increases and enhancement items on the abilities; rolled hit points plus Constitution and Toughness;
// base saves of the class tables with resistance cloaks, Iron Will and the halfling's racial bonus; armour,
// shield, enhancement, size, deflection and capped Dexterity in the armour class (a penalty stays when
// flat-footed); armour check penalties (doubled for Swim), size, racial bonuses, synergies and the speed
// modifier of Jump in the skills; speeds in squares of 1.5 m for no or light, medium and heavy armour.
TEST(FicheLivree, ShippedCharactersFollowTheRules) {
    struct Cas {
        const char16_t* nom;
        std::vector<std::pair<const char16_t*, const char16_t*>> boites;
        std::vector<std::pair<const char16_t*, const char16_t*>> competences;
    };
    const std::vector<Cas> cas{
        {u"Aldric", // human fighter 1, chainmail, heavy steel shield, longsword with Weapon Focus
         {{u"fldnTotalFor", u"16"},
          {u"fldnTotalDex", u"13"},
          {u"fldnTotalCon", u"14"},
          {u"fldnTotalInt", u"10"},
          {u"fldnTotalSag", u"12"},
          {u"fldnTotalCha", u"8"},
          {u"FldnBonusFor", u"3"},
          {u"FldnBonusCha", u"-1"},
          {u"fldnPointDeVie", u"12"},
          {u"fldnFinalVigueur", u"4"},
          {u"fldnFinalReflexe", u"1"},
          {u"fldnFinalVolonte", u"1"},
          {u"fldstrAttaqueBase", u"1"},
          {u"fldnLutte", u"4"},
          {u"fldnContact", u"4"},
          {u"fldnDistance", u"2"},
          {u"fldnCaTotal", u"18"},
          {u"fldnCaDepourvu", u"17"},
          {u"fldnCaContact", u"11"},
          {u"fldnCaDepourvuContact", u"10"},
          {u"fldnInitiativeTotal", u"1"},
          {u"fldStrNomArme(0)", u"Epée longue"},
          {u"fldstrAttaque_Melee(0)", u"5"},
          {u"fldstrdegat(0)", u"1d8+3 (19,x2)"},
          {u"fldnMarche(0)", u"6"},
          {u"fldnMarche(1)", u"4"},
          {u"fldnCharge(0)", u"38"},
          {u"fldnCharge(2)", u"115"},
          {u"fldnTotal(0)", u"32.5"},
          {u"fldnTotal(1)", u"201"},
          {u"fldstrFP", u"1"}},
         {{u"Escalade", u"0"},
          {u"Natation", u"-9"},
          {u"Saut", u"-6"},
          {u"Equitation", u"3"},
          {u"Discrétion", u"-6"},
          {u"Concentration", u"2"}}},
        {u"Elarwen", // elf wizard 5, headband of intellect +2, cloak of resistance +1, Dodge, Improved
                     // Initiative
         {{u"fldnTotalFor", u"8"},
          {u"fldnTotalDex", u"16"},
          {u"fldnTotalCon", u"10"},
          {u"fldnInt", u"17"},
          {u"fldnTotalInt", u"19"},
          {u"FldnBonusInt", u"4"},
          {u"fldnPointDeVie", u"16"},
          {u"fldnFinalVigueur", u"2"},
          {u"fldnFinalReflexe", u"5"},
          {u"fldnFinalVolonte", u"6"},
          {u"fldstrAttaqueBase", u"2"},
          {u"fldnLutte", u"1"},
          {u"fldnDistance", u"5"},
          {u"fldnCaTotal", u"13"},
          {u"fldnCaDepourvu", u"10"},
          {u"fldnCaContact", u"13"},
          {u"fldnInitiativeTotal", u"7"},
          {u"fldstrdegat(0)", u"1d6-1 (20,x2)"},
          {u"fldstrdegat(1)", u"1d8 (19,x2)"},
          {u"fldstrportee(1)", u"16 cases"},
          {u"fldnMarche(0)", u"6"},
          {u"fldnCharge(0)", u"13"},
          {u"fldnTotal(1)", u"5252"}},
         {{u"Art de la magie", u"14"},
          {u"Concentration", u"8"},
          {u"Connaissances (mystères)", u"12"},
          {u"Décryptage", u"12"},
          {u"Détection", u"3"},
          {u"Fouille", u"6"},
          {u"Escalade", u"-1"}}},
        {u"Borin Piedferme", // dwarf cleric 8, breastplate +1, heavy steel shield +1, Toughness, Iron Will
         {{u"fldnTotalFor", u"14"},
          {u"fldnTotalDex", u"8"},
          {u"fldnTotalCon", u"16"},
          {u"fldnTotalSag", u"18"},
          {u"fldnTotalCha", u"10"},
          {u"fldnPointDeVie", u"76"},
          {u"fldnFinalVigueur", u"10"},
          {u"fldnFinalReflexe", u"2"},
          {u"fldnFinalVolonte", u"13"},
          {u"fldstrAttaqueBase", u"6"},
          {u"fldnLutte", u"8"},
          {u"fldstrAttaque_Melee(0)", u"9/4"},
          {u"fldstrdegat(0)", u"1d8+3 (20,x2)"},
          {u"fldnCaTotal", u"18"},
          {u"fldnCaDepourvu", u"18"},
          {u"fldnCaContact", u"9"},
          {u"fldnCaDepourvuContact", u"9"},
          {u"fldnInitiativeTotal", u"-1"},
          {u"fldnMarche(0)", u"4"},
          {u"fldnMarche(2)", u"4"},
          {u"fldnTotal(1)", u"6497"}},
         {{u"Concentration", u"14"},
          {u"Connaissances (religion)", u"9"},
          {u"Premiers secours", u"6"},
          {u"Discrétion", u"-5"}}},
        {u"Pipin Boisfleuri", // halfling rogue 12, studded leather +3, ring of protection +2, gloves of
                              // Dexterity +4
         {{u"fldnTotalFor", u"8"},
          {u"fldnDex", u"21"},
          {u"fldnTotalDex", u"25"},
          {u"FldnBonusDex", u"7"},
          {u"fldnPointDeVie", u"65"},
          {u"fldnFinalVigueur", u"9"},
          {u"fldnFinalReflexe", u"19"},
          {u"fldnFinalVolonte", u"8"},
          {u"fldstrAttaqueBase", u"9"},
          {u"fldnLutte", u"4"},
          {u"fldnDistance", u"17"},
          {u"fldstrAttaque_Melee(0)", u"19/14"},
          {u"fldstrdegat(0)", u"1d4+1 (19,x2)"},
          {u"fldstrdegat(1)", u"1d6 (19,x2)"},
          {u"fldnCaTotal", u"24"},
          {u"fldnCaDepourvu", u"24"}, // uncanny dodge keeps the Dexterity bonus
          {u"fldnCaContact", u"18"},
          {u"fldnInitiativeTotal", u"11"},
          {u"fldnMarche(0)", u"4"},
          {u"fldnTotal(1)", u"53673"}},
         {{u"Acrobaties", u"22"},
          {u"Discrétion", u"26"},
          {u"Escamotage", u"24"},
          {u"Escalade", u"1"},
          {u"Perception auditive", u"17"},
          {u"Saut", u"-3"},
          {u"Déplacement silencieux", u"24"}}},
    };
    BasesLivrees b;
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf16(c.nom);
        auto& f = b.ouvre(nom);
        EXPECT_TRUE(b.dialogues.messages.empty()) << qPrintable(nom);
        b.dialogues.messages.clear();
        for (const auto& [boite, attendu] : c.boites) {
            auto* t = dynamic_cast<ui::TextBox*>(controle(f, QString::fromUtf16(boite)));
            ASSERT_NE(t, nullptr) << qPrintable(QString::fromUtf16(boite));
            EXPECT_EQ(t->Text(), decimal(QString::fromUtf16(attendu)))
                << qPrintable(nom + u' ' + QString::fromUtf16(boite));
        }
        for (const auto& [competence, attendu] : c.competences)
            EXPECT_EQ(totalCompetence(f, QString::fromUtf16(competence)), QString::fromUtf16(attendu))
                << qPrintable(nom + u' ' + QString::fromUtf16(competence));
    }
}

// The fighter's whole sheet, worked out by hand: a human fighter 1 (Str 16, Dex 13, Con 14, Int 10, Wis 12,
// Cha 8; 10 hit points rolled) with chainmail (+5, Dex cap 2, check penalty 5, 20 kg), a heavy steel shield
// (+2, penalty 2, 7.5 kg), a longsword (1d8, 19-20/x2, 2 kg) with Weapon Focus, a backpack and four days of
// rations, 12 gp. Every box that shows something, the grids' rows, the equipment text; the
// special-abilities text stays empty (no class feature of a first-level fighter writes there).
TEST(FicheLivree, TheFighterSheetInFull) {
    BasesLivrees b;
    auto& f = b.ouvre(QStringLiteral("Aldric"));
    EXPECT_TRUE(b.dialogues.messages.empty());

    const QStringList vues = boitesAffichees(f, {u"AideSort"_s, u"fldstrEquipement"_s});
    const QStringList attendues{
        // identity, abilities (no racial adjustment for a human) and their modifiers
        u"fldstrnom=Aldric"_s, u"fldstrRace=Humain  Humanoïde (Humain)"_s, u"fldstrClasse(0)=Guerrier"_s,
        u"fldniv(0)=1"_s, u"fldnFor=16"_s, u"fldnDiversFor_1=0"_s, u"fldnTotalFor=16"_s, u"FldnBonusFor=3"_s,
        u"fldnDex=13"_s, u"fldnDiversDex_1=0"_s, u"fldnTotalDex=13"_s, u"FldnBonusDex=1"_s, u"fldnCon=14"_s,
        u"fldnDiversCon_1=0"_s, u"fldnTotalCon=14"_s, u"FldnBonusCon=2"_s, u"fldnInt=10"_s,
        u"fldnDiversInt_1=0"_s, u"fldnTotalInt=10"_s, u"FldnBonusInt=0"_s, u"fldnSag=12"_s,
        u"fldnDiversSag_1=0"_s, u"fldnTotalSag=12"_s, u"FldnBonusSag=1"_s, u"fldnCha=8"_s,
        u"fldnDiversCha_1=0"_s, u"fldnTotalCha=8"_s, u"FldnBonusCha=-1"_s,
        // saves: fighter 1 has a good Fortitude (+2) only
        u"fldnBaseReflexe=0"_s, u"fldnDonReflexe=0"_s, u"fldnCaracReflexe=1"_s, u"fldnRaceReflexe=0"_s,
        u"fldnDiversReflexe_1=0"_s, u"fldnFinalReflexe=1"_s, u"fldnBaseVigueur=2"_s, u"fldnDonVigueur=0"_s,
        u"fldnCaracVigueur=2"_s, u"fldnRaceVigueur=0"_s, u"fldnDiversVigueur_1=0"_s, u"fldnFinalVigueur=4"_s,
        u"fldnBaseVolonte=0"_s, u"fldnDonVolonte=0"_s, u"fldnCaracVolonte=1"_s, u"fldnRaceVolonte=0"_s,
        u"fldnDiversVolonte_1=0"_s, u"fldnFinalVolonte=1"_s,
        // armour class 10 + 5 + 2 + 1; touch 10 + 1; flat-footed without the Dexterity bonus
        u"fldnCaTotal=18"_s, u"fldnCaDepourvu=17"_s, u"fldnCaContact=11"_s, u"fldnCaDepourvuContact=10"_s,
        u"fldnCaContactIntangible=11"_s, u"fldnCaDepourvuContactIntangible=10"_s,
        // initiative, 10 + 2 hit points, base attack +1, grapple and melee +1 + 3, ranged +1 + 1
        u"fldnInitiativeTotal=1"_s, u"fldnPointDeVie=12"_s, u"fldstrAttaqueBase=1"_s, u"fldnLutte=4"_s,
        u"fldnContact=4"_s, u"fldnDistance=2"_s,
        // the longsword: +1 + 3 + 1 (Weapon Focus), 1d8 + Str 3
        u"fldStrNomArme(0)=Epée longue"_s, u"fldstrAttaque_Melee(0)=5"_s, u"fldstrdegat(0)=1d8+3 (19,x2)"_s,
        u"fldstrportee(0)=Contact(1)"_s, u"fldstrMagie=Don(s) de métamagie : "_s,
        // languages, alphabets (no sense: the senses box is empty), size, height, weight, resistances,
        // challenge rating
        u"fldnInfo(0)=Commun"_s, u"fldnInfo(1)=Commun"_s, u"fldnPhysique(0)=Moyenne"_s,
        u"fldnPhysique(1)=180"_s, u"fldnPhysique(2)=82"_s, u"fldnR(0)=0"_s, u"fldnR(1)=0"_s, u"fldnR(2)=0"_s,
        u"fldnR(3)=0"_s, u"fldnR(4)=0"_s, u"fldnR(5)=0"_s, u"fldnR(6)=0"_s, u"fldstrFP=1"_s,
        // 32.5 kg and 201 gp (12 gp in hand and the items' costs); loads of Str 16 (76, 153, 230 lb) in kg
        decimal(u"fldnTotal(0)=32.5"_s), u"fldnTotal(1)=201"_s, u"fldnCharge(0)=38"_s,
        decimal(u"fldnCharge(1)=76.5"_s),
        u"fldnCharge(2)=115"_s,
        // 30 ft (6 squares), 20 ft under a medium or heavy load; hustle x2, run x4 (x3 heavy); swim 1/4 and
        // 1/2 of the land speed rounded half to even
        u"fldnMarche(0)=6"_s, u"fldnMarche(1)=4"_s, u"fldnMarche(2)=4"_s, u"fldnFooting(0)=12"_s,
        u"fldnFooting(1)=8"_s, u"fldnFooting(2)=8"_s, u"fldnCourse(0)=24"_s, u"fldnCourse(1)=16"_s,
        u"fldnCourse(2)=12"_s, u"fldnVol(0)=0"_s, u"fldnVol(1)=0"_s, u"fldnNage(0)=2/3"_s, u"fldnNage(1)=1"_s,
        u"fldnNage(2)=X"_s};
    EXPECT_EQ(vues, attendues);
    EXPECT_EQ(
        f.fldnCaTotal().ToolTipText(),
        u"Base : 10  + Taille : 0 + Armure : 5 + Bouclier : 2 + Dextérité : 1 + Naturelle : 0 + Parade : 0 "
        u"+ Esquive : 0 + Chance : 0 + Intuition : 0 + Divers : 0"_s);
    EXPECT_EQ(f.fldnInitiativeTotal().ToolTipText(), u"Dex 1 + Don(s) 0 = 1"_s);
    EXPECT_EQ(f.fldStrNomArme(0).ToolTipText(), u"Arme de prédilection "_s);
    for (ui::TextBox* vide : {&f.fldstrCapaciteClasse(), &f.fldstrCATexte(), &f.fldstrJSTexte(),
                              &f.fldstrCompetence(), &f.fldstrRDegats()})
        EXPECT_EQ(vide->Text(), QString()) << qPrintable(vide->nomComplet());

    // Hardness and hit points: 10 for steel, 5 hit points per point of armour bonus, 20 for the shield, 5
    // for a one-handed blade; rations at 5 sp and 0.5 kg a day.
    EXPECT_EQ(f.fldstrEquipement().Text(),
              u"Possession monétaire : 12 PO\r\n\r\n"
              u"1 Cotte de mailles  150Po  20kg  Solidité : 10  Résistance : 25 pr\r\n"_s +
                  decimal(u"1 Ecu en acier  20Po  7.5kg  Solidité : 10  Résistance : 20 pr\r\n"_s) +
              u"1 Epée longue  15Po  2kg  Solidité : 10  Résistance : 5 pr\r\n"
              u"4 Rations de voyage (1 jour)  2Po  2kg\r\n"
              u"1 Sac à dos  2Po  1kg\r\n"_s);

    // The three chosen feats and the fighter's bonus feat, by name.
    EXPECT_EQ(lignes(f.vsDon(), 3),
              (QStringList{
                  u"Arme de prédilection [Epée longue]|Guerrier  1|+1 aux jets d'attaque avec l'arme "
                  u"choisie."_s,
                  u"Attaque en puissance|Guerrier  1|Echange un malus à l'attaque contre un bonus aux "
                  u"dégâts au corps à corps."_s,
                  u"Don supplémentaire de guerrier|Guerrier  1|"_s + kExplicationDonGuerrier,
                  u"Enchaînement|Guerrier  1|Attaque supplémentaire après avoir abattu un adversaire."_s}));
    // The worn items: the weapon's line, then the armour and the shield.
    EXPECT_EQ(lignes(f.vsEquip(), 2), (QStringList{u"Epée longue|Tranchant Mélée(5) Dégâts(1d8+3) (19,x2)"_s,
                                                   u"Cotte de mailles|"_s, u"Ecu en acier|"_s}));

    // Skill totals: ability modifier, ranks (Ride 2, Climb 4, Swim 2, Jump 4), armour check penalty 7
    // (doubled for Swim), and Jump's -6 for a 20 ft speed in medium armour. Rows left blank cannot be used
    // untrained.
    const QStringList totaux{u"Acrobaties=-6"_s,
                             u"Art de la magie="_s,
                             u"Artisanat (alchimie)=0"_s,
                             u"Forge=0"_s,
                             u"Artisanat=0"_s,
                             u"Artisanat=0"_s,
                             u"Bluff=-1"_s,
                             u"Concentration=2"_s,
                             u"Connaissances (architecture)="_s,
                             u"Connaissances (explo souterre)="_s,
                             u"Connaissances (folklore local)="_s,
                             u"Connaissances (géographie)="_s,
                             u"Connaissances (histoire)="_s,
                             u"Connaissances (mystères)="_s,
                             u"Connaissances (nature)="_s,
                             u"Connaissances (noblesse)="_s,
                             u"Connaissances (plans)="_s,
                             u"Connaissances (religion)="_s,
                             u"Contrefaçon=0"_s,
                             u"Contrôle de forme=1"_s,
                             u"Crochetage="_s,
                             u"Décryptage="_s,
                             u"Déguisement=-1"_s,
                             u"Déplacement silencieux=-6"_s,
                             u"Désamorçage/sabotage="_s,
                             u"Détection=1"_s,
                             u"Diplomatie=-1"_s,
                             u"Discrétion=-6"_s,
                             u"Dressage="_s,
                             u"Equilibre=-6"_s,
                             u"Equitation=3"_s,
                             u"Escalade=0"_s,
                             u"Escamotage=-6"_s,
                             u"Estimation=0"_s,
                             u"Evasion=-6"_s,
                             u"Fouille=0"_s,
                             u"Intimidation=-1"_s,
                             u"Langue="_s,
                             u"Maîtrise des cordes=1"_s,
                             u"Natation=-9"_s,
                             u"Perception auditive=1"_s,
                             u"Premiers secours=1"_s,
                             u"Profession (scribe)="_s,
                             u"Soldat="_s,
                             u"Profession="_s,
                             u"Profession="_s,
                             u"Profession="_s,
                             u"Psychologie=1"_s,
                             u"Renseignements=-1"_s,
                             u"Représentation (art oratoire)=-1"_s,
                             u"Représentation (chant)=-1"_s,
                             u"Représentation (comédie)=-1"_s,
                             u"Représentation (danse)=-1"_s,
                             u"Représentation (instruments à clavier)=-1"_s,
                             u"Représentation (instruments à cordes)=-1"_s,
                             u"Représentation (instruments à percussion)=-1"_s,
                             u"Représentation (instruments à vent)=-1"_s,
                             u"Représentation (théâtre)=-1"_s,
                             u"Saut=-6"_s,
                             u"Survie=1"_s,
                             u"Utilisation Objets magiques="_s};
    EXPECT_EQ(totauxCompetences(f), totaux);
}

} // namespace

namespace {

// A class, race and template whose keys read badly: the sheet keeps the keys its rules and its spells page
// read back, and shows their French names in the boxes, the spells page and the feats' origins.
TEST(FicheLivree, MisspeltKeysShowTheirFrenchNames) {
    BasesLivrees b;
    for (const char16_t* sql :
         {u"UPDATE Personnage SET Classe_1 = 'Beguiler', RACE = 'Hobgobelins', Archetype = 'Demi-minautore' "
          u"WHERE Nom = 'Aldric'",
          u"UPDATE PersonnageProgression SET Classe = 'Beguiler', PV = 6 WHERE nom = 'Aldric'",
          u"UPDATE PersonnageDons SET Classe = 'Beguiler' WHERE Nom = 'Aldric'"})
        b.app->BasePerso->execute(QString::fromUtf16(sql));
    auto& f = b.ouvre(u"Aldric"_s);
    EXPECT_TRUE(b.dialogues.messages.empty());
    EXPECT_EQ(f.fldstrClasse(0).Text(), u"Beguiler"_s);
    EXPECT_EQ(f.fldstrClasse(0).TexteAffiche(), u"Enjôleur"_s);
    EXPECT_TRUE(f.fldstrRace().Text().startsWith(u"Hobgobelin Demi-minotaure Humanoïde"_s))
        << f.fldstrRace().Text().toStdString();
    EXPECT_TRUE(f.lblDescription().Caption().startsWith(u"Aldric est un Hobgobelin "_s));
    // The spells page: the class's block and its range line under the French name, the prepared list titled
    // by the key its slots are saved under.
    ASSERT_GT(f.vsNivSort().Rows(), 1);
    EXPECT_EQ(f.vsNivSort().TextMatrix(1, 0), u"Enjôleur"_s);
    ASSERT_GT(f.vsPortee().Rows(), 1);
    EXPECT_EQ(f.vsPortee().TextMatrix(1, 0), u"Beguiler"_s);
    EXPECT_EQ(f.vsPortee().TexteAffiche(1, 0), u"Enjôleur"_s);
    ASSERT_GT(f.vsSortListe(1).Rows(), 1);
    EXPECT_EQ(f.vsSortListe(1).TextMatrix(1, 0), u"Beguiler"_s);
    EXPECT_EQ(f.vsSortListe(1).TexteAffiche(1, 0), u"Enjôleur"_s);
    EXPECT_TRUE(f.btnCacherMontrer().Caption().endsWith(u"Enjôleur"_s))
        << f.btnCacherMontrer().Caption().toStdString();
    // The chosen feats' origin keeps the key the offensive powers parse.
    ASSERT_GT(f.vsDon().Rows(), 1);
    EXPECT_EQ(f.vsDon().TextMatrix(1, 1), u"Beguiler  1"_s);
    EXPECT_EQ(f.vsDon().TexteAffiche(1, 1), u"Enjôleur  1"_s);
}

} // namespace

namespace {

// The undead templates list their special attacks and qualities among the template's feats, under the names
// the sheet shows, each with its text.
TEST(FicheLivree, UndeadTemplatesListTheirAbilitiesOnTheSheet) {
    struct Cas {
        const char16_t* archetype;
        QStringList dons;
    };
    const Cas cas[] = {
        {u"Vampire",
         {u"Vigilance"_s, u"Attaques réflexes"_s, u"Esquive"_s, u"Science de l’initiative"_s,
          u"Réflexes surhumains"_s, u"Absorption d'énergie"_s, u"Absorption de sang"_s,
          u"Domination du vampire"_s, u"Enfants de la nuit"_s, u"Création de rejetons"_s,
          u"Guérison accélérée (5)"_s, u"Forme gazeuse"_s, u"Pattes d'araignée"_s, u"Changement de forme"_s,
          u"Résistance au renvoi des morts vivants +4"_s}},
        {u"Squelette", {u"Science de l’initiative"_s, u"Immunité contre le froid"_s}},
        {u"Zombi", {u"Robustesse"_s, u"Actions simples seulement"_s}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.archetype).toStdString());
        BasesLivrees b;
        b.app->BasePerso->execute(u"UPDATE Personnage SET Archetype = ? WHERE Nom = 'Aldric'"_s,
                                  {vb::Variant(QString::fromUtf16(c.archetype))});
        auto& f = b.ouvre(u"Aldric"_s);
        EXPECT_TRUE(b.dialogues.messages.empty());
        const ui::Grille& g = f.vsDon();
        QStringList dons;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 14) == u"Don d'archétype"_s) {
                dons << g.TextMatrix(r, 0);
                EXPECT_FALSE(g.TextMatrix(r, 2).isEmpty()) << "no text for " << g.TextMatrix(r, 0).toStdString();
            }
        QStringList attendus = c.dons;
        dons.sort();
        attendus.sort();
        EXPECT_EQ(dons, attendus);
    }
}

} // namespace
