#include "shell/MiseAJourBase.h"

#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace shell {

using db::FieldDef;
using db::FieldType;
using vb::Variant;

namespace {

FieldDef texte(const QString& nom, int taille) { return FieldDef{nom, FieldType::Text, taille}; }
FieldDef genre(const QString& nom, FieldType t) { return FieldDef{nom, t, 0}; }

void ajouteSiAbsent(db::Database& base, const QString& table, const FieldDef& champ) {
    if (!ExisteChamp(base, table, champ.name))
        base.addField(table, champ);
}

void ajouteSiAbsents(db::Database& base, const QString& table, const std::vector<FieldDef>& champs) {
    for (const auto& c : champs)
        ajouteSiAbsent(base, table, c);
}

void ajouteTableSiAbsente(db::Database& base, const QString& table, const std::vector<FieldDef>& champs) {
    if (!base.tableExists(table))
        base.createTable(table, champs);
}

// A step interrupted between adding and renaming its temporary field would otherwise fail forever.
void oteTempoOublie(db::Database& base, const QString& table) {
    if (ExisteChamp(base, table, QStringLiteral("TEMPO")))
        base.deleteField(table, QStringLiteral("TEMPO"));
}

// Replaces one exact value (case counting) by another in a text field: one statement for the whole table.
void remplaceValeur(db::Database& base, const QString& table, const QString& champ, const QString& ancien,
                    const QString& nouveau) {
    base.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ? COLLATE BINARY").arg(table, champ),
                 {Variant(nouveau), Variant(ancien)});
}

void remplaceClasse(db::Database& base, const QString& ancien, const QString& nouveau) {
    for (int i = 1; i <= 6; ++i)
        remplaceValeur(base, QStringLiteral("Personnage"), QStringLiteral("Classe_") + QString::number(i), ancien,
                       nouveau);
}

// The distinct values of a text field, told apart with case, without Null.
QStringList valeursDistinctes(db::Database& base, const QString& table, const QString& champ) {
    QStringList valeurs;
    auto rs = base.openRecordset(
        QStringLiteral("SELECT DISTINCT %2 COLLATE BINARY FROM %1 WHERE %2 IS NOT NULL").arg(table, champ));
    for (; !rs->eof(); rs->moveNext())
        valeurs << rs->field(0).toText();
    rs->close();
    return valeurs;
}

Variant alignementNormalise(const Variant& ancien) {
    if (ancien.isNull())
        return Variant::null();
    const QString a = vb::ucase(ancien.toText());
    static const QStringList noms = {
        QStringLiteral("LOYAL MAUVAIS"), QStringLiteral("NEUTRE MAUVAIS"), QStringLiteral("CHAOTIQUE MAUVAIS"),
        QStringLiteral("LOYAL NEUTRE"),  QStringLiteral("NEUTRE"),         QStringLiteral("CHAOTIQUE NEUTRE"),
        QStringLiteral("LOYAL BON"),     QStringLiteral("NEUTRE BON"),     QStringLiteral("CHAOTIQUE BON")};
    if (noms.contains(a))
        return Variant(a);
    if (a == QStringLiteral("LB"))
        return Variant(QStringLiteral("LOYAL BON"));
    if (a == QStringLiteral("NB"))
        return Variant(QStringLiteral("NEUTRE BON"));
    if (a == QStringLiteral("CB"))
        return Variant(QStringLiteral("CHAOTIQUE BON"));
    return Variant::null();
}

void etape4(db::Database& base) {
    oteTempoOublie(base, QStringLiteral("Equipement"));
    base.addField(QStringLiteral("Equipement"), texte(QStringLiteral("TEMPO"), 50));
    base.execute(QStringLiteral("UPDATE Equipement SET Tempo = Type"));
    base.deleteField(QStringLiteral("Equipement"), QStringLiteral("Type"));
    base.renameField(QStringLiteral("Equipement"), QStringLiteral("TEMPO"), QStringLiteral("Type"));
    base.execute(QStringLiteral(
        "UPDATE Equipement SET Type = (SELECT Objets.GroupeObjet FROM Objets WHERE Objets.NomObjet = "
        "Equipement.NomObjet) WHERE EXISTS (SELECT 1 FROM Objets WHERE Objets.NomObjet = Equipement.NomObjet)"));
    base.execute(QStringLiteral("UPDATE Equipement SET Type = NULL WHERE Type = ?"), {Variant(QStringLiteral("AUTRE"))});
}

