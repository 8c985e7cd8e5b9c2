-- Summaries and explanations of the features the prestige classes of the reference grant, and of the feats
-- that record their choices, so that a sheet, the wizard's class summary and the Word export tell what each
-- one does. Epic steps are left to the class tables.
-- The arcane archer.
-- One key a step (levels 1, 3, 5, 7 and 9): each text gives its step and the whole progression.
UPDATE Dons SET "résumé" = 'Flèches magiques : +1 à l''attaque et aux dégâts.',
    Explication = 'Dès le niveau 1, toute flèche non magique que l''archer-mage encoche et tire devient magique et gagne un bonus d''altération aux jets d''attaque et de dégâts ; il ne lui en coûte ni PX ni pièces d''or, mais ces flèches ne fonctionnent que pour lui. Le bonus est de +1 au niveau 1 et augmente de 1 tous les deux niveaux : +2 au niveau 3, +3 au niveau 5, +4 au niveau 7 et +5 au niveau 9. Pour ses attaques à l''arc, court ou long, la fiche retient le plus fort bonus acquis.'
    WHERE Nom = 'Flèche magique +1' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Flèches magiques : +2 à l''attaque et aux dégâts.',
    Explication = 'Au niveau 3, le bonus d''altération des flèches de l''archer-mage passe à +2. Dès le niveau 1, toute flèche non magique qu''il encoche et tire devient magique et gagne un bonus d''altération aux jets d''attaque et de dégâts ; il ne lui en coûte ni PX ni pièces d''or, mais ces flèches ne fonctionnent que pour lui. Le bonus est de +1 au niveau 1 et augmente de 1 tous les deux niveaux : +2 au niveau 3, +3 au niveau 5, +4 au niveau 7 et +5 au niveau 9. Pour ses attaques à l''arc, court ou long, la fiche retient le plus fort bonus acquis.'
    WHERE Nom = 'Flèche magique +2' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Flèches magiques : +3 à l''attaque et aux dégâts.',
    Explication = 'Au niveau 5, le bonus d''altération des flèches de l''archer-mage passe à +3. Dès le niveau 1, toute flèche non magique qu''il encoche et tire devient magique et gagne un bonus d''altération aux jets d''attaque et de dégâts ; il ne lui en coûte ni PX ni pièces d''or, mais ces flèches ne fonctionnent que pour lui. Le bonus est de +1 au niveau 1 et augmente de 1 tous les deux niveaux : +2 au niveau 3, +3 au niveau 5, +4 au niveau 7 et +5 au niveau 9. Pour ses attaques à l''arc, court ou long, la fiche retient le plus fort bonus acquis.'
    WHERE Nom = 'Flèche magique +3' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Flèches magiques : +4 à l''attaque et aux dégâts.',
    Explication = 'Au niveau 7, le bonus d''altération des flèches de l''archer-mage passe à +4. Dès le niveau 1, toute flèche non magique qu''il encoche et tire devient magique et gagne un bonus d''altération aux jets d''attaque et de dégâts ; il ne lui en coûte ni PX ni pièces d''or, mais ces flèches ne fonctionnent que pour lui. Le bonus est de +1 au niveau 1 et augmente de 1 tous les deux niveaux : +2 au niveau 3, +3 au niveau 5, +4 au niveau 7 et +5 au niveau 9. Pour ses attaques à l''arc, court ou long, la fiche retient le plus fort bonus acquis.'
    WHERE Nom = 'Flèche magique +4' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Flèches magiques : +5 à l''attaque et aux dégâts.',
    Explication = 'Au niveau 9, le bonus d''altération des flèches de l''archer-mage passe à +5. Dès le niveau 1, toute flèche non magique qu''il encoche et tire devient magique et gagne un bonus d''altération aux jets d''attaque et de dégâts ; il ne lui en coûte ni PX ni pièces d''or, mais ces flèches ne fonctionnent que pour lui. Le bonus est de +1 au niveau 1 et augmente de 1 tous les deux niveaux : +2 au niveau 3, +3 au niveau 5, +4 au niveau 7 et +5 au niveau 9. Pour ses attaques à l''arc, court ou long, la fiche retient le plus fort bonus acquis.'
    WHERE Nom = 'Flèche magique +5' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Centre un sort de zone là où tombe sa flèche.',
    Explication = 'Dès le niveau 2, l''archer-mage peut lier un sort de zone à une flèche. Quand il la tire, la zone du sort se centre à l''endroit où la flèche atterrit, même pour un sort qui ne peut d''ordinaire être centré que sur le lanceur, et c''est la portée de l''arc qui compte, non celle du sort. Lancer le sort et tirer la flèche prend une action simple ; si la flèche n''est pas tirée dans le round où le sort est lancé, le sort est perdu.'
    WHERE Nom = 'Flèche imprégnée' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une fois par jour, une flèche qui contourne les obstacles.',
    Explication = 'Dès le niveau 4, une fois par jour, l''archer-mage peut tirer une flèche sur une cible qu''il connaît et qui se trouve à portée : la flèche file jusqu''à elle, même en tournant aux angles. Seuls un obstacle infranchissable ou la limite de portée de la flèche l''arrêtent. Le jet d''attaque se fait normalement, mais sans tenir compte des modificateurs d''abri et de camouflage. C''est une action simple, tir compris.'
    WHERE Nom = 'Flèche chercheuse' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une fois par jour, une flèche qui traverse les obstacles non magiques.',
    Explication = 'Dès le niveau 6, une fois par jour, l''archer-mage peut tirer sur une cible qu''il connaît et qui se trouve à portée une flèche qui file en ligne droite à travers tout mur ou toute barrière non magique ; seule une barrière magique l''arrête. Le jet d''attaque se fait normalement, mais sans tenir compte des modificateurs d''abri, de camouflage ni même d''armure. C''est une action simple, tir compris.'
    WHERE Nom = 'Flèche fantôme' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une fois par jour, une flèche sur chaque cible à portée.',
    Explication = 'Dès le niveau 8, une fois par jour, au lieu de ses attaques normales, l''archer-mage tire une flèche sur chaque cible à portée, jusqu''à une cible par niveau d''archer-mage (8 au niveau 8, 10 au niveau 10). Chaque attaque se fait avec son meilleur bonus d''attaque, et aucun ennemi ne peut être visé par plus d''une flèche.'
    WHERE Nom = 'Pluie de flèches' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une flèche qui tue sa cible sauf jet de Vigueur DD 20.',
    Explication = 'Au niveau 10, l''archer-mage peut fabriquer une flèche de mort : une cible blessée par cette flèche doit réussir un jet de Vigueur DD 20 ou mourir sur-le-champ. La fabrication prend une journée, la flèche ne fonctionne que pour l''archer qui l''a faite et ne dure pas plus d''un an, et il ne peut en posséder qu''une à la fois.'
    WHERE Nom = 'Flèche de mort' COLLATE BINARY;
