// The attack lines of the sheet: which weapons get lines, each line's cells, and the attack boxes.
#include "equipment/LignesArmes.h"

#include "equipment/AttaquesArmes.h"
#include "equipment/TablesObjets.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/InfoClasse.h"
#include "records/PlacesCorps.h"
#include "records/TextesStatistiques.h"
#include "rules/ClassesArmes.h"
#include "rules/DegatsTaille.h"
#include "rules/DonsAttaque.h"
#include "rules/DonsDegats.h"
#include "rules/NombreAttaques.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

#include <algorithm>
#include <array>

namespace equipment {

namespace {

enum Col {
    ColNom = 0,
    ColResume = 1,
    ColTaille = 2,
    ColType = 3,
    ColRemarques = 4,
    ColAttaque = 5,
    ColBonus = 7,
    ColCritique = 8,
    ColDes = 9,
    ColGenre = 10,
    ColSpecial = 11,
    ColPos = 15,
    ColPortee = 16,
    ColDescription = 17,
    ColResistance = 18,
    ColSolidite = 19,
    ColArme = 20,
    ColMarque = 21,
    ColAllonge = 22
};
constexpr int SansMain = -1;
constexpr int NombreBoites = 4;

DonsArme lireDons(const ui::Grille& g) {
    DonsArme d;
    for (int r = 0; r < g.Rows(); ++r)
        d.append({g.TextMatrix(r, 6), g.TextMatrix(r, 4)});
    return d;
}

int valeur(const QString& t) {
    return int(vb::writtenNumber(t));
}

class Analyse {
public:
    Analyse(sheet::frmFichePerso& f, TablesObjets& t) : f_(f), t_(t), dons_(lireDons(f.vsDon())) {}

    void executer() {
        deuxArmes();
        bouclier();
        for (int i = 0; i < records::NombrePlaces; ++i) {
            if (i != 0 && i != 2) continue;
            const QString& tag = f_.LabPlace(i).Tag;
            // An empty slot holds no item, even when some line sits at position 0.
            if (tag.isEmpty()) continue;
            objet(i, int16_t(vb::roundToInteger(vb::writtenNumber(tag))), i + 1);
        }
        ui::ListBox& liste = f_.List1();
        for (int i = 0; i < liste.ListCount(); ++i) {
            const int16_t pos = int16_t(liste.ItemData(i));
            QString nom;
            if (t_.ligne(pos, nom) && rules::TypeMunition(t_.champ(QStringLiteral("Type")).textOr()) == 0)
                objet(SansMain, pos, records::NombrePlaces);
        }
        boites();
        ui::Grille& g = f_.vsEquip();
        g.setCol(ColPos);
        g.setSort(ui::flex::SortNumericAscending);
    }

private:
    sheet::frmFichePerso& f_;
    TablesObjets& t_;
    const DonsArme dons_;
    bool deuxArmes_ = false;
    PenalitesMains penalites_;
    QString bouclier_;
    int16_t penaliteBouclier_ = 0;
    int premiereLigne_ = -1;
    rules::ModifDons attaque_;

    bool charge(int place, rules::InfoObjet& o) {
        const QString& tag = f_.LabPlace(place).Tag;
        if (tag.isEmpty()) return false;
        QString nom;
        return t_.ligne(int16_t(vb::roundToInteger(vb::writtenNumber(tag))), nom) && t_.charge(nom, o, false);
    }

    void deuxArmes() {
        int armes = 0;
        bool principaleNaturelle = false;
        QString tailleSecondaire, w;
        for (int place : {0, 2}) {
            rules::InfoObjet o;
            if (!charge(place, o)) continue;
            w = o.GroupeObjet;
            if (!rules::EstArme(w)) continue;
            if (place == 0) principaleNaturelle = rules::EstArmeNaturelle(w);
            if (place == 2) tailleSecondaire = o.Taille;
            ++armes;
        }
        if (!rules::EstArmeNaturelle(w) && armes < 2) return;
        deuxArmes_ = true;
        if (rules::EstArmeNaturelle(w) || principaleNaturelle) {
            penalites_ = PenalitesNaturelles(dons_, armes == 2);
            return;
        }
        int16_t p = 0, s = 0;
        rules::DON_PenaliteADeuxArme(f_.app(), f_.vsDon(), p, s, w, f_.InfoRace.Race);
        penalites_ = PenalitesManufacturees(dons_, p, s, w, tailleSecondaire);
    }

