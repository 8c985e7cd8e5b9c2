// "&Suivant": each page's checks in order, its copy into the character editor, and the class page's list
// of classes and options.
#include "wizard/frmAssistant.h"

#include "editor/ValeurColonne.h"
#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "records/LectureChamps.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/FicheServices.h"
#include "shell/NomsAffiches.h"
#include "wizard/CreationPersonnage.h"

#include <cmath>
#include <optional>
#include <tuple>

namespace wizard {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

double nombre(const ui::TextBox& t) {
    return vb::writtenNumber(t.Text());
}

[[noreturn]] void raceAbsente(const QString& race) {
    vb::raise(db::err::NoCurrentRecord, s(u"La race « ") + race + s(u" » est absente des règles."));
}

// The abilities as the ability page's messages name them, Force to Charisme.
const char16_t* const nomsCarac[6] = {u"de Force",       u"de Dextérité", u"de Constitution",
                                      u"d'Intelligence", u"de Sagesse",   u"de Charisme"};

// Emptying a box: no entry of it selected, and no text.
void vide(ui::ComboBox& c) {
    c.setListIndex(-1);
    if (c.Style != 2) c.setText(QString());
}
} // namespace

bool frmAssistant::refuse(const QString& message, int style, const QString& titre, ui::Control* focus) {
    app_.dialogues().MsgBox(message, style, titre);
    if (focus) focus->SetFocus();
    return false;
}

void frmAssistant::btnSuivant_Click() {
    switch (page_) {
    case page::Identite:
        if (!verifieIdentite()) return;
        copieIdentite();
        break;
    case page::Caracteristiques:
        if (!verifieScoresSaisis()) return;
        if (crochets.ValideCarac) crochets.ValideCarac();
        if (!verifieCaracteristiques()) return;
        if (crochets.DebutHistorique) crochets.DebutHistorique();
        break;
    case page::Physique:
        if (!verifiePhysique()) return;
        copiePhysique();
        break;
    case page::Classe:
        valideClasse();
        return;
    default:
        return;
    }
    if (page_ < SSTab1.Tabs() - 1) ++page_;
    montreFrame(page_);
}

bool frmAssistant::verifieIdentite() {
    const int style = ui::mb::Exclamation;
    const QString& titre = app_.TitreApplication;
    if (vb::trim(fldstrnom.Text()).isEmpty())
        return refuse(s(u"Saisie du nom du personnage obligatoire"), style, titre, &fldstrnom);
    // A stored character of that name, as the database compares names: saving would overwrite it.
    {
        auto rs = app_.BasePerso->openRecordset(s(u"select Nom from Personnage where Nom = ?"),
                                                {vb::Variant(fldstrnom.Text())});
        const bool existe = !rs->eof();
        rs->close();
        if (existe)
            return refuse(s(u"Un personnage de ce nom existe déjà : choisissez un autre nom"), style, titre,
                          &fldstrnom);
    }
    if (CmbRace.Text().isEmpty())
        return refuse(s(u"Saisie de la race du personnage obligatoire"), style, titre, &CmbRace);
    if (CmbAlignement.Text().isEmpty())
        return refuse(s(u"Saisie de l'alignement du personnage obligatoire"), style, titre, &CmbAlignement);
    if (CmbSexe.Text().isEmpty())
        return refuse(s(u"Saisie du sexe du personnage obligatoire"), style, titre, &CmbSexe);
    return true;
}

void frmAssistant::copieIdentite() {
    editor::frmGestPerso& ed = editeur();
    // An open sheet shows the new character at its next refresh; a closed one is not opened for this.
    if (auto* fiche = dynamic_cast<shell::FicheServices*>(fenetres_.trouve(s(u"frmFichePerso"))))
        fiche->setNomPerso(fldstrnom.Text());
    ed.fldstrnom.setText(fldstrnom.Text());
    shell::SelectionneCombo(ed.CmbRace, CmbRace.Text());
    shell::SelectionneCombo(ed.Cmbarchetype, CmbArchétype.Text());
    shell::SelectionneCombo(ed.CmbAlignement, CmbAlignement.Text());
    ed.fldstrSexe.setText(CmbSexe.Text());
    for (int i = 0; i < 4; ++i)
        shell::SelectionneCombo(ed.CmbProfession(i), CmbProfession(i).Text());
    for (int i = 0; i < 3; ++i)
        shell::SelectionneCombo(ed.CmbArtisanat(i), CmbArtisanat(i).Text());
    auto rs =
        app_.BaseRegles->openRecordset(s(u"select * from race where race=?"), {vb::Variant(CmbRace.Text())});
    const QString langues = rs->eof() ? QString() : rs->field(s(u"Langue")).textOr();
    rs->close();
    ed.fldstrLangueConnue.setText(langues);
    ed.fldstrAlphabet.setText(QString());
    QString texteLangues = ed.fldstrLangueConnue.Text(), alphabets = ed.fldstrAlphabet.Text();
    ed.fldstrAlphabet.setText(AjoutAlphabet(texteLangues, alphabets));
    ed.fldnTotalPo.setText(s(u"0"));
    ed.fldnTotalXP.setText(s(u"0"));
}

