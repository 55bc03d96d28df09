#pragma once
// The config's own commands in their order: a value set again before anything
// read it, a key bound again, and the variables the config leaves at another
// value than the base's default. Binds and scripts run later, so only the
// commands of the config itself count.
#include <vector>

#include "CheckScope.h"
#include "Finding.h"

std::vector<ChangedValue> checkSequence(const CheckScope& scope);
