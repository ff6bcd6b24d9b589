#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

// Telling whether two paths name one file, and why a path names none, for the checks that keep one file from
// being written over by another.
namespace samefile {

// Whether a and b are one file: the same device and inode when both are there (so a symbolic link, a hard link
// and a path through "." or ".." count), else the same path once the links on the way are followed.
bool sameFile(const QString& a, const QString& b);

// Whether path is a symbolic link that leads back to itself, at once or through others.
bool isSymlinkLoop(const QString& path);

// What tells one file from every other on its system (the device and inode; on Windows the volume and the file
// index), links followed; nothing when path names no file. Each system's part is in samefile_*.cpp, as is
// isSymlinkLoop.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
std::optional<FileIdentity> fileIdentity(const QString& path);

} // namespace samefile
