#include "common/file_dialogs/current_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QScrollArea>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QHBoxLayout>
#include <QStyle>
#include <QCoreApplication>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh {
namespace {

const QString kPathRole = QStringLiteral("CurrentFiles.Path");
const QString kTextToolListTitle = QStringLiteral("List files (*.lst)");
const QString kTextToolListPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");
// Far more than any list of paths; the rest of a longer file is not kept.
constexpr qint64 kCurrentFilesReadLimit = 16 * 1024 * 1024;

void paintColours(QWidget *w, const QColor &back, const QColor &text);

QString missingText(const QString &path) {
  return QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + QDir::toNativeSeparators(path);
}

}  // namespace

QStringList parseCurrentFiles(const QByteArray &bytes, int count, QStringList *rest) {
  ListFileOptions options;
  // Only the places are wanted: the rest of a long file is not split.
  if (!rest) options.maxLines = count;
  QStringList places = splitListLines(bytes, options);
  if (rest) *rest = places.mid(count);
  while (places.size() > count) places.removeLast();
  while (places.size() < count) places.append(QString());
  return places;
}

QStringList parseCurrentFilesList(const QByteArray &bytes) {
  ListFileOptions options;
  options.maxLines = kCurrentFilesListLines;
  QStringList paths = splitListLines(bytes, options);
  while (paths.size() > kCurrentFilesListLines) paths.removeLast();
  return paths;
}

QList<ListedFile> existingListedFiles(const QStringList &paths) {
  QList<ListedFile> files;
  for (const QString &path : paths) {
    if (path.isEmpty()) continue;
    const QFileInfo info(path);
    if (!info.isFile()) continue;
    files.append({QDir(info.absolutePath()).path() + QLatin1Char('/'), info.fileName()});
  }
  return files;
}

bool readCurrentFilesList(const QString &path, QStringList &paths) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  // 48 paths never need more than this; a huge file is not read whole.
  paths = parseCurrentFilesList(file.read(qint64(kCurrentFilesListLines) * 8192));
  return true;
}

bool readCurrentFiles(const QString &path, QStringList &places, int count, QStringList *rest, QString *error) {
  if (!rest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The places never need more than this; a huge file is not read whole.
    places = parseCurrentFiles(file.read(qint64(count) * 8192), count);
    return true;
  }
  // The lines past the places are written back, so the whole file is read,
  // and a file taken byte by byte as something it is not (an editor's
  // "Unicode" form, a picture) would be written back as garbage over itself.
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds zero bytes: it is not a list of files.");
  rules.limit = kCurrentFilesReadLimit + 1;
  rules.tooLarge = QStringLiteral("The file is too large for a list of files.");
  QByteArray bytes;
  QString reason;
  if (readListBytes(path, &bytes, &reason, rules) != ListFileStatus::Ok) {
    if (error) *error = reason;
    return false;
  }
  places = parseCurrentFiles(bytes, count, rest);
  return true;
}

bool writeCurrentFiles(const QString &path, const QStringList &places, QString *error, int count,
                       const QStringList &rest) {
  QStringList lines = places.mid(0, count);
  while (lines.size() < count) lines.append(QString());
  return writeListFile(path, lines + rest, error);
}

CurrentEntryLook currentEntryLook(const QString &entry) {
  if (entry.isEmpty()) return {};
  if (entry.endsWith(QLatin1Char('/'))) return {QDir::toNativeSeparators(entry), false, true};
  if (QFileInfo(entry).isFile()) return {entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1), false, false};
  return {QDir::toNativeSeparators(entry), true, false};
}

QString insertCurrentEntry(QStringList &places, int place, const QString &entry) {
  if (places.contains(entry))
    return QStringLiteral("This item is already in the list: \r\n\r\n") + QDir::toNativeSeparators(entry);
  if (places.isEmpty() || !places.last().trimmed().isEmpty())
    return QStringLiteral("List is full, max. = %1 items.\r\n\r\n(or last line is not empty.)").arg(places.size());
  place = std::clamp(place, 0, int(places.size()) - 1);
  places.removeLast();
  places.insert(place, entry);
  return QString();
}

void deleteCurrentEntry(QStringList &places, int place) {
  if (place < 0 || place >= places.size()) return;
  places.removeAt(place);
  places.append(QString());
}

QString currentFilesCaption(const QString &listPath, bool textTool) {
  const QString head = textTool ? QStringLiteral("List of files: ") : QStringLiteral("List of files  --  ");
  if (listPath.isEmpty()) return head + QStringLiteral("(list empty)");
  if (!QFileInfo(listPath).isFile()) return head + QStringLiteral("(cannot find: ") + listPath + QLatin1Char(')');
  return head + QDir::toNativeSeparators(listPath);
}

frmYourPrograms::frmYourPrograms(QWidget *parent) : frmYourPrograms(CurrentFilesForm{}, parent) {}

