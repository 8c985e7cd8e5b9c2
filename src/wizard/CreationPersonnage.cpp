#include "wizard/CreationPersonnage.h"

#include "editor/DeVie.h"
#include "editor/DonsCompServices.h"
#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/AidesRegles.h"
#include "records/InfoClasse.h"
#include "records/LectureChamps.h"
#include "records/PlacesCorps.h"
#include "shell/Application.h"
#include "shell/FicheServices.h"
#include "shell/frmAcceder.h"
#include "wizard/frmAssistant.h"

#include <algorithm>
#include <cmath>

namespace wizard {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A gap in the rules the creation cannot go past, reported with what is missing.
[[noreturn]] void manque(const QString& quoi) {
    vb::raise(db::err::NoCurrentRecord, quoi);
}

struct LigneRace {
    vb::Variant niveau; // racial levels, empty for none
    QString type;       // the creature type, the name of the racial class
};

LigneRace litRace(db::Database& regles, const QString& race) {
    auto rs = regles.openRecordset(s(u"select * from race where race=?"), {vb::Variant(race)});
    if (rs->eof()) manque(s(u"La race « ") + race + s(u" » est absente des règles."));
    LigneRace l{rs->field(s(u"Niveau")), rs->field(s(u"Type")).textOr()};
    rs->close();
    return l;
}

// The hit die of a class; a class without row or without hit die stops the creation.
int deDeVie(db::Database& regles, const QString& classe) {
    auto rs = regles.openRecordset(s(u"select PointDeVie from classe where classe=?"), {vb::Variant(classe)});
    const vb::Variant pv = rs->eof() ? vb::Variant::null() : rs->field(0);
    rs->close();
    if (records::champVide(pv))
        manque(s(u"La classe « ") + classe + s(u" » n'a pas de dé de vie dans les règles."));
    return int(pv.valueOr());
}

int jetDe(shell::Application& app, int faces) {
    return int(std::floor(faces * app.rnd().next())) + 1;
}

void nouvelleLigne(ui::Grille& g, int ligne, int niveau, const QString& classe, int pv) {
    if (g.Rows() <= ligne) g.setRows(ligne + 1);
    g.setTextMatrix(ligne, 0, QString::number(niveau));
    g.setTextMatrix(ligne, 1, classe);
    g.setTextMatrix(ligne, 2, QString::number(pv));
}

// The editor's save, then the refresh of the character list and of the sheet when they are open.
bool enregistre(shell::Fenetres& fenetres, editor::frmGestPerso& ed) {
    if (!ed.Enregistre()) return false;
    if (auto* liste = fenetres.trouve<shell::frmAcceder>(s(u"frmAcceder"))) liste->RempPerso();
    if (auto* fiche = dynamic_cast<shell::FicheServices*>(fenetres.trouve(s(u"frmFichePerso"))))
        fiche->RetrouveFiche();
    return true;
}

// The level-up dialog on a row of the level grid, given its parameters as the editor gives them, so that
// it never works with those of a previous opening.
void dialogueNiveau(shell::Fenetres& fenetres, editor::frmGestPerso& ed, int ligne, bool modeAssistant) {
    ed.vsHistoPerso.setRow(ligne);
    ed.vsHistoPerso.setCol(9);
    const QString nom = s(u"frmDonsComp");
    if (!fenetres.disponible(nom)) return;
    shell::Fenetre& dialogue = fenetres.charge(nom);
    auto* entrees = dynamic_cast<editor::DonsCompServices*>(&dialogue);
    if (!entrees) return;
    const double niveau = vb::writtenNumber(ed.vsHistoPerso.TextMatrix(ligne, 0));
    entrees->setEntrees(vb::roundToInteger(niveau), int16_t(ligne), modeAssistant ? int16_t(-1) : int16_t(0));
    dialogue.Show(true);
}

// The starting items of a race or template, numbered 0 to 25 with gaps allowed, after the rows already
// in the grid. An item missing from the catalogue is left out and its name added to `absents`: stopping
// there would leave the level-up dialogs' answers unsaved and the wizard unable to finish.
void equipementDeDepart(db::Database& regles, editor::frmGestPerso& ed, const QString& table,
                        const QString& nom, bool avecPlace, int& n, QStringList& absents) {
    auto objets = regles.openTable(s(u"Objets"));
    objets->setIndex(s(u"PrimaryKey"));
    auto rs = regles.openTable(table);
    rs->setIndex(s(u"index"));
    for (int k = 0; k <= 25; ++k) {
        rs->seek(s(u"="), {vb::Variant(nom), vb::Variant(int16_t(k))});
        if (rs->noMatch()) continue;
        const QString objet = rs->field(s(u"objet")).textOr();
        objets->seek(s(u"="), {vb::Variant(objet)});
        if (objets->noMatch()) {
            absents << objet;
            continue;
        }
        ++n;
        ui::Grille& g = ed.vsEquip;
        g.setRows(n + 1);
        g.setTextMatrix(n, 0, objet);
        g.setTextMatrix(n, 1, objets->field(s(u"GroupeObjet")).textOr());
        // A number outside the sheet's body slots is no slot: the item is carried.
        const int place = avecPlace ? records::PlaceCorps(rs->field(s(u"Emplacement"))) : -1;
        g.setTextMatrix(n, 2, place >= 0 ? QString::number(place) : QString());
        g.setTextMatrix(n, 4, s(u"Oui"));
        g.setTextMatrix(n, 5, s(u"1"));
    }
    rs->close();
    objets->close();
}

} // namespace

