#include "export/SectionDons.h"

#include "export/SectionsFiche.h"
#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/word/Document.h"
#include "records/AidesRegles.h"
#include "sheet/frmFichePerso.h"

#include <cmath>
#include <functional>

namespace exports {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

const QString kFinLigne = QStringLiteral("\r\n");

struct TextesDons {
    QString dons, traits, capacites;
};

// Where one entry goes, by the row's kind tag and whether its kind is a feat kind.
void classe(TextesDons& t, const QString& entree, const QString& etiquette, const QString& origine,
            const std::function<bool()>& estDonGenre) {
    const QString avecOrigine = entree + QStringLiteral(" (") + origine + QLatin1Char(')');
    if (etiquette == s(u"Don de classe")) {
        if (estDonGenre())
            t.dons += avecOrigine + kFinLigne;
        else
            t.capacites += entree + kFinLigne;
    } else if (etiquette == s(u"Don de race")) {
        if (estDonGenre())
            t.dons += avecOrigine + kFinLigne;
        else
            t.traits += entree + kFinLigne;
    } else if (etiquette == s(u"Don sélectionné")) {
        if (estDonGenre())
            t.dons += entree + kFinLigne;
        else
            t.capacites += entree + kFinLigne;
    } else if (etiquette == s(u"Don d'archétype")) {
        t.traits += entree + kFinLigne;
    } else if (etiquette == s(u"Don de transformation")) {
        t.dons += entree + kFinLigne;
    } else if (etiquette == s(u"Don d'objet")) {
        t.dons += avecOrigine + kFinLigne;
    }
}

} // namespace

int lignesIdentiques(const ui::Grille& g, int r) {
    const QString nom = g.TextMatrix(r, 0);
    int n = 1;
    while (r + n < g.Rows() && g.TextMatrix(r + n, 0) == nom)
        ++n;
    return n;
}

shell::Application* journal(sheet::frmFichePerso& f) {
    return f.detache() ? nullptr : &f.app();
}

void ecritDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles) {
    ui::Grille& g = f.vsDon();
    // The sheet keeps this order: the descriptions that follow read the grid sorted.
    g.setCol(0);
    g.setSort(ui::flex::SortStringAscending);
    TextesDons t;
    int r = 1;
    while (r < g.Rows()) {
        if (g.RowHidden(r) ||
            records::DonSupplementaire(regles, g.TextMatrix(r, 6), g.TextMatrix(r, 4), journal(f))) {
            ++r;
            continue;
        }
        const int n = lignesIdentiques(g, r);
        QString entree = g.TextMatrix(r, 0).trimmed();
        if (n > 1) entree += QStringLiteral(" x") + QString::number(n);
        // The origin as the sheet shows it: its class key under the class's French name.
        classe(t, entree, g.TextMatrix(r, 14), ui::affiche(g.ColLibelles(1), g.TextMatrix(r, 1)),
               [&] { return records::EstDonGenre(regles, g.TextMatrix(r, 8)); });
        r += n;
    }
    const QString separation = !t.traits.isEmpty() && !t.capacites.isEmpty() ? kFinLigne : QString();
    ecritSignet(d, s(u"don01"), t.traits + separation + t.capacites);
    ecritSignet(d, s(u"don02"), t.dons);
    ecritSignet(d, s(u"don03"), f.fldstrCompetence().Text());
}

void ecritLanguesEquipement(sheet::frmFichePerso& f, word::Document& d) {
    ecritSignet(d, s(u"Langues"), f.InfoPerso.LangueConnue);
    ecritSignet(d, s(u"Alphabet"), f.InfoPerso.Alphabet);
    ecritSignet(d, s(u"EquipementListe"),
                f.fldstrEquipement().Text() + kFinLigne + s(u"Total : ") + f.fldnTotal(1).Text() +
                    s(u"Po  "));
    ecritSignet(d, s(u"PoidsTotal"), f.fldnTotal(0).Text() + s(u" kg"));
}

void ecritHistorique(sheet::frmFichePerso& f, word::Document& d, db::Database* perso,
                     const ChoixDons& choix) {
    // Read only when asked for: the characters database has nothing else to give this section.
    if (!choix.background && !choix.histoire) return;
    const auto rs = perso->openRecordset(s(u"select Background,histoire from personnage where nom=?"),
                                         {vb::Variant(f.fldstrnom().Text())});
    const auto ecrit = [&](bool demande, const char* champ, const char* signet) {
        if (!demande) return;
        const vb::Variant v = rs->field(QString::fromLatin1(champ));
        if (!v.isNull() && !v.textOr().isEmpty()) ecritSignet(d, QString::fromLatin1(signet), v.textOr());
    };
    ecrit(choix.background, "Background", "Background");
    ecrit(choix.histoire, "histoire", "Histoire");
}

void ecritRecuperation(sheet::frmFichePerso& f, word::Document& d) {
    const records::InfoPerso& p = f.InfoPerso;
    const auto entier = [](double v) { return vb::numberToText(std::floor(v)); };
    ecritSignet(d, s(u"RecuperReduitePv"), entier(p.NiveauTotal * p.RecuperReduitePV));
    ecritSignet(d, s(u"RecuperCompletPV"), entier(p.NiveauTotal * p.RecuperCompletPV));
    ecritSignet(d, s(u"RecuperReduiteCar"), entier(p.RecuperReduiteCar));
    ecritSignet(d, s(u"RecuperCompletCar"), entier(p.RecuperCompletCar));
}

void ecritSectionDons(sheet::frmFichePerso& f, word::Document& d, db::Database& regles, db::Database* perso,
                      const ChoixDons& choix) {
    ecritDons(f, d, regles);
    ecritLanguesEquipement(f, d);
    ecritHistorique(f, d, perso, choix);
    ecritRecuperation(f, d);
}

} // namespace exports
