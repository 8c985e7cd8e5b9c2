#include "spells/PageSorts.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "records/ProprietesSorts.h"
#include "rules/Bonus.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"
#include "spells/CaracSortClasse.h"
#include "spells/ColonnesListe.h"
#include "spells/ConstructionPage.h"
#include "spells/LanceursRaciaux.h"
#include "spells/ListeSortsClasse.h"
#include "spells/NiveauLanceur.h"
#include "spells/ProgressionPrestige.h"
#include "spells/RenvoiMortsVivants.h"
#include "spells/ResumeMagie.h"
#include "spells/SortsParJour.h"
#include "spells/SortsPrepares.h"

#include <algorithm>

namespace spells {

namespace {

using ui::flex::cpFontBold;
using ui::flex::cpForeColor;

constexpr int PageMagie = 3;

const QString& cibleArcanes(int L) {
    static const QString cibles[] = {
        {},
        QStringLiteral("Premiers arcanes"),
        QStringLiteral("Deuxièmes arcanes"),
        QStringLiteral("Troisièmes arcanes"),
        QStringLiteral("Quatrièmes arcanes"),
        QStringLiteral("Cinquièmes arcanes"),
        QStringLiteral("Sixièmes arcanes"),
        QStringLiteral("Septièmes arcanes"),
        QStringLiteral("Huitièmes arcanes"),
        QStringLiteral("Neuvièmes arcanes"),
    };
    return cibles[L];
}

bool estMagicien(const QString& classe) {
    return classe.compare(QStringLiteral("MAGICIEN"), Qt::CaseInsensitive) == 0;
}

// The page's grids as the window lays them out: headings, column counts, hidden columns.
void prepareGrilles(sheet::frmFichePerso& f) {
    ui::Grille& niv = f.vsNivSort();
    if (niv.Cols() != 19) {
        niv.setCols(19);
        niv.setTextMatrix(0, 0, QStringLiteral("Niveau de sort"));
        for (int c = 1; c <= 17; ++c)
            niv.setTextMatrix(0, c, QString::number(c - 1));
        niv.setTextMatrix(0, 18, QStringLiteral("Pts de Magie"));
        niv.setColWidth(0, 1500);
        for (int c = 1; c <= 17; ++c)
            niv.setColWidth(c, 480);
        niv.setColWidth(18, 1200);
    }
    ui::Grille& portee = f.vsPortee();
    if (portee.Cols() != 7) {
        const QStringList titres{QString(30, u' '),
                                 QStringLiteral("niv"),
                                 QStringLiteral("sort max"),
                                 QStringLiteral("(5c+1c/2niv)"),
                                 QStringLiteral("(20c+2c/niv)"),
                                 QStringLiteral("(80c+8c/niv)"),
                                 QStringLiteral("sort niv")};
        portee.setCols(int(titres.size()));
        for (int c = 0; c < titres.size(); ++c)
            portee.setTextMatrix(0, c, titres.at(c));
        portee.setColWidth(0, 1800);
        for (int c = 1; c <= 6; ++c)
            portee.setColWidth(c, 1300);
    }
    ui::Grille& prepares = f.vsSortListe(1);
    if (prepares.Cols() < 9) {
        const QStringList titres{
            QStringLiteral("Nom du sort"), QStringLiteral("Niveau"),    QStringLiteral("DD"),
            QStringLiteral("Ecole"),       QStringLiteral("Porté"),     QStringLiteral("Durée"),
            QStringLiteral("Nombre"),      QStringLiteral("Métamagie"), QStringLiteral("Save")};
        prepares.setCols(int(titres.size()));
        for (int c = 0; c < titres.size(); ++c)
            prepares.setTextMatrix(0, c, titres.at(c));
        prepares.setColWidth(0, 2700);
    }
}

// A prepared-slot row of the requested class; column 8 keeps the slot's label.
void ligneEmplacement(ui::Grille& g, const QString& texte, bool gras = false) {
    g.AddItem(texte);
    const int r = g.Rows() - 1;
    g.setTextMatrix(r, 8, g.TextMatrix(r, 0));
    if (gras) g.setCell(cpFontBold, r, 0, vb::Variant(true));
}

class Construction {
public:
    Construction(sheet::frmFichePerso& f, QString& classe)
        : f_(f), p_(f, *f.app().BaseRegles), classe_(classe) {
        p_.demandee = classe;
    }