// Before the normalisation, which would read "abc" as 0 and "1e400" as 1 and write that over the typing.
// An empty box is left to it: it becomes 0, which the range check refuses.
bool frmAssistant::verifieScoresSaisis() {
    for (int a = 0; a < 6; ++a) {
        ui::TextBox& champ = champsCarac(a)(0);
        if (vb::trim(champ.Text()).isEmpty() || vb::typedNumber(champ.Text())) continue;
        return refuse(s(u"La valeur du score ") + s(nomsCarac[a]) +
                          s(u" doit être entrée en tant que valeur numérique"),
                      ui::mb::OKOnly, QString(), &champ);
    }
    return true;
}

bool frmAssistant::verifieCaracteristiques() {
    auto base = [&](int a) {
        const double v = nombre(champsCarac(a)(0));
        if (v >= 1 && v <= 30) return true;
        return refuse(s(u"La valeur du score ") + s(nomsCarac[a]) + s(u" doit étre comprise en 1 et 30"),
                      ui::mb::OKOnly, QString(), &champsCarac(a)(0));
    };
    for (int a : {0, 1, 2, 3})
        if (!base(a)) return false;
    if (nombre(fldnInt(1)) < 1)
        return refuse(s(u"La valeur du score modifié d'Intelligence doit étre supérieure à 0"),
                      ui::mb::OKOnly, QString(), &fldnInt(0));
    for (int a : {4, 5})
        if (!base(a)) return false;
    for (int a : {0, 1, 2, 4, 5})
        if (nombre(champsCarac(a)(1)) < 1)
            return refuse(s(u"La valeur du score modifié ") + s(nomsCarac[a]) +
                              s(u" doit étre supérieure à 1"),
                          ui::mb::OKOnly, QString(), &champsCarac(a)(0));
    // The page wrote the points left in the system's format.
    const double reste = NombreCaracteristiques(fldnPoints(2).Text());
    if (reste < 0) {
        QString enTrop = vb::trim(fldnPoints(2).Text());
        enTrop.remove(0, enTrop.indexOf(u'-') + 1);
        return refuse(s(u"Vous avez dépensé ") + enTrop + s(u" point(s) en trop."), ui::mb::OKOnly, QString(),
                      nullptr);
    }
    if (reste > 0)
        return refuse(s(u"Il vous reste ") + fldnPoints(2).Text() + s(u" point(s)."), ui::mb::OKOnly,
                      QString(), nullptr);
    return true;
}