    void bouclier() {
        rules::InfoObjet o;
        if (!charge(6, o)) return;
        bouclier_ = o.GroupeObjet;
        penaliteBouclier_ = o.PenaliteArmure;
    }

    void objet(int main, int16_t pos, int compteur) {
        QString nom;
        if (!t_.ligne(pos, nom)) return;
        const bool nonPlace = t_.champ(QStringLiteral("Place")).isNull();
        rules::InfoObjet o;
        if (!t_.charge(nom, o, false, nonPlace) || !rules::EstArme(o.GroupeObjet)) return;
        arme(o, main, pos, compteur);
    }

    struct Ligne {
        GenreLigne genre = Ordinaire;
        int ligne = 0;
        Multiplicateur mult;
        int penalite = 0;
        QString attaque;
    };

    void arme(const rules::InfoObjet& o, int main, int16_t pos, int compteur) {
        const QString& a = o.GroupeObjet;
        QString remAttaque, remDegats, remCritique;
        attaque_.AttaqueFor = attaque_.AttaqueCarac = int16_t(valeur(f_.FldnBonusFor().Text()));
        attaque_.AttaqueDex = int16_t(valeur(f_.FldnBonusDex().Text()));
        attaque_.AttaqueSag = int16_t(valeur(f_.FldnBonusSag().Text()));
        rules::DON_Modif_Toucher(f_.app(), attaque_, remAttaque, f_.vsDon(), a, f_.InfoRace.Taille, o.Taille,
                                 penaliteBouclier_, f_.InfoPerso, f_.InfoRace);
        int modif = attaque_.AttaqueCarac;
        const int nb = rules::NombreAttaques(*f_.app().BaseRegles, a, vb::Variant(o.Taille), f_.InfoRace,
                                             vb::Variant(o.NomObjet), f_.InfoPerso.Archetype,
                                             vb::Variant(int16_t(compteur)));
        if (nb < 0 && compteur == records::NombrePlaces) modif += MalusAttaqueSecondaire(dons_);

        MainArme m{a, o.Taille, main, deuxArmes_, rules::EstArmeNaturelle(a), nb, bouclier_};
        Ligne l;
        for (;;) {
            l.ligne = rangee(pos, l.genre);
            l.mult = MultiplicateurForce(m, dons_);
            modif += l.mult.malusAttaque;
            l.penalite = 0;
            if (l.genre == Ordinaire && deuxArmes_) {
                if (main == 0) l.penalite = std::min<int>(penalites_.principale, 0);
                if (main == 2) l.penalite = std::min<int>(penalites_.secondaire, 0);
            }
            modif += MalusBouclier(m);
            const int base = valeur(f_.fldstrAttaqueBase().Text());
            const Plafond plafond = PlafondAttaques(m, dons_, penalites_.paireNaturelle);
            entreesBonus(m, o.NomObjet, l.mult.force);
            const int moine = records::NiveauClasse(f_.InfoPerso, QStringLiteral("Moine"));
            if (l.genre == Deluge) modif += MalusDeluge(moine);
            if (l.genre == TirRapide) modif += (contientDon(u"Science du tir rapide") ? 2 : 0) - 2;
            l.attaque = texteAttaque(m, o.NomObjet, base, modif, l.penalite, plafond, l.genre, moine);
            ecrit(o, m, l, pos, remAttaque, remDegats, remCritique);
            if (main != SansMain && premiereLigne_ < 0) premiereLigne_ = l.ligne;
            const GenreLigne suivant = GenreSuivant(m, dons_, l.genre);
            // The two-weapon line of the main hand is marked when its line alone follows.
            if (suivant == Seule) f_.vsEquip().setTextMatrix(l.ligne, ColMarque, QStringLiteral("-1"));
            if (suivant == Fin) break;
            l.genre = suivant;
        }
    }

