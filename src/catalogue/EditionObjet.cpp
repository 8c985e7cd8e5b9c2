// The editing cycle of the item catalogue: edit mode, new item, cancel and close, save, rename, delete.
#include "catalogue/DemandeNom.h"
#include "catalogue/frmGestobj.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"

#include <QRegularExpression>

namespace catalogue {

namespace {

const QString kModule = QStringLiteral("frmGestobj");

bool blanc(const QString& t) {
    return vb::trim(t).isEmpty();
}
vb::Variant nullSiBlanc(const QString& t) {
    return blanc(t) ? vb::Variant::null() : vb::Variant(t);
}

// Whether a query on one item name finds a row.
bool nomTrouve(db::Database& base, const QString& requete, const QString& nom) {
    auto rs = base.openRecordset(requete, {vb::Variant(nom)});
    const bool trouve = !rs->eof();
    rs->close();
    return trouve;
}

} // namespace

void frmGestobj::Modification() {
    if (!Chargement) {
        btnAjouter.setVisible(false);
        btnSupprimer.setVisible(false);
        btnRenommer.setVisible(false);
        BtnFermer.setVisible(false);
        btnEnregistrer.setVisible(true);
        btnAnnuler.setVisible(true);
    }
    disposeBoutons();
    saisie_.marque();
}

void frmGestobj::btnAjouter_Click() {
    shell::Efface(app_, *this);
    vsPropri.setRows(0);
    // A new item is no item of the list: its name must not be one of theirs.
    nomCharge_.clear();
    shell::DonneFocus(fldstrnomObjet);
}

void frmGestobj::AnnuleOuFerme() {
    if (BtnFermer.Visible()) {
        // Asked before the unload, so that a kept window is never hidden by its host.
        if (DemandeEnregistrement()) Unload();
        return;
    }
    vsObjets_SelChange();
}

bool frmGestobj::DemandeEnregistrement() {
    const QString nom = vb::trim(fldstrnomObjet.Text());
    // Annuler keeps the window open in edit mode, the edits kept.
    return saisie_.accepteFermeture(app_.dialogues(),
                                    nom.isEmpty() ? QStringLiteral("du nouvel objet")
                                                  : QStringLiteral("de l'objet ") + nom,
                                    Caption(), [this] { return Enregistre(); });
}

void frmGestobj::refuse(const QString& message, ui::Control& champ, bool pagePrincipale) {
    app_.dialogues().MsgBox(message, ui::mb::Exclamation | ui::mb::OKOnly, Caption());
    if (pagePrincipale) SSTab1.setTab(0);
    shell::DonneFocus(champ);
}

bool frmGestobj::verifieSaisie() {
    if (blanc(fldstrnomObjet.Text())) {
        refuse(QStringLiteral("Saisie d'un nom d'objet obligatoire"), fldstrnomObjet, false);
        return false;
    }
    for (ui::Control* c : parPrefixe(QStringLiteral("CMB"))) {
        auto* cb = dynamic_cast<ui::ComboBox*>(c);
        if (!cb || !cb->Enabled() || (blanc(cb->Text()) && cb != &CmbGroupe)) continue;
        if (cb->trouve(cb->Text()) < 0) {
            // Eight lists share the message: it names the one refused, and the text that is not in it.
            QString libelle = Libelle(cb->Name()).trimmed();
            if (libelle.endsWith(u':')) libelle.chop(1);
            QString message = QStringLiteral("Saisie obligatoire d'un élément de la liste « ") +
                              libelle.trimmed() + QStringLiteral(" »");
            if (!blanc(cb->Text()))
                message += QStringLiteral(" : « ") + cb->Text() + QStringLiteral(" » n'y figure pas");
            refuse(message, *cb, true);
            return false;
        }
    }
    const struct {
        ui::TextBox* champ;
        const char16_t* message;
        const char16_t* nom;
    } nombres[] = {
        {&fldnCoutTotal, u"Saisie d'un cout total numérique", u"Le coût total"},
        {&fldnPoidsBase, u"Saisie d'un poids numérique", u"Le poids"},
        {&fldnEchecSorts, u"Saisie d'un echec au sort numérique", u"L'échec des sorts"},
        {&fldnPenaliteArmure, u"Saisie d'une pénalité d'armure numérique", u"La pénalité d'armure"},
        {&fldnBonusDexMax, u"Saisie d'un bonus de dex max numérique", u"Le bonus de dextérité maximum"},
        {&fldnPortee, u"Saisie d'une portée numérique", u"La portée"},
        {&fldnsolidite, u"Saisie d'une solidité numérique", u"La solidité"},
        {&fldnresistance, u"Saisie d'une résistance numérique", u"La résistance"},
        {&fldnCharge, u"Saisie d'un nombre de charge numérique", u"Le nombre de charges"}};
    // "1.000" or "2,500" may mean a thousand: the point or comma is read as the decimal one, and the
    // save says what it stored. "0,125" cannot, and is stored without a word.
    static const QRegularExpression milliers(QStringLiteral("^\\s*[+-]?[1-9]\\d{0,2}[.,]\\d{3}\\s*$"));
    avisDecimales_.clear();
    for (const auto& [champ, message, nom] : nombres) {
        if (blanc(champ->Text())) continue;
        const QString tape = champ->Text();
        vb::Variant texte(tape);
        champ->setText(shell::ConvertitDecimal(app_, texte).toText());
        if (!vb::isNumericLocale(champ->Text())) {
            refuse(QString::fromUtf16(message), *champ, true);
            return false;
        }
        if (milliers.match(tape).hasMatch())
            avisDecimales_ << QString::fromUtf16(nom) + QStringLiteral(" « ") + vb::trim(tape) +
                                  QStringLiteral(" » est enregistré comme ") +
                                  vb::numberToText(vb::toNumberLocale(champ->Text())) + QStringLiteral(".");
    }
    // A negative price or weight would be stored, then refused by the buy dialog at its own price.
    const std::pair<ui::TextBox*, const char16_t*> positifs[] = {
        {&fldnCoutTotal, u"Le cout total de l'objet ne peut pas être négatif"},
        {&fldnPoidsBase, u"Le poids de l'objet ne peut pas être négatif"}};
    for (const auto& [champ, message] : positifs) {
        if (!blanc(champ->Text()) && vb::toNumberLocale(champ->Text()) < 0) {
            refuse(QString::fromUtf16(message), *champ, true);
            return false;
        }
    }
    if (!blanc(fldstrdescription.Text())) fldstrdescription.setText(vb::trim(fldstrdescription.Text()));
    return true;
}

bool frmGestobj::nomPrisParUnAutre(const QString& nom) {
    // The row a save writes is found by name: a name that is another item's would overwrite that item.
    if (!nomCharge_.isEmpty() && db::jetCompare(nom, nomCharge_) == 0) return false;
    return nomTrouve(*app_.BasePerso, QStringLiteral("select nomobjet from objets where nomobjet=?"), nom);
}

void frmGestobj::ecritObjet(const QString& nom) {
    db::Database& base = *app_.BasePerso;
    db::Transaction transaction(base);
    auto rs = base.openTable(QStringLiteral("objets"));
    rs->setIndex(QStringLiteral("primarykey"));
    rs->seek(QStringLiteral("="), {vb::Variant(nom)});
    if (rs->noMatch())
        rs->addNew();
    else
        rs->edit();
    const std::pair<const char16_t*, vb::Variant> colonnes[] = {
        {u"NomObjet", vb::Variant(nom)},
        {u"CoutTotal", nullSiBlanc(fldnCoutTotal.Text())},
        {u"PoidsBase", nullSiBlanc(fldnPoidsBase.Text())},
        {u"classeArmure", nullSiBlanc(cmbClasseArmure.Text())},
        {u"typeca", nullSiBlanc(CmbTypeCa.Text())},
        {u"EchecSortProfane", nullSiBlanc(fldnEchecSorts.Text())},
        {u"PenaliteArmure", nullSiBlanc(fldnPenaliteArmure.Text())},
        {u"BonusDexMax", nullSiBlanc(fldnBonusDexMax.Text())},
        {u"Portee", nullSiBlanc(fldnPortee.Text())},
        {u"Solidite", nullSiBlanc(fldnsolidite.Text())},
        {u"RESISTANCE", nullSiBlanc(fldnresistance.Text())},
        {u"GroupeObjet", vb::Variant(CmbGroupe.Text())},
        {u"taille", nullSiBlanc(CmbTailles.Text())},
        {u"Type", nullSiBlanc(CmbType.Text())},
        {u"DegatDes", nullSiBlanc(CmbDegatsDes.Text())},
        {u"ZoneCritique", nullSiBlanc(CmbZoneCrit.Text())},
        {u"MultCrit", nullSiBlanc(CmbMultipCrit.Text())},
        {u"CHARGE", nullSiBlanc(fldnCharge.Text())},
        {u"Description",
         fldstrdescription.Text().isEmpty() ? vb::Variant::null() : vb::Variant(fldstrdescription.Text())}};
    for (const auto& [colonne, valeur] : colonnes)
        rs->setField(QString::fromUtf16(colonne), valeur);
    rs->update();
    rs->close();

    base.execute(QStringLiteral("delete from ObjetsPropriete where nomObjet=?"), {vb::Variant(nom)});
    auto proprietes = base.openTable(QStringLiteral("objetspropriete"));
    for (int r = 0; r < vsPropri.Rows(); ++r) {
        const auto champs = litLigne(vsPropri, r).champs();
        proprietes->addNew();
        proprietes->setField(QStringLiteral("NomObjet"), vb::Variant(nom));
        proprietes->setField(QStringLiteral("propriete_1"), champs[0]);
        proprietes->setField(QStringLiteral("propriete_2"), champs[1]);
        proprietes->setField(QStringLiteral("propriete_3"), champs[2]);
        proprietes->setField(QStringLiteral("valeur"), champs[3]);
        proprietes->update();
    }
    proprietes->close();
    transaction.commit();
}

bool frmGestobj::Enregistre() {
    if (!verifieSaisie()) return false;
    const QString nom = fldstrnomObjet.Text();
    bool ecrit = false;
    const bool sansErreur = shell::rapporteErreurs(app_, QStringLiteral("Enregistre"), kModule, [&] {
        if (nomPrisParUnAutre(nom)) {
            refuse(QStringLiteral("Impossible d'enregistrer vu que ce nom d'objet existe déjà"),
                   fldstrnomObjet, false);
            return;
        }
        // All the writes or none: a failure never leaves an item without its properties.
        ecritObjet(nom);
        ecrit = true;
    });
    if (!sansErreur || !ecrit) return false;
    if (!avisDecimales_.isEmpty())
        app_.dialogues().MsgBox(avisDecimales_.join(QStringLiteral("\r\n")) +
                                    QStringLiteral("\r\nLe point et la virgule y marquent les décimales, "
                                                   "pas les milliers."),
                                ui::mb::Information | ui::mb::OKOnly, Caption());
    vsObjets.setRedraw(false);
    RemplieLst();
    selectionneObjet(nom);
    vsObjets.setRedraw(true);
    saisie_.note();
    Chargement = false;
    return true;
}

void frmGestobj::btnRenommer_Click() {
    const int ligne = premiereLigneChoisie();
    if (ligne < 0) return;
    const QString actuel = vsObjets.TextMatrix(ligne, 0);
    const QString nouveau = demandeNom_.nouveauNom(
        actuel, QStringLiteral("Permet de renommer le nom del'objet, (retour en arriere possible)"));
    if (nouveau.isEmpty()) return;
    shell::rapporteErreurs(app_, QStringLiteral("btnRenommer_Click"), kModule, [&] {
        db::Database& base = *app_.BasePerso;
        if (!vb::equalsNoCase(nouveau, actuel)) {
            const bool existe =
                nomTrouve(base, QStringLiteral("select * from objets where nomobjet=?"), nouveau);
            if (existe) {
                app_.dialogues().MsgBox(
                    QStringLiteral("Impossible de renommer vu que ce nouveau nom d'objet existe déjà"),
                    ui::mb::Exclamation | ui::mb::OKOnly, app_.TitreApplication);
                return;
            }
        }
        // The three tables change together, so that no character's line names an item that is gone.
        db::Transaction transaction(base);
        for (const char16_t* table : {u"objets", u"objetsPropriete", u"equipement"})
            base.execute(QStringLiteral("update ") + QString::fromUtf16(table) +
                             QStringLiteral(" set nomobjet=? where nomobjet=?"),
                         {vb::Variant(nouveau), vb::Variant(actuel)});
        transaction.commit();
        vsObjets.setTextMatrix(ligne, 0, nouveau);
        // The fields now stand for the renamed item, so that a later save edits it instead of bringing
        // back the old name.
        Chargement = true;
        fldstrnomObjet.setText(nouveau);
        Chargement = false;
        saisie_.note();
        nomCharge_ = nouveau;
    });
}

void frmGestobj::SupprimeObjet() {
    const int ligne = premiereLigneChoisie();
    if (ligne < 0) return;
    const QString nom = vsObjets.TextMatrix(ligne, 0);
    if (app_.dialogues().MsgBox(QStringLiteral("Confirmer la suppression de cet objet :") + nom,
                                ui::mb::OKCancel | ui::mb::DefaultButton2 | ui::mb::Question,
                                QStringLiteral("Suppression")) != ui::mb::OK)
        return;
    bool supprime = false;
    shell::rapporteErreurs(app_, QStringLiteral("SupprimeObjet"), kModule, [&] {
        db::Database& base = *app_.BasePerso;
        const bool equipe = nomTrouve(base, QStringLiteral("select * from Equipement where nomobjet=?"), nom);
        if (equipe) {
            app_.dialogues().MsgBox(
                QStringLiteral("Certains personnages sont équipés de cette arme, elle ne peut être detruite"),
                ui::mb::Information | ui::mb::OKOnly, Caption());
            return;
        }
        db::Transaction transaction(base);
        base.execute(QStringLiteral("delete from objetsPropriete where [nomobjet]=?"), {vb::Variant(nom)});
        base.execute(QStringLiteral("delete from objets where [nomobjet]=?"), {vb::Variant(nom)});
        transaction.commit();
        supprime = true;
    });
    if (!supprime) return;
    RemplieLst();
    if (vsObjets.Rows() < 2) {
        shell::Efface(app_, *this);
        nomCharge_.clear(); // the cleared fields stand for no item any more
        vsObjets_SelChange();
    } else {
        vsObjets.Select(1, 0);
    }
}

} // namespace catalogue
