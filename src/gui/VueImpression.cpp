#include "gui/VueImpression.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui {

namespace {
QString s(const char16_t* t) {
    return QString::fromUtf16(t);
}
template <class W> W* nomme(W* w, const char16_t* nom) {
    w->setObjectName(s(nom));
    return w;
}
} // namespace

QWidget* vueImpression() {
    auto* w = new QWidget;
    auto* lay = new QVBoxLayout(w);

    auto* types = new QGridLayout;
    auto* word = nomme(new QRadioButton, u"Option1");
    auto* html = nomme(new QRadioButton, u"Option2");
    auto* wordPerso = nomme(new QRadioButton, u"Option3");
    auto* txt = nomme(new QRadioButton, u"Option4");
    types->addWidget(word, 0, 0);
    types->addWidget(wordPerso, 0, 1);
    types->addWidget(txt, 1, 0);
    types->addWidget(html, 1, 1);
    lay->addLayout(types);

    auto* sections = new QGridLayout;
    QCheckBox* cases[5];
    for (int i = 0; i < 5; ++i) {
        cases[i] = new QCheckBox;
        cases[i]->setObjectName(s(u"ChkImprim_") + QString::number(i));
    }
    sections->addWidget(cases[0], 0, 0);
    sections->addWidget(cases[1], 0, 1);
    sections->addWidget(cases[2], 1, 0);
    sections->addWidget(cases[3], 1, 1);
    sections->addWidget(cases[4], 2, 0, 1, 2);
    lay->addLayout(sections);

    auto* bas = new QHBoxLayout;
    auto* ok = nomme(new QPushButton, u"btnOk");
    auto* annuler = nomme(new QPushButton, u"btnAnnuler");
    bas->addStretch();
    bas->addWidget(ok);
    bas->addWidget(annuler);
    lay->addLayout(bas);

    // The dialog's own tab order: the first two kinds, the buttons, the last two kinds, the sections.
    QWidget* ordre[] = {word,     html,     ok,       annuler,  wordPerso, txt,
                        cases[0], cases[1], cases[2], cases[3], cases[4]};
    for (size_t i = 1; i < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
    word->setFocus();
    w->resize(320, 200);
    return w;
}

} // namespace gui