// Rows sharing an alignment share one statement; a normalised value normalises to itself, so the order of
// the statements does not matter.
void etape6(db::Database& base) {
    for (const QString& ancien : valeursDistinctes(base, QStringLiteral("Personnage"), QStringLiteral("Alignement"))) {
        const Variant nouveau = alignementNormalise(Variant(ancien));
        if (nouveau.isNull() || nouveau.toText() != ancien)
            base.execute(QStringLiteral("UPDATE Personnage SET Alignement = ? WHERE Alignement = ? COLLATE BINARY"),
                         {nouveau, Variant(ancien)});
    }
}

void etape7(db::Database& base) {
    oteTempoOublie(base, QStringLiteral("Objets"));
    base.addField(QStringLiteral("Objets"), FieldDef{QStringLiteral("TEMPO"), FieldType::Double, 50});
    base.execute(QStringLiteral("UPDATE Objets SET Tempo = CoutTotal"));
    base.deleteField(QStringLiteral("Objets"), QStringLiteral("CoutTotal"));
    base.renameField(QStringLiteral("Objets"), QStringLiteral("TEMPO"), QStringLiteral("CoutTotal"));
    ajouteSiAbsents(base, QStringLiteral("Objets"),
                    {genre(QStringLiteral("Description"), FieldType::Memo),
                     genre(QStringLiteral("Solidite"), FieldType::Integer),
                     genre(QStringLiteral("Resistance"), FieldType::Integer)});
}

void etape8(db::Database& base) {
    std::vector<FieldDef> champs = {genre(QStringLiteral("TotalPo"), FieldType::Double),
                                    genre(QStringLiteral("TotalXP"), FieldType::Long)};
    for (int i = 1; i <= 4; ++i)
        champs.push_back(texte(QStringLiteral("Profession_") + QString::number(i), 50));
    for (int i = 1; i <= 3; ++i)
        champs.push_back(texte(QStringLiteral("Artisanat_") + QString::number(i), 50));
    for (int i = 1; i <= 3; ++i)
        champs.push_back(texte(QStringLiteral("EnergieElu_") + QString::number(i), 50));
    champs.push_back(texte(QStringLiteral("EnergieSorcier_1"), 50));
    champs.push_back(texte(QStringLiteral("EnergieSorcier_2"), 50));
    champs.push_back(texte(QStringLiteral("ElementWujen"), 50));
    champs.push_back(texte(QStringLiteral("EnnemisJures"), 255));
    ajouteSiAbsents(base, QStringLiteral("Personnage"), champs);
    ajouteTableSiAbsente(base, QStringLiteral("Capacites"),
                         {texte(QStringLiteral("Nom"), 50), texte(QStringLiteral("Personnage"), 50),
                          texte(QStringLiteral("Type"), 50), genre(QStringLiteral("Modificateur_1"), FieldType::Integer),
                          genre(QStringLiteral("Modificateur_2"), FieldType::Integer),
                          texte(QStringLiteral("Texte"), 50)});
    remplaceValeur(base, QStringLiteral("Personnage"), QStringLiteral("RACE"), QStringLiteral("Elfes Noirs"),
                   QStringLiteral("Drow"));
    remplaceValeur(base, QStringLiteral("Personnage"), QStringLiteral("RACE"), QStringLiteral("Haut-Elfes"),
                   QStringLiteral("Elfe"));
}

// The positions of named fields in a record set, found once for a walk of thousands of rows. A missing
// field raises as reading it by name does.
std::vector<int> positionsChamps(db::Recordset& rs, const QStringList& champs) {
    std::vector<int> positions;
    for (const QString& c : champs) {
        int trouve = -1;
        for (int i = 0; i < rs.fieldCount() && trouve < 0; ++i)
            if (rs.fieldName(i).compare(c, Qt::CaseInsensitive) == 0)
                trouve = i;
        if (trouve < 0)
            rs.field(c); // raises the engine's own error
        positions.push_back(trouve);
    }
    return positions;
}