bool frmAssistant::verifiePhysique() {
    const std::pair<ui::TextBox*, const char16_t*> nombres[] = {
        {&fldnTaille, u"La taille doit être entrée en tant que valeur numérique"},
        {&fldnPoids, u"Le poids doit être entré en tant que valeur numérique"},
        {&fldnBeaute, u"La beauté doit être entrée en tant que valeur numérique"},
        {&fldnAge, u"L'age doit être entré en tant que valeur numérique"}};
    for (const auto& [champ, message] : nombres) {
        // A character has a height and a weight: neither box may be left empty.
        if (vb::trim(champ->Text()).isEmpty() && (champ == &fldnTaille || champ == &fldnPoids))
            return refuse(champ == &fldnTaille ? s(u"Saisie de la taille obligatoire")
                                               : s(u"Saisie du poids obligatoire"),
                          ui::mb::Exclamation, Name(), champ);
        if (!champ->Text().isEmpty() && !vb::isNumericLocale(champ->Text()))
            return refuse(s(message), ui::mb::Exclamation, Name(), champ);
    }
    // The ranges the save applies, checked here rather than at the end of the creation; an age is never
    // negative, a height or a weight never below 1.
    const std::vector<db::FieldDef> colonnes = app_.BasePerso->fields(s(u"Personnage"));
    const std::tuple<ui::TextBox*, const char16_t*, const char16_t*> plages[] = {
        {&fldnTaille, u"taille", u"La taille"},
        {&fldnPoids, u"poids", u"Le poids"},
        {&fldnBeaute, u"Beaute", u"La beauté"},
        {&fldnAge, u"Age", u"L'age"}};
    for (const auto& [champ, colonne, libelle] : plages) {
        if (champ->Text().isEmpty()) continue;
        const db::FieldDef* def = nullptr;
        for (const db::FieldDef& d : colonnes)
            if (d.name.compare(s(colonne), Qt::CaseInsensitive) == 0) def = &d;
        std::optional<QString> raison;
        if (champ == &fldnBeaute) {
            if (def) raison = editor::RefusColonne(*def, vb::Variant(champ->Text()));
        } else {
            // The column's own upper limit: the heaviest races weigh over 100 000 kg.
            const auto bornes = def ? editor::BornesEntieres(*def) : std::nullopt;
            raison = editor::RefusPhysique(s(colonne), bornes ? bornes->second : 32767,
                                           vb::toNumberLocale(champ->Text()));
        }
        if (raison)
            return refuse(s(libelle) + QLatin1Char(' ') + *raison, ui::mb::Exclamation, Name(), champ);
    }
    return true;
}

void frmAssistant::copiePhysique() {
    editor::frmGestPerso& ed = editeur();
    ed.fldnTaille.setText(fldnTaille.Text());
    ed.fldnPoids.setText(fldnPoids.Text());
    ed.fldstrcheveux.setText(vb::trim(CmbCheveux.Text()));
    ed.fldstryeux.setText(vb::trim(CmbYeux.Text()));
    ed.fldnBeaute.setText(fldnBeaute.Text());
    ed.flddate.setText(vb::trim(fldstrDate.Text()));
    ed.fldnAge.setText(fldnAge.Text());
    ed.fldstrprofil.setText(vb::trim(CmbProfil.Text()));
    ed.fldstrtitre.setText(vb::trim(CmbTitre.Text()));
    ed.fldstrdieu.setText(vb::trim(CmbDieu.Text()));
}

void frmAssistant::valideClasse() {
    if (!fldnNiveau.Text().isEmpty() && !vb::isNumericLocale(fldnNiveau.Text())) {
        refuse(s(u"Le niveau doit être entré en tant que valeur numérique"), ui::mb::Exclamation, Name(),
               &fldnNiveau);
        return;
    }
    // Level rows are whole: a fraction would make one number of rows and open the dialog on another row.
    if (!fldnNiveau.Text().isEmpty()) {
        const double niveau = vb::toNumberLocale(fldnNiveau.Text());
        if (niveau != std::floor(niveau) || niveau > NiveauClasseMaximum) {
            refuse(s(u"Le niveau doit être un nombre entier de 1 à ") + QString::number(NiveauClasseMaximum),
                   ui::mb::Exclamation, Name(), &fldnNiveau);
            return;
        }
    }
    if (fldnNiveau.Text().isEmpty()) fldnNiveau.setText(s(u"1"));
    optionsClasseDansEditeur();
    auto rs =
        app_.BaseRegles->openRecordset(s(u"select * from race where race=?"), {vb::Variant(CmbRace.Text())});
    if (rs->eof()) raceAbsente(CmbRace.Text());
    const vb::Variant niveauxRaciaux = rs->field(s(u"Niveau"));
    rs->close();
    const bool sansNiveauxRaciaux = records::champVide(niveauxRaciaux);
    if (sansNiveauxRaciaux || !CmbClasse.Text().isEmpty())
        if (nombre(fldnNiveau) < 1) fldnNiveau.setText(s(u"1"));
    if (sansNiveauxRaciaux && CmbClasse.Text().isEmpty()) {
        refuse(s(u"Saisie d'une classe obligatoire"), ui::mb::OKOnly, QString(), &CmbClasse);
        return;
    }
    if (crochets.CreePersonnage) crochets.CreePersonnage();
}

