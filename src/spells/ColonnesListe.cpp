#include "spells/ColonnesListe.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "records/Dragons.h"
#include "records/InfoClasse.h"
#include "records/ProprietesSorts.h"
#include "sheet/frmFichePerso.h"
#include "shell/NomsAffiches.h"
#include "spells/ConstructionPage.h"

#include <array>

namespace spells {

namespace {

// The lists keep one empty element after their names.
void ajoute(std::vector<QString>& liste, int16_t& nombre, const QString& colonne) {
    liste.resize(std::size_t(nombre) + 2);
    liste[std::size_t(nombre)] = colonne;
    liste[std::size_t(nombre) + 1].clear();
    nombre = vb::add16(nombre, 1);
}

struct ListesDragon {
    const char16_t* couleur;
    std::initializer_list<const char16_t*> colonnes;
};

const std::array<ListesDragon, 7>& listesDragons() {
    static const std::array<ListesDragon, 7> l{{
        {u"rouge", {u"Feu", u"Chaos", u"Mal", u"Prêtre"}},
        {u"bleu", {u"Air", u"Loi", u"Mal", u"Prêtre"}},
        {u"cuivre", {u"Duperie", u"Chaos", u"Terre", u"Prêtre"}},
        {u"airain", {u"Connaissance", u"Chaos", u"Prêtre"}},
        {u"argent", {u"Air", u"Bien", u"Loi", u"Soleil", u"Prêtre"}},
        {u"bronze", {u"Eau", u"Faune", u"Loi", u"Prêtre"}},
        {u"or", {u"Bien", u"Chance", u"Loi", u"Prêtre"}},
    }};
    return l;
}

class Colonnes {
public:
    explicit Colonnes(ConstructionPage& p) : p_(p) {}
    void construit();

private:
    void annexe(const QString& c) { ajoute(p_.ColonnesAnnexes, p_.nbColonnesAnnexes, c); }
    void annexes(std::initializer_list<const char16_t*> l) {
        for (const char16_t* c : l)
            annexe(QString::fromUtf16(c));
    }
    void deClasse(const QString& c) { ajoute(p_.ColonnesClasse, p_.nbColonnesClasse, c); }
    void archiviste();
    void cameleon();

    ConstructionPage& p_;
};

void Colonnes::construit() {
    sheet::frmFichePerso& f = p_.f;
    const QString& R = p_.demandee;
    f.btnMontrer().setCaption(QStringLiteral("&Montrer tous les sorts de la classe ") +
                              shell::NomAfficheClasse(p_.BaseRegles, f.ClasseSortAffichee));
    p_.ColonneClasse.clear();
    p_.ColonnesAnnexes.assign(1, QString());
    p_.nbColonnesAnnexes = 0;
    // The class list fills this grid again.
    f.vsSortClasse(1).setRows(1);
    if (!p_.estLanceur(R)) return;

    if (!f.ClasseSortAffichee.isEmpty() && vb::writtenNumber(f.NiveauLanceur) > 20)
        deClasse(QStringLiteral("Epique"));
    // "Bon" opening the alignment is no good alignment ("Bon" alone is not one).
    if (f.InfoPerso.Alignement.indexOf(QStringLiteral("BON"), 0, Qt::CaseInsensitive) > 0 &&
        (R.toUpper() != QStringLiteral("ENSORCELEUR") || p_.listePrestige))
        deClasse(QStringLiteral("sanctifie"));
    p_.ColonneClasse = p_.listeSort(R);

    for (const LigneDon& d : p_.dons) {
        if (d.nom == QStringLiteral("Disciple profane"))
            annexe(d.parametre);
        else if (d.nom == QStringLiteral("Spell secret"))
            annexe(QStringLiteral("Ens/Mag"));
    }
    if (records::NiveauClasse(f.InfoPerso, QStringLiteral("Dragon")) != 0) {
        const QString couleur = records::CouleurDragon(f.InfoRace.Race);
        for (const ListesDragon& l : listesDragons())
            if (couleur == QString::fromUtf16(l.couleur)) annexes(l.colonnes);
    }
    if (f.InfoPerso.Race == QStringLiteral("Couatl") && R == QStringLiteral("Ensorceleur"))
        annexes({u"Bien", u"Air", u"Loi", u"Prêtre"});
    if (R == QStringLiteral("Archiviste")) archiviste();
    if (R == QStringLiteral("Caméléon")) cameleon();
    if (R == QStringLiteral("Accord sublime")) annexe(QStringLiteral("Barde"));
    if (R == QStringLiteral("Prêtre cloîtré")) annexes({u"Cloîtré", u"Connaissance"});
    if (R == QStringLiteral("Shugenja")) deClasse(f.InfoPerso.OrdreShugenja);
}

// Every divine list, and every column from "Air" up to the epic spells.
void Colonnes::archiviste() {
    bool dedans = false;
    for (const db::FieldDef& champ : p_.BaseRegles.fields(QStringLiteral("sort"))) {
        const QString& n = champ.name;
        if (!dedans && n == QStringLiteral("Air"))
            dedans = true;
        else if (dedans && n == QStringLiteral("Epique"))
            dedans = false;
        if (dedans || records::TypeMagieClasse(n) == QStringLiteral("Divin")) annexe(n);
    }
}

void Colonnes::cameleon() {
    for (const db::FieldDef& champ : p_.BaseRegles.fields(QStringLiteral("sort")))
        if (records::TypeMagieClasse(champ.name) == QStringLiteral("Profane")) annexe(champ.name);
}

} // namespace

void colonnesListe(ConstructionPage& p) {
    Colonnes(p).construit();
}

int16_t TestSpecialisationDomaine(sheet::frmFichePerso& f, db::Database& regles, const QString& ecole,
                                  const QString& domaines) {
    int16_t resultat = 0;
    const QString& specialite = f.InfoPerso.EcoleSpecialisation;
    if (!specialite.isEmpty() && ecole.contains(specialite, Qt::CaseInsensitive)) resultat = 1;
    // The domain by its key, or by the French name a text edited by hand may give it.
    ui::LibellesPartages noms;
    const auto cite = [&](const QString& d) {
        if (domaines.contains(d + u' ', Qt::CaseInsensitive)) return true;
        if (!noms) noms = shell::LibellesDomaines(regles);
        const std::optional<QString> nom = noms->libelle(d);
        return nom && domaines.contains(*nom + u' ', Qt::CaseInsensitive);
    };
    for (int k = 1; k <= 4; ++k) {
        const QString& d = f.InfoPerso.Domaine(k);
        if (!d.isEmpty() && cite(d)) {
            resultat = int16_t(resultat + 2);
            break;
        }
    }
    return resultat;
}

} // namespace spells
