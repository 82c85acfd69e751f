#include "corpus/word_lists/list_window_helpers.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QActionEvent>
#include <QToolButton>

#include "common/platform/widgets/flow_layout.h"

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

QString chooseListFile(CorpusMainWindow &window, int mode, bool saving, const QString &proposed, QWidget *parent) {
  FileDialogState &state = window.fileDialog;
  state.FileDialogMode = mode;
  state.FileDialogSaving = saving ? 1 : 0;
  state.FileDialogFileName = proposed;
  state.ChosenFile.clear();
  state.DialogResult = 0;
  runFileDialogRequest(state, window.settings, parent);
  return requestedFile(state, saving);
}

QString dbaseTablePath(QString path) {
  if (!path.toLower().contains(QLatin1String(".dbf"))) path += QStringLiteral(".dbf");
  return path;
}

QString chooseTableToWrite(CorpusMainWindow &window, int mode, const QString &proposed, QWidget *parent) {
  const QString chosen = chooseListFile(window, mode, true, proposed, parent);
  if (chosen.isEmpty()) return QString();
  const QString path = dbaseTablePath(chosen);
  return mayReplaceRenamed(chosen, path, parent) ? path : QString();
}

int askSaveSelectedRows(bool yesDefault, QWidget *parent) {
  const int answer = msgBox(QStringLiteral("Save only selected rows of grid?\r\n\r\n( \"No\" means all rows are saved )"),
                            mb::YesNoCancel | mb::Question | (yesDefault ? mb::DefaultButton1 : mb::DefaultButton2),
                            QString(), parent);
  return answer == mb::Yes ? 1 : answer == mb::No ? 0 : -1;
}

QByteArray listFileBytes(const QString &text) {
  QByteArray bytes;
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = encodeFileLine(lines[i]);
    // One line beyond the code page makes the whole file UTF-8: an editor
    // reads a file in one encoding, and lines of umlauts in Windows-1252
    // would turn its Cyrillic into other letters.  The list readers take
    // each UTF-8 line as it is.  A line in Windows-1252 has a byte for each
    // unit; in UTF-8, one beyond ASCII has more.
    // A text that begins with a byte-order mark keeps it behind the
    // file's own, which the readers drop.
    if (line.size() != lines[i].size())
      return (text.startsWith(QChar(0xFEFF)) ? QByteArrayLiteral("\xef\xbb\xbf") : QByteArray()) + text.toUtf8();
    bytes += line;
    if (i + 1 < lines.size()) bytes += "\r\n";
  }
  return bytes;
}

bool writeListOutput(const CorpusMainWindow &window, const QString &path, const QByteArray &bytes, QString *error) {
  if (const QString why = corpusFileReplacedBy(window, path); !why.isEmpty()) {
    if (error) *error = why;
    return false;
  }
  return writeWholeFile(path, bytes, error);
}

std::optional<QByteArray> readListToLoad(const QString &path) {
  QString why;
  bool missing = false;
  std::optional<QByteArray> bytes = readListBytesToLoad(path, &why, &missing);
  if (!bytes) showCannotOpenFile(path, int(missing ? QFileDevice::OpenError : QFileDevice::ReadError), why);
  return bytes;
}

namespace {

// A boxed text with a put-on-clipboard and a close button below it, hidden
// until asked for.
ClipFrame makeTextFrame(QWidget *parent, const char *frameName, const char *textName, const char *putName,
                        const QString &putCaption, const char *closeName, const QString &closeCaption) {
  ClipFrame f;
  f.frame = new QFrame(parent);
  f.frame->setObjectName(QString::fromLatin1(frameName));
  f.frame->setFrameShape(QFrame::Box);
  auto *box = new QVBoxLayout(f.frame);
  f.text = new QTextEdit(f.frame);
  f.text->setObjectName(QString::fromLatin1(textName));
  box->addWidget(f.text);
  auto *buttons = new QHBoxLayout;
  f.put = new QPushButton(putCaption, f.frame);
  f.put->setObjectName(QString::fromLatin1(putName));
  f.close = new QPushButton(closeCaption, f.frame);
  f.close->setObjectName(QString::fromLatin1(closeName));
  buttons->addWidget(f.put);
  buttons->addStretch(1);
  buttons->addWidget(f.close);
  box->addLayout(buttons);
  f.frame->hide();
  return f;
}

}  // namespace

ClipFrame makeClipFrame(QWidget *parent, const QString &putCaption, const QString &closeCaption) {
  ClipFrame f = makeTextFrame(parent, "Frame7", "txtForClip", "cmdPutInClip", putCaption, "cmdCloseClipWin", closeCaption);
  f.frame->setAutoFillBackground(true);
  f.frame->resize(520, 260);
  return f;
}

ClipFrame makeStatisticsFrame(QWidget *parent) {
  ClipFrame f = makeTextFrame(parent, "frameStats", "txtStats", "cmdPutStatsInClip",
                              QStringLiteral("&Deposit contents in clipboard"), "cmdStatsClose", QStringLiteral("Cl&ose"));
  f.text->setReadOnly(true);
  f.text->setFont(QFont(QStringLiteral("Courier New"), 10));
  return f;
}

void putTextOnClipboard(const QString &text) {
  QApplication::clipboard()->setText(text);
  tellHowToPasteStoredText();
}

QAction *addListMenuItem(QMenu *menu, QObject *receiver, const char *name, const char *caption, const char *key,
                         std::function<void()> run) {
  QAction *a = menu->addAction(QString::fromLatin1(caption));
  if (name && *name) a->setObjectName(QString::fromLatin1(name));
  if (key && *key) {
    a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    a->setShortcutContext(Qt::WindowShortcut);
  }
  QObject::connect(a, &QAction::triggered, receiver, std::move(run));
  return a;
}

