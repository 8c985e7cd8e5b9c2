#include "catalogue/TexteDon.h"

#include "platform/vb/Strings.h"

#include <array>

namespace catalogue {

namespace {

const QString Conditions = QStringLiteral("Conditions."), Avantage = QStringLiteral("Avantage."),
              Normal = QStringLiteral("Normal."), Special = QStringLiteral("Spécial.");
const QString CRLF = QStringLiteral("\r\n");

} // namespace

DecoupageDon DecoupeExplication(QString t) {
    DecoupageDon d;
    t.replace(QStringLiteral("Condition."), Conditions);
    const std::array<const QString*, 4> titres = {&Conditions, &Avantage, &Normal, &Special};
    std::array<qsizetype, 4> pos{};
    for (std::size_t i = 0; i < titres.size(); ++i)
        pos[i] = t.indexOf(*titres[i]);
    if (pos[1] < 0) return d;

    // A section ends where the nearest heading after it starts; the last one loses its final character.
    auto section = [&](std::size_t i) -> QString {
        const qsizetype debut = pos[i] + titres[i]->size() + 1;
        qsizetype fin = -1;
        for (std::size_t j = 0; j < titres.size(); ++j)
            if (pos[j] > pos[i] && (fin < 0 || pos[j] < fin)) fin = pos[j];
        if (fin < 0) fin = t.size() - 1;
        return debut >= fin ? QString() : t.mid(debut, fin - debut);
    };
    qsizetype premier = pos[1];
    for (qsizetype p : pos)
        if (p >= 0 && p < premier) premier = p;

    d.explication = section(1);
    d.resume = t.left(premier);
    if (pos[0] >= 0) d.condition = section(0);
    if (pos[2] >= 0) d.normal = section(2);
    if (pos[3] >= 0) d.special = section(3);
    return d;
}

QString MiseEnFormeTexte(const QString& texte) {
    QString s = vb::trim(texte);
    for (const QString* titre : {&Conditions, &Avantage, &Normal, &Special})
        s.remove(*titre);
    s.replace(QStringLiteral(".") + CRLF, QStringLiteral("^p"));
    s.replace(QStringLiteral(". ") + CRLF, QStringLiteral("^p"));
    s.replace(QStringLiteral(":") + CRLF, QStringLiteral("^d"));
    s.replace(QStringLiteral(": ") + CRLF, QStringLiteral("^d"));
    s.replace(CRLF, QStringLiteral(" "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s.replace(QStringLiteral("^p"), QStringLiteral(".") + CRLF);
    s.replace(QStringLiteral("^d"), QStringLiteral(":") + CRLF);
    if (s.size() > 1 && s.endsWith(CRLF)) s.chop(2);
    return s;
}

} // namespace catalogue
