/*
 * Parses the program's arguments with Qt's command-line parser and turns them into a CommandLine.
 * A translator built on a table answers the parser's own texts in Russian while parseCommandLine
 * runs. parseCommandLine sets the program's name and version, installs the translator, registers
 * help, version and one optional config argument, and then lets process() deal with help, version
 * and errors. wantsHelpOrVersion only scans the raw argv for those words, so it needs no parser
 * and no application object.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "Cp1251.h"
#include "QtPath.h"
#include "QtText.h"

namespace {

// A UTF-8 literal goes through Windows-1251 on its way to a QString, like every other text of the
// program.
QString text(const char* utf8) { return toQString(cp1251::fromUtf8(utf8)); }

// The parser's own words (usage, headings, its options, errors) in Russian
// like the rest of the program; Qt ships them only in English.
class ParserTexts : public QTranslator {
public:
    // Registered for exactly as long as the object lives, so only the parse in parseCommandLine is
    // translated.
    ParserTexts() { QCoreApplication::installTranslator(this); }
    ~ParserTexts() override { QCoreApplication::removeTranslator(this); }

    // No translation file is loaded, so the base class would count as empty; the table is its
    // content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        // Keyed by std::string, so the sourceText pointer is matched by its characters and not by
        // its address; the table is built once.
        static const std::map<std::string, const char*> russian = {
            {"Usage: %1", "Запуск: %1"},
            {"[options]", "[параметры]"},
            {"Options:", "Параметры:"},
            {"Arguments:", "Аргументы:"},
            {"Displays help on commandline options.", "Показать эту справку."},
            {"Displays help including Qt specific options.", "Показать справку с параметрами Qt."},
            {"Displays version information.", "Показать версию программы."},
            {"Unknown option '%1'.", "Неизвестный параметр «%1»."},
            {"Unknown options: %1.", "Неизвестные параметры: %1."},
            {"Missing value after '%1'.", "Нет значения после «%1»."},
            {"Unexpected value after '%1'.", "Лишнее значение после «%1»."},
        };
        // A null QString means "not translated", so texts from other contexts go on to other
        // translators or stay as written.
        if (std::string_view(context) != "QCommandLineParser") return {};
        const auto found = russian.find(sourceText);
        return found == russian.end() ? QString() : text(found->second);
    }
};

}  // namespace

// Name and version must be set before process(), because the --version output is made from them.
CommandLine parseCommandLine(const QStringList& arguments) {
    QCoreApplication::setApplicationName("tarnwell");
    QCoreApplication::setApplicationVersion(TARNWELL_VERSION);
    // Installed before the parser runs, so the usage text and error messages it prints are already
    // translated.
    const ParserTexts texts;
    QCommandLineParser parser;
    parser.setApplicationDescription(text("Консольные команды Quake 3 Arena с описаниями и редактор конфигов."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(text("конфиг"), text("Файл .cfg, который открыть в редакторе конфигов."),
                                 text("[конфиг]"));
    // For -h, -v or a wrong option this prints and ends the program; the lines below run only on a
    // normal start.
    parser.process(arguments);

    CommandLine commandLine;
    const QStringList files = parser.positionalArguments();
    // Only the first positional argument is used. It is made absolute against this start's working
    // directory, because the path may be handed to a copy already running elsewhere: "my.cfg"
    // started in /home/u becomes /home/u/my.cfg.
    if (!files.isEmpty()) commandLine.configFile = pathFromQString(QFileInfo(files.front()).absoluteFilePath());
    return commandLine;
}

bool wantsHelpOrVersion(int argc, const char* const* argv) {
    const std::set<std::string_view> asks = {"-h", "--help", "-?", "--help-all", "-v", "--version"};
    // argv[0] is the program name, so it is skipped. Only exact words match: "prog -v x.cfg" gives
    // true, while "-hv" or "--version=1" do not.
    return std::any_of(argv + 1, argv + argc, [&](const char* arg) { return asks.count(arg) > 0; });
}
