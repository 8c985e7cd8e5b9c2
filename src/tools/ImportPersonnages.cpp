#include "tools/ImportPersonnages.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "shell/Application.h"
#include "shell/Demarrage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace tools {

using vb::Variant;

namespace {

// The tables that hold a character, in copy order, with the field that names the character.
struct TablePerso {
    const char16_t* table;
    const char16_t* champNom;
    bool objet; // copied only with the items
};
constexpr TablePerso TablesPerso[] = {
    {u"Equipement", u"personnage", true},      {u"PersonnageDons", u"Nom", false},
    {u"PersonnageProgression", u"nom", false}, {u"SortPersonnage", u"NomPerso", false},
    {u"SortListe", u"NomPerso", false},
};

QSet<QString> champs(db::Recordset& rs) {
    QSet<QString> r;
    for (int i = 0; i < rs.fieldCount(); ++i)
        r.insert(rs.fieldName(i).toLower());
    return r;
}

// Adds one target row from the current source row: every field the target also has, by name, except the
// name field, which gets the new name; Null values are left to the field's default.
void ajouteLigne(db::Recordset& source, db::Recordset& cible, const QSet<QString>& champsCible,
                 const QString& champNom, const QString& nouveauNom) {
    cible.addNew();
    for (int i = 0; i < source.fieldCount(); ++i) {
        const QString nom = source.fieldName(i);
        if (nom.compare(champNom, Qt::CaseInsensitive) == 0 || !champsCible.contains(nom.toLower()))
            continue;
        const Variant v = source.field(i);
        if (!v.isNull())
            cible.setField(nom, v);
    }
    cible.setField(champNom, Variant(nouveauNom));
    cible.update();
}

void copieTable(db::Database& source, db::Database& cible, const QString& table, const QString& champNom,
                const QString& nomSource, const QString& nouveauNom) {
    auto lignes = source.openRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") +
                                           champNom + QStringLiteral(" = ?"),
                                       {Variant(nomSource)});
    auto rs = cible.openTable(table);
    const QSet<QString> champsCible = champs(*rs);
    for (; !lignes->eof(); lignes->moveNext())
        ajouteLigne(*lignes, *rs, champsCible, champNom, nouveauNom);
    rs->close();
    lignes->close();
}

// The text of a failure on the temporary copy, naming the file the user chose.
vb::Error surLeFichierChoisi(const vb::Error& e, const QString& copie, const QString& chemin) {
    QString texte = e.description();
    texte.replace(copie, chemin);
    return vb::Error(e.number(), texte);
}

} // namespace

SourceImport::~SourceImport() = default;

std::unique_ptr<SourceImport> SourceImport::ouvre(shell::Application& app, const QString& chemin) {
    std::unique_ptr<SourceImport> s(new SourceImport);
    s->chemin_ = chemin;
    if (!QFileInfo(chemin).isFile())
        vb::raise(db::err::FileNotFound, db::errorDescription(db::err::FileNotFound, chemin));
    if (!s->dossier_.isValid())
        vb::raise(db::err::CannotOpen, db::errorDescription(db::err::CannotOpen, s->dossier_.path()));
    const QString copie = s->dossier_.filePath(QStringLiteral("import.db"));
    // A journal left beside the file by an interrupted write goes with it, so that the copy is whole.
    for (const QString& suffixe : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal")}) {
        if (!suffixe.isEmpty() && !QFileInfo::exists(chemin + suffixe))
            continue;
        if (!QFile::copy(chemin + suffixe, copie + suffixe))
            vb::raise(db::err::CannotOpen, db::errorDescription(db::err::CannotOpen, chemin));
    }
    QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
    try {
        s->base_ = shell::ouvreBasePersonnages(app, copie);
        s->personnages_ = shell::listePersonnages(*s->base_);
    } catch (const vb::Error& e) {
        s->base_.reset();
        throw surLeFichierChoisi(e, copie, chemin);
    }
    return s;
}

void copiePersonnage(db::Database& source, db::Database& cible, const QString& nomSource,
                     const QString& nouveauNom, bool avecObjets) {
    db::Transaction unite(cible);
    {
        auto perso = source.openTable(QStringLiteral("Personnage"));
        perso->setIndex(QStringLiteral("PrimaryKey"));
        perso->seek(QStringLiteral("="), {Variant(nomSource)});
        if (perso->noMatch())
            vb::raise(db::err::NoCurrentRecord);
        auto rs = cible.openTable(QStringLiteral("Personnage"));
        ajouteLigne(*perso, *rs, champs(*rs), QStringLiteral("Nom"), nouveauNom);
        rs->close();
        perso->close();
    }
    for (const TablePerso& t : TablesPerso) {
        if (t.objet && !avecObjets)
            continue;
        copieTable(source, cible, QString::fromUtf16(t.table), QString::fromUtf16(t.champNom), nomSource,
                   nouveauNom);
    }
    unite.commit();
}

} // namespace tools
