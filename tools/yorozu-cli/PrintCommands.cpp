// pages, pdf and export: the print the window makes, laid out for a
// reference printer of the given resolution and paper, without a window.
#include "Commands.h"

#include <ostream>

#ifdef YOROZU_CLI_PRINT

#include "core/document/Estimate.h"
#include "files/settings/CompanySettings.h"
#include "files/estimate/FileNameCheck.h"
#include "files/settings/CompanySettingsSlots.h"
#include "print/dispatch/PrintDispatch.h"
#include "print/export/PageExport.h"
#include "print/images/PrintImages.h"
#include "print/page/PageDump.h"
#include "print/sheet/SheetLayouts.h"
#include "ui/dialogs/Dialogs.h"

#include <QGuiApplication>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace yorozu::cli {

namespace {

// The boxes of a print answered from the flags: the page prompts get the
// --pages texts, messages go to standard error.
class FlagDialogs final : public Dialogs {
public:
    // Keeps references, not copies, to the flags and the error stream, so both must outlive the
    // dialogs; in runPrintCommand they are locals of the same call.
    FlagDialogs(const PrintFlags& flags, std::ostream& err) : flags_(flags), err_(err) {}
    // Holds the text of the latest information, question or warning, with CRLF turned to LF;
    // runPrintCommand reads it after printing to tell a refused print from an empty one.
    std::string lastMessage;

