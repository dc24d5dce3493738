/*
 * Feeds made-up frames to a PresentGate and checks which of them it lets through to the screen.
 * Admit takes the draw list, the time and how long ago the last input was, and compares the frame
 * with what it saw before, so the calls must come in order of time.
 */
#include <gmock/gmock.h>

#include "engine/window/PresentGate.h"

namespace Engine {
namespace {

constexpr double kUpdate = PresentGate::kUpdatePeriod;
constexpr double kAway = PresentGate::kRestAfter;

/// A picture whose revision the test turns, as a glyph page that is painted into.
class ChangingImage final : public Image {
public:
    int Width() const override { return 4; }
    std::vector<Bitmap> Levels() const override { return {}; }
    int Revision() const override { return revision; }

    int revision = 0;
};

/// A frame of one quad at `x`, textured or plain.
DrawList Frame(float x, const Image* image = nullptr) {
    DrawList frame;
    frame.Clear({0.1f, 0.0f, 0.2f, 1.0f});
    const Vertex quad[] = {
        {{x, 0}, {0, 0}, {}}, {{x + 1, 0}, {1, 0}, {}}, {{x + 1, 1}, {1, 1}, {}}, {{x, 1}, {0, 1}, {}}};
    frame.Add({image, 0}, quad);
    return frame;
}

TEST(PresentGate, AStillPictureIsShownOnceWhateverTheInput) {
    PresentGate gate;
    const DrawList still = Frame(0);
    EXPECT_TRUE(gate.Admit(still, 0, 0));
    // Halfway through, the input grows old, and neither state shows the unchanged picture again.
    for (int update = 1; update < 600; ++update) {
        EXPECT_FALSE(gate.Admit(still, update * kUpdate, update < 300 ? 0 : kAway + 1)) << "update " << update;
    }
    gate.Forget();
    EXPECT_TRUE(gate.Admit(still, 10, kAway + 1)) << "after the desktop lost the picture";
}

TEST(PresentGate, AMovingPictureIsShownEveryUpdateWhilePlayedAndEveryOtherAtRest) {
    PresentGate gate;
    int shown = 0;
    // Admit's answer counts as 0 or 1 in the sum.
    for (int update = 0; update < 60; ++update) shown += gate.Admit(Frame(update), update * kUpdate, 1);
    EXPECT_EQ(shown, 60);

    shown = 0;
    for (int update = 60; update < 120; ++update) shown += gate.Admit(Frame(update), update * kUpdate, kAway + 1);
    // Update 59 was shown, so 60 is skipped, 61 shown, and so on to 119; that is why 120 is
    // refused next.
    EXPECT_EQ(shown, 30);

    // A touch brings the next update's picture at once.
    EXPECT_FALSE(gate.Admit(Frame(120), 120 * kUpdate, kAway + 1));
    EXPECT_TRUE(gate.Admit(Frame(121), 121 * kUpdate, 0));
    EXPECT_TRUE(gate.Admit(Frame(122), 122 * kUpdate, kUpdate));
}

TEST(PresentGate, APictureThatMovesAgainAfterStandingStillAtRestIsShownAtOnce) {
    PresentGate gate;
    EXPECT_TRUE(gate.Admit(Frame(0), 0, kAway + 1));
    EXPECT_FALSE(gate.Admit(Frame(0), kUpdate, kAway + 1));
    // The update spent standing still already served as the pause between two pictures.
    EXPECT_TRUE(gate.Admit(Frame(1), 2 * kUpdate, kAway + 1));
}

TEST(PresentGate, ATextureThatChangesUnderTheSameQuadsIsShown) {
    PresentGate gate;
    ChangingImage page;
    EXPECT_TRUE(gate.Admit(Frame(0, &page), 0, 0));
    EXPECT_FALSE(gate.Admit(Frame(0, &page), kUpdate, 0));
    // The quads stay equal, so the image's revision alone tells the gate of the change.
    page.revision = 1;
    EXPECT_TRUE(gate.Admit(Frame(0, &page), 2 * kUpdate, 0));
    EXPECT_TRUE(gate.Admit(Frame(0, nullptr), 3 * kUpdate, 0)) << "the same quads in plain colour";
}

}  // namespace
}  // namespace Engine
