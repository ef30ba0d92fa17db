#include "tests/support/EngineTest.h"

using AllContent = EngineTest;

// Whatever is wrong with a file is logged as an error, which fails the test.
TEST_F(AllContent, Loads) {
    for (const std::string& path : engine::Resources::List()) engine::Resources::LoadAny(path);
}
