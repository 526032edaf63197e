// The browser through the window: opening, stepping, both searches, deleting
// files and folders, with every box answered from the script.
#include "ui/support/WindowFixture.h"

#include "files/estimate/EstimateLayout.h"
#include "ui/browser/Browser.h"
#include "ui/header/HeaderFields.h"
#include "ui/sheet/SheetView.h"
#include "ui/window/FunctionKeys.h"
#include "ui/window/ToolBar.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace yorozu::test {
namespace {

namespace fs = std::filesystem;

class BrowserTest : public WindowTest {
protected:
    // The estimates live in a subfolder, so the settings files the fixture writes into dir() never
    // show in the browser's list.
    fs::path data() const { return dir() / "data"; }

    // Five estimates, oldest first, whose customers are "客0" to "客4".
    // `rows` gives the description of each file's first row.
    void writeEstimates(const std::vector<std::string>& rows = {"", "", "", "", ""})
    {
        fs::create_directories(data());
        for (size_t i = 0; i < rows.size(); ++i) {
            Estimate e;
            e.KNAME = "客" + std::to_string(i);
            e.TITLE = "見積" + std::to_string(i);
            // An empty entry leaves the sheet blank. A non-empty one fills row 1's description and
            // adds quantity "1".
            if (!rows[i].empty()) {
                e.SG1.setCell(col::Description, 1, rows[i]);
                e.SG1.setCell(col::Quantity, 1, "1");
            }
            // An ASSERT inside this void helper returns only from the helper, so the calling test
            // carries on after a failed write.
            ASSERT_TRUE(writeTextLines(data() / name(static_cast<int>(i)), estimateFileLines(e, 0)).ok);
        }
    }
    // Names differ only in a digit after the fixed prefix and in the suffix. So i = 0 sorts first,
    // and list position i holds file i, whose customer is "客" followed by i.
    static std::string name(int i) { return "2026120" + std::to_string(i + 1) + "120000_見積" + std::to_string(i) + ".qte"; }

    TYorozu& startInData()
    {
        // [DATA_PATH] in SET2.INI makes data() the browser's folder from the start.
        writeFile("SET2.INI", {"[DATA_PATH]=" + data().string()});
        return start();
    }
    Browser& b() { return w().browser(); }
    void click(const char* toolButton) { w().toolBar().button(toolButton)->click(); }
    void setTerms(const std::vector<std::string>& terms)
    {
        // All five entries are always written: the given terms fill the first ones and the rest
        // are emptied, so terms left by an earlier search don't count.
        for (size_t i = 0; i < 5; ++i)
            b().K[i]->setText(i < terms.size() ? QString::fromStdString(terms[i]) : QString());
    }
};

TEST_F(BrowserTest, StartsOnTheLastFileAndOpensTheSelectedOne)
{
    writeEstimates();
    auto& win = startInData();
    ASSERT_EQ(b().files().size(), 5u);
    EXPECT_EQ(win.browser().currentFileIndex(), 4);
    EXPECT_EQ(b().selectedPosition(), 4);
    EXPECT_EQ(win.DATA_PATH->text().toStdString(), data().string());
    // The folder line must be at least 417 pixels wide, enough to show a path.
    EXPECT_GE(win.DATA_PATH->width(), 417);
    // The folder's line covers none of the fields the user types into.
    auto& h = win.header();
    // The sheet and the first function key label are checked together with the header fields; none
    // may share any pixel with the folder line.
    for (QWidget* field : std::initializer_list<QWidget*>{h.KNAME, h.Kouji, h.TITLE, h.Nouki, h.Joken, h.Tanto,
                                                           static_cast<QWidget*>(&win.sheet()), win.keys().label(1)})
        EXPECT_FALSE(win.DATA_PATH->geometry().intersects(field->geometry())) << field->objectName().toStdString();

    // SpeedButton3 shows Panel6. Return on the list opens the selected position 1, closes the
    // panel and raises no box.
    click("SpeedButton3");
    EXPECT_TRUE(b().Panel6->isVisible());
    b().selectPosition(1);
    QTest::keyClick(b().FileListBox1, Qt::Key_Return);
    EXPECT_EQ(doc().KNAME, "客1");
    EXPECT_EQ(win.state().currentFile, data() / name(1));
    EXPECT_EQ(win.browser().currentFileIndex(), 1);
    EXPECT_FALSE(b().Panel6->isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BrowserTest, StepsThroughTheFilesAndReopensTheEndOnes)
{
    writeEstimates();
    auto& win = startInData();
    click("SpeedButton9"); // "次" on the last file
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("最後です。")});
    EXPECT_EQ(doc().KNAME, "客4");
    // At the end the step shows a box and does not move: the last file stays open and stays
    // current.
    EXPECT_EQ(win.browser().currentFileIndex(), 4);

