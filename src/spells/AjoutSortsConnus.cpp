// The "add" command between the class list and the known spells: the grant of a whole list, and the rules
// that limit how many spells a class knows.
#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/InfoClasse.h"
#include "records/ProprietesSorts.h"
#include "records/TextesStatistiques.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "spells/ListeSortsClasse.h"
#include "spells/SortsConnus.h"
#include "spells/SortsPrepares.h"

#include <optional>

namespace spells {

namespace {

const QString SorcierAngelique = QStringLiteral("Sorcier Angélique");

// The invocation grades: the level range of a selected invocation, its name, and the column of the
// progression row that limits the invocations of that grade or above.
struct Grade {
    int16_t plusBas;
    const char16_t* nom;
};

std::optional<Grade> gradeDe(int16_t g) {
    if (g == 1 || g == 2) return Grade{1, u"Inférieure"};
    if (g == 3 || g == 4) return Grade{3, u"Mineure"};
    if (g == 5 || g == 6) return Grade{5, u"Majeure"};
    if (g >= 7 && g <= 9) return Grade{7, u"Suprême"};
    return std::nullopt;
}

class Ajout {
public:
    explicit Ajout(sheet::frmFichePerso& f)
        : f_(f), regles_(*f.app().BaseRegles), connus_(f.vsSortClasse(0)), liste_(f.vsSortClasse(1)),
          classe_(f.ClasseSortAffichee) {}

    void commande();

private:
    void attribueTout();
    void ajouteUn();
    bool invocationPermise(int16_t g);
    bool sortPermis(int16_t L);
    bool angeliquePermis(int r, int16_t L);
    void ajoute(int r);
    void refuse(const QString& message) {
        f_.app().dialogues().MsgBox(message, ui::mb::Exclamation, f_.app().TitreApplication);
    }
    bool dejaConnu(const QString& nom, const QString& classe) const;
    int16_t niveau(const ui::Grille& g, int r) const {
        return vb::roundToInteger(g.valeur(r, colonne::Niveau));
    }
    // The progression row's value of column s_c_<n> at the caster level; none without a row.
    std::optional<vb::Variant> progression(int n) const;
    // Known spells of the shown class that count against its limits: those of its own list.
    std::vector<int16_t> niveauxComptes() const;
    QString maximum(int16_t total) const {
        return QStringLiteral("Ce personnage peut apprendre un maximum de ") + QString::number(total);
    }

