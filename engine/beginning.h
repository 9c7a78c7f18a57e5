// The three ways in which a cycle of the story can begin.
#pragma once

namespace periapsis {

enum class Beginning {
    first_start,   ///< A new game.
    from_the_top,  ///< A new cycle from the station's first hours.
    return_point,  ///< A new cycle from the crew's meeting, once the story has got that far.
};

}  // namespace periapsis
