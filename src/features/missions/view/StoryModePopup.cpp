/*
 * Plays a dialogue of two sides as a coroutine that the player's taps move on. Show stores the ids
 * and lines and checks the sprites, Resume resets the state and starts ShowChars, and OnClick sets
 * the flag that ShowChars waits for. While isAnimating_ is set, taps are ignored, so a line cannot
 * be skipped before its bubble is up.
 */
#include "features/missions/view/StoryModePopup.h"

#include <stdexcept>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine::Missions {
namespace {

using Engine::Ease;
using Engine::Tween;

constexpr float kBubbleStartScale = 0.5f;

// Returns one side to its waiting state, hidden and one width out to its own side. An empty id
// leaves the side hidden, and an id without a sprite throws, which Show turns into a logged error
// and a closed popup.
void InitCharacter(const StoryCharacter& character, bool isLeft) {
    SceneObject& figure = character.Image->Object();
    // Running tweens go first, or they would move the figure and bubble again after the reset.
    Tween::KillAll(figure);
    Tween::KillAll(*character.Bubble);
    character.Text->SetText("");
    character.Bubble->SetActive(false);
    figure.SetActive(false);
    if (character.Id.empty()) return;

    const auto sprite = Engine::Resources::Find<Engine::Sprite>(character.Id);
    if (!sprite) throw std::runtime_error("The story has no character called " + character.Id);
    character.Image->SetSprite(sprite);
    // Read after the new sprite is set, because the drawn width depends on it.
    const float width = character.Image->DrawnSize().x;
    figure.SetLocalPosition(Engine::Vec2(isLeft ? -width : width, 0));
    character.Bubble->SetLocalScale(Engine::Vec3(kBubbleStartScale));
}

}  // namespace

void StoryModePopup::Show(std::string charId1, std::string message1, std::string charId2, std::string message2) {
    Char1.Id = std::move(charId1);
    Char1.Message = std::move(message1);
    Char2.Id = std::move(charId2);
    Char2.Message = std::move(message2);
    try {
        InitCharacters();
    } catch (const std::exception& error) {
        Core::AppLogger::LogError("{}", error.what());
        return ClosePopup(false);
    }
    if (Object().IsActiveInScene()) Resume();
}

void StoryModePopup::InitCharacters() const {
    InitCharacter(Char1, true);
    InitCharacter(Char2, false);
}

void StoryModePopup::Resume() {
    SetIsFragile(false);
    isChar1Showed_ = false;
    // A stopped AnimateChar never reaches the line that clears this flag, and taps would then stay
    // ignored.
    isAnimating_ = false;
    StopAllRoutines();
    InitCharacters();
    StartRoutine(ShowChars());
    if (Core::GameCore::Active()) Core::Events().Broadcast(Core::AppEvents::StoryModeOpened);
}

// The first side depends on its id and is followed by a wait for a tap; without an id both are
// skipped. The second side depends on its message instead, so it can speak without a figure.
Routine StoryModePopup::ShowChars() {
    if (!Char1.Id.empty()) {
        co_await AnimateChar(Char1);
        co_await Until([this] { return isChar1Showed_; });
    }
    if (!Char2.Message.empty()) co_await AnimateChar(Char2);
    SetIsFragile(true);
}

// The character is taken by value so that the coroutine's own copy outlives each wait, whatever
// happens to the caller's.
Routine StoryModePopup::AnimateChar(StoryCharacter character) {
    isAnimating_ = true;
    // Only now is it shown, since a wide window would let it be seen waiting.
    character.Image->Object().SetActive(!character.Id.empty());
    co_await Tween::LocalMoveX(&character.Image->Object(), 0, Duration).SetEase(Ease::OutCirc);
    character.Text->SetText(character.Message);
    character.Bubble->SetActive(true);
    co_await Tween::Scale(character.Bubble, 1, BubbleDuration).SetEase(Ease::OutElastic);
    isAnimating_ = false;
}

void StoryModePopup::OnClick() {
    if (isAnimating_) return;
    // The exchange sets the flag and returns its old value: the first tap gets false and only
    // releases ShowChars, and the next gets true and closes the popup.
    if (std::exchange(isChar1Showed_, true)) ClosePopup(false);
}

// The base's hook is left out: the dialogue has no buttons, and must not be started before `Show`.
void StoryModePopup::OnCreate() {
    ClickLayer->OnClick.Add(Bind(this, &StoryModePopup::OnClick));
}

void StoryModePopup::OnDestroy() {
    AbstractPopup::OnDestroy();
    // The popup may be destroyed when the core is no longer active, and then nothing is broadcast.
    if (Core::GameCore::Active()) Core::Events().Broadcast(Core::AppEvents::StoryModeClosed);
}

}  // namespace SlotsEngine::Missions
