#include "export/PageHtml.h"

#include "export/SortieSautee.h"
#include "sheet/frmFichePerso.h"

namespace impression {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
} // namespace

QString echappeHtml(const QString& texte) {
    QString r;
    r.reserve(texte.size());
    for (QChar c : texte) {
        switch (c.unicode()) {
        case u'&':
            r += s(u"&amp;");
            break;
        case u'<':
            r += s(u"&lt;");
            break;
        case u'>':
            r += s(u"&gt;");
            break;
        case u'"':
            r += s(u"&quot;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

void ecritPageHtml(SortieSautee& sortie, sheet::frmFichePerso& fiche) {
    auto fixe = [&](const char16_t* t) { sortie.ligne([t] { return s(t); }); };
    fixe(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         u"\"http://www.w3.org/TR/html4/loose.dtd\">");
    fixe(u"<html>");
    fixe(u"<head>");
    // The file is written in UTF-8, and says so.
    fixe(u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
    sortie.ligne([&] { return s(u"<title>") + echappeHtml(fiche.InfoPerso.Nom) + s(u"</title>"); });
    fixe(u"</head>");
    fixe(u"<body>");
    fixe(u"<table width=\"200\" border=\"1\">");
    fixe(u"<tr>");
    fixe(u"<th scope=\"col\">Caract&eacute;ristiques</th>");
    fixe(u"<th scope=\"col\">Score</th>");
    fixe(u"<th scope=\"col\">Bonus</th>");
    fixe(u"</tr>");
    const struct {
        const char16_t* libelle;
        ui::TextBox& score;
        ui::TextBox& bonus;
    } lignes[] = {{u">Force</th>", fiche.fldnTotalFor(), fiche.FldnBonusFor()},
                  {u">Dext&eacute;rit&eacute;</th>", fiche.fldnTotalDex(), fiche.FldnBonusDex()},
                  {u">Constitution</th>", fiche.fldnTotalCon(), fiche.FldnBonusCon()},
                  {u">Int&eacute;ligence</th>", fiche.fldnTotalInt(), fiche.FldnBonusInt()},
                  {u">Sagesse</th>", fiche.fldnTotalSag(), fiche.FldnBonusSag()},
                  {u">Charisme</th>", fiche.fldnTotalCha(), fiche.FldnBonusCha()}};
    for (const auto& l : lignes) {
        fixe(u"<tr>");
        sortie.ligne([&] { return s(u"<th scope=\"row\"") + s(l.libelle); });
        sortie.ligne([&] { return s(u"<td>") + echappeHtml(l.score.Text()) + s(u"</td>"); });
        sortie.ligne([&] { return s(u"<td>") + echappeHtml(l.bonus.Text()) + s(u"</td>"); });
        fixe(u"</tr>");
    }
    fixe(u"</table>");
    sortie.ligne([&] { return echappeHtml(fiche.fldstrCapaciteClasse().Text()); });
    fixe(u"</body>");
    fixe(u"</html>");
    fixe(u"");
}

} // namespace impression
