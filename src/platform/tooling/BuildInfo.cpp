/*
 * Reads the build stamp, a text asset of key=value lines, into a `BuildInfo` and formats that as a
 * report.
 */
#include "platform/tooling/BuildInfo.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/host/Assets.h"
#include "platform/services/DateText.h"

namespace VantorStudios::BuildSystem {
namespace {

DateTimeData FromUnixSeconds(const std::string& seconds) {
  using Engine::Clock;
  // A missing time stays at zero ticks of unspecified kind; `stoll` would throw on the empty text.
  if (seconds.empty()) return {};
  return {Clock::unixEpochTicks + std::stoll(seconds) * Clock::ticksPerSecond, DateTimeData::Kind::Utc};
}

}  // namespace

BuildInfo BuildInfo::Load() {
  std::map<std::string, std::string> stamp;
  std::istringstream lines(Engine::Assets::ReadText("build-info.txt"));
  // The key ends at the first '=', and the rest of the line is the value, so "version=1=b" stores
  // "1=b". A repeated key keeps its last value.
  for (std::string key; std::getline(lines, key, '=');) std::getline(lines, stamp[key]);
  return {.repoName = stamp["name"],
          .buildRevision = stamp["revision"],
          .buildBranch = stamp["branch"],
          .revisionCommitTime = FromUnixSeconds(stamp["committed"]),
          .buildTime = FromUnixSeconds(stamp["built"]),
          .softwareVersion = stamp["version"],
          .bundleVersionCode = std::atoi(stamp["commits"].c_str())};
}

std::string BuildInfo::ToString() const {
  using VantorSDK::DateText;
  std::string text = fmt::format(
      "Build Info\n\tRevision : {}\n\tBranch   : {}\n\tCommit   @ {}\n\tbuilt    @ {}\n\tVersion  : {}", buildRevision,
      buildBranch, DateText(revisionCommitTime.ticks), DateText(buildTime.ticks), softwareVersion);
  if (!buildJobName.empty()) text += "\n\tJob      : " + buildJobName;
  if (!buildJobVersion.empty()) text += "\n\tJob ver. : " + buildJobVersion;
  // The number follows whichever line came last, the version or a job. A missing count was read as
  // 0 and still shows; only a negative one is left out.
  if (bundleVersionCode >= 0) text += fmt::format(" ({})", bundleVersionCode);
  return text;
}

}  // namespace VantorStudios::BuildSystem
