// Shared variables set for the length of a scope in tests, the old value put back at
// its end.
#pragma once

#include "core/NumberText.h"

#include <string>
#include <utility>

namespace TestSupport {

template <class T>
class ValueGuard {
public:
    ValueGuard(T &variable, T value) : variable_(variable), old_(variable)
    {
        variable_ = std::move(value);
    }
    ~ValueGuard() { variable_ = old_; }
    ValueGuard(const ValueGuard &) = delete;
    ValueGuard &operator=(const ValueGuard &) = delete;

private:
    T &variable_;
    T old_;
};

// The decimal separator of the locale, as a test chooses it.
struct SepGuard : ValueGuard<std::string> {
    explicit SepGuard(const std::string &separator) : ValueGuard(Mod_Vorlix::Decimal_Sep, separator) {}
};

} // namespace TestSupport
