/*
 * Checks that a mixer reads and writes only the parameters it exposes, and that refused calls
 * change nothing.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::platform {
namespace {

TEST(AudioMixerTest, ExposedParametersReadAndWriteDecibels) {
    AudioMixer mixer("Master");
    mixer.ExposeParameter("MusicVolume");
    mixer.ExposeParameter("SfxVolume", -10.0f);

    // A start value that no parameter holds, so the -10 read below must come from the mixer.
    float value = 123.0f;
    EXPECT_TRUE(mixer.GetFloat("SfxVolume", value));
    EXPECT_EQ(value, -10.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20.0f));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, -20.0f);
    EXPECT_EQ(mixer.ExposedParameters(), (std::vector<std::string>{"MusicVolume", "SfxVolume"}));
    EXPECT_EQ(mixer.name(), "Master");

    // A name that is not exposed is neither readable nor settable, and the out value stays put.
    value = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("Unknown", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(mixer.SetFloat("Unknown", -5.0f));
    EXPECT_FALSE(mixer.IsExposed("Unknown"));

    EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
    // NaN is refused and the earlier -20 survives; once stored, it would compare unequal to
    // everything, itself included.
    EXPECT_EQ(value, -20.0f);
}

} // namespace
} // namespace rr::platform
