/*
 * Tests the spell description window against a sort table seeded with four spells. A
 * character-sheet window holds four grids that SetUp fills with known, class and prepared spells.
 * The window is opened either from the menu, with etat.Origine cleared, or from a grid row through
 * ouvreSorts with appelSortsClasse or appelSortsListe, which take a grid index and a row. Opened
 * from a grid, the list copies that grid's rows, and class, level, object and DC are read from the
 * row's columns. Opened from the menu, every spell is listed.
 */
#include "BaseDescriptions.h"
#include "catalogue/GrillesSortsFiche.h"
#include "catalogue/OuvertureDescriptions.h"
#include "catalogue/frmDescriptifSort.h"
#include "platform/ui/Grille.h"
#include "shell/NomsAffiches.h"

#include <array>

using catalogue::frmDescriptifSort;

namespace {

// Stands in for the sheet's spells page: its four grids, filled by the test.
class FicheSorts : public shell::Fenetre, public catalogue::GrillesSortsFiche {
public:
    FicheSorts() : Fenetre(QStringLiteral("frmFichePerso")) {}
    // Index 0 gives the first grid of each pair; any other index gives the second.
    ui::Grille& vsSortClasse(int i) override { return i == 0 ? classe0 : classe1; }
    ui::Grille& vsSortListe(int i) override { return i == 0 ? liste0 : liste1; }
    // Each grid is added under the name and index that the sheet's grids use.
    ui::Grille& classe0 = ajoute<ui::Grille>(QStringLiteral("vsSortClasse"), 0);
    ui::Grille& classe1 = ajoute<ui::Grille>(QStringLiteral("vsSortClasse"), 1);
    ui::Grille& liste0 = ajoute<ui::Grille>(QStringLiteral("vsSortListe"), 0);
    ui::Grille& liste1 = ajoute<ui::Grille>(QStringLiteral("vsSortListe"), 1);
};

class DescriptifSort : public testdescriptions::BaseDescriptions {
protected:
    // Set by the factory when SetUp loads the sheet, and used from then on to fill and change the
    // grids.
    FicheSorts* fiche = nullptr;

