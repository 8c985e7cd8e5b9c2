#include "wizard/CaracteristiquesAssistant.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "records/LectureChamps.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace wizard {

namespace {

const char* const nomsCarac[6] = {"Force",        "Dextérité", "Constitution",
                                  "Intelligence", "Sagesse",   "Charisme"};
const char* const colonnesCarac[6] = {"For", "Dex", "Con", "Int", "Sag", "Cha"};

QString nomCarac(int c) {
    return QString::fromUtf8(nomsCarac[c]);
}

// The wizard's form may already declare a control of the page: then the page works on that one.
template <class T> T& controle(ui::Formulaire& f, const QString& nom, int index = -1) {
    if (ui::Control* c = f.controle(nom, index)) {
        if (T* t = dynamic_cast<T*>(c)) return *t;
        vb::raise(vb::err::TypeMismatch);
    }
    return f.ajoute<T>(nom, index);
}

template <class T> ui::ControlArray<T> tableau(ui::Formulaire& f, const QString& nom, int nombre) {
    ui::ControlArray<T> a;
    for (int i = 0; i < nombre; ++i)
        a.ajoute(&controle<T>(f, nom, i));
    return a;
}

QString nombre(double x) {
    return vb::numberToText(x);
}

// A whole score kept within the 16-bit range the scores are stored in, so that a huge typed number is
// refused by the page's check instead of overflowing; "14,5" rounds as "14.5" does.
int scoreNormalise(const QString& texte) {
    const double v = std::max(0.0, NombreCaracteristiques(texte));
    return v >= 32767.0 ? 32767 : vb::roundToInteger(v);
}

} // namespace

const QString CaracteristiquesAssistant::texteScoreBase = QStringLiteral(
    "Les caractéristiques aident à définir votre personnage et affectent la plupart de ses actions.");

double NombreCaracteristiques(const QString& texte) {
    const auto v = vb::typedNumber(texte);
    return v ? *v : vb::leadingNumber(texte);
}

int32_t PointCarac(int32_t score) {
    switch (score) {
    case 15:
        return 8;
    case 16:
        return 10;
    case 17:
        return 13;
    case 18:
        return 16;
    case 19:
        return 20;
    case 20:
        return 24;
    default:
        return score - 8;
    }
}

int16_t QuatreDesSix(vb::RandomSource& rnd) {
    int somme = 0, plusPetit = 7;
    for (int i = 0; i < 4; ++i) {
        const int de = int(vb::intFloor(rnd.next() * 6)) + 1;
        somme += de;
        plusPetit = std::min(plusPetit, de);
    }
    return int16_t(somme - plusPetit);
}

QString CaracteristiquesAssistant::texteMethode(int index) {
    switch (index) {
    case 0:
        return QStringLiteral(
            "Un tirage aléatoire avec, pour chaque caractéristique, 4d6 et on fait la somme des "
            "trois meilleurs.");
    case 1:
        return QStringLiteral(
            "Le tirage standart.\r\n"
            "Les monstres disposent de valeurs de caractéristique moyennes (ou standard) : un 10 "
            "ou un 11 pour chacune.\r\n"
            "Tirage simple.\r\n"
            "Le tirage simple produit les valeurs de caractéristique suivantes : 13, 12, 11, 10, 9 "
            "et 8. Cette méthode ne produit pas nécessairement des monstres supérieurs à la "
            "normale, mais elle en fait des individus à part entière, dotés de forces et de "
            "faiblesses si on les compare à des membres typiques de leur espèce. Ce tirage "
            "convient tout particulièrement aux monstres qui bénéficient de niveaux de classe de "
            "PNJ.");
    case 2:
        return QStringLiteral(
            "Le tirage d'élite produit les valeurs de caractéristique suivantes : 15, 14, 13, 12, "
            "10 et 8. Même si le monstre présente un petit point faible par rapport à un membre "
            "type de son espèce, il lui reste supérieur. Ce tirage convient tout particulièrement "
            "aux monstres qui bénéficient de niveaux de classe de PJ.");
    case 3:
        return QStringLiteral("Un tirage pour faire des personnages avec des quêtes très dangeureuses.");
    case 4:
        return QStringLiteral(
            "Un tirage pour faire des personnages avec des quêtes épiques (ou sur la TdRO).");
    default:
        return {};
    }
}

