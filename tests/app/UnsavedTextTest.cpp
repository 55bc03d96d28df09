// The player's unsaved text is asked about before anything replaces it or
// the program ends: every way out, every answer, on the real windows.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <functional>
#include <thread>

#include "DataFiles.h"
#include "EditQueries.h"
#include "GlavFixture.h"
#include "QtPath.h"
#include "ScriptedDialogs.h"
#include "SingleInstance.h"
#include "Startup.h"
#include "frmCfgView.h"
#include "widget/ColorMemo.h"

namespace {

const std::string kSaved = "seta cg_fov 90\r\n";
const std::string kEdited = "seta cg_fov 90\r\nseta name me\r\n";
const std::string kOther = "bind x y\r\n";

// True when the action ended the program's message loop.
bool endsTheProgram(const std::function<void()>& action) {
    // If the action has not ended the loop within 300 ms, this timer ends it with code 1. So exec
    // returning 0 means the action itself made the program quit.
    QTimer notEnded;
    notEnded.setSingleShot(true);
    QObject::connect(&notEnded, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    // The action runs from inside the loop, because exit only takes effect while exec runs. The
    // timeout starts just before the action.
    QTimer::singleShot(0, [&] {
        notEnded.start(300);
        action();
    });
    return QCoreApplication::exec() == 0;
}

// A later start of the program handing a config over, as a second process
// does, from a thread of its own so that this one can answer.
bool handedOver(const std::filesystem::path& config) {
    const QString name = SingleInstance::nameFor(dataFiles().settings);
    // A value of -1 means the other thread has not finished. 1 or 0 is the hand-over result.
    std::atomic<int> taken = -1;
    // The hand-over runs on another thread because it waits for the running copy's reply. That
    // reply comes from this thread's event loop, which qWaitFor keeps turning.
    std::thread later([&] { taken = SingleInstance::handOver(name, pathToQString(config)) ? 1 : 0; });
    QTest::qWaitFor([&] { return taken != -1; }, 5000);
    later.join();
    QTest::qWait(20);  // the request is opened once it was answered
    return taken == 1;
}

// The program started with a.cfg, the way "Open with" starts it.
struct UnsavedText {
    // Each instance is a freshly started program with a.cfg open in the editor. b.cfg is the file
    // the other ways out open.
    UnsavedText() {
        dir.write("base.tnw", w1251(kGlavBase));
        dir.write("a.cfg", kSaved);
        dir.write("b.cfg", kOther);
        windows = startProgram({"tarnwell", QString::fromStdString(dir.path("a.cfg"))});
    }
    TfrmCfgView& editor() { return windows->frmCfgView(); }
    std::string memoText() { return edit::text(editor().memoView()); }
    void typeALine() {
        // Moves the caret to the end, so the typed line follows the saved text and the memo
        // becomes kEdited.
        edit::setSelection(editor().memoView(), edit::textLength(editor().memoView()), 0);
        QTest::keyClicks(&editor().memoView(), "seta name me");
        QTest::keyClick(&editor().memoView(), Qt::Key_Return);
    }
    void click(QWidget* window, const char* button) {
        QTest::mouseClick(window->findChild<QAbstractButton*>(button), Qt::LeftButton);
    }

    ProgramDirFixture dir;
    RecordingServices services;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppWindows> windows;
};

// Each way the text could go: whether it went on, and the memo's text then
// (none: the program ended, the memo does not matter).
struct WayOut {
    const char* name;
    std::function<bool(UnsavedText&)> go;
    std::function<std::optional<std::string>(UnsavedText&)> memoAfter;
};

std::string fileText(UnsavedText& t) { return t.dir.read("a.cfg"); }

// Each go performs one way out and reports whether it went through, judged by what visibly
// changed: the loop ending, the editor hidden, the memo empty or showing b.cfg, or sessionEnding
// returning true.
const WayOut kWaysOut[] = {
    {"Выход", [](UnsavedText& t) { return endsTheProgram([&] { t.click(&t.windows->frmGlav(), "btExit"); }); },
     [](UnsavedText&) { return std::nullopt; }},
    {"closing the editor",
     [](UnsavedText& t) {
         t.editor().close();
         return !t.editor().isVisible();
     },
     [](UnsavedText& t) { return fileText(t); }},
    {"Новый",
     [](UnsavedText& t) {
         t.click(&t.editor(), "btNew");
         return t.memoText().empty();
     },
     [](UnsavedText&) { return ""; }},
    {"Открыть",
     [](UnsavedText& t) {
         // Queues the path the scripted open dialog will return.
         t.dialogs.paths.push_back(t.dir.path("b.cfg"));
         t.click(&t.editor(), "btOpen");
         return t.memoText() == kOther;
     },
     [](UnsavedText&) { return kOther; }},
    {"a later start with a config",
     [](UnsavedText& t) {
         EXPECT_TRUE(handedOver(t.dir.path("b.cfg")));
         return t.memoText() == kOther;
     },
     [](UnsavedText&) { return kOther; }},
    {"the session ending", [](UnsavedText& t) { return t.windows->sessionEnding(true); },
     [](UnsavedText& t) { return fileText(t); }},
};

// Crosses every way out with every answer. Unchanged text asks nothing and goes on. Save writes
// kEdited and goes on. Discard leaves the file as it was and goes on. Cancel stops the way out and
// keeps the edited memo.
TEST(UnsavedText, EveryWayOutAsksAndEveryAnswerDoesWhatItSays) {
    const struct {
        const char* name;
        bool changed;
        std::optional<SaveChoice> answer;
        std::string file;  // a.cfg afterwards
        bool goesOn;
    } answers[] = {
        {"unchanged", false, std::nullopt, kSaved, true},
        {"Сохранить", true, SaveChoice::Save, kEdited, true},
        {"Не сохранять", true, SaveChoice::Discard, kSaved, true},
        {"Отмена", true, SaveChoice::Cancel, kSaved, false},
    };
    for (const WayOut& way : kWaysOut) {
        for (const auto& a : answers) {
            const std::string shown = std::string(way.name) + ", " + a.name;
            // A fresh program for each pair, so the answers and exits of one pair cannot leak into
            // the next.
            UnsavedText t;
            ASSERT_NE(t.windows, nullptr);
            if (a.changed) t.typeALine();
            // No answer is queued for unchanged text, so a question there would find an empty
            // script.
            if (a.answer) t.services.saveAnswers = {*a.answer};

            EXPECT_EQ(way.go(t), a.goesOn) << shown;
            const std::vector<std::string> asked = a.changed
                                                       ? std::vector<std::string>{w1251("Сохранить изменения в a.cfg?")}
                                                       : std::vector<std::string>{};
            EXPECT_EQ(t.services.questions, asked) << shown;
            EXPECT_EQ(t.dir.read("a.cfg"), a.file) << shown;
            // For Exit, memoAfter returns none and the memo is not checked, since the loop has
            // already ended.
            if (!a.goesOn)
                EXPECT_EQ(t.memoText(), kEdited) << shown << ": everything as it was";
            else if (const auto memo = way.memoAfter(t))
                EXPECT_EQ(t.memoText(), *memo) << shown;
        }
    }
}

TEST(UnsavedText, TheSessionEndingWithNoLeaveToAskTouchesNothing) {
    // Sends commitDataRequest with no leave to ask. The program must neither ask nor save. The
    // test skips where no session manager object exists.
    auto* session = qApp->findChild<QSessionManager*>();
    if (!session) GTEST_SKIP() << "no session manager on this platform";
    UnsavedText t;
    t.typeALine();
    emit qApp->commitDataRequest(*session);
    EXPECT_TRUE(t.services.questions.empty());
    EXPECT_EQ(t.dir.read("a.cfg"), kSaved);
    EXPECT_EQ(t.memoText(), kEdited);
}

TEST(UnsavedText, ClosingTheMainWindowAsksAsExitDoes) {
    UnsavedText t;
    t.typeALine();
    t.services.saveAnswers = {SaveChoice::Cancel};
    // close() returns false because the Cancel answer refused the close.
    EXPECT_FALSE(t.windows->frmGlav().close());
    EXPECT_TRUE(t.windows->frmGlav().isVisible());
    EXPECT_EQ(t.services.questions.size(), 1u);
}

}  // namespace
