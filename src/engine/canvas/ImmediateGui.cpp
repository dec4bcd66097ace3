/*
 * Turns each frame's calls into scene objects that live on from frame to frame. Panes and rows are
 * matched to calls by order alone: each call takes the next existing object or makes one, and
 * those left over are switched off. `Column` must come before the controls, because `NextRow` puts
 * them into the latest pane. Clicks, wheel notches and edited text wait in the objects until a
 * later call reaches the same place and hands them to the caller.
 */
#include "engine/canvas/ImmediateGui.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/InputField.h"

namespace Engine {
namespace {

constexpr int topmostOrder = 1000;
constexpr float scrollBarWidth = 6;
constexpr float unitsPerNotch = 40;

Graphic& AddFill(RectTransform& rect, Color color, bool catchesPointer) {
  Graphic& fill = rect.object().Add<Graphic>();
  fill.SetColor(color);
  fill.raycastTarget = catchesPointer;
  return fill;
}

Text& AddText(RectTransform& parent, const GuiSkin& skin, bool wrap) {
  Text& text = parent.AddChild("Text").Fill(skin.padding).object().Add<Text>();
  text.SetStyle({.size = skin.fontSize, .wrap = wrap});
  text.SetColor(skin.text);
  return text;
}

InputField& AddField(RectTransform& parent, const GuiSkin& skin) {
  RectTransform& rect = parent.AddChild("Field");
  AddFill(rect, skin.control, true);
  InputField& field = rect.object().Add<InputField>();
  // Kept off until its parts are set, because enabling it shows the caret at once.
  field.SetEnabled(false);
  field.label = &AddText(rect, skin, false);
  const auto addMark = [&](const char* name, float alpha) {
    // Pinned by the left edge, so that a change of width moves only the right one.
    RectTransform& mark = field.label->rectTransform().AddChild(name).Pin(Anchor::left, {2, skin.fontSize});
    AddFill(mark, {float3(skin.text), alpha}, false);
    return &mark;
  };
  field.selection = addMark("Selection", 0.3f);
  field.caret = addMark("Caret", 1);
  field.SetEnabled(true);
  return field;
}

}  // namespace

/// Can be any of the controls, so that a place in a column keeps its object whatever is shown there.
class ImmediateGui::Row : public CanvasElement, public IPressHandler {
 public:
  enum class Kind { Label, Button, TextField };

  static Row& AddTo(RectTransform& parent, const GuiSkin& skin) {
    RectTransform& rect = parent.AddChild("Row").SetAnchors(Anchor::topLeft, Anchor::topRight).SetPivot(Anchor::top);
    SceneObject& object = rect.object();
    // Inactive while it is put together, so that nothing on it is enabled before the row is
    // complete. `NextRow` switches it on.
    object.SetActive(false);
    Row& row = object.Add<Row>();
    row.face = &AddFill(rect, skin.control, true);
    row.caption = &AddText(rect, skin, true);
    row.field = &AddField(rect, skin);
    return row;
  }

  /// True if it has been clicked since the last call.
  bool ShowAs(Kind kind) {
    // The face catches the pointer, so it is on only for a button. The caption stays in every
    // kind.
    face->SetEnabled(kind == Kind::Button);
    field->object().SetActive(kind == Kind::TextField);
    // Cleared for every kind, so that an old click is not reported by a button that takes this
    // place later.
    return std::exchange(clicked, false);
  }

  void OnPointerClick(PointerEvent&) override { clicked = true; }

  Graphic* face = nullptr;
  Text* caption = nullptr;
  InputField* field = nullptr;
  // What the field held at the end of the last `TextField` call. A difference from it means that
  // the text was edited.
  std::string lastValue;
  bool clicked = false;
};

class ImmediateGui::Pane : public CanvasElement, public IScrollHandler {
 public:
  static Pane& AddTo(RectTransform& parent, const GuiSkin& skin) {
    RectTransform& rect = parent.AddChild("Column");
    Pane& pane = rect.object().Add<Pane>();
    // Catches the pointer, so that the wheel also works between the rows and below them.
    AddFill(rect, skin.box, true);
    rect.object().Add<RectMask>();
    pane.content = &rect.AddChild("Rows").Fill(skin.padding, 0, skin.padding + scrollBarWidth, 0);
    pane.scrollBar = &rect.AddChild("Scroll bar").SetPivot(Anchor::right).SetSizeDelta({scrollBarWidth, 0});
    AddFill(*pane.scrollBar, skin.control, false);
    return pane;
  }

  // Only gathered here. `Column` applies the sum, because the caller holds the scroll position.
  void OnScroll(PointerEvent& event) override { notches += event.scrollDelta.y; }

