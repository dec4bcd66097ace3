/*
 * Builds window meshes and adds them to the catalogue. `Glazing` makes the frame, glass and bars
 * for the outline it is given, and `Fashion` dresses that with a sill, shutters, flowers, an
 * awning or a balcony. `AddWallWindows` turns each row of `fashions` into one set of choices for
 * the street, upper and simple windows, so the order of the table is the order in which they get
 * their styles.
 */
#include "art/props/Pieces.h"

namespace Isleforge::PropArt {
namespace {

using namespace Paints;

constexpr float glassOut = 5, frameOut = 10, frameWidth = 8;
constexpr float sillY = 76, headY = 178;

/// A wedge, which takes fewer triangles than a slab.
Shape Sill(float halfWidth) {
  constexpr float top = sillY - 4, out = 19;
  const float end = halfWidth + 14;
  Shape shape;
  shape.Polygon(trim, Axis::up, {{-10, top, -end}, {out, top, -end}, {out, top, end}, {-10, top, end}});
  // This sloping face is front and underside in one, and its back edge lies behind the wall's
  // surface at x = 0. The wedge takes 6 triangles, where a rectangular slab takes 10.
  shape.Polygon(trim, Axis::right, {{out, top, -end}, {out, top, end}, {-10, top - 22, end}, {-10, top - 22, -end}});
  for (const float z : {-end, end}) shape.Polygon(trim, {0, 0, z}, {{-10, top, z}, {out, top, z}, {-10, top - 22, z}});
  return shape;
}

Shape Shutters(float halfWidth, float bottom, Paint paint) {
  Shape shape;
  for (const float side : {-1, 1}) {
    // Puts the inner edge against the frame: a half width of 25 gives a centre at 46 and a shutter
    // from 33 to 59.
    shape.Slab(paint, Rectangle(13, bottom - 3, headY + 3), 8, side * (halfWidth + frameWidth + 13));
  }
  return shape;
}

Shape FlowerBox(float halfWidth, Paint petals) {
  Shape shape;
  shape.Slab(wood, Rectangle(halfWidth + 8, sillY - 26, sillY - 7), 28);
  // A unit mound stretched over the box. Its base is 1 below the top of the box, which hides the
  // open bottom.
  shape.Add(Shape().Lathe(darkLeaf, float3(0), 6, {{1, 0}, {0.8f, 0.7f}, {0, 1}}, Shape::Shading::Smooth),
            {18, sillY - 8, 0}, float3(0), {16, 15, halfWidth + 10});
  // Alternates between high at the back and low in front: x and y go from 21 and 81 to 28 and 75,
  // following the mound down.
  for (int i = 0; i < 4; ++i)
    shape.Bud(petals, {21 + i % 2 * 7, sillY + 5 - i % 2 * 6, (i - 1.5f) * halfWidth * 0.55f}, 10);
  return shape;
}

Shape Balcony(Paint rail) {
  constexpr float halfWidth = 50, out = 42, floor = 28, top = 80;
  Shape shape;
  shape.Slab(
      trim,
      {{-halfWidth + 4, floor - 12}, {halfWidth - 4, floor - 12}, {halfWidth + 4, floor}, {-halfWidth - 4, floor}},
      out + 4);
  // Both ends are behind the wall's surface, so the rail's open ends do not show.
  const float3 path[] = {{-8, top, -halfWidth}, {out, top, -halfWidth}, {out, top, halfWidth}, {-8, top, halfWidth}};
  for (int i = 0; i < 3; ++i) shape.Rod(rail, path[i], path[i + 1], 3.2f);
  const auto bar = [&](float x, float z) { shape.Rod(rail, {x, floor, z}, {x, top, z}, 2.2f); };
  // These five include the corner posts, so each side needs only one more bar, halfway out.
  for (int i = -2; i <= 2; ++i) bar(out, i * halfWidth / 2);
  for (const float z : {-halfWidth, halfWidth}) bar(out / 2, z);
  return shape;
}

/// How the windows of one house are made.
struct Fashion {
  // `Opening` tests for `Twin` and beyond, so the two twin heads must stay last.
  enum class Head { Flat, Arched, Pediment, Twin, TwinArched };