frmYourPrograms::frmYourPrograms(const CurrentFilesForm &form, QWidget *parent)
    : QDialog(parent),
      form_(form),
      count_(form.shelver ? kShelverCurrentFilePlaces : form.textTool ? kTextToolCurrentFilePlaces : kCurrentFilePlaces) {
  Host &host = Host::current();
  mainFolder_ = QDir::currentPath();
  for (int i = 0; i < count_; ++i) places_.append(QString());
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  txtCurrentFile = new QLineEdit(this);
  txtCurrentFile->setReadOnly(true);
  QAction *explorer = nullptr;
  if (form_.textTool || form_.shelver) {
    if (form_.textTool) buildTextToolMenus(bar);
    else buildShelverMenus(bar);
    explorer = findChild<QAction *>(QStringLiteral("mnuExplorer"));
  } else {
    const auto add = [this](QMenu *menu, const QString &caption, const QString &key, auto slot) {
      QAction *a = menu->addAction(caption);
      if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
      connect(a, &QAction::triggered, this, slot);
      return a;
    };
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    mnuLoadCurrentFile = add(file, QStringLiteral("&Load current file"), QStringLiteral("F12"), &frmYourPrograms::LoadCurrentFile);
    mnuChooseProgram = add(file, QStringLiteral("&Choose program"), QStringLiteral("Alt+Backspace"), &frmYourPrograms::ChooseProgram);
    explorer = add(file, QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [this] {
      const QString f = QFileInfo(txtCurrentFile->text()).path();
      ExploreFolder(txtCurrentFile->text().isEmpty() ? QDir::currentPath() : f);
    });
    file->addSeparator();
    mnuLoadList = add(file, QStringLiteral("L&oad list"), QStringLiteral("Ctrl+O"), &frmYourPrograms::LoadList);
    mnuSaveList = add(file, QStringLiteral("&Save list"), QStringLiteral("Ctrl+S"), &frmYourPrograms::SaveList);
    file->addSeparator();
    mnuQuit = add(file, QStringLiteral("&Quit"), QStringLiteral("Ctrl+Q"), &QDialog::reject);
    QMenu *programs = bar->addMenu(QStringLiteral("&Programs"));
    for (const auto &[caption, key, exe] : {std::tuple{"PowerPoin&t", "Ctrl+T", "POWERPNT.EXE"},
                                            std::tuple{"&Excel", "Ctrl+E", "EXCEL.EXE"},
                                            std::tuple{"&Word", "Ctrl+W", "WINWORD.EXE"}}) {
      const char *program = exe;
      add(programs, QLatin1String(caption), QLatin1String(key),
          [program] { StartOfficeProgram(QLatin1String(program), QString()); });
    }
    QAction *browser = add(programs, QStringLiteral("Your &browser"), QStringLiteral("Ctrl+B"), [] {
      RunUsersBrowser();
    });
    popupMenu = new QMenu(this);
    popupMenu->setObjectName(QStringLiteral("mnuPopup"));
    popupMenu->addActions({mnuLoadCurrentFile, mnuChooseProgram});
    popupMenu->addSeparator();
    popupMenu->addActions({mnuLoadList, mnuSaveList});
    popupMenu->addSeparator();
    popupMenu->addActions({explorer, browser});
    popupMenu->addSeparator();
    popupMenu->addAction(mnuQuit);
    QAction *help = bar->addAction(QStringLiteral("&Help"));
    connect(help, &QAction::triggered, this, [] {
      msgBox(joinLines({QStringLiteral("Alt-B = Your browser"), QStringLiteral("Ctrl-E = Text Editor"),
                        QStringLiteral("Ctrl-F1 = Small Explorer"), QStringLiteral("Alt-Ctrl-D = Goto desktop"),
                        QStringLiteral("Alt-Ctrl-X = Windows Explorer")}),
             mb::OkOnly | mb::Information);
    });
  }

  auto *grid = new QGridLayout;
  for (int i = 0; i < count_; ++i) {
    auto *box = new QLineEdit(this);
    box->installEventFilter(this);
    auto *browse = new QPushButton(QStringLiteral("..."), this);
    browse->setToolTip(QStringLiteral("Choose a file for this place"));
    connect(browse, &QPushButton::clicked, this, [this, i] { PickFile(i); });
    connect(box, &QLineEdit::textEdited, this, [this, i](const QString &text) {
      if (form_.shelver) return updateEntryFromText(i, text);
      // Clearing a box empties its place; a typed name makes no entry.
      if (text.trimmed().isEmpty() && !places_[i].isEmpty()) {
        places_[i].clear();
        altered_ = true;
        txtCurrentFile->clear();
      }
    });
    if (popupMenu) {
      box->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint &at) {
        popupMenu->popup(box->mapToGlobal(at));
      });
    }
    auto *margin = new QLabel(QString::number(i + 1), this);
    lblLeftMargin.append(margin);
    grid->addWidget(margin, i, 0);
    grid->addWidget(box, i, 1);
    grid->addWidget(browse, i, 2);
    txtFileName.append(box);
    GetFile_Button.append(browse);
    if (form_.textTool) {
      auto *load = new QPushButton(QStringLiteral("Load"), this);
      load->setAutoDefault(false);
      load->setToolTip(QStringLiteral("Load this file"));
      connect(load, &QPushButton::clicked, this, [this, i] { ReturnRowFile(i); });
      grid->addWidget(load, i, 3);
      Load_Button.append(load);
    }
  }
  // The arrows move the entry of the box in use a place up or down, as
  // Ctrl+Up and Ctrl+Down in it do; the button runs "E&xplorer".
  auto *tools = new QHBoxLayout;
  const auto arrow = [this, tools](const char *name, Qt::ArrowType type, const QString &tip, int step) {
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(type);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QToolButton::clicked, this, [this, step] {
      QCoreApplication::processEvents();
      step < 0 ? MoveEntryUp(current_) : MoveEntryDown(current_);
    });
    tools->addWidget(b);
    return b;
  };
  Image2 = arrow("Image2", Qt::UpArrow, QStringLiteral("Move current entry up in list"), -1);
  Image1 = arrow("Image1", Qt::DownArrow, QStringLiteral("Move current entry down in list"), 1);
  cmdExplorer = new QToolButton(this);
  cmdExplorer->setObjectName(QStringLiteral("cmdExplorer"));
  cmdExplorer->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  cmdExplorer->setToolTip(QStringLiteral("Windows Explorer"));
  cmdExplorer->setFocusPolicy(Qt::NoFocus);
  connect(cmdExplorer, &QToolButton::clicked, explorer, &QAction::trigger);
  tools->addWidget(cmdExplorer);
  tools->addStretch();
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(tools);
  layout->addWidget(txtCurrentFile);
  if (form_.shelver) {
    // Forty-eight rows do not fit a screen: they scroll below the current
    // file and the two options.
    chkAskBeforeLoad = new QCheckBox(QStringLiteral("Ask before loading file with program"), this);
    chkAskBeforeLoad->setObjectName(QStringLiteral("chkAskBeforeLoad"));
    chkLoadDOCXwithWord = new QCheckBox(QStringLiteral("Use internal viewer for DOC(X) files"), this);
    chkLoadDOCXwithWord->setObjectName(QStringLiteral("chkLoadDOCXwithWord"));
    chkAskBeforeLoad->setChecked(host.setting(QStringLiteral("CurrentFiles.AskBeforeLoad"), 0).toInt() == 1);
    chkLoadDOCXwithWord->setChecked(host.setting(QStringLiteral("InternalDocViewer"), 0).toInt() == 1);
    connect(chkAskBeforeLoad, &QCheckBox::toggled, this, [](bool on) {
      Host::current().setSetting(QStringLiteral("CurrentFiles.AskBeforeLoad"), on ? 1 : 0);
    });
    connect(chkLoadDOCXwithWord, &QCheckBox::toggled, this,
            [](bool on) { Host::current().setSetting(QStringLiteral("InternalDocViewer"), on ? 1 : 0); });
    auto *options = new QHBoxLayout;
    options->addWidget(chkAskBeforeLoad);
    options->addWidget(chkLoadDOCXwithWord);
    options->addStretch();
    layout->addLayout(options);
    layout->addLayout(buildShelverButtons());
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("Frame1"));
    rows->setLayout(grid);
    Frame1 = rows;
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("picTextLines"));
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    auto *body = new QHBoxLayout;
    body->addLayout(buildListBar());
    body->addWidget(scroll, 1);
    layout->addLayout(body, 1);
    txtCurrentFile->installEventFilter(this);
  } else {
    layout->addLayout(grid);
    if (!form_.textTool)
      layout->addLayout(buildCommandButtons({{"cmdLoadCurrenFile", "Load", "&Load current file"},
                                             {"cmdChooseProgram", "Program", "&Choose program"},
                                             {"cmdLoad", "Load list", "L&oad list"},
                                             {"cmdSave", "Save list", "&Save list"},
                                             {"cmdPowerPoint", "PowerPoint", "PowerPoin&t"},
                                             {"cmdExcel", "Excel", "&Excel"},
                                             {"cmdWord", "Word", "&Word"},
                                             {"cmdYourBrowser", "Browser", "Your &browser"},
                                             {"cmdExit", "Exit", "&Quit"}},
                                            9));
  }
  // The text tool's window names the file in the row only.
  txtCurrentFile->setVisible(!form_.textTool);
  if (form_.shelver) {
    setMinimumSize(twipsToPixels(9000), twipsToPixels(6000));
  } else {
    setMinimumWidth(twipsToPixels(11240));
  }
  resize(twipsToPixels(11240), twipsToPixels(9780));
  restoreWindowPlacement(this, QStringLiteral("CurrentFiles"), host.mainWindow());
  ApplyWindowStyle(this);
  listPath_ = host.keptValue(kPathRole).toString();
  ReadFileList();
  if (form_.shelver) {
    ApplyBackgroundColour();
    ApplyEntryColours();
  } else if (!form_.textTool) {
    // The button colour (where the settings ask for coloured buttons) goes
    // on the window and its buttons first; the boxes are painted over it.
    ApplyBackgroundColour();
    // The word processor marks the current file's line and the box with
    // the focus in one light colour; the other boxes stay white.
    paintColours(txtCurrentFile, QColor(253, 220, 151), QColor(64, 64, 64));
    for (int i = 0; i < txtFileName.size(); ++i) paintEntry(i, false);
  }
  setCurrentPlace(0);
}

