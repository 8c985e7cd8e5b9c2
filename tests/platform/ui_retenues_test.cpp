#include "platform/ui/Controles.h"
#include "platform/ui/Formulaire.h"
#include "platform/ui/Grille.h"
#include "platform/ui/Minuterie.h"
#include "platform/ui/VuesRetenues.h"
#include "platform/vb/Error.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// The warnings the program writes while a test runs.
QStringList* avertissements = nullptr;
void note(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && avertissements)
        *avertissements << message;
}
struct Avertissements {
    QStringList messages;
    QtMessageHandler avant;
    Avertissements() : avant(qInstallMessageHandler(note)) { avertissements = &messages; }
    ~Avertissements() {
        avertissements = nullptr;
        qInstallMessageHandler(avant);
    }
};

// A window of three controls whose views note what they hear; one of them may fail when it hears.
struct Fenetre : ui::Formulaire {
    ui::TextBox& fldstrnom = ajoute<ui::TextBox>(QStringLiteral("fldstrnom"));
    ui::Grille& vsDon = ajoute<ui::Grille>(QStringLiteral("vsDon"));
    ui::Label& lblNom = ajoute<ui::Label>(QStringLiteral("lblNom"));
    QStringList entendus;
    QString enPanne; // the control whose view raises
    Fenetre() : ui::Formulaire(QStringLiteral("frmTest")) {
        fldstrnom.changed.connect([this](ui::Propriete) { entend(fldstrnom); });
        vsDon.structureChanged.connect([this] { entend(vsDon); });
        lblNom.changed.connect([this](ui::Propriete) { entend(lblNom); });
    }
    void entend(const ui::Control& c) {
        entendus << c.Name();
        if (c.Name() == enPanne)
            ui::erreurUi(ui::errui::ValeurPropriete);
    }
    void ecrit(const char* texte) {
        fldstrnom.setText(q(texte));
        vsDon.setRows(vsDon.Rows() + 1);
        lblNom.setCaption(q(texte));
    }
};

// Whatever ends the work and whichever view fails, every control is released and the others' views hear of
// what was written; the failure is logged, and an error that ends the work still reaches its caller.
TEST(VuesRetenues, ChaqueControleEstRelacheMemeQuandUnAutreEchoue) {
    struct Cas {
        const char* enPanne; // "" for none
        bool parErreur;      // the work ends by an error
    } cas[] = {{"", false}, {"", true}, {"fldstrnom", false}, {"vsDon", true}, {"lblNom", true},
               {"fldstrnom", true}, {"vsDon", false}};
    for (const Cas& c : cas) {
        const std::string quoi = std::string(c.enPanne) + (c.parErreur ? " by an error" : " normally");
        Fenetre f;
        Avertissements log;
        f.enPanne = q(c.enPanne);
        auto travail = [&] {
            const ui::VuesRetenues retenues(f);
            f.ecrit("Lia");
            f.ecrit("Liam");
            EXPECT_TRUE(f.entendus.isEmpty()) << quoi;
            if (c.parErreur)
                throw std::runtime_error("arrêt");
        };
        if (c.parErreur)
            EXPECT_THROW(travail(), std::runtime_error) << quoi;
        else
            travail();
        const QStringList tous{q("fldstrnom"), q("vsDon"), q("lblNom")};
        for (const QString& nom : tous)
            EXPECT_EQ(f.entendus.count(nom), 1) << quoi << ' ' << nom.toStdString();
        if (f.enPanne.isEmpty()) {
            EXPECT_TRUE(log.messages.isEmpty()) << quoi;
        } else {
            ASSERT_EQ(log.messages.size(), 1) << quoi;
            EXPECT_TRUE(log.messages[0].contains(f.enPanne)) << log.messages[0].toStdString();
        }
        // Nothing stays held: what is written next reaches every view at once.
        f.enPanne.clear();
        f.entendus.clear();
        f.ecrit("Lia");
        for (const QString& nom : tous)
            EXPECT_EQ(f.entendus.count(nom), 1) << quoi << " after, " << nom.toStdString();
        EXPECT_EQ(f.fldstrnom.Text(), q("Lia"));
    }
}

// A listener that fails on a grid's own property (its colour, its being enabled) leaves the grid's refresh to
// run, and a box's properties told after the failing one wait for the next release instead of being lost.
TEST(VuesRetenues, UneProprieteEnPanneNeFaitRienPerdre) {
    ui::Grille g(QStringLiteral("vsDon"));
    int refreshes = 0;
    bool panne = true;
    g.structureChanged.connect([&] { ++refreshes; });
    g.changed.connect([&](ui::Propriete p) {
        if (p == ui::Propriete::Enabled && panne) ui::erreurUi(ui::errui::ValeurPropriete);
    });
    {
        Avertissements log;
        const ui::VuesRetenues retenues{&g};
        g.setEnabled(false);
        g.setRows(5);
    }
    EXPECT_EQ(refreshes, 1);

    ui::TextBox t(QStringLiteral("fldstrnom"));
    QStringList entendus;
    t.changed.connect([&](ui::Propriete p) {
        entendus << QString::number(int(p));
        if (p == ui::Propriete::Enabled && panne) ui::erreurUi(ui::errui::ValeurPropriete);
    });
    t.retientVue();
    t.setEnabled(false);
    t.setText(QStringLiteral("Lia"));
    EXPECT_ANY_THROW(t.relacheVue());
    entendus.clear();
    panne = false;
    t.retientVue();
    t.relacheVue();
    EXPECT_TRUE(entendus.contains(QString::number(int(ui::Propriete::Texte))))
        << entendus.join(u' ').toStdString();
}

// Held, a grid keeps its own properties too and tells them before its refresh, as a box does; a timer is
// left alone: it arms and fires as it would.
TEST(VuesRetenues, UneGrilleAttendEtUneMinuterieNon) {
    ui::HorlogeManuelle horloge;
    ui::Grille g(QStringLiteral("vsDon"));
    ui::Minuterie m(QStringLiteral("Timer1"));
    m.setHorloge(&horloge);
    int tops = 0;
    m.Timer.connect([&] { ++tops; });
    QStringList entendus;
    g.changed.connect([&](ui::Propriete p) {
        if (p == ui::Propriete::Enabled) entendus << q("Enabled");
    });
    g.structureChanged.connect([&] { entendus << q("structure"); });
    {
        const ui::VuesRetenues retenues{&g, &m};
        g.setEnabled(false);
        g.setRows(4);
        m.setInterval(100);
        horloge.avance(100);
        EXPECT_EQ(tops, 1) << "the timer fires while the others are held";
        EXPECT_TRUE(entendus.isEmpty());
    }
    EXPECT_EQ(entendus, (QStringList{q("Enabled"), q("structure")}));
    horloge.avance(100);
    EXPECT_EQ(tops, 2);
}

} // namespace
