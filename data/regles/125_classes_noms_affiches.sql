-- French names shown for the classes whose keys stay as the rules and the stored characters compare them.
UPDATE Classe SET NomAffiche = 'Chaman draconique' WHERE Classe = 'Dragon shaman';
UPDATE Classe SET NomAffiche = 'Lame crépusculaire' WHERE Classe = 'Duskblade';
UPDATE Classe SET NomAffiche = 'Enjôleur' WHERE Classe = 'Beguiler';
UPDATE Classe SET NomAffiche = 'Thaumaturge lyrique' WHERE Classe = 'Lyric thaumaturge';
UPDATE Classe SET NomAffiche = 'Justicier de Tyr' WHERE Classe = 'Justiciar de tyr';
UPDATE Classe SET NomAffiche = 'Incantatrice' WHERE Classe = 'Incantatrixe';
UPDATE Classe SET NomAffiche = 'Gardien du savoir' WHERE Classe = 'Gardiens du savoir';
UPDATE Classe SET NomAffiche = 'Disciple draconien' WHERE Classe = 'Disciple Draconien';
UPDATE Classe SET NomAffiche = 'Parangon demi-dragon' WHERE Classe = 'Parangon demi dragon';
UPDATE Classe SET NomAffiche = 'Aède de Fochlucan' WHERE Classe = 'Aède de fochluchan';
UPDATE Classe SET NomAffiche = 'Champion de Corellon Larethian' WHERE Classe = 'Champion de corellon larethian';
UPDATE Classe SET NomAffiche = 'Champion de Gwynharwyf' WHERE Classe = 'Champion de gwynharwyf';
UPDATE Classe SET NomAffiche = 'Célébrante de Sharess' WHERE Classe = 'Célébrante de sharess';
UPDATE Classe SET NomAffiche = 'Emissaire de Myrkul' WHERE Classe = 'Emissaire de myrkul';
UPDATE Classe SET NomAffiche = 'Lame étincelante d''Héronéus' WHERE Classe = 'Lame étincelante d''héronéus';
UPDATE Classe SET NomAffiche = 'Poing de Raziel' WHERE Classe = 'Poing de raziel';
UPDATE Classe SET NomAffiche = 'Serviteur radieux de Pélor' WHERE Classe = 'Serviteur radieux de pélor';
UPDATE Classe SET NomAffiche = 'Vassal de Bahamut' WHERE Classe = 'Vassal de bahamut';
UPDATE Classe SET NomAffiche = 'Sœur de Valarian' WHERE Classe = 'Sœur de valarian';
UPDATE Classe SET NomAffiche = 'Rôdeur' WHERE Classe = 'Rodeur';
-- The skills' grid and lists show the same way.
UPDATE Competence SET NomAffiche = 'Connaissances (exploration souterraine)' WHERE nom = 'Connaissances (explo souterre)';
UPDATE Competence SET NomAffiche = 'Utilisation d''objets magiques' WHERE nom = 'Utilisation Objets magiques';
