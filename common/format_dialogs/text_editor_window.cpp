#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/find_replace_window.h"
#include "common/core/click_options.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/core/status_panel.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::text_editor {

namespace {

const QString kUntitled = QStringLiteral("Untitled.rtf");
const QString kPlace = QStringLiteral("TextEditor");
constexpr int kMinWidthTwips = 8460, kMinHeightTwips = 4000;
constexpr long kRed = 0x0000FF;
// The caller code of the active text, which this window is in the program.
constexpr int kEditorReceiver = 0;
// The text tool's form: the program's current-text-window code while it is
// open, by which the storage area and the clipboard viewer insert here.
constexpr int kTextToolReceiver = 1;
const QString kTextToolPlace = QStringLiteral("TextWindow");
const QString kTextToolUntitled = QStringLiteral("Untitled.Txt");
// Plain texts longer than this load in steps, with their progress shown.
constexpr qint64 kSteppedLoadBytes = 8 << 20;

std::function<void(frm_RTF_ASC &)> &openedHook() {
  static std::function<void(frm_RTF_ASC &)> hook;
  return hook;
}

QPointer<frm_RTF_ASC> &openWindow() {
  static QPointer<frm_RTF_ASC> window;
  return window;
}

QVariant kept(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}

// The current paragraph's tab stops; a paragraph without stops of its own
// has the half-inch ones, 720 to 10080 twips.
QList<int> rulerTabStops(const TextControl &text) {
  QList<int> stops = text.tabPos();
  if (std::none_of(stops.begin(), stops.end(), [](int t) { return t > 0; })) {
    stops.clear();
    for (int i = 1; i <= 14; ++i) stops << 720 * i;
  }
  return stops;
}

// The ruler above the text: inches with eighth ticks and the current
// paragraph's tab stops in red.
class Ruler : public QWidget {
 public:
  explicit Ruler(frm_RTF_ASC &window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("picRuler"));
    setFixedHeight(twipsToPixels(300));
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    p.setFont(f);
    const double inch = twipsToPixels(1440);
    const int inches = int(std::lround(width() / inch));
    const int h = height();
    for (int i = 0; i <= 8 * inches; ++i) {
      const double x = i * inch / 8.0;
      const int m = i % 8;
      if (m == 0) {
        if (i != 0) p.drawText(QRectF(x - 20, 0, 40, h / 2.0), Qt::AlignCenter, QString::number(i / 8));
        continue;
      }
      const double tick = m == 4 ? h * 6.0 / 9.0 : (m == 2 || m == 6) ? h * 2.0 / 4.0 : h * 4.0 / 10.0;
      p.drawLine(QPointF(x, 0), QPointF(x, tick / 2.0));
    }
    window_.FirstTabStop = 0;
    for (const int t : rulerTabStops(*window_.ThisTextCtrl)) {
      if (t <= 0) continue;
      if (window_.FirstTabStop == 0) window_.FirstTabStop = t;
      const int x = twipsToPixels(t);
      p.fillRect(QRect(x, h - twipsToPixels(20 + 96), std::max(1, twipsToPixels(12)), twipsToPixels(96)), Qt::red);
    }
  }

 private:
  frm_RTF_ASC &window_;
};

void sayCannotRead(const QString &path, const QString &reason, QWidget *parent) {
  msgBox(QStringLiteral("Cannot read this file:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + reason,
         mb::OkOnly | mb::Exclamation, QString(), parent);
}

}  // namespace

bool savesAsRichText(const QString &path) { return path.right(3).toUpper() == QLatin1String("RTF"); }

QString fileNameLine(const QString &path) {
  const QString p = QDir::toNativeSeparators(path);
  const qsizetype cut = std::max(p.lastIndexOf(QLatin1Char('\\')), p.lastIndexOf(QLatin1Char('/')));
  return QStringLiteral("File: ") + p.mid(cut + 1) + QStringLiteral("  |  Path: ") + p.left(cut + 1);
}

QString exitMarkerLine(const QString &markerText, const QDateTime &when) {
  return markerText + QStringLiteral(" --- ") + formatDate(when.date(), QStringLiteral("dddd, d mmmm yyyy")) +
         QStringLiteral("; ") + formatTime(when.time(), QStringLiteral("hh:mm")) + QStringLiteral(" ]");
}

QString wordListLines(const QString &selection) {
  QString out;
  QString line;
  for (qsizetype i = 0; i < selection.size(); ++i) {
    const QChar c = selection[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
        c == QChar::LineSeparator) {
      if (c == QLatin1Char('\r') && i + 1 < selection.size() && selection[i + 1] == QLatin1Char('\n')) ++i;
      out += line.trimmed() + QLatin1Char('\r');
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.isEmpty()) out += line.trimmed() + QLatin1Char('\r');
  return out;
}

QList<double> smallCapsSizes(const QString &text, double baseSize) {
  QList<double> sizes;
  for (const QChar c : text)
    sizes << (c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? baseSize : std::max(1.0, baseSize - 3));
  return sizes;
}

QString plusLine() { return QString(48, QLatin1Char('+')) + QLatin1Char('\n'); }

// --- The window -------------------------------------------------------------

frm_RTF_ASC::frm_RTF_ASC(QWidget *parent) : frm_RTF_ASC(EditorForm::FileManager, parent) {}

frm_RTF_ASC::frm_RTF_ASC(EditorForm form, QWidget *parent) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("frm_RTF_ASC"));
  setSizeGripEnabled(true);
  const bool textTool = form_ == EditorForm::TextTool;
  // The text tool's window inserts from the storage area under code 1, so
  // the active document keeps code 0.
  receiverCode_ = textTool ? kTextToolReceiver : kEditorReceiver;
  buildWindow();
  if (textTool) {
    buildTextToolForm();
  } else {
    buildMenus();
    buildPopup();
  }
  ApplyWindowStyle(this);
  ApplyMenuFont(menuBar);
  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  Host &host = Host::current();
  const TwipsRect place = keptWindowPlacement(textTool ? kTextToolPlace : kPlace);
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, host.mainWindow());
  else if (QWidget *main = host.mainWindow())
    resize(main->size() * 0.9);
  else
    resize(900, 640);
  colourButtons();
  if (textTool) {
    FilePath = host.value(QStringLiteral("TextWindowMode"), 0).toInt() == 1
                   ? kTextToolUntitled
                   : host.value(QStringLiteral("TextWindowFile")).toString();
    setWindowTitle(FilePath);
    TextChanged = false;
    host.setValue(QStringLiteral("EditFileRequest"), 0);
    loadTextToolFile();
    host.setValue(QStringLiteral("CurrentTextWindow"), 1);
  } else {
    FilePath = host.value(QStringLiteral("CurrentFilePath")).toString();
    setWindowTitle(FilePath);
    TextChanged = false;
    host.setValue(QStringLiteral("NewFileStarted"), 0);
    LoadCurrentFile();
    host.setValue(QStringLiteral("CallerCode"), 0);
    host.setValue(QStringLiteral("EditorSource"), 1);
  }
  // The windows that insert into "the current text" (the storage area, the
  // clipboard viewer, the drafts) reach this one while it is open.
  registerTextReceiver(receiverCode_, [this] { return TextReceiver{ThisTextCtrl, [this] { markAltered(); }}; });
}

frm_RTF_ASC::~frm_RTF_ASC() { unregisterTextReceiver(receiverCode_); }

frm_RTF_ASC *frm_RTF_ASC::loaded() {
  frm_RTF_ASC *w = openWindow();
  return w && w->isVisible() ? w : nullptr;
}

void frm_RTF_ASC::setOpenedHook(std::function<void(frm_RTF_ASC &)> hook) { openedHook() = std::move(hook); }

