/*
 * Builds the gull models, each from one row of numbers in AddGulls. Make takes such a Pose, gets
 * trunk, head, wings and legs as separate models, places them about the body's middle and enlarges
 * the result. Wings and legs are modelled for the +x side alone and mirrored. Whether the pose has
 * wings also settles the girth, the tail and the neck, so a flying gull differs from a sitting one
 * in more than its wings.
 */
#include <optional>

#include "art/creatures/Models.h"

// A plump toy gull that faces +z. Its origin is the middle of its body when it sits; its perch is 0.04 below that.
namespace Art::Creatures {
namespace {

constexpr float perchLevel = -0.045f;
/// The gull is drawn up at the measures below, and then made larger about its feet, to show from across the town.
constexpr float enlargement = 1.25f;
constexpr float3 shoulder{0.024f, 0.022f, 0.012f};

/// Angles above level, in degrees.
struct Wings {
  float arm;
  // Also measured from level, not from the arm: an arm of 22 with a hand of -12 rises to the wrist
  // and droops beyond it.
  float hand;
  // A negative value brings the tips forward, as in the landing pose.
  float sweep;  ///< How far back the tips lie.
  float beat;   ///< Each way.
  float beatsPerSecond;
};

struct Pose {
  float lift;   ///< Of the body above the origin.
  float chest;  ///< Degrees by which it is raised.
  // The head is lifted with the body but not turned by `chest`, so the two have to be matched by
  // hand in each pose.
  float3 head;  ///< From the body's middle.
  bool legs;
  std::optional<Wings> wings;  ///< None: folded.
};

class GullMaker {
 public:
  explicit GullMaker(const Paints& paints)
      : white(paints.at("white")), grey(paints.at("gull")), dark(paints.at("iron")), yellow(paints.at("beak")) {}

  Model Make(const Pose& pose) const {
    // The wings join the trunk before it is placed, so that they tilt and rise with it.
    Model trunk = Trunk(pose.wings.has_value());
    trunk.AddBothSides(pose.wings ? SpreadWing(*pose.wings) : FoldedWing());

    Model gull;
    gull.Add(trunk, Trs(Axis::up * pose.lift, Euler(-pose.chest, 0, 0), float3(1)));
    gull.Add(Head(!pose.wings), Trs(pose.head + Axis::up * pose.lift, noRotation, float3(1)));
    // The legs are not moved by the lift, since the feet have to stay at the perch. Only the top
    // of the shank follows the body.
    if (pose.legs) gull.AddBothSides(Leg(pose.lift));

    Model enlarged;
    // Scaling alone would carry the feet from -0.045 to -0.05625; the shift of -0.045 * -0.25 =
    // 0.01125 brings them back.
    enlarged.Add(gull, Trs(Axis::up * perchLevel * (1 - enlargement), noRotation, float3(enlargement)));
    // Add copies neither this rate nor `twoSided` from the parts, so both are set on the outermost
    // model.
    enlarged.beatsPerSecond = pose.wings ? pose.wings->beatsPerSecond : 0;
    enlarged.twoSided = true;
    return enlarged;
  }

 private:
  Model Trunk(bool flying) const {
    const float girth = flying ? 0.82f : 1;
    const float tail = flying ? 0.03f : 0.014f;
    Model trunk;
    trunk.AddBody({{-0.125f, 0.014f, 0, 0},
                   {-0.118f, 0.013f, tail, 0.003f},
                   {-0.075f, 0.006f, 0.022f, 0.016f},
                   {-0.035f, 0, 0.039f * girth, 0.035f * girth},
                   {0.01f, 0, 0.044f * girth, 0.043f * girth},
                   {0.048f, 0.004f, 0.035f * girth, 0.036f * girth},
                   {0.07f, 0.008f, 0.018f, 0.02f},
                   {0.076f, 0.01f, 0, 0}},
                  white);
    return trunk;
  }

  Model Head(bool upright) const {
    Model head;
    head.AddEllipsoid(float3(0), {0.024f, 0.024f, 0.028f}, white, 7);
    if (upright) head.AddEllipsoid({0, -0.024f, -0.005f}, {0.024f, 0.036f, 0.025f}, white, 6);
    head.AddBody({{0.02f, -0.003f, 0.009f, 0.009f}, {0.046f, -0.005f, 0.005f, 0.007f}, {0.06f, -0.011f, 0, 0}}, yellow,
                 4);
    Model eye;
    eye.AddEllipsoid({0.018f, 0.007f, 0.012f}, float3(0.005f), dark, 3);
    head.AddBothSides(eye);
    return head;
  }

