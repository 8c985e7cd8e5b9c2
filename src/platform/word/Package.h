#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace word {

// The parts of a word-processor document file (a zip archive), in archive order.
class Package {
public:
    // Reads every part of the archive; raises a run-time error when the file is missing or no archive.
    static Package read(const QString& path);
    // Writes the archive through a temporary file beside the target, so a failed write leaves the old
    // file whole; raises a run-time error on failure.
    void write(const QString& path) const;

    bool contains(const QString& name) const;
    // The part's bytes, or an empty array when absent.
    QByteArray part(const QString& name) const;
    // Replaces or adds a part (a new part goes last).
    void setPart(const QString& name, const QByteArray& data);
    const std::vector<std::pair<QString, QByteArray>>& parts() const { return parts_; }

private:
    std::vector<std::pair<QString, QByteArray>> parts_;
};

// Puts a file in the place of another in one step: the target is either the old file or the new one.
bool replaceFile(const QString& from, const QString& to);

} // namespace word
