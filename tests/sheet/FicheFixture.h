#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "records/BasesRecords.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testfiche {

// A small rules and characters database with one character, Lia (Humain, Guerrier 2), and the tables the
// opening steps read: natural items, the item catalogue, the skills and the characters' items. The sheet is
// registered in a window list, so that its unloads run as the program runs them.
class FicheFixture : public ::testing::Test {
protected:
    testrecords::BasesRecords b;
    QTemporaryDir programme, config;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;

    void SetUp() override;
    db::Database& regles() { return *app->BaseRegles; }
    db::Database& perso() { return *app->BasePerso; }

    sheet::frmFichePerso& fiche() {
        return fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
    }
    bool ouverte() const { return fenetres.trouve(QStringLiteral("frmFichePerso")) != nullptr; }
    // Loads the sheet (when it is not) and recomputes it for the character.
    sheet::frmFichePerso& ouvre(const QString& nom = QStringLiteral("Lia"));
    void ferme() { fenetres.decharge(QStringLiteral("frmFichePerso")); }

    // A natural item of a race, and the item in the rules catalogue.
    void naturel(const QString& race, int numero, const QString& objet,
                 const QString& groupe = QStringLiteral("Arme naturelle"));
    void objetPossede(const QString& personnage, int pos, const QString& objet);
    // An active ability row of the sheet's grid.
    static void capacite(ui::Grille& g, const QString& personnage, const QString& cle,
                         const QString& parametre, const QString& categorie = {}, const QString& cible = {},
                         const QString& type = {}, const QString& modificateur = {});
    // The character's Equipement rows as "Pos:NomObjet", in position order.
    QStringList equipement(const QString& personnage = QStringLiteral("Lia"));
};

} // namespace testfiche
