#pragma once

#include "sheet/FicheFixture.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace testfiche {

// The feats grid's fixture: feats of the rules, class progressions, chosen feats, and a character whose
// sheet records are set by hand, so the grid's build is checked on its own.
class DonsFixture : public FicheFixture {
protected:
    enum Drapeau { Tare = 1, Pouvoir = 2, Supplementaire = 4 };
    void don(const QString& nom, int drapeaux = 0, const QString& genre = QString());
    // The feats a class level grants, in don_1, don_2... (an empty name leaves its column Null).
    void progressionDons(const QString& classe, int niveau, const QStringList& dons);
    void choisi(const QString& perso, const QString& classe, int niveau, const QString& don,
                const vb::Variant& libelle = vb::Variant::null());
    // Feats of a race or template row, from don_1 on (an empty name leaves its column Null).
    void donsDeLigne(const QString& table, const QString& nom, const QStringList& dons);

    struct Perso {
        QString nom = QStringLiteral("Kael");
        QString race = QStringLiteral("Humain");
        QString archetype;
        std::vector<std::pair<QString, int>> classes; // the class-and-level pairs of the record
        QStringList historique;                        // the class of each overall level, in order
        Perso& avec(std::vector<std::pair<QString, int>> c, QStringList h) {
            classes = std::move(c);
            historique = std::move(h);
            return *this;
        }
    };
    // Writes the level history, sets the sheet's records and builds the feats grid.
    sheet::frmFichePerso& construit(const Perso& p);

    // Column c of the first row whose display name is nom; "" when there is none.
    QString cellule(const QString& nom, int c);
    int ligne(const QString& nom);
    // Display names of the data rows, top to bottom (hidden rows too).
    QStringList noms();
    QStringList visibles();
};

} // namespace testfiche
