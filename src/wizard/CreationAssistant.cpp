// Creating the character from the wizard's answers: the level history in the editor's grid, the level-up
// dialogs, the starting equipment and the editor's two saves. The wizard writes no table itself.
#include "wizard/CreationAssistant.h"

#include "editor/DeVie.h"
#include "editor/DonsCompServices.h"
#include "editor/frmGestPerso.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "records/PlacesCorps.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/FicheServices.h"
#include "shell/frmAcceder.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wizard {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
const QString kModule = QStringLiteral("frmAssistant");
constexpr int kDernierObjet = 25; // starting items are numbered 0 to 25, with gaps

struct LigneRace {
    bool trouvee = false;
    int niveaux = 0; // racial hit dice, 0 for a race without them
    QString type;    // the creature type, which names the race's own class
};

LigneRace litRace(db::Database& regles, const QString& race) {
    LigneRace l;
    auto rs = regles.openRecordset(s(u"select * from race where race=?"), {vb::Variant(race)});
    if (!rs->eof()) {
        l.trouvee = true;
        const QString n = rs->field(s(u"Niveau")).textOr().trimmed();
        if (!n.isEmpty()) l.niveaux = int(std::clamp(vb::leadingNumber(n), 0.0, 32767.0));
        l.type = rs->field(s(u"Type")).textOr();
    }
    rs->close();
    return l;
}

// Rows of racial levels: a zombie has twice its race's hit dice, up to 20.
int lignesRaciales(const LigneRace& race, const QString& archetype) {
    return archetype == s(u"Zombi") ? std::min(20, 2 * race.niveaux) : race.niveaux;
}

// The die of a class as the editor's save checks it (the template's rule included), so that the save never
// refuses a roll of the wizard; nothing when the class is not in the rules.
std::optional<int> deVie(db::Database& regles, const QString& classe, const QString& archetype) {
    auto rs = regles.openRecordset(s(u"select PointDeVie from classe where classe=?"), {vb::Variant(classe)});
    std::optional<int> de;
    if (!rs->eof() && !rs->field(0).isNull())
        de = editor::DeVieArchetype(rs->field(0).toInteger(), classe, archetype);
    rs->close();
    if (de && *de < 1) de.reset();
    return de;
}

int jet(shell::Application& app, int de) {
    return int(vb::intFloor(app.rnd().next() * de)) + 1;
}

void message(shell::Application& app, const QString& texte, int style = ui::mb::OKOnly,
             const QString& titre = QString()) {
    app.dialogues().MsgBox(texte, style, titre);
}

// Appends a row to a grid; its number.
int ajouteLigne(ui::Grille& g) {
    g.setRows(g.Rows() + 1);
    return g.Rows() - 1;
}

void ecritNiveau(ui::Grille& g, int ligne, int niveau, const QString& classe, int pv) {
    g.setTextMatrix(ligne, 0, QString::number(niveau));
    g.setTextMatrix(ligne, 1, classe);
    g.setTextMatrix(ligne, 2, QString::number(pv));
}

// The editor's save, then the windows that show characters, each only when loaded.
bool enregistre(shell::Fenetres& fenetres, editor::frmGestPerso& editeur) {
    if (!editeur.Enregistre()) return false;
    if (auto* liste = fenetres.trouve<shell::frmAcceder>(s(u"frmAcceder"))) liste->RempPerso();
    if (auto* fiche = dynamic_cast<shell::FicheServices*>(fenetres.trouve(s(u"frmFichePerso"))))
        fiche->RetrouveFiche();
    return true;
}

// The level-up dialog on one row of the level grid, modal, with the class level and row it needs as the
// editor gives them.
void ouvreDonsComp(shell::Fenetres& fenetres, editor::frmGestPerso& editeur, int ligne, bool racial) {
    ui::Grille& g = editeur.vsHistoPerso;
    g.setCol(9);
    g.setRow(ligne);
    const QString nom = s(u"frmDonsComp");
    if (!fenetres.disponible(nom)) return;
    shell::Fenetre& dialogue = fenetres.charge(nom);
    if (auto* entrees = dynamic_cast<editor::DonsCompServices*>(&dialogue))
        entrees->setEntrees(vb::roundToInteger(vb::leadingNumber(g.TextMatrix(ligne, 0))), int16_t(ligne),
                            racial ? int16_t(-1) : int16_t(0));
    dialogue.Show(true);
}

