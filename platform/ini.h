// The INI syntax that the story files and the save share: "[section]", "key = value" with the value
// running to the end of its line, and comment lines that start with ";".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace periapsis {

struct IniLine {
    enum class Kind { section, field, malformed };
    Kind kind;
    int number;  ///< Counted from 1.
    std::string_view name;
    std::string_view value;
};

/// Every line that is neither blank nor a comment. The views point into `text`.
std::vector<IniLine> ini_lines(std::string_view text);

/// Sections and keys, kept in the order in which they were first written.
class Ini {
public:
    Ini() = default;
    /// Passes over the lines that make no sense.
    explicit Ini(std::string_view text);

    bool had_malformed_lines() const { return had_malformed_lines_; }
    bool has(std::string_view section) const;
    std::size_t section_count() const { return sections_.size(); }
    std::optional<std::string_view> read(std::string_view section, std::string_view key) const;
    void write(std::string_view section, std::string_view key, std::string_view value);
    void erase(std::string_view section);
    std::string text() const;

private:
    struct Field {
        std::string name;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Field> fields;
    };

    std::vector<Section> sections_;
    bool had_malformed_lines_ = false;
};

}  // namespace periapsis
