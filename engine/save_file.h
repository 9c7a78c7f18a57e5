// The save file, and the care that is taken never to lose one.
//
// It is read once, at the launch. From then on the copy in memory is the truth, so that a restart
// of the main scene carries the game over even when the disk is full.
#pragma once

#include <ostream>
#include <string>

#include "platform/ini.h"
#include "platform/storage.h"

namespace periapsis {

inline constexpr std::string_view save_name = "savekyv.ini";
inline constexpr std::string_view damaged_save_name = "savekyv.ini.damaged";

class SaveFile {
public:
    SaveFile(Storage& storage, std::ostream& errors);

    const Ini& contents() const { return contents_; }

    /// Something in the file was unusable: it will be copied aside before it is overwritten.
    void mark_damaged() { damaged_ = true; }

    void write(Ini contents);
    bool last_write_failed() const { return last_write_failed_; }

private:
    std::optional<Failure> store();

    Storage& storage_;
    std::ostream& errors_;
    Ini contents_;
    std::string original_;  ///< The file as it was found, until it has been overwritten.
    std::optional<Failure> unreadable_;
    bool damaged_ = false;
    bool last_write_failed_ = false;
};

}  // namespace periapsis