void DebutHistorique(shell::Application& app, frmAssistant& a, editor::frmGestPerso& ed) {
    db::Database& regles = *app.BaseRegles;
    ed.vsEquip.setRows(1);
    ui::Grille& g = ed.vsHistoPerso;
    g.setRows(1);
    g.setRows(2);
    for (int c = 0; c < 6; ++c)
        g.setTextMatrix(1, 3 + c, vb::Variant(vb::writtenNumber(a.champsCarac(c)(0).Text())));
    const QString race = a.CmbRace.Text(), archetype = a.CmbArchétype.Text();
    const LigneRace r = litRace(regles, race);
    if (records::champVide(r.niveau)) return;
    const int n = int(r.niveau.valueOr());
    int d = deDeVie(regles, r.type);
    if (records::EstArchetypeMortVivant(archetype))
        d = 12;
    else if (records::EstDemiDragon(archetype))
        d = records::Minimum(vb::Variant(int32_t(d + 2)), vb::Variant(int32_t(12)));
    else if (archetype == s(u"Demi-fée"))
        d = 6;
    const bool sansDons = archetype == s(u"Zombi") || archetype == s(u"Squelette");
    auto dons = regles.openTable(s(u"RaceDons"));
    dons->setIndex(s(u"index"));
    auto donRacial = [&](int k) {
        dons->seek(s(u"="), {vb::Variant(race), vb::Variant(int16_t(k))});
        if (dons->noMatch() || sansDons) return;
        g.setTextMatrix(k, 11, dons->field(s(u"Don")).textOr());
        g.setTextMatrix(k, 21, dons->field(s(u"Libelle")).textOr());
    };
    nouvelleLigne(g, 1, 1, r.type, d);
    donRacial(1);
    const int lignes = archetype == s(u"Zombi")
                           ? records::Minimum(vb::Variant(int32_t(20)), vb::Variant(int32_t(2 * n)))
                           : n;
    for (int k = 2; k <= lignes; ++k) {
        nouvelleLigne(g, k, k, r.type, jetDe(app, d));
        donRacial(k);
    }
    dons->close();
}

