#pragma once

#include "platform/ui/Controles.h"
#include "platform/ui/Grille.h"
#include "shell/Fenetres.h"
#include "tools/ImportPersonnages.h"

#include <memory>

namespace shell {
class Application;
}

namespace tools {

// Columns of the import list.
namespace colimport {
constexpr int Nom = 0, NomImport = 1, Race = 2, Niveau = 3, Classe = 4, Import = 5;
}

// Characters of another characters database, marked "Oui" to be copied into the database in use under
// the names given; with "Avec les objets" their equipment comes along, and the source's item catalogue is
// merged first when the source is another database.
class frmImport : public shell::Fenetre {
public:
    frmImport(shell::Application& app, shell::Fenetres& fenetres, std::unique_ptr<SourceImport> source,
              bool memeBase);
    ~frmImport() override;

    // The source is the database in use: characters can only be duplicated under new names.
    const bool MemeBase;
    // The source (a checked, upgraded copy of the chosen file); let go when the window unloads.
    std::unique_ptr<SourceImport> BaseImport;

    ui::Grille& vsPersoImport;
    ui::CheckBox& chkObjet;
    ui::CommandButton &btnTous, &btnAucun, &BtnImport, &BtnFermer;

    void Form_Load() override;
    void Form_Unload(int& annule) override;
    void Form_KeyDown(int& code, int maj);
    void AffecteImport(const QString& valeur);
    void btnTous_Click() { AffecteImport(QStringLiteral("Oui")); }
    void btnAucun_Click() { AffecteImport(QStringLiteral("Non")); }
    void chkObjet_Click();
    void vsPersoImport_BeforeEdit(int ligne, int colonne, bool& annule);
    void BtnImport_Click();
    void BtnFermer_Click() { Unload(); }

    // The question asked before the catalogue replaces the user's items of the same names.
    static QString questionObjets(const QStringList& remplaces);

private:
    bool nomsValides();
    void importe();

    shell::Application& app_;
    shell::Fenetres& fenetres_;
};

// The import's menu entry: asks for the file, refuses the rules database, warns about the database in use
// (both recognised by file identity), opens the source and shows the window modal. The program registers
// `fenetre` as the maker of "frmImport".
class Importation {
public:
    Importation(shell::Application& app, shell::Fenetres& fenetres) : app_(app), fenetres_(fenetres) {}

    void IMD_IMPORT_Click();
    std::unique_ptr<shell::Fenetre> fenetre();

    bool MemeBase = false; // as the last use of the menu entry found it

private:
    shell::Application& app_;
    shell::Fenetres& fenetres_;
    std::unique_ptr<SourceImport> source_;
};

} // namespace tools
