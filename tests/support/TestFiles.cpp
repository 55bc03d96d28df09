#include "TestFiles.h"

#include "Application.h"

ProgramDirFixture::ProgramDirFixture() { setProgramDir(path("")); }

ProgramDirFixture::~ProgramDirFixture() { setProgramDir(""); }