    bool contientDon(const char16_t* regle) const {
        return std::any_of(dons_.begin(), dons_.end(), [&](const DonArme& d) { return d.regle == regle; });
    }

    int rangee(int16_t pos, int genre) {
        ui::Grille& g = f_.vsEquip();
        if (genre == Ordinaire)
            for (int r = 1; r < g.Rows(); ++r)
                if (vb::writtenNumber(g.TextMatrix(r, ColPos)) == pos) return r;
        g.setRows(g.Rows() + 1);
        return g.Rows() - 1;
    }

    void ajoute(const QString& nomObjet, const QString& arme, const QString& categorie, const QString& type,
                const QString& v) {
        rules::AjouteBonus(f_.Bonus, v, categorie, nomObjet, type);
        f_.Bonus[f_.Bonus.size() - 2].GroupeSource = arme;
    }

    QString total(const QString& categorie, const QString& cible) const {
        return rules::TotalBonus(f_.Bonus, categorie, cible).textOr();
    }

    // The typed entries of the line: holy strikes, magic arrows, active abilities and the bonuses of
    // abilities that feed every attack, archery or natural weapons.
    void entreesBonus(const MainArme& m, const QString& nomObjet, double force) {
        const QString& a = m.arme;
        const QString special = QStringLiteral("Bonus dommage spécial");
        for (const DonArme& d : dons_) {
            if (d.regle == u"Coup Saint" || d.regle == u"Coup martial saint")
                ajoute(nomObjet, a, special, QStringLiteral("Sainte"), QStringLiteral("+2d6"));
            if (d.regle == u"Contact sacré")
                ajoute(nomObjet, a, special, QStringLiteral("Sainte"), QStringLiteral("+1d6"));
            if (d.regle == u"Coup impie")
                ajoute(nomObjet, a, special, QStringLiteral("Impie"), QStringLiteral("+2d6"));
        }
        const int alteration = AlterationFleches(dons_, a);
        const ui::Grille& c = f_.vsCapacitePerso();
        for (int r = 1; r < c.Rows(); ++r) {
            if (c.TextMatrix(r, 10) != f_.InfoPerso.Nom) continue;
            if (c.TextMatrix(r, 7) == u"Attaque en puissance") {
                for (const EntreeBonus& e : AttaqueEnPuissance(m, c.TextMatrix(r, 6), force))
                    ajoute(nomObjet, a, e.categorie, e.type, e.valeur);
            } else if (c.TextMatrix(r, 4) == u"Toutes armes") {
                ajoute(nomObjet, a, c.TextMatrix(r, 3), c.TextMatrix(r, 5), c.TextMatrix(r, 6));
            }
        }
        const QString attaque = QStringLiteral("Bonus Attaque"), dommage = QStringLiteral("Bonus Dommage");
        const QString alter = QStringLiteral("Alteration"), aptitude = QStringLiteral("Aptitude");
        if (alteration != 0) {
            ajoute(nomObjet, a, attaque, alter, QString::number(alteration));
            ajoute(nomObjet, a, dommage, alter, QString::number(alteration));
        }
        ajoute(nomObjet, a, attaque, aptitude,
               total(QStringLiteral("Bonus jet d'attaque (Aptitude)"), attaque));
        if (a == u"Arc Court" || a == u"Arc Long" || a == u"Grand arc") {
            const QString archerie = QStringLiteral("Bonus d'archerie (Aptitude)");
            ajoute(nomObjet, a, attaque, aptitude, total(archerie, attaque));
            ajoute(nomObjet, a, dommage, aptitude, total(archerie, dommage));
        }
        if (a == u"Mains nues" || m.naturelle) {
            const QString naturelle = QStringLiteral("Bonus arme naturelle (altération)");
            ajoute(nomObjet, a, attaque, alter, total(naturelle, attaque));
            ajoute(nomObjet, a, dommage, alter, total(naturelle, dommage));
        }
    }

