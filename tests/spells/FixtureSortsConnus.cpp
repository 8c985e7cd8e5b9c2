#include "spells/FixtureSortsConnus.h"

#include "shell/Fenetres.h"

#include <QStringList>

namespace testsorts {

using V = vb::Variant;

void SortsConnus::SetUp() {
    Sorts::SetUp();
    QString colonnes;
    for (int k = 0; k <= 9; ++k)
        colonnes += QStringLiteral("ALTER TABLE ClasseProgression ADD COLUMN s_c_%1 SMALLINT;\n").arg(k);
    testrecords::BasesRecords::sql(regles(), colonnes + QStringLiteral(R"(
ALTER TABLE sort ADD COLUMN sanctifie SMALLINT;
ALTER TABLE sort ADD COLUMN Sorcier SMALLINT;
ALTER TABLE sort ADD COLUMN "Sorcier Angélique" SMALLINT;
ALTER TABLE sort ADD COLUMN Duskblade SMALLINT;
CREATE TABLE ClasseSortImpose (Classe VARCHAR(50) COLLATE JET NOT NULL, Niveau SMALLINT NOT NULL,
  Sort VARCHAR(100) COLLATE JET NOT NULL);
CREATE UNIQUE INDEX "ClasseSortImpose__index" ON ClasseSortImpose(Classe, Niveau, Sort);)"));
    f().NomPerso = QStringLiteral("Lia");
    f().InfoPerso.Nom = QStringLiteral("Lia");
    const QString nom = QStringLiteral("frmDescriptifSort");
    fenetres.enregistre(nom, [nom] { return std::make_unique<shell::Fenetre>(nom); });
    for (const char16_t* v :
         {u"m_Row", u"m_Index", u"m_classe", u"m_niveau", u"m_Objet", u"m_vsSort", u"m_Col_DD"}) {
        const QString variable = QString::fromUtf16(v);
        fenetres.enregistreVariable(nom, variable, [this, variable](const V& valeur) {
            variablesDescription[variable] = valeur;
            if (variable == QStringLiteral("m_Row")) ++descriptionsOuvertes;
        });
    }
}

void SortsConnus::magicien() {
    parJour(QStringLiteral("Magicien"), 5, {4, 3, 2, 1});
    parJour(QStringLiteral("Prêtre"), 3, {4, 2, 1});
    bonus(3, {0, 1, 1, 1});
    bonus(0, {0});
    bonus(-1, {0});
    f().InfoPerso.Race = QStringLiteral("Elfe");
    boite(0, QStringLiteral("Magicien"), 5);
    carac(QStringLiteral("Int"), 16);
    sort(QStringLiteral("Charme-personne"), QStringLiteral("Enchantement (coercition)"),
         QStringLiteral("Ens/Mag 1"), {{u"Ens/Mag", 1}});
    sort(QStringLiteral("Invisibilité"), QStringLiteral("Illusion (hallucination)"),
         QStringLiteral("Ens/Mag 2"), {{u"Ens/Mag", 2}});
    sort(QStringLiteral("Boule de feu"), QStringLiteral("Evocation [feu]"), QStringLiteral("Ens/Mag 3"),
         {{u"Ens/Mag", 3}});
    // Reaches the wizard only through a feat's list: no school filter applies to it.
    sort(QStringLiteral("Charme des flammes"), QStringLiteral("Enchantement"), QStringLiteral("Feu 2"),
         {{u"Feu", 2}});
}

void SortsConnus::sort(const QString& nom, const QString& ecole, const QString& classeNiveau,
                       std::initializer_list<std::pair<const char16_t*, int>> niveaux, double version) {
    regles().execute(
        QStringLiteral("INSERT INTO sort (Nom, Ecole, \"Classe/Niveau\", version) VALUES (?, ?, ?, ?)"),
        {V(nom), V(ecole), V(classeNiveau), V(version)});
    for (const auto& [colonne, niveau] : niveaux)
        regles().execute(
            QStringLiteral("UPDATE sort SET \"%1\" = ? WHERE Nom = ?").arg(QString::fromUtf16(colonne)),
            {V(int16_t(niveau)), V(nom)});
}

void SortsConnus::connu(const QString& classe, const QString& nom, const QString& niveau) {
    perso().execute(
        QStringLiteral("INSERT INTO SortPersonnage (NomPerso, classeperso, NomSort, Niveau) VALUES "
                       "('Lia', ?, ?, ?)"),
        {V(classe), V(nom), V(niveau)});
}

QStringList SortsConnus::stockes() {
    QStringList l;
    auto rs = perso().openRecordset(
        QStringLiteral("SELECT classeperso, NomSort, Niveau FROM SortPersonnage WHERE NomPerso = 'Lia'"));
    for (; !rs->eof(); rs->moveNext())
        l << rs->field(0).textOr() + u'/' +
                 (rs->field(1).isNull() ? QStringLiteral("<Null>") : rs->field(1).textOr()) + u'/' +
                 (rs->field(2).isNull() ? QStringLiteral("<Null>") : rs->field(2).textOr());
    l.sort();
    return l;
}

void SortsConnus::connaissables(const QString& classe, int niveau, const Nombres& nombres) {
    auto rs = regles().openRecordset(
        QStringLiteral("SELECT 1 FROM ClasseProgression WHERE classe = ? AND niveau = ?"),
        {V(classe), V(int16_t(niveau))});
    if (rs->eof())
        regles().execute(QStringLiteral("INSERT INTO ClasseProgression (classe, niveau) VALUES (?, ?)"),
                         {V(classe), V(int16_t(niveau))});
    for (int k = 0; k < int(nombres.size()); ++k) {
        const std::optional<int>& n = nombres[std::size_t(k)];
        regles().execute(
            QStringLiteral("UPDATE ClasseProgression SET s_c_%1 = ? WHERE classe = ? AND niveau = ?").arg(k),
            {n ? V(int16_t(*n)) : V::null(), V(classe), V(int16_t(niveau))});
    }
}

void SortsConnus::impose(const QString& classe, int niveau, const QString& sort) {
    regles().execute(QStringLiteral("INSERT INTO ClasseSortImpose (Classe, Niveau, Sort) VALUES (?, ?, ?)"),
                     {V(classe), V(int16_t(niveau)), V(sort)});
}

void SortsConnus::drapeaux(const QString& classe, bool tout, bool limite) {
    regles().execute(QStringLiteral("UPDATE Classe SET EstTout = ?, EstLimite = ? WHERE Classe = ?"),
                     {V(tout), V(limite), V(classe)});
}

QStringList SortsConnus::noms(int index) {
    QStringList l;
    ui::Grille& g = f().vsSortClasse(index);
    for (int r = 1; r < g.Rows(); ++r)
        l << g.TextMatrix(r, 0);
    return l;
}

int SortsConnus::ligne(int index, const QString& nom) {
    ui::Grille& g = f().vsSortClasse(index);
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 0) == nom) return r;
    return -1;
}

void SortsConnus::selectionne(int index, std::initializer_list<QString> noms) {
    ui::Grille& g = f().vsSortClasse(index);
    for (int r = 1; r < g.Rows(); ++r)
        g.setIsSelected(r, false);
    for (const QString& n : noms) {
        const int r = ligne(index, n);
        ASSERT_GE(r, 1) << n.toStdString();
        g.setIsSelected(r, true);
    }
}

} // namespace testsorts
