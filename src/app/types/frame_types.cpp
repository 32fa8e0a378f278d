/*
 * Registers the shared UI, loading and installer components under the strings by which content
 * names them. The strings are separate from the class names, so renaming a class need not touch
 * the content as long as its string stays.
 */
#include "app/game_scene_installer.h"
#include "app/types/game_types.h"
#include "frame/audio_service.h"
#include "frame/level_service.h"
#include "frame/loading_scene_ui.h"
#include "frame/ui_framework/canvas_camera_getter.h"
#include "frame/warm_up_controller.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

void AddFrameComponents(ComponentTypes& types) {
    types.AddBase<BaseUIItem>("BaseUIItem");
    types.AddBase<BaseButton>("BaseButton");
    types.AddBase<BaseWindow>("BaseWindow");
    types.Add<DefaultButton>("DefaultButton");
    types.Add<DefaultWindow>("DefaultWindow");
    types.Add<CanvasCameraGetter>("CanvasCameraGetter");

    types.Add<LoadingSceneUI>("LoadingSceneUI");
    types.Add<WarmUpController>("WarmUpController");
    // An installer is registered like other components, so that a scene's content can name it and
    // fill its references.
    types.Add<GameSceneInstaller>("GameSceneInstaller");
}

}  // namespace stackwagon
