#pragma once

#include <string>

#include "core/popups/AbstractPopup.h"

namespace Engine {
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace SlotsEngine::Missions {

/// One side of a dialogue.
struct StoryCharacter {
    /// It stands at its parent's origin, and waits its own width further out.
    Ref<Engine::SpriteRenderer> Image;
    Ref<SceneObject> Bubble;
    Ref<Engine::Text> Text;

    // What `Show` was given
    std::string Id;
    std::string Message;

    BOOST_DESCRIBE_CLASS(StoryCharacter, (), (Image, Bubble, Text), (), ())
};

/// A mission's story: one character slides in and speaks, a tap brings the other, and a second tap ends it.
/// It broadcasts StoryModeOpened at each start, and StoryModeClosed once, however it goes.
class StoryModePopup final : public Core::AbstractPopup {
public:
    /// An id is the name of a sprite. One that names none is logged, and the popup closes.
    void Show(std::string charId1, std::string message1, std::string charId2, std::string message2);
    /// Plays the dialogue from its start.
    void Resume() override;
    void OnClick();

    StoryCharacter Char1;  ///< On the left.
    StoryCharacter Char2;
    Ref<Engine::Button> ClickLayer;
    float Duration = 1;           // seconds for a character to slide in
    float BubbleDuration = 0.5f;  // seconds for a bubble to pop up

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InitCharacters() const;
    Routine ShowChars();
    Routine AnimateChar(StoryCharacter character);

    bool isChar1Showed_ = false;  // the player has tapped past the first line
    bool isAnimating_ = false;

    BOOST_DESCRIBE_CLASS(StoryModePopup, (Core::AbstractPopup), (Char1, Char2, ClickLayer, Duration, BubbleDuration),
                         (), ())
};

}  // namespace SlotsEngine::Missions
