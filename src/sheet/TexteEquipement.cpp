#include "sheet/TexteEquipement.h"

#include "platform/db/Database.h"
#include "platform/ui/Grille.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Variant.h"
#include "rules/Tailles.h"
#include "sheet/EtapesFiche.h"
#include "sheet/ModeSaut.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"

namespace sheet {

namespace {

constexpr int ColNomDon = 6, ColGenreDon = 8;
const QString finLigne = QStringLiteral("\r\n");

// Null and Empty count as absent; a number is present when it is not zero.
bool nonNulEtNonZero(const vb::Variant& v) {
    return !v.isNull() && !v.isEmpty() && v.toDouble() != 0;
}

} // namespace

QString LigneDonsCreation(const ui::Grille& vsDon) {
    QString t;
    if (vsDon.Cols() <= ColGenreDon) return t;
    for (int r = 1; r < vsDon.Rows(); ++r) {
        if (vsDon.TextMatrix(r, ColGenreDon) != QStringLiteral("Création d'objets")) continue;
        t += (t.isEmpty() ? QStringLiteral("Don(s) de création d'objet : ") : QStringLiteral(", ")) +
             vsDon.TextMatrix(r, ColNomDon);
    }
    return t;
}

BilanEquipement BilanObjets(db::Database& BasePerso, ModeSaut& saut, const QString& personnage,
                            double totalPo, const QString& taille, const ui::Grille& vsDon) {
    BilanEquipement b;
    b.texte = QStringLiteral("Possession monétaire : ") + vb::numberToText(totalPo) + QStringLiteral(" PO") +
              finLigne + finLigne;
    b.richesse = totalPo;
    const int rang = rules::RangPoids(taille, vsDon);
    // One query serves every row: each item row with its first catalogue row (none when the name is not in
    // the catalogue), compared as the catalogue's key compares names.
    auto lignes = BasePerso.openRecordset(
        QStringLiteral(
            "select e.Multiple, e.NomObjet, e.CHARGE, e.Type, e.surpersonnage, o.NomObjet, "
            "o.CoutTotal, o.CHARGE, o.PoidsBase, o.RESISTANCE, o.Solidite from Equipement e "
            "left join Objets o on o.rowid = (select rowid from Objets where nomObjet = e.NomObjet "
            "limit 1) where e.personnage=? order by e.NomObjet"),
        {vb::Variant(personnage)});
    for (; !lignes->eof(); lignes->moveNext()) {
        const vb::Variant multiple = lignes->field(0);
        const QString nom = lignes->field(1).textOr();
        const vb::Variant charges = lignes->field(2);
        const vb::Variant type = lignes->field(3);
        const vb::Variant sur = lignes->field(4);
        const bool avecCharges = !charges.isNull() && !charges.isEmpty();

        int16_t quantite = 1;
        saut.fait([&] { quantite = multiple.isNull() || multiple.isEmpty() ? 1 : multiple.toInteger(); });
        const int porte = !sur.isNull() && !sur.isEmpty() && sur.toBool() ? 1 : 0;

        b.texte += QString::number(quantite) + u' ' + nom;
        if (avecCharges) b.texte += QStringLiteral(" (charges restante : ") + charges.textOr() + u')';

        if (!lignes->field(5).isNull()) {
            const vb::Variant cout = lignes->field(6), chargesPleines = lignes->field(7),
                              poids = lignes->field(8), resistance = lignes->field(9),
                              solidite = lignes->field(10);
            if (nonNulEtNonZero(cout))
                saut.fait([&] {
                    double prix = cout.toDouble() * quantite;
                    // The value left in a partly used item; a catalogue without charges keeps the full price.
                    if (avecCharges && nonNulEtNonZero(chargesPleines))
                        prix = prix * charges.toDouble() / chargesPleines.toDouble();
                    const QString partie =
                        QStringLiteral("  ") + vb::numberToText(prix) + QStringLiteral("Po");
                    b.richesse += prix;
                    b.texte += partie;
                });
            if (nonNulEtNonZero(poids)) {
                saut.fait([&] {
                    b.poids += rules::PoidsSelonRang(rang, poids.toDouble() * quantite * porte, type);
                });
                saut.fait([&] {
                    b.texte +=
                        QStringLiteral("  ") +
                        vb::numberToText(rules::PoidsSelonRang(rang, poids.toDouble() * quantite, type)) +
                        QStringLiteral("kg");
                });
            }
            if (nonNulEtNonZero(resistance) || nonNulEtNonZero(solidite))
                b.texte += QStringLiteral("  Solidité : ") + solidite.textOr() +
                           QStringLiteral("  Résistance : ") + resistance.textOr() + QStringLiteral(" pr");
        }
        b.texte += finLigne;
    }
    lignes->close();
    return b;
}

namespace etapes {

void DonsCreationObjets(frmFichePerso& f) {
    f.TexteCapacites += LigneDonsCreation(f.vsDon());
}

void TexteEquipement(frmFichePerso& f) {
    db::Database& perso = *f.app().BasePerso;
    const BilanEquipement b =
        BilanObjets(perso, f.Saut, f.InfoPerso.Nom, f.InfoPerso.TotalPo, f.InfoRace.Taille, f.vsDon());
    f.TexteEquipement = b.texte;
    f.fldnTotal(0).setText(vb::numberToText(b.poids));
    f.fldnTotal(1).setText(vb::numberToText(b.richesse));
}

} // namespace etapes

} // namespace sheet
