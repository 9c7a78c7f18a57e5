// The main screen on a tiny story: Rita is shown, and she and Michael each wait for an answer.
#pragma once

#include "engine/dispatch.h"
#include "tests/support/screen_rig.h"

namespace periapsis {

inline const Story& chat_story() {
    static const Story story = tiny_story({
        {0, "txt0", "-", "", "mark0=1;mark1=1;mark2=1"},
        {1, "txt0", "-", "10,11,12,316,20,21", "m_akt=1"},
        {10, "txt1", "Are you   there, in cycle @replay@?#Well?"},
        {11, "but1", "Yes", "13"},
        {12, "but1", "* No", "13"},
        {13, "txt1", "Good"},
        {20, "txt2", "Hello"},
        {21, "but2", "Hi", "22"},
        {22, "txt2", "Bye"},
        {227, "txt1", "[Dead]"},
        {316, "but1", "?", "tip"},
        {360, "txt1", "[Break-in]", "13"},
        {361, "txt2", "[Break-in]", "22"},
    });
    return story;
}

inline void begin_chat(ScreenRig& rig, Lang lang = Lang::eng) {
    rig.play(lang);
    nextscr(rig.starter(), Cause::select, 1);
    rig.run_frames(3 * frames_per_second);
}

}  // namespace periapsis
