#pragma once

namespace stackwagon {

class PublisherSdk;
struct BuildSettings;

/// The start-up of the publisher's SDK.
struct MevoraApp {
    /// Runs once, before the first scene. The key that the publisher calls APP_KEY_ANDROID comes with the build.
    static void init(PublisherSdk& sdk, const BuildSettings& settings);
};

}  // namespace stackwagon
