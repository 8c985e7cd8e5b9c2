// The special abilities the open character may switch on now, from its feats, its class counters, the
// animal races its forms allow and the rules table CapaciteSort.
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "records/InfoClasse.h"
#include "records/LectureChamps.h"
#include "records/Retenue.h"
#include "rules/ClassesArmes.h"
#include "sheet/FormeAnimale.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"
#include "skills/ExistInCapacite.h"
#include "skills/ExistInDonPerso.h"
#include "skills/GrilleDon.h"

#include <optional>
#include <vector>

namespace sheet {

namespace {

using namespace skills::colcap;

class Offre {
public:
    explicit Offre(frmFichePerso& f) : f_(f), liste_(f.vsCapaciteListe()), actives_(f.vsCapacitePerso()) {}

    bool active(const QString& nom, bool parCle) {
        return skills::ExistInCapacite(nom, actives_, f_.InfoPerso.Nom, parCle);
    }
    // Appends a row of ten cells (columns 0 to 9); hidden rows are the further effects of an ability.
    void ajoute(const std::array<QString, NombreListe>& cellules, bool cachee = false) {
        const int r = liste_.Rows();
        liste_.setRows(r + 1);
        for (int c = 0; c < NombreListe; ++c)
            liste_.setTextMatrix(r, c, cellules[std::size_t(c)]);
        if (cachee)
            liste_.setRowHidden(r, true);
    }
    QString niveau() const { return QString::number(f_.InfoPerso.NiveauTotal); }

    void dons();
    void formes();
    void rageFrenesie();
    void capacitesSort();

private:
    bool qualifie(const QString& nom);
    // Offers a row of CapaciteSort unless it is active or not for this character; lit() reads its fields.
    template <typename Lecture>
    void capacite(const QString& nom, const Lecture& lit);

