-- Choice lists and number tables of the rules database.

-- The four alignment components, the choices of the feats that favour one of them.
CREATE TABLE Alignement (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Alignement__PrimaryKey" ON Alignement(Nom);

-- The nine alignments in the order the lists show them.
CREATE TABLE Alignements (
    Nom VARCHAR(50) COLLATE JET,
    Description LONGTEXT COLLATE JET,
    ordre SMALLINT
);
CREATE UNIQUE INDEX "Alignements__PrimaryKey" ON Alignements(Nom);

-- The six abilities, plus the row "Modificateurs" that explains the modifiers.
CREATE TABLE Caracteristiques (
    Nom VARCHAR(50) COLLATE JET,
    Description LONGTEXT COLLATE JET
);
CREATE UNIQUE INDEX "Caracteristiques__PrimaryKey" ON Caracteristiques(Nom);

-- Languages with the script each is written in.
CREATE TABLE Langue (
    Langue VARCHAR(50) COLLATE JET,
    Alphabet VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Langue__PrimaryKey" ON Langue(Langue);

-- Deities; RACE and royaume are lists searched by substring, Alignement a name of Alignements.
CREATE TABLE dieu (
    Nom VARCHAR(50) COLLATE JET,
    royaume VARCHAR(50) COLLATE JET,
    RACE VARCHAR(255) COLLATE JET,
    Surnom VARCHAR(255) COLLATE JET,
    Rang VARCHAR(50) COLLATE JET,
    Alignement VARCHAR(50) COLLATE JET,
    Attributions VARCHAR(255) COLLATE JET,
    adorateurs VARCHAR(255) COLLATE JET,
    domaines VARCHAR(255) COLLATE JET,
    Arme VARCHAR(100) COLLATE JET
);
CREATE UNIQUE INDEX "dieu__PrimaryKey" ON dieu(Nom);

-- Races offered by the deity filter.
CREATE TABLE dieurace (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "dieurace__PrimaryKey" ON dieurace(Nom);

CREATE TABLE cheveux (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "cheveux__PrimaryKey" ON cheveux(Nom);

CREATE TABLE Yeux (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Yeux__PrimaryKey" ON Yeux(Nom);

CREATE TABLE profil (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "profil__PrimaryKey" ON profil(Nom);

-- Titles: Sexe is "Tous" or the sex they fit; grade orders the titles of one background.
CREATE TABLE titre (
    nom VARCHAR(50) COLLATE JET,
    Sexe VARCHAR(50) COLLATE JET,
    vecu VARCHAR(50) COLLATE JET,
    grade SMALLINT
);
CREATE UNIQUE INDEX "titre__PrimaryKey" ON titre(nom);

CREATE TABLE artisanat (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "artisanat__PrimaryKey" ON artisanat(Nom);

CREATE TABLE profession (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "profession__PrimaryKey" ON profession(Nom);

-- Energy kinds a class or a feat may choose; the names are the rule keys.
CREATE TABLE energie (
    Nom VARCHAR(50) COLLATE JET,
    -- The French name shown for a key the rules and the stored characters compare; Null when it reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "energie__PrimaryKey" ON energie(Nom);

CREATE TABLE element (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "element__PrimaryKey" ON element(Nom);

-- Shugenja orders with the element each grants ("Tous" for any); each is also a spell-list column.
CREATE TABLE Ordre (
    Nom VARCHAR(50) COLLATE JET,
    Element VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Ordre__PrimaryKey" ON Ordre(Nom);

CREATE TABLE dragontotem (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "dragontotem__PrimaryKey" ON dragontotem(Nom);

-- Terrains of terrain mastery: Type "Terrain" for the natural ones, "Planaire" for the planes.
CREATE TABLE Terrain (
    Nom VARCHAR(50) COLLATE JET,
    Type VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Terrain__PrimaryKey" ON Terrain(Nom);

-- Creature types and subtypes a favoured enemy may be; the names are the rule keys.
CREATE TABLE EnnemiJure (
    Nom VARCHAR(50) COLLATE JET,
    -- The French name shown for a key the rules and the stored characters compare; Null when it reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "EnnemiJure__PrimaryKey" ON EnnemiJure(Nom);

-- Mutations of the aberrant-blood feat.
CREATE TABLE Aberration (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Aberration__PrimaryKey" ON Aberration(Nom);

-- High arcana.
CREATE TABLE GrandArcane (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "GrandArcane__PrimaryKey" ON GrandArcane(Nom);

-- Feral marks.
CREATE TABLE Marqueferal (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Marqueferal__PrimaryKey" ON Marqueferal(Nom);

-- Creature sizes, smallest first (ordre).
CREATE TABLE Taille (
    Nom VARCHAR(50) COLLATE JET,
    ordre SMALLINT
);
CREATE UNIQUE INDEX "Taille__PrimaryKey" ON Taille(Nom);

-- What overcomes a damage reduction: the targets of the item property "Résistance aux dégats".
CREATE TABLE Resistance (
    nom VARCHAR(50) COLLATE JET NOT NULL
);
CREATE UNIQUE INDEX "Resistance__PrimaryKey" ON Resistance(nom);

-- Kinds offered for a user-defined feat.
CREATE TABLE genre (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "genre__PrimaryKey" ON genre(Nom);

-- Books offered as the source of a user-defined feat.
CREATE TABLE source (
    Nom VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "source__PrimaryKey" ON source(Nom);

-- Bonus spells per spell level (0 to 9, 10 to 14 for epic slots) by ability modifier. The key -1 is
-- also the "no casting ability" value, so it must exist; every modifier a character can reach has a row.
CREATE TABLE ModificateurCaracSortBonus (
    Modificateur SMALLINT NOT NULL,
    sort_0 SMALLINT,
    sort_1 SMALLINT,
    sort_2 SMALLINT,
    sort_3 SMALLINT,
    sort_4 SMALLINT,
    sort_5 SMALLINT,
    sort_6 SMALLINT,
    sort_7 SMALLINT,
    sort_8 SMALLINT,
    sort_9 SMALLINT,
    sort_10 SMALLINT,
    sort_11 SMALLINT,
    sort_12 SMALLINT,
    sort_13 SMALLINT,
    sort_14 SMALLINT
);
CREATE UNIQUE INDEX "ModificateurCaracSortBonus__PrimaryKey" ON ModificateurCaracSortBonus(Modificateur);

-- Expected wealth by effective level (Richesse, player characters) and the value of a non-player
-- character's gear by level or challenge rating (EquipementPNJ), in gold pieces.
CREATE TABLE Possession (
    Niveau SMALLINT NOT NULL,
    Richesse INTEGER,
    EquipementPNJ INTEGER
);
CREATE UNIQUE INDEX "Possession__PrimaryKey" ON Possession(Niveau);

-- Experience an encounter is worth to the whole party, by character level and challenge rating (fpN for
-- the rating N). Null where the rating is too far from the level to give an award.
CREATE TABLE experience (
    niveau SMALLINT NOT NULL,
    fp1 INTEGER,
    fp2 INTEGER,
    fp3 INTEGER,
    fp4 INTEGER,
    fp5 INTEGER,
    fp6 INTEGER,
    fp7 INTEGER,
    fp8 INTEGER,
    fp9 INTEGER,
    fp10 INTEGER,
    fp11 INTEGER,
    fp12 INTEGER,
    fp13 INTEGER,
    fp14 INTEGER,
    fp15 INTEGER,
    fp16 INTEGER,
    fp17 INTEGER,
    fp18 INTEGER,
    fp19 INTEGER,
    fp20 INTEGER,
    fp21 INTEGER,
    fp22 INTEGER,
    fp23 INTEGER,
    fp24 INTEGER,
    fp25 INTEGER,
    fp26 INTEGER,
    fp27 INTEGER,
    fp28 INTEGER,
    fp29 INTEGER,
    fp30 INTEGER,
    fp31 INTEGER,
    fp32 INTEGER,
    fp33 INTEGER,
    fp34 INTEGER,
    fp35 INTEGER,
    fp36 INTEGER,
    fp37 INTEGER,
    fp38 INTEGER,
    fp39 INTEGER,
    fp40 INTEGER,
    fp41 INTEGER,
    fp42 INTEGER,
    fp43 INTEGER,
    fp44 INTEGER,
    fp45 INTEGER,
    fp46 INTEGER,
    fp47 INTEGER,
    fp48 INTEGER,
    fp49 INTEGER,
    fp50 INTEGER,
    fp51 INTEGER,
    fp52 INTEGER,
    fp53 INTEGER,
    fp54 INTEGER,
    fp55 INTEGER,
    fp56 INTEGER,
    fp57 INTEGER,
    fp58 INTEGER,
    fp59 INTEGER,
    fp60 INTEGER,
    fp61 INTEGER,
    fp62 INTEGER,
    fp63 INTEGER,
    fp64 INTEGER,
    fp65 INTEGER,
    fp66 INTEGER,
    fp67 INTEGER,
    fp68 INTEGER,
    fp69 INTEGER,
    fp70 INTEGER,
    fp71 INTEGER,
    fp72 INTEGER,
    fp73 INTEGER,
    fp74 INTEGER,
    fp75 INTEGER,
    fp76 INTEGER,
    fp77 INTEGER,
    fp78 INTEGER,
    fp79 INTEGER,
    fp80 INTEGER,
    fp81 INTEGER,
    fp82 INTEGER,
    fp83 INTEGER,
    fp84 INTEGER,
    fp85 INTEGER,
    fp86 INTEGER,
    fp87 INTEGER,
    fp88 INTEGER,
    fp89 INTEGER,
    fp90 INTEGER,
    fp91 INTEGER,
    fp92 INTEGER,
    fp93 INTEGER,
    fp94 INTEGER,
    fp95 INTEGER,
    fp96 INTEGER,
    fp97 INTEGER,
    fp98 INTEGER,
    fp99 INTEGER,
    fp100 INTEGER,
    fp101 INTEGER,
    fp102 INTEGER,
    fp103 INTEGER,
    fp104 INTEGER,
    fp105 INTEGER,
    fp106 INTEGER,
    fp107 INTEGER,
    fp108 INTEGER,
    fp109 INTEGER,
    fp110 INTEGER,
    fp111 INTEGER,
    fp112 INTEGER,
    fp113 INTEGER,
    fp114 INTEGER,
    fp115 INTEGER,
    fp116 INTEGER,
    fp117 INTEGER,
    fp118 INTEGER,
    fp119 INTEGER,
    fp120 INTEGER,
    fp121 INTEGER,
    fp122 INTEGER,
    fp123 INTEGER,
    fp124 INTEGER,
    fp125 INTEGER
);
CREATE UNIQUE INDEX "experience__PrimaryKey" ON experience(niveau);
