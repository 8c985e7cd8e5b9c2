#include "levelup/ListeCompetences.h"

#include "levelup/NomsParmi.h"
#include "platform/db/Database.h"
#include "platform/vb/Error.h"
#include "records/InfoPerso.h"
#include "shell/NomsAffiches.h"

#include <QStringList>

namespace levelup {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// The three skills each dragon totem makes class skills.
bool competenceTotem(const QString& totem, const QString& nom) {
    struct Totem {
        const char16_t* couleur;
        std::initializer_list<const char16_t*> competences;
    };
    static const Totem totems[] = {
        {u"Blanc", {u"Déplacement silencieux", u"Natation", u"Discrétion"}},
        {u"Bleu", {u"Bluff", u"Art de la magie", u"Discrétion"}},
        {u"Noir", {u"Déplacement silencieux", u"Natation", u"Discrétion"}},
        {u"Rouge", {u"Estimation", u"Bluff", u"Saut"}},
        {u"Vert", {u"Déplacement silencieux", u"Bluff", u"Discrétion"}},
        {u"Airain", {u"Bluff", u"Renseignements", u"Survie"}},
        {u"Argent", {u"Bluff", u"Déguisement", u"Saut"}},
        {u"Bronze", {u"Déguisement", u"Natation", u"Survie"}},
        {u"Cuivre", {u"Bluff", u"Discrétion", u"Saut"}},
        {u"Or", {u"Déguisement", u"Premiers secours", u"Natation"}},
    };
    for (const Totem& t : totems)
        if (totem == s(t.couleur)) return parmi(nom, t.competences);
    return false;
}

} // namespace

