#include "export/ExportWord.h"

#include "export/ModeleWord.h"
#include "platform/ui/Dialogues.h"
#include "platform/word/Document.h"
#include "platform/word/Package.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/Systeme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exports {

namespace {

const QString kTitre = QStringLiteral("frmFichePerso");

// Copies through a temporary file, so an older result is replaced only by a whole copy.
bool copieModele(const QString& modele, const QString& resultat) {
    if (!QFileInfo(modele).isFile()) return false;
    const QString tmp = resultat + QStringLiteral(".tmp");
    QFile::remove(tmp);
    if (!QFile::copy(modele, tmp)) return false;
    QFile::setPermissions(tmp, QFile::permissions(tmp) | QFileDevice::WriteOwner);
    if (!word::replaceFile(tmp, resultat)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

void lance(const SectionsWord::Section& section, word::Document& d) {
    if (section) section(d);
}

} // namespace

QString texteErreurAutomation(int numero, const QString& description, const QString& fichierLaisse) {
    return QStringLiteral("Erreur automation word ") + description + QStringLiteral("\r\n\r\n") +
           QStringLiteral("numéro d'erreur ") + QString::number(numero) + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Le document n'a pas été enregistré ; le fichier ") +
           QDir::toNativeSeparators(fichierLaisse) + QStringLiteral(" reste la copie du modèle.");
}

void passeMiseEnForme(word::Document& document) {
    const std::optional<word::Style> nomSort = document.findStyle(QStringLiteral("NomSort"));
    document.replaceAll(QStringLiteral("NIV:"), QStringLiteral("Niveau"), true,
                        nomSort ? &*nomSort : nullptr);
}

bool exporteWord(shell::Application& app, shell::Systeme& systeme, const DemandeWord& demande,
                 const SectionsWord& sections) {
    ui::Dialogues& boites = app.dialogues();
    const QString modele = cheminModele(app.dossierProgramme(), demande.TypeImpression);
    if (!copieModele(modele, demande.cheminResultat)) {
        boites.MsgBox(QStringLiteral("Erreur de copie de documents"), ui::mb::Exclamation | ui::mb::OKOnly,
                      kTitre);
        return false;
    }

    std::unique_ptr<word::Document> document;
    try {
        document = word::Document::open(demande.cheminResultat);
    } catch (const vb::Error&) {
        if (app.ModeDebug != 0) throw;
        boites.MsgBox(
            QStringLiteral("Erreur d'affectation document word\r\nIl est possible que le fichier\r\n") +
                modele + QStringLiteral("\r\nsoit en lecture seule"),
            ui::mb::Exclamation | ui::mb::OKOnly, kTitre);
        return false;
    }
    word::Document& d = *document;

    const auto remplit = [&] {
        for (const auto* s :
             {&sections.identite, &sections.sauvegardes, &sections.armure, &sections.resistances,
              &sections.armes, &sections.competences, &sections.dons, &sections.descriptionDons})
            lance(*s, d);
        if (demande.avecSorts) {
            lance(sections.sortsConnus, d);
            lance(sections.descriptionSorts, d);
            // The pass restyles the spell headings, which the descriptions write only when asked for.
            if (demande.ImpSorts && app.MiseEnFormeWord)
                shell::essaie(
                    app, [&] { passeMiseEnForme(d); }, true);
            lance(sections.sortsParJour, d);
        }
        lance(sections.renvoiCharge, d);
        lance(sections.listeJournaliere, d);
        d.save();
    };

    if (app.ModeDebug != 0) {
        remplit();
    } else {
        try {
            remplit();
        } catch (const vb::Error& e) {
            boites.MsgBox(texteErreurAutomation(e.number(), e.description(), demande.cheminResultat),
                          ui::mb::Critical | ui::mb::OKOnly, kTitre);
            return false;
        } catch (const std::exception& e) {
            boites.MsgBox(
                texteErreurAutomation(440, QString::fromLocal8Bit(e.what()), demande.cheminResultat),
                ui::mb::Critical | ui::mb::OKOnly, kTitre);
            return false;
        }
    }
    shell::ouvreFichier(systeme, boites, app.TitreApplication, demande.cheminResultat);
    return true;
}

} // namespace exports
