#include "export/frmImpression.h"

namespace impression {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
int16_t drapeau(const ui::CheckBox& c) {
    return c.Value() != 0 ? int16_t(-1) : int16_t(0);
}
} // namespace

frmImpression::frmImpression(ContexteImpression& contexte)
    : shell::Fenetre(s(u"frmImpression")), Option1(ajoute<ui::OptionButton>(s(u"Option1"))),
      Option2(ajoute<ui::OptionButton>(s(u"Option2"))), btnOk(ajoute<ui::CommandButton>(s(u"btnOk"))),
      btnAnnuler(ajoute<ui::CommandButton>(s(u"btnAnnuler"))),
      Option3(ajoute<ui::OptionButton>(s(u"Option3"))), Option4(ajoute<ui::OptionButton>(s(u"Option4"))),
      ChkImprim(tableau<ui::CheckBox>(s(u"ChkImprim"), 0, 5)), contexte_(contexte) {
    setCaption(s(u"Type d'impression"));
    Option1.setCaption(s(u"Word"));
    Option2.setCaption(s(u"HTML"));
    Option3.setCaption(s(u"WordPerso"));
    Option4.setCaption(s(u"Txt"));
    btnOk.setCaption(s(u"Ok"));
    btnOk.Default = true;
    btnAnnuler.setCaption(s(u"Annuler"));
    btnAnnuler.Cancel = true;
    const char16_t* cases[] = {u"background", u"Histoire", u"Dons", u"Sorts",
                               u"Uniquement les sort quotidiens"};
    for (int i = 0; i < 5; ++i) {
        ChkImprim(i).setCaption(s(cases[i]));
        ChkImprim(i).Click.connect([this, i] { ChkImprim_Click(i); });
    }
    btnOk.Click.connect([this] { btnOk_Click(); });
    btnAnnuler.Click.connect([this] { btnAnnuler_Click(); });
}

void frmImpression::Form_Load() {
    contexte_.choix.TypeImpression = 0;
    ChkImprim(4).setEnabled(false);
}

void frmImpression::ChkImprim_Click(int Index) {
    // The daily-spells choice only means something for the spell descriptions; its tick is kept.
    if (Index == 3) ChkImprim(4).setEnabled(ChkImprim(3).Value() != 0);
}

void frmImpression::btnOk_Click() {
    ChoixImpression& c = contexte_.choix;
    const ui::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int16_t code = 1; code <= 4; ++code)
        if (options[code - 1]->Value()) c.TypeImpression = code;
    c.ImpBackground = drapeau(ChkImprim(0));
    c.ImpHistoire = drapeau(ChkImprim(1));
    c.ImpDons = drapeau(ChkImprim(2));
    c.ImpSorts = drapeau(ChkImprim(3));
    c.ImpSortsJour = drapeau(ChkImprim(4));
    Unload();
}

void frmImpression::btnAnnuler_Click() {
    Unload();
}

} // namespace impression
