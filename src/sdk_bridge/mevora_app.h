#pragma once

#include <string>

namespace stackwagon {

class PublisherSdk;
struct BuildSettings;

/// The start-up of the publisher's SDK.
struct MevoraApp {
    /// Runs once, before the first scene.
    static void init(PublisherSdk& sdk, const BuildSettings& settings);

    /// The key comes with the build, so that it is not in the source.
    static const std::string& APP_KEY_ANDROID(const BuildSettings& settings);
};

}  // namespace stackwagon
