// Mapping a run's in-memory output file, or reading it where it cannot be
// mapped.
#include "nec2c/run_output.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include "nec2c/temporary_directory.h"

RunOutput RunOutput::of_open_file(int fd) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (address != MAP_FAILED) {
            RunOutput output;
            output.mapped_ = static_cast<const char*>(address);
            output.mapped_size_ = size;
            return output;
        }
    }
    return RunOutput(read_open_file(fd).value_or(std::string()));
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
