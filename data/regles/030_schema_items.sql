-- Shipped item catalogue, copied into every characters database: same columns, kinds and order as the
-- characters tables, since the copy and the import move fields by name and by position.
CREATE TABLE Objets (
    NomObjet VARCHAR(100) COLLATE JET,
    CoutTotal DOUBLE,
    PoidsBase DOUBLE,
    classeArmure SMALLINT,
    typeca VARCHAR(50) COLLATE JET,
    EchecSortProfane DOUBLE,
    PenaliteArmure SMALLINT,
    BonusDexMax SMALLINT,
    Portee DOUBLE,
    GroupeObjet VARCHAR(50) COLLATE JET,
    taille VARCHAR(50) COLLATE JET,
    Type VARCHAR(50) COLLATE JET,
    DegatDes VARCHAR(50) COLLATE JET,
    ZoneCritique SMALLINT,
    MultCrit SMALLINT,
    Description LONGTEXT COLLATE JET,
    Solidite SMALLINT,
    Resistance SMALLINT,
    Charge SMALLINT
);
CREATE UNIQUE INDEX "Objets__PrimaryKey" ON Objets(NomObjet);

-- One row per magic property; an item may hold the same property twice.
CREATE TABLE ObjetsPropriete (
    nomobjet VARCHAR(100) COLLATE JET,
    propriete_1 VARCHAR(50) COLLATE JET,
    propriete_2 VARCHAR(100) COLLATE JET,
    propriete_3 VARCHAR(50) COLLATE JET,
    valeur VARCHAR(50) COLLATE JET
);
CREATE INDEX "ObjetsPropriete__index1" ON ObjetsPropriete(nomobjet, propriete_1);

-- Vocabulary of the catalogue: the item groups in the editor's order, the body slots with the groups
-- each accepts, and the property tree's categories, fixed targets and bonus types.
CREATE TABLE ObjetGroupe (
    Nom VARCHAR(50) COLLATE JET NOT NULL,
    Ordre SMALLINT NOT NULL,
    -- The French name shown for a group whose key, kept because the rules and the items compare it, is
    -- misspelt; Null when the key reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "ObjetGroupe__PrimaryKey" ON ObjetGroupe(Nom);

CREATE TABLE ObjetPlace (
    Place SMALLINT NOT NULL,
    Libelle VARCHAR(50) COLLATE JET NOT NULL
);
CREATE UNIQUE INDEX "ObjetPlace__PrimaryKey" ON ObjetPlace(Place);

CREATE TABLE ObjetPlaceGroupe (
    Place SMALLINT NOT NULL,
    Groupe VARCHAR(50) COLLATE JET NOT NULL
);
CREATE UNIQUE INDEX "ObjetPlaceGroupe__PrimaryKey" ON ObjetPlaceGroupe(Place, Groupe);

CREATE TABLE ProprieteCategorie (
    Nom VARCHAR(50) COLLATE JET NOT NULL,
    Ordre SMALLINT NOT NULL,
    -- The French name shown for a key the rules and the items compare; Null when it reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "ProprieteCategorie__PrimaryKey" ON ProprieteCategorie(Nom);

CREATE TABLE ProprieteCible (
    Categorie VARCHAR(50) COLLATE JET NOT NULL,
    Nom VARCHAR(50) COLLATE JET NOT NULL,
    Ordre SMALLINT NOT NULL,
    -- The French name shown for a key the rules and the items compare; Null when it reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "ProprieteCible__PrimaryKey" ON ProprieteCible(Categorie, Nom);

-- Cible empty: the type is offered under every target of the category.
CREATE TABLE ProprieteTypeBonus (
    Categorie VARCHAR(50) COLLATE JET NOT NULL,
    Cible VARCHAR(50) COLLATE JET NOT NULL DEFAULT '',
    Nom VARCHAR(50) COLLATE JET NOT NULL,
    Ordre SMALLINT NOT NULL,
    -- The French name shown for a bonus type whose key, kept because the rules and the items compare it, is
    -- misspelt; Null when the key reads well.
    NomAffiche VARCHAR(50) COLLATE JET
);
CREATE UNIQUE INDEX "ProprieteTypeBonus__PrimaryKey" ON ProprieteTypeBonus(Categorie, Cible, Nom);
