#pragma once

#include <cstdint>
#include <string>

namespace VantorStudios::BuildSystem {

struct DateTimeData {
  enum class Kind { Unspecified, Utc, Local };

  int64_t ticks = 0;  ///< Of 100 ns since 0001-01-01.
  Kind kind = Kind::Unspecified;
};

/// Which build this is.
struct BuildInfo {
  /// Reads the asset that every build stamps (cmake/BuildInfo.cmake). Outside a git checkout, or built where git is
  /// missing, the revision is empty.
  static BuildInfo Load();

  /// A short report.
  std::string ToString() const;

  const std::string& RepoName() const { return repoName; }
  const std::string& BuildRevision() const { return buildRevision; }
  const std::string& BuildBranch() const { return buildBranch; }
  const DateTimeData& RevisionCommitTime() const { return revisionCommitTime; }
  const DateTimeData& BuildTime() const { return buildTime; }
  const std::string& SoftwareVersion() const { return softwareVersion; }
  int32_t BundleVersionCode() const { return bundleVersionCode; }
  const std::string& BuildJobName() const { return buildJobName; }
  const std::string& BuildJobVersion() const { return buildJobVersion; }

  std::string repoName;
  std::string buildRevision;
  std::string buildBranch;
  DateTimeData revisionCommitTime;
  DateTimeData buildTime;
  std::string softwareVersion;
  int32_t bundleVersionCode = 0;
  std::string buildJobName;
  std::string buildJobVersion;
};

}  // namespace VantorStudios::BuildSystem
