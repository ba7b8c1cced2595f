#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FieldList.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// The base of widgets that take input (Button, Toggle, Slider, InputField): an interactable
// switch that the canvas groups above can override, the press and hover state, and the graphic
// it belongs to. No visual transitions.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    // Its own switch and every enabled canvas group above allow input.
    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown; }
    bool isPointerInside() const { return pointerInside; }
    Ref<RectTransform> rectTransform() const { return RectTransform::Of(gameObject()); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnDisable() override;

    // document settings (ComponentRegistry)
    static constexpr auto Fields() {
        return std::tuple{Field<&Selectable::interactable>("interactable"),
                          Field<&Selectable::targetGraphic>("targetGraphic")};
    }

protected:
    Selectable() = default;
    // A copy takes the settings (its link is remapped into the copied tree), not the press state.
    Selectable(const Selectable& other)
        : Behaviour(other), interactable(other.interactable), targetGraphic(other.targetGraphic) {}
    void RemapReferences(const CloneMap& map) override;

private:
    bool pointerDown = false;
    bool pointerInside = false;
};

} // namespace engine