// Walks the source table and, for each row, adds the target row of the same key or edits the existing one
// (after `surExistante`), copying the listed fields, Null included; a key `saute` names is left alone.
// Closes both tables.
void fusionneLignes(db::Recordset& source, db::Recordset& cible, const QString& index, const QString& cle,
                    const QStringList& champs, const std::function<void(const Variant&)>& surExistante,
                    const std::function<bool(const Variant&)>& saute = nullptr) {
    cible.setIndex(index);
    if (!source.eof())
        source.moveFirst();
    // Found at the first row, where reading the fields by name would have failed.
    std::vector<int> deSource, versCible;
    while (!source.eof()) {
        if (deSource.empty() && !champs.isEmpty()) {
            deSource = positionsChamps(source, champs);
            versCible = positionsChamps(cible, champs);
        }
        const Variant valeur = source.field(cle);
        if (saute && saute(valeur)) {
            source.moveNext();
            continue;
        }
        cible.seek(QStringLiteral("="), {valeur});
        if (cible.noMatch()) {
            cible.addNew();
            cible.setField(cle, valeur);
        } else {
            cible.edit();
            if (surExistante)
                surExistante(valeur);
        }
        for (size_t i = 0; i < deSource.size(); ++i)
            cible.setField(versCible[i], source.field(deSource[i]));
        cible.update();
        source.moveNext();
    }
    source.close();
    cible.close();
}

// The version row; a table left without one (an interrupted first opening) gets it back.
std::unique_ptr<db::Recordset> ligneVersion(db::Database& base, const QDateTime& maintenant) {
    auto rs = base.openTable(QStringLiteral("Version"));
    if (rs->eof()) {
        rs->addNew();
        rs->setField(QStringLiteral("Version"), Variant(int16_t(1)));
        rs->setField(QStringLiteral("DateModif"), Variant(maintenant));
        rs->update();
        rs->close();
        rs = base.openTable(QStringLiteral("Version"));
    }
    rs->moveFirst();
    return rs;
}

void etape9(db::Database& base, const QDateTime& maintenant) {
    ajouteSiAbsent(base, QStringLiteral("Version"), genre(QStringLiteral("Objets"), FieldType::Integer));
    auto rs = ligneVersion(base, maintenant);
    rs->edit();
    rs->setField(QStringLiteral("Objets"), Variant(int16_t(0)));
    rs->update();
    rs->close();
}

void etape11(db::Database& base) {
    ajouteTableSiAbsente(
        base, QStringLiteral("Donsperso"),
        {texte(QStringLiteral("Nom"), 50), genre(QStringLiteral("Version"), FieldType::Double),
         texte(QStringLiteral("Genre"), 255), texte(QStringLiteral("Source"), 50),
         genre(QStringLiteral("Résumé"), FieldType::Memo), genre(QStringLiteral("Explication"), FieldType::Memo),
         texte(QStringLiteral("Caracteristique"), 50), genre(QStringLiteral("Prive"), FieldType::Boolean),
         genre(QStringLiteral("Liearme"), FieldType::Boolean), genre(QStringLiteral("Multiple"), FieldType::Boolean),
         genre(QStringLiteral("Epique"), FieldType::Boolean), genre(QStringLiteral("Pouvoir"), FieldType::Boolean),
         genre(QStringLiteral("Tare"), FieldType::Boolean), genre(QStringLiteral("Trait"), FieldType::Boolean)});
}

void etape13(db::Database& base) {
    ajouteSiAbsent(base, QStringLiteral("Objets"), genre(QStringLiteral("Charge"), FieldType::Integer));
    ajouteSiAbsents(base, QStringLiteral("Equipement"),
                    {genre(QStringLiteral("Charge"), FieldType::Integer),
                     genre(QStringLiteral("SurPersonnage"), FieldType::Boolean),
                     genre(QStringLiteral("Multiple"), FieldType::Integer)});
    base.execute(QStringLiteral("UPDATE Equipement SET SurPersonnage = -1"));
    remplaceValeur(base, QStringLiteral("Personnage"), QStringLiteral("RACE"), QStringLiteral("hobgobelins"),
                   QStringLiteral("Hobgobelins"));
    remplaceValeur(base, QStringLiteral("Personnage"), QStringLiteral("RACE"), QStringLiteral("humain"),
                   QStringLiteral("Humain"));
}