    frmFichePerso& f_;
    ui::Grille &liste_, &actives_;
};

void Offre::dons() {
    struct DonCapacite {
        const char16_t *don, *cle, *categorie, *sousCategorie, *type, *mode;
        bool attaque; // the value shown is the base attack, else the Charisma modifier
    };
    static const DonCapacite table[] = {
        {u"Attaque en puissance", u"Attaque en puissance", u"", u"", u"", u"1", true},
        {u"Bouclier divin", u"Bouclier divin", u"Bonus Classe Armure", u"Bouclier", u"Divin", u"1", false},
        // The key keeps its trailing blank: a CapaciteSort effect "Puissance divine" is another ability.
        {u"Puissance divine", u"Puissance divine ", u"Bonus Dommage", u"Toutes armes", u"Divin", u"2", false},
    };
    ui::Grille& g = f_.vsDon();
    for (int r = 0; r < g.Rows(); ++r) {
        const QString nom = g.TextMatrix(r, skills::coldon::NomRegle).trimmed();
        for (const DonCapacite& d : table) {
            if (nom != QStringView(d.don))
                continue;
            const QString cle = QString::fromUtf16(d.cle);
            if (active(cle, true))
                continue;
            const QString valeur = d.attaque ? f_.fldstrAttaqueBase().Text() : f_.FldnBonusCha().Text();
            ajoute({cle, QStringLiteral("Don"), niveau(), QString::fromUtf16(d.categorie),
                    QString::fromUtf16(d.sousCategorie), QString::fromUtf16(d.type), valeur, cle, QString(),
                    QString::fromUtf16(d.mode)});
        }
    }
}

void Offre::formes() {
    const rules::ModifDons& m = f_.ModifDons;
    if (m.DVFormeAnimale == 0)
        return;
    auto rs = f_.app().BaseRegles->openRecordset(QStringLiteral("select Niveau,Type,taille,RACE from race order by race"));
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant niv = rs->field(QStringLiteral("Niveau")), type = rs->field(QStringLiteral("Type")),
                          taille = rs->field(QStringLiteral("taille"));
        if (niv.isNull() || type.isNull() || taille.isNull())
            continue;
        const QString t = type.toText();
        if (niv.toDouble() > m.DVFormeAnimale)
            continue;
        if (t != QStringLiteral("Animal") && !m.TypesFormeAnimale.contains(t, Qt::CaseInsensitive))
            continue;
        if (!m.TypesFormeAnimale.contains(taille.toText(), Qt::CaseInsensitive) ||
            active(cleFormeAnimale(), true))
            continue;
        const QString race = records::texteOuVide(rs->field(QStringLiteral("RACE")));
        ajoute({cleFormeAnimale() + u'[' + race + u']', QStringLiteral("Capacité de classe"), niveau(),
                QStringLiteral("Transformation"), QString(), QString(), QStringLiteral("0"), cleFormeAnimale(), race,
                QStringLiteral("1")});
    }
    rs->close();
}

void Offre::rageFrenesie() {
    const rules::ModifDons& m = f_.ModifDons;
    for (const auto& [nombre, cle] : {std::pair{m.NbRage, u"Rage de barbare"}, std::pair{m.NbFrenesie, u"Frénésie"}}) {
        const QString c = QString::fromUtf16(cle);
        if (nombre != 0 && !active(c, true))
            ajoute({c, QStringLiteral("Capacité de classe"), niveau(), QString(), QString(), QString(),
                    QStringLiteral("0"), c, QString(), QStringLiteral("1")});
    }
}

bool Offre::qualifie(const QString& nom) {
    if (nom == QStringLiteral("Croissance animale") || nom == QStringLiteral("Faveur de la nature") ||
        nom == QStringLiteral("Avatar de la nature"))
        return records::NiveauClasse(f_.InfoPerso, QStringLiteral("Animal")) > 0;
    if (nom == QStringLiteral("Frappe profane"))
        return skills::ExistInDonPerso(nom, f_.vsDon());
    if (nom == QStringLiteral("Danse tournante"))
        return f_.ModifDons.NbDanseTournante != 0;
    if (nom == QStringLiteral("Châtiment du mal"))
        return f_.ModifDons.NbChatimentMal != 0;
    return true;
}

// A row of CapaciteSort as the offer reads it.
struct LigneCapacite {
    QString nom, genre, categorie, type;
    vb::Variant sousCategorie, index, lie;
};

// The rows of CapaciteSort, kept while the rules database keeps its mark: the list is offered again at every
// recomputation. None when the table lacks a field the offer reads: the table is then read as it always was,
// failing at the row that needs the field.
std::shared_ptr<const std::optional<std::vector<LigneCapacite>>> capacitesRegles(db::Database& regles) {
    static records::Retenue<std::optional<std::vector<LigneCapacite>>> cache;
    return cache.pour(regles, [&]() -> std::optional<std::vector<LigneCapacite>> {
        QStringList champs;
        for (const db::FieldDef& d : regles.fields(QStringLiteral("CapaciteSort")))
            champs << d.name;
        for (const char16_t* c : {u"Nom", u"Genre", u"Categorie", u"SousCategorie", u"Type", u"Index", u"liearme"})
            if (!champs.contains(QString::fromUtf16(c), Qt::CaseInsensitive)) return std::nullopt;
        std::vector<LigneCapacite> lignes;
        auto rs = regles.openTable(QStringLiteral("CapaciteSort"));
        for (; !rs->eof(); rs->moveNext())
            lignes.push_back({records::texteOuVide(rs->field(QStringLiteral("Nom"))),
                              records::texteOuVide(rs->field(QStringLiteral("Genre"))),
                              records::texteOuVide(rs->field(QStringLiteral("Categorie"))),
                              records::texteOuVide(rs->field(QStringLiteral("Type"))),
                              rs->field(QStringLiteral("SousCategorie")), rs->field(QStringLiteral("Index")),
                              rs->field(QStringLiteral("liearme"))});
        rs->close();
        return lignes;
    });
}

void Offre::capacitesSort() {
    db::Database& regles = *f_.app().BaseRegles;
    if (const auto lignes = capacitesRegles(regles); *lignes) {
        for (const LigneCapacite& l : **lignes)
            capacite(l.nom, [&l] { return l; });
        return;
    }
    auto rs = regles.openTable(QStringLiteral("CapaciteSort"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString nom = records::texteOuVide(rs->field(QStringLiteral("Nom")));
        capacite(nom, [&] {
            return LigneCapacite{nom,
                                 records::texteOuVide(rs->field(QStringLiteral("Genre"))),
                                 records::texteOuVide(rs->field(QStringLiteral("Categorie"))),
                                 records::texteOuVide(rs->field(QStringLiteral("Type"))),
                                 rs->field(QStringLiteral("SousCategorie")),
                                 rs->field(QStringLiteral("Index")),
                                 rs->field(QStringLiteral("liearme"))};
        });
    }
    rs->close();
}

template <typename Lecture>
void Offre::capacite(const QString& nom, const Lecture& lit) {
    if (!qualifie(nom) || active(nom, false))
        return;
    const LigneCapacite l = lit();
    const QString& genre = l.genre;
    const QString& categorie = l.categorie;
    const vb::Variant& sousCategorie = l.sousCategorie;
    const QString& type = l.type;
    const QString mode = records::texteOuVide(l.index);
    const bool cachee = !l.index.isNull() && l.index.toDouble() > 1;
    if (!l.lie.isNull() && !l.lie.toBool()) {
        ajoute({nom, genre, niveau(), categorie, records::texteOuVide(sousCategorie), type, QString(), nom,
                QString(), mode},
               cachee);
        return;
    }
    // Bound to a weapon: once per attack line whose weapon fits the ability.
    ui::Grille& equip = f_.vsEquip();
    for (int r = 1; r < equip.Rows(); ++r) {
        const QString arme = equip.TextMatrix(r, 20);
        if (!rules::EstArme(arme))
            continue;
        const QString ligne = equip.TextMatrix(r, 0);
        const QString affiche = nom + u'[' + ligne + u']';
        if (active(affiche, false))
            continue;
        const bool naturelle = rules::EstArmeNaturelle(arme);
        const bool convient = sousCategorie.isNull() ? !naturelle
                                                     : sousCategorie.toText() == QStringLiteral("Naturelle") && naturelle;
        if (!convient)
            continue;
        const QString cible = categorie == QStringLiteral("Bonus Don") ? records::texteOuVide(sousCategorie) : ligne;
        ajoute({affiche, genre, niveau(), categorie, cible, type, QString(), nom, ligne, mode}, cachee);
    }
}

} // namespace

void frmFichePerso::ListeCapacite() {
    ui::Grille& liste = vsCapaciteListe();
    ui::Grille& actives = vsCapacitePerso();
    // The names keep the keys the rules compare; they show the French names of the misspelt ones.
    const ui::LibellesPartages libelles = shell::LibellesCapacites(*app().BaseRegles);
    for (ui::Grille* g : {&liste, &actives}) {
        for (int c = Cle; c <= Mode; ++c)
            g->setColHidden(c, true);
        g->setColLibelles(0, libelles);
    }
    liste.setRows(1);
    Offre offre(*this);
    offre.dons();
    offre.formes();
    offre.rageFrenesie();
    offre.capacitesSort();
    skills::TrieCapacites(actives);
    skills::TrieCapacites(liste);
}

} // namespace sheet
