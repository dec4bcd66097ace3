/*
 * Fits an opening with the picture's proportions into the space left of the side menu and covers
 * the rest of the screen with four margins. A new picture size and a change of the screen's
 * dimensions both end in `UpdateSize`, which computes everything afresh.
 */
#include "persistence/screenshots/ScreenshotFrame.h"

#include "ui/menus/SideMenu.h"

namespace Isleforge::Ui {

void ScreenshotFrame::SetSize(int pictureWidth, int pictureHeight) {
  width = pictureWidth;
  height = pictureHeight;
  UpdateSize();
}

void ScreenshotFrame::UpdateSize() {
  constexpr float landscapeInset = 50;
  // A size set before `OnStart` is only remembered, and `OnSetup` lays it out.
  if (!master) return;
  const Rect screen = rectTransform().rect();
  Rect room = screen;
  room.max.x -= master->sideMenu->sideTransform->size().x;
  if (screen.width() > screen.height()) room.min.x += landscapeInset;

  // On a narrow screen the opening reaches beyond its room, or nothing would be in it.
  const float share = Lerp(1.5f, 0.8f, InverseLerp(200, 500, room.width()));
  // A room of 1500x1000 and a 1920x1080 picture give 0.8 * 0.78 = 0.625, an opening of 1200x675. A
  // room of negative width gives 0.
  const float scale = std::max(0.f, share * std::min(room.width() / width, room.height() / height));
  const float2 half = float2(width, height) * scale / 2.f;
  const Rect opening{room.center() - half, room.center() + half};
  SetRect(*center, opening.min.x, opening.max.x, opening.min.y, opening.max.y);
  // Top and bottom span the whole width and the sides only the opening's height, so no margins
  // overlap.
  SetRect(*bottom, screen.min.x, screen.max.x, screen.min.y, opening.min.y);
  SetRect(*top, screen.min.x, screen.max.x, opening.max.y, screen.max.y);
  SetRect(*left, screen.min.x, opening.min.x, opening.min.y, opening.max.y);
  SetRect(*right, opening.max.x, screen.max.x, opening.min.y, opening.max.y);
}

void ScreenshotFrame::SetRect(RectTransform& rt, float minX, float maxX, float minY, float maxY) const {
  const float2 min(minX, minY);
  // An opening that reaches past the screen would give a margin a negative size, so it becomes 0.
  rt.Pin(Anchor::bottomLeft, glm::max(float2(maxX, maxY) - min, 0.f), min - rectTransform().rect().min);
}

void ScreenshotFrame::OnSetup(UiMaster&) {
  UiMaster::onDimensionsChange1.Add([this] { UpdateSize(); });
  UpdateSize();
}

}  // namespace Isleforge::Ui
