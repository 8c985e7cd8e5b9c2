#include "equipment/TablesObjets.h"

#include "records/Retenue.h"
#include "rules/ClassesArmes.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace equipment {

namespace {

// An item as RetrouveObjet loaded it: found or not, its values, and the entries it added to the list.
struct ObjetLu {
    bool trouve = false;
    rules::InfoObjet objet;
    rules::ListeBonus entrees; // without the spare element
};

// A catalogue item loaded bare (no entries) or complete (active, or a weapon carried without a slot). The
// bare load is the complete one without its entries and its two property sums.
struct ObjetMemo {
    std::optional<ObjetLu> nu, complet;
};

using LigneLue = std::vector<std::pair<QString, vb::Variant>>; // a line's fields

void ajouteEntrees(rules::ListeBonus& liste, const rules::ListeBonus& entrees, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const rules::Bonus& b = entrees[i];
        rules::AjouteBonus(liste, b.Valeur, b.Categorie, b.Cible, b.TypeBonus);
        rules::Bonus& ajoutee = liste[liste.size() - 2];
        ajoutee.GroupeSource = b.GroupeSource;
        ajoutee.ObjetSource = b.ObjetSource;
    }
}

} // namespace

// What the sheet recomputed last read of its character's lines and items, while the database is unchanged.
struct ObjetsLus {
    std::optional<std::vector<rules::LigneEquipement>> lignes;
    QHash<QString, ObjetMemo> objets;
    // Every line of the character, read at once: the first line of each position, as the index gives it.
    bool lignesLues = false;
    QHash<int16_t, LigneLue> lignesParPos;
};

// The loads that read the catalogue alone, never the character (all but the complete loads of ammunition,
// whose entries go to the character's launchers): kept across recomputations while the characters database
// holds the same content.
struct ObjetsCatalogue {
    QHash<QString, ObjetMemo> objets;
};

namespace {

// The sheet, its character's key and name: what is kept of the items is that sheet's character's.
using Personnage = std::tuple<const sheet::frmFichePerso*, QString, QString>;

records::Retenue<ObjetsLus, Personnage>& memoire() {
    static records::Retenue<ObjetsLus, Personnage> m;
    return m;
}

records::Retenue<ObjetsCatalogue>& catalogue() {
    static records::Retenue<ObjetsCatalogue> c;
    return c;
}

constexpr qsizetype TailleCatalogue = 512; // bounds the copy; more items than a character carries

} // namespace

void TablesObjets::oublie() {
    memoire().oublie();
}

TablesObjets::~TablesObjets() {
    for (auto* t : {&equipement_, &objets_, &proprietes_})
        if (*t) (*t)->close();
}

void TablesObjets::ouvre() {
    db::Database& base = *f_.app().BasePerso;
    equipement_ = base.openTable(QStringLiteral("Equipement"));
    equipement_->setIndex(QStringLiteral("index"));
    objets_ = base.openTable(QStringLiteral("objets"));
    objets_->setIndex(QStringLiteral("PrimaryKey"));
    proprietes_ = base.openTable(QStringLiteral("ObjetsPropriete"));
    proprietes_->setIndex(QStringLiteral("index1"));
}

ObjetsLus& TablesObjets::lus() {
    if (lus_) return *lus_;
    db::Database& base = *f_.app().BasePerso;
    lus_ = memoire().pour(base, Personnage{&f_, f_.NomPerso, f_.InfoPerso.Nom}, [] { return ObjetsLus{}; });
    catalogue_ = catalogue().pour(base, [] { return ObjetsCatalogue{}; });
    return *lus_;
}

void TablesObjets::litLignes(ObjetsLus& m) {
    if (!equipement_) ouvre(); // the tables and their indexes, as the seeks would need them
    // A position matches as the seek's key would: a stored number equal to it.
    auto rs = f_.app().BasePerso->openRecordset(
        QStringLiteral("SELECT CASE WHEN typeof(Pos) IN ('integer', 'real') THEN Pos END, * "
                       "FROM Equipement WHERE personnage = ? ORDER BY Pos, rowid"),
        {vb::Variant(f_.NomPerso)});
    const int n = rs->fieldCount();
    for (; !rs->eof(); rs->moveNext()) {
        const vb::Variant cle = rs->field(0);
        if (cle.isNull()) continue;
        const double d = cle.toDouble();
        if (d != std::trunc(d) || d < -32768 || d > 32767) continue;
        const auto pos = int16_t(d);
        if (m.lignesParPos.contains(pos)) continue;
        LigneLue l;
        for (int i = 1; i < n; ++i)
            l.emplace_back(rs->fieldName(i), rs->field(i));
        m.lignesParPos.insert(pos, std::move(l));
    }
    rs->close();
    m.lignesLues = true;
}