    // SpeedButton7 jumps to the first file and SpeedButton10 to the last. Only SpeedButton8 at the
    // first file and SpeedButton9 at the last show a box, so the whole run counts two.
    click("SpeedButton7");
    EXPECT_EQ(doc().KNAME, "客0");
    EXPECT_EQ(win.sheet().currentCol(), col::Cyu) << "an opened estimate puts the cursor on row 1, column 2";
    click("SpeedButton8");
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("先頭です。"));
    EXPECT_EQ(doc().KNAME, "客0");
    click("SpeedButton9");
    EXPECT_EQ(doc().KNAME, "客1");
    click("SpeedButton10");
    EXPECT_EQ(doc().KNAME, "客4");
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// The data folder's line sits low enough that the open file panel would
// hide half of it: it stays in front and readable, and none of the panel's
// controls lies under it.
TEST_F(BrowserTest, TheOpenFilePanelLeavesTheDataFolderLineReadable)
{
    writeEstimates();
    auto& win = startInData();
    click("SpeedButton3");
    ASSERT_TRUE(b().Panel6->isVisible());
    QWidget* client = win.DATA_PATH->parentWidget();
    const QRect path = win.DATA_PATH->geometry();
    // Three points are tested, just inside the top-left corner, at the centre and just inside the
    // bottom-right corner. childAt returning DATA_PATH at each means no other widget lies on top
    // of it there.
    for (const QPoint at : {path.topLeft() + QPoint(2, 1), path.center(), path.bottomRight() - QPoint(2, 1)})
        EXPECT_EQ(client->childAt(at), win.DATA_PATH) << at.x() << "," << at.y();
    for (auto* control : b().Panel6->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Each direct child of Panel6 is mapped into the folder line's parent, so both rectangles
        // are compared in the same coordinates.
        const QRect r(control->mapTo(client, QPoint(0, 0)), control->size());
        EXPECT_FALSE(r.intersects(path)) << control->objectName().toStdString();
    }
}

// The editor must stand on the cell the cursor shows: the sheet is focused
// before the cursor goes to column 2, and an editor left on column 1 would
// take what the clerk types into the wrong cell.
TEST_F(BrowserTest, AfterAStepTheEditorStandsOnTheCursorCell)
{
    writeEstimates();
    auto& win = startInData();
    // Without an active window focusWidget could be null and the typed key would go nowhere.
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    for (const char* stepButton : {"SpeedButton7", "SpeedButton9", "SpeedButton8", "SpeedButton10"}) {
        SCOPED_TRACE(stepButton);
        // Each round first places the cursor on Dai of row 3 and focuses the sheet, so an editor
        // left over from that cell would catch the X.
        win.sheet().setCurrentCell(col::Dai, 3);
        win.focusSheet();
        click(stepButton);
        ASSERT_EQ(win.sheet().currentCol(), col::Cyu);
        ASSERT_EQ(win.sheet().currentGridRow(), 1);
        QWidget* typing = QApplication::focusWidget();
        ASSERT_NE(typing, nullptr);
        QTest::keyClicks(typing, "X");
        // The X must land in Cyu of row 1 and in neither Dai cell.
        EXPECT_EQ(doc().SG1.cell(col::Cyu, 1), "X");
        EXPECT_EQ(doc().SG1.cell(col::Dai, 1), "");
        EXPECT_EQ(doc().SG1.cell(col::Dai, 3), "");
    }
}

TEST_F(BrowserTest, StepsAskFirstWhenTheSettingsSaySo)
{
    writeEstimates();
    // [矢印ボタン確認]=1 makes the step buttons ask before leaving the open estimate.
    writeFile("SET3.INI", {"[矢印ボタン確認]=1"});
    startInData();
    doc().KNAME = "編集中";
    // Answers are used in order. The single false answers the question No, so the edited KNAME
    // stays.
    dialogs.answers = {false};
    click("SpeedButton7");
    ASSERT_EQ(dialogs.texts(ScriptedDialogs::Kind::Question).size(), 1);
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Question).front().toStdString(), std::string(kStepQuestion));
    EXPECT_EQ(doc().KNAME, "編集中");
    dialogs.answers = {true};
    click("SpeedButton7");
    EXPECT_EQ(doc().KNAME, "客0");
}

