/*
 * Initializes the platform on the first frame and then signs in; a later enable signs in again if
 * there is no user.
 */
#include "platform/PlatformManager.h"

#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"

using namespace VantorStudios::VantorSDK;

void PlatformManager::SignIn() {
  if (Platform::SDK) Platform::SDK->SignIn(SignInOptions::TrySilent | SignInOptions::AllowGuests);
}

void PlatformManager::OnEnable() {
  if (Platform::SDK && !Platform::SDK->User()) SignIn();
}

void PlatformManager::OnFirstFrame() {
  Platform::Init(settings);
  SignIn();
}
