-- Choice lists of the rules database.

-- Alignment components; "Dévotion épique" keys on these four names.
INSERT INTO Alignement ("Nom") VALUES
('Bien'),
('Chaos'),
('Loi'),
('Mal');

-- The nine alignments, spelt as the rules compare them.
INSERT INTO Alignements ("Nom", "Description", "ordre") VALUES
('Loyal Bon', 'Agit comme on attend d''une personne honnête et bonne : honneur, devoir et compassion.', 1),
('Neutre Bon', 'Fait le bien sans parti pris pour l''ordre ni pour la liberté.', 2),
('Chaotique Bon', 'Suit sa conscience et fait le bien sans se soucier des règles.', 3),
('Loyal Neutre', 'Se fie à la loi, à la tradition ou à un code personnel avant tout.', 4),
('Neutre', 'Ne penche ni vers le bien ni vers le mal, ni vers la loi ni vers le chaos.', 5),
('Chaotique Neutre', 'Suit ses envies et tient à sa liberté plus qu''à tout le reste.', 6),
('Loyal Mauvais', 'Prend méthodiquement ce qu''il veut dans les limites d''un code.', 7),
('Neutre Mauvais', 'Fait tout ce qui lui profite, sans scrupule ni loyauté.', 8),
('Chaotique Mauvais', 'Agit au gré de sa cupidité, de sa haine et de sa soif de destruction.', 9);

-- The six abilities and the note on modifiers (the row "Modificateurs" is left out of ability lists).
INSERT INTO Caracteristiques ("Nom", "Description") VALUES
('Force', 'Puissance physique : attaque et dégâts au corps à corps, charge transportable.'),
('Dextérité', 'Agilité et réflexes : attaque à distance, classe d''armure, jets de Réflexes.'),
('Constitution', 'Santé et endurance : points de vie, jets de Vigueur.'),
('Intelligence', 'Mémoire et raisonnement : points de compétence, sorts des magiciens.'),
('Sagesse', 'Perception et volonté : jets de Volonté, sorts des prêtres et des druides.'),
('Charisme', 'Force de personnalité : relations, renvoi des morts-vivants, sorts des ensorceleurs.'),
('Modificateurs', 'Le modificateur d''une caractéristique vaut (valeur - 10) / 2, arrondi à l''entier inférieur.');

-- Languages and their scripts; a spoken-only language has no script (Null adds none to the alphabets).
INSERT INTO Langue ("Langue", "Alphabet") VALUES
('Abyssal', 'Infernal'),
('Aquatique', 'Elfique'),
('Aérien', 'Draconique'),
('Céleste', 'Céleste'),
('Commun', 'Commun'),
('Commun des profondeurs', 'Elfique'),
('Draconien', 'Draconique'),
('Druidique', 'Druidique'),
('Elfe', 'Elfique'),
('Géant', 'Nain'),
('Gnoll', 'Commun'),
('Gnome', 'Nain'),
('Gobelin', 'Nain'),
('Halfelin', 'Commun'),
('Igné', 'Draconique'),
('Infernal', 'Infernal'),
('Nain', 'Nain'),
('Orque', 'Nain'),
('Sylvestre', 'Elfique'),
('Terreux', 'Nain'),
('Gith', NULL),
('Slaad', NULL),
('Télépathie', NULL);

INSERT INTO dieurace ("Nom") VALUES
('Demi-elfe'),
('Demi-orque'),
('Drow'),
('Elfe'),
('Gnome'),
('Gobelinoïde'),
('Halfelin'),
('Humain'),
('Nain'),
('Orque'),
('Tous');

INSERT INTO cheveux ("Nom") VALUES
('Argentés'),
('Auburn'),
('Blancs'),
('Blonds'),
('Bruns'),
('Châtains'),
('Chauve'),
('Gris'),
('Noirs'),
('Roux');

INSERT INTO Yeux ("Nom") VALUES
('Ambre'),
('Bleus'),
('Bruns'),
('Dorés'),
('Gris'),
('Noirs'),
('Noisette'),
('Rouges'),
('Verts'),
('Violets');

