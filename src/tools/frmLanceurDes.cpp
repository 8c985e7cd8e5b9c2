#include "tools/frmLanceurDes.h"

#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Random.h"
#include "shell/Aides.h"
#include "shell/Application.h"

#include <cmath>

namespace tools {

frmLanceurDes::frmLanceurDes(shell::Application& app)
    : Fenetre(QStringLiteral("frmLanceurDes")),
      fldnNombreDes(ajoute<ui::TextBox>(QStringLiteral("fldnNombreDes"))),
      CmbTypeDes(ajoute<ui::ComboBox>(QStringLiteral("CmbTypeDes"))),
      btnGenerer(ajoute<ui::CommandButton>(QStringLiteral("btnGenerer"))),
      fldstrDetailResultat(ajoute<ui::TextBox>(QStringLiteral("fldstrDetailResultat"))),
      fldnResultat(ajoute<ui::TextBox>(QStringLiteral("fldnResultat"))),
      Label1(ajoute<ui::Label>(QStringLiteral("Label1"))),
      Label2(ajoute<ui::Label>(QStringLiteral("Label2"))),
      Label3(ajoute<ui::Label>(QStringLiteral("Label3"))), app_(app) {
    setCaption(QStringLiteral("Lanceur de dès"));
    KeyPreview = true;
    Label1.Move(180, 292, 1230, 240);
    Label1.setCaption(QStringLiteral("Nombre de dès"));
    fldnNombreDes.Move(1485, 270, 690, 285);
    fldnNombreDes.setText(QStringLiteral("1"));
    Label2.Move(180, 720, 1140, 240);
    Label2.setCaption(QStringLiteral("Type de dès"));
    CmbTypeDes.Move(1485, 668, 690, 345);
    for (const char16_t* taille : {u" 4", u" 6", u" 8", u"10", u"12", u"20", u"100"})
        CmbTypeDes.AddItem(QString::fromUtf16(taille));
    CmbTypeDes.setText(QStringLiteral("6"));
    btnGenerer.Move(2295, 225, 2265, 870);
    fldstrDetailResultat.Move(135, 1170, 4470, 375);
    Label3.Move(225, 1650, 960, 345);
    Label3.setCaption(QStringLiteral("Résultat"));
    Label3.setFontBold(true);
    fldnResultat.Move(1215, 1650, 690, 345);
    fldnResultat.setFontBold(true);
    btnGenerer.Click.connect([this] { btnGenerer_Click(); });
    KeyDown.connect([this](int& code, int shift) { Form_KeyDown(code, shift); });
}

void frmLanceurDes::btnGenerer_Click() {
    // Both boxes are read whole, so "3,5" and "3.5" roll alike; a text that is no number is refused.
    const auto lu =
        shell::NombreDeLaBoite(app_, fldnNombreDes, fldnNombreDes.Text(), QStringLiteral("Le nombre de dés"));
    if (!lu) return;
    const auto luFaces =
        shell::NombreDeLaBoite(app_, CmbTypeDes, CmbTypeDes.Text(), QStringLiteral("Le type de dés"));
    if (!luFaces) return;
    // The count goes to the nearest whole number, a half to the even one: 2.5 dice roll 2, 3.5 roll 4.
    const double nombre = std::nearbyint(*lu);
    const double faces = *luFaces;
    // No die rolls no result: 0, a negative count or a blank box is refused rather than shown as 0.
    if (nombre < 1) {
        app_.dialogues().MsgBox(QStringLiteral("Le nombre de dés doit être d'au moins 1"), ui::mb::OKOnly,
                                QString());
        fldnNombreDes.SetFocus();
        return;
    }
    if (nombre > NombreMaximum) {
        app_.dialogues().MsgBox(QStringLiteral("Le nombre de dés ne peut dépasser ") +
                                    QString::number(NombreMaximum),
                                ui::mb::OKOnly, QString());
        fldnNombreDes.SetFocus();
        return;
    }
    if (std::fabs(faces) > FacesMaximum) {
        app_.dialogues().MsgBox(QStringLiteral("Un dé ne peut avoir plus de ") +
                                    QString::number(FacesMaximum) + QStringLiteral(" faces"),
                                ui::mb::OKOnly, QString());
        CmbTypeDes.SetFocus();
        return;
    }
    // A die of no face, or of fewer, rolls nothing meaningful (a negative size gave negative rolls).
    if (faces < 1) {
        app_.dialogues().MsgBox(QStringLiteral("Le type de dés doit être d'au moins 1"), ui::mb::OKOnly,
                                QString());
        CmbTypeDes.SetFocus();
        return;
    }
    QString detail;
    int32_t total = 0;
    for (int i = 0; i < int(nombre); ++i) {
        const int16_t jet = vb::checked16(int64_t(vb::intFloor(app_.rnd().next() * faces)) + 1);
        total += jet;
        detail += QString::number(jet) + QLatin1Char(' ');
    }
    fldstrDetailResultat.setText(detail);
    fldnResultat.setText(QString::number(total));
}

void frmLanceurDes::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == 13) {
        KeyCode = 0;
        btnGenerer_Click();
    } else if (KeyCode == 27) {
        KeyCode = 0;
        Unload();
    }
}

} // namespace tools
