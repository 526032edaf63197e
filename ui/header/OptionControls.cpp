/*
 * Builds the header's print and document options on the given parent and keeps them in step with
 * the Estimate both ways. Clicks on the radio groups and check boxes call the matching Estimate
 * setter or rule at once. Edits of the two number fields copy their text into the Estimate.
 * refreshFromDocument goes the other way, setting every control from the Estimate while
 * refreshing_ and signal blockers keep those changes from being written back. Positions are fixed
 * pixel constants, and widths come from each control's size hint.
 */
#include "ui/header/OptionControls.h"

#include "core/document/Estimate.h"
#include "controls/numedit/SaNumEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace yorozu {

namespace {

// Pixel positions on the parent: the three radio groups stack from y 50 in steps of 23 (50, 73,
// 96), and the three option rows sit at y 120, 140 and 160, all starting at x 668.
constexpr int kGroupTop = 50, kGroupHeight = 22, kGroupStep = 23;
constexpr int kRow1 = 120, kRow2 = 140, kRow3 = 160, kRowH = 20;
constexpr int kLeft = 668, kGap = 4, kCaptionWidth = 52;

void placeRow(std::initializer_list<QWidget*> widgets, int x, int y)
{
    // Each widget starts where the previous one ended, plus kGap, so widths must be set before
    // placing. For example, a 40-wide widget at 668 puts the next one at 712.
    for (QWidget* w : widgets) {
        w->move(x, y);
        x += w->width() + kGap;
    }
}

} // namespace

