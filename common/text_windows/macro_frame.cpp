#include "common/text_windows/macro_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/status_panel.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/find_replace_window.h"

namespace vh {

namespace {

// A character ruler over the macro text: a tick per character of the
// macro font, a long one and the column every ten.
class MacroRuler : public QWidget {
 public:
  MacroRuler(QPlainTextEdit *text, QWidget *parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("picRuler"));
    setFixedHeight(18);
  }
  bool inches = false;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (inches) return paintInches(p);
    const QFontMetrics m(text_->font());
    const int step = std::max(1, m.horizontalAdvance(QLatin1Char('0')));
    const int left = text_->contentsRect().left() + int(text_->document()->documentMargin());
    QFont small = font();
    small.setPointSize(std::max(6, small.pointSize() - 2));
    p.setFont(small);
    for (int c = 0, x = left; x < width(); ++c, x += step) {
      const bool ten = c % 10 == 0;
      p.drawLine(x, height() - 1, x, height() - (ten ? 8 : 4));
      if (ten && c > 0) p.drawText(x + 2, height() - 8, QString::number(c));
    }
  }

  // Inches over the window's width: the inch numbers at the top, ticks
  // from the top every eighth (the half inch longest, the quarters
  // longer), and a red mark at each tab stop of the macro text.
  void paintInches(QPainter &p) {
    const double pixelsPerInch = logicalDpiX();
    const auto twips = [&](double t) { return t * pixelsPerInch / 1440.0; };
    const int left = text_->contentsRect().left() + int(text_->document()->documentMargin());
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    p.setFont(arial);
    p.setPen(palette().windowText().color());
    const int inchCount = int(std::lround(window()->width() / pixelsPerInch));
    for (int i = 0; i <= 8 * inchCount; ++i) {
      const int x = left + int(std::lround(i * pixelsPerInch / 8.0));
      if (i % 8 == 0) {
        if (i == 0) continue;
        const QString label = QLatin1Char(' ') + QString::number(i / 8);
        const int w = p.fontMetrics().horizontalAdvance(label);
        p.drawText(x - w / 2, p.fontMetrics().ascent(), label);
        continue;
      }
      const double length = i % 8 == 4 ? 160 : (i % 2 == 0 ? 120 : 96);
      p.drawLine(x, 0, x, int(std::lround(twips(length))));
    }
    const double tab = text_->tabStopDistance();
    if (tab <= 0) return;
    const int bottom = height() - int(std::lround(twips(20)));
    const int top = bottom - int(std::lround(twips(96)));
    const int markWidth = std::max(1, int(std::lround(twips(12))));
    for (double x = tab; left + x < width(); x += tab)
      p.fillRect(QRect(left + int(x), top, markWidth, bottom - top), Qt::red);
  }

 private:
  QPlainTextEdit *text_;
};

// A program without a settings line for a value keeps it for its run.
QVariant frameSetting(const QString &role) {
  Host &h = Host::current();
  return h.hasSetting(role) ? h.setting(role) : h.value(role);
}
void setFrameSetting(const QString &role, const QVariant &value) {
  Host &h = Host::current();
  if (h.hasSetting(role))
    h.setSetting(role, value);
  else
    h.setValue(role, value);
}
QString roleText(const char *role) { return frameSetting(QLatin1String(role)).toString(); }

}  // namespace

