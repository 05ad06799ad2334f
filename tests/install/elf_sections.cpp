// Reads the section header table and its string table straight from the
// file, so the check needs no binutils.
#include "elf_sections.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

// Loads the whole file into memory, then lets the ELF header lead to the string table's section
// header, and resolves each section's name offset in that table. One entry that cannot be resolved
// discards the whole result, so a caller gets the full list or nothing.
std::optional<std::vector<std::string>> elf_section_names(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Elf64_Ehdr header{};
    // A file that could not be opened leaves bytes empty and ends here too.
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The last comparison also turns away a file without sections: with both fields 0, 0 >= 0
    // holds.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) {
        return std::nullopt;
    }
    const auto section = [&](std::size_t index) -> std::optional<Elf64_Shdr> {
        const std::size_t at = header.e_shoff + index * sizeof(Elf64_Shdr);
        if (at + sizeof(Elf64_Shdr) > bytes.size()) return std::nullopt;
        Elf64_Shdr entry{};
        // Copied rather than cast, since the entry may start at an address not aligned for
        // Elf64_Shdr.
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        return entry;
    };
    const std::optional<Elf64_Shdr> names = section(header.e_shstrndx);
    if (!names || names->sh_offset + names->sh_size > bytes.size()) return std::nullopt;
    const std::string_view table(bytes.data() + names->sh_offset, names->sh_size);
    std::vector<std::string> found;
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        const std::optional<Elf64_Shdr> entry = section(index);
        if (!entry || entry->sh_name >= table.size()) return std::nullopt;
        const std::string_view rest = table.substr(entry->sh_name);
        // The table packs names end to end, each closed by a zero byte.
        found.emplace_back(rest.substr(0, rest.find('\0')));
    }
    return found;
}