-- The arcane trickster.
UPDATE Dons SET "résumé" = 'Une prestidigitation à distance de plus par jour.',
    Explication = 'Par un pouvoir surnaturel, le filou arcanique utilise Crochetage, Désamorçage/sabotage ou Escamotage à 9 m (6 cases) de distance, sur un objet de 2,5 kg au plus. Le DD du test augmente de 5, il ne peut pas faire 10, et il lui faut au moins 1 degré dans la compétence utilisée. Il le peut une fois par jour au niveau 1, deux fois au niveau 5 et trois fois au niveau 9 ; chaque palier ajoute une utilisation, que la fiche compte.'
    WHERE Nom = 'Prestidigitation à distance +1' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une attaque sournoise improvisée de plus par jour.',
    Explication = 'Dès le niveau 3, une fois par jour, le filou arcanique peut déclarer qu''une de ses attaques au corps à corps ou à distance est une attaque sournoise ; une attaque à distance ne compte que si la cible est à 9 m (6 cases) ou moins. La cible perd son bonus de Dextérité à la CA contre cette seule attaque. N''importe quelle cible peut être visée, mais une créature immunisée contre les coups critiques ne subit pas les dégâts supplémentaires, même si elle perd son bonus de Dextérité. Une fois par jour au niveau 3, deux fois au niveau 7 ; la fiche compte les utilisations.'
    WHERE Nom = 'Attaque imprévisible +1' COLLATE BINARY;
-- The archmage.
UPDATE Dons SET "résumé" = 'Un grand arcane par niveau, payé d''un emplacement de sort.',
    Explication = 'A chacun de ses niveaux d''archimage (1 à 5), le personnage choisit un grand arcane en renonçant pour toujours à un emplacement de sort profane d''un niveau au moins égal à celui que demande ce grand arcane, sans dépasser le plus haut niveau de sort qu''il peut lancer. Dans la boîte de dialogue « Affecter les dons et les points de compétences », il le note en prenant le don Grand arcane avec l''option voulue : Feu profane (emplacement de niveau 9), Maîtrise de formation (6), Maîtrise des énergies (8), Maîtrise du contresort (7), Portée profane (7), Pouvoir magique (5) ou Puissance magique (5). La page des sorts retire alors un emplacement du niveau indiqué, sauf pour Pouvoir magique, dont l''emplacement (de niveau 5 ou plus) est à retirer par le joueur ; Puissance magique ajoute en plus 1 au niveau de lanceur de sorts. Le don Grand arcane décrit chaque option.'
    WHERE Nom = 'Grand arcane d''archimage' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Pouvoir d''archimage payé d''un emplacement de sort.',
    Explication = 'Pour chaque grand arcane, l''archimage renonce pour toujours à un emplacement de sort profane du niveau indiqué ou d''un niveau supérieur, sans dépasser le plus haut niveau qu''il peut lancer. Feu profane (9) : il change l''énergie d''un sort profane en un trait de pure énergie magique, attaque de contact à distance de longue portée (120 m + 12 m par niveau d''archimage) qui inflige 1d6 points de dégâts par niveau d''archimage plus 1d6 par niveau du sort sacrifié. Maîtrise de formation (6) : il ménage dans la zone d''un sort en explosion, cône, cylindre, émanation ou étendue des espaces épargnés d''au moins 1,5 m de côté, et un sort dont on peut modeler la zone a pour plus petite dimension 1,5 m au lieu de 3 m. Maîtrise des énergies (8) : en commençant l''incantation, il peut remplacer l''énergie d''un sort d''acide, de froid, de feu, d''électricité ou de son par une autre de ces énergies, sans changer le temps d''incantation. Maîtrise du contresort (7) : un sort qu''il contre se retourne contre son lanceur comme par renvoi des sorts, ou est seulement contré s''il ne peut pas être renvoyé. Portée profane (7) : ses sorts de contact atteignent une cible à 9 m (6 cases) par une attaque de contact à distance ; prise une seconde fois, la portée passe à 18 m (12 cases). Pouvoir magique (5) : il consacre en plus un autre emplacement profane à l''un de ses sorts, dont il se sert dès lors deux fois par jour comme d''un pouvoir magique, sans composantes ; un coût en PX reste dû, et une composante coûteuse se paie en PX, dix fois son prix. Un emplacement de trois niveaux de plus que le sort donne quatre utilisations par jour, un emplacement de six niveaux de plus en donne six ; cette option peut être reprise, pour le même sort ou pour un autre. Puissance magique (5) : +1 au niveau de lanceur de sorts effectif, pour les effets qui dépendent du niveau et les tests de niveau de lanceur de sorts. La page des sorts retire un emplacement du niveau indiqué (aucun pour Pouvoir magique) et ajoute 1 au niveau de lanceur de sorts pour Puissance magique.',
    Condition = 'Archimage (un grand arcane par niveau d''archimage).'
    WHERE Nom = 'Grand arcane' COLLATE BINARY;
-- The assassin.
UPDATE Dons SET "résumé" = 'Après 3 rounds d''étude, une attaque sournoise qui paralyse ou tue.',
    Explication = 'Si l''assassin étudie sa victime pendant 3 rounds puis lui porte au corps à corps une attaque sournoise qui inflige des dégâts, l''attaque peut aussi, à son choix, la paralyser ou la tuer. Pendant l''étude, il peut faire autre chose tant qu''il garde son attention sur la cible et que celle-ci ne le repère pas ou ne voit pas en lui un ennemi. La victime fait un jet de Vigueur (DD 10 + niveau d''assassin + modificateur d''Intelligence) : si elle le rate, elle meurt, ou reste sans défense et incapable d''agir pendant 1d6 rounds + 1 round par niveau d''assassin ; si elle le réussit, l''attaque n''est qu''une attaque sournoise ordinaire. L''attaque doit suivre l''étude dans les 3 rounds ; après un jet réussi ou ce délai passé, il faut 3 nouveaux rounds d''étude. L''assassin l''obtient au niveau 1.'
    WHERE Nom = 'Attaque mortelle' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Ne risque jamais de s''empoisonner par accident.',
    Explication = 'Rompu au maniement des poisons, le personnage ne court jamais le risque de s''empoisonner par accident quand il en enduit une lame. L''assassin et le chevalier noir l''obtiennent au niveau 1.'
    WHERE Nom = 'Utilisation du poison' COLLATE BINARY;
-- Granted once a step (assassin levels 2 to 10), hence a text for one more point.
UPDATE Dons SET "résumé" = '+1 aux jets de sauvegarde contre le poison.',
    Explication = 'L''assassin gagne un bonus de +1 à ses jets de sauvegarde contre les poisons au niveau 2, puis 1 de plus tous les deux niveaux : +2 au niveau 4, +3 au niveau 6, +4 au niveau 8 et +5 au niveau 10. La fiche l''indique dans les remarques des jets de sauvegarde.'
    WHERE Nom = 'Bonus aux sauvegardes contre le poison +1' COLLATE BINARY;
