// The program over copies of the shipped databases, and helpers to read a sheet's boxes and grids.
#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/ui/Grille.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/MiseAJourBase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace livree {

// Every box's text, for comparing two recomputations.
inline QStringList boites(sheet::frmFichePerso& f) {
    QStringList l;
    for (ui::Control* c : f.Controls())
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            l << c->nomComplet() + u'=' + t->Text() + u'|' + t->ToolTipText();
    return l;
}

inline QString donnees(const char* fichier) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + u'/' + QString::fromLatin1(fichier);
}

// The program over copies of the shipped databases, the characters database brought to the current version
// as the program does when it opens it (the first opening copies the item catalogue in).
struct BasesLivrees {
    QTemporaryDir dossier;
    ui::DialoguesScriptes dialogues;
    vb::FixedClock horloge{QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3))};
    vb::Rnd rnd;
    std::unique_ptr<shell::Application> app;
    shell::Fenetres fenetres;

    BasesLivrees() {
        const QString perso = dossier.filePath(QStringLiteral("perso.db"));
        if (!QFile::copy(donnees("perso.db"), perso)) ADD_FAILURE() << "no shipped perso.db";
        app = std::make_unique<shell::Application>(shell::Emplacements{dossier.path(), dossier.path()},
                                                   dialogues, horloge, rnd);
        app->CheminIni = dossier.filePath(QStringLiteral("VESK.INI"));
        app->CheminBasePerso = perso;
        app->BaseRegles = db::Database::open(donnees("vesks.db"));
        app->BasePerso = db::Database::open(perso);
        shell::MiseAJourBase(*app->BasePerso, *app->BaseRegles, horloge.now());
        if (!app->FichierLog.ouvre(dossier.filePath(QStringLiteral("erreurs.log"))))
            ADD_FAILURE() << "no log";
        fenetres.enregistre(QStringLiteral("frmFichePerso"),
                            [this] { return std::make_unique<sheet::frmFichePerso>(*app, &fenetres); });
    }

    // Opens the sheet of a character; `sautees` receives the steps whose skipped statements failed.
    sheet::frmFichePerso& ouvre(const QString& nom, QList<int>* sautees = nullptr) {
        auto& f = fenetres.charge<sheet::frmFichePerso>(QStringLiteral("frmFichePerso"));
        f.NomPerso = nom;
        int courante = 0;
        f.Saut.Err = 0;
        auto note = [&] {
            if (f.Saut.Err && sautees) *sautees << courante;
            f.Saut.Err = 0;
        };
        const int lien = f.etapeCommencee.connect([&](int etape) {
            note();
            courante = etape;
        });
        f.RetrouveFiche();
        note();
        f.etapeCommencee.disconnect(lien);
        return f;
    }
};

// The total of a skill in the two skills grids, found by name.
inline std::optional<QString> totalCompetence(sheet::frmFichePerso& f, const QString& nom) {
    for (int g = 0; g < 2; ++g) {
        const ui::Grille& grille = f.vsComp(g);
        for (int r = 0; r < grille.Rows(); ++r)
            if (grille.TextMatrix(r, 0) == nom) return grille.TextMatrix(r, 9);
    }
    return std::nullopt;
}

// A box by the name the sheet lists it under: "fldnMarche(1)" is element 1 of fldnMarche.
inline ui::Control* controle(sheet::frmFichePerso& f, const QString& nomComplet) {
    const qsizetype p = nomComplet.indexOf(u'(');
    if (p < 0) return f.controle(nomComplet);
    return f.controle(nomComplet.left(p), nomComplet.mid(p + 1).chopped(1).toInt());
}

// "name=text" of every text box that shows something, but those named in `exclues`.
inline QStringList boitesAffichees(sheet::frmFichePerso& f, const QStringList& exclues) {
    QStringList l;
    for (ui::Control* c : f.Controls())
        if (auto* t = dynamic_cast<ui::TextBox*>(c);
            t && !t->Text().isEmpty() && !exclues.contains(c->Name()))
            l << c->nomComplet() + u'=' + t->Text();
    return l;
}

// The rows of a grid after its heading row, their first `colonnes` cells joined by "|".
inline QStringList lignes(const ui::Grille& g, int colonnes) {
    QStringList l;
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cellules;
        for (int c = 0; c < colonnes; ++c)
            cellules << g.TextMatrix(r, c);
        l << cellules.join(u'|');
    }
    return l;
}

// The texts the shipped rules give the fighter's bonus feat and the familiar, which the feats grid shows.
inline const QString kExplicationDonGuerrier = QString::fromUtf16(
    u"Le guerrier choisit un don de plus parmi les dons de guerrier, en plus des dons que tout personnage "
    u"gagne en progressant ; il doit en remplir les conditions, valeurs de caractéristique et bonus de "
    u"base à l'attaque compris. Il en reçoit un au niveau 1, un au niveau 2, puis un tous les deux niveaux "
    u"(4, 6, 8... 20), soit onze au niveau 20. Le chevalier mystique en reçoit un au niveau 1, aux mêmes "
    u"conditions, y compris les niveaux de guerrier qu'exigent Spécialisation martiale, Arme de "
    u"prédilection supérieure et Spécialisation martiale supérieure. Le don se choisit dans la fenêtre « "
    u"Affecter les dons et les points de compétences » du passage de niveau.");
inline const QString kExplicationFamilier = QString::fromUtf16(
    u"Le personnage peut lier à lui un familier (chat, chauve-souris, crapaud, faucon, etc.), qui devient une "
    u"créature magique ; il y faut 24 heures et 100 po de matériel. Avec le niveau de son maître, le familier "
    u"gagne armure naturelle, Intelligence et pouvoirs (lien empathique, partage des sorts, transmission des "
    u"sorts de contact, parole) ; tant qu'il est à portée de main, le maître bénéficie du don Vigilance et "
    u"d'un avantage propre à l'espèce. S'il meurt ou est renvoyé, le maître fait un jet de Vigueur DD 15 : il "
    u"perd 200 PX par niveau, la moitié s'il réussit, et ne peut le remplacer avant un an et un jour. "
    u"Ensorceleur et magicien l'obtiennent au niveau 1, l'adepte au niveau 2.");

// "skill=total" of every row of the two skills grids.
inline QStringList totauxCompetences(sheet::frmFichePerso& f) {
    QStringList l;
    for (int g = 0; g < 2; ++g)
        for (int r = 0; r < f.vsComp(g).Rows(); ++r)
            l << f.vsComp(g).TextMatrix(r, 0) + u'=' + f.vsComp(g).TextMatrix(r, 9);
    return l;
}

} // namespace livree
