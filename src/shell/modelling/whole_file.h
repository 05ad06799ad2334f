// Writing a file whole or not at all, as the NEC-2 deck of --nec=FILE is
// written: the old file stays as it was until the new one is on the disk.
#pragma once

#include <string>
#include <string_view>

// Writes `contents` to a new file beside `path` (same directory, created
// with O_EXCL and the mode a new file gets), flushes it to the disk, closes
// it and renames it over `path`; on any failure the new file is removed
// and `path` is untouched. An existing `path` that is not a regular file
// (a directory, a FIFO, a device such as /dev/full) is refused without
// being opened, so that nothing waits on a FIFO's reader; a symbolic link
// to a regular file is written through. Returns "" when written, else the
// reason, as one line ("Permission denied", "not a regular file").
std::string write_whole_file(const std::string& path, std::string_view contents);
