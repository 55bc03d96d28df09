#pragma once
// An installed program's files in the user's folders, made ready before the
// main window loads the base. A portable program has nothing to prepare.
struct DataFiles;

// A user's base found cut short is reported, and restored from the shipped
// one when the user agrees (the damaged file is kept beside it). Throws
// FileError when the user's copy of the base cannot be made, also when the
// system names no folder for it.
void prepareUserData(const DataFiles& files);
