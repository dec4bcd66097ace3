#include "app/ui/common/Widgets.h"

#include "engine/audio/AudioClip.h"
#include "engine/locale/Localizer.h"
#include "engine/scene/Runtime.h"
#include "ui/IconAtlas.h"
#include "ui/widgets/ButtonAudio.h"
#include "ui/widgets/ScrollThumb.h"
#include "ui/widgets/Tooltip.h"

namespace Isleforge {
namespace {

constexpr float captionInset = 10;
constexpr float tickBoxSize = 26;

/// Makes the rectangle an ink bubble that fits itself to the text in it.
Text& MakeBubble(RectTransform& rect, float fontSize, float2 padding) {
  constexpr float2 longestText{270, 200};
  rect.SetSize(2.f * padding).object().Add<CanvasGroup>();
  MakeRounded(rect, Theme::ink, padding.x, 1);
  // A pale rim, by which it stands out from the night.
  MakeRim(rect.AddChild("Rim"), Color(float3(Theme::paper), 0.5f), padding.x);
  Text& text =
      AddText(rect, "", {.size = fontSize, .alignment = Anchor::center, .wrap = true, .minSize = 11}, Theme::paper);
  text.rectTransform().Pin(Anchor::center, longestText);
  const auto fit = [&rect, &text, padding] { rect.SetSize(glm::ceil(text.contentSize()) + 2.f * padding); };
  text.onChanged.Add(fit);
  text.rectTransform().onResized.Add(fit);
  return text;
}

}  // namespace

CornerImage& MakeRounded(RectTransform& rect, const Color& color, float radius, float elevation) {
  CornerImage& image = rect.object().Add<CornerImage>();
  image.SetSprite(&CornerImage::roundCorner());
  image.SetColor(color);
  image.innerSize = 2 * radius;
  image.elevation = elevation;
  rect.object().Add<DistanceFieldSettings>();
  return image;
}

CornerImage& MakeRim(RectTransform& rect, const Color& color, float radius) {
  CornerImage& image = MakeRounded(rect, color, radius);
  rect.object().Get<DistanceFieldSettings>()->SetFill(0);
  return image;
}

Graphic& MakeCatcher(RectTransform& rect) {
  Graphic& catcher = rect.object().Add<Graphic>();
  catcher.SetAlpha(0);
  catcher.raycastTarget = true;
  return catcher;
}

RectTransform& AddPanel(RectTransform& parent, std::string name, float radius) {
  RectTransform& panel = parent.AddChild(std::move(name));
  MakeRounded(panel, Theme::paper, radius, 1).raycastTarget = true;
  return panel;
}

UiImage& AddIcon(RectTransform& parent, std::string_view icon, float size, const Color& color) {
  SceneObject& object = parent.AddChild(std::string(icon)).Pin(Anchor::center, float2(size)).object();
  UiImage& image = object.Add<UiImage>();
  image.SetSprite(&parent.runtime().Service<IconAtlas>().Get(icon));
  image.SetColor(color);
  object.Add<DistanceFieldSettings>();
  return image;
}

Text& AddText(RectTransform& parent, std::string_view text, const TextStyle& style, const Color& color) {
  Text& label = parent.AddChild("Text").object().Add<Text>();
  label.SetStyle(style);
  label.SetColor(color);
  label.SetText(text);
  return label;
}

Text& AddLabel(RectTransform& parent, std::string_view term, const TextStyle& style, const Color& color) {
  Text& label = AddText(parent, "", style, color);
  Localizer::Of(label.object()).SetTerm(term);
  return label;
}

RectTransform& AddColumn(RectTransform& parent, std::string name, float spacing) {
  RectTransform& column = parent.AddChild(std::move(name));
  column.SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top);
  StackLayout& stack = column.object().Add<StackLayout>();
  stack.spacing = spacing;
  stack.fitContent = true;
  return column;
}

RectTransform& AddRow(RectTransform& column, std::string name, float height) {
  return column.AddChild(std::move(name)).SetAnchors(Anchor::left, Anchor::right).SetSizeDelta({0, height});
}

RectTransform& AddSplitRow(RectTransform& column, std::string name, float height) {
  RectTransform& row = AddRow(column, std::move(name), height);
  StackLayout& stack = row.object().Add<StackLayout>();
  stack.direction = StackLayout::Direction::Right;
  stack.spacing = Theme::gap;
  stack.share = true;
  return row;
}

void AddRule(RectTransform& column) {
  MakeRounded(AddRow(column, "Rule", 10).AddChild("Line").Fill(captionInset, 4, captionInset, 4),
              Color(float3(Theme::ink), 0.08f), 1);
}

