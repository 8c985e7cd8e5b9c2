#include "sheet/DonsPlusFixture.h"

#include "skills/GrilleDon.h"

namespace testfiche {

using V = vb::Variant;

void DonsPlusFixture::SetUp() {
    DonsFixture::SetUp();
    regles().execute(QStringLiteral("ALTER TABLE Dons ADD COLUMN Multiple BOOLEAN DEFAULT 0"));
    perso().execute(QStringLiteral(
        "CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, GroupeObjet VARCHAR(50) COLLATE JET)"));
    perso().execute(QStringLiteral("CREATE UNIQUE INDEX \"Objets__PrimaryKey\" ON Objets(NomObjet)"));
}

void DonsPlusFixture::donDetaille(const QString& nom, const Don& d) {
    regles().execute(
        QStringLiteral("INSERT INTO Dons (Nom, Explication, Source, Genre, Type, Caracteristique, js, "
                       "Categorie, pouvoir, tare, Multiple) VALUES (?, ?, 'Manuel', ?, ?, 'Force', "
                       "'Réflexes', ?, 0, ?, ?)"),
        {V(nom), V(QStringLiteral("Effet de ") + nom), d.genre.isEmpty() ? V::null() : V(d.genre), V(d.type),
         V(d.categorie), V(d.tare), V(d.multiple)});
}

void DonsPlusFixture::genreListe(const QString& genre) {
    regles().execute(QStringLiteral("INSERT INTO Dongenre (Nom) VALUES (?)"), {V(genre)});
}

void DonsPlusFixture::objetCatalogue(const QString& nom, const QString& groupe) {
    perso().execute(QStringLiteral("INSERT INTO Objets (NomObjet, GroupeObjet) VALUES (?, ?)"),
                    {V(nom), V(groupe)});
}

void DonsPlusFixture::bonusDon(sheet::frmFichePerso& f, const QString& objet, const QString& groupe,
                               const QString& don, const QString& typeBonus) {
    rules::AjouteBonus(f.Bonus, QString(), QStringLiteral("Bonus Don"), don, typeBonus);
    rules::Bonus& b = f.Bonus[f.Bonus.size() - 2];
    b.GroupeSource = groupe;
    b.ObjetSource = objet;
}

sheet::frmFichePerso& DonsPlusFixture::prepare() {
    sheet::frmFichePerso& f = construit(Perso());
    f.InfoPerso.NiveauTotal = 7;
    return f;
}

sheet::frmFichePerso& DonsPlusFixture::reconstruit() {
    sheet::frmFichePerso& f = fiche();
    f.ListeDon();
    return f;
}

QStringList DonsPlusFixture::lignes() {
    namespace col = skills::coldon;
    QStringList l;
    const ui::Grille& g = fiche().vsDon();
    for (int r = 1; r < g.Rows(); ++r)
        l << QStringList{g.TextMatrix(r, col::Nom), g.TextMatrix(r, col::Origine),
                         g.TextMatrix(r, col::Parametre), g.TextMatrix(r, col::Ordre),
                         g.TextMatrix(r, col::Etiquette)}
                 .join(u'|');
    return l;
}

} // namespace testfiche
