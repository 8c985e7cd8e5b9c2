-- French names shown for the feats whose keys stay as the rules and the stored characters compare them.
-- COLLATE BINARY: a key with a trailing blank is told apart from the same words without it.
UPDATE Dons SET NomAffiche = 'Apprenti doué' WHERE Nom = 'Able learner' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Traqueur ascète' WHERE Nom = 'Ascetic stalker' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Bénédiction de Corellon' WHERE Nom = 'Corellon''s blessing' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Hors-la-loi audacieux' WHERE Nom = 'Daring outlaw' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Guerrier audacieux' WHERE Nom = 'Daring warrior' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Adaptation draconique' WHERE Nom = 'Draconic adaptation' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Résolution draconique' WHERE Nom = 'Draconic resolve' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Frappe élégante' WHERE Nom = 'Elegant strike' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Immunité aux énergies destructives' WHERE Nom = 'Energy immunity' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Défi martial +1' WHERE Nom = 'Fighting challenge +1' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Spécialiste concentré' WHERE Nom = 'Focused specialist' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Science de l''escarmouche' WHERE Nom = 'Improved skirmish' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Défi du chevalier' WHERE Nom = 'Knight''s challenge' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Musique additionnelle' WHERE Nom = 'Musica addititius' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Blocage au bouclier +1' WHERE Nom = 'Shield block +1' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Astuces de compétence' WHERE Nom = 'Skill tricks' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Secret de sort' WHERE Nom = 'Spell secret' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Défense supérieure en armure' WHERE Nom = 'Superior defence' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Chasseur vif' WHERE Nom = 'Swift hunter' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Toucher de vitalité' WHERE Nom = 'Touch of vitality' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Augmentation d’intensité' WHERE Nom = 'Augmentation d’intensité  ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Chance des héros' WHERE Nom = 'Chance des héros ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Longue rage' WHERE Nom = 'Longue rage ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Magie de guerre' WHERE Nom = 'Magie de guerre ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Prestige' WHERE Nom = 'Prestige ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Réflexes surhumains' WHERE Nom = 'Réflexes surhumains ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Science du croc-en-jambe' WHERE Nom = 'Science du croc-en -jambe ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Secret de l''esquive' WHERE Nom = 'Secret de  l''esquive' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Souplesse du serpent' WHERE Nom = 'Souplesse du serpent ' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Courroux terrifiant' WHERE Nom = 'Couroux terrifiant' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Souffle enflammé' WHERE Nom = 'Soufle enflammé' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Défense décontractée' WHERE Nom = 'Défence décontractée' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Défense sacrée' WHERE Nom = 'Défence sacrée' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Maîtrise de la défense à deux armes' WHERE Nom = 'Maîtrise de la défence à deux armes' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Science de la défense à deux armes' WHERE Nom = 'Science de la défence à deux armes' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Science de la défense à la targe' WHERE Nom = 'Science de la défence à la targe' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Aura draconique' WHERE Nom = 'Aura draconic' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Ailes draconiques' WHERE Nom = 'Ailes draconique' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Invocation supplémentaire' WHERE Nom = 'Invocation supplémantaire' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Substitution d''énergie destructive' WHERE Nom = 'Substitution d''énergie destructrive' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Optimisation supérieure du port des armures lourdes' WHERE Nom = 'Optimisation sup du port des armures lourdes' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Malus au niveau de lanceur de sorts' WHERE Nom = 'Malus NLS' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Piétinement (Ext)' WHERE Nom = 'Piétinement_Ext' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (gigantesque)' WHERE Nom = 'Forme animale_Gig' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (minuscule)' WHERE Nom = 'Forme animale_Min' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (grande)' WHERE Nom = 'Forme animale_Grande' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (très grande)' WHERE Nom = 'Forme animale_Très Grande' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (très petite)' WHERE Nom = 'Forme animale_Très petite' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale (plantes)' WHERE Nom = 'Forme animale_Plantes' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Forme animale élémentaire (très grande)'
    WHERE Nom = 'Forme animale élémentaire_Tres grand' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Dextérité surhumaine' WHERE Nom = 'Dexterite surhumaine' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Apothéose draconienne' WHERE Nom = 'Apotheose draconienne' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Charisme)'
    WHERE Nom = 'Manuel augmentation caracteristique charisme' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Constitution)'
    WHERE Nom = 'Manuel augmentation caracteristique constitution' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Dextérité)'
    WHERE Nom = 'Manuel augmentation caracteristique dexterité' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Force)'
    WHERE Nom = 'Manuel augmentation caracteristique force' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Intelligence)'
    WHERE Nom = 'Manuel augmentation caracteristique intelligence' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Manuel d''augmentation de caractéristique (Sagesse)'
    WHERE Nom = 'Manuel augmentation caracteristique sagesse' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Résistance à l''appel de la nature' WHERE Nom = 'Resistance à l''appel de la nature' COLLATE BINARY;
-- Capitals inside a name are kept only for proper names.
UPDATE Dons SET NomAffiche = 'Maîtrise du combat à deux armes' WHERE Nom = 'Maîtrise du Combat à deux armes' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Combat en phalange' WHERE Nom = 'Combat En Phalange' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Sang angélique (bonne)' WHERE Nom = 'Sang Angélique (bonne)' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Sang angélique (moyenne)' WHERE Nom = 'Sang Angélique (moyenne)' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Compagnon animal' WHERE Nom = 'Compagnon Animal' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Caractéristique draconienne augmentée (1)'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_1' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Caractéristique draconienne augmentée (2)'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_2' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Caractéristique draconienne augmentée (3)'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_3' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Caractéristique draconienne augmentée (4)'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_4' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Magie généraliste' WHERE Nom = 'Magie Généraliste' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Guérison des maladies +1' WHERE Nom = 'Guérison des Maladies +1' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Emprise sur les morts-vivants' WHERE Nom = 'Emprise sur les Morts-Vivants' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Coup saint' WHERE Nom = 'Coup Saint' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Bonus de scrutation' WHERE Nom = 'Bonus de Scrutation' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Secret de vitalité' WHERE Nom = 'Secret de Vitalité' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Sagesse divine' WHERE Nom = 'Sagesse Divine' COLLATE BINARY;
-- Class features whose keys carry a step or an abbreviation.
UPDATE Dons SET NomAffiche = 'Bonus de Sagesse à la CA' WHERE Nom = 'Bonus à la CA sag' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Chute ralentie (6 m)' WHERE Nom = 'Chute ralentie_+6' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Chute ralentie (+3 m)' WHERE Nom = 'Chute ralentie_+3' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Perception aveugle (9 m)' WHERE Nom = 'Perception aveugle_9' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Perception aveugle (18 m)' WHERE Nom = 'Perception aveugle_18' COLLATE BINARY;
UPDATE Dons SET NomAffiche = 'Roulé-boulé' WHERE Nom = 'roulé-boulé' COLLATE BINARY;
-- The activable abilities' list shows the same way.
UPDATE CapaciteSort SET NomAffiche = 'Affûtage' WHERE Nom = 'Affutage';
UPDATE CapaciteSort SET NomAffiche = 'Inspiration coordonnée' WHERE Nom = 'Inspiration coordonée';
-- The other keys that carry their value after an underscore ("Guérison accélérée_2") show it in brackets.
UPDATE Dons
    SET NomAffiche = substr(Nom, 1, instr(Nom, '_') - 1) || ' (' || trim(substr(Nom, instr(Nom, '_') + 1), '()') || ')'
    WHERE Nom LIKE '%\_%' ESCAPE '\' AND NomAffiche IS NULL;
