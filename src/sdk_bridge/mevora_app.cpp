/*
 * Starts the publisher's SDK with the application key from the build settings, which must
 * therefore be filled in beforehand.
 */
#include "sdk_bridge/mevora_app.h"

#include "publisher/build_settings.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

void MevoraApp::init(PublisherSdk& sdk, const BuildSettings& settings) {
    sdk.Start({.applicationKey = APP_KEY_ANDROID(settings)});
}

const std::string& MevoraApp::APP_KEY_ANDROID(const BuildSettings& settings) {
    return settings.applicationKey;
}

}  // namespace stackwagon