frm_RTF_ASC *frm_RTF_ASC::openBeside(QWidget *parent) {
  if (frm_RTF_ASC *w = loaded()) {
    showOverModalWindow(w);
    w->raise();
    w->activateWindow();
    return w;
  }
  auto *w = new frm_RTF_ASC(parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  openWindow() = w;
  showOverModalWindow(w);
  w->raise();
  w->activateWindow();
  if (openedHook()) openedHook()(*w);
  return w;
}

void frm_RTF_ASC::showModal(QWidget *parent) {
  frm_RTF_ASC w(parent);
  openWindow() = &w;
  runModal(w);
}

void frm_RTF_ASC::showTextToolModal(QWidget *parent) {
  frm_RTF_ASC w(EditorForm::TextTool, parent);
  openWindow() = &w;
  runModal(w);
}

void frm_RTF_ASC::buildWindow() {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);

  picUpperBar = objectNamed(new QWidget(this), "picUpperBar");
  // The bars wrap onto further rows rather than cut their buttons' captions.
  auto *upper = new FlowLayout(picUpperBar);
  upper->setContentsMargins(2, 2, 2, 2);
  auto button = [](QWidget *bar, const char *name, const QString &caption, const QString &tip = QString()) {
    auto *b = objectNamed(new QPushButton(caption, bar), name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(tip.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : tip);
    bar->layout()->addWidget(b);
    return b;
  };
  cmdFileNewButton = button(picUpperBar, "cmdFileNewButton", QStringLiteral("New"), QStringLiteral("New text ( Ctrl-N )"));
  cmdOpenFile = button(picUpperBar, "cmdOpenFile", QStringLiteral("Open"), QStringLiteral("Open file on disk ( Ctrl-O )"));
  cmdFileSaveButton = button(picUpperBar, "cmdFileSaveButton", QStringLiteral("Save"), QStringLiteral("Save ( Ctrl-S )"));
  cmdSaveAs = button(picUpperBar, "cmdSaveAs", QStringLiteral("Save as"));
  cmdFileInfo = button(picUpperBar, "cmdFileInfo", QStringLiteral("Info"), QStringLiteral("Info ( Ctrl-I )"));
  cmdClip = button(picUpperBar, "cmdClip", QStringLiteral("Clip"), QStringLiteral("Cumulative clip ( Ctrl-Y )"));
  cmdViewAndPaste = button(picUpperBar, "cmdViewAndPaste", QStringLiteral("View-Paste"));
  cmdWordList = button(picUpperBar, "cmdWordList", QStringLiteral("Words"), QStringLiteral("Word list ( Ctrl-K )"));
  cmdFind = button(picUpperBar, "cmdFind", QStringLiteral("Find"), QStringLiteral("Find ( Ctrl-F )"));
  cmdReplace = button(picUpperBar, "cmdReplace", QStringLiteral("Replace"), QStringLiteral("Replace ( Ctrl-R )"));
  cmdZoomIn = button(picUpperBar, "cmdZoomIn", QStringLiteral("Zoom +"), QStringLiteral("Zoom in ( F8 )"));
  cmdZoomOut = button(picUpperBar, "cmdZoomOut", QStringLiteral("Zoom -"), QStringLiteral("Zoom out ( F9 )"));
  cmdStructure = button(picUpperBar, "cmdStructure", QStringLiteral("Structure"));
  cmdFont = button(picUpperBar, "cmdFont", QStringLiteral("Fonts"));
  cmdTable = button(picUpperBar, "cmdTable", QStringLiteral("Font tables"));
  cmdSymbols = button(picUpperBar, "cmdSymbols", QStringLiteral("Symbols"));
  cmdTimeDate = button(picUpperBar, "cmdTimeDate", QStringLiteral("Date"));
  cmdCalc = button(picUpperBar, "cmdCalc", QStringLiteral("Calc"), QStringLiteral("Calculator ( F11 )"));
  cmdTimeAndDate = button(picUpperBar, "cmdTimeAndDate", QStringLiteral("Time"), QStringLiteral("Show time and date"));
  cmdCentreOnScreen = button(picUpperBar, "cmdCentreOnScreen", QStringLiteral("Centre"),
                             QStringLiteral("Centre on screen ( Ctrl-Shift-F2 )"));
  cmdSmallExplorer = button(picUpperBar, "cmdSmallExplorer", QStringLiteral("Explorer"), QStringLiteral("Small Explorer"));
  cmdExitProg = button(picUpperBar, "cmdExitProg", QStringLiteral("Exit"));
  lblFileName = objectNamed(new QLabel(picUpperBar), "lblFileName");
  lblFileName->hide();
  upper->addWidget(lblFileName);
  layout->addWidget(picUpperBar);

  picToolbar = objectNamed(new QWidget(this), "picToolbar");
  auto *lower = new FlowLayout(picToolbar);
  lower->setContentsMargins(2, 0, 2, 2);
  btnSelectAll = button(picToolbar, "btnSelectAll", QStringLiteral("All"), QStringLiteral("Select all"));
  btnBold = button(picToolbar, "btnBold", QStringLiteral("B"), QStringLiteral("Bold"));
  btnItalic = button(picToolbar, "btnItalic", QStringLiteral("I"), QStringLiteral("Italic"));
  btnUnderline = button(picToolbar, "btnUnderline", QStringLiteral("U"), QStringLiteral("Underline"));
  btnStrikethrough = button(picToolbar, "btnStrikethrough", QStringLiteral("S"), QStringLiteral("Strike-through"));
  btnSpacing = button(picToolbar, "btnSpacing", QStringLiteral("1.5"), QStringLiteral("Line spacing 1.5"));
  btnLineNos = button(picToolbar, "btnLineNos", QStringLiteral("1.2.3"), QStringLiteral("Numbering"));
  btnBullets = button(picToolbar, "btnBullets", QStringLiteral("Bullets"));
  btnPaste = button(picToolbar, "btnPaste", QStringLiteral("Paste"));
  btnCopy = button(picToolbar, "btnCopy", QStringLiteral("Copy"));
  btnCut = button(picToolbar, "btnCut", QStringLiteral("Cut"));
  btnDelete = button(picToolbar, "btnDelete", QStringLiteral("Delete"));
  btnUndo = button(picToolbar, "btnUndo", QStringLiteral("Undo"));
  btnCopyFileName = button(picToolbar, "btnCopyFileName", QStringLiteral("Name"), QStringLiteral("Copy file name"));
  btnHelp = button(picToolbar, "btnHelp", QStringLiteral("?"), QStringLiteral("Help"));
  lblFileAndPath = objectNamed(new QLabel(picToolbar), "lblFileAndPath");
  lblFileAndPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lower->addWidget(lblFileAndPath);
  layout->addWidget(picToolbar);

  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->setSpacing(0);
  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(twipsToPixels(80));
  textRow->addWidget(lblLeftMargin);
  auto *column = new QVBoxLayout;
  column->setSpacing(0);
  ThisTextCtrl = objectNamed(new TextControl(this), "ThisTextCtrl");
  picRuler = new Ruler(*this);
  column->addWidget(picRuler);
  column->addWidget(ThisTextCtrl, 1);
  textRow->addLayout(column, 1);
  layout->addLayout(textRow, 1);
  staStatusBar = objectNamed(new QStatusBar(this), "staStatusBar");
  staStatusBar->setSizeGripEnabled(false);
  staStatusBar->setToolTip(QStringLiteral("Current directory"));
  staStatusBar->showMessage(QDir::toNativeSeparators(QDir::currentPath()));
  panelTime = objectNamed(new QLabel(staStatusBar), "time");
  panelDate = objectNamed(new QLabel(staStatusBar), "date");
  staStatusBar->addPermanentWidget(panelTime);
  staStatusBar->addPermanentWidget(panelDate);
  auto showClock = [this] {
    if (!panelTime || !panelDate) return;
    const QDateTime now = QDateTime::currentDateTime();
    panelTime->setText(formatTime(now.time(), QStringLiteral("hh:mm")));
    panelDate->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  };
  showClock();
  auto *clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, showClock);
  clock->start(20000);
  layout->addWidget(staStatusBar);

  connect(ThisTextCtrl, &TextControl::KeyDown, this, &frm_RTF_ASC::textKeyDown);
  connect(ThisTextCtrl, &TextControl::KeyPress, this, &frm_RTF_ASC::textKeyPress);
  connect(ThisTextCtrl, &TextControl::Error, this, &frm_RTF_ASC::textError);
  connect(ThisTextCtrl->editor(), &QTextEdit::cursorPositionChanged, picRuler, qOverload<>(&QWidget::update));
  ThisTextCtrl->editor()->viewport()->installEventFilter(this);

  const std::pair<QPushButton *, std::function<void()>> actions[] = {
      {cmdFileNewButton, [this] { NewText(); }},
      {cmdOpenFile, [this] { OpenFileOnDisk(); }},
      {cmdFileSaveButton, [this] { SaveCurrentFile(); }},
      {cmdSaveAs, [this] { SaveAs(); }},
      {cmdFileInfo, [this] { Info(); }},
      {cmdExitProg, [this] { Exit(); }},
      {cmdClip, [this] { ShowCumulativeClip(); }},
      {cmdViewAndPaste, [this] { ViewPaste(); }},
      {cmdWordList, [this] { WordList(); }},
      {cmdFind, [this] { FindCommand(); }},
      {cmdReplace, [this] { Replace(); }},
      {cmdZoomIn, [this] { ZoomIn(); }},
      {cmdZoomOut, [this] { ZoomOut(); }},
      {cmdStructure, [this] { Structure(); }},
      {cmdFont, [this] { Fonts(); }},
      {cmdTable, [this] { FontTables(); }},
      {cmdSymbols, [this] { Symbols(); }},
      {cmdTimeDate, [this] { InsertDate(); }},
      {cmdCalc, [this] { Calculator(); }},
      {cmdTimeAndDate, [this] { ShowTimeAndDate(); }},
      {cmdCentreOnScreen, [this] { CentreOnScreen(); }},
      {cmdSmallExplorer, [this] { SmallExplorer(); }},
      {btnSelectAll, [this] {
         ThisTextCtrl->selectAll();
         focusText();
       }},
      {btnBold, [this] { ToggleAttribute(0); }},
      {btnItalic, [this] { ToggleAttribute(1); }},
      {btnUnderline, [this] { ToggleAttribute(2); }},
      {btnStrikethrough, [this] { ToggleAttribute(3); }},
      {btnSpacing, [this] {
         ThisTextCtrl->setLineSpacing(ThisTextCtrl->lineSpacing() == 150 ? 100 : 150);
         TextChanged = true;
         focusText();
       }},
      {btnLineNos, [this] {
         keyPass_ = true;
         ThisTextCtrl->setListStyle(ThisTextCtrl->listStyle() == TextControl::ListNumbers ? TextControl::ListNone
                                                                                           : TextControl::ListNumbers);
         keyPass_ = false;
         TextChanged = true;
         focusText();
       }},
      {btnBullets, [this] { Bullets(); }},
      {btnPaste, [this] {
         ThisTextCtrl->setSelText(QApplication::clipboard()->text());
         TextChanged = true;
         focusText();
       }},
      {btnCopy, [this] {
         QApplication::clipboard()->clear();
         QApplication::clipboard()->setText(ThisTextCtrl->selText());
         focusText();
       }},
      {btnCut, [this] {
         QApplication::clipboard()->clear();
         QApplication::clipboard()->setText(ThisTextCtrl->selText());
         ThisTextCtrl->setSelText(QString());
         TextChanged = true;
         focusText();
       }},
      {btnDelete, [this] {
         ThisTextCtrl->setSelText(QString());
         TextChanged = true;
         focusText();
       }},
      {btnUndo, [this] {
         ThisTextCtrl->undo();
         focusText();
       }},
      {btnCopyFileName, [this] { CopyFileName(); }},
      {btnHelp, [this] {
         msgBox(QStringLiteral("To retain formatting in text, save as RTF file."), mb::OkOnly | mb::Information,
                QString(), this);
         focusText();
       }},
  };
  for (const auto &[b, run] : actions) connect(b, &QPushButton::clicked, this, run);
}

