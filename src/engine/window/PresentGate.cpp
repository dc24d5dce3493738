#include "engine/window/PresentGate.h"

#include <cstring>

namespace Engine {
namespace {

/// An update that comes a little early still gets its picture at rest, so that a 60 Hz loop shows every other one.
constexpr double kRestSlack = PresentGate::kUpdatePeriod / 2;

static_assert(sizeof(Vertex) == sizeof(Vec2) * 2 + sizeof(Pixel), "a vertex is compared as bytes, so has no padding");

int RevisionOf(const DrawList::Batch& batch) {
    return batch.Texture.Source ? batch.Texture.Source->Revision() : 0;
}

}  // namespace

bool PresentGate::Admit(const DrawList& frame, double now, double secondsSinceInput) {
    if (hasShown_ && IsShown(frame)) return false;
    const bool atRest = secondsSinceInput >= kRestAfter;
    if (hasShown_ && atRest && now - shownAt_ < kRestPeriod - kRestSlack) return false;
    Remember(frame, now);
    return true;
}

bool PresentGate::IsShown(const DrawList& frame) const {
    const auto batches = frame.Batches();
    if (batches.size() != batches_.size() || frame.Background() != background_) return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const ShownBatch& shown = batches_[i];
        if (batches[i].Texture != shown.Batch.Texture || batches[i].First != shown.Batch.First ||
            batches[i].Count != shown.Batch.Count || RevisionOf(batches[i]) != shown.Revision) {
            return false;
        }
    }
    // Bit for bit: a vertex is plain data, and a picture that differs only in the sign of a zero is drawn again.
    const auto vertices = frame.AllVertices();
    return vertices.size() == vertices_.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), vertices_.data(), vertices.size_bytes()) == 0);
}

void PresentGate::Remember(const DrawList& frame, double now) {
    hasShown_ = true;
    shownAt_ = now;
    background_ = frame.Background();
    batches_.clear();
    for (const DrawList::Batch& batch : frame.Batches()) batches_.push_back({batch, RevisionOf(batch)});
    const auto vertices = frame.AllVertices();
    vertices_.assign(vertices.begin(), vertices.end());
}

}  // namespace Engine
