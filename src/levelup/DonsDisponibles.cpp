#include "levelup/DonsDisponibles.h"

#include "levelup/DonsNiveau.h"
#include "levelup/NomsParmi.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "records/LectureChamps.h"
#include "records/ProprietesSorts.h"
#include "rules/ClassesArmes.h"
#include "shell/NomsAffiches.h"

#include <algorithm>
#include <functional>

namespace levelup {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

QStringList noms(db::Database& base, const QString& sql) {
    QStringList res;
    auto rs = base.openRecordset(sql);
    while (!rs->eof()) {
        res << rs->field(s(u"Nom")).textOr();
        rs->moveNext();
    }
    rs->close();
    return res;
}

// The numbered feats and the range of their choices.
bool plageNumerotee(const QString& nom, int& premier, int& dernier) {
    if (parmi(nom,
              {u"Manuel augmentation caracteristique force", u"Manuel augmentation caracteristique dexterité",
               u"Manuel augmentation caracteristique constitution",
               u"Manuel augmentation caracteristique intelligence",
               u"Manuel augmentation caracteristique sagesse",
               u"Manuel augmentation caracteristique charisme"})) {
        premier = 1, dernier = 5;
        return true;
    }
    if (parmi(nom,
              {u"Force surhumaine", u"Dexterite surhumaine", u"Constitution surhumaine",
               u"Intelligence surhumaine", u"Sagesse surhumaine", u"Charisme surhumain", u"Malus NLS"})) {
        premier = 1, dernier = 10;
        return true;
    }
    if (parmi(nom,
              {u"Emplacement de sort supplémentaire", u"Sort supplémentaire", u"Connaissance magique"})) {
        premier = 0, dernier = 9;
        return true;
    }
    return false;
}

class Passe {
public:
    Passe(db::Database& regles, db::Database& perso, ui::Grille& vs1, ui::Grille& vs2,
          const ContexteDonsDisponibles& ctx)
        : regles_(regles), perso_(perso), vs1_(vs1), vs2_(vs2), ctx_(ctx),
          choixAffiches_(shell::LibellesChoix(regles)) {}

    void execute() {
        std::vector<QString> listesSorts;
        const int listes = records::ListeColonnesSort(regles_, listesSorts, false, QString(), QString(),
                                                      QString(), QString());
        listesSorts.resize(size_t(std::max(listes, 0)));
        objets_ = perso_.openTable(s(u"Objets"));
        objets_->setIndex(s(u"primaryKey"));
        auto dons = regles_.openRecordset(
            s(u"select * from dons where prive=FALSE and genre<>'Objet magique' order by nom"));
        // A rules database built before the French names, or a test's own, has none to show.
        const bool noms = regles_.fieldExists(s(u"Dons"), s(u"NomAffiche"));
        while (!dons->eof()) {
            nom_ = dons->field(s(u"Nom")).textOr();
            francais_ = noms ? dons->field(s(u"NomAffiche")).textOr() : QString();
            genre_ = dons->field(s(u"Genre")).textOr();
            source_ = dons->field(s(u"Source")).textOr();
            multiple_ = records::booleenOuFaux(dons->field(s(u"Multiple")));
            const bool lieArme = records::booleenOuFaux(dons->field(s(u"liearme")));
            if (!dons->field(s(u"Nom")).isNull() || lieArme) un(lieArme, listesSorts);
            dons->moveNext();
        }
        dons->close();
        objets_->close();
    }

private:
    // One choice: skipped when held (unless the feat allows it), then when already listed.
    void choix(const QString& c, bool testeTenu = true, bool testeListe = true) {
        if (testeTenu && ExistInDon(nom_, c, vs1_, col1::Nom, col1::Choix)) return;
        // The listed test always runs: it keeps vs2 sorted before each new row.
        if (ExistInDon(nom_, c, vs2_, col2::Nom, col2::Choix) && testeListe) return;
        ajouteLigne(c);
    }
    void ajouteLigne(const QString& c) {
        const int r = vs2_.Rows();
        vs2_.setRows(r + 1);
        vs2_.setTextMatrix(r, col2::Affiche,
                           nomAffiche(francais_.isEmpty() ? nom_ : francais_, choixAffiches_->affiche(c)));
        vs2_.setTextMatrix(r, col2::Nom, nom_);
        vs2_.setTextMatrix(r, col2::Choix, c);
        vs2_.setTextMatrix(r, col2::Genre, genre_);
        vs2_.setTextMatrix(r, col2::Source, source_);
    }
    void chacun(const QStringList& liste) {
        for (const QString& c : liste)
            choix(c);
    }

