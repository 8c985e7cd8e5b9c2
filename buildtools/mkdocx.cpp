// Builds a word-processor document (.docx) from folders of XML parts: every file of each folder is a part
// named by its path inside the folder; a later folder's file replaces an earlier one of the same name.
#include "platform/vb/Error.h"
#include "platform/word/Package.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <map>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tavrek_mkdocx OUTPUT.docx FOLDER...\n");
        return 2;
    }
    std::map<QString, QByteArray> parts;
    for (int i = 2; i < argc; ++i) {
        const QDir folder(QString::fromLocal8Bit(argv[i]));
        if (!folder.exists()) {
            std::fprintf(stderr, "no folder %s\n", argv[i]);
            return 1;
        }
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            parts[folder.relativeFilePath(path)] = f.readAll();
        }
    }
    // Readers look for the content types first.
    const QString types = QStringLiteral("[Content_Types].xml");
    if (!parts.count(types)) {
        std::fprintf(stderr, "no %s\n", qPrintable(types));
        return 1;
    }
    word::Package package;
    package.setPart(types, parts[types]);
    for (const auto& [name, data] : parts)
        if (name != types) package.setPart(name, data);
    try {
        package.write(QString::fromLocal8Bit(argv[1]));
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
