#pragma once

/// The system's auto-rotate setting.
class AndroidRotationLockUtil {
 public:
  static bool AllowAutorotation();
};
