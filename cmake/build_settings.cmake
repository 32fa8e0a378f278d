# The fields of `BuildSettings`. They go into a generated source file rather than onto the compiler's command line,
# which would put the application key into every build log.
option(STACKWAGON_DEBUG_MENU "Show the debug menu" OFF)
set(STACKWAGON_APPLICATION_KEY "" CACHE STRING "Identifies the game to the publisher's SDK")
set(STACKWAGON_RUNTIME_ENDPOINT "" CACHE STRING "URL of the connectivity probe; empty lets the SDK answer it")
set(STACKWAGON_STORE_HOST "store.example" CACHE STRING "Host of the store page that the rating popup opens")
set(STACKWAGON_APPLICATION_ID "org.example.stackwagon" CACHE STRING "The game's identifier in the store")

if(STACKWAGON_DEBUG_MENU)
  set(STACKWAGON_IS_DEBUG true)
else()
  set(STACKWAGON_IS_DEBUG false)
endif()
configure_file(cmake/build_settings.cpp.in build_settings.cpp @ONLY)
target_sources(app PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/build_settings.cpp)
