// The two sheet templates the build lays beside the program hold what the Word export fills.
#include "export/ModeleWord.h"
#include "platform/word/Document.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString modele(const char* nom) {
    return QString::fromLocal8Bit(qgetenv("TAVREK_DATA_DIR")) + QStringLiteral("/feuille/") +
           QString::fromLatin1(nom);
}

TEST(ModelesWord, BothShippedTemplatesAreComplete) {
    for (const char* nom : {"PersoVierge.docx", "PersoVierge2.docx"}) {
        SCOPED_TRACE(nom);
        auto d = word::Document::open(modele(nom));
        EXPECT_TRUE(d->hasBookmark(QStringLiteral("ImagePerso")));
        EXPECT_EQ(d->tableCount(), exports::TableSorts);
        EXPECT_EQ(exports::verifieModele(*d), QStringList());
    }
}

TEST(ModelesWord, TheShortTemplateIsItsOwnLayout) {
    auto complet = word::Document::open(modele("PersoVierge.docx"));
    auto court = word::Document::open(modele("PersoVierge2.docx"));
    EXPECT_NE(complet->text(), court->text());
    EXPECT_LT(court->text().size(), complet->text().size());
}

} // namespace
