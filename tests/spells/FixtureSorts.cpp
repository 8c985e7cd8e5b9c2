#include "spells/FixtureSorts.h"

#include "records/AidesRegles.h"
#include "spells/PageSorts.h"

namespace testsorts {

using V = vb::Variant;

namespace {
V nombre(const std::optional<int>& n) {
    return n ? V(int16_t(*n)) : V::null();
}
} // namespace

void Sorts::SetUp() {
    FicheFixture::SetUp();
    testrecords::BasesRecords::sql(regles(), QStringLiteral(R"(BEGIN;
CREATE TABLE sort (Nom VARCHAR(100) COLLATE JET, Ecole VARCHAR(100) COLLATE JET, version DOUBLE,
  "Classe/Niveau" VARCHAR(255) COLLATE JET, Air VARCHAR(10), "Ens/Mag" VARCHAR(10), Feu VARCHAR(10),
  Soleil VARCHAR(10), "Prêtre" VARCHAR(10), Druide VARCHAR(10), Vide VARCHAR(10), Composantes VARCHAR(50));
CREATE UNIQUE INDEX "sort__PrimaryKey" ON sort(Nom);
INSERT INTO sort (Nom, "Ens/Mag", "Prêtre", Druide, Feu) VALUES ('Projectile magique', '1', NULL, NULL, NULL),
  ('Soins légers', NULL, '1', '1', NULL), ('Mains brûlantes', '1', NULL, NULL, '1');
INSERT INTO Race (RACE, Type, Niveau) VALUES ('Duergar', 'Humanoïde', NULL), ('Elfe', 'Humanoïde', NULL);
COMMIT;)"));
    classe(QStringLiteral("Magicien"), QStringLiteral("Intelligence"), {}, QStringLiteral("Ens/Mag"));
    classe(QStringLiteral("Ensorceleur"), QStringLiteral("Charisme"), {}, QStringLiteral("Ens/Mag"));
    classe(QStringLiteral("Prêtre"), QStringLiteral("Sagesse"), {}, QStringLiteral("Prêtre"));
    classe(QStringLiteral("Druide"), QStringLiteral("Sagesse"), {}, QStringLiteral("Druide"));
    classe(QStringLiteral("Paladin"), QStringLiteral("Sagesse"), {}, QStringLiteral("Prêtre"));
    for (const char16_t* n : {u"Fée", u"Extérieur", u"Filou arcanique"})
        classe(QString::fromUtf16(n), {}, {}, {}, false);
}

void Sorts::classe(const QString& nom, const QString& carac, const QString& maitre, const QString& liste,
                   bool lanceur, int nls) {
    const V c = carac.isEmpty() ? V::null() : V(carac);
    regles().execute(
        QStringLiteral("INSERT INTO Classe (Classe, PointDeVie, CompetenceNiveauSupp, ClasseMaitre, "
                       "EstLanceurSort, ListeSort, CaracSort_Bonus, CaracSort_Niv, CaracSort_DD, nls) "
                       "VALUES (?, 6, 2, ?, ?, ?, ?, ?, ?, ?)"),
        {V(nom), V(maitre.isEmpty() ? nom : maitre), V(lanceur), liste.isEmpty() ? V::null() : V(liste), c, c,
         c, V(int16_t(nls))});
}

void Sorts::parJour(const QString& classe, int niveau, const Nombres& sorts) {
    std::vector<V> valeurs{V(classe), V(int16_t(niveau))};
    for (int k = 0; k < 10; ++k)
        valeurs.push_back(k < int(sorts.size()) ? nombre(sorts[std::size_t(k)]) : V::null());
    regles().execute(
        QStringLiteral("INSERT INTO ClasseProgression (classe, niveau, s_n_0, s_n_1, s_n_2, s_n_3, "
                       "s_n_4, s_n_5, s_n_6, s_n_7, s_n_8, s_n_9) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)"),
        valeurs);
}

void Sorts::bonus(int modificateur, const Nombres& sorts) {
    std::vector<V> valeurs{V(int16_t(modificateur))};
    for (int k = 0; k < 15; ++k)
        valeurs.push_back(k < int(sorts.size()) ? nombre(sorts[std::size_t(k)]) : V::null());
    regles().execute(
        QStringLiteral("INSERT INTO ModificateurCaracSortBonus VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)"),
        valeurs);
}

void Sorts::prestige(const QString& maitre, const QString& esclave, int niveau, int point,
                     std::optional<int> autreListe) {
    regles().execute(
        QStringLiteral("INSERT INTO ClasseCorrespondanceMagie (classeMaitre, classeEsclave, niveau, point, "
                       "SortAutreEnPlus) VALUES (?, ?, ?, ?, ?)"),
        {V(maitre), V(esclave), V(int16_t(niveau)), V(int16_t(point)), nombre(autreListe)});
}

void Sorts::boite(int i, const QString& classe, int niveau) {
    f().fldstrClasse(i).setText(classe);
    f().fldniv(i).setText(QString::number(niveau));
    f().InfoPerso.Classe(i + 1) = classe;
    f().InfoPerso.Niveau(i + 1) = int16_t(niveau);
}

void Sorts::carac(const QString& nom, int score) {
    const QString m = QString::number(records::ModifCarac(QString::number(score)));
    if (nom == QStringLiteral("Int")) {
        f().fldnTotalInt().setText(QString::number(score));
        f().FldnBonusInt().setText(m);
    } else if (nom == QStringLiteral("Sag")) {
        f().fldnTotalSag().setText(QString::number(score));
        f().FldnBonusSag().setText(m);
    } else {
        f().fldnTotalCha().setText(QString::number(score));
        f().FldnBonusCha().setText(m);
    }
}

void Sorts::don(const QString& regle, const QString& parametre) {
    ui::Grille& g = f().vsDon();
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, 0, regle);
    g.setTextMatrix(r, 4, parametre);
    g.setTextMatrix(r, 6, regle);
}

QString Sorts::construit(const QString& classe) {
    QString c = classe;
    spells::rempNbSort(f(), c);
    return c;
}

QStringList Sorts::colonne(int L, int debut) {
    QStringList l;
    for (int r = debut + 1; r <= debut + 6; ++r)
        l << f().vsNivSort().TextMatrix(r, L + 1);
    return l;
}

QStringList Sorts::ligne(ui::Grille& g, int r) {
    QStringList l;
    for (int c = 0; c < g.Cols(); ++c)
        l << g.TextMatrix(r, c);
    return l;
}

QStringList Sorts::emplacements() {
    QStringList l;
    ui::Grille& g = f().vsSortListe(1);
    for (int r = 2; r < g.Rows(); ++r)
        l << g.TextMatrix(r, 0);
    return l;
}

} // namespace testsorts
