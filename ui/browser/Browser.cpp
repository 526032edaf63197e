// The file panel: the data folder's estimates, the folder tree, the drives,
// new subfolders, the network path, opening, stepping and deleting.
#include "ui/browser/Browser.h"

#include "core/document/Estimate.h"
#include "files/estimate/EstimateRead.h"
#include "files/estimate/OpenEstimate.h"
#include "files/library/EstimateList.h"
#include "files/library/FolderRules.h"
#include "files/settings/ProgramFiles.h"
#include "files/settings/ReadSetting.h"
#include "ui/browser/BrowserHost.h"
#include "ui/dialogs/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeView>

#include <dirent.h>

#include <algorithm>

namespace yorozu {

namespace fs = std::filesystem;

namespace {

// fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A string_view need not end in a null, so the length is passed with the data.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The parent owns and deletes the button; the object name lets it be found by name.
QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    return b;
}

// A folder the program can list, as a data folder must be.
bool listable(const fs::path& folder)
{
    // Opening the folder is the test, so a folder that exists but cannot be read fails here even
    // where is_directory succeeds.
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return false;
    ::closedir(d);
    return true;
}

// QFile::moveToTrash, refusing what is no trash: where no trash folder can
// be set up, Qt reports success with a path relative to the working folder
// (a "files" folder of whatever folder the program runs in). Such a move is
// taken back and counts as a failure.
bool moveToTrash(const QString& path)
{
    // The home trash lives in the user's data folder, which a fresh account
    // may not have yet; Qt makes only the trash folder itself.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    // On false Qt moved nothing and the file stays where it was.
    if (!QFile::moveToTrash(path, &inTrash))
        return false;
    const QFileInfo moved(inTrash);
    // Only an absolute path names a real trash location, the one outcome counted as success.
    if (!inTrash.isEmpty() && moved.isAbsolute())
        return true;
    // For a relative path the file is renamed back first; only when that works are the stray info
    // entry and folders cleaned up, otherwise the file stays in the stray folder.
    if (!inTrash.isEmpty() && QFile::rename(inTrash, path)) {
        const QDir trash = moved.absoluteDir();
        // The info entry lies beside the files folder, named after the moved file with .trashinfo
        // added.
        QFile::remove(trash.absoluteFilePath(QStringLiteral("../info/") + moved.fileName() +
                                             QStringLiteral(".trashinfo")));
        // The two folders go only when nothing else is in them.
        QDir().rmdir(QDir::cleanPath(trash.absoluteFilePath(QStringLiteral("../info"))));
        QDir().rmdir(trash.absolutePath());
    }
    // Reached for an empty or relative trash path, whether or not the move back succeeded.
    return false;
}

} // namespace

// The lines break with CRLF like the other dialog texts, and the text says the file was not
// deleted.
QString trashRefusal(const QString& fileName)
{
    return fileName + QStringLiteral("を「ごみ箱」へ移動できませんでした。\r\nファイルは削除していません。");
}

// As a child QObject of client the browser is deleted with it; mask_ starts at the estimate mask,
// and the data folder label is made clickable through the event filter, which toggles the file
// panel.
Browser::Browser(QWidget* client, QLabel* dataPathLabel, Estimate& doc, Dialogs& dialogs, fs::path programDir,
                 BrowserState state, BrowserHost& host)
    : QObject(client), DATA_PATH(dataPathLabel), doc_(doc), dialogs_(dialogs), programDir_(std::move(programDir)),
      st_(state), host_(host), mask_(kEstimateMask)
{
    buildFilePanel(client);
    buildSearchPanel(client);
    DATA_PATH->setToolTip(QStringLiteral("現在の保存・読込先フォルダ名"));
    DATA_PATH->setCursor(Qt::PointingHandCursor);
    DATA_PATH->setAutoFillBackground(true);
    DATA_PATH->setBackgroundRole(QPalette::Button);
    DATA_PATH->installEventFilter(this);
}

Browser::~Browser() = default;

