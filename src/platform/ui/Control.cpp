#include "platform/ui/Control.h"

#include "platform/vb/Error.h"

#include <utility>

namespace ui {

void erreurUi(int numero) {
    switch (numero) {
    case errui::ValeurPropriete: vb::raise(numero, QStringLiteral("Valeur de propriété non valide"));
    case errui::IndicePropriete: vb::raise(numero, QStringLiteral("Indice de tableau de propriétés non valide"));
    case errui::LectureSeule: vb::raise(numero, QStringLiteral("Propriété en lecture seule"));
    case errui::ImageInvalide: vb::raise(numero, QStringLiteral("Image non valide"));
    case errui::ElementIntrouvable: vb::raise(numero, QStringLiteral("Élément introuvable"));
    case errui::CleNonUnique: vb::raise(numero, QStringLiteral("La clé n'est pas unique dans la collection"));
    default: vb::raise(numero);
    }
}

Control::Control(QString name, int index) : name_(std::move(name)), index_(index) {}
Control::~Control() = default;

QString Control::nomComplet() const {
    return index_ < 0 ? name_ : name_ + u'(' + QString::number(index_) + u')';
}

#define TAVREK_SETTER(fn, member, prop)   \
    void Control::fn(decltype(member) v) { \
        if (member == v)                   \
            return;                        \
        member = v;                        \
        notify(Propriete::prop);           \
    }
TAVREK_SETTER(setEnabled, enabled_, Enabled)
TAVREK_SETTER(setVisible, visible_, Visible)
TAVREK_SETTER(setLocked, locked_, Locked)
TAVREK_SETTER(setForeColor, fore_, Couleurs)
TAVREK_SETTER(setBackColor, back_, Couleurs)
TAVREK_SETTER(setFontBold, bold_, Police)
TAVREK_SETTER(setFontItalic, italic_, Police)
TAVREK_SETTER(setFontUnderline, underline_, Police)
TAVREK_SETTER(setLeft, left_, Geometrie)
TAVREK_SETTER(setTop, top_, Geometrie)
TAVREK_SETTER(setWidth, width_, Geometrie)
TAVREK_SETTER(setHeight, height_, Geometrie)
#undef TAVREK_SETTER

void Control::setToolTipText(const QString& t) {
    if (toolTip_ == t)
        return;
    toolTip_ = t;
    notify(Propriete::ToolTip);
}

void Control::Move(int left, int top, int width, int height) {
    const int w = width < 0 ? width_ : width, h = height < 0 ? height_ : height;
    if (left == left_ && top == top_ && w == width_ && h == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = w;
    height_ = h;
    notify(Propriete::Geometrie);
}

void Control::noteGeometrie(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void Control::SetFocus() { notify(Propriete::Focus); }

void Control::relacheVue() {
    if (retenuesVue_ == 0 || --retenuesVue_ > 0)
        return;
    // Each property leaves the waiting set as it is told: one listener failing keeps the later ones for the
    // next release rather than dropping them.
    for (Propriete p : ordreProprietes)
        if (const unsigned bit = 1u << unsigned(p); enAttente_ & bit) {
            enAttente_ &= ~bit;
            changed(p);
        }
}

} // namespace ui
