/*
 * Reads files whole and reports trouble as a Failure that begins with the path concerned.
 * read_files lists one folder without going into its subfolders, sorts the paths and reads them in
 * turn. A single unreadable file fails the whole call, so a caller does not get a partial list.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace periapsis {

Failure system_failure(const std::filesystem::path& path) {
    // Copied first, because building the message may itself change errno. For the same reason,
    // call this straight after the operation that failed.
    const int error = errno;
    return {path.string() + ": " + std::generic_category().message(error)};
}

Result<std::string> read_file(const std::filesystem::path& path) {
    // The handle is closed on every way out, and a null one is never passed to fclose. Binary mode
    // keeps the bytes as they are.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) return system_failure(path);

    std::string text;
    std::array<char, 16384> block{};
    while (const auto size = std::fread(block.data(), 1, block.size(), file.get())) {
        text.append(block.data(), size);
    }
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (std::ferror(file.get()) != 0) return system_failure(path);
    return text;
}

Result<std::vector<TextFile>> read_files(const std::filesystem::path& folder,
                                         std::string_view extension) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() == extension) paths.push_back(file.path());
    }
    // A folder that cannot be opened gives an empty loop and sets the error, hence the check after
    // it.
    if (error) return Failure{folder.string() + ": " + error.message()};
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());

    std::vector<TextFile> files;
    for (const auto& path : paths) {
        auto text = read_file(path);
        if (!text) return text.failure();
        files.push_back({path.string(), std::move(*text)});
    }
    return files;
}

}  // namespace periapsis
