#include "spells/FixturePrepares.h"

#include "spells/frmMetamagie.h"

namespace testsorts {

using V = vb::Variant;

void Prepares::SetUp() {
    Sorts::SetUp();
    for (const char16_t* c : {u"Ecole", u"Classe/Niveau", u"Portée", u"durée"})
        if (!regles().fieldExists(QStringLiteral("sort"), QString::fromUtf16(c)))
            regles().execute(QStringLiteral("ALTER TABLE sort ADD COLUMN \"%1\" VARCHAR(255) COLLATE JET")
                                 .arg(QString::fromUtf16(c)));
    regles().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Metamagie (nom VARCHAR(255) COLLATE JET, "
                                    "Niveau SMALLINT)"));
    regles().execute(QStringLiteral("DELETE FROM sort"));
    sort(QStringLiteral("Projectile magique"), QStringLiteral("Evocation [Force]"),
         QStringLiteral("Ens/Mag 1"), {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Mains brûlantes"), QStringLiteral("Evocation [Feu]"),
         QStringLiteral("Ens/Mag 1, Feu 1 "), {{u"Ens/Mag", 1}, {u"Feu", 1}});
    sort(QStringLiteral("Sommeil"), QStringLiteral("Enchantement"), QStringLiteral("Ens/Mag 1"),
         {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Armure de mage"), QStringLiteral("Invocation"), QStringLiteral("Ens/Mag 1"),
         {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Charme-personne"), QStringLiteral("Enchantement"), QStringLiteral("Ens/Mag 1"),
         {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Flou"), QStringLiteral("Illusion"), QStringLiteral("Ens/Mag 2"), {{u"Ens/Mag", 2}});
    sort(QStringLiteral("Boule de feu"), QStringLiteral("Evocation [Feu]"),
         QStringLiteral("Ens/Mag 3, Feu 3 "), {{u"Ens/Mag", 3}, {u"Feu", 3}});
    sort(QStringLiteral("Mur de feu"), QStringLiteral("Evocation [Feu]"), QStringLiteral("Ens/Mag 4, Feu 4 "),
         {{u"Ens/Mag", 4}, {u"Feu", 4}});
    sort(QStringLiteral("Soins légers"), QStringLiteral("Invocation"), QStringLiteral("Prêtre 1"),
         {{u"Prêtre", 1}});
    sort(QStringLiteral("Lumière du jour"), QStringLiteral("Evocation"), QStringLiteral("Soleil 1 "),
         {{u"Soleil", 1}});
    sort(QStringLiteral("Aube"), QStringLiteral("Evocation"), QStringLiteral("Soleil 1 "), {{u"Soleil", 1}});
    regles().execute(QStringLiteral("UPDATE sort SET \"Portée\" = 'moyenne (30 m + 3 m/niveau)', "
                                    "\"durée\" = 'instantanée' WHERE Nom = 'Projectile magique'"));
    f().InfoPerso.Nom = QStringLiteral("Lia");
    f().NomPerso = QStringLiteral("Lia");
    fenetres.enregistre(QStringLiteral("frmMetamagie"),
                        [this] { return std::make_unique<spells::frmMetamagie>(*app, fenetres); });
    fenetres.chargee.connect([this](shell::Fenetre& w) {
        w.showRequested.connect([this, &w](bool modal) {
            if (modal && main) main(w);
        });
    });
}

void Prepares::sort(const QString& nom, const QString& ecole, const QString& classeNiveau,
                    std::initializer_list<std::pair<const char16_t*, int>> listes) {
    regles().execute(QStringLiteral("INSERT INTO sort (Nom, Ecole, \"Classe/Niveau\") VALUES (?, ?, ?)"),
                     {V(nom), V(ecole), V(classeNiveau)});
    for (const auto& [liste, niveau] : listes)
        regles().execute(
            QStringLiteral("UPDATE sort SET \"%1\" = ? WHERE Nom = ?").arg(QString::fromUtf16(liste)),
            {V(int16_t(niveau)), V(nom)});
}

void Prepares::connu(const QString& classe, const QString& nom, const QString& niveau) {
    perso().execute(
        QStringLiteral("INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort, Niveau) VALUES "
                       "('Lia', ?, ?, ?)"),
        {V(classe), V(nom), V(niveau)});
}

void Prepares::prepare(const QString& classe, const QString& nom, int niveau, const QString& emplacement,
                       const QString& metamagie) {
    perso().execute(QStringLiteral("INSERT INTO SortListe VALUES ('Lia', ?, ?, ?, ?, ?)"),
                    {V(classe), V(nom), V(int16_t(niveau)), metamagie.isEmpty() ? V::null() : V(metamagie),
                     V(emplacement)});
}

void Prepares::metamagie(const QString& nom, std::optional<int> niveau) {
    regles().execute(QStringLiteral("INSERT INTO Metamagie VALUES (?, ?)"),
                     {V(nom), niveau ? V(int16_t(*niveau)) : V::null()});
}

void Prepares::donGenre(const QString& nom, const QString& genre) {
    don(nom);
    ui::Grille& g = f().vsDon();
    g.setTextMatrix(g.Rows() - 1, 8, genre);
}

void Prepares::magicien() {
    parJour(QStringLiteral("Magicien"), 5, {4, 3, 2, 1});
    bonus(3, {0, 1, 1, 1});
    bonus(0, {0});
    bonus(-1, {0});
    f().InfoPerso.Race = QStringLiteral("Elfe");
    f().InfoPerso.NiveauTotal = 5;
    f().InfoPerso.EcoleSpecialisation = QStringLiteral("Evocation");
    boite(0, QStringLiteral("Magicien"), 5);
    carac(QStringLiteral("Int"), 16);
}

QStringList Prepares::stockes(const QString& classe) {
    QStringList l;
    auto rs = perso().openRecordset(
        QStringLiteral(
            "SELECT NomSort, Niveau, Metamagie, EmplacementSort FROM SortListe WHERE NomPerso = 'Lia' "
            "AND ClassePerso = ?"),
        {V(classe)});
    for (; !rs->eof(); rs->moveNext()) {
        QStringList champs;
        for (int c = 0; c < 4; ++c)
            champs << (rs->field(c).isNull() ? QStringLiteral("∅") : rs->field(c).textOr());
        l << champs.join(u'|');
    }
    l.sort();
    return l;
}

int Prepares::ligneEmplacement(const QString& texte) {
    ui::Grille& g = f().vsSortListe(1);
    for (int r = 2; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == texte) return r;
    return -1;
}

int Prepares::ligneSort(const QString& nom) {
    ui::Grille& g = f().vsSortListe(0);
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == nom) return r;
    return -1;
}

void Prepares::touche(int Index, int r, int code, int maj) {
    ui::Grille& g = f().vsSortListe(Index);
    g.Select(r, 0);
    g.KeyDown(code, maj);
}

} // namespace testsorts
