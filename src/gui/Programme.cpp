#include "gui/Programme.h"

#include "gui/ConversionsQt.h"
#include "gui/DialoguesQt.h"
#include "gui/HoteMdi.h"
#include "gui/InstanceUnique.h"
#include "gui/Liaison.h"
#include "gui/SystemeQt.h"
#include "gui/VuesCoquille.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/Demarrage.h"
#include "shell/frmAcceder.h"
#include "shell/frmApropos.h"
#include "shell/frmAstuce.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

namespace gui {

namespace {

QString dossierConfiguration() {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return QString::fromLocal8Bit(xdg);
    return QDir::home().filePath(QStringLiteral(".config"));
}

void rapportFinal(const vb::Error& e) {
    QMessageBox::critical(nullptr, QStringLiteral("tavrek"), shell::texteRapportFinal(e));
}

// The main window's close box goes through the main window's unload.
class FiltreFermeture : public QObject {
public:
    FiltreFermeture(shell::Fenetres& fenetres, HoteMdi& hote) : fenetres_(fenetres), hote_(hote) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &hote_ && e->type() == QEvent::Close) {
            if (auto* principale = fenetres_.trouve(QStringLiteral("frmMain"))) {
                principale->Left = versTwips(hote_.x());
                principale->Top = versTwips(hote_.y());
                if (!fenetres_.decharge(QStringLiteral("frmMain"))) {
                    e->ignore();
                    return true;
                }
            }
        }
        return false;
    }

private:
    shell::Fenetres& fenetres_;
    HoteMdi& hote_;
};

} // namespace

int lance(int argc, char** argv, const std::function<void()>& demarre) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrek"));

    DialoguesQt dialogues;
    vb::SystemClock horloge;
    vb::Rnd rnd;
    SystemeQt systeme;
    shell::Application app(shell::Emplacements{QCoreApplication::applicationDirPath(), dossierConfiguration()},
                           dialogues, horloge, rnd);

    // The error log, then the settings.
    if (!app.FichierLog.ouvre(QDir(app.dossierProgramme()).filePath(QString::fromUtf16(shell::NomJournal)))) {
        rapportFinal(vb::Error(75, QStringLiteral("Erreur d'accès au chemin/fichier")));
        return 1;
    }
    app.CheminIni = shell::choisitCheminIni(app.emplacements().dossierConfiguration, app.dossierProgramme());
    shell::litReglages(app);

    // A copy already running is brought to the front, and this one ends.
    if (InstanceUnique::demandeAuPremier(InstanceUnique::nomParDefaut()))
        return 0;

    QString ligneDeCommande;
    for (int i = 1; i < argc; ++i)
        ligneDeCommande += (i > 1 ? QStringLiteral(" ") : QString()) + QString::fromLocal8Bit(argv[i]);

    try {
        shell::ouvreBases(app);
    } catch (const vb::Error& e) {
        rapportFinal(e);
        return 1;
    }

    HoteMdi hote;
    InstanceUnique instance(InstanceUnique::nomParDefaut(), [&] {
        if (hote.isMinimized())
            hote.showNormal();
        hote.raise();
        hote.activateWindow();
    });

    shell::Fenetres fenetres;
    fenetres.enregistre(QStringLiteral("frmMain"), [&] {
        return std::make_unique<shell::frmMain>(app, fenetres, systeme, ligneDeCommande);
    });
    fenetres.enregistre(QStringLiteral("frmAcceder"),
                        [&] { return std::make_unique<shell::frmAcceder>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmAstuce"), [&] { return std::make_unique<shell::frmAstuce>(app); });
    fenetres.enregistre(QStringLiteral("frmApropos"), [&] { return std::make_unique<shell::frmApropos>(systeme); });

    // Each loaded window gets its widget; an unloaded one is destroyed once the event that unloaded it ends.
    fenetres.chargee.connect([&](shell::Fenetre& f) {
        if (auto* principale = dynamic_cast<shell::frmMain*>(&f)) {
            lieFenetrePrincipale(hote, *principale);
            principale->finDuProgramme.connect([] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
            return;
        }
        const auto& vues = vuesCoquille();
        auto it = vues.find(f.Name());
        if (it == vues.end())
            return;
        QWidget* vue = it->second();
        auto* liaison = new Liaison(f, vue, vue);
        liaison->surErreur = [](const vb::Error& e) {
            rapportFinal(e);
            qApp->exit(1);
        };
        hote.enregistre(f, vue);
    });
    fenetres.dechargee.connect([&](shell::Fenetre&) { QTimer::singleShot(0, &hote, [&] { fenetres.ramasse(); }); });

    FiltreFermeture filtre(fenetres, hote);
    hote.installEventFilter(&filtre);

    auto& principale = fenetres.charge<shell::frmMain>(QStringLiteral("frmMain"));
    hote.move(versPixels(principale.Left), versPixels(principale.Top));
    hote.show();
    if (shell::litAstuceAuDemarrage(app) == 1)
        fenetres.charge(QStringLiteral("frmAstuce")).Show(false);
    if (demarre)
        QTimer::singleShot(0, qApp, demarre);

    const int code = qapp.exec();
    hote.removeEventFilter(&filtre);
    return code;
}

} // namespace gui
