/*
 * Carries out the colour commands through a popup menu and handlers registered in the command
 * table. Each handler passes one or more slots of the shared ColorTable through the colour dialog
 * via pick, and tells the host which grid to repaint after each step. It then writes the table
 * through the host and returns focus. The two grid commands end with a question whose No puts
 * their slots back to the values of a default-constructed ColorTable, undoing the whole run.
 */
#include "ui/colors/ColourRoom.h"

#include "files/settings/CompanySettingsFile.h"
#include "ui/colors/ColorTable.h"
#include "ui/colors/ColourHost.h"
#include "ui/colors/WinColor.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/sheet/CellLook.h"
#include "ui/window/CommandTable.h"
#include "ui/window/WindowServices.h"

#include <QMenu>

namespace yorozu {

// The menu actions only trigger commands, and the handlers are set in the command table below, so
// a menu pick and any other trigger of a command run the same code. The menu is a child of the
// window's widget, which deletes it.
ColourRoom::ColourRoom(const RoomContext& context, ColorTable& colors, ColourHost& host)
    : context_(context), colors_(colors), host_(host)
{
    menu_ = new QMenu(context_.window.widget());
    menu_->setObjectName(QStringLiteral("ColourMenu"));
    const std::pair<const char*, Command> items[] = {
        {"フォーカス色設定", Command::FocusColour},
        {"グリッド色設定", Command::GridColour},
        {"文字色設定", Command::TextColour},
        {"既定値に戻す", Command::DefaultColours},
    };
    // Each action's lambda gets its own copy of the command through the init-capture, not the
    // loop's binding.
    for (const auto& [text, command] : items)
        QObject::connect(menu_->addAction(QString::fromUtf8(text)), &QAction::triggered, menu_,
                         [this, c = command] { context_.commands.trigger(c); });

    auto& commands = context_.commands;
    commands.set(Command::ColourMenu, [this] { SpeedButton2Click(); });
    commands.set(Command::FocusColour, [this] { N56Click(); });
    commands.set(Command::GridColour, [this] { N57Click(); });
    commands.set(Command::TextColour, [this] { N58Click(); });
    commands.set(Command::DefaultColours, [this] { N55Click(); });
    commands.set(Command::PartsGridColour, [this] { N49Click(); });
}

ColourRoom::~ColourRoom() = default;

void ColourRoom::SpeedButton2Click()
{
    menu_->popup(host_.colourMenuPosition());
}

bool ColourRoom::pick(int slot)
{
    // The slot indexes values with no range check, so callers pass only ColorTable's named slots.
    // A cancel or an invalid colour returns false and leaves the stored value untouched.
    auto& value = colors_.values[static_cast<std::size_t>(slot)];
    const auto chosen = context_.dialogs.chooseColor(fromWinColor(value));
    if (!chosen || !chosen->isValid())
        return false;
    value = toWinColor(*chosen);
    return true;
}

void ColourRoom::restore(std::initializer_list<int> which)
{
    // A default-constructed table holds the start values; only the listed slots are copied from
    // it.
    const ColorTable start;
    for (const int s : which)
        colors_.values[static_cast<std::size_t>(s)] = start[s];
}

void ColourRoom::store()
{
    // A failed write only warns; the changed colours stay in use for this run.
    if (!host_.storeColours())
        context_.dialogs.warning(QString::fromUtf8(kSettingsNotSaved));
}

void ColourRoom::N56Click()
{
    // Only a chosen colour is passed on and stored; focus returns to the sheet either way.
    if (pick(ColorTable::Editor)) {
        host_.editorColourChanged();
        store();
    }
    host_.focusSheet();
}

void ColourRoom::N57Click()
{
    auto& d = context_.dialogs;
    d.information(QStringLiteral("最初に固定セルの色を設定します。"));
    // Each pick's result is ignored: a cancelled slot keeps its value, and the sheet repaints
    // after every step so the next choice is seen against the last.
    pick(ColorTable::Fixed);
    host_.sheetColoursChanged();
    d.information(QStringLiteral("次に固定セルの文字色を設定します。"));
    pick(ColorTable::FixedFont);
    host_.sheetColoursChanged();
    d.information(QStringLiteral("次にストライプの色を設定します。"));
    pick(ColorTable::Stripe);
    host_.sheetColoursChanged();
    // No restores all three slots, including those just picked; the repaint and the store follow
    // in both cases.
    if (!d.question(kGridColoursDone))
        restore({ColorTable::Fixed, ColorTable::FixedFont, ColorTable::Stripe});
    host_.sheetColoursChanged();
    store();
    host_.focusSheet();
}

void ColourRoom::N58Click()
{
    auto& d = context_.dialogs;
    // Column 8, the tax-exempt mark, is never shown: it is not offered.
    static constexpr std::pair<int, int> columns[] = {
        {col::Dai, ColorTable::FirstColumnFont},            {col::Description, ColorTable::FirstColumnFont + 1},
        {col::Shape, ColorTable::FirstColumnFont + 3},      {col::Quantity, ColorTable::FirstColumnFont + 4},
        {col::Unit, ColorTable::FirstColumnFont + 5},       {col::UnitPrice, ColorTable::FirstColumnFont + 6},
        {col::CostPrice, ColorTable::FirstColumnFont + 7},  {col::Amount, ColorTable::FirstColumnFont + 8},
        {col::CostTotal, ColorTable::FirstColumnFont + 9},  {col::Rate, ColorTable::FirstColumnFont + 10},
        {col::Memo, ColorTable::MemoFont},
    };
    // The store runs once, after the loop, and only if at least one colour was chosen.
    bool changed = false;
    for (const auto& [column, slot] : columns) {
        // Each prompt names the column by the text of its row 0 cell in SG1.
        d.information(screenText(context_.estimate.SG1.cell(column, 0)) + QStringLiteral("の色を設定します。"));
        if (pick(slot)) {
            changed = true;
            host_.sheetColoursChanged();
        }
    }
    if (changed)
        store();
    d.information(QStringLiteral("文字色の設定は終了しました。"));
}

void ColourRoom::N55Click()
{
    if (!context_.dialogs.question(QStringLiteral("初期値に戻します。\r\n")))
        return;
    // Every colour of the sheet back to what a first start shows; the parts
    // grid's colours have their own way back (its grid colour command).
    restore({ColorTable::Editor, ColorTable::Fixed, ColorTable::FixedFont, ColorTable::Stripe});
    // The loop covers the whole inclusive range FirstColumnFont..MemoFont, so it also resets slots
    // the text colour command does not offer.
    for (int s = ColorTable::FirstColumnFont; s <= ColorTable::MemoFont; ++s)
        restore({s});
    host_.editorColourChanged();
    host_.sheetColoursChanged();
    store();
}

void ColourRoom::N49Click()
{
    auto& d = context_.dialogs;
    d.information(QStringLiteral("最初に固定セルの色を設定します。"));
    pick(ColorTable::Fixed2);
    host_.partsColoursChanged();
    d.information(QStringLiteral("次に固定セルの文字色を設定します。"));
    pick(ColorTable::FixedFont2);
    host_.partsColoursChanged();
    d.information(QStringLiteral("次にストライプの色を設定します。"));
    pick(ColorTable::Stripe2);
    host_.partsColoursChanged();
    d.information(QStringLiteral("次にカラーバーの色を設定します。"));
    // ColorBarStored copies ColorBar only when a colour was chosen; a cancel leaves both as they
    // were.
    if (pick(ColorTable::ColorBar))
        colors_.values[ColorTable::ColorBarStored] = colors_.values[ColorTable::ColorBar];
    host_.partsColoursChanged();
    // ColorBarStored is restored together with ColorBar, so the two stay equal after a No.
    if (!d.question(kGridColoursDone))
        restore({ColorTable::Fixed2, ColorTable::FixedFont2, ColorTable::Stripe2, ColorTable::ColorBar,
                 ColorTable::ColorBarStored});
    host_.partsColoursChanged();
    store();
    host_.focusParts();
}

} // namespace yorozu