void frmYourPrograms::showModal(QWidget *parent) {
  frmYourPrograms w(parent);
  runModal(w);
}

void frmYourPrograms::showModal(const CurrentFilesForm &form, QWidget *parent) {
  frmYourPrograms w(form, parent);
  runModal(w);
}

CurrentFilesAnswer askShelverCurrentFiles(QWidget *parent) {
  Host &h = Host::current();
  const QString chosenKey = QStringLiteral("CurrentFileChosen"), gotoKey = QStringLiteral("CurrentFilesGotoFolder");
  h.setValue(chosenKey, QString());
  h.setValue(gotoKey, QString());
  CurrentFilesForm form;
  form.shelver = true;
  frmYourPrograms::showModal(form, parent);
  CurrentFilesAnswer answer{h.value(chosenKey).toString(), h.value(gotoKey).toString()};
  h.setValue(chosenKey, QString());
  h.setValue(gotoKey, QString());
  return answer;
}

void frmYourPrograms::buildTextToolMenus(QMenuBar *bar) {
  const auto add = [this, bar](const char *name, const QString &caption, auto slot) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuLoadCurrentFile = nullptr;
  mnuChooseProgram = nullptr;
  mnuLoadList = add("mnuLoad", QStringLiteral("&Load"), &frmYourPrograms::LoadList);
  mnuSaveList = add("mnuSave", QStringLiteral("&Save"), &frmYourPrograms::SaveList);
  add("mnuExplorer", QStringLiteral("E&xplorer"), [this] {
    const QString path = places_[current_];
    ExploreFolder(path.isEmpty() ? QDir::currentPath() : QFileInfo(path).path());
  });
  mnuQuit = add("mnuClose", QStringLiteral("&Close"), &QDialog::reject);
}

