/*
 * Times one frame, update plus draw-call building, over a fixed scene of 2000 objects. The scene
 * is built once, outside the timed loop; each iteration then steps the runtime, which moves
 * sprites and rewrites labels, and builds the frame from the result.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/Runtime.h"
#include "engine/base/Clock.h"
#include "engine/content/Resources.h"
#include "engine/draw/FrameBuilder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"

namespace {

using namespace Engine;

constexpr int kObjects = 2000;
constexpr int kBranches = 50;
constexpr int kSprites = 500;
constexpr int kLabels = 50;

class Circling final : public Component {
    void OnUpdate() override {
        const auto time = static_cast<float>(Clock::GameTime());
        Object().SetLocalPosition(Vec2(std::cos(time), std::sin(time)) * 40.f);
        Object().SetLocalAngle(time * 90);
    }
};

class Counting final : public Component {
    // Each new frame number gives a different text, so the labels' content changes from frame to
    // frame.
    void OnUpdate() override { Object().Find<Text>()->SetText(std::to_string(10'000'000 + Clock::Frame() * 137)); }
};

void BuildScene() {
    std::vector<Ref<SceneObject>> branches;
    for (int i = 0; i < kBranches; ++i) {
        branches.push_back(SceneObject::Create("Branch"));
        // Ten to a row: branch 23 is column 3, row 2, at (680, 520).
        branches.back()->SetPosition(Vec2(200 + i % 10 * 160, 200 + i / 10 * 160));
    }

    const std::array pictures{"icons/coin", "icons/gem", "icons/star"};
    // Branches count towards kObjects, leaving 1950 leaves, 39 to a branch: 500 sprites, 50 labels
    // and 1400 with a bare component.
    for (int i = 0; i < kObjects - kBranches; ++i) {
        const auto object = SceneObject::Create("Leaf", branches[i % kBranches]);
        if (i < kSprites) {
            const auto sprite = object->Add<SpriteRenderer>();
            sprite->Sprite = Resources::Load<Sprite>(pictures[i % pictures.size()]);
            // Three pictures against seven orders give all 21 pairs, since 3 and 7 share no
            // factor.
            sprite->Order = i % 7;
            object->Add<Circling>();
        } else if (i < kSprites + kLabels) {
            object->Add<Text>()->Style = Resources::Load<TextStyle>("number");
            object->Add<Counting>();
        } else {
            object->Add<Component>();
        }
    }
}

/// Updates a busy scene and turns it into draw calls. The budget is 1 ms.
void BusyFrame(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / fmt::format("orbireel-bench-{}", getpid());
    {
        // The inner scope destroys the runtime before its data directory is removed.
        Runtime runtime({.DataDir = dataDir, .Headless = true});
        BuildScene();
        FrameBuilder frame;
        for (auto _ : state) {
            runtime.Step();
            state.counters["batches"] = static_cast<double>(frame.Build().Batches().size());
        }
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
