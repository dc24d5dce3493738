/*
 * Walks the player through a survey one view at a time and ends at a reward. currentStep_ is the
 * position shared by the steps, the answers and the numbered marks; StepChoosed alone advances it,
 * as the callback handed to each step and as the last act of SendComment. After the last question
 * a high total sends the answers and opens the store page, while any other total leads to a
 * comment box first. Both ways end at the reward view, where GetReward pays and closes.
 */
#include "features/offers/survey/FeedbackPopup.h"

#include <numeric>

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/scenes/SceneController.h"
#include "engine/base/Service.h"
#include "engine/device/UrlOpener.h"
#include "engine/draw/SortingGroup.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "features/offers/BaseOfferManager.h"
#include "features/offers/survey/FeedbackStep.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"
#include "server/requests/RequestBuilder.h"
#include "util/log/AppLogger.h"
#include "util/text/Parse.h"
#include "util/text/StringUtils.h"

namespace Features {

using Core::Game;

namespace {

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void FeedbackPopup::InitOffer() {
    // A player already marked as having seen the survey has the offer collected without a reward;
    // with no active game the popup only closes.
    if (!Core::GameCore::Active() || Game().User->FeedbackShown) {
        if (Core::GameCore::Active() && ItemManager()) ItemManager()->Collected(true);
        return ClosePopup(false);
    }
    // StepChoosed takes QuestionCount for the end of the questions, so the number of steps has to
    // match it.
    if (std::ssize(Steps) != QuestionCount) {
        Core::AppLogger::LogErrorCh(PromoId, "A survey needs {} questions, and this one has {}", QuestionCount,
                                    Steps.size());
        return ClosePopup(false);
    }

    answers_.assign(Steps.size(), 0);
    for (const Ref<FeedbackStep>& step : Steps) step->Init(Bind(this, &FeedbackPopup::StepChoosed));
    MakeStepMarks();

    FeedbackInput->OnChanged.Add(Bind(this, &FeedbackPopup::OnCommentChanged));
    // No change has been reported yet, so this sets the button for the initial text.
    OnCommentChanged(FeedbackInput->Value());
    SendFeedbackButton->OnDown.Add(&ClickSound);
    SendFeedbackButton->OnClick.Add(Bind(this, &FeedbackPopup::SendComment));
    RewardButton->OnClick.Add(Bind(this, &FeedbackPopup::GetReward));
    Steps.at(currentStep_)->Object().SetActive(true);
}

void FeedbackPopup::MakeStepMarks() {
    // One mark more than there are questions: the last stands for the comment.
    for (int i = 0; i <= std::ssize(Steps); ++i) {
        const Ref mark = Engine::Instantiate(StepButtonTemplate, StepsMarksParent);
        mark->SetNumber(i + 1, false);
        mark->Object().SetActive(true);
        stepsNumbers_.push_back(mark);
    }
}

void FeedbackPopup::OnCommentChanged(const std::string& text) {
    SendFeedbackButton->SetEnabled(!text.empty());
    if (const Ref look = SendFeedbackButton->Object().Find<Engine::SortingGroup>()) {
        look->Color = text.empty() ? kCannotSend : Engine::Color{};
    }
}

void FeedbackPopup::SendComment() {
    SendFeedback(PrepareFeedback(FeedbackInput->Value()));
    // The score is not stored, as currentStep_ is already past the answers; the call only moves on
    // to the reward.
    StepChoosed(0);
}

void FeedbackPopup::StepChoosed(int score) {
    // Scores are stored one higher than given, so a score of 0 adds 1 to the total.
    if (currentStep_ < std::ssize(answers_)) answers_.at(currentStep_) = score + 1;
    stepsNumbers_.at(currentStep_)->SetAsDone();
    ++currentStep_;

    Ref<SceneObject> from;
    Ref<SceneObject> to;
    // With three questions, currentStep_ 1 and 2 show the next question, 3 ends them and weighs
    // the total, and 4 comes after the comment.
    if (currentStep_ < std::ssize(Steps)) {
        from = &Steps.at(currentStep_ - 1)->Object();
        to = &Steps.at(currentStep_)->Object();
    } else if (currentStep_ != QuestionCount) {
        from = FeedbackContainer;
        to = RewardContainer;
        SetRewardText();
    } else if (std::accumulate(answers_.begin(), answers_.end(), 0) > FeedbackThreshold) {
        // The total must exceed the threshold: answers stored as 4, 5 and 4 make 13, which passes
        // 12 but not 13. The comment is skipped on this path, so its mark is completed here.
        stepsNumbers_.at(QuestionCount)->SetAsDone();
        SendFeedback(PrepareFeedback(std::nullopt));
        OpenStorePage();
        from = &Steps.back()->Object();
        to = RewardContainer;
        SetRewardText();
    } else {
        from = &Steps.back()->Object();
        to = FeedbackContainer;
    }
    StartRoutine(SwitchView(from, to, ClickBlocker, 0));
}

Routine FeedbackPopup::SwitchView(Ref<SceneObject> from, Ref<SceneObject> to, Ref<Engine::Blocker> clickBlocker,
                                  float /*time*/) {
    if (clickBlocker) clickBlocker->Object().SetActive(true);
    from->SetActive(false);
    if (clickBlocker) clickBlocker->Object().SetActive(false);
    to->SetActive(true);
    co_return;
}

std::string FeedbackPopup::PrepareFeedback(const std::optional<std::string>& text) const {
    std::string feedback;
    for (int i = 0; i < std::ssize(Steps); ++i) {
        // A question is identified by the name of its step's scene object, so renaming that object
        // changes what is sent.
        feedback += fmt::format("[Q {0}] - {1}\n[A {0}] - {2}\n", i + 1, Steps[i]->Object().Name(), answers_.at(i));
    }
    feedback += "\n" + text.value_or("");
    // Trimming removes the line breaks left at the end when there is no comment.
    return std::string(Core::Trim(feedback));
}

void FeedbackPopup::SendFeedback(const std::string& feedback) const {
    UserFeedback model;
    model.Feedback = feedback;
    // The reward does not depend on the answer, so a failure only goes to the log.
    const auto onError = [](Core::ServerError error, const Core::OnLoadingFailed&) {
        Core::AppLogger::LogWarning("The survey's answers were not sent: error {}", static_cast<int>(error));
    };
    // Neither callback captures the popup, so the server's reply may come after it has closed.
    Core::RequestBuilder(model)
        .Put()
        .CreateRequest(Core::ServerEndPoints::Feedback)
        .SendRequest(Unowned([] { Game().SceneController->HidePreloader(); }), Unowned(onError));
}

void FeedbackPopup::OpenStorePage() const {
    const Core::AppUrls::Markets& markets = Game().Server->Settings().Urls.Market;
    const bool isAmazon = Core::GameConfig::StoreMarket() == Core::AppStore::AmazonAppStore;
    // Every market but Amazon's uses the Google Play address.
    const std::string& url = isAmazon ? markets.Amazon : markets.GooglePlay;
    if (url.empty()) return;
    if (!IsWebAddress(url)) return Core::AppLogger::LogWarningCh(PromoId, "The store page \"{}\" is no web page", url);
    Engine::Service<Engine::UrlOpener>().Open(url);
}

void FeedbackPopup::SetRewardText() {
    if (ItemManager())
        RewardText->SetText(Core::StringUtils::RewardToString(ItemManager()->Balance()->Config.CollectReward));
}

void FeedbackPopup::GetReward() {
    // A second press finds the offer collected and pays nothing more.
    if (ItemManager() && !ItemManager()->IsCollected()) {
        ItemManager()->Balance()->Config.CollectReward.GiveReward();
        ItemManager()->Collected(true);
    }
    ClosePopup(true);
}

}  // namespace Features
