/*
 * Adds the on-screen gamepad cursor and the undo and redo badges to the scene's HUD, and hands
 * pointers to them to scene.master. Parts that fade are centred children with a CanvasGroup, and
 * their looks are drawn as layered shapes, earlier fills lying under later ones. AddInput calls
 * both entry points.
 */
#include "app/ui/UiSetup.h"
#include "engine/canvas/Drawing.h"
#include "input/CommandFeedbacker.h"
#include "input/GamepadScreenCursor.h"
#include "ui/Theme.h"

namespace Isleforge {
namespace {

constexpr float fieldMargin = 56;
constexpr Color shadow{float3(Theme::night), 0.22f};

RectTransform& AddFading(RectTransform& parent, std::string name) {
  RectTransform& rect = parent.AddChild(std::move(name)).Pin(Anchor::center, float2(0));
  rect.object().Add<CanvasGroup>();
  return rect;
}

/// An arrow that curls back on itself: to the left for a `direction` of -1, to the right for 1.
void DrawCurledArrow(Drawing& drawing, float direction) {
  const auto at = [&](float x, float y) { return float2(x * direction, y); };
  Path shaft{at(12, 7)};
  // Half a circle of radius 10 about (-3, -3), in steps of 15 degrees: it runs from (-3, 7)
  // through (-13, -3) to (-3, -13). The shaft joins it from the tip's side at the top and leaves
  // it at the bottom.
  for (float angle = 0; angle <= 180; angle += 15) {
    shaft.push_back(at(-3 - 10 * std::sin(angle * degToRad), -3 + 10 * std::cos(angle * degToRad)));
  }
  shaft.push_back(at(4, -13));
  drawing.Line(shaft, 4, Theme::ink).Line({at(6, 14), at(13, 7), at(6, 0)}, 4, Theme::ink);
}

CommandFeedbacker& AddBadge(RectTransform& hud, std::string name, float direction) {
  // The second Pin replaces the centred placement that AddFading gave. The direction also picks
  // the side, so undo sits 40 left of the middle and redo 40 right.
  RectTransform& badge = AddFading(hud, std::move(name)).Pin(Anchor::bottom, float2(0), {direction * 40, 110});
  SceneObject& face = badge.AddChild("Face").object();
  Drawing& drawing = face.Add<Drawing>();
  drawing.Fill(Paths::Circle({0, -2}, 27), shadow, 9).Fill(Paths::Circle({0, 0}, 30), Theme::paper);
  DrawCurledArrow(drawing, direction);

  CommandFeedbacker& feedbacker = badge.object().Add<CommandFeedbacker>();
  feedbacker.scaler = &face;
  badge.object().SetActive(false);
  return feedbacker;
}

}  // namespace

void AddGamepadCursor(UiScene& scene) {
  RectTransform& field = scene.hud.AddChild("Cursor Field").Fill(fieldMargin);
  GamepadScreenCursor& cursor = field.object().Add<GamepadScreenCursor>();
  cursor.field = &field;

  cursor.cursor = &AddFading(field, "Cursor");
  Drawing& ring = cursor.cursor->object().Add<Drawing>();
  ring.Fill(Paths::Circle({0, -1.5f}, 9), shadow, 6).Fill(Paths::Circle({0, 0}, 10), Theme::paper);
  ring.Fill(Paths::Circle({0, 0}, 6.5f), Theme::ink).Fill(Paths::Circle({0, 0}, 2.5f), Theme::paper);

  cursor.arrow = &AddFading(field, "Arrow");
  cursor.arrowScale = &cursor.arrow->AddChild("Head");
  // The head points right and starts 18 units from its own origin, so turning its parent swings it
  // round that point instead of spinning it on the spot.
  const Path head = Paths::Rounded({{18, 14}, {37, 0}, {18, -14}}, 6);
  cursor.arrowScale->object().Add<Drawing>().Fill(head, shadow, 5).Fill(head, Theme::paper);
  scene.master.gamepadScreenCursor = &cursor;
}

void AddCommandBadges(UiScene& scene) {
  scene.master.undoFeedbacker = &AddBadge(scene.hud, "Undo Badge", -1);
  scene.master.redoFeedbacker = &AddBadge(scene.hud, "Redo Badge", 1);
}

}  // namespace Isleforge
