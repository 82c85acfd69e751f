#include "text_tool/analysis/macro_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/analysis/file_question.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

QString macroFolderFile(const char *name) { return QDir(programFolder()).filePath(QLatin1String(name)); }

}  // namespace

frmMacroFunction::frmMacroFunction(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmMacroFunction"));
  setWindowTitle(QStringLiteral("Macro key = <Alt-D>"));
  auto *layout = new QGridLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  QMenu *macro = menuBar->addMenu(QStringLiteral("&Macro"));
  const auto add = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                          std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, std::move(run));
  };
  add(file, "mnuNew", QStringLiteral("&New"), {}, [this] { mnuNew_Click(); });
  add(file, "mnuLoad", QStringLiteral("&Load file"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { mnuLoad_Click(); });
  add(file, "mnuSave", QStringLiteral("Sa&ve file"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { mnuSave_Click(); });
  add(file, "mnuInfo", QStringLiteral("&Info"), {}, [] { ShowOptionUnavailable(); });
  add(file, "mnuExit", QStringLiteral("E&xit"), {}, [this] { close(); });
  add(macro, "mnuStartMacro", QStringLiteral("&Start macro [ F12 ]"), QKeySequence(Qt::Key_F12),
      [this] { mnuStartMacro_Click(); });
  add(macro, "mnuViewExecution", QStringLiteral("View l&ast"), QKeySequence(Qt::Key_F5),
      [this] { mnuViewExecution_Click(); });
  add(macro, "mnuWordList", QStringLiteral("&Wordlist"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] { cmdWordList_Click(); });
  add(macro, "mnuFindReplace", QStringLiteral("&Find/replace"), {}, [] { ShowOptionUnavailable(); });
  add(macro, "mnuSettings", QStringLiteral("Se&ttings"), {}, [] { ShowOptionUnavailable(); });
  add(macro, "mnuHelp", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1), [this] { mnuHelp_Click(); });

  lblMacroFile = new QLabel(this);
  lblMacroFile->setObjectName(QStringLiteral("lblMacroFile"));
  layout->addWidget(lblMacroFile, 0, 0, 1, 2);
  txtMacro = new QPlainTextEdit(this);
  txtMacro->setObjectName(QStringLiteral("txtMacro"));
  txtMacro->installEventFilter(this);
  txtMacroExecution = new QPlainTextEdit(this);
  txtMacroExecution->setObjectName(QStringLiteral("txtMacroExecution"));
  txtMacroExecution->setReadOnly(true);
  txtMacroExecution->hide();
  layout->addWidget(txtMacro, 1, 0);
  layout->addWidget(txtMacroExecution, 1, 0);
  lstMacroCommands = new QListWidget(this);
  lstMacroCommands->setObjectName(QStringLiteral("lstMacroCommands"));
  lstMacroCommands->setMaximumWidth(200);
  layout->addWidget(lstMacroCommands, 1, 1);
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
  cmdExit = button("cmdExit", QStringLiteral("E&xit"));
  layout->addLayout(buttons, 2, 0, 1, 2);
  cmdStopMacro->setEnabled(false);
  connect(cmdStartMacro, &QPushButton::clicked, this, [this] { mnuStartMacro_Click(); });
  connect(cmdStopMacro, &QPushButton::clicked, this, [this] { cmdStopMacro_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { mnuHelp_Click(); });
  connect(cmdSurveyFiles, &QPushButton::clicked, this, [] { ShowOptionUnavailable(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

  LoadMacroFile();
  ReadCommandList();
  resize(820, 560);
}

frmMacroFunction::~frmMacroFunction() = default;

void frmMacroFunction::LoadMacroFile() {
  const QString path = wb_.settings.text(line::MacroFile);
  lblMacroFile->setText(path);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(path);
    return;
  }
  txtMacro->setPlainText(decodePlainText(f.readAll()).text);
}

void frmMacroFunction::ReadCommandList() {
  const QString path = macroFolderFile("VH_Workbench_MacroCommands.lst");
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = true;
  const ListFileContents c = readListFile(path, o);
  if (!c.ok()) {
    ShowCannotLocate(path);
    return;
  }
  lstMacroCommands->addItems(c.lines);
}

void frmMacroFunction::mnuStartMacro_Click() {
  if (running_) return;
  if (wb_.settings.number(line::ConfirmMacroStart) == 1 &&
      msgBox(QStringLiteral("Execute this macro now?\r\n\r\nWarning! Save a text before using a macro on it."),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  const QStringList lines = parseMacroLines(txtMacro->toPlainText(), false);
  wb_.MacroRunning = true;
  running_ = true;
  stop_ = false;
  cmdStopMacro->setEnabled(true);
  txtMacroExecution->clear();
  txtMacroExecution->show();
  txtMacro->hide();

  MacroHooks hooks;
  hooks.activeText = [this]() -> TextControl * {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->rtfRichTextBox1 : nullptr;
  };
  hooks.activeCaption = [this] {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->Caption() : QString();
  };
  hooks.newText = [this](const QString &title) {
    // The new text stays untitled, so a plain save asks for a name.
    wb_.MacroTextTitle = title;
    wb_.StartNewText();
  };
  hooks.switchText = [this](const QString &caption) {
    for (int s = 1; s < wb_.DocSlots.size(); ++s) {
      DocumentWindow *w = wb_.windowOfSlot(s);
      if (w && w->Caption().compare(caption, Qt::CaseInsensitive) == 0) {
        wb_.main().showDocument(w);
        return true;
      }
    }
    return false;
  };
  hooks.log = [this](const QString &line) { txtMacroExecution->appendPlainText(line); };
  hooks.markAltered = [this] { wb_.MarkTextAltered(wb_.activeDocument()); };
  QElapsedTimer clock;
  clock.start();
  hooks.stopRequested = [this, &clock] {
    // Input is taken every 30 ms, not after every line.
    if (clock.elapsed() >= 30) {
      QApplication::processEvents();
      clock.restart();
    }
    return stop_;
  };
  hooks.confirmEachStep = wb_.settings.number(line::ConfirmMacroSteps) == 1;
  const double tab = wb_.settings.lines().value(line::TabWidth).toDouble();
  hooks.tabWidthTwips = tab > 0 ? int(tab) : 720;
  const qint64 offset = wb_.settings.number(line::SuperscriptOffset);
  hooks.superscriptTwips = offset > 0 ? int(offset) : 60;
  MacroInterpreter interpreter(hooks);
  const MacroEnd end = interpreter.run(lines);

  cmdStopMacro->setEnabled(false);
  if (end == MacroEnd::Stopped) {
    QApplication::beep();
    msgBox(QStringLiteral("Macro terminated by user."), mb::OkOnly | mb::Critical, QString(), this);
  }
  txtMacroExecution->hide();
  txtMacro->show();
  ranOnce_ = true;
  running_ = false;
  wb_.MacroRunning = false;
  txtMacro->setFocus();
}

void frmMacroFunction::cmdStopMacro_Click() {
  if (running_) stop_ = true;
}

void frmMacroFunction::mnuViewExecution_Click() {
  if (!ranOnce_) {
    msgBox(QStringLiteral("No macro executed yet."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const bool showLog = txtMacro->isVisible();
  txtMacroExecution->setVisible(showLog);
  txtMacro->setVisible(!showLog);
  (showLog ? txtMacroExecution : txtMacro)->setFocus();
}

void frmMacroFunction::mnuNew_Click() {
  if (msgBox(QStringLiteral("Start a new macro?\r\n\r\nChoose \"No\" to save present macro."), mb::YesNo | mb::Question,
             QString(), this) != mb::Yes)
    return;
  txtMacro->clear();
  const QString path = macroFolderFile("_Temp_Macro.mcf");
  wb_.settings.set(line::MacroFile, path);
  lblMacroFile->setText(path);
  txtMacro->document()->setModified(false);
}

void frmMacroFunction::mnuLoad_Click() {
  const QString path = askFileFromTree(QStringLiteral("Get macro file from disk"), QStringLiteral("*.mcf"),
                                       wb_.settings.text(line::MacroFile), false);
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  wb_.settings.set(line::MacroFile, path);
  LoadMacroFile();
}

void frmMacroFunction::mnuSave_Click() {
  const QString path = askFileFromTree(QStringLiteral("Save macro file to disk"), QStringLiteral("*.mcf"),
                                       wb_.settings.text(line::MacroFile), true);
  if (path.isEmpty()) return;
  QString text = txtMacro->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  QString error;
  TextEncoding encoding = TextEncoding::Ansi;
  if (!writeWholeFile(path, encodePlainText(text, encoding), &error)) {
    msgBox(QStringLiteral("Cannot save file:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  wb_.settings.set(line::MacroFile, path);
  lblMacroFile->setText(path);
  txtMacro->document()->setModified(false);
}

void frmMacroFunction::mnuHelp_Click() {
  const QString path = macroFolderFile("VH_Workbench_MacroHelp.rtf");
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(path);
    return;
  }
  QTextDocument help;
  rtf::read(f.readAll(), &help);
  frmShowText::showModal(path, help.toPlainText(), this);
}

void frmMacroFunction::cmdWordList_Click() {
  HeldWordListHooks hooks;
  hooks.mainWindow = &wb_.main();
  const QString word = frmHoldWordList::pickEntry(wb_.HeldWordList, hooks, this);
  if (!word.isEmpty()) txtMacro->insertPlainText(word);
}

bool frmMacroFunction::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtMacro && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_C && key->modifiers() == Qt::AltModifier) {
      txtMacro->insertPlainText(QStringLiteral("{}"));
      txtMacro->moveCursor(QTextCursor::Left);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A close while a macro runs stops it; the window goes when the run ends.
void frmMacroFunction::closeEvent(QCloseEvent *event) {
  if (running_) {
    stop_ = true;
    event->ignore();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  if (wb_.settings.number(line::AutoSaveMacro) == 1 && !wb_.settings.text(line::MacroFile).isEmpty()) {
    QString text = txtMacro->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    TextEncoding encoding = TextEncoding::Ansi;
    writeWholeFile(wb_.settings.text(line::MacroFile), encodePlainText(text, encoding));
  }
  QDialog::closeEvent(event);
}

void frmMacroFunction::reject() {
  if (running_) {
    stop_ = true;
    return;
  }
  QDialog::reject();
}

void showMacroWindow(Workbench &wb) {
  if (wb.MacroWindow) {
    wb.MacroWindow->raise();
    wb.MacroWindow->activateWindow();
    return;
  }
  auto *w = new frmMacroFunction(wb, &wb.main());
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowFlag(Qt::Tool);
  wb.MacroWindow = w;
  w->show();
}

}  // namespace vh::workbench

#include "moc_macro_window.cpp"
