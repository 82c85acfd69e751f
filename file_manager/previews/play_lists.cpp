#include "file_manager/previews/play_lists.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/sound_window/sound_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

QString playListEntry(const QString &name, const QString &folder) {
  QString f = folder;
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return name + QLatin1String(kPlayListSeparator) + f;
}

QString playListEntryPath(const QString &entry) {
  const qsizetype at = entry.indexOf(QLatin1String(kPlayListSeparator));
  if (at < 0) return entry;
  return entry.mid(at + qsizetype(qstrlen(kPlayListSeparator))) + entry.left(at);
}

QStringList parsePlayList(const QByteArray &bytes) {
  ListFileOptions o;
  o.skipComments = true;
  return splitListLines(bytes, o);
}

QStringList playListComments(const QByteArray &bytes) { return listFileComments(bytes); }

bool isPlayListMedia(const QString &name, PlayListKind kind) {
  static const QStringList video{".MP4", ".MPEG", ".MPG", ".MOV", ".FLV"}, sound{".WAV", ".MP3"};
  const QString upper = name.toUpper();
  for (const QString &k : kind == PlayListKind::Video ? video : sound)
    if (upper.contains(k)) return true;
  return false;
}

QString defaultPlayListFile(PlayListKind kind) {
  return QDir(programFolder()).filePath(kind == PlayListKind::Video ? QStringLiteral("My_VideoList.lst")
                                                                    : QStringLiteral("My_PlayList.lst"));
}

namespace {
const QString kPlayListPattern = QStringLiteral("*.lst;*.txt;*.asc");
}

QString frmPlayList::role(const char *name) const {
  return (kind_ == PlayListKind::Video ? QStringLiteral("VideoList.") : QStringLiteral("SoundList.")) +
         QLatin1String(name);
}

