#include "platform/word/Package.h"

#include "platform/word/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <zip.h>

namespace word {

bool replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    return !ec;
}

Package Package::read(const QString& path) {
    if (!QFileInfo(path).isFile()) throw vb::Error(err::FileNotFound, descriptionFichierIntrouvable(path));
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!z) throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
    Package p;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_file_t* f = nullptr;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 ||
            !(f = zip_fopen_index(z, zip_uint64_t(i), 0))) {
            zip_discard(z);
            throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
        }
        QByteArray data(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) {
            zip_discard(z);
            throw vb::Error(err::CorruptFile, descriptionFichierEndommage(path));
        }
        const QString name = QString::fromUtf8(st.name);
        if (!name.endsWith(QLatin1Char('/'))) p.parts_.emplace_back(name, data);
    }
    zip_discard(z);
    return p;
}

void Package::write(const QString& path) const {
    const QString tmp = path + QStringLiteral(".tmp");
    QFile::remove(tmp);
    int code = 0;
    zip_t* z = zip_open(QFile::encodeName(tmp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    bool ok = z != nullptr;
    for (const auto& [name, data] : parts_) {
        if (!ok) break;
        // The archive reads the buffers when it closes; they live in parts_ until then.
        zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        ok = src && zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) >= 0;
        if (src && !ok) zip_source_free(src);
    }
    if (ok)
        ok = zip_close(z) == 0;
    else if (z)
        zip_discard(z);
    if (ok) ok = replaceFile(tmp, path);
    if (!ok) {
        QFile::remove(tmp);
        throw vb::Error(err::SaveFailed, descriptionEnregistrementImpossible(path));
    }
}

bool Package::contains(const QString& name) const {
    for (const auto& p : parts_)
        if (p.first == name) return true;
    return false;
}

QByteArray Package::part(const QString& name) const {
    for (const auto& p : parts_)
        if (p.first == name) return p.second;
    return {};
}

void Package::setPart(const QString& name, const QByteArray& data) {
    for (auto& p : parts_)
        if (p.first == name) {
            p.second = data;
            return;
        }
    parts_.emplace_back(name, data);
}

} // namespace word
