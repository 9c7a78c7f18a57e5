// Storage as files in one folder.
#pragma once

#include <filesystem>

#include "platform/storage.h"

namespace periapsis {

class FileStorage final : public Storage {
public:
    /// The folder is made when it is first written to.
    explicit FileStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Result<std::optional<std::string>> read(std::string_view name) override;
    std::optional<Failure> write(std::string_view name, std::string_view text) override;

private:
    std::filesystem::path folder_;
};

/// Where this user's programs keep their data.
std::filesystem::path user_data_folder();

}  // namespace periapsis