void frm_RTF_ASC::buildMenus() {
  auto item = [](QMenu *menu, const QString &caption, const QList<QKeySequence> &keys, std::function<void()> run) {
    return addWindowMenuCommand(menu, caption, keys, std::move(run));
  };
  auto key = [](const char *k) { return QList<QKeySequence>{QKeySequence(QLatin1String(k))}; };
  const QList<QKeySequence> none;
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&New text"), key("Ctrl+N"), [this] { NewText(); });
  item(file, QStringLiteral("&Open file on disk"), key("Ctrl+O"), [this] { OpenFileOnDisk(); });
  item(file, QStringLiteral("&Recent files"), key("F5"), [this] { RecentFiles(); });
  item(file, QStringLiteral("&Save"), {QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+F12"))},
       [this] { SaveCurrentFile(); });
  item(file, QStringLiteral("Save &as"), key("F10"), [this] { SaveAs(); });
  item(file, QStringLiteral("&Info"), key("Ctrl+I"), [this] { Info(); });
  item(file, QStringLiteral("Save text to draft    ( Ctrl-Shift-D )"), key("Ctrl+Shift+D"), [this] { SaveTextToDraft(); });
  file->addSeparator();
  item(file, QStringLiteral("E&xit"), none, [this] { Exit(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Cumulative clip"), key("Ctrl+Y"), [this] { ShowCumulativeClip(); });
  item(edit, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"), key("Ctrl+Backspace"), [this] { TopicalNotes(false); });
  item(edit, QStringLiteral("&View-Paste    ( Ctrl-Alt-V )"), key("Ctrl+Alt+V"), [this] { ViewPaste(); });
  item(edit, QStringLiteral("&Word list"), key("Ctrl+K"), [this] { WordList(); });
  item(edit, QStringLiteral("&Find"), key("Ctrl+F"), [this] { FindCommand(); });
  item(edit, QStringLiteral("&Replace    ( Ctrl-R )"), key("Ctrl+R"), [this] { Replace(); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("Zoom &in"), key("F8"), [this] { ZoomIn(); });
  item(view, QStringLiteral("Zoom &out"), key("F9"), [this] { ZoomOut(); });
  item(view, QStringLiteral("&Structure"), key("Ctrl+F7"), [this] { Structure(); });

  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  item(format, QStringLiteral("&Fonts    ( Ctrl-1 )"), key("Ctrl+1"), [this] { Fonts(); });
  item(format, QStringLiteral("Font &tables"), key("Ctrl+F3"), [this] { FontTables(); });
  item(format, QStringLiteral("&Symbols"), {QKeySequence(QStringLiteral("Shift+F3")), QKeySequence(QStringLiteral("Ctrl+3"))},
       [this] { Symbols(); });
  item(format, QStringLiteral("&Date"), key("Ctrl+D"), [this] { InsertDate(); });

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
  item(misc, QStringLiteral("&Calculator"), key("F11"), [this] { Calculator(); });
  item(misc, QStringLiteral("Show &time and date"), key("Shift+F11"), [this] { ShowTimeAndDate(); });
  item(misc, QStringLiteral("Load &scratchpad"), key("Ctrl+J"), [this] { LoadScratchpad(); });
  // Ctrl+Shift+F1 is the key table's "Go to exit marker", which has no
  // other way in; the small explorer keeps its menu entry and button.
  item(misc, QStringLiteral("&Small Explorer"), none, [this] { SmallExplorer(); });
  item(misc, QStringLiteral("Load URL in text selection    ( Alt-U )"), key("Alt+U"), [this] { LoadUrlInSelection(); });
  misc->addSeparator();
  item(misc, QStringLiteral("Centre on screen    ( Ctrl-Shift-F2 )"), key("Ctrl+Shift+F2"), [this] { CentreOnScreen(); });
  item(misc, QStringLiteral("Move to &left    ( Ctrl-Alt-L )"), none,
       [this] { DockFormLeftOfMain(Host::current().mainWindow(), this, 1); });
  item(misc, QStringLiteral("Move to &right    ( Ctrl-Alt-R )"), key("Ctrl+Alt+R"),
       [this] { DockFormRightOfMain(Host::current().mainWindow(), this, 1); });
  item(misc, QStringLiteral("Restore layout    ( Shift-Alt-G )"), key("Shift+Alt+G"), [this] { RestoreSavedLayout(); });
  item(misc, QStringLiteral("Set &button colour"), none, [this] { SetButtonColour(); });
  item(misc, QStringLiteral("&Default font"), none, [this] { DefaultFont(); });
  item(misc, QStringLiteral("Se&ttings"), key("F3"), [this] { Settings(); });

  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  item(help, QStringLiteral("&Help"), none, [this] { Help(); });
}

void frm_RTF_ASC::buildPopup() {
  // The "Text" menu of the click options: each entry leaves its number.
  mnuEditorPopup = frmClickOptions::build(editorClickMenu(), this).release();
}

void frm_RTF_ASC::ShowContextMenu(const QPoint &globalPos) {
  ClickChoice = frmClickOptions::popup(*mnuEditorPopup, globalPos);
  RunContextChoice(ClickChoice);
}

void frm_RTF_ASC::RunContextChoice(int choice) {
  switch (choice) {
    case 1: return OpenFileOnDisk();
    case 2: return NewText();
    case 3: SaveCurrentFile(); return;
    case 4: SaveAs(); return;
    case 5: return btnUndo->click();
    case 6: return FindCommand();
    case 7: return Replace();
    case 8: return btnSelectAll->click();
    case 9: return btnCopy->click();
    case 10: return btnCut->click();
    case 11: return btnPaste->click();
    case 12: return ViewPaste();
    case 13: return ShowCumulativeClip();
    case 14: return Fonts();
    case 15: return Exit();
    default: return;
  }
}

bool frm_RTF_ASC::eventFilter(QObject *watched, QEvent *event) {
  if (loading_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    loadStopped_ = true;
    return true;
  }
  if (form_ == EditorForm::FileManager && watched == ThisTextCtrl->editor()->viewport() &&
      event->type() == QEvent::MouseButtonPress) {
    auto *m = static_cast<QMouseEvent *>(event);
    if (m->button() == Qt::RightButton) {
      ShowContextMenu(m->globalPosition().toPoint());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- Files ------------------------------------------------------------------

void frm_RTF_ASC::applyDefaultFont() {
  const QString name = kept("TextEditor.FontName").toString();
  const int size = kept("TextEditor.FontSize", 0).toInt();
  QFont f = ThisTextCtrl->editor()->font();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  ThisTextCtrl->editor()->document()->setDefaultFont(f);
}

bool frm_RTF_ASC::readInto(const QString &path) {
  int format = savesAsRichText(path) ? textformat::Rtf : textformat::Plain;
  if (form_ == EditorForm::TextTool) {
    // Rich text by what the file holds; a Word file through its converter,
    // never written back as one.
    const int byName = TextFormatFromExtension(path, 0);
    format = holdsRichText(path) ? textformat::Rtf
             : (byName == textformat::Doc || byName == textformat::Docx) ? byName
                                                                          : textformat::Plain;
  }
  const bool rich = format != textformat::Plain;
  const int said = errorsSaid_;
  if (format == textformat::Plain && QFileInfo(path).size() > kSteppedLoadBytes) {
    // A long text goes in step by step with its progress shown; Esc stops
    // it, and the text shown before stays.
    QFile file(path);
    // One too large to hold would end the program part way through.
    const bool tooLarge = file.size() > kLargestTextFileBytes;
    if (tooLarge || !file.open(QIODevice::ReadOnly)) {
      sayCannotRead(path, tooLarge ? tooLargeTextReason() : file.errorString(), this);
      return false;
    }
    const QByteArray bytes = file.readAll();
    // A read that failed part way gives a text cut short.
    if (file.error() != QFileDevice::NoError) {
      sayCannotRead(path, file.errorString(), this);
      return false;
    }
    const DecodedText decoded = decodePlainText(bytes);
    loading_ = true;
    loadStopped_ = false;
    // Esc stops the load wherever the focus is.
    qApp->installEventFilter(this);
    // The file the window opens on goes in before the window is shown: its
    // progress stands in a notice of its own until then.
    std::unique_ptr<QProgressDialog> notice;
    if (!isVisible()) {
      notice = std::make_unique<QProgressDialog>(QStringLiteral("Loading ") + QDir::toNativeSeparators(path) +
                                                     QStringLiteral("  (Esc stops)"),
                                                 QStringLiteral("&Stop"), 0, 100, parentWidget());
      notice->setWindowTitle(QStringLiteral("Loading file"));
      notice->setAutoClose(false);
      notice->setAutoReset(false);
      notice->setMinimumDuration(0);
      connect(notice.get(), &QProgressDialog::canceled, this, [this] { loadStopped_ = true; });
      notice->show();
    }
    const bool loaded = ThisTextCtrl->loadPlainTextInSteps(
        decoded.text, decoded.encoding, 1 << 20, [this, &notice](qint64 done, qint64 total) {
          const int percent = int(total > 0 ? done * 100 / total : 100);
          staStatusBar->showMessage(QStringLiteral("Loading ... %1 %  (Esc stops)").arg(percent));
          if (notice) notice->setValue(percent);
          QCoreApplication::processEvents();
          return !loadStopped_;
        });
    notice.reset();
    loading_ = false;
    qApp->removeEventFilter(this);
    if (!loaded) {
      if (loadStopped_)
        msgBox(QStringLiteral("Loading stopped with Esc; the file is not shown:\r\n\r\n") + path,
               mb::OkOnly | mb::Information, QString(), this);
      staStatusBar->showMessage(QDir::toNativeSeparators(QDir::currentPath()));
      return false;
    }
  } else if (!ThisTextCtrl->load(path, format)) {
    return false;
  }
  // Lines ended in more than one way count too: a save would end them alike.
  QString loss = LoadedFileLoss(*ThisTextCtrl, path, format, errorsSaid_ != said, true);
  readWhole_ = loss.isEmpty();
  readLoss_ = loss;
  richText_ = rich;
  convertedText_ = format == textformat::Doc || format == textformat::Docx;
  if (!readWhole_)
    staStatusBar->showMessage(QStringLiteral("Not saved over its file: ") + loss);
  else
    staStatusBar->showMessage(QDir::toNativeSeparators(QDir::currentPath()));
  return true;
}

bool frm_RTF_ASC::readShownFile(bool newText) {
  if (newText) {
    readWhole_ = true;
    return true;
  }
  const QFileInfo info(FilePath);
  if (FilePath.isEmpty() || !info.exists()) {
    ShowCannotLocate(FilePath);
    ThisTextCtrl->setText(QString());
    // Nothing is there to lose: a save makes the file.
    readWhole_ = !FilePath.isEmpty();
    return false;
  }
  if (!info.isFile()) {
    // A folder, a pipe or a device: nothing is read, and the window says
    // why it stays empty.
    sayCannotRead(FilePath, info.isDir() ? QStringLiteral("It is a folder, not a file.") : notAFileReason(), this);
  }
  if (!info.isFile() || !readInto(FilePath)) {
    ThisTextCtrl->setText(QString());
    readWhole_ = false;
    readLoss_.clear();
    return false;
  }
  return true;
}

bool frm_RTF_ASC::LoadCurrentFile() {
  applyDefaultFont();
  const bool ok = readShownFile(Host::current().value(QStringLiteral("NewTextFlag"), 0).toInt() == 1);
  showFileNameLine();
  ThisTextCtrl->setDataChanged(false);
  TextChanged = false;
  return ok;
}

void frm_RTF_ASC::showFileNameLine() { lblFileAndPath->setText(fileNameLine(FilePath)); }

void frm_RTF_ASC::addToRecentFiles(const QString &path) {
  // The text tool's window keeps no recent files of its own.
  if (form_ == EditorForm::TextTool) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("RecentFileToAdd"), path);
  host.showSharedWindow(QStringLiteral("AddToRecentFiles"));
}

void frm_RTF_ASC::textError(int, const QString &description) {
  ++errorsSaid_;
  msgBox(textControlErrorText(description), mb::OkOnly | mb::Exclamation, QString(), this);
}

bool frm_RTF_ASC::SaveCurrentFile() {
  // A text without a name is given one, never left unsaved without a word
  // nor written under its placeholder name into whatever folder is current.
  // Only the new text's own name counts: a file whose name holds
  // "Untitled" is written like any other.
  if (FilePath.isEmpty() || FilePath == kUntitled || (form_ == EditorForm::TextTool && FilePath == kTextToolUntitled))
    return SaveAs();
  if (!readWhole_) {
    SayNotSavedOverLoadedFile(FilePath, readLoss_, this);
    return SaveAs();
  }
  // A document window has the file open: its text would no longer be the
  // file's, and its own save would write over this one.
  if (SayIfDocumentWindowHolds(FilePath, this)) return SaveAs();
  return writeCurrentFile();
}

bool frm_RTF_ASC::writeCurrentFile() {
  for (QPushButton *b : picUpperBar->findChildren<QPushButton *>()) b->hide();
  lblFileName->setText(QStringLiteral(" Saving:  ") + FilePath);
  lblFileName->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Host &host = Host::current();
  const qint64 sizeBefore = QFileInfo(FilePath).size();
  host.setValue(QStringLiteral("PreviousFileSize"), sizeBefore);
  const bool saved = saveTextWithPage(*ThisTextCtrl, FilePath, saveFormat());
  QApplication::restoreOverrideCursor();
  // The marks go as the file is written: a change made while the notice
  // stands is not in the file, and the closing must ask about it.
  if (saved) {
    ThisTextCtrl->setDataChanged(false);
    TextChanged = false;
  }
  QElapsedTimer shown;
  shown.start();
  holdSaveNotice(shown);
  for (QPushButton *b : picUpperBar->findChildren<QPushButton *>()) b->show();
  lblFileName->hide();
  // The control has said why; the text stays altered, so the question asks again.
  if (!saved) return false;
  savedOverPath_ = FilePath;
  sizeBeforeSave_ = sizeBefore;
  addToRecentFiles(FilePath);
  if (form_ == EditorForm::TextTool) {
    ShowAlteredState();
    return true;
  }
  if (kept("ShowInfoAfterSave", 0).toInt() == 1) Info();
  return true;
}

bool frm_RTF_ASC::SaveAs() {
  const QString before = QDir::currentPath();
  const TextBeingSaved saving(ThisTextCtrl);
  const QString title = form_ == EditorForm::TextTool ? QStringLiteral("Save view file to disk") : QString();
  const std::optional<QString> chosen = pickTextWindowFile({true, QStringLiteral("*.*"), title, FilePath, QString()});
  if (!chosen || chosen->isEmpty()) return false;
  // The picker proposes the file's own name: a file not read whole stays
  // as it is under that name too.
  if (!readWhole_ && WritesOverLoadedFile(*chosen, FilePath)) {
    SayNotSavedOverLoadedFile(FilePath, readLoss_, this);
    QDir::setCurrent(before);
    focusText();
    return false;
  }
  if (SayIfDocumentWindowHolds(*chosen, this)) {
    QDir::setCurrent(before);
    focusText();
    return false;
  }
  const QString oldPath = FilePath;
  const bool oldWhole = readWhole_, oldRich = richText_, oldConverted = convertedText_;
  FilePath = *chosen;
  readWhole_ = true;  // the name chosen is the file to write
  // A plain text saved under an RTF name is written as rich text.  A Word
  // file's text is no rich text file of its own: its new name says its
  // form, as plain text unless that ends in ".rtf".
  if (chosen->endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive)) richText_ = true;
  else if (convertedText_) richText_ = false;
  convertedText_ = false;
  setWindowTitle(FilePath);
  const bool saved = writeCurrentFile();
  if (!saved) {
    FilePath = oldPath;
    readWhole_ = oldWhole;
    richText_ = oldRich;
    convertedText_ = oldConverted;
    setWindowTitle(FilePath);
  }
  showFileNameLine();
  QDir::setCurrent(before);
  // The file shown now is the one written: the news that its file would not
  // be saved over has gone with it.
  if (saved && panelDriveText) panelDriveText->setText(QDir::toNativeSeparators(QDir::currentPath()));
  focusText();
  return saved;
}

bool frm_RTF_ASC::hasChanges() const { return ThisTextCtrl->dataChanged() || TextChanged; }

bool frm_RTF_ASC::AskSaveChanges() {
  if (!hasChanges()) return false;
  const int decision = AskCloseDecision(this, windowTitle(), ThisTextCtrl);
  switch (decision) {
    case closedecision::Cancel:
      focusText();
      return true;
    case closedecision::Save:
      SaveAs();
      break;
    case closedecision::DirectSave:
      // The closing box's direct save never writes a text whose caption
      // names it untitled: that one is given a name first.
      if (windowTitle().contains(QLatin1String("Untitled")))
        SaveAs();
      else
        SaveCurrentFile();
      break;
    default:  // no save, a draft saved
      focusText();
      return false;
  }
  focusText();
  return hasChanges();
}

void frm_RTF_ASC::NewText() {
  if (!AskSaveChanges()) {
    addToRecentFiles(windowTitle());
    ThisTextCtrl->setText(QString());
    ThisTextCtrl->forgetLoadedFile();
    FilePath = kUntitled;
    setWindowTitle(kUntitled);
    readWhole_ = true;
    showFileNameLine();
    ThisTextCtrl->setDataChanged(false);
    TextChanged = false;
    Host::current().setValue(QStringLiteral("NewFileStarted"), 1);
  }
  focusText();
}

void frm_RTF_ASC::OpenFileOnDisk() {
  if (AskSaveChanges()) return;
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen =
      pickTextWindowFile({false, QStringLiteral("*.*"), QStringLiteral("Get file to edit"), FilePath, QString()});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return focusText();
  if (!QFileInfo(*chosen).isFile()) {
    ShowCannotLocate(*chosen);
    return focusText();
  }
  applyDefaultFont();
  // The path changes only with a good load: a failed one keeps the text and
  // the file it belongs to.
  const bool whole = readWhole_;
  if (!readInto(*chosen)) {
    readWhole_ = whole;
    return focusText();
  }
  FilePath = *chosen;
  setWindowTitle(FilePath);
  showFileNameLine();
  ThisTextCtrl->setDataChanged(false);
  TextChanged = false;
  focusText();
}

void frm_RTF_ASC::RecentFiles() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.setValue(QStringLiteral("RecentFilePicks"), QStringList());
  host.showRecentFilesList();
  const QStringList picks = host.value(QStringLiteral("RecentFilePicks")).toStringList();
  if (host.DialogResult != 1 || picks.isEmpty() || AskSaveChanges()) return focusText();
  const QString path = picks.front();
  if (!QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return focusText();
  }
  applyDefaultFont();
  const bool whole = readWhole_;
  if (!readInto(path)) {
    readWhole_ = whole;
    return focusText();
  }
  addToRecentFiles(path);
  FilePath = path;
  setWindowTitle(FilePath);
  showFileNameLine();
  ThisTextCtrl->setDataChanged(false);
  TextChanged = false;
  focusText();
}

void frm_RTF_ASC::Info() {
  Host &host = Host::current();
  bool shown = false;
  if (form_ == EditorForm::TextTool) {
    // The text tool tells about the window's own text too: its words and lines.
    host.setValue(QStringLiteral("FileInfoPath"), FilePath);
    host.setValue(QStringLiteral("FileInfoTextBox"), QVariant::fromValue<QObject *>(ThisTextCtrl));
    shown = host.showSharedWindow(QStringLiteral("TextWindowFileInfo"));
    host.setValue(QStringLiteral("FileInfoTextBox"), QVariant());
  }
  if (!shown) {
    // The information compares the file on disk with its size before this
    // window's last save of it.
    host.setValue(QStringLiteral("PreviousTextSize"),
                  savedOverPath_ == FilePath ? int(std::min<qint64>(sizeBeforeSave_, std::numeric_limits<int>::max())) : 0);
    host.setValue(QStringLiteral("FileInfoSizeOnDisk"), 1);
    ShowTextFileInformation(FilePath);
    host.setValue(QStringLiteral("FileInfoSizeOnDisk"), 0);
    host.setValue(QStringLiteral("PreviousTextSize"), 0);
  }
  focusText();
}

void frm_RTF_ASC::Exit() { close(); }

bool frm_RTF_ASC::mayClose() {
  Host &host = Host::current();
  const bool stop = host.HandOverFlag ? false : AskSaveChanges();
  addToRecentFiles(windowTitle());
  keepWindowPlacement(this, form_ == EditorForm::TextTool ? kTextToolPlace : kPlace);
  if (stop) {
    focusText();
    return false;
  }
  host.setValue(form_ == EditorForm::TextTool ? QStringLiteral("CurrentTextWindow") : QStringLiteral("EditorSource"), 0);
  // A new text may have been saved into the folder the program lists.
  if (form_ == EditorForm::FileManager && host.value(QStringLiteral("NewFileStarted"), 0).toInt() == 1)
    host.showSharedWindow(QStringLiteral("RereadFolderListing"));
  return true;
}

void frm_RTF_ASC::closeEvent(QCloseEvent *event) {
  if (closeDecided_ || mayClose()) {
    closeDecided_ = true;
    event->accept();
    QDialog::closeEvent(event);
    closeDecided_ = false;
  } else {
    event->ignore();
  }
}

void frm_RTF_ASC::reject() {
  // Esc only gives the text the focus; the window closes through Exit.
  if (closeDecided_)
    QDialog::reject();
  else
    focusText();
}

void frm_RTF_ASC::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutWindow();
}

void frm_RTF_ASC::layoutWindow() {
  // The text keeps a right margin of 600 twips inside its box.
  const int width = pixelsToTwips(ThisTextCtrl->width());
  if (width > 1200) ThisTextCtrl->setPageWidth(width - 600);
}

void frm_RTF_ASC::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivationPending_) firstActivation();
  focusText();
}

void frm_RTF_ASC::firstActivation() {
  firstActivationPending_ = false;
  ThisTextCtrl->setDataChanged(false);
  DrawRuler();
  Host &host = Host::current();
  const int position = host.value(QStringLiteral("AppendPosition"), 0).toInt();
  if (host.value(QStringLiteral("AppendFlag"), 0).toInt() == 1 && (position == 1 || position == 2)) {
    ThisTextCtrl->setSelStart(position == 1 ? 0 : ThisTextCtrl->textLength());
    focusText();
    ThisTextCtrl->setSelText(QApplication::clipboard()->text());
    TextChanged = true;
  }
}

void frm_RTF_ASC::focusText() { ThisTextCtrl->editor()->setFocus(); }

void frm_RTF_ASC::colourButtons() {
  const long colour = long(kept("TextEditor.ButtonColour", -1).toLongLong());
  if (colour < 0 || kept("UseButtonColours", 0).toInt() != 1 || kept("Windows10Style", 0).toInt() == 1) return;
  const std::optional<QColor> c = resolveColourValue(colour);
  if (!c) return;
  for (QWidget *w : QList<QWidget *>{this, picUpperBar}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, *c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  }
  for (QPushButton *b : findChildren<QPushButton *>()) {
    if (b->objectName().contains(QLatin1String("btn")) || b->objectName().contains(QLatin1String("cmdExitProg"))) continue;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, *c);
    b->setPalette(p);
  }
}

// --- Window commands ----------------------------------------------------------

void frm_RTF_ASC::DrawRuler() { picRuler->update(); }

void frm_RTF_ASC::CentreOnScreen() {
  if (isMaximized()) showNormal();
  QWidget *main = Host::current().mainWindow();
  // The text tool's form sits over the file chooser that opened it.
  if (form_ == EditorForm::TextTool)
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName() == QLatin1String("frmMyGetFile")) main = w;
  if (main) {
    resize(QSize(int(main->width() * 0.95), int(main->height() * 0.95)).expandedTo(minimumSize()));
    const QRect m = main->frameGeometry();
    move(m.left() + (m.width() - frameGeometry().width()) / 2, m.top() + (m.height() - frameGeometry().height()) / 2);
  }
  focusText();
}

void frm_RTF_ASC::RestoreSavedLayout() {
  Host &host = Host::current();
  host.showSharedWindow(QStringLiteral("RestoreMainWindowRect"));
  const TwipsRect place = keptWindowPlacement(kPlace);
  if (place.width > 0 && place.height > 0) restoreWindowPlacement(this, place, host.mainWindow());
  layoutWindow();
}

void frm_RTF_ASC::SetButtonColour() {
  long colour = long(kept("TextEditor.ButtonColour", -1).toLongLong());
  const long chosen = PickColour(this, true, colour < 0 ? 0xFFFFFF : colour);
  Host::current().keepValue(QStringLiteral("TextEditor.ButtonColour"), qlonglong(chosen));
  if (chosen >= 0) colourButtons();
  focusText();
}

void frm_RTF_ASC::DefaultFont() {
  QFont f = ThisTextCtrl->editor()->document()->defaultFont();
  const std::optional<QFont> chosen = ChooseFont(this, f);
  if (chosen && !chosen->family().isEmpty()) {
    Host &host = Host::current();
    host.keepValue(QStringLiteral("TextEditor.FontName"), chosen->family());
    host.keepValue(QStringLiteral("TextEditor.FontSize"), int(std::lround(chosen->pointSizeF())));
    ThisTextCtrl->editor()->document()->setDefaultFont(*chosen);
  }
  focusText();
}

void frm_RTF_ASC::SaveTextToDraft() {
  // The drafts window saves the current text, which is this window's; its
  // file, name and altered mark stay as they are.
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showDraftsWindow();
  focusText();
}

void frm_RTF_ASC::Settings() {
  Host::current().showUserSettings();
  focusText();
}

// --- Editing commands ----------------------------------------------------------

void frm_RTF_ASC::insertPlain(const QString &text) {
  ThisTextCtrl->setSelText(text);
  TextChanged = true;
}

void frm_RTF_ASC::EnterBrackets(int pair) {
  if (ThisTextCtrl->selLength() == 0) {
    static const QString pairs[] = {QStringLiteral("//"), QStringLiteral("[]"), QStringLiteral("{}")};
    ThisTextCtrl->setFontBold(0);
    ThisTextCtrl->setFontItalic(0);
    ThisTextCtrl->setFontUnderline(0);
    insertPlain(pairs[std::clamp(pair, 0, 2)]);
    ThisTextCtrl->setSelStart(ThisTextCtrl->selStart() - 1);
  }
  focusText();
}

void frm_RTF_ASC::DoSmallCaps() {
  TextControl &t = *ThisTextCtrl;
  if (t.selLength() == 0) return focusText();
  SmallCapsSelection(t);
  TextChanged = true;
  focusText();
}

void SmallCapsSelection(TextControl &t) {
  if (t.selLength() == 0) return;
  const double size = t.fontSize() > 0 ? t.fontSize() : t.editor()->document()->defaultFont().pointSizeF();
  const QString kept = t.selText();
  const int start = t.selStart();
  t.setSelText(QString());
  const QList<double> sizes = smallCapsSizes(kept, size);
  for (qsizetype i = 0; i < kept.size(); ++i) {
    t.setSelStart(start + int(i));
    t.setSelText(kept[i].toUpper());
    t.setSelStart(start + int(i));
    t.setSelLength(1);
    t.setFontSize(sizes[i]);
  }
  t.setSelStart(start + int(kept.size()));
}

void frm_RTF_ASC::ShowCumulativeClip() {
  showStorageAreaFor(receiverCode_, *ThisTextCtrl);
  focusAfterSharedWindow();
}

void frm_RTF_ASC::focusAfterSharedWindow() {
  // The text tool gives the focus back to its active document, as after
  // every window of its own; the file manager to this window's text.
  if (form_ == EditorForm::TextTool && Host::current().showSharedWindow(QStringLiteral("FocusActiveText"))) return;
  focusText();
}

void frm_RTF_ASC::TopicalNotes(bool move) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TopicalNotesText"), ThisTextCtrl->selLength() > 0 ? QString(ThisTextCtrl->rtfSelText())
                                                                                   : QString());
  host.setValue(QStringLiteral("TopicalNotesMove"), move ? 1 : 0);
  // A program whose notes take the text in themselves reads it here, and
  // says when it changed the text (a cut, a transfer back).
  host.setValue(QStringLiteral("TopicalNotesSource"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.setValue(QStringLiteral("TopicalNotesAltered"), 0);
  host.showTopicalNotes();
  host.setValue(QStringLiteral("TopicalNotesSource"), QVariant());
  if (host.value(QStringLiteral("TopicalNotesAltered"), 0).toInt() == 1) markAltered();
  if (move && host.value(QStringLiteral("TopicalNotesTaken"), 0).toInt() == 1) insertPlain(QString());
  focusText();
}

void frm_RTF_ASC::ViewPaste() {
  const int result = showClipboardViewerFor(receiverCode_, 0);
  focusText();
  if (result == 1) TextChanged = true;
}

void frm_RTF_ASC::WordList() {
  if (ThisTextCtrl->selLength() > 0) return AddSelectionToWordList();
  Host &host = Host::current();
  host.setValue(QStringLiteral("CallerCode"), 0);
  host.setValue(QStringLiteral("WordListPick"), QString());
  host.showWordList();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (!pick.isEmpty()) {
    ThisTextCtrl->setFontBold(0);
    ThisTextCtrl->setFontItalic(0);
    ThisTextCtrl->setFontUnderline(0);
    // The text tool's word comes in the user's plain-text font.
    if (form_ == EditorForm::TextTool) {
      const QFont plain = textToolPlainFont();
      ThisTextCtrl->setFontName(plain.family());
      ThisTextCtrl->setFontSize(plain.pointSizeF());
    }
    insertPlain(pick);
  }
  focusText();
}

void frm_RTF_ASC::AddSelectionToWordList() {
  focusText();
  Host &host = Host::current();
  const QString pending = host.value(QStringLiteral("HeldWordListText")).toString() + wordListLines(ThisTextCtrl->selText());
  host.setValue(QStringLiteral("HeldWordListText"), pending);
  host.setValue(QStringLiteral("WordListPick"), QString());
  host.showWordList();
  focusAfterSharedWindow();
}

void frm_RTF_ASC::FindCommand() {
  Host::current().setValue(QStringLiteral("CallerCode"), 0);
  // The search text is the first line of the selection; without one the
  // string of the last find in this run.
  QString first = ThisTextCtrl->selText();
  qsizetype end = 0;
  while (end < first.size() && first[end] != QLatin1Char('\r') && first[end] != QLatin1Char('\n') &&
         first[end] != QChar::ParagraphSeparator && first[end] != QChar::LineSeparator)
    ++end;
  first.truncate(end);
  if (!first.isEmpty()) findDialogState().lastFindString = first;
  FindDialogForm form;
  form.proposeSelection = false;
  frmFindString::showFor(findTargetOf(ThisTextCtrl), this, form);
  focusText();
}

void frm_RTF_ASC::Replace() {
  const int caret = ThisTextCtrl->selStart();
  const bool changed = ThisTextCtrl->dataChanged();
  // The selection is the search text; without one the last search text of
  // the window's finds and replaces, which the replace keeps for the next time.
  QString &last = findDialogState().lastFindString;
  QString find = ThisTextCtrl->selText();
  if (find.isEmpty()) find = last.isEmpty() ? findReplaceState().LastFindText : last;
  const bool replaced = frmFindReplace::showModal(ThisTextCtrl->editor(), find, this);
  if (!findReplaceState().LastFindText.isEmpty()) last = findReplaceState().LastFindText;
  if (changed || replaced) ThisTextCtrl->setDataChanged(true);
  if (msgBox(QStringLiteral("Return to outset position ?"), mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    ThisTextCtrl->setSelStart(caret);
  focusText();
  if (replaced) TextChanged = true;
}

// The view grows by a point of the text's default size at a time: the text
// itself keeps its sizes.
void frm_RTF_ASC::ZoomIn() {
  const double base = std::max(1.0, ThisTextCtrl->editor()->document()->defaultFont().pointSizeF());
  const double shown = base * zoom_ / 100.0;
  if (shown < 72) {
    zoom_ = int(std::lround((shown + 1) / base * 100));
    ThisTextCtrl->setZoomFactor(std::clamp(zoom_, 10, 500));
  }
  focusText();
}

void frm_RTF_ASC::ZoomOut() {
  const double base = std::max(1.0, ThisTextCtrl->editor()->document()->defaultFont().pointSizeF());
  const double shown = base * zoom_ / 100.0;
  if (shown > 6) {
    zoom_ = int(std::lround((shown - 1) / base * 100));
    ThisTextCtrl->setZoomFactor(std::clamp(zoom_, 10, 500));
  }
  focusText();
}

void frm_RTF_ASC::Structure() {
  Host &host = Host::current();
  const int caret = ThisTextCtrl->selStart();
  host.setValue(QStringLiteral("StructureText"), ThisTextCtrl->text());
  host.setValue(QStringLiteral("StructureCaretPos"), caret + 1);
  host.setValue(QStringLiteral("StructureSelStart"), -1);
  host.setValue(QStringLiteral("StructureSelLength"), 0);
  host.showStructureWindow();
  const int found = host.value(QStringLiteral("StructureSelStart"), -1).toInt();
  if (found < 0) {
    ThisTextCtrl->setSelStart(caret);
  } else {
    ThisTextCtrl->setSelStart(found);
    ThisTextCtrl->setSelLength(host.value(QStringLiteral("StructureSelLength"), 0).toInt());
  }
  focusText();
}

void frm_RTF_ASC::Fonts() {
  Host &host = Host::current();
  TextControl &t = *ThisTextCtrl;
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  const int base = t.baseLine();
  host.setValue(QStringLiteral("FontStyleFlags"),
                QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                             t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  host.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  // The window's "Set to zero", symbols and shapes act on this text.
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.DialogResult = 0;
  host.showQuickFontDialog();
  host.setValue(QStringLiteral("QuickFontTarget"), QVariant());
  if (host.DialogResult == kAllSymbolsResult) {
    // "All s&ymbols": the text's own symbol dialog instead.
    host.DialogResult = 0;
    if (SymbolDialog::run(t, this)) markAltered();
    ClearFontStyleFlags();
    focusText();
    return;
  }
  if (host.value(QStringLiteral("QuickFontApplied"), 0).toInt() == 1) {
    focusText();
    ApplyQuickFontChoice(t);
    TextChanged = true;
  }
  ClearFontStyleFlags();
  focusText();
}

void ApplyQuickFontChoice(TextControl &t) {
  const Host &host = Host::current();
  {
    const QString name = host.value(QStringLiteral("QuickFontName")).toString();
    const double size = host.value(QStringLiteral("QuickFontSize"), 0).toDouble();
    if (!name.isEmpty()) t.setFontName(name);
    if (size > 0) t.setFontSize(size);
    const int attr = host.value(QStringLiteral("QuickFontAttrIndex")).toInt();
    if (attr == 1) {
      ResetSelectionFormat(t);
    } else {
      if (host.value(QStringLiteral("NoStyleChange")).toInt() != 1) {
        if (host.value(QStringLiteral("UseThisColour")).toInt() == 1)
          t.setForeColor(host.value(QStringLiteral("TextForeColour")).toLongLong());
        const QVariantList flags = host.value(QStringLiteral("FontStyleFlags")).toList();
        auto flag = [&](int i) { return flags.value(i).toInt() == 1 ? 1 : 0; };
        SetQuickFontStyles(t, {flag(0), flag(1), flag(2), flag(3)});
        const int offset = host.value(QStringLiteral("SubSuperOffset")).toInt();
        if (flag(4) == 1) t.setBaseLine(offset);
        if (flag(5) == 1) t.setBaseLine(-offset);
      }
      // Letter by letter, so that each keeps its own format.
      if (attr == 2) ReplaceSelectionCharacters(t, [](const QString &x) { return x.toUpper(); });
      if (attr == 3) ReplaceSelectionCharacters(t, [](const QString &x) { return x.toLower(); });
      if (attr == 4) {
        // Positions count a character beyond the basic plane once, the
        // string twice.
        const QString all = t.text();
        const qsizetype at = StringPositions(all).index(t.selStart());
        const QString before = at > 0 ? all.mid(at - 1, 1) : QString();
        ReplaceSelectionCharacters(t, [&before](const QString &x) { return TitleCaseText(x, before); });
      }
      if (attr == 5) SmallCapsSelection(t);
    }
  }
}

void frm_RTF_ASC::ResetSelectionAttributes() { ResetSelectionFormat(*ThisTextCtrl); }

void ResetSelectionFormat(TextControl &t) {
  if (t.selLength() == 0) return;
  t.setForeColor(0);
  t.setFontStrikethru(0);
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setBaseLine(0);
}

void ClearSelectionAttributes(TextControl &t) {
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setFontStrikethru(0);
  t.setBaseLine(0);
}

void frm_RTF_ASC::ClearSelectionFormatting() {
  TextControl &t = *ThisTextCtrl;
  ClearSelectionAttributes(t);
  if (t.selLength() > 0) TextChanged = true;
}

void frm_RTF_ASC::FontTables() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolTarget"), 4);
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.showCharacterTable();
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  TextChanged = true;
  focusText();
}

void frm_RTF_ASC::Symbols() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.showSymbolsWindow();
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  focusText();
}

void frm_RTF_ASC::InsertDate() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showDateFormatChooser();
  if (host.DialogResult == 1) insertPlain(host.value(QStringLiteral("DateText")).toString());
  focusText();
}

void frm_RTF_ASC::Calculator() {
  Host &host = Host::current();
  QString source = ThisTextCtrl->selText();
  if (!source.endsWith(QLatin1Char('\n'))) source += QLatin1Char('\n');
  host.setValue(QStringLiteral("CalcSourceText"), source);
  host.DialogResult = 1;
  if (!host.showSharedWindow(QStringLiteral("CalcOptions"))) {
    host.showOptionUnavailable();
    host.DialogResult = 0;
  }
  ThisTextCtrl->setSelStart(ThisTextCtrl->selStart() + ThisTextCtrl->selLength());
  if (host.DialogResult == 1)
    insertPlain(QStringLiteral("\r\n") + host.value(QStringLiteral("CalcResult")).toString() + QStringLiteral("\r\n"));
  focusText();
}

void frm_RTF_ASC::ShowTimeAndDate() {
  Host::current().showClock();
  focusText();
}

void frm_RTF_ASC::LoadScratchpad() { RunTextEditor(); }

void frm_RTF_ASC::SmallExplorer() {
  Host &host = Host::current();
  host.runSmallExplorer(host.value(QStringLiteral("MainFullPath"), QFileInfo(FilePath).absolutePath()).toString());
}

void frm_RTF_ASC::LoadUrlInSelection() {
  FollowLinkInText(*ThisTextCtrl, 0);
  focusText();
}

void frm_RTF_ASC::Help() {
  Host &host = Host::current();
  host.DialogResult = 0;
  if (!host.showSharedWindow(QStringLiteral("BriefHelp"))) host.showOptionUnavailable();
  focusText();
}

void frm_RTF_ASC::InsertExitMarker() {
  TextControl &t = *ThisTextCtrl;
  insertPlain(QStringLiteral("\r\n"));
  const long colour = t.foreColor();
  t.setForeColor(kRed);
  insertPlain(exitMarkerLine(kept("ExitMarkerText", QStringLiteral("[ Editing stopped here")).toString(),
                             QDateTime::currentDateTime()));
  t.setForeColor(colour < 0 ? 0 : colour);
  insertPlain(QStringLiteral("\r\n\r\n"));
  focusText();
}

void frm_RTF_ASC::GoToExitMarker() {
  const QString marker = kept("ExitMarkerText", QStringLiteral("[ Editing stopped here")).toString();
  const qsizetype at = ThisTextCtrl->text().indexOf(marker);
  if (at < 0)
    msgBox(QStringLiteral("No find for \"Point of Exit\" marker"), mb::OkOnly | mb::Exclamation, QString(), this);
  else
    ThisTextCtrl->setSelStart(int(at));
  focusText();
}

void frm_RTF_ASC::SwapCharacters() {
  if (SwapCharactersAtCaret(*ThisTextCtrl)) TextChanged = true;
}

void frm_RTF_ASC::Indent(int shiftSum) {
  indentBy(shiftSum, int(std::lround(kept("IndentStep", 0.5).toDouble() * 1440)));
  TextChanged = true;
  focusText();
}

void frm_RTF_ASC::indentBy(int shiftSum, int step) {
  TextControl &t = *ThisTextCtrl;
  if (shiftSum == 0) {
    t.setIndentL(step);
  } else if (shiftSum == shift::Shift) {
    // A hanging first line: the paragraph at the step, its first line back.
    t.setIndentFL(-step);
    t.setIndentL(step);
  } else {
    t.setIndentL(0);
    t.setIndentR(0);
    t.setIndentFL(0);
    t.setListStyle(TextControl::ListNone);
  }
}

void frm_RTF_ASC::ToggleAttribute(int which, bool byKey) {
  TextControl &t = *ThisTextCtrl;
  const auto [get, set] = characterStyleAccess()[size_t(std::clamp(which, 0, 3))];
  // A selection that is partly on goes off by the keys and in the text
  // tool's form; the file manager's buttons switch it on.
  const int now = (t.*get)();
  const bool partlyOnGoesOff = byKey || form_ == EditorForm::TextTool;
  (t.*set)(partlyOnGoesOff ? (now == 0 ? 1 : 0) : (now == 1 ? 0 : 1));
  if (t.selLength() > 0) TextChanged = true;
  focusText();
}

// The strike-through of the text box's font is the whole text's: the
// selection stays as it was.
void frm_RTF_ASC::StrikeThroughText() {
  TextControl &t = *ThisTextCtrl;
  const int start = t.selStart(), length = t.selLength();
  t.selectAll();
  t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1);
  t.setSelStart(start);
  t.setSelLength(length);
  focusText();
}

