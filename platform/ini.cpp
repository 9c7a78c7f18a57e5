/*
 * Splits INI text into classified lines and keeps their fields in ordered sections. The parsing
 * constructor stores fields through the same write as any caller, so repeated sections merge and a
 * repeated key keeps its first place but takes the last value. Lines that cannot be used are
 * skipped and remembered in a flag. Writing the text out again loses comments and blank lines.
 */
#include "platform/ini.h"

#include <algorithm>

#include "platform/text.h"

namespace periapsis {
namespace {

// Takes constant and mutable vectors alike and returns a matching pointer, null if the name is
// absent. The pointer goes stale once the vector grows.
template <class Items>
auto* find_named(Items& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
Item& find_or_add(std::vector<Item>& items, std::string_view name) {
    if (Item* found = find_named(items, name)) return *found;
    items.push_back({std::string(name), {}});
    return items.back();
}

// Expects a trimmed line that is not empty.
IniLine classify(std::string_view line, int number) {
    // The shortest line to pass is "[]", so the length below cannot go under zero. Spaces inside
    // the brackets stay part of the name.
    if (line.starts_with('[') && line.ends_with(']')) {
        return {IniLine::Kind::section, number, line.substr(1, line.size() - 2), {}};
    }
    const auto equals = line.find('=');
    // The first equals sign divides the line, so "a = b=c" gives "a" the value "b=c". A line that
    // starts with one has no name and is malformed.
    if (equals == 0 || equals == std::string_view::npos) {
        return {IniLine::Kind::malformed, number, {}, {}};
    }
    return {IniLine::Kind::field, number, trimmed(line.substr(0, equals)),
            trimmed(line.substr(equals + 1))};
}

}  // namespace

std::vector<IniLine> ini_lines(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first line and keep a "[section]" there from
    // being recognised.
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());

    std::vector<IniLine> lines;
    int number = 0;
    for (const std::string_view raw : split(text, '\n')) {
        // Blank and comment lines count too, so the numbers match what an editor shows.
        ++number;
        const std::string_view line = trimmed(raw);
        if (!line.empty() && !line.starts_with(';')) lines.push_back(classify(line, number));
    }
    return lines;
}

Ini::Ini(std::string_view text) {
    // Names are looked up one by one, which a file of any length could turn into a hang.
    constexpr std::size_t most_lines = 2000;
    std::vector<IniLine> lines = ini_lines(text);
    // A longer text keeps its first 2000 usable lines; the rest is dropped and the flag says so.
    had_malformed_lines_ = lines.size() > most_lines;
    lines.resize(std::min(lines.size(), most_lines));

    // Empty until the first header, so a field above it counts as malformed rather than landing in
    // a section without a name.
    std::optional<std::string_view> section;
    for (const IniLine& line : lines) {
        if (line.kind == IniLine::Kind::section) {
            // The header alone stores nothing. A section comes into being with its first field, so
            // has() is false for one that has none.
            section = line.name;
        } else if (line.kind == IniLine::Kind::field && section) {
            write(*section, line.name, line.value);
        } else {
            had_malformed_lines_ = true;
        }
    }
}

bool Ini::has(std::string_view section) const { return find_named(sections_, section) != nullptr; }

// The view points into the stored value, so a later write or erase can leave it dangling.
std::optional<std::string_view> Ini::read(std::string_view section, std::string_view key) const {
    const Section* found = find_named(sections_, section);
    const Field* field = found != nullptr ? find_named(found->fields, key) : nullptr;
    if (field == nullptr) return std::nullopt;
    return field->value;
}

void Ini::write(std::string_view section, std::string_view key, std::string_view value) {
    find_or_add(find_or_add(sections_, section).fields, key).value = value;
}

void Ini::erase(std::string_view section) {
    std::erase_if(sections_, [section](const Section& each) { return each.name == section; });
}

// Nothing is escaped: a value reads back the same only if it has no line breaks and no spaces at
// its ends.
std::string Ini::text() const {
    std::string text;
    for (const Section& section : sections_) {
        text.append("[").append(section.name).append("]\n");
        for (const Field& field : section.fields) {
            text.append(field.name).append("=").append(field.value).append("\n");
        }
    }
    return text;
}

}  // namespace periapsis
