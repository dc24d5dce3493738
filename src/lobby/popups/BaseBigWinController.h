#pragma once

#include "lobby/popups/BaseClickableCountPopup.h"

namespace SlotsEngine {

/// Celebrates a slot's big win. The slot waits until it closes.
class BaseBigWinController : public View::BaseClickableCountPopup {
public:
    void ClosePopup(bool withSound) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    BOOST_DESCRIBE_CLASS(BaseBigWinController, (View::BaseClickableCountPopup), (), (), ())
};

}  // namespace SlotsEngine
