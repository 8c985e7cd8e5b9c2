#include "gui/Programme.h"

#include "catalogue/EtatDescriptions.h"
#include "catalogue/GrillesSortsFiche.h"
#include "catalogue/OuvertureDescriptions.h"
#include "catalogue/frmDescriptifCompetence.h"
#include "catalogue/frmDescriptifDon.h"
#include "catalogue/frmDescriptifSort.h"
#include "catalogue/frmDescriptionRaces.h"
#include "catalogue/frmInsertionDons.h"
#include "gui/ConversionsQt.h"
#include "gui/DialoguesQt.h"
#include "gui/HoteMdi.h"
#include "gui/ImpressionGrille.h"
#include "gui/ImprimanteQt.h"
#include "gui/InstanceUnique.h"
#include "gui/Liaison.h"
#include "gui/SystemeQt.h"
#include "gui/VueGestobj.h"
#include "gui/VuesCoquille.h"
#include "gui/VuesOutils.h"
#include "catalogue/frmGestobj.h"
#include "gui/VuesDescriptions.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "editor/FrmLstArticle.h"
#include "editor/frmAjouter.h"
#include "editor/frmBackHist.h"
#include "editor/frmGestPerso.h"
#include "wizard/frmAssistant.h"
#include "editor/frmRenommer.h"
#include "editor/frmVendre.h"
#include "export/frmImpression.h"
#include "levelup/frmDonsComp.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/Demarrage.h"
#include "shell/Main.h"
#include "shell/frmAcceder.h"
#include "shell/frmApropos.h"
#include "shell/frmAstuce.h"
#include "shell/frmMain.h"
#include "sheet/frmFichePerso.h"
#include "spells/frmMetamagie.h"
#include "tools/frmExperience.h"
#include "tools/frmGenerateurVille.h"
#include "tools/frmImport.h"
#include "tools/frmLanceurDes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

