/*
 * Picks a frame rect for a tool window next to an owner rect within the screen's rect, trying
 * right, left and below in turn with fixed gaps and minimum sizes.
 */
#include "BesidePlacement.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;
constexpr int kMinWidth = 360;   // a message column still worth reading
constexpr int kMinHeight = 200;  // a handful of rows

}  // namespace

QRect besideRect(const QRect& owner, const QSize& wanted, const QRect& screen) {
    const int height = std::min(wanted.height(), screen.height());
    // The height is already capped at the screen's, so the range is never empty. For a screen of
    // rows 0 to 1079, height 800 and owner top 500, top becomes 280.
    const int top = std::clamp(owner.top(), screen.top(), screen.bottom() + 1 - height);
    const int right = screen.right() - owner.right() - kGap;
    if (right >= kMinWidth) return {owner.right() + 1 + kGap, top, std::min(wanted.width(), right), height};
    const int left = owner.left() - kGap - screen.left();
    if (left >= kMinWidth) {
        const int width = std::min(wanted.width(), left);
        return {owner.left() - kGap - width, top, width, height};
    }
    const int below = screen.bottom() - owner.bottom() - kGap;
    if (below >= kMinHeight) return {owner.left(), owner.bottom() + 1 + kGap, owner.width(), std::min(height, below)};
    // When nothing fits, the right edge sits at the screen's edge at full wanted width.
    return {screen.right() + 1 - wanted.width(), top, wanted.width(), height};
}
