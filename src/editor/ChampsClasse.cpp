// The class-specific choices: each group is usable only when the level history holds one of its classes.
#include "editor/frmGestPerso.h"

#include "platform/vb/Strings.h"

namespace editor {

namespace {

QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}

// A group's classes: in capitals (the class name is compared in capitals) or exact (as written).
struct Groupe {
    std::vector<const char16_t*> capitales;
    std::vector<const char16_t*> exactes;
    std::vector<const char16_t*> races;
};

bool classeDuGroupe(const QString& classe, const Groupe& g) {
    const QString haut = vb::ucase(classe);
    for (const char16_t* c : g.capitales)
        if (haut == s(c)) return true;
    for (const char16_t* c : g.exactes)
        if (classe == s(c)) return true;
    return false;
}

} // namespace

void frmGestPerso::ActiveChampsClasse() {
    std::vector<ui::ComboBox*> ecoles{&CmbEcoleSpecialisation};
    for (ui::ComboBox* c : CmbEcole_interdite)
        ecoles.push_back(c);
    const std::vector<ui::ComboBox*> domaines(cmbDomaine.begin(), cmbDomaine.end());
    const std::vector<ui::ComboBox*> elu(CmbElu.begin(), CmbElu.end());
    const std::vector<ui::ComboBox*> sorcier(CmbSorcier.begin(), CmbSorcier.end());
    const std::vector<ui::ComboBox*> shugenja(CmbShugenja.begin(), CmbShugenja.end());

    const std::pair<Groupe, std::vector<ui::ComboBox*>> groupes[] = {
        {{{u"MAGICIEN", u"INCANTATRIXE", u"MAGICIEN ELFE"}, {}, {}}, ecoles},
        {{{u"DRUIDE"},
          {u"Prêtre", u"Prêtre cloîtré", u"Croisé divin"},
          {u"Ange solar", u"Ange planétar", u"Archon messager", u"Ghaele"}},
         domaines},
        {{{u"ELU DIVIN"}, {}, {}}, elu},
        {{{u"SORCIER"}, {u"Savant élémentaire"}, {}}, sorcier},
        {{{u"WUJEN"}, {}, {}}, {&CmbWujen}},
        {{{u"SHUGENJA"}, {}, {}}, shugenja},
        {{{u"DRAGON SHAMAN"}, {}, {}}, {&CmbDragonTotem}},
    };
    for (const auto& [groupe, combos] : groupes) {
        bool trouve = false;
        for (int r = 1; r < vsHistoPerso.Rows() && !trouve; ++r)
            trouve = classeDuGroupe(vsHistoPerso.TextMatrix(r, 1), groupe);
        for (const char16_t* race : groupe.races)
            trouve = trouve || CmbRace.Text() == s(race);
        for (ui::ComboBox* c : combos) {
            c->setEnabled(trouve);
            if (!trouve) c->setListIndex(-1);
        }
    }
}

} // namespace editor
