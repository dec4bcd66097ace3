#pragma once

#include <memory>

// The platform layer's namespaces, each open to the others.

namespace Engine {}

namespace VantorStudios::VantorSDK {

class ILocalisationService;
class IPlatformPlayerPrefs;
class IPlatformSDK;
class IStorageContainer;
class ISystemMessenger;

namespace Android {}
namespace Noop {}
namespace Utils {}

namespace Internal {
class AsyncRequest;
template <class R>
class AsyncRequestOf;
}  // namespace Internal

namespace Settings {
struct PlatformSettings;
}

using namespace Engine;
using namespace Android;
using namespace Internal;
using namespace Noop;
using namespace Settings;
using namespace Utils;

/// Requests are shared, since a completion may drop its own request.
using Request = std::shared_ptr<AsyncRequest>;
template <class R>
using RequestOf = std::shared_ptr<AsyncRequestOf<R>>;

}  // namespace VantorStudios::VantorSDK
