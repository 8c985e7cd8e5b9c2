#include "sheet/EquipementFixture.h"

#include "equipment/GroupesPlaces.h"

namespace testequip {

using V = vb::Variant;

void EquipementFixture::SetUp() {
    FicheFixture::SetUp();
    ui::Horloge::setParDefaut(&minuteries);
    testrecords::BasesRecords::sql(perso(), QStringLiteral(R"(
CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, CoutTotal DOUBLE, PoidsBase DOUBLE, classeArmure SMALLINT,
  typeca VARCHAR(50) COLLATE JET, EchecSortProfane DOUBLE, PenaliteArmure SMALLINT, BonusDexMax SMALLINT,
  Portee DOUBLE, GroupeObjet VARCHAR(50) COLLATE JET, taille VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET,
  DegatDes VARCHAR(50) COLLATE JET, Solidite SMALLINT, RESISTANCE SMALLINT, Description LONGTEXT,
  ZoneCritique SMALLINT, MultCrit SMALLINT);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);
CREATE TABLE ObjetsPropriete (nomobjet VARCHAR(100) COLLATE JET, propriete_1 VARCHAR(50) COLLATE JET,
  propriete_2 VARCHAR(100) COLLATE JET, propriete_3 VARCHAR(50) COLLATE JET, valeur VARCHAR(50) COLLATE JET);
CREATE INDEX "ObjetsPropriete__index1" ON ObjetsPropriete(nomobjet, propriete_1);)"));
}

void EquipementFixture::TearDown() {
    // The sheet goes before the clock its timers are armed on.
    ferme();
    fenetres.ramasse();
    ui::Horloge::setParDefaut(nullptr);
    FicheFixture::TearDown();
}

void EquipementFixture::objet(const QString& nom, const Objet& o) {
    auto texte = [](const char16_t* t) { return t ? V(QString::fromUtf16(t)) : V::null(); };
    perso().execute(QStringLiteral("INSERT INTO Objets (NomObjet, GroupeObjet, taille, PenaliteArmure, "
                                   "EchecSortProfane, BonusDexMax, typeca, classeArmure, Description) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {V(nom), texte(o.groupe), texte(o.taille), V(int16_t(o.penalite)), V(o.echec), o.dexMax,
                     texte(o.typeca), o.typeca ? V(int16_t(o.ca)) : V::null(), texte(o.description)});
}

void EquipementFixture::ligne(int pos, const QString& nom, const vb::Variant& place) {
    auto groupe =
        perso().openRecordset(QStringLiteral("SELECT GroupeObjet FROM Objets WHERE NomObjet = ?"), {V(nom)});
    const V type = groupe->eof() ? V::null() : groupe->field(0);
    perso().execute(
        QStringLiteral(
            "INSERT INTO Equipement (personnage, Pos, NomObjet, Place, Type) VALUES (?, ?, ?, ?, ?)"),
        {V(QStringLiteral("Lia")), V(int16_t(pos)), V(nom), place, type});
}

QString EquipementFixture::placeStockee(int pos) {
    auto rs = perso().openRecordset(
        QStringLiteral("SELECT Place FROM Equipement WHERE personnage = 'Lia' AND Pos = ?"),
        {V(int16_t(pos))});
    return rs->eof() ? QStringLiteral("?") : rs->field(0).textOr();
}

void EquipementFixture::disposition(sheet::frmFichePerso& f) {
    for (ui::Label* l : f.LabPlace_)
        l->Move(equipment::ColonnePlace(l->Index()) * 1200, equipment::LignePlace(l->Index()) * 400, 1000,
                300);
    f.List1().Move(0, 7 * 400, 3400, 1500);
}

QStringList EquipementFixture::places(sheet::frmFichePerso& f) {
    QStringList l;
    for (ui::Label* p : f.LabPlace_)
        if (!p->Caption().isEmpty() || !p->Tag.isEmpty())
            l << QString::number(p->Index()) + u':' + p->Caption() + u':' + p->Tag;
    return l;
}

QStringList EquipementFixture::liste(sheet::frmFichePerso& f) {
    QStringList l;
    for (int i = 0; i < f.List1().ListCount(); ++i)
        l << f.List1().List(i) + u':' + QString::number(f.List1().ItemData(i));
    return l;
}

sheet::frmFichePerso& EquipementFixture::ouvreSuivie() {
    sheet::frmFichePerso& f = fiche();
    f.etapeCommencee.connect([this](int n) { recalculs += n == 1; });
    disposition(f);
    return ouvre();
}

} // namespace testequip