-- The blackguard.
UPDATE Dons SET "résumé" = 'Détection du Bien à volonté.',
    Explication = 'Dès le niveau 1, le chevalier noir peut utiliser détection du Bien à volonté, comme le sort, sous forme de pouvoir magique. Il repère ainsi les créatures, sorts et objets bons dans un cône de 18 m (12 cases).'
    WHERE Nom = 'Détection du Bien' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Bonus de Charisme à tous les jets de sauvegarde.',
    Explication = 'Dès le niveau 2, le chevalier noir ajoute son bonus de Charisme (s''il est positif) à ses jets de Réflexes, de Vigueur et de Volonté ; un malus de Charisme ne les réduit pas. Un personnage qui a aussi la grâce divine du paladin ne compte son Charisme qu''une fois.'
    WHERE Nom = 'Bénédiction impie' COLLATE BINARY;
-- Granted once a step (blackguard levels 2, 5 and 10), hence a text for one more use.
UPDATE Dons SET "résumé" = 'Un châtiment du Bien de plus par jour.',
    Explication = 'Une fois par jour, le chevalier noir peut tenter de châtier le Bien par une attaque au corps à corps normale : il ajoute son bonus de Charisme (s''il est positif) au jet d''attaque et inflige 1 point de dégâts supplémentaire par niveau de chevalier noir. Contre une cible qui n''est pas bonne, le châtiment n''a aucun effet mais l''utilisation du jour est perdue. Chaque palier donne une utilisation quotidienne : une au niveau 2, deux au niveau 5 et trois au niveau 10.'
    WHERE Nom = 'Châtiment du Bien +1' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Ennemis à 3 m : -2 à tous les jets de sauvegarde.',
    Explication = 'Dès le niveau 3, le chevalier noir dégage une aura maléfique : tout ennemi situé à 3 m (2 cases) ou moins de lui subit un malus de -2 à tous ses jets de sauvegarde.'
    WHERE Nom = 'Aura de désespoir' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Un animal fiélon appelé à son service.',
    Explication = 'Dès le niveau 5, le chevalier noir peut appeler à son service une chauve-souris, un chat, un rat sanguinaire, un cheval, un poney, un corbeau ou un crapaud fiélon. Il n''en a qu''un à la fois ; s''il meurt, il ne peut en appeler un autre qu''après un an et un jour, et le nouveau serviteur a d''emblée toutes les capacités dues au niveau de son maître. Le serviteur gagne en puissance avec le niveau global du chevalier noir : jusqu''au niveau 12, +2 DV, +1 d''armure naturelle, +1 en Force, Intelligence 6, lien empathique, évasion supérieure, partage des sorts et des jets de sauvegarde ; du niveau 13 au niveau 15, +4 DV, +3 d''armure naturelle, +2 en Force, Intelligence 7, et maître et serviteur se parlent ; du niveau 16 au niveau 18, +6 DV, +5 d''armure naturelle, +3 en Force, Intelligence 8 et lien du sang (+2 aux jets d''attaque, tests et jets de sauvegarde quand il voit son maître menacé ou blessé) ; aux niveaux 19 et 20, +8 DV, +7 d''armure naturelle, +4 en Force, Intelligence 9 et résistance à la magie égale au niveau du chevalier noir + 5.'
    WHERE Nom = 'Serviteur fiélon' COLLATE BINARY;
-- The shadowdancer.
-- The reference gives darkvision as the spell does: ranges are not added together.
UPDATE Dons SET "résumé" = 'Vision dans le noir à 18 m.',
    Explication = 'Dès le niveau 2, le danseur de l''ombre voit dans le noir comme s''il était en permanence sous l''effet du sort vision dans le noir : jusqu''à 18 m (12 cases), en noir et blanc, même sans aucune lumière. Une vision dans le noir plus courte passe à 18 m ; une vision qui porte déjà à 18 m ou plus ne change pas.'
    WHERE Nom = 'Vision dans le noir 18 m' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Image silencieuse une fois par jour.',
    Explication = 'Dès le niveau 3, une fois par jour, le danseur de l''ombre peut créer une illusion visuelle : l''effet est celui du sort profane image silencieuse. La fiche compte cette utilisation quotidienne.'
    WHERE Nom = 'Ombres illusoires' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une ombre, mort-vivant à son service, qui gagne en puissance.',
    Explication = 'Dès le niveau 3, le danseur de l''ombre peut convoquer une ombre, un mort-vivant, qui lui sert de compagnon et communique avec lui de façon intelligible. Contrairement à une ombre ordinaire, elle a le même alignement que lui et ne peut pas engendrer de rejetons ; personne d''autre ne peut la renvoyer, l''intimider ni la contrôler. Tous les trois niveaux de danseur de l''ombre (aux niveaux 6 et 9), elle gagne 2 DV, avec le bonus de base à l''attaque et aux jets de sauvegarde qui vont avec. Si elle est détruite ou congédiée, le danseur de l''ombre fait un jet de Vigueur DD 15 : en cas d''échec, il perd 200 PX par niveau de danseur de l''ombre, en cas de réussite 100 PX par niveau, sans jamais descendre sous 0 PX ; il ne peut pas la remplacer avant 30 jours.'
    WHERE Nom = 'Compagnon d''ombre' COLLATE BINARY;
