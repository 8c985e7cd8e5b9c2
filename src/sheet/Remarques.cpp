#include "records/InfoRace.h"
#include "sheet/EtapesFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Aides.h"

namespace sheet {

namespace etapes {

void LanguesSensRemarques(frmFichePerso& f) {
    rules::ModifDons& m = f.ModifDons;
    f.fldnInfo(0).setText(f.InfoPerso.LangueConnue);
    f.fldnInfo(1).setText(f.InfoPerso.Alphabet);
    const QString noir = m.VisionNoir != 0 ? QStringLiteral("Vision dans le noir ") +
                                                 QString::number(m.VisionNoir) + QStringLiteral(" m ")
                                           : QString();
    f.fldnInfo(2).setText(noir + m.Sens + u' ' + f.InfoRace.VisionTexte);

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
