#include "Ouvertures.h"
#include "SessionFiche.h"

#include "catalogue/frmGestobj.h"
#include "editor/frmGestPerso.h"
#include "gui/HoteMdi.h"
#include "gui/Programme.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"
#include "shell/FicheServices.h"
#include "shell/frmMain.h"
#include "tools/frmImport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

// Hears every paint of the application and tells the one that falls in the watched widget.
class Guetteur : public QObject {
public:
    explicit Guetteur(std::function<void(QWidget*)> peint) : peint_(std::move(peint)) {
        qApp->installEventFilter(this);
    }
    ~Guetteur() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) peint_(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> peint_;
};

// Runs `ouvre` (which may restart the clock, or run a modal window's loop) and answers the milliseconds until
// the first paint of `cible()` or of a widget inside it is over. `ensuite` runs once that paint is over, from
// the event loop then running: a modal window closes itself there.
double jusquaPeinture(const std::function<void(QElapsedTimer&)>& ouvre, const std::function<QWidget*()>& cible,
                      const std::function<void()>& ensuite = {}) {
    QElapsedTimer montre;
    double ms = -1;
    bool vu = false;
    Guetteur guetteur([&](QWidget* w) {
        if (vu) return;
        QWidget* c = cible();
        if (!c || (c != w && !c->isAncestorOf(w))) return;
        vu = true;
        // Posted: the rest of the window paints in the same pass, before this runs.
        QTimer::singleShot(0, qApp, [&] {
            ms = double(montre.nsecsElapsed()) / 1e6;
            if (ensuite) ensuite();
        });
    });
    montre.start();
    ouvre(montre);
    while (ms < 0) {
        if (montre.elapsed() > 20000) {
            std::fprintf(stderr, "a window was not painted within 20 s\n");
            std::exit(1);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return ms;
}

// Lets the posted work (deferred deletions, layouts, pending paints) end before the next run.
void calme() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class Ouvertures {
public:
    Ouvertures(gui::ProgrammeEnCours& p, const BasesOuvertures& bases, int essais, double budgetMs,
               const std::function<bool(const QString&)>& retenue)
        : p_(p), bases_(bases), essais_(essais), budget_(budgetMs), retenue_(retenue) {}

    std::vector<Figure> toutes();

private:
    // Runs of one window: `prepare` outside the timing before each, `mesure` answers one run's time.
    void figure(const QString& nom, const std::function<void()>& prepare, const std::function<double()>& mesure,
                const std::function<void()>& apres = {}) {
        if (!retenue_(nom)) return;
        Figure f{nom, {}};
        double total = 0;
        for (int i = 0; i < essais_ && (i < 3 || total < budget_); ++i) {
            if (prepare) prepare();
            calme();
            const double ms = mesure();
            f.ms.push_back(ms);
            total += ms;
            if (apres) apres();
            calme();
        }
        std::fprintf(stderr, "  %s: %zu runs\n", qPrintable(nom), f.ms.size());
        figures_.push_back(std::move(f));
    }
    QWidget* vue(const QString& fenetre) const {
        shell::Fenetre* f = p_.fenetres.trouve(fenetre);
        return f ? p_.hote.vue(*f) : nullptr;
    }
    std::function<QWidget*()> vueDe(const QString& fenetre) const {
        return [this, fenetre] { return vue(fenetre); };
    }
    void decharge(const QString& fenetre) { p_.fenetres.decharge(fenetre); }
    // A modal window's run: closed once painted, which ends its loop.
    std::function<void()> fermeModal(const QString& fenetre) {
        return [this, fenetre] {
            if (shell::Fenetre* f = p_.fenetres.trouve(fenetre)) f->Unload();
        };
    }
    shell::frmMain& principale() const { return *p_.fenetres.trouve<shell::frmMain>(QStringLiteral("frmMain")); }
    editor::frmGestPerso& editeur() {
        p_.fenetres.charge(QStringLiteral("frmGestPerso")).Show(false);
        return *p_.fenetres.trouve<editor::frmGestPerso>(QStringLiteral("frmGestPerso"));
    }
    void fenetreSimple(const QString& titre, const QString& fenetre, const std::function<void()>& commande,
                       const std::function<void()>& prepare = {}) {
        figure(
            titre, prepare, [&] { return jusquaPeinture([&](QElapsedTimer&) { commande(); }, vueDe(fenetre)); },
            [&] { decharge(fenetre); });
    }

    gui::ProgrammeEnCours& p_;
    const BasesOuvertures& bases_;
    const int essais_;
    const double budget_;
    const std::function<bool(const QString&)>& retenue_;
    std::vector<Figure> figures_;
};

std::vector<Figure> Ouvertures::toutes() {
    const QString gestPerso = QStringLiteral("frmGestPerso");
    fenetreSimple(QStringLiteral("open the character editor, sample characters"), gestPerso,
                  [&] { principale().IDM_GESTION_PERSO_Click(); });

    // The level-up dialog of the last level of the level-8 cleric, from the editor's level grid.
    {
        const QString dons = QStringLiteral("frmDonsComp");
        editor::frmGestPerso& e = editeur();
        for (int r = 0; r < e.vsPerso.Rows(); ++r)
            e.vsPerso.setIsSelected(r, e.vsPerso.TextMatrix(r, 0) == QStringLiteral("Borin Piedferme"));
        e.vsPerso_SelChange();
        const int ligne = e.vsHistoPerso.Rows() - 1;
        figure(QStringLiteral("open the level-up dialog, level-8 character"), nullptr, [&] {
            return jusquaPeinture([&](QElapsedTimer&) { e.vsHistoPerso_CellButtonClick(ligne, 9); }, vueDe(dons),
                                  fermeModal(dons));
        });
        decharge(gestPerso);
    }

    {
        const QString assistant = QStringLiteral("frmAssistant");
        // The command shows the editor too; it is open already, as after a first use.
        fenetreSimple(QStringLiteral("open the creation wizard"), assistant,
                      [&] { principale().IDM_ASSISTANT_PERSO_Click(); }, [&] { editeur(); });
        decharge(gestPerso);
    }

    // The item catalogue is modal; its property picker is the page beside the item's fields.
    {
        const QString gestobj = QStringLiteral("frmGestobj");
        figure(QStringLiteral("open the item catalogue (every item)"), nullptr, [&] {
            return jusquaPeinture([&](QElapsedTimer&) { principale().IDM_GEST_OBJETS_Click(); }, vueDe(gestobj),
                                  fermeModal(gestobj));
        });
        figure(QStringLiteral("open the property picker"), nullptr, [&] {
            double ms = -1;
            jusquaPeinture([&](QElapsedTimer&) { principale().IDM_GEST_OBJETS_Click(); }, vueDe(gestobj), [&] {
                auto* cat = p_.fenetres.trouve<catalogue::frmGestobj>(gestobj);
                calme();
                ms = jusquaPeinture([&](QElapsedTimer&) { cat->SSTab1.setTab(1); }, [&]() -> QWidget* {
                    QWidget* v = vue(gestobj);
                    return v ? v->findChild<QTreeWidget*>(QStringLiteral("arbreProprietes")) : nullptr;
                });
                cat->Unload();
            });
            return ms;
        });
    }

    {
        const QString sort = QStringLiteral("frmDescriptifSort");
        figure(QStringLiteral("open a spell description"), nullptr, [&] {
            return jusquaPeinture([&](QElapsedTimer&) { principale().IDM_DESCRIPTION_SORT_Click(); }, vueDe(sort),
                                  fermeModal(sort));
        });
    }

    // The cleric's sheet, opened as the character list opens it; the page shown anew at each run.
    {
        const QString nomFiche = QStringLiteral("frmFichePerso");
        shell::Fenetre& feuille = p_.fenetres.charge(nomFiche);
        auto* services = dynamic_cast<shell::FicheServices*>(&feuille);
        auto* fiche = dynamic_cast<sheet::frmFichePerso*>(&feuille);
        services->setNomPerso(QStringLiteral("Borin Piedferme"));
        feuille.Show(false);
        services->RetrouveFiche();
        constexpr int PageMagie = 3;
        figure(
            QStringLiteral("open the known-spells page, level-8 cleric after grant all"), [&] { fiche->SSTab1().setTab(0); },
            [&] {
                return jusquaPeinture([&](QElapsedTimer&) { fiche->SSTab1().setTab(PageMagie); },
                                      [&]() -> QWidget* {
                                          QWidget* v = vue(nomFiche);
                                          auto* onglets =
                                              v ? v->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr;
                                          return onglets ? onglets->widget(PageMagie) : nullptr;
                                      });
            });
        decharge(nomFiche);
    }

    // The file is chosen in the program's own file dialog; the clock starts when it is accepted.
    {
        const QString import = QStringLiteral("frmImport");
        figure(QStringLiteral("open the import list, 1,000-character database"), nullptr, [&] {
            return jusquaPeinture(
                [&](QElapsedTimer& montre) {
                    QTimer choix;
                    QObject::connect(&choix, &QTimer::timeout, [&] {
                        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                            choix.stop();
                            d->selectFile(bases_.mille);
                            montre.restart();
                            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
                        }
                    });
                    choix.start(1);
                    principale().IMD_IMPORT_Click();
                },
                vueDe(import), fermeModal(import));
        });
    }

    fenetreSimple(QStringLiteral("open the town generator"), QStringLiteral("frmGenerateurVille"),
                  [&] { principale().IDM_GENERATEUR_VILLE_Click(); });

    principale().OuvreBase(bases_.mille);
    calme();
    fenetreSimple(QStringLiteral("open the character editor, 1,000 characters"), gestPerso,
                  [&] { principale().IDM_GESTION_PERSO_Click(); });
    return std::move(figures_);
}

} // namespace

