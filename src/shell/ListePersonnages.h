#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace db {
class Database;
}

namespace shell {

// A character as the lists show it: name, race, total level and main class.
struct ResumePersonnage {
    QString nom, race;
    int16_t niveau = 0;
    QString classe;
};

// The characters not marked excluded, in name order. The main class is the first class with the highest
// level (of equal levels the first wins); an empty level counts 0.
std::vector<ResumePersonnage> listePersonnages(db::Database& base);
// The same characters handed one by one as they are read: a failure part way leaves the ones handed so far.
void parcoursPersonnages(db::Database& base, const std::function<void(const ResumePersonnage&)>& recoit);

} // namespace shell
