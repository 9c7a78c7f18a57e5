// Draws everything that the game can show, with the real font and the real wrapper, on the
// displays that it is made for.

#include <gtest/gtest.h>

#include "engine/captions.h"
#include "engine/interface_texts.h"
#include "engine/script.h"
#include "platform/text.h"
#include "screen/conversation_view.h"
#include "tests/support/screen_rig.h"

namespace periapsis {
namespace {

// Two opposite corners are enough for upright rectangles. The hundredth of a unit forgives
// rounding where edges meet.
bool holds(const Rect& outer, const Rect& inner) {
    const Rect room = outer.grown(0.01);
    return room.contains({inner.x0, inner.y0}) && room.contains({inner.x1, inner.y1});
}

// The shared part must be more than 0.01 both wide and high, so boxes that only touch do not
// overlap: spans of 0 to 10 and 10 to 20 share a width of 0.
bool overlap(const Rect& one, const Rect& other) {
    return std::min(one.x1, other.x1) - std::max(one.x0, other.x0) > 0.01 &&
           std::min(one.y1, other.y1) - std::max(one.y0, other.y0) > 0.01;
}

// One display in one language. The helpers change the game directly and draw again, so a test can
// go through many states without waiting for play to reach them.
struct Fit : testing::TestWithParam<std::tuple<Device, Lang>> {
    ScreenRig rig{std::get<Device>(GetParam())};
    Lang lang = std::get<Lang>(GetParam());

    void play_with_everything_unlocked() {
        rig.play(lang);
        rig.set(
            "mark1=1;mark2=1;mark3=1;mark4=1;t_time_on=1;t_warp_on=1;t_kript_on=1;"
            "newcicle_on=1;t_delete_on=1;t_keys_on=1;happypoints=100;replay=100");
        rig.starter().curkeys = 25;
        // Empties the slots of partner 0, so that no open message or answer joins the texts that a
        // test puts into this partner's history.
        rig.starter().tabakt[0] = {};
    }

    // Draws without running a frame, so the game does not move on between two drawings. The old
    // shapes have to go first, as the tests count and index those of one drawing.
    void redraw() {
        rig.frame.shapes.clear();
        rig->draw(rig.frame);
    }

    /// Of the shapes from `first` on, every line lies on the screen and within the box drawn before
    /// it. Unless they are `all_boxed`, a line may also lie clear of that box, as a caption does.
    void expect_texts_in_their_boxes(std::size_t first = 0, bool all_boxed = true) {
        // Step -1 stands for the natural font of this display. A line of another size was shrunk
        // to fit, so this check suits only tests that leave the font step alone.
        const int font_size =
            fontsetscr(rig.frame.view.size, rig.game().globals.platform, -1).font0.size;
        std::vector<Rect> boxes;
        for (const Shape& shape : std::span(rig.frame.shapes).subspan(first)) {
            // Only boxes with rounded corners count as frames for text. The last one drawn is
            // taken to hold the lines that follow it.
            if (const auto* box = std::get_if<BoxShape>(&shape); box && box->radius > 0) {
                boxes.push_back(box->rect);
            } else if (const auto* text = std::get_if<TextShape>(&shape)) {
                EXPECT_TRUE(holds(Rect::of(rig.frame.view.size), text->rect)) << text->text;
                EXPECT_EQ(text->size, font_size) << "had to shrink: " << text->text;
                // A line that only partly overlaps the box is not excused by `all_boxed` being
                // false. It goes on to the check below and fails there.
                if (boxes.empty() || !(all_boxed || overlap(boxes.back(), text->rect))) continue;
                // Measures the letters by the font size, not the full line height, so the empty
                // space above and below them may reach over the edge.
                const Rect letters =
                    Rect::around(text->rect.centre(), text->rect.width(), text->size);
                EXPECT_TRUE(holds(boxes.back(), letters)) << text->text;
            }
        }
    }
};

TEST_P(Fit, TheIntro) {
    rig.launch();
    rig.tap(lang == Lang::rus ? "Русский язык" : "English");
    expect_texts_in_their_boxes();
}

TEST_P(Fit, TheHeaderTheMenuAndThePopups) {
    play_with_everything_unlocked();
    rig.set("m_akt=1");
    redraw();
    expect_texts_in_their_boxes(0, false);
    // What is drawn on top comes later in the list, so the shapes from this index on belong to the
    // menu or popup. That holds as long as the screen beneath draws the same number of shapes each
    // time.
    const std::size_t beneath = rig.frame.shapes.size();

    rig->menu_on = true;
    redraw();
    EXPECT_TRUE(holds(Rect::of(rig->layout.scene), rig->layout.m_ramk));
    expect_texts_in_their_boxes(beneath);
    rig->menu_on = false;

    for (const Knowledge& knowledge : keyshavemap) {
        rig.set(std::string(knowledge.name) + "=1");
        redraw();
        expect_texts_in_their_boxes(beneath);
    }
    rig.starter().t_keys_txt_warm = 0;
    for (const PopupKind kind :
         {PopupKind::gate_notice, PopupKind::credits, PopupKind::knowledge}) {
        rig->window.emplace(kind);
        // redraw() runs no frame, so the new popup is given its step by hand before it is drawn.
        rig->window->step(rig.starter(), rig->layout.scene, rig->style, rig.game().typesetter);
        redraw();
        expect_texts_in_their_boxes(beneath);
    }
}

TEST_P(Fit, PortraitsAndCaptionsKeepApart) {
    play_with_everything_unlocked();
    rig.set("m_akt=2");
    for (int code = 0; code < static_cast<int>(maplocation.size()); ++code) {
        // Everybody is sent to the same place, so that each caption is tried in every partner's
        // cell.
        for (Person& person : rig.starter().tabmark) person.location = code;
        redraw();
        std::vector<std::pair<std::string, Rect>> things;
        for (const auto& shape : rig.shapes<PictureShape>()) {
            if (shape.picture.frames == 2) things.emplace_back(shape.picture.name, shape.rect);
        }
        // The portraits are told by their two frames. Without this check, missing portraits would
        // let the comparison below pass with nothing to compare.
        ASSERT_EQ(things.size(), 5U);
        for (const auto& shape : rig.shapes<TextShape>()) {
            things.emplace_back(shape.text, shape.rect);
        }

        for (const auto& [name, rect] : things) {
            for (const auto& [other, other_rect] : things) {
                // The loops also pair each thing with itself, and a bold line with its second
                // drawing. The same name within one unit is therefore no overlap, but the same
                // words further off are compared like any others.
                const bool is_itself = name == other && holds(rect.grown(1), other_rect);
                EXPECT_TRUE(is_itself || !overlap(rect, other_rect)) << name << " and " << other;
            }
        }
        expect_texts_in_their_boxes(0, false);
    }
}

TEST_P(Fit, LabelsShrinkToTheirRoomAtAnyFont) {
    play_with_everything_unlocked();
    rig.set("dresscod4=5;handcod4=4;dresscod1=7;handcod1=0");
    // With this key held the cells describe the partners in words, which are the labels looked for
    // below.
    rig->held = {Key::i};
    // Tries the natural font and the biggest one.
    for (const int step : {-1, biggest_font_step}) {
        rig.starter().savesizefont = step;
        // The step alone changes nothing that is already measured, so the layout has to be made
        // anew before drawing.
        rig->lay_out();
        redraw();
        for (const int who : {person::rita, person::boris}) {
            // A label holds its lines separated by #, and each of them has to appear whole within
            // the partner's own cell.
            for (const std::string_view words : split(rig.starter().tabmark[who].label, '#')) {
                const auto lines = rig.shapes<TextShape>();
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const TextShape& line) {
                    return line.text == words && holds(rig->layout.cell(who, 0), line.rect);
                })) << words;
            }
        }
        EXPECT_TRUE(holds(rig->layout.ramk_warp, rig.text(txt_warp_def.in(lang))->rect));
        EXPECT_TRUE(rig.text(lang == Lang::rus ? "местонахождение:" : "location:"));
    }
}