std::vector<Figure> chronometreOuvertures(const BasesOuvertures& bases, int essais, double budgetMs,
                                          const std::function<bool(const QString&)>& retenue) {
    QFile ini(bases.fichierIni);
    ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
    ini.write("[FICHIER]\r\nBDD=" + bases.exemples.toLocal8Bit() + "\r\n");
    ini.close();
    std::vector<Figure> figures;
    bool arrive = false;
    char nomProgramme[] = "tavrek";
    char* args[] = {nomProgramme, nullptr};
    gui::lance(1, args, [&](gui::ProgrammeEnCours& p) {
        arrive = true;
        calme();
        figures = Ouvertures(p, bases, essais, budgetMs, retenue).toutes();
        QCoreApplication::quit();
    });
    if (!arrive) {
        std::fprintf(stderr, "the program did not reach its main window\n");
        std::exit(1);
    }
    return figures;
}

void attribueTousLesSorts(const QString& cheminRegles, const QString& cheminPerso, const QString& nom) {
    SessionFiche session(cheminRegles, cheminPerso);
    sheet::frmFichePerso& fiche = session.fiche();
    fiche.NomPerso = nom;
    fiche.RetrouveFiche();
    session.dialogues().repondra(ui::mb::Yes);
    fiche.btnAjoutSort_Click();
    session.rapporteMessages("grant all");
    QFile::remove(cheminPerso);
    QFile::copy(session.dossier() + QStringLiteral("/perso.db"), cheminPerso);
}

} // namespace bench
