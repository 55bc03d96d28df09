/*
 * Replaces the installed dialog services with scripted ones and puts back the previous ones on
 * destruction. Each call logs its inputs into the matching record vectors and then takes the front
 * of the matching answer queue. openFile and saveFile share the paths queue and the titles and
 * pathStarts records, so answers and records follow the order of calls across both. Only saveFile
 * records its filter.
 */
#pragma once
// Answers the common dialogs as a user would, from a queue of answers set by
// the test, and remembers what each dialog was opened with. Installed for its
// lifetime. An empty queue answers like Cancel.
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Dialogs.h"

class ScriptedDialogs : public DialogServices {
public:
    ScriptedDialogs() : previous_(setDialogs(this)) {}
    ~ScriptedDialogs() override { setDialogs(previous_); }

    // The filter argument of openFile is not recorded, so filters holds one item per saveFile call
    // only.
    std::optional<std::filesystem::path> openFile(QWidget*, const std::string& title, const std::string&,
                                                  const std::filesystem::path& startAt) override {
        titles.push_back(title);
        pathStarts.push_back(startAt);
        return next(paths);
    }
    std::optional<std::filesystem::path> saveFile(QWidget*, const std::string& title, const std::string& filter,
                                                  const std::filesystem::path& startAt) override {
        titles.push_back(title);
        filters.push_back(filter);
        pathStarts.push_back(startAt);
        return next(paths);
    }
    std::optional<TColor> chooseColor(QWidget*, TColor initial) override {
        colorStarts.push_back(initial);
        return next(colorAnswers);
    }
    std::optional<FontChoice> chooseFont(QWidget*, const FontChoice& initial) override {
        fontStarts.push_back(initial);
        return next(fontAnswers);
    }

    // A queued nullopt answers Cancel at that point, while the answers after it stay queued.
    std::deque<std::optional<std::filesystem::path>> paths;
    std::deque<std::optional<TColor>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;

    std::vector<std::string> titles, filters;
    std::vector<std::filesystem::path> pathStarts;
    std::vector<TColor> colorStarts;
    std::vector<FontChoice> fontStarts;

private:
    template <class T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers) {
        // An empty queue and a queued nullopt both give nullopt.
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    DialogServices* previous_;
};
