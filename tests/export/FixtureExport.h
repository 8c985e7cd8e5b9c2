#pragma once

// A sheet filled by hand as a recomputation leaves it, over small rules tables, with the desktop recorded
// and the sheets folder in a temporary program folder.
#include "export/BlocStatistiques.h"
#include "export/Impression.h"
#include "export/frmImpression.h"
#include "sheet/frmFichePerso.h"
#include "shell/Systeme.h"
#include "support/AppliTest.h"
#include "support/BasesTest.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

namespace testexport {

// One attack grid row: name, bonus (5), damage bonus (7), critical (8), dice (9), extra damage (11),
// range (16), group code (21).
struct Attaque {
    QString nom, bonus, bonusDegats, critique, des, degatsPlus, portee, code;
};

class FixtureExport : public ::testing::Test {
protected:
    FixtureExport();

    QString dossierFeuilles() const { return QDir(bases.dossier.path()).filePath(QStringLiteral("Feuille")); }
    static QByteArray lit(const QString& chemin);
    static QByteArray attendu(const QString& nom);
    // The kept text stat block of remplitGuerrierMagicien, written for a decimal comma, with the bow's weight
    // in the separator of the run.
    static QByteArray attenduBlocTexte();
    // The export of that kind, the dialog skipped; the spell page rebuilt by `remp` (by the fighter/wizard
    // rebuild when none).
    impression::ResultatImpression exporte(int16_t type, impression::RempNbSort remp = {});
    // The lines of a text export (CR LF removed).
    QStringList lignesTexte(impression::RempNbSort remp = {});

    // The sheet as a third-level fighter, second-level wizard leaves it.
    void remplitGuerrierMagicien();
    void remplitAttaques(const std::vector<Attaque>& attaques);
    // The wizard's spell page rebuild: fills the prepared list for "Magicien" and, as a rebuild does,
    // counts the domain powers once more into the feat effects.
    void rempGuerrierMagicien(const QString& classe);

    testsupport::BasesTest bases;
    testsupport::AppliTest appli;
    shell::Application* app = nullptr;
    sheet::frmFichePerso fiche;
    shell::SystemeEnregistre systeme;
    impression::ContexteImpression contexte{systeme};
    int appelsRemp = 0;
};

} // namespace testexport
