/*
 * Takes a nickname from the player, checks it against word lists and, if it is accepted, stores it
 * and prepares the endless mode. The OK button and the input field's submit both lead to
 * OnOkBtnClicked, which either opens the refusal popup or saves, prepares the scene and hides. The
 * word lists are loaded once, on creation, into a filter that belongs to the popup.
 */
#include "engine/scene/registry.h"
#include "engine/ui/input_field.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/popups/dismissible_popup.h"
#include "game/ui/popups/profanity_filter.h"

namespace game {

// Asks for the name under which the player appears on the leaderboard.
class NicknamePopUp : public DismissiblePopup {
public:
    static void Describe(Fields<NicknamePopUp>& fields);
    void Construct(GameManager& gameManager, IGameDataService& gameData);

private:
    void OnCreate() override;
    void UpdateOkButton() { okBtn->SetInteractable(!nicknameInputField->GetText().empty()); }
    void OnOkBtnClicked();

    // The default, which Describe exposes under this name; OnCreate hands it to the input field,
    // so a later change has no effect there.
    int nicknameCharactersLimit = 10;
    Ref<Button> okBtn;
    Ref<Button> cancelBtn;
    Ref<InputField> nicknameInputField;
    std::vector<std::string> _profanityFileName;

    ProfanityFilter _filter;
    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
};

// Says that the nickname was refused; the question stays open below it.
class ProfanityNicknamePopUp : public DismissiblePopup {
public:
    static void Describe(Fields<ProfanityNicknamePopUp>& fields);

private:
    void OnCreate() override;

    Ref<Button> okBtn;
};

static const Registered<NicknamePopUp, ProfanityNicknamePopUp> registered;

void NicknamePopUp::Describe(Fields<NicknamePopUp>& fields) {
    fields.Base<BasePopup>()
        .Add("nicknameCharactersLimit", &NicknamePopUp::nicknameCharactersLimit)
        .Add("okBtn", &NicknamePopUp::okBtn)
        .Add("cancelBtn", &NicknamePopUp::cancelBtn)
        .Add("nicknameInputField", &NicknamePopUp::nicknameInputField)
        .Add("_profanityFileName", &NicknamePopUp::_profanityFileName);
}

void NicknamePopUp::Construct(GameManager& gameManager, IGameDataService& gameData) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
}

void NicknamePopUp::OnCreate() {
    BasePopup::OnCreate();
    okBtn->OnClick.Subscribe(this, &NicknamePopUp::OnOkBtnClicked);
    cancelBtn->OnClick.Subscribe(this, &BasePopup::Hide);
    nicknameInputField->SetCharacterLimit(nicknameCharactersLimit);
    nicknameInputField->OnValueChanged.Subscribe(this, &NicknamePopUp::UpdateOkButton);
    nicknameInputField->OnSubmit.Subscribe(this, &NicknamePopUp::OnOkBtnClicked);
    // The field reports only changes, so the button's first state has to be set by hand.
    UpdateOkButton();
    // The lists add up in one set, so a word found in two of them does no harm.
    for (const std::string& name : _profanityFileName) _filter.LoadProfanityList(name);
}

void NicknamePopUp::OnOkBtnClicked() {
    const std::string& nickname = nicknameInputField->GetText();
    // The disabled button does not cover this case, because submitting from the field comes here
    // as well.
    if (nickname.empty()) return;
    // Despite its name the check returns true for an acceptable nickname, so the negation means
    // refused.
    if (!_filter.CheckForProfanity(nickname)) {
        UIManager::ShowPopup(EPopupType::ProfanityNicknamePopup);
        // Leaves without Hide, so the typed text is still there to be corrected.
        return;
    }
    // Stored before the scene is prepared, so that the preparation can already find the new name.
    _gameDataService->LeaderboardService().SetPlayerNickname(nickname);
    _gameManager->PrepareSceneForEndless();
    Hide();
}

void ProfanityNicknamePopUp::Describe(Fields<ProfanityNicknamePopUp>& fields) {
    fields.Base<BasePopup>().Add("okBtn", &ProfanityNicknamePopUp::okBtn);
}

void ProfanityNicknamePopUp::OnCreate() {
    BasePopup::OnCreate();
    okBtn->OnClick.Subscribe(this, &BasePopup::Hide);
}

}  // namespace game
