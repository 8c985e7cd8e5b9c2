// The special abilities of the sheet: the offered list and switching abilities on and off.
#include "sheet/DonsFixture.h"

#include "skills/CapacitesActives.h"
#include "skills/ExistInCapacite.h"

namespace {

using namespace testfiche;
using V = vb::Variant;
namespace col = skills::colcap;

class Capacites : public DonsFixture {
protected:
    void SetUp() override {
        DonsFixture::SetUp();
        for (const char* colonne : {"Genre", "Categorie", "SousCategorie", "Type"})
            regles().execute(QStringLiteral("ALTER TABLE CapaciteSort ADD COLUMN %1 VARCHAR(50) COLLATE JET")
                                 .arg(QLatin1String(colonne)));
        regles().execute(QStringLiteral("ALTER TABLE CapaciteSort ADD COLUMN liearme BOOLEAN"));
        sheet::frmFichePerso& f = fiche();
        f.InfoPerso.Nom = QStringLiteral("Kael");
        f.InfoPerso.NiveauTotal = 7;
    }
    void capaciteSort(const QString& nom, int index, const V& liearme, const V& sousCategorie = V::null(),
                      const QString& categorie = QStringLiteral("Bonus Attaque")) {
        regles().execute(QStringLiteral("INSERT INTO CapaciteSort (Nom, \"Index\", Genre, Categorie, SousCategorie, "
                                        "Type, liearme) VALUES (?, ?, 'Sort', ?, ?, 'Alteration', ?)"),
                         {V(nom), V(int16_t(index)), V(categorie), sousCategorie, liearme});
    }
    // A row of a table without its Type field.
    void capaciteSansType(const QString& nom) {
        regles().execute(QStringLiteral("INSERT INTO CapaciteSort (Nom, \"Index\", liearme) VALUES (?, 1, 0)"),
                         {V(nom)});
    }
    static void ligne(ui::Grille& g, const QStringList& cellules) {
        const int r = g.Rows();
        g.setRows(r + 1);
        for (int c = 0; c < cellules.size(); ++c)
            g.setTextMatrix(r, c, cellules.at(c));
    }
    // An offered row: name, level, key, parameter, mode.
    void offerte(const QString& nom, const QString& niveau, const QString& cle, const QString& parametre,
                 const QString& mode) {
        ligne(fiche().vsCapaciteListe(), {nom, QStringLiteral("Sort"), niveau, QString(), QString(), QString(),
                                          QString(), cle, parametre, mode});
    }
    void active(const QString& nom, const QString& niveau, const QString& cle, const QString& parametre,
                const QString& mode, const QString& personnage) {
        ligne(fiche().vsCapacitePerso(), {nom, QStringLiteral("Sort"), niveau, QString(), QString(), QString(),
                                          QStringLiteral("?"), cle, parametre, mode, personnage});
    }
    // "name|level|value|owner" of each data row, top to bottom (owner only in the active list).
    static QStringList lignes(const ui::Grille& g) {
        QStringList l;
        for (int r = 1; r < g.Rows(); ++r) {
            QString t = g.TextMatrix(r, 0) + u'|' + g.TextMatrix(r, 2) + u'|' + g.TextMatrix(r, 6);
            if (g.Cols() > col::Personnage)
                t += u'|' + g.TextMatrix(r, col::Personnage);
            if (g.RowHidden(r))
                t += QStringLiteral(" (cachée)");
            l << t;
        }
        return l;
    }
    static void selectionne(ui::Grille& g, int r) { g.lignesUtilisateur({r}, r); }
};

TEST_F(Capacites, OfferedListFromFeatsCountersAndRules) {
    sheet::frmFichePerso& f = fiche();
    f.vsDon().setCols(15);
    for (const char* don : {" Attaque en puissance ", "Bouclier divin", "Puissance divine", "Puissance divine"})
        ligne(f.vsDon(), {QString(), QString(), QString(), QString(), QString(), QString(), QLatin1String(don)});
    f.fldstrAttaqueBase().setText(QStringLiteral("+6"));
    f.FldnBonusCha().setText(QStringLiteral("+3"));
    f.ModifDons.NbRage = 1;
    f.ModifDons.NbFrenesie = 2;
    capaciteSort(QStringLiteral("Rapidité"), 1, V(false));
    capaciteSort(QStringLiteral("Rapidité"), 2, V(false));
    capaciteSort(QStringLiteral("Puissance divine"), 1, V(false));
    capaciteSort(QStringLiteral("Affutage"), 1, V::null());
    capaciteSort(QStringLiteral("Morsure magique"), 1, V(true), V(QStringLiteral("Naturelle")), QStringLiteral("Bonus Don"));
    capaciteSort(QStringLiteral("Arme spéciale"), 1, V(true), V(QStringLiteral("Autre")));
    capaciteSort(QStringLiteral("Danse tournante"), 1, V(false));
    capaciteSort(QStringLiteral("Croissance animale"), 1, V(false));
    capaciteSort(QStringLiteral("Frappe profane"), 1, V(false));
    ui::Grille& equip = f.vsEquip();
    equip.setCols(23);
    for (const auto& [nom, arme] : {std::pair{"Epée longue", "Epée longue"}, std::pair{"Cape", ""},
                                    std::pair{"Morsure", "Morsure"}, std::pair{"Epée longue", "Epée longue"}}) {
        const int r = equip.Rows();
        equip.setRows(r + 1);
        equip.setTextMatrix(r, 0, QString::fromUtf8(nom));
        equip.setTextMatrix(r, 20, QString::fromUtf8(arme));
    }
    // Another character's rage and frenzy do not hide them from Kael; Kael's own frenzy does.
    active(QStringLiteral("Rage de barbare"), QStringLiteral("3"), QStringLiteral("Rage de barbare"), {},
           QStringLiteral("1"), QStringLiteral("Ulf"));
    active(QStringLiteral("Frénésie"), QStringLiteral("3"), QStringLiteral("frénésie"), {}, QStringLiteral("1"),
           QStringLiteral("Kael"));

    f.ListeCapacite();
    EXPECT_EQ(lignes(f.vsCapaciteListe()),
              (QStringList{QStringLiteral("Affutage[Epée longue]|7|"), QStringLiteral("Affutage[Epée longue]|7|"),
                           QStringLiteral("Attaque en puissance|7|+6"), QStringLiteral("Bouclier divin|7|+3"),
                           QStringLiteral("Morsure magique[Morsure]|7|"), QStringLiteral("Puissance divine|7|"),
                           QStringLiteral("Puissance divine |7|+3"), QStringLiteral("Puissance divine |7|+3"),
                           QStringLiteral("Rage de barbare|7|0"), QStringLiteral("Rapidité|7|"),
                           QStringLiteral("Rapidité|7| (cachée)")}));
    ui::Grille& l = f.vsCapaciteListe();
    const int divine = l.FindRow(QStringLiteral("Puissance divine "), 1, 0, true, true);
    EXPECT_EQ(l.TextMatrix(divine, col::Cle), QStringLiteral("Puissance divine "));
    EXPECT_EQ(l.TextMatrix(divine, col::Mode), QStringLiteral("2"));
    EXPECT_EQ(l.TextMatrix(divine, col::SousCategorie), QStringLiteral("Toutes armes"));
    const int affutage = l.FindRow(QStringLiteral("Affutage[Epée longue]"), 1, 0, true, true);
    EXPECT_EQ(l.TextMatrix(affutage, col::SousCategorie), QStringLiteral("Epée longue"));
    EXPECT_EQ(l.TextMatrix(affutage, col::Parametre), QStringLiteral("Epée longue"));
    const int morsure = l.FindRow(QStringLiteral("Morsure magique[Morsure]"), 1, 0, true, true);
    EXPECT_EQ(l.TextMatrix(morsure, col::SousCategorie), QStringLiteral("Naturelle"));
    for (ui::Grille* g : {&f.vsCapaciteListe(), &f.vsCapacitePerso()})
        for (int c = col::Cle; c <= col::Mode; ++c)
            EXPECT_TRUE(g->ColHidden(c));

    // Once switched on for Kael, an ability tied to a weapon line is no longer offered for that line.
    active(QStringLiteral("Morsure magique[Morsure]"), QStringLiteral("7"), QStringLiteral("Morsure magique"),
           QStringLiteral("Morsure"), QStringLiteral("1"), QStringLiteral("Kael"));
    f.ListeCapacite();
    EXPECT_EQ(l.FindRow(QStringLiteral("Morsure magique[Morsure]"), 1, 0, true, true), -1);
}

// The rules' abilities are kept between offers: a write to the table shows at the next recomputation.
TEST_F(Capacites, EachOfferSeesTheRulesAbilitiesAsTheyAreNow) {
    sheet::frmFichePerso& f = fiche();
    capaciteSort(QStringLiteral("Rapidité"), 1, V(false));
    f.ListeCapacite();
    EXPECT_EQ(lignes(f.vsCapaciteListe()), QStringList{QStringLiteral("Rapidité|7|")});
    capaciteSort(QStringLiteral("Bénédiction"), 1, V(false));
    regles().execute(QStringLiteral("UPDATE CapaciteSort SET \"Index\" = 2 WHERE Nom = 'Rapidité'"));
    f.ListeCapacite();
    EXPECT_EQ(lignes(f.vsCapaciteListe()),
              (QStringList{QStringLiteral("Bénédiction|7|"), QStringLiteral("Rapidité|7| (cachée)")}));

    // A table without a field read is read row by row as ever: only an offered row needs the field.
    regles().execute(QStringLiteral("DELETE FROM CapaciteSort"));
    regles().execute(QStringLiteral("ALTER TABLE CapaciteSort DROP COLUMN Type"));
    capaciteSansType(QStringLiteral("Danse tournante")); // not offered without the counter
    EXPECT_NO_THROW(f.ListeCapacite());
    EXPECT_EQ(f.vsCapaciteListe().Rows(), 1);
    capaciteSansType(QStringLiteral("Rapidité"));
    EXPECT_ANY_THROW(f.ListeCapacite());
}

TEST_F(Capacites, AnimalFormsFollowLevelTypeAndSizeAndNoneWhileOneIsActive) {
    sheet::frmFichePerso& f = fiche();
    struct Race {
        const char16_t* nom;
        V niveau;
        const char16_t *type, *taille;
    };
    for (const Race& r : {Race{u"Loup", V(int16_t(2)), u"Animal", u"Moyenne"},
                          Race{u"Chat", V(int16_t(1)), u"Animal", u"Très petite"},
                          Race{u"Griffon", V(int16_t(3)), u"Créature magique", u"Moyenne"},
                          Race{u"Ankheg", V(int16_t(3)), u"Vermine", u"Moyenne"},
                          Race{u"Tigre", V(int16_t(6)), u"Animal", u"Moyenne"},
                          Race{u"Belette", V::null(), u"Animal", u"Petite"}})
        regles().execute(QStringLiteral("INSERT INTO Race (RACE, Niveau, Type, taille) VALUES (?, ?, ?, ?)"),
                         {V(QString::fromUtf16(r.nom)), r.niveau, V(QString::fromUtf16(r.type)),
                          V(QString::fromUtf16(r.taille))});
    auto offertes = [&] {
        f.ListeCapacite();
        QStringList l;
        for (int r = 1; r < f.vsCapaciteListe().Rows(); ++r)
            l << f.vsCapaciteListe().TextMatrix(r, col::Nom) + u'/' + f.vsCapaciteListe().TextMatrix(r, col::Parametre);
        return l;
    };
    f.ModifDons.DVFormeAnimale = 3;
    f.ModifDons.TypesFormeAnimale = QStringLiteral("petite moyenne créature magique");
    EXPECT_EQ(offertes(), (QStringList{QStringLiteral("Transformation animale[Griffon]/Griffon"),
                                       QStringLiteral("Transformation animale[Loup]/Loup")}));
    f.ModifDons.TypesFormeAnimale.clear();
    EXPECT_TRUE(offertes().isEmpty());
    f.ModifDons.TypesFormeAnimale = QStringLiteral("Moyenne");
    f.ModifDons.DVFormeAnimale = 0;
    EXPECT_TRUE(offertes().isEmpty());
    f.ModifDons.DVFormeAnimale = 6;
    EXPECT_EQ(offertes().size(), 2); // Loup, Tigre
    active(QStringLiteral("Transformation animale[Chat]"), QStringLiteral("7"), QStringLiteral("Transformation animale"),
           QStringLiteral("Chat"), QStringLiteral("1"), QStringLiteral("Kael"));
    EXPECT_TRUE(offertes().isEmpty());
}

// Switching on moves the ability and its further effects, each valued with its own mode; a value that
// cannot be computed moves nothing, however often it is tried.
TEST_F(Capacites, SwitchingOnMovesCompleteRowsOnly) {
    sheet::frmFichePerso& f = fiche();
    ui::Grille &liste = f.vsCapaciteListe(), &actives = f.vsCapacitePerso();
    offerte(QStringLiteral("Frappe profane"), QStringLiteral("7"), QStringLiteral("Frappe profane"), {}, QStringLiteral("1"));
    offerte(QStringLiteral("Frappe profane"), QStringLiteral("7"), QStringLiteral("Frappe profane"), {}, QStringLiteral("2"));
    offerte(QStringLiteral("Sans index"), QStringLiteral("7"), QStringLiteral("Sans index"), {}, QString());
    offerte(QStringLiteral("Transformation animale[Loup]"), QStringLiteral("7"),
            QStringLiteral("Transformation animale"), QStringLiteral("Loup"), QStringLiteral("1"));
    offerte(QStringLiteral("Transformation animale[Ours]"), QStringLiteral("7"),
            QStringLiteral("Transformation animale"), QStringLiteral("Ours"), QStringLiteral("1"));

    f.btnAjouter().Click(); // nothing selected
    EXPECT_EQ(actives.Rows(), 1);

    selectionne(liste, 3);
    for (int essai = 0; essai < 2; ++essai)
        f.btnAjouter().Click();
    EXPECT_EQ(dialogues.messages.size(), 2u);
    EXPECT_EQ(actives.Rows(), 1);
    EXPECT_EQ(liste.Rows(), 6);

    selectionne(liste, 1);
    f.btnAjouter().Click();
    EXPECT_EQ(lignes(actives), (QStringList{QStringLiteral("Frappe profane|7|7|Kael"),
                                            QStringLiteral("Frappe profane|7|+7d4|Kael")}));
    const int loup = liste.FindRow(QStringLiteral("Transformation animale[Loup]"), 1, 0, true, true);
    selectionne(liste, loup);
    f.btnAjouter().Click();
    EXPECT_EQ(lignes(liste), QStringList{QStringLiteral("Sans index|7|")});
    EXPECT_EQ(actives.TextMatrix(3, col::Parametre), QStringLiteral("Loup"));
    EXPECT_EQ(actives.TextMatrix(3, col::Personnage), QStringLiteral("Kael"));
}

TEST_F(Capacites, SwitchingOffAnotherCharactersAbilityIsRefused) {
    sheet::frmFichePerso& f = fiche();
    active(QStringLiteral("Rage de barbare"), QStringLiteral("3"), QStringLiteral("Rage de barbare"), {},
           QStringLiteral("1"), QStringLiteral("Ulf"));
    f.btnEnlever().Click(); // nothing selected
    EXPECT_TRUE(dialogues.messages.empty());
    selectionne(f.vsCapacitePerso(), 1);
    f.btnEnlever().Click();
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Vous ne pouvez supprimer que les capacités de Kael."));
    EXPECT_EQ(dialogues.messages[0].style, ui::mb::OKOnly);
    EXPECT_EQ(f.vsCapacitePerso().Rows(), 2);
    EXPECT_EQ(f.vsCapaciteListe().Rows(), 1);
}

// Switching a form off deletes the rows the form added, never the character's own item of the same name.
TEST_F(Capacites, SwitchingAFormOffDeletesOnlyTheItemsItAdded) {
    sheet::frmFichePerso& f = fiche();
    objetPossede(QStringLiteral("Kael"), 2, QStringLiteral("Crocs"));
    objetPossede(QStringLiteral("Kael"), 5, QStringLiteral("Crocs"));
    objetPossede(QStringLiteral("Kael"), 6, QStringLiteral("Griffes"));
    f.ObjetsFormeAjoutes = {{QStringLiteral("Kael"), QStringLiteral("Loup"), 5, QStringLiteral("Crocs")},
                            {QStringLiteral("Kael"), QStringLiteral("Loup"), 6, QStringLiteral("Griffes")}};
    active(QStringLiteral("Rapidité"), QStringLiteral("7"), QStringLiteral("Rapidité"), {}, QStringLiteral("1"),
           QStringLiteral("Kael"));
    active(QStringLiteral("Transformation animale[Loup]"), QStringLiteral("7"), QStringLiteral("Transformation animale"),
           QStringLiteral("Loup"), QStringLiteral("1"), QStringLiteral("Kael"));
    selectionne(f.vsCapacitePerso(), 2);
    f.btnEnlever().Click();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(equipement(QStringLiteral("Kael")), QStringList{QStringLiteral("2:Crocs")});
    EXPECT_TRUE(f.ObjetsFormeAjoutes.empty());
    EXPECT_EQ(lignes(f.vsCapaciteListe()), QStringList{QStringLiteral("Transformation animale[Loup]|7|?")});
    EXPECT_EQ(lignes(f.vsCapacitePerso()), QStringList{QStringLiteral("Rapidité|7|?|Kael")});
}

// The level typed for an active ability is rounded half to even and shared by every row of that ability and
// owner; a level outside 0..32767 is refused and the row stays as it was.
TEST_F(Capacites, LevelEditRecomputesEveryRowOfTheAbilityAndOwner) {
    sheet::frmFichePerso& f = fiche();
    ui::Grille& g = f.vsCapacitePerso();
    active(QStringLiteral("Frappe profane"), QStringLiteral("7"), QStringLiteral("Frappe profane"), {},
           QStringLiteral("1"), QStringLiteral("Kael"));
    active(QStringLiteral("Frappe profane"), QStringLiteral("7"), QStringLiteral("Frappe profane"), {},
           QStringLiteral("2"), QStringLiteral("Kael"));
    active(QStringLiteral("Frappe profane"), QStringLiteral("7"), QStringLiteral("Frappe profane"), {},
           QStringLiteral("1"), QStringLiteral("Ulf"));
    auto saisit = [&](const QString& texte) {
        g.Select(1, col::Niveau);
        EXPECT_TRUE(g.commenceEdition(1, col::Niveau));
        const bool ecrit = g.termineEdition(texte);
        g.annuleEdition();
        return ecrit;
    };
    struct Cas {
        const char16_t* saisi;
        QStringList attendu;
    };
    const Cas cas[] = {
        {u"12.5", {QStringLiteral("Frappe profane|12|12|Kael"), QStringLiteral("Frappe profane|12|+12d4|Kael")}},
        {u"13.5", {QStringLiteral("Frappe profane|14|14|Kael"), QStringLiteral("Frappe profane|14|+14d4|Kael")}},
        {u"abc", {QStringLiteral("Frappe profane|0|0|Kael"), QStringLiteral("Frappe profane|0|+0d4|Kael")}},
    };
    for (const Cas& c : cas) {
        EXPECT_TRUE(saisit(QString::fromUtf16(c.saisi)));
        EXPECT_EQ(lignes(g).mid(0, 2), c.attendu) << QString::fromUtf16(c.saisi).toStdString();
        EXPECT_EQ(lignes(g).at(2), QStringLiteral("Frappe profane|7|?|Ulf"));
    }
    EXPECT_TRUE(dialogues.messages.empty());
    for (const char16_t* refuse : {u"-1", u"40000"}) {
        EXPECT_FALSE(saisit(QString::fromUtf16(refuse)));
        EXPECT_EQ(g.TextMatrix(1, col::Niveau), QStringLiteral("0"));
    }
    EXPECT_EQ(dialogues.messages.size(), 2u);
}

TEST_F(Capacites, ExistInCapacite) {
    ui::Grille& g = fiche().vsCapacitePerso();
    EXPECT_FALSE(skills::ExistInCapacite(QStringLiteral("Rapidité"), g, {}, true));
    active(QStringLiteral("rapidité[Dague]"), QStringLiteral("7"), QStringLiteral("Rapidité"), {}, QStringLiteral("1"),
           QStringLiteral("Kael"));
    active(QStringLiteral("Bouclier divin"), QStringLiteral("7"), QStringLiteral("Bouclier divin"), {},
           QStringLiteral("1"), QStringLiteral("Ulf"));
    EXPECT_TRUE(skills::ExistInCapacite(QStringLiteral("RAPIDITÉ"), g, QStringLiteral("Kael"), true));
    EXPECT_FALSE(skills::ExistInCapacite(QStringLiteral("Rapidité"), g, QStringLiteral("Kael"), false));
    EXPECT_TRUE(skills::ExistInCapacite(QStringLiteral("Rapidité[dague]"), g, QStringLiteral("Kael"), false));
    EXPECT_FALSE(skills::ExistInCapacite(QStringLiteral("Bouclier divin"), g, QStringLiteral("Kael"), true));
    EXPECT_FALSE(skills::ExistInCapacite(QStringLiteral("Bouclier divin"), g, QStringLiteral("kael"), true));
    EXPECT_TRUE(skills::ExistInCapacite(QStringLiteral("Bouclier divin"), g, QString(), true));
    // Sorted on column 0, case counting.
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("Bouclier divin"));
}

} // namespace
