/*
 * Shows the program's dialogs with Qt's message boxes, input dialog and standard file, colour,
 * font and print dialogs, each modal over the parent held by QtDialogs. Message and input boxes
 * are built by makeMessageBox and makeInputBox, which set the program's title and button texts and
 * turn CRLF into LF. They are then shown with exec. A cancel comes back as nullopt, false or the
 * empty text, depending on the call.
 */
#include "ui/dialogs/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>

namespace yorozu {

namespace {

// The boxes carry the program's name as their title, as every box of the program does.
QString boxTitle()
{
    // Falls back to a fixed title when the application has no display name.
    const auto name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("見積") : name;
}

// Messages are written with Windows line ends; a Qt label would show the CR.
QString plain(const QString& text)
{
    QString t = text;
    // Only the CRLF pair is replaced; a lone CR stays as it is.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                            bool question)
{
    // NoButton starts the box empty, so only the buttons added below appear, with the program's
    // own texts.
    auto box = std::make_unique<QMessageBox>(icon, boxTitle(), plain(text), QMessageBox::NoButton, parent);
    if (question) {
        box->addButton(QMessageBox::Yes)->setText(QStringLiteral("はい"));
        box->addButton(QMessageBox::No)->setText(QStringLiteral("いいえ"));
        // With Yes as the default button, Enter answers Yes.
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    }
    return box;
}

std::unique_ptr<QInputDialog> makeInputBox(QWidget* parent, const QString& caption, const QString& prompt,
                                           const QString& value)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(caption);
    box->setLabelText(plain(prompt));
    box->setTextValue(value);
    box->setOkButtonText(QStringLiteral("OK"));
    box->setCancelButtonText(QStringLiteral("キャンセル"));
    return box;
}

void QtDialogs::information(const QString& text)
{
    // The box is a temporary owned by the unique_ptr, destroyed as soon as exec returns.
    makeMessageBox(parent_, QMessageBox::Information, text, false)->exec();
}

bool QtDialogs::question(const QString& text)
{
    // Any result other than the Yes button, however the box was closed, counts as No.
    return makeMessageBox(parent_, QMessageBox::Question, text, true)->exec() == QMessageBox::Yes;
}

void QtDialogs::warning(const QString& text)
{
    makeMessageBox(parent_, QMessageBox::Warning, text, false)->exec();
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt, const QString& value)
{
    auto box = makeInputBox(parent_, caption, prompt, value);
    // Only Accepted yields a value; an accepted empty text is distinct from a cancel.
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue();
}

QString QtDialogs::openFile(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent_, caption, folder, filter);
}

QStringList QtDialogs::openFiles(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent_, caption, folder, filter);
}

QString QtDialogs::saveFile(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent_, caption, folder, filter);
}

QString QtDialogs::chooseFolder(const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent_, caption, folder);
}

std::optional<QColor> QtDialogs::chooseColor(const QColor& current)
{
    // getColor returns an invalid colour on cancel, which becomes nullopt here.
    const QColor c = QColorDialog::getColor(current, parent_);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::chooseFont(const QFont& current)
{
    bool ok = false;
    // getFont returns a font either way, so only ok tells a cancel apart.
    const QFont f = QFontDialog::getFont(&ok, current, parent_);
    if (!ok)
        return std::nullopt;
    return f;
}

bool QtDialogs::printSetup(QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent_);
    // Print-to-file and the page size are offered; on accept the dialog leaves the choices in
    // printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace yorozu