CaracteristiquesAssistant::CaracteristiquesAssistant(ui::Formulaire& f, shell::Application& app,
                                                     const ui::ComboBox& CmbRace,
                                                     const ui::ComboBox& CmbArchetype, bool relieEvenements)
    : fldnFor(tableau<ui::TextBox>(f, QStringLiteral("fldnFor"), 3)),
      fldnDex(tableau<ui::TextBox>(f, QStringLiteral("fldnDex"), 3)),
      fldnCon(tableau<ui::TextBox>(f, QStringLiteral("fldnCon"), 3)),
      fldnInt(tableau<ui::TextBox>(f, QStringLiteral("fldnInt"), 3)),
      fldnSag(tableau<ui::TextBox>(f, QStringLiteral("fldnSag"), 3)),
      fldnCha(tableau<ui::TextBox>(f, QStringLiteral("fldnCha"), 3)),
      fldnPoints(tableau<ui::TextBox>(f, QStringLiteral("fldnPoints"), 3)),
      NombrePoints(tableau<ui::OptionButton>(f, QStringLiteral("NombrePoints"), 5)),
      ModeManuel(controle<ui::CheckBox>(f, QStringLiteral("ModeManuel"))),
      SpinComp(tableau<ui::ScrollBar>(f, QStringLiteral("SpinComp"), 6)),
      Carac(tableau<ui::Label>(f, QStringLiteral("Carac"), 9)),
      fldstrDescriptionCarac(controle<ui::TextBox>(f, QStringLiteral("fldstrDescriptionCarac"))),
      TotalPoints(controle<ui::Label>(f, QStringLiteral("TotalPoints"))),
      Label2(controle<ui::Label>(f, QStringLiteral("Label2"))),
      Reste(controle<ui::Label>(f, QStringLiteral("Reste"))), app_(app), CmbRace_(CmbRace),
      CmbArchetype_(CmbArchetype), caracs_{&fldnFor, &fldnDex, &fldnCon, &fldnInt, &fldnSag, &fldnCha} {
    // The state of a newly opened window, set before the events are connected so that it shows nothing.
    for (int c = 0; c < 6; ++c) {
        score(c, 0).setText(QStringLiteral("8"));
        for (int e = 1; e < 3; ++e) {
            score(c, e).setText(QString());
            score(c, e).setLocked(true);
        }
        SpinComp(c).setMin(-32767);
        SpinComp(c).setMax(32767);
        SpinComp(c).setValue(0);
        SpinComp(c).Tag.clear();
        Carac(c).setCaption(nomCarac(c));
    }
    Carac(6).setCaption(QStringLiteral("Score de base"));
    Carac(7).setCaption(QStringLiteral("Score modifié"));
    Carac(8).setCaption(QStringLiteral("Modificateur"));
    for (int i = 0; i < 3; ++i) {
        fldnPoints(i).setText(i == 1 ? QStringLiteral("32") : QString());
        fldnPoints(i).setLocked(true);
    }
    fldnPoints(2).setForeColor(ui::couleur::Rouge);
    const char* const methodes[5] = {"&4D6", "&Monstre", "&Elite", "&PJ", "Epique"};
    for (int i = 0; i < 5; ++i) {
        NombrePoints(i).setCaption(QString::fromUtf8(methodes[i]));
        NombrePoints(i).setValue(false);
    }
    ModeManuel.setCaption(QStringLiteral("Mode manuel"));
    ModeManuel.setValue(0);
    fldstrDescriptionCarac.MultiLine = true;
    fldstrDescriptionCarac.setText(QString());
    TotalPoints.setCaption(QStringLiteral("Total points"));
    Label2.setCaption(QStringLiteral("Sur"));
    Reste.setCaption(QStringLiteral("Reste"));
    if (relieEvenements) relie();
}

