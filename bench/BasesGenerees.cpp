#include "BasesGenerees.h"

#include "platform/db/Database.h"
#include "support/BasesTest.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

namespace bench {

using db::FieldDef;
using db::FieldType;
using vb::Variant;

namespace {

QStringList colonne(db::Database& base, const QString& sql) {
    QStringList valeurs;
    auto rs = base.openRecordset(sql);
    while (!rs->eof()) {
        valeurs << rs->field(0).textOr();
        rs->moveNext();
    }
    return valeurs;
}

} // namespace

void genereBaseAncienne(const QString& chemin, int nombre, db::Database& regles) {
    // BasesTest makes the first version's schema in its folder; the file is then moved to `chemin`. Its
    // cut-down tables lack shipped fields that every released file has and the upgrade never adds.
    testsupport::BasesTest modele;
    modele.creePersoAncien(QStringLiteral("perso.db"));
    db::Database& perso = *modele.perso;
    testsupport::BasesTest::ajouteChampsLivres(perso);

    const QStringList objets =
        colonne(regles, QStringLiteral("SELECT NomObjet FROM Objets ORDER BY rowid LIMIT 400"));
    QStringList races = {QStringLiteral("Humain"),      QStringLiteral("humain"),
                         QStringLiteral("Elfes Noirs"), QStringLiteral("Haut-Elfes"),
                         QStringLiteral("Nain"),        QStringLiteral("hobgobelins"),
                         QStringLiteral("Halfelin"),    QStringLiteral("Gnome")};
    races += colonne(regles, QStringLiteral("SELECT OldRace FROM ChangeNomRace ORDER BY rowid LIMIT 4"));
    const QStringList classes = {QStringLiteral("Guerrier"),         QStringLiteral("Pretre"),
                                 QStringLiteral("Mage De Bataille"), QStringLiteral("Magicien"),
                                 QStringLiteral("Roublard"),         QStringLiteral("Barde")};
    const QStringList alignements = {
        QStringLiteral("LB"), QStringLiteral("neutre"),        QStringLiteral("Chaotique bon"),
        QStringLiteral("CB"), QStringLiteral("loyal mauvais"), QStringLiteral("?")};

    db::Transaction unite(perso);
    // The old catalogue: a part of the shipped items with a property each, and an item of the user's own.
    for (int i = 0; i < objets.size(); i += 4) {
        perso.execute(QStringLiteral("INSERT INTO Objets (NomObjet, CoutTotal, PoidsBase) VALUES (?, ?, ?)"),
                      {Variant(objets[i]), Variant(QStringLiteral("12")), Variant(1.5)});
        perso.execute(
            QStringLiteral("INSERT INTO ObjetsPropriete (NomObjet, propriete_1, valeur) VALUES (?, ?, ?)"),
            {Variant(objets[i]), Variant(QStringLiteral("Ancienne")), Variant(QStringLiteral("1"))});
    }
    perso.execute(QStringLiteral("INSERT INTO Objets (NomObjet, CoutTotal) VALUES (?, ?)"),
                  {Variant(QStringLiteral("Objet maison")), Variant(QStringLiteral("3"))});

    for (int n = 0; n < nombre; ++n) {
        const QString nom = QStringLiteral("Personnage %1").arg(n, 5, 10, QLatin1Char('0'));
        const QString classe = classes[n % classes.size()];
        const int niveau = 1 + n % 12;
        perso.execute(QStringLiteral("INSERT INTO Personnage (Nom, RACE, Classe_1, Niv_1, Classe_2, Niv_2, "
                                     "Alignement, exclu) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {Variant(nom), Variant(races[n % races.size()]), Variant(classe),
                       Variant(int16_t(niveau)),
                       n % 3 ? Variant::null() : Variant(QStringLiteral("Guerrier")),
                       n % 3 ? Variant::null() : Variant(int16_t(1)),
                       Variant(alignements[n % alignements.size()]), Variant(n % 50 == 49)});
        for (int niv = 1; niv <= niveau; ++niv) {
            perso.execute(QStringLiteral("INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {Variant(nom), Variant(int16_t(niv)), Variant(int16_t(niv)), Variant(classe),
                           Variant(int16_t(4 + niv % 5))});
            if (niv % 3 == 1)
                perso.execute(QStringLiteral("INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, niv) "
                                             "VALUES (?, ?, ?, ?, ?)"),
                              {Variant(nom), Variant(classe), Variant(int16_t(niv)),
                               Variant(QStringLiteral("Robustesse")), Variant(int16_t(niv))});
        }
        for (int k = 0; k < 4; ++k)
            perso.execute(
                QStringLiteral(
                    "INSERT INTO Equipement (personnage, NomObjet, Type, Pos) VALUES (?, ?, ?, ?)"),
                {Variant(nom),
                 Variant(objets.isEmpty() ? QStringLiteral("Dague") : objets[(n + k * 7) % objets.size()]),
                 Variant(QStringLiteral("AUTRE")), Variant(int16_t(k))});
        if (classe == QStringLiteral("Pretre") || classe == QStringLiteral("Magicien"))
            for (int k = 0; k < 3; ++k)
                perso.execute(
                    QStringLiteral(
                        "INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort) VALUES (?, ?, ?)"),
                    {Variant(nom), Variant(classe), Variant(QStringLiteral("Sort %1").arg(k))});
    }
    unite.commit();
    modele.perso.reset();
    QFile::remove(chemin);
    QFile::copy(modele.chemin(QStringLiteral("perso.db")), chemin);
}

void porteEnVersion9(db::Database& perso) {
    auto texte = [](const char* nom, int taille = 50) {
        return FieldDef{QString::fromUtf8(nom), FieldType::Text, taille};
    };
    auto genre = [](const char* nom, FieldType t) { return FieldDef{QString::fromUtf8(nom), t, 0}; };
    const QString personnage = QStringLiteral("Personnage");
    perso.addField(QStringLiteral("Objets"), genre("Portee", FieldType::Double));
    for (const FieldDef& f : {texte("Domaine_1"),
                              texte("Domaine_2"),
                              texte("Domaine_3"),
                              genre("BackGround", FieldType::Memo),
                              genre("Histoire", FieldType::Memo),
                              genre("Ecole_interdite_1", FieldType::Memo),
                              genre("Ecole_interdite_2", FieldType::Memo),
                              texte("Classe_4"),
                              texte("Classe_5"),
                              texte("Classe_6"),
                              genre("Niv_4", FieldType::Integer),
                              genre("Niv_5", FieldType::Integer),
                              genre("Niv_6", FieldType::Integer),
                              texte("Archetype"),
                              genre("TotalPo", FieldType::Double),
                              genre("TotalXP", FieldType::Long),
                              texte("Profession_1"),
                              texte("Profession_2"),
                              texte("Profession_3"),
                              texte("Profession_4"),
                              texte("Artisanat_1"),
                              texte("Artisanat_2"),
                              texte("Artisanat_3"),
                              texte("EnergieElu_1"),
                              texte("EnergieElu_2"),
                              texte("EnergieElu_3"),
                              texte("EnergieSorcier_1"),
                              texte("EnergieSorcier_2"),
                              texte("ElementWujen"),
                              texte("EnnemisJures", 255)})
        perso.addField(personnage, f);
    perso.addField(QStringLiteral("SortPersonnage"), texte("Niveau", 4));
    for (const FieldDef& f : {genre("Description", FieldType::Memo), genre("Solidite", FieldType::Integer),
                              genre("Resistance", FieldType::Integer)})
        perso.addField(QStringLiteral("Objets"), f);
    perso.createTable(QStringLiteral("Capacites"),
                      {texte("Nom"), texte("Personnage"), texte("Type"), genre("Modificateur_1", FieldType::Integer),
                       genre("Modificateur_2", FieldType::Integer), texte("Texte")});
    // Version 6 wrote the alignments in full capitals.
    perso.execute(QStringLiteral("UPDATE Personnage SET Alignement = upper(Alignement)"));
    perso.createTable(QStringLiteral("Version"),
                      {genre("Version", FieldType::Integer), genre("DateModif", FieldType::Date)});
    perso.execute(QStringLiteral("INSERT INTO Version (Version, DateModif) VALUES (?, ?)"),
                  {Variant(int16_t(9)), Variant(QDateTime(QDate(2004, 5, 1), QTime(0, 0)))});
}

void multiplieExemples(const QString& modele, const QString& chemin, int nombre) {
    QFile::remove(chemin);
    QFile::copy(modele, chemin);
    auto perso = db::Database::open(chemin);
    QStringList noms;
    for (auto rs = perso->openRecordset(QStringLiteral("SELECT Nom FROM Personnage ORDER BY Nom")); !rs->eof();
         rs->moveNext())
        noms << rs->field(0).textOr();
    if (noms.isEmpty()) return;
    // Each table with the field that names the character.
    const std::pair<const char*, const char*> tables[] = {
        {"Personnage", "Nom"},       {"PersonnageProgression", "nom"}, {"PersonnageDons", "Nom"},
        {"Equipement", "personnage"}, {"SortPersonnage", "NomPerso"},  {"SortListe", "NomPerso"}};
    db::Transaction unite(*perso);
    for (const auto& [table, cle] : tables) {
        const QString t = QString::fromLatin1(table);
        if (!perso->tableExists(t) || !perso->fieldExists(t, QString::fromLatin1(cle))) continue;
        QStringList champs, valeurs;
        for (const db::FieldDef& d : perso->fields(t)) {
            champs << db::identifiantSql(d.name);
            valeurs << (d.name.compare(QString::fromLatin1(cle), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("? ")
                            : db::identifiantSql(d.name));
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = ?")
                                .arg(t, champs.join(u','), valeurs.join(u','), QString::fromLatin1(cle));
        for (int n = noms.size(); n < nombre; ++n) {
            const QString& source = noms[n % noms.size()];
            perso->execute(sql, {Variant(source + QStringLiteral(" %1").arg(n, 4, 10, QChar(u'0'))),
                                 Variant(source)});
        }
    }
    unite.commit();
}

} // namespace bench