  Shape Opening(float bottom) const {
    // A balcony door starts at 36 and not 76, so one more row keeps the panes a similar height:
    // two of 51 become three of about 47.
    const int tallRows = bottom < sillY ? rows + 1 : rows;
    if (head == Head::Arched) return Glazing(Arch(halfWidth, bottom, headY + 4), 2, tallRows);
    // Balcony doors skip this and fall through to one wide opening. The lights are 25 from the
    // middle and their frames reach 24 to each side, which leaves a gap of 2 between them.
    if (head >= Head::Twin && bottom == sillY) {
      const Shape light = Glazing(head == Head::Twin ? Rectangle(16, bottom, headY) : Arch(16, bottom, headY, 3), 1, 2);
      return Shape().Add(light, {0, 0, -25}).Add(light, {0, 0, 25});
    }
    Shape shape = Glazing(Rectangle(halfWidth, bottom, headY), halfWidth > 32 ? 3 : 2, tallRows);
    const float lintel = headY + frameWidth, reach = halfWidth + 17;
    if (head == Head::Pediment) shape.Slab(trim, {{-reach, lintel}, {reach, lintel}, {0, lintel + 19}}, 15);
    if (shutters) shape.Add(Shutters(halfWidth, bottom, accent));
    return shape;
  }

  Shape Plain() const { return Opening(sillY).Add(Sill(halfWidth)); }
  Shape InBloom() const { return Opening(sillY).Add(FlowerBox(halfWidth, petals)); }
  Shape Shaded() const { return Plain().Add(Awning(halfWidth + 14, headY + 16, accent)); }
  // The frame is 8 wide, so a bottom of 36 stands it on the balcony's floor at 28.
  Shape WithBalcony() const { return Opening(36).Add(Balcony(shutters ? iron : white)); }
  Shape Shop() const {
    return Glazing(Rectangle(52, sillY - 14, headY - 14), 3, 1, accent)
        .Add(Sill(52), {0, -14, 0})
        .Add(Awning(66, headY + 12, accent));
  }