-- Steps of one distance a day (6, 6, 12 and 24 m): each text gives its step and the whole progression.
UPDATE Dons SET "résumé" = 'Téléportation par les ombres : +6 m par jour.',
    Explication = 'Ce palier, reçu aux niveaux 4 et 6, ajoute 6 m (4 cases) à la distance quotidienne. Le danseur de l''ombre passe d''une ombre à une autre comme par le sort porte dimensionnelle, à condition de partir et d''arriver dans une zone au moins en partie dans l''ombre. La distance totale qu''il peut franchir ainsi chaque jour est de 6 m (4 cases) au niveau 4 et double tous les deux niveaux : 12 m au niveau 6, 24 m au niveau 8 et 48 m au niveau 10. Il peut la répartir en plusieurs sauts, mais chacun, si court soit-il, se compte par tranches de 3 m (2 cases). La fiche additionne les paliers : +6 m aux niveaux 4 et 6, +12 m au niveau 8, +24 m au niveau 10.'
    WHERE Nom = 'Téléportation par les ombres +6' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Téléportation par les ombres : +12 m par jour.',
    Explication = 'Ce palier, reçu au niveau 8, ajoute 12 m (8 cases) à la distance quotidienne, portée ainsi à 24 m. Le danseur de l''ombre passe d''une ombre à une autre comme par le sort porte dimensionnelle, à condition de partir et d''arriver dans une zone au moins en partie dans l''ombre. La distance totale qu''il peut franchir ainsi chaque jour est de 6 m (4 cases) au niveau 4 et double tous les deux niveaux : 12 m au niveau 6, 24 m au niveau 8 et 48 m au niveau 10. Il peut la répartir en plusieurs sauts, mais chacun, si court soit-il, se compte par tranches de 3 m (2 cases). La fiche additionne les paliers : +6 m aux niveaux 4 et 6, +12 m au niveau 8, +24 m au niveau 10.'
    WHERE Nom = 'Téléportation par les ombres +12' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Téléportation par les ombres : +24 m par jour.',
    Explication = 'Ce palier, reçu au niveau 10, ajoute 24 m (16 cases) à la distance quotidienne, portée ainsi à 48 m. Le danseur de l''ombre passe d''une ombre à une autre comme par le sort porte dimensionnelle, à condition de partir et d''arriver dans une zone au moins en partie dans l''ombre. La distance totale qu''il peut franchir ainsi chaque jour est de 6 m (4 cases) au niveau 4 et double tous les deux niveaux : 12 m au niveau 6, 24 m au niveau 8 et 48 m au niveau 10. Il peut la répartir en plusieurs sauts, mais chacun, si court soit-il, se compte par tranches de 3 m (2 cases). La fiche additionne les paliers : +6 m aux niveaux 4 et 6, +12 m au niveau 8, +24 m au niveau 10.'
    WHERE Nom = 'Téléportation par les ombres +24' COLLATE BINARY;
-- The dragon disciple.
-- Granted once a step (levels 1, 4 and 7); the fourth point comes with the apotheosis.
UPDATE Dons SET "résumé" = '+1 au bonus d''armure naturelle.',
    Explication = 'La peau du disciple draconien s''épaissit et prend l''aspect de celle de son ancêtre : son bonus d''armure naturelle augmente de 1 au niveau 1, puis de 1 de plus aux niveaux 4 et 7 (+3). Au niveau 10, l''apothéose draconienne porte cette augmentation à +4.'
    WHERE Nom = 'Armure draconienne augmentée +1' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Un sort en bonus par jour.',
    Explication = 'Aux niveaux 1, 2, 4, 5, 6, 8 et 9, le disciple draconien gagne un sort en bonus, comme ceux que donne une valeur de caractéristique élevée (sept en tout). La règle lui laisse choisir pour chacun un niveau de sort qu''il peut déjà lancer et, s''il a plusieurs classes de lanceur de sorts, la classe qui le reçoit ; une fois placé, un sort en bonus ne peut plus être déplacé. La page des sorts, elle, ajoute chacun de ces sorts au plus haut niveau de sort, à partir du niveau 1, que sa classe d''ensorceleur ou de barde lui permet de lancer, dans la ligne « Bonus carac ». Un personnage à la fois ensorceleur et barde les reçoit tous dans une seule de ces classes : la première dans l''ordre de ses classes qui peut les lancer ; le don Bloque progression pris pour cette classe les envoie à l''autre.'
    WHERE Nom = 'Sort en bonus draconien' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Attaques de griffes et de morsure.',
    Explication = 'Dès le niveau 2, le disciple draconien gagne deux attaques de griffes et une attaque de morsure, s''il ne les a pas déjà. Leurs dégâts dépendent de sa taille : griffes 1d3 et morsure 1d4 pour une créature de taille P, griffes 1d4 et morsure 1d6 en taille M, griffes 1d6 et morsure 1d8 en taille G. S''il a déjà des griffes ou une morsure plus fortes, il garde les dégâts les plus élevés.'
    WHERE Nom = 'Griffes et morsure' COLLATE BINARY;
-- One key a step of the ability increases: each text gives its step and the whole table.
UPDATE Dons SET "résumé" = '+2 en Force (niveau 2).',
    Explication = 'Au niveau 2, le disciple draconien gagne +2 en Force. Le sang du dragon le renforce pas à pas : +2 en Force au niveau 2, encore +2 en Force au niveau 4, +2 en Constitution au niveau 6 et +2 en Intelligence au niveau 8, puis +4 en Force et +2 en Charisme avec l''apothéose draconienne du niveau 10. Ces augmentations se cumulent et comptent comme celles que donne la progression de niveau.'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_1' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 en Force (niveau 4).',
    Explication = 'Au niveau 4, le disciple draconien gagne encore +2 en Force (+4 avec le niveau 2). Le sang du dragon le renforce pas à pas : +2 en Force au niveau 2, encore +2 en Force au niveau 4, +2 en Constitution au niveau 6 et +2 en Intelligence au niveau 8, puis +4 en Force et +2 en Charisme avec l''apothéose draconienne du niveau 10. Ces augmentations se cumulent et comptent comme celles que donne la progression de niveau.'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_2' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 en Constitution (niveau 6).',
    Explication = 'Au niveau 6, le disciple draconien gagne +2 en Constitution. Le sang du dragon le renforce pas à pas : +2 en Force au niveau 2, encore +2 en Force au niveau 4, +2 en Constitution au niveau 6 et +2 en Intelligence au niveau 8, puis +4 en Force et +2 en Charisme avec l''apothéose draconienne du niveau 10. Ces augmentations se cumulent et comptent comme celles que donne la progression de niveau.'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_3' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 en Intelligence (niveau 8).',
    Explication = 'Au niveau 8, le disciple draconien gagne +2 en Intelligence. Le sang du dragon le renforce pas à pas : +2 en Force au niveau 2, encore +2 en Force au niveau 4, +2 en Constitution au niveau 6 et +2 en Intelligence au niveau 8, puis +4 en Force et +2 en Charisme avec l''apothéose draconienne du niveau 10. Ces augmentations se cumulent et comptent comme celles que donne la progression de niveau.'
    WHERE Nom = 'Caractéristique Draconienne Augmentée_4' COLLATE BINARY;
-- Granted once a step (levels 3, 7 and 10), hence a text for 2d8 more.
UPDATE Dons SET "résumé" = 'Souffle de dragon : 2d8 de plus.',
    Explication = 'Dès le niveau 3, une fois par jour, le disciple draconien peut souffler l''énergie de son ascendance : 2d8 points de dégâts au niveau 3, 4d8 au niveau 7 et 6d8, sa pleine puissance, au niveau 10 (chaque palier ajoute 2d8). Un jet de Réflexes (DD 10 + niveau de disciple draconien + modificateur de Constitution) réduit les dégâts de moitié ; pour le reste, ce souffle suit les règles du souffle des dragons. Sa forme et son énergie dépendent de la variété de dragon : ligne de 1,5 m de haut, 1,5 m de large et 18 m (12 cases) de long, d''acide (noir, cuivre), d''électricité (bleu, bronze) ou de feu (airain) ; cône de 9 m (6 cases), de gaz corrosif (vert), de feu (rouge, or) ou de froid (blanc, argent).'
    WHERE Nom = 'Souffle de dragon +2d8' COLLATE BINARY;
