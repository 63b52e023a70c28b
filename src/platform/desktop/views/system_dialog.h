#pragma once

#include <string>
#include <vector>

#include "platform/desktop/views/system_sheet.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

// A card with a title, a message and a button for each answer. Any answer closes it.
class SystemDialog : public SystemSheet {
public:
    static void Describe(engine::Fields<SystemDialog>& fields);

    void SetTexts(const std::string& title, const std::string& message);

    engine::Event<int> OnAnswered;  // the index of the button

private:
    void OnCreate() override;
    void OnBack() override;
    void Answer(int index);

    engine::Ref<engine::Text> dialogTitle;
    engine::Ref<engine::Text> dialogMessage;
    std::vector<engine::Ref<engine::Button>> answers;
    int backAnswer = -1;  // what the back key stands for; -1: the player has to choose
};

}  // namespace platform