// The starting items of a race or template; the items missing from the catalogue are listed in `absents`.
void ajouteEquipement(db::Database& regles, ui::Grille& vsEquip, const QString& table, const QString& nom,
                      bool avecPlace, QStringList& absents) {
    auto depart = regles.openTable(table);
    depart->setIndex(s(u"index"));
    auto objets = regles.openTable(s(u"Objets"));
    objets->setIndex(s(u"PrimaryKey"));
    for (int k = 0; k <= kDernierObjet; ++k) {
        depart->seek(s(u"="), {vb::Variant(nom), vb::Variant(int16_t(k))});
        if (depart->noMatch()) continue;
        const QString objet = depart->field(s(u"objet")).textOr();
        objets->seek(s(u"="), {vb::Variant(objet)});
        // An item the catalogue lacks could not be shown or valued on the sheet: it is named, not added.
        if (objets->noMatch()) {
            absents << objet;
            continue;
        }
        const int r = ajouteLigne(vsEquip);
        vsEquip.setTextMatrix(r, 0, objet);
        vsEquip.setTextMatrix(r, 1, objets->field(s(u"GroupeObjet")).textOr());
        // A slot the sheet does not have leaves the item carried.
        const int place = avecPlace ? records::PlaceCorps(depart->field(s(u"Emplacement"))) : -1;
        vsEquip.setTextMatrix(r, 2, place >= 0 ? QString::number(place) : QString());
        vsEquip.setTextMatrix(r, 4, s(u"Oui"));
        vsEquip.setTextMatrix(r, 5, s(u"1"));
    }
    objets->close();
    depart->close();
}

QString texteRepartition(const QString& nom, const QString& qui, const QString& fin) {
    return s(u"Répartissez les points de compétence de ") + nom + s(u", ") + qui + fin;
}

} // namespace

NiveauDemande VerifieNiveau(const QString& texte) {
    if (texte.trimmed().isEmpty()) return {1, QString()};
    if (!vb::isNumericLocale(texte)) return {0, s(u"Le niveau doit être entré en tant que valeur numérique")};
    const double x = vb::toNumberLocale(texte);
    if (x < 1) return {1, QString()};
    if (x > NiveauClasseMaximum || std::floor(x) != x)
        return {0, s(u"Le niveau doit être un nombre entier compris entre 1 et ") +
                       QString::number(NiveauClasseMaximum)};
    return {int(x), QString()};
}

bool DemarreHistorique(shell::Application& app, editor::frmGestPerso& editeur, const EntreesCreation& e) {
    bool fini = false;
    shell::rapporteErreurs(app, s(u"DemarreHistorique"), kModule, [&] {
        db::Database& regles = *app.BaseRegles;
        ui::Grille& g = editeur.vsHistoPerso;
        editeur.vsEquip.setRows(1);
        g.setRows(1);
        g.setRows(2);
        for (int c = 0; c < 6; ++c)
            g.setTextMatrix(1, 3 + c, QString::number(vb::leadingNumber(e.scores[std::size_t(c)])));

        const LigneRace race = litRace(regles, e.race);
        if (race.niveaux == 0) {
            fini = true;
            return;
        }
        const std::optional<int> de = deVie(regles, race.type, e.archetype);
        if (!de) {
            message(app,
                    s(u"La classe '") + race.type + s(u"' de la race '") + e.race +
                        s(u"' est absente des règles : ses niveaux raciaux ne peuvent être créés."),
                    ui::mb::OKOnly | ui::mb::Exclamation, kModule);
            return;
        }
        // Undead templates bring no racial feat.
        const bool avecDons = e.archetype != s(u"Zombi") && e.archetype != s(u"Squelette");
        auto dons = regles.openTable(s(u"RaceDons"));
        dons->setIndex(s(u"index"));
        const int R = lignesRaciales(race, e.archetype);
        for (int k = 1; k <= R; ++k) {
            const int ligne = k == 1 ? 1 : ajouteLigne(g);
            // The first level has the die's maximum.
            ecritNiveau(g, ligne, k, race.type, k == 1 ? *de : jet(app, *de));
            if (!avecDons) continue;
            dons->seek(s(u"="), {vb::Variant(e.race), vb::Variant(int16_t(k))});
            if (dons->noMatch()) continue;
            g.setTextMatrix(ligne, 11, dons->field(s(u"Don")).textOr());
            g.setTextMatrix(ligne, 21, dons->field(s(u"Libelle")).textOr());
        }
        dons->close();
        fini = true;
    });
    return fini;
}