-- Two steps of one sense (9 m, then 18 m): each text gives both.
UPDATE Dons SET "résumé" = 'Perception aveugle à 9 m.',
    Explication = 'Au niveau 5, le disciple draconien gagne la perception aveugle à 9 m (6 cases) ; au niveau 10, sa portée passe à 18 m (12 cases). Par des sens autres que la vue, il remarque et situe, d''ordinaire sans test de Détection ni de Perception auditive, les créatures à portée avec lesquelles il a une ligne d''effet. Un adversaire qu''il ne voit pas bénéficie toujours d''un camouflage total contre lui, ses attaques gardent leurs chances de rater contre les cibles camouflées, et il perd toujours son bonus de Dextérité à la CA face aux attaquants qu''il ne voit pas. La fiche la range parmi les sens.'
    WHERE Nom = 'Perception aveugle_9' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Perception aveugle à 18 m.',
    Explication = 'Au niveau 10, la perception aveugle du disciple draconien porte à 18 m (12 cases), au lieu de 9 m (6 cases) depuis le niveau 5. Par des sens autres que la vue, il remarque et situe, d''ordinaire sans test de Détection ni de Perception auditive, les créatures à portée avec lesquelles il a une ligne d''effet. Un adversaire qu''il ne voit pas bénéficie toujours d''un camouflage total contre lui, ses attaques gardent leurs chances de rater contre les cibles camouflées, et il perd toujours son bonus de Dextérité à la CA face aux attaquants qu''il ne voit pas. La fiche la range parmi les sens.'
    WHERE Nom = 'Perception aveugle_18' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Vol à sa vitesse au sol, manœuvrabilité moyenne.',
    Explication = 'Au niveau 9, le disciple draconien se voit pousser une paire d''ailes de dragon : il peut voler à une vitesse égale à sa vitesse au sol, avec une manœuvrabilité moyenne.'
    WHERE Nom = 'Ailes' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Devient demi-dragon : +4 en Force, +2 en Charisme, immunités.',
    Explication = 'Au niveau 10, le disciple draconien acquiert l''archétype de demi-dragon. Il gagne +4 en Force et +2 en Charisme, son bonus d''armure naturelle passe à +4, il obtient la vision nocturne et la vision dans le noir à 18 m (12 cases), et il devient immunisé contre le sommeil, la paralysie et l''énergie de son souffle (acide, électricité, feu ou froid, selon son dragon). Son souffle atteint alors sa pleine puissance, 6d8.'
    WHERE Nom = 'Apotheose draconienne' COLLATE BINARY;
-- The duelist.
UPDATE Dons SET "résumé" = 'Bonus d''Intelligence à la CA, sans armure ni bouclier.',
    Explication = 'Dès le niveau 1, quand il ne porte ni armure ni bouclier et qu''il manie une arme de corps à corps, le duelliste ajoute à sa classe d''armure son bonus d''Intelligence (s''il est positif), dans la limite de 1 point par niveau de duelliste. Ce bonus s''ajoute à celui de Dextérité et se perd avec lui, par exemple quand il est pris au dépourvu. La fiche le compte avec les bonus d''esquive, arme en main ou non ; un malus d''Intelligence ne retire rien.'
    WHERE Nom = 'Défense astucieuse' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 aux tests d''initiative.',
    Explication = 'Le duelliste gagne un bonus de +2 aux tests d''initiative au niveau 2, porté à +4 au niveau 8 (chaque palier ajoute +2). Ce bonus se cumule avec celui du don Science de l''initiative.'
    WHERE Nom = 'Réaction accrue +2' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+4 à la CA contre les attaques d''opportunité dues à un déplacement.',
    Explication = 'Dès le niveau 3, quand il ne porte ni armure ni bouclier, le duelliste gagne un bonus supplémentaire de +4 à la classe d''armure contre les attaques d''opportunité qu''il provoque en quittant une case contrôlée par un adversaire. La fiche le rappelle dans les remarques de la classe d''armure.'
    WHERE Nom = 'Grande souplesse' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 aux jets de Réflexes, sans armure ni bouclier.',
    Explication = 'Dès le niveau 4, le duelliste gagne un bonus d''aptitude de +2 à tous ses jets de Réflexes, tant qu''il ne porte ni armure ni bouclier.'
    WHERE Nom = 'Style' COLLATE BINARY;
-- Granted once a step (duelist levels 5 and 10), hence a text for one more d6.
UPDATE Dons SET "résumé" = '+1d6 aux dégâts d''une attaque précise.',
    Explication = 'Dès le niveau 5, le duelliste sait frapper avec précision d''une arme perforante légère ou à une main : il ajoute 1d6 à ses dégâts, puis 2d6 au niveau 10 (chaque palier ajoute 1d6). Pour cela, il ne doit ni attaquer avec une arme tenue dans l''autre main ni utiliser de bouclier ; la fiche ne compte ces dés que s''il ne porte en plus aucune armure, même légère. L''attaque précise ne vaut que contre une créature vivante dont l''anatomie est discernable ; une créature immunisée contre les coups critiques, ou qu''un objet ou un pouvoir en protège, l''est aussi contre elle.'
    WHERE Nom = 'Attaque précise +1d6' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Charge même en terrain difficile.',
    Explication = 'Dès le niveau 6, le duelliste peut charger là où d''autres ne le pourraient pas, notamment à travers un terrain difficile qui ralentit d''ordinaire le déplacement. Selon les circonstances, des tests peuvent rester nécessaires pour franchir le terrain.'
    WHERE Nom = 'Charge acrobatique' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Sur la défensive : +1 d''esquive à la CA par niveau.',
    Explication = 'Dès le niveau 7, quand le duelliste combat sur la défensive ou choisit la défense totale au corps à corps, il gagne en plus un bonus d''esquive à la classe d''armure de +1 par niveau de duelliste (+7 au niveau 7, +10 au niveau 10).'
    WHERE Nom = 'Parade élaborée' COLLATE BINARY;
-- A feat of the Player's Handbook that the duelist's table grants at level 9.
UPDATE Dons SET Explication = 'Le personnage doit avoir au moins une main libre, qui ne tient rien. Une fois par round, quand une arme à distance devrait le toucher, il peut la dévier et n''en subir aucun dégât. Il doit être conscient de l''attaque et ne pas être pris au dépourvu ; tenter de dévier un projectile ne compte pas comme une action. Les armes à distance d''une taille exceptionnelle et les attaques à distance produites par un sort ne peuvent pas être déviées. Le duelliste en profite au niveau 9, même sans en remplir les conditions, quand il manie une arme perforante légère ou à une main.'
    WHERE Nom = 'Parade de projectiles' COLLATE BINARY;
