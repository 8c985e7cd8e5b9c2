#include "platform/db/Database.h"
#include "platform/ui/Dialogues.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Error.h"
#include "records/ChangementForme.h"
#include "records/InfoPerso.h"
#include "records/InfoRace.h"
#include "rules/DON_ModifPerso.h"
#include "sheet/BonusFiche.h"
#include "sheet/EtapesFiche.h"
#include "sheet/FormeAnimale.h"
#include "sheet/NombresFiche.h"
#include "sheet/frmFichePerso.h"
#include "shell/Application.h"
#include "shell/NomsAffiches.h"

#include <QDir>
#include <QFileInfo>

namespace sheet {

namespace {

bool estFeminin(const records::InfoPerso& p) {
    return p.Sexe.contains(u'f', Qt::CaseInsensitive);
}

// Whether a file is there; a name the file system cannot hold fails with "bad file name" (52).
bool fichierExiste(const QString& chemin) {
    if (chemin.contains(QChar(0)) || chemin.size() > 4096) vb::raise(vb::err::BadFileNameOrNumber);
    return QFileInfo(chemin).isFile();
}

// Shows a picture; one that cannot be loaded leaves the portrait empty.
void montrePortrait(frmFichePerso& f, const QString& chemin) {
    if (!f.Saut.fait([&] { f.ImagePersonnage().setPicture(chemin); }))
        f.ImagePersonnage().setPicture(QString());
}

void exigeBases(shell::Application& a) {
    if (!a.BasePerso || !a.BaseRegles) vb::raise(91);
}

} // namespace

QString DossierDe(const QString& chemin) {
    const int i = std::max(chemin.lastIndexOf(u'/'), chemin.lastIndexOf(u'\\'));
    return i < 0 ? QString() : chemin.left(i + 1);
}

QString PhraseDescription(const records::InfoPerso& p, const ui::LibellesPartages& races) {
    const bool femme = estFeminin(p);
    const QString pronom = femme ? QStringLiteral("Elle") : QStringLiteral("Il");
    QString t = p.Nom + QStringLiteral(" est un");
    if (femme) t += u'e';
    t += u' ' + ui::affiche(races, p.Race);
    if (femme && p.Race == QStringLiteral("Humain")) t += u'e';
    if (p.Age > 0) t += QStringLiteral(" de ") + QString::number(p.Age) + QStringLiteral(" ans");
    t += QStringLiteral(". ") + pronom + QStringLiteral(" a les cheveux ") + p.Cheveux +
         QStringLiteral(" avec les yeux ") + p.Yeux + u'.';
    t += pronom + QStringLiteral(" mesure ") + QString::number(p.Taille) + QStringLiteral(" cm et pèse ") +
         QString::number(p.Poids) + QStringLiteral(" kg. ");
    t += pronom + QStringLiteral(" vénère ");
    t += p.Dieu.isEmpty() ? QStringLiteral(" aucun dieu.") : p.Dieu + u'.';
    return t;
}

QString LigneRace(const records::InfoPerso& p, const records::InfoRace& r, const ui::LibellesPartages& races,
                  const ui::LibellesPartages& archetypes) {
    QString t = ui::affiche(races, p.Race) + u' ' + ui::affiche(archetypes, p.Archetype) + u' ' + r.Type;
    if (!r.SousType(1).isEmpty()) {
        t += QStringLiteral(" (") + r.SousType(1);
        for (int i = 2; i <= 5; ++i)
            if (!r.SousType(i).isEmpty()) t += QStringLiteral(", ") + r.SousType(i);
        t += u')';
    }
    return t;
}

namespace etapes {

void InitialiseCompteurs(frmFichePerso& f) {
    f.OrigineGlisser = 0;
    f.ChargeDeplacement = 0;
}

void ChargePerso(frmFichePerso& f) {
    shell::Application& a = f.app();
    exigeBases(a);
    if (records::RetrouvePerso(*a.BasePerso, *a.BaseRegles, f.InfoPerso, f.NomPerso, f.vsCapacitePerso()))
        return;
    a.dialogues().MsgBox(QStringLiteral("Problème en accedant à la fiche perso"), ui::mb::Exclamation,
                         moduleFiche());
    f.ArretRecalcul = true;
    f.Unload();
}

void GrillesSortsPrepares(frmFichePerso& f) {
    for (int c : {1, 6, 7})
        f.vsSortListe(1).setColHidden(c, false);
    for (int i = 0; i < 2; ++i)
        f.btnImprimerListe(i).setVisible(!f.vsSortListe(0).Visible());
}

void VideBonus(frmFichePerso& f) {
    f.Bonus = rules::nouvelleListeBonus();
}

void Description(frmFichePerso& f) {
    f.lblDescription().setCaption(PhraseDescription(f.InfoPerso, shell::LibellesRaces(*f.app().BaseRegles)));
}

void DexteriteDroite(frmFichePerso& f) {
    f.fldnDex().setFontItalic(false);
    f.FldnBonusDex().setFontItalic(false);
}

void RemetTotauxObjets(frmFichePerso& f) {
    rules::InfoObjet& t = f.TotalObjets;
    t.RejetMortsVivantsAccru = 0;
    t.BonusInitiative = 0;
    t.TotalResistanceMagie = 0;
    t.TotalResistanceAcide = 0;
    t.TotalResistanceDegats = 0;
    t.TotalResistanceElectricite = 0;
    t.TotalResistanceFeu = 0;
    t.TotalResistanceFroid = 0;
    t.TotalResistanceSon = 0;
    t.PenaliteArmure = 0;
    t.EchecSortProfane = 0;
    t.BonusDexMax = vb::Variant::null();
}

void Legende(frmFichePerso& f) {
    f.setCaption(QStringLiteral("Fiche du personnage ") + f.InfoPerso.Nom);
}

void CapacitesActives(frmFichePerso& f) {
    shell::Application& a = f.app();
    // A form switched off since the last recomputation takes its natural items with it.
    f.RetireObjetsForme(
        [&](const ObjetForme& o) { return !FormeActive(f.vsCapacitePerso(), o.personnage, o.race); });
    for (ObjetForme& o : AjouteObjetsForme(*a.BasePerso, *a.BaseRegles, f.vsCapacitePerso(), f.InfoPerso.Nom))
        f.ObjetsFormeAjoutes.push_back(std::move(o));
    AjouteBonusCapacites(*a.BaseRegles, f.vsCapacitePerso(), f.InfoPerso.Nom, f.Bonus);
}

void VideArmurePortee(frmFichePerso& f) {
    f.InfoPerso.ArmurePortee.clear();
}

void BonusDons(frmFichePerso& f) {
    AjouteBonusDons(f.vsDon(), f.Bonus);
}

void Portrait(frmFichePerso& f) {
    ModeSaut& s = f.Saut;
    s.entre();
    records::InfoPerso& p = f.InfoPerso;
    bool trouve = false;
    if (!p.Image.isEmpty() && s.si([&] { return fichierExiste(p.Image); }) &&
        s.Err != vb::err::BadFileNameOrNumber) {
        montrePortrait(f, p.Image);
        trouve = true;
    }
    if (trouve) return;
    p.Image = DossierDe(f.app().CheminBasePerso) + p.Nom + QStringLiteral(".jpg");
    s.entre();
    QString image;
    if (s.si([&] { return fichierExiste(p.Image); })) {
        if (s.Err != vb::err::BadFileNameOrNumber) image = p.Image;
    } else {
        image = QDir(f.app().dossierProgramme()).filePath(QStringLiteral("d20.bmp"));
    }
    montrePortrait(f, image);
}

void TotauxBonus(frmFichePerso& f) {
    const QString carac = QStringLiteral("Bonus Caracteristique"),
                  sauvegarde = QStringLiteral("Bonus Jet Sauvegarde");
    const std::pair<ui::TextBox*, QString> champs[] = {
        {&f.fldnDiversFor_1(), carac + u'|' + QStringLiteral("Force")},
        {&f.fldnDiversDex_1(), carac + u'|' + QStringLiteral("Dextérité")},
        {&f.fldnDiversCon_1(), carac + u'|' + QStringLiteral("Constitution")},
        {&f.fldnDiversInt_1(), carac + u'|' + QStringLiteral("Intelligence")},
        {&f.fldnDiversSag_1(), carac + u'|' + QStringLiteral("Sagesse")},
        {&f.fldnDiversCha_1(), carac + u'|' + QStringLiteral("Charisme")},
        {&f.fldnDiversReflexe_1(), sauvegarde + u'|' + QStringLiteral("Réflexe")},
        {&f.fldnDiversVigueur_1(), sauvegarde + u'|' + QStringLiteral("Vigueur")},
        {&f.fldnDiversVolonte_1(), sauvegarde + u'|' + QStringLiteral("Volonté")},
    };
    for (const auto& [champ, cle] : champs) {
        const QStringList c = cle.split(u'|');
        f.Saut.fait([&] { champ->setText(rules::TotalBonus(f.Bonus, c.at(0), c.at(1)).toText()); });
    }
}

void IdentiteRace(frmFichePerso& f) {
    shell::Application& a = f.app();
    ModeSaut& s = f.Saut;
    s.fait([&] { f.fldstrnom().setText(f.InfoPerso.Nom); });
    s.fait([&] { records::RetrouveRace(*a.BaseRegles, f.InfoRace, f.InfoPerso.Race); });
    s.fait([&] { records::RetrouveArchetype(*a.BaseRegles, f.InfoArchetype, f.InfoPerso.Archetype); });
    s.fait([&] {
        records::AppliqueChangementForme(*a.BaseRegles, a.rnd(), f, f.InfoArchetype, f.InfoRace, f.InfoPerso,
                                         f.vsDon(), f.Bonus);
    });
    s.fait([&] {
        f.fldstrRace().setText(LigneRace(f.InfoPerso, f.InfoRace, shell::LibellesRaces(*a.BaseRegles),
                                         shell::LibellesArchetypes(*a.BaseRegles)));
    });
}

void Classes(frmFichePerso& f) {
    // The boxes keep the keys the spells page reads back; they show the classes' French names.
    const ui::LibellesPartages libelles = shell::LibellesClasses(*f.app().BaseRegles);
    for (int i = 0; i < 8; ++i) {
        f.fldstrClasse(i).setLibelles(libelles);
        f.fldstrClasse(i).setText(QString());
        f.fldniv(i).setText(QString());
    }
    for (int k = 1; k <= 8; ++k)
        if (!f.InfoPerso.Classe(k).isEmpty()) {
            f.fldstrClasse(k - 1).setText(f.InfoPerso.Classe(k));
            f.fldniv(k - 1).setText(QString::number(f.InfoPerso.Niveau(k)));
        }
}

void CaracteristiquesBase(frmFichePerso& f) {
    auto lignes = f.lignesCarac();
    for (auto& l : lignes)
        f.Saut.fait([&] { l.score.setText(QString::number(vb::add16(l.valeur, l.race))); });
    for (auto& l : lignes)
        f.Saut.fait([&] {
            l.valeur =
                vb::roundToInteger(vb::writtenNumber(l.score.Text()) + vb::writtenNumber(l.divers1.Text()) +
                                   vb::writtenNumber(l.divers2.Text()));
        });
}

void ModifPerso(frmFichePerso& f) {
    rules::DON_ModifPerso(f.app(), f.InfoRace, f.ModifDons, f.InfoPerso, f.vsDon(), f.vsCapacitePerso(),
                          f.Bonus, &f);
}

} // namespace etapes

} // namespace sheet
