#include "shell/Fenetres.h"

#include "platform/ui/Dialogues.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace shell {

Fenetres::~Fenetres() {
    for (auto& e : entrees_)
        if (e.fenetre)
            e.fenetre->unloadRequested.disconnect(e.idUnload);
}

void Fenetres::enregistre(const QString& nom, Fabrique fabrique) {
    if (Entree* e = entree(nom))
        e->fabrique = std::move(fabrique);
    else
        entrees_.push_back(Entree{nom, std::move(fabrique), nullptr, 0});
    enregistree(nom);
}

namespace {
QString cleVariable(const QString& fenetre, const QString& variable) {
    return (fenetre + QLatin1Char('.') + variable).toLower();
}
} // namespace

void Fenetres::enregistreVariable(const QString& fenetre, const QString& variable, Affectation affectation) {
    const QString cle = cleVariable(fenetre, variable);
    for (auto& [c, a] : variables_)
        if (c == cle) {
            a = std::move(affectation);
            return;
        }
    variables_.emplace_back(cle, std::move(affectation));
}

bool Fenetres::ecritVariable(const QString& fenetre, const QString& variable, const vb::Variant& valeur) {
    const QString cle = cleVariable(fenetre, variable);
    for (auto& [c, a] : variables_)
        if (c == cle && a) {
            a(valeur);
            return true;
        }
    return false;
}

Fenetres::Entree* Fenetres::entree(const QString& nom) {
    for (auto& e : entrees_)
        if (e.nom.compare(nom, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const Fenetres::Entree* Fenetres::entree(const QString& nom) const {
    return const_cast<Fenetres*>(this)->entree(nom);
}

bool Fenetres::disponible(const QString& nom) const {
    const Entree* e = entree(nom);
    return e && e->fabrique;
}

Fenetre& Fenetres::charge(const QString& nom) {
    Entree* e = entree(nom);
    if (!e || !e->fabrique)
        vb::raise(vb::err::ObjectRequired);
    if (e->fenetre)
        return *e->fenetre;
    e->fenetre = e->fabrique();
    Fenetre* f = e->fenetre.get();
    ordre_.push_back(f);
    const QString cle = e->nom;
    e->idUnload = f->unloadRequested.connect([this, cle] { decharge(cle); });
    chargee(*f);
    f->Form_Load();
    return *f;
}

Fenetre* Fenetres::trouve(const QString& nom) const {
    const Entree* e = entree(nom);
    return e ? e->fenetre.get() : nullptr;
}

int Fenetres::position(const QString& nom) const {
    const Fenetre* f = trouve(nom);
    if (!f)
        return -1;
    auto it = std::find(ordre_.begin(), ordre_.end(), f);
    return it == ordre_.end() ? -1 : int(it - ordre_.begin());
}

bool Fenetres::decharge(const QString& nom) {
    Entree* e = entree(nom);
    if (!e || !e->fenetre)
        return true;
    int annule = 0;
    e->fenetre->Form_Unload(annule);
    if (annule != 0)
        return false;
    std::unique_ptr<Fenetre> f = std::move(e->fenetre);
    f->unloadRequested.disconnect(e->idUnload);
    ordre_.erase(std::remove(ordre_.begin(), ordre_.end(), f.get()), ordre_.end());
    dechargee(*f);
    aDetruire_.push_back(std::move(f));
    return true;
}

bool demandeEnregistrement(ui::Dialogues& dialogues, const QString& texte, const QString& titre,
                           const std::function<bool()>& enregistre) {
    switch (dialogues.MsgBox(texte, ui::mb::YesNoCancel | ui::mb::Question | ui::mb::DefaultButton1, titre)) {
    case ui::mb::Yes: return enregistre();
    case ui::mb::No: return true;
    default: return false;
    }
}

QString texteModificationsNonEnregistrees(const QString& duQuoi) {
    return QStringLiteral("Les modifications ") + duQuoi +
           QStringLiteral(" ne sont pas enregistrées.\r\nVoulez-vous les enregistrer ?");
}

void Fenetres::ramasse() { aDetruire_.clear(); }

std::vector<Fenetre*> Fenetres::chargees() const { return ordre_; }

} // namespace shell
