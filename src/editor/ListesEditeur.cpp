// The editor's choice lists, its character list, the preselection and the deletion of a character.
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "records/ProprietesSorts.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/FicheServices.h"
#include "shell/NomsAffiches.h"
#include "shell/frmAcceder.h"

namespace editor {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

template <class T> void pourChaque(const ui::ControlArray<T>& a, const std::function<void(T&)>& f) {
    for (T* c : a)
        f(*c);
}
} // namespace

void frmGestPerso::remplitCombo(ui::ComboBox& combo, const QString& sql, const QString& champ, bool blanc) {
    combo.Clear();
    if (blanc) combo.AddItem(QString());
    auto rs = app_.BaseRegles->openRecordset(sql);
    while (!rs->eof()) {
        combo.AddItem(rs->field(champ).textOr());
        rs->moveNext();
    }
    rs->close();
}

void frmGestPerso::remplitListesChoix() {
    db::Database& regles = *app_.BaseRegles;

    CmbRace.Clear();
    {
        auto rs = regles.openRecordset(s(u"select * from race order by ") +
                                       shell::OrdreAffiche(regles, s(u"Race"), s(u"RACE")));
        while (!rs->eof()) {
            CmbRace.AddItem(rs->field(s(u"RACE")).textOr());
            const vb::Variant n = rs->field(s(u"n°"));
            CmbRace.setItemData(CmbRace.NewIndex(), n.isNull() ? 0 : n.toLong());
            rs->moveNext();
        }
        rs->close();
    }
    // The race and template boxes keep the keys; they show the French names of the misspelt ones.
    CmbRace.setLibelles(shell::LibellesRaces(regles));
    if (CmbRace.ListCount() > 0) CmbRace.setListIndex(0);

    remplitCombo(Cmbarchetype,
                 s(u"select * from archetype order by ") +
                     shell::OrdreAffiche(regles, s(u"Archetype"), s(u"Archetype")),
                 s(u"Archetype"), true);
    Cmbarchetype.setLibelles(shell::LibellesArchetypes(regles));
    Cmbarchetype.setListIndex(0);

    // The classes the editor offers: affichage False only; True hides a class, and so does an empty value.
    // The cells keep the keys; they show, and the list orders, the classes' French names.
    const ui::LibellesPartages libelles = shell::LibellesClasses(regles);
    QString classes;
    {
        auto rs = regles.openRecordset(s(u"select * from classe order by ") +
                                       shell::OrdreAffiche(regles, s(u"Classe"), s(u"Classe")));
        while (!rs->eof()) {
            const vb::Variant affichage = rs->field(s(u"affichage"));
            if (!affichage.isNull() && !affichage.isEmpty() && !affichage.toBool())
                classes += rs->field(s(u"Classe")).textOr() + QLatin1Char('|');
            rs->moveNext();
        }
        rs->close();
    }
    vsHistoPerso.setColComboList(1, classes);
    vsHistoPerso.setColLibelles(1, libelles);

    vsEquip.setColHidden(2, true);
    vsEquip.setColLibelles(1, shell::LibellesGroupesObjets(regles));
    vsEquip.setColComboList(4, s(u"Oui|Non"));

    CmbEcoleSpecialisation.Clear();
    for (const char16_t* e : {u"", u"Généraliste", u"Evocation", u"Invocation", u"Nécromancie", u"Illusion",
                              u"Divination", u"Transmutation", u"Abjuration", u"Enchantement"})
        CmbEcoleSpecialisation.AddItem(s(e));
    pourChaque<ui::ComboBox>(CmbEcole_interdite, [](ui::ComboBox& cb) {
        cb.Clear();
        for (const char16_t* e : {u"", u"Evocation", u"Invocation", u"Nécromancie", u"Illusion",
                                  u"Transmutation", u"Abjuration", u"Enchantement"})
            cb.AddItem(s(e));
    });
    pourChaque<ui::ComboBox>(cmbDomaine, [](ui::ComboBox& cb) {
        cb.Clear();
        cb.AddItem(QString());
    });
    pourChaque<ui::ComboBox>(CmbArtisanat, [&](ui::ComboBox& cb) {
        remplitCombo(cb, s(u"select * from artisanat order by nom"), s(u"Nom"), true);
    });
    pourChaque<ui::ComboBox>(CmbProfession, [&](ui::ComboBox& cb) {
        remplitCombo(cb, s(u"select * from profession order by nom"), s(u"Nom"), false);
        if (cb.ListCount() > 0) cb.setListIndex(0);
    });
    // The energies and the domains are chosen by their keys and read under their French names.
    const ui::LibellesPartages energies = shell::LibellesEnergies(regles);
    pourChaque<ui::ComboBox>(CmbElu, [&](ui::ComboBox& cb) {
        remplitCombo(cb, s(u"select * from energie order by nom"), s(u"Nom"), false);
        cb.setLibelles(energies);
    });
    pourChaque<ui::ComboBox>(CmbSorcier, [&](ui::ComboBox& cb) {
        remplitCombo(cb, s(u"select * from energie order by nom"), s(u"Nom"), false);
        cb.setLibelles(energies);
    });
    remplitCombo(CmbWujen, s(u"select * from element order by nom"), s(u"Nom"), false);
    remplitCombo(CmbShugenja(1), s(u"select Nom from Ordre order by Nom"), s(u"Nom"), false);
    CmbShugenja(0).Clear();
    for (const char16_t* e : {u"Terre", u"Air", u"Feu", u"Eau"})
        CmbShugenja(0).AddItem(s(e));
    remplitCombo(CmbDragonTotem, s(u"select nom from dragontotem order by nom"), s(u"Nom"), false);
    remplitCombo(CmbAlignement, s(u"select * from alignements order by ordre"), s(u"Nom"), true);

    std::vector<QString> colonnes;
    const int n =
        records::ListeColonnesSort(regles, colonnes, false, QString(), QString(), QString(), QString());
    for (int i = 0; i < n; ++i)
        pourChaque<ui::ComboBox>(cmbDomaine, [&](ui::ComboBox& cb) { cb.AddItem(colonnes[std::size_t(i)]); });
    const ui::LibellesPartages domaines = shell::LibellesDomaines(regles);
    pourChaque<ui::ComboBox>(cmbDomaine, [&](ui::ComboBox& cb) { cb.setLibelles(domaines); });
}