OptionControls::OptionControls(Estimate& estimate, QWidget* parent) : QObject(parent), estimate_(estimate)
{
    MUKIBox = radioGroup(parent, "MUKI", QStringLiteral("用紙向き"), {QStringLiteral("タテ"), QStringLiteral("ヨコ")},
                         MUKI);
    GYOUKANBox = radioGroup(parent, "GYOUKAN", QStringLiteral("行間"),
                            {QStringLiteral("大"), QStringLiteral("中"), QStringLiteral("小")}, GYOUKAN);
    PRN_SBox = radioGroup(parent, "PRN_S", QStringLiteral("印刷種類"),
                          {QStringLiteral("通常"), QStringLiteral("積算"), QStringLiteral("小計")}, PRN_S);
    // Button ids are the choices' indexes, converted to Estimate values by orientationChoiceOf and
    // its siblings. Only the orientation has a window callback, and it runs after the Estimate has
    // changed.
    connect(MUKI, &QButtonGroup::idClicked, this, [this](int id) {
        estimate_.setMUKI(orientationChoiceOf(id));
        if (onMukiClicked)
            onMukiClicked();
    });
    connect(GYOUKAN, &QButtonGroup::idClicked, this, [this](int id) { estimate_.setGYOUKAN(lineSpacingOf(id)); });
    connect(PRN_S, &QButtonGroup::idClicked, this, [this](int id) { estimate_.setPRN_S(printKindOf(id)); });

    // The check box rules hold a reference to the Estimate, as estimate_ does, so the Estimate
    // must outlive these controls.
    Estimate& e = estimate_;
    // The boxes react to clicked, which a user toggle emits but setChecked does not. Some boxes
    // call the Estimate's click handlers rather than plain setters.
    SEIQ = checkBox(parent, "SEIQ", QStringLiteral("請求"), [&e](bool on) { e.setSEIQ(on); });
    NOHIN = checkBox(parent, "NOHIN", QStringLiteral("納品"), [&e](bool on) { e.setNOHIN(on); });
    GAISAN = checkBox(parent, "GAISAN", QStringLiteral("概算見積"), [&e](bool on) { e.setGAISAN(on); });
    TANKA = checkBox(parent, "TANKA", QStringLiteral("単価見積"), [&e](bool on) { e.setTANKA(on); });
    GENKA_P = checkBox(parent, "GENKA_P", QStringLiteral("原価印刷"), [&e](bool on) { e.setGENKA_P(on); });
    UTIZEI = checkBox(parent, "UTIZEI", QStringLiteral("内税"), [&e](bool on) { e.UTIZEIClick(on); });
    HIKAZEI = checkBox(parent, "HIKAZEI", QStringLiteral("非課税"), [&e](bool on) { e.HIKAZEIClick(on); });
    RIEKI_RITU = checkBox(parent, "RIEKI_RITU", QStringLiteral("利益率"), [&e](bool on) { e.RIEKI_RITUMouseUp(on); });
    Sunpou = checkBox(parent, "Sunpou", QStringLiteral("形状・寸法"), [&e](bool on) { e.SunpouClick(on); });

    KAKERITULabel = new QLabel(QStringLiteral("掛率"), parent);
    KAKERITULabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KAKERITU = new TSaNumEdit(parent);
    // KAKERITU takes up to three integer and three decimal digits, as in 1.25; MARUME takes one
    // digit and no decimals.
    KAKERITU->setIntegerLength(3);
    KAKERITU->setDecimalLength(3);
    KAKERITU->setAlignment(TSaNumEdit::taRightJustify);
    KAKERITU->setObjectName(QStringLiteral("KAKERITU"));
    KAKERITU->setToolTip(QStringLiteral("例　1.25"));
    KAKERITU->resize(58, kRowH + 2);
    MARUMELabel = new QLabel(QStringLiteral("丸め桁"), parent);
    MARUMELabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MARUME = new TSaNumEdit(parent);
    MARUME->setIntegerLength(1);
    MARUME->setDecimalLength(0);
    MARUME->setAlignment(TSaNumEdit::taRightJustify);
    MARUME->setObjectName(QStringLiteral("MARUME"));
    MARUME->setToolTip(QStringLiteral("未入力は小数点以下2桁、０は整数そのまま、以外はその桁まで０にします。"));
    MARUME->resize(26, kRowH + 2);
    KAKERITU_IKATU = new QPushButton(QStringLiteral("掛率一括"), parent);
    KAKERITU_IKATU->setObjectName(QStringLiteral("KAKERITU_IKATU"));
    KAKERITU_IKATU->resize(70, kRowH + 3);
    SpeedButton2 = new QPushButton(QStringLiteral("色設定"), parent);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("各表示色を設定します。"));
    SpeedButton2->resize(48, kRowH + 3);
    SpeedButton22 = new QPushButton(QStringLiteral("幅"), parent);
    SpeedButton22->setObjectName(QStringLiteral("SpeedButton22"));
    SpeedButton22->setToolTip(QStringLiteral("見積グリッドセルサイズを既定値に戻します。"));
    SpeedButton22->resize(26, kRowH + 3);
    // These buttons never take focus, so clicking one leaves focus where it was.
    for (QPushButton* b : {KAKERITU_IKATU, SpeedButton2, SpeedButton22})
        b->setFocusPolicy(Qt::NoFocus);

    // The options fill the right side of the header, rows laid out from the
    // controls' own sizes so no caption is cut whatever the font.
    const int left = kLeft;
    // All three groups take the widest one's width so their right edges line up.
    const int groupWidth = std::max({MUKIBox->width(), GYOUKANBox->width(), PRN_SBox->width()});
    int y = kGroupTop;
    for (QGroupBox* box : {MUKIBox, GYOUKANBox, PRN_SBox}) {
        box->setGeometry(left, y, groupWidth, kGroupHeight);
        y += kGroupStep;
    }
    placeRow({SEIQ, NOHIN, GAISAN, TANKA, GENKA_P}, left, kRow1);
    placeRow({UTIZEI, HIKAZEI, RIEKI_RITU, Sunpou}, left, kRow2);
    KAKERITULabel->resize(KAKERITULabel->sizeHint().width(), kRowH + 2);
    MARUMELabel->resize(MARUMELabel->sizeHint().width() + 8, kRowH + 2);
    placeRow({KAKERITULabel, KAKERITU, MARUMELabel, MARUME, KAKERITU_IKATU, SpeedButton2, SpeedButton22}, left, kRow3);
    // After the row is placed, the three buttons move 6 pixels right and 1 up from where placeRow
    // put them.
    for (QPushButton* b : {KAKERITU_IKATU, SpeedButton2, SpeedButton22})
        b->move(b->x() + 6, b->y() - 1);
    // refreshing_ keeps the changed signal from writing back the text that refreshFromDocument has
    // just set.
    connect(KAKERITU, &TSaNumEdit::changed, this, [this] {
        if (!refreshing_)
            estimate_.KAKERITU = KAKERITU->Text().toStdString();
    });
    connect(MARUME, &TSaNumEdit::changed, this, [this] {
        if (!refreshing_)
            estimate_.MARUME = MARUME->Text().toStdString();
    });
    // The controls start out showing the Estimate's current values.
    refreshFromDocument();
}

