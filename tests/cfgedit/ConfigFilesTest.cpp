// Where the editor's Open and Save take their bytes from and put them: the
// file a picked name leads to, whatever the name, the links and the rights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "EditQueries.h"
#include "EditorWindows.h"
#include "QtText.h"
#include "ShownTitle.h"
#include "SmallDisk.h"

namespace {

namespace fs = std::filesystem;

// Two different texts, so a test can tell whether a file was written.
const std::string kOld = "seta cg_fov 90\r\n";
const std::string kNew = "bind x \"say hi\"\r\n";
// A user id other than root's, used to own files and to drop root's rights.
constexpr uid_t kOtherUser = 65534;

// What a save must leave as it was: the mode bits, the owner, the group and the number of names
// the file has.
struct FileFacts {
    fs::perms perms;
    uid_t owner;
    gid_t group;
    std::uintmax_t links;

    static FileFacts of(const fs::path& file) {
        struct stat st {};
        // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns
        // void. stat supplies the owner and group, which std::filesystem does not report.
        EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
        return {fs::status(file).permissions(), st.st_uid, st.st_gid, fs::hard_link_count(file)};
    }
    bool operator==(const FileFacts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const FileFacts& f) {
        // The mode is printed in octal, the way chmod writes it, and the stream is put back to
        // decimal afterwards.
        return out << "mode " << std::oct << unsigned(f.perms) << std::dec << ", owner " << f.owner << ":" << f.group
                   << ", " << f.links << " names";
    }
};

// A name the user picks and what saving under it must do.
struct SaveCase {
    // The name handed to the save dialog.
    fs::path picked;
    fs::path target;              // the file the name leads to
    std::vector<fs::path> names;  // every name that must show the target's text
    std::string text = kNew;      // the editor's text
    bool refused = false;         // the old text stays and the error box says why
    bool bound = false;           // saved by a user the permission bits bind (root acts as another)
};

// Root may write anywhere, so it takes another user's rights for a while.
class BoundUser {
public:
    // Only a process with effective user id 0 switches; without root, the permission bits already
    // bind the test.
    explicit BoundUser(bool wanted) : switched_(wanted && geteuid() == 0) {
        if (switched_) {
            EXPECT_EQ(::seteuid(kOtherUser), 0);
        }
    }
    // Returns to root when the object goes out of scope, so the checks after a save run with full
    // rights.
    ~BoundUser() {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    // Copies are deleted, so the switch back to root happens only once.
    BoundUser(const BoundUser&) = delete;
    BoundUser& operator=(const BoundUser&) = delete;

private:
    bool switched_;
};

// The new text's own files, which a save puts in place or removes.
std::vector<fs::path> leftovers(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".tmp~")) found.push_back(entry.path());
    return found;
}

class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override { w.start(); }

    fs::path at(const std::string& name) const { return fs::path(w.dir.path(name)); }
    // Puts the old text in place and returns the plainest case: picked, target and the one name
    // are all the same path.
    SaveCase file(const std::string& name) {
        writeFile(at(name), kOld);
        return {at(name), at(name), {at(name)}};
    }
    // Sets the memo's text, queues the picked path for the dialog, then clicks Save.
    void save(const fs::path& picked, const std::string& text) {
        edit::setText(w.memo(), text);
        w.dialogs.paths.push_back(picked);
        w.click(w.editorChild<QToolButton>("btSave"));
    }

    EditorWindows w;
};

