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
    // Only for the answers that name their label.
    void SetAnswerLabels(const std::vector<std::string>& labels);
    // For a message whose lines come already broken and in the order in which they are seen.
    void SetRightToLeft();

    engine::Event<int> OnAnswered;  // the index of the button

private:
    void OnCreate() override;
    void OnBack() override;
    void Answer(int index);

    engine::Ref<engine::Text> dialogTitle;
    engine::Ref<engine::Text> dialogMessage;
    std::vector<engine::Ref<engine::Button>> answers;
    std::vector<engine::Ref<engine::Text>> answerLabels;
    int backAnswer = -1;  // what the back key stands for; -1: the player has to choose
};

}  // namespace platform
