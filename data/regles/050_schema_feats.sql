-- Feats and features (Dons), the kinds that count as feats (Dongenre), metamagic adjustments (Metamagie)
-- and the special abilities a character can switch on (CapaciteSort).

CREATE TABLE Dons (
    Nom VARCHAR(255) COLLATE JET,
    version DOUBLE,
    Genre VARCHAR(255) COLLATE JET,
    Categorie VARCHAR(50) COLLATE JET,
    Type VARCHAR(50) COLLATE JET,
    Source VARCHAR(50) COLLATE JET,
    "résumé" LONGTEXT COLLATE JET,
    Condition LONGTEXT COLLATE JET,
    Explication LONGTEXT COLLATE JET,
    NORMAL LONGTEXT COLLATE JET,
    "Spécial" LONGTEXT COLLATE JET,
    Caracteristique VARCHAR(50) COLLATE JET,
    js VARCHAR(50) COLLATE JET,
    prive BOOLEAN DEFAULT 0,
    liearme BOOLEAN DEFAULT 0,
    Multiple BOOLEAN DEFAULT 0,
    epique BOOLEAN DEFAULT 0,
    pouvoir BOOLEAN DEFAULT 0,
    tare BOOLEAN DEFAULT 0,
    trait BOOLEAN DEFAULT 0,
    supplementaire BOOLEAN DEFAULT 0,
    -- A class feature that asks the player to record a choice at the level it is granted (a bonus feat, a
    -- combat style, a rogue's special ability, a prestige class's pick): the editor counts it as a feat due.
    ChoixANoter BOOLEAN DEFAULT 0,
    -- The French name shown for a feat whose key, kept because the rules and the stored characters compare
    -- it, is in English or misspelt; Null when the key reads well.
    NomAffiche VARCHAR(255) COLLATE JET
);
CREATE UNIQUE INDEX "Dons__nom" ON Dons(Nom);

CREATE TABLE Dongenre (
    Nom VARCHAR(50) COLLATE JET
);

CREATE TABLE Metamagie (
    nom VARCHAR(255) COLLATE JET,
    Niveau SMALLINT
);

CREATE TABLE CapaciteSort (
    Nom VARCHAR(255) COLLATE JET,
    "Index" SMALLINT,
    Genre VARCHAR(50) COLLATE JET,
    Categorie VARCHAR(50) COLLATE JET,
    SousCategorie VARCHAR(50) COLLATE JET,
    Type VARCHAR(50) COLLATE JET,
    liearme BOOLEAN DEFAULT 0,
    bonuscapacite BOOLEAN DEFAULT 0,
    "min" VARCHAR(50) COLLATE JET,
    "max" VARCHAR(50) COLLATE JET,
    BonusBase VARCHAR(50) COLLATE JET,
    TousLes SMALLINT,
    Augmentation VARCHAR(50) COLLATE JET,
    -- The French name shown for an ability whose key, kept because the rules and the stored characters compare
    -- it, is misspelt; Null when the key reads well.
    NomAffiche VARCHAR(255) COLLATE JET
);
CREATE UNIQUE INDEX "CapaciteSort__index" ON CapaciteSort(Nom, "Index");
