#pragma once

#include "ui/window/RoomContext.h"

#include <QString>

#include <initializer_list>

class QMenu;

namespace yorozu {

class ColourHost;
struct ColorTable;

// The colour commands: the "色設定" menu with the editor colour, the sheet's
// grid colours, the column text colours and the defaults, and the parts
// grid's grid colours. Each colour is picked in the colour dialog starting
// from its current value; a cancelled dialog keeps the value and the
// command goes on. A changed colour is shown at once and kept at once.
class ColourRoom {
public:
    ColourRoom(const RoomContext& context, ColorTable& colors, ColourHost& host);
    ~ColourRoom();

    void SpeedButton2Click(); // the menu below the button
    void N56Click();          // "フォーカス色設定"
    void N57Click();          // "グリッド色設定" of the sheet
    void N58Click();          // "文字色設定"
    void N55Click();          // "既定値に戻す"
    void N49Click();          // "グリッド色設定" of the parts grid

    QMenu& menu() { return *menu_; }

private:
    // The dialog for one slot; true when a colour was chosen.
    bool pick(int slot);
    void restore(std::initializer_list<int> which);
    void store();

    RoomContext context_;
    ColorTable& colors_;
    ColourHost& host_;
    QMenu* menu_;
};

// The question that ends the grid colour commands: No restores the start values.
inline const QString kGridColoursDone =
    QStringLiteral("設定が完了しました。\r\n初期値に戻す場合は\r\n[いいえ]を選択して下さい。");

} // namespace yorozu
