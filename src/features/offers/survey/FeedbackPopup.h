#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "server/sync/BaseServerModel.h"

namespace Engine {
class Blocker;
class Button;
class Text;
class TextInput;
}  // namespace Engine

namespace Features {

class FeedbackStep;
class FeedbackStepButton;

/// A survey of four star-rated questions, which pays the offer's reward once. A high total sends the answers and opens
/// the game's store page; a low one asks for a comment, which goes with them.
class FeedbackPopup final : public BaseBonusOfferPopup {
public:
    /// What the server is sent.
    class UserFeedback final : public Core::BaseServerModel {
    public:
        std::string Feedback;

    private:
        BOOST_DESCRIBE_CLASS(UserFeedback, (Core::BaseServerModel), (Feedback), (), ())
    };

    /// The flow is made for this many questions.
    static constexpr int QuestionCount = 4;
    /// A total above it is high.
    static constexpr int FeedbackThreshold = 11;

    /// A question answered with a star's index or a toggle's score, or the comment sent.
    void StepChoosed(int score);
    /// Each question's name and answer, then a blank line and the comment when there is one.
    std::string PrepareFeedback(const std::optional<std::string>& text) const;
    void SendFeedback(const std::string& feedback) const;
    void SetRewardText();
    /// Pays the reward, unless the offer has been collected already, and closes.
    void GetReward();

    /// The answers so far, each the score + 1.
    const std::vector<int>& Answers() const { return answers_; }
    const std::vector<Ref<FeedbackStepButton>>& StepsNumbers() const { return stepsNumbers_; }

    std::vector<Ref<FeedbackStep>> Steps;
    Ref<FeedbackStepButton> StepButtonTemplate;
    Ref<SceneObject> StepsMarksParent;
    Ref<SceneObject> FeedbackContainer;
    Ref<Engine::TextInput> FeedbackInput;
    Ref<Engine::Button> SendFeedbackButton;
    Ref<SceneObject> RewardContainer;
    Ref<Engine::Text> RewardText;
    Ref<Engine::Button> RewardButton;
    Ref<Engine::Blocker> ClickBlocker;

protected:
    void InitOffer() override;

private:
    /// At once: `time` is not used.
    Routine SwitchView(Ref<SceneObject> from, Ref<SceneObject> to, Ref<Engine::Blocker> clickBlocker, float time);
    /// Grey and deaf while the comment is empty.
    static constexpr Engine::Color kCannotSend{0.55f, 0.55f, 0.62f, 1};

    void MakeStepMarks();
    void OnCommentChanged(const std::string& text);
    void SendComment();
    void OpenStorePage() const;

    int currentStep_ = 0;
    std::vector<int> answers_;
    std::vector<Ref<FeedbackStepButton>> stepsNumbers_;

    BOOST_DESCRIBE_CLASS(FeedbackPopup, (BaseBonusOfferPopup),
                         (Steps, StepButtonTemplate, StepsMarksParent, FeedbackContainer, FeedbackInput,
                          SendFeedbackButton, RewardContainer, RewardText, RewardButton, ClickBlocker, GetReward),
                         (), ())
};

}  // namespace Features
