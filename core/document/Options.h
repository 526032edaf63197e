#pragma once

namespace yorozu {

// The options of an estimate that are one choice out of a few buttons. A
// member's value is its button's index, which is also the number the
// estimate file and "SET2.INI" store; None is no button chosen, which a
// stored number below 0 leaves behind.
enum class OrientationChoice { None = -1, Portrait = 0, Landscape = 1 };  // MUKI: "タテ", "ヨコ"
enum class LineSpacing { None = -1, Large = 0, Middle = 1, Small = 2 };    // GYOUKAN: "大", "中", "小"
enum class PrintKind { None = -1, Plain = 0, Survey = 1, Subtotal = 2 };   // PRN_S: "通常", "積算", "小計"
// HASU_MODE: how a fraction of a yen goes. Truncate toward zero, round away
// from zero ("切り上げ"), round half away from zero ("四捨五入").
enum class FractionMode { Truncate = 0, RoundUp = 1, RoundHalf = 2 };

// The stored numbers. A button index too large selects the last button;
// one below 0 selects none.
constexpr int indexOf(OrientationChoice c) { return static_cast<int>(c); }
constexpr int indexOf(LineSpacing c) { return static_cast<int>(c); }
constexpr int indexOf(PrintKind c) { return static_cast<int>(c); }
constexpr int indexOf(FractionMode m) { return static_cast<int>(m); }

constexpr OrientationChoice orientationChoiceOf(int index)
{
    return index < 0 ? OrientationChoice::None : index == 0 ? OrientationChoice::Portrait : OrientationChoice::Landscape;
}
constexpr LineSpacing lineSpacingOf(int index)
{
    return index < 0 ? LineSpacing::None : index >= 2 ? LineSpacing::Small : static_cast<LineSpacing>(index);
}
constexpr PrintKind printKindOf(int index)
{
    return index < 0 ? PrintKind::None : index >= 2 ? PrintKind::Subtotal : static_cast<PrintKind>(index);
}
// "1" rounds up, "2" rounds half; every other number truncates.
constexpr FractionMode fractionModeOf(int index)
{
    return index == 1 ? FractionMode::RoundUp : index == 2 ? FractionMode::RoundHalf : FractionMode::Truncate;
}

} // namespace yorozu
