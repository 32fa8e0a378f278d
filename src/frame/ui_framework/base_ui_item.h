#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace stackwagon {

/// A screen element that shows and hides by fading its canvas group, on unscaled time.
///
/// While it fades in it already catches the pointer but does not respond yet; while it fades out it no longer responds
/// but still catches the pointer. Asking for the same state every frame is fine.
class BaseUIItem : public Component {
public:
    float showDuration = 0.f;  // seconds
    float hideDuration = 0.f;  // seconds
    float delay = 0.f;         // seconds before a show begins; hides never wait

    void Describe(Fields& fields) override;

    /// Runs once: at creation, or earlier if the element is used while its node has never been active.
    void Init();
    bool IsInit() const { return _isInit; }
    /// The state that the last completed fade left.
    bool IsShown() const { return _isShown; }

    // Each of the four can be overridden alone; an override calls `Fade`.
    virtual void Show() { Fade(true); }
    virtual void Show(Action callback) { Fade(true, std::move(callback)); }
    virtual void Hide() { Fade(false); }
    virtual void Hide(Action callback) { Fade(false, std::move(callback)); }

    /// Takes over from a running fade, whose callback is then never called.
    void Fade(bool state, Action callback = {});

protected:
    virtual void OnAwake() = 0;
    void OnCreate() override { Init(); }

    void SetCanvasGroupState(bool state, const Action& callback = {});
    /// Shown or on its way there: false from a hide until the next show.
    bool IsMeantToShow() const { return _meantToShow; }

    Ref<CanvasGroup> canvasGroup;

private:
    bool RestsAt(bool state) const;

    Tween _fade;
    Action _fadeCallback;
    bool _isInit = false;
    bool _isShown = false;
    bool _meantToShow = false;
};

}  // namespace stackwagon
