#include "records/AidesRegles.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "platform/vb/Random.h"
#include "platform/vb/Strings.h"
#include "records/LectureChamps.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <QStringList>

namespace records {

int16_t Maximum(const vb::Variant& a, const vb::Variant& b) {
    return vb::compare(b, a) > 0 ? b.toInteger() : a.toInteger();
}

int16_t Minimum(const vb::Variant& a, const vb::Variant& b) {
    // A Null second value is "no cap".
    if (b.isNull())
        return a.toInteger();
    return vb::compare(b, a) < 0 ? b.toInteger() : a.toInteger();
}

int16_t ModifCarac(const QString& score) {
    if (score == QStringLiteral("-"))
        return 0;
    const double x = vb::toNumberLocale(score);
    return vb::checked16(int64_t(vb::intFloor((x - 10) / 2)));
}

int32_t XPNiveau(int16_t niveau) {
    if (niveau < 2)
        return 0;
    return vb::checked32(int64_t(500) * niveau * (niveau - 1));
}

int32_t RichesseNiveau(db::Database& BaseRegles, int16_t niveau, int16_t pj) {
    auto rs = BaseRegles.openTable(QStringLiteral("Possession"));
    rs->setIndex(QStringLiteral("primarykey"));
    rs->seek(QStringLiteral("="), {vb::Variant(niveau)});
    const int32_t valeur =
        rs->field(pj != 0 ? QStringLiteral("Richesse") : QStringLiteral("EquipementPNJ")).toLong();
    rs->close();
    return valeur;
}

vb::Variant LanceDes(vb::RandomSource& rnd, const QString& texte) {
    if (texte.contains(QLatin1Char('+')))
        return vb::Variant(texte);
    const int d = vb::instr(texte, QStringLiteral("d"), false);
    if (d == 0)
        return vb::Variant(vb::roundToInteger(vb::storedNumber(texte)));
    const int16_t n = vb::roundToInteger(vb::toNumberLocale(vb::left(texte, d - 1)));
    const int16_t f = vb::roundToInteger(vb::toNumberLocale(vb::mid(texte, d + 1)));
    vb::Variant resultat;
    int64_t somme = 0;
    for (int i = 0; i < n; ++i) {
        somme += int64_t(vb::intFloor(rnd.next() * f)) + 1;
        resultat = vb::Variant(vb::checked16(somme));
    }
    return resultat;
}

QString CategoriePortee(const QString& portee) {
    if (vb::instr(portee, QStringLiteral("courte"), false) > 0)
        return QStringLiteral("Courte");
    if (vb::instr(portee, QStringLiteral("moyenne"), false) > 0)
        return QStringLiteral("Moyenne");
    if (vb::instr(portee, QStringLiteral("longue"), false) > 0)
        return QStringLiteral("Longue");
    return portee;
}

int16_t DecoupeListe(const vb::Variant& texte, std::vector<rules::Bonus>& liste) {
    if (texte.isNull())
        return 0;
    const QString t = texte.toText();
    // Positions are 16-bit.
    if (t.size() > 32767)
        vb::raise(vb::err::Overflow);
    const QStringView v(t);
    // 0-based: each element runs from debut to its '|', its numbers cut at each '-' before it.
    qsizetype p = t.indexOf(u'|');
    qsizetype debut = 0;
    int16_t compte = 0;
    while (p >= 0) {
        liste.resize(std::size_t(compte) + 2);
        rules::Bonus& e = liste[std::size_t(compte)];
        int k = 0;
        qsizetype q = t.indexOf(u'-', debut);
        while (q >= 0 && q < p) {
            if (k < 3)
                e.Nombre[std::size_t(k)] = vb::roundToInteger(vb::storedNumber(v.mid(debut, q - debut)));
            debut = q + 1;
            q = t.indexOf(u'-', debut);
            ++k;
        }
        if (k < 3) e.Nombre[std::size_t(k)] = vb::roundToInteger(vb::storedNumber(v.mid(debut, p - debut)));
        debut = p + 1;
        p = t.indexOf(u'|', debut);
        compte = vb::add16(compte, 1);
    }
    return compte;
}

namespace {

// A Boolean field of a feat's row; a feat missing from the rules has none set, and is noted once.
bool champDon(db::Database& BaseRegles, const QString& nom, const QString& champ, shell::Application* journal,
              const QString& procedure) {
    auto rs = BaseRegles.openTable(QStringLiteral("Dons"));
    rs->setIndex(QStringLiteral("nom"));
    rs->seek(QStringLiteral("="), {vb::Variant(nom)});
    if (rs->noMatch()) {
        if (journal)
            shell::journaliseUneFois(
                *journal,
                vb::Error(db::err::NoCurrentRecord,
                          QStringLiteral("Le don « ") + nom + QStringLiteral(" » est absent des règles.")),
                procedure, QStringLiteral("Module1"));
        return false;
    }
    const bool oui = booleenOuFaux(rs->field(champ));
    rs->close();
    return oui;
}

} // namespace

bool DonSupplementaire(db::Database& BaseRegles, const QString& nom, const QString& complement,
                       shell::Application* journal) {
    if (nom.isEmpty() || !complement.isEmpty()) return false;
    return champDon(BaseRegles, nom, QStringLiteral("supplementaire"), journal,
                    QStringLiteral("DonSupplementaire"));
}

bool DonChoixANoter(db::Database& BaseRegles, const QString& nom, shell::Application* journal) {
    if (nom.isEmpty()) return false;
    // A rules database the user edited keeps its schema across versions: without the mark, the extra-feat
    // flag counts, as it always did.
    static const QString champ = QStringLiteral("ChoixANoter");
    if (!BaseRegles.fieldExists(QStringLiteral("Dons"), champ))
        return DonSupplementaire(BaseRegles, nom, QString(), journal);
    return champDon(BaseRegles, nom, champ, journal, QStringLiteral("DonChoixANoter"));
}

bool EstNain(const QString& race) {
    static const QStringList nains{QStringLiteral("Nain"), QStringLiteral("Nain polaire"),
                                   QStringLiteral("Nain d'or"), QStringLiteral("Nain d'écu"),
                                   QStringLiteral("Nain des montagnes"), QStringLiteral("Nain des profondeurs"),
                                   QStringLiteral("Nain sauvage"), QStringLiteral("Nain korobokuru"),
                                   QStringLiteral("Duergar"), QStringLiteral("Urdunnir")};
    return nains.contains(race, Qt::CaseSensitive);
}

bool EstDonGenre(db::Database& BaseRegles, const QString& nom) {
    auto rs = BaseRegles.openRecordset(QStringLiteral("SELECT Nom FROM Dongenre"));
    bool trouve = false;
    while (!rs->eof()) {
        const vb::Variant v = rs->field(QStringLiteral("Nom"));
        if (!v.isNull() && v.toText() == nom) {
            trouve = true;
            break;
        }
        rs->moveNext();
    }
    rs->close();
    return trouve;
}

bool EstDonDeProgression(db::Database& BaseRegles, const QString& don, const QString& classe, int16_t niveau) {
    for (int l = 1; l <= niveau; ++l) {
        auto rs = BaseRegles.openRecordset(
            QStringLiteral("select don_1,don_2,don_3,don_4,don_5,don_6 from classeProgression "
                           "where classe=? and niveau=?"),
            {vb::Variant(classe), vb::Variant(int16_t(l))});
        for (int c = 1; c <= 6; ++c) {
            const vb::Variant v = rs->field(QStringLiteral("don_%1").arg(c));
            if (!v.isNull() && v.toText() == don) {
                rs->close();
                return true;
            }
        }
        rs->close();
    }
    return false;
}

} // namespace records
