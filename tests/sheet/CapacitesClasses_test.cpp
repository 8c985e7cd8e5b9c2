// Class features granted by the shipped class tables, seen on the sheets of characters made level by level.
#include "BasesLivrees.h"
#include "export/SectionDons.h"
#include "export/SectionsFiche.h"
#include "levelup/DonsDisponibles.h"
#include "levelup/DonsNiveau.h"
#include "platform/db/Database.h"
#include "platform/word/Document.h"
#include "skills/CacherDons.h"
#include "skills/ExistInDonPerso.h"
#include "skills/GrilleDon.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using namespace livree;

struct Classe {
    const char16_t* nom;
    int niveaux;
};

// A character of the shipped databases: scores as rolled (before the race), classes taken in this order, the
// feats chosen at its first level and the objects it holds, the first in its hand.
struct Perso {
    const char16_t* nom;
    const char16_t* race;
    std::array<int, 6> carac; // For, Dex, Con, Int, Sag, Cha
    std::vector<Classe> classes;
    std::vector<const char16_t*> dons;
    std::vector<const char16_t*> objets;
};

void cree(db::Database& d, const Perso& p) {
    const vb::Variant nom(QString::fromUtf16(p.nom));
    d.execute(u"INSERT INTO Personnage (Nom, RACE, Alignement, Sexe, Age, Taille, Poids, TotalPo, TotalXP, MalusXP, "
              u"exclu) VALUES (?, ?, 'Loyal Neutre', 'Masculin', 30, 170, 70, 0, 0, 0, 0)"_s,
              {nom, vb::Variant(QString::fromUtf16(p.race))});
    for (std::size_t i = 0; i < p.classes.size(); ++i)
        d.execute(u"UPDATE Personnage SET Classe_%1 = ?, Niv_%1 = ? WHERE Nom = ?"_s.arg(i + 1),
                  {vb::Variant(QString::fromUtf16(p.classes[i].nom)), vb::Variant(int16_t(p.classes[i].niveaux)), nom});
    int niv = 0;
    for (const Classe& c : p.classes)
        for (int n = 1; n <= c.niveaux; ++n) {
            ++niv;
            // The scores go on the first level row, the later rows raise none.
            std::vector<vb::Variant> ligne{nom, vb::Variant(int16_t(niv)), vb::Variant(int16_t(n)),
                                           vb::Variant(QString::fromUtf16(c.nom))};
            for (int score : p.carac)
                ligne.emplace_back(int16_t(niv == 1 ? score : 0));
            d.execute(u"INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, \"For\", Dex, Con, \"Int\", "
                      u"Sag, Cha, Competence, modifInt) VALUES (?, ?, ?, ?, 6, ?, ?, ?, ?, ?, ?, '', 0)"_s,
                      ligne);
        }
    for (const char16_t* don : p.dons) {
        // "feat|choice" for a feat taken with a choice.
        const QStringList choisi = QString::fromUtf16(don).split(u'|');
        d.execute(u"INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle, niv) VALUES (?, ?, 1, ?, ?, 1)"_s,
                  {nom, vb::Variant(QString::fromUtf16(p.classes.front().nom)), vb::Variant(choisi[0]),
                   choisi.size() > 1 ? vb::Variant(choisi[1]) : vb::Variant::null()});
    }
    int pos = 0;
    for (const char16_t* objet : p.objets) {
        ++pos;
        d.execute(u"INSERT INTO Equipement (personnage, NomObjet, Pos, Place, Type, Charge, SurPersonnage, Multiple) "
                  u"SELECT ?, NomObjet, ?, ?, Type, NULL, -1, 1 FROM Objets WHERE NomObjet = ?"_s,
                  {nom, vb::Variant(int16_t(pos)), pos == 1 ? vb::Variant(int16_t(0)) : vb::Variant::null(),
                   vb::Variant(QString::fromUtf16(objet))});
    }
}

// The lines of a box that holds several, as the sheet writes them.
QStringList lignesBoite(sheet::frmFichePerso& f, const QString& boite) {
    auto* t = dynamic_cast<ui::TextBox*>(controle(f, boite));
    return t ? t->Text().split(u"\r\n"_s) : QStringList{u"<no box "_s + boite + u'>'};
}

