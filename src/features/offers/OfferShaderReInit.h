#pragma once

#include "engine/objects/Component.h"

namespace Features {

/// A component that an offer's template may carry. It does nothing: our renderers need no shader set up again.
class OfferShaderReInit final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(OfferShaderReInit, (Engine::Component), (), (), ())
};

}  // namespace Features
