#include "Editeur.h"

#include "editor/FrmLstArticle.h"
#include "editor/frmVendre.h"
#include "shell/Demarrage.h"
#include "shell/MiseAJourBase.h"

namespace testediteur {

using testsupport::BasesTest;

void Editeur::SetUp() {
    ui::Horloge::setParDefaut(&minuteries);
    b.creeRegles();
    b.creePersoAncien();
    shell::MiseAJourBase(*b.perso, *b.regles);
    // The first shipped fields the old fixture leaves out: every field the editor's list reads.
    QString champs = editor::frmGestPerso::RequeteListe();
    champs = champs.mid(6, champs.indexOf(s(u" from ")) - 6);
    const QStringList nombres{s(u"Beaute"), s(u"Poids"),   s(u"Taille"),
                              s(u"Age"),    s(u"MalusXP"), s(u"totalxp")};
    for (QString champ : champs.split(u',')) {
        champ = champ.trimmed();
        if (b.perso->fieldExists(s(u"Personnage"), champ)) continue;
        db::FieldDef d{champ, db::FieldType::Text, 255};
        if (champ == s(u"totalpo"))
            d.type = db::FieldType::Double;
        else if (champ.compare(s(u"Poids"), Qt::CaseInsensitive) == 0)
            d.type = db::FieldType::Long; // as shipped: the heaviest races pass a short integer
        else if (nombres.contains(champ) || champs.indexOf(champ) < champs.indexOf(s(u"profil")))
            d.type = db::FieldType::Integer;
        b.perso->addField(s(u"Personnage"), d);
    }
    for (const char16_t* champ : {u"For", u"Dex", u"Con", u"Int", u"Sag", u"Cha", u"Competence", u"modifInt"})
        if (!b.perso->fieldExists(s(u"PersonnageProgression"), s(champ)))
            b.perso->addField(
                s(u"PersonnageProgression"),
                db::FieldDef{s(champ),
                             s(champ) == s(u"Competence") ? db::FieldType::Text : db::FieldType::Integer,
                             255});
    // The choice tables; Classe.affichage may be Null here, to show that a Null hides the class too.
    BasesTest::sql(*b.regles, s(uR"(
ALTER TABLE Dons ADD supplementaire BOOLEAN;
CREATE TABLE Race ("n°" INTEGER, RACE VARCHAR(50) COLLATE JET, Type VARCHAR(50) COLLATE JET);
INSERT INTO Race VALUES (7, 'Nain', 'Humanoïde'), (3, 'Humain', 'Humanoïde'), (12, 'Ghaele', 'Extérieur');
CREATE TABLE Archetype (Archetype VARCHAR(50) COLLATE JET);
INSERT INTO Archetype VALUES ('Zombi'), ('Demi-dragon');
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, affichage BOOLEAN);
INSERT INTO Classe VALUES ('Prêtre', 0), ('Guerrier', 0), ('Cachée', -1), ('Sans avis', NULL), ('Magicien', 0);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
CREATE TABLE ClasseProgression (classe VARCHAR(50) COLLATE JET, niveau SMALLINT, don_1 VARCHAR(100) COLLATE JET,
  don_2 VARCHAR(100) COLLATE JET, don_3 VARCHAR(100) COLLATE JET, don_4 VARCHAR(100) COLLATE JET,
  don_5 VARCHAR(100) COLLATE JET, don_6 VARCHAR(100) COLLATE JET);
CREATE INDEX "ClasseProgression__index" ON ClasseProgression(classe, niveau);
CREATE TABLE artisanat (Nom VARCHAR(50) COLLATE JET);
INSERT INTO artisanat VALUES ('Forge'), ('Alchimie');
CREATE TABLE profession (Nom VARCHAR(50) COLLATE JET);
INSERT INTO profession VALUES ('Soldat'), ('Marin');
CREATE TABLE energie (Nom VARCHAR(50) COLLATE JET);
INSERT INTO energie VALUES ('Feu'), ('Acide');
CREATE TABLE element (Nom VARCHAR(50) COLLATE JET);
INSERT INTO element VALUES ('Terre'), ('Air');
CREATE TABLE Ordre (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Ordre VALUES ('Phénix');
CREATE TABLE dragontotem (Nom VARCHAR(50) COLLATE JET);
INSERT INTO dragontotem VALUES ('Rouge'), ('Bleu');
CREATE TABLE Alignements (Nom VARCHAR(50) COLLATE JET, ordre SMALLINT);
INSERT INTO Alignements VALUES ('Neutre', 5), ('Loyal Bon', 1), ('Chaotique Mauvais', 9);
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET, Ecole VARCHAR(50) COLLATE JET, "Air" SMALLINT, Feu SMALLINT,
  Composantes VARCHAR(50) COLLATE JET, Bien SMALLINT);
)"));
    for (const char16_t* champ : {u"CHARGE", u"Description"})
        if (!b.perso->fieldExists(s(u"Objets"), s(champ)))
            b.perso->addField(s(u"Objets"),
                              db::FieldDef{s(champ), s(champ) == s(u"CHARGE") ? db::FieldType::Integer
                                                                              : db::FieldType::Memo});
    app = std::make_unique<shell::Application>(shell::Emplacements{b.dossier.path(), config.path()},
                                               dialogues, horloge, rnd);
    app->CheminIni = shell::choisitCheminIni(config.path(), b.dossier.path());
    app->BaseRegles = std::move(b.regles);
    app->BasePerso = std::move(b.perso);
    app->CheminBasePerso = b.chemin(s(u"perso.db"));
    fenetres.enregistre(s(u"frmGestPerso"),
                        [this] { return std::make_unique<editor::frmGestPerso>(*app, fenetres); });
    fenetres.enregistre(s(u"FrmLstArticle"),
                        [this] { return std::make_unique<editor::FrmLstArticle>(*app, fenetres); });
    fenetres.enregistre(s(u"frmVendre"),
                        [this] { return std::make_unique<editor::frmVendre>(*app, fenetres); });
    editor::FrmLstArticle::MultPrix = 0;
}

void Editeur::TearDown() {
    for (shell::Fenetre* f : fenetres.chargees())
        fenetres.decharge(f->Name());
    fenetres.ramasse();
    ui::Horloge::setParDefaut(nullptr);
}

void Editeur::perso(const QString& sql) {
    BasesTest::sql(*app->BasePerso, sql);
}
void Editeur::regles(const QString& sql) {
    BasesTest::sql(*app->BaseRegles, sql);
}

void Editeur::personnage(const QString& nom, const QString& race, bool exclu) {
    app->BasePerso->execute(s(u"INSERT INTO Personnage (Nom, RACE, exclu) VALUES (?, ?, ?)"),
                            {vb::Variant(nom), vb::Variant(race), vb::Variant(exclu)});
}

void Editeur::niveau(const QString& nom, int niv, const QString& classe, int niveauClasse) {
    app->BasePerso->execute(
        s(u"INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe, PV, \"For\", Dex, Con, "
          u"\"Int\", Sag, Cha, Competence, modifInt) VALUES (?, ?, ?, ?, 8, 10, 11, 12, 13, 14, "
          u"15, 'comp', 1)"),
        {vb::Variant(nom), vb::Variant(int32_t(niv)), vb::Variant(int32_t(niveauClasse)),
         vb::Variant(classe)});
}

void Editeur::don(const QString& nom, const QString& classe, int niveauClasse, const QString& d,
                  const QString& libelle) {
    app->BasePerso->execute(
        s(u"INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle, niv) VALUES (?, ?, ?, ?, ?, 0)"),
        {vb::Variant(nom), vb::Variant(classe), vb::Variant(int32_t(niveauClasse)), vb::Variant(d),
         libelle.isNull() ? vb::Variant::null() : vb::Variant(libelle)});
}

int Editeur::compte(const QString& table, const QString& champ, const QString& nom) {
    auto rs = app->BasePerso->openRecordset(
        s(u"SELECT COUNT(*) FROM ") + table + s(u" WHERE ") + champ + s(u" = ?"), {vb::Variant(nom)});
    return rs->field(0).toLong();
}

editor::frmGestPerso& Editeur::ouvre() {
    return fenetres.charge<editor::frmGestPerso>(s(u"frmGestPerso"));
}

int Editeur::ligneDe(const QString& nom) {
    auto* f = fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
    for (int r = 1; f && r < f->vsPerso.Rows(); ++r)
        if (f->vsPerso.TextMatrix(r, 0) == nom) return r;
    return -1;
}

void Editeur::choisit(const QString& nom) {
    auto& f = *fenetres.trouve<editor::frmGestPerso>(s(u"frmGestPerso"));
    const int r = ligneDe(nom);
    ASSERT_GE(r, 1) << nom.toStdString();
    f.vsPerso.lignesUtilisateur({r}, r);
}

} // namespace testediteur
