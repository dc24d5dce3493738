#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/content/Asset.h"
#include "engine/objects/Component.h"

namespace Engine {
class Button;
struct Sprite;
class SpriteRenderer;
class Text;
class Toggle;
}  // namespace Engine

namespace Features {

/// One star of a question. A click answers with its index; the pointer over it lights it and those before it.
class FeedbackStarButton final : public Engine::Component {
public:
    void Init(int index, Callback<void(int)> onClick, Callback<void(int)> onHighlight);
    void SetNormal();
    void SetActive();

    Ref<Engine::Button> B;
    Ref<Engine::SpriteRenderer> Image;
    Engine::Asset<Engine::Sprite> Normal;
    Engine::Asset<Engine::Sprite> Active;
    int Index = 0;

private:
    BOOST_DESCRIBE_CLASS(FeedbackStarButton, (Engine::Component), (B, Image, Normal, Active, Index), (), ())
};

/// The mark of one step of the survey, ticked when the step is done.
class FeedbackStepButton final : public Engine::Component {
public:
    void SetNumber(int num, bool isDone);
    void SetAsDone();

    Ref<Engine::SpriteRenderer> Image;
    Ref<Engine::SpriteRenderer> DoneImage;
    Ref<Engine::Text> Text;

private:
    BOOST_DESCRIBE_CLASS(FeedbackStepButton, (Engine::Component), (Image, DoneImage, Text), (), ())
};

/// One question of the survey. Its object's name is the question the server is sent. The player answers with a star,
/// or, when `StarsCount` is -1, with a toggle named by its score.
class FeedbackStep final : public Engine::Component {
public:
    static constexpr int UsesToggles = -1;

    /// Before it is first shown.
    void Init(Callback<void(int)> onChose) { onChose_ = std::move(onChose); }
    /// Lights the stars up to `index`; -1 lights none.
    void OnStarHighlighted(int index);

    const std::vector<Ref<FeedbackStarButton>>& Stars() const { return stars_; }

    Ref<FeedbackStarButton> StarTemplate;
    Ref<SceneObject> StarsContainer;
    int StarsCount = 5;
    std::vector<Ref<Engine::Toggle>> Toggles;

private:
    /// The steps start hidden, so this is when one is first shown.
    void OnStart() override;
    void MakeStars();
    void ListenToToggles();

    Callback<void(int)> onChose_;
    std::vector<Ref<FeedbackStarButton>> stars_;

    BOOST_DESCRIBE_CLASS(FeedbackStep, (Engine::Component), (StarTemplate, StarsContainer, StarsCount, Toggles), (), ())
};

}  // namespace Features