// Each distinct race is looked up once; one statement renames them all, so that a new name is never looked
// up again.
void etape14(db::Database& base, db::Database& regles) {
    db::Lecture lecture(regles);
    auto renommages = regles.openTable(QStringLiteral("ChangeNomRace"));
    renommages->setIndex(QStringLiteral("OldRace"));
    QString cas, liste;
    std::vector<Variant> nouveaux, anciens;
    for (const QString& race : valeursDistinctes(base, QStringLiteral("Personnage"), QStringLiteral("RACE"))) {
        renommages->seek(QStringLiteral("="), {Variant(race)});
        if (renommages->noMatch())
            continue;
        cas += QStringLiteral(" WHEN RACE = ? COLLATE BINARY THEN ?");
        liste += anciens.empty() ? QStringLiteral("?") : QStringLiteral(", ?");
        nouveaux.push_back(Variant(race));
        nouveaux.push_back(renommages->field(QStringLiteral("NewRace")));
        anciens.push_back(Variant(race));
    }
    renommages->close();
    if (anciens.empty())
        return;
    nouveaux.insert(nouveaux.end(), anciens.begin(), anciens.end());
    base.execute(QStringLiteral("UPDATE Personnage SET RACE = CASE%1 END WHERE RACE COLLATE BINARY IN (%2)").arg(cas, liste),
                 nouveaux);
}

// The natural tusks were shipped under an English spelling that nothing compares: the characters' items and
// their copy of the catalogue take the French name. The catalogue is then copied again, renamed rows first,
// for the corrected prices and the new goods; a Null catalogue version still asks for no copy.
void etape21(db::Database& base) {
    for (const char* des : {"1d3", "1d4", "1d6", "1d8", "2d6"}) {
        const QString d = QString::fromLatin1(des);
        for (const auto& [ancien, nouveau] : {std::pair{QStringLiteral("Defence "), QStringLiteral("Défense ")},
                                              std::pair{QStringLiteral("Defences "), QStringLiteral("Défenses ")}}) {
            // A catalogue already holding the French name (an item of the user's) keeps both rows as they are:
            // the item names are unique, and a refused renaming would stop every opening of the database.
            auto pris = base.openRecordset(QStringLiteral("SELECT 1 FROM Objets WHERE NomObjet = ?"),
                                           {Variant(nouveau + d)});
            const bool libre = pris->eof();
            pris->close();
            if (!libre) continue;
            remplaceValeur(base, QStringLiteral("Equipement"), QStringLiteral("NomObjet"), ancien + d, nouveau + d);
            remplaceValeur(base, QStringLiteral("Objets"), QStringLiteral("NomObjet"), ancien + d, nouveau + d);
            remplaceValeur(base, QStringLiteral("ObjetsPropriete"), QStringLiteral("nomobjet"), ancien + d,
                           nouveau + d);
        }
    }
    if (base.fieldExists(QStringLiteral("Version"), QStringLiteral("Objets")))
        base.execute(QStringLiteral("UPDATE Version SET Objets = 0 WHERE Objets IS NOT NULL"));
}

void etape17(db::Database& base) {
    ajouteSiAbsents(base, QStringLiteral("Personnage"),
                    {texte(QStringLiteral("Domaine_4"), 50), genre(QStringLiteral("Ecole_interdite_3"), FieldType::Memo),
                     genre(QStringLiteral("Ecole_interdite_4"), FieldType::Memo), texte(QStringLiteral("Classe_7"), 50),
                     texte(QStringLiteral("Classe_8"), 50), genre(QStringLiteral("Niv_7"), FieldType::Integer),
                     genre(QStringLiteral("Niv_8"), FieldType::Integer)});
}

} // namespace

bool ExisteChamp(db::Database& base, const QString& table, const QString& champ) {
    if (!base.tableExists(table))
        vb::raise(db::err::ItemNotFound, QStringLiteral("Élément non trouvé dans cette collection."));
    return base.fieldExists(table, champ);
}