TEST_F(ConfigFiles, SaveWritesTheFileTheNameLeadsTo) {
    fs::create_directory(at("real"));
    // Stays empty until the full-disk case builds it, and is reset after every case.
    std::optional<SmallDisk> disk;
    const bool root = geteuid() == 0;
    // The cases are functions, so each sets up its files just before its own save, after the
    // errors have been cleared.
    const std::function<SaveCase()> cases[] = {
        [&] { return file("plain.cfg"); },
        [&] {
            SaveCase c = file("real/autoexec.cfg");
            // A relative link target resolves from the link's folder, so real/autoexec.cfg is
            // found beside the link.
            fs::create_symlink("real/autoexec.cfg", at("autoexec.cfg"));
            c.picked = at("autoexec.cfg");
            c.names.push_back(c.picked);
            return c;
        },
        [&] {
            SaveCase c = file("real/q3config.cfg");
            // Two links in a row: q3config.cfg leads to second.cfg, which leads to the real file,
            // and all three names must show the new text.
            fs::create_symlink(at("real/q3config.cfg"), at("second.cfg"));
            fs::create_symlink("second.cfg", at("q3config.cfg"));
            c.picked = at("q3config.cfg");
            c.names = {c.picked, at("second.cfg"), c.target};
            return c;
        },
        [&] {
            SaveCase c = file("one.cfg");
            // Both names share one file, so the new text must show under two.cfg as well, and the
            // link count must stay at two.
            fs::create_hard_link(c.target, at("real/two.cfg"));
            c.names.push_back(at("real/two.cfg"));
            return c;
        },
        [&] {
            SaveCase c = file("private.cfg");
            // Only the owner may read and write. When run as root, the file is given to the other
            // user, so the save writes a file that root does not own.
            fs::permissions(c.target, fs::perms::owner_read | fs::perms::owner_write);
            if (root) {
                EXPECT_EQ(::chown(c.target.c_str(), kOtherUser, kOtherUser), 0);
            }
            return c;
        },
        [&] {
            SaveCase c = file("readonly.cfg");
            // Read-only for everyone, so the save is refused and the old text stays.
            fs::permissions(c.target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            c.refused = true;
            return c;
        },
        [&] {
            // Nothing can be made beside it, so the file's own bytes are written over.
            fs::create_directory(at("locked"));
            SaveCase c = file("locked/shared.cfg");
            if (root) {
                EXPECT_EQ(::chown(c.target.c_str(), kOtherUser, kOtherUser), 0);
            }
            // With the folder's write bits removed, no new file can be made beside the target.
            fs::permissions(at("locked"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            c.bound = true;
            return c;
        },
        [&] {
            // A 64 KiB disk cannot hold the 256 KiB text, so this save is refused and the old text
            // is kept. The fifth value in the aggregate is refused.
            disk.emplace(64 * 1024);
            const fs::path full = disk->path("full.cfg");
            writeFile(full, kOld);
            return SaveCase{full, full, {full}, std::string(256 * 1024, 'x'), true};
        },
    };
    for (const auto& make : cases) {
        w.services.errors.clear();
        const SaveCase c = make();
        // Taken before the save, so any change the save makes to the file itself shows up in the
        // comparison.
        const FileFacts before = FileFacts::of(c.target);
        const fs::file_type pickedType = fs::symlink_status(c.picked).type();

        {
            // The braces end the user switch before the checks, which then read files as root
            // again.
            const BoundUser user(c.bound);
            save(c.picked, c.text);
        }

        const std::string shown = c.picked.string();
        for (const fs::path& name : c.names)
            EXPECT_EQ(fileBytes(name), c.refused ? kOld : c.text) << shown << ": " << name;
        // A save may not change the target's mode, owner, group or number of names.
        EXPECT_EQ(FileFacts::of(c.target), before) << shown << ": permissions, owner and links kept";
        EXPECT_EQ(fs::symlink_status(c.picked).type(), pickedType) << shown << ": a link stays a link";
        const std::vector<std::string> error = {"Cannot create file " + shown};
        EXPECT_EQ(w.services.errors, c.refused ? error : std::vector<std::string>{}) << shown;
        // No temporary file may remain, whether the save succeeded or was refused.
        EXPECT_EQ(leftovers(c.target.parent_path()), std::vector<fs::path>{}) << shown << ": nothing left beside it";
        // The small disk goes away after its own case; for every other case the reset does
        // nothing.
        disk.reset();
    }
    fs::permissions(at("locked"), fs::perms::owner_write, fs::perm_options::add);  // so it can be removed
}

TEST_F(ConfigFiles, PathsWithCharactersWindows1251LacksOpenAndSave) {
    // These folder and file names hold characters that Windows-1251 lacks, so the paths must never
    // be passed through that encoding.
    const fs::path folder = at("") / fs::path(u8"Ελληνικά");
    fs::create_directory(folder);
    const fs::path config = folder / fs::path(u8"café.cfg");
    writeFile(config, kOld);

    w.dialogs.paths.push_back(config);
    w.click(w.editorChild<QToolButton>("btOpen"));
    EXPECT_TRUE(w.services.errors.empty());
    EXPECT_EQ(w.memoText(), kOld);
    // The title is compared as Qt text, so every character of the path must survive intact.
    EXPECT_EQ(shownTitle(w.editor()), toQString(w1251("Готово... ")) + QString::fromStdU16String(config.u16string()));

    const fs::path copy = folder / fs::path(u8"ωμέγα.cfg");
    save(copy, kNew);
    EXPECT_TRUE(w.services.errors.empty());
    EXPECT_EQ(fileBytes(copy), kNew);
}

// Opened and saved again with Ctrl+S: the bytes the player wrote, and an
// edited line changes only its own bytes.
TEST_F(ConfigFiles, AConfigComesBackAsItWentIn) {
    w.editor().show();
    w.editor().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.editor()));
    // Four files: Windows-1251 with \r\n, UTF-8 with \n, a file with three leading bytes that the
    // shown first line leaves out, and mixed breaks including \n\r and a final lone \r. Each must
    // come back with its own breaks and bytes.
    const struct {
        const char* name;
        std::string bytes;
        const char* firstLine;  // as shown
        std::string edited;     // "2" typed at the end of the second line
    } cases[] = {
        {"windows-1251.cfg", w1251("// мой конфиг\r\nseta a 1\r\n"), "// мой конфиг",
         w1251("// мой конфиг\r\nseta a 12\r\n")},
        {"utf-8.cfg", "// Мой конфиг\nseta a 1\n", "// Мой конфиг", "// Мой конфиг\nseta a 12\n"},
        {"marked.cfg", "\xEF\xBB\xBFseta name \"ωμέγα\"\r\nseta a 1", "seta name \"ωμέγα\"",
         "\xEF\xBB\xBFseta name \"ωμέγα\"\r\nseta a 12"},
        {"mixed.cfg", "bind x y\r\nseta a 1\n\rseta b 2\r", "bind x y", "bind x y\r\nseta a 12\n\rseta b 2\r"},
    };
    for (const auto& c : cases) {
        writeFile(at(c.name), c.bytes);
        w.dialogs.paths.push_back(at(c.name));
        w.click(w.editorChild<QToolButton>("btOpen"));
        EXPECT_EQ(w.memo().document()->firstBlock().text(), QString::fromUtf8(c.firstLine)) << c.name;
        // Ctrl+S on an opened config writes under its own name without a dialog.
        QTest::keyClick(&w.memo(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(fileBytes(at(c.name)), c.bytes) << c.name << ": saved unedited";

        // lineIndex 1 is where the second line starts; adding the length of "seta a 1" puts the
        // caret after the 1.
        edit::setSelection(w.memo(), edit::lineIndex(w.memo(), 1) + int(std::string("seta a 1").size()), 0);
        QTest::keyClick(&w.memo(), Qt::Key_2);
        QTest::keyClick(&w.memo(), Qt::Key_S, Qt::ControlModifier);
        // Only the 2 is new; the line breaks and every other byte stay as the file had them.
        EXPECT_EQ(fileBytes(at(c.name)), c.edited) << c.name;
    }
    EXPECT_TRUE(w.services.errors.empty());
    EXPECT_TRUE(w.services.messages.empty());
}

TEST_F(ConfigFiles, ACharacterTheFilesEncodingLacksIsNotWrittenAsAQuestionMark) {
    const std::string refusal = w1251(
        "Файл не сохранен: в строке 2 есть символ, которого нет в кодировке Windows-1251 этого файла. "
        "Он выделен в тексте.");
    for (const char* name : {"windows-1251.cfg", "utf-8.cfg"}) {
        const bool utf8 = name == std::string("utf-8.cfg");
        // The same two lines in each encoding, each with that file's own line breaks.
        const std::string bytes = utf8 ? "// мой\nseta a 1\n" : w1251("// мой\r\nseta a 1\r\n");
        writeFile(at(name), bytes);
        w.editor().OpenConfig(at(name));
        // Five characters into the second line, just after "seta " and before the a.
        edit::setSelection(w.memo(), edit::lineIndex(w.memo(), 1) + 5, 0);
        // A key event carrying text types ω even though no key code names it.
        QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ω"));
        QApplication::sendEvent(&w.memo(), &omega);
        w.services.messages.clear();
        w.dialogs.paths.push_back(at(name));
        w.click(w.editorChild<QToolButton>("btSave"));
        // UTF-8 can hold ω, so that file is written and no message is shown.
        if (utf8) {
            EXPECT_EQ(fileBytes(at(name)), "// мой\nseta ωa 1\n");
            EXPECT_TRUE(w.services.messages.empty());
            continue;
        }
        EXPECT_EQ(fileBytes(at(name)), bytes) << "the file stays as it was";
        EXPECT_EQ(w.services.messages, std::vector<std::string>{refusal});
        // The character that cannot be saved is selected so the player can find it, and the text
        // still counts as unsaved.
        EXPECT_EQ(w.memo().textCursor().selectedText(), QString::fromUtf8("ω")) << "shown to the player";
        EXPECT_TRUE(w.editor().hasUnsavedChanges());
    }
}

TEST_F(ConfigFiles, SavingOverAnotherFileAsksFirst) {
    writeFile(at("other.cfg"), kOld);
    writeFile(at("mine.cfg"), kOld);
    w.editor().OpenConfig(at("mine.cfg"));
    edit::setText(w.memo(), kNew);
    const std::string question = w1251("Файл other.cfg уже существует. Заменить его?");

    w.services.confirmAnswers = {false};
    // The answers and paths are used up in order. The question gets No, and the reopened dialog
    // gets nullopt, a cancel.
    w.dialogs.paths = {at("other.cfg"), std::nullopt};  // "Нет", then the dialog again, cancelled
    w.click(w.editorChild<QToolButton>("btSave"));
    EXPECT_EQ(fileBytes(at("other.cfg")), kOld);
    EXPECT_EQ(w.dialogs.pathStarts.back(), at("other.cfg")) << "the dialog again, at the name refused";

    w.services.confirmAnswers = {true};
    w.dialogs.paths = {at("other.cfg")};
    w.click(w.editorChild<QToolButton>("btSave"));
    EXPECT_EQ(fileBytes(at("other.cfg")), kNew);
    // The same question is asked once for each save aimed at other.cfg while it is not the text's
    // own file.
    EXPECT_EQ(w.services.questions, std::vector<std::string>(2, question));

    w.dialogs.paths = {at("other.cfg")};  // now the text's own file
    edit::setText(w.memo(), kOld);
    w.click(w.editorChild<QToolButton>("btSave"));
    EXPECT_EQ(fileBytes(at("other.cfg")), kOld);
    // Saving to the text's own file asks nothing, so the count stays at two.
    EXPECT_EQ(w.services.questions.size(), 2u);
}

}  // namespace
