#include "platform/word/Document.h"

#include "platform/word/Internal.h"

#include <cstring>
#include <sstream>

namespace word {

namespace {

const QString kDocumentPart = QStringLiteral("word/document.xml");
const QString kStylesPart = QStringLiteral("word/styles.xml");

void parse(pugi::xml_document& doc, const QByteArray& data, const QString& path) {
    if (!doc.load_buffer(data.constData(), size_t(data.size()),
                         pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
}

QByteArray serialise(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

int maxBookmarkId(pugi::xml_node root) {
    int id = -1;
    for (pugi::xml_node n = root.first_child(); n; n = nextInOrder(n))
        if (is(n, "w:bookmarkStart")) id = std::max(id, n.attribute("w:id").as_int());
    return id;
}

} // namespace

Document::Document() : impl_(std::make_unique<Impl>()), selection_(new Selection(this)) {}
Document::~Document() = default;

std::unique_ptr<Document> Document::open(const QString& path) {
    std::unique_ptr<Document> d(new Document());
    d->path_ = path;
    d->impl_->package = Package::read(path);
    if (!d->impl_->package.contains(kDocumentPart))
        throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
    parse(d->impl_->xml, d->impl_->package.part(kDocumentPart), path);
    if (!d->impl_->body()) throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
    if (d->impl_->package.contains(kStylesPart))
        parse(d->impl_->styles, d->impl_->package.part(kStylesPart), path);
    return d;
}

bool Document::hasBookmark(const QString& name) const {
    return bool(findBookmark(impl_->body(), name).first);
}

Range Document::bookmark(const QString& name) {
    const auto [start, end] = findBookmark(impl_->body(), name);
    if (!start) raiseMemberNotFound();
    return Range(this, Range::Kind::Bookmark, handle(start), handle(end));
}

QStringList Document::bookmarkNames() const {
    QStringList names;
    for (pugi::xml_node n = impl_->body().first_child(); n; n = nextInOrder(n))
        if (is(n, "w:bookmarkStart")) names << qs(n.attribute("w:name").value());
    return names;
}

void Document::addBookmark(const QString& name, const Range& range) {
    pugi::xml_node a = node(range.a_), b = node(range.b_);
    const auto [oldStart, oldEnd] = findBookmark(impl_->body(), name);
    if (range.kind_ == Range::Kind::Bookmark && oldStart == a)
        return; // the bookmark already marks that range
    if (range.kind_ == Range::Kind::Row) raiseNotAvailable();
    if (range.kind_ == Range::Kind::Cell && !a.child("w:p")) raiseNotAvailable();
    // A name marks one place: the older bookmark of that name goes.
    if (oldStart) {
        oldStart.parent().remove_child(oldStart);
        oldEnd.parent().remove_child(oldEnd);
    }
    pugi::xml_node s, e;
    switch (range.kind_) {
    case Range::Kind::Bookmark:
        s = a.parent().insert_child_after("w:bookmarkStart", a);
        e = b.parent().insert_child_before("w:bookmarkEnd", b);
        break;
    case Range::Kind::Cell: {
        pugi::xml_node p = a.child("w:p");
        s = p.child("w:pPr") ? p.insert_child_after("w:bookmarkStart", p.child("w:pPr"))
                             : p.prepend_child("w:bookmarkStart");
        e = a.last_child().append_child("w:bookmarkEnd");
        break;
    }
    case Range::Kind::Nodes:
        s = a.parent().insert_child_before("w:bookmarkStart", a);
        e = b.parent().insert_child_after("w:bookmarkEnd", b);
        break;
    case Range::Kind::After:
    case Range::Kind::Row:
        s = a.parent().insert_child_after("w:bookmarkStart", a);
        e = s.parent().insert_child_after("w:bookmarkEnd", s);
        break;
    }
    const int id = maxBookmarkId(impl_->body()) + 1;
    QByteArray keep;
    s.append_attribute("w:id") = id;
    s.append_attribute("w:name") = utf8(name, keep);
    e.append_attribute("w:id") = id;
}

int Document::tableCount() const {
    return int(topLevelTables(impl_->body()).size());
}

Table Document::table(int n) {
    const auto tables = topLevelTables(impl_->body());
    if (n < 1 || n > int(tables.size())) raiseMemberNotFound();
    return Table(this, handle(tables[size_t(n - 1)]));
}

int Document::tableOf(const QString& bookmark) const {
    const pugi::xml_node start = findBookmark(impl_->body(), bookmark).first;
    if (!start) raiseMemberNotFound();
    const auto tables = topLevelTables(impl_->body());
    for (pugi::xml_node n = start.parent(); n; n = n.parent())
        for (size_t i = 0; i < tables.size(); ++i)
            if (tables[i] == n) return int(i + 1);
    return 0;
}

std::optional<Style> Document::findStyle(const QString& name) const {
    for (pugi::xml_node s : impl_->styles.document_element().children("w:style")) {
        const QString id = qs(s.attribute("w:styleId").value());
        const QString shown = qs(s.child("w:name").attribute("w:val").value());
        if (shown.compare(name, Qt::CaseInsensitive) == 0 || id.compare(name, Qt::CaseInsensitive) == 0)
            return Style{id, shown, std::strcmp(s.attribute("w:type").value(), "paragraph") == 0};
    }
    return std::nullopt;
}

Style Document::style(const QString& name) const {
    if (auto s = findStyle(name)) return *s;
    raiseMemberNotFound();
}

QString Document::text() const {
    return textOf(impl_->body());
}

void Document::save() {
    saveAs(path_);
}

void Document::saveAs(const QString& path) {
    impl_->package.setPart(kDocumentPart, serialise(impl_->xml));
    impl_->package.write(path);
    path_ = path;
}

} // namespace word