void MiseAJourBase(db::Database& perso, db::Database& regles, const QDateTime& maintenant) {
    // One unit of work: an upgrade cut short leaves the file as it was, and the catalogue copy is one write
    // instead of thousands.
    db::Transaction unite(perso);
    // 1. The version table, with its one row.
    if (!perso.tableExists(QStringLiteral("Version"))) {
        perso.createTable(QStringLiteral("Version"), {genre(QStringLiteral("Version"), FieldType::Integer),
                                                      genre(QStringLiteral("DateModif"), FieldType::Date)});
    }
    ligneVersion(perso, maintenant)->close();

    // 2. The stored version.
    int depart;
    {
        auto rs = perso.openRecordset(QStringLiteral("SELECT Version FROM Version"));
        depart = rs->eof() ? 1 : rs->field(0).toInteger();
        rs->close();
    }
    int version = depart;

    // 3. The steps, each from the version it upgrades.
    const QString personnage = QStringLiteral("Personnage");
    if (version == 1) {
        ajouteSiAbsent(perso, QStringLiteral("Objets"), genre(QStringLiteral("Portee"), FieldType::Double));
        version = 2;
    }
    if (version == 2) {
        ajouteSiAbsents(perso, personnage,
                        {texte(QStringLiteral("Domaine_1"), 50), texte(QStringLiteral("Domaine_2"), 50),
                         texte(QStringLiteral("Domaine_3"), 50), genre(QStringLiteral("BackGround"), FieldType::Memo),
                         genre(QStringLiteral("Histoire"), FieldType::Memo),
                         genre(QStringLiteral("Ecole_interdite_1"), FieldType::Memo),
                         genre(QStringLiteral("Ecole_interdite_2"), FieldType::Memo)});
        version = 3;
    }
    if (version == 3) {
        ajouteSiAbsent(perso, QStringLiteral("SortPersonnage"), texte(QStringLiteral("Niveau"), 4));
        version = 4;
    }
    if (version == 4) {
        etape4(perso);
        version = 5;
    }
    if (version == 5) {
        ajouteSiAbsents(perso, personnage,
                        {texte(QStringLiteral("Classe_4"), 50), texte(QStringLiteral("Classe_5"), 50),
                         texte(QStringLiteral("Classe_6"), 50), genre(QStringLiteral("Niv_4"), FieldType::Integer),
                         genre(QStringLiteral("Niv_5"), FieldType::Integer),
                         genre(QStringLiteral("Niv_6"), FieldType::Integer), texte(QStringLiteral("Archetype"), 50)});
        version = 6;
    }
    if (version == 6) {
        etape6(perso);
        version = 7;
    }
    if (version == 7) {
        etape7(perso);
        version = 8;
    }
    if (version == 8) {
        etape8(perso);
        version = 9;
    }
    if (version == 9 || version == 10) {
        etape9(perso, maintenant);
        version = 11;
    }
    if (version == 11) {
        etape11(perso);
        version = 12;
    }
    if (version == 12) {
        ajouteSiAbsent(perso, personnage, texte(QStringLiteral("Image"), 255));
        version = 13;
    }
    if (version == 13) {
        etape13(perso);
        version = 14;
    }
    if (version == 14) {
        etape14(perso, regles);
        version = 15;
    }
    if (version == 15) {
        remplaceClasse(perso, QStringLiteral("Mage De Bataille"), QStringLiteral("Mage de bataille"));
        version = 16;
    }
    if (version == 16) {
        const QString pretre = QStringLiteral("Pretre"), pretreAccent = QStringLiteral("Prêtre");
        remplaceClasse(perso, pretre, pretreAccent);
        remplaceValeur(perso, QStringLiteral("SortPersonnage"), QStringLiteral("classeperso"), pretre, pretreAccent);
        remplaceValeur(perso, QStringLiteral("PersonnageProgression"), QStringLiteral("Classe"), pretre, pretreAccent);
        remplaceValeur(perso, QStringLiteral("PersonnageDons"), QStringLiteral("Classe"), pretre, pretreAccent);
        version = 17;
    }
    if (version == 17) {
        etape17(perso);
        version = 18;
    }
    if (version == 18) {
        ajouteSiAbsent(perso, personnage, texte(QStringLiteral("DragonTotem"), 50));
        version = 19;
    }
    if (version == 19) {
        ajouteTableSiAbsente(perso, QStringLiteral("SortListe"),
                             {texte(QStringLiteral("NomPerso"), 255), texte(QStringLiteral("ClassePerso"), 255),
                              texte(QStringLiteral("NomSort"), 255), genre(QStringLiteral("Niveau"), FieldType::Integer),
                              texte(QStringLiteral("Metamagie"), 255), texte(QStringLiteral("EmplacementSort"), 50)});
        version = 20;
    }
    if (version == 20) {
        ajouteSiAbsents(perso, personnage,
                        {texte(QStringLiteral("ElementShugenja"), 50), texte(QStringLiteral("OrdreShugenja"), 50)});
        version = 21;
    }
    if (version == 21) {
        etape21(perso);
        version = 22;
    }

    // 4. The catalogue, once per database (a Null catalogue version is not below 35).
    if (ExisteChamp(perso, QStringLiteral("Version"), QStringLiteral("Objets"))) {
        auto rs = ligneVersion(perso, maintenant);
        Variant objets = rs->field(QStringLiteral("Objets"));
        if (!objets.isNull() && vb::less(objets, Variant(int16_t(VersionCatalogueCourante)))) {
            CopieObjets(perso, regles);
            rs->edit();
            rs->setField(QStringLiteral("Objets"), Variant(int16_t(VersionCatalogueCourante)));
            rs->update();
        }
        rs->close();
    }

    // 5. The user-defined feats.
    CopieDons(perso, regles);

    // 6. The version, written last so that an interrupted upgrade starts again from the same step.
    if (version != depart) {
        perso.execute(QStringLiteral("UPDATE Version SET Version = ?, DateModif = ?"),
                      {Variant(int16_t(version)), Variant(QDateTime(maintenant.date(), QTime(0, 0)))});
    }
    unite.commit();
}

