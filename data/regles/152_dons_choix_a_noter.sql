-- The class features at whose levels the player records a choice in the level-up dialog, each counted as one
-- feat due by the editor's "Marquer les dons à prendre": the bonus feats of the fighter (and of the eldritch
-- knight's first level), the wizard and the monk, the ranger's combat style and its two improvements (the
-- style's feat), the rogue's special ability, and the picks of the archmage, the horizon walker and the
-- loremaster among the options their class offers.
-- Not the hierophant's special ability: no option of it is a feat the dialog offers, so the player could never
-- record it. Nor the growth rows ("Rage +1"), nor the loremaster's extra language.
UPDATE Dons SET ChoixANoter = -1 WHERE Nom IN (
    'Don supplémentaire de guerrier',
    'Don supplémentaire de magicien',
    'Don supplémentaire de moine',
    'Style de combat',
    'Science du style de combat',
    'Maîtrise du style de combat',
    'Capacité spéciale de roublard',
    'Grand arcane d''archimage',
    'Maîtrise de terrain d''arpenteur',
    'Maîtrise de terrain planaire d''arpenteur',
    'Secret de gardien du savoir'
);
