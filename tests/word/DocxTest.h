#pragma once

// Small word-processor documents built in a test, and a look at the saved XML.

#include "platform/word/Package.h"

#include <QString>
#include <pugixml.hpp>

namespace testsupport {

inline QString enveloppeDocument(const QString& corps) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
               "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
               "<w:body>") +
           corps +
           QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                          "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" "
                          "w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>");
}

// A document whose body is the given WordprocessingML, with a character style "NomSort" and a
// paragraph style "Titre1".
inline word::Package paquetDocument(const QString& corps) {
    word::Package p;
    p.setPart(QStringLiteral("[Content_Types].xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              "<Default Extension=\"rels\" "
              "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
              "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
              "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>");
    p.setPart(QStringLiteral("_rels/.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    p.setPart(QStringLiteral("word/_rels/document.xml.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
              "relationships/styles\" Target=\"styles.xml\"/></Relationships>");
    p.setPart(QStringLiteral("word/styles.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
              "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
              "<w:style w:type=\"character\" w:styleId=\"NomSort\"><w:name w:val=\"NomSort\"/>"
              "<w:rPr><w:b/></w:rPr></w:style>"
              "<w:style w:type=\"paragraph\" w:styleId=\"Titre1\"><w:name w:val=\"Titre 1\"/></w:style>"
              "</w:styles>");
    p.setPart(QStringLiteral("word/document.xml"), enveloppeDocument(corps).toUtf8());
    return p;
}

// Paragraph with plain text runs.
inline QString para(const QString& inner) {
    return QStringLiteral("<w:p>") + inner + QStringLiteral("</w:p>");
}
inline QString run(const QString& text, const QString& rPr = {}) {
    return QStringLiteral("<w:r>") +
           (rPr.isEmpty() ? QString() : QStringLiteral("<w:rPr>") + rPr + QStringLiteral("</w:rPr>")) +
           QStringLiteral("<w:t xml:space=\"preserve\">") + text + QStringLiteral("</w:t></w:r>");
}
inline QString signet(int id, const QString& nom, const QString& contenu = {}) {
    return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>").arg(id).arg(nom) + contenu +
           QStringLiteral("<w:bookmarkEnd w:id=\"%1\"/>").arg(id);
}
// A table of rows × columns cells, each holding its text "r,c" when filled, else empty.
inline QString table(int rows, int columns, bool filled = false) {
    QString t = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>");
    for (int c = 0; c < columns; ++c)
        t += QStringLiteral("<w:gridCol w:w=\"1000\"/>");
    t += QStringLiteral("</w:tblGrid>");
    for (int r = 1; r <= rows; ++r) {
        t += QStringLiteral("<w:tr>");
        for (int c = 1; c <= columns; ++c)
            t += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"1000\" w:type=\"dxa\"/></w:tcPr>") +
                 para(filled ? run(QStringLiteral("%1,%2").arg(r).arg(c)) : QString()) +
                 QStringLiteral("</w:tc>");
        t += QStringLiteral("</w:tr>");
    }
    return t + QStringLiteral("</w:tbl>");
}

// The saved document's XML.
inline bool litXml(const QString& chemin, pugi::xml_document& xml) {
    const QByteArray d = word::Package::read(chemin).part(QStringLiteral("word/document.xml"));
    return bool(xml.load_buffer(d.constData(), size_t(d.size())));
}

// The run whose text is exactly `texte`, or an empty node.
inline pugi::xml_node runDeTexte(const pugi::xml_document& xml, const QString& texte) {
    const QByteArray t = texte.toUtf8();
    return xml.find_node([&](pugi::xml_node n) {
        return std::string_view(n.name()) == "w:r" &&
               std::string_view(n.child("w:t").text().get()) == t.constData();
    });
}

} // namespace testsupport
