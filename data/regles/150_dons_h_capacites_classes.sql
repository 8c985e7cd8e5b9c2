-- Features the class tables grant that no earlier row holds: class features of the core classes and of the
-- prestige classes of the reference, and the marker lines of the features a class chooses among feats.
-- Their texts come with the other class texts.
INSERT INTO Dons ("Nom", "version", "Genre", "Categorie", "Type", "Source", "résumé", "Condition", "Explication", "Caracteristique", "js", "prive", "liearme", "Multiple", "epique", "pouvoir", "tare", "trait", "supplementaire") VALUES
('Inspiration héroïque', 3.5, 'Capacité de classe', NULL, NULL, 'Manuel des joueurs', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Chute ralentie sans limite', 3.5, 'Capacité de classe', NULL, NULL, 'Manuel des joueurs', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Capacité spéciale de roublard', 3.5, 'Capacité de classe', NULL, NULL, 'Manuel des joueurs', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Don supplémentaire de moine', 3.5, 'Capacité de classe', NULL, NULL, 'Manuel des joueurs', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Don supplémentaire de magicien', 3.5, 'Capacité de classe', NULL, NULL, 'Manuel des joueurs', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Flèche imprégnée', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Flèche chercheuse', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Flèche fantôme', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Pluie de flèches', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Flèche de mort', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Grand arcane d''archimage', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Attaque mortelle', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Utilisation du poison', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Détection du Bien', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Aura de désespoir', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Serviteur fiélon', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
-- Not flagged as a growth row: each bonus spell is one of its own, listed on the feats page and in the Word
-- export.
('Sort en bonus draconien', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Griffes et morsure', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Charge acrobatique', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Parade élaborée', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Position défensive mobile', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Capacité spéciale de hiérophante', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Maîtrise de terrain d''arpenteur', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Maîtrise de terrain planaire d''arpenteur', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Secret de gardien du savoir', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Langue supplémentaire', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Compagnon d''ombre', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Allié amélioré', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Convocation prolongée', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Convocation conditionnelle', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0),
('Cohorte planaire', 3.5, 'Capacité de classe', NULL, NULL, 'Guide du maître', NULL, NULL, NULL, NULL, NULL, -1, 0, 0, 0, 0, 0, 0, 0);

-- The rogue's special abilities are chosen at level-up, which offers public feats only.
UPDATE Dons SET prive = 0
    WHERE Nom IN ('Frappe handicapante', 'roulé-boulé', 'Evasion supérieure', 'Opportunisme',
                  'Maîtrise des compétences', 'Esprit fuyant');
-- Skill mastery may be taken again, with other skills.
UPDATE Dons SET Multiple = -1 WHERE Nom = 'Maîtrise des compétences';
-- A class's own features are granted by its table, not offered to every character at level-up.
UPDATE Dons SET prive = -1, Genre = 'Capacité de classe'
    WHERE Nom IN ('Apotheose draconienne', 'Grande souplesse', 'Grâce divine', 'Âme de diamant');
-- The feats only a prestige class chooses among stay public, for the level-up list to offer them, and say
-- there whose they are, as the rogue's options do.
UPDATE Dons SET Genre = 'Capacité de classe', Source = 'Guide du maître'
    WHERE Nom IN ('Grand arcane', 'Maîtrise de terrain', 'Maîtrise de terrain planaire',
                  'Maîtrise des connaissances', 'Secret de Vitalité', 'Secret de la force intérieure',
                  'Secret de la résistance physique', 'Secret de la vivacité', 'Secret du combat',
                  'Secret de  l''esquive', 'Connaissance magique');
-- Defensive roll is the rogue's option before the shadowdancer's grant.
UPDATE Dons SET Source = 'Manuel des joueurs' WHERE Nom = 'roulé-boulé' COLLATE BINARY;

-- Every feature a core class grants comes from the Player's Handbook, every other feature of the reference's
-- classes from the Dungeon Master's Guide: the wizard's class summary names the book of each.
CREATE TEMP VIEW Octrois AS
    SELECT classe, don_1 AS don FROM ClasseProgression UNION ALL SELECT classe, don_2 FROM ClasseProgression
    UNION ALL SELECT classe, don_3 FROM ClasseProgression UNION ALL SELECT classe, don_4 FROM ClasseProgression
    UNION ALL SELECT classe, don_5 FROM ClasseProgression UNION ALL SELECT classe, don_6 FROM ClasseProgression;
UPDATE Dons SET Source = 'Manuel des joueurs'
    WHERE Source IS NULL AND Nom IN (
        SELECT don FROM Octrois WHERE classe IN ('Barbare', 'Barde', 'Druide', 'Ensorceleur', 'Guerrier', 'Magicien',
                                                 'Moine', 'Paladin', 'Prêtre', 'Rodeur', 'Roublard'));
UPDATE Dons SET Source = 'Guide du maître'
    WHERE Source IS NULL AND Nom IN (
        SELECT don FROM Octrois WHERE classe IN ('Adepte', 'Archer-mage', 'Filou arcanique', 'Archimage', 'Assassin',
                                                 'Chevalier noir', 'Disciple Draconien', 'Duelliste', 'Défenseur nain',
                                                 'Chevalier mystique', 'Hiérophante', 'Arpenteur d''horizon',
                                                 'Gardiens du savoir', 'Danseur de l''ombre', 'Thaumaturge'));
DROP VIEW Octrois;
