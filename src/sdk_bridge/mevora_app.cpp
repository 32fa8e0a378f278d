#include "sdk_bridge/mevora_app.h"

#include "publisher/build_settings.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

void MevoraApp::init(PublisherSdk& sdk, const BuildSettings& settings) {
    sdk.Start({.applicationKey = settings.applicationKey});
}

}  // namespace stackwagon