QGroupBox* OptionControls::radioGroup(QWidget* parent, const char* name, const QString& caption,
                                      const QStringList& items, QButtonGroup*& group)
{
    // A framed row: the caption, then the choices.
    auto* box = new QGroupBox(parent);
    // The frame shows no title; the caption is a label inside it and also the box's accessible
    // name.
    box->setObjectName(QString::fromLatin1(name));
    box->setTitle(QString());
    box->setAccessibleName(caption);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    auto* label = new QLabel(caption, box);
    label->setFixedWidth(kCaptionWidth);
    layout->addWidget(label);
    // The group is stored through the reference parameter into the caller's member, and it is
    // owned by the box. Button ids 0, 1, 2 follow the order of items.
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        layout->addWidget(b);
    }
    layout->addStretch(1);
    // The width follows the contents, while the height is fixed at kGroupHeight so the stacked
    // groups fit their 23-pixel step.
    box->resize(box->sizeHint().width(), kGroupHeight);
    return box;
}

QCheckBox* OptionControls::checkBox(QWidget* parent, const char* name, const QString& caption,
                                    std::function<void(bool)> rule)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->resize(c->sizeHint().width() + 2, kRowH);
    // The rule is moved into the lambda, so each box's connection owns its own copy.
    connect(c, &QCheckBox::clicked, this, [rule = std::move(rule)](bool on) { rule(on); });
    return c;
}

void OptionControls::refreshFromDocument()
{
    refreshing_ = true;
    // An id with no button, for example -1, clears the group instead. Exclusivity is switched off
    // around the uncheck because an exclusive group does not let its checked button be unchecked.
    auto radio = [](QButtonGroup* g, int id) {
        if (auto* b = g->button(id)) {
            b->setChecked(true);
        } else if (auto* checked = g->checkedButton()) {
            // No choice: none of the buttons shows as selected.
            g->setExclusive(false);
            checked->setChecked(false);
            g->setExclusive(true);
        }
    };
    // A button's id is the index of its choice.
    radio(MUKI, indexOf(estimate_.MUKI));
    radio(GYOUKAN, indexOf(estimate_.GYOUKAN));
    radio(PRN_S, indexOf(estimate_.PRN_S));
    const std::pair<QCheckBox*, bool> boxes[] = {
        {SEIQ, estimate_.SEIQ},       {NOHIN, estimate_.NOHIN},     {GAISAN, estimate_.GAISAN},
        {TANKA, estimate_.TANKA},     {GENKA_P, estimate_.GENKA_P}, {UTIZEI, estimate_.UTIZEI},
        {HIKAZEI, estimate_.HIKAZEI}, {RIEKI_RITU, estimate_.RIEKI_RITU}, {Sunpou, estimate_.Sunpou}};
    for (const auto& [box, on] : boxes) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    // A field is rewritten only when its text differs from the Estimate's, so an unchanged field
    // is left alone.
    if (KAKERITU->Text().toStdString() != estimate_.KAKERITU)
        KAKERITU->setText(QString::fromStdString(estimate_.KAKERITU));
    if (MARUME->Text().toStdString() != estimate_.MARUME)
        MARUME->setText(QString::fromStdString(estimate_.MARUME));
    refreshing_ = false;
}

} // namespace yorozu
