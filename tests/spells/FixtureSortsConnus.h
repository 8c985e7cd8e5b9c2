#pragma once

#include "spells/FixtureSorts.h"

#include <map>

namespace testsorts {

// The spells fixture with what the known spells read and write: the spells' schools, texts and editions,
// the numbers of spells known per level (s_c_0 to s_c_9), the imposed spells and the stored known spells of
// the character "Lia". The description window is a stand-in that records the variables it is given.
class SortsConnus : public Sorts {
protected:
    void SetUp() override;
    // A level-5 wizard (Intelligence 16, highest spell level 3) and a few spells of its list and of "Feu".
    void magicien();

    // A spell of the rules with its levels on some list columns.
    void sort(const QString& nom, const QString& ecole, const QString& classeNiveau,
              std::initializer_list<std::pair<const char16_t*, int>> niveaux, double version = 3.5);
    // A stored known spell of the character.
    void connu(const QString& classe, const QString& nom, const QString& niveau);
    // The character's stored rows as "classe/NomSort/Niveau", sorted.
    QStringList stockes();
    // Numbers of spells known at a class level, s_c_0 upwards.
    void connaissables(const QString& classe, int niveau, const Nombres& nombres);
    void impose(const QString& classe, int niveau, const QString& sort);
    void drapeaux(const QString& classe, bool tout, bool limite);

    // Column 0 of the data rows of a spell grid, in grid order.
    QStringList noms(int index);
    // The row of a spell in a grid, or -1.
    int ligne(int index, const QString& nom);
    void selectionne(int index, std::initializer_list<QString> noms);

    std::map<QString, vb::Variant> variablesDescription;
    int descriptionsOuvertes = 0;
};

} // namespace testsorts