frmPlayList::frmPlayList(PlayListKind kind, PlayListServices services, QWidget *parent)
    : QDialog(parent), kind_(kind), services_(std::move(services)) {
  const bool video = kind_ == PlayListKind::Video;
  setObjectName(video ? QStringLiteral("frmVideoList") : QStringLiteral("frmPlayList"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  lstCollectTracks = new QListWidget(Frame1);
  lstCollectTracks->setObjectName(QStringLiteral("lstCollectTracks"));
  lstCollectTracks->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCollectTracks->installEventFilter(this);
  QFont font(Host::current().setting(QStringLiteral("InputLineFontName"), lstCollectTracks->font().family()).toString());
  if (const int size = Host::current().setting(QStringLiteral("InputLineFontSize"), 0).toInt(); size > 0)
    font.setPointSize(size);
  font.setBold(false);
  lstCollectTracks->setFont(font);
  auto *inFrame = new QVBoxLayout(Frame1);
  inFrame->addWidget(lstCollectTracks);

  auto button = [this](const char *name, QStyle::StandardPixmap icon, const char *tip) {
    auto *b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  cmdGetList = button("cmdGetList", QStyle::SP_DialogOpenButton, "Open list");
  cmdSave = button("cmdSave", QStyle::SP_DialogSaveButton, "Save list");
  cmdInfo = button("cmdInfo", QStyle::SP_MessageBoxInformation, "File info");
  cmdSettings = button("cmdSettings", QStyle::SP_FileDialogDetailedView, "Settings");
  ImageUp = button("ImageUp", QStyle::SP_ArrowUp, "Move item up in list");
  ImageDown = button("ImageDown", QStyle::SP_ArrowDown, "Move item down in list");
  cmdDelete = button("cmdDelete", QStyle::SP_TrashIcon, "Delete item in list");
  cmdEmpty = button("cmdEmpty", QStyle::SP_DialogResetButton, "Empty list");
  cmdPlayFiles = button("cmdPlayFiles", QStyle::SP_MediaPlay, video ? "Play video(s)" : "Play sound file(s)");
  cmdExit = button("cmdExit", QStyle::SP_DialogCloseButton, "Exit");

  menuBar = new QMenuBar(this);
  auto add = [this](QMenu *menu, const char *caption, const QKeySequence &key, QPushButton *b, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, run);
    if (b) connect(b, &QPushButton::clicked, this, run);
    actions_.insert(a->text(), a);
  };
  using K = QKeySequence;
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Open list", K(Qt::CTRL | Qt::Key_O), cmdGetList, [this] { OpenList(); });
  add(file, "&Save list", K(Qt::CTRL | Qt::Key_S), cmdSave, [this] { SaveList(); });
  add(file, "&File info", K(Qt::CTRL | Qt::Key_I), cmdInfo, [this] { FileInfo(); });
  add(file, "Se&ttings", K(Qt::Key_F3), cmdSettings, [this] {
    if (services_.showSettings) services_.showSettings(this);
  });
  add(file, "E&xit", {}, cmdExit, [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  add(edit, video ? "&Play video(s)" : "&Play sound file(s)", K(Qt::Key_F12), cmdPlayFiles, [this] { Play(); });
  add(edit, "Move item &up in list", K(Qt::CTRL | Qt::Key_U), ImageUp, [this] { MoveUp(); });
  add(edit, "Move item &down in list", K(Qt::CTRL | Qt::Key_D), ImageDown, [this] { MoveDown(); });
  add(edit, "&Delete item in list", K(Qt::SHIFT | Qt::Key_Delete), cmdDelete, [this] { DeleteEntry(); });
  add(edit, "&Empty list", K(Qt::CTRL | Qt::Key_E), cmdEmpty, [this] { EmptyList(); });

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdGetList, cmdSave, cmdInfo, cmdSettings, ImageUp, ImageDown, cmdDelete, cmdEmpty, cmdPlayFiles})
    buttons->addWidget(b);
  if (!video) {
    chkPlaylistLoop = new QCheckBox(QStringLiteral("Repeat playlist as continous loop"), this);
    chkPlaylistLoop->setObjectName(QStringLiteral("chkPlaylistLoop"));
    chkPlaylistLoop->setChecked(Host::current().setting(QStringLiteral("SoundList.Loop"), 0).toInt() == 1);
    connect(chkPlaylistLoop, &QCheckBox::toggled, this,
            [](bool on) { Host::current().setSetting(QStringLiteral("SoundList.Loop"), on ? 1 : 0); });
    buttons->addWidget(chkPlaylistLoop);
  }
  buttons->addStretch();
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Frame1, 1);
  layout->addLayout(buttons);

  setMinimumSize(400, 333);  // 6000 x 5000 twips
  resize(640, 480);
  restoreWindowPlacement(this, role("Place"), Host::current().mainWindow());
  ReadListFile();
  TakeOverMainSelection(services_.mainFolder, services_.mainSelection);
}

QAction *frmPlayList::action(const QString &caption) const { return actions_.value(caption); }

QString frmPlayList::listPath() const {
  const QString set = Host::current().setting(role("File"), QString()).toString();
  return set.isEmpty() ? defaultPlayListFile(kind_) : set;
}

QStringList frmPlayList::entries() const {
  QStringList list;
  for (int i = 0; i < lstCollectTracks->count(); ++i) list << lstCollectTracks->item(i)->text();
  return list;
}

void frmPlayList::RenewFrameCaption() {
  Frame1->setTitle((kind_ == PlayListKind::Video ? QStringLiteral(" Video files: ") : QStringLiteral(" Sound files: ")) +
                   QLatin1Char(' ') + QString::number(lstCollectTracks->count()) + QLatin1Char(' '));
}

bool frmPlayList::ReadListFile() {
  const QString path = listPath();
  lstCollectTracks->clear();
  comments_.clear();
  RenewFrameCaption();
  if (!QFileInfo::exists(path)) {
    ShowCannotLocate(path);
    return false;
  }
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok || !isListFileBytes(bytes)) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly);
    // What could not be read is never written over when the window closes.
    withholdListFile(path);
    return false;
  }
  lstCollectTracks->addItems(parsePlayList(bytes));
  comments_ = playListComments(bytes);
  if (lstCollectTracks->count() > 0) lstCollectTracks->setCurrentRow(0);
  setWindowTitle(QDir::toNativeSeparators(path));
  RenewFrameCaption();
  return true;
}

bool frmPlayList::WriteListFile() {
  const QString path = listPath();
  QString error;
  if (!writeListFile(path, comments_ + entries(), &error)) {
    ReportFailedSave(path, error);
    return false;
  }
  setWindowTitle(QDir::toNativeSeparators(path));
  return true;
}

void frmPlayList::TakeOverMainSelection(const QString &folder, const QStringList &names) {
  QStringList have = entries();
  for (const QString &name : names) {
    if (!isPlayListMedia(name, kind_)) continue;
    const QString entry = playListEntry(name, folder);
    if (have.contains(entry)) continue;
    lstCollectTracks->addItem(entry);
    have << entry;
  }
  lstCollectTracks->selectAll();
  if (lstCollectTracks->count() > 0) lstCollectTracks->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  RenewFrameCaption();
}

void frmPlayList::OpenList() {
  if (!services_.pickFile) return;
  const QString picked = services_.pickFile(QStringLiteral("Open list from disk"), kPlayListPattern, listPath(), false);
  if (picked.isEmpty()) return;
  Host::current().setSetting(role("File"), picked);
  ReadListFile();
}

void frmPlayList::SaveList() {
  if (!services_.pickFile) return;
  const QString picked = services_.pickFile(QStringLiteral("Save list to disk"), kPlayListPattern, listPath(), true);
  if (picked.isEmpty()) return;
  Host::current().setSetting(role("File"), picked);
  WriteListFile();
}

void frmPlayList::FileInfo() { ShowFileInformation(listPath(), this); }

void frmPlayList::MoveUp() {
  const int row = lstCollectTracks->currentRow();
  if (row <= 0) return;
  QListWidgetItem *item = lstCollectTracks->takeItem(row);
  lstCollectTracks->insertItem(row - 1, item);
  lstCollectTracks->setCurrentRow(row - 1);
  item->setSelected(true);
}

