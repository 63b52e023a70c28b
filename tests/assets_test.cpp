#include "engine/scene/assets.h"

#include "support/engine_test.h"

namespace {

using namespace engine;

TEST(Assets, EveryFileLoads) {
    const support::ErrorWatch errors;
    const Engine runtime;
    for (const std::string& name : Assets::List("")) {
        const bool isLevelTable = name.ends_with("RandomLevels");  // one object a line; checked at scene start
        if (!isLevelTable) Guarded([&] { Assets::Check(name); });
    }
}

}  // namespace
