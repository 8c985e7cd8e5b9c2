/*
 * The prepared-slots page of the spells sheet. Grid 0 lists the spells that can be picked; grid 1
 * holds the slots, level by level, with row 1 column 0 naming the class. Right arrow on grid 0
 * copies the selected spell into the first free slot of its level, and Shift first opens the
 * metamagic dialog. Delete on grid 1 puts back a slot's label kept in column 8. Each such change,
 * and each hand edit, ends in EnregSortListe, which rewrites that class's SortListe rows inside
 * one transaction.
 */
#include "spells/EmplacementsPrepares.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "spells/frmMetamagie.h"

#include <algorithm>

namespace spells {

namespace {

using vb::Variant;

constexpr int ToucheDroite = 39, ToucheSuppr = 46;
// Slot searches and saves start on the row after this one.
constexpr int LignePremierNiveau = 2;

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

QString classeTitre(sheet::frmFichePerso& f) {
    ui::Grille& g = f.vsSortListe(1);
    // With only the header row there is no title, so the class reads empty.
    return g.Rows() > 1 ? g.TextMatrix(1, 0) : QString();
}

// A level cell as a whole number; a cell without one reads 0.
int16_t niveauCellule(const ui::Grille& g, int r) {
    return vb::roundToInteger(vb::writtenNumber(g.TextMatrix(r, 1)));
}

// Row 0 is the header and is never returned; -1 means no data row is selected.
int premiereSelection(const ui::Grille& g) {
    for (int r = 1; r < g.Rows(); ++r)
        if (g.IsSelected(r)) return r;
    return -1;
}

// The emptiness test keeps a blank level cell from matching level 0.
bool estNiveau(const ui::Grille& g, int r, int16_t L) {
    return !g.TextMatrix(r, 1).isEmpty() && g.valeur(r, 1) == L;
}

// Opens the metamagic dialog for the spell; false when it was closed without OK or is not built.
bool choisitMetamagie(sheet::frmFichePerso& f, const QString& nom, int16_t& L) {
    // The dialog reads its inputs from static members and reports back through m_Confirme, which
    // is read as soon as Show returns. The highest level it may raise to is the level of the last
    // slot row.
    const QString fenetre = s(u"frmMetamagie");
    shell::Fenetres* fenetres = f.fenetres();
    if (!fenetres || !fenetres->disponible(fenetre)) return false;
    const ui::Grille& emplacements = f.vsSortListe(1);
    frmMetamagie::m_NomDuSort = nom;
    frmMetamagie::m_NiveauDuSort = L;
    frmMetamagie::m_NiveauMaxDuSort = niveauCellule(emplacements, emplacements.Rows() - 1);
    frmMetamagie::m_NiveauMetamagie = f.ModifDons.NbScienceMetamagie;
    fenetres->charge(fenetre).Show(true);
    if (!frmMetamagie::m_Confirme) return false;
    L = f.NiveauMetamagie;
    return true;
}

// The heightened DC: the single digit after the first "(" of the metamagic text, one more with the feat
// "Sort terrestre".
int16_t hausseIntensite(sheet::frmFichePerso& f) {
    const QString& m = f.MetamagieChoisie;
    const int p = m.indexOf(u'(');
    // Only one digit is read: "(3)" gives 3, and "(12)" gives 1.
    int16_t H = p >= 0 && p + 1 < m.size() && m.at(p + 1).isDigit() ? int16_t(m.at(p + 1).digitValue()) : 0;
    const ui::Grille& dons = f.vsDon();
    // The Cols guard keeps column 6 from being read on a narrower grid; break counts the feat
    // once.
    for (int r = 1; r < dons.Rows() && dons.Cols() > 6; ++r)
        if (dons.TextMatrix(r, 6) == s(u"Sort terrestre")) {
            ++H;
            break;
        }
    return H;
}

// maj is the KeyDown Shift value, and 1 asks for metamagic. A bold level cell marks a domain
// spell, which is refused here.
void ajouteSort(sheet::frmFichePerso& f, int16_t maj) {
    ui::Grille& sorts = f.vsSortListe(0);
    ui::Grille& emplacements = f.vsSortListe(1);
    const int S = premiereSelection(sorts);
    if (S < 0) return;
    int16_t L = niveauCellule(sorts, S);
    if (sorts.gras(S, 1)) {
        f.app().dialogues().MsgBox(s(
            u"Vous ne pouvez pas ajouter un sort de domaine qui n'est pas dans la liste des sorts du prêtre. "
            u"Choisiser ce sort dans le sort de dommaine."));
        return;
    }
    if (maj == 1 && !choisitMetamagie(f, sorts.TextMatrix(S, 0), L)) return;

    const QString& ecole = f.InfoPerso.EcoleSpecialisation;
    // A wizard's spell of its specialization school (column 3) may also fill the "Sort <école> n°"
    // slots, besides the generic "Sort n°" ones.
    const bool specialiste =
        classeTitre(f) == s(u"Magicien") && sorts.TextMatrix(S, 3).contains(ecole, Qt::CaseInsensitive);
    const QString libelleSpecialiste = s(u"Sort ") + ecole + s(u" n°");
    int T = -1;
    // Slot rows are grouped by level. With levels 1, 1, 2, 2 from row 3 and L = 2, the skip stops
    // at row 5. The next loop scans only that run and takes the first label that still reads as
    // free.
    int r = LignePremierNiveau + 1;
    while (r < emplacements.Rows() && !estNiveau(emplacements, r, L))
        ++r;
    for (; r < emplacements.Rows() && estNiveau(emplacements, r, L) && T < 0; ++r) {
        const QString& texte = emplacements.TextMatrix(r, 0);
        if ((specialiste && texte.contains(libelleSpecialiste, Qt::CaseInsensitive)) ||
            texte.contains(s(u"Sort n°"), Qt::CaseInsensitive))
            T = r;
    }
    if (T < 0) {
        f.app().dialogues().MsgBox(s(u"Il n'y a plus d'emplacement libre à ce niveau"));
        return;
    }

    emplacements.setTextMatrix(T, 0, sorts.TextMatrix(S, 0));
    QString dd = sorts.TextMatrix(S, 2);
    // With heightening, the DC is the spell's column-2 value plus hausseIntensite: 14 with "(3)"
    // gives 17.
    if (f.MetamagieChoisie.contains(s(u"Augmentation d’intensité"), Qt::CaseInsensitive))
        dd = QString::number(sorts.valeur(S, 2) + hausseIntensite(f));
    emplacements.setTextMatrix(T, 2, dd);
    emplacements.setTextMatrix(T, 3, sorts.TextMatrix(S, 3));
    emplacements.setTextMatrix(T, 7, f.MetamagieChoisie);
    emplacements.setTextMatrix(T, 4, QString());
    // Scrolls up to the "Niveau " heading above the slot so the filled level stays in view.
    for (int n = T; n >= 1; --n)
        if (emplacements.TextMatrix(n, 0).contains(s(u"Niveau "))) {
            emplacements.setTopRow(n);
            break;
        }
    EnregSortListe(f, classeTitre(f));
}

void videEmplacement(sheet::frmFichePerso& f) {
    ui::Grille& g = f.vsSortListe(1);
    const int R = premiereSelection(g);
    // The title row names the class the slots are saved under: it is never emptied.
    if (R <= 1) return;
    // Column 8 keeps the slot's own label; copying it back makes column 0 read as a free slot
    // again.
    g.setTextMatrix(R, 0, g.TextMatrix(R, 8));
    EnregSortListe(f, classeTitre(f));
}

} // namespace

// Rows are deleted, then rewritten, and kept only at commit. A failure inside is reported under
// "EnregSortListe", and commit is then not reached.
void EnregSortListe(sheet::frmFichePerso& f, const QString& classe) {
    shell::rapporteErreurs(f.app(), s(u"EnregSortListe"), sheet::moduleFiche(), [&] {
        db::Database& base = *f.app().BasePerso;
        db::Transaction ecriture(base);
        base.execute(s(u"DELETE FROM SortListe WHERE NomPerso = ? AND ClassePerso = ?"),
                     {Variant(f.InfoPerso.Nom), Variant(classe)});
        auto table = base.openTable(s(u"SortListe"));
        const auto ajoute = [&](const QString& nom, const Variant& niveau, const Variant& metamagie,
                                const Variant& emplacement) {
            table->addNew();
            table->setField(s(u"NomPerso"), Variant(f.InfoPerso.Nom));
            table->setField(s(u"ClassePerso"), Variant(classe));
            table->setField(s(u"NomSort"), Variant(nom));
            table->setField(s(u"Niveau"), niveau);
            table->setField(s(u"Metamagie"), metamagie);
            table->setField(s(u"EmplacementSort"), emplacement);
            table->update();
        };
        const ui::Grille& g = f.vsSortListe(1);
        // Level headings and slots still showing a " n°" label are skipped, so only filled slots
        // are stored, with an empty metamagic cell as Null.
        for (int r = LignePremierNiveau + 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, 8).contains(s(u"Niveau "), Qt::CaseInsensitive) ||
                g.TextMatrix(r, 0).contains(s(u" n°"), Qt::CaseInsensitive))
                continue;
            const QString& metamagie = g.TextMatrix(r, 7);
            ajoute(g.TextMatrix(r, 0), Variant(g.TextMatrix(r, 1)),
                   metamagie.isEmpty() ? Variant::null() : Variant(metamagie), Variant(g.TextMatrix(r, 8)));
        }
        // The rows the page could not show stay the character's.
        if (classe == f.ClasseSortsListeCaches)
            for (const auto& c : f.SortsListeCaches)
                ajoute(c.NomSort, c.Niveau, c.Metamagie, c.EmplacementSort);
        table->close();
        ecriture.commit();
    });
}

