#pragma once

#include "consent/steps/base_step.h"

namespace consent {

// Has the player accept the terms, once for each version of them.
class GdprStep : public BaseStep {
public:
    using BaseStep::BaseStep;
    engine::Task DoStep() override;
};

}  // namespace consent
