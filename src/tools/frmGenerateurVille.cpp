#include "tools/frmGenerateurVille.h"

#include "platform/ui/Dialogues.h"
#include "platform/ui/Imprimante.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Random.h"
#include "platform/vb/Strings.h"
#include "records/AidesRegles.h"
#include "shell/Application.h"
#include "tools/TablesVille.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tools {

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr int NiveauMaximum = 28; // 4d4 + 12

QString entier(int64_t n) {
    return QString::number(n);
}

} // namespace

frmGenerateurVille::frmGenerateurVille(shell::Application& app, ui::Imprimante& imprimante)
    : Fenetre(QStringLiteral("frmGenerateurVille")),
      fldnPopulation(ajoute<ui::TextBox>(QStringLiteral("fldnPopulation"))),
      CmbType(ajoute<ui::ComboBox>(QStringLiteral("CmbType"))),
      fldstrnom(ajoute<ui::TextBox>(QStringLiteral("fldstrnom"))),
      fldnImpot(ajoute<ui::TextBox>(QStringLiteral("fldnImpot"))),
      fldnDime(ajoute<ui::TextBox>(QStringLiteral("fldnDime"))),
      fldstrSortie(ajoute<ui::TextBox>(QStringLiteral("fldstrSortie"))),
      cmdGenerer(ajoute<ui::CommandButton>(QStringLiteral("cmdGenerer"))),
      cmbPrint(ajoute<ui::CommandButton>(QStringLiteral("cmbPrint"))),
      lbl(tableau<ui::Label>(QStringLiteral("lbl"), 0, 5)), app_(app), imprimante_(imprimante) {
    setCaption(QStringLiteral("Générateur de ville"));
    // A little wider and taller than designed, so that the report's lines read without wrapping.
    Width = 9000;
    Height = 9900;
    const char16_t* legendes[] = {u"Nom de la communauté", u"Population de la communauté",
                                  u"Type de communauté", u"% d'impôt", u"% de dîme"};
    const int places[][4] = {{120, 195, 1695, 225},
                             {3480, 195, 2130, 225},
                             {120, 675, 1575, 225},
                             {3960, 675, 750, 225},
                             {5400, 675, 750, 225}};
    for (int i = 0; i < 5; ++i) {
        lbl(i).setCaption(QString::fromUtf16(legendes[i]));
        lbl(i).Move(places[i][0], places[i][1], places[i][2], places[i][3]);
    }
    fldstrnom.Move(1920, 120, 1455, 375);
    fldstrnom.setText(QStringLiteral("Nom"));
    fldnPopulation.Move(5760, 120, 975, 375);
    fldnPopulation.setText(QStringLiteral("0"));
    CmbType.Move(1920, 615, 1935, 345);
    CmbType.Style = 2;
    for (const char16_t* type : {u"Isolée", u"Ouverte", u"Intégrée"})
        CmbType.AddItem(QString::fromUtf16(type));
    fldnImpot.Move(4800, 600, 495, 375);
    fldnImpot.setText(QStringLiteral("0"));
    fldnDime.Move(6240, 600, 495, 375);
    fldnDime.setText(QStringLiteral("0"));
    cmdGenerer.Move(120, 1200, 2295, 375);
    cmdGenerer.setCaption(QStringLiteral("Générer"));
    cmbPrint.Move(4440, 1200, 2295, 375);
    cmbPrint.setCaption(QStringLiteral("Imprimer"));
    fldstrSortie.Move(120, 1680, 6650, 7100);
    fldstrSortie.MultiLine = true;
    cmdGenerer.Click.connect([this] { cmdGenerer_Click(); });
    cmbPrint.Click.connect([this] { cmbPrint_Click(); });
    Resize.connect([this] { Form_Resize(); });
}

void frmGenerateurVille::Form_Load() {
    CmbType.setListIndex(0);
    fldnPopulation.SetFocus();
}

void frmGenerateurVille::message(const QString& texte, ui::Control& champ) {
    app_.dialogues().MsgBox(texte, ui::mb::OKOnly, QString());
    champ.SetFocus();
}

bool frmGenerateurVille::verifie() {
    if (vb::trim(fldstrnom.Text()).isEmpty()) {
        message(QStringLiteral("Saisie d'un nom obligatoire"), fldstrnom);
        return false;
    }
    if (!vb::isNumericLocale(fldnPopulation.Text())) {
        message(QStringLiteral("Saisie d'une valeur numérique pour la population"), fldnPopulation);
        return false;
    }
    // The figures are 32-bit: a larger population is refused before anything is drawn.
    if (std::fabs(std::nearbyint(vb::toNumberLocale(fldnPopulation.Text()))) > PopulationMaximum) {
        message(QStringLiteral("La population doit être comprise entre -") + entier(PopulationMaximum) +
                    QStringLiteral(" et ") + entier(PopulationMaximum) + QStringLiteral(" habitants"),
                fldnPopulation);
        return false;
    }
    // A rate whose products leave the range of a double is no number the report can show.
    const auto taux = [](const QString& t) {
        return vb::isNumericLocale(t) && std::isfinite(vb::toNumberLocale(t) * 10.0 * PopulationMaximum);
    };
    if (!taux(fldnImpot.Text())) {
        message(QStringLiteral("Saisie d'une valeur numérique pour les impôts"), fldnImpot);
        return false;
    }
    if (!taux(fldnDime.Text())) {
        message(QStringLiteral("Saisie d'une valeur numérique pour la dîme"), fldnDime);
        return false;
    }
    return true;
}