    QString texteAttaque(const MainArme& m, const QString& nomObjet, int base, int modif, int penalite,
                         const Plafond& plafond, int genre, int moine) const {
        const int total =
            int(rules::TotalBonus(f_.Bonus, QStringLiteral("Bonus Attaque"), nomObjet).writtenValueOr());
        QString t = TexteAttaques(base, modif, penalite, total, plafond.valeurs, f_.InfoPerso.NbAttaques);
        const int n = RepetitionsNaturelles(m.nbAttaques, f_.InfoRace.Race, m.main);
        if (n > 1) t = RepeteAttaques(t, n, plafond.coupRapide);
        if (genre == Deluge) t = AjoutePremiere(t, moine >= 11 ? 2 : 1);
        if (genre == TirRapide) t = AjoutePremiere(t, 1);
        if (m.main != 2 && m.nbAttaques >= 0 && rapidite() && !EstAttaqueSort(m.arme))
            t = AjoutePremiere(t, 1);
        return t;
    }

    bool rapidite() const {
        const ui::Grille& c = f_.vsCapacitePerso();
        for (int r = 1; r < c.Rows(); ++r)
            if (c.TextMatrix(r, 10) == f_.InfoPerso.Nom &&
                (c.TextMatrix(r, 7) == u"Rapidité" || c.TextMatrix(r, 7) == u"Frénésie"))
                return true;
        return false;
    }

    // The cells of one line, in the order their change events expect.
    void ecrit(const rules::InfoObjet& o, const MainArme& m, const Ligne& l, int16_t pos,
               const QString& remAttaque, QString& remDegats, QString& remCritique) {
        ui::Grille& g = f_.vsEquip();
        const int r = l.ligne;
        const QString& a = m.arme;
        int marque = (m.nbAttaques < 0 || m.main == 2) ? 2 : m.main == SansMain ? 3 : 1;
        g.setTextMatrix(r, ColMarque, vb::Variant(int16_t(marque)));
        static const char16_t* const libelles[] = {u"", u" 'seule'", u"", u" 'Déluge'", u" 'Tir rapide'"};
        g.setTextMatrix(r, ColNom, o.NomObjet + QString::fromUtf16(libelles[l.genre]));
        if (l.genre != Ordinaire)
            g.setTextMatrix(r, ColMarque, vb::Variant(int16_t(l.genre == Seule ? 3 : 4)));
        g.setTextMatrix(r, ColTaille, o.Taille);
        g.setTextMatrix(r, ColType, o.Type);
        int16_t portee = o.Portee;
        g.setTextMatrix(r, ColPortee, vb::Variant(rules::DON_FacteurPortee(f_.vsDon(), a, portee)));
        g.setTextMatrix(r, ColDescription, o.Description);
        g.setTextMatrix(r, ColResistance, vb::Variant(o.Resistance));
        g.setTextMatrix(r, ColSolidite, vb::Variant(o.Solidite));
        g.setTextMatrix(r, ColAttaque, l.attaque);
        const int16_t zone = rules::DON_ZoneCritique(f_, remCritique, f_.vsDon(), a, o.ZoneCritique,
                                                     o.NomObjet, f_.vsCapacitePerso());
        const int16_t multCrit = rules::DON_TirMortel(remCritique, remAttaque, f_.vsDon(), a, o.MultCrit);
        g.setTextMatrix(r, ColCritique,
                        QStringLiteral("(") + QString::number(zone) + QStringLiteral(",x") +
                            QString::number(multCrit) + u')');
        QString des;
        if (a == u"Mains nues")
            des = rules::DegatsMainsNues(f_, f_.InfoRace.Taille, f_.InfoPerso, f_.vsDon());
        else if (a == u"Décharge fantastique")
            des = QString::number(f_.ModifDons.DesDechargeFantastique) + QStringLiteral("d6");
        else if (a == u"Rayon")
            des = o.DegatDes;
        else
            des = rules::DegatsSelonTaille(f_, o.DegatDes, f_.InfoRace.Taille, f_.vsDon(), a,
                                           f_.InfoRace.Race, o.NomObjet);
        g.setTextMatrix(r, ColDes, des);
        const int force = valeur(f_.FldnBonusFor().Text());
        const int16_t intel = int16_t(valeur(f_.FldnBonusInt().Text()));
        QString supplement;
        const int r1 = rules::DON_Modif_Degats(f_.app(), f_, remDegats, f_.vsDon(), a, int16_t(force), intel,
                                               f_.InfoPerso, supplement, o.Taille, QString());
        const int r2 = rules::DON_Modif_Degats(f_.app(), f_, remDegats, f_.vsDon(), a, int16_t(force), intel,
                                               f_.InfoPerso, supplement, o.Taille, des);
        int base = 0;
        if (rules::EstArcOuArbalete(a))
            base = o.ArcPuissance == 0 ? 0 : r1 + PartForceArc(o.ArcPuissance, force);
        else
            base = r2 + PartForce(force, l.mult.force);
        // A damage total carried as dice text counts by its leading number here.
        const double bonus =
            base + rules::TotalBonus(f_.Bonus, QStringLiteral("Bonus Dommage"), o.NomObjet).writtenValueOr();
        g.setTextMatrix(r, ColBonus, vb::Variant(bonus));
        g.setTextMatrix(r, ColResume,
                        ResumeLigne(o.Type, rules::EstArmeDistance(a), g.TextMatrix(r, ColAttaque),
                                    g.TextMatrix(r, ColDes), g.valeur(r, ColBonus),
                                    g.TextMatrix(r, ColCritique)));
        g.setTextMatrix(r, ColGenre, vb::Variant(int16_t(1)));
        const vb::Variant special =
            rules::TotalBonus(f_.Bonus, QStringLiteral("Bonus dommage spécial"), o.NomObjet);
        g.setTextMatrix(r, ColSpecial,
                        (special.writtenValueOr() != 0 ? special.textOr() : QString()) + u' ' + supplement);
        g.setTextMatrix(r, ColPos, vb::Variant(pos));
        g.setTextMatrix(r, ColRemarques, remAttaque + remDegats + remCritique);
        g.setTextMatrix(r, ColArme, a);
        g.setTextMatrix(r, ColAllonge, records::AllongeAttaque(f_.InfoRace, a, f_.vsDon()));
    }

