#include "skills/ConstructionDons.h"

#include "platform/ui/Couleurs.h"
#include "platform/ui/Grille.h"
#include "records/LectureChamps.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/GrilleDon.h"

namespace skills {

namespace {
QString champ(const db::Recordset& rs, const char16_t* nom) {
    return records::texteOuVide(rs.field(QString::fromUtf16(nom)));
}
} // namespace

ConstructionDons::ConstructionDons(sheet::frmFichePerso& f)
    : fiche(f), grille(f.vsDon()), regles(*f.app().BaseRegles) {}

ConstructionDons::~ConstructionDons() {
    fermeBoucleNiveaux();
    if (Dons)
        Dons->close();
    grille.setRedraw(true);
}

void ConstructionDons::fermeBoucleNiveaux() {
    for (auto* rs : {&Niveaux, &ClasseProgression, &PersonnageDons})
        if (*rs) {
            (*rs)->close();
            rs->reset();
        }
}

bool ConstructionDons::trouveDon(const vb::Variant& nom) {
    if (nom.isNull())
        return false;
    Dons->seek(QStringLiteral("="), {nom});
    return !Dons->noMatch();
}

bool ConstructionDons::genreDon(const QString& genre) const {
    const vb::Variant g = Dons->field(QStringLiteral("Genre"));
    return !g.isNull() && g.toText() == genre;
}

QString OrigineNiveau(const QString& classe, const vb::Variant& niveau) {
    return classe + u' ' + records::texteOuVide(niveau).rightJustified(2, u' ');
}

void ConstructionDons::ajouteLigne(const QString& affiche, const QString& origine, const QString& parametre,
                                   const vb::Variant& ordre, const QString& etiquette, bool accordee,
                                   const QString& nomRegle) {
    using namespace coldon;
    const db::Recordset& d = *Dons;
    const QString nom = champ(d, u"Nom");
    const bool tare = records::booleenOuFaux(d.field(QStringLiteral("tare")));
    const bool pouvoir = records::booleenOuFaux(d.field(QStringLiteral("pouvoir")));
    const QStringList textes{affiche.isNull() ? nom : affiche,
                             origine,
                             champ(d, u"Explication"),
                             QString(),
                             parametre,
                             ui::texteCellule(ordre),
                             nomRegle.isNull() ? nom : nomRegle,
                             champ(d, u"Source"),
                             champ(d, u"Genre"),
                             champ(d, u"Type"),
                             champ(d, u"Caracteristique"),
                             champ(d, u"js"),
                             champ(d, u"Categorie"),
                             ui::texteCellule(vb::Variant(pouvoir)),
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
    const QString origine = OrigineNiveau(champ(*ClasseProgression, u"classe"),
                                          ClasseProgression->field(QStringLiteral("niveau")));
    ajouteLigne(QString(), origine, QString(), Niveaux->field(QStringLiteral("niv")), etiquette::classe(), true);
}

void ConstructionDons::ajouteLigneChoisie(const vb::Variant& libelle) {
    const QString nom = champ(*Dons, u"Nom");
    const QString choix = records::texteOuVide(libelle);
    // A choice stored as an empty text still shows its brackets; only Null means none.
    const QString affiche = libelle.isNull() ? nom : nom + QStringLiteral(" [") + choix + u']';
    const QString origine =
        OrigineNiveau(champ(*Niveaux, u"classe"), Niveaux->field(QStringLiteral("niveau")));
    ajouteLigne(affiche, origine, choix, Niveaux->field(QStringLiteral("niv")), etiquette::selectionne(),
                false);
}

void ConstructionDons::nomsAffiches() {
    // A rules database built before the column, or a test's own, has no French names to show.
    if (!regles.fieldExists(QStringLiteral("Dons"), QStringLiteral("NomAffiche")))
        return;
    for (int r = 1; r < grille.Rows(); ++r) {
        const QString cle = grille.TextMatrix(r, coldon::NomRegle);
        if (!trouveDon(vb::Variant(cle)))
            continue;
        const vb::Variant libelle = Dons->field(QStringLiteral("NomAffiche"));
        const QString nom = grille.TextMatrix(r, coldon::Nom);
        if (!libelle.isNull() && nom.startsWith(cle))
            grille.setTextMatrix(r, coldon::Nom, libelle.toText() + nom.mid(cle.size()));
    }
}

} // namespace skills