TEST_F(BrowserTest, ContentSearchNeedsEveryTermAndOpensTheMatch)
{
    // "張替" is in a row of file 0 only; each customer line names its file.
    writeEstimates({"山田 張替", "山田", "", "", ""});
    startInData();
    click("SpeedButton19");
    EXPECT_TRUE(b().KensakuP->isVisible());
    // The empty second entry is ignored. Only file 0 holds both "客0" and "張替".
    setTerms({"客0", "", "張替"}); // the customer line and a row
    dialogs.answers = {true};
    b().SpeedButton58->click();
    // The search starts at the last file and works back to file 0, where it matches. FileText
    // shows that position counted from 1 out of 5.
    EXPECT_EQ(b().examined(), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(doc().KNAME, "客0");
    EXPECT_EQ(b().FileText->text(), QStringLiteral("現在ﾌｧｲﾙ№[ 1 ] / 見積総数[ 5 ]件"));

    // File 1 has the first term only.
    setTerms({"客1", "張替"});
    b().SpeedButton58->click(); // no answer left: the question says No
    EXPECT_EQ(doc().KNAME, "客0");
    dialogs.answers = {true};
    b().SpeedButton58->click();
    // With the question answered yes, all five files are examined and none holds both terms.
    EXPECT_EQ(b().examined().size(), 5u);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("該当する見積はありません。"));
}

TEST_F(BrowserTest, SearchesFromTheSelectionExamineOnlyTheirSide)
{
    writeEstimates();
    startInData();
    setTerms({"どこにもない"});
    // The selected file itself is not examined: from position 2, SpeedButton28 looks at 3 then 4,
    // and SpeedButton59 at 1 then 0.
    b().selectPosition(2);
    b().SpeedButton28->click(); // "前検索": toward the newer files
    EXPECT_EQ(b().examined(), (std::vector<int>{3, 4}));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("これ以上ありません。"));

    b().selectPosition(2);
    b().SpeedButton59->click(); // "次検索": toward the older files
    EXPECT_EQ(b().examined(), (std::vector<int>{1, 0}));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("該当する見積はありません。"));

    b().selectPosition(4);
    b().SpeedButton28->click();
    // At position 4 nothing lies on the newer side, so nothing is examined. The text expected here
    // is not the one expected after the newer-side search that found nothing.
    EXPECT_TRUE(b().examined().empty());
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("これ以上はありません。"));
}

TEST_F(BrowserTest, EscStopsARunningSearch)
{
    writeEstimates();
    auto& win = startInData();
    setTerms({"どこにもない"});
    dialogs.answers = {true};
    // Pressed while the first file is examined: the search stops after it.
    QTimer::singleShot(0, &win, [&win] { QTest::keyClick(&win, Qt::Key_Escape); });
    // The timer can fire only while the search runs the event loop between files. So examined
    // stops at {4} only if the search lets events through after each file.
    b().SpeedButton58->click();
    EXPECT_EQ(b().examined(), (std::vector<int>{4}));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("検索を中止しました。"));
    // escFlag is cleared once the search stops, so the next search is not stopped at once.
    EXPECT_FALSE(win.state().escFlag);
}

TEST_F(BrowserTest, AnUnreadableFileEndsTheSearchSilently)
{
    writeEstimates();
    startInData();
    fs::remove(data() / name(3));
    fs::create_directory(data() / name(3)); // listed a moment ago, now not a file
    setTerms({"どこにもない"});
    dialogs.answers = {true};
    b().SpeedButton58->click();
    // File 4 is read, file 3 cannot be, and the search ends there. No warning is shown; the one
    // box is the question.
    EXPECT_EQ(b().examined(), (std::vector<int>{4, 3}));
    EXPECT_EQ(dialogs.shown.size(), 1u); // the question only
}