namespace {

// The figures of an item the catalogue copy writes.
const QStringList& champsObjet() {
    static const QStringList champs = {
        QStringLiteral("PoidsBase"),   QStringLiteral("classeArmure"), QStringLiteral("typeca"),
        QStringLiteral("EchecSortProfane"), QStringLiteral("PenaliteArmure"), QStringLiteral("BonusDexMax"),
        QStringLiteral("GroupeObjet"), QStringLiteral("taille"),       QStringLiteral("Type"),
        QStringLiteral("DegatDes"),    QStringLiteral("ZoneCritique"), QStringLiteral("MultCrit"),
        QStringLiteral("Portee"),      QStringLiteral("CoutTotal"),    QStringLiteral("Description"),
        QStringLiteral("Solidite"),    QStringLiteral("RESISTANCE"),   QStringLiteral("CHARGE")};
    return champs;
}

// Item names as the catalogue's key compares them: case ignored.
QString cleObjet(const Variant& nom) {
    return nom.textOr().toLower();
}

// Two stored figures are the same when both are Null, or equal as numbers, or else as texts: a number
// stored as text in an older database is not a change.
bool memeValeur(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.isNumeric() && b.isNumeric())
        return a.toDouble() == b.toDouble();
    return a.toText() == b.toText();
}

// Every item's properties, each as one line of text, sorted: two items have the same properties when their
// lists are equal, whatever the rows' order.
std::map<QString, QStringList> proprietesObjets(db::Database& base) {
    std::map<QString, QStringList> r;
    auto rs = base.openRecordset(QStringLiteral(
        "SELECT NomObjet, propriete_1, propriete_2, propriete_3, valeur FROM ObjetsPropriete"));
    for (; !rs->eof(); rs->moveNext()) {
        QStringList ligne;
        for (int i = 1; i < 5; ++i) {
            const Variant v = rs->field(i);
            ligne << (v.isNull() ? QStringLiteral("\x01") : v.toText());
        }
        r[cleObjet(rs->field(0))] << ligne.join(QLatin1Char('\x02'));
    }
    rs->close();
    for (auto& [nom, lignes] : r)
        lignes.sort();
    return r;
}

} // namespace

QStringList ObjetsRemplaces(db::Database& perso, db::Database& source) {
    db::Lecture lecture(source);
    const std::map<QString, QStringList> proprietesPerso = proprietesObjets(perso);
    const std::map<QString, QStringList> proprietesSource = proprietesObjets(source);
    auto proprietes = [](const std::map<QString, QStringList>& m, const QString& cle) {
        const auto i = m.find(cle);
        return i == m.end() ? QStringList() : i->second;
    };
    QStringList noms;
    auto depuis = source.openTable(QStringLiteral("Objets"));
    auto cible = perso.openTable(QStringLiteral("Objets"));
    cible->setIndex(QStringLiteral("PrimaryKey"));
    std::vector<int> deSource, deCible;
    for (; !depuis->eof(); depuis->moveNext()) {
        if (deSource.empty()) {
            deSource = positionsChamps(*depuis, champsObjet());
            deCible = positionsChamps(*cible, champsObjet());
        }
        const Variant nom = depuis->field(QStringLiteral("NomObjet"));
        cible->seek(QStringLiteral("="), {nom});
        if (cible->noMatch())
            continue; // a new item replaces nothing
        bool change = false;
        for (std::size_t i = 0; i < deSource.size() && !change; ++i)
            change = !memeValeur(depuis->field(deSource[i]), cible->field(deCible[i]));
        const QString cle = cleObjet(nom);
        if (change || proprietes(proprietesPerso, cle) != proprietes(proprietesSource, cle))
            noms << cible->field(QStringLiteral("NomObjet")).textOr();
    }
    depuis->close();
    cible->close();
    return noms;
}

