#pragma once
#include <span>

#include "Colors.h"
#include "KeyPair.h"
#include "Strings.h"

// Fill a cleared pair table from list lines, line i into entry i; lines past
// the table's end are ignored.

// "beg;end;colour": a line without ";" or starting with one leaves its entry empty.
void compileBegEndList(const TStrings& Lines, TColor DefKeyColor, std::span<TKeyPair> Table);
// "key;colour", or ";;colour" for the key ";".
void compileLineEndList(const TStrings& Lines, TColor DefKeyColor, std::span<TKeyPair> Table);
