/*
 * Has a Studio draw what the arguments ask for and saves it; std::invalid_argument is caught
 * first, since only a mistake in the arguments calls for the usage text.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "tools/viewer/Studio.h"

int main(int count, char** arguments) {
    try {
        const Options options = Options::Parse({arguments + 1, arguments + count});
        if (Studio(options).Shoot().SavePng(options.out)) return EXIT_SUCCESS;
        fmt::print(stderr, "viewer: cannot write {}\n", options.out);
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "viewer: {}\n{}", error.what(), Options::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "viewer: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
