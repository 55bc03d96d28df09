#pragma once
// The checks of one statement on its own: its name, its arguments, the key
// it binds, the variable it sets and the value it gives.
#include "CheckScope.h"

void checkStatements(const CheckScope& scope);
