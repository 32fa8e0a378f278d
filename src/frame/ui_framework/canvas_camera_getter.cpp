/*
 * Assigns the main camera to the sibling canvas on the first frame, looking it up in the running
 * scene.
 */
#include "frame/ui_framework/canvas_camera_getter.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace stackwagon {

void CanvasCameraGetter::Describe(Fields& fields) {
    fields.Sibling<Canvas>();
}

void CanvasCameraGetter::OnFirstFrame() {
    Owner().Require<Canvas>().worldCamera = Camera::Main(GetScene());
}

}  // namespace stackwagon