void CreePersonnage(shell::Application& app, shell::Fenetres& fenetres, frmAssistant& a,
                    editor::frmGestPerso& ed) {
    db::Database& regles = *app.BaseRegles;
    ui::Grille& g = ed.vsHistoPerso;
    const QString race = a.CmbRace.Text(), archetype = a.CmbArchétype.Text(), classe = a.CmbClasse.Text();
    const QString nom = a.fldstrnom.Text();
    const LigneRace r = litRace(regles, race);
    const bool niveauxRaciaux = !records::champVide(r.niveau);
    const int n = niveauxRaciaux ? int(r.niveau.valueOr()) : 0;
    const int lignesRaciales = !niveauxRaciaux ? 0 : archetype == s(u"Zombi") ? std::min(20, 2 * n) : n;
    const double niveau = classe.isEmpty() ? 0 : vb::toNumberLocale(a.fldnNiveau.Text());
    const int niveauxClasse = classe.isEmpty() ? 0 : vb::roundToInteger(niveau);

    // Rows of an earlier pass through this page (a stopped creation) go: the class or level may have changed.
    g.setRows(std::max(lignesRaciales, 1) + 1);
    if (!classe.isEmpty()) {
        // The template's rule as the editor's save checks it: a half-fey's own creature class rolls a d6,
        // so a roll of the class's plain die could be refused by the save.
        const int d = editor::DeVieArchetype(int16_t(deDeVie(regles, classe)), classe, archetype);
        if (!niveauxRaciaux) {
            // The first level of the character has the whole die.
            nouvelleLigne(g, 1, 1, classe, d);
            for (int k = 2; k <= niveauxClasse; ++k)
                nouvelleLigne(g, k, k, classe, jetDe(app, d));
        } else {
            for (int k = 1; k <= niveauxClasse; ++k)
                nouvelleLigne(g, lignesRaciales + k, classe == r.type ? lignesRaciales + k : k, classe,
                              jetDe(app, d));
        }
    }

    a.Hide();
    // Until the end the wizard comes back on screen if the creation stops.
    struct Retour {
        frmAssistant& a;
        bool fini = false;
        ~Retour() {
            if (!fini) a.Show(false);
        }
    } retour{a};
    if (!enregistre(fenetres, ed)) {
        app.dialogues().MsgBox(
            s(u"La création du personnage est interrompue : il n'a pas pu être enregistré."),
            ui::mb::OKOnly | ui::mb::Exclamation, a.Name());
        return;
    }
    const QString prefixe = s(u"Répartissez les points de compétence de ") + nom + s(u", ");
    if (niveauxRaciaux) {
        app.dialogues().MsgBox(prefixe + a.CmbRace.TexteAffiche() + s(u" avec ") +
                               QString::number(lignesRaciales) + s(u" dés de vie."));
        dialogueNiveau(fenetres, ed, lignesRaciales, true);
    }
    if (!classe.isEmpty()) {
        app.dialogues().MsgBox(prefixe + a.CmbClasse.TexteAffiche() + s(u" de niveau ") +
                               a.fldnNiveau.Text() + s(u"."));
        dialogueNiveau(fenetres, ed,
                       niveauxRaciaux ? lignesRaciales + niveauxClasse : int(std::floor(niveau)), false);
    }
    int objets = 0;
    QStringList absents;
    equipementDeDepart(regles, ed, s(u"Raceequipement"), race, true, objets, absents);
    if (!archetype.isEmpty())
        equipementDeDepart(regles, ed, s(u"ArchetypeEquipement"), archetype, false, objets, absents);
    if (!absents.isEmpty()) {
        absents.removeDuplicates();
        app.dialogues().MsgBox(s(u"Objet(s) de départ absent(s) du catalogue des objets, non ajouté(s) à "
                                 u"l'équipement : ") +
                                   absents.join(s(u", ")),
                               ui::mb::OKOnly | ui::mb::Exclamation, a.Name());
    }
    enregistre(fenetres, ed);
    ed.ChkDonsAPrendre.setValue(1);
    retour.fini = true;
    a.Unload();
}

} // namespace wizard
