#include "records/InfoRace.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Aides.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace sheet {

namespace etapes {

void LanguesSensRemarques(frmFichePerso& f) {
    rules::ModifDons& m = f.ModifDons;
    f.fldnInfo(0).setText(f.InfoPerso.LangueConnue);
    f.fldnInfo(1).setText(f.InfoPerso.Alphabet);
    f.fldnInfo(2).setText(TexteSens(m.VisionNoir, m.Sens, f.InfoRace.VisionTexte));

    if (m.BonusSensPieges != 0)
        records::AjouteListe(m.TexteCA, u'+' + QString::number(m.BonusSensPieges) +
                                            QStringLiteral(" d'esquive contre les pièges"));
    if (m.BonusEsquiveMelee != 0)
        records::AjouteListe(m.TexteCA, u'+' + QString::number(m.BonusEsquiveMelee) +
                                            QStringLiteral(" d'esquive contre un adversaire en mêlée"));
    if (!m.TexteCA.isEmpty()) m.TexteCA += u'.';
    f.fldstrCATexte().setText(m.TexteCA);
    f.fldstrJSTexte().setText(TexteSauvegardes(m));
}

} // namespace etapes

QString TexteSens(int16_t visionNoir, const QString& sens, const QString& sensRace) {
    QStringList liste;
    if (visionNoir != 0)
        liste << QStringLiteral("Vision dans le noir ") + QString::number(visionNoir) + QStringLiteral(" m");
    for (const QString& texte : {sens, sensRace})
        for (const QString& partie : texte.split(u','))
            if (const QString s = partie.trimmed(); !s.isEmpty()) liste << s;
    // A sense with a range: its name and the range in metres, for "Perception aveugle 9 m" or "9m".
    static const QRegularExpression portee(QStringLiteral("^(.*\\S)\\s+(\\d+)\\s?m$"));
    struct Portee {
        QString nom;
        int metres;
        qsizetype place; // in gardes
    };
    QStringList gardes;
    std::vector<Portee> portees;
    for (const QString& s : liste) {
        if (gardes.contains(s, Qt::CaseInsensitive)) continue;
        const QRegularExpressionMatch m = portee.match(s);
        if (!m.hasMatch()) {
            gardes << s;
            continue;
        }
        const QString nom = m.captured(1);
        const int metres = m.captured(2).toInt();
        const auto deja = std::find_if(portees.begin(), portees.end(), [&](const Portee& p) {
            return p.nom.compare(nom, Qt::CaseInsensitive) == 0;
        });
        if (deja == portees.end()) {
            portees.push_back({nom, metres, gardes.size()});
            gardes << s;
        } else if (metres > deja->metres) {
            // The longer range takes the shorter one's place.
            gardes[deja->place] = s;
            deja->metres = metres;
        }
    }
    return gardes.join(QStringLiteral(", "));
}

QString TexteSauvegardes(const rules::ModifDons& m) {
    const std::pair<const char16_t*, int16_t> lignes[] = {
        {u"Elément bois +", m.JSElementBois},
        {u"Elément terre +", m.JSElementTerre},
        {u"Elément eau +", m.JSElementEau},
        {u"Elément métal +", m.JSElementMetal},
        {u"Elément feu +", m.JSElementFeu},
        {u"Pièges (Réflexe) +", m.BonusSensPieges},
        {u"Des sorts et pouvoirs magiques(volonté) +", m.JSVolonteSorts},
        {u"JS contre mauvais: +", m.JSContreMauvais},
        {u"Sorts et pouvoirs mentaux +", m.JSMentaux},
        {u"Poison +", m.JSPoison},
        {u"Son +", m.JSSon},
        {u"Pétrification +", m.JSPetrification},
        {u"Enchantement +", m.JSEnchantement},
        {u"Illusion +", m.JSIllusion},
        {u"Invocation +", m.JSInvocation},
        {u"Nécromancie +", m.JSNecromancie},
        {u"Transmutation +", m.JSTransmutation},
        {u"Abjuration +", m.JSAbjuration},
        {u"Divination +", m.JSDivination},
        {u"Evocation +", m.JSEvocation},
        {u"Sorts et pouvoirs magiques +", m.JSSortsPouvoirs},
        {u"Terreur +", m.JSTerreur},
        {u"Charme +", m.JSCharme},
        {u"Fantasme +", m.JSFantasme},
        {u"Appel de la nature +", m.JSAppelNature},
        {u"Sommeil +", m.JSSommeil},
        {u"Paralysie +", m.JSParalysie},
        {u"Etourdissement +", m.JSEtourdissement},
        {u"Maladie +", m.JSMaladie},
        {u"Effet de mort +", m.JSEffetMort},
        {u"L'absorption d'énergie +", m.JSAbsorptionEnergie},
        {u"Diminutions permanentes de caractéristique +", m.JSDiminutionCarac},
        {u"Loi +", m.JSLoi},
        {u"Bien +", m.JSBien},
        {u"Mal +", m.JSMal},
        {u"Chaos +", m.JSChaos},
    };
    QString liste;
    if (m.JSSortsDivins != 0)
        records::AjouteListe(liste, QStringLiteral("Sort divin et pouvoir des extérieurs : ") +
                                        shell::FormateBonus(vb::Variant(m.JSSortsDivins)));
    for (const auto& [libelle, valeur] : lignes)
        if (valeur != 0) records::AjouteListe(liste, QString::fromUtf16(libelle) + QString::number(valeur));
    if (!liste.trimmed().isEmpty()) liste = QStringLiteral("Bonus aux JS : ") + liste + u'.';
    if (!m.Immunites.isEmpty()) {
        if (!liste.trimmed().isEmpty()) liste += QStringLiteral("\r\n");
        liste += QStringLiteral("Immunité : ") + m.Immunites + u'.';
    }
    return liste;
}

} // namespace sheet