void frm_RTF_ASC::Bullets() {
  TextControl &t = *ThisTextCtrl;
  if (t.listStyle() == TextControl::ListBullet) {
    t.setListStyle(TextControl::ListNone);
    t.setIndentFL(0);
    t.setIndentL(0);
  } else {
    t.setListStyle(TextControl::ListBullet);
    FirstTabStop = 0;
    for (const int stop : rulerTabStops(t))
      if (stop > 0) {
        FirstTabStop = stop;
        break;
      }
    if (FirstTabStop > 0) {
      t.setIndentL(FirstTabStop);
      t.setIndentFL(-FirstTabStop);
    }
  }
  TextChanged = true;
  focusText();
}

void frm_RTF_ASC::CopyFileName() {
  QApplication::clipboard()->setText(lblFileAndPath->text());
  msgBox(QStringLiteral("File name and path copied to clipboard."), mb::OkOnly | mb::Information, QString(), this);
  focusText();
}

// --- Keys -------------------------------------------------------------------

void frm_RTF_ASC::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  Host &host = Host::current();
  TextControl &t = *ThisTextCtrl;
  bool swallow = true;
  if (is(vk::Escape, 0)) {
    focusText();
  } else if (is(vk::F7, 0)) {
    host.showWallpaper();
  } else if (is('W', Ctrl)) {
    host.showWebsiteList();
  } else if (is(vk::F9, Alt) || is('D', Ctrl)) {
    InsertDate();
  } else if (is(vk::F1, Alt)) {
    TopicalNotes(true);
  } else if (key == vk::Tab && (s == 0 || s == Shift || s == (Ctrl | Alt))) {
    if (t.selLength() < 2)
      insertPlain(QStringLiteral("\t"));
    else
      Indent(s);
  } else if (is(vk::Delete, 0)) {
    t.setDataChanged(true);
    swallow = false;
  } else if (is(vk::Backspace, Ctrl) || (is(vk::F1, 0) && kept("F1TopicalNotes", 0).toInt() == 1)) {
    TopicalNotes(false);
  } else if (is(vk::Subtract, Ctrl)) {
    ZoomOut();
  } else if (is(vk::Add, Ctrl)) {
    ZoomIn();
  } else if (key == vk::Enter && (s == Ctrl || s == (Ctrl | Shift))) {
    if (t.selLength() == 0) insertPlain(plusLine());
  } else if (is(vk::F10, Alt)) {
    host.showCustomPrograms();
  } else if (is('G', Shift | Alt)) {
    RestoreSavedLayout();
  } else if (is('D', Ctrl | Shift)) {
    SaveTextToDraft();
  } else if (is('7', Ctrl | Shift) || is('8', Ctrl | Shift) || is('9', Ctrl | Shift)) {
    EnterBrackets(key - '7');
  } else if (is('R', Ctrl)) {
    Replace();
  } else if (is('A', Alt)) {
    if (t.selLength() == 0) {
      t.setFontBold(0);
      t.setFontItalic(0);
      t.setFontUnderline(0);
      insertPlain(QString(QChar(0x2018)) + QChar(0x2019));
      t.setSelStart(t.selStart() - 1);
    }
  } else if (is('S', Ctrl) || is(vk::F12, Ctrl)) {
    SaveCurrentFile();
  } else if (is('1', Ctrl)) {
    Fonts();
  } else if (is('K', Ctrl)) {
    WordList();
  } else if (is('3', Ctrl)) {
    Symbols();
  } else if (is('X', Ctrl) || is('V', Ctrl)) {
    TextChanged = true;
    swallow = false;
  } else if (is('X', Ctrl | Shift)) {
    StrikeThroughText();
  } else if (is('B', Ctrl | Shift)) {
    ToggleAttribute(0, true);
  } else if (is('U', Ctrl | Shift)) {
    ToggleAttribute(2, true);
  } else if (is('I', Ctrl | Shift)) {
    ToggleAttribute(1, true);
  } else if (is(vk::Home, Ctrl | Shift)) {
    ClearSelectionFormatting();
  } else if (is('Y', Ctrl)) {
    ShowCumulativeClip();
  } else if (is(vk::F1, Ctrl)) {
    InsertExitMarker();
  } else if (is(vk::F1, Ctrl | Shift)) {
    GoToExitMarker();
  } else if (is('V', Ctrl | Alt)) {
    ViewPaste();
  } else if (is('L', Ctrl | Alt)) {
    if (!host.showSharedWindow(QStringLiteral("UserFolders"))) host.showOptionUnavailable();
  } else if (is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) {
    ExploreFolder(host.value(QStringLiteral("MainFullPath"), QFileInfo(FilePath).absolutePath()).toString(), this);
  } else if (is('S', Alt)) {
    SwapCharacters();
  } else if (is('L', Ctrl | Shift)) {
    if (keyPass_)
      swallow = false;
    else
      DockFormLeftOfMain(host.mainWindow(), this, 0);
  } else if (is('R', Ctrl | Shift)) {
    DockFormRightOfMain(host.mainWindow(), this, 0);
  } else if (is('R', Ctrl | Alt)) {
    DockFormRightOfMain(host.mainWindow(), this, 1);
  } else if (is('B', Alt)) {
    if (kept("UseLegacyBrowser", 0).toInt() == 1 && host.showSharedWindow(QStringLiteral("LegacyBrowser"))) {
    } else if (!host.showSharedWindow(QStringLiteral("RunBrowser"))) {
      host.showOptionUnavailable();
    }
  } else if (is(vk::F5, Ctrl) || is(vk::F2, 0)) {
    ListFolderInTree(QString());
  } else if (key == vk::F11 && s != 0) {
    ShowTimeAndDate();
  } else if (is(vk::F5, Ctrl | Alt)) {
    OpenWebmail();
  } else if (is('U', Alt)) {
    LoadUrlInSelection();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frm_RTF_ASC::textKeyPress(int &charCode) {
  if (charCode != 27 && charCode != 3 && charCode != 25) TextChanged = true;
}

}  // namespace vh::text_editor