void CaracteristiquesAssistant::relie() {
    for (int c = 0; c < 6; ++c) {
        for (int e = 0; e < 3; ++e)
            score(c, e).Change.connect([this, c, e] {
                evenement(QStringLiteral("fldn") + QString::fromUtf8(colonnesCarac[c]) +
                              QStringLiteral("_Change"),
                          [this, c, e] {
                              fldnCarac_Change(c);
                              if (e == 0) BaseSaisie(c);
                          });
            });
        SpinComp(c).Change.connect(
            [this, c] { evenement(QStringLiteral("SpinComp_Change"), [this, c] { SpinComp_Change(c); }); });
    }
    for (int i = 0; i < 9; ++i)
        Carac(i).Click.connect(
            [this, i] { evenement(QStringLiteral("Carac_Click"), [this, i] { Carac_Click(i); }); });
    for (int i = 0; i < 3; ++i)
        fldnPoints(i).Change.connect([this, i] {
            evenement(QStringLiteral("fldnPoints_Change"), [this, i] { fldnPoints_Change(i); });
        });
    for (int i = 0; i < 5; ++i)
        NombrePoints(i).Click.connect([this, i] {
            evenement(QStringLiteral("NombrePoints_Click"), [this, i] { NombrePoints_Click(i); });
        });
    ModeManuel.Click.connect(
        [this] { evenement(QStringLiteral("ModeManuel_Click"), [this] { ModeManuel_Click(); }); });
}

ui::TextBox& CaracteristiquesAssistant::score(int carac, int element) const {
    return (*caracs_.at(carac))(element);
}

int CaracteristiquesAssistant::base(int carac) const {
    return int(vb::leadingNumber(score(carac, 0).Text()));
}

void CaracteristiquesAssistant::evenement(const QString& procedure, const std::function<void()>& corps) {
    ++profondeur_;
    struct Sortie {
        int& p;
        ~Sortie() { --p; }
    } sortie{profondeur_};
    if (profondeur_ > 1)
        corps();
    else
        shell::rapporteErreurs(app_, procedure, QStringLiteral("frmAssistant"), corps);
}

void CaracteristiquesAssistant::ValideCarac() {
    for (int c = 0; c < 6; ++c)
        score(c, 0).setText(QString::number(scoreNormalise(score(c, 0).Text())));
    fldnPoints(1).setText(nombre(NombreCaracteristiques(fldnPoints(1).Text())));
}

db::Database& CaracteristiquesAssistant::regles() {
    // No rules database open: an error of the event, reported as any other.
    if (!app_.BaseRegles) vb::raise(vb::err::ObjectRequired);
    return *app_.BaseRegles;
}

std::array<int, 6> CaracteristiquesAssistant::ajustements() {
    std::array<int, 6> a{};
    db::Database& regles = this->regles();
    // A race or template without its row adds nothing, as does an empty column.
    auto ajoute = [&a](db::Recordset& rs) {
        if (rs.eof()) return;
        for (int c = 0; c < 6; ++c)
            a[c] += records::entierOuZero(rs.field(QString::fromUtf8(colonnesCarac[c])));
    };
    auto race = regles.openRecordset(QStringLiteral("select * from race where race=?"), {CmbRace_.Text()});
    ajoute(*race);
    if (!CmbArchetype_.Text().isEmpty()) {
        auto archetype = regles.openRecordset(QStringLiteral("select * from archetype where archetype=?"),
                                              {CmbArchetype_.Text()});
        ajoute(*archetype);
    }
    return a;
}

void CaracteristiquesAssistant::ActualiseCarac(int index) {
    const std::array<int, 6> adj = ajustements();
    {
        // Normalising rewrites the base scores: their own recalculation would only be done again below.
        const QScopedValueRollback<bool> enCalcul(calcul_, true);
        ValideCarac();
    }
    calcule(index, adj);
}

void CaracteristiquesAssistant::BaseSaisie(int carac) {
    if (calcul_) return;
    // The text stays as typed (a box being typed in is not rewritten); its score is read as the
    // normalisation will make it.
    calcule(carac, ajustements());
}

void CaracteristiquesAssistant::calcule(int index, const std::array<int, 6>& adj) {
    // The points written below must not normalise the scores being typed.
    const QScopedValueRollback<bool> enEcriture(ecrit_, true);
    auto base = [&](int c) { return scoreNormalise(score(c, 0).Text()); };
    auto modifie = [&](int c) { score(c, 1).setText(QString::number(base(c) + adj[c])); };
    auto modificateur = [&](int c) {
        const double m = vb::leadingNumber(score(c, 1).Text());
        score(c, 2).setText(nombre(vb::intFloor((m - 10) / 2)));
    };
    if (index >= 0 && index < 6) {
        modifie(index);
        modificateur(index);
    } else {
        for (int c = 0; c < 6; ++c)
            modifie(c);
        for (int c = 0; c < 6; ++c)
            modificateur(c);
    }
    int32_t depense = 0;
    for (int c = 0; c < 6; ++c)
        depense += PointCarac(base(c));
    fldnPoints(0).setText(QString::number(depense));
    fldnPoints(2).setText(nombre(NombreCaracteristiques(fldnPoints(1).Text()) - depense));
}

