#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace consent {

// The logos over the terms: none, the company's alone, or the company's beside a top image.
class HeaderBlockController : public engine::Component {
public:
    static void Describe(engine::Fields<HeaderBlockController>& fields);
    void Setup(const engine::Sprite& companyLogo, const engine::Sprite& topImage);

private:
    engine::Ref<engine::SceneObject> _headerContainer;
    engine::Ref<engine::Image> _bigLogoImage;
    engine::Ref<engine::Image> _smallLogoImage;
    engine::Ref<engine::Image> _topImage;
};

// The Hindi body. The legacy font has no Latin letters, so the company's name is a label of its own.
class HindiBlockController : public engine::Component {
public:
    static void Describe(engine::Fields<HindiBlockController>& fields);
    void SetCompanyName(const std::string& name);

private:
    engine::Ref<engine::SceneObject> shortCompanyNameBlock;
    engine::Ref<engine::SceneObject> longCompanyNameBlock;
    engine::Ref<engine::Text> shortCompanyNameTextView;
    engine::Ref<engine::Text> longCompanyNameTextView;
};

// Puts a template's Hindi text into the legacy font's encoding.
class hindiGlyph : public engine::Component {
public:
    static void Describe(engine::Fields<hindiGlyph>& fields);

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Text> hindiText;
};

}  // namespace consent