int32_t frmGenerateurVille::population() const {
    return vb::roundToLong(vb::toNumberLocale(fldnPopulation.Text()));
}

void frmGenerateurVille::cmdGenerer_Click() {
    if (!verifie()) return;
    const int32_t p = population();
    const double impot = vb::toNumberLocale(fldnImpot.Text());
    const double dime = vb::toNumberLocale(fldnDime.Text());
    const int32_t revenuOr = RevenuOr(p), revenuPremiere = RevenuPremiere(p), revenu = Revenu(p);
    const auto part = [](double taux, int32_t montant) { return vb::numberToText(taux * montant / 100); };
    // A block of the economy: an empty line, its heading, then the gold part, the raw-material part, the
    // total.
    const auto bloc = [](const QString& titre, const QString& nom, const QString& enOr,
                         const QString& premiere, const QString& total) {
        const QString mois = QStringLiteral(" Po/mois");
        return QStringList{QString(), titre, nom + QStringLiteral(" en or : ") + enOr + mois,
                           nom + QStringLiteral(" en matières premières : ") + premiere + mois,
                           nom + QStringLiteral(" totaux : ") + total + mois};
    };
    QStringList lignes = {
        fldstrnom.Text() + QStringLiteral(", ") + TypeVille(p) + QStringLiteral(" de ") +
            fldnPopulation.Text() + QStringLiteral(" habitants."),
        QStringLiteral("Limite financière : ") + entier(LimiteFinanciere(p)) + QStringLiteral(" Po"),
        QStringLiteral("Liquidite disponible : ") + entier(LiquiditeDisponible(p)) + QStringLiteral(" Po")};
    lignes << bloc(QStringLiteral("Les revenus"), QStringLiteral("Revenus"), entier(revenuOr),
                   entier(revenuPremiere), entier(revenu));
    lignes << bloc(QStringLiteral("Les impôts"), QStringLiteral("Impôts"), part(impot, revenuOr),
                   part(impot, revenuPremiere), part(impot, revenu));
    lignes << bloc(QStringLiteral("La dîme"), QStringLiteral("Dîme"), part(dime, revenuOr),
                   part(dime, revenuPremiere), part(dime, revenu));
    lignes << QString() << QStringLiteral("Les instances") << Instances(p) << QString()
           << QStringLiteral("Les Pnjs");
    QString rapport = lignes.join(CRLF) + CRLF;
    rapport += PNJ(p);
    rapport += CRLF + QStringLiteral("Mélange de races") + CRLF;
    rapport += RACE(CmbType.Text(), p) + CRLF;
    fldstrSortie.setText(rapport);
}

void frmGenerateurVille::cmbPrint_Click() {
    imprimante_.commence();
    imprimante_.imprime(fldstrSortie.Text());
    // A user who closes the print dialog has been told nothing new.
    if (imprimante_.termine() == ui::FinImpression::Echec)
        app_.dialogues().MsgBox(ui::messageEchecImpression(), ui::mb::OKOnly | ui::mb::Exclamation, QString());
}

void frmGenerateurVille::Form_Resize() {
    fldstrSortie.setHeight(std::max(1, Height - 2300));
    fldstrSortie.setWidth(std::max(1, Width - 500));
}

QString frmGenerateurVille::TypeVille(int32_t population) const {
    return QString::fromUtf16(tailleVille(population).nom);
}

int32_t frmGenerateurVille::LimiteFinanciere(int32_t population) const {
    return population <= 0 ? 0 : tailleVille(population).limiteFinanciere;
}

int32_t frmGenerateurVille::LiquiditeDisponible(int32_t population) const {
    return vb::checked32(int64_t(population) * tailleVille(population).facteurLiquidite);
}

int32_t frmGenerateurVille::Revenu(int32_t population) const {
    return vb::roundToLong(population * tailleVille(population).tauxRevenu);
}

int32_t frmGenerateurVille::RevenuOr(int32_t population) const {
    const TailleVille& t = tailleVille(population);
    return vb::roundToLong(population * t.tauxRevenu * t.partOr);
}

int32_t frmGenerateurVille::RevenuPremiere(int32_t population) const {
    const TailleVille& t = tailleVille(population);
    return vb::roundToLong(population * t.tauxRevenu * t.partPremiere);
}

int16_t frmGenerateurVille::des(int16_t nombre, int16_t faces, int16_t bonus) {
    int64_t total = bonus;
    for (int i = 0; i < nombre; ++i)
        total += int64_t(vb::intFloor(faces * app_.rnd().next())) + 1;
    return vb::checked16(total);
}