bool frmAssistant::alignementPermis(const QString& alignements, const QString& alignement) {
    if (alignements.isEmpty() || alignements == s(u"Au choix.")) return true;
    // "Neutre" alone is one item of the list: the two-word alignments that contain it do not count.
    if (alignement.compare(s(u"Neutre"), Qt::CaseInsensitive) == 0) {
        for (QString item : alignements.split(u',')) {
            item = item.trimmed();
            if (item.endsWith(u'.')) item.chop(1);
            if (item.trimmed().compare(alignement, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    }
    return alignements.contains(alignement, Qt::CaseInsensitive);
}

// The base and NPC classes and the race's own class that the chosen alignment allows; a race with racial
// levels may take no class at all (an empty first entry, level 0).
void frmAssistant::construitListeClasses() {
    CmbClasse.Clear();
    for (ui::ComboBox* c : CmbChoix)
        c->setEnabled(false);
    fldnNiveau.setText(s(u"1"));
    auto race = app_.BaseRegles->openTable(s(u"Race"));
    race->setIndex(s(u"PrimaryKey"));
    race->seek(s(u"="), {vb::Variant(CmbRace.Text())});
    if (race->noMatch()) raceAbsente(CmbRace.Text());
    const vb::Variant niveau = race->field(s(u"Niveau"));
    const QString type = race->field(s(u"Type")).textOr();
    race->close();
    if (!records::champVide(niveau)) {
        CmbClasse.AddItem(QString());
        fldnNiveau.setText(s(u"0"));
    }
    auto rs =
        app_.BaseRegles->openRecordset(s(u"select classe,type,alignements from classe order by ") +
                                       shell::OrdreAffiche(*app_.BaseRegles, s(u"Classe"), s(u"Classe")));
    for (; !rs->eof(); rs->moveNext()) {
        const QString classe = rs->field(s(u"classe")).textOr();
        const QString genre = rs->field(s(u"type")).textOr();
        const bool prise = genre == s(u"Base") || genre == s(u"Pnj") || (!type.isEmpty() && classe == type);
        if (!prise || classe.isEmpty()) continue;
        if (alignementPermis(rs->field(s(u"alignements")).textOr(), CmbAlignement.Text()))
            CmbClasse.AddItem(classe);
    }
    rs->close();
    // The items stay the keys the wizard compares; the list shows the classes' French names.
    CmbClasse.setLibelles(shell::LibellesClasses(*app_.BaseRegles));
    CmbClasse.SetFocus();
}

// The options chosen on the class page go into the editor's boxes of that class; the other boxes are
// emptied, so an option of a class chosen before does not stay.
void frmAssistant::optionsClasseDansEditeur() {
    editor::frmGestPerso& ed = editeur();
    vide(ed.CmbWujen);
    vide(ed.CmbDragonTotem);
    const QString classe = CmbClasse.Text();
    for (int i = 0; i < 3; ++i) {
        vide(ed.cmbDomaine(i));
        vide(ed.CmbElu(i));
        vide(i == 0 ? ed.CmbEcoleSpecialisation : ed.CmbEcole_interdite(i - 1));
        if (i < 2) {
            vide(ed.CmbSorcier(i));
            vide(ed.CmbShugenja(i));
        }
        const QString choix = CmbChoix(i).Text();
        if (choix.isEmpty()) continue;
        ui::ComboBox* cible = nullptr;
        if (classe == s(u"Magicien"))
            cible = i == 0 ? &ed.CmbEcoleSpecialisation : &ed.CmbEcole_interdite(i - 1);
        else if (classe == s(u"Prêtre") || classe == s(u"Prêtre cloîtré"))
            cible = &ed.cmbDomaine(i);
        else if (classe == s(u"Elu divin"))
            cible = &ed.CmbElu(i);
        else if (classe == s(u"Sorcier") && i < 2)
            cible = &ed.CmbSorcier(i);
        else if (classe == s(u"Savant élémentaire") && i == 0)
            cible = &ed.CmbSorcier(0);
        else if (classe == s(u"Wujen") && i == 0)
            cible = &ed.CmbWujen;
        else if (classe == s(u"Dragon shaman") && i == 0)
            cible = &ed.CmbDragonTotem;
        else if (classe == s(u"Shugenja") && i < 2)
            cible = &ed.CmbShugenja(i);
        if (cible) cible->setText(choix);
    }
}

} // namespace wizard
