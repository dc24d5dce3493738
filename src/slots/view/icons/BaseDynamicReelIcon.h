#pragma once

#include <map>
#include <optional>
#include <vector>

#include "slots/view/icons/BaseReelIcon.h"

namespace SlotsEngine {

struct DynamicIconScheme {
    /// The leading digits of the ids that it is for. No prefix of an icon may begin another.
    int Prefix = 0;

    BOOST_DESCRIBE_CLASS(DynamicIconScheme, (), (Prefix), (), ())
};

/// The base of icons that stand for a family of ids: it indexes its schemes by the digits of their prefixes.
class BaseDynamicReelIcon : public BaseReelIcon {
public:
    /// A scheme, or the ways on by the next digit.
    struct SchemeNode {
        std::optional<DynamicIconScheme> Scheme;
        std::map<int, SchemeNode> Next;
    };

    /// The prefix 123 is at `Next[1].Next[2].Next[3]`.
    const SchemeNode& IconSchemeGraph() const { return graph_; }

    std::vector<DynamicIconScheme> IconsScheme;

protected:
    void Init() override;

private:
    void GenerateSchemeGraph();

    SchemeNode graph_;
    bool isSchemeInited_ = false;

    BOOST_DESCRIBE_CLASS(BaseDynamicReelIcon, (BaseReelIcon), (IconsScheme), (), ())
};

}  // namespace SlotsEngine