    // Each box is written once with its last text: one left empty is cleared, as are those of the lines
    // before a failure.
    void boites() {
        std::array<QString, NombreBoites> noms, attaques, degats, portees;
        auto ecrit = [&] {
            for (int i = 0; i < NombreBoites; ++i) {
                f_.fldStrNomArme(i).setText(noms[std::size_t(i)]);
                f_.fldstrAttaque_Melee(i).setText(attaques[std::size_t(i)]);
                f_.fldstrdegat(i).setText(degats[std::size_t(i)]);
                f_.fldstrportee(i).setText(portees[std::size_t(i)]);
            }
        };
        try {
            const ui::Grille& g = f_.vsEquip();
            if (premiereLigne_ >= 0) {
                std::size_t n = 0;
                for (int r = premiereLigne_; r < g.Rows() && n < NombreBoites; ++r) {
                    if (g.valeur(r, ColGenre) != 1) continue;
                    noms[n] = g.TextMatrix(r, ColNom);
                    f_.fldStrNomArme(int(n)).setToolTipText(g.TextMatrix(r, ColRemarques));
                    attaques[n] = g.TextMatrix(r, ColAttaque);
                    degats[n] = TexteDegats(g.TextMatrix(r, ColDes), g.valeur(r, ColBonus),
                                            g.TextMatrix(r, ColCritique), g.TextMatrix(r, ColSpecial));
                    portees[n] = TextePortee(g.TextMatrix(r, ColPortee), g.TextMatrix(r, ColAllonge));
                    ++n;
                }
            } else {
                const int force = valeur(f_.FldnBonusFor().Text());
                noms[0] = QStringLiteral("Sans Arme");
                attaques[0] =
                    AttaqueMainsNues(valeur(f_.fldstrAttaqueBase().Text()), force, f_.InfoPerso.NbAttaques);
                degats[0] = DegatsMainsNuesTexte(
                    rules::DegatsMainsNues(f_, f_.InfoRace.Taille, f_.InfoPerso, f_.vsDon()), force);
            }
        } catch (...) {
            ecrit();
            throw;
        }
        ecrit();
    }
};

} // namespace

void LignesAttaque(sheet::frmFichePerso& f, TablesObjets& tables) {
    Analyse(f, tables).executer();
}

} // namespace equipment
