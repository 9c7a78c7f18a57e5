/*
 * Shows the first screen, where the player picks a language and reads how the game works before
 * going on to Prevstart. The constructor prepares what later scenes use, namely music, particles
 * and language, and moves on at once if settings are saved. Otherwise step() waits for a press or
 * key, and draw() reads the language afresh, so a choice shows in the next picture.
 */
#include "screen/intro.h"

#include "engine/loading.h"
#include "engine/sounds.h"
#include "screen/background.h"
#include "screen/loading_notice.h"
#include "screen/painter.h"

namespace periapsis {
namespace {

constexpr Bilingual explanation{
    "Игра проходит в режиме реального времени."
    "#Вы можете реагировать сразу же, либо когда у вас появится свободная минутка."
    "#Ваш мессенджер улучшен и никакое событие не пройдет мимо вас."
    "##Коснитесь экрана, чтобы начать."
    "##Для более полного погружения в игру рекомендуется использование наушников.",
    "The game takes place in real time."
    "#You can react immediately or when you have a free minute."
    "#Your messenger is improved and no event will pass beyond your attention."
    "##Touch the screen to start."
    "##The use of headphones is advised for a complete game immersion."};

constexpr Bilingual hot_keys{
    "##Горячие клавиши:#стрелки - смена собеседника#пробел - ускоритель времени",
    "##Control keys:#Arrows - Change of interlocutor#Space - Time warp machine"};

}  // namespace

Installer::Installer(Game& game)
    : game_(game), style_(fontsetscr(game.stage.view.size, game.globals.platform, -1)) {
    const Rect scene = Rect::of(game.stage.view.size);
    // The middle half of the width, from three eighths to three quarters of the height: in a scene
    // of 1280 by 720 that is 320 to 960 across and 270 to 540 down.
    explanation_ = {scene.x1 / 4, 3 * scene.y1 / 8, 3 * scene.x1 / 4, 3 * scene.y1 / 4};

    // Whether it may be heard is known only once the settings have been read.
    Globals& globals = game.globals;
    globals.machine.audio.play_music(sound::music01);
    globals.machine.audio.pause_music();

    // Done before the early exit below, so the particles and the language are set even when the
    // intro is passed over.
    game.cs_p_cube = particles_at_launch(game.stage.view.size.height);
    globals.lang = saved_language(globals.save_file);
    if (has_saved_settings(globals.save_file)) game.stage.go_to<Prevstart>(game);
}

void Installer::step(const Input& input) {
    for (const InputEvent& event : input.events) {
        if (const auto* pressed = std::get_if<Press>(&event)) press(pressed->at);
        if (const auto* key = std::get_if<Key>(&event)) {
            if (*key == Key::enter) game_.stage.go_to<Prevstart>(game_);
            if (*key == Key::escape) game_.stage.quit();
        }
    }
}

// Only the explanation's top edge and its centre count, not the drawn boxes. Anything below the
// edge starts the game, even beside or under the text; anything above it picks English on the left
// and Russian on the right. A press exactly on the edge does nothing.
void Installer::press(Point at) {
    if (at.y > explanation_.y0) game_.stage.go_to<Prevstart>(game_);
    if (at.y < explanation_.y0) {
        game_.globals.lang = at.x < explanation_.centre().x ? Lang::eng : Lang::rus;
    }
}

void Installer::draw(Frame& frame) const {
    Painter painter(frame, game_.typesetter, style_);
    const Globals& globals = game_.globals;

    std::string text(explanation.in(globals.lang));
    // Only the desktop build is told about keys.
    if (globals.platform == Platform::pc) text += hot_keys.in(globals.lang);
    painter.text(text, explanation_.centre(),
                 {.color = painter.box(explanation_), .wrap = explanation_.width() - 8});

    const double top = frame.view.size.height / 4.0;
    const double middle = explanation_.centre().x;
    // The two boxes meet at the same middle that press() divides by, with a gap of 4 pixels. In a
    // scene of 1280 by 720 the English one spans 320 to 638 across and 180 to 266 down.
    const Rect english{explanation_.x0, top, middle - 2, explanation_.y0 - 4};
    const Rect russian{middle + 2, top, explanation_.x1, explanation_.y0 - 4};
    painter.text("English", english.centre(), {painter.box(english)});
    painter.text("Русский язык", russian.centre(), {painter.box(russian)});
}

}  // namespace periapsis
