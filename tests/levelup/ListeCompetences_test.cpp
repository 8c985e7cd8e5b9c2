#include "levelup/ListeCompetences.h"

#include "platform/vb/Error.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace levelup;

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A skill with its value for each class: Prêtre, Magicien, Guerrier, Roublard, Humanoïde.
CompetenceRegles competence(const char16_t* nom, int numero, const char* valeurs) {
    CompetenceRegles c;
    c.nom = s(nom);
    c.numero = numero;
    const QStringList v = QString::fromLatin1(valeurs).split(u' ');
    const QStringList classes{s(u"Prêtre"), s(u"Magicien"), s(u"Guerrier"), s(u"Roublard"), s(u"Humanoïde")};
    c.colonnes.emplace_back(s(u"nom"), c.nom);
    for (int k = 0; k < classes.size(); ++k)
        c.colonnes.emplace_back(classes[k], v.value(k));
    return c;
}

const std::vector<CompetenceRegles>& competences() {
    static const std::vector<CompetenceRegles> c{
        competence(u"Bluff", 1, "0 0 0 1 0"),
        competence(u"Connaissances (nature)", 2, "0 0 0 0 0"),
        competence(u"Fouille", 3, "0 0 0 1 0"),
        competence(u"Connaissances (explo souterre)", 4, "0 0 0 0 0"),
        competence(u"Contrôle de forme", 5, "0 0 0 0 0"),
        competence(u"Art de la magie", 6, "1 1 -1 0 0"),
        competence(u"Artisanat 2", 7, "0 0 0 0 0"),
        competence(u"Survie", 8, "0 0 0 0 1"),
        competence(u"Diplomatie", 9, "0 0 0 0 0"),
    };
    return c;
}

struct Cas {
    const char* nom;
    std::function<void(SourcesMarquage&)> prepare;
    int ligne; // index in competences()
    QString libelle;
    uint32_t couleur;
    bool actif = true;
};

SourcesMarquage base(const char16_t* classe) {
    SourcesMarquage src;
    src.classe = s(classe);
    src.niveauDansClasse = 1;
    src.ligneNiveau = 1;
    src.artisanats = {s(u"Forge"), s(u"Orfèvrerie"), QString()};
    return src;
}

std::function<bool(const QString&)> dons(QStringList liste) {
    return [liste](const QString& d) { return liste.contains(d); };
}

} // namespace