void frmPlayList::MoveDown() {
  const int row = lstCollectTracks->currentRow();
  if (row < 0 || row >= lstCollectTracks->count() - 1) return;
  QListWidgetItem *item = lstCollectTracks->takeItem(row);
  lstCollectTracks->insertItem(row + 1, item);
  lstCollectTracks->setCurrentRow(row + 1);
  item->setSelected(true);
}

void frmPlayList::DeleteEntry() {
  const int row = lstCollectTracks->currentRow();
  if (row < 0) return;
  delete lstCollectTracks->takeItem(row);
  if (lstCollectTracks->count() > 0) lstCollectTracks->setCurrentRow(qMax(0, row - 1));
  lstCollectTracks->setFocus();
  RenewFrameCaption();
}

void frmPlayList::EmptyList() {
  if (msgBox(QStringLiteral("Empty list of [ ") + QString::number(lstCollectTracks->count()) + QStringLiteral(" ] items?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  lstCollectTracks->clear();
  RenewFrameCaption();
}

void frmPlayList::Play() {
  if (playing_) return;
  playing_ = true;
  if (kind_ == PlayListKind::Video)
    PlayVideos();
  else
    PlaySounds();
  playing_ = false;
}

void frmPlayList::PlayVideos() {
  const QString program = Host::current().setting(QStringLiteral("VideoProgram"), QString()).toString().trimmed();
  bool passNext = false;
  for (int i = 0; i < lstCollectTracks->count(); ++i) {
    QListWidgetItem *item = lstCollectTracks->item(i);
    if (passNext) {
      passNext = false;
      continue;
    }
    if (!item->isSelected()) continue;
    lstCollectTracks->setCurrentItem(item, QItemSelectionModel::NoUpdate);
    QApplication::processEvents();
    // The path is the program's one argument: blanks and quotes in it
    // need no quoting, and nothing in it reaches a shell.
    startProgram(program, {playListEntryPath(item->text())});
    const int answer = msgBox(QStringLiteral("Play next video file? N.B.: You may have\r\nto wait for the current one to finish."),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) break;
    if (answer == mb::No) passNext = true;
  }
}

void frmPlayList::PlaySounds() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CancelPlayList"), 0);
  bool cancelled = false;
  while (!cancelled) {
    int played = 0;
    for (int i = 0; i < lstCollectTracks->count() && !cancelled; ++i) {
      QListWidgetItem *item = lstCollectTracks->item(i);
      if (!item->isSelected()) continue;
      lstCollectTracks->setCurrentItem(item, QItemSelectionModel::NoUpdate);
      const QString path = playListEntryPath(item->text());
      if (QFileInfo(path).isFile()) ++played;
      QPointer<frmToneCue> tone = ShowSoundWindow(path, true);
      if (tone) {
        QEventLoop wait;
        connect(tone, &QObject::destroyed, &wait, &QEventLoop::quit);
        wait.exec();
      }
      if (h.value(QStringLiteral("CancelPlayList"), 0).toInt() == 1) {
        if (chkPlaylistLoop) chkPlaylistLoop->setChecked(false);
        cancelled = true;
        break;
      }
      if (!chkPlaylistLoop || !chkPlaylistLoop->isChecked()) item->setSelected(false);
    }
    // A pass that played nothing would only start the next one at once.
    if (!chkPlaylistLoop || !chkPlaylistLoop->isChecked() || played == 0) break;
  }
  h.setValue(QStringLiteral("CancelPlayList"), 0);
}

void frmPlayList::closeEvent(QCloseEvent *event) {
  if (playing_) {
    event->ignore();
    return;
  }
  WriteListFile();
  saveWindowPlacement(this, role("Place"));
  QDialog::closeEvent(event);
}

bool frmPlayList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstCollectTracks && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
      if (k->key() == Qt::Key_Escape) return close(), true;
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) return Play(), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowPlayList(frmFileManager &main, PlayListKind kind) {
  if (main.ScreenMode == 2) {
    msgBox(QStringLiteral("Option only available when a list of files is visible."), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString name = kind == PlayListKind::Video ? QStringLiteral("frmVideoList") : QStringLiteral("frmPlayList");
  if (auto *open = main.findChild<frmPlayList *>(name, Qt::FindDirectChildrenOnly)) {
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  PlayListServices services;
  services.mainFolder = main.dirList;
  services.mainSelection = main.selectedNames();
  frmFileManager *m = &main;
  services.pickFile = [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
  services.showSettings = [m](QWidget *) { m->commands.run(QStringLiteral("Settings")); };
  auto *w = new frmPlayList(kind, services, &main);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowFlag(Qt::Window);
  // Its list is written when it closes, also when the program ends.
  w->setProperty(kAsksBeforeProgramEnds, true);
  w->show();
  main.NoteFolderVisited(main.txtFullPath->text());
}

}  // namespace vh::shelver
