// The magic-property tree of the item catalogue: categories, their branches grown on demand, and the
// rows the chosen nodes give.
#include "catalogue/frmGestobj.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "rules/ClassesArmes.h"
#include "shell/Application.h"

namespace catalogue {

namespace {

const QString kK1 = QStringLiteral("K1_"), kK2 = QStringLiteral("K2_"), kK3 = QStringLiteral("K3_"),
              kK4 = QStringLiteral("K4_");

QStringList textes(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r.push_back(QString::fromUtf16(t));
    return r;
}

const QStringList& categories() {
    static const QStringList l = textes({u"Bonus Caracteristique",
                                         u"Bonus Classe Armure",
                                         u"Bonus Attaque",
                                         u"Bonus Don",
                                         u"Bonus Dommage",
                                         u"Bonus Jet Sauvegarde",
                                         u"Bonus Competence",
                                         u"Bonus Déplacement",
                                         u"Résistance à la magie",
                                         u"Résistance au feu",
                                         u"Résistance au froid",
                                         u"Résistance à l'électricité",
                                         u"Résistance à l'acide",
                                         u"Résistance au son",
                                         u"Résistance aux dégats",
                                         u"Arc de Puissance",
                                         u"Bonus d'archerie (Aptitude)",
                                         u"Bonus jet d'attaque (Aptitude)",
                                         u"Bonus arme naturelle (altération)",
                                         u"Rejet des morts vivants accru",
                                         u"Bonus sorts",
                                         u"Bonus à l'initiative",
                                         u"Lancer un sort"});
    return l;
}

const QStringList& caracteristiques() {
    static const QStringList l =
        textes({u"Force", u"Dextérité", u"Constitution", u"Intelligence", u"Sagesse", u"Charisme"});
    return l;
}

} // namespace

ui::Node& frmGestobj::ajouteNoeud(ui::Node* parent, const QString& marqueur, const QString& nom,
                                  const QString& texte) {
    LignePropriete parties = parent ? partiesNoeud_[parent] : LignePropriete{};
    if (marqueur == kK1)
        parties.categorie = nom;
    else if (marqueur == kK2)
        parties.cible = nom;
    else if (marqueur == kK3)
        parties.typeBonus = nom;
    else
        parties.valeur = nom;
    const QString cle = parent ? parent->Key() + u'_' + marqueur + nom : marqueur + nom;
    ui::Node& n = parent ? Tree1.Add(parent->Key(), ui::tvw::Child, cle, texte) : Tree1.Add(cle, texte);
    partiesNoeud_[&n] = parties;
    return n;
}

void frmGestobj::rempTree() {
    Tree1.Clear();
    partiesNoeud_.clear();
    for (const QString& c : categories())
        ajouteNoeud(nullptr, kK1, c, ui::affiche(typesBonus_, c));
}

void frmGestobj::brancheValeurs(ui::Node& parent, int n) {
    for (int i = 1; i <= n; ++i)
        ajouteNoeud(&parent, kK4, QString::number(i), QStringLiteral("+") + QString::number(i));
}

std::vector<ui::Node*> frmGestobj::brancheListe(ui::Node& parent, const QString& marqueur,
                                                const QStringList& noms, bool plus) {
    std::vector<ui::Node*> r;
    for (const QString& nom : noms)
        r.push_back(&ajouteNoeud(&parent, marqueur, nom,
                                 (plus ? QStringLiteral("+") : QString()) + ui::affiche(typesBonus_, nom)));
    return r;
}

QStringList frmGestobj::lisNoms(const QString& requete) {
    QStringList noms;
    auto rs = app_.BaseRegles->openRecordset(requete);
    for (; !rs->eof(); rs->moveNext())
        noms.push_back(rs->field(0).textOr());
    rs->close();
    return noms;
}

std::vector<ui::Node*> frmGestobj::brancheTable(ui::Node& parent, const QString& requete, bool plus) {
    // A name the tree cannot hold (empty, or a key already used, case ignored) is left out.
    std::vector<ui::Node*> r;
    for (const QString& nom : lisNoms(requete))
        if (!nom.isEmpty() && !Tree1.trouve(parent.Key() + u'_' + kK2 + nom))
            r.push_back(&ajouteNoeud(&parent, kK2, nom, plus ? QStringLiteral("+") + nom : nom));
    return r;
}

void frmGestobj::brancheCategorie(ui::Node& categorie) {
    // The node may show a French name: the branches follow its key.
    const QString c = partiesNoeud_[&categorie].categorie;
    auto est = [&](const char16_t* nom) { return c == QString::fromUtf16(nom); };
    if (est(u"Bonus Caracteristique")) {
        for (ui::Node* cible : brancheListe(categorie, kK2, caracteristiques(), false))
            for (ui::Node* type : brancheListe(*cible, kK3, textes({u"Alteration", u"Divin"}), true))
                brancheValeurs(*type, 10);
    } else if (est(u"Bonus Classe Armure")) {
        for (ui::Node* cible :
             brancheListe(categorie, kK2,
                          textes({u"Alteration Armure", u"Alteration Bouclier", u"Naturelle", u"Parade",
                                  u"Esquive", u"Force Armure", u"Force Bouclier", u"Intuition", u"Chance",
                                  u"Alteration Naturelle", u"CA Divers"}),
                          false))
            brancheValeurs(*cible, 20);
    } else if (est(u"Bonus Attaque")) {
        brancheValeurs(categorie, 30);
    } else if (est(u"Bonus Don")) {
        const QStringList ecoles = textes({u"Invocation", u"Nécromancie", u"Illusion", u"Divination",
                                           u"Transmutation", u"Abjuration", u"Enchantement", u"Evocation"});
        const QStringList avecEcoles = textes({u"Ecole renforcée", u"Ecole supérieure",
                                               u"Tatouage focalisateur", u"Ecole interdite supplémentaire"});
        QStringList niveaux;
        for (int i = 0; i <= 9; ++i)
            niveaux.push_back(QString::number(i));
        for (ui::Node* don :
             brancheTable(categorie, QStringLiteral("select Nom from dons order by nom"), false)) {
            if (avecEcoles.contains(don->Text()))
                brancheListe(*don, kK3, ecoles, false);
            else if (vb::equalsNoCase(don->Text(), QStringLiteral("Emplacement de sort supplémentaire")))
                brancheListe(*don, kK3, niveaux, false);
        }
    } else if (est(u"Bonus Dommage")) {
        const QStringList physiques = textes({u"Piquant", u"Tranchant", u"Contondant"});
        const QStringList des = textes({u"1d6", u"2d6", u"3d6", u"4d6", u"1d10"});
        const QStringList drains = textes({u"-1", u"-2", u"-3", u"-4", u"-5", u"-1d6", u"-2d6"});
        for (ui::Node* cible :
             brancheListe(categorie, kK2,
                          textes({u"Piquant", u"Tranchant", u"Contondant", u"Sonique", u"Froid", u"Feu",
                                  u"Electricité", u"Acide", u"Divin", u"Anarchique", u"Axiomatique", u"Impie",
                                  u"Sainte", u"Tueuse", u"Précision mortelle", u"Sanglante", u"Poison"}),
                          false)) {
            if (physiques.contains(cible->Text()))
                brancheValeurs(*cible, 30);
            else if (cible->Text() == QStringLiteral("Sanglante"))
                for (ui::Node* type : brancheListe(*cible, kK3, caracteristiques(), false))
                    brancheListe(*type, kK4, drains, false);
            else
                brancheListe(*cible, kK4, des, false);
        }
    } else if (est(u"Bonus Jet Sauvegarde")) {
        for (ui::Node* cible :
             brancheListe(categorie, kK2, textes({u"Vigueur", u"Réflexe", u"Volonté"}), false))
            for (ui::Node* type : brancheListe(
                     *cible, kK3,
                     textes({u"Résistance", u"Famillier", u"Divin", u"Aptitude", u"Chance", u"Intuition"}),
                     true))
                brancheValeurs(*type, 10);
    } else if (est(u"Bonus Competence")) {
        brancheTable(categorie, QStringLiteral("select nom from competence order by nom"), false);
    } else if (est(u"Bonus Déplacement")) {
        for (ui::Node* cible : brancheListe(categorie, kK2, textes({u"Terre", u"Air", u"Eau"}), false))
            for (ui::Node* type : brancheListe(*cible, kK3, textes({u"Alteration", u"Aptitude"}), true))
                brancheValeurs(*type, 20);
    } else if (c.startsWith(QStringLiteral("Résistance ")) && !est(u"Résistance aux dégats")) {
        brancheValeurs(categorie, 50);
    } else if (est(u"Résistance aux dégats")) {
        for (ui::Node* cible :
             brancheTable(categorie, QStringLiteral("select nom from Resistance order by nom"), true))
            brancheValeurs(*cible, 30);
    } else if (est(u"Arc de Puissance")) {
        brancheValeurs(categorie, 20);
    } else if (est(u"Bonus d'archerie (Aptitude)") || est(u"Bonus jet d'attaque (Aptitude)") ||
               est(u"Bonus arme naturelle (altération)")) {
        const bool naturelle = est(u"Bonus arme naturelle (altération)");
        for (ui::Node* cible :
             brancheListe(categorie, kK2, textes({u"Bonus Attaque", u"Bonus Dommage"}), false))
            for (ui::Node* type :
                 brancheListe(*cible, kK3,
                              {naturelle ? QStringLiteral("Alteration") : QStringLiteral("Aptitude")}, true))
                brancheValeurs(*type, naturelle ? 7 : 3);
    } else if (est(u"Rejet des morts vivants accru") || est(u"Bonus à l'initiative")) {
        brancheValeurs(categorie, 10);
    } else if (est(u"Bonus sorts")) {
        for (ui::Node* cible :
             brancheListe(categorie, kK2,
                          textes({u"Premiers arcanes", u"Deuxièmes arcanes", u"Troisièmes arcanes",
                                  u"Quatrièmes arcanes", u"Cinquièmes arcanes", u"Sixièmes arcanes",
                                  u"Septièmes arcanes", u"Huitièmes arcanes", u"Neuvièmes arcanes"}),
                          false))
            for (int x : {2, 3})
                ajouteNoeud(cible, kK4, QString::number(x), QStringLiteral("x ") + QString::number(x));
    } else if (est(u"Lancer un sort")) {
        brancheTable(categorie, QStringLiteral("select nom from sort order by nom"), false);
    }
}

void frmGestobj::Tree1_NodeClick(ui::Node& noeud) {
    if (noeud.Children() > 0) return; // nothing is built twice
    if (!noeud.Parent() && categories().contains(partiesNoeud_[&noeud].categorie)) {
        brancheCategorie(noeud);
        return;
    }
    if (!noeud.FullPath().contains(Tree1.PathSeparator) || !noeud.Parent()) return;
    // A category node is read by its key, whatever name it shows.
    const ui::Node* pere = noeud.Parent();
    const QString parent = pere->Parent() ? pere->Text() : partiesNoeud_[pere].categorie;
    if (parent == QStringLiteral("Lancer un sort")) {
        for (const char16_t* type : {u"Charges", u"Par Jour", u"Par semaine", u"Par mois"}) {
            ui::Node& t = ajouteNoeud(&noeud, kK3, QString::fromUtf16(type), QString::fromUtf16(type));
            brancheListe(t, kK4, textes({u"1", u"2", u"3", u"4", u"5"}), false);
        }
        brancheListe(noeud, kK3, textes({u"Illimité", u"Permanent"}), false);
    } else if (parent == QStringLiteral("Bonus Competence")) {
        for (ui::Node* type :
             brancheListe(noeud, kK3, textes({u"Aptitude", u"Famillier", u"Chance", u"Circonstances"}), true))
            brancheValeurs(*type, 30);
    }
}

void frmGestobj::btnAjout_Click() {
    ui::Node* noeud = Tree1.SelectedItem();
    if (!noeud) return;
    auto it = partiesNoeud_.find(noeud);
    if (it == partiesNoeud_.end()) return;
    LignePropriete ligne = it->second;
    if (!ligne.valeur.isEmpty() && vb::storedNumber(ligne.valeur) > 0) ligne.valeur.prepend(u'+');
    // A category alone names no property: its target or value is still to be chosen.
    if (ligne.categorie.isEmpty() || (ligne.cible.isEmpty() && ligne.typeBonus.isEmpty() && ligne.valeur.isEmpty()))
        return;
    if (ligne.categorie == QStringLiteral("Bonus Attaque") ||
        ligne.categorie == QStringLiteral("Bonus Dommage")) {
        // Attack and damage bonuses belong to weapons and ammunition only.
        const QString groupe = CmbGroupe.Text();
        if (!rules::EstArme(groupe) && rules::TypeMunition(groupe) == 0) return;
    }
    ajouteLigne(vsPropri, ligne, typesBonus_);
    Modification();
}

void frmGestobj::btnEnlever_Click() {
    for (int r = 0; r < vsPropri.Rows(); ++r)
        if (vsPropri.IsSelected(r)) {
            vsPropri.RemoveItem(r);
            Modification();
            return;
        }
}

} // namespace catalogue
