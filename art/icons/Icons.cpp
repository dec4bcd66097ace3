/*
 * Draws the icons by combining the shapes of Pen.h on their grid of 24 units. Each Draw function
 * adds a group to the same set, and DrawIcons runs them all. Some icons are made from others read
 * back out of the set, so the source has to be entered first: an unknown name would yield an empty
 * function, which throws once it is sampled.
 */
#include "art/icons/Icons.h"

namespace Art::Icons {
namespace {

// The stroke lies half on each side of the edge: a radius of 9 covers 8 to 10.
Shape Ring(float2 center, float radius) { return Outline(Disc(center, radius)); }
Shape Frame(float2 min, float2 max, float radius) { return Outline(Box(min, max, radius)); }
// The round ends add half a stroke, so a reach of 8 about 12 spans 3 to 21.
Shape Plus(float2 c, float reach) {
  return Line({{c.x - reach, c.y}, {c.x + reach, c.y}}) + Line({{c.x, c.y - reach}, {c.x, c.y + reach}});
}
Shape House() { return Polygon({{4, 21}, {4, 10.5f}, {12, 3}, {20, 10.5f}, {20, 21}}); }

/// A framed shape in front of another, with a gap round it.
Shape InFront(const Shape& front, const Shape& behind) { return Outline(front) + (behind - Grown(front, 2.5f)); }

void DrawSigns(IconSet& icons) {
  const Shape bar = Line({{5, 12}, {19, 12}});
  // The side menu's tab turns its icons; this one stands straight when the menu is closed.
  icons["menu-tab"] = Turned(Line({{5, 6}, {19, 6}}) + bar + Line({{5, 18}, {19, 18}}), -12);
  icons["plus"] = Plus({12, 12}, 8);
  icons["close"] = Turned(icons["plus"], 45);
  icons["back"] = bar + Line({{11, 6}, {5, 12}, {11, 18}});
  icons["left"] = Line({{15, 5}, {8, 12}, {15, 19}});
  // Turns are clockwise, so the arrow that points left comes to point up, then right, then down.
  icons["up"] = Turned(icons["left"], 90);
  icons["right"] = Turned(icons["left"], 180);
  icons["down"] = Turned(icons["left"], 270);
  icons["pointer"] = Polygon({{8, 6}, {17, 12}, {8, 18}}, 2);
  icons["tick"] = Line({{5.5f, 12.5f}, {10, 17}, {18.5f, 7.5f}}, 2.8f);
  // The arc starts at the top, (14.5, 9), passes the right side and ends at the bottom, (14.5,
  // 20). The points joined to it make the two straight arms.
  icons["undo"] =
      Line(Points{{4, 9}} + Arc({14.5f, 14.5f}, 5.5f, -90, 90) + Points{{9, 20}}) + Line({{9, 4}, {4, 9}, {9, 14}});
  icons["redo"] = Mirrored(icons["undo"]);
  icons["clock"] = Ring({12, 12}, 9) + Line({{12, 7}, {12, 12}, {15.5f, 14}});
  // The arc covers 310 degrees and leaves its gap at the left, below the arrowhead.
  icons["reset"] = Line(Arc({12, 12}, 8, -150, 160)) + Line({{4, 3.5f}, {4.6f, 8.6f}, {9.6f, 8}});
  // One arrow of 130 degrees, repeated half a turn on, leaves two gaps of 50.
  icons["saving"] = Around(Line(Arc({12, 12}, 8, -165, -35)) + Line({{19.6f, 3.6f}, {19, 8}, {14.6f, 7.6f}}), 2);
  icons["dot"] = Disc({12, 12}, 10);
  icons["ring"] = Ring({12, 12}, 9);
}

void DrawTownCommands(IconSet& icons) {
  icons["new"] = Outline(House()) + Plus({12, 14}, 3);
  const Shape tall = Polygon({{3, 21}, {3, 8}, {8, 3}, {13, 8}, {13, 21}});
  // The second house is an open line that begins and ends on the right wall of the first, so
  // nothing has to be cut away.
  icons["load"] = Outline(tall) + Line({{13, 14}, {17, 10}, {21, 14}, {21, 21}, {13, 21}}) + Disc({8, 10.5f}, 1.4f) +
                  Line({{8, 21}, {8, 16.5f}});
  // With y downward, the angles from 180 to 360 pass over the top, which gives the door its round
  // head.
  icons["open"] = Outline(House()) + Line(Points{{9, 21}} + Arc({12, 15.5f}, 3, 180, 360) + Points{{15, 21}});
  // The front frame reaches 1 beyond its box and the rear one is cut away up to 2.5, which leaves
  // a gap of 1.5.
  icons["copy"] = InFront(Box({9, 9}, {21, 21}, 2.5f), Frame({3, 3}, {15, 15}, 2.5f));
  icons["duplicate"] = InFront(Box({8, 8}, {22, 22}, 2.5f), Frame({3, 3}, {16, 16}, 2.5f)) + Plus({15, 15}, 3);
  const Shape clip = Box({8.5f, 2}, {15.5f, 7}, 2);
  icons["paste"] = Frame({5, 5}, {19, 21}, 2.5f) + clip + Line({{9, 12}, {15, 12}}) + Line({{9, 16}, {13, 16}});
  icons["trash"] = Line({{4, 7}, {20, 7}}) + Line({{6, 7}, {7, 21}, {17, 21}, {18, 7}}) +
                   Line({{9, 7}, {9.5f, 3}, {14.5f, 3}, {15, 7}}) + Line({{10.3f, 11.5f}, {10.3f, 16.5f}}, 1.6f) +
                   Line({{13.7f, 11.5f}, {13.7f, 16.5f}}, 1.6f);
  icons["camera"] = Outline(Polygon({{4, 9}, {8, 9}, {10, 6}, {14, 6}, {16, 9}, {20, 9}, {20, 18}, {4, 18}}, 2)) +
                    Ring({12, 13}, 3.2f);
  icons["export"] = Outline(Polygon({{12, 2.5f}, {20, 7}, {20, 17}, {12, 21.5f}, {4, 17}, {4, 7}})) +
                    Line({{4, 7}, {12, 11.7f}, {20, 7}}) + Line({{12, 11.7f}, {12, 21.5f}});
  icons["folder"] =
      Outline(Polygon({{4.5f, 6.5f}, {8.5f, 6.5f}, {11, 9.5f}, {19.5f, 9.5f}, {19.5f, 17.5f}, {4.5f, 17.5f}}, 1.5f));
  // The ring is open for 80 degrees about the top, where the upright stroke passes through.
  icons["quit"] = Line(Arc({12, 13}, 8, -50, 230)) + Line({{12, 3}, {12, 12}});
  // The left lobe ends and the right one begins near (12, 6.6), which makes the notch of the
  // heart; the last point is its tip. The angle goes on to 405 rather than 45, so that the arc
  // keeps running clockwise.
  icons["credits"] =
      Outline(Polygon(Arc({7.8f, 9}, 4.8f, 135, 330) + Arc({16.2f, 9}, 4.8f, 210, 405) + Points{{12, 20.3f}}));
  // The middle is cut out of the disc and its eight teeth before the hub is added, or the hub
  // would be cut out too.
  icons["settings"] =
      (Disc({12, 12}, 7.8f) + Around(Box({10, 1.8f}, {14, 7}, 1.2f), 8)) - Disc({12, 12}, 5.7f) + Disc({12, 12}, 2.3f);
}

void DrawViews(IconSet& icons) {
  icons["sun"] = Ring({12, 12}, 4) + Around(Line({{12, 2}, {12, 4}}), 8);
  // The second arc runs backwards, from 212 down to 58, to hollow out the crescent. Both arcs meet
  // near (10.8, 3.5) and (20.5, 13.1).
  icons["moon"] = Outline(Polygon(Arc({12, 12}, 8.5f, 8, 262) + Arc({16.8f, 7.2f}, 7, 212, 58)));
  icons["shading"] = Ring({12, 12}, 9) + (Disc({12, 12}, 9) & Box({12, 0}, {24, 24}, 0));
  const Shape square = Frame({3, 3}, {21, 21}, 3);
  icons["texture"] = square + Line({{3, 9}, {21, 9}}, 1.6f) + Line({{3, 15}, {21, 15}}, 1.6f) +
                     Line({{14, 3}, {14, 9}}, 1.6f) + Line({{9, 9}, {9, 15}}, 1.6f) + Line({{14, 15}, {14, 21}}, 1.6f);
  // The arc runs clockwise from lower left to lower right, and the points close the bulb at its
  // neck.
  icons["light"] =
      Line(Points{{9, 17}} + Arc({12, 9}, 6.3f, 128, 412) + Points{{15, 17}, {9, 17}}) + Line({{10, 21}, {14, 21}});
  icons["stack"] = Outline(Polygon({{12, 3}, {21, 7.5f}, {12, 12}, {3, 7.5f}})) +
                   Line({{3, 12.3f}, {12, 16.8f}, {21, 12.3f}}) + Line({{3, 17}, {12, 21.5f}, {21, 17}});
  // Lines cross at points that both of them list, such as (8, 9) and (16, 16), so a bend moved in
  // one has to be moved in the other.
  icons["grid"] = Line({{9.5f, 3}, {8, 9}, {8.8f, 15.5f}, {7, 21}}) +
                  Line({{16.5f, 3}, {15.5f, 8}, {16, 16}, {15, 21}}) + Line({{3, 8}, {8, 9}, {15.5f, 8}, {21, 9}}) +
                  Line({{3, 16.3f}, {8.8f, 15.5f}, {16, 16}, {21, 15}});
  icons["plots"] = Outline(Polygon({{7, 7}, {16.5f, 6}, {18, 17}, {6, 17.5f}}, 2.5f)) + Disc({12, 12}, 2);
  icons["quads"] = Outline(Polygon({{4.5f, 4.5f}, {19, 3.5f}, {20.5f, 19.5f}, {3.5f, 20}})) +
                   Line({{11.5f, 4}, {12.5f, 12}, {11.5f, 19.7f}}, 1.6f) +
                   Line({{4, 12.5f}, {12.5f, 12}, {19.7f, 11}}, 1.6f);
  // Two arcs of radius 11, centred 5 below and 5 above the middle, meet in the corners near (2.2,
  // 12) and (21.8, 12).
  icons["eye"] = Outline(Polygon(Arc({12, 17}, 11, 207, 333) + Arc({12, 7}, 11, 27, 153))) + Disc({12, 12}, 2.8f);
  icons["fullscreen"] = Around(Line({{4, 9}, {4, 4}, {9, 4}}), 4);
  icons["monitor"] = Frame({3, 4}, {21, 16}, 2.5f) + Line({{12, 16}, {12, 20}}) + Line({{8, 20}, {16, 20}});
  // The first arc goes over the top and the second, with falling angles, below. They join at (12,
  // 12) as one wave.
  icons["smooth"] = Line(Arc({7.5f, 12}, {4.5f, 6}, 180, 360) + Arc({16.5f, 12}, {4.5f, 6}, 180, 0));
  icons["turn"] = Line({{3, 12}, {21, 12}}) + Around(Line({{7.5f, 7.5f}, {3, 12}, {7.5f, 16.5f}}), 2);
  icons["tilt"] = Turned(icons["turn"], 90);
  icons["pin"] = Turned(Line({{8, 3}, {16, 3}}) +
                            Outline(Polygon({{9.5f, 3}, {14.5f, 3}, {14.5f, 10}, {18, 15}, {6, 15}, {9.5f, 10}})) +
                            Line({{12, 15}, {12, 23}}),
                        35);
}

void DrawDevices(IconSet& icons) {
  // The sound button draws its icons bolder than they are.
  constexpr float thin = 1;
  const Shape speaker = Polygon({{3, 9.5f}, {6.5f, 9.5f}, {11, 5.5f}, {11, 18.5f}, {6.5f, 14.5f}, {3, 14.5f}}, 0.3f);
  icons["sound"] = speaker + Line(Arc({11.5f, 12}, 4.8f, -40, 40), thin) + Line(Arc({11.5f, 12}, 9.3f, -42, 42), thin);
  icons["mute"] = speaker + Line({{16, 9.3f}, {21.4f, 14.7f}}, thin) + Line({{16, 14.7f}, {21.4f, 9.3f}}, thin);
  icons["language"] = Ring({12, 12}, 9) + Line(Arc({12, 12}, {4, 9}, 0, 360), 1.6f) + Line({{3, 12}, {21, 12}}, 1.6f);

  Shape keyboard = Frame({2, 5}, {22, 19}, 2.5f) + Line({{8, 15}, {16, 15}});
  // The operator copies its operands, so each round wraps the shape so far and does not refer to
  // itself.
  for (const float x : {6.5f, 10.2f, 13.8f, 17.5f}) keyboard = keyboard + Disc({x, 10}, 1.2f);
  icons["keyboard"] = keyboard;
  icons["mouse"] = Frame({6, 3}, {18, 21}, 6) + Line({{12, 7}, {12, 10}});
  // The outline goes clockwise: the two upper corners, the right grip, the underside, the left
  // grip.
  const Points pad = Arc({7.5f, 10}, 4.6f, 190, 270) + Arc({16.5f, 10}, 4.6f, 270, 350) +
                     Arc({19.4f, 16.4f}, 2.8f, -10, 140) + Points{{15, 15.6f}, {9, 15.6f}} +
                     Arc({4.6f, 16.4f}, 2.8f, 40, 190);
  // Growing by -0.25 thins the strokes of the plus from 2 to 1.5.
  icons["gamepad"] = Outline(Polygon(pad)) + Grown(Plus({8, 10.6f}, 1.7f), -0.25f) + Disc({15, 11.6f}, 1.1f) +
                     Disc({17.3f, 9.5f}, 1.1f);
}

/// The roofs of the logo's houses. Each stands on y = 22, over walls from x = 2 to 22.
void DrawRoofs(IconSet& icons) {
  constexpr float rounding = 0.7f;
  // With the rounding the eaves reach from 0.9 to 23.1, a little past the walls on both sides.
  const float2 left{1.6f, 22}, right{22.4f, 22};
  icons["roof-gable"] = Polygon({left, {12, 11.5f}, right}, rounding) + Box({16, 12}, {19, 20}, 0.5f);
  icons["roof-spire"] = Polygon({left, {7.5f, 16}, {12, 2}, {16.5f, 16}, right}, rounding);
  icons["roof-hip"] = Polygon({left, {6, 15.5f}, {18, 15.5f}, right}, rounding) + Box({7, 12}, {10, 17}, 0.5f);
  icons["roof-steep"] = Polygon({left, {5.5f, 14}, {12, 10}, {18.5f, 14}, right}, rounding);
  // The polygon closes the half circle along y = 22. The line below it is 1.4 thick, to give the
  // dome the same rounded eaves as the other roofs.
  icons["roof-dome"] = Polygon(Arc({12, 22}, 8.3f, 180, 360)) + Line({{12, 10}, {12, 14}}, 1) + Disc({12, 9.5f}, 1.1f) +
                       Line({left, right}, 2 * rounding);
  // Falling angles take both arcs through their lowest points, and they meet in a crest near
  // (11.7, 11.2).
  icons["wave"] = Line(Arc({7, 10}, {5, 3.5f}, 160, 20) + Arc({16.4f, 10}, {5, 3.5f}, 160, 20), 1.3f);
}

}  // namespace

IconSet DrawIcons() {
  IconSet icons;
  DrawSigns(icons);
  DrawTownCommands(icons);
  DrawViews(icons);
  DrawDevices(icons);
  DrawRoofs(icons);
  return icons;
}

}  // namespace Art::Icons