void frmYourPrograms::buildShelverMenus(QMenuBar *bar) {
  const auto add = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key, auto slot) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  using K = QKeySequence;
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  mnuLoadCurrentFile = add(file, "mnuLoadCurrentFile", QStringLiteral("&Load current file"), K(Qt::Key_F12),
                           &frmYourPrograms::LoadCurrentFile);
  mnuChooseProgram = add(file, "mnuChooseProgram", QStringLiteral("&Choose program"), K(Qt::ALT | Qt::Key_Backspace),
                         &frmYourPrograms::ChooseProgram);
  file->addSeparator();
  mnuLoadList = add(file, "mnuLoadList", QStringLiteral("L&oad list"), K(Qt::CTRL | Qt::Key_O), &frmYourPrograms::LoadList);
  mnuSaveList = add(file, "mnuSaveList", QStringLiteral("&Save list"), K(Qt::CTRL | Qt::Key_S), &frmYourPrograms::SaveList);
  mnuInfoOnList = add(file, "mnuInfoOnList", QStringLiteral("&Info on list"), K(Qt::CTRL | Qt::Key_I), &frmYourPrograms::InfoOnList);
  add(file, "mnuGroupList", QStringLiteral("&Lists of current files"), K(Qt::Key_F8), [this] {
    Host &h = Host::current();
    h.DialogResult = 0;
    h.setValue(QStringLiteral("SetsOfListsChosen"), QString());
    if (!h.showSharedWindow(QStringLiteral("SetsOfLists"))) return h.showOptionUnavailable();
    const QString chosen = h.value(QStringLiteral("SetsOfListsChosen")).toString();
    const bool selected = h.DialogResult == 1;
    h.DialogResult = 0;
    if (!selected || chosen.isEmpty()) return;
    // The list shown is not dropped unasked for the one chosen.
    if (!askToSave(QStringLiteral("Save this list of files before loading a new one?"))) return;
    listPath_ = chosen;
    h.keepValue(kPathRole, listPath_);
    ReadFileList();
  });
  add(file, "mnuNotes", QStringLiteral("Load &Notes utility    ( Alt-F1 )"), K(), [] {
    Host::current().showTopicalNotesModally();
  });
  file->addSeparator();
  mnuQuit = add(file, "mnuExit", QStringLiteral("E&xit"), K(Qt::CTRL | Qt::Key_Q), &QDialog::reject);

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  mnuAddItem = add(edit, "mnuAddItem", QStringLiteral("&Add file to list"), K(Qt::CTRL | Qt::Key_F12), [this] { AddItemToList(1); });
  mnuAddFolder = add(edit, "mnuAddFolder", QStringLiteral("Add &folder to list"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
                     [this] { AddItemToList(0); });
  mnuDeleteEntry = add(edit, "mnuDeleteEntry", QStringLiteral("&Delete current entry"), K(Qt::SHIFT | Qt::Key_Delete),
                       &frmYourPrograms::DeleteCurrentEntry);
  mnuInfoOnFile = add(edit, "mnuInfoOnFile", QStringLiteral("&Info on file"), K(Qt::SHIFT | Qt::Key_F12), [this] {
    ShowFileInformationTexts(listFileInfoTexts(places_[current_], QDateTime::currentDateTime()), this);
  });
  edit->addSeparator();
  mnuGotoDir = add(edit, "mnuGotoDir", QStringLiteral("&Goto directory"), K(Qt::CTRL | Qt::Key_G), &frmYourPrograms::GotoDirectory);
  mnuBrowse = add(edit, "mnuBrowse", QStringLiteral("&Browse files"), K(Qt::CTRL | Qt::Key_F5), &frmYourPrograms::BrowseFiles);
  add(edit, "mnuExplorer", QStringLiteral("E&xplorer"), K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] { ExploreFolder(mainFolder_, this); });
  add(edit, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), K(Qt::CTRL | Qt::Key_F1),
      [this] { Host::current().runSmallExplorer(mainFolder_); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  mnuPreview = add(view, "mnuPreview", QStringLiteral("&Preview files"), K(Qt::Key_F5), &frmYourPrograms::PreviewCurrentFiles);
  add(view, "mnuWallpaper", QStringLiteral("&Wallpaper"), K(Qt::Key_F7), [] { Host::current().showWallpaper(); });
  add(view, "mnuBackColour", QStringLiteral("&Set background colour"), K(Qt::Key_F9),
      &frmYourPrograms::ChooseBackgroundColour);
  add(view, "mnuToggleGrid", QStringLiteral("To&ggle grid colour"), K(Qt::SHIFT | Qt::Key_F9),
      &frmYourPrograms::ToggleEntryColours);

  QMenu *programs = bar->addMenu(QStringLiteral("&Programs"));
  for (const auto &[caption, exe] : {std::pair{"&PowerPoint", "POWERPNT.EXE"}, std::pair{"&Excel", "EXCEL.EXE"},
                                     std::pair{"&Word", "WINWORD.EXE"}})
  {
    const char *program = exe;
    add(programs, "mnuOffice", QLatin1String(caption), K(), [program] { StartOfficeProgram(QLatin1String(program), QString()); });
  }
  add(programs, "mnuBrowser", QStringLiteral("Your &browser"), K(Qt::CTRL | Qt::Key_B), [] {
    RunUsersBrowser();
  });
  // Ctrl+Alt+F5 is the suite's key for the same page in every window.
  add(programs, "mnuWebmail", QStringLiteral("&Web interface    ( Ctrl-Alt-F5 )"), K(), [] { OpenWebmail(); });
  QAction *help = bar->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(help, &QAction::triggered, this, [] {
    Host &h = Host::current();
    if (!h.showSharedWindow(QStringLiteral("BriefHelp"))) h.showOptionUnavailable();
  });
}

bool frmYourPrograms::shelverKey(int key, int shift) {
  const int shiftKey = shift::Shift, ctrl = shift::Ctrl, alt = shift::Alt;
  Host &host = Host::current();
  const auto notes = [&host] {
    host.showTopicalNotesModally();
    return true;
  };
  const auto shared = [&host](const char *name) {
    if (!host.showSharedWindow(QLatin1String(name))) host.showOptionUnavailable();
    return true;
  };
  const QString entry = places_[current_];
  const QString entryFolder = entry.left(entry.lastIndexOf(QLatin1Char('/')) + 1);
  if ((key == 'S' && shift == ctrl + alt) || (key == 'X' && shift == alt)) return CycleFocus(), true;
  switch (key) {
    case vk::F4:
      if (shift == shiftKey) return shared("UserFolders");
      break;
    case 'L':
      if (shift == ctrl + alt) return shared("UserFolders");
      break;
    case vk::Delete:
      // The box takes Shift+Del for cutting before the menu sees it.
      if (shift == shiftKey) return DeleteCurrentEntry(), true;
      break;
    case vk::F1:
      if (shift == alt || (shift == 0 && host.setting(QStringLiteral("F1TopicalNotes"), 0).toInt() == 1)) return notes();
      if (shift == shiftKey) return shared("ProgramHelp");
      if (shift == ctrl + shiftKey) return host.runSmallExplorer(entryFolder), true;
      break;
    case vk::F9:
      if (shift == ctrl + alt) return notes();
      if (shift == alt) {
        host.DialogResult = 0;
        frmDateType::showModal(this);
        return true;
      }
      break;
    case vk::F10:
      if (shift == alt) return host.showCustomPrograms(), true;
      break;
    case 'H':
      if (shift == ctrl) return shared("BriefHelp");
      break;
    case 'O':
      if (shift == ctrl + shiftKey) return PreviewCurrentFiles(), true;
      break;
    case 'W':
      if (shift == ctrl) return host.showWebsiteList(), true;
      break;
    case 'E':
      if (shift == ctrl) return RunTextEditor(), true;
      break;
    case 'K':
      if (shift == ctrl + alt) return shared("NewRichTextDocument");
      break;
    case 'D':
      if (shift == ctrl + alt) return ToggleDesktop(), true;
      break;
    case 'X':
      if (shift == ctrl + alt) return ExploreFolder(mainFolder_, this), true;
      break;
    case 'B':
      if (shift == alt) return shared("RunBrowser");
      break;
    default: break;
  }
  return false;
}

