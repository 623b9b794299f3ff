// The clips a sound chooses from: a reorderable list of shared clips, kept
// by every SoundPlayer (the selection modes reorder it in place).
#pragma once

#include "core/lists/ReorderableArray.h"
#include "engine/audio/AudioClip.h"

namespace Kestrel {

class AudioClipList : public ReorderableArray<engine::AudioClipRef> {
public:
    AudioClipList() = default;
};

}  // namespace Kestrel
