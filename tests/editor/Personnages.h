#pragma once

#include "Editeur.h"

#include "shell/FicheServices.h"
#include "support/EspionFocus.h"

namespace testediteur {

using testsupport::EspionFocus;

// A sheet that only counts its recomputations.
class FicheFactice : public shell::Fenetre, public shell::FicheServices {
public:
    FicheFactice() : shell::Fenetre(s(u"frmFichePerso")) {}
    void setNomPerso(const QString& nom) override { NomPerso = nom; }
    QString nomPerso() const override { return NomPerso; }
    // Each call only raises recalculs, so a test can count how often a sheet is asked to
    // recompute; ValideEquipementTous below does nothing at all.
    void RetrouveFiche() override { ++recalculs; }
    void ValideEquipementTous(int16_t&) override {}
    int recalculs = 0;
    QString NomPerso;
};

// Rules with hit dice and master classes, and two stored characters: Alice, and Bob with three levels,
// feats and two items.
class AvecPersonnages : public Editeur {
protected:
    void SetUp() override {
        // Runs before the schema changes below, which all go through app->BasePerso.
        Editeur::SetUp();
        // The classes past the third, when the schema lacks them.
        for (int k = 4; k <= 8; ++k) {
            const QString n = QString::number(k);
            // An existing column is skipped, so SetUp works whether or not the schema already has
            // it; Bob's UPDATE below writes Classe_4 and Niv_4, so those columns must exist by
            // then.
            if (app->BasePerso->fieldExists(s(u"Personnage"), s(u"Classe_") + n)) continue;
            app->BasePerso->addField(s(u"Personnage"),
                                     db::FieldDef{s(u"Classe_") + n, db::FieldType::Text, 50});
            app->BasePerso->addField(s(u"Personnage"), db::FieldDef{s(u"Niv_") + n, db::FieldType::Integer});
        }
        // Every class first gets 8 hit points, 2 and itself as master; the two UPDATEs then change
        // the warrior to 10 and the wizard to 4. Archimage's master is Magicien and Sans maître's
        // is empty.
        regles(s(uR"(
ALTER TABLE Classe ADD PointDeVie SMALLINT;
ALTER TABLE Classe ADD CompetenceNiveauSupp SMALLINT;
ALTER TABLE Classe ADD ClasseMaitre VARCHAR(50) COLLATE JET;
UPDATE Classe SET PointDeVie = 8, CompetenceNiveauSupp = 2, ClasseMaitre = Classe;
UPDATE Classe SET PointDeVie = 10 WHERE Classe = 'Guerrier';
UPDATE Classe SET PointDeVie = 4 WHERE Classe = 'Magicien';
INSERT INTO Classe VALUES ('Fée', 0, 8, 2, 'Fée'), ('Dragon', 0, 12, 2, 'Dragon'),
  ('Archimage', 0, 4, 2, 'Magicien'), ('Sans maître', 0, 6, 2, '');
ALTER TABLE ClasseProgression ADD bonusDesVie SMALLINT;
ALTER TABLE ClasseProgression ADD BonusIntelligence SMALLINT;
INSERT INTO ClasseProgression (classe, niveau, bonusDesVie) VALUES ('Guerrier', 2, 2);
INSERT INTO Archetype VALUES ('Demi-fée');
)"));
        personnage(s(u"Alice"), s(u"Nain"));
        personnage(s(u"Bob"), s(u"Humain"));
        // Bob's TotalPo of 12.5 is the stored gold that the closing tests expect when nothing was
        // saved.
        perso(s(uR"(
UPDATE Personnage SET Classe_1 = 'Guerrier', Niv_1 = 2, Classe_2 = 'Magicien', Niv_2 = 1, Classe_4 = 'Vieux',
  Niv_4 = 9, Age = 30, TotalPo = 12.5, Profession_2 = 'Marin', Artisanat_1 = 'Forge' WHERE Nom = 'Bob';
INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, "For", Dex, Con, "Int", Sag, Cha, Competence,
  modifInt) VALUES
  ('Bob', 1, 1, 'Guerrier', 10, 15, 14, 13, 12, 11, 10, 'c1', 1),
  ('Bob', 2, 1, 'Magicien', 3, NULL, NULL, NULL, NULL, NULL, NULL, 'c2', NULL),
  ('Bob', 3, 2, 'Guerrier', 7, NULL, NULL, NULL, 1, NULL, NULL, 'c3', 0),
  ('Alice', 1, 1, 'Prêtre', 8, 10, 10, 10, 10, 10, 10, '', NULL);
INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle, niv) VALUES
  ('Bob', 'Guerrier', 1, 'Vigilance', NULL, 1), ('Bob', 'Guerrier', 1, 'Arme de prédilection', 'Épée', 1),
  ('Bob', 'Magicien', 1, 'Écriture de parchemins', NULL, 2), ('Alice', 'Prêtre', 1, 'Robustesse', NULL, 1);
INSERT INTO Equipement (NomObjet, personnage, Pos, Place, Type, Charge, SurPersonnage, Multiple) VALUES
  ('Épée', 'Bob', 1, 3, 'Arme', NULL, -1, 1), ('Corde', 'Bob', 2, NULL, 'Matériel', NULL, 0, 2),
  ('Arc', 'Alice', 1, 1, 'Arme', NULL, -1, 1);
)"));
    }

    // Every stored row of the four tables the save writes, in a fixed order.
    QStringList disque() {
        QStringList l;
        // The ORDER BY clauses keep the row order stable, so two dumps taken around an action can
        // be compared line by line.
        for (const char16_t* q : {u"SELECT * FROM Personnage ORDER BY Nom",
                                  u"SELECT * FROM PersonnageProgression ORDER BY nom, niv",
                                  u"SELECT * FROM PersonnageDons ORDER BY Nom, niv, dons",
                                  u"SELECT * FROM Equipement ORDER BY personnage, Pos"})
            l << lignes(s(q));
        return l;
    }
    QStringList lignes(const QString& sql) {
        QStringList l;
        auto rs = app->BasePerso->openRecordset(sql);
        while (!rs->eof()) {
            QStringList cellules;
            for (int c = 0; c < rs->fieldCount(); ++c) {
                const vb::Variant v = rs->field(c);
                // A null is written as ∅, so it does not look the same as an empty text; the cells
                // of a row are joined with '|'.
                cellules << (v.isNull() ? s(u"∅") : vb::writtenText(v));
            }
            l << cellules.join(u'|');
            rs->moveNext();
        }
        return l;
    }

    // Opens the editor, picks Bob, and checks that the name box shows him and that the level grid
    // has four rows before returning the form.
    editor::frmGestPerso& editeBob() {
        auto& f = ouvre();
        choisit(s(u"Bob"));
        EXPECT_EQ(f.fldstrnom.Text(), s(u"Bob"));
        EXPECT_EQ(f.vsHistoPerso.Rows(), 4);
        return f;
    }
};

} // namespace testediteur
