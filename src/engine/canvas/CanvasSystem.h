#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"

namespace Engine {

class Canvas;
class CanvasPainter;
class Layout;

/// The service behind all canvases. It flattens their trees into one list of graphics, which serves both drawing and
/// pointer hits, and does so again only after something has changed.
class CanvasSystem {
 public:
  /// A live graphic with what it inherits from its ancestors.
  struct Entry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool hittable = true;
    Rect clip;  ///< Screen pixels.
    float clipSoftness = 0;
    float scaleFactor = 1;
  };

  explicit CanvasSystem(Runtime& runtime);
  ~CanvasSystem();
  static CanvasSystem& Of(const Component& component);

  void Invalidate() { stale = true; }
  /// Runs the layouts that are waiting, now.
  void FlushLayout();
  /// From back to front.
  const std::vector<Entry>& entries();
  /// Changes whenever `entries` is made anew.
  int revision() const { return rebuilds; }
  SceneObject* Raycast(float2 screenPoint);

  /// An input field calls this in every frame in which it has the keyboard.
  void NoteTyping();
  bool typing() const;

 private:
  friend class Canvas;
  friend class Layout;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Queue(Layout& layout) { waiting.push_back(&layout); }
  void Unqueue(Layout& layout) { std::erase(waiting, &layout); }
  void FollowScreen();
  void Collect(const SceneObject& object, Entry inherited);

  Runtime& runtime;
  std::unique_ptr<CanvasPainter> painter;
  std::vector<Canvas*> canvases;
  std::vector<Layout*> waiting;
  std::vector<Entry> list;
  int2 screenSize{0};
  int rebuilds = 0;
  int lastTypingFrame = -2;
  bool stale = false;
};

}  // namespace Engine
