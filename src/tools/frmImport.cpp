#include "tools/frmImport.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Error.h"
#include "records/InfoPerso.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/MiseAJourBase.h"
#include "shell/NomsAffiches.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace tools {

namespace {
const QString Oui = QStringLiteral("Oui"), Non = QStringLiteral("Non");
constexpr int ToucheEchap = 27;
} // namespace

frmImport::frmImport(shell::Application& app, shell::Fenetres& fenetres, std::unique_ptr<SourceImport> source,
                     bool memeBase)
    : shell::Fenetre(QStringLiteral("frmImport")), MemeBase(memeBase), BaseImport(std::move(source)),
      vsPersoImport(ajoute<ui::Grille>(QStringLiteral("vsPersoImport"))),
      chkObjet(ajoute<ui::CheckBox>(QStringLiteral("chkObjet"))),
      btnTous(ajoute<ui::CommandButton>(QStringLiteral("btnTous"))),
      btnAucun(ajoute<ui::CommandButton>(QStringLiteral("btnAucun"))),
      BtnImport(ajoute<ui::CommandButton>(QStringLiteral("BtnImport"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))), app_(app), fenetres_(fenetres) {
    setCaption(QStringLiteral("Importation de personnage d'une autre base de donnée"));
    Width = 10140;
    Height = 7305;
    KeyPreview = true;
    vsPersoImport.Move(0, 0, 10140, 6705);
    chkObjet.Move(120, 6840, 1935, 375);
    btnTous.Move(2280, 6840, 1695, 375);
    btnAucun.Move(4080, 6840, 1695, 375);
    BtnImport.Move(7080, 6840, 1335, 375);
    BtnFermer.Move(8520, 6840, 1335, 375);

    // The blanks after each title give the columns their widths.
    const std::pair<const char16_t*, int> titres[] = {{u"Nom", 41},   {u"Nom d'import", 33}, {u"Race", 32},
                                                      {u"Niveau", 6}, {u"Classe", 46},       {u"Import", 6}};
    QStringList format;
    for (const auto& [titre, largeur] : titres)
        format << QString::fromUtf16(titre).leftJustified(largeur);
    vsPersoImport.setFormatString(format.join(QLatin1Char('|')));
    vsPersoImport.Editable = ui::flex::EDKbdMouse;

    chkObjet.setCaption(QStringLiteral("Avec les objets"));
    btnTous.setCaption(QStringLiteral("Tous les personnages"));
    btnAucun.setCaption(QStringLiteral("Aucun personnage"));
    BtnImport.setCaption(QStringLiteral("Importer"));
    BtnFermer.setCaption(QStringLiteral("Fermer"));

    btnTous.Click.connect([this] { btnTous_Click(); });
    btnAucun.Click.connect([this] { btnAucun_Click(); });
    chkObjet.Click.connect([this] { chkObjet_Click(); });
    vsPersoImport.BeforeEdit.connect(
        [this](int l, int c, bool& annule) { vsPersoImport_BeforeEdit(l, c, annule); });
    BtnImport.Click.connect([this] { BtnImport_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    KeyDown.connect([this](int& code, int maj) { Form_KeyDown(code, maj); });
}

frmImport::~frmImport() = default;

void frmImport::Form_Load() {
    shell::essaie(app_, [&] { fenetres_.decharge(QStringLiteral("frmAcceder")); });
    vsPersoImport.setRows(1);
    // The race and class columns keep the stored keys and show them as the character list does.
    if (app_.BaseRegles) {
        vsPersoImport.setColLibelles(colimport::Race, shell::LibellesRaces(*app_.BaseRegles));
        vsPersoImport.setColLibelles(colimport::Classe, shell::LibellesClasses(*app_.BaseRegles));
    }
    if (BaseImport) {
        for (const shell::ResumePersonnage& p : BaseImport->personnages()) {
            const int r = vsPersoImport.Rows();
            vsPersoImport.setRows(r + 1);
            const QString cellules[] = {p.nom, p.nom, p.race, QString::number(p.niveau), p.classe, Non};
            for (int c = 0; c < 6; ++c)
                vsPersoImport.setTextMatrix(r, c, cellules[c]);
        }
    }
    vsPersoImport.setColComboList(colimport::Import, QStringLiteral("Oui|Non"));
    chkObjet.setValue(1);
}

void frmImport::Form_Unload(int&) {
    BaseImport.reset();
}

void frmImport::Form_KeyDown(int& code, int) {
    // In an open cell editor (a name being typed) the key leaves that cell only.
    if (code == ToucheEchap && !celluleEnEdition()) {
        Unload();
        code = 0; // closed: the window has nothing more to do with the key
    }
}

void frmImport::AffecteImport(const QString& valeur) {
    for (int r = 1; r < vsPersoImport.Rows(); ++r)
        vsPersoImport.setTextMatrix(r, colimport::Import, valeur);
}

void frmImport::chkObjet_Click() {
    chkObjet.setCaption(chkObjet.Value() == 1 ? QStringLiteral("Avec les objets")
                                              : QStringLiteral("Sans les objets"));
}

void frmImport::vsPersoImport_BeforeEdit(int ligne, int colonne, bool& annule) {
    shell::rapporteErreurs(
        app_, QStringLiteral("vspersoimport_BeforeEdit"), QStringLiteral("frmimport"), [&] {
            if (ligne < 1)
                return;
            if (colonne == colimport::NomImport || colonne == colimport::Import) {
                vsPersoImport.ComboList = QString(); // the column's own list, or a plain editor
                return;
            }
            app_.dialogues().MsgBox(QStringLiteral("Vous ne pouvez pas changer cette céllule"),
                                    ui::mb::OKOnly);
            annule = true;
        });
}

// Every marked row is checked before anything is written, so that a bad name stops nothing half-way.
bool frmImport::nomsValides() {
    for (int r = 1; r < vsPersoImport.Rows(); ++r) {
        if (vsPersoImport.TextMatrix(r, colimport::Import) != Oui)
            continue;
        const QString nom = vsPersoImport.TextMatrix(r, colimport::NomImport).trimmed();
        QString message;
        if (nom.isEmpty())
            message = QStringLiteral("Le personnage ") + vsPersoImport.TextMatrix(r, colimport::Nom) +
                      QStringLiteral(" n'a pas de nom d'import : donnez-lui un nom avant de l'importer.");
        else if (nom.size() > TailleNomPersonnage)
            message = QStringLiteral("Le nom d'import ") + nom +
                      QStringLiteral(" dépasse %1 caractères : raccourcissez-le avant de l'importer.")
                          .arg(TailleNomPersonnage);
        if (!message.isEmpty()) {
            app_.dialogues().MsgBox(message, ui::mb::OKOnly);
            vsPersoImport.Select(r, colimport::NomImport);
            return false;
        }
    }
    return true;
}

void frmImport::BtnImport_Click() {
    if (!BaseImport || !nomsValides())
        return;
    importe();
}

QString frmImport::questionObjets(const QStringList& remplaces) {
    // A long list is cut: the box must fit on the screen.
    constexpr int Montres = 15;
    QString liste;
    for (int i = 0; i < remplaces.size() && i < Montres; ++i)
        liste += QStringLiteral("    ") + remplaces[i] + QStringLiteral("\r\n");
    if (remplaces.size() > Montres)
        liste += QStringLiteral("    … et %1 autre(s)\r\n").arg(remplaces.size() - Montres);
    return QStringLiteral("Ces objets de votre catalogue diffèrent des objets de même nom de la base "
                          "importée ; l'importation des objets va les remplacer :\r\n") +
           liste +
           QStringLiteral("\r\nOui : remplacer ces objets.\r\nNon : importer les personnages en gardant "
                          "ces objets tels qu'ils sont.\r\nAnnuler : ne rien importer.");
}

void frmImport::importe() {
    db::Database& cible = *app_.BasePerso;
    db::Database& source = BaseImport->base();
    const bool objets = chkObjet.Value() == 1;
    const auto echecCatalogue = [](const vb::Error& e) {
        return QStringLiteral("Le catalogue d'objets n'a pas pu être importé ; rien n'a été écrit.\r\n") +
               e.description();
    };
    // The catalogue is merged, never from the database in use into itself; the user's changed items are
    // replaced only if the user says so.
    QStringList gardes;
    if (objets && !MemeBase) {
        QStringList remplaces;
        try {
            remplaces = shell::ObjetsRemplaces(cible, source);
        } catch (const vb::Error& e) {
            app_.dialogues().MsgBox(echecCatalogue(e), ui::mb::OKOnly);
            return;
        }
        if (!remplaces.isEmpty()) {
            const int reponse = app_.dialogues().MsgBox(
                questionObjets(remplaces), ui::mb::YesNoCancel | ui::mb::Question, app_.TitreApplication);
            if (reponse == ui::mb::Cancel)
                return;
            if (reponse == ui::mb::No)
                gardes = remplaces;
        }
    }

    // Every box is shown outside the unit of work below, so that none waits with the database locked:
    // the names already taken are told now, a name marked twice counting as taken by its first row.
    std::vector<std::pair<QString, QString>> importes; // the source's name, the new name
    QSet<QString> pris;
    for (int r = 1; r < vsPersoImport.Rows(); ++r) {
        if (vsPersoImport.TextMatrix(r, colimport::Import) != Oui)
            continue;
        const QString nouveau = vsPersoImport.TextMatrix(r, colimport::NomImport).trimmed();
        if (pris.contains(db::jetCle(nouveau)) || records::personnageExiste(cible, nouveau)) {
            app_.dialogues().MsgBox(
                nouveau + QStringLiteral(" existe déjà dans cette base, vous devez le supprimer ou "
                                         "le renommer avant de l'importer."),
                ui::mb::OKOnly);
            continue;
        }
        pris.insert(db::jetCle(nouveau));
        importes.emplace_back(vsPersoImport.TextMatrix(r, colimport::Nom), nouveau);
    }

    // The catalogue and the characters are one unit of work: a failure leaves the database as it was, and
    // is shown once it has been undone.
    const std::optional<QString> echec = [&]() -> std::optional<QString> {
        db::Transaction unite(cible);
        if (objets && !MemeBase) {
            try {
                shell::CopieObjets(cible, source, gardes);
            } catch (const vb::Error& e) {
                return echecCatalogue(e);
            }
        }
        for (const auto& [nom, nouveau] : importes) {
            try {
                copiePersonnage(source, cible, nom, nouveau, objets);
            } catch (const vb::Error& e) {
                return QStringLiteral("L'importation de ") + nouveau +
                       QStringLiteral(" a échoué ; rien n'a été importé.\r\n") + e.description();
            }
        }
        unite.commit();
        return std::nullopt;
    }();
    if (echec) {
        app_.dialogues().MsgBox(*echec, ui::mb::OKOnly);
        return;
    }

    Unload();
    if (fenetres_.disponible(QStringLiteral("frmAcceder")))
        fenetres_.charge(QStringLiteral("frmAcceder")).Show(false);
}

void Importation::IMD_IMPORT_Click() {
    shell::essaie(app_, [&] {
        const QString chemin =
            shell::OuvreFichier(app_, QStringLiteral("Bases de personnages (*.db)|*.db"), 0, 0x81800,
                                QStringLiteral("Ouvrir une base donnée pour l'import de personnage"),
                                QString(), app_.dossierProgramme(), QString());
        MemeBase = false;
        if (chemin.isEmpty())
            return;
        const int style = ui::mb::Exclamation | ui::mb::OKOnly;
        // Both databases are recognised by file identity, whatever the form of the path.
        if (app_.BaseRegles && app_.BaseRegles->isSameFile(chemin)) {
            app_.dialogues().MsgBox(QStringLiteral("On ne peut pas ouvrir la base de donnée du programme !"),
                                    style, app_.TitreApplication);
            return;
        }
        if (app_.BasePerso && app_.BasePerso->isSameFile(chemin)) {
            app_.dialogues().MsgBox(
                QStringLiteral("Vous ouvrez la base en cours d'utilisation.\r\nVous pourrez "
                               "seulement dupliquer les personnages en les renommant."),
                style, app_.TitreApplication);
            MemeBase = true;
        }
        try {
            source_ = SourceImport::ouvre(app_, chemin);
        } catch (const vb::Error& e) {
            app_.dialogues().MsgBox(QStringLiteral("Impossible d'ouvrir la base de personnages ") + chemin +
                                        QStringLiteral(" :\r\n") + e.description(),
                                    style, app_.TitreApplication);
            return;
        }
        if (fenetres_.disponible(QStringLiteral("frmImport")))
            fenetres_.charge(QStringLiteral("frmImport")).Show(true);
        source_.reset(); // a window that was already open keeps its own source
    });
}

std::unique_ptr<shell::Fenetre> Importation::fenetre() {
    return std::make_unique<frmImport>(app_, fenetres_, std::move(source_), MemeBase);
}

} // namespace tools
