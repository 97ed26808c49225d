/*
 * Keeps a chosen index within the options, shows its text in the caption, and builds the open list
 * from ordinary scene objects. Show creates a full-canvas blocker and a panel of items under the
 * root canvas; each carries a DropdownItem that reports its click to Choose. Choose sets the value
 * and then calls Hide, which destroys both objects. The list reference doubles as the open state,
 * so Show and Hide must keep it accurate.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(ComponentType<Dropdown>& type)
{
    type.Inherit<Selectable>();
    type.Field("options", &Dropdown::options).Field("value", &Dropdown::value);
    type.Field("captionText", &Dropdown::captionText).Field("itemHeight", &Dropdown::itemHeight);
    type.Field("listColor", &Dropdown::listColor).Field("itemTextColor", &Dropdown::itemTextColor);
    type.Field("chosenItemColor", &Dropdown::chosenItemColor);
    type.Field("listBorder", &Dropdown::listBorder).Field("listBorderColor", &Dropdown::listBorderColor);
    type.Method("SetValue", &Dropdown::SetValue).Method("Show", &Dropdown::Show).Method("Hide", &Dropdown::Hide);
}

void Dropdown::Start()
{
    // Scene data may hold an index outside the options; it is corrected here without raising
    // onValueChanged.
    value = Clamp(value);
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The list hangs under the root canvas, not under this object, so it has to be closed
    // explicitly.
    Hide();
}

int Dropdown::Clamp(int v) const
{
    // With no options the upper bound would be -1, which std::clamp does not allow below a lower
    // bound of 0.
    if (options.empty())
        return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int newValue)
{
    int v = Clamp(newValue);
    if (v == value)
        return;
    // Value and caption are both updated before the event, so a listener that reads them sees the
    // new choice.
    value = v;
    RefreshShownValue();
    onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int newValue)
{
    value = Clamp(newValue);
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    Text* caption = captionText.Get();
    if (caption == nullptr)
        return;
    // Clamped again because options and value are public and can be changed without going through
    // SetValue.
    int v = Clamp(value);
    caption->SetText(options.empty() ? std::string {} : options[static_cast<size_t>(v)]);
}

void Dropdown::OnPointerClick(const PointerEventData& event)
{
    if (event.button != 0 || !interactable || !IsActiveAndEnabled())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

std::vector<Object*> Dropdown::ItemObjects() const
{
    std::vector<Object*> items;
    if (Object* l = list.Get()) {
        for (Object* child : l->Children())
            items.push_back(child);
    }
    return items;
}

void Dropdown::Show()
{
    if (IsExpanded() || options.empty())
        return;
    UIRect& own = UIRect::Of(GetObject());
    Canvas* canvas = own.RootCanvas();
    if (canvas == nullptr)
        return;
    World& world = GetWorld();
    Object& root = canvas->GetObject();
    Vec2 ownSize = own.Size();
    // An itemHeight of 0 or less falls back to the dropdown's own height.
    float rowHeight = itemHeight > 0.0f ? itemHeight : ownSize.y;
    float fontSize = 32.0f;
    if (Text* caption = captionText.Get())
        fontSize = static_cast<float>(caption->fontSize);

    // The blocker is created before the panel, so it comes earlier in hierarchy order and the
    // options are drawn over it.
    Object& shade = world.CreateObject("Dropdown Blocker", &root);
    UIRect::Of(shade).Stretch();
    // Fully transparent, yet it still catches the clicks that land outside the list.
    shade.AddComponent<Image>().color = { 0, 0, 0, 0 };
    DropdownItem& closer = shade.AddComponent<DropdownItem>();
    closer.owner = Ref<Dropdown>(this);
    closer.index = -1;
    blocker = Ref<Object>(&shade);

    Object& panel = world.CreateObject("Dropdown List", &root);
    UIRect& panelRect = UIRect::Of(panel);
    panelRect.pivot = { 0.5f, 1.0f };
    // A frame is the panel itself showing around the options, which keep the dropdown's width.
    const float border = std::max(listBorder, 0.0f);
    // Three options of height 40 under a dropdown 300 wide, with a border of 2, make a panel of
    // 304 x 124.
    panelRect.sizeDelta = { ownSize.x + 2.0f * border, rowHeight * static_cast<float>(options.size()) + 2.0f * border };
    // Hang the list from the bottom edge of the dropdown.
    Rect2 r = own.LocalRect();
    // The panel's pivot is its top centre, so placing that point on the dropdown's bottom edge
    // makes the list extend downwards.
    panel.SetPosition(GetObject().TransformPoint({ r.Center().x, r.min.y, 0.0f }));
    panelRect.Sync();
    panel.AddComponent<Image>().color = border > 0.0f ? listBorderColor : listColor;
    list = Ref<Object>(&panel);

    for (size_t i = 0; i < options.size(); ++i) {
        Object& item = world.CreateObject("Item " + std::to_string(i) + ": " + options[i], &panel);
        UIRect& itemRect = UIRect::Of(item);
        itemRect.anchorMin = { 0.0f, 1.0f };
        itemRect.anchorMax = { 1.0f, 1.0f };
        itemRect.pivot = { 0.5f, 1.0f };
        // The anchors span the panel's width, so the x size is relative to it: 304 - 4 gives back
        // the dropdown's 300.
        itemRect.sizeDelta = { -2.0f * border, rowHeight };
        // Rows step down from the panel's top edge: with a border of 2 and rows of 40, item 0 sits
        // at -2 and item 1 at -42.
        itemRect.SetAnchoredPosition({ 0.0f, -border - rowHeight * static_cast<float>(i) });
        Image& background = item.AddComponent<Image>();
        background.color = static_cast<int>(i) == value ? chosenItemColor : listColor;
        DropdownItem& choice = item.AddComponent<DropdownItem>();
        choice.owner = Ref<Dropdown>(this);
        choice.index = static_cast<int>(i);

        Object& label = world.CreateObject("Text", &item);
        UIRect::Of(label).Stretch();
        Text& text = label.AddComponent<Text>();
        text.text = options[i];
        text.fontSize = static_cast<int>(fontSize);
        text.color = itemTextColor;
        // The label leaves pointers to the item's background, on the object that holds the
        // DropdownItem.
        text.raycastTarget = false;
    }
}

void Dropdown::Hide()
{
    World& world = GetWorld();
    if (Object* l = list.Get())
        world.Destroy(*l);
    if (Object* b = blocker.Get())
        world.Destroy(*b);
    // Clearing the references makes IsExpanded false at once, whenever the objects themselves go.
    // Calling Hide on a closed dropdown changes nothing.
    list.Reset();
    blocker.Reset();
}

void Dropdown::Choose(int index)
{
    // An index outside the options only closes the list, where SetValue would clamp it to a real
    // option. Listeners run before the list is hidden.
    if (index >= 0 && index < static_cast<int>(options.size()))
        SetValue(index);
    Hide();
}

} // namespace engine
