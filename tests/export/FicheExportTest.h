#pragma once

// A copy of a shipped sheet template opened in a temporary folder, and a sheet model without the
// application whose boxes and grids the tests fill directly.

#include "export/SectionsFiche.h"
#include "platform/word/Document.h"
#include "sheet/frmFichePerso.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

inline QString modeleLivre(bool court = false) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) +
           (court ? QStringLiteral("/feuille/PersoVierge2.docx")
                  : QStringLiteral("/feuille/PersoVierge.docx"));
}

class FicheExport : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    sheet::frmFichePerso f;
    std::unique_ptr<word::Document> d;

    void SetUp() override {
        ouvreModele(false);
        f.vsEquip().setCols(23);
        f.vsEquip().setRows(1);
        f.vsDon().setCols(8);
        f.vsDon().setRows(1);
    }

    void ouvreModele(bool court) {
        const QString copie = chemin(court ? "court.docx" : "complet.docx");
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(modeleLivre(court), copie));
        QFile::setPermissions(copie, QFile::permissions(copie) | QFileDevice::WriteOwner);
        d = word::Document::open(copie);
    }

    QString chemin(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }

    // What the sections wrote at the bookmark.
    QString signet(const char* nom) { return d->bookmark(QString::fromLatin1(nom)).text(); }

    // Appends a row to the equipment grid with the given cells.
    void ligneEquip(std::initializer_list<std::pair<int, const char*>> cellules) {
        ui::Grille& g = f.vsEquip();
        const int r = g.Rows();
        g.setRows(r + 1);
        for (const auto& [c, t] : cellules)
            g.setTextMatrix(r, c, QString::fromUtf8(t));
    }
};

} // namespace testsupport
