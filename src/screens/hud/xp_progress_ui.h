/*
 * Declares a component that fills an image from the experience service; Construct must run before
 * the first physics step, which reads the pointer.
 */
#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Image;
class XpService;

/// The experience bar.
class XpProgressUI : public Component {
public:
    Ref<Image> progressImage;

    void Describe(Fields& fields) override;
    void Construct(XpService& xpService) { _xpService = &xpService; }

private:
    void OnPhysicsStep() override;

    XpService* _xpService = nullptr;
};

}  // namespace stackwagon
