#pragma once

#include "spells/FixtureSorts.h"

#include <functional>
#include <ostream>

// Readable texts in the failures of the prepared-spells tests.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace testsorts {

inline QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

inline QStringList liste(std::initializer_list<const char16_t*> l) {
    QStringList r;
    for (const char16_t* t : l)
        r << s(t);
    return r;
}

// The spells fixture with the columns and rows the prepared spells read: schools, class texts, ranges and
// durations of a few spells, the metamagic table, and Lia's known and prepared spells. A wizard 5 (Int 16,
// Evocation) has the slots Sort Evocation n°1 and Sort n°1..4 at levels 0 and 1, and three at level 3.
class Prepares : public Sorts {
protected:
    void SetUp() override;

    void sort(const QString& nom, const QString& ecole, const QString& classeNiveau,
              std::initializer_list<std::pair<const char16_t*, int>> listes);
    void connu(const QString& classe, const QString& nom, const QString& niveau);
    void prepare(const QString& classe, const QString& nom, int niveau, const QString& emplacement,
                 const QString& metamagie = {});
    void metamagie(const QString& nom, std::optional<int> niveau);
    // A feat of the feat grid with its kind.
    void donGenre(const QString& nom, const QString& genre);
    void magicien();

    // The stored prepared rows of the class as "NomSort|Niveau|Metamagie|EmplacementSort", sorted.
    QStringList stockes(const QString& classe = QStringLiteral("Magicien"));
    // The slots grid's row whose column 0 or label is texte, from row 2.
    int ligneEmplacement(const QString& texte);
    // The spells grid's row of the spell.
    int ligneSort(const QString& nom);
    // A key pressed in grid Index of the prepared spells, on the row r.
    void touche(int Index, int r, int code, int maj = 0);

    // Runs while a modal window is shown, as the user would.
    std::function<void(shell::Fenetre&)> main;
};

} // namespace testsorts
