#pragma once

#include "platform/ui/Dialogues.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Random.h"
#include "shell/Application.h"
#include "shell/Fenetres.h"

#include <QTemporaryDir>

namespace sheet {
class frmFichePerso;
}

namespace bench {

// The program's application with the sheet window loaded, over copies of the two databases in a temporary
// program folder; messages are recorded, not shown.
class SessionFiche {
public:
    SessionFiche(const QString& cheminRegles, const QString& cheminPerso);
    ~SessionFiche();

    QString dossier() const { return dossier_.path(); }
    shell::Application& app() { return app_; }
    sheet::frmFichePerso& fiche() { return *fiche_; }
    ui::DialoguesScriptes& dialogues() { return dialogues_; }
    // The first message shown, with the number of them, on the error output under that title.
    void rapporteMessages(const char* titre) const;

private:
    QTemporaryDir dossier_;
    ui::DialoguesScriptes dialogues_;
    vb::FixedClock horloge_{QDateTime(QDate(2024, 1, 1), QTime(12, 0))};
    vb::Rnd rnd_;
    shell::Application app_;
    shell::Fenetres fenetres_;
    sheet::frmFichePerso* fiche_ = nullptr;
};

} // namespace bench
