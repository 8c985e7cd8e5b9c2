#include "tools/frmExperience.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "records/AidesRegles.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tools {

namespace {

const QString Module = QStringLiteral("frmexperience");
const QString CRLF = QStringLiteral("\r\n");
const QString BoitePourcentage = QStringLiteral("Le % d'XP idée");
const QString MessagePourcentage =
    QStringLiteral("Le % des XP d'idée doit être un réél supérieur à 0 et inférieur à 100");

// Numbers typed in the window's fields and cells are read whole: a cut-off "12abc" or "0,5" would share
// the experience wrongly.
std::optional<double> nombre(const QString& texte) {
    return shell::NombreSaisi(texte);
}
using shell::PasUnNombre;

QString texteNombre(double x) {
    return vb::writtenText(vb::Variant(x));
}

int16_t niveauOuZero(const vb::Variant& v) {
    return v.isNull() || v.isEmpty() ? int16_t(0) : v.toInteger();
}

// Level adjustment of the row a table's primary key finds; no row or an empty value adds nothing.
int16_t ajustement(db::Recordset& table, const vb::Variant& cle) {
    if (cle.isNull() || cle.textOr().isEmpty()) return 0;
    table.seek(QStringLiteral("="), {cle});
    if (table.noMatch()) return 0;
    return niveauOuZero(table.field(QStringLiteral("AdjNiv")));
}

} // namespace