void CaracteristiquesAssistant::AugmenteCarac(int index) {
    Carac_Click(index);
    ValideCarac();
    const int ancien = base(index);
    const int nouveau = std::min(ancien + 1, 18);
    // The points left as the field shows them, which a hand-typed score may have left stale.
    if (NombreCaracteristiques(fldnPoints(2).Text()) + PointCarac(ancien) - PointCarac(nouveau) >= 0)
        score(index, 0).setText(QString::number(nouveau));
    ActualiseCarac(index);
}

void CaracteristiquesAssistant::DiminueCarac(int index) {
    ValideCarac();
    score(index, 0).setText(QString::number(std::max(base(index) - 1, 0)));
    ActualiseCarac(index);
}

QString CaracteristiquesAssistant::descriptionCaracteristique(const QString& nom) {
    auto rs = regles().openRecordset(QStringLiteral("select * from Caracteristiques where Nom=?"), {nom});
    // A missing row shows an empty text, as an empty description does.
    return rs->eof() ? QString() : records::texteOuVide(rs->field(QStringLiteral("Description")));
}

void CaracteristiquesAssistant::Carac_Click(int index) {
    QString texte;
    if (index >= 0 && index < 6)
        texte = descriptionCaracteristique(nomCarac(index));
    else if (index == 6)
        texte = texteScoreBase;
    else if (index == 7) {
        texte = QStringLiteral("Les caractéristiques modifiées par la race ") + CmbRace_.Text();
        if (!CmbArchetype_.Text().isEmpty())
            texte += QStringLiteral(" et de l'archétype ") + CmbArchetype_.Text();
        texte += QStringLiteral(".");
    } else if (index == 8)
        texte = descriptionCaracteristique(QStringLiteral("Modificateurs"));
    else
        return;
    fldstrDescriptionCarac.setText(texte);
}

void CaracteristiquesAssistant::NombrePoints_Click(int index) {
    static const char* const budgets[5] = {nullptr, "15", "25", "32", "38"};
    if (index == 0) {
        for (int c = 0; c < 6; ++c)
            score(c, 0).setText(QString::number(QuatreDesSix(app_.rnd())));
        ActualiseCarac(6);
        fldnPoints(1).setText(fldnPoints(0).Text());
        ActualiseCarac(6);
        fldstrDescriptionCarac.setText(texteMethode(0));
        return;
    }
    if (index < 1 || index > 4) return;
    fldnPoints(1).setText(QString::fromUtf8(budgets[index]));
    if (index == 1) {
        static const int monstre[6] = {11, 11, 11, 10, 10, 10};
        for (int c = 0; c < 6; ++c)
            score(c, 0).setText(QString::number(monstre[c]));
        ActualiseCarac(6);
    }
    fldstrDescriptionCarac.setText(texteMethode(index));
    fldnPoints(1).setLocked(true);
    ModeManuel.setValue(0);
}

void CaracteristiquesAssistant::ModeManuel_Click() {
    // Unchecking leaves the budget editable; only the fixed methods lock it again.
    if (ModeManuel.Value() == 1) fldnPoints(1).setLocked(false);
}

void CaracteristiquesAssistant::SpinComp_Change(int index) {
    ui::ScrollBar& spin = SpinComp(index);
    const int garde = int(vb::leadingNumber(spin.Tag));
    // A vertical bar grows downwards: a larger value is the lower arrow.
    if (spin.Value() > garde) {
        DiminueCarac(index);
        spin.Tag = QString::number(garde + 1);
    } else {
        AugmenteCarac(index);
        spin.Tag = QString::number(garde - 1);
    }
}

void CaracteristiquesAssistant::fldnCarac_Change(int carac) {
    if (vb::leadingNumber(score(carac, 0).Text()) != 0) Carac_Click(carac);
}

void CaracteristiquesAssistant::fldnPoints_Change(int) {
    if (ecrit_) return;
    ActualiseCarac(6);
}

} // namespace wizard