-- The dwarven defender.
-- Granted once a step (dwarven defender levels 1, 4, 7 and 10), hence a text for one more point.
UPDATE Dons SET "résumé" = '+1 d''esquive à la CA.',
    Explication = 'Le défenseur nain gagne un bonus d''esquive de +1 à la classe d''armure au niveau 1, puis 1 de plus aux niveaux 4, 7 et 10 (+4). Comme tout bonus d''esquive, il le perd quand il perd son bonus de Dextérité à la CA.'
    WHERE Nom = 'Bonus esquive CA +1' COLLATE BINARY;
-- Granted once a step (levels 1, 3, 5, 7 and 9): the first grant gives the stance, each a use per day.
UPDATE Dons SET "résumé" = 'Une position défensive de plus par jour.',
    Explication = 'Pendant son action, sans que cela lui prenne de temps, le défenseur nain peut adopter une position défensive : +2 en Force, +4 en Constitution, bonus de résistance de +2 à tous les jets de sauvegarde et bonus d''esquive de +4 à la classe d''armure, mais il ne peut plus quitter sa case ni utiliser de compétence ou de pouvoir qui l''obligerait à bouger. La hausse de Constitution lui donne 2 points de vie par niveau, qui disparaissent à la fin de la position mais ne sont pas perdus en premier comme des points de vie temporaires. La position dure un nombre de rounds égal à 3 + son nouveau modificateur de Constitution ; il peut y mettre fin plus tôt, et il reste ensuite essoufflé (-2 en Force) jusqu''à la fin de la rencontre. Une fois par jour au niveau 1, une fois de plus aux niveaux 3, 5, 7 et 9 (5 par jour) ; la fiche indique le nombre de positions défensives.'
    WHERE Nom = 'Position défensive +1' COLLATE BINARY;
-- Granted once a step (dwarven defender levels 6 and 10), hence a text for 3 points.
UPDATE Dons SET "résumé" = 'Réduction des dégâts 3/—.',
    Explication = 'Dès le niveau 6, chaque fois qu''une arme ou une attaque naturelle le blesse, le défenseur nain retranche 3 points aux dégâts subis (réduction des dégâts 3/—), sans descendre sous 0. Au niveau 10, elle passe à 6/— (chaque palier ajoute 3).'
    WHERE Nom = 'Réduction des dégâts +3' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Un pas de placement par round en position défensive.',
    Explication = 'Dès le niveau 8, le défenseur nain peut bouger un peu sans perdre sa position défensive : il peut faire un pas de placement de 1,5 m (1 case) par round tout en gardant les avantages de la position.'
    WHERE Nom = 'Position défensive mobile' COLLATE BINARY;
-- The loremaster.
UPDATE Dons SET "résumé" = 'Un secret de gardien du savoir aux niveaux impairs.',
    Explication = 'Aux niveaux 1, 3, 5, 7 et 9, le gardien du savoir choisit un secret, jamais deux fois le même. Chaque secret a un niveau, que doit atteindre son niveau de gardien du savoir + son modificateur d''Intelligence : maîtrise instantanée (1), 4 degrés dans une compétence où il n''en avait aucun (la fiche compte +2 dans une compétence de Connaissances) ; secret de vitalité (2), +3 points de vie ; secret de la force intérieure (3), +2 aux jets de Volonté ; secret de la résistance physique (4), +2 aux jets de Vigueur ; secret de la vivacité (5), +2 aux jets de Réflexes ; secret du combat (6), +1 aux jets d''attaque ; secret de l''esquive (7), bonus d''esquive de +1 à la CA ; savoir utile (8), un don au choix ; connaissance magique (9), un sort en bonus de niveau 1 ; connaissance magique accrue (10), un sort en bonus de niveau 2. Dans la boîte de dialogue « Affecter les dons et les points de compétences », il le note en prenant le don du même nom (Maîtrise des connaissances pour la maîtrise instantanée, Connaissance magique avec le niveau du sort en option pour les deux derniers) ; pour le savoir utile, il prend simplement le don choisi.'
    WHERE Nom = 'Secret de gardien du savoir' COLLATE BINARY;
-- The secrets a loremaster picks at level-up: public feats, one for each line of the secrets table.
UPDATE Dons SET "résumé" = '+2 dans une compétence de Connaissances choisie.',
    Explication = 'Secret de gardien du savoir (maîtrise instantanée, niveau 1) : la règle donne 4 degrés de maîtrise dans une compétence où le personnage n''avait encore aucun degré ; la fiche, elle, compte un bonus de +2 dans une compétence de Connaissances, choisie en prenant le don. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 1 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 1).'
    WHERE Nom = 'Maîtrise des connaissances' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+3 points de vie.',
    Explication = 'Secret de gardien du savoir (secret de vitalité, niveau 2) : le personnage gagne 3 points de vie de plus. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 2 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 2).'
    WHERE Nom = 'Secret de Vitalité' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 aux jets de Volonté.',
    Explication = 'Secret de gardien du savoir (secret de la force intérieure, niveau 3) : le personnage gagne un bonus de +2 à ses jets de Volonté. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 3 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 3).'
    WHERE Nom = 'Secret de la force intérieure' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 aux jets de Vigueur.',
    Explication = 'Secret de gardien du savoir (secret de la résistance physique, niveau 4) : le personnage gagne un bonus de +2 à ses jets de Vigueur. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 4 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 4).'
    WHERE Nom = 'Secret de la résistance physique' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+2 aux jets de Réflexes.',
    Explication = 'Secret de gardien du savoir (secret de la vivacité, niveau 5) : le personnage gagne un bonus de +2 à ses jets de Réflexes. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 5 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 5).'
    WHERE Nom = 'Secret de la vivacité' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+1 aux jets d''attaque.',
    Explication = 'Secret de gardien du savoir (secret du combat, niveau 6) : le personnage gagne un bonus de +1 à ses jets d''attaque. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 6 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 6).'
    WHERE Nom = 'Secret du combat' COLLATE BINARY;
