#include "export/SectionsFiche.h"
#include "platform/vb/Conversions.h"
#include "platform/word/Document.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"

#include <QFileInfo>

namespace exports {

namespace {

QString entier(int64_t n) {
    return QString::number(n);
}

// The first pair's level always; the others when not 0; the sum only when the second pair counts.
QString texteNiveau(const records::InfoPerso& p) {
    QString t = entier(p.Niveau(1));
    int somme = 0;
    for (int i = 1; i <= 8; ++i) {
        somme += p.Niveau(i);
        if (i >= 2 && p.Niveau(i) != 0) t += QStringLiteral(" + ") + entier(p.Niveau(i));
    }
    if (p.Niveau(2) != 0) t += QStringLiteral(" = ") + entier(vb::checked16(somme));
    return t;
}

QString texteExperience(const sheet::frmFichePerso& f) {
    const int16_t effectif =
        vb::add16(vb::add16(f.InfoPerso.NiveauTotal, f.InfoRace.AdjNiv), f.ModifDons.AjustementFP);
    return vb::numberToText(f.InfoPerso.TotalXP) + QStringLiteral(" / ") +
           entier(records::XPNiveau(vb::add16(effectif, 1)));
}

// The picture replaces nothing: it goes at the bookmark, which is then laid over it.
void placePortrait(const QString& image, word::Document& d) {
    const QString signet = QStringLiteral("ImagePerso");
    if (image.isEmpty() || !QFileInfo(image).isFile()) return;
    if (!d.hasBookmark(signet)) return;
    word::Selection& s = d.selection();
    s.select(d.bookmark(signet));
    s.select(s.addPicture(image));
    d.addBookmark(signet, s.range());
}

} // namespace

void ecritIdentite(sheet::frmFichePerso& f, word::Document& d) {
    const records::InfoPerso& p = f.InfoPerso;
    const auto ecrit = [&](const char* signet, const QString& texte) {
        ecritSignet(d, QString::fromLatin1(signet), texte);
    };
    ecrit("sgnTotalFor", f.fldnTotalFor().Text());
    ecrit("sgnTotalDex", f.fldnTotalDex().Text());
    ecrit("sgnTotalCon", f.fldnTotalCon().Text());
    ecrit("sgnTotalInt", f.fldnTotalInt().Text());
    ecrit("sgnTotalSag", f.fldnTotalSag().Text());
    ecrit("sgnTotalCha", f.fldnTotalCha().Text());
    ecrit("sgnBonusFor", f.FldnBonusFor().Text());
    ecrit("sgnBonusDex", f.FldnBonusDex().Text());
    ecrit("sgnBonusCon", f.FldnBonusCon().Text());
    ecrit("sgnBonusInt", f.FldnBonusInt().Text());
    ecrit("sgnBonusSag", f.FldnBonusSag().Text());
    ecrit("sgnBonusCha", f.FldnBonusCha().Text());
    ecrit("sgnNiv", texteNiveau(p));
    ecrit("sgnNivSuivant", texteExperience(f));
    ecrit("sngProfilTitre", p.Profil + QStringLiteral(", ") + p.Titre);
    ecrit("sngMalusXP", entier(p.MalusXP));
    QStringList classes;
    for (int i = 0; i < 8; ++i)
        classes << f.fldstrClasse(i).TexteAffiche();
    ecrit("sgnClasse", classes.join(QLatin1Char(' ')));
    ecrit("sngDieu", p.Dieu);
    ecrit("sngAlignement", p.Alignement);
    ecrit("sngBeaute", entier(p.Beaute));
    ecrit("sngCheveux", p.Cheveux + QStringLiteral(", ") + p.Yeux);
    ecrit("sgnRaceSexe", f.fldstrRace().Text() + QStringLiteral(", ") + p.Sexe);
    ecrit("sngPoidsTaille",
          entier(p.Poids) + QStringLiteral(" kg , ") + entier(p.Taille) + QStringLiteral(" cm"));
    ecrit("sngDateAge", p.DateNaissance + QStringLiteral(", ") + entier(p.Age) + QStringLiteral(" ans "));
    ecrit("POINTVIE", f.fldnPointDeVie().Text());
    placePortrait(p.Image, d);
}

} // namespace exports