  RectTransform* content = nullptr;
  RectTransform* scrollBar = nullptr;
  std::vector<Row*> rows;
  size_t usedRows = 0;
  float usedHeight = 0;
  float scroll = 0;
  float notches = 0;
};

ImmediateGui& ImmediateGui::AddTo(SceneObject& parent, const GuiSkin& skin) {
  SceneObject& object = parent.AddChild("Immediate GUI");
  object.Add<Canvas>().sortingOrder = topmostOrder;
  ImmediateGui& gui = object.Add<ImmediateGui>();
  gui.skin = skin;
  return gui;
}

void ImmediateGui::Begin() {
  usedPanes = 0;
  usedWidth = 0;
}

void ImmediateGui::Column(float widthFraction, float& scroll) {
  // Must run before `usedPanes` grows, while the previous column is still the latest.
  FinishColumn();
  if (usedPanes == panes.size()) panes.push_back(&Pane::AddTo(rectTransform(), skin));
  Pane& pane = *panes[usedPanes++];
  pane.object().SetActive(true);
  pane.rectTransform().SetAnchors({usedWidth, 0}, {usedWidth + widthFraction, 1});
  usedWidth += widthFraction;

  // The rows of this frame are not known yet, so the height is the last frame's. If 500 were used
  // and 300 are shown, 200 are hidden; a scroll of 30 with -2 notches then becomes 30 + 80 = 110.
  // A new pane has used nothing, so its scroll becomes 0.
  const float hidden = std::max(0.f, pane.usedHeight - pane.rectTransform().size().y);
  pane.scroll = scroll = std::clamp(scroll - std::exchange(pane.notches, 0) * unitsPerNotch, 0.f, hidden);
  pane.usedRows = 0;
  pane.usedHeight = skin.padding;
}

ImmediateGui::Row& ImmediateGui::NextRow(std::string_view caption) {
  // Without a column the index wraps round to a huge number, and `at` throws.
  Pane& pane = *panes.at(usedPanes - 1);
  if (pane.usedRows == pane.rows.size()) pane.rows.push_back(&Row::AddTo(*pane.content, skin));
  Row& row = *pane.rows[pane.usedRows++];
  row.object().SetActive(true);
  row.caption->SetText(caption);
  const float height = std::max(skin.fontSize, row.caption->contentSize().y) + 2 * skin.padding;
  // Rows hang from the top, with y falling downward. In the default skin, with captions no taller
  // than 16, the first row lies at -6 and is 28 high, so the second lies at -40; a scroll of 10
  // lifts it to -30.
  row.rectTransform().SetHeight(height).SetAnchoredPosition({0, pane.scroll - pane.usedHeight});
  pane.usedHeight += height + skin.padding;
  return row;
}

void ImmediateGui::Label(std::string_view text) { NextRow(text).ShowAs(Row::Kind::Label); }

bool ImmediateGui::Button(std::string_view text) { return NextRow(text).ShowAs(Row::Kind::Button); }

void ImmediateGui::TextField(std::string_view name, std::string& value) {
  Row& row = NextRow(name);
  row.ShowAs(Row::Kind::TextField);
  row.field->rectTransform().SetAnchorMin({name.empty() ? 0 : 0.4f, 0});
  // An edit in the field goes first: it is copied out, and the next line then finds nothing to do.
  // Otherwise a value that the caller has changed is put into the field.
  if (row.field->text() != row.lastValue) value = row.field->text();
  if (row.field->text() != value) row.field->SetText(value);
  row.lastValue = row.field->text();
}

void ImmediateGui::FinishColumn() {
  if (usedPanes == 0) return;
  Pane& pane = *panes[usedPanes - 1];
  for (size_t i = pane.usedRows; i < pane.rows.size(); ++i) pane.rows[i]->object().SetActive(false);
  const float shown = pane.rectTransform().size().y;
  const float total = std::max(shown, pane.usedHeight);
  // The bar covers the visible part of the whole. With 300 of 500 shown and a scroll of 110, it
  // reaches from 1 - 410 / 500 = 0.18 up to 1 - 110 / 500 = 0.78. Unscrolled rows that all fit
  // give a bar of full height.
  pane.scrollBar->SetAnchors({1, 1 - (pane.scroll + shown) / total}, {1, 1 - pane.scroll / total});
}

void ImmediateGui::End() {
  FinishColumn();
  for (size_t i = usedPanes; i < panes.size(); ++i) panes[i]->object().SetActive(false);
}

bool ImmediateGui::typing() const {
  bool editing = false;
  object().ForEachInChildren<InputField>(Inactive::Skip, [&](const InputField& field) { editing |= field.editing(); });
  return editing;
}

}  // namespace Engine
