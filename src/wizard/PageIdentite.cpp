// The wizard's load and its identity page: the lists of the identity and physique pages, the race filter,
// the texts that describe a race, template, alignment, deity or title, the deity filter and the alphabets.
#include "wizard/frmAssistant.h"

#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/LectureChamps.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"

namespace wizard {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString Ligne = QStringLiteral("\r\n");

// The entries of a list from `premier` on, in place of the combo's own.
void copieListe(ui::ComboBox& cible, const ui::ComboBox& source, int premier) {
    cible.Clear();
    for (int i = premier; i < source.ListCount(); ++i)
        cible.AddItem(source.List(i));
    cible.setLibelles(source.libelles());
}

// Selects the entry of that text when the list holds it.
void choisit(ui::ComboBox& combo, const QString& texte) {
    if (combo.trouve(texte) >= 0) combo.setText(texte);
}

// Empty entry first, then the field Nom of every row of the query.
void remplitListe(db::Database& regles, ui::ComboBox& combo, const QString& sql) {
    combo.Clear();
    combo.AddItem(QString());
    auto rs = regles.openRecordset(sql);
    for (; !rs->eof(); rs->moveNext())
        combo.AddItem(rs->field(s(u"Nom")).textOr());
    rs->close();
}

// The description of the one row a query finds, "" when none.
QString description(db::Database& regles, const QString& sql, const QString& cle) {
    auto rs = regles.openRecordset(sql, {vb::Variant(cle)});
    const QString texte = rs->eof() ? QString() : rs->field(s(u"Description")).textOr();
    rs->close();
    return texte;
}
} // namespace

void frmAssistant::Form_Load() {
    // A new character starts from an empty editor, whichever way the wizard was opened. The editor offers
    // its own "Ajouter" only outside an edit; from the menu, an edit in progress is dropped only when the
    // user agrees, else the wizard closes.
    if (!ouvert_) {
        ouvert_ = true;
        editor::frmGestPerso& ed = editeur();
        if (ed.btnEnregistrer.Visible() && !vb::trim(ed.fldstrnom.Text()).isEmpty() &&
            app_.dialogues().MsgBox(s(u"Les modifications non enregistrées du personnage ") +
                                        ed.fldstrnom.Text() + s(u" seront perdues. Continuer ?"),
                                    ui::mb::OKCancel | ui::mb::Question | ui::mb::DefaultButton2,
                                    app_.TitreApplication) != ui::mb::OK) {
            Unload();
            return;
        }
        ed.NouveauPersonnage();
    }
    editor::frmGestPerso& ed = editeur();
    page_ = page::Identite;
    montreFrame(page_);
    fldnAjustementNiveau.setEnabled(ChkMonstre.Value() == 0);
    remplitRaces();
    choisit(CmbRace, s(u"Humain"));
    copieListe(CmbArchétype, ed.Cmbarchetype, 0);
    if (CmbArchétype.ListCount() > 0) CmbArchétype.setListIndex(0);
    copieListe(CmbAlignement, ed.CmbAlignement, 1);
    choisit(CmbAlignement, s(u"Neutre"));
    // The class list follows the alignment, which the load sets again.
    CmbClasse.Clear();
    for (int k = 0; k < 4; ++k)
        copieListe(CmbProfession(k), ed.CmbProfession(k), 1);
    for (int k = 0; k < 3; ++k)
        copieListe(CmbArtisanat(k), ed.CmbArtisanat(k), 1);
    choisit(CmbSexe, s(u"Masculin"));

    db::Database& regles = *app_.BaseRegles;
    remplitListe(regles, CmbCheveux, s(u"select * from cheveux order by nom"));
    remplitListe(regles, CmbYeux, s(u"select * from Yeux order by nom"));
    remplitListe(regles, CmbProfil, s(u"select * from profil order by nom"));
    remplitListe(regles, CmbDieu, s(u"select * from dieu order by nom"));
    CmbRoyaume.Clear();
    for (const char16_t* r : {u"", u"Faerûn", u"Greyhawk"})
        CmbRoyaume.AddItem(s(r));
    remplitListe(regles, CmbRaceDieu, s(u"select * from dieurace order by nom"));
    remplitListe(regles, CmbAlignementDieu, s(u"select * from alignements order by ordre"));
    if (CmbAlignementDieu.ListCount() > 0) CmbAlignementDieu.setListIndex(-1);
}

