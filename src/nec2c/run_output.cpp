// Sealing and mapping a run's in-memory output file, or reading it where it
// cannot be sealed or mapped.
#include "nec2c/run_output.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>

#include "nec2c/temporary_directory.h"

namespace {

// Whether the file can no longer change: sealed against shrinking, growing
// and writing. It fails for a file made without sealing allowed, and for
// one something has mapped for writing.
bool sealed(int fd) {
    constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
    if (fcntl(fd, F_ADD_SEALS, kSeals | F_SEAL_SEAL) == 0) return true;
    const int seals = fcntl(fd, F_GET_SEALS);
    return seals >= 0 && (seals & kSeals) == kSeals;
}

}  // namespace

RunOutput RunOutput::of_open_file(int fd, std::size_t most) {
    struct stat status {};
    if (sealed(fd) && fstat(fd, &status) == 0 && status.st_size > 0) {
        const auto size = std::min(static_cast<std::size_t>(status.st_size), most);
        void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address != MAP_FAILED) {
            RunOutput output;
            output.mapped_ = static_cast<const char*>(address);
            output.mapped_size_ = size;
            return output;
        }
    }
    return RunOutput(read_open_file(fd, most).value_or(std::string()));
}

RunOutput& RunOutput::operator=(RunOutput&& other) noexcept {
    if (this != &other) {
        unmap();
        text_ = std::move(other.text_);
        mapped_ = std::exchange(other.mapped_, nullptr);
        mapped_size_ = std::exchange(other.mapped_size_, 0);
    }
    return *this;
}

void RunOutput::unmap() {
    if (mapped_ != nullptr) munmap(const_cast<char*>(mapped_), mapped_size_);
    mapped_ = nullptr;
    mapped_size_ = 0;
}
