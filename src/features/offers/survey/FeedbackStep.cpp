/*
 * Builds the answers of one survey question and hands the chosen score to the callback given to
 * `Init`. On start a step either listens to the toggles placed in the scene or makes its row of
 * stars from a template. A star reports its index on a click, and its hover events come back to
 * the step, which repaints the row. The callback has to be set before the start, because the stars
 * are given copies of it then.
 */
#include "features/offers/survey/FeedbackStep.h"

#include "engine/base/FromChars.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/widgets/Toggle.h"
#include "lobby/ClickSound.h"
#include "util/log/AppLogger.h"

namespace Features {

void FeedbackStarButton::Init(int index, Callback<void(int)> onClick, Callback<void(int)> onHighlight) {
    Index = index;
    B->OnDown.Add(&View::PlayClickSound);
    B->OnClick.Add(Bind(this, [this, onClick] { onClick(Index); }));
    B->OnHoverOver.Add(Bind(this, [this, onHighlight] { onHighlight(Index); }));
    // -1 lies below the first index, so the whole row goes dark when the pointer leaves.
    B->OnHoverOut.Add(Bind(this, [onHighlight] { onHighlight(-1); }));
}

void FeedbackStarButton::SetNormal() {
    Image->SetSprite(Normal);
}

void FeedbackStarButton::SetActive() {
    Image->SetSprite(Active);
}

void FeedbackStepButton::SetNumber(int num, bool isDone) {
    Text->SetText(std::to_string(num));
    if (isDone) SetAsDone();
}

void FeedbackStepButton::SetAsDone() {
    Image->Object().SetActive(false);
    DoneImage->Object().SetActive(true);
}

void FeedbackStep::OnStart() {
    StarsCount == UsesToggles ? ListenToToggles() : MakeStars();
}

void FeedbackStep::ListenToToggles() {
    for (const Ref<Engine::Toggle>& toggle : Toggles) {
        const std::string& name = toggle->Object().Name();
        const std::optional<int> score = Engine::FromChars<int>(name);
        if (!score) {
            Core::AppLogger::LogError("A survey's answer is named \"{}\", which is no score", name);
            // The other toggles still work.
            continue;
        }
        toggle->OnChanged.Add(Bind(this, [this, score = *score](bool on) {
            // The event also comes when a toggle goes off, which is not an answer.
            if (on) onChose_(score);
        }));
    }
}

void FeedbackStep::MakeStars() {
    for (int i = 0; i < StarsCount; ++i) {
        const Ref star = Engine::Instantiate(StarTemplate, StarsContainer);
        star->Init(i, onChose_, Bind(this, &FeedbackStep::OnStarHighlighted));
        star->Object().SetActive(true);
        stars_.push_back(star);
    }
}

void FeedbackStep::OnStarHighlighted(int index) {
    // With five stars and index 2, stars 0 to 2 light up and stars 3 and 4 go back to normal.
    for (int i = 0; i < std::ssize(stars_); ++i) i <= index ? stars_[i]->SetActive() : stars_[i]->SetNormal();
}

}  // namespace Features
