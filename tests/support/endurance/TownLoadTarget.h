#pragma once

#include "engine/codecs/Bytes.h"
#include "support/TestGame.h"

namespace Isleforge {

/// Takes decoded records, however wrong, through the world's load. An input is a list of commands that spell them out,
/// so that every mutation is a town and none is lost in a decoder.
class TownLoadTarget {
 public:
  /// A command is one byte, modulo `Count`, and then its operands.
  enum class Command : uint8_t {
    NearCorner,  ///< Two signed bytes: the step from the last corner.
    FarCorner,   ///< Two 32-bit coordinates.
    Voxel,       ///< Type and height.
    Stack,       ///< Type, and how many voxels go on top of the last.
    Miscount,    ///< A signed byte that is added to the corner's count.
    View,        ///< Three bytes of camera and two of sun.
    Interrupt,   ///< Begins to load the records so far, for as many steps as a byte says, and goes on with new ones.
    Count
  };

  TownLoadTarget();

  /// Leaves the world empty again.
  void Feed(ByteView input);

 private:
  void Load(const SaveData& town);
  void Play();

  TestGame game;
};

}  // namespace Isleforge
