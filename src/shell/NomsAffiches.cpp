#include "shell/NomsAffiches.h"

#include "platform/db/Database.h"

namespace shell {

namespace {
// A rules database built before the column, or a test's own, has no labels.
bool avecNoms(db::Database& regles) {
    return regles.tableExists(QStringLiteral("Classe")) &&
           regles.fieldExists(QStringLiteral("Classe"), QStringLiteral("NomAffiche"));
}
} // namespace

ui::LibellesPartages LibellesClasses(db::Database& regles) {
    static struct {
        const db::Database* base = nullptr;
        db::Database::Marque marque;
        ui::LibellesPartages libelles;
    } cache;
    const db::Database::Marque marque = regles.marque();
    if (cache.libelles && cache.base == &regles && cache.marque == marque) return cache.libelles;
    auto libelles = std::make_shared<ui::Libelles>();
    if (avecNoms(regles)) {
        auto rs = regles.openForwardOnly(
            QStringLiteral("SELECT Classe, NomAffiche FROM Classe WHERE NomAffiche IS NOT NULL"));
        for (; !rs->eof(); rs->moveNext())
            libelles->ajoute(rs->field(0).textOr(), rs->field(1).textOr());
    }
    cache.base = &regles;
    cache.marque = marque;
    cache.libelles = std::move(libelles);
    return cache.libelles;
}

QString NomAfficheClasse(db::Database& regles, const QString& classe) {
    return LibellesClasses(regles)->affiche(classe);
}

QString OrdreClasses(db::Database& regles) {
    return avecNoms(regles) ? QStringLiteral("coalesce(NomAffiche, Classe) COLLATE JET") : QStringLiteral("Classe");
}

} // namespace shell