bool frmYourPrograms::scribeKey(int key, int shift) {
  Host &host = Host::current();
  const int ctrl = shift::Ctrl, alt = shift::Alt;
  // The explorers take the folder of the text in front, not of the entry.
  if (key == vk::F1 && shift == ctrl + shift::Shift) return host.runSmallExplorer(host.folderOfActiveText()), true;
  if (key == vk::F5 && shift == ctrl + alt) return OpenWebmail(), true;
  if (key == 'D' && shift == ctrl + alt) return ToggleDesktop(), true;
  if (key == 'X' && shift == ctrl + alt) return ExploreFolder(host.folderOfActiveText(), this), true;
  if (key == 'B' && shift == alt) {
    RunUsersBrowser();
    return true;
  }
  return false;
}

QGridLayout *frmYourPrograms::buildShelverButtons() {
  return buildCommandButtons({
      {"cmdLoadCurrenFile", "Load", "&Load current file"}, {"cmdChooseProgram", "Program", "&Choose program"},
      {"cmdAddItem", "Add file", "&Add file to list"},     {"cmdAddFolder", "Add folder", "Add &folder to list"},
      {"cmdDelete", "Delete", "&Delete current entry"},    {"cmdGotoDir", "Go to", "&Goto directory"},
      {"cmdBrowseInDir", "Browse", "&Browse files"},       {"cmdNotes", "Notes", "Load &Notes utility    ( Alt-F1 )"},
      {"cmdExit", "Exit", "E&xit"},                        {"cmdLoad", "Load list", "L&oad list"},
      {"cmdSave", "Save list", "&Save list"},              {"cmdGroupList", "Lists", "&Lists of current files"},
      {"cmdToggleGrid", "Colours", "To&ggle grid colour"}, {"cmdWord", "Word", "&Word"},
      {"cmdExcel", "Excel", "&Excel"},                     {"cmdPowerPoint", "PowerPoint", "&PowerPoint"},
      {"cmdYourBrowser", "Browser", "Your &browser"}},
      9);
}

QGridLayout *frmYourPrograms::buildCommandButtons(std::initializer_list<CommandButton> buttons, int perRow) {
  // Each button runs the menu command of its name.
  QHash<QString, QAction *> commands;
  for (QAction *a : findChildren<QAction *>()) commands.insert(a->text(), a);
  auto *grid = new QGridLayout;
  grid->setSpacing(2);
  int at = 0;
  for (const CommandButton &b : buttons) {
    QAction *command = commands.value(QLatin1String(b.command));
    if (!command) continue;
    auto *button = new QPushButton(QLatin1String(b.caption), this);
    button->setObjectName(QLatin1String(b.button));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString(QLatin1String(b.command)).remove(QLatin1Char('&')).simplified());
    connect(button, &QPushButton::clicked, command, &QAction::trigger);
    grid->addWidget(button, at / perRow, at % perRow);
    ++at;
  }
  return grid;
}

QVBoxLayout *frmYourPrograms::buildListBar() {
  auto *pane = new QVBoxLayout;
  pane->setSpacing(0);
  lblListBar = new QLabel(QStringLiteral("Commands"), this);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  iGridListBar = new QListWidget(this);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  for (const char *row : {"Lists of Files", "Preview Files", "Small Explorer", "Browse Files", "Your Browser",
                          "Load Seeker", "Load Hunter", "Windows Explorer", "Show Desktop", "Exit this level"})
    iGridListBar->addItem(QLatin1String(row));
  // The bar's width steps of the settings, as the main window's bar has them.
  const int step = int(Host::current().setting(QStringLiteral("CurrentFiles.BarStep"), 0).toInt());
  // Step 0 is the width of the bar's one column, kept readable.
  const int pixels = step >= 1 && step <= 7 ? twipsToPixels(2000 + 150 * (step - 1)) : 150;
  iGridListBar->setFixedWidth(pixels);
  lblListBar->setFixedWidth(pixels);
  iGridListBar->setCurrentRow(0);
  iGridListBar->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });
  pane->addWidget(lblListBar);
  pane->addWidget(iGridListBar, 1);
  return pane;
}

void frmYourPrograms::RunListBarCommand(int row) {
  Host &host = Host::current();
  const QString shown = QDir::fromNativeSeparators(txtCurrentFile->text());
  const QString folder = shown.left(shown.lastIndexOf(QLatin1Char('/')) + 1);
  const int kept = iGridListBar->currentRow();
  const auto menu = [this](const char *name) {
    if (QAction *a = findChild<QAction *>(QLatin1String(name))) a->trigger();
  };
  switch (row) {
    case 0: menu("mnuGroupList"); break;
    case 1: PreviewCurrentFiles(); break;
    case 2:
      host.DialogResult = 77;
      host.runSmallExplorer(folder);
      host.DialogResult = 0;
      break;
    case 3: BrowseFiles(); break;
    case 4: menu("mnuBrowser"); break;
    case 5: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), QDir::cleanPath(folder)); break;
    case 6: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), QDir::cleanPath(folder)); break;
    case 7: ExploreFolder(folder, this); break;
    case 8: ToggleDesktop(); break;
    case 9: reject(); return;
    default: return;
  }
  iGridListBar->setCurrentRow(kept);
}

void frmYourPrograms::CycleFocus() {
  // Entry, current-file box, command bar, and round again.
  const int state = focusState_;
  focusState_ = (focusState_ + 1) % 3;
  if (state == 0) return setCurrentPlace(current_);
  if (state == 1) return txtCurrentFile->setFocus();
  if (iGridListBar && iGridListBar->isVisible()) {
    if (iGridListBar->currentRow() < 0) iGridListBar->setCurrentRow(0);
    iGridListBar->setFocus();
  }
}

