// The class spell list and the known-spells grid that each build of the spells page fills.
#include "spells/FixtureSortsConnus.h"

#include "platform/ui/Couleurs.h"

namespace {

using testsorts::SortsConnus;
using ui::couleur::Noir;
using ui::couleur::Rouge;
using ui::couleur::Vert;

QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << QString::fromUtf16(t);
    return r;
}

// A level-5 wizard with Intelligence 16, and a few spells of its list.
class ListeMagicien : public SortsConnus {
protected:
    void SetUp() override {
        SortsConnus::SetUp();
        magicien();
    }
    QStringList listeClasse(const QString& classe = QStringLiteral("Magicien")) {
        construit(classe);
        return noms(1);
    }
};

TEST_F(ListeMagicien, ForbiddenSchoolsAndTheExtraForbiddenSchoolFeat) {
    struct Cas {
        const char* nom;
        std::array<const char16_t*, 4> interdites;
        const char16_t* donEcole; // "Ecole interdite supplémentaire"
        bool specialiste;
        bool charme, invisibilite, charmeFeu;
    };
    const Cas cas[] = {
        {"no forbidden school, no specialist: the whole list",
         {u"", u"", u"", u""},
         u"",
         false,
         true,
         true,
         true},
        {"first forbidden school, any case", {u"enchantement", u"", u"", u""}, u"", false, false, true, true},
        {"the feat alone is not consulted",
         {u"Enchantement", u"", u"", u""},
         u"Illusion",
         false,
         false,
         true,
         true},
        {"the feat beside a second school",
         {u"Enchantement", u"Nécromancie", u"", u""},
         u"Illusion",
         false,
         false,
         false,
         true},
        {"a fourth forbidden school", {u"", u"", u"", u"Illusion"}, u"", true, true, false, true},
        {"without specialist nor first school no filter",
         {u"", u"Illusion", u"", u""},
         u"",
         false,
         true,
         true,
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int k = 0; k < 4; ++k)
            f().InfoPerso.EcoleInterdite(k + 1) = QString::fromUtf16(c.interdites[std::size_t(k)]);
        f().vsDon().setRows(1);
        don(QStringLiteral("Disciple profane"), QStringLiteral("Feu"));
        if (*c.donEcole)
            don(QStringLiteral("Ecole interdite supplémentaire"), QString::fromUtf16(c.donEcole));
        f().InfoPerso.EcoleSpecialisation = c.specialiste ? QStringLiteral("Evocation") : QString();
        const QStringList l = listeClasse();
        EXPECT_EQ(l.contains(QStringLiteral("Charme-personne")), c.charme);
        EXPECT_EQ(l.contains(QStringLiteral("Invisibilité")), c.invisibilite);
        EXPECT_EQ(l.contains(QStringLiteral("Charme des flammes")), c.charmeFeu);
        EXPECT_TRUE(l.contains(QStringLiteral("Boule de feu")));
    }
}

// The rules' spells are kept between builds: every kind of write to the rules must show at the next build.
TEST_F(ListeMagicien, EachBuildSeesTheRulesAsTheyAreNow) {
    const QString boule = QStringLiteral("Boule de feu"), invisibilite = QStringLiteral("Invisibilité");
    ASSERT_TRUE(listeClasse().contains(boule));
    // Through the program's own connection.
    sort(QStringLiteral("Flèche d’Argent"), QStringLiteral("Evocation [force]"), QStringLiteral("Ens/Mag 1"),
         {{u"Ens/Mag", 1}});
    EXPECT_TRUE(listeClasse().contains(QStringLiteral("Flèche d’Argent")));
    // Through another connection to the file (another window's, or another copy of the program).
    db::Database::open(regles().name())
        ->execute(QStringLiteral("UPDATE sort SET \"Ens/Mag\" = NULL WHERE Nom = ?"), {vb::Variant(boule)});
    EXPECT_FALSE(listeClasse().contains(boule));
    // A change read inside a transaction that is then undone.
    {
        db::Transaction t(regles());
        regles().execute(QStringLiteral("UPDATE sort SET \"Ens/Mag\" = NULL WHERE Nom = ?"),
                         {vb::Variant(invisibilite)});
        EXPECT_FALSE(listeClasse().contains(invisibilite));
    }
    EXPECT_TRUE(listeClasse().contains(invisibilite));
    // A column added to the table and the rules reopened in place of the old.
    regles().addField(QStringLiteral("sort"), {QStringLiteral("Archiviste"), db::FieldType::Integer});
    regles().execute(QStringLiteral("UPDATE sort SET Archiviste = 1 WHERE Nom = ?"), {vb::Variant(boule)});
    app->BaseRegles = db::Database::open(regles().name());
    f().vsDon().setRows(1);
    f().InfoPerso.Race = QStringLiteral("Elfe");
    EXPECT_FALSE(listeClasse().contains(boule));
}

