/*
 * Tests clips and voices in two ways. Without a device, a voice is timed by the frames that RunFor
 * passes, so lengths, pauses and loops can be checked exactly. With SDL's disk driver the real
 * mixer writes its output to a file, and the tests compare those samples with the decoded clip.
 * The second way runs on real time and therefore waits for conditions instead of counting frames.
 */
#include <cstring>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"
#include "engine/content/Resources.h"
#include "engine/device/Files.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

class Voices : public Testing::EngineFixture {
protected:
    static Asset<AudioClip> Click() { return Resources::Load<AudioClip>("Sound/FX/Standart"); }
    static Asset<AudioClip> Pouring() { return Resources::Load<AudioClip>("Sound/FX/CoinsCount"); }
    static constexpr double kPouringSeconds = 1.2;
};

/// Plays through the real mixer, on a device that writes what it is given to a file.
class MixedVoices : public Voices {
protected:
    void SetUp() override {
        Voices::SetUp();
        // SDL reads these variables when it opens the device, so they must be set before the Audio
        // service is made.
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", Recording().c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        ASSERT_TRUE(MakeService<Audio>(Audio::Output::Device).HasDevice());
    }
    void TearDown() override {
        Voices::TearDown();
        unsetenv("SDL_AUDIODRIVER");
    }

    /// The device runs on real time, so the frames must not hurry.
    testing::AssertionResult ListenUntil(const std::function<bool()>& condition) {
        return WaitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return condition();
        });
    }

    /// What the device has been given so far, without the silence around it.
    std::vector<int16_t> Heard() const {
        const std::string bytes = ReadFile(Recording());
        // The division drops an odd last byte, as the file may be read while the device is still
        // writing.
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
        return Trimmed(samples);
    }

    static std::vector<int16_t> Trimmed(std::span<const int16_t> samples) {
        while (!samples.empty() && samples.front() == 0) samples = samples.subspan(1);
        while (!samples.empty() && samples.back() == 0) samples = samples.first(samples.size() - 1);
        return {samples.begin(), samples.end()};
    }

    std::filesystem::path Recording() const { return DataDir.Path() / "heard.raw"; }
};

TEST_F(Voices, WithoutADeviceAClipIsNotDecodedAndLastsItsLengthNotCountingPauses) {
    Voice voice;
    voice.SetClip(Pouring());
    EXPECT_EQ(voice.Clip()->Name(), "CoinsCount");
    EXPECT_DOUBLE_EQ(voice.Clip()->Length(), kPouringSeconds);

    voice.Play();
    RunFor(1);
    voice.Pause();
    RunFor(5);
    EXPECT_FALSE(voice.IsPlaying());
    voice.Play();
    // Played so far: 1 + 0.15 = 1.15 of 1.2 seconds. The five paused ones do not count, and the
    // next 0.1 passes the end.
    RunFor(0.15);
    EXPECT_TRUE(voice.IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(voice.IsPlaying());
    // The length was known all along, yet no samples were decoded.
    EXPECT_TRUE(voice.Clip()->Samples().empty());
}

TEST_F(Voices, ALoopThatIsSwitchedOffFinishesItsRound) {
    Voice voice;
    voice.SetClip(Pouring());
    voice.Play();
    voice.SetLoop(true);
    RunFor(3.5 * kPouringSeconds);
    voice.SetLoop(false);
    // At 3.5 + 0.4 = 3.9 rounds the fourth is still sounding, and at 4.1 it is over.
    RunFor(0.4 * kPouringSeconds);
    EXPECT_TRUE(voice.IsPlaying());
    RunFor(0.2 * kPouringSeconds);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(Voices, AFileThatIsNoSoundIsRefused) {
    const std::string whole = *Resources::FindFile("sounds/Sound/FX/Standart.ogg");
    // Nothing at all, a wrong format, and a real file cut short, whose beginning looks right.
    for (const std::string& bytes : {std::string(), std::string("RIFF and so on"), whole.substr(0, 100)}) {
        EXPECT_THROW(AudioClip("bad", bytes), DataError);
    }
}

TEST_F(MixedVoices, ALoopStartsOnceDecodedHasNoGapAndEndsWithAWholeRound) {
    const Asset<AudioClip> clip = Click();
    auto voice = std::make_unique<Voice>();
    voice->SetClip(clip);
    voice->SetLoop(true);
    voice->Play();
    EXPECT_TRUE(clip->IsDecoding());
    // More than two rounds have to be heard, so that the output contains the seam between them.
    ASSERT_TRUE(ListenUntil([&] { return Heard().size() > 2 * clip->Samples().size(); }));
    voice->SetLoop(false);
    ASSERT_TRUE(ListenUntil([&] { return !voice->IsPlaying(); }));
    voice.reset();
    // Stops the device before the recording is read for the last time.
    StopEngine();

    const std::vector<int16_t> heard = Heard();
    std::vector<int16_t> rounds;
    while (rounds.size() < heard.size()) rounds.insert(rounds.end(), clip->Samples().begin(), clip->Samples().end());
    // The rounds are whole ones, so a gap, a late start or a last round cut short would make the
    // two differ.
    EXPECT_TRUE(heard == Trimmed(rounds));
}

TEST_F(MixedVoices, VolumeAndPanReachTheDevice) {
    const Asset<AudioClip> clip = Click();
    auto voice = std::make_unique<Voice>();
    voice->SetClip(clip);
    voice->SetVolume(0.5f);
    voice->SetPan(-1);
    voice->Play();
    ASSERT_TRUE(ListenUntil([&] { return !voice->IsPlaying(); }));
    voice.reset();
    StopEngine();

    const std::vector<int16_t> heard = Heard();
    int loudestLeft = 0;
    // Left and right samples alternate, so steps of two stay on the left.
    for (size_t i = 0; i < clip->Samples().size(); i += 2) loudestLeft = std::max<int>(loudestLeft, clip->Samples()[i]);
    ASSERT_FALSE(heard.empty());
    // Half the volume halves the peak, give or take the mixer's rounding.
    EXPECT_NEAR(std::ranges::max(heard), loudestLeft / 2, 2);
    // With the right side silent, the trimmed recording starts on a left sample, so odd places are
    // the right side.
    for (size_t right = 1; right < heard.size(); right += 2) ASSERT_EQ(heard[right], 0);
}

}  // namespace
}  // namespace Engine
