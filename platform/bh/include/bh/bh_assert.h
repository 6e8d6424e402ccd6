#pragma once

/// Reports a broken invariant on stderr ("bhAssert failed: <expression>", then function, file and line) and
/// aborts the program. Not for errors in input data: those are refused with a false or null result.
[[noreturn]] void bhAssertFailed(const char* expression, const char* function, const char* file, int line);

/// Ends the program through bhAssertFailed when the expression is false. Always active (independent of
/// NDEBUG). Variadic so that an expression with top-level commas (template arguments) needs no extra
/// parentheses.
#define bhAssert(...)                                                                                        \
    ((__VA_ARGS__) ? static_cast<void>(0)                                                                    \
                   : bhAssertFailed(#__VA_ARGS__, __PRETTY_FUNCTION__, __FILE__, __LINE__))