// The order of a list and the table's columns are kept with the rules' spells: both follow a write made
// through the program's own connection.
TEST_F(ListeMagicien, OrderAndColumnsFollowTheRules) {
    const QString boule = QStringLiteral("Boule de feu"), ombre = QStringLiteral("Voile d'ombre");
    QStringList l = listeClasse();
    ASSERT_GT(l.indexOf(boule), 0);
    regles().execute(QStringLiteral("UPDATE sort SET \"Ens/Mag\" = '0' WHERE Nom = ?"), {vb::Variant(boule)});
    l = listeClasse();
    EXPECT_EQ(l.indexOf(boule), 0) << "a level-0 spell heads the list";

    don(QStringLiteral("Disciple profane"), QStringLiteral("Ombre"));
    sort(ombre, QStringLiteral("Illusion [ombre]"), QStringLiteral("Ombre 2"), {});
    EXPECT_FALSE(listeClasse().contains(ombre)) << "the rules have no such list yet";
    regles().addField(QStringLiteral("sort"), {QStringLiteral("Ombre"), db::FieldType::Integer});
    regles().execute(QStringLiteral("UPDATE sort SET Ombre = 2 WHERE Nom = ?"), {vb::Variant(ombre)});
    EXPECT_TRUE(listeClasse().contains(ombre));
}