void CopieObjets(db::Database& perso, db::Database& regles, const QStringList& gardes) {
    QSet<QString> garde;
    for (const QString& nom : gardes)
        garde.insert(cleObjet(Variant(nom)));
    auto gardee = [&](const Variant& nom) { return !garde.isEmpty() && garde.contains(cleObjet(nom)); };
    // The rules database is only read: one read transaction for the whole walk.
    db::Lecture lecture(regles);
    {
        auto source = regles.openTable(QStringLiteral("Objets"));
        auto cible = perso.openTable(QStringLiteral("Objets"));
        fusionneLignes(
            *source, *cible, QStringLiteral("PrimaryKey"), QStringLiteral("NomObjet"), champsObjet(),
            [&](const Variant& nom) {
                perso.execute(QStringLiteral("DELETE FROM ObjetsPropriete WHERE NomObjet = ?"), {nom});
            },
            gardee);
    }
    auto source = regles.openTable(QStringLiteral("ObjetsPropriete"));
    auto cible = perso.openTable(QStringLiteral("ObjetsPropriete"));
    auto objetLivre = regles.openTable(QStringLiteral("Objets"));
    objetLivre->setIndex(QStringLiteral("PrimaryKey"));
    static const QStringList proprietes = {QStringLiteral("NomObjet"), QStringLiteral("propriete_1"),
                                           QStringLiteral("propriete_2"), QStringLiteral("propriete_3"),
                                           QStringLiteral("valeur")};
    if (!source->eof())
        source->moveFirst();
    std::vector<int> deSource, versCible; // found at the first row, as in fusionneLignes
    while (!source->eof()) {
        if (deSource.empty()) {
            deSource = positionsChamps(*source, proprietes);
            versCible = positionsChamps(*cible, proprietes);
        }
        std::vector<Variant> valeurs;
        for (int p : deSource)
            valeurs.push_back(source->field(p));
        if (gardee(valeurs[0])) {
            source->moveNext();
            continue;
        }
        // Properties of items the shipped catalogue lacks were not deleted above: add them only once, so
        // that each copy does not pile up another set.
        bool present = false;
        objetLivre->seek(QStringLiteral("="), {valeurs[0]});
        if (objetLivre->noMatch()) {
            auto deja = perso.openRecordset(
                QStringLiteral("SELECT 1 FROM ObjetsPropriete WHERE NomObjet IS ? AND propriete_1 IS ? AND "
                               "propriete_2 IS ? AND propriete_3 IS ? AND valeur IS ?"),
                valeurs);
            present = !deja->eof();
            deja->close();
        }
        if (!present) {
            cible->addNew();
            for (std::size_t i = 0; i < versCible.size(); ++i)
                cible->setField(versCible[i], valeurs[i]);
            cible->update();
        }
        source->moveNext();
    }
    source->close();
    cible->close();
    objetLivre->close();
}

void CopieDons(db::Database& perso, db::Database& regles) {
    if (!perso.tableExists(QStringLiteral("Donsperso")))
        return; // a database below version 12 has none yet
    static const QStringList champs = {
        QStringLiteral("version"),     QStringLiteral("Genre"),          QStringLiteral("Source"),
        QStringLiteral("résumé"),      QStringLiteral("Explication"),    QStringLiteral("Caracteristique"),
        QStringLiteral("prive"),       QStringLiteral("liearme"),        QStringLiteral("Multiple"),
        QStringLiteral("epique"),      QStringLiteral("pouvoir"),        QStringLiteral("tare"),
        QStringLiteral("trait")};
    db::Transaction unite(regles);
    auto source = perso.openTable(QStringLiteral("Donsperso"));
    auto cible = regles.openTable(QStringLiteral("Dons"));
    fusionneLignes(*source, *cible, QStringLiteral("nom"), QStringLiteral("Nom"), champs, nullptr);
    unite.commit();
}

} // namespace shell