void vsSortListe_AfterEdit(sheet::frmFichePerso& f, int, int, int) {
    // Saves under the class named in the title row, whatever cell was edited.
    EnregSortListe(f, classeTitre(f));
}

void vsSortListe_BeforeEdit(sheet::frmFichePerso& f, int Index, int Row, int Col, bool& Cancel) {
    ui::Grille& g = f.vsSortListe(Index);
    // Only a slot's spell name is chosen by hand; the title and level rows hold what the saves rely on.
    if (Index != 1 || Col != 0 || Row <= 1 ||
        g.TextMatrix(Row, 8).contains(s(u"Niveau "), Qt::CaseInsensitive)) {
        Cancel = true;
        return;
    }
    // Outside domain slots the combo list is cleared; a domain slot gets the domain spells of its
    // row's level.
    if (!g.TextMatrix(Row, 8).contains(s(u"domaine"), Qt::CaseInsensitive)) {
        g.ComboList.clear();
        return;
    }
    g.ComboList = listeSortsDomaine(f, niveauCellule(g, Row));
}

QString listeSortsDomaine(sheet::frmFichePerso& f, int16_t niveau) {
    const auto& domaines = f.InfoPerso.Domaine;
    // This message becomes the combo list's only entry.
    if (domaines(1).isEmpty()) return s(u"Domaine non renseigné");
    db::Database& regles = *f.app().BaseRegles;
    // Only the rules' own spell-list columns are read: a domain is never written into the query as typed.
    std::vector<QString> colonnes;
    // Each domain is matched, ignoring case, to a column the rules returned. Domains with no such
    // column are named once in a warning, and the query uses the rules' spelling, quoted.
    records::ListeColonnesSort(regles, colonnes, true, domaines(1), domaines(2), domaines(3), domaines(4));
    QStringList retenus, refuses;
    for (int k = 1; k <= 4; ++k) {
        const QString& d = domaines(k);
        if (d.isEmpty()) continue;
        auto it = std::find_if(colonnes.begin(), colonnes.end(), [&](const QString& c) {
            return !c.isEmpty() && c.compare(d, Qt::CaseInsensitive) == 0;
        });
        if (it == colonnes.end())
            refuses << d;
        else
            retenus << *it;
    }
    if (!refuses.isEmpty())
        f.app().dialogues().MsgBox(
            s(u"Ce domaine n'a pas de liste de sorts dans les règles, il est ignoré : ") +
                refuses.join(s(u", ")),
            ui::mb::Exclamation);
    if (retenus.isEmpty()) return QString();
    QStringList champs;
    for (const QString& c : retenus)
        champs << db::identifiantSql(c);
    auto rs = regles.openRecordset(s(u"SELECT Nom, ") + champs.join(s(u", ")) + s(u" FROM sort"));
    QStringList liste;
    // Fields 1 onward follow retenus, so a spell on two chosen domain lists at this level is
    // listed twice. Entries are joined with '|' as the combo list expects.
    for (; !rs->eof(); rs->moveNext())
        for (int k = 1; k <= int(retenus.size()); ++k) {
            const Variant v = rs->field(k);
            if (!v.isNull() && v.toDouble() == niveau) liste << rs->field(0).textOr();
        }
    return liste.join(u'|');
}

