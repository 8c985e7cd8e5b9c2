#include "spells/CaracSortClasse.h"

#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "platform/vb/Conversions.h"
#include "records/FicheOuverte.h"

namespace spells {

namespace {

enum class Genre { Modificateur, Total };

AptitudeSort aptitude(const vb::Variant& colonne, records::FicheOuverte& fiche, Genre genre) {
    if (colonne.isNull()) return {true, 0};
    const QString carac = colonne.textOr();
    ui::TextBox* boite = nullptr;
    if (carac == QStringLiteral("Intelligence"))
        boite = genre == Genre::Modificateur ? &fiche.FldnBonusInt() : &fiche.fldnTotalInt();
    else if (carac == QStringLiteral("Sagesse"))
        boite = genre == Genre::Modificateur ? &fiche.FldnBonusSag() : &fiche.fldnTotalSag();
    else if (carac == QStringLiteral("Charisme"))
        boite = genre == Genre::Modificateur ? &fiche.FldnBonusCha() : &fiche.fldnTotalCha();
    if (!boite) return {false, 0};
    // The boxes hold a number, a leading "+" allowed.
    return {false, vb::roundToInteger(vb::leadingNumber(boite->Text()))};
}

} // namespace

CaracteristiquesSort caracteristiquesSort(db::Database& BaseRegles, records::FicheOuverte& fiche,
                                          const QString& classe) {
    auto rs = BaseRegles.openTable(QStringLiteral("Classe"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {vb::Variant(classe)});
    CaracteristiquesSort c;
    if (rs->noMatch()) return c;
    c.bonus = aptitude(rs->field(QStringLiteral("CaracSort_Bonus")), fiche, Genre::Modificateur);
    c.dd = aptitude(rs->field(QStringLiteral("CaracSort_DD")), fiche, Genre::Modificateur);
    c.niveau = aptitude(rs->field(QStringLiteral("CaracSort_Niv")), fiche, Genre::Total);
    if (!c.dd.absente && classe == QStringLiteral("Svirfnebelin")) c.dd.valeur = vb::add16(c.dd.valeur, 4);
    return c;
}

} // namespace spells