    // False when a bonus row is missing: the sheet is closed.
    bool construit();

private:
    struct Bloc {
        QString classe;
        int16_t niveau; // caster level of the box
        CaracteristiquesSort caracs;
        std::vector<std::pair<QString, int16_t>> offerts; // bonus spells of prestige classes, by class
        int16_t sortsEnBonus = 0;
        int16_t niveauSortsEnBonus = -1; // the spell level that receives them; -1: none
    };
    bool bloc(Bloc& b);
    int16_t niveauSortsEnBonus(const Bloc& b);
    void placeSortsEnBonus(Bloc& b);
    void colonne(const Bloc& b, int16_t L);
    // A number of the spells-per-day grid, as the grid reads it.
    double valeur(int r, int c) { return p_.nombre(f_.vsNivSort().TextMatrix(r, c)); }
    void noteManquants(const QString& classe, bool aBloc);
    void ecritNotes();
    void fermeFiche(const QString& message);

    sheet::frmFichePerso& f_;
    ConstructionPage p_;
    QString& classe_;
    // Per casting class met: whether the rules give it no spells per day, and its list column. Whether that
    // column lists any spell is known once the rules' spells are read, with the rest of the page.
    struct Manque {
        QString classe;
        bool sansSortsParJour;
        QString liste;
    };
    std::vector<Manque> manques_;
};

void Construction::fermeFiche(const QString& message) {
    f_.app().dialogues().MsgBox(message, ui::mb::Exclamation, f_.Caption());
    f_.ArretRecalcul = true;
    f_.Unload();
}

bool Construction::construit() {
    f_.vsPortee().setRows(1);
    // Its rows are found by their class keys; they show the classes' French names.
    f_.vsPortee().setColLibelles(0, shell::LibellesClasses(p_.BaseRegles));
    for (int c = 1; c <= 6; ++c)
        f_.vsPortee().setColAlignment(c, ui::flex::AlignCenterCenter);
    f_.vsNivSort().setRows(1);
    f_.vsVadeRetro().setRows(1);
    p_.ColonnesClasse.assign(1, QString());
    f_.labTypeMagicien().setCaption(QString());
    f_.ClasseSortAffichee.clear();
    // Another character, or a class without slots, leaves no list to hide: the button names no class then.
    f_.btnCacherMontrer().setCaption(QStringLiteral("Cacher la liste de sorts"));
    f_.btnCacherMontrer().setEnabled(false);

    // A dragon with a breath weapon casts as the race "Dragon".
    p_.race = f_.InfoPerso.Race;
    if (DesSouffle(p_.race) != 0) p_.race = QStringLiteral("Dragon");

    for (int i = 0; i < ConstructionPage::NombreCases; ++i) {
        CaseLanceur c;
        c.texte = p_.texteCase(i);
        c.niveauCase = p_.niveauCase(i);
        c.niveau = c.niveauCase;
        appliqueSortsRaciaux(p_, c);
        colonnesDomaines(p_);
        const int16_t recherche = progressionPrestige(p_, c);
        const bool lanceur = !c.classe.isEmpty() && p_.estLanceur(c.classe);
        p_.progression = p_.ligneProgression(c.classe, recherche);
        const bool trouvee = p_.progression != nullptr;
        bool aBloc = false;
        if (trouvee && lanceur) {
            for (int n = 0; n <= 5 && !aBloc; ++n)
                aBloc = !p_.valeur(*p_.progression, n).isNull();
        }
        if (lanceur) noteManquants(c.classe, aBloc);
        if (aBloc) {
            Bloc b{c.classe, c.niveau, p_.caracteristiques(c.classe), std::move(c.sortsEnBonus)};
            if (!bloc(b)) return false;
            lignePortee(p_, b.classe, niveauLanceur(p_, b.classe, b.niveau));
            p_.ligneBloc += 7;
        }
        if (trouvee)
            p_.niveauRepousseur = vb::add16(p_.niveauRepousseur, partRenvoi(p_, c.classe, c.niveauCase));
    }
    classe_ = p_.demandee;
    pouvoirsDomaines(p_);
    panneauRenvoi(p_);
    colonnesListe(p_);
    ecritNotes();
    sortsClasseEtConnus(p_);
    sectionSortsPrepares(p_);
    f_.fldstrMagie().setText(ResumeMagie(f_));
    // The preparable spells are written in level order: the cursor is left as sorting them leaves it.
    curseurPreparables(f_);
    return true;
}

bool Construction::bloc(Bloc& b) {
    int16_t cle = 0;
    if (!cleBonus(p_, b.caracs, cle)) {
        fermeFiche(QStringLiteral("Le bonus de caracteristique 2 n'est pas parametré"));
        return false;
    }
    const QString& ecole = f_.InfoPerso.EcoleSpecialisation;
    if (f_.labTypeMagicien().Caption().isEmpty() && !ecole.isEmpty() && estMagicien(b.classe))
        f_.labTypeMagicien().setCaption(ecole.compare(QStringLiteral("Généraliste"), Qt::CaseInsensitive) == 0
                                            ? QStringLiteral("Généraliste")
                                            : ecole);
    p_.plusGrandTotal = 0;
    p_.dernierNiveau = 0;
    ui::Grille& g = f_.vsNivSort();
    for (const char16_t* t : {u"", u"Mana du sort", u"DD du sort", u"Nb sorts/jour", u"Bonus carac",
                              u"Spé/Dom", u"Total sorts/jour"})
        g.AddItem(*t ? QString::fromUtf16(t) : shell::NomAfficheClasse(p_.BaseRegles, b.classe));
    g.setCell(cpFontBold, p_.ligneBloc, 0, vb::Variant(true));
    if (b.classe == p_.demandee) {
        ui::Grille& prepares = f_.vsSortListe(1);
        prepares.setRows(1);
        // The title row keeps the key the slots are saved under; it shows the class's French name.
        prepares.setColLibelles(0, shell::LibellesClasses(p_.BaseRegles));
        f_.btnCacherMontrer().setCaption(QStringLiteral("Cacher la liste de sorts de ") +
                                         shell::NomAfficheClasse(p_.BaseRegles, b.classe));
        f_.btnCacherMontrer().setEnabled(true);
        prepares.AddItem(b.classe);
        prepares.setCell(cpFontBold, prepares.Rows() - 1, 0, vb::Variant(true));
    }
    // A class without a bonus ability has no bonus spells, so it needs no bonus row.
    if (!b.caracs.bonus.absente) {
        p_.bonus = p_.ligneBonus(cle);
        if (!p_.bonus) {
            fermeFiche(QStringLiteral("Le bonus de caracteristique n'est pas parametré"));
            return false;
        }
    }
    placeSortsEnBonus(b);
    for (int16_t L = 0; L <= 14; ++L)
        colonne(b, L);
    return true;
}

// Prestige bonus spells go where the class already casts: its highest spell level with a slot a day that its
// ability lets it cast. Like an ability's bonus spells, none is of level 0.
int16_t Construction::niveauSortsEnBonus(const Bloc& b) {
    const CaracteristiquesSort& k = b.caracs;
    if (k.bonus.absente) return -1;
    for (int16_t L = 9; L >= 1; --L) {
        if (!k.niveau.absente && L > k.niveau.valeur - 10) continue;
        const vb::Variant parJour = sortsParJour(p_, b.classe, L);
        if (parJour.isNull()) continue;
        const vb::Variant bonus = sortsBonus(p_, L);
        if (parJour.toInteger() + (bonus.isNull() ? 0 : bonus.toInteger()) > 0) return L;
    }
    return -1;
}

// A prestige class's bonus spells go to one block only: the first, in the order of the class boxes, that can
// cast them. A class the player keeps out of the progression was offered none.
void Construction::placeSortsEnBonus(Bloc& b) {
    if (b.offerts.empty()) return;
    b.niveauSortsEnBonus = niveauSortsEnBonus(b);
    if (b.niveauSortsEnBonus < 0) return;
    for (const auto& [prestige, nombre] : b.offerts) {
        if (p_.prestigesSortsEnBonus.contains(prestige, Qt::CaseInsensitive)) continue;
        p_.prestigesSortsEnBonus << prestige;
        b.sortsEnBonus = vb::add16(b.sortsEnBonus, nombre);
    }
    if (b.sortsEnBonus == 0) b.niveauSortsEnBonus = -1;
}

void Construction::colonne(const Bloc& b, int16_t L) {
    const int C = L + 1, B = p_.ligneBloc;
    const int16_t cout = std::max<int16_t>(0, int16_t(2 * L - 1));
    int16_t multiple = 1;
    if (L >= 1 && L <= 9)
        multiple =
            records::Maximum(vb::Variant(int16_t(1)),
                             rules::TotalBonus(f_.Bonus, QStringLiteral("Bonus sorts"), cibleArcanes(L)));
    const vb::Variant parJour = sortsParJour(p_, b.classe, L);
    if (parJour.isNull()) return;
    const CaracteristiquesSort& k = b.caracs;
    ui::Grille& g = f_.vsNivSort();
    g.setTextMatrix(B + 1, C, QString::number(cout));
    g.setTextMatrix(B + 2, C,
                    k.dd.absente ? QStringLiteral("-")
                                 : QString::number(vb::add16(k.dd.valeur, int16_t(L + 10))));
    g.setTextMatrix(B + 3, C, QString::number(vb::mul16(parJour.toInteger(), multiple)));
    if (k.bonus.absente)
        g.setTextMatrix(B + 4, C, QStringLiteral("-"));
    else {
        vb::Variant bonus = sortsBonus(p_, L);
        if (L == b.niveauSortsEnBonus)
            bonus = vb::Variant(vb::add16(bonus.isNull() ? int16_t(0) : bonus.toInteger(), b.sortsEnBonus));
        g.setTextMatrix(B + 4, C, vb::writtenText(bonus));
    }
    g.setTextMatrix(B + 5, C, emplacementsSpeciaux(p_, b.classe, L));
    const double total = valeur(B + 3, C) + valeur(B + 4, C) + valeur(B + 5, C);
    g.setTextMatrix(B + 6, C, vb::Variant(total));

    if (b.classe == p_.demandee) {
        ui::Grille& prepares = f_.vsSortListe(1);
        const QString niveau = QString::number(L);
        ligneEmplacement(prepares, QStringLiteral("Niveau ") + niveau, true);
        const int16_t S = vb::roundToInteger(valeur(B + 5, C));
        const QString genre =
            estMagicien(b.classe) ? f_.InfoPerso.EcoleSpecialisation : QStringLiteral("Domaine");
        for (int r = 1; r <= S; ++r)
            ligneEmplacement(prepares, QStringLiteral("Sort ") + genre + QStringLiteral(" n°") +
                                           QString::number(r) + u'\t' + niveau);
        const int16_t autres = vb::roundToInteger(valeur(B + 6, C) - S);
        for (int r = 1; r <= autres; ++r)
            ligneEmplacement(prepares, QStringLiteral("Sort n°") + QString::number(r) + u'\t' + niveau);
    }

    // A score too low for the level: the counts cannot be cast. Only a class that has a casting ability
    // is limited by it; a modifier of -1 is a real one.
    const bool horsPortee = !k.bonus.absente && !k.niveau.absente && L > k.niveau.valeur - 10;
    for (int r = B + 3; r <= B + 6; ++r) {
        if (horsPortee) g.setTextMatrix(r, C, QStringLiteral("---"));
        g.setCell(cpForeColor, r, C,
                  vb::Variant(int32_t(horsPortee ? ui::couleur::Rouge : ui::couleur::Noir)));
    }

    double points = 0;
    for (int r = B + 3; r <= B + 5; ++r) {
        const double v = valeur(r, 18) + valeur(r, C) * valeur(B + 1, C);
        g.setTextMatrix(r, 18, vb::Variant(v));
        points += v;
    }
    g.setTextMatrix(B + 6, 18, vb::Variant(points));
    p_.plusGrandTotal = std::max(p_.plusGrandTotal, vb::roundToInteger(valeur(B + 6, C)));
    p_.dernierNiveau = int16_t(p_.nombre(g.TextMatrix(0, C)));
    if (b.classe == p_.demandee) {
        f_.ClasseSortAffichee = b.classe;
        f_.NiveauSortMax = p_.dernierNiveau;
        f_.NiveauLanceur = QString::number(b.niveau);
        f_.InfoPerso.ClasseSorts = f_.ClasseSortAffichee;
        f_.InfoPerso.NiveauSortMax = f_.NiveauSortMax;
        f_.InfoPerso.NiveauClasseSorts = f_.NiveauLanceur;
    }
}

void Construction::noteManquants(const QString& classe, bool aBloc) {
    db::Database& regles = p_.BaseRegles;
    bool sansSortsParJour = false;
    if (!aBloc) {
        QStringList tests;
        for (int n = 0; n <= 9; ++n)
            tests << QStringLiteral("s_n_%1 IS NOT NULL").arg(n);
        auto rs =
            regles.openRecordset(QStringLiteral("SELECT 1 FROM ClasseProgression WHERE classe = ? AND (") +
                                     tests.join(QStringLiteral(" OR ")) + QStringLiteral(") LIMIT 1"),
                                 {vb::Variant(classe)});
        sansSortsParJour = rs->eof();
    }
    manques_.push_back({classe, sansSortsParJour, p_.listeSort(classe)});
}

void Construction::ecritNotes() {
    QStringList notes;
    for (const Manque& m : manques_) {
        bool sansListe = true;
        if (const QString c = p_.colonneSort(m.liste); !c.isEmpty()) sansListe = !p_.listeRemplie(c);
        const QString note =
            noteSortsManquants(shell::NomAfficheClasse(p_.BaseRegles, m.classe), m.sansSortsParJour, sansListe);
        if (!note.isEmpty() && !notes.contains(note)) notes << note;
    }
    f_.labSortsManquants().setCaption(notes.join(QStringLiteral("\r\n")));
}

} // namespace

QString noteSortsManquants(const QString& classe, bool sansSortsParJour, bool sansListe) {
    if (sansSortsParJour && sansListe)
        return classe +
               QStringLiteral(" : les règles fournies ne donnent ni sorts par jour ni liste de sorts pour "
                              "cette classe.");
    if (sansSortsParJour)
        return classe +
               QStringLiteral(" : les règles fournies ne donnent pas de sorts par jour pour cette classe.");
    if (sansListe)
        return classe +
               QStringLiteral(" : les règles fournies ne donnent pas de liste de sorts pour cette classe.");
    return QString();
}

void rempNbSort(sheet::frmFichePerso& f, QString& classe) {
    f.AideSort().setText(
        QStringLiteral("Si les sorts n 'apparaissent pas, double cliquez sur le nom de la classe dont "
                       "vous voulez voir les sorts. Pour les sorts raciaux sur une case de classe "
                       "vide."));
    prepareGrilles(f);
    ui::Grille& connus = f.vsSortClasse(0);
    for (int c : {6, 7, 8})
        if (c < connus.Cols()) connus.setColHidden(c, true);
    f.vsSortListe(0).setRows(1);
    f.vsSortListe(1).setRows(1);
    f.vsSortListe(1).setColHidden(8, true);
    shell::rapporteErreurs(f.app(), QStringLiteral("rempNbSort"), sheet::moduleFiche(), [&] {
        // One read transaction for the whole build: the rules file is locked once, not at every lookup.
        db::Lecture lecture(*f.app().BaseRegles);
        Construction(f, classe).construit();
    });
}

} // namespace spells

namespace sheet {

void frmFichePerso::rempNbSort(const QString& classe) {
    ClasseSortDemandee = classe;
    QString demandee = classe;
    spells::rempNbSort(*this, demandee);
}

void frmFichePerso::fldstrClasse_DblClick(int Index) {
    rempNbSort(fldstrClasse(Index).Text());
}

namespace etapes {

void PageMagie(frmFichePerso& f) {
    f.SortRacialAttribue = false;
    f.SortRacialCaseVide = false;
    // The feat-effect record was rebuilt: the page's powers are added to it afresh.
    f.ModifDonsAvantPage.reset();
    f.rempNbSort(f.fldstrClasse(0).Text());
    if (f.ArretRecalcul) return;
    // The page is offered when a block was built, or when it has a note on a class's missing rules.
    const bool offerte = f.vsNivSort().Rows() > 1 || !f.labSortsManquants().Caption().isEmpty();
    f.SSTab1().setTabEnabled(spells::PageMagie, offerte);
    if (!offerte && f.SSTab1().Tab() == spells::PageMagie) f.SSTab1().setTab(0);
}

} // namespace etapes

} // namespace sheet
