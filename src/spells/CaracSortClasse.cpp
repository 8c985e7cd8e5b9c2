#include "spells/CaracSortClasse.h"

#include "platform/db/Database.h"
#include "platform/ui/Controles.h"
#include "platform/vb/Conversions.h"
#include "records/FicheOuverte.h"
#include "records/ProprietesSorts.h"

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
    return {false, vb::roundToInteger(vb::writtenNumber(boite->Text()))};
}

} // namespace

CaracteristiquesSort caracteristiquesSort(db::Database& BaseRegles, records::FicheOuverte& fiche,
                                          const QString& classe) {
    CaracteristiquesSort c;
    auto colonne = [&](const QString& nom) { return records::ColonneClasse(BaseRegles, classe, nom); };
    const std::optional<vb::Variant> bonus = colonne(QStringLiteral("CaracSort_Bonus"));
    const std::optional<vb::Variant> dd = colonne(QStringLiteral("CaracSort_DD"));
    const std::optional<vb::Variant> niveau = colonne(QStringLiteral("CaracSort_Niv"));
    if (!bonus || !dd || !niveau) return c;
    c.bonus = aptitude(*bonus, fiche, Genre::Modificateur);
    c.dd = aptitude(*dd, fiche, Genre::Modificateur);
    c.niveau = aptitude(*niveau, fiche, Genre::Total);
    if (!c.dd.absente && classe == QStringLiteral("Svirfnebelin")) c.dd.valeur = vb::add16(c.dd.valeur, 4);
    return c;
}

} // namespace spells