UPDATE Dons SET "résumé" = '+1 d''esquive à la CA.',
    Explication = 'Secret de gardien du savoir (secret de l''esquive, niveau 7) : le personnage gagne un bonus d''esquive de +1 à la classe d''armure. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 7 (niveau de gardien du savoir + modificateur d''Intelligence d''au moins 7).'
    WHERE Nom = 'Secret de  l''esquive' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Un sort en bonus de niveau 1 ou 2.',
    Explication = 'Secret de gardien du savoir, pris avec le niveau du sort en option : connaissance magique (secret de niveau 9) donne un sort en bonus de niveau 1, connaissance magique accrue (secret de niveau 10) un sort en bonus de niveau 2, comme ceux que donne une valeur de caractéristique élevée, dans une classe de lanceur de sorts au choix. Le gardien du savoir choisit un secret aux niveaux 1, 3, 5, 7 et 9, jamais deux fois le même, parmi ceux dont le niveau ne dépasse pas son niveau de gardien du savoir + son modificateur d''Intelligence.',
    Condition = 'Gardiens du savoir, secret de niveau 9 pour un sort de niveau 1, de niveau 10 pour un sort de niveau 2 (niveau de gardien du savoir + modificateur d''Intelligence).'
    WHERE Nom = 'Connaissance magique' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Test de savoir : niveau de gardien du savoir + Int.',
    Explication = 'Dès le niveau 2, le gardien du savoir peut, comme un barde avec son savoir bardique, faire un test pour savoir quelque chose d''utile sur une personne en vue, un objet légendaire ou un lieu remarquable : 1d20 + niveau de gardien du savoir + modificateur d''Intelligence. Pour le reste, ce test fonctionne exactement comme celui du savoir bardique. La fiche ajoute ses niveaux de gardien du savoir au bonus de la ligne « Savoir bardique », avec ses niveaux de barde s''il en a.'
    WHERE Nom = 'Savoir' COLLATE BINARY;
-- Granted at loremaster levels 4 and 8: one language each time.
UPDATE Dons SET "résumé" = 'Une nouvelle langue au choix.',
    Explication = 'Au niveau 4 puis au niveau 8, le gardien du savoir apprend chaque fois une nouvelle langue de son choix.'
    WHERE Nom = 'Langue supplémentaire' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Comprend les objets magiques comme par identification.',
    Explication = 'Dès le niveau 6, le gardien du savoir sait comprendre les objets magiques comme avec le sort identification ; c''est un pouvoir extraordinaire. La fiche le rappelle à la ligne des sorts et pouvoirs magiques.'
    WHERE Nom = 'Savoir supérieur' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Mythes et légendes ou analyse d''enchantement, une fois par jour.',
    Explication = 'Au niveau 10, une fois par jour, le gardien du savoir peut puiser dans son savoir pour obtenir l''effet du sort mythes et légendes ou celui du sort analyse d''enchantement, à son choix ; c''est un pouvoir extraordinaire. La fiche le rappelle à la ligne des sorts et pouvoirs magiques.'
    WHERE Nom = 'Savoir divin' COLLATE BINARY;
-- The hierophant.
UPDATE Dons SET "résumé" = 'Une capacité spéciale de hiérophante par niveau.',
    Explication = 'A chacun de ses cinq niveaux, le hiérophante choisit une capacité spéciale. Fléau des infidèles : ses sorts qui infligent ou canalisent de l''énergie négative ont un effet maximal, comme avec le don Quintessence des sorts mais sans emplacement plus élevé, contre les créatures d''alignement opposé au sien ; les morts-vivants touchés guérissent d''autant. Portée divine : ses sorts de contact atteignent une cible à 9 m (6 cases) par une attaque de contact à distance, 18 m s''il la choisit deux fois. Guérison par la foi : ses sorts de guérison ont un effet maximal sur les créatures de son alignement, lui compris. Don du divin (prêtre seulement) : il confie pour 24 heures à une semaine une ou plusieurs de ses tentatives de renvoi ou d''intimidation des morts-vivants à une créature consentante, qui s''en sert comme un prêtre du niveau de prêtre du hiérophante, mais avec son propre Charisme. Maîtrise de l''énergie (prêtre seulement) : +4 aux tests de renvoi et aux dégâts de renvoi contre les morts-vivants. Puissance de la nature (druide seulement) : il confie pour 24 heures à une semaine un de ses pouvoirs de druide, sauf les sorts et le compagnon animal, à une créature consentante. Puissance magique : +1 au niveau de lanceur de sorts effectif, cumulable. Pouvoir magique : il consacre un emplacement de sort divin à un de ses sorts, qu''il utilise dès lors deux fois par jour comme pouvoir magique, quatre fois avec un emplacement de trois niveaux de plus, six fois avec six niveaux de plus. Don de métamagie : un don de métamagie au choix. Dans la boîte de dialogue « Affecter les dons et les points de compétences », un don de métamagie se prend comme un don ordinaire ; les autres capacités sont à noter par le joueur. Ses niveaux de hiérophante s''ajoutent par ailleurs à son niveau de lanceur de sorts divins.'
    WHERE Nom = 'Capacité spéciale de hiérophante' COLLATE BINARY;
-- The horizon walker.
UPDATE Dons SET "résumé" = 'Une maîtrise de terrain par niveau, du niveau 1 au niveau 5.',
    Explication = 'A chacun des niveaux 1 à 5, l''arpenteur d''horizon ajoute un terrain à son répertoire : Aquatique, Collines, Déserts, Forêts, Marécages, Montagnes, Plaines ou Souterrains. Chaque terrain lui donne un avantage propre et un bonus d''intuition de +1 aux jets d''attaque et de dégâts contre les créatures dont la description mentionne ce terrain ; il garde ces bonus où qu''il se trouve. Dans la boîte de dialogue « Affecter les dons et les points de compétences », il le note en prenant le don Maîtrise de terrain avec le terrain en option ; ce don détaille chaque terrain.'
    WHERE Nom = 'Maîtrise de terrain d''arpenteur' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une maîtrise de terrain planaire par niveau, du niveau 6 au niveau 10.',
    Explication = 'A chacun des niveaux 6 à 10, l''arpenteur d''horizon ajoute un terrain planaire à son répertoire : Aléatoire, Aligné, Caverneuse, Flambant, Froid ou Sans-poids ; il peut aussi prendre à la place un terrain ordinaire qu''il n''a pas encore. Dans la boîte de dialogue « Affecter les dons et les points de compétences », il le note en prenant le don Maîtrise de terrain planaire avec le terrain en option, ou Maîtrise de terrain pour un terrain ordinaire ; ces dons détaillent chaque terrain.'
    WHERE Nom = 'Maîtrise de terrain planaire d''arpenteur' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Avantage propre à un terrain, +1 contre ses créatures.',
    Explication = 'Maîtrise de terrain de l''arpenteur d''horizon, prise avec le terrain en option. Pour chaque terrain maîtrisé, il gagne un bonus d''intuition de +1 aux jets d''attaque et de dégâts contre les créatures dont la description mentionne ce terrain, et un avantage propre, qu''il garde où qu''il se trouve. Aquatique : +4 aux tests de Natation, ou +3 m (2 cases) à sa vitesse de nage s''il en a une. Collines : +4 aux tests de Perception auditive. Déserts : immunité contre la fatigue, et ce qui devrait l''épuiser le rend seulement fatigué. Forêts : +4 aux tests de Discrétion. Marécages : +4 aux tests de Déplacement silencieux. Montagnes : +4 aux tests d''Escalade, ou +3 m (2 cases) à sa vitesse d''escalade s''il en a une. Plaines : +4 aux tests de Détection. Souterrains : vision dans le noir à 18 m (12 cases), ou à 36 m s''il voyait déjà dans le noir. Les bonus aux tests sont des bonus d''aptitude.',
    Condition = 'Arpenteur d''horizon de niveau 1 à 5 (une maîtrise par niveau), ou de niveau 6 à 10 à la place d''une maîtrise planaire.'
    WHERE Nom = 'Maîtrise de terrain' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Avantage propre à un type de plan.',
    Explication = 'Maîtrise de terrain planaire de l''arpenteur d''horizon, prise avec le terrain en option ; comme pour la maîtrise de terrain, il garde ses avantages où qu''il se trouve. Aléatoire : dans les plans changeants, il sent venir les transformations qui le rapprochent de son but, ce qui lui donne porte dimensionnelle comme pouvoir magique une fois tous les 1d4 rounds, lancée à son niveau global, et un bonus d''intuition de +1 aux jets d''attaque et de dégâts contre les extérieurs et élémentaires originaires d''un plan changeant. Aligné : il imite l''alignement dominant du plan ; il ne subit aucun des malus dus à un alignement contraire à celui du plan, les sorts et pouvoirs qui nuisent à l''alignement opposé ne l''affectent pas, et il compte pour la magie comme ayant l''alignement du plan, sans que son comportement ni ses capacités liées à l''alignement changent. Caverneuse : perception des vibrations à 9 m (6 cases). Flambant : résistance au feu 20 et +1 d''intuition contre les extérieurs et élémentaires du sous-type du feu. Froid : résistance au froid 20 et +1 contre ceux du sous-type du froid. Sans-poids : +9 m (6 cases) à sa vitesse de vol dans les plans sans gravité ou à gravité subjective, et +1 contre les créatures originaires du plan Astral, du plan élémentaire de l''Air et du plan Éthéré.',
    Condition = 'Arpenteur d''horizon de niveau 6 à 10 (une maîtrise planaire par niveau).'
    WHERE Nom = 'Maîtrise de terrain planaire' COLLATE BINARY;