TEST_F(ListeMagicien, LevelsFromOtherListsAreMarkedAndKnownSpellsLeaveTheList) {
    f().InfoPerso.Alignement = QStringLiteral("Loyal Bon"); // gives the class the "sanctifie" list
    don(QStringLiteral("Disciple profane"), QStringLiteral("Feu"));
    sort(QStringLiteral("Aura sacrée"), QStringLiteral("Abjuration"), QStringLiteral("Sanctifié 4"),
         {{u"sanctifie", 4}});
    sort(QStringLiteral("Bouclier du feu"), QStringLiteral("Evocation"), QStringLiteral("Feu 4, Sanctifié 3"),
         {{u"sanctifie", 3}, {u"Feu", 4}});
    connu(QStringLiteral("Magicien"), QStringLiteral("Invisibilité"), QStringLiteral("2"));
    connu(QStringLiteral("Prêtre"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Magicien"));
    ui::Grille& g = f().vsSortClasse(1);
    EXPECT_EQ(ligne(1, QStringLiteral("Invisibilité")), -1) << "known in the class";
    ASSERT_GE(ligne(1, QStringLiteral("Boule de feu")), 1) << "known in another class only";
    struct Attendu {
        const char16_t* nom;
        const char16_t* niveau;
        bool marque;
    };
    for (const Attendu& a :
         {Attendu{u"Boule de feu", u"3", false}, Attendu{u"Aura sacrée", u"4", true},
          Attendu{u"Bouclier du feu", u"3", true}, Attendu{u"Charme des flammes", u"2", false}}) {
        const int r = ligne(1, QString::fromUtf16(a.nom));
        SCOPED_TRACE(QString::fromUtf16(a.nom).toStdString());
        ASSERT_GE(r, 1);
        EXPECT_EQ(g.TextMatrix(r, 2), QString::fromUtf16(a.niveau));
        EXPECT_EQ(g.gras(r, 2), a.marque);
        EXPECT_EQ(g.couleurTexte(r, 2), a.marque ? Vert : Noir);
        EXPECT_EQ(g.TextMatrix(r, 5), QStringLiteral("Magicien"));
    }
    // Ordered by the level shown, the lowest first, so that the list opens on it; within a level the spells
    // of other lists come first, then the class's own by name.
    EXPECT_EQ(noms(1), liste({u"Charme-personne", u"Mains brûlantes", u"Projectile magique",
                              u"Charme des flammes", u"Bouclier du feu", u"Boule de feu", u"Aura sacrée"}));
}

TEST_F(ListeMagicien, KnownSpellsOfEveryClassWithTheirMarksAndSaveDCs) {
    carac(QStringLiteral("Sag"), 12);
    sort(QStringLiteral("Bénédiction"), QStringLiteral("Enchantement (coercition) [mental]"),
         QStringLiteral("Prêtre 1"), {{u"Prêtre", 1}});
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    connu(QStringLiteral("Magicien"), QStringLiteral("Charme des flammes"), QStringLiteral("2"));
    connu(QStringLiteral("Prêtre"), QStringLiteral("Bénédiction"), QStringLiteral("1"));
    connu(QStringLiteral("Magicien"), QStringLiteral("Sort disparu"), QStringLiteral("1"));
    f().ModifDons.BonusDDTous = 1;
    construit(QStringLiteral("Magicien"));
    ui::Grille& g = f().vsSortClasse(0);
    EXPECT_EQ(noms(0), liste({u"Bénédiction", u"Charme des flammes", u"Boule de feu"}))
        << "sorted by level; a spell the rules do not hold has no row";
    struct Attendu {
        const char16_t* nom;
        const char16_t* classe;
        const char16_t* dd;
        bool rouge, vert;
    };
    // DC = 10 + level + the class's save ability (Int +3, Wis +1) + the feats' bonus (1).
    for (const Attendu& a : {Attendu{u"Bénédiction", u"Prêtre", u"13", true, true},
                             Attendu{u"Charme des flammes", u"Magicien", u"16", false, true},
                             Attendu{u"Boule de feu", u"Magicien", u"17", false, false}}) {
        const int r = ligne(0, QString::fromUtf16(a.nom));
        SCOPED_TRACE(QString::fromUtf16(a.nom).toStdString());
        ASSERT_GE(r, 1);
        EXPECT_EQ(g.TextMatrix(r, 5), QString::fromUtf16(a.classe));
        EXPECT_EQ(g.TextMatrix(r, 8), QString::fromUtf16(a.dd));
        EXPECT_EQ(g.couleurTexte(r, 0) == Rouge, a.rouge);
        EXPECT_EQ(g.couleurTexte(r, 2) == Vert, a.vert);
        EXPECT_EQ(g.gras(r, 2), a.vert);
    }
    EXPECT_EQ(g.TextMatrix(ligne(0, QStringLiteral("Boule de feu")), 6), QStringLiteral("Evocation [feu]"));
}

TEST_F(ListeMagicien, ANonCasterClassListsNothingAndMarksEveryKnownLevel) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Fée"));
    EXPECT_TRUE(noms(1).isEmpty());
    ASSERT_EQ(noms(0), liste({u"Boule de feu"}));
    EXPECT_EQ(f().vsSortClasse(0).couleurTexte(1, 2), Vert);
    EXPECT_EQ(f().vsSortClasse(0).couleurTexte(1, 0), Rouge);
}

TEST_F(ListeMagicien, TheToggleHidesAndShowsTheClassListAndKeepsTheGrids) {
    connu(QStringLiteral("Magicien"), QStringLiteral("Boule de feu"), QStringLiteral("3"));
    construit(QStringLiteral("Magicien"));
    sheet::frmFichePerso& s = f();
    ui::Grille& connus = s.vsSortClasse(0);
    auto montree = [&] {
        EXPECT_EQ(s.btnMontrer().Caption(), QStringLiteral("&Cacher les sorts de la classe Magicien"));
        EXPECT_TRUE(s.vsSortClasse(1).Visible());
        EXPECT_TRUE(s.btnAjoutSort().Visible() && s.btnEnlevSort().Visible() && s.Picture2().Visible());
        EXPECT_EQ(connus.Width(), 2235);
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(connus.ColHidden(c));
        EXPECT_EQ(s.vsSortClasse(1).TextMatrix(0, 0), QStringLiteral("Sorts de classe"));
    };
    montree();
    s.btnMontrer().Click();
    EXPECT_EQ(s.btnMontrer().Caption(), QStringLiteral("&Montrer tous les sorts de la classe Magicien"));
    EXPECT_FALSE(s.vsSortClasse(1).Visible());
    EXPECT_FALSE(s.btnAjoutSort().Visible() || s.btnEnlevSort().Visible() || s.Picture2().Visible());
    EXPECT_EQ(connus.Width(), 10290);
    QStringList titres;
    for (int c = 0; c <= 4; ++c)
        titres << connus.TextMatrix(0, c);
    EXPECT_EQ(titres, liste({u"Sorts detenus", u"Classe/Niveau", u"Niv", u"Aide", u"Classe"}));
    for (int c = 1; c <= 3; ++c)
        EXPECT_FALSE(connus.ColHidden(c));
    for (int c : {4, 5})
        EXPECT_TRUE(connus.ColHidden(c) && s.vsSortClasse(1).ColHidden(c));
    EXPECT_EQ(connus.Cols(), 9) << "the headings leave the columns and their data";
    EXPECT_EQ(connus.TextMatrix(1, 8), QStringLiteral("16"));
    s.btnMontrer().Click();
    montree();
}

} // namespace

