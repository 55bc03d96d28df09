#pragma once
// A scratch folder that the program takes as its own directory while it lives.
#include "ScratchDir.h"

class ProgramDirFixture : public ScratchDir {
public:
    ProgramDirFixture();
    ~ProgramDirFixture();
};