namespace {

const QString kBackColourRole = QStringLiteral("CurrentFiles.BackColour");
const QString kLightColoursRole = QStringLiteral("CurrentFiles.LightColours");

void paintColours(QWidget *w, const QColor &back, const QColor &text) {
  QPalette p = w->palette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, text);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

void frmYourPrograms::tellMissing(const QString &path) const {
  // The file manager says it in its own cannot-locate box, as its other
  // windows do.
  if (form_.shelver)
    ShowCannotLocate(QDir::toNativeSeparators(path));
  else
    msgBox(missingText(path), mb::OkOnly | mb::Exclamation);
}

void frmYourPrograms::ChooseBackgroundColour() {
  Host &h = Host::current();
  const long kept = long(h.setting(kBackColourRole, -1).toLongLong());
  long colour = kept == -1 ? 0 : kept;
  // Black (0) is no colour the window takes, as a cancel is none.
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  h.setSetting(kBackColourRole, qint64(colour));
  ApplyBackgroundColour();
  // The window's colour reaches the entries' numbers, buttons and frame;
  // the entries' scheme goes back over it, as when the window opens.
  ApplyEntryColours();
}

void frmYourPrograms::ApplyBackgroundColour() {
  const Host &h = Host::current();
  const long colour = long(h.setting(kBackColourRole, -1).toLongLong());
  if (colour == -1 || h.setting(QStringLiteral("Windows10Style"), 0).toInt() == 1 ||
      h.setting(QStringLiteral("UseButtonColours"), 0).toInt() != 1)
    return;
  paintWidgetBackground(this, colour);
  if (Frame1) paintWidgetBackground(Frame1, colour);
  for (QCheckBox *box : findChildren<QCheckBox *>()) paintWidgetBackground(box, colour);
  for (QLabel *label : findChildren<QLabel *>())
    if (label != lblListBar) paintWidgetBackground(label, colour);
  static const QStringList kOwnColours{QStringLiteral("cmdExit"), QStringLiteral("cmdNotes"),
                                       QStringLiteral("cmdChooseProgram"), QStringLiteral("cmdLoadCurrenFile")};
  for (QPushButton *button : findChildren<QPushButton *>()) {
    if (!kOwnColours.contains(button->objectName())) {
      paintWidgetBackground(button, colour);
      continue;
    }
    // These keep the system's face, which the window's colour would
    // otherwise pass on to them.
    const QPalette system = QApplication::palette(button);
    paintColours(button, system.color(QPalette::Button), system.color(QPalette::ButtonText));
  }
  const bool barTakesIt = h.setting(QStringLiteral("Dockstrip.UsesButtonColour"), 0).toInt() == 1;
  for (QWidget *bar : {static_cast<QWidget *>(iGridListBar), static_cast<QWidget *>(lblListBar)}) {
    if (!bar) continue;
    if (barTakesIt)
      paintWidgetBackground(bar, colour);
    else
      paintColours(bar, QColor(147, 148, 157), Qt::white);
  }
}

void frmYourPrograms::paintEntry(int place, bool focused) {
  if (form_.textTool || place < 0 || place >= txtFileName.size()) return;
  // The word processor's list has the file manager's light colours alone.
  const bool light = !form_.shelver || Host::current().setting(kLightColoursRole, 0).toInt() == 1;
  QColor back, text;
  if (focused) {
    back = light ? QColor(253, 220, 151) : QColor(255, 255, 247);
    text = light ? QColor(64, 64, 64) : QColor(Qt::black);
  } else {
    back = light ? QColor(Qt::white) : QColor(160, 160, 160);
    text = light ? QColor(Qt::black) : QColor(Qt::white);
  }
  paintColours(txtFileName[place], back, text);
  if (place < lblLeftMargin.size()) paintColours(lblLeftMargin[place], back, text);
}

void frmYourPrograms::ApplyEntryColours() {
  if (!form_.shelver) return;
  const bool light = Host::current().setting(kLightColoursRole, 0).toInt() == 1;
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
  for (int i = 0; i < txtFileName.size(); ++i) {
    paintEntry(i, false);
    if (i < GetFile_Button.size())
      paintColours(GetFile_Button[i], light ? buttonFace : QColor(160, 160, 160), light ? buttonText : QColor(Qt::white));
  }
  if (Frame1) paintColours(Frame1, light ? buttonFace : QColor(192, 192, 192), light ? buttonText : QColor(Qt::black));
  paintColours(txtCurrentFile, light ? QColor(253, 220, 151) : QColor(255, 255, 247),
               light ? QColor(64, 64, 64) : QColor(Qt::black));
  setCurrentPlace(current_);
  paintEntry(current_, true);
}

void frmYourPrograms::ToggleEntryColours() {
  Host &h = Host::current();
  h.setSetting(kLightColoursRole, h.setting(kLightColoursRole, 0).toInt() == 1 ? 0 : 1);
  ApplyEntryColours();
}

void frmYourPrograms::updateEntryFromText(int place, const QString &text) {
  QString &entry = places_[place];
  altered_ = true;
  if (text.trimmed().isEmpty()) {
    entry.clear();
  } else if (entry.isEmpty() || entry.endsWith(QLatin1Char('/')) || !QFileInfo(entry).isFile()) {
    // A typed name is the entry itself until it names a file that is there;
    // typing in the box of an existing file leaves its path alone.  A
    // folder's box shows its whole path, so what is typed there is the
    // path too: a path typed into an empty box passes through "/" (a
    // folder) at its first keystroke and would otherwise stay that folder.
    entry = text;
    QFont f = txtFileName[place]->font();
    f.setBold(!entry.endsWith(QLatin1Char('/')));
    f.setItalic(entry.endsWith(QLatin1Char('/')));
    txtFileName[place]->setFont(f);
  }
  txtCurrentFile->setText(QDir::toNativeSeparators(entry));
}

void frmYourPrograms::AddItemToList(int mode) {
  const QString title = QStringLiteral("Add ") + (mode == 1 ? QStringLiteral("file") : QStringLiteral("folder")) +
                        QStringLiteral(" to current list");
  const QString start = !lastAddedFolder_.isEmpty() && FolderHasEntries(lastAddedFolder_)
                            ? lastAddedFolder_
                            : listPath_.left(listPath_.lastIndexOf(QLatin1Char('/')) + 1);
  const QString kept = QDir::currentPath();
  QString chosen;
  if (mode == 1) {
    chosen = chooseListFile(this, title, QStringLiteral("*.*"), start, false);
  } else {
    chosen = BrowseForFolderPath(title);
  }
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  const QString folder = EnsureTrailingBackslash(QDir::cleanPath(mode == 1 ? info.absolutePath() : chosen));
  lastAddedFolder_ = folder;
  const QString entry = mode == 1 ? folder + info.fileName() : folder;
  if (const QString refused = insertCurrentEntry(places_, current_, entry); !refused.isEmpty()) {
    msgBox(refused, mb::OkOnly | mb::Exclamation);
    return;
  }
  altered_ = true;
  showPlaces();
  setCurrentPlace(current_);
}

void frmYourPrograms::DeleteCurrentEntry() {
  const int place = current_;
  if (msgBox(QStringLiteral("Delete this entry from list?\r\n\r\n\"") + txtFileName[place]->text() + QLatin1Char('"'),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  deleteCurrentEntry(places_, place);
  altered_ = true;
  showPlaces();
  setCurrentPlace(place);
}

void frmYourPrograms::GotoDirectory() {
  const QString entry = places_[current_];
  const QString folder = entry.left(entry.lastIndexOf(QLatin1Char('/')) + 1);
  Host::current().setValue(QStringLiteral("CurrentFilesGotoFolder"), folder);
  accept();
}

void frmYourPrograms::InfoOnList() {
  ShowFileInformationTexts(listFileInfoTexts(listPath_, QDateTime::currentDateTime()), this);
}

void frmYourPrograms::BrowseFiles() {
  const QString entry = places_[current_];
  const QString kept = QDir::currentPath();
  chooseListFile(this, QStringLiteral("All files (*.*)"), QStringLiteral("*.*"),
                 entry.left(entry.lastIndexOf(QLatin1Char('/')) + 1), false);
  QDir::setCurrent(kept);
}

void frmYourPrograms::PreviewCurrentFiles() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CurrentFilesList"), places_);
  if (!host.showSharedWindow(QStringLiteral("CurrentFilesPreview"))) host.showOptionUnavailable();
  host.setValue(QStringLiteral("CurrentFilesList"), QStringList());
}

void frmYourPrograms::ReturnRowFile(int place) {
  current_ = std::clamp(place, 0, count_ - 1);
  LoadCurrentFile();
}

void frmYourPrograms::setCurrentPlace(int place) {
  current_ = std::clamp(place, 0, count_ - 1);
  txtCurrentFile->setText(QDir::toNativeSeparators(places_[current_]));
  txtFileName[current_]->setFocus();
  txtFileName[current_]->end(false);
}

void frmYourPrograms::showPlaces() {
  if (form_.shelver) {
    for (int i = 0; i < count_; ++i) {
      const CurrentEntryLook look = currentEntryLook(places_[i]);
      QFont f = txtFileName[i]->font();
      f.setBold(look.bold);
      f.setItalic(look.italic);
      txtFileName[i]->setFont(f);
      txtFileName[i]->setText(look.text);
      txtFileName[i]->end(false);
    }
    txtCurrentFile->setText(QDir::toNativeSeparators(places_[current_]));
    return;
  }
  for (int i = 0; i < count_; ++i) {
    txtFileName[i]->setText(places_[i].mid(places_[i].lastIndexOf(QLatin1Char('/')) + 1));
    txtFileName[i]->end(false);
  }
  txtCurrentFile->setText(QDir::toNativeSeparators(places_[current_]));
}

void frmYourPrograms::ReadFileList() {
  if (listPath_.isEmpty())
    listPath_ = QDir(programFolder()).filePath(form_.shelver ? QStringLiteral("Varnholt.cfl") : QStringLiteral("Varnholt.lst"));
  if (!QFileInfo::exists(listPath_)) {
    // A list kept on another drive's folder form is found in its other form.
    const QString other = MapDriveFolderPath(listPath_);
    if (QFileInfo(other).isFile()) listPath_ = other;
  }
  QStringList read;
  QStringList rest;
  QString error;
  // The file manager's list is its first 48 lines; the rest is not its.
  if (!QFileInfo::exists(listPath_) || (form_.shelver && !QFileInfo(listPath_).isFile())) {
    tellMissing(listPath_);
    setWindowTitle(currentFilesCaption(listPath_, form_.textTool));
    return;
  }
  if (!readCurrentFiles(listPath_, read, count_, form_.shelver ? nullptr : &rest, &error)) {
    // The places shown stay; the file is left as it is.
    if (form_.shelver || error.isEmpty()) tellMissing(listPath_);
    else
      msgBox(QStringLiteral("This list of files cannot be read:\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
                 QStringLiteral("\r\n\r\n") + error + QStringLiteral("\r\n\r\nIt is left as it is."),
             mb::OkOnly | mb::Exclamation);
    setWindowTitle(currentFilesCaption(listPath_, form_.textTool));
    return;
  }
  places_ = read;
  rest_ = rest;
  altered_ = false;
  showPlaces();
  setWindowTitle(currentFilesCaption(listPath_, form_.textTool));
}

bool frmYourPrograms::SaveFileList() {
  QString error;
  QStringList lines = places_;
  if (form_.shelver)
    for (QString &line : lines) line = line.trimmed();
  if (!writeCurrentFiles(listPath_, lines, &error, count_, rest_)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
               QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical);
    return false;
  }
  altered_ = false;
  setWindowTitle(currentFilesCaption(listPath_, form_.textTool));
  return true;
}

void frmYourPrograms::PickFile(int place) {
  // The entry's own program is proposed.
  const QString chosen = chooseListFile(
      this, form_.textTool ? QStringLiteral("All files (*.*)") : QStringLiteral("All files|*.*"), QStringLiteral("*.*"),
      places_[place], false);
  if (chosen.isEmpty()) return;
  places_[place] = chosen;
  altered_ = true;
  showPlaces();
  setCurrentPlace(place);
}

void frmYourPrograms::MoveEntryUp(int place) {
  if (place <= 0 || place >= count_) return;
  places_.swapItemsAt(place, place - 1);
  altered_ = true;
  showPlaces();
  setCurrentPlace(place - 1);
}

void frmYourPrograms::MoveEntryDown(int place) {
  if (place < 0 || place >= count_ - 1) return;
  places_.swapItemsAt(place, place + 1);
  altered_ = true;
  showPlaces();
  setCurrentPlace(place + 1);
}

void frmYourPrograms::LoadCurrentFile() {
  if (form_.shelver) {
    const QString path = places_[current_];
    if (path.isEmpty()) return;
    if (path.endsWith(QLatin1Char('/'))) {
      const QString kept = QDir::currentPath();
      chooseListFile(this, QString(), QStringLiteral("*.*"), path, false);
      QDir::setCurrent(kept);
      return;
    }
    if (!path.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')) && QFileInfo(path).isDir()) {
      Host::current().runSmallExplorer(path);
      return;
    }
    if (!QFileInfo(path).isFile()) return;
    // Asked first: the program's own question where it has one, else the
    // open-with window.
    if (chkAskBeforeLoad->isChecked()) {
      Host &h = Host::current();
      h.setValue(QStringLiteral("AskLoadFile"), path);
      const bool asked = h.showSharedWindow(QStringLiteral("AskLoad"));
      h.DialogResult = 0;
      if (!asked) ChooseProgram();
      return;
    }
    Host::current().setValue(QStringLiteral("CurrentFileChosen"), path);
    accept();
    return;
  }
  QString path = places_[current_];
  if (!path.isEmpty() && !QFileInfo(path).isFile()) {
    QString other = MapDriveFolderPath(path);
    if (QFileInfo(other).isFile()) path = other;
  }
  Host::current().setValue(QStringLiteral("CurrentFileChosen"), path);
  accept();
}

void frmYourPrograms::ChooseProgram() {
  const QString path = places_[current_];
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    tellMissing(path);
    return;
  }
  Host &h = Host::current();
  const QString kept = QDir::currentPath();
  h.setValue(QStringLiteral("OpenWithFile"), path);
  h.DialogResult = 0;
  h.showOpenWithDialog();
  // The file is one argument of the program, quoted or not: no shell.
  StartOpenWithChoice(path);
  h.DialogResult = 0;
  QDir::setCurrent(kept);
}

bool frmYourPrograms::askToSave(const QString &question) {
  if (!altered_) return true;
  // The file manager names the list in quotes when it closes.
  const QString shown = QDir::toNativeSeparators(listPath_);
  const bool quoted = form_.shelver && question.startsWith(QLatin1String("Save list before"));
  const int answer = msgBox(question + QStringLiteral("\r\n\r\n") + (quoted ? QLatin1Char('"') + shown + QLatin1Char('"') : shown),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return false;
  // A list that could not be written keeps the window and its rows: the
  // user asked for them to be kept.
  if (answer == mb::Yes) return SaveFileList();
  return true;
}

void frmYourPrograms::LoadList() {
  if (!askToSave(QStringLiteral("Save this list of files before loading a new one?"))) return;
  const QString chosen = chooseList(false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  listPath_ = chosen;
  Host::current().keepValue(kPathRole, listPath_);
  ReadFileList();
}

QString frmYourPrograms::chooseList(bool save) {
  QString title = save ? QStringLiteral("Save list file") : QStringLiteral("Select list file");
  QString pattern = kListFilePattern;
  if (form_.textTool) {
    title = kTextToolListTitle;
    pattern = kTextToolListPattern;
  } else if (form_.shelver) {
    title = save ? QStringLiteral("Save file") : QStringLiteral("Current files list(*.cfl)");
    pattern = QStringLiteral("*.*");
  }
  return chooseListFile(this, title, pattern, listPath_, save);
}

void frmYourPrograms::SaveList() {
  const QString chosen = chooseList(true);
  if (chosen.isEmpty()) return;
  listPath_ = chosen;
  Host::current().keepValue(kPathRole, listPath_);
  SaveFileList();
}

bool frmYourPrograms::eventFilter(QObject *watched, QEvent *event) {
  if (form_.shelver && event->type() == QEvent::KeyPress && (watched == txtCurrentFile || watched == iGridListBar)) {
    const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((key.key == 'S' && key.shift == shift::Ctrl + shift::Alt) || (key.key == 'X' && key.shift == shift::Alt))
      return CycleFocus(), true;
    if (watched == iGridListBar && (key.key == vk::Space || key.key == vk::Enter) && key.shift == 0)
      return RunListBarCommand(iGridListBar->currentRow()), true;
    return QDialog::eventFilter(watched, event);
  }
  const qsizetype place = txtFileName.indexOf(qobject_cast<QLineEdit *>(watched));
  if (place < 0) return QDialog::eventFilter(watched, event);
  const int p = int(place);
  if (form_.textTool && event->type() == QEvent::MouseButtonDblClick) return ReturnRowFile(p), true;
  if (event->type() == QEvent::FocusIn) {
    current_ = p;
    txtCurrentFile->setText(QDir::toNativeSeparators(places_[p]));
    paintEntry(p, true);
  }
  if (event->type() == QEvent::FocusOut) paintEntry(p, false);
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const int ctrl = shift::Ctrl;
  if (key.key == vk::Escape && key.shift == 0) return reject(), true;
  if (form_.shelver && shelverKey(key.key, key.shift)) return true;
  if (!form_.shelver && !form_.textTool && scribeKey(key.key, key.shift)) return true;
  if (key.key == vk::Enter && key.shift == 0) {
    current_ = p;
    return LoadCurrentFile(), true;
  }
  if ((key.key == vk::Down || key.key == 'D') && key.shift == ctrl) return MoveEntryDown(p), true;
  if ((key.key == vk::Up || key.key == 'U') && key.shift == ctrl) return MoveEntryUp(p), true;
  if (key.key == vk::Down && key.shift == 0 && p < count_ - 1) return setCurrentPlace(p + 1), true;
  if (key.key == vk::Up && key.shift == 0 && p > 0) return setCurrentPlace(p - 1), true;
  return QDialog::eventFilter(watched, event);
}

void frmYourPrograms::done(int r) {
  if (!asked_ && !askToSave(form_.shelver ? QStringLiteral("Save list before exiting?")
                                          : QStringLiteral("Save this list of files before exiting?"))) {
    // The window stays open: the file or folder of the command that tried
    // to close it is not handed over by a later closing.
    Host &h = Host::current();
    h.setValue(QStringLiteral("CurrentFileChosen"), QString());
    h.setValue(QStringLiteral("CurrentFilesGotoFolder"), QString());
    return;
  }
  asked_ = true;
  saveWindowPlacement(this, QStringLiteral("CurrentFiles"));
  QDialog::done(r);
}

}  // namespace vh
