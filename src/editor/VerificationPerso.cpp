// The save's checks, in order: the identity fields, the character's name against the others, the level
// history with its classes and level sequences, then every value against its column. They read the window
// and build the plan of what the save writes; nothing is written here.
#include "editor/DeVie.h"
#include "editor/Enregistrement.h"
#include "editor/ValeurColonne.h"
#include "editor/frmGestPerso.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "shell/Application.h"

#include <cmath>
#include <optional>

namespace editor {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

bool memeTexte(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The list's own spelling of a text, case ignored.
std::optional<QString> entreeListe(const ui::ComboBox& liste, const QString& texte) {
    for (int i = 0; i < liste.ListCount(); ++i)
        if (memeTexte(liste.List(i), texte)) return liste.List(i);
    return std::nullopt;
}

vb::Variant texteOuNull(const QString& t) {
    return t.trimmed().isEmpty() ? vb::Variant::null() : vb::Variant(t);
}
vb::Variant nombreOu(const QString& t, const vb::Variant& sinon) {
    return vb::isNumericLocale(t) ? vb::Variant(t) : sinon;
}
// An unset profession or craft is stored under the column's own name, which the loader reads back as empty.
vb::Variant caseOuNom(const QString& t, const QString& colonne) {
    return t.trimmed().isEmpty() ? vb::Variant(colonne) : vb::Variant(t);
}

// A class of the class list: its rules spelling, its name as first written in the grid, its highest level.
struct EntreeClasse {
    QString classe, ecrite; // the key, and the name the user reads
    int16_t niveau;
};
// What the level-sequence check needs of a level row.
struct LigneNiveau {
    QString classe, maitre;
    double valeur;
    int16_t niveau;
};

Origine sur(ui::Control* c) {
    return Origine{c, -1, -1, QString()};
}

QString libelleNiveau(const ui::Grille& g, int r, int c) {
    const QString niveau = s(u" du niveau ") + QString::number(r);
    if (c <= 8) return s(u"La colonne '") + g.TextMatrix(0, c).trimmed() + s(u"'") + niveau;
    if (c == 10) return s(u"Les compétences") + niveau;
    if (c >= 11 && c <= 20) return s(u"Le don ") + QString::number(c - 10) + niveau;
    if (c >= 21 && c <= 30) return s(u"Le choix du don ") + QString::number(c - 20) + niveau;
    return s(u"Le modificateur d'intelligence") + niveau;
}

} // namespace

bool frmGestPerso::refuse(const QString& message, const Origine& origine, const QString& titre) {
    app_.dialogues().MsgBox(message, ui::mb::OKOnly | ui::mb::Exclamation,
                            titre.isEmpty() ? Caption() : titre);
    auto* grille = dynamic_cast<ui::Grille*>(origine.controle);
    if (grille && origine.ligne >= 1) {
        grille->setCol(origine.colonne);
        grille->setRow(origine.ligne);
        grille->SetFocus();
        // A hidden cell cannot be edited: the row is shown instead.
        if (!grille->ColHidden(origine.colonne)) grille->EditCell();
    } else if (origine.controle) {
        origine.controle->SetFocus();
    }
    return false;
}

bool frmGestPerso::verifiePerso(PlanEnregistrement& plan) {
    db::Database& regles = *app_.BaseRegles;
    db::Database& perso = *app_.BasePerso;
    const QString nom = fldstrnom.Text();
    auto cellule = [](ui::Grille& g, int r, int c) { return Origine{&g, r, c, QString()}; };

    if (nom.trimmed().isEmpty()) return refuse(s(u"Saisie d'un nom valide"), sur(&fldstrnom));
    // Another character's name, as the database compares names (case ignored): saving would overwrite it.
    {
        auto rs = perso.openRecordset(s(u"select Nom from Personnage where Nom = ?"), {vb::Variant(nom)});
        const std::optional<QString> stocke =
            rs->eof() ? std::nullopt : std::optional<QString>(rs->field(0).textOr());
        rs->close();
        if (stocke && (nomCharge_.isEmpty() || db::jetCompare(*stocke, nomCharge_) != 0))
            return refuse(s(u"Impossible d'enregistrer vu que ce nom de personnage existe déjà"),
                          sur(&fldstrnom));
    }

    const std::optional<QString> race = entreeListe(CmbRace, CmbRace.Text());
    if (!race) return refuse(s(u"Saisie d'une race existante au sein de la liste prédefinie"), sur(&CmbRace));

    const std::pair<ui::TextBox*, const char16_t*> nombres[] = {
        {&fldnBeaute, u"La beauté doit être entrée en tant que valeur numérique"},
        {&fldnPoids, u"Le poids doit être entrée en tant que valeur numérique"},
        {&fldnTaille, u"La taille doit être entrée en tant que valeur numérique"},
        {&fldnAge, u"L'age doit être entrée en tant que valeur numérique"},
        {&fldnMalusXP, u"Le Malux XP doit être entrée en tant que valeur numérique"},
        {&fldnTotalPo, u"Le nombre de Po doit être entrée en tant que valeur numérique"},
        {&fldnTotalXP, u"Le nombre de points d'expérience doit être entrée en tant que valeur numérique"}};
    for (const auto& [champ, message] : nombres)
        if (!champ->Text().isEmpty() && !vb::isNumericLocale(champ->Text()))
            return refuse(s(message), sur(champ), Name());

    std::optional<QString> ecole;
    if (const QString texte = CmbEcoleSpecialisation.Text().trimmed(); !texte.isEmpty()) {
        ecole = entreeListe(CmbEcoleSpecialisation, texte);
        if (!ecole)
            return refuse(s(u"Saisie d'un specialisation d'école obligatoire au sein de la liste"),
                          sur(&CmbEcoleSpecialisation));
    }

    // ---- level rows
    ui::Grille& g = vsHistoPerso;
    const QString archetype = Cmbarchetype.Text();
    std::vector<LigneNiveau> lignes;
    std::vector<EntreeClasse> classes;
    for (int r = 1; r < g.Rows(); ++r) {
        const QString texteNiveau = g.TextMatrix(r, 0);
        const double valeur = vb::writtenNumber(texteNiveau);
        if (valeur < 1) return refuse(s(u"Saisie d'un niveau supérieur à zero"), cellule(g, r, 0));
        // The level keys the stored row: a whole 16-bit number, not "2.5" or "2x".
        const double exact = vb::isNumericLocale(texteNiveau) ? vb::toNumberLocale(texteNiveau) : 0;
        if (exact < 1 || exact > 32767 || std::floor(exact) != exact)
            return refuse(s(u"Saisie d'un niveau entier supérieur à zero"), cellule(g, r, 0));
        const int16_t niveau = int16_t(exact);

        records::InfoClasse info;
        const std::optional<int16_t> de = DeVieNiveau(regles, g.TextMatrix(r, 1), niveau, archetype, &info);
        if (!de) return refuse(s(u"Saisie d'une classe existante obligatoire"), cellule(g, r, 1));
        const double pv = vb::writtenNumber(g.TextMatrix(r, 2));
        if (pv < 1 || pv > *de)
            return refuse(s(u"Saisie d'un nombre de point de vie compris entre 1 et ") + QString::number(*de),
                          cellule(g, r, 2));
        if (r == 1)
            for (int c = 3; c <= 8; ++c) {
                const double x = vb::writtenNumber(g.TextMatrix(r, c));
                if (x < 1 || x > 30)
                    return refuse(s(u"Pour le premier niveau les caracteristiques doivent être comprise "
                                    u"entre 1 et 30 "),
                                  cellule(g, r, c));
            }
        // Two rows of one class level would be stored as one: a level would be lost.
        for (const LigneNiveau& l : lignes)
            if (memeTexte(l.classe, info.Classe) && l.niveau == niveau)
                return refuse(s(u"Le niveau ") + QString::number(niveau) + s(u" de la classe '") +
                                  ui::affiche(g.ColLibelles(1), info.Classe) +
                                  s(u"' figure deux fois dans l'historique"),
                              cellule(g, r, 0));

        auto entree = std::find_if(classes.begin(), classes.end(),
                                   [&](const EntreeClasse& e) { return memeTexte(e.classe, info.Classe); });
        if (entree == classes.end())
            classes.push_back({info.Classe, g.TexteAffiche(r, 1), niveau});
        else if (valeur > entree->niveau)
            entree->niveau = niveau;
        // A class without a master class runs its own sequence of levels.
        const QString maitre = info.ClasseMaitre.trimmed().isEmpty() ? info.Classe : info.ClasseMaitre;
        lignes.push_back({info.Classe, maitre, valeur, niveau});
    }
    if (classes.empty())
        return refuse(s(u"Veuillez au moins inserer une classe et un niveau dans la liste "),
                      sur(&vsHistoPerso));
    if (classes.size() > 8) return refuse(s(u"Ce personnage comprend plus de 8 classes"), sur(&vsHistoPerso));
    for (const EntreeClasse& e : classes) {
        const auto premiere = std::find_if(lignes.begin(), lignes.end(), [&](const LigneNiveau& l) {
            return memeTexte(l.classe, e.classe);
        });
        for (int n = 1; n <= e.niveau; ++n) {
            const bool trouve = std::any_of(lignes.begin(), lignes.end(), [&](const LigneNiveau& l) {
                return memeTexte(l.maitre, premiere->maitre) && l.valeur == n;
            });
            if (!trouve)
                return refuse(s(u"Il manque le niveau numero ") + QString::number(n) +
                                  s(u" pour la classe de '") + e.ecrite + s(u"'"),
                              sur(&vsHistoPerso));
        }
    }

    // ---- the plan: what each column receives, and from where
    plan = PlanEnregistrement{};
    plan.nom = nom;
    LigneEcrite& p = plan.personnage;
    auto champ = [&](const QString& colonne, const vb::Variant& v, ui::Control& c, const char16_t* libelle) {
        p.push_back({colonne, v, Origine{&c, -1, -1, s(libelle)}});
    };
    champ(s(u"Nom"), vb::Variant(nom), fldstrnom, u"Le nom");
    champ(s(u"RACE"), vb::Variant(*race), CmbRace, u"La race");
    for (int k = 0; k < 8; ++k) {
        const bool pris = k < int(classes.size());
        const QString n = QString::number(k + 1);
        const Origine o{&vsHistoPerso, -1, -1, s(u"La classe ") + n};
        p.push_back({s(u"Classe_") + n, pris ? vb::Variant(classes[k].classe) : vb::Variant::null(), o});
        p.push_back({s(u"Niv_") + n, pris ? vb::Variant(classes[k].niveau) : vb::Variant::null(), o});
    }
    champ(s(u"Archetype"), texteOuNull(Cmbarchetype.Text()), Cmbarchetype, u"L'archétype");
    champ(s(u"Profil"), texteOuNull(fldstrprofil.Text()), fldstrprofil, u"Le profil");
    champ(s(u"Titre"), texteOuNull(fldstrtitre.Text()), fldstrtitre, u"Le titre");
    champ(s(u"Dieu"), texteOuNull(fldstrdieu.Text()), fldstrdieu, u"Le dieu");
    champ(s(u"Alignement"), texteOuNull(CmbAlignement.Text()), CmbAlignement, u"L'alignement");
    champ(s(u"Beaute"), nombreOu(fldnBeaute.Text(), vb::Variant::null()), fldnBeaute, u"La beauté");
    champ(s(u"Cheveux"), texteOuNull(fldstrcheveux.Text()), fldstrcheveux, u"Les cheveux");
    champ(s(u"Yeux"), texteOuNull(fldstryeux.Text()), fldstryeux, u"Les yeux");
    champ(s(u"Sexe"), texteOuNull(fldstrSexe.Text()), fldstrSexe, u"Le sexe");
    champ(s(u"poids"), nombreOu(fldnPoids.Text(), vb::Variant::null()), fldnPoids, u"Le poids");
    champ(s(u"taille"), nombreOu(fldnTaille.Text(), vb::Variant::null()), fldnTaille, u"La taille");
    champ(s(u"Date"), texteOuNull(flddate.Text()), flddate, u"La date");
    champ(s(u"Age"), nombreOu(fldnAge.Text(), vb::Variant::null()), fldnAge, u"L'age");
    champ(s(u"MalusXP"), nombreOu(fldnMalusXP.Text(), vb::Variant::null()), fldnMalusXP, u"Le Malus XP");
    champ(s(u"EcoleSpecialisation"), ecole ? vb::Variant(*ecole) : vb::Variant::null(),
          CmbEcoleSpecialisation, u"L'école de spécialisation");
    champ(s(u"LangueConnue"), texteOuNull(fldstrLangueConnue.Text()), fldstrLangueConnue, u"Les langues");
    champ(s(u"Alphabet"), texteOuNull(fldstrAlphabet.Text()), fldstrAlphabet, u"Les alphabets");
    auto tableau = [&](const QString& prefixe, const ui::ControlArray<ui::ComboBox>& a,
                       const QString& libelle, bool nomDeCase) {
        int i = 0;
        for (ui::ComboBox* cb : a) {
            const QString colonne = prefixe + QString::number(++i);
            p.push_back({colonne, nomDeCase ? caseOuNom(cb->Text(), colonne) : texteOuNull(cb->Text()),
                         Origine{cb, -1, -1, libelle + QString::number(i)}});
        }
    };
    tableau(s(u"Domaine_"), cmbDomaine, s(u"Le domaine "), false);
    tableau(s(u"Ecole_interdite_"), CmbEcole_interdite, s(u"L'école interdite "), false);
    champ(s(u"TotalPo"), nombreOu(fldnTotalPo.Text(), vb::Variant(int16_t(0))), fldnTotalPo,
          u"Le nombre de Po");
    champ(s(u"TotalXP"), nombreOu(fldnTotalXP.Text(), vb::Variant(int16_t(0))), fldnTotalXP,
          u"Le nombre de points d'expérience");
    tableau(s(u"Profession_"), CmbProfession, s(u"La profession "), true);
    tableau(s(u"Artisanat_"), CmbArtisanat, s(u"L'artisanat "), true);
    tableau(s(u"EnergieElu_"), CmbElu, s(u"L'énergie d'élu divin "), false);
    tableau(s(u"EnergieSorcier_"), CmbSorcier, s(u"L'énergie de sorcier "), false);
    champ(s(u"DragonTotem"), texteOuNull(CmbDragonTotem.Text()), CmbDragonTotem, u"Le totem draconique");
    champ(s(u"ElementWujen"), texteOuNull(CmbWujen.Text()), CmbWujen, u"L'élément du wujen");
    champ(s(u"ElementShugenja"), texteOuNull(CmbShugenja(0).Text()), CmbShugenja(0),
          u"L'élément du shugenja");
    champ(s(u"OrdreShugenja"), texteOuNull(CmbShugenja(1).Text()), CmbShugenja(1), u"L'ordre du shugenja");

    const vb::Variant cle(nom);
    for (int r = 1; r < g.Rows(); ++r) {
        NiveauEcrit n;
        n.classe = vb::Variant(lignes[std::size_t(r - 1)].classe);
        n.niveau = vb::Variant(lignes[std::size_t(r - 1)].niveau);
        auto cel = [&](int c) { return Origine{&g, r, c, libelleNiveau(g, r, c)}; };
        const Origine ligne{&g, r, 0, libelleNiveau(g, r, 0)};
        n.progression = {{s(u"nom"), cle, ligne},
                         {s(u"Niveau"), n.niveau, cel(0)},
                         {s(u"Classe"), n.classe, cel(1)},
                         {s(u"PV"), vb::Variant(g.TextMatrix(r, 2)), cel(2)}};
        const char16_t* caracs[] = {u"For", u"Dex", u"Con", u"Int", u"Sag", u"Cha"};
        for (int c = 3; c <= 8; ++c) {
            const QString t = g.TextMatrix(r, c);
            n.progression.push_back(
                {s(caracs[c - 3]), vb::writtenNumber(t) == 0 ? vb::Variant::null() : vb::Variant(t), cel(c)});
        }
        n.progression.push_back({s(u"Competence"), vb::Variant(g.TextMatrix(r, 10)), cel(10)});
        const QString modif = g.TextMatrix(r, 31);
        n.progression.push_back({s(u"modifInt"),
                                 vb::writtenNumber(modif) > 0 ? vb::Variant(modif) : vb::Variant::null(),
                                 cel(31)});
        n.progression.push_back({s(u"niv"), vb::Variant(int16_t(r)), ligne});
        for (int k = 0; k < 10; ++k) {
            const QString don = g.TextMatrix(r, 11 + k);
            if (don.isEmpty()) continue;
            const QString choix = g.TextMatrix(r, 21 + k);
            n.dons.push_back(
                {{s(u"Nom"), cle, ligne},
                 {s(u"Niveau"), n.niveau, cel(0)},
                 {s(u"Classe"), n.classe, cel(1)},
                 {s(u"dons"), vb::Variant(don), cel(11 + k)},
                 {s(u"Libelle"), choix.isEmpty() ? vb::Variant::null() : vb::Variant(choix), cel(21 + k)},
                 {s(u"niv"), vb::Variant(int16_t(r)), ligne}});
        }
        plan.niveaux.push_back(std::move(n));
    }

    ui::Grille& e = vsEquip;
    for (int r = 1; r < e.Rows(); ++r) {
        if (e.TextMatrix(r, 0).trimmed().isEmpty()) continue;
        auto cel = [&](int c) {
            return Origine{&e, r, c,
                           s(u"La colonne '") + e.TextMatrix(0, c).trimmed() +
                               s(u"' de l'objet de la ligne ") + QString::number(r)};
        };
        plan.equipement.push_back(
            {{s(u"NomObjet"), vb::Variant(e.TextMatrix(r, 0)), cel(0)},
             {s(u"Type"), texteOuNull(e.TextMatrix(r, 1)), cel(1)},
             {s(u"personnage"), cle, cel(0)},
             {s(u"Place"), nombreOu(e.TextMatrix(r, 2), vb::Variant::null()), cel(2)},
             {s(u"Pos"), vb::Variant(int16_t(r)), cel(0)},
             {s(u"CHARGE"), nombreOu(e.TextMatrix(r, 3), vb::Variant::null()), cel(3)},
             {s(u"Multiple"), nombreOu(e.TextMatrix(r, 5), vb::Variant::null()), cel(5)},
             {s(u"surpersonnage"), vb::Variant(e.TextMatrix(r, 4) == s(u"Oui")), cel(4)}});
    }

    // ---- every value against its column, so that the write cannot stop half-way
    auto verifie = [&](const QString& table, const std::vector<const LigneEcrite*>& lignesTable) {
        const std::vector<db::FieldDef> champs = perso.fields(table);
        for (const LigneEcrite* l : lignesTable)
            for (const ValeurEcrite& v : *l) {
                const auto def = std::find_if(champs.begin(), champs.end(), [&](const db::FieldDef& f) {
                    return memeTexte(f.name, v.colonne);
                });
                // A missing column fails the write itself, which then changes nothing.
                if (def == champs.end()) continue;
                // The character's age, height and weight are refused as the creation wizard refuses them:
                // their range lies within their column's, so the column's own is never the one stated.
                std::optional<QString> raison;
                const auto bornes = BornesEntieres(*def);
                const QString texte = v.valeur.isNull() ? QString() : v.valeur.toText();
                if (bornes && memeTexte(table, s(u"Personnage")) && vb::isNumericLocale(texte))
                    raison = RefusPhysique(v.colonne, bornes->second, vb::toNumberLocale(texte));
                if (!raison) raison = RefusColonne(*def, v.valeur);
                if (raison) return refuse(v.origine.libelle + QLatin1Char(' ') + *raison, v.origine);
            }
        return true;
    };
    std::vector<const LigneEcrite*> progression, dons, equipement;
    for (const NiveauEcrit& n : plan.niveaux) {
        progression.push_back(&n.progression);
        for (const LigneEcrite& d : n.dons)
            dons.push_back(&d);
    }
    for (const LigneEcrite& l : plan.equipement)
        equipement.push_back(&l);
    return verifie(s(u"Personnage"), {&plan.personnage}) &&
           verifie(s(u"PersonnageProgression"), progression) && verifie(s(u"PersonnageDons"), dons) &&
           verifie(s(u"Equipement"), equipement);
}

} // namespace editor