namespace gui {

namespace {

// The sheet as the spell descriptions find its spell grids.
class FicheAvecGrillesSorts : public sheet::frmFichePerso, public catalogue::GrillesSortsFiche {
public:
    using sheet::frmFichePerso::frmFichePerso;
    ui::Grille& vsSortClasse(int index) override { return sheet::frmFichePerso::vsSortClasse(index); }
    ui::Grille& vsSortListe(int index) override { return sheet::frmFichePerso::vsSortListe(index); }
};

QString dossierConfiguration() {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return QString::fromLocal8Bit(xdg);
    return QDir::home().filePath(QStringLiteral(".config"));
}

void rapportFinal(const vb::Error& e) {
    DialoguesQt(nullptr, QStringLiteral("tavrek")).MsgBox(shell::texteRapportFinal(e), ui::mb::Critical);
}

QString dossierDonneesUtilisateur() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    const QString base =
        xdg.isEmpty() ? QDir::home().filePath(QStringLiteral(".local/share")) : QString::fromLocal8Bit(xdg);
    return QDir(base).filePath(QStringLiteral("tavrek"));
}

// The main window's close box goes through the main window's unload.
class FiltreFermeture : public QObject {
public:
    FiltreFermeture(shell::Fenetres& fenetres, HoteMdi& hote) : fenetres_(fenetres), hote_(hote) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &hote_ && e->type() == QEvent::Close) {
            // The main window's model already holds the place the window has (see lieFenetrePrincipale).
            if (fenetres_.trouve(QStringLiteral("frmMain"))) {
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

QTranslator* chargeTraductionsQt(QCoreApplication& qapp) {
    auto* traduction = new QTranslator(&qapp);
    if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduction)) {
        delete traduction;
        return nullptr;
    }
    return traduction;
}

int lance(int argc, char** argv, const std::function<void(ProgrammeEnCours&)>& demarre) {
    ApplicationQt qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tavrek"));
    // Desktops match the windows to the menu entry, and its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrek"));
    chargeTraductionsQt(qapp);
    const QString dossierExecutable = QCoreApplication::applicationDirPath();
    const QString livres = shell::dossierFichiersLivres(dossierExecutable, QStringLiteral(TAVREK_DOSSIER_LIVRES));
    // Every window, dialog and child window shows the program's icon.
    QApplication::setWindowIcon(QIcon(QDir(livres).filePath(QStringLiteral("d20.bmp"))));

    DialoguesQt dialogues;
    vb::SystemClock horloge;
    vb::Rnd rnd;
    SystemeQt systeme;
    ImprimanteQt imprimante;
    shell::Application app(shell::Emplacements{livres, dossierConfiguration(),
                                               dossierDonneesUtilisateur()},
                           dialogues, horloge, rnd);

    QString ligneDeCommande;
    for (int i = 1; i < argc; ++i)
        ligneDeCommande += (i > 1 ? QStringLiteral(" ") : QString()) + QString::fromLocal8Bit(argv[i]);

    HoteMdi hote;
    InstanceUnique instance;
    instance.montre = [&] {
        if (hote.isMinimized()) hote.showNormal();
        hote.raise();
        hote.activateWindow();
    };

    catalogue::EtatDescriptions etatDescriptions;
    shell::Fenetres fenetres;
    tools::Importation importation(app, fenetres);
    fenetres.enregistre(QStringLiteral("frmMain"), [&] {
        auto principale = std::make_unique<shell::frmMain>(app, fenetres, systeme, ligneDeCommande);
        catalogue::lieMenuDescriptions(*principale, fenetres, etatDescriptions);
        principale->importePersonnage = [&] { importation.IMD_IMPORT_Click(); };
        return principale;
    });
    fenetres.enregistre(QStringLiteral("frmAcceder"),
                        [&] { return std::make_unique<shell::frmAcceder>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmAstuce"), [&] { return std::make_unique<shell::frmAstuce>(app); });
    fenetres.enregistre(QStringLiteral("frmApropos"), [&] { return std::make_unique<shell::frmApropos>(app, systeme); });
    DemandeNomQt demandeNom;
    fenetres.enregistre(QStringLiteral("frmGestobj"),
                        [&] { return std::make_unique<catalogue::frmGestobj>(app, demandeNom); });
    fenetres.enregistre(QStringLiteral("frmFichePerso"),
                        [&] { return std::make_unique<FicheAvecGrillesSorts>(app, &fenetres); });
    impression::ContexteImpression contexteImpression(systeme);
    contexteImpression.sablier = [](bool occupe) {
        if (occupe)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    fenetres.enregistre(QStringLiteral("frmImpression"),
                        [&] { return std::make_unique<impression::frmImpression>(contexteImpression); });
    fenetres.enregistre(QStringLiteral("frmDescriptifDon"), [&] {
        return std::make_unique<catalogue::frmDescriptifDon>(app, fenetres, etatDescriptions);
    });
    fenetres.enregistre(QStringLiteral("frmDescriptifSort"), [&] {
        return std::make_unique<catalogue::frmDescriptifSort>(app, fenetres, etatDescriptions);
    });
    fenetres.enregistre(QStringLiteral("frmDescriptifCompetence"), [&] {
        return std::make_unique<catalogue::frmDescriptifCompetence>(app, etatDescriptions);
    });
    fenetres.enregistre(QStringLiteral("frmDescriptionRaces"), [&] {
        return std::make_unique<catalogue::frmDescriptionRaces>(app, etatDescriptions);
    });
    // The public variables callers set before showing a description window.
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifDon"), QStringLiteral("ModeParcours"),
                                [&](const vb::Variant& v) { etatDescriptions.ModeParcours = v.toBool(); });
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifSort"), QStringLiteral("Origine"),
                                [&](const vb::Variant& v) { etatDescriptions.Origine = v.textOr(); });
    // The names under which the sheet's spell grids set them.
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifSort"), QStringLiteral("m_vsSort"),
                                [&](const vb::Variant& v) { etatDescriptions.Origine = v.textOr(); });
    const std::pair<const char16_t*, int16_t catalogue::EtatDescriptions::*> colonnesSort[] = {
        {u"m_Index", &catalogue::EtatDescriptions::IndexGrille},
        {u"m_Row", &catalogue::EtatDescriptions::LigneSort},
        {u"m_classe", &catalogue::EtatDescriptions::ColonneClasse},
        {u"m_niveau", &catalogue::EtatDescriptions::ColonneNiveau},
        {u"m_Objet", &catalogue::EtatDescriptions::ColonneObjet},
        {u"m_Col_DD", &catalogue::EtatDescriptions::ColonneDD}};
    for (const auto& [variable, champ] : colonnesSort)
        fenetres.enregistreVariable(QStringLiteral("frmDescriptifSort"), QString::fromUtf16(variable),
                                    [&, champ](const vb::Variant& v) { etatDescriptions.*champ = v.toInteger(); });
    fenetres.enregistreVariable(QStringLiteral("frmDescriptifCompetence"), QStringLiteral("NomCompetence"),
                                [&](const vb::Variant& v) { etatDescriptions.NomCompetence = v.textOr(); });
    fenetres.enregistreVariable(QStringLiteral("frmDescriptionRaces"), QStringLiteral("NomRace"),
                                [&](const vb::Variant& v) { etatDescriptions.NomRace = v.textOr(); });
    fenetres.enregistre(QStringLiteral("frmInsertionDons"),
                        [&] { return std::make_unique<catalogue::frmInsertionDons>(app); });
    fenetres.enregistre(QStringLiteral("frmImport"), [&] { return importation.fenetre(); });
    fenetres.enregistre(QStringLiteral("frmExperience"),
                        [&] { return std::make_unique<tools::frmExperience>(app); });
    fenetres.enregistre(QStringLiteral("frmLanceurDes"),
                        [&] { return std::make_unique<tools::frmLanceurDes>(app); });
    fenetres.enregistre(QStringLiteral("frmGenerateurVille"),
                        [&] { return std::make_unique<tools::frmGenerateurVille>(app, imprimante); });
    fenetres.enregistre(QStringLiteral("frmGestPerso"),
                        [&] { return std::make_unique<editor::frmGestPerso>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("FrmLstArticle"),
                        [&] { return std::make_unique<editor::FrmLstArticle>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmVendre"), [&] { return std::make_unique<editor::frmVendre>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmAjouter"), [] { return std::make_unique<editor::frmAjouter>(); });
    fenetres.enregistre(QStringLiteral("frmRenommer"), [&] { return std::make_unique<editor::frmRenommer>(app); });
    fenetres.enregistre(QStringLiteral("frmBackHist"),
                        [&] { return std::make_unique<editor::frmBackHist>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmMetamagie"),
                        [&] { return std::make_unique<spells::frmMetamagie>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmDonsComp"),
                        [&] { return std::make_unique<levelup::frmDonsComp>(app, fenetres); });
    fenetres.enregistre(QStringLiteral("frmAssistant"),
                        [&] { return std::make_unique<wizard::frmAssistant>(app, fenetres); });

    // Each loaded window gets its widget; an unloaded one is destroyed once the event that unloaded it ends.
    fenetres.chargee.connect([&](shell::Fenetre& f) {
        if (auto* principale = dynamic_cast<shell::frmMain*>(&f)) {
            lieFenetrePrincipale(hote, *principale);
            principale->finDuProgramme.connect([] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
            return;
        }
        FabriqueVue fabrique = vueDescription(f.Name());
        for (const auto* vues : {&vuesCoquille(), &vuesOutils()})
            if (auto it = vues->find(f.Name()); it != vues->end())
                fabrique = it->second;
        if (!fabrique)
            return;
        QWidget* vue = fabrique();
        auto* liaison = new Liaison(f, vue, vue);
        liaison->surErreur = [](const vb::Error& e) {
            rapportFinal(e);
            qApp->exit(1);
        };
        lieVueOutil(f, vue);
        // The view's followers hear of the form's end before the host deletes the view with them.
        lieVueDescription(f, vue);
        if (auto* fiche = dynamic_cast<sheet::frmFichePerso*>(&f)) lieImpressionGrille(*fiche, vue);
        hote.enregistre(f, vue);
    });
    fenetres.chargee.connect([&](shell::Fenetre& f) {
        if (auto* gestion = dynamic_cast<catalogue::frmGestobj*>(&f))
            lieVueGestobj(*gestion, hote.vue(f));
    });
    fenetres.dechargee.connect([&](shell::Fenetre&) { QTimer::singleShot(0, &hote, [&] { fenetres.ramasse(); }); });

    FiltreFermeture filtre(fenetres, hote);
    hote.installEventFilter(&filtre);

    shell::ServicesDemarrage services;
    // An installed program keeps what it writes in the user's data folder, even when run by the superuser:
    // the package manager owns the share folder.
    if (livres != dossierExecutable) services.inscriptible = [](const QString&) { return false; };
    services.autreCopie = [&] { return instance.autreCopie(); };
    bool echec = false;
    services.rapportFinal = [&](const vb::Error& e) {
        echec = true;
        rapportFinal(e);
    };
    if (!shell::Main(app, fenetres, services)) {
        hote.removeEventFilter(&filtre);
        return echec ? 1 : 0;
    }
    ProgrammeEnCours enCours{app, fenetres, importation, hote};
    if (demarre)
        QTimer::singleShot(0, qApp, [&] { demarre(enCours); });

    const int code = qapp.exec();
    hote.removeEventFilter(&filtre);
    return code;
}

} // namespace gui
