/*
 * Registers the user interface components under the names that templates use, each with the fields
 * a template may set on it. The first half gives text names to the members of records and the
 * values of enumerations; the second half builds the field sets and hands them to ComponentTypes.
 * Fields common to several components are kept in one set that each of them inherits. A template
 * can use these components only after RegisterUiComponents has run, because the compiler looks
 * types up by name and refuses a template with an unknown one.
 */
#include "engine/template/BuiltinRegistrations.h"
#include "engine/template/TemplateFields.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchProgress.h"
#include "engine/ui/ScratchSurface.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Describes the members of the "colors" field in SelectableFields. A specialization has to be
// declared before the first code that uses it, so the records stand above the field sets.
template <>
struct RecordFields<SelectableColors> {
    static const FieldSet<SelectableColors>& Get() {
        // Built on the first call and not at program start, so it does not depend on the order in
        // which static objects of other files are initialized. The returned reference stays good
        // afterwards.
        static const auto fields = FieldSet<SelectableColors>()
                                       .Add("normal", &SelectableColors::normal)
                                       .Add("pressed", &SelectableColors::pressed)
                                       .Add("disabled", &SelectableColors::disabled);
        return fields;
    }
};

// Used by "padding" of the layout groups, written with named sides such as {"left": 8, "top": 4}.
template <>
struct RecordFields<LayoutPadding> {
    static const FieldSet<LayoutPadding>& Get() {
        static const auto fields = FieldSet<LayoutPadding>()
                                       .Add("left", &LayoutPadding::left)
                                       .Add("right", &LayoutPadding::right)
                                       .Add("top", &LayoutPadding::top)
                                       .Add("bottom", &LayoutPadding::bottom);
        return fields;
    }
};

// Serves the three material fields of ScratchSurface. Its members are written directly, with no
// setter in between.
template <>
struct RecordFields<Material> {
    static const FieldSet<Material>& Get() {
        static const auto fields = FieldSet<Material>()
                                       .Add("shader", &Material::shader)
                                       .Add("texture", &Material::texture)
                                       .Add("floats", &Material::floats);
        return fields;
    }
};

// Each of these tables pairs the text a template writes with the enumerator it stands for, so a
// new enumerator needs a row before a template can name it.
constexpr EnumMember<ScratchSurface::ScratchMode> SCRATCH_MODES[] = {
    {"Erase", ScratchSurface::ScratchMode::Erase},
};
// The argument is never read; its type alone picks the overload. The returned span only points at
// the table, which must therefore outlive every use, as a constant at namespace scope does.
constexpr std::span<const EnumMember<ScratchSurface::ScratchMode>> EnumMembers(ScratchSurface::ScratchMode) {
    return SCRATCH_MODES;
}

