// Storage as files in one folder.
#pragma once

#include <dirent.h>

#include <filesystem>

#include "platform/sdl/handles.h"
#include "platform/storage.h"

namespace periapsis {

class FileStorage final : public Storage {
public:
    /// The folder is made when it is first needed.
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// False if another process has the folder. Two games on one save would undo each other.
    bool claim();

    Result<std::optional<std::string>> read(std::string_view name) override;
    std::optional<Failure> write(std::string_view name, std::string_view text) override;

private:
    void make_folder() const;

    std::filesystem::path folder_;
    Handle<DIR, closedir> claimed_;
};

/// Where this user's programs keep their data.
std::filesystem::path user_data_folder();

}  // namespace periapsis
