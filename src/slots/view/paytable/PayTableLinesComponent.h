#pragma once

#include <span>
#include <vector>

#include "engine/objects/Component.h"

namespace Engine {
class Text;
}

namespace SlotsEngine {

/// The small drawing of one payline.
class PayLineComponent final : public Engine::Component {
public:
    struct Reel {
        /// A mark for each row, from the top down.
        std::vector<Ref<SceneObject>> Icons;

        BOOST_DESCRIBE_CLASS(Reel, (), (Icons), (), ())
    };

    /// Leaves only the mark of the line's row on each reel.
    void ShowLine(std::span<const int> payLine);

    Ref<Engine::Text> LineNumber;
    std::vector<Reel> ReelsPosition;

    BOOST_DESCRIBE_CLASS(PayLineComponent, (Engine::Component), (LineNumber, ReelsPosition), (), ())
};

/// Draws the open slot's paylines on a page of its paytable, so that the page always agrees with the server.
class PayTableLinesComponent final : public Engine::Component {
public:
    /// For laying a page out: puts a numbered copy of `PayLineTemplate` in the place of each child of `LinesHolder`.
    void ReplaceLines();

    /// The drawings below it take the lines in their order.
    Ref<SceneObject> LinesHolder;
    Ref<PayLineComponent> PayLineTemplate;

private:
    void OnStart() override;

    BOOST_DESCRIBE_CLASS(PayTableLinesComponent, (Engine::Component), (LinesHolder, PayLineTemplate, ReplaceLines), (),
                         ())
};

}  // namespace SlotsEngine
