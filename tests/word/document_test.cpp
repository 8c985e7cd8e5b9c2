#include "platform/word/Document.h"
#include "platform/word/Errors.h"
#include "word/DocxTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

class DocumentWord : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString chemin(const QString& nom = QStringLiteral("doc.docx")) const { return dossier.filePath(nom); }

    std::unique_ptr<word::Document> ouvre(const QString& corps) {
        paquetDocument(corps).write(chemin());
        return word::Document::open(chemin());
    }
    // Saves and reads back: what a later reader of the file sees.
    std::unique_ptr<word::Document> relit(word::Document& d) {
        d.save();
        return word::Document::open(chemin());
    }
};

int numeroErreur(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

TEST_F(DocumentWord, OpenRefusesMissingAndDamagedFiles) {
    EXPECT_EQ(numeroErreur([&] { word::Document::open(chemin(QStringLiteral("absent.docx"))); }),
              word::err::FileNotFound);
    QFile f(chemin(QStringLiteral("texte.docx")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas une archive");
    f.close();
    EXPECT_EQ(numeroErreur([&] { word::Document::open(chemin(QStringLiteral("texte.docx"))); }),
              word::err::CorruptFile);
    word::Package vide;
    vide.setPart(QStringLiteral("autre.xml"), "<a/>");
    vide.write(chemin(QStringLiteral("vide.docx")));
    EXPECT_EQ(numeroErreur([&] { word::Document::open(chemin(QStringLiteral("vide.docx"))); }),
              word::err::CorruptFile);
}

TEST_F(DocumentWord, InsertAfterBookmarkAddsAtItsEndKeepsFormattingAndSurvivesSaving) {
    auto d = ouvre(para(run(QStringLiteral("Nom : "), QStringLiteral("<w:b/>")) +
                        signet(1, QStringLiteral("sgnNom")) + run(QStringLiteral(" fin"))));
    d->bookmark(QStringLiteral("sgnNom")).insertAfter(QStringLiteral("Aël"));
    d->bookmark(QStringLiteral("SGNNOM"))
        .insertAfter(QStringLiteral(" & Zoé <x>")); // names match without case
    auto r = relit(*d);
    EXPECT_EQ(r->text(), QStringLiteral("Nom : Aël & Zoé <x> fin\r"));
    EXPECT_EQ(r->bookmark(QStringLiteral("sgnNom")).text(), QStringLiteral("Aël & Zoé <x>"));
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    // Inserted text takes the formatting of the text before it.
    EXPECT_TRUE(runDeTexte(xml, QStringLiteral("Aël")).child("w:rPr").child("w:b"));
    EXPECT_FALSE(runDeTexte(xml, QStringLiteral(" fin")).child("w:rPr").child("w:b"));
}

TEST_F(DocumentWord, LineBreaksStartParagraphsAndTabsStayTabs) {
    auto d = ouvre(para(signet(1, QStringLiteral("B")) + run(QStringLiteral("après"))));
    d->bookmark(QStringLiteral("B")).insertAfter(QStringLiteral("un\r\ndeux\tx\rtrois\n"));
    EXPECT_EQ(d->text(), QStringLiteral("un\rdeux\tx\rtrois\raprès\r"));
    d->bookmark(QStringLiteral("B")).insertAfter(QStringLiteral("quatre"));
    EXPECT_EQ(d->text(), QStringLiteral("un\rdeux\tx\rtrois\rquatreaprès\r"));
}

TEST_F(DocumentWord, ControlCharactersAreDroppedSoTheFileStaysReadable) {
    auto d = ouvre(para(signet(1, QStringLiteral("B"))));
    d->bookmark(QStringLiteral("B"))
        .insertAfter(QStringLiteral("a") + QChar(0x01) + QChar(0x1F) + QStringLiteral("b") + QChar(0xFFFF) +
                     QChar(0xD800) + QStringLiteral("c 😀"));
    auto r = relit(*d);
    EXPECT_EQ(r->bookmark(QStringLiteral("B")).text(), QStringLiteral("abc 😀"));
}

TEST_F(DocumentWord, MissingBookmarkTableRowOrCellRaisesMemberNotFound) {
    auto d = ouvre(table(2, 3) + para({}));
    EXPECT_FALSE(d->hasBookmark(QStringLiteral("absent")));
    const std::vector<std::function<void()>> cas{[&] { d->bookmark(QStringLiteral("absent")); },
                                                 [&] { d->table(2); },
                                                 [&] { d->table(0); },
                                                 [&] { d->table(1).cell(3, 1); },
                                                 [&] { d->table(1).cell(1, 4); },
                                                 [&] { d->table(1).row(3); },
                                                 [&] { d->style(QStringLiteral("Absent")); }};
    for (size_t i = 0; i < cas.size(); ++i)
        EXPECT_EQ(numeroErreur(cas[i]), word::err::MemberNotFound) << "cas " << i;
}

TEST_F(DocumentWord, TablesCountTopLevelInDocumentOrder) {
    // A table nested in a cell is no table of the document's numbering.
    const QString imbriquee =
        QStringLiteral("<w:tbl><w:tblGrid><w:gridCol w:w=\"1\"/></w:tblGrid><w:tr><w:tc>") +
        table(1, 1, true) + para({}) + QStringLiteral("</w:tc></w:tr></w:tbl>");
    auto d = ouvre(table(1, 2, true) + para({}) + imbriquee + para({}) + table(1, 3, true) + para({}));
    EXPECT_EQ(d->tableCount(), 3);
    EXPECT_EQ(d->table(3).columnCount(), 3);
    d->table(1).remove();
    EXPECT_EQ(d->tableCount(), 2);
    EXPECT_EQ(d->table(2).cell(1, 3).range().text(), QStringLiteral("1,3"));
}

// The weapons table's way: fill row 2, insert a row before the spare, finally drop the spare and the
// empty row above it.
TEST_F(DocumentWord, RowsAddedBeforeAndDeletedLeaveTheFilledRows) {
    for (int attaques : {0, 1, 3}) {
        auto d = ouvre(table(3, 2) + para({}));
        word::Table t = d->table(1);
        t.cell(1, 1).range().insertAfter(QStringLiteral("Nom"));
        int ligne = 2;
        for (int i = 0; i < attaques; ++i) {
            t.cell(ligne, 1).range().insertAfter(QStringLiteral("Arme %1").arg(i));
            ++ligne;
            t.addRowBefore(t.row(ligne));
        }
        t.row(ligne + 1).remove();
        t.row(ligne).remove();
        ASSERT_EQ(t.rowCount(), 1 + attaques);
        for (int i = 0; i < attaques; ++i)
            EXPECT_EQ(t.cell(2 + i, 1).range().text(), QStringLiteral("Arme %1").arg(i));
        EXPECT_EQ(t.row(1).cellCount(), 2);
    }
}

TEST_F(DocumentWord, DeletingTheLastRowDeletesTheTableAndTheBodyStillEndsWithAParagraph) {
    auto d = ouvre(para(run(QStringLiteral("a"))) + table(1, 1));
    d->table(1).row(1).remove();
    EXPECT_EQ(d->tableCount(), 0);
    auto r = relit(*d);
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    pugi::xml_node body = xml.document_element().child("w:body");
    EXPECT_STREQ(body.child("w:sectPr").previous_sibling().name(), "w:p");
}

TEST_F(DocumentWord, AppendedRowsTakeTheLastRowsShapeAndCellFont) {
    auto d = ouvre(table(2, 2) + para({}));
    word::Table t = d->table(1);
    t.cell(2, 1).select();
    word::FontChange gras;
    gras.bold = true;
    d->selection().setFont(gras);
    t.cell(2, 1).range().insertAfter(QStringLiteral("Épée longue"));
    t.cell(2, 2).range().insertAfter(QStringLiteral("normal"));
    word::Row nouvelle = t.addRow();
    EXPECT_EQ(nouvelle.cellCount(), 2);
    EXPECT_EQ(t.rowCount(), 3);
    t.cell(3, 1).range().insertAfter(QStringLiteral("suite"));
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    EXPECT_TRUE(runDeTexte(xml, QStringLiteral("Épée longue")).child("w:rPr").child("w:b"));
    EXPECT_FALSE(runDeTexte(xml, QStringLiteral("normal")).child("w:rPr").child("w:b"));
    // The new row copies the cell's paragraph mark: text in it is bold too.
    EXPECT_TRUE(runDeTexte(xml, QStringLiteral("suite")).child("w:rPr").child("w:b"));
}

TEST_F(DocumentWord, MergeKeepsTheCellsTextsAndSpansTheGrid) {
    auto d = ouvre(table(1, 3) + para({}));
    word::Table t = d->table(1);
    t.cell(1, 1).range().insertAfter(QStringLiteral("a"));
    t.cell(1, 3).range().insertAfter(QStringLiteral("c"));
    t.row(1).mergeCells();
    EXPECT_EQ(t.row(1).cellCount(), 1);
    EXPECT_EQ(t.cell(1, 1).range().text(), QStringLiteral("a\rc"));
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    pugi::xml_node tcPr =
        xml.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:tcPr"; });
    EXPECT_EQ(tcPr.child("w:gridSpan").attribute("w:val").as_int(), 3);
    EXPECT_EQ(tcPr.child("w:tcW").attribute("w:w").as_int(), 3000);
}

TEST_F(DocumentWord, AddedTableStandsAtTheBookmarkWithWidthsBordersFontsAndAlignment) {
    auto d = ouvre(table(1, 1, true) + para(signet(5, QStringLiteral("Liste"))) +
                   para(run(QStringLiteral("après"))) + table(1, 1, true) + para({}));
    word::Table t = d->addTable(d->bookmark(QStringLiteral("Liste")), 2, 4);
    EXPECT_EQ(d->tableCount(), 3);
    EXPECT_EQ(d->table(2).rowCount(), 2); // the new table is second in document order
    const float largeurs[] = {240, 197, 107, 24};
    for (int c = 1; c <= 4; ++c)
        t.setColumnWidth(c, largeurs[c - 1]);
    t.row(1).mergeCells();
    word::Range titre = t.cell(1, 1).range();
    titre.insertAfter(QStringLiteral("Liste des sorts connus"));
    titre.setBold(true);
    titre.setSize(17);
    titre.setAlignment(word::Alignment::Center);
    titre.setKeepWithNext(true);
    t.setBorderLineStyle(word::BorderSide::Top, 1);
    t.setBorderLineWidth(word::BorderSide::Top, 12);
    t.setBorderLineWidth(word::BorderSide::InsideHorizontal, 2);
    t.setAlignment(word::Alignment::Center);
    t.setPadding(2, 3);
    t.row(2).setAllowBreakAcrossPages(false);
    t.addRow();                                           // shaped like the last row
    EXPECT_TRUE(d->hasBookmark(QStringLiteral("Liste"))); // the bookmark's paragraph follows the table
    auto r = relit(*d);
    EXPECT_EQ(r->table(2).cell(1, 1).range().text(), QStringLiteral("Liste des sorts connus"));
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    pugi::xml_node titreRun = runDeTexte(xml, QStringLiteral("Liste des sorts connus"));
    EXPECT_TRUE(titreRun.child("w:rPr").child("w:b"));
    EXPECT_EQ(titreRun.child("w:rPr").child("w:sz").attribute("w:val").as_int(), 34);
    EXPECT_STREQ(titreRun.parent().child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_STREQ(titreRun.parent().child("w:pPr").first_child().name(), "w:keepNext");
    pugi::xml_node tbl = titreRun.parent().parent().parent().parent();
    ASSERT_STREQ(tbl.name(), "w:tbl");
    EXPECT_EQ(tbl.child("w:tblPr").child("w:tblBorders").child("w:top").attribute("w:sz").as_int(), 12);
    // Properties in the order the format sets: the width, the alignment, then the borders.
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:jc").next_sibling().name(), "w:tblBorders");
    // Fixed widths; the padding in twentieths of a point; rows kept whole, the added one too.
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:tblLayout").attribute("w:type").value(), "fixed");
    EXPECT_EQ(tbl.child("w:tblPr").child("w:tblCellMar").child("w:left").attribute("w:w").as_int(), 40);
    EXPECT_EQ(tbl.child("w:tblPr").child("w:tblCellMar").child("w:right").attribute("w:w").as_int(), 60);
    std::vector<bool> entieres;
    for (pugi::xml_node tr : tbl.children("w:tr"))
        entieres.push_back(bool(tr.child("w:trPr").child("w:cantSplit")));
    EXPECT_EQ(entieres, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(tbl.child("w:tblPr").child("w:tblBorders").child("w:insideH").attribute("w:sz").as_int(), 2);
    int somme = 0;
    for (pugi::xml_node g : tbl.child("w:tblGrid").children("w:gridCol"))
        somme += g.attribute("w:w").as_int();
    EXPECT_EQ(somme, (240 + 197 + 107 + 24) * 20);
}

TEST_F(DocumentWord, ATableAddedRightAfterAnotherKeepsAParagraphBetween) {
    auto d = ouvre(table(1, 1, true) + para(signet(1, QStringLiteral("Apres"))));
    d->addTable(d->bookmark(QStringLiteral("Apres")), 1, 1);
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    std::string suite;
    for (pugi::xml_node n : xml.document_element().child("w:body").children())
        suite += std::string(n.name()) + " ";
    EXPECT_EQ(suite, "w:tbl w:p w:tbl w:p w:sectPr ");
}

TEST_F(DocumentWord, ReplaceAllMatchesCaseAcrossRunsAndAppliesTheStyle) {
    auto d = ouvre(para(run(QStringLiteral("NIV: 1 Projectile magique"))) +
                   para(run(QStringLiteral("niv: 2 non"))) +
                   para(run(QStringLiteral("N")) + run(QStringLiteral("IV: 3 coupé"))) + table(1, 1) +
                   para(run(QStringLiteral("NIV:NIV:"))));
    d->table(1).cell(1, 1).range().insertAfter(QStringLiteral("cellule NIV: 4"));
    const word::Style nomSort = d->style(QStringLiteral("NomSort"));
    EXPECT_FALSE(nomSort.paragraph);
    EXPECT_EQ(d->replaceAll(QStringLiteral("NIV:"), QStringLiteral("Niveau"), true, &nomSort), 5);
    EXPECT_EQ(d->text(),
              QStringLiteral("Niveau 1 Projectile magique\rniv: 2 non\rNiveau 3 coupé\rcellule Niveau 4\r"
                             "NiveauNiveau\r"));
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    int styled = 0;
    xml.find_node([&](pugi::xml_node n) {
        if (std::string_view(n.name()) == "w:rStyle" &&
            std::string_view(n.attribute("w:val").value()) == "NomSort") {
            ++styled;
            EXPECT_STREQ(n.parent().parent().child("w:t").text().get(), "Niveau");
        }
        return false;
    });
    EXPECT_EQ(styled, 5);
    EXPECT_EQ(d->replaceAll(QStringLiteral("NIVEAU"), QStringLiteral("x"), true), 0);
}

TEST_F(DocumentWord, ParagraphStyleReplacementStylesTheParagraph) {
    auto d = ouvre(para(run(QStringLiteral("avant NIV: après"))));
    const word::Style titre = d->style(QStringLiteral("titre 1"));
    EXPECT_TRUE(titre.paragraph);
    EXPECT_EQ(d->replaceAll(QStringLiteral("niv:"), QStringLiteral("Niveau"), false, &titre), 1);
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    EXPECT_STREQ(runDeTexte(xml, QStringLiteral("Niveau"))
                     .parent()
                     .child("w:pPr")
                     .child("w:pStyle")
                     .attribute("w:val")
                     .value(),
                 "Titre1");
}

// Text typed at a selected bookmark goes after it: a later entry stands before the earlier ones; typing
// goes on after what was typed, in the font set in between.
TEST_F(DocumentWord, TypingAtASelectedBookmarkPutsLaterTextFirstWithThePendingFont) {
    auto d = ouvre(para(run(QStringLiteral("Dons : ")) + signet(1, QStringLiteral("DescriptionDon"))) +
                   para(run(QStringLiteral("fin"))));
    for (const QString& nom : {QStringLiteral("Zèle"), QStringLiteral("Attaque en puissance")}) {
        d->selection().select(d->bookmark(QStringLiteral("DescriptionDon")));
        word::FontChange titre;
        titre.bold = true;
        titre.size = 12;
        d->selection().setFont(titre);
        d->selection().typeText(nom + QStringLiteral("\r\n"));
        word::FontChange texte;
        texte.bold = false;
        texte.size = 10;
        d->selection().setFont(texte);
        d->selection().typeText(QStringLiteral("Explication de ") + nom + QStringLiteral("\r\n"));
    }
    EXPECT_EQ(d->text(),
              QStringLiteral("Dons : Attaque en puissance\rExplication de Attaque en puissance\rZèle\r"
                             "Explication de Zèle\r\rfin\r"));
    d->save();
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    pugi::xml_node r = runDeTexte(xml, QStringLiteral("Zèle"));
    EXPECT_TRUE(r.child("w:rPr").child("w:b"));
    EXPECT_EQ(r.child("w:rPr").child("w:sz").attribute("w:val").as_int(), 24);
    pugi::xml_node e = runDeTexte(xml, QStringLiteral("Explication de Zèle"));
    EXPECT_STREQ(e.child("w:rPr").child("w:b").attribute("w:val").value(), "0");
    EXPECT_EQ(e.child("w:rPr").child("w:sz").attribute("w:val").as_int(), 20);
    EXPECT_FALSE(runDeTexte(xml, QStringLiteral("Dons : ")).child("w:rPr").child("w:b"));
}

QByteArray bmp2x1() {
    QByteArray b("BM");
    const auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    le(62, 4), le(0, 4), le(54, 4);                     // file size, reserved, pixel offset
    le(40, 4), le(2, 4), le(1, 4), le(1, 2), le(24, 2); // info header: 2 × 1, 24 bits
    le(0, 4), le(8, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    b.append(QByteArray(8, '\x7F'));
    return b;
}

TEST_F(DocumentWord, PictureIsEmbeddedAtTheSelectionAndABookmarkCanSpanIt) {
    const QString image = dossier.filePath(QStringLiteral("portrait.bmp"));
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bmp2x1());
    f.close();
    auto d = ouvre(para(run(QStringLiteral("Portrait : ")) + signet(3, QStringLiteral("ImagePerso"))));
    d->selection().select(d->bookmark(QStringLiteral("ImagePerso")));
    d->selection().addPicture(image);
    d->addBookmark(QStringLiteral("ImagePerso"), d->selection().range());
    EXPECT_EQ(d->bookmarkNames(), QStringList{QStringLiteral("ImagePerso")});
    d->save();
    const word::Package p = word::Package::read(chemin());
    EXPECT_EQ(p.part(QStringLiteral("word/media/image1.bmp")), bmp2x1());
    EXPECT_TRUE(
        p.part(QStringLiteral("word/_rels/document.xml.rels")).contains("Target=\"media/image1.bmp\""));
    EXPECT_TRUE(p.part(QStringLiteral("[Content_Types].xml")).contains("Extension=\"bmp\""));
    pugi::xml_document xml;
    ASSERT_TRUE(litXml(chemin(), xml));
    pugi::xml_node start =
        xml.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:bookmarkStart"; });
    ASSERT_TRUE(start);
    pugi::xml_node dessin = start.next_sibling();
    ASSERT_TRUE(dessin.child("w:drawing"));
    EXPECT_EQ(dessin.child("w:drawing").child("wp:inline").child("wp:extent").attribute("cx").as_llong(),
              2 * 9525);
    EXPECT_STREQ(dessin.next_sibling().name(), "w:bookmarkEnd");
}

// Picture headers give the size at 96 pixels an inch; a picture wider than six inches is scaled down.
TEST_F(DocumentWord, PictureSizeComesFromItsHeader) {
    const auto be32 = [](uint32_t v) {
        const char b[] = {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
        return QByteArray(b, 4);
    };
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + QByteArray("IHDR") + be32(3) +
                           be32(2) + QByteArray(5, '\0');
    const QByteArray gif = QByteArray("GIF89a") + QByteArray("\x05\x00\x07\x00", 4) + QByteArray(4, '\0');
    const QByteArray large = QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + QByteArray("IHDR") + be32(1152) +
                             be32(576) + QByteArray(5, '\0');
    struct Cas {
        const char* nom;
        QByteArray donnees;
        long long cx, cy;
        const char* partie;
    };
    const Cas cas[] = {{"a.png", png, 3 * 9525, 2 * 9525, "word/media/image1.png"},
                       {"b.gif", gif, 5 * 9525, 7 * 9525, "word/media/image1.gif"},
                       {"c.png", large, 6 * 914400, 3 * 914400, "word/media/image1.png"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString image = dossier.filePath(QString::fromLatin1(c.nom));
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.donnees);
        f.close();
        auto d = ouvre(para(signet(1, QStringLiteral("ImagePerso"))));
        d->selection().select(d->bookmark(QStringLiteral("ImagePerso")));
        d->selection().addPicture(image);
        d->save();
        EXPECT_EQ(word::Package::read(chemin()).part(QString::fromLatin1(c.partie)), c.donnees);
        pugi::xml_document xml;
        ASSERT_TRUE(litXml(chemin(), xml));
        const pugi::xml_node e =
            xml.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "wp:extent"; });
        EXPECT_EQ(e.attribute("cx").as_llong(), c.cx);
        EXPECT_EQ(e.attribute("cy").as_llong(), c.cy);
    }
}

TEST_F(DocumentWord, AFileThatIsNoPictureIsRefused) {
    const QString faux = dossier.filePath(QStringLiteral("faux.jpg"));
    QFile f(faux);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("texte");
    f.close();
    auto d = ouvre(para(signet(1, QStringLiteral("ImagePerso"))));
    d->selection().select(d->bookmark(QStringLiteral("ImagePerso")));
    EXPECT_EQ(numeroErreur([&] { d->selection().addPicture(faux); }), word::err::PictureFormat);
    EXPECT_EQ(
        numeroErreur([&] { d->selection().addPicture(dossier.filePath(QStringLiteral("absent.bmp"))); }),
        word::err::FileNotFound);
}

TEST_F(DocumentWord, AFailedSaveRaisesAndLeavesTheOldFileWhole) {
    auto d = ouvre(para(signet(1, QStringLiteral("B"))));
    const QByteArray avant = [&] {
        QFile f(chemin());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    d->bookmark(QStringLiteral("B")).insertAfter(QStringLiteral("x"));
    EXPECT_EQ(numeroErreur([&] { d->saveAs(dossier.filePath(QStringLiteral("absent/doc.docx"))); }),
              word::err::SaveFailed);
    QFile f(chemin());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), avant);
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("absent/doc.docx"))));
}

} // namespace