void vsSortListe_DblClick(sheet::frmFichePerso& f, int Index) {
    const ui::Grille& g = f.vsSortListe(Index);
    shell::Fenetres* fenetres = f.fenetres();
    const QString fenetre = s(u"frmDescriptifSort");
    // Row 0 is the header, and nothing opens while the description window is unavailable.
    if (g.Row() <= 0 || !fenetres || !fenetres->disponible(fenetre)) return;
    const std::pair<const char16_t*, Variant> variables[] = {
        {u"m_Row", Variant(int16_t(g.Row()))}, {u"m_Index", Variant(int16_t(Index))},
        {u"m_classe", Variant(int16_t(0))},    {u"m_niveau", Variant(int16_t(1))},
        {u"m_Objet", Variant(int16_t(0))},     {u"m_vsSort", Variant(s(u"vsSortListe"))},
        {u"m_Col_DD", Variant(int16_t(2))}};
    for (const auto& [nom, valeur] : variables)
        fenetres->ecritVariable(fenetre, s(nom), valeur);
    fenetres->charge(fenetre).Show(true);
    // The menu's browsing mode is the default of the next opening.
    fenetres->ecritVariable(fenetre, s(u"m_vsSort"), Variant(QString()));
}

void vsSortListe_KeyDown(sheet::frmFichePerso& f, int Index, int& KeyCode, int Shift) {
    // Cleared on every key, so a plain add writes no metamagic in column 7 and gets no heightened
    // DC; only Shift 0 or 1 adds.
    f.MetamagieChoisie.clear();
    if (Index == 0 && KeyCode == ToucheDroite && (Shift == 0 || Shift == 1))
        ajouteSort(f, int16_t(Shift));
    else if (Index == 1 && KeyCode == ToucheSuppr)
        videEmplacement(f);
}

} // namespace spells
