// Weapon and item feats: rows appended at the grid's end, after every other source is listed.
#include "platform/ui/Grille.h"
#include "records/LectureChamps.h"
#include "rules/ClassesArmes.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "skills/ConstructionDons.h"
#include "skills/GrilleDon.h"

#include <algorithm>
#include <iterator>

namespace skills {

namespace {

using namespace coldon;

const char16_t* const ArmesPolyvalence[] = {
    u"Arme de prédilection", u"Spécialisation martiale",     u"Arme de prédilection supérieure",
    u"Science du critique",  u"Arme de prédilection épique", u"Spécialisation martiale supérieure"};

const char16_t* const DonsGroupeObjet[] = {u"Coup martial sanctifié",
                                           u"Rechargement rapide",
                                           u"Arme de prédilection",
                                           u"Science du critique",
                                           u"Spécialisation martiale",
                                           u"Arme de prédilection supérieure",
                                           u"Spécialisation martiale supérieure",
                                           u"Arme naturelle supérieure",
                                           u"Arme de maîtrise",
                                           u"Arme de prédilection épique"};

const char16_t* const DonsTypeBonus[] = {u"Ecole renforcée", u"Ecole supérieure", u"Tatouage focalisateur",
                                         u"Ecole interdite supplémentaire",
                                         u"Emplacement de sort supplémentaire"};

template <std::size_t N> bool dansListe(const char16_t* const (&liste)[N], const QString& nom) {
    return std::any_of(std::begin(liste), std::end(liste),
                       [&](const char16_t* n) { return nom == QString::fromUtf16(n); });
}

const QString Polyvalence = QStringLiteral("Polyvalence à deux armes");
const QString LancerCritique = QStringLiteral("Lancer critique");
const QString ScienceCritique = QStringLiteral("Science du critique");

QString avecChoix(const QString& nom, const QString& choix) {
    return nom + QStringLiteral(" [") + choix + u']';
}

vb::Variant niveauTotal(ConstructionDons& c) {
    return vb::Variant(c.fiche.InfoPerso.NiveauTotal);
}

// Sets the row counter on the grid's end, so the next row is appended.
void enFin(ConstructionDons& c) {
    c.ligne = c.grille.Rows();
}

// The group of the item a hand slot holds; "" for an empty slot or an item the catalogue does not hold.
QString groupeMain(ConstructionDons& c, db::Recordset& objets, int place) {
    const QString objet = c.fiche.LabPlace(place).Caption();
    if (objet.isEmpty()) return QString();
    objets.seek(QStringLiteral("="), {vb::Variant(objet)});
    return objets.noMatch() ? QString() : records::texteOuVide(objets.field(QStringLiteral("GroupeObjet")));
}

// Every row whose rule name is `don`, from the data rows present when the scan starts.
template <typename F> void pourChaqueLigne(ConstructionDons& c, const QString& don, F&& f) {
    const int derniere = c.grille.Rows() - 1;
    for (int i = 1; i <= derniere; ++i)
        if (c.grille.TextMatrix(i, NomRegle) == don) f(i);
}

} // namespace

void DonsPolyvalence(ConstructionDons& c) {
    // An empty hand holds no weapon: the catalogue is not needed then.
    if (c.fiche.LabPlace(0).Caption().isEmpty() || c.fiche.LabPlace(2).Caption().isEmpty()) return;
    auto objets = c.fiche.app().BasePerso->openTable(QStringLiteral("Objets"));
    objets->setIndex(QStringLiteral("PrimaryKey"));
    const QString groupe2 = groupeMain(c, *objets, 2), groupe0 = groupeMain(c, *objets, 0);
    objets->close();
    if (!rules::EstArme(groupe0) || !rules::EstArme(groupe2) || groupe0 == groupe2) return;
    pourChaqueLigne(c, Polyvalence, [&](int) {
        const int derniere = c.grille.Rows() - 1;
        for (int j = 1; j <= derniere; ++j) {
            const QString don = c.grille.TextMatrix(j, NomRegle);
            if (!dansListe(ArmesPolyvalence, don)) continue;
            enFin(c);
            if (c.trouveDon(vb::Variant(don))) {
                c.ajouteLigne(avecChoix(don, groupe2), Polyvalence, groupe2, niveauTotal(c),
                              etiquette::selectionne(), false, don);
            } else {
                QStringList t;
                for (int k = 0; k < Nombre; ++k)
                    t << QString();
                t[Nom] = avecChoix(don, groupe2);
                t[Origine] = Polyvalence;
                t[Parametre] = groupe2;
                t[Ordre] = vb::writtenText(niveauTotal(c));
                t[NomRegle] = don;
                t[Etiquette] = etiquette::selectionne();
                c.ecritLigne(t, false, false);
            }
        }
    });
}

void DonsLancerCritique(ConstructionDons& c) {
    pourChaqueLigne(c, LancerCritique, [&](int) {
        pourChaqueLigne(c, QStringLiteral("Arme de prédilection"), [&](int j) {
            const QString arme = c.grille.TextMatrix(j, Parametre);
            if (!rules::EstArmeDistance(arme) || rules::EstArcOuArbalete(arme)) return;
            const bool tare = c.trouveDon(vb::Variant(ScienceCritique)) && c.don->booleen(DonTare);
            const QStringList t{
                avecChoix(ScienceCritique, arme),
                LancerCritique,
                QStringLiteral("La zone de critique possible de l\u2019arme choisie est doublée. Par "
                               "exemple, une épée longue peut normalement obtenir une possibilité de "
                               "coup critique sur un résultat de 19\u201320 au dé (2 nombres). Avec "
                               "ce don, la zone de critique possible de cette arme passe à "
                               "17\u201320 (4 nombres)."),
                QString(),
                arme,
                vb::writtenText(niveauTotal(c)),
                ScienceCritique,
                QStringLiteral("Manuel des joueurs"),
                QStringLiteral("Général"),
                QString(),
                QString(),
                QString(),
                QString(),
                vb::writtenText(vb::Variant(false)),
                etiquette::selectionne()};
            enFin(c);
            c.ecritLigne(t, tare, false);
        });
    });
}

void DonsObjets(ConstructionDons& c) {
    const rules::ListeBonus& bonus = c.fiche.Bonus;
    // The last element is the list's empty spare.
    for (std::size_t k = 0; k + 1 < bonus.size(); ++k) {
        const rules::Bonus& b = bonus[k];
        if (b.Categorie != QStringLiteral("Bonus Don") || !c.trouveDon(vb::Variant(b.Cible))) continue;
        const QString nom = c.don->texte(DonNom);
        QString choix;
        if (dansListe(DonsGroupeObjet, nom))
            choix = b.GroupeSource;
        else if (dansListe(DonsTypeBonus, nom))
            choix = b.TypeBonus;
        const QString affiche =
            dansListe(DonsGroupeObjet, nom) || dansListe(DonsTypeBonus, nom) ? avecChoix(nom, choix) : nom;
        bool present = false;
        for (int r = 1; r < c.grille.Rows() && !present; ++r)
            present = c.grille.TextMatrix(r, Nom).toUpper() == affiche.toUpper();
        if (present) {
            auto rs = c.regles.openRecordset(QStringLiteral("select Multiple from dons where nom=?"),
                                             {vb::Variant(nom)});
            const bool multiple = !rs->eof() && records::booleenOuFaux(rs->field(QStringLiteral("Multiple")));
            rs->close();
            if (!multiple) continue;
        }
        enFin(c);
        // Item feats hold at the character's present level, like the other rows these steps add.
        c.ajouteLigne(affiche, b.ObjetSource, choix, niveauTotal(c), QStringLiteral("Don d'objet"), false);
    }
}

} // namespace skills
