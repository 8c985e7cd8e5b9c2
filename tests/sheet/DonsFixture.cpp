#include "sheet/DonsFixture.h"

#include <map>

namespace testfiche {

using V = vb::Variant;

namespace {
V texteOuNull(const QString& t) { return t.isEmpty() ? V::null() : V(t); }
} // namespace

void DonsFixture::don(const QString& nom, int drapeaux, const QString& genre) {
    regles().execute(QStringLiteral("INSERT INTO Dons (Nom, Explication, Source, Genre, Type, Caracteristique, js, "
                                    "Categorie, pouvoir, tare, supplementaire) VALUES (?, ?, 'Manuel', ?, 'Ext', "
                                    "'Force', 'Réflexes', 'Générale', ?, ?, ?)"),
                     {V(nom), V(QStringLiteral("Effet de ") + nom), texteOuNull(genre), V((drapeaux & Pouvoir) != 0),
                      V((drapeaux & Tare) != 0), V((drapeaux & Supplementaire) != 0)});
}

void DonsFixture::progressionDons(const QString& classe, int niveau, const QStringList& dons) {
    regles().execute(QStringLiteral("INSERT OR IGNORE INTO ClasseProgression (classe, niveau) VALUES (?, ?)"),
                     {V(classe), V(int16_t(niveau))});
    for (int i = 0; i < dons.size(); ++i)
        regles().execute(QStringLiteral("UPDATE ClasseProgression SET don_%1 = ? WHERE classe = ? AND niveau = ?")
                             .arg(i + 1),
                         {texteOuNull(dons.at(i)), V(classe), V(int16_t(niveau))});
}

void DonsFixture::choisi(const QString& perso, const QString& classe, int niveau, const QString& don,
                         const vb::Variant& libelle) {
    DonsFixture::perso().execute(
        QStringLiteral("INSERT INTO PersonnageDons (Nom, Classe, Niveau, dons, Libelle) VALUES (?, ?, ?, ?, ?)"),
        {V(perso), V(classe), V(int16_t(niveau)), V(don), libelle});
}

void DonsFixture::donsDeLigne(const QString& table, const QString& nom, const QStringList& dons) {
    regles().execute(QStringLiteral("INSERT OR IGNORE INTO %1 (%1) VALUES (?)").arg(table), {V(nom)});
    for (int i = 0; i < dons.size(); ++i)
        regles().execute(QStringLiteral("UPDATE %1 SET don_%2 = ? WHERE %1 = ?").arg(table).arg(i + 1),
                         {texteOuNull(dons.at(i)), V(nom)});
}

sheet::frmFichePerso& DonsFixture::construit(const Perso& p) {
    std::map<QString, int> parClasse;
    for (int i = 0; i < p.historique.size(); ++i)
        perso().execute(QStringLiteral("INSERT INTO PersonnageProgression (nom, niv, Niveau, Classe) VALUES (?, ?, ?, ?)"),
                        {V(p.nom), V(int16_t(i + 1)), V(int16_t(++parClasse[p.historique.at(i)])),
                         V(p.historique.at(i))});
    sheet::frmFichePerso& f = fiche();
    f.NomPerso = p.nom;
    f.InfoPerso = records::InfoPerso();
    f.InfoPerso.Nom = p.nom;
    f.InfoPerso.Race = p.race;
    f.InfoPerso.Archetype = p.archetype;
    for (std::size_t k = 0; k < p.classes.size(); ++k) {
        f.InfoPerso.Classe(int(k) + 1) = p.classes[k].first;
        f.InfoPerso.Niveau(int(k) + 1) = int16_t(p.classes[k].second);
    }
    f.ListeDon();
    return f;
}

int DonsFixture::ligne(const QString& nom) { return fiche().vsDon().FindRow(nom, 1, 0, true, true); }

QString DonsFixture::cellule(const QString& nom, int c) {
    const int r = ligne(nom);
    return r < 0 ? QString() : fiche().vsDon().TextMatrix(r, c);
}

QStringList DonsFixture::noms() {
    QStringList l;
    const ui::Grille& g = fiche().vsDon();
    for (int r = 1; r < g.Rows(); ++r)
        l << g.TextMatrix(r, 0);
    return l;
}

QStringList DonsFixture::visibles() {
    QStringList l;
    const ui::Grille& g = fiche().vsDon();
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.RowHidden(r))
            l << g.TextMatrix(r, 0);
    return l;
}

} // namespace testfiche