    void SetUp() override {
        BaseDescriptions::SetUp();
        // Lumière has version 3 and the others 3.5. Chant d'ombre has the unaccented "epique" with
        // a DC and a development text, and Éclat has the accented "Épique 9". Doubled apostrophes
        // are SQL quoting.
        sql(QStringLiteral(R"(
INSERT INTO sort (Nom, Ecole, Source, version, "Classe/Niveau", Composantes, "Temps d’incantation", "Portée",
  Cible, effet, "Zone d'effet", "durée", "Jet de sauvegarde", "Résistance à la magie", Explication,
  DDdeDifficultee, PourDevellopper) VALUES
 ('Projectile magique', 'Evocation [Force]', 'Manuel p280', 3.5, 'Ens/Mag 1', 'V, G', '1 action simple',
  'Moyenne', 'Jusqu''à cinq créatures', NULL, NULL, 'Instantanée', 'Aucun', 'Oui', 'Des projectiles.', NULL, NULL),
 ('Lumière', 'Evocation [Lumière]', 'Manuel p250', 3, 'Bard 0, Ens/Mag 0', 'V, M', '1 action simple', 'Contact',
  'Objet touché', NULL, NULL, '10 min./niveau', 'Aucun', 'Non', 'Un objet brille.', NULL, NULL),
 ('Chant d''ombre', 'Illusion', 'Ombres p3', 3.5, 'epique', NULL, NULL, NULL, NULL, NULL, 'Rayon de 6 m', NULL,
  NULL, NULL, 'Une ombre chante.', 45, 'Une quête'),
 ('Éclat', 'Evocation', 'Manuel p1', 3.5, 'Épique 9', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  'Un éclat.', NULL, NULL);
)"));
        fenetres.enregistre(QStringLiteral("frmFichePerso"), [this] {
            auto f = std::make_unique<FicheSorts>();
            fiche = f.get();
            return f;
        });
        // Loading the sheet here runs the factory, so fiche is set before the grids are filled
        // below.
        fenetres.charge(QStringLiteral("frmFichePerso"));
        // Known spells: header, a level heading, spells; columns 2 level, 4 object, 5 class, 8 DC.
        fiche->classe0.setCols(9);
        fiche->classe0.setTextMatrix(0, 0, QStringLiteral("Sorts detenus"));
        fiche->classe0.AddItem(QStringLiteral("Niveau 0"));
        // Rows of classe0: 0 header, 1 and 3 level headings, 2 Lumière, 4 Projectile magique, 5
        // Chant d'ombre. Tabs split the columns, so Lumière has level 0, object Baguette, class
        // Magicien and DC 11.
        fiche->classe0.AddItem(QStringLiteral("Lumière\t\t0\t\tBaguette\tMagicien\t\t\t11"));
        fiche->classe0.AddItem(QStringLiteral("Niveau 1"));
        fiche->classe0.AddItem(QStringLiteral("Projectile magique\t\t1\t\t\tMagicien\t\t\t12"));
        fiche->classe0.AddItem(QStringLiteral("Chant d'ombre\t\t9\t\t\tMagicien\t\t\t19"));
        fiche->classe1.setCols(9);
        fiche->classe1.setTextMatrix(0, 0, QStringLiteral("Sorts de classe"));
        // Column 8 holds 13 here too, but a spell opened from this grid shows no DC.
        fiche->classe1.AddItem(QStringLiteral("Projectile magique\t\t1\t\t\tEnsorceleur\t\t\t13"));
        // Prepared spells: column 1 level, 2 DC; row 1 of grid 1 names the class shown.
        fiche->liste0.setCols(3);
        fiche->liste0.setTextMatrix(0, 0, QStringLiteral("Sorts préparés"));
        fiche->liste0.AddItem(QStringLiteral("Niveau 1"));
        // Row 2 of liste0: level 1, DC 14.
        fiche->liste0.AddItem(QStringLiteral("Projectile magique\t1\t14"));
        fiche->liste1.setCols(3);
        // Row 1 of liste1 holds the class used for every prepared spell.
        fiche->liste1.AddItem(QStringLiteral("Prêtre"));
        fenetres.enregistre(QStringLiteral("frmDescriptifSort"),
                            [this] { return std::make_unique<frmDescriptifSort>(*app, fenetres, etat); });
    }
    frmDescriptifSort& menu() {
        // An empty Origine is what the menu leaves, so the load below opens every spell.
        etat.Origine.clear();
        return fenetres.charge<frmDescriptifSort>(QStringLiteral("frmDescriptifSort"));
    }
    frmDescriptifSort& depuis(const catalogue::AppelGrilleSorts& appel) {
        // Opens from the grid and row that appel names, then returns the window that was opened.
        catalogue::ouvreSorts(fenetres, etat, appel);
        return *fenetres.trouve<frmDescriptifSort>(QStringLiteral("frmDescriptifSort"));
    }
    // Returned as a Variant so that tests can tell Null apart from an empty text.
    vb::Variant stocke(const QString& colonne, const QString& nom) {
        return valeur(QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM sort WHERE Nom = ?"),
                      {nom});
    }
};

} // namespace

TEST_F(DescriptifSort, FromTheMenuEverySpellIsListedAndTheFirstShown) {
    auto& f = menu();
    ASSERT_EQ(f.CmbSort.ListCount(), 4);
    // Accented and unaccented letters sort together: Chant d'ombre, Éclat, Lumière, Projectile
    // magique.
    EXPECT_EQ(f.CmbSort.List(0), QStringLiteral("Chant d'ombre"));
    EXPECT_EQ(f.CmbSort.List(1), QStringLiteral("Éclat")); // beside the E, not after the Z
    EXPECT_EQ(f.labnom.Caption(), QStringLiteral("Chant d'ombre"));
    EXPECT_EQ(f.fldstrzoneeffet.Text(), QStringLiteral("Rayon de 6 m"));
    // The first spell is epic, so its DC column is shown; the grid-only boxes stay empty from the
    // menu.
    EXPECT_EQ(f.fldDDDifficultee.Text(), QStringLiteral("45"));
    EXPECT_TRUE(f.fldnDD.Text().isEmpty() && f.fldstrClasseNiveau.Text().isEmpty() &&
                f.fldstrobjet.Text().isEmpty());
    EXPECT_EQ(f.Caption(), QStringLiteral("Description du sort"));
}

TEST_F(DescriptifSort, FromAGridTheListMirrorsItsRowsAndOpensOnTheClickedOne) {
    auto& f = depuis(catalogue::appelSortsClasse(0, 2));
    // Every grid row is copied, headings and header included: 6 entries, with the clicked row 2
    // selected.
    ASSERT_EQ(f.CmbSort.ListCount(), fiche->classe0.Rows());
    for (int r = 0; r < fiche->classe0.Rows(); ++r)
        EXPECT_EQ(f.CmbSort.List(r), fiche->classe0.TextMatrix(r, 0));
    EXPECT_EQ(f.CmbSort.ListIndex(), 2);
    // Version 3 is shown as "(version 3.0)" after the name and in red; version 3.5 in the next
    // step shows the bare name in the button text colour.
    EXPECT_EQ(f.labnom.Caption(), QStringLiteral("Lumière (version 3.0)"));
    EXPECT_EQ(f.labnom.ForeColor(), ui::couleur::rgb(255, 0, 0));
    EXPECT_EQ(f.fldnDD.Text(), QStringLiteral("11"));
    // Class from column 5 plus level from column 2: "Magicien" + "0".
    EXPECT_EQ(f.fldstrClasseNiveau.Text(), QStringLiteral("Magicien 0"));
    EXPECT_EQ(f.fldstrobjet.Text(), QStringLiteral("Baguette"));
    // The menu's parameters are back once the window has been shown.
    EXPECT_TRUE(etat.Origine.isEmpty());

    // From row 2, Suivant passes over heading row 3 to row 4.
    f.btnSuivant.clic(); // over the level heading
    EXPECT_EQ(f.CmbSort.ListIndex(), 4);
    EXPECT_EQ(f.labnom.Caption(), QStringLiteral("Projectile magique"));
    EXPECT_EQ(f.labnom.ForeColor(), ui::couleur::TexteBouton);
    EXPECT_EQ(f.fldnDD.Text(), QStringLiteral("12"));
    f.btnSuivant.clic();
    EXPECT_EQ(f.labnom.Caption(), QStringLiteral("Chant d'ombre")); // an apostrophe is found
    // From row 5 the step wraps and passes over rows 0 and 1, landing on 2; Précédent from 2 wraps
    // back to 5.
    f.btnSuivant.clic(); // over the header and the heading, round to the first spell
    EXPECT_EQ(f.CmbSort.ListIndex(), 2);
    f.btnPrecedent.clic();
    EXPECT_EQ(f.CmbSort.ListIndex(), 5);
}

TEST_F(DescriptifSort, OtherGridsGiveTheirOwnClassAndDC) {
    // Grid 1 row 1: class Ensorceleur with level 1, and the DC box stays empty.
    auto& f = depuis(catalogue::appelSortsClasse(1, 1));
    EXPECT_EQ(f.fldstrClasseNiveau.Text(), QStringLiteral("Ensorceleur 1"));
    EXPECT_TRUE(f.fldnDD.Text().isEmpty());
    f.BtnFermer.clic();
    // From a prepared-spells grid: the class is liste1's row 1, with level and DC from columns 1
    // and 2. These grids have no object column.
    auto& g = depuis(catalogue::appelSortsListe(0, 2));
    EXPECT_EQ(g.labnom.Caption(), QStringLiteral("Projectile magique"));
    EXPECT_EQ(g.fldstrClasseNiveau.Text(), QStringLiteral("Prêtre 1"));
    EXPECT_EQ(g.fldnDD.Text(), QStringLiteral("14"));
    EXPECT_TRUE(g.fldstrobjet.Text().isEmpty());
}

TEST_F(DescriptifSort, AListWithoutSpellsStopsAfterOneTurn) {
    // Leaves only the header, then adds a heading and a name with no row in the table, so the grid
    // has no spell to show.
    fiche->liste0.setRows(1);
    fiche->liste0.AddItem(QStringLiteral("Niveau 1"));
    fiche->liste0.AddItem(QStringLiteral("Sort disparu"));
    auto& f = depuis(catalogue::appelSortsListe(0, 2));
    EXPECT_TRUE(f.labnom.Caption().isEmpty());
    EXPECT_TRUE(f.sortAffiche().isEmpty());
    // With no spell to reach, each step goes round once and stops on the clicked row, 2.
    f.btnSuivant.clic();
    EXPECT_EQ(f.CmbSort.ListIndex(), 2);
    f.btnPrecedent.clic();
    EXPECT_EQ(f.CmbSort.ListIndex(), 2);
    // Nothing is written before a spell has been shown.
    f.fldstrExplication.setText(QStringLiteral("perdu"));
    f.btnEnregistrer.clic();
    // No row holds the typed explication, so nothing was written.
    EXPECT_EQ(valeur(QStringLiteral("SELECT COUNT(*) FROM sort WHERE Explication = 'perdu'")).toLong(), 0);
}

TEST_F(DescriptifSort, EpicLayoutOnlyForTheUnaccentedWord) {
    auto& f = menu();
    // Epic layout: DC and development boxes shown and the explication moved down to 3200, 3015
    // high. Normal layout: those hidden and the explication at 400, 5800 high.
    const auto epique = [&] {
        return f.fldDDDifficultee.Visible() && f.fldPourDevellopper.Visible() && f.LabDD.Visible() &&
               f.fldstrExplication.Top() == 3200 && f.fldstrExplication.Height() == 3015 &&
               f.LabExplication.Top() == 2835;
    };
    const auto normale = [&] {
        return !f.fldDDDifficultee.Visible() && !f.LabDevellopper.Visible() &&
               f.fldstrExplication.Top() == 400 && f.fldstrExplication.Height() == 5800 &&
               f.LabExplication.Top() == 150;
    };
    EXPECT_TRUE(epique()); // "epique"
    f.btnSuivant.clic();
    EXPECT_EQ(f.labnom.Caption(), QStringLiteral("Éclat"));
    // "Épique 9" is not the exact word "epique", so Éclat gets the normal layout.
    EXPECT_TRUE(normale()); // "Épique 9"
    f.btnPrecedent.clic();
    EXPECT_TRUE(epique());
}

TEST_F(DescriptifSort, SaveWritesTheTextsAndNullsForBlankNumbersAndDevelopment) {
    // Row 5 of classe0 is Chant d'ombre, an epic spell, so the DC and development boxes are in
    // use.
    auto& f = depuis(catalogue::appelSortsClasse(0, 5));
    const QString nom = QStringLiteral("Chant d'ombre");
    ASSERT_EQ(f.sortAffiche(), nom);
    // An empty expectation means Null.
    const std::array<QString, 4> cas[] = {
        {QStringLiteral("12"), QStringLiteral("Trois jours"), QStringLiteral("12"),
         QStringLiteral("Trois jours")},
        {QStringLiteral("douze"), QStringLiteral("   "), QString(), QString()},
        {QString(), QString(), QString(), QString()}};
    for (const auto& [dd, dev, ddAttendu, devAttendu] : cas) {
        SCOPED_TRACE(dd.toStdString());
        f.fldDDDifficultee.setText(dd);
        f.fldPourDevellopper.setText(dev);
        f.btnEnregistrer.clic();
        const vb::Variant ddLu = stocke(QStringLiteral("DDdeDifficultee"), nom);
        const vb::Variant devLu = stocke(QStringLiteral("PourDevellopper"), nom);
        EXPECT_EQ(ddLu.isNull(), ddAttendu.isEmpty());
        EXPECT_EQ(ddLu.textOr(), ddAttendu);
        EXPECT_EQ(devLu.isNull(), devAttendu.isEmpty());
        EXPECT_EQ(devLu.textOr(), devAttendu);
    }
    // The source and the area are kept, as every other text; the list and the row come back.
    f.fldstrSource.setText(QStringLiteral("Ombres p4"));
    f.fldstrzoneeffet.setText(QStringLiteral("Cône de 9 m"));
    // The emptied target reads back as empty below; the Null check is made only for the two boxes
    // above.
    f.fldstrcible.setText(QString());
    f.fldstrtempincantation.setText(QStringLiteral("1 jour"));
    f.btnEnregistrer.clic();
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(stocke(QStringLiteral("Source"), nom).toText(), QStringLiteral("Ombres p4"));
    EXPECT_EQ(stocke(QStringLiteral("\"Zone d'effet\""), nom).toText(), QStringLiteral("Cône de 9 m"));
    EXPECT_EQ(stocke(QStringLiteral("\"Temps d’incantation\""), nom).toText(), QStringLiteral("1 jour"));
    EXPECT_EQ(stocke(QStringLiteral("Cible"), nom).textOr(), QString());
    // After the save the list is rebuilt from the grid and row 5 is selected again, so the grid's
    // DC 19 is shown again.
    EXPECT_EQ(f.CmbSort.ListCount(), fiche->classe0.Rows());
    EXPECT_EQ(f.CmbSort.ListIndex(), 5);
    EXPECT_EQ(f.fldstrzoneeffet.Text(), QStringLiteral("Cône de 9 m"));
    EXPECT_EQ(f.fldnDD.Text(), QStringLiteral("19"));
    // The other spells are untouched.
    EXPECT_EQ(stocke(QStringLiteral("Source"), QStringLiteral("Lumière")).toText(),
              QStringLiteral("Manuel p250"));
}

TEST_F(DescriptifSort, AFailedSaveIsReportedAndKeepsTheEdits) {
    auto& f = menu();
    // Seeded as NULL, so a failed write leaves the column Null.
    f.fldstrportee.setText(QString(300, u'x')); // longer than the column
    f.btnEnregistrer.clic();
    // One message reports the failure; the typed text stays in the box.
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(f.fldstrportee.Text(), QString(300, u'x'));
    EXPECT_TRUE(stocke(QStringLiteral("\"Portée\""), QStringLiteral("Chant d'ombre")).isNull());
}

// Moving to another spell with a text not saved asks once, whichever way and however many headings the
// step passes over: Oui stores it and moves, Non moves without storing, Annuler stays on the spell with
// the text.
TEST_F(DescriptifSort, MovingToAnotherSpellAsksAboutAnUnsavedText) {
    enum class Chemin { Liste, Suivant, Precedent };
    const struct {
        const char* quoi;
        // grille opens on Lumière, row 2 of classe0, from the grid; otherwise the menu opens on
        // Chant d'ombre, entry 0.
        bool grille; // opened on Lumière from the known-spells grid, else from the menu on Chant d'ombre
        Chemin chemin;
        bool tape;
        int reponse; // 0: no question
        int index;   // the list entry shown afterwards
        const char* affiche;
        bool stocke;
    } cas[] = {
        {"MenuListeSansModification", false, Chemin::Liste, false, 0, 2, "Lumière", false},
        {"MenuListeOui", false, Chemin::Liste, true, ui::mb::Yes, 2, "Lumière", true},
        {"MenuListeNon", false, Chemin::Liste, true, ui::mb::No, 2, "Lumière", false},
        {"MenuListeAnnuler", false, Chemin::Liste, true, ui::mb::Cancel, 0, "Chant d'ombre", false},
        {"MenuSuivantOui", false, Chemin::Suivant, true, ui::mb::Yes, 1, "Éclat", true},
        {"MenuPrecedentAnnuler", false, Chemin::Precedent, true, ui::mb::Cancel, 0, "Chant d'ombre", false},
        {"GrilleSuivantOui", true, Chemin::Suivant, true, ui::mb::Yes, 4, "Projectile magique", true},
        {"GrilleSuivantNon", true, Chemin::Suivant, true, ui::mb::No, 4, "Projectile magique", false},
        {"GrillePrecedentAnnuler", true, Chemin::Precedent, true, ui::mb::Cancel, 2, "Lumière", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Resets every Source before each case, because the Oui cases store one.
        app->BaseRegles->execute(QStringLiteral("UPDATE sort SET Source = 'Manuel'"));
        auto& f = c.grille ? depuis(catalogue::appelSortsClasse(0, 2)) : menu();
        const QString depart = f.sortAffiche();
        ASSERT_EQ(depart, c.grille ? QStringLiteral("Lumière") : QStringLiteral("Chant d'ombre"));
        if (c.tape) f.fldstrSource.saisie(QStringLiteral("Ombres p4"));
        dialogues.messages.clear();
        if (c.reponse) dialogues.repondra(c.reponse);
        switch (c.chemin) {
        case Chemin::Liste:
            // Entry 2 is Lumière in the menu list.
            f.CmbSort.choixUtilisateur(2);
            break;
        case Chemin::Suivant:
            f.btnSuivant.clic();
            break;
        case Chemin::Precedent:
            f.btnPrecedent.clic();
            break;
        }
        ASSERT_EQ(dialogues.messages.size(), c.reponse ? 1u : 0u);
        if (c.reponse) {
            EXPECT_EQ(dialogues.messages[0].texte, QStringLiteral("Les modifications du sort ") + depart +
                                                       QStringLiteral(" ne sont pas enregistrées.\r\n"
                                                                      "Voulez-vous les enregistrer ?"));
        }
        EXPECT_EQ(f.CmbSort.ListIndex(), c.index);
        EXPECT_EQ(f.sortAffiche(), QString::fromUtf8(c.affiche));
        // Staying on the spell keeps the typed source; moving shows the next spell's stored
        // 'Manuel'.
        if (f.sortAffiche() == depart)
            EXPECT_EQ(f.fldstrSource.Text(), QStringLiteral("Ombres p4")) << "the user stays with the text";
        else
            EXPECT_EQ(f.fldstrSource.Text(), QStringLiteral("Manuel"));
        // Only Oui writes the typed source to the starting spell.
        EXPECT_EQ(stocke(QStringLiteral("Source"), depart).textOr(),
                  c.stocke ? QStringLiteral("Ombres p4") : QStringLiteral("Manuel"));
        f.Unload();
        fenetres.ramasse();
    }
}

// A spell's classes and levels are stored with the classes' and domains' keys and shown with their French
// names, as is the class of the grid it was opened from; a save stores the keys again.
TEST_F(DescriptifSort, ClassesAndDomainsShowTheirFrenchNamesAndAreStoredByTheirKeys) {
    // Classe and Domaines map keys to French names. Magicien has a NULL name and is shown as its
    // key.
    sql(QStringLiteral(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Classe VALUES ('Rodeur', 'Rôdeur'), ('Magicien', NULL);
CREATE TABLE Domaines (Nom VARCHAR(50) COLLATE JET NOT NULL, NomAffiche VARCHAR(50) COLLATE JET);
INSERT INTO Domaines VALUES ('Guerison', 'Guérison');
UPDATE sort SET "Classe/Niveau" = 'Ens/Mag 1, Barde 1, Rodeur 1' WHERE Nom = 'Projectile magique';
UPDATE sort SET "Classe/Niveau" = 'Prêtre 6, Druide 7, Adepte 5, Guerison 6' WHERE Nom = 'Chant d''ombre';
)"));
    // The grid row names the class by its key; it is shown as Rôdeur.
    fiche->classe0.setTextMatrix(4, 5, QStringLiteral("Rodeur"));
    auto& f = depuis(catalogue::appelSortsClasse(0, 4));
    const QString nom = QStringLiteral("Projectile magique");
    ASSERT_EQ(f.sortAffiche(), nom);
    // Only classes and domains found in these tables are renamed; Ens/Mag and Barde stay as
    // stored.
    EXPECT_EQ(f.fldstrNiveau.Text(), QStringLiteral("Ens/Mag 1, Barde 1, Rôdeur 1"));
    EXPECT_EQ(f.fldstrClasseNiveau.Text(), QStringLiteral("Rôdeur 1"));

    const struct {
        const char16_t *tape, *stocke;
    } cas[] = {
        {nullptr, u"Ens/Mag 1, Barde 1, Rodeur 1"}, // saved as shown
        {u"Prêtre 5, Guérison 5, Rôdeur 4", u"Prêtre 5, Guerison 5, Rodeur 4"},
        {u"Rodeur 3", u"Rodeur 3"},
    };
    for (const auto& c : cas) {
        if (c.tape) f.fldstrNiveau.saisie(QString::fromUtf16(c.tape));
        f.btnEnregistrer.clic();
        ASSERT_EQ(f.sortAffiche(), nom);
        EXPECT_EQ(stocke(QStringLiteral("\"Classe/Niveau\""), nom).textOr(), QString::fromUtf16(c.stocke));
        // After each save the box shows the stored keys with their French names again.
        EXPECT_EQ(f.fldstrNiveau.Text(),
                  shell::AfficheClassesNiveaux(*app->BaseRegles, QString::fromUtf16(c.stocke)));
    }
    EXPECT_TRUE(dialogues.messages.empty());

    f.btnSuivant.clic();
    ASSERT_EQ(f.sortAffiche(), QStringLiteral("Chant d'ombre"));
    // Guerison is a domain key and is shown as Guérison; the grid's class Magicien, with no French
    // name, is shown as itself with level 9.
    EXPECT_EQ(f.fldstrNiveau.Text(), QStringLiteral("Prêtre 6, Druide 7, Adepte 5, Guérison 6"));
    EXPECT_EQ(f.fldstrClasseNiveau.Text(), QStringLiteral("Magicien 9"));
}