// Each figure worked out by hand from the rules; every character is made level by level, 6 hit points a level.
TEST(CapacitesClasses, GrantedFeaturesReachTheSheet) {
    const std::vector<Perso> persos{
        {u"Druide", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Druide", 1}}, {}, {}},
        {u"Moine1", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Moine", 1}}, {}, {}},
        {u"Moine3", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Moine", 3}}, {}, {}},
        {u"Moine18", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Moine", 18}}, {}, {}},
        {u"Moine20", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Moine", 20}}, {}, {}},
        {u"Guerrier9", u"Humain", {10, 10, 10, 10, 14, 10}, {{u"Guerrier", 9}}, {u"Coup étourdissant"}, {}},
        {u"Prêtre", u"Humain", {10, 10, 10, 10, 14, 12}, {{u"Prêtre", 1}}, {u"Renvois supplémentaires"}, {}},
        {u"Disciple", u"Humain", {10, 10, 12, 10, 10, 18}, {{u"Ensorceleur", 10}, {u"Disciple Draconien", 10}}, {}, {}},
        {u"Défenseur", u"Nain", {14, 14, 14, 10, 10, 10}, {{u"Guerrier", 7}, {u"Défenseur nain", 10}}, {}, {}},
        {u"Archer", u"Elfe", {10, 14, 10, 10, 10, 10},
         {{u"Guerrier", 6}, {u"Magicien", 1}, {u"Archer-mage", 9}}, {}, {u"Arc long"}},
        {u"Assassin", u"Humain", {10, 14, 10, 10, 10, 10}, {{u"Guerrier", 5}, {u"Assassin", 9}}, {}, {}},
        {u"Duelliste", u"Humain", {10, 14, 10, 16, 10, 10}, {{u"Guerrier", 6}, {u"Duelliste", 4}}, {}, {u"Rapière"}},
        // a disciple stored when the apotheosis was a feat anyone could choose
        {u"Apothéose", u"Humain", {10, 10, 12, 10, 10, 18}, {{u"Ensorceleur", 10}, {u"Disciple Draconien", 10}},
         {u"Apotheose draconienne"}, {}},
        {u"Duelliste8", u"Humain", {10, 14, 10, 8, 10, 10}, {{u"Guerrier", 6}, {u"Duelliste", 2}}, {}, {u"Rapière"}},
        {u"Roublard", u"Humain", {10, 14, 10, 10, 10, 10}, {{u"Roublard", 4}}, {}, {}},
        {u"Sahuagin", u"Sahuagin", {10, 10, 12, 10, 10, 18}, {{u"Ensorceleur", 10}, {u"Disciple Draconien", 10}},
         {}, {}},
        {u"Xorn", u"Xorn", {10, 10, 10, 10, 10, 10}, {{u"Arpenteur d'horizon", 6}},
         {u"Maîtrise de terrain planaire|Caverneuse"}, {}},
        {u"Nain", u"Nain", {10, 10, 10, 10, 10, 10}, {{u"Guerrier", 1}}, {}, {}},
    };
    struct Cas {
        const char16_t* perso;
        const char16_t* boite; // "Compétence:" and a skill for its total; "Dons:" and a key for its rows
        const char16_t* attendu;
        bool ligne = false; // one line of a box of several
    };
    const Cas cas[] = {
        // nature sense: Wisdom 2 + 2
        {u"Druide", u"Compétence:Survie", u"4"},
        // stunning fist: 10 + floor(level / 2) + Wisdom 2; a monk's uses are his level, a fighter's one per 4
        {u"Moine1", u"fldstrCapaciteClasse", u"Nombre de coup étourdissant : 1", true},
        {u"Moine1", u"fldstrCapaciteClasse", u"DD coup étourdissant : 12", true},
        {u"Guerrier9", u"fldstrCapaciteClasse", u"Nombre de coup étourdissant : 2", true},
        {u"Guerrier9", u"fldstrCapaciteClasse", u"DD coup étourdissant : 16", true},
        // still mind
        {u"Moine3", u"fldstrJSTexte", u"Bonus aux JS : Enchantement +2.", true},
        // slow fall: 6 m at 4 and 3 m more every even level to 18; no limit at 20
        {u"Moine18", u"fldstrCapaciteClasse", u"Chute ralentie de 27 mètres", true},
        {u"Moine20", u"fldstrCapaciteClasse", u"Chute ralentie sans limite de hauteur", true},
        // extra turning: 3 + Charisma 1 + 4
        {u"Prêtre", u"fldstrCapaciteClasse", u"Nombre de renvoi de morts vivants : 8", true},
        // dragon disciple 10: Str 10 + 2 + 2 + 4, Con 12 + 2, Int 10 + 2, Cha 18 + 2; natural armour +4; breath
        // 6d8, DC 20 + Con 2; wings at land speed; blindsense 18 m
        {u"Disciple", u"fldnTotalFor", u"18"},
        {u"Disciple", u"fldnTotalCon", u"14"},
        {u"Disciple", u"fldnTotalInt", u"12"},
        {u"Disciple", u"fldnTotalCha", u"20"},
        {u"Disciple", u"fldnCaTotal", u"14"},
        {u"Disciple", u"fldstrCapaciteClasse", u"Nombre de dés de soufle : 6d8", true},
        {u"Disciple", u"fldstrCapaciteClasse", u"Attaque soufle DD =22", true},
        {u"Disciple", u"fldnVol(0)", u"6"},
        {u"Disciple", u"fldnVol(2)", u"Moyenne"},
        {u"Disciple", u"fldnInfo(2)", u"Vision dans le noir 18 m, Perception aveugle 18 m, Vision nocturne"},
        {u"Disciple", u"Genre:Ailes", u"Capacité de classe"},
        // chosen at level 1 and granted at disciple 10: one row, Str 10 + 2 + 2 + 4 and Cha 18 + 2 once
        {u"Apothéose", u"Dons:Apotheose draconienne", u"1"},
        {u"Apothéose", u"fldnTotalFor", u"18"},
        {u"Apothéose", u"fldnTotalCha", u"20"},
        {u"Apothéose", u"fldnCaTotal", u"14"},
        // the race's blindsense 9 m gives way to the disciple's 18 m
        {u"Sahuagin", u"fldnInfo(2)", u"Vision dans le noir 18 m, Perception aveugle 18 m, Vision nocturne"},
        // dwarven defender 10: dodge +4 and Dex 2, kept flat-footed (uncanny dodge); damage reduction 6, five
        // stances a day, trap sense +2
        {u"Défenseur", u"fldnCaTotal", u"16"},
        {u"Défenseur", u"fldnCaDepourvu", u"16"},
        {u"Défenseur", u"fldnCaDepourvuContact", u"16"},
        {u"Défenseur", u"fldnR(6)", u"6"},
        {u"Défenseur", u"fldstrCapaciteClasse", u"Nombre de position défensive : 5", true},
        {u"Défenseur", u"fldstrCATexte", u"+4 d'esquive contre les géants, +2 d'esquive contre les pièges."},
        // arcane archer 9: longbow at base 6 + 0 + 9, Dex 3 (elf), arrows +5
        {u"Archer", u"fldstrAttaque_Melee(0)", u"23/18/13"},
        {u"Archer", u"fldstrdegat(0)", u"1d8+5 (20,x3)"},
        // assassin 9: 5d6 sneak attack, +4 against poison
        {u"Assassin", u"fldstrCapaciteClasse", u"Nombre de dés sournois : +5d6", true},
        {u"Assassin", u"fldstrJSTexte", u"Bonus aux JS : Poison +4.", true},
        // duelist 4: Int 3 to AC (level 4 caps it), initiative Dex 2 + 2, Reflex 2 + 4 + Dex 2 + grace 2
        {u"Duelliste", u"fldnCaTotal", u"15"},
        {u"Duelliste", u"fldnInitiativeTotal", u"4"},
        {u"Duelliste", u"fldnFinalReflexe", u"10"},
        // canny defence adds no Intelligence penalty: 10 + Dex 2
        {u"Duelliste8", u"fldnCaTotal", u"12"},
        // rogue 4: uncanny dodge keeps Dex 2 flat-footed
        {u"Roublard", u"fldnCaTotal", u"12"},
        {u"Roublard", u"fldnCaDepourvu", u"12"},
        // the cavernous mastery's tremorsense 9 m gives way to the xorn's 18 m
        {u"Xorn", u"fldnInfo(2)", u"Vision dans le noir 18 m, Perception des vibrations 18 m"},
        // a class feature that a race grants is the race's
        {u"Nain", u"Genre:Stabilité", u"Capacité raciale"},
    };
    BasesLivrees b;
    for (const Perso& p : persos)
        cree(*b.app->BasePerso, p);
    QString ouvert;
    sheet::frmFichePerso* f = nullptr;
    for (const Cas& c : cas) {
        const QString nom = QString::fromUtf16(c.perso), boite = QString::fromUtf16(c.boite);
        if (nom != ouvert) {
            f = &b.ouvre(nom);
            ouvert = nom;
            EXPECT_TRUE(b.dialogues.messages.empty()) << qPrintable(nom);
            b.dialogues.messages.clear();
        }
        const QString attendu = QString::fromUtf16(c.attendu);
        const QString competence = u"Compétence:"_s, dons = u"Dons:"_s, genre = u"Genre:"_s;
        if (boite.startsWith(competence))
            EXPECT_EQ(totalCompetence(*f, boite.mid(competence.size())), attendu) << qPrintable(nom + u' ' + boite);
        else if (boite.startsWith(dons) || boite.startsWith(genre)) {
            const QString cle = boite.mid(boite.indexOf(u':') + 1);
            QStringList vus;
            for (int r = 1; r < f->vsDon().Rows(); ++r)
                if (f->vsDon().TextMatrix(r, skills::coldon::NomRegle) == cle)
                    vus << f->vsDon().TextMatrix(r, skills::coldon::Genre);
            const QString obtenu = boite.startsWith(dons) ? QString::number(vus.size()) : vus.join(u'|');
            EXPECT_EQ(obtenu, attendu) << qPrintable(nom + u' ' + boite);
        }
        else if (c.ligne)
            EXPECT_TRUE(lignesBoite(*f, boite).contains(attendu))
                << qPrintable(nom + u' ' + boite + u": "_s + lignesBoite(*f, boite).join(u" | "_s));
        else
            EXPECT_EQ(lignesBoite(*f, boite).join(u"\r\n"_s), attendu) << qPrintable(nom + u' ' + boite);
    }
}

// The dragon disciple's seven bonus spells join the highest spell level his sorcerer casts: sorcerer 10 casts
// fifth-level spells, 3 a day, and Charisma 20 gives one bonus spell there.
TEST(CapacitesClasses, DragonDiscipleBonusSpellsJoinTheHighestLevelCast) {
    BasesLivrees b;
    cree(*b.app->BasePerso,
         {u"Disciple", u"Humain", {10, 10, 12, 10, 10, 18}, {{u"Ensorceleur", 10}, {u"Disciple Draconien", 10}}, {}, {}});
    auto& f = b.ouvre(u"Disciple"_s);
    const ui::Grille& g = f.vsNivSort();
    EXPECT_EQ(g.TextMatrix(5, 0), u"Bonus carac"_s);
    EXPECT_EQ(lignes(g, 7).mid(3, 4),
              (QStringList{u"Nb sorts/jour|6|6|6|6|5|3"_s, u"Bonus carac|0|2|1|1|1|8"_s, u"Spé/Dom||||||"_s,
                           u"Total sorts/jour|6|8|7|7|6|11"_s}));
}

// A bard and sorcerer who becomes a dragon disciple gets his bonus spells once, in the first of his classes
// that casts spells of level 1 or more: bard 4 casts up to level 2, Charisma 16 gives one bonus spell at levels
// 1 and 2, and disciple levels 1 and 2 give two more there; the sorcerer's block keeps Charisma's alone. A
// bard 1 casts cantrips only: no bonus spell lands on level 0.
TEST(CapacitesClasses, PrestigeBonusSpellsGoToOneBlockAndNeverToCantrips) {
    BasesLivrees b;
    cree(*b.app->BasePerso, {u"Barde", u"Humain", {10, 10, 10, 10, 10, 16},
                             {{u"Barde", 4}, {u"Ensorceleur", 4}, {u"Disciple Draconien", 2}}, {}, {}});
    cree(*b.app->BasePerso,
         {u"Chantre", u"Humain", {10, 10, 10, 10, 10, 16}, {{u"Barde", 1}, {u"Disciple Draconien", 1}}, {}, {}});
    auto bonus = [&](const QString& nom) {
        const ui::Grille& g = b.ouvre(nom).vsNivSort();
        QStringList l;
        for (const QString& ligne : lignes(g, 7))
            if (ligne.startsWith(u"Bonus carac|"_s)) l << ligne;
        return l;
    };
    EXPECT_EQ(bonus(u"Barde"_s), (QStringList{u"Bonus carac|0|1|3|||"_s, u"Bonus carac|0|1|1|||"_s}));
    EXPECT_EQ(bonus(u"Chantre"_s), (QStringList{u"Bonus carac|0|||||"_s}));
    // "Bloque progression" on the bard sends them to the sorcerer; so does a bard who casts no spell of level 1 yet.
    cree(*b.app->BasePerso, {u"Bloqué", u"Humain", {10, 10, 10, 10, 10, 16},
                             {{u"Barde", 4}, {u"Ensorceleur", 4}, {u"Disciple Draconien", 2}},
                             {u"Bloque progression|Barde"}, {}});
    cree(*b.app->BasePerso, {u"Novice", u"Humain", {10, 10, 10, 10, 10, 16},
                             {{u"Barde", 1}, {u"Ensorceleur", 4}, {u"Disciple Draconien", 2}}, {}, {}});
    EXPECT_EQ(bonus(u"Bloqué"_s), (QStringList{u"Bonus carac|0|1|1|||"_s, u"Bonus carac|0|1|3|||"_s}));
    EXPECT_EQ(bonus(u"Novice"_s), (QStringList{u"Bonus carac|0|||||"_s, u"Bonus carac|0|1|3|||"_s}));
}

// The level-up list offers every public feat: no class feature of the paladin or the monk, and the feats only a
// prestige class chooses say whose they are.
TEST(CapacitesClasses, LevelUpOffersNoClassFeatureAndNamesTheClassChoices) {
    BasesLivrees b;
    ui::Grille vs1{u"vs1"_s}, vs2{u"vs2"_s};
    levelup::prepareGrilles(vs1, vs2);
    levelup::ContexteDonsDisponibles ctx;
    ctx.race = u"Humain"_s;
    ctx.lanceurs = {u"Guerrier"_s};
    levelup::remplisDonsDisponibles(*b.app->BaseRegles, *b.app->BasePerso, vs1, vs2, ctx);
    QMap<QString, QString> offerts; // key: kind and book of its first row
    for (int r = 1; r < vs2.Rows(); ++r)
        if (!offerts.contains(vs2.TextMatrix(r, levelup::col2::Nom)))
            offerts.insert(vs2.TextMatrix(r, levelup::col2::Nom),
                           vs2.TextMatrix(r, levelup::col2::Genre) + u'|' + vs2.TextMatrix(r, levelup::col2::Source));
    ASSERT_TRUE(offerts.contains(u"Attaque en puissance"_s));
    for (const QString& propre : {u"Grâce divine"_s, u"Âme de diamant"_s, u"Apotheose draconienne"_s})
        EXPECT_FALSE(offerts.contains(propre)) << qPrintable(propre);
    for (const QString& choix : {u"Grand arcane"_s, u"Maîtrise de terrain"_s, u"Secret du combat"_s,
                                 u"Maîtrise des connaissances"_s})
        EXPECT_EQ(offerts.value(choix), u"Capacité de classe|Guide du maître"_s) << qPrintable(choix);
    EXPECT_EQ(offerts.value(u"roulé-boulé"_s), u"Capacité de classe|Manuel des joueurs"_s);
}

// The Word sheet's four armour-class rows add up to their totals: the Dexterity cell holds what the row's
// total counted (the armour's cap applied; uncanny dodge keeps it flat-footed, a penalty always counts) and
// "Div." what else it counted (a trait such as "Agressif").
TEST(CapacitesClasses, WordArmourRowsAddUpToTheirTotals) {
    BasesLivrees b;
    cree(*b.app->BasePerso, {u"Roublard", u"Humain", {10, 14, 10, 10, 10, 10}, {{u"Roublard", 4}}, {}, {}});
    cree(*b.app->BasePerso, {u"Guerrier", u"Humain", {10, 8, 10, 10, 10, 10}, {{u"Guerrier", 1}}, {}, {}});
    cree(*b.app->BasePerso,
         {u"Défenseur", u"Nain", {14, 14, 14, 10, 10, 10}, {{u"Guerrier", 7}, {u"Défenseur nain", 10}}, {}, {}});
    cree(*b.app->BasePerso,
         {u"Harnois", u"Humain", {14, 14, 10, 10, 10, 10}, {{u"Guerrier", 1}}, {}, {u"Harnois"}});
    b.app->BasePerso->execute(u"UPDATE Equipement SET Place = 1 WHERE personnage = 'Harnois'"_s); // worn
    cree(*b.app->BasePerso,
         {u"Agressif", u"Humain", {10, 10, 10, 10, 10, 10}, {{u"Guerrier", 1}}, {u"Agressif"}, {}});
    const struct {
        const char16_t* perso;
        // Each row's total, then its Dexterity, dodge and miscellaneous cells: the normal row, flat-footed,
        // touch (and incorporeal touch), flat-footed touch.
        std::array<const char*, 4> lignes;
    } cas[] = {
        {u"Roublard", {"12|2|0|0", "12|2|0|0", "12(12)|2|0|0", "12(12)|2|0|0"}},
        {u"Guerrier", {"9|-1|0|0", "9|-1|0|0", "9(9)|-1|0|0", "9(9)|-1|0|0"}},
        {u"Défenseur", {"16|2|4|0", "16|2|4|0", "16(16)|2|4|0", "16(16)|2|4|0"}},
        {u"Harnois", {"19|1|0|0", "18|0|0|0", "11(11)|1|0|0", "10(10)|0|0|0"}},
        {u"Agressif", {"9|0|0|-1", "9|0|0|-1", "9(9)|0|0|-1", "9(9)|0|0|-1"}},
    };
    const std::array<const char*, 10> tout = {"Naturelle", "Taille",    "Dexterite", "Armure",  "Bouclier",
                                              "Chance",    "Intuition", "Parade",    "Esquive", "Divers"};
    const std::array<const char*, 8> contact = {"Taille",    "Dexterite", "Bouclier", "Chance",
                                                "Intuition", "Parade",    "Esquive",  "Divers"};
    for (const auto& c : cas) {
        const QString nom = QString::fromUtf16(c.perso);
        SCOPED_TRACE(nom.toStdString());
        sheet::frmFichePerso& f = b.ouvre(nom);
        const QString copie = b.dossier.filePath(nom + u".docx"_s);
        ASSERT_TRUE(QFile::copy(donnees("feuille/PersoVierge.docx"), copie));
        QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
        auto d = word::Document::open(copie);
        exports::ecritSauvegardes(f, *d);
        exports::ecritArmure(f, *d);
        auto signet = [&](const QString& n) { return d->bookmark(n).text(); };
        // A row: its total and three of its cells; its parts and the base add up to the total.
        auto ligne = [&](const QString& racine, const QString& total, const auto& parts) {
            int somme = 10;
            for (const char* p : parts)
                somme += signet(racine + QString::fromLatin1(p)).toInt();
            const QString t = signet(total);
            EXPECT_EQ(t.section(u'(', 0, 0).toInt(), somme) << qPrintable(racine);
            return QStringList{t, signet(racine + u"Dexterite"_s), signet(racine + u"Esquive"_s),
                               signet(racine + u"Divers"_s)}
                .join(u'|');
        };
        const QStringList lignes{ligne(u"CA"_s, u"CAFinal"_s, tout),
                                 ligne(u"CADepourvu"_s, u"CADepourvuFinal"_s, tout),
                                 ligne(u"CAContact"_s, u"CAContreAttContact"_s, contact),
                                 ligne(u"CADepourvuContact"_s, u"CADepourvuAttContact"_s, contact)};
        QStringList attendues;
        for (const char* l : c.lignes)
            attendues << QString::fromLatin1(l);
        EXPECT_EQ(lignes, attendues);
        EXPECT_EQ(signet(u"CAFinal"_s), f.fldnCaTotal().Text());
        EXPECT_EQ(signet(u"CADepourvuFinal"_s), f.fldnCaDepourvu().Text());
    }
    EXPECT_TRUE(b.dialogues.messages.empty());
}

// A copy of the shipped sheet template in the databases' folder, open.
std::unique_ptr<word::Document> modele(BasesLivrees& b, const QString& nom) {
    const QString copie = b.dossier.filePath(nom + u".docx"_s);
    QFile::remove(copie);
    if (!QFile::copy(donnees("feuille/PersoVierge.docx"), copie)) return nullptr;
    QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
    return word::Document::open(copie);
}

// "Cacher" hides again what the opening hid, the highest step of each feature shown, however the grid was
// sorted meanwhile (the lookup sorts it on the keys, the Word export on the names); the Word export lists the
// same feats after the toggles as before them.
TEST(CapacitesClasses, HidingAgainHidesWhatTheOpeningHid) {
    BasesLivrees b;
    cree(*b.app->BasePerso,
         {u"Disciple", u"Humain", {10, 10, 12, 10, 10, 18}, {{u"Ensorceleur", 10}, {u"Disciple Draconien", 10}}, {}, {}});
    cree(*b.app->BasePerso, {u"Moine", u"Humain", {10, 14, 10, 10, 16, 10}, {{u"Moine", 12}}, {}, {}});
    const struct {
        const char16_t* perso;
        std::vector<const char16_t*> montrees, cachees; // steps by key and the character's level
    } cas[] = {
        {u"Disciple",
         {u"Perception aveugle_18 20", u"Caractéristique Draconienne Augmentée_4 18"},
         {u"Perception aveugle_9 15", u"Caractéristique Draconienne Augmentée_3 16"}},
        {u"Moine", {u"Chute ralentie_+3 12"}, {u"Chute ralentie_+6 4", u"Chute ralentie_+3 10"}},
    };
    for (const auto& c : cas) {
        const QString nom = QString::fromUtf16(c.perso);
        SCOPED_TRACE(nom.toStdString());
        sheet::frmFichePerso& f = b.ouvre(nom);
        ui::Grille& g = f.vsDon();
        // Each row as its key and level, hidden or shown.
        auto etat = [&] {
            QStringList cachees, montrees;
            for (int r = 1; r < g.Rows(); ++r)
                (g.RowHidden(r) ? cachees : montrees)
                    << g.TextMatrix(r, skills::coldon::NomRegle) + u' ' + g.TextMatrix(r, skills::coldon::Ordre);
            cachees.sort();
            montrees.sort();
            return std::pair{cachees, montrees};
        };
        auto exporte = [&] {
            auto d = modele(b, nom);
            if (!d) return QString();
            exports::ecritDons(f, *d, *b.app->BaseRegles);
            exports::ecritDescriptionDons(f, *d, *b.app->BaseRegles);
            return d->text();
        };
        const auto ouverture = etat();
        for (const char16_t* cle : c.montrees)
            EXPECT_TRUE(ouverture.second.contains(QString::fromUtf16(cle))) << QString::fromUtf16(cle).toStdString();
        for (const char16_t* cle : c.cachees)
            EXPECT_TRUE(ouverture.first.contains(QString::fromUtf16(cle))) << QString::fromUtf16(cle).toStdString();
        const QString document = exporte();
        EXPECT_FALSE(document.isEmpty());
        for (int fois = 0; fois < 2; ++fois) {
            skills::ExistInDonPerso(u"Esquive"_s, g); // as the skills step does, on the keys
            ASSERT_EQ(f.btnCacherDon().Caption(), skills::CaptionMontrerDon());
            f.btnCacherDon().Click();
            EXPECT_TRUE(etat().first.isEmpty()) << "all shown";
            f.btnCacherDon().Click();
            EXPECT_EQ(etat(), ouverture) << fois;
            EXPECT_EQ(exporte(), document) << fois;
        }
    }
    EXPECT_TRUE(b.dialogues.messages.empty());
}

} // namespace
