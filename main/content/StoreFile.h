#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The file side of every store in the data folder. Files are written
// atomically (a temporary file renamed over the target), readable by their
// owner only, in a folder only the owner can enter. A file that can't be
// decoded is moved aside before the next save, so a user's data is never
// silently overwritten.
namespace StoreFile {

// The whole file, or nothing when it is missing or unreadable.
std::optional<QByteArray> read(const QString& path);

// Replaces the file's content atomically, creating its folder (0700) first.
// The file ends with mode 0600. False when anything failed; the old content
// then stays as it was.
bool write(const QString& path, const QByteArray& bytes);

// Renames an undecodable file to "<name>.bad-<UTC time>" beside it and gives
// the new path; nothing when there is no such file or the rename failed.
std::optional<QString> moveAside(const QString& path);

}  // namespace StoreFile