Text& AddCaption(RectTransform& row, std::string_view icon, std::string_view term, float rightMargin) {
  AddIcon(row, icon).rectTransform().Pin(Anchor::left, float2(Theme::iconSize), {captionInset, 0});
  Text& label = AddLabel(row, term);
  label.rectTransform().Fill(2 * captionInset + Theme::iconSize + 2, 0, rightMargin, 0);
  return label;
}

void AddScrollThumb(BetterScrollRect& scroll) {
  constexpr float width = 4;
  RectTransform& track = scroll.rectTransform().parent()->AddChild("Scroll Track");
  track.SetAnchors(Anchor::bottomRight, Anchor::topRight).SetSizeDelta({width, -2 * Theme::panelRadius});
  RectTransform& thumb = track.SetAnchoredPosition({-Theme::margin / 2, 0}).AddChild("Thumb");
  MakeRounded(thumb, Theme::thumb, width / 2);
  scroll.object().Add<ScrollThumb>(scroll, thumb);
}

ScrollView AddScrollView(RectTransform& parent, float inset) {
  RectTransform& viewport = parent.AddChild("Viewport");
  viewport.object().Add<RectMask>().softness = Theme::margin;

  RectTransform& content =
      viewport.AddChild("Content").SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top);
  MakeCatcher(content);
  BetterScrollRect& scroll = content.object().Add<BetterScrollRect>();
  scroll.normPosCurrent.y = scroll.normPosTarget.y = 1;

  RectTransform& column = AddColumn(content, "Column").SetSizeDelta({-2 * inset, 0});
  column.object().Get<StackLayout>()->padding = Theme::margin;
  column.onResized.Add([&content, &column] { content.SetHeight(column.size().y); });
  AddScrollThumb(scroll);
  return {scroll, content, column};
}

BaseButton& MakeButton(RectTransform& rect, Command command, float radius, const Color& face, float elevation) {
  MakeRounded(rect, face, radius, elevation).raycastTarget = true;
  BaseButton& button = rect.object().Add<BaseButton>();
  if (command) button.onClick.Add(std::move(command));
  rect.object().Add<StandardButton>();
  rect.object().Add<ButtonHighlight>(MakeRounded(rect.AddChild("Highlight"), Color(float3(Theme::ink), 0.09f), radius));
  return button;
}

BaseButton& AddIconButton(RectTransform& parent, std::string name, std::string_view icon, Command command,
                          const Color& face) {
  RectTransform& rect = parent.AddChild(std::move(name)).Pin(Anchor::center, float2(Theme::rowHeight));
  BaseButton& button = MakeButton(rect, std::move(command), Theme::buttonRadius, face);
  rect.object().Add<DisableableButton>().icon = AddIcon(rect, icon).object().Get<DistanceFieldSettings>();
  return button;
}

BaseButton& AddRoundButton(RectTransform& parent, std::string name, std::string_view icon, Command command) {
  RectTransform& rect = parent.AddChild(std::move(name)).Pin(Anchor::center, float2(Theme::discSize));
  BaseButton& button = MakeButton(rect, std::move(command), Theme::discSize / 2, Theme::paper, 1);
  rect.object().Add<DisableableButton>().icon = AddIcon(rect, icon).object().Get<DistanceFieldSettings>();
  return button;
}

BaseButton& AddMenuButton(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                          Command command, const Color& face) {
  RectTransform& row = AddRow(column, std::move(name));
  BaseButton& button = MakeButton(row, std::move(command), Theme::buttonRadius, face);
  row.object().Add<NavigableButton>();
  AddCaption(row, icon, term);
  return button;
}

BaseButton& AddPageButton(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                          Command command) {
  BaseButton& button = AddMenuButton(column, std::move(name), icon, term, std::move(command));
  AddIcon(button.rectTransform(), "right", 20, Theme::faintInk)
      .rectTransform()
      .Pin(Anchor::right, float2(20), {-captionInset - 3, 0});
  return button;
}

void AddTooltip(BaseButton& button, std::string_view term, float2 anchor, float2 pivot) {
  RectTransform& bubble = button.rectTransform().AddChild("Tooltip").Pin(anchor, float2(0), (anchor - pivot) * 6.f);
  Localizer::Of(MakeBubble(bubble.SetPivot(pivot), 14, {12, 5}).object()).SetTerm(term);
  button.object().Add<Tooltip>(*bubble.object().Get<CanvasGroup>());
}

void AddBackButton(RectTransform& screen, Command command) {
  AddRoundButton(screen, "Back", "back", std::move(command))
      .rectTransform()
      .SetAnchors(Anchor::topLeft, Anchor::topLeft)
      .SetAnchoredPosition(float2(1, -1) * (Theme::margin + Theme::discSize / 2));
}