// One row for each pairing of Upper, Middle or Lower with Left, Center or Right, nine in all, so a
// gap is easy to notice.
constexpr EnumMember<TextAlign> TEXT_ALIGNS[] = {
    {"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
    {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
    {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
    {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
    {"LowerRight", TextAlign::LowerRight},
};
constexpr std::span<const EnumMember<TextAlign>> EnumMembers(TextAlign) { return TEXT_ALIGNS; }

constexpr EnumMember<Image::Type> IMAGE_TYPES[] = {
    {"Simple", Image::Type::Simple},
    {"Sliced", Image::Type::Sliced},
    {"Filled", Image::Type::Filled},
};
constexpr std::span<const EnumMember<Image::Type>> EnumMembers(Image::Type) { return IMAGE_TYPES; }

// Chosen by name, unlike "fillOrigin", which is registered with numeric bounds of 0 to 3 that stay
// the same whichever method is named here.
constexpr EnumMember<Image::FillMethod> FILL_METHODS[] = {
    {"Horizontal", Image::FillMethod::Horizontal},
    {"Vertical", Image::FillMethod::Vertical},
    {"Radial360", Image::FillMethod::Radial360},
};
constexpr std::span<const EnumMember<Image::FillMethod>> EnumMembers(Image::FillMethod) {
    return FILL_METHODS;
}

// Both overflow enumerations have an "Overflow" row. They do not clash, because each table is
// reached through the overload for its own type: "horizontalOverflow" reads this one and
// "verticalOverflow" the next.
constexpr EnumMember<Text::HorizontalOverflow> HORIZONTAL_OVERFLOWS[] = {
    {"Wrap", Text::HorizontalOverflow::Wrap},
    {"Overflow", Text::HorizontalOverflow::Overflow},
};
constexpr std::span<const EnumMember<Text::HorizontalOverflow>> EnumMembers(Text::HorizontalOverflow) {
    return HORIZONTAL_OVERFLOWS;
}

constexpr EnumMember<Text::VerticalOverflow> VERTICAL_OVERFLOWS[] = {
    {"Truncate", Text::VerticalOverflow::Truncate},
    {"Overflow", Text::VerticalOverflow::Overflow},
};
constexpr std::span<const EnumMember<Text::VerticalOverflow>> EnumMembers(Text::VerticalOverflow) {
    return VERTICAL_OVERFLOWS;
}

// Reached through "transition" in SelectableFields, so Button and Toggle accept the same names.
constexpr EnumMember<Selectable::Transition> TRANSITIONS[] = {
    {"None", Selectable::Transition::None},
    {"ColorTint", Selectable::Transition::ColorTint},
};
constexpr std::span<const EnumMember<Selectable::Transition>> EnumMembers(Selectable::Transition) {
    return TRANSITIONS;
}

constexpr EnumMember<Canvas::RenderMode> RENDER_MODES[] = {
    {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
    {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
    {"WorldSpace", Canvas::RenderMode::WorldSpace},
};
constexpr std::span<const EnumMember<Canvas::RenderMode>> EnumMembers(Canvas::RenderMode) {
    return RENDER_MODES;
}

constexpr EnumMember<CanvasScaler::ScaleMode> SCALE_MODES[] = {
    {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
    {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize},
};
constexpr std::span<const EnumMember<CanvasScaler::ScaleMode>> EnumMembers(CanvasScaler::ScaleMode) {
    return SCALE_MODES;
}

using ScreenMatchMode = CanvasScaler::ScreenMatchMode;
constexpr EnumMember<ScreenMatchMode> SCREEN_MATCH_MODES[] = {
    {"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
    {"Expand", ScreenMatchMode::Expand},
    {"Shrink", ScreenMatchMode::Shrink},
};
constexpr std::span<const EnumMember<ScreenMatchMode>> EnumMembers(ScreenMatchMode) {
    return SCREEN_MATCH_MODES;
}

using BlockingObjects = GraphicRaycaster::BlockingObjects;
// The texts follow the enumerators letter for letter, so a template writes "TwoD" or "ThreeD"; a
// spelling such as "2D" has no row.
constexpr EnumMember<BlockingObjects> BLOCKING_OBJECTS[] = {
    {"None", BlockingObjects::None},
    {"TwoD", BlockingObjects::TwoD},
    {"ThreeD", BlockingObjects::ThreeD},
    {"All", BlockingObjects::All},
};
constexpr std::span<const EnumMember<BlockingObjects>> EnumMembers(BlockingObjects) {
    return BLOCKING_OBJECTS;
}

using AspectMode = AspectRatioFitter::AspectMode;
constexpr EnumMember<AspectMode> ASPECT_MODES[] = {
    {"None", AspectMode::None},
    {"WidthControlsHeight", AspectMode::WidthControlsHeight},
    {"HeightControlsWidth", AspectMode::HeightControlsWidth},
    {"FitInParent", AspectMode::FitInParent},
    {"EnvelopeParent", AspectMode::EnvelopeParent},
};
constexpr std::span<const EnumMember<AspectMode>> EnumMembers(AspectMode) { return ASPECT_MODES; }

namespace detail {
namespace {

// Inherited by Image, Text and ScratchSurface, so a field added here appears on all three. The
// color goes through its setter, so whatever SetColor does besides storing still happens, while
// raycastTarget is stored straight into the member.
const FieldSet<Graphic>& GraphicFields() {
    static const auto fields = FieldSet<Graphic>()
                                   .Add("color", &Graphic::GetColor, &Graphic::SetColor)
                                   .Add("raycastTarget", &Graphic::raycastTarget);
    return fields;
}

// Inherited by Button and Toggle, which add their own fields and events on top. "colors" is a
// nested record, described by its RecordFields above.
const FieldSet<Selectable>& SelectableFields() {
    static const auto fields =
        FieldSet<Selectable>()
            .Add("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
            .Add("transition", &Selectable::transition)
            .Add("colors", &Selectable::colors)
            .Add("targetGraphic", &Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic);
    return fields;
}

// Shared by the horizontal and vertical groups, which register nothing of their own. All seven
// fields are stored straight into members, so no setter of the group runs when a template fills
// them in.
const FieldSet<LayoutGroup>& LayoutGroupFields() {
    static const auto fields = FieldSet<LayoutGroup>()
                                   .Add("padding", &LayoutGroup::padding)
                                   .Add("spacing", &LayoutGroup::spacing)
                                   .Add("childAlignment", &LayoutGroup::childAlignment)
                                   .Add("childControlWidth", &LayoutGroup::childControlWidth)
                                   .Add("childControlHeight", &LayoutGroup::childControlHeight)
                                   .Add("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
                                   .Add("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
    return fields;
}

// The field names are part of the template format. Renaming one makes the compiler refuse
// documents that still use the old name, since an unknown field counts as a fault. No field may be
// called "type" or "enabled", which the compiler reads for itself.
void RegisterLayoutAndCanvas() {
    // Other components may have added the rectangle already (a canvas does when it wakes).
    ComponentTypes::Register<RectTransform>(
        "RectTransform",
        FieldSet<RectTransform>()
            .Add("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
            .Add("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
            .Add("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
            .Add("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
            .Add("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
            .Add("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
            .Add("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax),
        [](SceneObject& object) {
            // Returning the existing rectangle lets the template's values go onto it. A null
            // result would make Template::Instantiate log an error and drop the whole tree.
            auto* rect = object.GetComponent<RectTransform>();
            return rect ? rect : object.AddComponent<RectTransform>();
        });
    // All five fields go through setters, which run while the object is still inactive, because
    // Template::Instantiate switches the root on only after the last field.
    ComponentTypes::Register<Canvas>(
        "Canvas", FieldSet<Canvas>()
                      .Add("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
                      .Add("worldCamera", &Canvas::GetWorldCamera, &Canvas::SetWorldCamera)
                      .Add("planeDistance", &Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance)
                      .Add("overrideSorting", &Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting)
                      .Add("sortingOrder", &Canvas::GetSortingOrder, &Canvas::SetSortingOrder));
    // Range applies to the field added just before it. Here 0 to 1 bounds matchWidthOrHeight, and
    // a field inserted between the two would take the bounds over.
    ComponentTypes::Register<CanvasScaler>(
        "CanvasScaler",
        FieldSet<CanvasScaler>()
            .Add("uiScaleMode", &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode)
            .Add("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
            .Add("referenceResolution", &CanvasScaler::GetReferenceResolution,
                 &CanvasScaler::SetReferenceResolution)
            .Add("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
            .Add("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight,
                 &CanvasScaler::SetMatchWidthOrHeight)
            .Range(0, 1)
            .Add("defaultSpriteDpi", &CanvasScaler::GetDefaultSpriteDpi, &CanvasScaler::SetDefaultSpriteDpi));
    ComponentTypes::Register<GraphicRaycaster>(
        "GraphicRaycaster", FieldSet<GraphicRaycaster>()
                                .Add("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
                                .Add("blockingObjects", &GraphicRaycaster::blockingObjects));
    // Only alpha has a setter and bounds; the three flags are stored directly. Range has to stay
    // right after alpha, because it would mean nothing for a flag.
    ComponentTypes::Register<CanvasGroup>("CanvasGroup",
                                          FieldSet<CanvasGroup>()
                                              .Add("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
                                              .Range(0, 1)
                                              .Add("interactable", &CanvasGroup::interactable)
                                              .Add("blocksRaycasts", &CanvasGroup::blocksRaycasts)
                                              .Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups));
    // Registered without fields, so apart from "type" and "enabled" any member written for it is
    // an unknown field and gets the template refused.
    ComponentTypes::Register<RectMask2D>("RectMask2D");
    ComponentTypes::Register<EventSystem>(
        "EventSystem", FieldSet<EventSystem>().Add("pixelDragThreshold", &EventSystem::pixelDragThreshold));
    ComponentTypes::Register<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", FieldSet<HorizontalLayoutGroup>().Inherit(LayoutGroupFields()));
    ComponentTypes::Register<VerticalLayoutGroup>(
        "VerticalLayoutGroup", FieldSet<VerticalLayoutGroup>().Inherit(LayoutGroupFields()));
    ComponentTypes::Register<LayoutElement>(
        "LayoutElement",
        FieldSet<LayoutElement>()
            .Add("minWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth)
            .Add("minHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight)
            .Add("preferredWidth", &LayoutElement::GetPreferredWidth, &LayoutElement::SetPreferredWidth)
            .Add("preferredHeight", &LayoutElement::GetPreferredHeight, &LayoutElement::SetPreferredHeight)
            .Add("flexibleWidth", &LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth)
            .Add("flexibleHeight", &LayoutElement::GetFlexibleHeight, &LayoutElement::SetFlexibleHeight)
            .Add("ignoreLayout", &LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout));
    // The lower bound of 0.001 puts zero and negative ratios out of range. The upper one mirrors
    // it, since 1 / 1000 is 0.001, so a ratio and its inverse are either both in range or both
    // out.
    ComponentTypes::Register<AspectRatioFitter>(
        "AspectRatioFitter",
        FieldSet<AspectRatioFitter>()
            .Add("aspectMode", &AspectRatioFitter::GetAspectMode, &AspectRatioFitter::SetAspectMode)
            .Add("aspectRatio", &AspectRatioFitter::GetAspectRatio, &AspectRatioFitter::SetAspectRatio)
            .Range(0.001, 1000));
}

// Fields given with Add name a getter or a member to read from as well as a way to write; those
// given with Setter can only be written. The second form is used here for a one-off action, for
// event handlers and for the scratch materials.
void RegisterGraphicsAndControls() {
    // "imageType" because "type" names the component in a template. "nativeSize": true sizes the
    // rectangle to the sprite once the fields before it are set.
    ComponentTypes::Register<Image>(
        "Image", FieldSet<Image>()
                     .Inherit(GraphicFields())
                     .Add("sprite", &Image::GetSprite, &Image::SetSprite)
                     .Add("imageType", &Image::GetType, &Image::SetType)
                     .Add("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
                     .Add("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
                     .Range(0, 3)
                     .Add("fillClockwise", &Image::GetFillClockwise, &Image::SetFillClockwise)
                     .Add("fillAmount", &Image::GetFillAmount, &Image::SetFillAmount)
                     .Range(0, 1)
                     .Add("preserveAspect", &Image::GetPreserveAspect, &Image::SetPreserveAspect)
                     .Setter<bool>("nativeSize", [](Image& image, bool native) {
                         // False does nothing: it does not undo a size that was set earlier. A new
                         // field that affects the sprite belongs above this one.
                         if (native) image.SetNativeSize();
                     }));
    ComponentTypes::Register<Text>(
        "Text", FieldSet<Text>()
                    .Inherit(GraphicFields())
                    .Add("text", &Text::GetText, &Text::SetText)
                    .Add("fontSize", &Text::GetFontSize, &Text::SetFontSize)
                    .Add("alignment", &Text::GetAlignment, &Text::SetAlignment)
                    .Add("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
                    .Add("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
                    .Add("bestFit", &Text::GetBestFit, &Text::SetBestFit)
                    .Add("minFontSize", &Text::GetMinFontSize, &Text::SetMinFontSize));
    ComponentTypes::Register<Button>(
        "Button", FieldSet<Button>()
                      .Inherit(SelectableFields())
                      .Setter<TemplateAction>("onClick", [](Button& button, TemplateAction action) {
                          // An action that tests false adds no listener. The parameter belongs to
                          // this lambda, so it can be moved into the event.
                          if (action) button.onClick.Add(std::move(action), &button);
                      }));
    ComponentTypes::Register<ToggleGroup>(
        "ToggleGroup", FieldSet<ToggleGroup>().Add("allowSwitchOff", &ToggleGroup::allowSwitchOff));
    // A template sets the state without telling listeners; its own handlers hear later changes.
    ComponentTypes::Register<Toggle>(
        "Toggle",
        FieldSet<Toggle>()
            .Inherit(SelectableFields())
            .Add("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic)
            .Add("group", &Toggle::GetGroup, &Toggle::SetGroup)
            .Add("isOn", &Toggle::GetIsOn, &Toggle::SetIsOnWithoutNotify)
            .Setter<TemplateAction>("onValueChanged", [](Toggle& toggle, const TemplateAction& action) {
                // The event passes the new state, but a template action takes no arguments, so a
                // small wrapper drops it. It captures a copy because the action arrives by
                // reference and the listener stays on after this call.
                if (action) toggle.onValueChanged.Add([action](bool) { action(); }, &toggle);
            }));
    // The surface builds its mask when it wakes, after its fields are set.
    ComponentTypes::Register<ScratchSurface>(
        "ScratchSurface",
        FieldSet<ScratchSurface>()
            .Inherit(GraphicFields())
            .Add("camera", &ScratchSurface::camera)
            .Add("coverTransform", &ScratchSurface::GetCoverTransform, &ScratchSurface::SetCoverTransform)
            .Setter<Material>("coverMaterial",
                              [](ScratchSurface& surface, Material material) {
                                  // The material arrives by value and is moved in whole, so it
                                  // replaces the previous one; nothing is merged with what the
                                  // surface had. The two setters below work the same way.
                                  surface.coverMaterial = std::move(material);
                              })
            .Setter<Material>("eraserMaterial",
                              [](ScratchSurface& surface, Material material) {
                                  surface.eraserMaterial = std::move(material);
                              })
            .Setter<Material>("progressMaterial",
                              [](ScratchSurface& surface, Material material) {
                                  surface.progressMaterial = std::move(material);
                              })
            .Add("brushScale", &ScratchSurface::brushScale)
            .Add("mode", &ScratchSurface::mode)
            .Add("maskResolution", &ScratchSurface::maskResolution)
            .Range(0.001, 64)
            .Add("inputEnabled", &ScratchSurface::InputEnabled, &ScratchSurface::SetInputEnabled));
    // The lower bound of 0.001 puts a finishRate of zero out of range. "surface" is added after
    // Range and so is not affected by it.
    ComponentTypes::Register<ScratchProgress>("ScratchProgress",
                                              FieldSet<ScratchProgress>()
                                                  .Add("finishRate", &ScratchProgress::finishRate)
                                                  .Range(0.001, 1)
                                                  .Add("surface", &ScratchProgress::surface));
}

}  // namespace

// A template refused because it was loaded before this call is not kept in the cache, so loading
// it again afterwards finds the types.
void RegisterUiComponents() {
    RegisterLayoutAndCanvas();
    RegisterGraphicsAndControls();
}

}  // namespace detail
}  // namespace engine