ResultatCreation CreePersonnage(shell::Application& app, shell::Fenetres& fenetres,
                                editor::frmGestPerso& editeur, const EntreesCreation& e) {
    ResultatCreation resultat = ResultatCreation::Interrompue;
    bool cache = false;
    const auto montre = [&](bool visible) {
        if (e.montreAssistant) e.montreAssistant(visible);
        cache = !visible;
    };
    shell::rapporteErreurs(app, s(u"CreePersonnage"), kModule, [&] {
        db::Database& regles = *app.BaseRegles;
        ui::Grille& g = editeur.vsHistoPerso;

        // ---- the answers, checked before anything changes
        const LigneRace race = litRace(regles, e.race);
        if (!race.trouvee) {
            message(app, s(u"La race '") + e.race + s(u"' est absente des règles"),
                    ui::mb::OKOnly | ui::mb::Exclamation, kModule);
            resultat = ResultatCreation::Refusee;
            return;
        }
        const bool avecClasse = !e.classe.isEmpty();
        if (race.niveaux == 0 && !avecClasse) {
            message(app, s(u"Saisie d'une classe obligatoire"));
            resultat = ResultatCreation::Refusee;
            return;
        }
        int L = 0;
        std::optional<int> de;
        if (avecClasse) {
            const NiveauDemande n = VerifieNiveau(e.niveau);
            if (!n.refus.isEmpty()) {
                message(app, n.refus, ui::mb::OKOnly | ui::mb::Exclamation, kModule);
                resultat = ResultatCreation::Refusee;
                return;
            }
            L = n.niveau;
            de = deVie(regles, e.classe, e.archetype);
            if (!de) {
                message(app, s(u"La classe '") + e.classe + s(u"' est absente des règles"),
                        ui::mb::OKOnly | ui::mb::Exclamation, kModule);
                resultat = ResultatCreation::Refusee;
                return;
            }
        }

        // ---- the class levels, after the racial ones (a pass back through this page starts them again)
        const int R = race.niveaux == 0 ? 0 : lignesRaciales(race, e.archetype);
        if (race.niveaux == 0) {
            // The character's first level is a class level: the die's maximum.
            g.setRows(2);
            ecritNiveau(g, 1, 1, e.classe, *de);
            for (int k = 2; k <= L; ++k)
                ecritNiveau(g, ajouteLigne(g), k, e.classe, jet(app, *de));
        } else if (avecClasse) {
            g.setRows(R + 1);
            // The race's own class goes on counting from its racial levels.
            const bool propre = e.classe == race.type;
            for (int k = 1; k <= L; ++k)
                ecritNiveau(g, ajouteLigne(g), propre ? R + k : k, e.classe, jet(app, *de));
        }

        montre(false);
        if (!enregistre(fenetres, editeur)) {
            message(app, s(u"La création du personnage est interrompue : il n'a pas pu être enregistré."),
                    ui::mb::OKOnly | ui::mb::Exclamation, kModule);
            return;
        }
        if (race.niveaux > 0) {
            message(app,
                    texteRepartition(e.nom, e.race, s(u" avec ") + QString::number(R) + s(u" dés de vie.")));
            ouvreDonsComp(fenetres, editeur, R, true);
        }
        if (avecClasse) {
            message(app, texteRepartition(e.nom, e.classe, s(u" de niveau ") + QString::number(L) + s(u".")));
            ouvreDonsComp(fenetres, editeur, R + L, false);
        }

        // ---- starting equipment, then the second save
        QStringList absents;
        ajouteEquipement(regles, editeur.vsEquip, s(u"Raceequipement"), e.race, true, absents);
        if (!e.archetype.isEmpty())
            ajouteEquipement(regles, editeur.vsEquip, s(u"ArchetypeEquipement"), e.archetype, false, absents);
        if (!absents.isEmpty()) {
            absents.removeDuplicates();
            message(
                app,
                s(u"Objet(s) de départ absent(s) de la liste des objets, non ajouté(s) à l'équipement : ") +
                    absents.join(s(u", ")),
                ui::mb::OKOnly | ui::mb::Exclamation, kModule);
        }
        // A failed second save leaves the dialogs' answers and the items in the editor, which said why.
        enregistre(fenetres, editeur);
        editeur.ChkDonsAPrendre.setValue(1);
        resultat = ResultatCreation::Terminee;
    });
    // Stopped on the way: the wizard comes back.
    if (resultat != ResultatCreation::Terminee && cache) montre(true);
    return resultat;
}

} // namespace wizard
