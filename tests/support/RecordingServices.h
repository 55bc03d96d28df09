#pragma once
// Stands in for the user's ears and eyes: records beeps, messages and error
// boxes instead of blocking on modal dialogs. Installed for its lifetime.
#include <deque>
#include <string>
#include <vector>

#include "Services.h"

class RecordingServices : public PlatformServices {
public:
    RecordingServices();
    ~RecordingServices() override;

    void beep() override { ++beeps; }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    // Answered from the queue; an empty one answers as the program did before
    // it asked: the changes go, the file is replaced.
    SaveChoice askSaveChanges(const std::string& question) override;
    bool confirm(const std::string& question) override;

    int beeps = 0;
    std::vector<std::string> messages;  // Windows-1251 bytes
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::deque<SaveChoice> saveAnswers;
    std::deque<bool> confirmAnswers;

private:
    PlatformServices* previous_;
};
