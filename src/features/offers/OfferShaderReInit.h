#pragma once

#include "engine/objects/Component.h"

namespace Features {

/// Kept so that offer templates that name it still load; our renderers need no shader set up again.
class OfferShaderReInit final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(OfferShaderReInit, (Engine::Component), (), (), ())
};

}  // namespace Features
