/*
 * Installs itself as the platform services on construction and puts the previous ones back on
 * destruction, so instances nest in order of creation. Every question is recorded before it is
 * answered.
 */
#include "RecordingServices.h"

RecordingServices::RecordingServices() : previous_(setServices(this)) {}

RecordingServices::~RecordingServices() { setServices(previous_); }

SaveChoice RecordingServices::askSaveChanges(const std::string& question) {
    questions.push_back(question);
    // Each queued answer is used once, front first.
    if (saveAnswers.empty()) return SaveChoice::Discard;
    const SaveChoice answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

bool RecordingServices::confirm(const std::string& question) {
    questions.push_back(question);
    if (confirmAnswers.empty()) return true;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}
