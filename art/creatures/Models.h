#pragma once

#include <map>

#include "art/creatures/Model.h"

namespace Art::Creatures {

/// By the name of the asset.
using Models = std::map<std::string, Model>;
/// The swatches of palette.json, by name.
using Paints = std::map<std::string, Paint>;

void AddGulls(Models& models, const Paints& paints);
void AddButterflies(Models& models);
/// What the particle effects throw about. Each has a size of about 1.
void AddParticles(Models& models);

}  // namespace Art::Creatures