void Browser::buildFilePanel(QWidget* client)
{
    Panel6 = new QFrame(client);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->setFrameShadow(QFrame::Raised);
    Panel6->setAutoFillBackground(true);
    Panel6->setGeometry(16, 92, 889, 553);
    Panel6->setToolTip(QStringLiteral("Ｆ２キーorファイルボタンで閉じます。"));
    // The panel stays hidden until SpeedButton3Click shows it.
    Panel6->hide();

    FileListBox1 = new QListWidget(Panel6);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    // Ends with the close button, clear of the data folder's line under the panel.
    FileListBox1->setGeometry(8, 8, 520, 533);
    FileListBox1->setToolTip(QStringLiteral("WｸﾘｯｸかEnterで読み込みます。右クリックでサブメニュー。"));
    FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    FileListBox1->installEventFilter(this);
    // Double-click and Enter, caught in eventFilter, share one opening path.
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, [this] { FileListBox1DblClick(); });
    // The menu is a child of the list and goes with it.
    PopupMenu14 = new QMenu(FileListBox1);
    PopupMenu14->setObjectName(QStringLiteral("PopupMenu14"));
    auto* del = PopupMenu14->addAction(QStringLiteral("ファイル削除"));
    del->setObjectName(QStringLiteral("MenuItem4"));
    connect(del, &QAction::triggered, this, [this] { MenuItem4Click(); });
    auto* close = PopupMenu14->addAction(QStringLiteral("閉じる"));
    close->setObjectName(QStringLiteral("MenuItem3"));
    connect(close, &QAction::triggered, this, [this] { MenuItem3Click(); });
    // The request point is in viewport coordinates; popup wants global ones.
    connect(FileListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu14->popup(FileListBox1->viewport()->mapToGlobal(at)); });

    DriveComboBox1 = new QComboBox(Panel6);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(536, 8, 345, 24);
    DriveComboBox1->setToolTip(QStringLiteral("保存・読込先ドライブの選択"));
    fillDrives();
    // Each item's data holds its root path; an item whose data is empty changes nothing.
    connect(DriveComboBox1, &QComboBox::activated, this, [this](int i) {
        const auto root = DriveComboBox1->itemData(i).toString().toStdString();
        if (!root.empty())
            DirectoryListBox1Change(root);
    });

    folders_ = new QFileSystemModel(this);
    // Only folders are listed, without the . and .. entries.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Rooted at / so the whole file system can be browsed.
    folders_->setRootPath(QStringLiteral("/"));
    DirectoryListBox1 = new QTreeView(Panel6);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(536, 40, 345, 393);
    DirectoryListBox1->setToolTip(QStringLiteral("保存・読込先フォルダの選択"));
    DirectoryListBox1->setModel(folders_);
    // Column 0 holds the name; the other columns (size, type, date) are hidden.
    for (int c = 1; c < folders_->columnCount(); ++c)
        DirectoryListBox1->hideColumn(c);
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // While showInTree moves the selection from code, changingFolder_ is set, so that
                // move does not call DirectoryListBox1Change again and recurse.
                if (!changingFolder_ && index.isValid())
                    DirectoryListBox1Change(folders_->filePath(index).toStdString());
            });
    PopupMenu11 = new QMenu(DirectoryListBox1);
    PopupMenu11->setObjectName(QStringLiteral("PopupMenu11"));
    auto* removeFolder = PopupMenu11->addAction(QStringLiteral("フォルダの削除"));
    removeFolder->setObjectName(QStringLiteral("N82"));
    connect(removeFolder, &QAction::triggered, this, [this] { N82Click(); });
    connect(DirectoryListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu11->popup(DirectoryListBox1->viewport()->mapToGlobal(at)); });

    MakeDir = new QLineEdit(Panel6);
    MakeDir->setObjectName(QStringLiteral("MakeDir"));
    MakeDir->setGeometry(536, 441, 210, 24);
    MakeDir->setToolTip(QStringLiteral("作成するディレクトリ名を入力してください。"));
    // With the input method off the field takes plain keys only.
    MakeDir->setAttribute(Qt::WA_InputMethodEnabled, false);
    SpeedButton21 = button(Panel6, "SpeedButton21", "フォルダの新規作成", {750, 441, 131, 24});
    connect(SpeedButton21, &QPushButton::clicked, this, [this] { SpeedButton21Click(); });

    NETPATH = new QLineEdit(Panel6);
    NETPATH->setObjectName(QStringLiteral("NETPATH"));
    NETPATH->setGeometry(536, 473, 270, 24);
    NETPATH->setToolTip(QStringLiteral("NetWorkのフルPATH名を入力してください。"));
    NETPATH->setAttribute(Qt::WA_InputMethodEnabled, false);
    SpeedButton27 = button(Panel6, "SpeedButton27", "接続", {810, 473, 71, 24});
    connect(SpeedButton27, &QPushButton::clicked, this, [this] { SpeedButton27Click(); });

    SpeedButton26 = button(Panel6, "SpeedButton26", "閉じる(ﾌｧｲﾙ)", {750, 513, 131, 28});
    // The panel's close button shares SpeedButton3Click, which hides a visible panel.
    connect(SpeedButton26, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
}

