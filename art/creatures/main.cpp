/*
 * A command-line tool that reads the colours from palette.json in its second folder, builds the
 * creature and particle models in memory, and writes each as a .mesh file to `models` in its
 * first. A failure anywhere ends up in the handler of main, which prints it and returns 1; files
 * written before it stay.
 */
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "art/creatures/Models.h"
#include "engine/host/Assets.h"
#include "modules/kit/Atlas.h"

using namespace Art::Creatures;

namespace {

Paints ReadPaints(const std::filesystem::path& paletteFile) {
  const nlohmann::json swatches = nlohmann::json::parse(ReadWholeFile(paletteFile)).at("swatches");
  Paints paints;
  for (size_t i = 0; i < swatches.size(); ++i) {
    // The first character of the colour's text is skipped and the rest read as hexadecimal.
    const Color color = Rgb(std::stoul(swatches[i].at("color").get<std::string>().substr(1), nullptr, 16));
    // In the first of the atlas's 4 × 4 cells. Only an exported model is coloured by it.
    paints[swatches[i].at("name")] = {color, Isleforge::Atlas::SwatchUv(static_cast<int>(i)) / 4.f};
  }
  return paints;
}

void WriteModels(const Models& models, const std::filesystem::path& folder) {
  create_directories(folder);
  for (const auto& [name, model] : models) {
    std::ofstream file(folder / (name + ".mesh"), std::ios::binary);
    // Flushing brings a failed write to light here, where it can be reported with the model's
    // name. A file that did not open fails this test too.
    if (!(file << model.Encode()).flush()) throw std::runtime_error("The model " + name + " cannot be written");
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: art-creatures OUT_DIR WRITTEN_DIR");
  Models models;
  AddGulls(models, ReadPaints(std::filesystem::path(argv[2]) / "palette.json"));
  AddButterflies(models);
  AddParticles(models);
  WriteModels(models, std::filesystem::path(argv[1]) / "models");
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