namespace {

// A shugenja's list leaves out the spells of the element opposed to the character's.
TEST_F(SortsConnus, TheShugenjaListLeavesOutTheOpposedElement) {
    regles().execute(QStringLiteral("ALTER TABLE sort ADD COLUMN Shugenja SMALLINT"));
    classe(QStringLiteral("Shugenja"), QStringLiteral("Charisme"), {}, QStringLiteral("Shugenja"));
    parJour(QStringLiteral("Shugenja"), 3, {4, 2});
    for (int m = 0; m <= 2; ++m)
        bonus(m, {0});
    boite(0, QStringLiteral("Shugenja"), 3);
    carac(QStringLiteral("Cha"), 14);
    sort(QStringLiteral("Vague"), {}, QStringLiteral("Shugenja 1 (Eau)"), {{u"Shugenja", 1}});
    sort(QStringLiteral("Brasier"), {}, QStringLiteral("Shugenja 1 (Feu)"), {{u"Shugenja", 1}});
    sort(QStringLiteral("Bourrasque"), {}, QStringLiteral("Ens/Mag 1, Shugenja 1"), {{u"Shugenja", 1}});
    const std::pair<const char16_t*, const char16_t*> cas[] = {{u"Feu", u"Bourrasque|Brasier"},
                                                               {u"Eau", u"Bourrasque|Vague"},
                                                               {u"Air", u"Bourrasque|Brasier|Vague"}};
    for (const auto& [element, attendus] : cas) {
        SCOPED_TRACE(QString::fromUtf16(element).toStdString());
        f().InfoPerso.ElementShugenja = QString::fromUtf16(element);
        construit(QStringLiteral("Shugenja"));
        EXPECT_EQ(noms(1).join(u'|'), QString::fromUtf16(attendus));
    }
}

} // namespace

namespace {

// Both grids keep the rules' text of a spell's classes and levels, which the frequencies and the domain marks
// read; the user reads it with the classes' and domains' French names.
TEST_F(ListeMagicien, TheClassesAndLevelsColumnShowsTheFrenchNames) {
    testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL,
  NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Domaines (Nom, NomAffiche) VALUES ('Guerison', 'Guérison');)"));
    if (!regles().fieldExists(QStringLiteral("Classe"), QStringLiteral("NomAffiche")))
        regles().addField(QStringLiteral("Classe"), {QStringLiteral("NomAffiche"), db::FieldType::Text, 50});
    regles().execute(QStringLiteral("INSERT INTO Classe (Classe, NomAffiche) VALUES ('Rodeur', 'Rôdeur')"));
    sort(QStringLiteral("Alarme"), QStringLiteral("Abjuration"),
         QStringLiteral("Ens/Mag 1, Barde 1, Rodeur 1"), {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Soins"), QStringLiteral("Invocation"), QStringLiteral("Ens/Mag 2, Guerison 2"),
         {{u"Ens/Mag", 2}});
    connu(QStringLiteral("Magicien"), QStringLiteral("Soins"), QStringLiteral("2"));
    construit(QStringLiteral("Magicien"));
    const struct {
        int grille;
        const char16_t *nom, *stocke, *affiche;
    } cas[] = {
        {1, u"Alarme", u"Ens/Mag 1, Barde 1, Rodeur 1", u"Ens/Mag 1, Barde 1, Rôdeur 1"},
        {0, u"Soins", u"Ens/Mag 2, Guerison 2", u"Ens/Mag 2, Guérison 2"},
    };
    for (const auto& c : cas) {
        const ui::Grille& g = f().vsSortClasse(c.grille);
        const int r = ligne(c.grille, QString::fromUtf16(c.nom));
        ASSERT_GE(r, 1) << QString::fromUtf16(c.nom).toStdString();
        EXPECT_EQ(g.TextMatrix(r, 1), QString::fromUtf16(c.stocke));
        EXPECT_EQ(g.TexteAffiche(r, 1), QString::fromUtf16(c.affiche));
    }
}

} // namespace
