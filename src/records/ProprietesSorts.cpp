#include "records/ProprietesSorts.h"

#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/FicheOuverte.h"
#include "records/Retenue.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace records {

namespace {

// The class columns read, by class then column as asked: the spells page asks the same few classes' columns
// at every recomputation of the sheet, and each seek costs far more than a lookup.
using ColonnesLues = QHash<QString, QHash<QString, std::optional<vb::Variant>>>;

bool booleen(db::Database& base, const QString& classe, const QString& colonne) {
    auto v = ColonneClasse(base, classe, colonne);
    return v && !v->isNull() && v->toBool();
}

enum class Genre { Bonus, Niveau };

// The box of the ability the column names, or none: 0 when the class has no row or names no ability of
// the three, -1 when the column is Null.
struct Boite {
    ui::TextBox* boite = nullptr;
    int16_t defaut = 0;
};

Boite boite(db::Database& base, FicheOuverte& fiche, const QString& classe, const QString& colonne, Genre genre) {
    auto v = ColonneClasse(base, classe, colonne);
    if (!v)
        return {};
    if (v->isNull())
        return {nullptr, -1};
    const QString carac = v->toText();
    if (carac == QStringLiteral("Intelligence"))
        return {genre == Genre::Bonus ? &fiche.FldnBonusInt() : &fiche.fldnTotalInt()};
    if (carac == QStringLiteral("Sagesse"))
        return {genre == Genre::Bonus ? &fiche.FldnBonusSag() : &fiche.fldnTotalSag()};
    if (carac == QStringLiteral("Charisme"))
        return {genre == Genre::Bonus ? &fiche.FldnBonusCha() : &fiche.fldnTotalCha()};
    return {};
}

int16_t valeurBoite(const Boite& b) {
    return b.boite ? vb::roundToInteger(vb::writtenNumber(b.boite->Text())) : b.defaut;
}

} // namespace

std::optional<vb::Variant> ColonneClasse(db::Database& base, const QString& classe, const QString& colonne) {
    static Retenue<ColonnesLues> lues;
    const std::shared_ptr<ColonnesLues> tenues = lues.pour(base, [] { return ColonnesLues{}; });
    QHash<QString, std::optional<vb::Variant>>& colonnes = (*tenues)[classe];
    if (const auto it = colonnes.constFind(colonne); it != colonnes.constEnd()) return *it;
    auto rs = base.openTable(QStringLiteral("Classe"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(classe)});
    std::optional<vb::Variant> v;
    if (!rs->noMatch())
        v = rs->field(colonne);
    rs->close();
    colonnes.insert(colonne, v);
    return v;
}

bool EstLanceurSort(db::Database& BaseRegles, const QString& classe) {
    return booleen(BaseRegles, classe, QStringLiteral("EstLanceurSort"));
}
bool EstTout(db::Database& BaseRegles, const QString& classe) {
    return booleen(BaseRegles, classe, QStringLiteral("EstTout"));
}
bool EstLimite(db::Database& BaseRegles, const QString& classe) {
    return booleen(BaseRegles, classe, QStringLiteral("EstLimite"));
}

QString ListeSort(db::Database& BaseRegles, const QString& classe) {
    auto v = ColonneClasse(BaseRegles, classe, QStringLiteral("ListeSort"));
    return v ? v->textOr() : QString();
}

int16_t ClasseNls(db::Database& BaseRegles, const QString& classe) {
    auto v = ColonneClasse(BaseRegles, classe, QStringLiteral("nls"));
    return v && !v->isNull() ? v->toInteger() : int16_t(0);
}

vb::Variant CaracSortBonus(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe) {
    const Boite b = boite(BaseRegles, fiche, classe, QStringLiteral("CaracSort_Bonus"), Genre::Bonus);
    if (b.boite)
        return vb::Variant(b.boite->Text());
    return vb::Variant(b.defaut);
}

int16_t CaracSortNiv(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe) {
    return valeurBoite(boite(BaseRegles, fiche, classe, QStringLiteral("CaracSort_Niv"), Genre::Niveau));
}

int16_t CaracSortDD(db::Database& BaseRegles, FicheOuverte& fiche, const QString& classe) {
    int16_t v = valeurBoite(boite(BaseRegles, fiche, classe, QStringLiteral("CaracSort_DD"), Genre::Bonus));
    if (classe == QStringLiteral("Svirfnebelin"))
        v = vb::add16(v, 4);
    return v;
}

QString TypeMagieClasse(const QString& liste) {
    static const QStringList divin{QStringLiteral("Sœur de valarian"),
                                   QStringLiteral("Vassal de bahamut"),
                                   QStringLiteral("Adepte"),
                                   QStringLiteral("Chevalier noir"),
                                   QStringLiteral("Prêtre"),
                                   QStringLiteral("Paladin"),
                                   QStringLiteral("Rodeur"),
                                   QStringLiteral("Druide"),
                                   QStringLiteral("Champion de gwynharwyf"),
                                   QStringLiteral("Shugenja")};
    static const QStringList profane{QStringLiteral("Chaman"),          QStringLiteral("Assassin"),
                                     QStringLiteral("Barde"),           QStringLiteral("Ens/Mag"),
                                     QStringLiteral("Wujen"),           QStringLiteral("Mage de bataille"),
                                     QStringLiteral("Beguiler"),        QStringLiteral("Tourmenteur"),
                                     QStringLiteral("Célébrante de sharess")};
    if (divin.contains(liste))
        return QStringLiteral("Divin");
    if (profane.contains(liste))
        return QStringLiteral("Profane");
    return QString();
}

int16_t ListeColonnesSort(db::Database& BaseRegles, std::vector<QString>& noms, bool filtre, const QString& nom1,
                          const QString& nom2, const QString& nom3, const QString& nom4) {
    noms.assign(1, QString());
    int16_t compte = 0;
    bool dedans = false;
    const QStringList filtres{vb::ucase(nom1), vb::ucase(nom2), vb::ucase(nom3), vb::ucase(nom4)};
    for (const db::FieldDef& champ : BaseRegles.fields(QStringLiteral("sort"))) {
        const QString& n = champ.name;
        if (!dedans && n == QStringLiteral("Air"))
            dedans = true;
        else if (dedans && n == QStringLiteral("Composantes"))
            dedans = false;
        if (dedans && (!filtre || filtres.contains(vb::ucase(n)))) {
            noms.resize(std::size_t(compte) + 2);
            noms[std::size_t(compte)] = n;
            compte = vb::add16(compte, 1);
        }
    }
    return compte;
}

bool SortElementOppose(const QString& texteClasse, const QString& element) {
    QString oppose;
    if (element == QStringLiteral("Terre"))
        oppose = QStringLiteral("Air");
    else if (element == QStringLiteral("Air"))
        oppose = QStringLiteral("Terre");
    else if (element == QStringLiteral("Eau"))
        oppose = QStringLiteral("Feu");
    else if (element == QStringLiteral("Feu"))
        oppose = QStringLiteral("Eau");
    else
        return true; // no element chosen: nothing is barred
    const int p = vb::instr(texteClasse, QStringLiteral("Shugenja"), false);
    const int ici = p + 12;
    return vb::instr(texteClasse, oppose, false, ici) != ici;
}

} // namespace records
