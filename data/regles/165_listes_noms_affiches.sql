-- French names shown for the keys of the choice lists that the rules, the items and the stored characters
-- compare (a character's domains, a feat's chosen energy or sworn enemy, an item property's category and
-- target).
UPDATE Domaines SET NomAffiche = 'Guérison' WHERE Nom = 'Guerison';
UPDATE energie SET NomAffiche = 'Électricité' WHERE Nom = 'Electricite';
UPDATE EnnemiJure SET NomAffiche = 'Humanoïde (gobelinoïde)' WHERE Nom = 'Humanoïde (goblinoïde)';
UPDATE ProprieteCategorie SET NomAffiche = 'Bonus Caractéristique' WHERE Nom = 'Bonus Caracteristique';
UPDATE ProprieteCategorie SET NomAffiche = 'Bonus Compétence' WHERE Nom = 'Bonus Competence';
UPDATE ProprieteCategorie SET NomAffiche = 'Résistance aux dégâts' WHERE Nom = 'Résistance aux dégats';
UPDATE ProprieteCible SET NomAffiche = 'Altération Armure' WHERE Nom = 'Alteration Armure';
UPDATE ProprieteCible SET NomAffiche = 'Altération Bouclier' WHERE Nom = 'Alteration Bouclier';
UPDATE ProprieteCible SET NomAffiche = 'Altération Naturelle' WHERE Nom = 'Alteration Naturelle';