frmExperience::frmExperience(shell::Application& app)
    : Fenetre(QStringLiteral("frmExperience")),
      vspersonnage(ajoute<ui::Grille>(QStringLiteral("vspersonnage"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      fldstrExperience(ajoute<ui::TextBox>(QStringLiteral("fldstrExperience"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))),
      fldnFP(ajoute<ui::TextBox>(QStringLiteral("fldnFP"))),
      btnAdd(ajoute<ui::CommandButton>(QStringLiteral("btnAdd"))),
      fldnIdee(ajoute<ui::TextBox>(QStringLiteral("fldnIdee"))),
      Label1(ajoute<ui::Label>(QStringLiteral("Label1"))),
      fldstrTexteIdee(tableau<ui::Label>(QStringLiteral("fldstrTexteIdee"), 0, 2)),
      fldnTotalIdee(ajoute<ui::Label>(QStringLiteral("fldnTotalIdee"))), app_(app) {
    setCaption(QStringLiteral("Expérience des personnages"));
    // Wider than designed: the grid's headings need the room in the fonts found on Linux desktops.
    Width = 15300;
    Height = 8100;
    vspersonnage.Move(0, 0, 8580, 4740);
    fldstrExperience.Move(0, 4800, 8565, 2595);
    fldstrExperience.MultiLine = true;
    Label1.Move(8760, 240, 2655, 2175);
    Label1.setCaption(QStringLiteral("Sélectionner les personnages (ctrl+click) puis saisir le FP de la "
                                     "rencontre et enfin cliquer sur ajouter. "
                                     "Enregistrer pour valider. Part vaut 1 pour un PJ et 0.5 pour un PNJ."));
    fldnFP.Move(9000, 2760, 615, 375);
    btnAdd.Move(9720, 2760, 855, 375);
    btnAdd.setCaption(QStringLiteral("Ajouter"));
    fldstrTexteIdee(0).Move(8760, 3240, 1215, 255);
    fldstrTexteIdee(0).setCaption(QStringLiteral("% d'XP idée"));
    fldstrTexteIdee(1).Move(9960, 3240, 1095, 255);
    fldstrTexteIdee(1).setCaption(QStringLiteral("Total XP idée"));
    fldnIdee.Move(9000, 3720, 615, 375);
    fldnIdee.setText(QStringLiteral("0"));
    fldnIdee.setToolTipText(QStringLiteral("Saisir un pourcentage pour les XP idée."));
    fldnTotalIdee.Move(10080, 3720, 975, 375);
    btnEnregistrer.Move(8640, 6960, 1335, 375);
    btnEnregistrer.setCaption(QStringLiteral("Enregistrer"));
    BtnFermer.Move(10080, 6960, 1335, 375);
    BtnFermer.setCaption(QStringLiteral("Fermer"));

    vspersonnage.setFixedRows(1);
    vspersonnage.setFixedCols(0);
    vspersonnage.setFormatString(QStringLiteral("Nom") + QString(32, QLatin1Char(' ')) +
                                 QStringLiteral("|Niv|NGE|Expérience|Niveau suivant|Gain d'XP") +
                                 QString(6, QLatin1Char(' ')) + QStringLiteral("|Part"));
    vspersonnage.setRows(1);
    vspersonnage.SelectionMode = ui::flex::SelectionListBox;
    vspersonnage.ExplorerBar = 1;
    vspersonnage.Editable = ui::flex::EDKbdMouse;
    vspersonnage.ExtendLastCol = true;

    btnAdd.Click.connect([this] { btnAdd_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    vspersonnage.BeforeEdit.connect(
        [this](int r, int c, bool& annule) { vspersonnage_BeforeEdit(r, c, annule); });
    Resize.connect([this] { Form_Resize(); });
}

void frmExperience::message(const QString& texte) {
    app_.dialogues().MsgBox(texte, ui::mb::OKOnly, QString());
}

void frmExperience::ajouteAuRapport(const QString& texte) {
    fldstrExperience.setText(fldstrExperience.Text() + texte);
}

void frmExperience::Form_Load() {
    shell::rapporteErreurs(app_, QStringLiteral("Form_Load"), Module, [&] { RempPerso(); });
}

void frmExperience::RempPerso() {
    shell::rapporteErreurs(app_, QStringLiteral("RempPerso"), Module, [&] {
        vspersonnage.setRows(1);
        experienceEcrite_.clear();
        // A Null exclusion flag counts as not excluded.
        auto perso = app_.BasePerso->openRecordset(
            QStringLiteral("SELECT nom, race, niv_1, niv_2, niv_3, niv_4, niv_5, niv_6, niv_7, niv_8, "
                           "malusxp, archetype, totalxp "
                           "FROM personnage WHERE exclu = 0 OR exclu IS NULL ORDER BY nom"));
        auto races = app_.BaseRegles->openTable(QStringLiteral("race"));
        races->setIndex(QStringLiteral("PrimaryKey"));
        auto archetypes = app_.BaseRegles->openTable(QStringLiteral("archetype"));
        archetypes->setIndex(QStringLiteral("PrimaryKey"));
        const QString reduction = QStringLiteral("Réduction de l'ajustement de niveau_1");
        while (!perso->eof()) {
            const QString nom = perso->field(0).textOr();
            int16_t niveau = 0;
            for (int i = 0; i < 8; ++i)
                niveau = vb::add16(niveau, niveauOuZero(perso->field(2 + i)));
            int16_t effectif = vb::add16(niveau, ajustement(*races, perso->field(1)));
            effectif = vb::add16(effectif, ajustement(*archetypes, perso->field(11)));
            // The engine compares names without regard to case; this feat counts only in its exact spelling.
            auto dons = app_.BasePerso->openRecordset(
                QStringLiteral("SELECT dons FROM PersonnageDons WHERE nom = ?"), {vb::Variant(nom)});
            for (; !dons->eof(); dons->moveNext())
                if (dons->field(0).textOr() == reduction) effectif = vb::sub16(effectif, 1);
            dons->close();

            const int32_t plancher = records::XPNiveau(effectif);
            const vb::Variant total = perso->field(12);
            const int32_t experience =
                !total.isNull() && total.toLong() > plancher ? total.toLong() : plancher;
            const int32_t suivant = records::XPNiveau(vb::add16(effectif, 1));
            const QString texteExperience = QString::number(experience);
            vspersonnage.AddItem(QStringList{nom, QString::number(niveau), QString::number(effectif),
                                             texteExperience, QString::number(suivant), QString(),
                                             QStringLiteral("1")}
                                     .join(QLatin1Char('\t')));
            experienceEcrite_[nom] = texteExperience;
            if (experience >= suivant)
                ajouteAuRapport(
                    nom + QStringLiteral(" devrait être au niveau ") + QString::number(int(niveau) + 1) +
                    QStringLiteral(", les calculs d'XP avec le FP des monstres seront faux. ") + CRLF);
            perso->moveNext();
        }
        perso->close();
        races->close();
        archetypes->close();
        if (vspersonnage.Rows() > 1) {
            vspersonnage.setRow(1);
            vspersonnage.setCol(ColGain);
        }
    });
}

void frmExperience::btnAdd_Click() {
    const auto pourcentage = shell::NombreDeLaBoite(app_, fldnIdee, fldnIdee.Text(), BoitePourcentage);
    if (!pourcentage) return;
    const double p = *pourcentage;
    if (p < 0 || p > 100) {
        message(MessagePourcentage);
        fldnIdee.SetFocus();
        return;
    }
    const auto cr = shell::NombreDeLaBoite(app_, fldnFP, fldnFP.Text(), QStringLiteral("Le FP"));
    if (!cr) return;
    const double fp = *cr;
    if (!(fp > 0)) {
        message(QStringLiteral("Le FP doit être un réél strictement supérieur à 0"));
        fldnFP.SetFocus();
        return;
    }
    if (vspersonnage.SelectedRows() == 0) {
        message(QStringLiteral("Il faut au moins un personnage de sélectionné"));
        return;
    }
    // Everything the shares need is checked before the grid changes: a refused click changes nothing.
    const int16_t cote = records::Minimum(vb::Variant(fp), vb::Variant(125.0));
    if (cote < 1) {
        message(QStringLiteral("Le FP arrondi à l'entier le plus proche doit valoir au moins 1"));
        fldnFP.SetFocus();
        return;
    }
    const QString colonne = QStringLiteral("fp") + QString::number(cote);
    if (!app_.BaseRegles->fieldExists(QStringLiteral("experience"), colonne)) {
        message(QStringLiteral("La table d'expérience n'a pas de colonne pour un FP de ") +
                QString::number(cote));
        fldnFP.SetFocus();
        return;
    }
    std::vector<int> lignes;
    std::vector<double> parts;
    double somme = 0;
    bool partNegative = false;
    for (int i = 0; i < vspersonnage.SelectedRows(); ++i) {
        const int r = vspersonnage.SelectedRow(i);
        if (r < vspersonnage.FixedRows()) continue;
        const auto part = nombre(vspersonnage.TextMatrix(r, ColPart));
        if (!part) {
            message(PasUnNombre(QStringLiteral("La part de ") + vspersonnage.TextMatrix(r, ColNom),
                                vspersonnage.TextMatrix(r, ColPart)));
            return;
        }
        lignes.push_back(r);
        parts.push_back(*part);
        partNegative = partNegative || *part < 0;
        somme += *part;
    }
    if (partNegative || !(somme > 0)) {
        message(QStringLiteral(
            "Les parts des personnages sélectionnés ne peuvent être négatives et leur somme doit "
            "être strictement supérieure à 0"));
        return;
    }
    std::vector<QString> gains;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const int r = lignes[i];
        // The window wrote this level itself.
        const int16_t niveau = std::max<int16_t>(vb::roundToInteger(vspersonnage.valeur(r, ColNGE)), 3);
        auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT ") + colonne +
                                                     QStringLiteral(" FROM experience WHERE niveau = ?"),
                                                 {vb::Variant(niveau)});
        if (rs->eof()) {
            message(QStringLiteral("La table d'expérience n'a pas de ligne pour le niveau ") +
                    QString::number(niveau));
            return;
        }
        const vb::Variant t = rs->field(0);
        if (t.isNull() || !t.isNumeric()) {
            message(QStringLiteral("La table d'expérience ne donne pas d'XP au niveau ") +
                    QString::number(niveau) + QStringLiteral(" pour un FP de ") + QString::number(cote));
            return;
        }
        gains.push_back(
            texteNombre(vb::intFloor(vb::intFloor(t.toDouble() * parts[i] / somme) * (1 - p / 100))));
    }
    fldnFP.setText(QString::number(cote));
    for (std::size_t i = 0; i < lignes.size(); ++i)
        vspersonnage.setTextMatrix(lignes[i], ColGain, gains[i]);
}

void frmExperience::btnEnregistrer_Click() {
    // The idea share of a gain divides by 100 - p.
    bool gains = false;
    for (int r = 1; r < vspersonnage.Rows(); ++r)
        gains = gains || !vspersonnage.TextMatrix(r, ColGain).trimmed().isEmpty();
    double p = 0; // only a gain needs it
    if (gains) {
        const auto pourcentage = shell::NombreDeLaBoite(app_, fldnIdee, fldnIdee.Text(), BoitePourcentage);
        if (!pourcentage) return;
        p = *pourcentage;
    }
    if (gains && (p < 0 || p >= 100)) {
        message(MessagePourcentage);
        fldnIdee.SetFocus();
        return;
    }
    // Only the rows with a gain, or whose experience the user corrected, are written; the gain goes onto
    // the experience stored now, so that changes made elsewhere since the window opened are kept.
    struct Ecriture {
        int ligne;
        QString nom;
        bool gain;
        double g;
        int32_t total;
    };
    std::vector<Ecriture> ecritures;
    auto table = app_.BasePerso->openTable(QStringLiteral("Personnage"));
    table->setIndex(QStringLiteral("PrimaryKey"));
    for (int r = 1; r < vspersonnage.Rows(); ++r) {
        const QString nom = vspersonnage.TextMatrix(r, ColNom);
        const QString texteGain = vspersonnage.TextMatrix(r, ColGain);
        const QString texteExperience = vspersonnage.TextMatrix(r, ColExperience);
        const bool gain = !texteGain.trimmed().isEmpty();
        const bool corrigee = texteExperience != experienceEcrite_[nom];
        if (!gain && !corrigee) continue;
        table->seek(QStringLiteral("="), {vb::Variant(nom)});
        if (table->noMatch()) {
            message(QStringLiteral("Le personnage ") + nom +
                    QStringLiteral(" n'est plus dans la base de personnages : rien n'a été enregistré."));
            return;
        }
        const auto experience = nombre(texteExperience);
        if (corrigee && !experience) {
            message(PasUnNombre(QStringLiteral("L'expérience de ") + nom, texteExperience));
            return;
        }
        const auto montant = nombre(texteGain);
        if (!montant) {
            message(PasUnNombre(QStringLiteral("Le gain d'XP de ") + nom, texteGain));
            return;
        }
        double base = experience.value_or(0);
        if (!corrigee) {
            const vb::Variant stocke = table->field(QStringLiteral("TotalXP"));
            const int32_t plancher = records::XPNiveau(vb::roundToInteger(vspersonnage.valeur(r, ColNGE)));
            base = stocke.isNull() ? plancher : std::max<double>(stocke.toLong(), plancher);
        }
        const double g = gain ? *montant : 0;
        const double total = std::nearbyint(base + g);
        if (total > std::numeric_limits<int32_t>::max() || total < std::numeric_limits<int32_t>::min()) {
            message(QStringLiteral("L'expérience de ") + nom +
                    QStringLiteral(" dépasserait la limite de 2147483647 XP : rien n'a été enregistré."));
            return;
        }
        ecritures.push_back({r, nom, gain, g, int32_t(total)});
    }

    const bool ecrit = shell::rapporteErreurs(app_, QStringLiteral("btnEnregistrer_Click"), Module, [&] {
        db::Transaction transaction(*app_.BasePerso);
        for (const Ecriture& e : ecritures) {
            table->seek(QStringLiteral("="), {vb::Variant(e.nom)});
            table->edit();
            table->setField(QStringLiteral("TotalXP"), vb::Variant(e.total));
            table->update();
        }
        transaction.commit();
    });
    table->close();
    if (!ecrit) return;

    for (const Ecriture& e : ecritures) {
        const QString texte = QString::number(e.total);
        vspersonnage.setTextMatrix(e.ligne, ColExperience, texte);
        experienceEcrite_[e.nom] = texte;
        if (!e.gain) continue;
        const double idee = nombre(fldnTotalIdee.Caption()).value_or(0) + vb::intFloor(p * e.g / (100 - p));
        fldnTotalIdee.setCaption(vb::numberToText(idee));
        ajouteAuRapport(e.nom + QStringLiteral(" : ") + vb::numberToText(e.g) + QStringLiteral(" XP\t"));
        vspersonnage.setTextMatrix(e.ligne, ColGain, QString());
    }
    for (int r = 1; r < vspersonnage.Rows(); ++r)
        if (vspersonnage.valeur(r, ColExperience) >= vspersonnage.valeur(r, ColNiveauSuivant))
            ajouteAuRapport(QStringLiteral("Passage de ") + vspersonnage.TextMatrix(r, ColNom) +
                            QStringLiteral(" au niveau ") + texteNombre(vspersonnage.valeur(r, ColNiv) + 1) +
                            QStringLiteral("\t"));
}

void frmExperience::vspersonnage_BeforeEdit(int row, int col, bool& cancel) {
    shell::rapporteErreurs(app_, QStringLiteral("vspersonnage_BeforeEdit"), Module, [&] {
        if (row >= vspersonnage.FixedRows() && (col == ColExperience || col == ColGain || col == ColPart)) {
            vspersonnage.ComboList.clear();
            return;
        }
        cancel = true;
        if (col == ColNiv || col == ColNGE || col == ColNiveauSuivant)
            message(QStringLiteral("Vous ne pouvez pas changer cette céllule"));
    });
}

void frmExperience::Form_Resize() {
    // A window too low for its controls keeps them as they are.
    if (Height <= 800) return;
    const double reste = Height - 800;
    vspersonnage.setHeight(vb::roundToLong(reste * 0.6));
    fldstrExperience.setHeight(vb::roundToLong(reste * 0.4));
    fldstrExperience.setTop(vspersonnage.Height() + 200);
    btnEnregistrer.setTop(Height - 1000);
    BtnFermer.setTop(btnEnregistrer.Top());
}

void frmExperience::Form_MouseDown(int button, int shift, int x, int y) {
    message(QStringLiteral("shift ") + QString::number(shift) + QStringLiteral("\tx ") + QString::number(x) +
            QStringLiteral("\ty ") + QString::number(y));
}

} // namespace tools
