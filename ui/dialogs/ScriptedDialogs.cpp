/*
 * Answers dialogs from queues filled by a test. Each call first records what was shown in shown
 * and fires onShow, then takes the front of its own kind's queue. An empty queue adds one to
 * unanswered and yields the refusing answer: false, nullopt or the empty text. Open, save and
 * folder choosers share the files queue, so their answers must be queued in the order the choosers
 * appear.
 */
#include "ui/dialogs/ScriptedDialogs.h"

#include <QPrinter>

namespace yorozu {

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

QStringList ScriptedDialogs::texts(Kind kind) const
{
    QStringList out;
    for (const auto& s : shown)
        if (s.kind == kind)
            out << s.text;
    return out;
}

void ScriptedDialogs::reset()
{
    // The script and the record are cleared, but onShow and onPrintSetup stay set.
    answers.clear();
    inputs.clear();
    files.clear();
    colors.clear();
    fonts.clear();
    printSetups.clear();
    shown.clear();
    inputBoxes.clear();
    chooserFolders.clear();
    unanswered = 0;
}

void ScriptedDialogs::record(Kind kind, const QString& text)
{
    shown.push_back({kind, text});
    // onShow runs after the box is in shown and before its answer is taken, so it can still change
    // the queues.
    if (onShow)
        onShow(shown.back());
}

void ScriptedDialogs::information(const QString& text)
{
    record(Kind::Information, text);
}

bool ScriptedDialogs::question(const QString& text)
{
    record(Kind::Question, text);
    if (answers.empty()) {
        ++unanswered;
        return false;
    }
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedDialogs::warning(const QString& text)
{
    record(Kind::Warning, text);
}

std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt, const QString& value)
{
    // The input box is logged with its caption and starting value; shown keeps only its prompt.
    inputBoxes.push_back({caption, prompt, value});
    record(Kind::Input, prompt);
    if (inputs.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    // A queued nullopt is a scripted cancel: it is consumed and returns nullopt without counting
    // as unanswered.
    const bool given = inputs.front().has_value();
    const QString text = given ? *inputs.front() : QString();
    inputs.pop_front();
    if (!given)
        return std::nullopt;
    return std::optional<QString>(text);
}

QString ScriptedDialogs::nextFile()
{
    if (files.empty()) {
        ++unanswered;
        return {};
    }
    auto f = files.front();
    files.pop_front();
    return f;
}

// openFiles is not overridden, so a several-file chooser comes through here and takes one entry
// from files.
QString ScriptedDialogs::openFile(const QString& caption, const QString& folder, const QString&)
{
    chooserFolders << folder;
    record(Kind::OpenFile, caption);
    return nextFile();
}

QString ScriptedDialogs::saveFile(const QString& caption, const QString& folder, const QString&)
{
    chooserFolders << folder;
    record(Kind::SaveFile, caption);
    return nextFile();
}

QString ScriptedDialogs::chooseFolder(const QString& caption, const QString& folder)
{
    chooserFolders << folder;
    record(Kind::Folder, caption);
    return nextFile();
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor& current)
{
    // The starting colour's name is recorded so a test can check what the dialog was opened with.
    record(Kind::Color, current.name());
    if (colors.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    auto c = colors.front();
    colors.pop_front();
    return c;
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont& current)
{
    record(Kind::Font, current.family());
    if (fonts.empty()) {
        ++unanswered;
        return std::nullopt;
    }
    auto f = fonts.front();
    fonts.pop_front();
    return f;
}

bool ScriptedDialogs::printSetup(QPrinter& printer)
{
    record(Kind::PrintSetup, printer.printerName());
    if (printSetups.empty()) {
        ++unanswered;
        return false;
    }
    const bool ok = printSetups.front();
    printSetups.pop_front();
    // onPrintSetup runs only on a confirmed setup, letting a test configure the printer as a user
    // would.
    if (ok && onPrintSetup)
        onPrintSetup(printer);
    return ok;
}

} // namespace yorozu