INSERT INTO profil ("Nom") VALUES
('Athlétique'),
('Corpulent'),
('Elancé'),
('Enrobé'),
('Frêle'),
('Menu'),
('Mince'),
('Moyen'),
('Musclé'),
('Trapu');

-- Sexe is "Tous" or exactly the sex the wizard offers ("Masculin", "Féminin").
INSERT INTO titre ("nom", "Sexe", "vecu", "grade") VALUES
('Chevalier', 'Masculin', 'Noblesse', 1),
('Dame', 'Féminin', 'Noblesse', 1),
('Baron', 'Masculin', 'Noblesse', 2),
('Baronne', 'Féminin', 'Noblesse', 2),
('Comte', 'Masculin', 'Noblesse', 3),
('Comtesse', 'Féminin', 'Noblesse', 3),
('Duc', 'Masculin', 'Noblesse', 4),
('Duchesse', 'Féminin', 'Noblesse', 4),
('Prince', 'Masculin', 'Noblesse', 5),
('Princesse', 'Féminin', 'Noblesse', 5),
('Acolyte', 'Tous', 'Clergé', 1),
('Frère', 'Masculin', 'Clergé', 2),
('Sœur', 'Féminin', 'Clergé', 2),
('Abbé', 'Masculin', 'Clergé', 3),
('Abbesse', 'Féminin', 'Clergé', 3),
('Evêque', 'Tous', 'Clergé', 4),
('Grand prêtre', 'Masculin', 'Clergé', 5),
('Grande prêtresse', 'Féminin', 'Clergé', 5),
('Soldat', 'Tous', 'Armée', 1),
('Sergent', 'Tous', 'Armée', 2),
('Lieutenant', 'Tous', 'Armée', 3),
('Capitaine', 'Tous', 'Armée', 4),
('Général', 'Tous', 'Armée', 5),
('Apprenti', 'Masculin', 'Guilde', 1),
('Apprentie', 'Féminin', 'Guilde', 1),
('Compagnon', 'Tous', 'Guilde', 2),
('Maître', 'Masculin', 'Guilde', 3),
('Maîtresse', 'Féminin', 'Guilde', 3),
('Grand maître', 'Tous', 'Guilde', 4);

INSERT INTO artisanat ("Nom") VALUES
('Alchimie'),
('Armurerie'),
('Calligraphie'),
('Construction navale'),
('Cordonnerie'),
('Fabrication d''arcs'),
('Fabrication d''armes'),
('Fabrication de pièges'),
('Forge'),
('Maroquinerie'),
('Menuiserie'),
('Orfèvrerie'),
('Peinture'),
('Poterie'),
('Reliure'),
('Sculpture'),
('Serrurerie'),
('Taille de pierre'),
('Tannerie'),
('Tissage'),
('Vannerie'),
('Verrerie');

INSERT INTO profession ("Nom") VALUES
('Apothicaire'),
('Aubergiste'),
('Batelier'),
('Berger'),
('Boulanger'),
('Brasseur'),
('Bûcheron'),
('Charretier'),
('Chasseur'),
('Cuisinier'),
('Cultivateur'),
('Fauconnier'),
('Guide'),
('Herboriste'),
('Marchand'),
('Marin'),
('Meunier'),
('Mineur'),
('Palefrenier'),
('Pêcheur'),
('Sage-femme'),
('Soldat'),
('Tanneur'),
('Tavernier');

-- "Electricite" without its accent: the rules compare the choice with that spelling (it shows with it).
INSERT INTO energie ("Nom") VALUES
('Acide'),
('Electricite'),
('Feu'),
('Froid'),
('Son');

INSERT INTO element ("Nom") VALUES
('Air'),
('Eau'),
('Feu'),
('Terre');

INSERT INTO Ordre ("Nom", "Element") VALUES
('Ordre de la flamme', 'Feu'),
('Ordre de la pierre', 'Terre'),
('Ordre des cieux', 'Air'),
('Ordre des flots', 'Eau'),
('Ordre du vide', 'Tous');