TEST_F(BrowserTest, FileNameSearch)
{
    writeEstimates();
    startInData();
    // A term of the folder's path matches the first file examined, the newest.
    b().FN_FIND->setText(QString::fromStdString(data().filename().string()));
    // Return in FN_FIND starts the same search as the buttons.
    QTest::keyClick(b().FN_FIND, Qt::Key_Return);
    EXPECT_EQ(b().examined(), (std::vector<int>{4}));
    // Label29 shows position 4 counted from 1: "[ 5 / 5 ]".
    EXPECT_EQ(b().Label29->text(), QStringLiteral("[ 5 / 5 ]"));
    EXPECT_EQ(doc().KNAME, "客4");

    b().FN_FIND->setText(QStringLiteral("見積1"));
    // "見積1" is in the name of file 1 only, so it opens and Label29 reads "[ 2 / 5 ]".
    b().SpeedButton31->click();
    EXPECT_EQ(doc().KNAME, "客1");
    EXPECT_EQ(b().Label29->text(), QStringLiteral("[ 2 / 5 ]"));
    b().SpeedButton32->click(); // older: nothing else has it
    // SpeedButton32 examines only file 0. No match leaves the selection on 1.
    EXPECT_EQ(b().examined(), (std::vector<int>{0}));
    EXPECT_EQ(b().selectedPosition(), 1);
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("これ以上ありません。"));

    b().FN_FIND->setText(QStringLiteral("ない名前"));
    b().SpeedButton31->click();
    // A failed search leaves the position in Label29 blank but keeps the total.
    EXPECT_EQ(b().Label29->text(), QStringLiteral("[  / 5 ]"));
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("見つかりませんでした。"));

    // SpeedButton34 empties Label29 and hides KensakuP.
    b().SpeedButton34->click();
    EXPECT_TRUE(b().Label29->text().isEmpty());
    EXPECT_FALSE(b().KensakuP->isVisible());
}

TEST_F(BrowserTest, DeletingTheLastFileMovesItToTheTrashAndSelectsTheNewLast)
{
    writeEstimates();
    const auto trash = dir() / "share";
    fs::create_directories(trash);
    // Deleted files are expected under $XDG_DATA_HOME/Trash/files, as the freedesktop trash rules
    // place them. The variable is unset right after the deletion, so it reaches no other test.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(trash.string()));
    startInData();
    dialogs.answers = {true};
    // The last file, name(4), is selected at start, so it is the one to go; the question names it.
    b().MenuItem4Click();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Question).front(),
              QString::fromStdString(name(4)) + QStringLiteral("を「ごみ箱」へ移動します。\r\nよろしいですか？"));
    ASSERT_EQ(b().files().size(), 4u);
    // Four files remain, and the new last one, position 3, is selected.
    EXPECT_EQ(b().selectedPosition(), 3);
    EXPECT_TRUE(fs::exists(trash / "Trash" / "files" / name(4)));
    EXPECT_FALSE(fs::exists(data() / name(4)));

    // With No answered, nothing is removed.
    dialogs.answers = {false};
    b().MenuItem4Click();
    EXPECT_EQ(b().files().size(), 4u);
}

// A fresh account has no data folder yet (no "~/.local/share"): the trash
// is made there all the same.
TEST_F(BrowserTest, TheTrashIsMadeInADataFolderThatDoesNotExistYet)
{
    writeEstimates();
    // Neither "fresh" nor "share" exists when the deletion runs.
    const auto share = dir() / "fresh" / "share";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(share.string()));
    startInData();
    dialogs.answers = {true};
    b().MenuItem4Click();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(dialogs.texts(ScriptedDialogs::Kind::Warning).isEmpty());
    EXPECT_TRUE(fs::exists(share / "Trash" / "files" / name(4)));
    EXPECT_FALSE(fs::exists(data() / name(4)));
    EXPECT_EQ(b().files().size(), 4u);
}

TEST_F(BrowserTest, AFileTheTrashCannotTakeIsKept)
{
    writeEstimates();
    // A trash that cannot be made: its folder would sit below a plain file.
    std::ofstream(dir() / "plain") << "x";
    // "plain" is an ordinary file, so no folder can be created beneath it. The move fails, one
    // warning built by trashRefusal names the file, and the file stays listed.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir() / "plain" / "share").string()));
    startInData();
    dialogs.answers = {true};
    b().MenuItem4Click();
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Warning), QStringList{trashRefusal(QString::fromStdString(name(4)))});
    EXPECT_TRUE(fs::exists(data() / name(4)));
    EXPECT_EQ(b().files().size(), 5u);
}

