#include "platform/android/AndroidRotationLockUtil.h"

namespace {

/// A desktop has no rotation lock. A phone port asks the system here.
int GetAutorotateSetting() { return 1; }

}  // namespace

bool AndroidRotationLockUtil::AllowAutorotation() { return GetAutorotateSetting() != 0; }
