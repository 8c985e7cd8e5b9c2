#include "export/FixtureExport.h"

#include "platform/vb/Conversions.h"
#include "support/Decimales.h"

#include "platform/ui/Grille.h"

namespace testexport {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

FixtureExport::FixtureExport() {
    bases.creeRegles();
    testsupport::BasesTest::sql(*bases.regles, QStringLiteral(R"(
CREATE TABLE Classe (Classe VARCHAR(50) COLLATE JET, PointDeVie SMALLINT, CaracSort_DD VARCHAR(50) COLLATE JET,
  CaracSort_Bonus VARCHAR(50) COLLATE JET, CaracSort_Niv VARCHAR(50) COLLATE JET);
CREATE UNIQUE INDEX "Classe__PrimaryKey" ON Classe(Classe);
INSERT INTO Classe (Classe, PointDeVie, CaracSort_DD) VALUES ('Guerrier', 10, NULL), ('Magicien', 4, 'Intelligence');
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET, Ecole VARCHAR(100) COLLATE JET, Source VARCHAR(50) COLLATE JET,
  "Classe/Niveau" VARCHAR(255) COLLATE JET, Composantes VARCHAR(255) COLLATE JET,
  "Temps d’incantation" VARCHAR(255) COLLATE JET, "Portée" VARCHAR(255) COLLATE JET, Cible VARCHAR(255) COLLATE JET,
  effet VARCHAR(255) COLLATE JET, "Zone d'effet" VARCHAR(255) COLLATE JET, "durée" VARCHAR(255) COLLATE JET,
  "Jet de sauvegarde" VARCHAR(255) COLLATE JET, "Résistance à la magie" VARCHAR(255) COLLATE JET,
  Explication LONGTEXT COLLATE JET);
CREATE UNIQUE INDEX "sort__PrimaryKey" ON sort(Nom);
INSERT INTO sort (Nom, Ecole, "Classe/Niveau", "Portée", "durée", Explication) VALUES
  ('Lumière', 'Evocation [lumière]', 'Ens/Mag 0', 'Contact', '10 min/niveau', NULL),
  ('Sommeil', 'Enchantement (coercition)', 'Ens/Mag 1', 'Moyenne (30 m)', '1 min/niveau', 'Endort.');
CREATE TABLE Dongenre (Nom VARCHAR(50) COLLATE JET);
INSERT INTO Dongenre VALUES ('Général'), ('Métamagie');
)"));
    app = &appli.cree(bases);
    QDir(bases.dossier.path()).mkpath(QStringLiteral("Feuille"));
}

QByteArray FixtureExport::lit(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray FixtureExport::attendu(const QString& nom) {
    return lit(QStringLiteral(TAVREK_TESTS_SOURCE_DIR "/export/attendus/") + nom);
}

QByteArray FixtureExport::attenduBlocTexte() {
    return attendu(QStringLiteral("guerrier_magicien.txt"))
        .replace("Arc long 75Po 1,5kg", testsupport::decimal(QStringLiteral("Arc long 75Po 1.5kg")).toUtf8());
}

impression::ResultatImpression FixtureExport::exporte(int16_t type, impression::RempNbSort remp) {
    contexte.choix.TypeImpression = type;
    if (!remp) remp = [this](const QString& c) { rempGuerrierMagicien(c); };
    return impression::exporte(fiche, *app, contexte, remp);
}

QStringList FixtureExport::lignesTexte(impression::RempNbSort remp) {
    const impression::ResultatImpression r = exporte(4, std::move(remp));
    QString texte = QString::fromUtf8(lit(r.chemin));
    if (texte.endsWith(QStringLiteral("\r\n"))) texte.chop(2);
    return texte.split(QStringLiteral("\r\n"));
}

void FixtureExport::remplitAttaques(const std::vector<Attaque>& attaques) {
    ui::Grille& g = fiche.vsEquip();
    g.setCols(23);
    g.setRows(1);
    g.setTextMatrix(0, 0, s(u"Nom       "));
    g.setTextMatrix(0, 1, s(u"Divers"));
    for (const Attaque& a : attaques) {
        const int r = g.Rows();
        g.setRows(r + 1);
        const std::pair<int, const QString*> cellules[] = {
            {0, &a.nom}, {5, &a.bonus},       {7, &a.bonusDegats}, {8, &a.critique},
            {9, &a.des}, {11, &a.degatsPlus}, {16, &a.portee},     {21, &a.code}};
        for (const auto& [c, t] : cellules)
            g.setTextMatrix(r, c, *t);
    }
}

void FixtureExport::remplitGuerrierMagicien() {
    records::InfoPerso& p = fiche.InfoPerso;
    p.Nom = s(u"Brandon");
    p.Classe(1) = s(u"Guerrier");
    p.Niveau(1) = 3;
    p.Classe(2) = s(u"Magicien");
    p.Niveau(2) = 2;
    p.PV = 30;
    p.NiveauTotal = 5;
    p.CATotale = 17;
    p.BonusDexCA = 2;
    fiche.ModifDons.CAArmure = 5;
    fiche.InfoRace.Taille = s(u"Moyenne");
    fiche.InfoRace.Allonge = 0;

    fiche.fldstrnom().setText(p.Nom);
    fiche.fldstrClasse(0).setText(s(u"Guerrier"));
    fiche.fldstrClasse(1).setText(s(u"Magicien"));
    fiche.fldstrRace().setText(s(u"Humain  Humanoïde"));
    fiche.fldnPhysique(0).setText(s(u"Moyenne"));
    fiche.fldnPointDeVie().setText(s(u"36"));
    fiche.fldnInitiativeTotal().setText(s(u"2"));
    fiche.fldnMarche(0).setText(s(u"6"));
    fiche.fldnVol(0).setText(s(u"0"));
    fiche.fldnNage(0).setText(s(u"0"));
    fiche.fldnCaContact().setText(s(u"12"));
    fiche.fldnCaDepourvu().setText(s(u"15"));
    fiche.fldstrAttaqueBase().setText(s(u"4"));
    fiche.fldnLutte().setText(s(u"6"));
    for (int k = 0; k < 7; ++k)
        fiche.fldnR(k).setText(s(u"0"));
    fiche.fldnInfo(2).setText(s(u" "));
    fiche.fldnFinalReflexe().setText(s(u"3"));
    fiche.fldnFinalVigueur().setText(s(u"5"));
    fiche.fldnFinalVolonte().setText(s(u"4"));
    const char16_t* totaux[] = {u"16", u"14", u"12", u"15", u"10", u"8"};
    const char16_t* bonus[] = {u"3", u"2", u"1", u"2", u"0", u"-1"};
    ui::TextBox* boitesTotal[] = {&fiche.fldnTotalFor(), &fiche.fldnTotalDex(), &fiche.fldnTotalCon(),
                                  &fiche.fldnTotalInt(), &fiche.fldnTotalSag(), &fiche.fldnTotalCha()};
    ui::TextBox* boitesBonus[] = {&fiche.FldnBonusFor(), &fiche.FldnBonusDex(), &fiche.FldnBonusCon(),
                                  &fiche.FldnBonusInt(), &fiche.FldnBonusSag(), &fiche.FldnBonusCha()};
    for (int i = 0; i < 6; ++i) {
        boitesTotal[i]->setText(s(totaux[i]));
        boitesBonus[i]->setText(s(bonus[i]));
    }

    remplitAttaques({{s(u"Épée longue"), s(u"+7"), s(u"3"), s(u"(19,x2)"), s(u"1d8"), {}, s(u"0"), s(u"1")},
                     {s(u"Arc long"), s(u"+6"), s(u"0"), s(u"(20,x3)"), s(u"1d8"), {}, s(u"30"), s(u"3")},
                     {s(u"Cotte de mailles"), {}, {}, {}, {}, {}, {}, s(u"0")}});

    ui::Grille& dons = fiche.vsDon();
    dons.setRows(4);
    const std::array<const char16_t*, 4> lignesDons[] = {{u"Attaque en puissance", u"1", u"Général", u""},
                                                         {u" Vigilance ", u"0", u"Général", u""},
                                                         {u"Vision nocturne", u"0", u"", u"Particularité"}};
    for (int r = 1; r <= 3; ++r) {
        dons.setTextMatrix(r, 0, s(lignesDons[r - 1][0]));
        dons.setTextMatrix(r, 5, s(lignesDons[r - 1][1]));
        dons.setTextMatrix(r, 8, s(lignesDons[r - 1][2]));
        dons.setTextMatrix(r, 12, s(lignesDons[r - 1][3]));
    }

    for (int i = 0; i < 2; ++i) {
        fiche.vsComp(i).setCols(10);
        fiche.vsComp(i).setRows(i == 0 ? 33 : 28);
    }
    const struct {
        int ligne;
        const char16_t *nom, *race, *rangs, *total;
    } competences[] = {{5, u"Concentration", u"", u"5", u"6"},       {10, u"Détection", u"", u"", u"2"},
                       {12, u"Escalade", u"", u"4", u"7"},           {34, u"Fouille", u"2", u"", u"4"},
                       {40, u"Perception auditive", u"", u"", u"0"}, {41, u"Psychologie", u"", u"", u"0"}};
    for (const auto& c : competences) {
        ui::Grille& g = c.ligne < 33 ? fiche.vsComp(0) : fiche.vsComp(1);
        const int r = c.ligne < 33 ? c.ligne : c.ligne - 33;
        g.setTextMatrix(r, 0, s(c.nom));
        g.setTextMatrix(r, 2, s(c.race));
        g.setTextMatrix(r, 6, s(c.rangs));
        g.setTextMatrix(r, 9, s(c.total));
    }

    ui::Grille& niv = fiche.vsNivSort();
    niv.setCols(19);
    niv.setRows(8);
    const char16_t* libelles[] = {u"Magicien",    u"Mana du sort", u"DD du sort",      u"Nb sorts/jour",
                                  u"Bonus carac", u"Spé/Dom",      u"Total sorts/jour"};
    for (int k = 0; k < 7; ++k)
        niv.setTextMatrix(k + 1, 0, s(libelles[k]));
    niv.setTextMatrix(3, 1, s(u"12"));
    niv.setTextMatrix(3, 2, s(u"13"));
    niv.setTextMatrix(7, 1, s(u"4"));
    niv.setTextMatrix(7, 2, s(u"3"));
    fiche.vsPortee().setCols(7);
    fiche.vsPortee().setRows(2);
    fiche.vsPortee().setTextMatrix(1, 0, s(u"Magicien"));
    fiche.vsPortee().setTextMatrix(1, 1, s(u"2"));
    ui::Grille& connus = fiche.vsSortClasse(0);
    connus.setCols(6);
    connus.setRows(3);
    const char16_t* sortsConnus[][2] = {{u"Sommeil", u"1"}, {u"Lumière", u"0"}};
    for (int r = 1; r <= 2; ++r) {
        connus.setTextMatrix(r, 0, s(sortsConnus[r - 1][0]));
        connus.setTextMatrix(r, 2, s(sortsConnus[r - 1][1]));
        connus.setTextMatrix(r, 5, s(u"Magicien"));
    }

    fiche.fldstrCATexte().setText(s(u"  "));
    fiche.fldstrJSTexte().setText(s(u"+2 contre les enchantements."));
    fiche.fldstrCapaciteClasse().setText(s(u"Dons supplémentaires\r\nSorts de magicien"));
    // Written as the sheet writes its weights, in the system's format.
    fiche.fldstrEquipement().setText(s(u"Épée longue 15Po 2kg\r\nArc long 75Po ") + vb::numberToText(1.5) +
                                     s(u"kg\r\n"));
}

void FixtureExport::rempGuerrierMagicien(const QString& classe) {
    ++appelsRemp;
    fiche.ModifDons.CADivers += 2;
    fiche.ModifDons.DDEnchantement += 2;
    ui::Grille& g = fiche.vsSortListe(1);
    g.setRows(1);
    if (classe.compare(s(u"Magicien"), Qt::CaseInsensitive) != 0) return;
    const std::array<const char16_t*, 5> lignes[] = {
        {u"Magicien", u"", u"", u"", u""},
        {u"Niveau 0", u"", u"", u"", u""},
        {u"Lumière", u"", u"Contact", u"10 min/niv", u""},
        {u"Sort n°2", u"", u"", u"", u""},
        {u"Niveau 1", u"", u"", u"", u""},
        {u"Projectile magique", u"", u"Moyenne", u"Instantanée", u"Extension"},
        {u"Sommeil", u"13", u"Moyenne", u"1 min/niv", u""}};
    for (const auto& l : lignes) {
        const int r = g.Rows();
        g.setRows(r + 1);
        g.setTextMatrix(r, 0, s(l[0]));
        g.setTextMatrix(r, 2, s(l[1]));
        g.setTextMatrix(r, 4, s(l[2]));
        g.setTextMatrix(r, 5, s(l[3]));
        g.setTextMatrix(r, 7, s(l[4]));
    }
}

} // namespace testexport