  Model Leg(float lift) const {
    Model shank;
    // Bodies lie along z, so the shank is built with its heights as z and then stood upright by
    // the turn of -90 degrees.
    shank.AddBody({{perchLevel - 0.008f, 0, 0.004f, 0.004f}, {lift - 0.025f, 0, 0.005f, 0.005f}}, yellow, 3);
    Model leg;
    leg.Add(shank, Trs({0.015f, 0, 0}, Euler(-90, 0, 0), float3(1)));
    // At toe 0 both corners fall on one point, so AddSheet keeps a single triangle: a foot that
    // widens forward to 0.024.
    leg.AddSheet(1, 1, [&](int side, int toe) {
      return Model::Vertex{{0.015f + toe * (side - 0.5f) * 0.024f, perchLevel, toe * 0.028f - 0.004f}, yellow};
    });
    return leg;
  }

  /// A grey cape along the flank, and black tips that cross over the tail.
  Model FoldedWing() const {
    Model wing;
    wing.AddBody({{-0.075f, 0, 0.01f, 0.011f},
                  {-0.03f, 0, 0.023f, 0.025f},
                  {0.015f, 0, 0.024f, 0.029f},
                  {0.042f, 0, 0.014f, 0.018f},
                  {0.05f, 0, 0, 0}},
                 grey, 6);
    // It starts with the very section at which the grey body ends, so the two meet without a gap
    // and are shaded as one.
    wing.AddBody({{-0.135f, 0.006f, 0, 0}, {-0.075f, 0, 0.01f, 0.011f}}, dark, 6);
    Model placed;
    placed.Add(wing, Trs({0.023f, 0.017f, -0.012f}, Euler(5, 9, 0), float3(1)));
    return placed;
  }

  Model SpreadWing(const Wings& wings) const {
    struct Rib {
      float span, front, back;
    };
    constexpr Rib ribs[] = {{0, .03f, -.045f},      {.045f, .04f, -.04f},  {.09f, .048f, -.026f},
                            {.135f, .036f, -.026f}, {.17f, .018f, -.026f}, {.215f, -.024f, -.024f}};
    constexpr float wrist = ribs[2].span, length = ribs[5].span;
    const auto along = [](float degrees) {
      return float3(std::cos(degrees * degToRad), std::sin(degrees * degToRad), 0);
    };
    // The span is measured along the bent wing. For the rib at 0.135, 0.09 goes along the arm and
    // the remaining 0.045 along the hand, which takes 0.045 / 0.125 = 0.36 of the sweep. Row 0 is
    // the trailing edge and row 2 the leading one.
    const auto vertexAt = [&](int index, int row, const Paint& paint) {
      const Rib& rib = ribs[index];
      const float hand = std::max(0.f, rib.span - wrist), reach = rib.span / length;
      float3 position = shoulder + along(wings.arm) * (rib.span - hand) + along(wings.hand) * hand;
      position.z += Lerp(rib.back, rib.front, row / 2.f) - wings.sweep * hand / (length - wrist);
      // The raised middle row arches the wing. The last rib has no depth and must stay a single
      // point.
      if (row == 1 && rib.front > rib.back) position.y += 0.007f;
      return Model::Vertex{
          position, paint, {float2(shoulder), wings.beat * degToRad * (0.7f + 0.3f * reach), 1.1f * reach}};
    };
    Model wing;
    wing.AddSheet(4, 2, [&](int rib, int row) { return vertexAt(rib, row, row == 0 ? white : grey); });
    // Starts again at rib 4, where the first sheet ends: the doubled vertices let the colour
    // change sharply there.
    wing.AddSheet(1, 2, [&](int rib, int row) { return vertexAt(4 + rib, row, dark); });
    return wing;
  }

  Paint white, grey, dark, yellow;
};

}  // namespace

void AddGulls(Models& models, const Paints& paints) {
  constexpr float3 headInFlight{0, 0.016f, 0.082f};
  const GullMaker maker(paints);
  models["gull-sit"] = maker.Make({0, 2, {0, 0.048f, 0.046f}, false});
  models["gull-half-sit"] = maker.Make({0.012f, 14, {0, 0.066f, 0.048f}, true});
  models["gull-stand"] = maker.Make({0.036f, 22, {0, 0.082f, 0.046f}, true});
  models["gull-land"] = maker.Make({0.03f, 32, {0, 0.062f, 0.062f}, true, Wings{48, 30, -0.01f, 24, 5.5f}});
  models["gull-flap"] = maker.Make({0, 6, headInFlight, false, Wings{18, 4, 0.01f, 48, 4}});
  models["gull-fly"] = maker.Make({0, 0, headInFlight, false, Wings{22, -12, 0.025f, 11, 1.6f}});
  models["gull-glide"] = maker.Make({0, 0, headInFlight, false, Wings{14, -14, 0.05f, 2, 0.7f}});
}

}  // namespace Art::Creatures
