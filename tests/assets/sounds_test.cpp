// Checks the rendered sounds for what the game depends on.

#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr long kRate = 44100;

struct Sound {
    std::vector<float> power;  // Mean square of the channels, one value a sample.
    float peak = 0;

    double seconds() const { return static_cast<double>(power.size()) / kRate; }

    // Mean level between two times, in dB below full scale. Past the end is silence.
    double level(double from, double to) const {
        // Both ends are cut to whole samples, so level(0, 0.002) covers samples 0 to 87. `to` must
        // lie at least one sample after `from`, because the length of the span is the divisor
        // below.
        const auto first = static_cast<std::size_t>(from * kRate);
        const auto last = static_cast<std::size_t>(to * kRate);
        double sum = 0;
        for (std::size_t i = first; i < std::min(last, power.size()); ++i) {
            sum += static_cast<double>(power[i]);
        }
        // The sum stops at the last sample but the divisor stays the whole span, so a window that
        // lies half past the end reads about 3 dB lower. The 1e-12 keeps the logarithm finite:
        // pure silence gives -120 dB.
        return 10 * std::log10(sum / static_cast<double>(last - first) + 1e-12);
    }
};

// Throws if the file does not open. A wrong sample rate merely fails the expectation, and the
// times worked out from kRate would then be off.
Sound decode(const std::string& name) {
    const std::string path = PERIAPSIS_SOURCE_DIR "/assets/sounds/" + name + ".ogg";
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        throw std::runtime_error("cannot open " + path);
    }
    EXPECT_EQ(ov_info(&file, -1)->rate, kRate) << name;
    const int channels = ov_info(&file, -1)->channels;

    Sound sound;
    float** samples = nullptr;
    long count = 0;
    // ov_read_float returns the samples read per channel, 0 at the end and a negative code on an
    // error. Both of the last two end the loop, so the check of count after it tells a damaged
    // file from a finished one.
    while ((count = ov_read_float(&file, &samples, 4096, nullptr)) > 0) {
        for (long i = 0; i < count; ++i) {
            float sum = 0;
            for (int channel = 0; channel < channels; ++channel) {
                const float sample = samples[channel][i];
                sum += sample * sample;
                sound.peak = std::max(sound.peak, std::abs(sample));
            }
            // Stereo samples of 0.5 and 0 give a power of 0.125 here, while the peak becomes 0.5.
            sound.power.push_back(sum / static_cast<float>(channels));
        }
    }
    EXPECT_EQ(count, 0) << name << " is damaged";
    ov_clear(&file);
    return sound;
}

// Decodes a name on its first use and keeps the result for later tests. The returned references
// stay valid because std::map does not move its elements when others are added.
const Sound& sound(const std::string& name) {
    static std::map<std::string, Sound> decoded;
    if (!decoded.contains(name)) {
        decoded[name] = decode(name);
    }
    return decoded[name];
}

// The jet-pack flight is won by answering on this chord, 38 to 44 seconds after the theme starts.
TEST(Sounds, DangerThemeBuildsToOneChordAtFortySeconds) {
    const Sound& danger = sound("music1");
    const double chord = danger.level(40.0, 40.4);

    // Differences in dB are ratios of power: 4 dB is about 2.5 times, 12 dB about 16 times.
    EXPECT_GT(danger.level(34, 39), danger.level(2, 7) + 4) << "the pulse does not build";
    EXPECT_GT(danger.level(40.0, 40.1), danger.level(39.85, 39.95) + 12) << "no clear attack";
    for (int tenth = 0; tenth < 480; ++tenth) {
        // Windows that start from 39.6 to 41.4 s are skipped; the one at 39.5 ends at 39.9, just
        // before the chord. Counting in whole tenths keeps these limits exact.
        if (tenth <= 395 || tenth >= 415) {
            const double time = tenth / 10.0;
            ASSERT_LT(danger.level(time, time + 0.4), chord - 4) << "a rival at " << time << " s";
        }
    }
    EXPECT_GT(danger.level(42, 43), chord - 20) << "the chord is cut short";
    EXPECT_LT(danger.level(47.5, 48.5), -60);
    EXPECT_LT(danger.seconds(), 49);
}

TEST(Sounds, LengthsSuitTheirUse) {
    const struct {
        const char* name;
        double shortest;
        double longest;
    } cases[] = {
        {"music01", 120, 180},
        {"music02", 120, 180},
        {"click_player", 0.03, 0.3},
        {"click_persons", 0.03, 0.7},
    };
    for (const auto& c : cases) {
        EXPECT_GE(sound(c.name).seconds(), c.shortest) << c.name;
        EXPECT_LE(sound(c.name).seconds(), c.longest) << c.name;
    }
}

// A click comes with every answer and every finished message: it must never startle.
TEST(Sounds, ClicksAreSofterThanTheMusic) {
    for (const char* name : {"click_player", "click_persons"}) {
        EXPECT_LT(sound(name).peak, sound("music01").peak / 2) << name;
    }
}

TEST(Sounds, ThemesAreEvenInLoudness) {
    for (const char* name : {"music01", "music02", "music1"}) {
        // The mean is taken over the whole length and must fall between -24.5 and -21.5 dB.
        EXPECT_NEAR(sound(name).level(0, sound(name).seconds()), -23, 1.5) << name;
    }
}

TEST(Sounds, AllAreAudibleUnclippedAndSilentAtBothEnds) {
    for (const char* name : {"music01", "music02", "music1", "click_player", "click_persons"}) {
        SCOPED_TRACE(name);
        const Sound& s = sound(name);
        EXPECT_GT(s.peak, 0.05F);
        EXPECT_LT(s.peak, 0.9F);
        // A waveform that starts or stops away from zero is heard as a click, so the first 2 ms
        // and the last 5 ms must be close to silence.
        EXPECT_LT(s.level(0, 0.002), -60);
        EXPECT_LT(s.level(s.seconds() - 0.005, s.seconds()), -60);
    }
}

}  // namespace
