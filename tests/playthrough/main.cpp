// playthrough [--story DIR] [--lang rus|eng] [--seed N] FILE
//
// Plays a route on a fresh desktop game and prints the conversation.

#include <iostream>

#include "platform/text.h"
#include "tests/playthrough/route.h"

namespace periapsis {
namespace {

struct Arguments {
    std::optional<std::string> story;
    HeadlessGame::Options options;
    std::string route;
};

// A bare word is the route, and an option takes the word after it as its value. In "--seed 7
// a.txt" the first pass uses up two words and the second finds the route. A second bare word is
// treated as an option and refused, as are an unknown option, a missing or unusable value and a
// missing route.
std::optional<Arguments> parse_arguments(std::span<char*> words) {
    Arguments arguments;
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string_view word = words[at];
        if (!word.starts_with("--") && arguments.route.empty()) {
            arguments.route = word;
            continue;
        }
        if (++at == words.size()) return std::nullopt;
        const std::string_view value = words[at];
        if (word == "--story") {
            arguments.story = value;
        } else if (word == "--lang" && lang_from_code(value)) {
            arguments.options.lang = *lang_from_code(value);
        } else if (word == "--seed" && whole_number(value)) {
            arguments.options.seed = static_cast<std::uint32_t>(*whole_number(value));
        } else {
            return std::nullopt;
        }
    }
    if (arguments.route.empty()) return std::nullopt;
    return arguments;
}

// Returns nothing when the route was played to its end, otherwise the first failure: of the story,
// of the route file or of a command in it.
std::optional<Failure> play(const Arguments& arguments) {
    // A story of one's own may be a small one that needs little of the engine.
    const auto story = arguments.story
                           ? load_story(*arguments.story, std::vector{entry::start})
                           : load_story(PERIAPSIS_SOURCE_DIR "/story", engine_entries());
    if (!story) return story.failure();
    const auto route = read_file(arguments.route);
    if (!route) return route.failure();

    HeadlessGame game(*story, arguments.options);
    auto failure = play_route(game, {arguments.route, *route}, std::cout);
    // Printed whether or not the route failed, and to the error stream, so that the conversation
    // on standard output stays unmixed.
    std::cerr << game.errors.str();
    return failure;
}

}  // namespace
}  // namespace periapsis

// Exits with 2 for wrong arguments, 1 for a failure and 0 for a route that was played through.
int main(int argc, char** argv) {
    const auto arguments = periapsis::parse_arguments({argv, static_cast<std::size_t>(argc)});
    if (!arguments) {
        std::cerr << "usage: playthrough [--story DIR] [--lang rus|eng] [--seed N] FILE\n";
        return 2;
    }
    const auto failure = periapsis::play(*arguments);
    if (failure) std::cerr << failure->reason << '\n';
    return failure ? 1 : 0;
}
