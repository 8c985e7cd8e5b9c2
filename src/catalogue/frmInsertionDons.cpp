/*
 * Edits the user's own feats in the Donsperso table of the characters database, one at a time,
 * through a name box that also moves between them. AfficheDon fills the fields from the row for
 * the shown name, verifie checks them in a fixed order, and btnEnregistrer_Click updates or adds
 * the row, storing book and page joined by " p". Each display or save is followed by saisie_.note,
 * so the closing question counts only the edits made since then. Closing copies the personal feats
 * into the rules database before the window unloads.
 */
#include "catalogue/frmInsertionDons.h"

#include "platform/db/Database.h"
#include "platform/vb/Conversions.h"
#include "shell/Aides.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/CopieRegles.h"
#include "shell/MiseAJourBase.h"

#include <QLocale>
#include <optional>

namespace catalogue {

using vb::Variant;

namespace {

// The text between book and page in a stored source, as in "Manuel p12".
const QString SeparateurPage = QStringLiteral(" p");

// A null or empty field counts as unchecked before toBool is asked.
bool coche(const Variant& v) {
    return !v.isNull() && !v.isEmpty() && v.toBool();
}

// The typed version, read whole in the system's format or with "." as the point. A text that begins
// with no number is 0; one that begins with a number it does not hold whole ("3,5" under a point,
// "3.5b") has none, so that it is refused rather than cut.
std::optional<double> versionLue(const QString& texte) {
    if (const auto v = vb::typedNumber(texte)) return v;
    const QString t = texte.trimmed();
    // A blank text has no first character, so it falls to 0 unless typedNumber has already read
    // it.
    const QChar c = t.isEmpty() ? QChar() : t.at(0);
    if (c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == vb::decimalSeparator())
        return std::nullopt;
    return 0.0;
}

} // namespace

// For example, 3.5 becomes "3.5", then "3,5" under a comma separator, which versionLue reads back
// as 3.5.
QString texteVersion(double version) {
    // Fixed notation with the fewest digits that read back to the same double, in the system's format.
    QString t = QString::number(version, 'f', QLocale::FloatingPointShortest);
    t.replace(QLatin1Char('.'), vb::decimalSeparator());
    return t;
}

SourceDon decoupeSource(const QString& source) {
    // Only a page that begins with a digit is taken apart; anything else stays in the book, and either
    // way book, " p" and page give the stored text back.
    const int i = source.lastIndexOf(SeparateurPage);
    // "Manuel p12" splits at its last " p" into "Manuel" and "12", while "Manuel p" and "Manuel
    // pX" stay whole. i > 0 means an empty book is never split off.
    if (i > 0 && i + SeparateurPage.size() < source.size() && source.at(i + SeparateurPage.size()).isDigit())
        return {source.left(i), source.mid(i + SeparateurPage.size())};
    return {source, QString()};
}

// The inverse of decoupeSource: an empty page leaves the book alone, with no trailing " p".
QString joinsSource(const QString& livre, const QString& page) {
    return page.isEmpty() ? livre : livre + SeparateurPage + page;
}

frmInsertionDons::frmInsertionDons(shell::Application& app)
    : shell::Fenetre(QStringLiteral("frmInsertionDons")), lblNom(ajoute<ui::Label>(QStringLiteral("lblNom"))),
      cmbNom(ajoute<ui::ComboBox>(QStringLiteral("cmbNom"))),
      lblVersion(ajoute<ui::Label>(QStringLiteral("lblVersion"))),
      fldnVersion(ajoute<ui::TextBox>(QStringLiteral("fldnVersion"))),
      lblGenre(ajoute<ui::Label>(QStringLiteral("lblGenre"))),
      cmbGenre(ajoute<ui::ComboBox>(QStringLiteral("cmbGenre"))),
      lblSource(ajoute<ui::Label>(QStringLiteral("lblSource"))),
      cmbSource(ajoute<ui::ComboBox>(QStringLiteral("cmbSource"))),
      lblPage(ajoute<ui::Label>(QStringLiteral("lblPage"))),
      fldnPage(ajoute<ui::TextBox>(QStringLiteral("fldnPage"))),
      lblCaracteristique(ajoute<ui::Label>(QStringLiteral("lblCaracteristique"))),
      cmbCaracteristique(ajoute<ui::ComboBox>(QStringLiteral("cmbCaracteristique"))),
      ChkPrive(ajoute<ui::CheckBox>(QStringLiteral("ChkPrive"))),
      ChkLiearme(ajoute<ui::CheckBox>(QStringLiteral("ChkLiearme"))),
      ChkMultiple(ajoute<ui::CheckBox>(QStringLiteral("ChkMultiple"))),
      ChkEpique(ajoute<ui::CheckBox>(QStringLiteral("ChkEpique"))),
      ChkPouvoir(ajoute<ui::CheckBox>(QStringLiteral("ChkPouvoir"))),
      ChkTare(ajoute<ui::CheckBox>(QStringLiteral("ChkTare"))),
      ChkTrait(ajoute<ui::CheckBox>(QStringLiteral("ChkTrait"))),
      lblResume(ajoute<ui::Label>(QStringLiteral("lblResume"))),
      fldstrResume(ajoute<ui::TextBox>(QStringLiteral("fldstrResume"))),
      lblExplication(ajoute<ui::Label>(QStringLiteral("lblExplication"))),
      fldstrExplication(ajoute<ui::TextBox>(QStringLiteral("fldstrExplication"))),
      btnPrecedent(ajoute<ui::CommandButton>(QStringLiteral("btnPrecedent"))),
      btnSuivant(ajoute<ui::CommandButton>(QStringLiteral("btnSuivant"))),
      btnNouveau(ajoute<ui::CommandButton>(QStringLiteral("btnNouveau"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))), app_(app) {
    setCaption(QStringLiteral("Insertion de dons"));
    lblNom.setCaption(QStringLiteral("Nom du don"));
    lblVersion.setCaption(QStringLiteral("Version"));
    lblVersion.setToolTipText(
        QStringLiteral("La version du livre dans lequel est tiré le don souvent 3.5 ou 3.0."));
    lblGenre.setCaption(QStringLiteral("Genre"));
    lblSource.setCaption(QStringLiteral("Source"));
    lblPage.setCaption(QStringLiteral("Page"));
    lblCaracteristique.setCaption(QStringLiteral("Caractéristique"));
    lblCaracteristique.setToolTipText(QStringLiteral("La caractéristique associée au pouvoir"));
    lblResume.setCaption(QStringLiteral("Résumé"));
    lblExplication.setCaption(QStringLiteral("Explication"));
    fldstrResume.MultiLine = true;
    fldstrExplication.MultiLine = true;

    const struct {
        ui::CheckBox& case_;
        const char16_t* legende;
        const char16_t* bulle;
    } cases[] = {
        {ChkPrive, u"Privé",
         u"Un don accessible seulement à une classe ou une race ne peut être choisi en tant que don (ex : "
         u"châtiment du mal)."},
        {ChkLiearme, u"Lié a une arme",
         u"Un don qui donne un éffet sur un type d'arme (ex : arme de prédilection)"},
        {ChkMultiple, u"Multiple", u"Un don que l'on peut prendre plusieurs fois (ex : robustesse)"},
        {ChkEpique, u"Epique", u"Un don que l'on peut seulement choisir à partir du niveau 21."},
        {ChkPouvoir, u"Pouvoir",
         u"Un pouvoir qui se calcule sous la forme 10 + 1/2 dés de vie + bonus caratéristique"},
        {ChkTare, u"Handicaps", u"Les andicaps sont le revers des dons (ex : Affligeant)"},
        {ChkTrait, u"Trait", u"Un trait représente un aspect de la personnalité du PJ (ex : Abrupt)"},
    };
    // Caption and tooltip of each check box come from the table above.
    for (const auto& c : cases) {
        c.case_.setCaption(QString::fromUtf16(c.legende));
        c.case_.setToolTipText(QString::fromUtf16(c.bulle));
    }

    btnPrecedent.setCaption(QStringLiteral("&Précédent"));
    btnSuivant.setCaption(QStringLiteral("&Suivant"));
    btnNouveau.setCaption(QStringLiteral("&Nouveau"));
    btnEnregistrer.setCaption(QStringLiteral("&Enregistrer"));
    BtnFermer.setCaption(QStringLiteral("&Fermer"));

    cmbNom.Click.connect([this] { cmbNom_Click(); });
    ChkPouvoir.Click.connect([this] { ChkPouvoir_Click(); });
    btnNouveau.Click.connect([this] { btnNouveau_Click(); });
    btnPrecedent.Click.connect([this] { btnPrecedent_Click(); });
    btnSuivant.Click.connect([this] { btnSuivant_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    // The close box closes as "&Fermer" does, so that the feats saved here are offered at once.
    QueryUnload.connect([this](int& annule) {
        if (!accepteFermeture())
            annule = 1;
        else
            quitte();
    });
}

void frmInsertionDons::remplitNoms() {
    // Refilled from scratch in Nom order, so the list indexes shift after each save.
    cmbNom.Clear();
    auto rs = app_.BasePerso->openRecordset(QStringLiteral("SELECT Nom FROM Donsperso ORDER BY Nom"));
    for (; !rs->eof(); rs->moveNext())
        cmbNom.AddItem(rs->field(0).textOr());
    rs->close();
}

void frmInsertionDons::remplitListe(ui::ComboBox& liste, const QString& table) {
    liste.Clear();
    // Entry 0 is always blank, and NouveauDon picks it for genre and source. The table name is
    // joined into the SQL text; each call here passes a fixed name.
    liste.AddItem(QString());
    auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT Nom FROM ") + table +
                                             QStringLiteral(" ORDER BY Nom"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString nom = rs->field(0).textOr();
        // The abilities table also holds the text on modifiers, which is not an ability.
        if (&liste == &cmbCaracteristique && nom == QStringLiteral("Modificateurs"))
            continue;
        liste.AddItem(nom);
    }
    rs->close();
}

void frmInsertionDons::Form_Load() {
    remplitNoms();
    remplitListe(cmbGenre, QStringLiteral("genre"));
    remplitListe(cmbSource, QStringLiteral("source"));
    remplitListe(cmbCaracteristique, QStringLiteral("caracteristiques"));
    // The ability box starts disabled, and only ChkPouvoir_Click enables it. With no feat stored,
    // a blank new one is offered.
    cmbCaracteristique.setEnabled(false);
    if (cmbNom.ListCount() > 0)
        montre(0);
    else
        NouveauDon();
}

void frmInsertionDons::montre(int16_t index) {
    // The contents just shown become the baseline for unsaved edits.
    AfficheDon(index);
    saisie_.note();
}

void frmInsertionDons::cmbNom_Click() {
    // affichage_ is true while AfficheDon runs, so a Click raised by its setListIndex does not
    // show the feat a second time.
    if (affichage_)
        return;
    int16_t i = int16_t(cmbNom.ListIndex());
    AfficheDon(i);
    saisie_.note();
}

void frmInsertionDons::AfficheDon(int16_t& index) {
    affichage_ = true;
    // Fin's destructor clears affichage_ on every way out of this method, the early return
    // included.
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{affichage_};
    cmbNom.setListIndex(index);

    const QString nom = cmbNom.Text();
    // The comparison ignores case; of feats whose names differ only in case, the one spelt as listed comes
    // first.
    auto rs = app_.BasePerso->openRecordset(
        QStringLiteral("SELECT * FROM Donsperso WHERE Nom = ? ORDER BY (Nom = ? COLLATE BINARY) DESC"),
        {Variant(nom), Variant(nom)});
    // With no row for that name, the fields keep whatever they showed before.
    if (rs->eof())
        return;

    const Variant version = rs->field(QStringLiteral("version"));
    // A null version leaves the field empty instead of showing 0.
    fldnVersion.setText(version.isNull() ? QString() : texteVersion(version.toDouble()));
    cmbGenre.setText(rs->field(QStringLiteral("Genre")).textOr());
    const SourceDon source = decoupeSource(rs->field(QStringLiteral("Source")).textOr());
    cmbSource.setText(source.livre);
    fldnPage.setText(source.page);
    fldstrResume.setText(rs->field(QStringLiteral("résumé")).textOr());
    fldstrExplication.setText(rs->field(QStringLiteral("Explication")).textOr());
    cmbCaracteristique.setText(rs->field(QStringLiteral("Caracteristique")).textOr());
    const std::pair<ui::CheckBox*, const char16_t*> cases[] = {
        {&ChkPrive, u"prive"},   {&ChkLiearme, u"liearme"}, {&ChkMultiple, u"Multiple"},
        {&ChkEpique, u"epique"}, {&ChkPouvoir, u"pouvoir"}, {&ChkTare, u"tare"},
        {&ChkTrait, u"trait"}};
    for (const auto& [c, champ] : cases)
        c->setValue(coche(rs->field(QString::fromUtf16(champ))) ? 1 : 0);
    rs->close();
}

void frmInsertionDons::btnPrecedent_Click() {
    const int i = cmbNom.ListIndex();
    // With no entry picked (a name typed) the last one is shown, as from the first.
    montre(int16_t(i <= 0 ? cmbNom.ListCount() - 1 : i - 1));
}

void frmInsertionDons::btnSuivant_Click() {
    const int i = cmbNom.ListIndex();
    // Going on from the last entry shows entry 0; with no entry picked (-1), entry 0 is shown too.
    montre(int16_t(i + 1 >= cmbNom.ListCount() ? 0 : i + 1));
}

void frmInsertionDons::NouveauDon() {
    // A blank entry is added and shown, then every field is set to its new-feat value whatever
    // AfficheDon found.
    cmbNom.AddItem(QString());
    montre(int16_t(cmbNom.NewIndex()));
    cmbGenre.setListIndex(0);
    cmbSource.setListIndex(0);
    fldnVersion.setText(QStringLiteral("3.5")); // read back with "." whatever the separator
    fldnPage.setText(QString());
    fldstrResume.setText(QString());
    fldstrExplication.setText(QString());
    cmbCaracteristique.setText(QString());
    for (ui::CheckBox* c :
         {&ChkPrive, &ChkLiearme, &ChkMultiple, &ChkEpique, &ChkPouvoir, &ChkTare, &ChkTrait})
        c->setValue(0);
    // Noted again after the defaults, so a new feat left untouched asks nothing when the window
    // closes.
    saisie_.note();
}

void frmInsertionDons::ChkPouvoir_Click() {
    // Unticking clears both the picked entry and any typed text, then disables the box.
    if (ChkPouvoir.Value() == 1) {
        cmbCaracteristique.setEnabled(true);
    } else {
        cmbCaracteristique.setListIndex(-1);
        if (!cmbCaracteristique.Text().isEmpty()) // a typed text has no list position to lose
            cmbCaracteristique.setText(QString());
        cmbCaracteristique.setEnabled(false);
    }
}

bool frmInsertionDons::verifie() {
    struct Verification {
        bool echoue;
        QString message;
        ui::Control& focus;
    };
    // Book and page are joined as they are stored, so the size check applies to the stored text.
    const QString source = joinsSource(cmbSource.Text(), fldnPage.Text());
    const Verification verifications[] = {
        // A name of blanks alone would be a feat nobody can pick.
        {cmbNom.Text().trimmed().isEmpty(), QStringLiteral("Il faut que le don ait un nom"), cmbNom},
        {cmbGenre.Text().isEmpty(), QStringLiteral("Il faut que le don ait un genre"), cmbGenre},
        {cmbSource.Text().isEmpty(), QStringLiteral("Il faut que le don ait une source"), cmbSource},
        // The fields' sizes, checked here so that a long text gets a message instead of a failed write.
        {cmbNom.Text().size() > TailleNom,
         QStringLiteral("Le nom du don ne peut pas dépasser %1 caractères.").arg(TailleNom), cmbNom},
        {cmbGenre.Text().size() > TailleGenre,
         QStringLiteral("Le genre du don ne peut pas dépasser %1 caractères.").arg(TailleGenre), cmbGenre},
        {source.size() > TailleSource,
         QStringLiteral("La source et la page du don ne peuvent pas dépasser %1 caractères en tout.")
             .arg(TailleSource),
         cmbSource},
        {cmbCaracteristique.Text().size() > TailleCaracteristique,
         QStringLiteral("La caractéristique du don ne peut pas dépasser %1 caractères.")
             .arg(TailleCaracteristique),
         cmbCaracteristique},
        {!fldnVersion.Text().trimmed().isEmpty() && !versionLue(fldnVersion.Text()),
         shell::PasUnNombre(QStringLiteral("La version du don"), fldnVersion.Text()), fldnVersion},
    };
    // The checks run in the listed order and stop at the first failure: one message, focus on its
    // control, and false.
    for (const auto& v : verifications) {
        if (v.echoue) {
            app_.dialogues().MsgBox(v.message, ui::mb::OKOnly);
            v.focus.SetFocus();
            return false;
        }
    }
    return true;
}

void frmInsertionDons::btnEnregistrer_Click() {
    if (!verifie())
        return;
    const QString nom = cmbNom.Text();

    // The rules database's Dons table is only read for a warning; the save goes on whether or not
    // the name is there.
    auto dons = app_.BaseRegles->openTable(QStringLiteral("Dons"));
    dons->setIndex(QStringLiteral("nom"));
    dons->seek(QStringLiteral("="), {Variant(nom)});
    if (!dons->noMatch())
        app_.dialogues().MsgBox(
            QStringLiteral("Attention ce don existe déja dans la base de donnée du programmme, il "
                           "sera modifié si vous ne changer pas le nom."),
            ui::mb::OKOnly);
    dons->close();

    // Donsperso has no index: the row is found by its exact name, case counting.
    auto rs = app_.BasePerso->openTable(QStringLiteral("Donsperso"));
    bool trouve = false;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant n = rs->field(QStringLiteral("Nom"));
        // Only a text Nom equal to the typed name, case counting, matches; otherwise a new row is
        // added and given the name.
        if (n.isText() && *n.get<QString>() == nom) {
            trouve = true;
            break;
        }
    }
    if (trouve) {
        rs->edit();
    } else {
        rs->addNew();
        rs->setField(QStringLiteral("Nom"), Variant(nom));
    }
    // A number is read whole (verifie refused a broken one); a word or a blank is version 0.
    rs->setField(QStringLiteral("version"), Variant(versionLue(fldnVersion.Text()).value_or(0)));
    rs->setField(QStringLiteral("Genre"), Variant(cmbGenre.Text()));
    rs->setField(QStringLiteral("Source"), Variant(joinsSource(cmbSource.Text(), fldnPage.Text())));
    const std::pair<const char16_t*, QString> textes[] = {{u"résumé", fldstrResume.Text()},
                                                          {u"Explication", fldstrExplication.Text()},
                                                          {u"Caracteristique", cmbCaracteristique.Text()}};
    // Empty texts are skipped, so the row's value for such a field is left as it was.
    for (const auto& [champ, texte] : textes)
        if (!texte.isEmpty())
            rs->setField(QString::fromUtf16(champ), Variant(texte));
    const std::pair<const char16_t*, ui::CheckBox*> cases[] = {
        {u"prive", &ChkPrive},   {u"liearme", &ChkLiearme}, {u"Multiple", &ChkMultiple},
        {u"epique", &ChkEpique}, {u"pouvoir", &ChkPouvoir}, {u"tare", &ChkTare},
        {u"trait", &ChkTrait}};
    // A box is stored as true only when its value is 1.
    for (const auto& [champ, c] : cases)
        rs->setField(QString::fromUtf16(champ), Variant(c->Value() == 1));
    rs->update();
    rs->close();

    // After reloading, the list shows and notes its last entry, the last name in Nom order; that
    // is the saved feat only when its name sorts last.
    remplitNoms();
    montre(int16_t(cmbNom.ListCount() - 1));
}

bool frmInsertionDons::accepteFermeture() {
    const QString nom = cmbNom.Text().trimmed();
    // The question names the feat, or says "du nouveau don" when the name is blank. Its save runs
    // btnEnregistrer_Click, checks included, with errors reported under that name.
    const QString duQuoi = nom.isEmpty() ? QStringLiteral("du nouveau don") : QStringLiteral("du don ") + nom;
    return saisie_.accepteFermeture(app_.dialogues(), duQuoi, Caption(), [this] {
        return shell::rapporteErreurs(app_, QStringLiteral("btnEnregistrer_Click"), Name(),
                                      [this] { btnEnregistrer_Click(); });
    });
}

void frmInsertionDons::BtnFermer_Click() {
    // quitte runs only after the question allows the close.
    if (accepteFermeture()) quitte();
}

void frmInsertionDons::quitte() {
    // The feats are the characters database's: merged into the rules, they are no change of the user's.
    shell::ecritureDuProgramme(app_.BaseRegles->name(),
                               [this] { shell::CopieDons(*app_.BasePerso, *app_.BaseRegles); });
    Unload();
}

} // namespace catalogue