TEST_P(Fit, EveryTextOfTheStoryWithFourRowsInView) {
    play_with_everything_unlocked();
    const Layout& layout = rig->layout;
    // Four rows have three gaps between them, and all of it must fit between the header and posy1.
    EXPECT_GE(layout.posy1 - layout.ramk_timer.y1, 4 * layout.hy + 3 * layout.dd);

    Typesetter& typesetter = rig.game().typesetter;
    const Font font = rig->style.font0;
    for (Entry number = 0; number < maxtxt; ++number) {
        const Event& event = rig.starter().tabtxt[number];
        // Answers and messages wrap at different widths, so a word is measured against the width
        // of its own kind.
        const double width =
            event.cat == Kind::but ? layout.answer_width() : layout.message_width();
        for (const Column column : {Column::full, Column::brief}) {
            if (event.cat == Kind::none) continue;
            // The text becomes the only entry of the history, so a failure belongs to the number
            // in the trace.
            rig.starter().tabhist[0] = {{number, column}};
            rig.frame.shapes.clear();
            Painter painter(rig.frame, typesetter, rig->style);
            draw_conversation(*rig.messenger(), painter);
            SCOPED_TRACE(number);
            expect_texts_in_their_boxes();

            const std::string text = dtxts(rig.starter(), event.wording[column]);
            // Nor does the wrapper have to break a word anywhere but at a hyphen.
            const std::string words = replaced(replaced(text, "#", " "), "-", "- ");
            for (const std::string_view word : split(words, ' ')) {
                // A word that is one line high at this width was not broken.
                EXPECT_EQ(typesetter.height(word, font, width), font.line_height)
                    << number << ": " << word;
            }
        }
    }
}

// Nine displays in two languages make 18 runs of each test.
INSTANTIATE_TEST_SUITE_P(Displays, Fit,
                         testing::Combine(testing::Values(Device{Platform::pc, {1920, 1080}},
                                                          Device{Platform::pc, {1366, 768}},
                                                          Device{Platform::pc, {1024, 768}},
                                                          Device{Platform::apk, {1080, 1920}},
                                                          Device{Platform::apk, {1080, 2400}},
                                                          Device{Platform::apk, {720, 1280}},
                                                          Device{Platform::apk, {480, 800}},
                                                          Device{Platform::apk, {1920, 1080}},
                                                          browser),
                                          testing::Values(Lang::rus, Lang::eng)),
                         [](const auto& test) {
                             return testing::PrintToString(std::get<Device>(test.param)) + '_' +
                                    std::string(lang_code.in(std::get<Lang>(test.param)));
                         });

}  // namespace
}  // namespace periapsis
