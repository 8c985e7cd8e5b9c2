#include "sheet/PasseCapacitesFixture.h"

#include "platform/vb/Variant.h"
#include "rules/ModifDons.h"
#include "sheet/EtapesFiche.h"

namespace testfiche {

using V = vb::Variant;

void PasseCapacitesFixture::SetUp() {
    FicheFixture::SetUp();
    regles().execute(QStringLiteral("ALTER TABLE Classe ADD COLUMN type VARCHAR(20)"));
    perso().execute(QStringLiteral(
        "CREATE TABLE Objets (NomObjet VARCHAR(100) COLLATE JET, DegatDes VARCHAR(20) COLLATE JET, "
        "GroupeObjet VARCHAR(50) COLLATE JET)"));
    fiche_ = &fiche();
    sheet::frmFichePerso& s = f();
    s.InfoRace.Race = QStringLiteral("Humain");
    s.InfoRace.Taille = QStringLiteral("Moyenne");
    s.InfoPerso.Race = QStringLiteral("Humain");
    rules::EffaceModifDons(s.ModifDons, s.InfoRace);
    modificateurs({"0", "0", "0", "0", "0", "0"});
    s.fldnTotalCon().setText(QStringLiteral("10"));
    ui::Grille& g = s.vsDon();
    g.setCols(14);
    g.setRows(1);
    g.setTextMatrix(0, 6, QStringLiteral("Nom"));
    s.vsVadeRetro().setCols(11);
    s.vsVadeRetro().setRows(1);
}

int PasseCapacitesFixture::don(const QString& nom, const QString& origine) {
    ui::Grille& g = f().vsDon();
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, 1, origine);
    g.setTextMatrix(r, 6, nom);
    return r;
}

int PasseCapacitesFixture::pouvoir(const QString& nom, const QString& origine, const QString& genre,
                                   const QString& carac, const QString& jet) {
    ui::Grille& g = f().vsDon();
    const int r = don(nom, origine);
    g.setTextMatrix(r, 9, genre);
    g.setTextMatrix(r, 10, carac);
    g.setTextMatrix(r, 11, jet);
    g.setTextMatrix(r, 13, QStringLiteral("-1"));
    return r;
}

void PasseCapacitesFixture::classe(int k, const QString& nom, int niveau) {
    f().InfoPerso.Classe(k) = nom;
    f().InfoPerso.Niveau(k) = int16_t(niveau);
}

void PasseCapacitesFixture::classeRegles(const QString& nom, const QString& type) {
    regles().execute(QStringLiteral("INSERT INTO Classe (Classe, type) VALUES (?, ?)"), {V(nom), V(type)});
}

void PasseCapacitesFixture::objetCatalogue(const QString& nom, const QString& des, const QString& groupe) {
    perso().execute(QStringLiteral("INSERT INTO Objets (NomObjet, DegatDes, GroupeObjet) VALUES (?, ?, ?)"),
                    {V(nom), V(des), V(groupe)});
}

void PasseCapacitesFixture::modificateurs(std::initializer_list<const char*> valeurs) {
    sheet::frmFichePerso& s = f();
    ui::TextBox* boites[] = {&s.FldnBonusFor(), &s.FldnBonusDex(), &s.FldnBonusCon(),
                             &s.FldnBonusInt(), &s.FldnBonusSag(), &s.FldnBonusCha()};
    int i = 0;
    for (const char* v : valeurs)
        boites[i++]->setText(QString::fromUtf8(v));
}

QString PasseCapacitesFixture::etape(int numero) {
    f().TexteCapacites.clear();
    for (const sheet::EtapeFiche& e : sheet::etapesFiche())
        if (e.numero == numero) f().Saut.fait([&] { e.faire(f()); });
    return f().TexteCapacites;
}

QStringList PasseCapacitesFixture::lignes(const QString& texte) {
    if (texte.isEmpty()) return {};
    EXPECT_TRUE(texte.endsWith(QStringLiteral("\r\n"))) << texte.right(60).toStdString();
    QStringList l = texte.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

std::string std8(const QStringList& l) {
    return l.join(u'\n').toStdString();
}

QString q(const char16_t* s) {
    return QString::fromUtf16(s);
}

} // namespace testfiche