INSERT INTO dragontotem ("Nom") VALUES
('Blanc'),
('Bleu'),
('Noir'),
('Rouge'),
('Vert'),
('Airain'),
('Argent'),
('Bronze'),
('Cuivre'),
('Or');

INSERT INTO Terrain ("Nom", "Type") VALUES
('Aquatique', 'Terrain'),
('Collines', 'Terrain'),
('Déserts', 'Terrain'),
('Forêts', 'Terrain'),
('Marécages', 'Terrain'),
('Montagnes', 'Terrain'),
('Plaines', 'Terrain'),
('Souterrains', 'Terrain'),
('Aléatoire', 'Planaire'),
('Aligné', 'Planaire'),
('Caverneuse', 'Planaire'),
('Flambant', 'Planaire'),
('Froid', 'Planaire'),
('Sans-poids', 'Planaire');

-- "Élémentaire" with its capital accent, as the favoured-enemy rules spell it.
INSERT INTO EnnemiJure ("Nom") VALUES
('Aberration'),
('Animal'),
('Créature artificielle'),
('Créature magique'),
('Dragon'),
('Élémentaire'),
('Extérieur (Air)'),
('Extérieur (Bien)'),
('Extérieur (Chaos)'),
('Extérieur (Eau)'),
('Extérieur (Feu)'),
('Extérieur (Loi)'),
('Extérieur (Mal)'),
('Extérieur (natif)'),
('Extérieur (Terre)'),
('Fée'),
('Géant'),
('Humanoïde (aquatique)'),
('Humanoïde (elfe)'),
('Humanoïde (gnoll)'),
('Humanoïde (gnome)'),
('Humanoïde (goblinoïde)'),
('Humanoïde (halfelin)'),
('Humanoïde (humain)'),
('Humanoïde (nain)'),
('Humanoïde (orque)'),
('Humanoïde (reptilien)'),
('Humanoïde monstrueux'),
('Mort-vivant'),
('Plante'),
('Vase'),
('Vermine');

INSERT INTO Aberration ("Nom") VALUES
('Doigts collants'),
('Mains palmées'),
('Membres flexibles'),
('Peau huileuse'),
('Queue'),
('Yeux globuleux'),
('Yeux segmentés');

INSERT INTO GrandArcane ("Nom") VALUES
('Feu profane'),
('Maîtrise de formation'),
('Maîtrise des énergies'),
('Maîtrise du contresort'),
('Portée profane'),
('Pouvoir magique'),
('Puissance magique');

INSERT INTO Marqueferal ("Nom") VALUES
('Arpenteur de falaise'),
('Griffes affilées'),
('Longue foulée'),
('Longues dents'),
('Peau de bête'),
('Traque sauvage');

INSERT INTO Taille ("Nom", "ordre") VALUES
('Infime', 1),
('Minuscule', 2),
('Très petite', 3),
('Petite', 4),
('Moyenne', 5),
('Grande', 6),
('Très grande', 7),
('Gigantesque', 8),
('Colossale', 9);

-- "-": a reduction that nothing overcomes.
INSERT INTO Resistance ("nom") VALUES
('-'),
('Adamantium'),
('Argent'),
('Bien'),
('Chaos'),
('Contondant'),
('Épique'),
('Fer froid'),
('Loi'),
('Magie'),
('Mal'),
('Perforant'),
('Tranchant');

-- Kinds a user-defined feat may take: those of the feat catalogue, so that the feat lists treat it alike.
INSERT INTO genre ("Nom") VALUES
('Aberrant'),
('Création d''objets'),
('Divin'),
('Epique'),
('Féral'),
('Général'),
('Handicap'),
('Métamagie'),
('Monstre'),
('Pouvoir'),
('Prouesse à l''arme exotique'),
('Trait');

INSERT INTO source ("Nom") VALUES
('Codex divin'),
('Codex martial'),
('Codex profane'),
('Divers'),
('Guide du maître'),
('Manuel des joueurs'),
('Manuel des monstres'),
('Manuel des niveaux épiques');
