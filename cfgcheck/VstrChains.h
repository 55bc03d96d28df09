#pragma once
// vstr runs a variable's value as commands: a vstr of a variable the config
// never sets (a note: it may come from elsewhere), and chains of vstr that
// come back to where they started and would run forever.
#include "CheckScope.h"

void checkVstrChains(const CheckScope& scope);