QAction *menuActionOf(const QMenuBar *bar, const QString &caption) {
  for (QAction *a : bar->findChildren<QAction *>())
    if (a->text() == caption && !a->menu()) return a;
  return nullptr;
}

ListToolBar::ListToolBar(QWidget *parent) : QWidget(parent) {
  auto *rows = new FlowLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QWidget *ListToolBar::widgetForAction(QAction *action) const { return buttons_.value(action); }

void ListToolBar::actionEvent(QActionEvent *event) {
  QAction *action = event->action();
  if (event->type() == QEvent::ActionAdded) {
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // As on a tool bar: a click leaves the focus where the user works.
    button->setFocusPolicy(Qt::NoFocus);
    buttons_.insert(action, button);
    arrangeButtons();
  } else if (event->type() == QEvent::ActionRemoved) {
    delete buttons_.take(action);
    arrangeButtons();
  }
  QWidget::actionEvent(event);
}

void ListToolBar::arrangeButtons() {
  // The rows follow the order of the bar's actions, also for one inserted
  // before another.
  QLayout *rows = layout();
  while (QLayoutItem *item = rows->takeAt(0)) delete item;
  for (QAction *action : actions())
    if (QToolButton *button = buttons_.value(action)) rows->addWidget(button);
}

ListToolBar *listToolBar(QWidget *owner, const QMenuBar *bar,
                         std::initializer_list<std::pair<const char *, const char *>> nameAndCaption) {
  auto *toolBar = new ListToolBar(owner);
  toolBar->setObjectName(QStringLiteral("toolBar"));
  for (const auto &[name, caption] : nameAndCaption) {
    QAction *action = menuActionOf(bar, QString::fromLatin1(caption));
    if (!action) continue;
    // A second button of the same entry needs an action of its own.
    if (toolBar->widgetForAction(action)) {
      QAction *twin = toolBar->addAction(action->text());
      QObject::connect(twin, &QAction::triggered, action, &QAction::trigger);
      action = twin;
    } else {
      toolBar->addAction(action);
    }
    if (QWidget *button = toolBar->widgetForAction(action)) button->setObjectName(QString::fromLatin1(name));
  }
  return toolBar;
}

void runListWindowCommand(const QString &id) {
  if (id == QLatin1String("StorageArea")) Host::current().setValue(QStringLiteral("StorageAreaMode"), 9);
  CorpusCommands::shared().run(id);
}

void addListMiscellaneousMenu(QMenuBar *bar, QObject *receiver, const char *fileManagerCaption,
                              const char *fileManagerKey, const char *title) {
  const auto program = [](const char *id) { return [id] { runListWindowCommand(QString::fromLatin1(id)); }; };
  QMenu *misc = bar->addMenu(QString::fromLatin1(title));
  addListMenuItem(misc, receiver, "MnuMisc_Scratchpad", "Open internal text &editor", "Ctrl+E", program("InternalEditor"));
  addListMenuItem(misc, receiver, "MnuMisc_Edit", "Load external &text tool", "Ctrl+J", program("RunTextEditor"));
  addListMenuItem(misc, receiver, "mnuScribe", "Load &word processor", "Ctrl+K", program("RunWordProcessor"));
  addListMenuItem(misc, receiver, "mnuSnipwatch", "Clipboard &viewer", "Ctrl+F2", program("RunClipboardViewer"));
  addListMenuItem(misc, receiver, "MnuHelp_VH_File", fileManagerCaption, fileManagerKey, program("RunFileManager"));
  addListMenuItem(misc, receiver, "MnuHelp_Explore", "Windows E&xplorer", "Ctrl+Shift+F9", program("ExploreCorpusFolder"));
  addListMenuItem(misc, receiver, "MnuMisc_MyProg", "&Your program", "F9", program("SetMyProgram"));
  addListMenuItem(misc, receiver, "MnuMisc_CalcOptions", "Ca&lculation options", "", program("CalculationOptions"));
  addListMenuItem(misc, receiver, "mnuRunCalculator", "R&un calculator", "Ctrl+F8", program("RunCalculator"));
}

QFont settingsFont(const CorpusSettings &settings, int nameLine, int sizeLine, int boldLine, QFont base) {
  if (const QString name = settings.text(nameLine); !name.isEmpty()) base.setFamily(name);
  if (const qint64 size = settings.number(sizeLine); size > 0 && size < 200) base.setPointSize(int(size));
  if (boldLine != kNoSettingsLine) base.setBold(settings.number(boldLine) == 1);
  return base;
}

void centreOverMainWindow(QWidget *dialog, const QWidget &main, int percent) {
  dialog->showNormal();
  dialog->resize(main.width() * percent / 100, main.height() * percent / 100);
  dialog->move(main.geometry().center() - dialog->rect().center());
}

void offerTableInDatabaseWindow(CorpusMainWindow &window, const QString &path, QWidget *parent) {
  if (msgBox(QStringLiteral("Load output database with internal editor?\r\n\r\n") + path, mb::YesNo | mb::Question,
             QString(), parent) != mb::Yes)
    return;
  const QFileInfo info(path);
  window.CurrentDbPath = path;
  window.CurrentDbFolder = info.absolutePath();
  window.CurrentDbTable = info.fileName();
  runListWindowCommand(QStringLiteral("ShowNodeTable"));
}

int contextSizeOfText(const QString &text) {
  return int(std::clamp(std::nearbyint(vh::leadingNumber(text)), 0.0, 100000.0));
}

}  // namespace vh::corpus
