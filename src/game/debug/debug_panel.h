#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/debug/debug_option.h"
#include "game/ui/framework/android_back_coordinator.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

// Brings the debug panel and the tuning tools into the scene, in developer mode and only then.
class DeveloperTools : public Component {
public:
    static void Describe(Fields<DeveloperTools>& fields);

private:
    void OnFirstFrame() override;

    Template toolsTemplate;
};

// Lists the registered options by category. F1 opens and closes it.
class DebugPanel : public Component, public IAndroidBackHandler {
public:
    static void Describe(Fields<DebugPanel>& fields);
    void Construct(DebugOptionRegistry& registry) { _registry = &registry; }

    void Show();
    void Hide() { rootView->SetActive(false); }

    bool IsAndroidBackHandlerActive() const override { return rootView->IsActiveSelf(); }
    int AndroidBackPriority() const override;
    bool HandleAndroidBack() override;

private:
    void OnCreate() override { AndroidBackCoordinator::RegisterAndroidBackHandler(this); }
    void OnFrame() override;
    void AddRows();

    Ref<SceneObject> rootView;
    Ref<SceneObject> rows;
    Template headingTemplate;
    std::map<DebugOption::EKind, Template> rowTemplates;

    DebugOptionRegistry* _registry = nullptr;
};

// Shows one option and works it. A template fills the fields that its kind of option needs.
class DebugOptionRow : public Component {
public:
    static void Describe(Fields<DebugOptionRow>& fields);

    // The control takes the option's name.
    void Bind(const DebugOption& option);

private:
    void OnFrame() override;
    void OnDisable() override;
    void ShowValue();

    Ref<Text> label;
    Ref<Text> value;
    Ref<InputField> field;
    Ref<Button> button;  // presses, flips or steps on
    Ref<Button> previousButton;

    const DebugOption* _option = nullptr;
    std::string _shownText;
};

// A button that switches an object on and off.
class DebugSwitch : public Component {
public:
    static void Describe(Fields<DebugSwitch>& fields);
    void Toggle() { target->SetActive(!target->IsActiveSelf()); }

private:
    Ref<SceneObject> target;
};

}  // namespace game