bool TablesObjets::ligne(int16_t pos, QString& nom) {
    ObjetsLus& m = lus();
    derniere_ = pos;
    if (!m.lignesLues) litLignes(m);
    if (!m.lignesParPos.contains(pos)) return false;
    nom = champ(QStringLiteral("NomObjet")).textOr();
    return true;
}

vb::Variant TablesObjets::champ(const QString& nom) {
    const ObjetsLus& m = lus();
    const auto it = m.lignesParPos.constFind(derniere_);
    if (it != m.lignesParPos.constEnd())
        for (const auto& [n, v] : *it)
            if (n.compare(nom, Qt::CaseInsensitive) == 0) return v;
    // No such line or field: the table answers as it would have.
    if (!equipement_) ouvre();
    equipement_->seek(QStringLiteral("="), {vb::Variant(f_.NomPerso), vb::Variant(derniere_)});
    return equipement_->field(nom);
}

bool TablesObjets::charge(const QString& nom, rules::InfoObjet& objet, bool actif, bool nonPlace) {
    ObjetsLus& m = lus();
    auto sert = [&](const ObjetLu& l, bool complet) {
        objet = l.objet;
        if (complet) {
            ajouteEntrees(f_.Bonus, l.entrees, l.entrees.size());
        } else {
            objet.RejetMortsVivantsAccru = 0;
            objet.BonusInitiative = 0;
        }
        return l.trouve;
    };
    {
        ObjetMemo& memo = m.objets[nom];
        if (!memo.nu && !memo.complet)
            if (const auto it = catalogue_->objets.constFind(nom); it != catalogue_->objets.constEnd())
                memo = *it;
        const ObjetLu* connu = memo.complet ? &*memo.complet : memo.nu ? &*memo.nu : nullptr;
        std::optional<bool> complet;
        if (actif)
            complet = true;
        else if (!nonPlace)
            complet = false;
        else if (connu) // complete for a weapon only
            complet = connu->trouve && rules::EstArme(connu->objet.GroupeObjet);
        if (complet == true && memo.complet) return sert(*memo.complet, true);
        if (complet == false && connu) return sert(*connu, false);
    }
    if (!objets_) ouvre();
    if (!m.lignes) m.lignes = rules::LignesEquipement(*f_.app().BasePerso, f_.InfoPerso.Nom);
    ObjetLu l;
    rules::ListeBonus liste = rules::nouvelleListeBonus();
    try {
        l.trouve = rules::RetrouveObjet(*objets_, *proprietes_, nom, l.objet, liste, actif ? -1 : 0,
                                        *m.lignes, nonPlace ? -1 : 0) != 0;
    } catch (...) {
        // The entries added before the failure stay, as they would have.
        ajouteEntrees(f_.Bonus, liste, liste.size() - 1);
        throw;
    }
    liste.pop_back();
    l.entrees = std::move(liste);
    const bool complet = l.trouve && (actif || (nonPlace && rules::EstArme(l.objet.GroupeObjet)));
    const bool trouve = l.trouve;
    ObjetMemo& memo = m.objets[nom];
    if (!trouve) memo.complet = l;
    (complet ? memo.complet : memo.nu) = std::move(l);
    const ObjetLu& lu = complet ? *memo.complet : *memo.nu;
    if (!complet || rules::TypeMunition(lu.objet.GroupeObjet) == 0) {
        ObjetsCatalogue& c = *catalogue_;
        if (c.objets.size() >= TailleCatalogue) c.objets.clear();
        ObjetMemo& garde = c.objets[nom];
        (complet ? garde.complet : garde.nu) = lu;
        if (!trouve) garde.complet = lu;
    }
    return sert(lu, complet);
}

bool TablesObjets::retrouve(int16_t pos, rules::InfoObjet& objet, bool actif) {
    QString nom;
    return ligne(pos, nom) && charge(nom, objet, actif);
}

} // namespace equipment