TEST(ListeCompetences, MarquageParCas) {
    const std::vector<Cas> cas{
        {"classe seulement, meme avec totem et domaine",
         [](SourcesMarquage& x) {
             x.totem = s(u"Bleu");
             x.domaines = {s(u"Duperie")};
         },
         5, s(u"Art de la magie (classe)"), marque::Classe},
        {"totem puis domaine",
         [](SourcesMarquage& x) {
             x.totem = s(u"Bleu");
             x.domaines = {QString(), s(u"Duperie")};
         },
         0, s(u"Bluff (Totem) (Domaine)"), marque::Classe},
        {"totem d'une autre couleur", [](SourcesMarquage& x) { x.totem = s(u"Or"); }, 0, s(u"Bluff"), 0},
        {"domaine sans pretre",
         [](SourcesMarquage& x) {
             x.classe = s(u"Guerrier");
             x.domaines = {s(u"Duperie")};
         },
         0, s(u"Bluff"), 0},
        {"Connaissance et Faune: une seule etiquette",
         [](SourcesMarquage& x) {
             x.domaines = {s(u"Connaissance"), s(u"Faune")};
         },
         1, s(u"Connaissances (nature) (Domaine)"), marque::Classe},
        {"Faune seule", [](SourcesMarquage& x) { x.domaines = {s(u"Flore")}; }, 1,
         s(u"Connaissances (nature) (Domaine)"), marque::Classe},
        {"Voyage", [](SourcesMarquage& x) { x.domaines = {s(u"Voyage")}; }, 7, s(u"Survie (Domaine)"),
         marque::Classe},
        {"Elfe au niveau 1",
         [](SourcesMarquage& x) {
             x.classe = s(u"Magicien");
             x.aDon = dons({s(u"Magie Généraliste")});
         },
         2, s(u"Fouille (Elfe)"), marque::Classe},
        {"Elfe au niveau 2",
         [](SourcesMarquage& x) {
             x.classe = s(u"Magicien");
             x.niveauDansClasse = 2;
             x.aDon = dons({s(u"Magie Généraliste")});
         },
         2, s(u"Fouille"), marque::Autre},
        {"Nain au niveau 1",
         [](SourcesMarquage& x) {
             x.classe = s(u"Guerrier");
             x.aDon = dons({s(u"Prédilection pour les haches")});
         },
         3, s(u"Connaissances (explo souterre) (Nain)"), marque::Classe},
        {"Nain au niveau 2",
         [](SourcesMarquage& x) {
             x.classe = s(u"Guerrier");
             x.niveauDansClasse = 2;
             x.aDon = dons({s(u"Prédilection pour les haches")});
         },
         3, s(u"Connaissances (explo souterre)"), marque::Autre},
        {"Nain sans le don", [](SourcesMarquage& x) { x.classe = s(u"Guerrier"); }, 3,
         s(u"Connaissances (explo souterre)"), 0},
        {"Enchanteur",
         [](SourcesMarquage& x) {
             x.classe = s(u"Magicien");
             x.aDon = dons({s(u"Compétence sociale")});
         },
         8, s(u"Diplomatie (Enchanteur)"), marque::Classe},
        {"garou", [](SourcesMarquage& x) { x.archetype = s(u"Loup-Garou"); }, 4,
         s(u"Contrôle de forme (garou)"), marque::Classe},
        {"classe stockee plus tard",
         [](SourcesMarquage& x) {
             x.ligneNiveau = 3;
             x.niveauxStockes = {{s(u"Prêtre"), 1}, {s(u"Roublard"), 5}};
         },
         0, s(u"Bluff"), marque::Stockee},
        {"classe stockee avant",
         [](SourcesMarquage& x) {
             x.ligneNiveau = 6;
             x.niveauxStockes = {{s(u"Prêtre"), 1}, {s(u"Roublard"), 5}};
         },
         0, s(u"Bluff"), marque::Autre},
        {"fermee a la classe", [](SourcesMarquage& x) { x.classe = s(u"Guerrier"); }, 5,
         s(u"Art de la magie"), 0, false},
        {"artisanat du personnage", [](SourcesMarquage&) {}, 6, s(u"Orfèvrerie"), 0},
        {"race a un niveau de creature",
         [](SourcesMarquage& x) {
             x.classe = s(u"Humanoïde");
             x.creature = true;
             x.raceCompetence = [](const QString& c) -> std::optional<std::optional<QString>> {
                 if (c == s(u"Bluff")) return std::optional<QString>(s(u"4"));
                 return std::nullopt;
             };
         },
         0, s(u"Bluff (race)"), marque::Classe},
        {"race d'une creature dont le premier niveau est un type",
         [](SourcesMarquage& x) {
             x.premiereCreature = true;
             x.raceCompetence = [](const QString& c) -> std::optional<std::optional<QString>> {
                 if (c == s(u"Bluff")) return std::optional<QString>();
                 return std::nullopt;
             };
         },
         0, s(u"Bluff"), marque::Autre},
    };
    for (const Cas& c : cas) {
        SourcesMarquage src = base(u"Prêtre");
        c.prepare(src);
        const auto lignes = marqueCompetences(competences(), src);
        ASSERT_EQ(lignes.size(), competences().size());
        const Emplacement& e = lignes[size_t(c.ligne)].e;
        EXPECT_EQ(e.libelle, c.libelle) << c.nom;
        EXPECT_EQ(e.couleur, c.couleur) << c.nom;
        EXPECT_EQ(e.actif, c.actif) << c.nom;
        EXPECT_EQ(e.numero, competences()[size_t(c.ligne)].numero) << c.nom;
    }
}

TEST(ListeCompetences, RangsRaciauxSeulementPourLAssistant) {
    SourcesMarquage src = base(u"Humanoïde");
    src.creature = true;
    src.raceCompetence = [](const QString& c) -> std::optional<std::optional<QString>> {
        if (c == s(u"Bluff")) return std::optional<QString>(s(u"4"));
        if (c == s(u"Fouille")) return std::optional<QString>(); // a racial skill without ranks
        return std::nullopt;
    };
    auto lignes = marqueCompetences(competences(), src);
    EXPECT_FALSE(lignes[0].rangsRaciaux);
    src.modeAssistant = true;
    lignes = marqueCompetences(competences(), src);
    EXPECT_EQ(lignes[0].rangsRaciaux, std::optional<QString>(s(u"4")));
    EXPECT_FALSE(lignes[2].rangsRaciaux);
    EXPECT_EQ(lignes[2].e.libelle, s(u"Fouille (race)"));
}

TEST(ListeCompetences, ClasseStockeeSansColonneEstUneErreur) {
    SourcesMarquage src = base(u"Prêtre");
    src.niveauxStockes = {{s(u"Inconnue"), 1}};
    EXPECT_THROW(marqueCompetences(competences(), src), vb::Error);
}
