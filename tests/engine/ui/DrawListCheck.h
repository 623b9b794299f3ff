// Whether the draw lists the UiSystem keeps are what a walk of every canvas
// makes from scratch: entry by entry, every field the drawing pass reads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDirty.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace kestrel_test {

// Used only in failure messages. Two entries that differ in colour or clip alone read the same
// here.
inline std::string DescribeItem(const engine::UiDrawItem& item) {
    return (item.kind == engine::UiDrawItem::Kind::Text ? "text '" + item.text + "'" : std::string("image")) + " at (" +
           std::to_string(item.bounds.x) + ", " + std::to_string(item.bounds.y) + ")";
}

// Compares exactly, without a tolerance, because both entries should come from the same arithmetic
// on the same state. A new field that drawing reads has to be added here too, or a stale value of
// it would go unnoticed.
inline bool SameItem(const engine::UiDrawItem& a, const engine::UiDrawItem& b) {
    return a.kind == b.kind && a.source == b.source && a.corners == b.corners && a.bounds == b.bounds &&
           a.color == b.color && a.clip == b.clip && a.sprite == b.sprite && a.fillMethod == b.fillMethod &&
           a.fillAmount == b.fillAmount && a.fillOrigin == b.fillOrigin && a.fillClockwise == b.fillClockwise &&
           a.preserveAspect == b.preserveAspect && a.text == b.text && a.fontSize == b.fontSize &&
           a.alignment == b.alignment;
}

// Works from the outside in and stops at the first difference: number of canvases, each canvas's
// own values, its number of entries, then the entries by position. The same entries in another
// order therefore fail as well. Comparing the counts first keeps the shared index within both
// lists.
inline ::testing::AssertionResult ListsAsMadeAfresh(const engine::UiSystem& ui) {
    const std::vector<engine::UiCanvasDraw>& kept = ui.DrawLists();
    // Made right after the kept lists are fetched, with no frame between, so both describe the
    // same moment.
    const std::vector<engine::UiCanvasDraw> fresh = ui.DrawListsAfresh();
    if (kept.size() != fresh.size()) {
        return ::testing::AssertionFailure() << kept.size() << " canvases kept, " << fresh.size() << " afresh";
    }
    for (std::size_t c = 0; c < kept.size(); ++c) {
        const engine::UiCanvasDraw& k = kept[c];
        const engine::UiCanvasDraw& f = fresh[c];
        // The name serves the messages only; "?" stands in when the canvas handle is empty.
        const std::string name = f.canvas ? f.canvas->Name() : std::string("?");
        if (!(k.canvas == f.canvas) || k.worldSpace != f.worldSpace || k.sortOrder != f.sortOrder ||
            !engine::SameBits(k.worldMatrix, f.worldMatrix)) {
            return ::testing::AssertionFailure() << "canvas " << c << " ('" << name << "') differs";
        }
        if (k.items.size() != f.items.size()) {
            return ::testing::AssertionFailure() << "canvas '" << name << "': " << k.items.size() << " entries kept, "
                                                 << f.items.size() << " afresh";
        }
        for (std::size_t i = 0; i < k.items.size(); ++i) {
            if (!SameItem(k.items[i], f.items[i])) {
                return ::testing::AssertionFailure() << "canvas '" << name << "' entry " << i << ": kept "
                                                     << DescribeItem(k.items[i]) << ", afresh "
                                                     << DescribeItem(f.items[i]);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether laying out every canvas whole, as a pass run every frame would,
// still moves anything: the kept layout must leave it nothing to do.
inline ::testing::AssertionResult LayoutSettled(engine::Runtime& runtime) {
    // The values of a rect that are compared before and after the extra pass, with the pointer
    // needed to read them again.
    struct Values {
        engine::RectTransform* rect;
        engine::Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    auto read = [](engine::RectTransform* rect) {
        return Values{rect, rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(), rect->SizeDelta()};
    };
    std::vector<Values> before;
    // Has to be read before the rebuild below, which writes to these same live rects.
    for (engine::RectTransform* rect : runtime.FindObjectsOfType<engine::RectTransform>()) before.push_back(read(rect));
    engine::UiSystem& ui = runtime.Module<engine::UiSystem>();
    for (engine::Canvas* canvas : ui.Canvases()) {
        // This lays out the real scene, not a copy, so a layout that had not settled is changed by
        // the check. Make checks that need the scene as the frame left it first.
        if (engine::RectTransform* root = canvas->GetRectTransform()) ui.RebuildLayout(*root);
    }
    for (const Values& was : before) {
        const Values now = read(was.rect);
        // Compares bits, so a drift in the last digit counts as movement. A layout that never
        // quite repeats itself would otherwise pass here.
        if (!engine::SameBits(was.anchorMin, now.anchorMin) || !engine::SameBits(was.anchorMax, now.anchorMax) ||
            !engine::SameBits(was.pivot, now.pivot) || !engine::SameBits(was.position, now.position) ||
            !engine::SameBits(was.size, now.size)) {
            // Reports the first rect that moved. When only an anchor or the pivot changed, the
            // sizes and positions printed are equal.
            return ::testing::AssertionFailure() << "'" << was.rect->Name() << "' moves when laid out again: size ("
                                                 << was.size.x << ", " << was.size.y << ") -> (" << now.size.x << ", "
                                                 << now.size.y << "), position (" << was.position.x << ", "
                                                 << was.position.y << ") -> (" << now.position.x << ", "
                                                 << now.position.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kestrel_test