  Head head;
  float halfWidth;
  int rows;
  bool shutters;
  Paint accent;
  Paint petals;
};

using enum Fashion::Head;
/// One for each colour, in the palette's order, though a far neighbourhood shifts them along.
constexpr Fashion fashions[] = {
    {Flat, 30, 3, false, green, butter},      // red
    {Flat, 25, 2, true, green, poppy},        // coral
    {Arched, 30, 2, false, wine, poppy},      // ochre
    {Flat, 25, 3, true, navy, rose},          // yellow
    {Pediment, 29, 2, false, wine, lilac},    // olive
    {Flat, 42, 2, false, navy, poppy},        // green
    {Twin, 38, 2, false, poppy, butter},      // teal
    {Flat, 25, 2, true, roof, white},         // aqua
    {Flat, 25, 2, true, white, poppy},        // blue
    {Arched, 24, 3, false, butter, white},    // indigo
    {Pediment, 36, 3, false, navy, butter},   // violet
    {Flat, 24, 3, true, copper, white},       // pink
    {TwinArched, 38, 2, false, green, rose},  // brown
    {Pediment, 24, 2, true, wine, poppy},     // grey
    {Flat, 26, 2, true, sky, poppy},          // white
};

// The box is square on the wall: a radius of 50 and a centre of 125 fill y from 75 to 175.
Part WindowPart(const char* name, float radius, float centreY) {
  return Part(name, Role::Window)
      .Ranked(Rank::window, Sound::Window)
      .Fills(Layer::InWall, {-10, centreY - radius, -radius}, {20, centreY + radius, radius});
}

void AddWallWindows(Catalogue& catalogue) {
  const auto wallWindow = [](const char* name) { return WindowPart(name, 50, 125).Has(Trait::FitsWall); };
  Part street = wallWindow("streetWindow"), upper = wallWindow("upperWindow"), simple = wallWindow("window");
  for (const Fashion& fashion : fashions) {
    const Shape plain = fashion.Plain(), inBloom = fashion.InBloom();
    // Other fashions put `plain` here instead, so each upper list keeps fourteen entries, ten or
    // more of them plain.
    const Shape special = fashion.head == Flat && !fashion.shutters ? fashion.Shaded() : plain;
    street.ShowsOneOf({plain, plain, plain, inBloom, inBloom, fashion.Shop()});
    Part::Style upstairs(10, plain);
    upstairs.insert(upstairs.end(), {special, inBloom, inBloom, fashion.WithBalcony()});
    upper.ShowsOneOf(upstairs);
    simple.ShowsOneOf({plain, plain, plain, plain, inBloom});
  }
  for (const Part& part : {street, upper, simple}) catalogue.Add(part);
}

}  // namespace

Shape Glazing(const Outline& opening, int columns, int rows, Paint frame) {
  constexpr float barHalfWidth = 2;
  float2 min = opening[0], max = opening[0];
  for (const float2& point : opening) min = glm::min(min, point), max = glm::max(max, point);

  Shape shape;
  shape.Frame(frame, opening, frameWidth, frameOut, glassOut).Panel(glass, opening, glassOut);
  for (int i = 1; i < columns; ++i) {
    // Bars lie between the glass at 5 and the frame's crest at 10. A half width of 42 with three
    // columns puts them at -14 and 14.
    shape.Panel(frame, Rectangle(barHalfWidth, min.y, max.y), glassOut + 2, glm::mix(min.x, max.x, float(i) / columns));
  }
  for (int i = 1; i < rows; ++i) {
    const float y = glm::mix(min.y, max.y, float(i) / rows);
    // Reaching `max.x` to both sides assumes that the opening is centred on x = 0.
    shape.Panel(frame, Rectangle(max.x, y - barHalfWidth, y + barHalfWidth), glassOut + 2);
  }
  return shape;
}

Shape Awning(float halfWidth, float top, Paint stripe) {
  constexpr float out = 42, valance = 10;
  // Odd counts give both ends the `stripe` colour.
  const int stripes = halfWidth > 55 ? 7 : 5;
  const float edge = top - 30;
  Shape shape;
  for (int i = 0; i < stripes; ++i) {
    const Paint paint = i % 2 ? white : stripe;
    const float from = halfWidth * (2.f * i / stripes - 1), to = from + 2 * halfWidth / stripes;
    shape.Polygon(paint, Axis::up, {{-6, top + 8, from}, {-6, top + 8, to}, {out, edge, to}, {out, edge, from}});
    shape.Panel(paint, Rectangle((to - from) / 2, edge - valance, edge), out, (from + to) / 2);
  }
  for (const float z : {-halfWidth, halfWidth}) shape.Sheet(stripe, {{-6, top + 8, z}, {out, edge, z}, {-6, edge, z}});
  return shape;
}

void AddWindows(Catalogue& catalogue) {
  AddWallWindows(catalogue);
  catalogue.Add(WindowPart("highWindow", 24, 174).Has(Trait::FitsWall).Shows(Glazing(Circle(18, 176, 8), 2, 2)));
  catalogue.Add(WindowPart("atticWindow", 26, 0)
                    .Shows(Glazing(Circle(19, 0), 2, 2))
                    .Shows(Glazing(Arch(16, -22, 22), 2, 1))
                    .Shows(Glazing(Rectangle(16, -22, 16), 2, 2)));
  // Set back by 3, so that the glass is 2 and the frame 7 in front.
  catalogue.Add(
      WindowPart("dormerWindow", 18, 0).Shows(Shape().Add(Glazing(Rectangle(15, -15, 17), 2, 1), {-3, 0, 0})));
  // Keeps the wall under a vault or brackets bare.
  catalogue.Add(Part("springing").Ranked(Rank::building).Fills(Layer::InWall, {-10, 10, -135}, {30, 100, 135}));
}

}  // namespace Isleforge::PropArt
