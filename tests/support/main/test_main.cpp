// The main() of a folder's test program: runs the test its name (a link to the program) or its first
// argument names, alone in this process (fakes/test_main.h).
#include "test_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace orvo::test {

namespace {

std::map<std::string, TestMain>& registry()
{
    static std::map<std::string, TestMain> tests;
    return tests;
}

std::string baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    std::string name = slash ? slash + 1 : path;
    if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

bool registerTestMain(const char* sourceFile, TestMain main)
{
    const std::string name = baseName(sourceFile);
    if (!registry().emplace(name, main).second) {
        std::fprintf(stderr, "two tests named %s in one program\n", name.c_str());
        std::abort();
    }
    return true;
}

}  // namespace orvo::test

int main(int argc, char** argv)
{
    const auto& tests = orvo::test::registry();
    // Called through a test's link: argv[0] names the test (and, as in a program of its own, the
    // application). Called by the program's own name: the first argument names it and takes argv[0]'s place.
    auto test = tests.find(orvo::test::baseName(argv[0]));
    if (test == tests.end() && argc > 1) {
        test = tests.find(argv[1]);
        if (test != tests.end()) {
            --argc;
            ++argv;
        }
    }
    if (test == tests.end()) {
        std::fprintf(stderr, "usage: %s <test> [QtTest arguments]\ntests:\n", argv[0]);
        for (const auto& [name, _] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    return test->second(argc, argv);
}
