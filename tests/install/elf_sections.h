// The section names of an ELF file, read from its section header table:
// what tells a stripped program from one that carries its symbols and
// debug information.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The names in the order of the table; nothing when the file cannot be read
// or is not a 64-bit ELF file.
std::optional<std::vector<std::string>> elf_section_names(const std::string& path);
