#pragma once

#include <QString>

#include <cstdint>

// What tells one version of a file from another: the file (device and inode) and its size and
// modification time. A file another program rewrote in place, replaced by a new file or removed
// has another identity.
namespace hw {

struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file the name leads to (through symbolic links); `exists` is false when
// there is none.
FileIdentity IdentifyFile(const QString& fileName);

} // namespace hw
