#include "platform/ui/TailleImage.h"
#include "platform/word/Internal.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sstream>

namespace word {

namespace {

constexpr long long kEmuPerPixel = 9525;         // at 96 pixels an inch
constexpr long long kMaxWidthEmu = 6LL * 914400; // six inches: a large picture still fits the page

struct Format {
    const char* extension;
    const char* contentType;
};

std::optional<Format> formatOf(const QByteArray& d) {
    if (d.startsWith("\xFF\xD8")) return Format{"jpeg", "image/jpeg"};
    if (d.startsWith("BM")) return Format{"bmp", "image/bmp"};
    if (d.startsWith("\x89PNG\r\n\x1A\n")) return Format{"png", "image/png"};
    if (d.startsWith("GIF8")) return Format{"gif", "image/gif"};
    return std::nullopt;
}

QSize sizeOf(const QByteArray& d, const Format& f) {
    const auto be32 = [&](int at) {
        return int(uint32_t(uint8_t(d[at])) << 24 | uint32_t(uint8_t(d[at + 1])) << 16 |
                   uint32_t(uint8_t(d[at + 2])) << 8 | uint8_t(d[at + 3]));
    };
    if (std::strcmp(f.extension, "png") == 0) return d.size() >= 24 ? QSize(be32(16), be32(20)) : QSize();
    if (std::strcmp(f.extension, "gif") == 0)
        return d.size() >= 10 ? QSize(uint8_t(d[6]) | uint8_t(d[7]) << 8, uint8_t(d[8]) | uint8_t(d[9]) << 8)
                              : QSize();
    return ui::tailleImageDonnees(d);
}

pugi::xml_document parsePart(const Package& pkg, const QString& name, const char* root, const char* ns) {
    pugi::xml_document x;
    const QByteArray data = pkg.part(name);
    if (data.isEmpty() || !x.load_buffer(data.constData(), size_t(data.size()))) {
        x.reset();
        x.append_child(root).append_attribute("xmlns") = ns;
    }
    return x;
}

QByteArray toBytes(const pugi::xml_document& x) {
    std::ostringstream out;
    x.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

// Stores the picture in the package and returns the relationship id that names it.
QString storePicture(Package& pkg, const QByteArray& data, const Format& f) {
    int n = 1;
    while (pkg.contains(QStringLiteral("word/media/image%1.%2").arg(n).arg(qs(f.extension))))
        ++n;
    const QString target = QStringLiteral("media/image%1.%2").arg(n).arg(qs(f.extension));
    pkg.setPart(QStringLiteral("word/") + target, data);

    const QString relsName = QStringLiteral("word/_rels/document.xml.rels");
    pugi::xml_document rels = parsePart(pkg, relsName, "Relationships",
                                        "http://schemas.openxmlformats.org/package/2006/relationships");
    pugi::xml_node root = rels.document_element();
    int id = 1;
    for (;; ++id) {
        const QByteArray candidate = QStringLiteral("rIdImage%1").arg(id).toUtf8();
        if (!root.find_child_by_attribute("Relationship", "Id", candidate.constData())) break;
    }
    const QString rid = QStringLiteral("rIdImage%1").arg(id);
    QByteArray k1, k2;
    pugi::xml_node rel = root.append_child("Relationship");
    rel.append_attribute("Id") = utf8(rid, k1);
    rel.append_attribute("Type") =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
    rel.append_attribute("Target") = utf8(target, k2);
    pkg.setPart(relsName, toBytes(rels));

    const QString typesName = QStringLiteral("[Content_Types].xml");
    pugi::xml_document types =
        parsePart(pkg, typesName, "Types", "http://schemas.openxmlformats.org/package/2006/content-types");
    pugi::xml_node troot = types.document_element();
    if (!troot.find_child_by_attribute("Default", "Extension", f.extension)) {
        pugi::xml_node def = troot.prepend_child("Default");
        def.append_attribute("Extension") = f.extension;
        def.append_attribute("ContentType") = f.contentType;
        pkg.setPart(typesName, toBytes(types));
    }
    return rid;
}

void buildDrawing(pugi::xml_node run, const QString& rid, long long cx, long long cy, int id,
                  const QString& name) {
    QByteArray k1, k2;
    pugi::xml_node inl = run.append_child("w:drawing").append_child("wp:inline");
    for (const char* a : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(a) = 0;
    pugi::xml_node ext = inl.append_child("wp:extent");
    ext.append_attribute("cx") = cx;
    ext.append_attribute("cy") = cy;
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = id;
    docPr.append_attribute("name") = utf8(name, k1);
    pugi::xml_node graphic = inl.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    pugi::xml_node gd = graphic.append_child("a:graphicData");
    gd.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = gd.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = 0;
    cNvPr.append_attribute("name") = utf8(name, k2);
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    QByteArray k3;
    fill.append_child("a:blip").append_attribute("r:embed") = utf8(rid, k3);
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node sp = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node e2 = xfrm.append_child("a:ext");
    e2.append_attribute("cx") = cx;
    e2.append_attribute("cy") = cy;
    pugi::xml_node geom = sp.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
}

// The document's root must declare the prefixes the drawing uses.
void declareDrawingNamespaces(pugi::xml_node root) {
    const std::pair<const char*, const char*> ns[] = {
        {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}};
    for (const auto& [name, uri] : ns)
        if (!root.attribute(name)) root.append_attribute(name) = uri;
}

} // namespace

Range Selection::addPicture(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw vb::Error(err::FileNotFound, descriptionFichierIntrouvable(file));
    const QByteArray data = f.readAll();
    const auto format = formatOf(data);
    const QSize size = format ? sizeOf(data, *format) : QSize();
    if (!format || !size.isValid() || size.isEmpty())
        throw vb::Error(err::PictureFormat, QStringLiteral("Format de fichier image non reconnu. (") +
                                                QFileInfo(file).fileName() + QStringLiteral(")"));
    Document::Impl& impl = doc_->impl();
    const QString rid = storePicture(impl.package, data, *format);
    declareDrawingNamespaces(impl.xml.document_element());

    long long cx = size.width() * kEmuPerPixel, cy = size.height() * kEmuPerPixel;
    if (cx > kMaxWidthEmu) {
        cy = cy * kMaxWidthEmu / cx;
        cx = kMaxWidthEmu;
    }
    // The picture is a run of its own where typed text would go, formatted like the text before it.
    const auto [p, b] = typingPoint();
    pugi::xml_node paragraph = node(p), before = node(b);
    const pugi::xml_node rPr = formattingAt(paragraph, before);
    pugi::xml_node run =
        before ? paragraph.insert_child_before("w:r", before) : paragraph.append_child("w:r");
    if (rPr) run.append_copy(rPr).set_name("w:rPr");
    int id = 1;
    for (pugi::xml_node n = impl.body().first_child(); n; n = nextInOrder(n))
        if (is(n, "wp:docPr")) id = std::max(id, n.attribute("id").as_int() + 1);
    buildDrawing(run, rid, cx, cy, id, QFileInfo(file).fileName());
    const Range picture(doc_, Range::Kind::Nodes, handle(run), handle(run));
    range_ = picture;
    return picture;
}

} // namespace word
