/*
 * Reads and writes the nested free-spin and bonus records as JSON text, and holds the rules for
 * dropping empty lock grids and for keeping a running series over the server's copy.
 */
#include "slots/engine/data/BaseSlotUserData.h"

#include "server/sync/SyncBinding.h"

namespace Engine {

using SlotsEngine::AsJsonText;

template <class Record>
void JsonConverter<AsJsonText<Record>>::Read(const JsonReader& in, AsJsonText<Record>& record) {
    // A value that is not a string, null included, is not parsed and ends as a default record.
    const auto read = in.Value().is_string() ? Core::Serializer::Deserialize<Record>(in.Text()) : nullptr;
    record = read ? *read : Record();
}

template <class Record>
Json JsonConverter<AsJsonText<Record>>::Write(const AsJsonText<Record>& record) {
    return Core::Serializer::Serialize<Record>(record);
}

// The converter's bodies stand only in this source file, so a further record type needs its own
// line here to link.
template struct JsonConverter<AsJsonText<SlotsEngine::FreespinModel>>;
template struct JsonConverter<AsJsonText<SlotsEngine::BonusUserData>>;

}  // namespace Engine

namespace SlotsEngine {

BaseSlotUserData::BaseSlotUserData() {
    BindMembers(*this);
}

std::string BaseSlotUserData::Criteria() const {
    return BaseServerModel::Criteria() + ',' + Core::JsonFragment("SlotId", SlotId);
}

void BaseSlotUserData::SetLockIcons(std::optional<ReelMatrix> locks) {
    lockIcons_ = std::move(locks);
    DropEmptyLocks();
}

void BaseSlotUserData::DropEmptyLocks() {
    // A 1 marks a locked cell: a grid such as {0,0},{0,0} counts none and becomes absent.
    if (lockIcons_ && lockIcons_->CountIcons(1) == 0) lockIcons_.reset();
}

// The server's copy is some spins behind a running series; taking it would play those spins again.
bool BaseSlotUserData::KeepsLocal(const Core::SyncedMember& member) const {
    return &member == &FsData_ && FsData().IsFreespins;
}

}  // namespace SlotsEngine
