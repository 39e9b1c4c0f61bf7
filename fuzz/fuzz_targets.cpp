// The program behind every decoder's fuzz target (fuzz/CMakeLists.txt): libFuzzer's entry points
// hand over to the target named by the program's name, fuzz_<target> (the build's link to this
// program). Each target's file is compiled with its own entry points renamed to
// orvo_fuzz_<target>_initialise and orvo_fuzz_<target>_input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define ORVO_FUZZ_TARGET(name)                                         \
    extern "C" int orvo_fuzz_##name##_initialise(int*, char***);       \
    extern "C" int orvo_fuzz_##name##_input(const uint8_t*, size_t);
#include "fuzz_target_list.h"
#undef ORVO_FUZZ_TARGET

namespace {

struct Target {
    const char* name;
    int (*initialise)(int*, char***);
    int (*input)(const uint8_t*, size_t);
};

#define ORVO_FUZZ_TARGET(name) {"fuzz_" #name, orvo_fuzz_##name##_initialise, orvo_fuzz_##name##_input},
constexpr Target kTargets[] = {
#include "fuzz_target_list.h"
};
#undef ORVO_FUZZ_TARGET

const Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* path = (*argv)[0];
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    for (const Target& target : kTargets) {
        if (std::strcmp(target.name, name) == 0) {
            chosen = &target;
            return target.initialise(argc, argv);
        }
    }
    std::fprintf(stderr, "%s: run this program by a target's name (the link fuzz_<target> beside it):\n", name);
    for (const Target& target : kTargets) std::fprintf(stderr, "  %s\n", target.name);
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return chosen->input(data, size);
}
