/*
 * Translates the sites of a module into prop placements. PlaceProps goes over the sites twice,
 * first for the wire anchors and then for everything else, and both passes end in PropList::Add.
 * Dress picks the prop names by the kind of site, and its helpers refine the choice by the ground.
 * Add turns the site's frame and the pose into a rounded position and a yaw, and looks the name up
 * in the shared list, so that all modules use the same prop indexes.
 */
#include "art/kit/PropPlacements.h"

#include <algorithm>
#include <stdexcept>

#include "art/kit/shapes/Dimensions.h"

namespace Isleforge::Kit {
namespace {

using Kind = Site::Kind;
using Ground = Site::Ground;

/// An anchor's x axis points into its wall.
constexpr PropList::Pose turnedAbout{.yaw = 180};

bool IsWalkable(Ground ground) {
  return ground == Ground::Paving || ground == Ground::Garden || ground == Ground::Terrace;
}

/// Sites on floors, slopes and quay edges come in mirrored pairs; this picks one of the two.
bool IsLeftOfPair(const Site& site) { return glm::cross(site.facing, site.position).y > 0; }

const char* WindowFor(Ground ground) {
  switch (ground) {
    case Ground::Air: return "upperWindow";
    case Ground::Paving: return "streetWindow";
    case Ground::Roof: return "highWindow";
    // Ledge, Garden, Terrace and Gutter.
    default: return "window";
  }
}

void DressWall(const Site& site, PropList& props) {
  props.Add(WindowFor(site.ground), site);
  if (IsWalkable(site.ground)) props.Add("door", site);
  if (site.ground == Ground::Ledge) props.Add("waterDoor", site);
}

void AnchorWires(const Site& site, PropList& props) {
  const bool wall = site.kind == Kind::Wall, joint = site.kind == Kind::WallJoint;
  // The two kinds of anchor never meet on one site: washing needs a wall over air or a terrace,
  // bunting needs paving, or a joint over a ledge.
  if (wall && (site.ground == Ground::Air || site.ground == Ground::Terrace)) {
    props.Add("washingAnchor", site, turnedAbout);
  } else if (((wall || joint) && site.ground == Ground::Paving) || (joint && site.ground == Ground::Ledge)) {
    props.Add("buntingAnchor", site, turnedAbout);
  }
}

void DressFloor(const Site& site, PropList& props) {
  constexpr PropList::Pose againstWall{.offset = {0, 0, -32}};
  if (!site.byWall) {
    if (site.ground == Ground::Garden) props.Add("wildFlowers", site);
  } else if (site.ground == Ground::Garden) {
    props.Add("border", site);
    props.Add("bush", site);
  } else {
    // Shifts the prop sideways, towards the middle of the cell, on both sites of a pair. Facing
    // −z, the site's x axis points to −x, so a left site at x = −60 moves by −22 · −1 to −38, and
    // its partner at 60 moves to 38.
    const PropList::Pose betweenWindows{.offset = {IsLeftOfPair(site) ? -22 : 22, 0, -32}};
    props.Add("bench", site, againstWall);
    props.Add("pots", site, betweenWindows);
    if (site.ground == Ground::Paving) props.Add("cargo", site, betweenWindows);
  }
}

const char* CentrepieceFor(Ground ground) {
  return ground == Ground::Garden ? "tree" : ground == Ground::Terrace ? "cafeTable" : "centrepiece";
}

void DressPerch(const Site& site, PropList& props) {
  props.Add("singlePerch", site);
  if (site.ground != Ground::Terrace) return;
  // The site is on top of the parapet; the y offset cancels its height, so the prop lands at
  // floorY however tall the parapet is. It then steps back from the edge and faces inwards.
  const PropList::Pose behindParapet{.offset = {0, floorY - site.position.y, -32}, .yaw = 180};
  for (const char* name : {"terraceBench", "terracePots"}) props.Add(name, site, behindParapet);
}

void DressQuayEdge(const Site& site, PropList& props) {
  props.Add("railPerch", site);
  // The two sites of a pair share out the fittings, so that a pair gets one lamp and not two.
  if (IsLeftOfPair(site)) {
    props.Add("streetLamp", site, {.offset = {0, 0, -4}});
  } else {
    for (const char* name : {"mooringRing", "lifebuoy"}) props.Add(name, site);
  }
  props.Add("bench", site, {.offset = {0, 0, -28}});
}

void Dress(const Site& site, PropList& props) {
  // There is no default: a kind without a case gets no prop.
  switch (site.kind) {
    case Kind::Wall: return DressWall(site, props);
    case Kind::WallJoint:
      if (site.ground == Ground::Paving) props.Add("wallLamp", site);
      return;
    case Kind::WallCorner: return;
    case Kind::Springing: return props.Add("springing", site);
    case Kind::Gable:
      if (site.ground != Ground::Roof) props.Add("atticWindow", site);
      return;
    case Kind::Dormer: return props.Add("dormerWindow", site);
    case Kind::Ridge: return props.Add("ridgePerches", site);
    case Kind::Slope:
      if (IsLeftOfPair(site)) props.Add("chimney", site);
      return;
    case Kind::SteepleTip: return props.Add("vane", site);
    case Kind::Apex:
      for (const char* name : {"finial", "vane"}) props.Add(name, site);
      return;
    case Kind::LighthouseTip: return props.Add("beacon", site);
    case Kind::Floor: return DressFloor(site, props);
    case Kind::FloorCenter: return props.Add(CentrepieceFor(site.ground), site);
    case Kind::QuayEdge: return DressQuayEdge(site, props);
    case Kind::Perch: return DressPerch(site, props);
    case Kind::Ceiling: return props.Add("hangingLamp", site);
    case Kind::Unpropped: return props.Add("propeller", site, {.offset = {0, 0, 32}});
  }
}

}  // namespace

void PropList::Add(std::string_view name, const Site& site, const Pose& pose) {
  const float3 along(site.facing.z, 0, -site.facing.x);
  const float3 point = site.position + along * pose.offset.x + Axis::up * pose.offset.y + site.facing * pose.offset.z;
  const int3 raw(RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z));
  // Positions are stored in signed bytes. Exactly ±127, on the cell's face, is still allowed; a
  // site there that faces outwards throws if it is pushed even 1 forward. The check precedes
  // emplace_back, so a failure leaves no half-filled placement.
  if (glm::any(glm::greaterThan(glm::abs(raw), int3(127))))
    throw std::range_error(std::string(name) + " leaves its cell");

  PropPlacement& placement = placements.emplace_back();
  placement.pos = SbyteFloat3(raw);
  // Halved to keep every scale below 2 under 1; the usual scale of 1 is stored as 0.5.
  placement.scale = ByteFloat3(float3(pose.scale / 2));
  // Facing +x gives a yaw of 0, and facing −z gives atan2(1, 0), which is 90 degrees.
  placement.SetRotation({0, std::atan2(-site.facing.z, site.facing.x) * radToDeg + pose.yaw, 0});
  placement.corner = site.corner;
  placement.prioAdd = pose.prioAdd;
  // For an unknown name, find returns the end, so the index equals the list's size, which is the
  // very place the name takes when it is appended next.
  placement.propIndex = std::ranges::find(names, name) - names.begin();
  if (placement.propIndex == names.size()) names.emplace_back(name);
}

void PlaceProps(std::span<const Site> sites, PropList& props) {
  // A cell is dressed from the end of the list, and each wire takes a draw from its generator. With the anchors at the
  // head, the other props are the same whichever neighbours came first.
  for (const Site& site : sites) AnchorWires(site, props);
  for (const Site& site : sites) Dress(site, props);
}

}  // namespace Isleforge::Kit
