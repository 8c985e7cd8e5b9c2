#pragma once

#include "platform/ui/Libelles.h"

#include <QString>

namespace db {
class Database;
}

namespace shell {

// The French names shown for the rules' names whose keys, kept because the rules and the stored characters
// compare them, are in English, misspelt or without their capitals (the NomAffiche column of the classes,
// races, templates, item groups, activable abilities, skills, feats and bonus types). Read again only when
// the rules database has changed; a rules database without the column has no labels.
ui::LibellesPartages LibellesClasses(db::Database& regles);
ui::LibellesPartages LibellesRaces(db::Database& regles);
ui::LibellesPartages LibellesArchetypes(db::Database& regles);
ui::LibellesPartages LibellesGroupesObjets(db::Database& regles);
ui::LibellesPartages LibellesCapacites(db::Database& regles);
ui::LibellesPartages LibellesCompetences(db::Database& regles);
ui::LibellesPartages LibellesDons(db::Database& regles);
ui::LibellesPartages LibellesTypesBonus(db::Database& regles);
// The same for the lists a class option or a feat's choice is taken from: the domains, the energies and the
// sworn enemies (one set of labels for the three, whose keys are distinct).
ui::LibellesPartages LibellesDomaines(db::Database& regles);
ui::LibellesPartages LibellesEnergies(db::Database& regles);
ui::LibellesPartages LibellesChoix(db::Database& regles);
// The item properties' categories, targets and bonus types, in one set.
ui::LibellesPartages LibellesProprietes(db::Database& regles);
// The name a user reads for a class key.
QString NomAfficheClasse(db::Database& regles, const QString& classe);
// A spell's classes and levels as stored ("Ens/Mag 1, Rodeur 1, Guerison 6") and as a user reads them, each
// class and domain by its French name ("Ens/Mag 1, Rôdeur 1, Guérison 6"); and back, for a text a user
// edited, so that what is stored keeps the keys the rules look for in it.
QString AfficheClassesNiveaux(db::Database& regles, const QString& texte);
QString CleClassesNiveaux(db::Database& regles, const QString& texte);
// The shown texts of the rules' spells as the labels of a grid column that holds the stored ones.
ui::LibellesPartages LibellesClassesNiveaux(db::Database& regles);
// The ORDER BY expression that lists a table by the names a user reads, its key column when it has no labels.
QString OrdreAffiche(db::Database& regles, const QString& table, const QString& cle);

} // namespace shell