// The editor's races, those of monsters only when "Monstre" is ticked: a playable race has an Intelligence
// adjustment above -7, at most one racial level and a level adjustment within the one typed.
void frmAssistant::remplitRaces() {
    CmbRace.Clear();
    const ui::ComboBox& races = editeur().CmbRace;
    CmbRace.setLibelles(races.libelles());
    const double ajustementMax = vb::leadingNumber(fldnAjustementNiveau.Text());
    auto table = app_.BaseRegles->openTable(s(u"race"));
    table->setIndex(s(u"PrimaryKey"));
    for (int i = 0; i < races.ListCount(); ++i) {
        const QString race = races.List(i);
        if (ChkMonstre.Value() == 1) {
            CmbRace.AddItem(race);
            continue;
        }
        table->seek(s(u"="), {vb::Variant(race)});
        if (table->noMatch()) continue;
        const vb::Variant intelligence = table->field(s(u"Int"));
        const vb::Variant niveau = table->field(s(u"Niveau"));
        const vb::Variant ajustement = table->field(s(u"AdjNiv"));
        if (records::champVide(intelligence) || intelligence.valueOr() <= -7) continue;
        if (!records::champVide(niveau) && niveau.valueOr() >= 2) continue;
        if (!records::champVide(ajustement) && ajustement.valueOr() > ajustementMax) continue;
        CmbRace.AddItem(race);
    }
    table->close();
}

void frmAssistant::CmbRace_Click() {
    fldstrDescriptionRacesArch.setText(
        description(*app_.BaseRegles, s(u"select * from race where race=?"), CmbRace.Text()));
    AfficheImageRace();
}

void frmAssistant::CmbArchétype_Click() {
    if (CmbArchétype.Text().isEmpty()) return;
    fldstrDescriptionRacesArch.setText(
        description(*app_.BaseRegles, s(u"select * from archetype where archetype=?"), CmbArchétype.Text()));
}

void frmAssistant::CmbAlignement_Click() {
    CmbClasse.Clear();
    fldstrDescriptionRacesArch.setText(
        description(*app_.BaseRegles, s(u"select * from Alignements where Nom=?"), CmbAlignement.Text()));
}

// The deities of the chosen world, alignment and worshippers' race; an empty filter keeps every deity.
void frmAssistant::ChoixDieu() {
    CmbDieu.Clear();
    CmbDieu.AddItem(QString());
    const QString royaume = CmbRoyaume.Text(), alignement = CmbAlignementDieu.Text(),
                  race = CmbRaceDieu.Text();
    auto contient = [](const vb::Variant& champ, const QString& filtre) {
        return filtre.isEmpty() || champ.textOr().contains(filtre, Qt::CaseInsensitive);
    };
    auto rs = app_.BaseRegles->openRecordset(s(u"select * from dieu order by nom"));
    for (; !rs->eof(); rs->moveNext()) {
        if (!contient(rs->field(s(u"royaume")), royaume)) continue;
        if (!alignement.isEmpty() &&
            rs->field(s(u"Alignement")).textOr().compare(alignement, Qt::CaseInsensitive) != 0)
            continue;
        if (!contient(rs->field(s(u"RACE")), race)) continue;
        CmbDieu.AddItem(rs->field(s(u"Nom")).textOr());
    }
    rs->close();
    if (CmbDieu.ListCount() > 1)
        CmbDieu.setListIndex(1);
    else
        fldstrDescriptionPhysique.setText(s(u"Aucuns dieux ne répondent à ses critères."));
}

