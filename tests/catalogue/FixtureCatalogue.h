#pragma once

#include "catalogue/DemandeNom.h"
#include "catalogue/frmGestobj.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Minuterie.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "support/BasesTest.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace testcatalogue {

// The captions of the button bar.
inline const QString kFermer = QStringLiteral("Fermer (ESC)"), kAjouter = QStringLiteral("Ajouter (F9)"),
                     kEnregistrer = QStringLiteral("Enregistrer (F5)"),
                     kSupprimer = QStringLiteral("Supprimer (F10)"),
                     kAnnuler = QStringLiteral("Annuler (ESC)"), kRenommer = QStringLiteral("Renommer");

// The catalogue's tables of a characters database, and the equipment lines that name items.
inline void creeTablesCatalogue(db::Database& base) {
    testsupport::BasesTest::sql(base, QStringLiteral(R"(
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, CoutTotal DOUBLE, PoidsBase DOUBLE, classeArmure SMALLINT,
  typeca VARCHAR(50) COLLATE JET, EchecSortProfane DOUBLE, PenaliteArmure SMALLINT, BonusDexMax SMALLINT,
  Portee DOUBLE, GroupeObjet VARCHAR(50) COLLATE JET, taille VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET,
  DegatDes VARCHAR(50) COLLATE JET, ZoneCritique SMALLINT, MultCrit SMALLINT, Description LONGTEXT COLLATE JET,
  Solidite SMALLINT, Resistance SMALLINT, Charge SMALLINT);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);
CREATE TABLE ObjetsPropriete (nomobjet VARCHAR(100) COLLATE JET, propriete_1 VARCHAR(50) COLLATE JET,
  propriete_2 VARCHAR(100) COLLATE JET, propriete_3 VARCHAR(50) COLLATE JET, valeur VARCHAR(50) COLLATE JET);
CREATE TABLE Equipement (personnage VARCHAR(50) COLLATE JET, NomObjet VARCHAR(100) COLLATE JET, Type VARCHAR(20) COLLATE JET,
  Pos SMALLINT);
)"));
}

// The rename dialog, answering from a script and noting what it was shown.
class DemandeNomScriptee : public catalogue::DemandeNom {
public:
    QString nouveauNom(const QString& nomActuel, const QString& infoBulle) override {
        montre.push_back(nomActuel);
        bulle = infoBulle;
        if (reponses.empty()) return QString();
        QString r = reponses.front();
        reponses.pop_front();
        return r;
    }
    std::deque<QString> reponses;
    std::vector<QString> montre;
    QString bulle;
};

// A characters database with the catalogue's tables and a few items, and the window over it; the timer
// runs on a manual clock.
class Catalogue : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 5, 17), QTime(10, 0))};
    vb::ScriptedRandom rnd;
    ui::HorlogeManuelle minuterie;
    DemandeNomScriptee demandeNom;
    std::unique_ptr<shell::Application> app;
    std::unique_ptr<catalogue::frmGestobj> f;

    void SetUp() override {
        ui::Horloge::setParDefaut(&minuterie);
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->BasePerso = db::Database::create(dossier.filePath(QStringLiteral("perso.db")));
        creeTablesCatalogue(*app->BasePerso);
    }
    void TearDown() override {
        f.reset();
        ui::Horloge::setParDefaut(nullptr);
    }

    void sql(const QString& texte) { testsupport::BasesTest::sql(*app->BasePerso, texte); }
    // "Dague de jet" comes first, so that a prefix search for "Dague" would find it before "Dague".
    void objetsExemple() {
        sql(QStringLiteral(R"(
INSERT INTO Objets (NomObjet, CoutTotal, PoidsBase, GroupeObjet, taille, Type, DegatDes, ZoneCritique, MultCrit, Portee)
  VALUES ('Dague de jet', 2, 1, 'Dagues de jet', 'Petite', 'Piquant', '1d4', 19, 2, 3);
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet) VALUES ('Dague', 2, 'Dague');
INSERT INTO Objets (NomObjet, CoutTotal, GroupeObjet, Description) VALUES ('Epée longue', 15, 'Epée longue', 'Une lame');
INSERT INTO Objets (NomObjet, GroupeObjet) VALUES ('L''arc', 'Arc Long');
INSERT INTO ObjetsPropriete VALUES ('Dague de jet', 'Bonus Caracteristique', 'Force', 'Alteration', '+2');
INSERT INTO ObjetsPropriete VALUES ('Dague de jet', 'Bonus à l''initiative', NULL, NULL, '+3');
INSERT INTO ObjetsPropriete VALUES ('L''arc', 'Arc de Puissance', NULL, NULL, '+2');
INSERT INTO Equipement VALUES ('Zora', 'Dague', 'Arme', 1);
)"));
    }
    catalogue::frmGestobj& ouvre() {
        f = std::make_unique<catalogue::frmGestobj>(*app, demandeNom);
        f->Form_Load();
        return *f;
    }
    // Row count of a query on the characters database.
    int compte(const QString& requete) {
        auto rs = app->BasePerso->openRecordset(requete);
        int n = 0;
        for (; !rs->eof(); rs->moveNext())
            ++n;
        return n;
    }
    vb::Variant valeur(const QString& requete) {
        auto rs = app->BasePerso->openRecordset(requete);
        return rs->eof() ? vb::Variant() : rs->field(0);
    }
    // The visible buttons of the bar, in bar order.
    QStringList boutons() const {
        QStringList r;
        for (ui::CommandButton* b : {&f->BtnFermer, &f->btnAjouter, &f->btnEnregistrer, &f->btnSupprimer,
                                     &f->btnAnnuler, &f->btnRenommer})
            if (b->Visible()) r << b->Caption();
        return r;
    }
    QStringList proprietesAffichees() const {
        QStringList r;
        for (int i = 0; i < f->vsPropri.Rows(); ++i)
            r << f->vsPropri.TextMatrix(i, 0);
        return r;
    }
    QStringList messages() const {
        QStringList r;
        for (const auto& m : dialogues.messages)
            r << m.texte;
        return r;
    }
    int ligneDe(const QString& nom) const { return f->vsObjets.FindRow(nom, -1, 0, false, true); }
    void choisit(const QString& nom) {
        while (f->vsObjets.SelectedRows() > 0)
            f->vsObjets.setIsSelected(f->vsObjets.SelectedRow(0), false);
        f->vsObjets.setIsSelected(ligneDe(nom), true);
    }
};

} // namespace testcatalogue
