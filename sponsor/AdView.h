#pragma once

#include "AdMessage.h"

namespace sponsor {

// The panel's three labels: headline, description and address text.
class AdView {
public:
    virtual ~AdView() = default;
    virtual void showAd(const AdMessage& ad) = 0;
};

} // namespace sponsor