void frmGestPerso::RempPerso() {
    rapporte(s(u"RempPerso"), [&] {
        ListeChargee = false;
        struct Fin {
            bool& drapeau;
            ~Fin() { drapeau = true; }
        } fin{ListeChargee};
        auto rs = app_.BasePerso->openRecordset(RequeteListe());
        QStringList entetes;
        for (int c = 0; c < rs->fieldCount(); ++c)
            entetes << rs->fieldName(c);
        std::vector<QStringList> lignes;
        while (!rs->eof()) {
            QStringList l;
            for (int c = 0; c < rs->fieldCount(); ++c)
                l << ui::texteCellule(rs->field(c));
            lignes.push_back(std::move(l));
            rs->moveNext();
        }
        rs->close();
        vsPerso.setRedraw(false);
        vsPerso.setFormatString(s(u"Nom").leftJustified(53) + QLatin1Char('|') +
                                s(u"Race").leftJustified(18));
        const QList<int> largeurs{vsPerso.ColWidth(0), vsPerso.ColWidth(1)};
        entetes[0] = s(u"Nom");
        entetes[1] = s(u"Race");
        vsPerso.remplit(entetes, lignes);
        vsPerso.setColLibelles(1, shell::LibellesRaces(*app_.BaseRegles));
        vsPerso.setColWidth(0, largeurs[0]);
        vsPerso.setColWidth(1, largeurs[1]);
        for (int c = 2; c < vsPerso.Cols(); ++c)
            vsPerso.setColHidden(c, true);
        vsPerso.setRedraw(true);
    });
}

// The character list window's selected character, found by name: that list hides excluded characters,
// so its row numbers do not match this list's.
void frmGestPerso::preselectionne() {
    if (vsPerso.Rows() <= 1) return;
    int ligne = 1;
    if (auto* liste = fenetres_.trouve<shell::frmAcceder>(s(u"frmAcceder"));
        liste && liste->vsnom.SelectedRows() > 0) {
        const QString nom = liste->vsnom.TextMatrix(liste->vsnom.SelectedRow(0), 0);
        const int trouvee = vsPerso.FindRow(nom, 1, 0, false, true);
        if (trouvee >= 1) ligne = trouvee;
    }
    vsPerso.setIsSelected(ligne, true);
    vsPerso.ShowCell(ligne, 0);
}

void frmGestPerso::Supprimer() {
    rapporte(s(u"Supprimer"), [&] {
        if (vsPerso.SelectedRows() == 0) return;
        const QString nom = vsPerso.TextMatrix(vsPerso.SelectedRow(0), 0);
        const int reponse = app_.dialogues().MsgBox(
            s(u"Confirmation suppression du personnage ") + nom,
            ui::mb::OKCancel | ui::mb::Exclamation | ui::mb::DefaultButton2, Caption());
        if (reponse != ui::mb::OK) return;
        // The name goes as a parameter: any apostrophe in it stays part of the name.
        db::Database& perso = *app_.BasePerso;
        const vb::Variant n(nom);
        perso.execute(s(u"delete from Equipement where personnage=?"), {n});
        perso.execute(s(u"delete from PersonnageProgression where nom=?"), {n});
        perso.execute(s(u"delete from PersonnageDons where nom=?"), {n});
        perso.execute(s(u"delete from SortPersonnage where nomPerso=?"), {n});
        perso.execute(s(u"delete from SortListe where nomPerso=?"), {n});
        perso.execute(s(u"delete from Personnage where nom=?"), {n});
        RemplissageEnCours = true;
        RempPerso();
        shell::Efface(app_, *this);
        // Nothing of the deleted character stays on show: its level and equipment rows would otherwise be
        // saved again under whatever name is typed next.
        vsHistoPerso.setRows(1);
        vsEquip.setRows(1);
        nomCharge_.clear();
        RemplissageEnCours = false;
        // The character list and a sheet of the deleted character would offer a character that is gone.
        if (auto* liste = fenetres_.trouve<shell::frmAcceder>(s(u"frmAcceder"))) liste->RempPerso();
        if (auto* fiche = dynamic_cast<shell::FicheServices*>(fenetres_.trouve(s(u"frmFichePerso")));
            fiche && db::jetCompare(fiche->nomPerso(), nom) == 0)
            fenetres_.decharge(s(u"frmFichePerso"));
    });
}

} // namespace editor