void Browser::fillDrives()
{
    DriveComboBox1->clear();
    // Volumes that are not valid or not ready, such as a drive with no medium, are skipped.
    for (const auto& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        // The label is the root path, with the display name in brackets when it differs, as in
        // "/mnt/d  [DATA]"; the item data keeps the bare root path.
        const QString name = volume.displayName() == volume.rootPath()
                                 ? volume.rootPath()
                                 : volume.rootPath() + QStringLiteral("  [") + volume.displayName() + QStringLiteral("]");
        DriveComboBox1->addItem(name, volume.rootPath());
    }
}

bool Browser::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the data folder line toggles the file panel and is consumed.
    if (watched == DATA_PATH && event->type() == QEvent::MouseButtonPress) {
        SpeedButton3Click();
        return true;
    }
    if (watched == FileListBox1 && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter open the selected file as a double-click would; other keys reach the
        // list as usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FileListBox1DblClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- the list

void Browser::fillList()
{
    // The list shows names only while files_ keeps full paths in the same order, so a row number
    // indexes files_.
    const QFileIconProvider icons;
    const QIcon icon = icons.icon(QFileIconProvider::File);
    FileListBox1->clear();
    for (const auto& f : files_)
        new QListWidgetItem(icon, QString::fromStdString(f.filename().string()), FileListBox1);
}

void Browser::refreshList()
{
    // files_ is the data folder's content filtered by the current mask.
    files_ = listFiles(dataPath_, mask_);
    fillList();
}

int Browser::selectedPosition() const
{
    // Returns -1 when no row is current.
    return FileListBox1->currentRow();
}

void Browser::selectPosition(int position)
{
    // A negative position clears the selection; only a real row is scrolled to.
    FileListBox1->setCurrentRow(position);
    if (position >= 0)
        FileListBox1->scrollToItem(FileListBox1->item(position));
}

void Browser::showDataPath()
{
    DATA_PATH->setText(qs(dataPath_));
    // The label widens to the path's width plus 8 pixels, never below 417.
    const int needed = QFontMetrics(DATA_PATH->font()).horizontalAdvance(DATA_PATH->text()) + 8;
    DATA_PATH->resize(std::max(417, needed), DATA_PATH->height());
    DATA_PATH->show();
}

void Browser::showInTree(const fs::path& folder)
{
    // The flag must be cleared afterwards, or later clicks in the tree would be ignored.
    changingFolder_ = true;
    const auto index = folders_->index(qs(folder.string()));
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
    changingFolder_ = false;
}

fs::path Browser::treeFolder() const
{
    const auto index = DirectoryListBox1->currentIndex();
    // Falls back to the data folder when no tree row is current.
    return index.isValid() ? fs::path(folders_->filePath(index).toStdString()) : fs::path(dataPath_);
}

void Browser::DirectoryListBox1Change(const fs::path& folder)
{
    // The folder deletion's wider masks last until the folder changes.
    if (!keepMask_)
        mask_ = kEstimateMask;
    // The path is stored first: the tree, the label and the list all read it.
    dataPath_ = folder.string();
    showInTree(folder);
    showDataPath();
    refreshList();
    if (!files_.empty()) {
        // The last file is selected, row 4 of 5 files; an empty folder sets the index to -1, from
        // which stepping starts.
        selectPosition(static_cast<int>(files_.size()) - 1);
        currentFileIndex_ = static_cast<int>(files_.size()) - 1;
    } else {
        currentFileIndex_ = -1;
    }
}

void Browser::selectLastFile()
{
    // Re-entering the same folder relists it and selects its last file.
    DirectoryListBox1Change(dataPath_);
}

void Browser::savedFile()
{
    refreshList();
    const auto it = std::find(files_.begin(), files_.end(), st_.currentFile);
    // The saved file is selected when the list has it; otherwise the last row, or -1 for an empty
    // list.
    const int position = it == files_.end() ? static_cast<int>(files_.size()) - 1 : static_cast<int>(it - files_.begin());
    selectPosition(position);
    currentFileIndex_ = position;
}

bool Browser::openFromCommandLine(const fs::path& file)
{
    std::error_code ec;
    // A relative path is taken from the working folder; a missing file or a folder returns false
    // without changing folder.
    const auto absolute = fs::absolute(file, ec);
    if (ec || !fs::is_regular_file(absolute, ec))
        return false;
    // The file's own folder becomes the data folder.
    DirectoryListBox1Change(absolute.parent_path());
    const auto it = std::find(files_.begin(), files_.end(), absolute);
    // A file the mask does not list is not in files_, so it is not opened and false is returned.
    if (it == files_.end())
        return false;
    selectPosition(static_cast<int>(it - files_.begin()));
    // A file handed over by the desktop that does not open must say so, or
    // the double-click would seem to do nothing.
    if (const auto result = openSelected(); result && !result->ok)
        dialogs_.warning(qs(result->error));
    // True means the file was found and an open was tried, whether or not it read.
    return true;
}

// ---- opening

void Browser::SpeedButton3Click()
{
    // The button toggles: a visible panel is hidden and nothing else happens.
    if (Panel6->isVisible()) {
        Panel6->hide();
        return;
    }
    Panel6->raise();
    // The panel's foot reaches over the data folder's line, which names the
    // folder being browsed: the line stays in front.
    DATA_PATH->raise();
    Panel6->show();
    FileListBox1->setFocus();
}

std::optional<EstimateReadResult> Browser::openSelected()
{
    const int position = selectedPosition();
    // No selection, or a row beyond files_, opens nothing and returns nullopt, so the host is not
    // told to clear the estimate.
    if (position < 0 || position >= static_cast<int>(files_.size()))
        return std::nullopt;
    // The host is told to clear the estimate before anything is read.
    host_.clearEstimate();
    const auto file = files_[static_cast<size_t>(position)];
    // The index follows the selection even when the read then fails.
    currentFileIndex_ = position;
    // Through the one loader, so a file that turns the paper is read under
    // the new orientation's settings, as everywhere else.
    const OrientationChoice mukiBefore = doc_.MUKI;
    const auto opened = openEstimate(doc_, programDir_, file);
    EstimateReadResult result;
    result.ok = opened.ok;
    result.error = opened.error;
    result.messages = opened.messages;
    // The orientation flag compares MUKI before and after the read.
    result.orientationChanged = doc_.MUKI != mukiBefore;
    // Only a successful read becomes the current file.
    if (result.ok)
        st_.currentFile = file;
    // The host hears of every read, failed or not.
    host_.estimateRead(result);
    return result;
}

void Browser::FileListBox1DblClick()
{
    // With nothing selected the panel stays open and focus stays put.
    if (selectedPosition() < 0)
        return;
    openSelected();
    Panel6->hide();
    host_.focusSheet();
}

void Browser::step(Step which)
{
    // When the settings line for arrow confirmation reads 1, a step needs a yes; any other value
    // steps without asking.
    const auto answer = ReadSetting(programDir_, companyFileName(doc_.MUKI), "[矢印ボタン確認]=");
    if (answer == "1" && !dialogs_.question(qs(kStepQuestion)))
        return;
    // stepTarget picks the row from the current index and the file count; without a target nothing
    // changes.
    const auto target = stepTarget(which, currentFileIndex_, static_cast<int>(files_.size()));
    if (!target)
        return;
    host_.hideTotalsGrid();
    if (!target->message.empty())
        dialogs_.information(qs(target->message));
    // The index moves with the selection before opening, so the next step starts from here.
    selectPosition(target->position);
    currentFileIndex_ = target->position;
    openSelected();
    Panel6->hide();
    // The cursor first: focusing the sheet opens the editor on the cursor's
    // cell, and an editor opened before the move would stay behind on the old one.
    host_.setSheetCursor(2, 1);
    host_.focusSheet();
}

// ---- deleting a file

void Browser::MenuItem4Click()
{
    const int position = selectedPosition();
    if (position < 0 || position >= static_cast<int>(files_.size()))
        return;
    const auto file = files_[static_cast<size_t>(position)];
    const QString name = qs(file.filename().string());
    // The question names the file; a no keeps it.
    if (!dialogs_.question(name + QStringLiteral("を「ごみ箱」へ移動します。") + QStringLiteral("\r\n") +
                           QStringLiteral("よろしいですか？")))
        return;
    // Only the trash: a file it cannot take (a file system without one) stays.
    if (!moveToTrash(qs(file.string()))) {
        dialogs_.warning(trashRefusal(name));
        return;
    }
    // The list is reread so rows match files_ again; positionAfterDeletion picks the row to select
    // from the deleted row and the new count.
    refreshList();
    selectPosition(positionAfterDeletion(position, static_cast<int>(files_.size())));
}

void Browser::MenuItem3Click()
{
    // Only focus moves to the sheet; the panel's visibility is not touched here.
    host_.focusSheet();
}

// ---- folders

void Browser::SpeedButton21Click()
{
    // The plan comes from the data folder and the typed name; no plan means nothing to do, and a
    // refusal is shown instead of the question.
    const auto plan = planFolderCreation(dataPath_, MakeDir->text().toStdString());
    if (!plan)
        return;
    if (!plan->refusal.empty()) {
        dialogs_.information(qs(plan->refusal));
        return;
    }
    if (!dialogs_.question(qs(plan->question)))
        return;
    // createFolder returns a failure text, or nothing on success.
    if (const auto failed = createFolder(plan->path)) {
        dialogs_.information(qs(*failed));
        return;
    }
    // The new folder becomes the data folder at once.
    DirectoryListBox1Change(plan->path);
    QApplication::beep();
}

void Browser::SpeedButton27Click()
{
    // Spaces around the typed path are trimmed before the check.
    const fs::path path = NETPATH->text().trimmed().toStdString();
    std::error_code ec;
    // A share that is not mounted (or a server that does not answer) is not there.
    if (path.empty() || !fs::is_directory(path, ec)) {
        dialogs_.information(QStringLiteral("ネットワークに接続されていません。"));
        return;
    }
    // A folder that exists but cannot be opened gets a warning rather than the not-connected note.
    if (!listable(path)) {
        dialogs_.warning(NETPATH->text() + QStringLiteral("に接続できません。"));
        return;
    }
    DirectoryListBox1Change(path);
}

void Browser::N82Click()
{
    // The folder is taken from the tree before the list changes.
    const auto folder = treeFolder();
    // The folder is first shown with every file so its content is visible; keepMask_ stops
    // DirectoryListBox1Change from resetting the mask meanwhile.
    mask_ = kAnyFileMask;
    keepMask_ = true;
    DirectoryListBox1Change(folder);
    keepMask_ = false;
    const auto plan = planFolderDeletion(folder);
    // A folder that still holds files is not removed; the list is left on the backup mask, which
    // lasts until the folder changes.
    if (plan.hasFiles) {
        dialogs_.information(qs(plan.refusal));
        mask_ = kBackupMask;
        refreshList();
        return;
    }
    // An empty folder goes back to the estimate mask before the question.
    mask_ = kEstimateMask;
    refreshList();
    if (!dialogs_.question(qs(plan.question)))
        return;
    // The data folder moves to the parent first, so the folder being removed is no longer the one
    // browsed.
    if (!plan.parent.empty())
        DirectoryListBox1Change(plan.parent);
    // removeFolder returns a failure text, or nothing once the folder is gone.
    if (const auto failed = removeFolder(folder))
        dialogs_.information(qs(*failed));
    folders_->setRootPath(QStringLiteral("/"));
}

} // namespace yorozu
