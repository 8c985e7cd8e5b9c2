#include "catalogue/frmDescriptifCompetence.h"

#include "platform/db/Database.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"

namespace catalogue {

frmDescriptifCompetence::frmDescriptifCompetence(shell::Application& app, EtatDescriptions& etat)
    : Fenetre(QStringLiteral("frmDescriptifCompetence")), labnom(ajoute<ui::Label>(QStringLiteral("labnom"))),
      Label2(ajoute<ui::Label>(QStringLiteral("Label2"))),
      fldstrTest(ajoute<ui::TextBox>(QStringLiteral("fldstrTest"))),
      Label1(ajoute<ui::Label>(QStringLiteral("Label1"))),
      fldstrAction(ajoute<ui::TextBox>(QStringLiteral("fldstrAction"))),
      Label3(ajoute<ui::Label>(QStringLiteral("Label3"))),
      fldstrNouvelle(ajoute<ui::TextBox>(QStringLiteral("fldstrNouvelle"))),
      Label4(ajoute<ui::Label>(QStringLiteral("Label4"))),
      fldstrSpecial(ajoute<ui::TextBox>(QStringLiteral("fldstrSpecial"))),
      Label5(ajoute<ui::Label>(QStringLiteral("Label5"))),
      fldstrSynergie(ajoute<ui::TextBox>(QStringLiteral("fldstrSynergie"))),
      Label6(ajoute<ui::Label>(QStringLiteral("Label6"))),
      fldstrRestriction(ajoute<ui::TextBox>(QStringLiteral("fldstrRestriction"))),
      Label7(ajoute<ui::Label>(QStringLiteral("Label7"))),
      fldstrinne(ajoute<ui::TextBox>(QStringLiteral("fldstrinne"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))), app_(app), etat_(etat) {
    setCaption(QStringLiteral("Description des compétences"));
    // The check text is 1000 twips lower than the original design and the rows below move up by as much,
    // so that the window, title bar included, fits a screen 800 pixels high.
    constexpr int Gain = 1000;
    Width = 13035;
    Height = 12270 - Gain;
    labnom.Move(45, 45, 12885, 330);
    labnom.setFontBold(true);
    const struct {
        ui::Label* etiquette;
        const char16_t* legende;
        int hautEtiquette;
        ui::TextBox* boite;
        int hautBoite, hauteur;
    } rangs[] = {{&Label2, u"Test de compétence", 2640 - Gain / 2, &fldstrTest, 405, 4560 - Gain},
                 {&Label1, u"Action", 5355 - Gain, &fldstrAction, 4980 - Gain, 1065},
                 {&Label3, u"Nouvelles tentatives :", 6435 - Gain, &fldstrNouvelle, 6060 - Gain, 1065},
                 {&Label4, u"Spécial", 7515 - Gain, &fldstrSpecial, 7140 - Gain, 1065},
                 {&Label5, u"Synergie", 8595 - Gain, &fldstrSynergie, 8220 - Gain, 1065},
                 {&Label6, u"Restrictions", 9675 - Gain, &fldstrRestriction, 9300 - Gain, 1065},
                 {&Label7, u"Test inné", 10755 - Gain, &fldstrinne, 10425 - Gain, 1065}};
    // Side labels get two lines: "Test de compétence" and "Nouvelles tentatives :" wrap.
    for (const auto& r : rangs) {
        r.etiquette->setCaption(QString::fromUtf16(r.legende));
        r.etiquette->Move(r.etiquette == &Label2 ? 75 : 80, r.hautEtiquette, 1680, 480);
        r.etiquette->setFontBold(true);
        r.boite->Move(1725, r.hautBoite, 11205, r.hauteur);
        r.boite->MultiLine = true;
        r.boite->setBackColor(0x00C0C0C0);
    }
    BtnFermer.Move(11880, 11520 - Gain, 1050, 330);
    BtnFermer.setCaption(QStringLiteral("&Fermer"));
    BtnFermer.Cancel = true;
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
}

void frmDescriptifCompetence::Form_Load() {
    const QString nom = etat_.NomCompetence;
    labnom.setCaption(nom);
    auto rs = app_.BaseRegles->openTable(QStringLiteral("Competence"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), {nom});
    if (!rs->noMatch()) {
        QString titre = shell::LibellesCompetences(*app_.BaseRegles)->affiche(nom) + QStringLiteral(" (") +
                        rs->field(QStringLiteral("carac1")).textOr();
        if (rs->field(QStringLiteral("innee")).textOr() == QStringLiteral("N"))
            titre += QStringLiteral("; formation nécessaire");
        const vb::Variant penalite = rs->field(QStringLiteral("PenaliteArmure"));
        if (!penalite.isNull() && penalite.toBool()) titre += QStringLiteral("; malus d'armure aux tests");
        labnom.setCaption(titre + QStringLiteral(")"));
        const std::pair<const char16_t*, ui::TextBox*> textes[] = {
            {u"Test", &fldstrTest},          {u"Action", &fldstrAction},
            {u"Nouvelles", &fldstrNouvelle}, {u"Spécial", &fldstrSpecial},
            {u"synergie", &fldstrSynergie},  {u"restrictions", &fldstrRestriction},
            {u"testinne", &fldstrinne}};
        for (const auto& [colonne, boite] : textes)
            boite->setText(rs->field(QString::fromUtf16(colonne)).textOr());
    }
    rs->close();
}

} // namespace catalogue
