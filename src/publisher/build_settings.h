#pragma once

#include <string>

namespace stackwagon {

/// What is chosen when the game is built rather than authored as content. Each field is a CMake option.
struct BuildSettings {
    bool isDebug = false;         // shows the debug menu
    std::string applicationKey;   // identifies the game to the publisher's SDK; never logged
    std::string runtimeEndpoint;  // the URL that the connectivity probe asks; empty for none
    std::string storeHost;        // host of the store page that the rating popup opens
    std::string applicationId;
};

}  // namespace stackwagon
