#include "platform/PlatformManager.h"

#include "platform/IPlatformSDK.h"
#include "platform/Platform.h"

using namespace VantorStudios::VantorSDK;

void PlatformManager::SignIn() {
  if (Platform::sdk) Platform::sdk->SignIn(SignInOptions::TrySilent | SignInOptions::AllowGuests);
}

void PlatformManager::OnEnable() {
  if (Platform::sdk && !Platform::sdk->user()) SignIn();
}

void PlatformManager::OnFirstFrame() {
  Platform::Init(settings);
  SignIn();
}
