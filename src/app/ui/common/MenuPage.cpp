#include "app/ui/common/MenuPage.h"

namespace Isleforge {
namespace {

constexpr float headerHeight = 60;

RectTransform& AddSelector(RectTransform& content) {
  RectTransform& selector = AddRow(content, "Selector", Theme::rowHeight);
  selector.SetAnchors(Anchor::topLeft, Anchor::topRight).SetSizeDelta({-2 * Theme::margin, Theme::rowHeight});
  selector.object().SetSiblingIndex(0);
  selector.object().Add<CanvasGroup>();
  MakeRounded(selector, Theme::wash, Theme::buttonRadius);
  return selector;
}

}  // namespace

MenuPage AddMenuPage(RectTransform& parent, std::string name, std::string_view titleTerm, float width,
                     float footerHeight) {
  RectTransform& root = parent.AddChild(std::move(name));
  root.object().SetActive(false);
  root.object().Add<CanvasGroup>();
  const auto goBack = [&root] { root.object().Get<GenericMenuNavigator::INavigableMenu>()->Close(true); };

  RectTransform& backdrop = root.AddChild("Backdrop");
  MakeCatcher(backdrop);
  backdrop.object().Add<BaseButton>().onClick.Add(goBack);

  RectTransform& panel = AddPanel(root, "Panel").Pin(Anchor::center, {width, 0});
  RectTransform& header = AddRow(panel, "Header", headerHeight - Theme::margin);
  header.SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top).SetAnchoredPosition({0, -Theme::margin});
  constexpr float titleInset = Theme::rowHeight + Theme::margin + Theme::gap;
  AddLabel(header, titleTerm, Theme::title).rectTransform().Fill(titleInset, 0, titleInset, 0);
  AddIconButton(header, "Back", "back", goBack, Theme::paperShade)
      .rectTransform()
      .SetAnchors(Anchor::left, Anchor::left)
      .SetAnchoredPosition({Theme::margin + Theme::rowHeight / 2, 0});

  const ScrollView view = AddScrollView(panel.AddChild("Body").Fill(0, footerHeight, 0, headerHeight));
  view.column.object().Get<StackLayout>()->spacing = pageSpacing;
  HugContent(panel, view.content, width, headerHeight + footerHeight, Theme::margin);

  GenericMenuNavigator& navigator = root.object().Add<GenericMenuNavigator>();
  navigator.scrollRect = &view.scroll;
  navigator.selectorTransform = &AddSelector(view.content);
  return {root, panel, view.column, navigator};
}

void HugContent(RectTransform& panel, RectTransform& content, float width, float extraHeight, float margin) {
  const auto fit = [&panel, &content, width, extraHeight, margin] {
    const float2 room = glm::max(panel.parent()->size() - 2 * margin, 0.f);
    panel.SetSizeDelta(glm::min(float2{width, content.size().y + extraHeight}, room));
  };
  content.onResized.Add(fit);
  panel.parent()->onResized.Add(fit);
  fit();
}

}  // namespace Isleforge
