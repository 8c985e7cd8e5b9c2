-- Races, creatures and templates of the rules database.
-- Speeds are in squares of 1.5 m, vision ranges in metres; heights in inches and weights in pounds
-- (the form change converts them), dice faces held as text.

CREATE TABLE Race (
    "n°" INTEGER,
    RACE VARCHAR(50) COLLATE JET NOT NULL,
    Type VARCHAR(50) COLLATE JET,
    SousType_1 VARCHAR(50) COLLATE JET,
    SousType_2 VARCHAR(50) COLLATE JET,
    SousType_3 VARCHAR(50) COLLATE JET,
    SousType_4 VARCHAR(50) COLLATE JET,
    SousType_5 VARCHAR(50) COLLATE JET,
    Allonge BOOLEAN NOT NULL DEFAULT 0,
    "For" SMALLINT NOT NULL DEFAULT 0,
    Dex SMALLINT NOT NULL DEFAULT 0,
    Con SMALLINT NOT NULL DEFAULT 0,
    "Int" SMALLINT NOT NULL DEFAULT 0,
    Sag SMALLINT NOT NULL DEFAULT 0,
    Cha SMALLINT NOT NULL DEFAULT 0,
    Ca SMALLINT NOT NULL DEFAULT 0,
    Competence SMALLINT DEFAULT 0,
    Don SMALLINT NOT NULL DEFAULT 0,
    Deplacement SMALLINT NOT NULL,
    Deplacement_Air SMALLINT DEFAULT 0,
    Manoeuvrabilite VARCHAR(20) COLLATE JET,
    Deplacement_Eau SMALLINT DEFAULT 0,
    taille VARCHAR(20) COLLATE JET NOT NULL,
    Quadripede BOOLEAN NOT NULL DEFAULT 0,
    Reflexe SMALLINT DEFAULT 0,
    Volonte SMALLINT DEFAULT 0,
    Vigueur SMALLINT DEFAULT 0,
    AdjNiv SMALLINT,
    Vision SMALLINT DEFAULT 0,
    Vision_texte VARCHAR(255) COLLATE JET,
    Resistance_degat SMALLINT DEFAULT 0,
    Rd_texte VARCHAR(100) COLLATE JET,
    Resistance_magie SMALLINT DEFAULT 0,
    Progression_rm SMALLINT DEFAULT 0,
    Resistance_feu SMALLINT DEFAULT 0,
    Resistance_froid SMALLINT DEFAULT 0,
    Resistance_electricite SMALLINT DEFAULT 0,
    Resistance_acide SMALLINT DEFAULT 0,
    Resistance_son SMALLINT DEFAULT 0,
    FP DOUBLE DEFAULT 0,
    Niveau SMALLINT,
    don_1 VARCHAR(100) COLLATE JET,
    don_2 VARCHAR(100) COLLATE JET,
    don_3 VARCHAR(100) COLLATE JET,
    don_4 VARCHAR(100) COLLATE JET,
    don_5 VARCHAR(100) COLLATE JET,
    don_6 VARCHAR(100) COLLATE JET,
    don_7 VARCHAR(100) COLLATE JET,
    don_8 VARCHAR(100) COLLATE JET,
    don_9 VARCHAR(100) COLLATE JET,
    don_10 VARCHAR(100) COLLATE JET,
    don_11 VARCHAR(100) COLLATE JET,
    don_12 VARCHAR(100) COLLATE JET,
    Langue VARCHAR(255) COLLATE JET,
    Description LONGTEXT COLLATE JET,
    tailledes VARCHAR(10) COLLATE JET,
    taillehomme SMALLINT,
    taillefemme SMALLINT,
    poidsdes VARCHAR(10) COLLATE JET,
    poidshomme INTEGER,
    poidsfemme INTEGER,
    -- The French name shown for a race whose key, kept because the rules and the stored characters compare
    -- it, is misspelt; Null when the key reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Race__PrimaryKey" ON Race(RACE);
CREATE INDEX "Race__n°" ON Race("n°");

CREATE TABLE RaceCompetence (
    race VARCHAR(50) COLLATE JET NOT NULL,
    competence VARCHAR(50) COLLATE JET NOT NULL,
    modif SMALLINT,
    Texte VARCHAR(255) COLLATE JET,
    Rang VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "RaceCompetence__index" ON RaceCompetence(race, competence);

-- Feat a creature takes at one of its racial levels (the creation wizard fills the level rows with it).
CREATE TABLE RaceDons (
    race VARCHAR(50) COLLATE JET NOT NULL,
    niveau SMALLINT NOT NULL,
    Don VARCHAR(100) COLLATE JET,
    Libelle VARCHAR(100) COLLATE JET
);
CREATE UNIQUE INDEX "RaceDons__index" ON RaceDons(race, niveau);

-- Natural attacks and gear of a race, numbered 0 to 25; Emplacement is the body slot (0 to 21).
CREATE TABLE Raceequipement (
    race VARCHAR(50) COLLATE JET NOT NULL,
    numero SMALLINT NOT NULL,
    objet VARCHAR(100) COLLATE JET NOT NULL,
    Multiple SMALLINT DEFAULT 1,
    Emplacement SMALLINT
);
CREATE UNIQUE INDEX "Raceequipement__index" ON Raceequipement(race, numero);

CREATE TABLE ChangeNomRace (
    OldRace VARCHAR(50) COLLATE JET NOT NULL,
    NewRace VARCHAR(50) COLLATE JET NOT NULL
);
CREATE UNIQUE INDEX "ChangeNomRace__OldRace" ON ChangeNomRace(OldRace);

CREATE TABLE Archetype (
    Archetype VARCHAR(50) COLLATE JET NOT NULL,
    "For" SMALLINT NOT NULL DEFAULT 0,
    Dex SMALLINT NOT NULL DEFAULT 0,
    Con SMALLINT NOT NULL DEFAULT 0,
    "Int" SMALLINT NOT NULL DEFAULT 0,
    Sag SMALLINT NOT NULL DEFAULT 0,
    Cha SMALLINT NOT NULL DEFAULT 0,
    Ca SMALLINT NOT NULL DEFAULT 0,
    Competence SMALLINT DEFAULT 0,
    Don SMALLINT DEFAULT 0,
    Deplacement SMALLINT DEFAULT 0,
    Deplacement_Air SMALLINT DEFAULT 0,
    Manoeuvrabilite VARCHAR(20) COLLATE JET,
    Deplacement_Eau SMALLINT DEFAULT 0,
    taille VARCHAR(20) COLLATE JET,
    Reflexe SMALLINT DEFAULT 0,
    Volonte SMALLINT DEFAULT 0,
    Vigueur SMALLINT DEFAULT 0,
    AdjNiv SMALLINT DEFAULT 0,
    Vision SMALLINT DEFAULT 0,
    Vision_texte VARCHAR(255) COLLATE JET,
    Resistance_degat SMALLINT DEFAULT 0,
    Rd_texte VARCHAR(100) COLLATE JET,
    Resistance_magie SMALLINT DEFAULT 0,
    Progression_rm SMALLINT DEFAULT 0,
    Resistance_feu SMALLINT DEFAULT 0,
    Resistance_froid SMALLINT DEFAULT 0,
    Resistance_electricite SMALLINT DEFAULT 0,
    Resistance_acide SMALLINT DEFAULT 0,
    Resistance_son SMALLINT DEFAULT 0,
    FP DOUBLE DEFAULT 0,
    don_1 VARCHAR(100) COLLATE JET,
    don_2 VARCHAR(100) COLLATE JET,
    don_3 VARCHAR(100) COLLATE JET,
    don_4 VARCHAR(100) COLLATE JET,
    don_5 VARCHAR(100) COLLATE JET,
    don_6 VARCHAR(100) COLLATE JET,
    don_7 VARCHAR(100) COLLATE JET,
    don_8 VARCHAR(100) COLLATE JET,
    don_9 VARCHAR(100) COLLATE JET,
    don_10 VARCHAR(100) COLLATE JET,
    don_11 VARCHAR(100) COLLATE JET,
    don_12 VARCHAR(100) COLLATE JET,
    -- Three more for the template that has the most special abilities and bonus feats (the vampire).
    don_13 VARCHAR(100) COLLATE JET,
    don_14 VARCHAR(100) COLLATE JET,
    don_15 VARCHAR(100) COLLATE JET,
    Description LONGTEXT COLLATE JET,
    -- The French name shown for a template whose key is misspelt; Null when the key reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "Archetype__PrimaryKey" ON Archetype(Archetype);

CREATE TABLE ArchetypeCompetence (
    archetype VARCHAR(50) COLLATE JET NOT NULL,
    competence VARCHAR(50) COLLATE JET NOT NULL,
    modif SMALLINT
);
CREATE UNIQUE INDEX "ArchetypeCompetence__index" ON ArchetypeCompetence(archetype, competence);

CREATE TABLE ArchetypeEquipement (
    Archetype VARCHAR(50) COLLATE JET NOT NULL,
    numero SMALLINT NOT NULL,
    objet VARCHAR(100) COLLATE JET NOT NULL,
    Multiple SMALLINT DEFAULT 1
);
CREATE UNIQUE INDEX "ArchetypeEquipement__index" ON ArchetypeEquipement(Archetype, numero);