QString frmGenerateurVille::Alignement() {
    return alignementDe(des(1, 100, 0));
}

QString frmGenerateurVille::Instances(int32_t population) {
    const TailleVille& taille = tailleVille(population);
    QString texte;
    for (int i = 0; i < taille.instances; ++i) {
        if (i > 0) texte += QStringLiteral(", ");
        // Every bound the population passes rolls the d20 again, with a growing modifier.
        int16_t jet = 0;
        if (population >= 0) {
            jet = des(1, 20, -1);
            int16_t modificateur = 0;
            for (int32_t borne : bornesInstances())
                if (population > borne) jet = des(1, 20, modificateur++);
        }
        texte += genreInstance(jet);
        if (jet <= 13 && des(1, 20, 0) == 20) texte += QStringLiteral(" et influence monstrueuse");
        texte += QStringLiteral(" d'alignement ") + Alignement();
    }
    return texte;
}

QString frmGenerateurVille::PNJ(int32_t population) {
    struct Commandant {
        const char16_t* classe;
        int rang;
        const char16_t* ligne;
    };
    const int16_t d100 = des(1, 100, 0);
    const Commandant commandant =
        d100 <= 60   ? Commandant{u"Homme d'armes", 1, u"Homme d'armes du plus haut niveau "}
        : d100 <= 80 ? Commandant{u"Guerrier", 2, u"Deuxième guerrier de la communauté "}
                     : Commandant{u"Guerrier", 1, u"Guerrier de plus haut niveau "};
    const int16_t m = population < 0 ? int16_t(0) : tailleVille(population).modifCommunaute;
    const int16_t jets =
        records::Maximum(vb::Variant(int16_t(1)), vb::Variant(double(vb::intFloor(m / 3.0))));
    int16_t total = 0;
    int16_t niveauCommandant = 0;
    QString texte;
    for (const ClassePNJ& classe : classesPNJ()) {
        int16_t bonus = m;
        if ((classe.Classe == QStringLiteral("Druide") || classe.Classe == QStringLiteral("Rôdeur")) &&
            m <= -2 && des(1, 20, 0) == 20)
            bonus = int16_t(m + 10);
        std::array<int16_t, NiveauMaximum + 1> nombres{};
        const bool niveau1 = estClasseNiveau1(classe.Classe);
        int16_t jet = 0;
        for (int n = 0; n < jets; ++n) {
            jet = des(classe.NombreDes, classe.FacesDes, bonus);
            int niveau = jet;
            if (niveau < 1) continue;
            nombres[std::size_t(niveau)] = vb::add16(nombres[std::size_t(niveau)], 1);
            total = vb::add16(total, 1);
            // Each level below holds twice as many as the one above it: half the level, twice the count.
            int16_t k = 1;
            while (niveau > 1) {
                k = vb::mul16(k, 2);
                niveau = int(vb::intFloor((niveau + 1) / 2.0));
                if (niveau1 && niveau == 1) break;
                nombres[std::size_t(niveau)] = vb::add16(nombres[std::size_t(niveau)], k);
                total = vb::add16(total, k);
            }
        }
        if (jet >= 1) {
            QStringList entrees;
            for (int niveau = NiveauMaximum; niveau >= 1; --niveau)
                if (nombres[std::size_t(niveau)] > 0)
                    entrees << entier(nombres[std::size_t(niveau)]) + QStringLiteral(" de niveau ") +
                                   entier(niveau);
            texte += classe.Classe + QStringLiteral(" : ") + entrees.join(QStringLiteral(", ")) + CRLF;
        }
        if (classe.Classe == QString::fromUtf16(commandant.classe)) {
            int rang = 0;
            for (int niveau = NiveauMaximum; niveau >= 1 && niveauCommandant == 0; --niveau)
                if (nombres[std::size_t(niveau)] > 0 && ++rang == commandant.rang)
                    niveauCommandant = int16_t(niveau);
        }
    }
    const int32_t reste = vb::roundToLong(vb::toNumberLocale(fldnPopulation.Text()) - total);
    texte += CRLF + QStringLiteral("Les classes de Pnj de niveau 1") + CRLF;
    for (const Part& p : partsNiveau1())
        texte += QString::fromUtf16(p.texte) + vb::numberToText(vb::intFloor(reste * p.part)) + CRLF;
    texte += CRLF + QStringLiteral("Commandant de la garde/prévôt") + CRLF;
    if (niveauCommandant > 0)
        texte += QString::fromUtf16(commandant.ligne) + entier(niveauCommandant) + CRLF;
    else
        texte += QStringLiteral(
                     "Il n'y a aucun guerrier ou homme d'armes dans cette communauté, choisir un autre PNJ") +
                 CRLF;
    return texte;
}

QString frmGenerateurVille::RACE(const QString& type, int32_t population) const {
    QString texte;
    for (const Part& p : melangeRaces(type))
        texte += QString::fromUtf16(p.texte) + vb::numberToText(vb::intFloor(population * p.part)) + CRLF;
    return texte;
}

} // namespace tools
