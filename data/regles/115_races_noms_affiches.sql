-- French names shown for the races and templates whose keys stay as the rules and the stored characters
-- compare them.
UPDATE Race SET NomAffiche = 'Genasi de l''air' WHERE RACE = 'Genasi d ''air';
UPDATE Race SET NomAffiche = 'Genasi de l''eau' WHERE RACE = 'Genasi d ''eau';
UPDATE Race SET NomAffiche = 'Hobgobelin' WHERE RACE = 'Hobgobelins';
UPDATE Archetype SET NomAffiche = 'Demi-minotaure' WHERE Archetype = 'Demi-minautore';
