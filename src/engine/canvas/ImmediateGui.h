#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasElement.h"

namespace Engine {

struct GuiSkin {
  Color box = Rgb(0x1c2530, 0.9f);
  Color control = Rgb(0x44566a);
  Color text{1};
  float fontSize = 16;
  float padding = 6;
};

/// Controls for developers' tools, which say anew in every frame what they want to show: scrolling columns side by
/// side, each a stack of rows. Calls go between `Begin` and `End`; what is not asked for again disappears.
class ImmediateGui : public CanvasElement {
 public:
  /// On a canvas of its own, above all others.
  static ImmediateGui& AddTo(SceneObject& parent, const GuiSkin& skin = {});

  void Begin();
  /// Starts a column of the full height. `scroll` is how far its rows are moved up, which the wheel changes.
  void Column(float widthFraction, float& scroll);
  void Label(std::string_view text);
  /// True once for each click.
  bool Button(std::string_view text);
  /// `name` may be empty.
  void TextField(std::string_view name, std::string& value);
  void End();

  /// Whether a text field has the keyboard.
  bool typing() const;

 private:
  class Pane;
  class Row;

  Row& NextRow(std::string_view caption);
  void FinishColumn();

  GuiSkin skin;
  std::vector<Pane*> panes;
  size_t usedPanes = 0;
  float usedWidth = 0;
};

}  // namespace Engine
