/*
 * Keeps each named text as a file in one folder. A write goes to a draft that is renamed over the
 * old file only once it is complete on disk, so a failure on the way leaves the earlier text in
 * place. The claim on the folder is a lock that lasts as long as the object holds the folder open.
 */
#include "platform/sdl/file_storage.h"

#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

namespace periapsis {
namespace {

namespace fs = std::filesystem;

std::optional<Failure> write_to_disk(const fs::path& path, std::string_view text) {
    const Handle<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
    // The order counts: fflush hands the buffered bytes to the system, and only then can fsync
    // force them to disk.
    const bool written = file &&
                         std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) return system_failure(path);
    return std::nullopt;
}

/// Makes a rename outlast a power cut. Where that cannot be done, the old file is still whole.
void flush_folder(const fs::path& folder) {
    if (const Handle<DIR, closedir> opened{opendir(folder.c_str())}) fsync(dirfd(opened.get()));
}

}  // namespace

void FileStorage::make_folder() const {
    std::error_code ignored;  // What matters shows when a file in it is opened.
    fs::create_directories(folder_, ignored);
}

bool FileStorage::claim() {
    make_folder();
    // The lock belongs to this open folder, so the handle is kept in a member; closing it would
    // let another process in.
    claimed_.reset(opendir(folder_.c_str()));
    // A folder that cannot be locked at all is no reason not to play.
    return !claimed_ || flock(dirfd(claimed_.get()), LOCK_EX | LOCK_NB) == 0 ||
           errno != EWOULDBLOCK;
}

Result<std::optional<std::string>> FileStorage::read(std::string_view name) {
    std::error_code error;
    const fs::path path = folder_ / name;
    // A file that does not exist is an empty optional, not a failure. If even that cannot be
    // determined, read_file is left to report why.
    if (!fs::exists(path, error) && !error) return std::optional<std::string>{};
    auto text = read_file(path);
    if (!text) return text.failure();
    return std::optional(std::move(*text));
}

std::optional<Failure> FileStorage::write(std::string_view name, std::string_view text) {
    make_folder();
    const fs::path path = folder_ / name;
    // The draft lies in the same folder, so the rename stays within one file system and swaps the
    // files in a single step.
    const fs::path draft = fs::path(path).concat(".tmp");
    auto failure = write_to_disk(draft, text);
    if (!failure && std::rename(draft.c_str(), path.c_str()) != 0) failure = system_failure(path);
    if (failure) {
        unlink(draft.c_str());
    } else {
        flush_folder(folder_);
    }
    return failure;
}

fs::path user_data_folder() {
    const auto absolute = [](const char* path) { return path != nullptr && *path == '/'; };
    // A relative path in either variable is passed over. The user's entry in the password database
    // comes next, and the current folder last.
    if (const char* data = std::getenv("XDG_DATA_HOME"); absolute(data)) return data;
    const char* home = std::getenv("HOME");
    if (!absolute(home)) {
        const passwd* user = getpwuid(getuid());
        home = user != nullptr ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share";
}

}  // namespace periapsis
