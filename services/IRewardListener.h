// Whoever asked for a rewarded advert and is paid when the player has watched it.
#pragma once

namespace Kestrel {

class IRewardListener {
public:
    virtual ~IRewardListener() = default;
    virtual void OnRewardEarned() = 0;
};

}  // namespace Kestrel