    void un(bool lieArme, const std::vector<QString>& listesSorts) {
        const QString& n = nom_;
        if (n == s(u"Disciple profane")) {
            for (const QString& l : listesSorts)
                choix(l);
        } else if (parmi(n, {u"Bonus ennemi juré", u"Ennemi juré"})) {
            for (const QString& c : noms(regles_, s(u"select * from EnnemiJure order by nom")))
                choix(c, !multiple_, !multiple_);
        } else if (parmi(n, {u"Ajout d'énergie destructive", u"Substitution d'énergie destructrive"})) {
            chacun(noms(regles_, s(u"select * from Energie order by nom")));
        } else if (n == s(u"Sang d'aberration")) {
            chacun(noms(regles_, s(u"select * from Aberration order by nom")));
        } else if (n == s(u"Maîtrise de terrain")) {
            chacun(noms(regles_, s(u"select nom from Terrain where type='Terrain' order by nom")));
        } else if (n == s(u"Maîtrise de terrain planaire")) {
            chacun(noms(regles_, s(u"select nom from Terrain where type='Planaire' order by nom")));
        } else if (n == s(u"Grand arcane")) {
            chacun(noms(regles_, s(u"select * from GrandArcane order by nom")));
        } else if (parmi(n, {u"Marque férale", u"Marque férale supplémentaire"})) {
            chacun(noms(regles_, s(u"select * from Marqueferal order by nom")));
        } else if (n == s(u"Changement de taille")) {
            chacun(noms(regles_, s(u"select * from Taille order by nom")));
        } else if (parmi(n,
                         {u"Ecole renforcée", u"Ecole interdite supplémentaire", u"Tatouage focalisateur"})) {
            chacun(ctx_.ecoles);
        } else if (parmi(n, {u"Domaine de prédilection", u"Spontanéité de domaine"})) {
            // A domain already held with the feat is offered again; the list ends at the first empty one.
            for (const QString& d : ctx_.domaines) {
                if (d.isEmpty()) break;
                choix(d, false);
            }
        } else if (n == s(u"Maîtrise des connaissances")) {
            for (const QString& c : noms(regles_, s(u"select * from Competence order by nom")))
                if (c.contains(s(u"Connaissances ("), Qt::CaseInsensitive)) choix(c);
        } else if (n == s(u"Talent")) {
            chacun(noms(regles_, s(u"select * from Competence order by nom")));
        } else if (n == s(u"Sort drider")) {
            if (ctx_.race == s(u"Drider")) chacun({s(u"Prêtre"), s(u"Magicien"), s(u"Ensorceleur")});
        } else if (parmi(n, {u"Lanceur de sorts polyvalent", u"Bloque progression"})) {
            chacun(ctx_.lanceurs);
        } else if (n == s(u"Ecole supérieure")) {
            chacun(ctx_.ecoles);
        } else if (n == s(u"Métamagie divine")) {
            QStringList metamagie;
            const int lignes = vs1_.Rows();
            for (int r = 0; r < lignes; ++r)
                if (vs1_.TextMatrix(r, col1::Genre) == s(u"Métamagie"))
                    metamagie << vs1_.TextMatrix(r, col1::Nom);
            chacun(metamagie);
        } else if (n == s(u"Attaque spéciale renforcée")) {
            QStringList pouvoirs;
            auto tous = regles_.openTable(s(u"Dons"));
            tous->setIndex(s(u"nom"));
            if (!tous->eof()) tous->moveFirst();
            while (!tous->eof()) {
                const QString nom = tous->field(s(u"Nom")).textOr();
                if (records::booleenOuFaux(tous->field(s(u"pouvoir"))) || nom == s(u"Décharge fantastique"))
                    pouvoirs << nom;
                tous->moveNext();
            }
            tous->close();
            chacun(pouvoirs);
        } else if (n == s(u"Protection profane")) {
            chacun(ctx_.ecoles);
        } else if (parmi(n, {u"Alignement renforcé", u"Dévotion épique"})) {
            chacun(noms(regles_, s(u"select * from Alignement order by nom")));
        } else {
            general(lieArme);
        }
    }

    void general(bool lieArme) {
        if (lieArme) {
            if (genre_ == s(u"Prouesse à l'arme exotique") && ctx_.niveauMaitreArmesExotiques == 0) return;
            for (const auto& [objet, type] : ctx_.equipement) {
                if (!rules::EstArme(type)) continue;
                objets_->seek(s(u"="), {vb::Variant(objet)});
                if (objets_->noMatch()) continue;
                const vb::Variant groupe = objets_->field(s(u"GroupeObjet"));
                // A weapon without a group gives no choice; the rest of the list is still built.
                if (records::champVide(groupe)) continue;
                choix(groupe.textOr());
            }
            return;
        }
        if (nom_.isEmpty()) return;
        int premier = 0, dernier = 0;
        if (plageNumerotee(nom_, premier, dernier)) {
            for (int k = premier; k <= dernier; ++k)
                choix(QString::number(k));
            return;
        }
        // Both tests run: the second keeps vs2 sorted.
        const bool tenu = ExistInDon(nom_, QString(), vs1_, col1::Nom, col1::Choix);
        const bool liste = ExistInDon(nom_, QString(), vs2_, col2::Nom, col2::Choix);
        if ((!tenu || multiple_) && (!liste || multiple_)) ajouteLigne(QString());
    }

    db::Database& regles_;
    db::Database& perso_;
    ui::Grille& vs1_;
    ui::Grille& vs2_;
    const ContexteDonsDisponibles& ctx_;
    // The French names of the chosen domains, energies and sworn enemies the choices are stored as.
    ui::LibellesPartages choixAffiches_;
    std::unique_ptr<db::Recordset> objets_;
    QString nom_, francais_, genre_, source_;
    bool multiple_ = false;
};

} // namespace

void remplisDonsDisponibles(db::Database& BaseRegles, db::Database& BasePerso, ui::Grille& vs1,
                            ui::Grille& vs2, const ContexteDonsDisponibles& ctx) {
    Passe(BaseRegles, BasePerso, vs1, vs2, ctx).execute();
}

} // namespace levelup
