#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "persistence/SaveData.h"

namespace Isleforge {

/// The text form in which players share a town: its corner and voxel records as a stream of bit fields, each least
/// significant bit first, six bits to a character. It holds no camera, version or checksum. Main thread only.
///
/// The header has the three field widths, the first x, the lowest y and the list of colours. Each corner then has its
/// step in x, its row, a ground flag, one code a level (0 for a gap, else a place in the colour list) and an end code.
class TextSaveSystem : public Component {
 public:
  using BitArray = std::vector<bool>;

  class ITextSaver {
   public:
    virtual void SaveToText(std::vector<int>& values) = 0;
    virtual void LoadFromText(const BitArray& bitArray, int bitIndex) = 0;

   protected:
    ~ITextSaver() = default;
  };

  static constexpr int bitsPerCharacter = 6;
  static constexpr int bitCountBitCount = 5;
  static constexpr int typeCountBitCount = 4;

  /// The records must be in the graph's order: corners by x, each one's voxels by height.
  static std::string SaveToString(const std::vector<SaveData::C>& corners, const std::vector<SaveData::V>& voxels);
  /// Appends to the lists. Damaged text logs an error and gives false, leaving in them what was read until then.
  static bool LoadFromString(std::string_view saveString, std::vector<SaveData::C>& corners,
                             std::vector<SaveData::V>& voxels);

  /// Appends a field to a list of values and widths.
  static void AddValue(std::vector<int>& values, int value, int bitCount);
  /// Reads a field and moves `index` past it; -1, and an error, if it runs off the end.
  static int ReadValue(const BitArray& bitArray, int& index, int bitCount);
  static int GetBitCount(int64_t biggestValue);

  static int GetBitsPerCharacter() { return bitsPerCharacter; }
  static std::string GetSpacedString(std::string_view srcString);
  /// Logs the first bits of the text last written or read.
  static void LogBitArray(int bitCount);

  WorldMaster* master = nullptr;
};

}  // namespace Isleforge