    void information(const QString& text) override { say(text); }
    bool question(const QString& text) override
    {
        say(text);
        // Every question is answered no, so any step that asks for confirmation takes its no
        // branch without a user.
        return false;
    }
    void warning(const QString& text) override { say(text); }
    std::optional<QString> input(const QString& caption, const QString&, const QString& value) override
    {
        // Only the start and end page prompts are answered from the flags; any other prompt gets
        // its proposed value back, as if OK were pressed unchanged.
        if (caption == QStringLiteral("開始ページ"))
            return QString::fromStdString(flags_.startPage);
        if (caption == QStringLiteral("終了ページ"))
            return QString::fromStdString(flags_.endPage);
        return value;
    }
    // The file and folder choosers answer with an empty name, the colour and font choosers with
    // nothing, as a cancelled box would.
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    // Printer setup is accepted as it stands, so the reference printer keeps the resolution and
    // paper from the flags.
    bool printSetup(QPrinter&) override { return true; }

private:
    void say(const QString& text)
    {
        QString t = text;
        // Window texts break lines with CRLF; a terminal wants LF alone.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        lastMessage = t.toStdString();
        err_ << lastMessage << '\n';
    }
    const PrintFlags& flags_;
    std::ostream& err_;
};

// A GUI application for the fonts and the PDF writer; with no display the
// offscreen platform does.
void ensureApplication()
{
    // An application already running is reused, since Qt allows only one per process.
    if (QGuiApplication::instance())
        return;
    // The offscreen platform is forced only when no platform is chosen and neither an X nor a
    // Wayland display is named; an explicit QT_QPA_PLATFORM wins.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv for its whole life, so both are static;
    // the application is created once and never deleted.
    static int argc = 1;
    static char name[] = "yorozu-cli";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

void applyKind(Estimate& doc, const PrintFlags& flags)
{
    // An empty or unknown kind sets none of these flags and leaves the document's own flags as
    // they were.
    if (flags.kind == "invoice")
        doc.setSEIQ(true);
    else if (flags.kind == "delivery")
        doc.setNOHIN(true);
    else if (flags.kind == "rough")
        doc.setGAISAN(true);
    else if (flags.kind == "unit-price")
        doc.setTANKA(true);
    else if (flags.kind == "cost")
        doc.setGENKA_P(true);
    // The date flag is set on every call, whatever the kind, overwriting what the document held.
    doc.DATE_CHECK = flags.noDate;
}

Paper paperOf(const std::string& name)
{
    // Any other name, lowercase or empty included, gives A4.
    return name == "B5" ? Paper::B5 : name == "A3" ? Paper::A3 : Paper::A4;
}

// The message with its line breaks as a terminal takes them.
std::string terminalText(std::string_view text)
{
    std::string out;
    // Only a CR directly followed by LF is dropped; a lone CR or a final CR stays, so "a\r\nb\r"
    // becomes "a\nb\r".
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

// The preview's export buttons without the preview: the name given, or the
// name the window proposes, checked as the window checks it.
int exportCommand(const Estimate& doc, const PageList& pages, const CliOptions& options, std::ostream& out,
                  std::ostream& err)
{
    std::string name;
    if (options.exportName) {
        name = *options.exportName;
    } else {
        // The proposed name carries today's local date; tm_year counts from 1900 and tm_mon from
        // 0, hence the shifts.
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        name = proposedExportName(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, doc.KNAME);
    }
    // An empty name, given or proposed, is a usage error before anything is written.
    if (name.empty()) {
        err << "yorozu-cli: " << terminalText(kNoExportNameMessage) << '\n';
        return kExitUsage;
    }
    // FNAME_CHECK returns the refusal text for a name it does not accept; nothing is exported
    // then.
    if (const auto refused = FNAME_CHECK(name)) {
        err << "yorozu-cli: " << name << ": " << terminalText(*refused) << '\n';
        return kExitUsage;
    }
    // Any format other than jpg or pdf, none included, gives the metafile export.
    const ExportFormat format = options.exportFormat == "jpg"   ? ExportFormat::Jpeg
                                : options.exportFormat == "pdf" ? ExportFormat::Pdf
                                                                : ExportFormat::Metafile;
    const ExportResult result = exportPages(pages, format, options.outFile, name);
    // The files written, one a line, also those before a failure.
    if (format == ExportFormat::Pdf) {
        // A PDF is one file, named as page 1, and is listed only when the export reported no
        // error.
        if (result.error.empty())
            out << exportFileName(options.outFile, name, format, 1).string() << '\n';
    } else {
        // Pages count from 1 up to pagesWritten, the number actually written.
        for (int page = 1; page <= result.pagesWritten; ++page)
            out << exportFileName(options.outFile, name, format, page).string() << '\n';
    }
    // The error follows the list, so standard output still names every file left on disk.
    if (!result.error.empty()) {
        err << "yorozu-cli: " << terminalText(result.error) << '\n';
        return kExitFile;
    }
    return kExitOk;
}

} // namespace

int runPrintCommand(Estimate& doc, const CliOptions& options, std::ostream& out, std::ostream& err)
{
    // The application must exist before images, fonts or the PDF writer are touched.
    ensureApplication();
    // The kind is set on the document before dispatch reads it.
    applyKind(doc, options.print);
    PrintImages images;
    // The images come from the company settings file that matches the document's orientation.
    images.load(options.programDir, companySettingsFileName(orientationOfMUKI(doc.MUKI)));
    ReferencePrinter printer(options.print.dpi, paperOf(options.print.paper));
    FlagDialogs dialogs(options.print, err);
    SheetLayouts layouts;
    PrintDispatch dispatch({doc, options.programDir, images}, dialogs, printer, layouts);
    if (options.print.cover)
        dispatch.printCover();
    else
        dispatch.print();
    // No job means dispatch printed nothing: it stopped on a message, or there were no pages.
    if (printer.jobs == 0) {
        // Only the several-discounts message counts as a refused print; any other outcome without
        // jobs is nothing to print.
        if (dialogs.lastMessage.find("値引きが複数あります") != std::string::npos)
            return kExitRefused;
        err << "yorozu-cli: 印刷するページがありません。\n";
        return kExitNothing;
    }
    // The pages command writes the printed page items to standard output and no file.
    if (options.command == Command::Pages) {
        writePageItems(printer.printed, out);
        return kExitOk;
    }
    if (options.command == Command::Export)
        return exportCommand(doc, printer.printed, options, out, err);
    // Otherwise the command is pdf; an empty return from writePdf is success, anything else is the
    // failure text.
    const std::string failed = writePdf(printer.printed, printer.paper(), options.outFile.string());
    if (!failed.empty()) {
        err << "yorozu-cli: " << options.outFile.string() << ": " << failed << '\n';
        return kExitFile;
    }
    return kExitOk;
}

} // namespace yorozu::cli

#else

namespace yorozu::cli {

// Builds without YOROZU_CLI_PRINT keep this entry point but answer every print command with a
// usage error.
int runPrintCommand(yorozu::Estimate&, const CliOptions&, std::ostream&, std::ostream& err)
{
    err << "yorozu-cli: this build has no printing\n";
    return kExitUsage;
}

} // namespace yorozu::cli

#endif
