/*
 * Plays clips on an `AudioSource` while stepping frames and checks what it reports as playing. The
 * source keeps two separate things: its own clip, with loop and play time, and one-shots, which
 * are recorded and run alongside. Each frame is 0.1 s, so clip lengths translate directly into
 * frame counts.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetFrameDelta(0.1);
        source = GameObject::Create("turret")->AddComponent<AudioSource>();
    }
    Ref<AudioSource> source;
    AudioClipPtr shot = std::make_shared<AudioClip>("fire", 0.25f);
    AudioClipPtr music = std::make_shared<AudioClip>("music", 1.0f);
};

TEST_F(AudioSourceTest, ClipsAreNamedAssetsInResources) {
    Resources::Add("Audio/fire", shot);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/fire"), shot);
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/fire")->name(), "fire");
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/none"), nullptr);
    Resources::Add("Audio/mixer", std::make_shared<AudioMixer>("Master"));
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/mixer"), nullptr) << "another asset type reads as missing";
    // A negative length is raised to 0.
    EXPECT_EQ(AudioClip("x", -3.0f).length(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRunsForTheClipLengthOnTheRealClockOrLoops) {
    Time::SetTimeScale(0.0f); // an open advertisement does not stop the clock audio runs on
    source->SetClip(music);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Nine frames are 0.9 s of a 1 s clip; the tenth reaches its end.
    StepFrames(9);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 1u);

    source->SetLoop(true);
    source->Play();
    StepFrames(25);
    EXPECT_TRUE(source->isPlaying());
    // 25 frames are 2.5 s; two full loops of 1 s are taken off, which leaves 0.5.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheirVolumeAndSoundAlongside) {
    // Volume is capped at 1, so 3 reads back as 1.
    source->SetVolume(3.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->PlayOneShot(shot, 0.5f);
    source->PlayOneShot(shot);
    // A missing clip logs a warning and leaves no record, hence two entries below.
    source->PlayOneShot(nullptr, 1.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot without a clip"));
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[0].clip, "fire");
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    EXPECT_EQ(source->oneShots()[1].volumeScale, 1.0f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    EXPECT_EQ(source->oneShotsPlaying(), 2u);
    // 0.3 s outlasts the 0.25 s clip.
    StepFrames(3);
    EXPECT_EQ(source->oneShotsPlaying(), 0u);

    for (int i = 0; i < 100; ++i)
        source->PlayOneShot(shot);
    // The total counts all 2 + 100 shots, while the list of records is bounded, so the list's size
    // must not be used as a count.
    EXPECT_EQ(source->oneShotCount(), 102u);
    EXPECT_LE(source->oneShots().size(), AudioSource::kOneShotRecordLimit);
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsObjectStopsIt) {
    source->SetClip(music);
    // Looping rules out that the clip simply ended.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(shot);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotsPlaying(), 0u);

    source->SetEnabled(true);
    // Started again, so the next check sees a playing source stopped by its object alone.
    source->Play();
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace rr::platform