    sheet::frmFichePerso& f_;
    db::Database& regles_;
    ui::Grille &connus_, &liste_;
    const QString classe_;
};

void Ajout::commande() {
    if (classe_.isEmpty()) return;
    if (records::EstTout(regles_, classe_)) {
        const int reponse = f_.app().dialogues().MsgBox(
            QStringLiteral(
                "Cette classe de lanceur de sort permet de connaitre automatiquement tous les sorts "
                "jusqu'au niv ") +
                QString::number(f_.NiveauSortMax) +
                QStringLiteral("\r\nsouhaitez vous attribuer automatiquement tous ces sorts ?"),
            ui::mb::YesNoCancel | ui::mb::Exclamation | ui::mb::DefaultButton3, f_.app().TitreApplication);
        if (reponse == ui::mb::Yes) return attribueTout();
        if (reponse != ui::mb::No) return;
    }
    ajouteUn();
}

bool Ajout::dejaConnu(const QString& nom, const QString& classe) const {
    for (int r = 1; r < connus_.Rows(); ++r)
        if (connus_.TextMatrix(r, colonne::Nom).compare(nom, Qt::CaseInsensitive) == 0 &&
            connus_.TextMatrix(r, colonne::Classe).compare(classe, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Ajout::attribueTout() {
    connus_.setRedraw(false);
    liste_.setRedraw(false);
    auto sorts = regles_.openTable(QStringLiteral("sort"));
    sorts->setIndex(QStringLiteral("primaryKey"));
    for (int r = liste_.Rows() - 1; r >= 1; --r) {
        if (niveau(liste_, r) > f_.NiveauSortMax) continue;
        if (vb::ucase(liste_.TextMatrix(r, colonne::ClasseNiveau)).left(9) == QStringLiteral("SANCTIFIÉ"))
            continue;
        const QString nom = liste_.TextMatrix(r, colonne::Nom);
        if (dejaConnu(nom, liste_.TextMatrix(r, colonne::Classe))) continue;
        sorts->seek(QStringLiteral("="), {vb::Variant(nom)});
        if (sorts->noMatch()) continue;
        // Only the spells of the current edition are granted; a spell without an edition is not.
        const vb::Variant version = sorts->field(QStringLiteral("version"));
        if (version.isNull() || version.isEmpty() || version.valueOr() != 3.5) continue;
        ajoute(r);
    }
    sorts->close();
    trieParNiveau(connus_);
    trieParNiveau(liste_);
    connus_.setRedraw(true);
    liste_.setRedraw(true);
    f_.EnregSort();
    actualiseSortsPreparables(f_);
}

void Ajout::ajouteUn() {
    int r = 0;
    for (int k = liste_.Rows() - 1; k >= 1 && r == 0; --k)
        if (liste_.IsSelected(k)) r = k;
    if (r == 0) return;
    if (dejaConnu(liste_.TextMatrix(r, colonne::Nom), liste_.TextMatrix(r, colonne::Classe))) return;
    const int16_t L = niveau(liste_, r);
    if (L > f_.NiveauSortMax)
        return refuse(QStringLiteral("Niveau de sort trop elévé pour le lanceur de sort"));
    bool permis = true;
    if (!records::EstLimite(regles_, classe_))
        permis = true;
    else if (classe_ == QStringLiteral("Sorcier"))
        permis = invocationPermise(L);
    else if (niveauVert(liste_, r))
        permis = angeliquePermis(r, L);
    else
        permis = sortPermis(L);
    if (!permis) return;
    ajoute(r);
    f_.EnregSort();
    actualiseSortsPreparables(f_);
}

std::optional<vb::Variant> Ajout::progression(int n) const {
    if (n < 0 || n > 9) return std::nullopt;
    const double lanceur = vb::writtenNumber(f_.NiveauLanceur);
    const int16_t niveau = lanceur > 20 ? int16_t(20) : vb::roundToInteger(lanceur);
    auto rs =
        regles_.openRecordset(QStringLiteral("SELECT s_c_%1 FROM ClasseProgression WHERE classe = ? AND "
                                             "niveau = ?")
                                  .arg(n),
                              {vb::Variant(classe_), vb::Variant(niveau)});
    if (rs->eof()) return std::nullopt;
    return rs->field(0);
}

std::vector<int16_t> Ajout::niveauxComptes() const {
    std::vector<int16_t> n;
    for (int r = 1; r < connus_.Rows(); ++r)
        if (!niveauVert(connus_, r) &&
            connus_.TextMatrix(r, colonne::Classe).compare(classe_, Qt::CaseInsensitive) == 0)
            n.push_back(niveau(connus_, r));
    return n;
}

bool Ajout::sortPermis(int16_t L) {
    int compte = 0;
    for (int16_t n : niveauxComptes())
        compte += n == L;
    const std::optional<vb::Variant> base = progression(L);
    if (!base) return false;
    // An empty count sets no limit.
    if (base->isNull() || base->isEmpty()) return true;
    int extra = 0;
    const ui::Grille& dons = f_.vsDon();
    const int16_t lyrique = records::NiveauClasse(f_.InfoPerso, QStringLiteral("Lyric thaumaturge"));
    for (int r = 1; dons.Cols() > 6 && r < dons.Rows(); ++r) {
        const QString& don = dons.TextMatrix(r, 6);
        if (don == QStringLiteral("Sort supplémentaire") || don == QStringLiteral("Connaissance magique"))
            extra += dons.valeur(r, 4) == L;
        else if (don == QStringLiteral("Spell secret"))
            extra += L >= 1 &&
                     ((lyrique >= 3 && lyrique <= 5 && L <= 2) || (lyrique >= 6 && lyrique <= 8 && L <= 4) ||
                      (lyrique >= 9 && lyrique <= 10 && L <= 6));
        else if (don == QStringLiteral("Sorts connus exhumés"))
            ++extra;
    }
    if (classe_ == QStringLiteral("Duskblade") && L == 0)
        extra += vb::roundToInteger(vb::writtenNumber(f_.FldnBonusInt().Text()));
    const int total = base->toInteger() + extra;
    if (compte < total) return true;
    refuse(maximum(int16_t(total)) + QStringLiteral(" sort de niveau ") + QString::number(L));
    return false;
}

bool Ajout::invocationPermise(int16_t g) {
    const std::vector<int16_t> comptes = niveauxComptes();
    int extra = 0;
    const ui::Grille& dons = f_.vsDon();
    for (int r = 1; dons.Cols() > 6 && r < dons.Rows(); ++r)
        extra += dons.TextMatrix(r, 6) == QStringLiteral("Invocation supplémantaire");
    const std::optional<vb::Variant> toutes = progression(1);
    if (!toutes) return false;
    // An empty count sets no limit, for invocations as for spells.
    if (!toutes->isNull() && !toutes->isEmpty() && int(comptes.size()) >= toutes->toInteger() + extra) {
        refuse(maximum(int16_t(toutes->toInteger() + extra)) + QStringLiteral(" invocation(s)."));
        return false;
    }
    int colonneGrade = 1, compte = 0;
    QString nomGrade;
    if (const std::optional<Grade> grade = gradeDe(g)) {
        for (int16_t n : comptes) {
            if (n < grade->plusBas) continue;
            ++compte;
            colonneGrade = grade->plusBas;
            nomGrade = QString::fromUtf16(grade->nom);
            // The extra invocations of the feat are never supreme ones.
            if (grade->plusBas == 7) extra = 0;
        }
    }
    const std::optional<vb::Variant> base = progression(colonneGrade);
    if (!base) return false;
    if (base->isNull() || base->isEmpty() || compte < base->toInteger() + extra) return true;
    refuse(maximum(int16_t(base->toInteger() + extra)) + QStringLiteral(" invocation(s) ") + nomGrade +
           QStringLiteral(" ou de type supérieur."));
    return false;
}

bool Ajout::angeliquePermis(int r, int16_t L) {
    if (!regles_.fieldExists(QStringLiteral("sort"), SorcierAngelique)) return true;
    auto rs = regles_.openRecordset(QStringLiteral("SELECT Nom FROM sort WHERE Nom = ? AND \"") +
                                        SorcierAngelique + QStringLiteral("\" = ?"),
                                    {vb::Variant(liste_.TextMatrix(r, colonne::Nom)), vb::Variant(L)});
    const bool trouve = !rs->eof();
    rs->close();
    if (!trouve) return true;
    const QString message = f_.VerifSortConnusPlus(SorcierAngelique, L);
    if (message.isEmpty()) return true;
    refuse(message);
    return false;
}

void Ajout::ajoute(int r) {
    const QString classeNiveau = liste_.TextMatrix(r, colonne::ClasseNiveau);
    const QString classe = liste_.TextMatrix(r, colonne::Classe);
    const int16_t L = niveau(liste_, r);
    deplaceLigneSort(liste_, r, connus_);
    connus_.setTextMatrix(connus_.Rows() - 1, colonne::Frequence,
                          records::FrequenceUtilisation(classeNiveau, L, classe));
}

} // namespace

} // namespace spells

namespace sheet {

void frmFichePerso::btnAjoutSort_Click() {
    spells::Ajout(*this).commande();
}

} // namespace sheet