-- The thaumaturgist.
UPDATE Dons SET "résumé" = 'Un allié d''outreplan qui sert à moitié prix.',
    Explication = 'Dès le niveau 1, quand le thaumaturge lance un sort d''allié d''outreplan (mineur, normal ou suprême), il fait un test de Diplomatie pour convaincre la créature de l''aider à moindre prix : si le test la rend serviable, elle travaille pour la moitié du prix habituel, tant que la tâche n''est pas contraire à sa nature. Cela ne vaut que si la créature partage au moins une composante de son alignement. Il ne peut avoir qu''un tel allié à la fois, mais peut négocier normalement avec d''autres alliés d''outreplan.'
    WHERE Nom = 'Allié amélioré' COLLATE BINARY;
-- A feat of the Player's Handbook that the thaumaturgist's table grants at level 2.
UPDATE Dons SET Explication = 'Chaque créature que le personnage fait apparaître par un sort de convocation gagne un bonus d''altération de +4 en Force et en Constitution pour toute la durée du sort qui l''a convoquée. Le thaumaturge reçoit ce don au niveau 2.'
    WHERE Nom = 'Renforcement des convocations' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Durée doublée pour ses sorts de convocation.',
    Explication = 'Dès le niveau 3, la durée de tous les sorts de la sous-école de la convocation que lance le thaumaturge est doublée, comme par le don Extension de durée, sans que leur niveau change. Cet effet se cumule avec le don Extension de durée, qui, lui, augmente le niveau du sort.'
    WHERE Nom = 'Convocation prolongée' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une convocation ou un appel qui se déclenche sur un événement.',
    Explication = 'Dès le niveau 4, le thaumaturge peut préparer à l''avance un sort de convocation ou d''appel qui se déclenchera sur un événement, comme avec le sort contingence : il lance le sort au préalable, et celui-ci prend effet sur-le-champ quand les conditions fixées sont réunies. Ces conditions doivent être claires, même générales ; trop compliquées, elles risquent de faire échouer le déclenchement. Le sort se déclenche sur ces seules conditions, que le thaumaturge le veuille ou non, mais la plupart des convocations peuvent être congédiées normalement. Il ne peut avoir qu''une convocation conditionnelle active à la fois.'
    WHERE Nom = 'Convocation conditionnelle' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Une créature d''outreplan appelée comme cohorte.',
    Explication = 'Dès le niveau 5, le thaumaturge peut se servir d''un sort d''allié d''outreplan pour appeler une créature qui sera sa cohorte, en payant normalement le coût en PX du sort. La créature le sert loyalement tant qu''il fait avancer une cause qui lui importe. Pour la convaincre, il faut une offrande de 1 000 po par DV de la créature, que l''allié amélioré ne peut pas réduire. La cohorte ne peut pas avoir plus de DV que lui, et son niveau global effectif ne peut dépasser son niveau global - 2. Il n''a qu''une cohorte planaire à la fois, qui remplace celle que lui donnerait le don Prestige, mais il peut toujours passer d''autres accords avec des créatures appelées.'
    WHERE Nom = 'Cohorte planaire' COLLATE BINARY;
-- Two core features that the prestige classes' texts lean on.
UPDATE Dons SET "résumé" = 'Test de niveau + Int pour connaître un fait notable.',
    Explication = 'Le barde peut faire un test spécial de savoir bardique (1d20 + niveau de barde + modificateur d''Intelligence, +2 s''il a au moins 5 degrés en Connaissances (histoire)) pour savoir quelque chose d''utile sur une personne en vue, un objet légendaire ou un lieu remarquable. Le DD va de 10 pour un fait courant à 30 pour un fait très obscur ; ce savoir tenant du hasard, il ne peut ni faire 10 ni faire 20. Un test réussi ne révèle pas les pouvoirs d''un objet magique, tout au plus un indice sur sa fonction. Le barde l''obtient au niveau 1 ; le savoir du gardien du savoir (niveau 2) fonctionne de la même façon, et la fiche additionne leurs niveaux dans la ligne « Savoir bardique ».'
    WHERE Nom = 'Savoir bardique' COLLATE BINARY;
UPDATE Dons SET "résumé" = 'Tir rapide ou Combat à deux armes, sans leurs conditions.',
    Explication = 'Au niveau 2, le rôdeur choisit le style de combat qu''il cultivera : le tir à l''arc ou le combat à deux armes. Au tir à l''arc, il est traité comme s''il avait le don Tir rapide ; au combat à deux armes, comme s''il avait le don Combat à deux armes, même sans en remplir les conditions. Ce choix ne restreint en rien les dons et capacités qu''il peut prendre par ailleurs. Il ne profite de son style qu''en armure légère ou sans armure, et en perd tous les avantages en armure intermédiaire ou lourde. Le style progresse aux niveaux 6 (Science du style de combat) et 11 (Maîtrise du style de combat).'
    WHERE Nom = 'Style de combat' COLLATE BINARY;