ProgressBarButton& MakeHoldButton(BaseButton& button, float seconds, Command onFull) {
  RectTransform& bar = button.rectTransform().AddChild("Bar");
  bar.object().SetSiblingIndex(1);
  ProgressBarButton& hold = button.object().Add<ProgressBarButton>();
  hold.bar = &MakeRounded(bar, Lerp(Theme::paper, Theme::warning, 0.45f), Theme::buttonRadius);
  hold.holdTime = seconds;

  // A sound of its own, as the button's click belongs to the release.
  bar.object().Add<ButtonAudio_Clip>(ButtonAudio::SoundType::click, AudioClip::Load("ui-confirm"));
  hold.onFull.Add([&bar] { ButtonAudio::Play(bar.object(), ButtonAudio::SoundType::click); });
  hold.onFull.Add(std::move(onFull));
  return hold;
}

TickRow AddTickRow(RectTransform& column, std::string name, std::string_view icon, std::string_view term,
                   Command command) {
  constexpr float radius = 8;
  BaseButton& button = AddMenuButton(column, std::move(name), icon, term, std::move(command));
  RectTransform& label = button.object().GetInChildren<Text>()->rectTransform();
  label.SetOffsetMax({-tickBoxSize - 2 * captionInset, 0});

  RectTransform& box =
      button.rectTransform().AddChild("Box").Pin(Anchor::right, float2(tickBoxSize), {-captionInset, 0});
  MakeRounded(box, Color(float3(Theme::ink), 0.45f), radius).object().Get<DistanceFieldSettings>()->SetFill(0.1f);
  RectTransform& tick = box.AddChild("Tick");
  MakeRounded(tick, Theme::ink, radius);
  AddIcon(tick, "tick", 22, Theme::paper);
  return {button, tick.object().Add<CanvasGroup>()};
}

Slider& AddSlider(RectTransform& parent, std::string name) {
  constexpr float barHeight = 8;
  constexpr float handleSize = 24;
  RectTransform& rect = parent.AddChild(std::move(name));
  MakeCatcher(rect);
  Slider& slider = rect.object().Add<Slider>();
  slider.sliderContainer = &rect;
  slider.sliderBackground0 = &AddRow(rect, "Filled", barHeight);
  slider.sliderBackground1 = &AddRow(rect, "Empty", barHeight);
  slider.sliderHandle = &rect.AddChild("Handle").Pin(Anchor::center, float2(handleSize));
  MakeRounded(*slider.sliderBackground0, Theme::ink, barHeight / 2);
  MakeRounded(*slider.sliderBackground1, Color(float3(Theme::ink), 0.25f), barHeight / 2);
  MakeRounded(*slider.sliderHandle, Theme::ink, handleSize / 2, 0.6f);
  MakeRounded(slider.sliderHandle->AddChild("Face").Fill(3), Theme::paper, handleSize / 2 - 3);
  return slider;
}

InputField& AddInputField(RectTransform& parent, std::string name) {
  RectTransform& rect = parent.AddChild(std::move(name));
  MakeRounded(rect, Theme::paperShade, Theme::buttonRadius).raycastTarget = true;
  rect.object().Add<RectMask>();
  rect.object().Add<DistanceFieldMask>();
  Text& label = AddText(rect, "", Theme::centered);

  RectTransform& line = label.rectTransform().Fill(Theme::gap, 0, Theme::gap, 0);
  RectTransform& selection = line.AddChild("Selection").Pin(Anchor::left, {0, 22});
  RectTransform& caret = line.AddChild("Caret").Pin(Anchor::left, {2, 20});
  MakeRounded(selection, Color(float3(Theme::ink), 0.22f), 3);
  MakeRounded(caret, Theme::ink, 1);

  InputField& field = rect.object().Add<InputField>();
  field.label = &label;
  field.caret = &caret;
  field.selection = &selection;
  return field;
}

SimpleMessage& AddMessage(RectTransform& parent, std::string name, float2 anchor, float2 offset) {
  RectTransform& rect = parent.AddChild(std::move(name)).Pin(anchor, float2(0), offset);
  Text& text = MakeBubble(rect, 16, {20, 12});
  SimpleMessage& message = rect.object().Add<SimpleMessage>();
  message.text = &text;
  message.backgrounds = {rect.object().Get<CornerImage>()};
  return message;
}

void AddHeading(SimpleMessage& message, std::string_view term) {
  RectTransform& heading = message.rectTransform().AddChild("Heading").Pin(Anchor::top, float2(0), {0, Theme::gap});
  Localizer::Of(MakeBubble(heading.SetPivot(Anchor::bottom), 14, {14, 6}).object()).SetTerm(term);
}

}  // namespace Isleforge
