#pragma once
// Application-wide services of the form framework.
#include <filesystem>
#include <string>

namespace application {

void setTitle(const std::string& title);  // taskbar text and dialog captions
std::string title();
// Runs the pending events once, from inside a handler's long loop: painting,
// timers and the cursor go on, user input waits until the handler is done.
void processMessages();
// True inside processMessages: the handler that called it has not returned.
bool processingMessages();
void minimize();   // every top-level window, taskbar buttons stay
void terminate();  // end the message loop

}  // namespace application

// The running executable's folder, every character of its name kept; a
// portable program keeps its data files there (DataFiles.h).
std::filesystem::path ProgramDir();
// Tests point the program at a folder of their own; an empty path undoes it.
void setProgramDir(const std::filesystem::path& dir);
