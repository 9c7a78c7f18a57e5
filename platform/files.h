// Reading whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace periapsis {

struct TextFile {
    std::string name;
    std::string text;
};

Result<std::string> read_file(const std::filesystem::path& path);

/// Every file in the folder that has the extension, in the order of their names.
Result<std::vector<TextFile>> read_files(const std::filesystem::path& folder,
                                         std::string_view extension);

/// Names the file and what the last system call had against it.
Failure system_failure(const std::filesystem::path& path);

}  // namespace periapsis
