#pragma once

namespace engine {

// Where a call was made, captured by a default argument `CallSite at = CallSite::Here()` at the
// caller. It does what std::source_location does, which clang 14 (our clang-tidy) cannot compile
// with the standard library of g++ 12.
struct CallSite {
    const char* file = "";
    int line = 0;
    const char* function = "";

    static constexpr CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                   const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }
};

}  // namespace engine
