#pragma once

#include "ui/widgets/BetterScrollRect.h"

namespace Isleforge::Ui {

/// Shows which part of a list is in view, by the anchors of a bar. The bar is hidden while the whole list fits.
class ScrollThumb : public Component {
 public:
  ScrollThumb(const BetterScrollRect& scroll, RectTransform& bar) : scroll(scroll), bar(bar) {}

  void OnLateFrame() override {
    const bool overflows = scroll.GetScrollableSize().y >= 1;
    bar.object().SetActive(overflows);
    if (!overflows) return;
    const Rect list = scroll.rectTransform().worldRect(), view = scroll.rectTransform().parent()->worldRect();
    const auto share = [&](float y) { return InverseLerp(list.min.y, list.max.y, y); };
    bar.SetAnchors({0, share(view.min.y)}, {1, share(view.max.y)});
  }

 private:
  const BetterScrollRect& scroll;
  RectTransform& bar;
};

}  // namespace Isleforge::Ui