TEST_F(BrowserTest, FolderDeletionRefusesAFolderWithAFileAndListsTheBackups)
{
    writeEstimates();
    fs::create_directory(data() / "old");
    std::ofstream(data() / "old" / "memo.txt") << "x";
    std::ofstream(data() / "old" / "a.qtb") << "x";
    startInData();
    // This switches the browser into the folder as a choice in the folder list would.
    b().DirectoryListBox1Change(data() / "old");
    // With a file present the deletion is refused straight away, without a question: the refusal
    // is the only box shown.
    b().N82Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(
                                   "フォルダにファイルがあります。\r\n\r\nすべて削除してから再度実行してください")});
    // After the refusal the mask turns to "*.qtb;*.qtc", so a.qtb is listed and memo.txt is not.
    EXPECT_EQ(b().mask(), "*.qtb;*.qtc");
    ASSERT_EQ(b().files().size(), 1u);
    EXPECT_EQ(b().files().front().filename(), "a.qtb");
    EXPECT_TRUE(fs::exists(data() / "old" / "memo.txt"));

    // An empty folder goes once asked; its parent becomes the data folder.
    fs::create_directory(data() / "empty");
    b().DirectoryListBox1Change(data() / "empty");
    // Entering another folder brings the mask back to "*.qte".
    EXPECT_EQ(b().mask(), "*.qte");
    dialogs.answers = {true};
    b().N82Click();
    EXPECT_EQ(dialogs.texts().back().toStdString(), "[ " + (data() / "empty").string() + " ]を削除します。");
    EXPECT_FALSE(fs::exists(data() / "empty"));
    // The deleted folder's parent is the data folder again, with its five estimates listed.
    EXPECT_EQ(w().browser().dataPath(), data().string());
    EXPECT_EQ(b().files().size(), 5u);
}

TEST_F(BrowserTest, NewSubfolderAndNetworkPath)
{
    writeEstimates();
    auto& win = startInData();
    b().MakeDir->setText(QStringLiteral("2027"));
    dialogs.answers = {true};
    // SpeedButton21 asks first, then creates the folder named in MakeDir under the data folder and
    // moves into it.
    b().SpeedButton21->click();
    EXPECT_EQ(dialogs.texts().back().toStdString(), data().string() + "/2027フォルダを作成します。\r\n\r\nよろしいですか？");
    EXPECT_TRUE(fs::is_directory(data() / "2027"));
    EXPECT_EQ(win.browser().dataPath(), (data() / "2027").string());
    EXPECT_TRUE(b().files().empty());
    // The new folder is empty, so there is no current file and the index is -1.
    EXPECT_EQ(win.browser().currentFileIndex(), -1);
    b().DirectoryListBox1Change(data());
    // The folder exists this time, so only a message is shown, and the answers already used up
    // don't matter.
    b().SpeedButton21->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("そのフォルダはすでに存在します。\r\n"));

    b().NETPATH->setText(QStringLiteral("/mnt/no-such-share"));
    // A path in NETPATH that doesn't exist only shows a message. An existing one becomes the data
    // folder with its files listed.
    b().SpeedButton27->click();
    EXPECT_EQ(dialogs.texts().back(), QStringLiteral("ネットワークに接続されていません。"));
    b().NETPATH->setText(QString::fromStdString(data().string()));
    b().SpeedButton27->click();
    EXPECT_EQ(win.browser().dataPath(), data().string());
    EXPECT_EQ(b().files().size(), 5u);
}

TEST_F(BrowserTest, ASavedEstimateBecomesTheCurrentFile)
{
    writeEstimates();
    auto& win = startInData();
    doc().TITLE = "新規";
    doc().KNAME = "新しい客";
    // Saving adds a sixth file. The current index then points at the entry that equals
    // state().currentFile, which is the last one, 5.
    win.toolBar().button("SpeedButton5")->click();
    ASSERT_EQ(b().files().size(), 6u);
    EXPECT_EQ(b().files()[static_cast<size_t>(win.browser().currentFileIndex())], win.state().currentFile);
    EXPECT_EQ(win.browser().currentFileIndex(), 5);
}

TEST_F(BrowserTest, AFileFromTheCommandLineOpensWithItsFolder)
{
    writeEstimates();
    fs::create_directories(dir() / "other");
    // The configured data folder is empty, so only the command line can bring the estimates in.
    writeFile("SET2.INI", {"[DATA_PATH]=" + (dir() / "other").string()});
    auto& win = start();
    EXPECT_TRUE(b().files().empty());
    // Opening a file from another folder moves the browser there and selects its position 2. A
    // missing file returns false.
    EXPECT_TRUE(b().openFromCommandLine(data() / name(2)));
    EXPECT_EQ(win.browser().dataPath(), data().string());
    EXPECT_EQ(win.browser().currentFileIndex(), 2);
    EXPECT_EQ(doc().KNAME, "客2");
    EXPECT_FALSE(b().openFromCommandLine(data() / "missing.qte"));
}

} // namespace
} // namespace yorozu::test
