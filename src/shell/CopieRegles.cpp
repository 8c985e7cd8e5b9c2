#include "shell/CopieRegles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <filesystem>

namespace shell {

namespace {

QByteArray empreinte(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result().toHex();
}

struct Origine {
    qint64 taille = -1, date = -1;
    QByteArray empreinte;
};

Origine litOrigine(const QString& chemin) {
    Origine o;
    if (!QFileInfo::exists(chemin)) return o;
    QSettings s(chemin, QSettings::IniFormat);
    o.taille = s.value(QStringLiteral("livre/taille"), -1).toLongLong();
    o.date = s.value(QStringLiteral("livre/date"), -1).toLongLong();
    o.empreinte = s.value(QStringLiteral("copie/empreinte")).toByteArray();
    return o;
}

void ecritOrigine(const QString& chemin, const QFileInfo& livre, const QByteArray& copie) {
    QSettings s(chemin, QSettings::IniFormat);
    s.setValue(QStringLiteral("livre/taille"), livre.size());
    s.setValue(QStringLiteral("livre/date"), livre.lastModified().toMSecsSinceEpoch());
    s.setValue(QStringLiteral("copie/empreinte"), copie);
    s.sync();
}

// The shipped file copied over `copie` in one step: a start cut short leaves the old copy or the new one.
bool copieSur(const QString& livre, const QString& copie) {
    const QString provisoire = copie + QStringLiteral(".nouveau");
    QFile::remove(provisoire);
    if (!QFile::copy(livre, provisoire)) return false;
    // An installed file is often read-only, and the program writes to its copy.
    QFile::setPermissions(provisoire,
                          QFile::permissions(provisoire) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    std::error_code erreur;
    std::filesystem::rename(provisoire.toStdString(), copie.toStdString(), erreur);
    if (erreur) QFile::remove(provisoire);
    return !erreur;
}

// A journal beside the database: it was left in the middle of a write, which the next opening finishes.
bool enCoursDEcriture(const QString& copie) {
    return QFileInfo::exists(copie + QStringLiteral("-journal")) ||
           QFileInfo::exists(copie + QStringLiteral("-wal"));
}

// The copy is as the program last left it, by its recorded checksum.
bool intacte(const QString& copie, const QByteArray& actuelle, const QByteArray& notee) {
    return !actuelle.isEmpty() && actuelle == notee && !enCoursDEcriture(copie);
}

} // namespace

QString origineCopie(const QString& copie) {
    return copie + QStringLiteral(".origine");
}

EtatCopie actualiseCopieRegles(const QString& livre, const QString& copie) {
    const QFileInfo l(livre);
    const QString fiche = origineCopie(copie);
    // Without the shipped file the copy stays as it is, and is still followed.
    if (!l.isFile()) return {QString(), intacte(copie, empreinte(copie), litOrigine(fiche).empreinte)};
    if (!QFileInfo::exists(copie)) {
        if (!copieSur(livre, copie)) return {};
        ecritOrigine(fiche, l, empreinte(copie));
        return {QString(), true};
    }
    const Origine o = litOrigine(fiche);
    const QByteArray actuelle = empreinte(copie);
    const bool suivie = intacte(copie, actuelle, o.empreinte);
    if (o.taille == l.size() && o.date == l.lastModified().toMSecsSinceEpoch()) return {QString(), suivie};
    const QByteArray nouvelle = empreinte(livre);
    // A copy that is already the shipped file (or one made before its origin was recorded and still the
    // same) only needs its record.
    if (!actuelle.isEmpty() && actuelle == nouvelle && !enCoursDEcriture(copie)) {
        ecritOrigine(fiche, l, actuelle);
        return {QString(), true};
    }
    const QString debut = QStringLiteral("Les règles livrées ") + livre +
                          QStringLiteral(" ont changé, mais leur copie ") + copie;
    // A copy made by an older version has no record: whether the user changed it cannot be told.
    if (!suivie)
        return {debut +
                    (o.empreinte.isEmpty()
                         ? QStringLiteral(" vient d'une version précédente, sans trace de son installation")
                         : QStringLiteral(" a été modifiée depuis son installation")) +
                    QStringLiteral(" : elle est gardée telle quelle (supprimez-la pour reprendre les "
                                   "règles livrées)."),
                false};
    // The copy was left whole: it is still the program's, to be replaced at a later start.
    if (!copieSur(livre, copie)) return {debut + QStringLiteral(" n'a pas pu être remplacée."), true};
    ecritOrigine(fiche, l, nouvelle);
    return {QString(), true};
}

void ecritureDuProgramme(const QString& copie, const std::function<void()>& ecriture) {
    const bool suivie = intacte(copie, empreinte(copie), litOrigine(origineCopie(copie)).empreinte);
    ecriture();
    if (suivie) noteEtatCopie(copie);
}

void noteEtatCopie(const QString& copie) {
    const QByteArray e = empreinte(copie);
    if (e.isEmpty()) return;
    QSettings s(origineCopie(copie), QSettings::IniFormat);
    s.setValue(QStringLiteral("copie/empreinte"), e);
    s.sync();
}

} // namespace shell