MacroFrame::MacroFrame(const QString &commandListFile, QWidget *parent)
    : QDialog(parent), commandListFile_(commandListFile) {
  setObjectName(QStringLiteral("frmMacroFunction"));
  setWindowTitle(QStringLiteral("Macro key = <Alt-D>"));
  auto *layout = new QGridLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  mnuFile = menuBar->addMenu(QStringLiteral("&File"));
  mnuMacro = menuBar->addMenu(QStringLiteral("&Macro"));
  const auto add = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                          std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  add(mnuFile, "mnuNew", QStringLiteral("&New"), {}, [this] { mnuNew_Click(); });
  add(mnuFile, "mnuLoad", QStringLiteral("&Load file"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { mnuLoad_Click(); });
  add(mnuFile, "mnuSave", QStringLiteral("Sa&ve file"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { mnuSave_Click(); });
  add(mnuFile, "mnuInfo", QStringLiteral("&Info"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { mnuInfo_Click(); });
  add(mnuFile, "mnuFont", QStringLiteral("F&ont"), {}, [this] { cmdFont_Click(); });
  add(mnuFile, "mnuExit", QStringLiteral("E&xit"), {}, [this] { close(); });
  add(mnuMacro, "mnuStartMacro", QStringLiteral("&Start macro [ F12 ]"), QKeySequence(Qt::Key_F12),
      [this] { mnuStartMacro_Click(); });
  add(mnuMacro, "mnuViewExecution", QStringLiteral("View l&ast"), QKeySequence(Qt::Key_F5),
      [this] { mnuViewExecution_Click(); });
  add(mnuMacro, "mnuWordList", QStringLiteral("&Wordlist"), QKeySequence(Qt::CTRL | Qt::Key_K),
      [this] { cmdWordList_Click(); });
  add(mnuMacro, "mnuFindReplace", QStringLiteral("&Find/replace"), QKeySequence(Qt::CTRL | Qt::Key_F),
      [this] { cmdFind_Click(); });
  add(mnuMacro, "mnuSettings", QStringLiteral("Se&ttings"), {}, [this] { mnuSettings_Click(); });
  add(mnuMacro, "mnuCentreWindow", QStringLiteral("&Centre window"), {}, [this] { cmdCentreWindow_Click(); });
  add(mnuMacro, "mnuHelp", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), [this] { mnuHelp_Click(); });

  lblMacroFile = new QLabel(this);
  lblMacroFile->setObjectName(QStringLiteral("lblMacroFile"));
  layout->addWidget(lblMacroFile, 0, 0, 1, 2);
  txtMacro = new QPlainTextEdit(this);
  txtMacro->setObjectName(QStringLiteral("txtMacro"));
  txtMacroExecution = new QPlainTextEdit(this);
  txtMacroExecution->setObjectName(QStringLiteral("txtMacroExecution"));
  txtMacroExecution->setReadOnly(true);
  txtMacroExecution->hide();
  picRuler = new MacroRuler(txtMacro, this);
  layout->addWidget(picRuler, 1, 0);
  layout->addWidget(txtMacro, 2, 0);
  layout->addWidget(txtMacroExecution, 2, 0);
  lstMacroCommands = new QListWidget(this);
  lstMacroCommands->setObjectName(QStringLiteral("lstMacroCommands"));
  lstMacroCommands->setMaximumWidth(200);  // about 3000 twips
  layout->addWidget(lstMacroCommands, 1, 1, 2, 1);
  connect(lstMacroCommands, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    const QString entry = item->text();
    txtMacro->insertPlainText(entry.startsWith(QLatin1Char('^')) ? entry : QStringLiteral("\n") + entry);
    txtMacro->setFocus();
  });

  auto *buttons = new QHBoxLayout;
  const auto button = [&](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdStartMacro = button("cmdStartMacro", QStringLiteral("&Start"));
  cmdStopMacro = button("cmdStopMacro", QStringLiteral("S&top"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdSurveyFiles = button("cmdSurveyFiles", QStringLiteral("Survey files"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("E&xplorer"));
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  layout->addLayout(buttons, 4, 0, 1, 2);
  // The buttons of the menu commands, a row of their own, for a program
  // that shows them (see Options).
  commandButtons_ = new QWidget(this);
  // Wrapping, so that the row never holds the window wider than its room.
  auto *commands = new FlowLayout(commandButtons_);
  commands->setContentsMargins(0, 0, 0, 0);
  const auto command = [&](const char *name, const QString &caption, std::function<void()> run) {
    auto *b = new QPushButton(caption, commandButtons_);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    commands->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
  };
  command("cmdNew", QStringLiteral("New"), [this] { mnuNew_Click(); });
  command("cmdLoad", QStringLiteral("Load"), [this] { mnuLoad_Click(); });
  command("cmdSave", QStringLiteral("Save"), [this] { mnuSave_Click(); });
  command("cmdInfo", QStringLiteral("Info"), [this] { mnuInfo_Click(); });
  command("cmdFind", QStringLiteral("Find"), [this] { cmdFind_Click(); });
  command("cmdWordList", QStringLiteral("Wordlist"), [this] { cmdWordList_Click(); });
  command("cmdFont", QStringLiteral("Font"), [this] { cmdFont_Click(); });
  command("cmdSettings", QStringLiteral("Settings"), [this] { mnuSettings_Click(); });
  command("cmdViewExecution", QStringLiteral("View last"), [this] { mnuViewExecution_Click(); });
  command("cmdCentreWindow", QStringLiteral("Centre"), [this] { cmdCentreWindow_Click(); });
  commandButtons_->hide();
  layout->addWidget(commandButtons_, 3, 0, 1, 2);
  cmdStopMacro->setEnabled(false);
  connect(cmdStartMacro, &QPushButton::clicked, this, [this] { mnuStartMacro_Click(); });
  connect(cmdStopMacro, &QPushButton::clicked, this, [this] { cmdStopMacro_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { mnuHelp_Click(); });
  connect(cmdSurveyFiles, &QPushButton::clicked, this, [this] { cmdSurveyFiles_Click(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { cmdExplorer_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

  statusBar = new QStatusBar(this);
  statusBar->setObjectName(QStringLiteral("StatusBar1"));
  statusBar->setSizeGripEnabled(false);
  const auto panel = [this](const char *name, int stretch) {
    auto *l = new StatusPanel(statusBar);
    l->setObjectName(QLatin1String(name));
    statusBar->addWidget(l, stretch);
    return l;
  };
  panelFolder = panel("panelFolder", 3);
  panelLine = panel("panelLine", 1);
  panelTime = panel("panelTime", 0);
  panelDate = panel("panelDate", 0);
  panelAltered = panel("panelAltered", 0);
  layout->addWidget(statusBar, 5, 0, 1, 2);
  connect(txtMacro, &QPlainTextEdit::cursorPositionChanged, this, &MacroFrame::ShowStatus);
  connect(txtMacro, &QPlainTextEdit::modificationChanged, this, &MacroFrame::ShowStatus);
  connect(txtMacro->horizontalScrollBar(), &QScrollBar::valueChanged, picRuler, qOverload<>(&QWidget::update));
  clock_ = new QTimer(this);
  connect(clock_, &QTimer::timeout, this, &MacroFrame::showClock);

  // The window's keys come before the program's: the main window's Ctrl+Y
  // or Ctrl+R would otherwise act on the document behind.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination key) {
    return (focus == txtMacro || focus == txtMacroExecution) && macroKey(key, focus == txtMacroExecution);
  });

  applyMacroFont();
  resize(820, 560);
}

MacroFrame::~MacroFrame() = default;

void MacroFrame::setOptions(const Options &options) {
  options_ = options;
  static_cast<MacroRuler *>(picRuler)->inches = options_.inchRuler;
  commandButtons_->setVisible(options_.commandButtons);
  if (options_.tabStopTwips > 0) txtMacro->setTabStopDistance(twipsToPixels(options_.tabStopTwips));
  picRuler->update();
  if (options_.statusPictures) {
    const QDir folder(programFolder());
    panelFolder->setPicture(folder.filePath(QStringLiteral("drive.ico")));
    panelLine->setPicture(folder.filePath(QStringLiteral("LINE.ico")));
    panelTime->setPicture(folder.filePath(QStringLiteral("TIME.ico")));
    panelDate->setPicture(folder.filePath(QStringLiteral("DATE.ico")));
  }
  ShowStatus();
}

// The kept place is taken before the window is shown: moved once it is on
// the screen, the window manager would take the place for the inside, and
// the window would creep up by its title bar at every opening.
void MacroFrame::setVisible(bool visible) {
  if (visible && !placed_) {
    placed_ = true;
    Host &h = Host::current();
    if (h.hasSetting(QStringLiteral("MacroWindow.Width"))) {
      restoreWindowPlacement(this, QStringLiteral("MacroWindow"), h.mainWindow());
    } else if (const QRect kept = h.value(QStringLiteral("MacroWindow.Geometry")).toRect(); kept.isValid()) {
      setGeometry(kept);
      FitFormIntoWorkArea(h.mainWindow(), this);
    }
  }
  QDialog::setVisible(visible);
}

void MacroFrame::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (clock_->isActive()) return;
  clock_->start(1000);
  showClock();
  ShowStatus();
}

void MacroFrame::showClock() {
  panelTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
  panelDate->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void MacroFrame::applyMacroFont() {
  const QString name = roleText("MacroFont.Name");
  QFont f(name.isEmpty() ? QStringLiteral("Monospace") : name);
  const int size = frameSetting(QStringLiteral("MacroFont.Size")).toInt();
  if (size > 0) f.setPointSize(size);
  f.setBold(frameSetting(QStringLiteral("MacroFont.Bold")).toInt() == 1);
  txtMacro->setFont(f);
  txtMacroExecution->setFont(f);
  picRuler->update();
}

void MacroFrame::cmdFont_Click() {
  const QFont f = txtMacro->font();
  const std::optional<FontSetting> chosen = ChooseFontSetting(this, {f.family(), f.pointSize(), f.bold()});
  if (!chosen) return;
  setFrameSetting(QStringLiteral("MacroFont.Name"), chosen->name);
  setFrameSetting(QStringLiteral("MacroFont.Size"), chosen->size);
  setFrameSetting(QStringLiteral("MacroFont.Bold"), chosen->bold ? 1 : 0);
  applyMacroFont();
}

void MacroFrame::cmdCentreWindow_Click() {
  if (isMaximized()) showNormal();
  QWidget *main = Host::current().mainWindow();
  if (main) resize(main->width() * 95 / 100, main->height() * 95 / 100);
  CentreFormOnMain(this, 0);
}

void MacroFrame::ShowStatus() {
  panelFolder->setText(QDir::toNativeSeparators(QDir::currentPath()));
  const QString big = QStringLiteral("###,###,###");
  const auto number = [&](int n) {
    const QString s = formatNumber(double(n), big);
    return s.isEmpty() ? QStringLiteral("0") : s;
  };
  panelLine->setText(QStringLiteral("Line ") + number(txtMacro->textCursor().blockNumber() + 1) + QStringLiteral(" of ") +
                     number(txtMacro->document()->blockCount()));
  const bool altered = txtMacro->document()->isModified();
  panelAltered->setText(altered ? options_.alteredText : QString());
  if (options_.statusPictures)
    panelAltered->setPicture(
        QDir(programFolder()).filePath(altered ? QStringLiteral("is_alter.ico") : QStringLiteral("no_alter.ico")));
}

QString MacroFrame::macroText() const {
  QString text = txtMacro->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void MacroFrame::LoadMacroFile() { loadMacroFrom(roleText("MacroFile")); }

bool MacroFrame::loadMacroFrom(const QString &path) {
  if (path.isEmpty()) {
    lblMacroFile->setText(path);
    if (options_.reportEmptyMacroPath) ShowCannotLocate(path);
    return false;
  }
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
    // Still the macro's file: the one a save or the autosave writes.
    if (roleText("MacroFile") == path) lblMacroFile->setText(path);
    ShowCannotLocate(path);
    return false;
  }
  if (f.size() > kLargestTextFileBytes) {
    msgBox(QStringLiteral("This file cannot be shown as a macro:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") +
               tooLargeTextReason(),
           mb::OkOnly | mb::Critical, QString(), this);
    refusedFile_ = QFileInfo(path).absoluteFilePath();
    refusedReason_ = tooLargeTextReason();
    return false;
  }
  const QByteArray bytes = f.readAll();
  // Shown as text it would be garbage, and saved (on closing) destroyed.
  if (textFileKind(bytes) == TextFileKind::Binary) {
    msgBox(QStringLiteral("This file holds no text and cannot be shown as a macro:\r\n\r\n") + path,
           mb::OkOnly | mb::Critical, QString(), this);
    refusedFile_ = QFileInfo(path).absoluteFilePath();
    refusedReason_ = QStringLiteral("The file holds no text: saved over, it would be lost.");
    return false;
  }
  const DecodedText decoded = decodePlainText(bytes);
  if (refusedFile_ == QFileInfo(path).absoluteFilePath()) refusedFile_.clear();
  // A file cut short, or of mixed line ends, is shown, but written back it
  // would not be the file that was read.
  if (!plainTextWritesBackAsRead(bytes, decoded)) {
    refusedFile_ = QFileInfo(path).absoluteFilePath();
    refusedReason_ = QStringLiteral("The file was not read exactly as it stands: saved over, it would be changed.");
  }
  fileEncoding_ = decoded.encoding;
  fileLineEnd_ = plainBytesLineEnd(bytes);
  lblMacroFile->setText(path);
  txtMacro->setPlainText(decoded.text);
  txtMacro->document()->setModified(false);
  return true;
}

void MacroFrame::ReadCommandList() {
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = !options_.keepEmptyCommandLines;
  const ListFileContents c = readListFile(commandListFile_, o);
  if (!c.ok()) {
    ShowCannotLocate(commandListFile_);
    return;
  }
  lstMacroCommands->addItems(c.lines);
}

void MacroFrame::mnuNew_Click() {
  if (msgBox(options_.newQuestion, mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  txtMacro->clear();
  fileEncoding_ = TextEncoding::Ansi;
  fileLineEnd_ = QStringLiteral("\r\n");
  const QString path = QDir(programFolder()).filePath(QStringLiteral("_Temp_Macro.mcf"));
  setFrameSetting(QStringLiteral("MacroFile"), path);
  lblMacroFile->setText(path);
  txtMacro->document()->setModified(false);
}

void MacroFrame::mnuLoad_Click() {
  if (!mayDropMacro()) return;
  const QString path = askMacroFile(QStringLiteral("Get macro file from disk"), false);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  // A file that could not be shown is not the macro's: closing must not
  // save the present text over it.
  if (loadMacroFrom(path)) setFrameSetting(QStringLiteral("MacroFile"), path);
}

void MacroFrame::mnuSave_Click() {
  const QString path = askMacroFile(QStringLiteral("Save macro file to disk"), true);
  if (path.isEmpty()) return;
  if (!saveMacroTo(path)) return;
  setFrameSetting(QStringLiteral("MacroFile"), path);
  lblMacroFile->setText(path);
}

bool MacroFrame::saveMacroTo(const QString &path) {
  QString error;
  if (!refusedFile_.isEmpty() && QFileInfo(path).absoluteFilePath() == refusedFile_) error = refusedReason_;
  TextEncoding encoding = fileEncoding_;
  QString text = txtMacro->toPlainText();
  text.replace(QLatin1Char('\n'), fileLineEnd_);
  if (!error.isEmpty() || !writeWholeFile(path, encodePlainText(text, encoding), &error)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  txtMacro->document()->setModified(false);
  return true;
}

bool MacroFrame::mayDropMacro() {
  if (!options_.askBeforeDroppingChanges || !txtMacro->document()->isModified()) return true;
  const QString path = roleText("MacroFile");
  const int answer = msgBox((path.isEmpty() ? QStringLiteral("( Filename empty! )") : path) +
                                QStringLiteral("\r\n\r\nThe macro has been altered. Save it to disk?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return false;
  if (answer == mb::Yes) {
    const QString target = path.isEmpty() ? askMacroFile(QStringLiteral("Save macro file to disk"), true) : path;
    if (target.isEmpty() || !saveMacroTo(target)) return false;
    setFrameSetting(QStringLiteral("MacroFile"), target);
  }
  return true;
}

void MacroFrame::cmdFind_Click() {
  QPlainTextEdit *box = txtMacroExecution->isVisible() ? txtMacroExecution : txtMacro;
  QString find = box->textCursor().selectedText();
  if (find.isEmpty()) find = findReplaceState().LastFindText;
  frmFindReplace::showModal(box, find, this);
  txtMacro->setFocus();
}

void MacroFrame::mnuViewExecution_Click() {
  if (!ranOnce_) {
    msgBox(QStringLiteral("No macro executed yet."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const bool log = txtMacro->isVisible();
  showLog(log);
  (log ? txtMacroExecution : txtMacro)->setFocus();
}

void MacroFrame::pasteFromClipboardViewer(const ViewAndPasteForm &form) {
  TextControl taken;
  if (ClipboardViewerWindow::showFor(taken, form, this) == 1) txtMacro->insertPlainText(taken.text());
  txtMacro->setFocus();
}

void MacroFrame::showLog(bool log) {
  txtMacroExecution->setVisible(log);
  txtMacro->setVisible(!log);
}

void MacroFrame::mnuHelp_Click() { ShowOptionNotAvailable(); }
void MacroFrame::mnuInfo_Click() { ShowOptionNotAvailable(); }
void MacroFrame::mnuSettings_Click() { ShowOptionNotAvailable(); }
void MacroFrame::cmdSurveyFiles_Click() { ShowOptionNotAvailable(); }
void MacroFrame::cmdExplorer_Click() { ExploreFolder(QDir::currentPath()); }
void MacroFrame::cmdWordList_Click() { ShowOptionNotAvailable(); }
void MacroFrame::showCumulativeClipboard() { ShowOptionNotAvailable(); }
void MacroFrame::showClipboardViewer() { ShowOptionNotAvailable(); }

bool MacroFrame::macroKey(QKeyCombination key, bool inLog) {
  const Qt::KeyboardModifiers mods = key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  const int k = key.key();
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier;
  const bool ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier);
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  if (inLog) return false;  // the log answers Ctrl-F and F5 through the menu
  if (options_.fillingDockKeys && (ctrlAlt || ctrlShift || ctrl) && (k == Qt::Key_L || k == Qt::Key_R || k == Qt::Key_F2)) {
    QWidget *main = Host::current().mainWindow();
    if (k == Qt::Key_F2 && ctrlShift) CentreFormOnMain(this, 0);
    else if (k == Qt::Key_L && ctrlAlt) DockFormLeftOfMain(main, this, 1);
    else if (k == Qt::Key_L && ctrlShift) DockFormLeftOfMain(main, this, 0);
    else if (k == Qt::Key_R) DockFormRightOfMain(main, this, ctrlShift ? 0 : 1);
    else if (k == Qt::Key_L && ctrl) mnuLoad_Click();
    else return false;
    ShowStatus();
    return true;
  }
  if (ctrl && k == Qt::Key_L) {
    mnuLoad_Click();
  } else if (alt && k == Qt::Key_C) {
    txtMacro->insertPlainText(QStringLiteral("{}"));
    txtMacro->moveCursor(QTextCursor::Left);
  } else if (ctrl && k == Qt::Key_Y) {
    showCumulativeClipboard();
  } else if (ctrlAlt && k == Qt::Key_V) {
    showClipboardViewer();
    txtMacro->setFocus();
  } else if ((ctrlAlt || ctrlShift) && k == Qt::Key_L) {
    DockFormLeftOfMain(Host::current().mainWindow(), this, ctrlShift ? 1 : 0);
  } else if ((ctrl || ctrlAlt || ctrlShift) && k == Qt::Key_R) {
    DockFormRightOfMain(Host::current().mainWindow(), this, ctrl ? 0 : 1);
  } else {
    return false;
  }
  ShowStatus();
  return true;
}

bool MacroFrame::finishClosing() {
  // A close while a macro runs stops it; the window goes when the run ends.
  if (running()) {
    cmdStopMacro_Click();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
  Host &h = Host::current();
  const QString path = roleText("MacroFile");
  const bool autoSave = frameSetting(QStringLiteral("AutoSaveMacro")).toInt() == 1;
  if (options_.askBeforeDroppingChanges) {
    if (autoSave && !path.isEmpty()) {
      if (!saveMacroTo(path)) return false;
    } else if (!mayDropMacro()) {
      return false;
    }
  } else if (autoSave && !path.isEmpty() &&
             (QFileInfo(path).absoluteFilePath() != refusedFile_ || txtMacro->document()->isModified())) {
    // A macro that could not be written, or whose file may not be written
    // over, is said, and the window stays with it, so that it can be saved
    // elsewhere; one left as it was read leaves its file alone.
    if (!saveMacroTo(path)) return false;
  }
  if (h.hasSetting(QStringLiteral("MacroWindow.Width")))
    saveWindowPlacement(this, QStringLiteral("MacroWindow"));
  else
    h.setValue(QStringLiteral("MacroWindow.Geometry"), geometry());
  return true;
}

void MacroFrame::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void MacroFrame::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

}  // namespace vh

#include "moc_macro_frame.cpp"