void frmAssistant::CmbDieu_Click() {
    const QString dieu = CmbDieu.Text();
    if (dieu.isEmpty()) {
        fldstrDescriptionPhysique.setText(QString());
    } else {
        auto rs = app_.BaseRegles->openRecordset(s(u"select * from Dieu where Nom=?"), {vb::Variant(dieu)});
        QString texte;
        if (!rs->eof()) {
            auto champ = [&](const char16_t* nom) { return rs->field(s(nom)).textOr(); };
            // The god's domains are written by their keys, which the class options compare.
            QStringList domaines = champ(u"domaines").split(s(u", "));
            const ui::LibellesPartages libelles = shell::LibellesDomaines(*app_.BaseRegles);
            for (QString& d : domaines)
                d = libelles->affiche(d);
            texte = s(u"Monde : ") + champ(u"royaume") + Ligne + s(u"Race : ") + champ(u"RACE") + Ligne +
                    Ligne + dieu + Ligne + champ(u"Surnom") + Ligne + Ligne + s(u"Rang : ") + champ(u"Rang") +
                    Ligne + s(u"Alignement : ") + champ(u"Alignement") + Ligne + s(u"Attributions : ") +
                    champ(u"Attributions") + Ligne + s(u"Adorateurs : ") + champ(u"adorateurs") + Ligne +
                    s(u"Domaines : ") + domaines.join(s(u", ")) + Ligne + s(u"Arme de prédilection : ") +
                    champ(u"Arme") + Ligne;
        }
        rs->close();
        fldstrDescriptionPhysique.setText(texte);
    }
    AfficheImageDieu();
}

void frmAssistant::CmbSexe_Click() {
    CmbTitre.Clear();
    CmbTitre.AddItem(QString());
    auto rs = app_.BaseRegles->openRecordset(s(u"select * from titre order by nom"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString sexe = rs->field(s(u"Sexe")).textOr();
        if (sexe == s(u"Tous") || sexe == CmbSexe.Text()) CmbTitre.AddItem(rs->field(s(u"nom")).textOr());
    }
    rs->close();
}

void frmAssistant::CmbTitre_Click() {
    const QString titre = CmbTitre.Text();
    if (titre.isEmpty()) return;
    db::Database& regles = *app_.BaseRegles;
    auto rs = regles.openRecordset(s(u"select * from titre where nom=?"), {vb::Variant(titre)});
    if (rs->eof()) {
        rs->close();
        return;
    }
    const vb::Variant vecu = rs->field(s(u"vecu"));
    QString texte = s(u"Titre : ") + titre + Ligne + Ligne + s(u"Vécu : ") + vecu.textOr() + Ligne +
                    s(u"Grade : ") + rs->field(s(u"grade")).textOr() + Ligne + Ligne +
                    s(u"Les autres titres dans le vécu ") + vecu.textOr() + s(u".") + Ligne;
    rs->close();
    auto autres = regles.openRecordset(s(u"select * from titre where Vecu =? order by grade"),
                                       {vb::Variant(vecu.textOr())});
    for (; !autres->eof(); autres->moveNext())
        texte += s(u"Grade ") + autres->field(s(u"grade")).textOr() + s(u" : ") +
                 autres->field(s(u"nom")).textOr() + Ligne;
    autres->close();
    fldstrDescriptionPhysique.setText(texte);
}

QString frmAssistant::AjoutAlphabet(QString& langues, QString& alphabets) {
    auto rs = app_.BaseRegles->openRecordset(s(u"select * from Langue order by Langue"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString langue = rs->field(s(u"Langue")).textOr();
        const QString alphabet = rs->field(s(u"Alphabet")).textOr();
        if (langue.isEmpty() || alphabet.isEmpty()) continue;
        if (!langues.contains(langue, Qt::CaseInsensitive) ||
            alphabets.contains(alphabet, Qt::CaseInsensitive))
            continue;
        alphabets = alphabets.isEmpty() ? alphabet : alphabets + s(u", ") + alphabet;
    }
    rs->close();
    return alphabets;
}

} // namespace wizard
