// Sealing a run's in-memory output file and copying its bytes out.
#include "nec2c/run_output.h"

#include <fcntl.h>

#include "nec2c/temporary_directory.h"

namespace {

// Seals the file against shrinking, growing and any further write, where
// the system and the file allow it. The future-write seal is taken rather
// than the write seal: the write seal waits until every processor has put
// the file's pages back on its lists (a tenth of a millisecond to several
// on a busy machine, each run), and refuses a file something has mapped
// for writing; the copy taken next is what keeps the text as it was.
void seal(int fd) {
#ifdef F_SEAL_FUTURE_WRITE
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_FUTURE_WRITE | F_SEAL_SEAL;
#else
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;
#endif
    if (fcntl(fd, F_ADD_SEALS, kSeals) != 0) fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL);
}

}  // namespace

RunOutput RunOutput::of_open_file(int fd, std::size_t most) {
    seal(fd);
    return RunOutput(read_open_file(fd, most).value_or(std::string()));
}
