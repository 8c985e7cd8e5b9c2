#pragma once

#include "platform/ui/Controles.h"
#include "shell/Fenetres.h"

namespace shell {

class Application;
class Systeme;

// The about box: version numbers and a link to the maker's web site.
class frmApropos : public Fenetre {
public:
    frmApropos(Application& app, Systeme& systeme);

    ui::ControlArray<ui::Label> Label2;
    ui::TextBox& fldStrVersion;
    ui::CommandButton& btnOk;

    void Form_Load() override;
    void Label2_Click(int index);
    void btnOk_Click() { Unload(); }

private:
    Application& app_;
    Systeme& systeme_;
};

// The program's version: major, minor, revision.
struct VersionProgramme {
    int majeure, mineure, revision;
};
VersionProgramme versionProgramme();

} // namespace shell
