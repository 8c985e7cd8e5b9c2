#include "catalogue/frmDescriptifDon.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "records/AidesRegles.h"
#include "shell/Application.h"
#include "shell/ConventionErreurs.h"
#include "shell/NomsAffiches.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <algorithm>

namespace catalogue {

namespace {

const QString Module = QStringLiteral("frmDescriptifDon");

int16_t maxi(int a, int b) {
    return records::Maximum(vb::Variant(double(a)), vb::Variant(double(b)));
}
int16_t mini(int a, int b) {
    return records::Minimum(vb::Variant(double(a)), vb::Variant(double(b)));
}
int arrondi(double x) {
    return vb::roundToLong(x);
}

} // namespace

frmDescriptifDon::frmDescriptifDon(shell::Application& app, shell::Fenetres& fenetres, EtatDescriptions& etat)
    : Fenetre(QStringLiteral("frmDescriptifDon")), LabDon(ajoute<ui::Label>(QStringLiteral("LabDon"))),
      LabGenre(ajoute<ui::Label>(QStringLiteral("LabGenre"))),
      LabCategorie(ajoute<ui::Label>(QStringLiteral("LabCategorie"))),
      LabType(ajoute<ui::Label>(QStringLiteral("LabType"))),
      LabSource(ajoute<ui::Label>(QStringLiteral("LabSource"))),
      Frame1(ajoute<ui::Frame>(QStringLiteral("Frame1"))),
      Label1(tableau<ui::Label>(QStringLiteral("Label1"), 0, 5)),
      fldstrResume(ajoute<ui::TextBox>(QStringLiteral("fldstrResume"))),
      fldstrCondition(ajoute<ui::TextBox>(QStringLiteral("fldstrCondition"))),
      fldstrExplication(ajoute<ui::TextBox>(QStringLiteral("fldstrExplication"))),
      fldstrNormal(ajoute<ui::TextBox>(QStringLiteral("fldstrNormal"))),
      fldstrSpecial(ajoute<ui::TextBox>(QStringLiteral("fldstrSpecial"))),
      CmbNomDon(ajoute<ui::ComboBox>(QStringLiteral("CmbNomDon"))),
      btnPrecedent(ajoute<ui::CommandButton>(QStringLiteral("btnPrecedent"))),
      btnSuivant(ajoute<ui::CommandButton>(QStringLiteral("btnSuivant"))),
      btnEnregistrer(ajoute<ui::CommandButton>(QStringLiteral("btnEnregistrer"))),
      BtnFermer(ajoute<ui::CommandButton>(QStringLiteral("BtnFermer"))), app_(app), fenetres_(fenetres),
      etat_(etat) {
    setCaption(QStringLiteral("Description du don"));
    MDIChild = false;
    // Client area 8415 x 8490 plus borders and title bar.
    Width = 8535;
    Height = 8985;
    LabDon.Move(120, 120, 4815, 330);
    LabGenre.Move(5160, 120, 3015, 330);
    LabCategorie.Move(120, 480, 3015, 330);
    LabType.Move(3240, 480, 1695, 330);
    LabSource.Move(5160, 480, 3015, 330);
    for (ui::Label* l : {&LabDon, &LabGenre, &LabCategorie, &LabType, &LabSource})
        l->setFontBold(true);
    Frame1.Move(45, 840, 8295, 7600);
    const struct {
        int indice;
        const char16_t* legende;
        int haut, largeur;
    } etiquettes[] = {{4, u"Résumé", 200, 975},
                      {1, u"Condition", 1200, 975},
                      {0, u"Avantage", 2200, 855},
                      {2, u"Normal", 5500, 735},
                      {3, u"Spécial", 6500, 735}};
    for (const auto& e : etiquettes) {
        Label1(e.indice).setCaption(QString::fromUtf16(e.legende));
        Label1(e.indice).Move(120, e.haut, e.largeur, 240);
        Label1(e.indice).setContainer(&Frame1);
    }
    fldstrResume.Move(120, 500, 7995, 660);
    fldstrCondition.Move(120, 1500, 7995, 660);
    fldstrExplication.Move(90, 2500, 7995, 2970);
    fldstrNormal.Move(120, 5800, 7995, 650);
    fldstrSpecial.Move(120, 6800, 7995, 650);
    for (ui::TextBox* t :
         {&fldstrResume, &fldstrCondition, &fldstrExplication, &fldstrNormal, &fldstrSpecial}) {
        t->MultiLine = true;
        t->setBackColor(ui::couleur::rgb(192, 192, 192));
        t->setContainer(&Frame1);
    }
    CmbNomDon.Move(120, 8500, 2655, 345);
    btnPrecedent.Move(2880, 8500, 1275, 405);
    btnSuivant.Move(4280, 8500, 1275, 405);
    btnEnregistrer.Move(5680, 8500, 1275, 405);
    BtnFermer.Move(7080, 8500, 1275, 405);
    btnPrecedent.setCaption(QStringLiteral("Précédent"));
    btnSuivant.setCaption(QStringLiteral("Suivant"));
    btnEnregistrer.setCaption(QStringLiteral("&Enregistrer"));
    BtnFermer.setCaption(QStringLiteral("&Fermer"));
    BtnFermer.Cancel = true;

    CmbNomDon.Click.connect([this] { CmbNomDon_Click(); });
    btnPrecedent.Click.connect([this] { btnPrecedent_Click(); });
    btnSuivant.Click.connect([this] { btnSuivant_Click(); });
    btnEnregistrer.Click.connect([this] { btnEnregistrer_Click(); });
    BtnFermer.Click.connect([this] { BtnFermer_Click(); });
    QueryUnload.connect([this](int& annule) {
        if (!ferme()) annule = 1;
    });
    Resize.connect([this] { Form_Resize(); });
    Activate.connect([this] { Form_Activate(); });
    // Every showing activates the window, a modal one included; connected before the host's handler so
    // that the window is filled before it runs.
    showRequested.connect([this](bool) { Form_Activate(); });
}

QStringList frmDescriptifDon::nomsDesDons() const {
    QStringList noms;
    auto rs = app_.BaseRegles->openRecordset(
        QStringLiteral("SELECT Nom FROM Dons ORDER BY ") +
        shell::OrdreAffiche(*app_.BaseRegles, QStringLiteral("Dons"), QStringLiteral("Nom")));
    for (; !rs->eof(); rs->moveNext())
        noms << rs->field(0).textOr();
    rs->close();
    return noms;
}

QString frmDescriptifDon::nomDon(const QString& cle) const {
    // No feat asks nothing of the rules.
    return cle.isEmpty() ? cle : ui::affiche(shell::LibellesDons(*app_.BaseRegles), cle);
}

// The window sets itself up again only when it is asked for another mode or another feat, when the list
// of feats changed, or when the stored texts of the feat shown changed: coming back to it otherwise keeps
// the texts being corrected.
void frmDescriptifDon::Form_Activate() {
    const bool parcours = etat_.ModeParcours;
    const bool nouveauMode = !active_ || parcours != modeActif_;
    active_ = true;
    modeActif_ = parcours;
    btnSuivant.setEnabled(parcours);
    btnPrecedent.setEnabled(parcours);
    CmbNomDon.setEnabled(parcours);
    if (parcours) {
        const QStringList noms = nomsDesDons();
        if (nouveauMode || noms != listeLue_) {
            listeLue_ = noms;
            CmbNomDon.Clear();
            CmbNomDon.setLibelles(shell::LibellesDons(*app_.BaseRegles));
            for (const QString& n : noms)
                CmbNomDon.AddItem(n);
            if (CmbNomDon.ListCount() > 0) CmbNomDon.setListIndex(0);
            cleDon_ = CmbNomDon.Text();
            Affiche();
            return;
        }
    } else {
        listeLue_.clear();
        // The caller writes a key; once shown, the label holds the feat's name, which asks for no other feat.
        const QString demande = LabDon.Caption();
        if (nouveauMode || (demande != cleDon_ && demande != nomDon(cleDon_))) {
            cleDon_ = demande;
            Affiche();
            return;
        }
    }
    if (!cleDon_.isEmpty()) {
        const std::optional<QStringList> stocke = litDon(cleDon_);
        if (stocke && *stocke != valeursLues_) Affiche();
    }
}

// The four labels and five texts of a feat as shown (trimmed, Null as ""), or none when it is not in Dons.
std::optional<QStringList> frmDescriptifDon::litDon(const QString& nom) const {
    auto rs = app_.BaseRegles->openRecordset(QStringLiteral("SELECT * FROM Dons WHERE Nom = ?"), {nom});
    std::optional<QStringList> valeurs;
    if (!rs->eof()) {
        valeurs.emplace();
        for (const char16_t* champ : {u"Genre", u"Categorie", u"Type", u"Source", u"résumé", u"Condition",
                                      u"Explication", u"NORMAL", u"Spécial"})
            valeurs->append(vb::trim(rs->field(QString::fromUtf16(champ)).textOr()));
    }
    rs->close();
    return valeurs;
}

void frmDescriptifDon::Affiche() {
    const auto note = qScopeGuard([this] { saisie_.note(); });
    const QString nom = cleDon_;
    LabDon.setCaption(nomDon(nom));
    if (nom.isEmpty()) return;
    const std::optional<QStringList> v = litDon(nom);
    if (!v) return;
    valeursLues_ = *v;
    ui::Label* etiquettes[] = {&LabGenre, &LabCategorie, &LabType, &LabSource};
    ui::TextBox* boites[] = {&fldstrResume, &fldstrCondition, &fldstrExplication, &fldstrNormal,
                             &fldstrSpecial};
    for (int i = 0; i < 4; ++i)
        etiquettes[i]->setCaption(v->at(i));
    for (int i = 0; i < 5; ++i)
        boites[i]->setText(v->at(4 + i));
}

void frmDescriptifDon::DecoupeExplication(const QString& texte) {
    const DecoupageDon d = catalogue::DecoupeExplication(texte);
    const std::pair<const std::optional<QString>*, ui::TextBox*> cibles[] = {
        {&d.explication, &fldstrExplication},
        {&d.resume, &fldstrResume},
        {&d.condition, &fldstrCondition},
        {&d.normal, &fldstrNormal},
        {&d.special, &fldstrSpecial}};
    for (const auto& [section, boite] : cibles)
        if (*section) boite->setText(**section);
}

// Another feat of the list: the edits of the one shown are asked about first. Staying puts the list back
// on the feat shown, its texts as typed.
void frmDescriptifDon::CmbNomDon_Click() {
    if (retourListe_) return;
    const QString voulu = CmbNomDon.Text();
    if (voulu == cleDon_ && saisie_.modifiee()) return;
    if (!accepteFermeture()) {
        const QScopedValueRollback retour(retourListe_, true);
        const int i = CmbNomDon.trouve(cleDon_);
        if (i >= 0) CmbNomDon.setListIndex(i);
        return;
    }
    cleDon_ = voulu;
    Affiche();
}

// With no entry selected (a name typed into the list) both buttons go to an end of the list.
void frmDescriptifDon::btnPrecedent_Click() {
    const int n = CmbNomDon.ListCount();
    if (n == 0) return;
    const int i = CmbNomDon.ListIndex();
    CmbNomDon.setListIndex(i <= 0 ? n - 1 : i - 1);
}

void frmDescriptifDon::btnSuivant_Click() {
    const int n = CmbNomDon.ListCount();
    if (n == 0) return;
    const int i = CmbNomDon.ListIndex();
    CmbNomDon.setListIndex(i + 1 >= n ? 0 : i + 1);
}

// A box left empty keeps its stored text; nothing is written without a benefit text, which is said, the
// texts staying on screen. A failing update is reported and leaves the texts on screen.
bool frmDescriptifDon::enregistre() {
    bool ecrit = false;
    shell::rapporteErreurs(app_, QStringLiteral("btnEnregistrer_Click"), Module, [&] {
        DecoupeExplication(fldstrExplication.Text());
        for (ui::TextBox* t :
             {&fldstrExplication, &fldstrResume, &fldstrCondition, &fldstrNormal, &fldstrSpecial})
            t->setText(MiseEnFormeTexte(t->Text()));
        const QString nom = cleDon_;
        if (nom.isEmpty()) return;
        if (vb::trim(fldstrExplication.Text()).isEmpty()) {
            app_.dialogues().MsgBox(
                QStringLiteral("Le don ") + nomDon(nom) +
                    QStringLiteral(" n’est pas enregistré : le texte « Avantage » est vide."),
                ui::mb::Exclamation, Caption());
            fldstrExplication.SetFocus();
            return;
        }
        const struct {
            ui::TextBox* boite;
            const char16_t* colonne;
            bool toujours;
        } mises[] = {{&fldstrResume, u"\"résumé\"", false},
                     {&fldstrCondition, u"Condition", false},
                     {&fldstrExplication, u"Explication", true},
                     {&fldstrNormal, u"NORMAL", false},
                     {&fldstrSpecial, u"\"Spécial\"", false}};
        for (const auto& m : mises) {
            const QString texte = vb::trim(m.boite->Text());
            if (m.toujours || !texte.isEmpty())
                app_.BaseRegles->execute(QStringLiteral("UPDATE Dons SET ") + QString::fromUtf16(m.colonne) +
                                             QStringLiteral(" = ? WHERE Nom = ?"),
                                         {texte, nom});
        }
        Affiche();
        ecrit = true;
    });
    return ecrit;
}

bool frmDescriptifDon::ferme() {
    return saisie_.ferme(*this);
}

bool frmDescriptifDon::accepteFermeture() {
    return saisie_.accepteFermeture(app_.dialogues(), QStringLiteral("du don ") + nomDon(cleDon_), Caption(),
                                    [this] { return enregistre(); });
}

void frmDescriptifDon::Form_Resize() {
    if (enMiseEnPage_) return;
    enMiseEnPage_ = true;
    // Sizes past the 16-bit range the layout computes in count as its largest value.
    constexpr int Plus = 32767;
    const int W = std::min(Width, Plus);
    const int16_t L = maxi(1, W - 540);
    for (ui::TextBox* t :
         {&fldstrResume, &fldstrCondition, &fldstrExplication, &fldstrNormal, &fldstrSpecial})
        t->setWidth(L);
    Frame1.setWidth(maxi(1, W - 240));
    LabDon.setWidth(arrondi(0.6 * L));
    LabGenre.setWidth(arrondi(0.377 * L));
    LabCategorie.setWidth(LabGenre.Width());
    LabSource.setWidth(LabGenre.Width());
    LabType.setWidth(arrondi(0.212 * L));
    LabGenre.setLeft(LabDon.Width() + 345);
    LabType.setLeft(LabCategorie.Width() + 200);
    LabSource.setLeft(LabType.Left() + LabType.Width() + 245);

    if (!Maximisee) {
        int16_t h = maxi(std::min(Height, Plus), 6695);
        if (shell::Fenetre* principale = fenetres_.trouve(QStringLiteral("frmMain")))
            h = mini(principale->Height - 400, h);
        if (h != Height) {
            Height = h;
            hauteurDemandee();
        }
    }
    const int g = std::min(Height, Plus) - 9500;
    // A minimised window has no room for the rows; they keep their places.
    if (g + 7600 >= 1) {
        const double r = (g + 5610) / 5610.0;
        Frame1.setHeight(g + 7600);
        const struct {
            ui::TextBox* boite;
            int etiquette, hauteur, decalage, haut;
        } rangs[] = {{&fldstrResume, 4, 660, 0, 500},
                     {&fldstrCondition, 1, 660, 660, 1500},
                     {&fldstrExplication, 0, 2970, 1320, 2500},
                     {&fldstrNormal, 2, 660, 4290, 5800},
                     {&fldstrSpecial, 3, 660, 4950, 6800}};
        for (const auto& rg : rangs) {
            rg.boite->setHeight(arrondi(rg.hauteur * r));
            rg.boite->setTop(arrondi((r - 1) * rg.decalage + rg.haut));
            Label1(rg.etiquette).setTop(arrondi((r - 1) * rg.decalage + rg.haut - 300));
        }
        const int bas = arrondi((r - 1) * 5610 + 8500);
        for (ui::Control* c : std::initializer_list<ui::Control*>{&CmbNomDon, &btnPrecedent, &btnSuivant,
                                                                  &btnEnregistrer, &BtnFermer})
            c->setTop(bas);
    }
    enMiseEnPage_ = false;
}

} // namespace catalogue
