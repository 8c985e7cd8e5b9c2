-- French names shown for the item groups whose keys stay as the rules and the items compare them.
UPDATE ObjetGroupe SET NomAffiche = 'Défense' WHERE Nom = 'Defence';
UPDATE ObjetGroupe SET NomAffiche = 'Aile' WHERE Nom = 'Aille';
UPDATE ObjetGroupe SET NomAffiche = 'Agrippeur' WHERE Nom = 'Agripeur';
UPDATE ObjetGroupe SET NomAffiche = 'Siangham' WHERE Nom = 'Siamgham';
UPDATE ObjetGroupe SET NomAffiche = 'Epée bâtarde' WHERE Nom = 'Epéé bâtarde';
UPDATE ObjetGroupe SET NomAffiche = 'Fléau d''armes léger' WHERE Nom = 'Fléau d''armeS léger';
UPDATE ObjetGroupe SET NomAffiche = 'Vêtement' WHERE Nom = 'Vetement';
UPDATE ObjetGroupe SET NomAffiche = 'Hache double' WHERE Nom = 'Hache Double';
UPDATE ObjetGroupe SET NomAffiche = 'Arc long' WHERE Nom = 'Arc Long';
UPDATE ObjetGroupe SET NomAffiche = 'Arc court' WHERE Nom = 'Arc Court';
-- The bonus type of the item properties' picker shows the same way.
UPDATE ProprieteTypeBonus SET NomAffiche = 'Familier' WHERE Nom = 'Famillier';
UPDATE ProprieteTypeBonus SET NomAffiche = 'Altération' WHERE Nom = 'Alteration';
