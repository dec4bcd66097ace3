#include <cstdio>

#include "art/sounds/Catalogue.h"

int main(int argc, char** argv) try {
  using namespace Art::Sounds;
  if (argc < 2) throw std::invalid_argument("usage: art-sounds OUT_DIR");

  // The long clips come first, so that no thread is left with one at the end.
  Catalogue catalogue;
  AddMusic(catalogue);
  AddNatureSounds(catalogue);
  AddClickSounds(catalogue);
  AddTownSounds(catalogue);
  AddInterfaceSounds(catalogue);
  catalogue.Write(std::filesystem::path(argv[1]) / "sounds");
  return 0;
} catch (const std::exception& failure) {
  std::fprintf(stderr, "%s\n", failure.what());
  return 1;
}
