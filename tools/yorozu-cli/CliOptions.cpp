/*
 * Turns yorozu-cli's argument list into CliOptions and supplies the usage text. parseArguments
 * makes one pass in which options are recognized until "--" and every other word is collected as a
 * positional argument. It then settles the program folder, either the one given or the one from
 * the callback, and requires it to be an existing directory. The first positional picks the
 * command from commandNames, and each command checks its own count of the remaining positionals.
 * Any failure comes back as a ParseResult with an error text and no options, while --help comes
 * back at once with only helpRequested set.
 */
#include "CliOptions.h"

#include <map>
#include <system_error>

namespace yorozu::cli {

namespace {

// The map is built once on first use. Lookup is exact and case-sensitive, so "Sheet" is an unknown
// command.
const std::map<std::string, Command>& commandNames()
{
    static const std::map<std::string, Command> names = {
        {"sheet", Command::Sheet},         {"totals", Command::Totals},   {"print-copy", Command::PrintCopy},
        {"survey", Command::Survey},       {"rewrite", Command::Rewrite}, {"messages", Command::Messages},
        {"pages", Command::Pages},         {"pdf", Command::Pdf},         {"export", Command::Export},
        {"search", Command::Search},
    };
    return names;
}

// Leaves options empty and helpRequested false, so the caller sees only the error.
ParseResult usageError(std::string why)
{
    ParseResult r;
    r.error = std::move(why);
    return r;
}

} // namespace

std::string usageText()
{
    // Describes the commands and options that parseArguments accepts, together with the exit
    // statuses.
    return "usage: yorozu-cli [--program-dir DIR] COMMAND FILE.qte [ARGS]\n"
           "       yorozu-cli search FOLDER TERM...\n"
           "\n"
           "Reads FILE.qte as the window does, recalculates it under the settings of DIR\n"
           "(default: the program folder the window uses: the folder of this program\n"
           "when it can be written there and is not an installed copy, else\n"
           "$XDG_DATA_HOME/yorozu or ~/.local/share/yorozu) and prints, as UTF-8 records of\n"
           "TAB-separated cells (TAB, line break and backslash written as \\t, \\n, \\\\):\n"
           "\n"
           "  sheet            the data rows of the sheet, 18 cells each\n"
           "  totals           the money fields, the total field and the status texts\n"
           "  print-copy       the print copy with subtotal, total and continuation rows\n"
           "  survey           the classification summary, a line \"--\", the survey copy\n"
           "  rewrite OUT.qte  writes the estimate as Save writes it (number not advanced)\n"
           "  messages         the messages shown while reading the file\n"
           "  pages            the drawing items of every printed page, one per line:\n"
           "                   page, kind, x, y, x2, y2, face, size, bold, colour,\n"
           "                   pen width, pen style, corner, text (device pixels)\n"
           "  pdf OUT.pdf      writes the printed pages as a PDF file\n"
           "  export --format wmf|jpg|pdf DIR [NAME]\n"
           "                   writes the pages as the preview's export does, into DIR:\n"
           "                   NAME-1.WMF... (metafiles), NAME-1.jpg... or NAME.pdf;\n"
           "                   NAME defaults to today's date and the customer's name\n"
           "\n"
           "Print options (pages, pdf, export): --kind invoice|delivery|rough|unit-price|cost,\n"
           "--no-date, --pages S-E, --cover, --dpi N (default 600),\n"
           "--paper A4|B5|A3 (default A4).\n"
           "\n"
           "search prints the estimates of FOLDER, newest first, whose text contains\n"
           "every TERM, one path a line.\n"
           "\n"
           "Exit status: 0 done, 1 the file cannot be read or written, 2 usage error,\n"
           "3 the print copy refused (two discount lines, a sum out of range),\n"
           "4 nothing to print, 5 a total cannot be held (shown as 桁あふれ).\n";
}

ParseResult parseArguments(const std::vector<std::string>& args,
                           const std::function<DefaultProgramDir()>& defaultProgramDir)
{
    CliOptions options;
    bool programDirGiven = false;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    // Options that take a value consume the next argument by advancing i inside the loop.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Arguments are read in order, so an earlier bad option is reported first: "--kind x
        // --help" gives "unknown kind x". --help returns before the default folder is looked up.
        if (!optionsEnded && (a == "--help" || a == "-h")) {
            ParseResult r;
            r.helpRequested = true;
            return r;
        }
        // After "--", every word, even "--help" or one starting with a dash, is positional.
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a == "--program-dir") {
            if (i + 1 >= args.size())
                return usageError("--program-dir needs a folder");
            options.programDir = args[++i];
            programDirGiven = true;
        } else if (!optionsEnded && a.rfind("--program-dir=", 0) == 0) {
            // sizeof counts the terminating NUL, hence the -1. "--program-dir=" with nothing after
            // it gives an empty path, which is refused after the loop.
            options.programDir = a.substr(sizeof("--program-dir=") - 1);
            programDirGiven = true;
        } else if (!optionsEnded && a == "--kind") {
            if (i + 1 >= args.size())
                return usageError("--kind needs a kind");
            const std::string& k = args[++i];
            // Only these five words are accepted, and a later --kind replaces an earlier one.
            if (k != "invoice" && k != "delivery" && k != "rough" && k != "unit-price" && k != "cost")
                return usageError("unknown kind " + k);
            options.print.kind = k;
        } else if (!optionsEnded && a == "--no-date") {
            options.print.noDate = true;
        } else if (!optionsEnded && a == "--cover") {
            options.print.cover = true;
        } else if (!optionsEnded && a == "--pages") {
            if (i + 1 >= args.size())
                return usageError("--pages needs S-E");
            const std::string& range = args[++i];
            // The answers go to the page prompts as typed: "-2", "abc" and
            // full-width digits are read there.
            const auto dash = range.find('-', 1);
            if (dash == std::string::npos)
                return usageError("--pages needs S-E");
            options.print.startPage = range.substr(0, dash);
            options.print.endPage = range.substr(dash + 1);
        } else if (!optionsEnded && a == "--dpi") {
            if (i + 1 >= args.size())
                return usageError("--dpi needs a number");
            const std::string& d = args[++i];
            int dpi = 0;
            // Only decimal digits are read, and an empty value stays 0. The check before each
            // multiply stops growth once the value passes 10000, so a long run of digits cannot
            // overflow: "999999" becomes 0 at its sixth digit. "6x" is also 0, and both are then
            // refused by the range check.
            for (char ch : d) {
                if (ch < '0' || ch > '9' || dpi > 10000) {
                    dpi = 0;
                    break;
                }
                dpi = dpi * 10 + (ch - '0');
            }
            // The range is inclusive, so 72 and 2400 are both accepted.
            if (dpi < 72 || dpi > 2400)
                return usageError("--dpi needs a number from 72 to 2400");
            options.print.dpi = dpi;
        } else if (!optionsEnded && a == "--paper") {
            if (i + 1 >= args.size())
                return usageError("--paper needs A4, B5 or A3");
            const std::string& p = args[++i];
            if (p != "A4" && p != "B5" && p != "A3")
                return usageError("unknown paper " + p);
            options.print.paper = p;
        } else if (!optionsEnded && a == "--format") {
            if (i + 1 >= args.size())
                return usageError("--format needs wmf, jpg or pdf");
            const std::string& f = args[++i];
            if (f != "wmf" && f != "jpg" && f != "pdf")
                return usageError("unknown format " + f);
            options.exportFormat = f;
        } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }
    // Catches an empty folder given through either form of the option.
    if (programDirGiven && options.programDir.empty())
        return usageError("--program-dir needs a folder");
    if (!programDirGiven) {
        // The callback is called only when no folder was given. An empty path is refused with the
        // callback's own error, or a fixed text if it gave none.
        auto found = defaultProgramDir();
        if (found.path.empty())
            return usageError(found.error.empty() ? "no program folder" : found.error);
        options.programDir = std::move(found.path);
    }
    // A mistyped folder would otherwise read as "no settings" and quietly
    // give the defaults' figures.
    std::error_code ec;
    // The error_code overload turns a failure to inspect the path into false rather than an
    // exception. A path naming a file also fails.
    if (!std::filesystem::is_directory(options.programDir, ec))
        return usageError("program folder not found: " + options.programDir.string());
    if (positional.empty())
        return usageError("no command given");
    const auto found = commandNames().find(positional[0]);
    if (found == commandNames().end())
        return usageError("unknown command " + positional[0]);
    options.command = found->second;
    // For search, positional 1 is the folder and each later word is a term. At least one term is
    // needed and none may be empty.
    if (options.command == Command::Search) {
        if (positional.size() < 2)
            return usageError("no folder given");
        if (positional.size() < 3)
            return usageError("search needs at least one term");
        options.file = positional[1];
        options.terms.assign(positional.begin() + 2, positional.end());
        for (const auto& t : options.terms)
            if (t.empty())
                return usageError("an empty search term");
        ParseResult r;
        r.options = std::move(options);
        return r;
    }
    // Export takes a file and a folder with an optional name, so 3 or 4 positionals, and it needs
    // --format.
    if (options.command == Command::Export) {
        if (positional.size() < 2)
            return usageError("no estimate file given");
        if (positional.size() < 3)
            return usageError("export needs the folder to write into");
        if (positional.size() > 4)
            return usageError("too many arguments");
        if (options.exportFormat.empty())
            return usageError("export needs --format wmf, jpg or pdf");
        options.file = positional[1];
        options.outFile = positional[2];
        if (positional.size() == 4)
            options.exportName = positional[3];
        ParseResult r;
        r.options = std::move(options);
        return r;
    }
    // Every command that reaches here other than export is refused if --format was given.
    if (!options.exportFormat.empty())
        return usageError("--format belongs to export");
    // Rewrite and pdf take exactly 3 positionals and the other commands exactly 2. "pdf a.qte" is
    // answered with "pdf needs the output file".
    const bool withOutput = options.command == Command::Rewrite || options.command == Command::Pdf;
    const size_t wanted = withOutput ? 3 : 2;
    if (positional.size() < 2)
        return usageError("no estimate file given");
    if (positional.size() < wanted)
        return usageError(positional[0] + " needs the output file");
    if (positional.size() > wanted)
        return usageError("too many arguments");
    options.file = positional[1];
    if (withOutput)
        options.outFile = positional[2];
    ParseResult r;
    r.options = std::move(options);
    return r;
}

} // namespace yorozu::cli
