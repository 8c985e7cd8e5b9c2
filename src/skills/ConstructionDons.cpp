#include "skills/ConstructionDons.h"

#include "platform/ui/Couleurs.h"
#include "platform/ui/Grille.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"
#include "skills/GrilleDon.h"

namespace skills {

ConstructionDons::ConstructionDons(sheet::frmFichePerso& f)
    : fiche(f), grille(f.vsDon()), regles(*f.app().BaseRegles) {}

ConstructionDons::~ConstructionDons() {
    fermeBoucleNiveaux();
    grille.setRedraw(true);
}

void ConstructionDons::fermeBoucleNiveaux() {
    if (Niveaux) {
        Niveaux->close();
        Niveaux.reset();
    }
}

bool ConstructionDons::trouveDon(const vb::Variant& nom) {
    don = dons->trouve(nom);
    return don != nullptr;
}

bool ConstructionDons::trouveProgression(const vb::Variant& classe, const vb::Variant& niveau) {
    progression = progressions->cherche(regles, classe, niveau);
    return progression != nullptr;
}

void ConstructionDons::ouvreRegles() {
    dons = tableDons(regles);
    progressions = records::tableProgressions(regles);
    colonnesProgression[0] = progressions->colonne(QStringLiteral("classe"));
    colonnesProgression[1] = progressions->colonne(QStringLiteral("niveau"));
    for (int n = 1; n <= 6; ++n)
        colonnesProgression[std::size_t(n + 1)] =
            progressions->colonne(QStringLiteral("DON_") + QString::number(n));
}

const vb::Variant& ConstructionDons::donProgression(int n) const {
    return progression->champ(colonnesProgression[std::size_t(n + 1)]);
}

bool ConstructionDons::genreDon(const QString& genre) const {
    const vb::Variant& g = don->champ(DonGenre);
    return !g.isNull() && g.toText() == genre;
}

QString OrigineNiveau(const QString& classe, const vb::Variant& niveau) {
    return classe + u' ' + records::texteOuVide(niveau).rightJustified(2, u' ');
}

void ConstructionDons::ajouteLigne(const QString& affiche, const QString& origine, const QString& parametre,
                                   const vb::Variant& ordre, const QString& etiquette, bool accordee,
                                   const QString& nomRegle) {
    using namespace coldon;
    const DonRegle& d = *don;
    const QString nom = d.texte(DonNom);
    const bool tare = d.booleen(DonTare);
    const bool pouvoir = d.booleen(DonPouvoir);
    const QStringList textes{affiche.isNull() ? nom : affiche,
                             origine,
                             d.texte(DonExplication),
                             QString(),
                             parametre,
                             vb::writtenText(ordre),
                             nomRegle.isNull() ? nom : nomRegle,
                             d.texte(DonSource),
                             d.texte(DonGenre),
                             d.texte(DonType),
                             d.texte(DonCaracteristique),
                             d.texte(DonJs),
                             d.texte(DonCategorie),
                             vb::writtenText(vb::Variant(pouvoir)),
                             etiquette};
    ecritLigne(textes, tare, accordee);
}

void ConstructionDons::ecritLigne(const QStringList& textes, bool tare, bool accordee) {
    using namespace coldon;
    grille.setRows(ligne + 1);
    for (int c = 0; c < Nombre; ++c)
        grille.setTextMatrix(ligne, c, textes.value(c));
    grille.setCell(ui::flex::cpForeColor, ligne, Nom,
                   vb::Variant(int32_t(tare ? ui::couleur::Rouge : ui::couleur::Noir)));
    if (accordee) {
        grille.setCell(ui::flex::cpForeColor, ligne, Origine, vb::Variant(int32_t(ui::couleur::Vert)));
        grille.setCell(ui::flex::cpFontBold, ligne, Origine, vb::Variant(true));
    }
    ++ligne;
}

void ConstructionDons::ajouteLigneClasse() {
    const QString origine = OrigineNiveau(progression->champ(colonnesProgression[0]).textOr(),
                                          progression->champ(colonnesProgression[1]));
    ajouteLigne(QString(), origine, QString(), Niveaux->field(QStringLiteral("niv")), etiquette::classe(), true);
    // Wings or darkvision are racial traits of some races; a class that grants them makes them its feature.
    changeGenre(QStringLiteral("Capacité raciale"), QStringLiteral("Capacité de classe"));
}

void ConstructionDons::changeGenre(const QString& avant, const QString& apres) {
    if (grille.TextMatrix(ligne - 1, coldon::Genre) == avant)
        grille.setTextMatrix(ligne - 1, coldon::Genre, apres);
}

void ConstructionDons::ajouteLigneChoisie(const vb::Variant& libelle) {
    const QString nom = don->texte(DonNom);
    const QString choix = records::texteOuVide(libelle);
    // A choice stored as an empty text still shows its brackets; only Null means none. A chosen domain,
    // energy or sworn enemy shows its French name; the parameter keeps the key the rules compare.
    const QString affiche =
        libelle.isNull() ? nom
                         : nom + QStringLiteral(" [") + shell::LibellesChoix(regles)->affiche(choix) + u']';
    const QString origine = OrigineNiveau(Niveaux->field(QStringLiteral("classe")).textOr(),
                                          Niveaux->field(QStringLiteral("niveau")));
    ajouteLigne(affiche, origine, choix, Niveaux->field(QStringLiteral("niv")), etiquette::selectionne(),
                false);
}

void ConstructionDons::nomsAffiches() {
    const ui::LibellesPartages libelles = shell::LibellesDons(regles);
    for (int r = 1; r < grille.Rows(); ++r) {
        const QString cle = grille.TextMatrix(r, coldon::NomRegle);
        const std::optional<QString> libelle = libelles->libelle(cle);
        const QString nom = grille.TextMatrix(r, coldon::Nom);
        if (libelle && nom.startsWith(cle))
            grille.setTextMatrix(r, coldon::Nom, *libelle + nom.mid(cle.size()));
    }
}

} // namespace skills
