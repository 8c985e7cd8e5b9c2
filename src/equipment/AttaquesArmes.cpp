// Values of the weapon attack lines, kept apart from the sheet so each rule can be checked alone.
#include "equipment/AttaquesArmes.h"

#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "rules/ClassesArmes.h"

#include <algorithm>
#include <cmath>

namespace equipment {

namespace {

bool memeTexte(const QString& a, const QString& b) {
    return vb::ucase(a) == vb::ucase(b);
}

bool aDon(const DonsArme& dons, const QString& regle, int debut = 0) {
    for (int i = debut; i < dons.size(); ++i)
        if (dons[i].regle == regle) return true;
    return false;
}

bool aDonPour(const DonsArme& dons, const QString& regle, const QString& arme) {
    for (const DonArme& d : dons)
        if (d.regle == regle && d.choix == arme) return true;
    return false;
}

QString nombre(double v) {
    return QString::number(v, 'g', 15);
}

bool estArbalete(const QString& arme) {
    return memeTexte(arme, QStringLiteral("Arbalète lourde")) ||
           memeTexte(arme, QStringLiteral("Arbalète légère")) ||
           memeTexte(arme, QStringLiteral("Arbalète de poing"));
}

} // namespace

bool EstAttaqueSort(const QString& arme) {
    return arme == u"Sort au contact" || arme == u"Rayon" || arme == u"Attaque de sort à toucher distant" ||
           arme == u"Décharge fantastique";
}

PenalitesMains PenalitesNaturelles(const DonsArme& dons, bool deuxArmesComptees) {
    PenalitesMains p;
    p.secondaire = -5;
    p.paireNaturelle = deuxArmesComptees;
    for (int i = 1; i < dons.size(); ++i) {
        if (dons[i].regle == u"Attaques multiples") p.secondaire = -2;
        if (dons[i].regle == u"Science des attaques multiples") p.secondaire = 0;
    }
    return p;
}

PenalitesMains PenalitesManufacturees(const DonsArme& dons, int16_t principale, int16_t secondaire,
                                      const QString& armeSecondaire, const QString& tailleSecondaire) {
    PenalitesMains p{principale, secondaire, false};
    bool legere = false;
    for (int i = 1; i < dons.size() && !legere; ++i)
        legere = dons[i].regle == u"Arme secondaire disproportionnée" ||
                 (dons[i].regle == u"Lames tranchantes" && armeSecondaire == u"Cimeterre");
    if (tailleSecondaire == u"Petite" || legere) {
        p.principale = int16_t(p.principale + 2);
        p.secondaire = int16_t(p.secondaire + 2);
    }
    return p;
}

Multiplicateur MultiplicateurForce(const MainArme& m, const DonsArme& dons) {
    Multiplicateur r;
    const QString T = vb::ucase(m.taille);
    const bool libre = (m.main == 0 || m.main == -1) && !m.deuxArmes;
    const bool targe = memeTexte(m.bouclier, QStringLiteral("Targe"));
    const bool nonLegere = T != u"PETITE";
    if ((targe || m.bouclier.isEmpty()) && nonLegere && libre && m.arme != u"Rapière") r.force = 1.5;
    if (T == u"GRANDE" && m.main == -1) r.force = 1.5;
    if (nonLegere && libre && m.arme != u"Rapière" && aDon(dons, QStringLiteral("Animé"))) r.force = 1.5;
    if (r.force == 1.5 && T == u"MOYENNE" && aDonPour(dons, QStringLiteral("Coup prodigieux"), m.arme))
        r.force = 2.0;
    const bool principale = m.nbAttaques >= 0 && !(m.main == 2 && m.deuxArmes);
    if (!principale || m.arme == u"Pattes arrière") {
        r.force = aDon(dons, QStringLiteral("Dissociation du combat à deux armes")) ? 1.0 : 0.5;
        if (targe) r.malusAttaque = -1;
    }
    if (nonLegere && m.naturelle) r.force = m.nbAttaques < 0 ? (m.taille == u"Grande" ? 1.5 : 1.0) : 1.5;
    return r;
}

GenreLigne GenreSuivant(const MainArme& m, const DonsArme& dons, GenreLigne genre) {
    if (!m.naturelle && m.main == 0 && m.deuxArmes && genre == Ordinaire) return Seule;
    GenreLigne demande = Fin;
    for (int i = 1; i < dons.size() && demande == Fin; ++i) {
        if (dons[i].regle == u"Déluge de coups" && rules::EstArmeMoine(m.arme))
            demande = Deluge;
        else if (dons[i].regle == u"Tir rapide" && (rules::EstArcOuArbalete(m.arme) || m.arme == u"Fronde"))
            demande = TirRapide;
    }
    if (demande == Deluge && (genre == Ordinaire || genre == Seule)) return Deluge;
    if (demande == TirRapide && genre == Ordinaire) return TirRapide;
    return Fin;
}

int16_t MalusBouclier(const MainArme& m) {
    int16_t malus = 0;
    if (vb::ucase(m.taille) == u"GRANDE" && m.main == 0 && memeTexte(m.bouclier, QStringLiteral("Targe")) &&
        !memeTexte(m.arme, QStringLiteral("Arc Long")) && !memeTexte(m.arme, QStringLiteral("Arc Court")) &&
        !memeTexte(m.arme, QStringLiteral("Grand arc")))
        malus -= 1;
    if (m.main == 0 && memeTexte(m.bouclier, QStringLiteral("Pavois"))) malus -= 2;
    return malus;
}

int16_t MalusAttaqueSecondaire(const DonsArme& dons) {
    int16_t malus = -5;
    for (const DonArme& d : dons) {
        if (d.regle == u"Attaques multiples") malus += 3;
        if (d.regle == u"Science des attaques multiples") malus += 2;
    }
    return malus;
}

Plafond PlafondAttaques(const MainArme& m, const DonsArme& dons, bool paireNaturelle) {
    Plafond p;
    auto monte = [&p](int v) { p.valeurs = std::max(p.valeurs, v); };
    auto coupsRapides = [&](const DonArme& d) {
        if (d.choix != m.arme) return;
        if (d.regle == u"Coup rapide") {
            monte(2);
            p.coupRapide = true;
        } else if (d.regle == u"Science du coup rapide") {
            monte(3);
            p.coupRapide = false;
        }
    };
    if (m.main == 2) {
        for (int i = 1; i < dons.size(); ++i) {
            const QString& r = dons[i].regle;
            if (r == u"Science du combat à deux armes") monte(2);
            if (r == u"Maîtrise du Combat à deux armes") monte(3);
            if (r == u"Dissociation du combat à deux armes") monte(4);
            if (r == u"Tir à l'arc symétrique" && m.arme == u"Arc Long") monte(4);
            coupsRapides(dons[i]);
        }
    } else {
        p.valeurs = 4;
        if (m.naturelle) {
            p.valeurs = 1;
            for (int i = 1; i < dons.size(); ++i) {
                if (dons[i].regle == u"Attaques multiples" && !paireNaturelle && m.main == 0) monte(2);
                coupsRapides(dons[i]);
            }
        } else if (rules::EstArmeDistance(m.arme) && !rules::EstArcOuArbalete(m.arme)) {
            p.valeurs = 1;
            const bool fronde = memeTexte(m.arme, QStringLiteral("Fronde"));
            for (int i = 1; i < dons.size(); ++i) {
                if (memeTexte(dons[i].regle, QStringLiteral("Arme en main")) && !fronde) monte(4);
                if (memeTexte(dons[i].regle, QStringLiteral("Rechargement rapide")) && fronde &&
                    memeTexte(dons[i].choix, m.arme))
                    monte(4);
            }
        } else if (rules::EstArcOuArbalete(m.arme) && estArbalete(m.arme)) {
            p.valeurs = 1;
            for (int i = 1; i < dons.size(); ++i)
                if (dons[i].regle == u"Rechargement rapide" && memeTexte(dons[i].choix, m.arme)) monte(4);
        }
    }
    if (EstAttaqueSort(m.arme)) p.valeurs = 1;
    return p;
}

QList<EntreeBonus> AttaqueEnPuissance(const MainArme& m, const QString& valeur, double force) {
    QList<EntreeBonus> r;
    if (rules::EstArmeDistance(m.arme)) return r;
    const QString type = QStringLiteral("Attaque en puissance");
    const bool legereFabriquee = m.taille == u"Petite" && !m.naturelle && m.arme != u"Mains nues";
    if (!legereFabriquee)
        r.append({QStringLiteral("Bonus Dommage"), type,
                  force > 1.0 ? nombre(vb::writtenNumber(valeur) * 2) : valeur});
    r.append({QStringLiteral("Bonus Attaque"), type, nombre(-vb::writtenNumber(valeur))});
    return r;
}

int AlterationFleches(const DonsArme& dons, const QString& arme) {
    if (!memeTexte(arme, QStringLiteral("Arc Long")) && !memeTexte(arme, QStringLiteral("Arc Court")) &&
        !memeTexte(arme, QStringLiteral("Grand arc")))
        return 0;
    const QString fleche = QStringLiteral("Flèche magique");
    int alteration = 0;
    for (const DonArme& d : dons)
        if (d.regle.left(fleche.size()) == fleche)
            alteration = std::max(alteration, int(vb::storedNumber(d.regle.mid(fleche.size() + 1))));
    return alteration;
}

int RepetitionsNaturelles(int nbAttaques, const QString& race, int main) {
    if (race == u"Marilith" && main == 2) return 5;
    return std::abs(nbAttaques);
}

QString TexteAttaques(int base, int modif, int penalite, int total, int plafond, int nbAttaquesPerso) {
    QString texte;
    for (int i = 0; i < plafond; ++i) {
        if (base >= 0 && i < nbAttaquesPerso) {
            if (i > 0) texte += u'/';
            texte += QString::number(penalite + base + modif + total);
        }
        base -= 5;
    }
    return texte;
}

QString RepeteAttaques(const QString& texte, int n, bool coupRapide) {
    QString r = texte;
    for (int i = 1; i < n; ++i)
        r = coupRapide ? nombre(vb::writtenNumber(r)) + u'/' + r : r + u'/' + texte;
    return r;
}

QString AjoutePremiere(const QString& texte, int fois) {
    QString r = texte;
    for (int i = 0; i < fois; ++i)
        r = nombre(vb::writtenNumber(r)) + u'/' + r;
    return r;
}

int16_t MalusDeluge(int niveauMoine) {
    if (niveauMoine <= 4) return -2;
    if (niveauMoine <= 8) return -1;
    return 0;
}

int PartForce(int modForce, double multiplicateur) {
    if (modForce < 0) return modForce;
    return int(std::trunc(modForce * multiplicateur));
}

int PartForceArc(int arcPuissance, int modForce) {
    return std::min(arcPuissance, modForce);
}

namespace {
QString desEtBonus(const QString& des, double bonus) {
    QString t = des;
    if (bonus > 0) t += u'+';
    if (bonus != 0) t += nombre(bonus);
    return t;
}
} // namespace

QString ResumeLigne(const QString& type, bool distance, const QString& attaque, const QString& des,
                    double bonus, const QString& critique) {
    return type + u' ' + (distance ? QStringLiteral(" Jet(") : QStringLiteral("Mélée(")) + attaque +
           QStringLiteral(") Dégâts(") + desEtBonus(des, bonus) + QStringLiteral(") ") + critique;
}

QString TexteDegats(const QString& des, double bonus, const QString& critique, const QString& special) {
    QString t = desEtBonus(des, bonus) + u' ' + critique;
    // The special-damage cell always holds at least a blank; blanks alone add nothing to the box.
    if (!special.trimmed().isEmpty()) t += u' ' + special;
    return t;
}

QString TextePortee(const QString& portee, const QString& allonge) {
    if (vb::writtenNumber(portee) == 0)
        return QStringLiteral("Contact(") + nombre(vb::writtenNumber(allonge)) + u')';
    return portee + QStringLiteral(" cases");
}

QString AttaqueMainsNues(int base, int modForce, int nbAttaquesPerso) {
    return TexteAttaques(base, modForce, 0, 0, 4, nbAttaquesPerso);
}

QString DegatsMainsNuesTexte(const QString& des, int modForce) {
    return des + (modForce >= 0 ? QStringLiteral("+") : QString()) + QString::number(modForce) +
           QStringLiteral("  x2 ( 20)");
}

} // namespace equipment