bool CompetenceRegles::aColonne(const QString& classe) const {
    for (const auto& [c, v] : colonnes)
        if (c.compare(classe, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString CompetenceRegles::valeur(const QString& classe) const {
    for (const auto& [c, v] : colonnes)
        if (c.compare(classe, Qt::CaseInsensitive) == 0) return v;
    vb::raise(db::err::ItemNotFound, s(u"Élément non trouvé dans cette collection."));
}

std::vector<LigneCompetence> marqueCompetences(const std::vector<CompetenceRegles>& competences,
                                               const SourcesMarquage& src) {
    const bool domaines = src.classe == s(u"Prêtre") || src.classe == s(u"Prêtre cloîtré");
    auto domaine = [&](const char16_t* nom) {
        for (const QString& d : src.domaines)
            if (d == s(nom)) return true;
        return false;
    };
    const bool pretreDomaine = domaines && (domaine(u"Connaissance") || domaine(u"Duperie") ||
                                            domaine(u"Faune") || domaine(u"Flore") || domaine(u"Voyage"));
    auto aDon = [&](const char16_t* nom) { return src.aDon && src.aDon(s(nom)); };
    const bool elfe = src.classe == s(u"Magicien") && aDon(u"Magie Généraliste");
    const bool nain = src.classe == s(u"Guerrier") && aDon(u"Prédilection pour les haches");
    const bool enchanteur = src.classe == s(u"Magicien") && aDon(u"Compétence sociale");
    const bool garou = src.archetype.contains(s(u"garou"), Qt::CaseInsensitive);

    std::vector<LigneCompetence> lignes;
    for (const CompetenceRegles& c : competences) {
        LigneCompetence l;
        Emplacement& e = l.e;
        e.numero = c.numero;
        e.libelle = c.affiche.isEmpty() ? c.nom : c.affiche;
        for (int k = 1; k <= 3; ++k)
            if (c.nom == s(u"Artisanat ") + QString::number(k))
                e.libelle = records::NomEmplacement(src.artisanats[k - 1], s(u"Artisanat"));
        for (int k = 1; k <= 4; ++k)
            if (c.nom == s(u"Profession ") + QString::number(k))
                e.libelle = records::NomEmplacement(src.professions[k - 1], s(u"Profession"));
        const QString valeur = c.valeur(src.classe);
        auto source = [&](const char16_t* tag, uint32_t couleur = marque::Classe) {
            e.couleur = couleur;
            if (tag) e.libelle += s(tag);
        };
        if (valeur == s(u"-1")) {
            e.actif = false;
        } else if (valeur == s(u"1")) {
            source(u" (classe)");
        } else if (valeur == s(u"0")) {
            if (!src.totem.isEmpty() && competenceTotem(src.totem, c.nom)) source(u" (Totem)");
            if (src.creature && src.raceCompetence)
                if (const auto rang = src.raceCompetence(c.nom)) {
                    source(u" (race)");
                    if (*rang && src.modeAssistant) l.rangsRaciaux = **rang;
                }
            if (pretreDomaine) {
                if (domaine(u"Connaissance") && c.nom.contains(s(u"Connaissance"), Qt::CaseInsensitive))
                    source(u" (Domaine)");
                if (domaine(u"Duperie") && parmi(c.nom, {u"Bluff", u"Déguisement", u"Discrétion"}))
                    source(u" (Domaine)");
                // The label as built so far: a first domain tag keeps a second one off.
                if ((domaine(u"Faune") || domaine(u"Flore")) && e.libelle == s(u"Connaissances (nature)"))
                    source(u" (Domaine)");
                if (domaine(u"Voyage") && c.nom == s(u"Survie")) source(u" (Domaine)");
            }
            if (elfe && c.nom == s(u"Fouille")) {
                if (src.niveauDansClasse == 1)
                    source(u" (Elfe)");
                else
                    source(nullptr, marque::Autre);
            }
            if (nain && c.nom == s(u"Connaissances (explo souterre)")) {
                if (src.niveauDansClasse == 1)
                    source(u" (Nain)");
                else
                    source(nullptr, marque::Autre);
            }
            if (enchanteur &&
                parmi(c.nom, {u"Bluff", u"Diplomatie", u"Intimidation", u"Psychologie", u"Renseignements"}))
                source(u" (Enchanteur)");
            if (garou && c.nom == s(u"Contrôle de forme")) source(u" (garou)");
            if (e.couleur != marque::Classe) {
                for (const auto& [classe, niv] : src.niveauxStockes) {
                    if (c.valeur(classe) != s(u"1")) continue;
                    if (niv <= src.ligneNiveau) {
                        e.couleur = marque::Autre;
                        break;
                    }
                    e.couleur = marque::Stockee;
                }
                if (src.premiereCreature && src.raceCompetence && src.raceCompetence(c.nom))
                    e.couleur = marque::Autre;
            }
        }
        lignes.push_back(l);
    }
    return lignes;
}

std::vector<CompetenceRegles> lisCompetences(db::Database& BaseRegles) {
    std::vector<CompetenceRegles> res;
    const ui::LibellesPartages libelles = shell::LibellesCompetences(BaseRegles);
    auto rs = BaseRegles.openRecordset(s(u"select * from Competence order by nom"));
    while (!rs->eof()) {
        CompetenceRegles c;
        c.nom = rs->field(s(u"NOM")).textOr();
        c.numero = int(rs->field(s(u"n°")).valueOr());
        c.affiche = libelles->libelle(c.nom).value_or(QString());
        for (int i = 0; i < rs->fieldCount(); ++i)
            c.colonnes.emplace_back(rs->fieldName(i), rs->field(i).textOr());
        res.push_back(std::move(c));
        rs->moveNext();
    }
    rs->close();
    return res;
}

std::vector<std::pair<QString, int>> niveauxStockes(db::Database& BasePerso, const QString& nom) {
    std::vector<std::pair<QString, int>> res;
    auto rs =
        BasePerso.openRecordset(s(u"select * from PersonnageProgression where nom=?"), {vb::Variant(nom)});
    while (!rs->eof()) {
        res.emplace_back(rs->field(s(u"Classe")).textOr(), int(rs->field(s(u"niv")).valueOr()));
        rs->moveNext();
    }
    rs->close();
    return res;
}

} // namespace levelup
