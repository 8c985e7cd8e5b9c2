#include "shell/Demarrage.h"

#include "platform/db/Database.h"
#include "platform/ini/ProfileFile.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"
#include "shell/CopieRegles.h"
#include "shell/MiseAJourBase.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace shell {

namespace {

QString dans(const QString& dossier, const char16_t* nom) {
    return QDir(dossier).filePath(QString::fromUtf16(nom));
}

bool reglagePositif(const Application& app, const QString& section, const QString& cle) {
    return vb::storedNumber(ini::readKey(app.CheminIni, section, cle, QString())) > 0;
}

// The tables every characters database has from its first version on.
const QStringList& tablesPersonnages() {
    static const QStringList tables = {QStringLiteral("Personnage"),    QStringLiteral("PersonnageProgression"),
                                       QStringLiteral("PersonnageDons"), QStringLiteral("Equipement"),
                                       QStringLiteral("Objets"),         QStringLiteral("ObjetsPropriete"),
                                       QStringLiteral("SortPersonnage")};
    return tables;
}

QSettings reglagesUtilisateur(const Application& app) {
    return QSettings(QDir(app.emplacements().dossierConfiguration).filePath(QStringLiteral("tavrek.conf")),
                     QSettings::IniFormat);
}

} // namespace

QString dossierFichiersLivres(const QString& dossierExecutable, const QString& relatif) {
    // The rules database stands for the whole set: without it the program cannot start at all.
    if (QFileInfo::exists(dans(dossierExecutable, NomBaseRegles)) || relatif.isEmpty()) return dossierExecutable;
    const QString partage = QDir::cleanPath(QDir(dossierExecutable).filePath(relatif));
    return QFileInfo::exists(dans(partage, NomBaseRegles)) ? partage : dossierExecutable;
}

bool dossierInscriptible(const QString& dossier) {
    if (!QFileInfo(dossier).isDir()) return false;
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".tavrek-XXXXXX")));
    return essai.open();
}

QString prepareDossierDonnees(const Emplacements& e, bool programmeInscriptible) {
    if (programmeInscriptible) return e.dossierProgramme;
    const QString dossier = e.dossierDonneesUtilisateur;
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) return QString();
    // The rules copy is made when missing; one that exists is brought in step by actualiseRegles.
    const QString regles = dans(dossier, NomBaseRegles);
    if (!QFileInfo::exists(regles)) actualiseCopieRegles(dans(e.dossierProgramme, NomBaseRegles), regles);
    const QString copie = dans(dossier, NomBasePerso);
    const QString livre = dans(e.dossierProgramme, NomBasePerso);
    // The copy is made writable: an installed file is often read-only, and the program writes to it.
    if (!QFileInfo::exists(copie) && QFileInfo::exists(livre) && QFile::copy(livre, copie))
        QFile::setPermissions(copie,
                              QFile::permissions(copie) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QDir(dossier).mkpath(QString::fromUtf16(NomDossierFeuilles));
    return dossier;
}

SuiteDonnees actualiseRegles(const Emplacements& e, bool programmeInscriptible) {
    SuiteDonnees suite;
    if (programmeInscriptible || e.dossierDonneesUtilisateur.isEmpty()) return suite;
    // The rules follow the program unless the user changed them; the characters are the user's alone.
    const QString copie = dans(e.dossierDonneesUtilisateur, NomBaseRegles);
    const EtatCopie regles = actualiseCopieRegles(dans(e.dossierProgramme, NomBaseRegles), copie);
    if (!regles.remarque.isEmpty()) suite.remarques.append(regles.remarque);
    if (regles.suivie) suite.copieSuivie = copie;
    return suite;
}

QString choisitCheminIni(const QString& dossierConfiguration, const QString& dossierProgramme) {
    const QString windows = dans(dossierConfiguration, NomFichierIni);
    if (QFileInfo::exists(windows))
        return windows;
    const QString programme = dans(dossierProgramme, NomFichierIni);
    if (QFileInfo::exists(programme))
        return programme;
    return windows;
}

void litReglages(Application& app) {
    app.ModeDebug = reglagePositif(app, QStringLiteral("MODE"), QStringLiteral("DEBUG")) ? 1 : 0;
    app.MiseEnFormeWord = reglagePositif(app, QStringLiteral("WORD"), QStringLiteral("MiseEnForme"));
    app.MarquerProgressionDon = true;
    app.CheminBasePerso = ini::readKey(app.CheminIni, QStringLiteral("FICHIER"), QStringLiteral("BDD"), QString());
}

QString messageBaseDuProgramme() { return QStringLiteral("On ne peut pas ouvrir la base du programme"); }

std::unique_ptr<db::Database> ouvreBasePersonnages(Application& app, const QString& chemin) {
    if (app.BaseRegles && app.BaseRegles->isSameFile(chemin))
        vb::raise(ErreurBaseDuProgramme, messageBaseDuProgramme());
    auto base = db::Database::open(chemin);
    for (const QString& table : tablesPersonnages()) {
        if (!base->tableExists(table))
            vb::raise(db::err::TableNotFound,
                      QStringLiteral("Ce fichier n'est pas une base de données de personnages : ") + chemin);
    }
    // Its user-defined feats merged into the rules are the program's writes, not the user's.
    ecritureDuProgramme(app.BaseRegles->name(),
                        [&] { MiseAJourBase(*base, *app.BaseRegles, app.horloge().now()); });
    return base;
}

void ouvreBases(Application& app) {
    app.BaseRegles = db::Database::open(dans(app.dossierDonnees(), NomBaseRegles));
    QString chemin = app.resoutChemin(app.CheminBasePerso);
    if (!chemin.isEmpty() && app.BaseRegles->isSameFile(chemin)) {
        // A settings file naming the rules database would otherwise stop every start.
        app.dialogues().MsgBox(messageBaseDuProgramme(), ui::mb::Exclamation | ui::mb::OKOnly, app.TitreApplication);
        chemin.clear();
    }
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) chemin = dans(app.dossierDonnees(), NomBasePerso);
    app.CheminBasePerso = chemin;
    app.BasePerso = db::Database::open(chemin);
    app.SeparateurDecimal = static_cast<int16_t>(vb::decimalSeparator().unicode());
    MiseAJourBase(*app.BasePerso, *app.BaseRegles, app.horloge().now());
}

int litAstuceAuDemarrage(const Application& app) {
    QSettings s = reglagesUtilisateur(app);
    return static_cast<int>(vb::storedNumber(
        s.value(QStringLiteral("Options/Show Tips at Startup"), QStringLiteral("1")).toString()));
}

void ecritAstuceAuDemarrage(const Application& app, bool afficher) {
    QSettings s = reglagesUtilisateur(app);
    s.setValue(QStringLiteral("Options/Show Tips at Startup"), afficher ? QStringLiteral("1") : QStringLiteral("0"));
    s.sync();
}

} // namespace shell
