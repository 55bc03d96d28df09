#pragma once
// One running copy per user's files: a later start hands its request (a
// config to open, or nothing: just come forward) to the copy that runs, over
// a local socket only the user may reach. A copy that does not answer in
// time, or a socket left by one that was killed, lets the new start go on.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <chrono>
#include <filesystem>
#include <functional>

class QLocalSocket;

class SingleInstance : public QObject {
public:
    // The name belongs to one user and one set of user files (the settings).
    static QString nameFor(const std::filesystem::path& userFiles);

    // A later start: true when the running copy took the request in time.
    static bool handOver(const QString& name, const QString& request,
                         std::chrono::milliseconds timeout = std::chrono::seconds(1));

    explicit SingleInstance(QObject* parent = nullptr);
    // The first copy: takes requests from now on. False when another copy
    // holds the name and answers (the two then run side by side).
    bool listen(const QString& name);

    // Runs after the request was answered, so the later start ends at once.
    std::function<void(const QString& request)> OnRequest;

private:
    void answer(QLocalSocket& socket);

    QLocalServer server_;
};
