// The text tool's form of frm_RTF_ASC: one file viewed and edited outside
// the program's document table, shown modally over its main window.  Its
// menus, tool bar, keys and status panels are its own; loading, saving and
// the closing question are the window's (a file not read whole is never
// written over, a failed save stays altered).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/status_panel.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/paragraph_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::text_editor {

namespace {

QVariant textToolKept(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}

// A status panel's picture: the icon file of that name in the program folder.
QString programPicture(const char *name) { return QDir(programFolder()).filePath(QLatin1String(name)); }

QString textToolMarker() {
  const QString m = textToolKept("TocMarker1").toString();
  return m.isEmpty() ? QStringLiteral("§") : m;
}

}  // namespace

QFont textToolPlainFont() {
  QString name = textToolKept("PlainTextFontName").toString();
  if (name.isEmpty()) name = QStringLiteral("Verdana");
  int size = textToolKept("PlainTextFontSize", 10).toInt();
  if (size < 6) size = 10;
  QFont f(name);
  f.setPointSize(size);
  // Windows drew a weight of 100 in the regular face of a font without a
  // thin one; fontconfig would pick a thin face and show the text faint.
  f.setWeight(QFont::Normal);
  return f;
}

int nextMarkerCaret(const QString &text, const QString &marker, int caret) {
  if (marker.isEmpty()) return -1;
  const qsizetype at = text.indexOf(marker, std::max(0, caret));
  return at < 0 ? -1 : int(at) + 1;
}

std::pair<int, int> markedSection(const QString &text, const QString &marker, int caret) {
  int start = 0;
  if (!marker.isEmpty() && caret > 0) {
    // The last marker that ends at or before the caret.
    const qsizetype from = caret - marker.size();
    const qsizetype at = from >= 0 ? text.lastIndexOf(marker, from) : -1;
    if (at >= 0) start = int(at);
  }
  const qsizetype next = marker.isEmpty() ? -1 : text.indexOf(marker, start + 1);
  const int end = next < 0 ? int(text.size()) : int(next);
  return {start, end - start};
}

bool holdsRichText(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  return file.read(5) == "{\\rtf";
}

int frm_RTF_ASC::saveFormat() const {
  const bool rich = form_ == EditorForm::TextTool ? richText_ : savesAsRichText(FilePath);
  return rich ? textformat::Rtf : textformat::Plain;
}

void frm_RTF_ASC::markAltered() {
  TextChanged = true;
  if (form_ == EditorForm::TextTool) ShowAlteredState();
}

void frm_RTF_ASC::buildTextToolForm() {
  // The file manager's bars go out of sight; the tool bar keeps the text
  // tool's buttons in its order.
  QLayout *upper = picUpperBar->layout();
  QList<QWidget *> moved;
  for (QPushButton *b : picUpperBar->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) moved << b;
  for (QWidget *w : moved) {
    upper->removeWidget(w);
    picToolbar->layout()->addWidget(w);
  }
  upper->removeWidget(lblFileName);
  picToolbar->hide();
  picRuler->hide();
  lblLeftMargin->setFixedWidth(twipsToPixels(240));
  auto button = [this, upper](QPushButton *b, const char *name, const QString &caption, std::function<void()> run) {
    if (!b) {
      b = new QPushButton(picUpperBar);
      b->setAutoDefault(false);
      b->setFocusPolicy(Qt::NoFocus);
    } else {
      disconnect(b, &QPushButton::clicked, this, nullptr);
      b->setParent(picUpperBar);
    }
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    b->setToolTip(QString(caption).remove(QLatin1Char('&')));
    b->show();
    upper->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdEditFile = button(nullptr, "cmdEditFile", QStringLiteral("Edit"), [this] { EditFile(); });
  cmdFileSaveButton = button(cmdFileSaveButton, "cmdSave", QStringLiteral("Save"), [this] { SaveCurrentFile(); });
  cmdSaveAs = button(cmdSaveAs, "cmdSaveAs", QStringLiteral("Save as"), [this] { SaveAs(); });
  cmdFileInfo = button(cmdFileInfo, "cmdFileInfo", QStringLiteral("Info"), [this] { Info(); });
  cmdFind = button(cmdFind, "cmdFind", QStringLiteral("Find"), [this] {
    frmFindString::showFor(findTargetOf(ThisTextCtrl), this);
    focusText();
  });
  cmdClip = button(cmdClip, "cmdClip", QStringLiteral("Clip"), [this] { ShowCumulativeClip(); });
  cmdViewAndPaste = button(cmdViewAndPaste, "cmdViewAndPaste", QStringLiteral("View-Paste"), [this] { ViewPaste(); });
  cmdWordList = button(cmdWordList, "cmdWordList", QStringLiteral("Words"), [this] { WordList(); });
  cmdFont = button(cmdFont, "cmdFont", QStringLiteral("Font"), [this] { SpecifyFont(); });
  cmdColour = button(nullptr, "cmdColour", QStringLiteral("Colour"), [this] { BackgroundColour(); });
  cmdZoomIn = button(cmdZoomIn, "cmdZoomIn", QStringLiteral("Zoom +"), [this] { ZoomIn(); });
  cmdZoomOut = button(cmdZoomOut, "cmdZoomOUt", QStringLiteral("Zoom -"), [this] { ZoomOut(); });
  cmdTimer = button(nullptr, "cmdTimer", QStringLiteral("Time"), [this] { ShowTimeAndDate(); });
  cmdTimeAndDate = button(cmdTimeAndDate, "cmdTimeAndDate", QStringLiteral("Date"), [this] { InsertDate(); });
  cmdCentreOnScreen = button(cmdCentreOnScreen, "cmdCentreOnScreen", QStringLiteral("Centre"), [this] { CentreOnScreen(); });
  cmdExitProg = button(cmdExitProg, "cmdExitProg", QStringLiteral("Exit"), [this] { Exit(); });
  upper->addWidget(lblFileName);

  // The panels "drive", "line", "time", "date" and "altered": this form's
  // own clock stands among them in place of the editor's.
  delete panelTime;
  delete panelDate;
  panelTime = panelDate = nullptr;
  staStatusBar->clearMessage();
  staStatusBar->setToolTip(QString());
  auto panel = [this](const char *name, const char *picture, const QString &tip, int stretch) {
    auto *l = objectNamed(new StatusPanel(staStatusBar), name);
    l->setToolTip(tip);
    l->setPicture(programPicture(picture));
    staStatusBar->addWidget(l, stretch);
    return l;
  };
  panelDriveText = panel("drive", "drive.ico", QStringLiteral("Current directory"), 3);
  panelDriveText->setText(QDir::toNativeSeparators(QDir::currentPath()));
  panelLineText = panel("line", "LINE.ico", QString(), 1);
  panelClockTime = panel("time", "TIME.ico", QString(), 0);
  panelClockDate = panel("date", "DATE.ico", QString(), 0);
  panelAlteredText = panel("altered", "no_alter.ico", QString(), 1);
  // The clock panels follow the time while the window is open.
  const auto showClock = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    panelClockTime->setText(formatTime(now.time(), QStringLiteral("hh:mm")));
    panelClockDate->setText(formatDate(now.date(), QStringLiteral("d mmm yyyy")));
  };
  showClock();
  auto *clock = new QTimer(this);
  clock->setInterval(1000);
  connect(clock, &QTimer::timeout, this, showClock);
  clock->start();
  buildTextToolMenus();

  disconnect(ThisTextCtrl, &TextControl::KeyDown, this, nullptr);
  disconnect(ThisTextCtrl, &TextControl::KeyPress, this, nullptr);
  connect(ThisTextCtrl, &TextControl::KeyDown, this, &frm_RTF_ASC::textToolKeyDown);
  connect(ThisTextCtrl, &TextControl::KeyPress, this, &frm_RTF_ASC::textToolKeyPress);
  connect(ThisTextCtrl->editor(), &QTextEdit::cursorPositionChanged, this, [this] { showLinePanel(); });
}

void frm_RTF_ASC::buildTextToolMenus() {
  auto item = [](QMenu *menu, const QString &caption, const char *key, std::function<void()> run) {
    QList<QKeySequence> keys;
    if (key && *key) keys << QKeySequence(QLatin1String(key));
    return addWindowMenuCommand(menu, caption, keys, std::move(run));
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Edit file"), "Ctrl+E", [this] { EditFile(); });
  item(file, QStringLiteral("&Save"), "Ctrl+S", [this] { SaveCurrentFile(); });
  item(file, QStringLiteral("Sa&ve as..."), "F12", [this] { SaveAs(); });
  item(file, QStringLiteral("File &info"), "Ctrl+I", [this] { Info(); });
  item(file, QStringLiteral("E&xit"), nullptr, [this] { Exit(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Find"), "Ctrl+F", [this] {
    frmFindString::showFor(findTargetOf(ThisTextCtrl), this);
    focusText();
  });
  item(edit, QStringLiteral("&Topical notes"), "F1", [this] { TopicalNotes(false); });
  item(edit, QStringLiteral("To buff&ers"), "F4", [this] { StoreToBuffers(); });
  item(edit, QStringLiteral("From buffe&rs"), nullptr, [this] { GetFromBuffers(); });
  item(edit, QStringLiteral("&Cumulative clip"), "Ctrl+Y", [this] { ShowCumulativeClip(); });
  item(edit, QStringLiteral("Sy&mbols"), nullptr, [this] { Symbols(); });
  item(edit, QStringLiteral("C&haracters"), nullptr, [this] {
    FontTables();
    ShowAlteredState();
  });
  item(edit, QStringLiteral("&Alignment"), nullptr, [this] { AlignOrIndent(0); });
  item(edit, QStringLiteral("I&ndenting"), nullptr, [this] { AlignOrIndent(1); });
  item(edit, QStringLiteral("&Word list"), "Ctrl+K", [this] { WordList(); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("Zoom &in"), "F8", [this] { ZoomIn(); });
  item(view, QStringLiteral("Zoom &out"), "F9", [this] { ZoomOut(); });
  item(view, QStringLiteral("Insert &date"), "Ctrl+D", [this] { InsertDate(); });
  item(view, QStringLiteral("&Show time/date"), "Shift+F11", [this] { ShowTimeAndDate(); });
  item(view, QStringLiteral("&View and paste"), nullptr, [this] { ViewPaste(); });
  item(view, QStringLiteral("Specify &font"), nullptr, [this] { SpecifyFont(); });
  item(view, QStringLiteral("Background &colour"), nullptr, [this] { BackgroundColour(); });
  item(view, QStringLiteral("Centre on scree&n"), nullptr, [this] { CentreOnScreen(); });
}

bool frm_RTF_ASC::loadTextToolFile() {
  Host &host = Host::current();
  const bool newText = host.value(QStringLiteral("TextWindowMode"), 0).toInt() == 1;
  richText_ = false;
  if (newText) ThisTextCtrl->setText(QString());
  const bool ok = readShownFile(newText);
  // The bar's panels carry the window's news; a passing message would
  // cover them.
  const QString said = staStatusBar->currentMessage();
  staStatusBar->clearMessage();
  if (!readWhole_ && said.startsWith(QLatin1String("Not saved"))) panelDriveText->setText(said);
  // A plain text shows in the user's plain-text font.
  if (!richText_) ThisTextCtrl->editor()->document()->setDefaultFont(textToolPlainFont());
  // 0 is the setting's value before a colour was ever chosen (black, which
  // the colour dialog cannot give).
  const long back = textToolKept("TextWindow.BackColour", 0).toLongLong();
  if (back > 0) {
    QPalette p = ThisTextCtrl->editor()->palette();
    p.setColor(QPalette::Base, colourFromValue(back));
    ThisTextCtrl->editor()->setPalette(p);
    QPalette own = palette();
    own.setColor(QPalette::Window, colourFromValue(back));
    setPalette(own);
  }
  showFileNameLine();
  ThisTextCtrl->setDataChanged(false);
  TextChanged = false;
  ShowAlteredState();
  showLinePanel();
  return ok;
}

void frm_RTF_ASC::showLinePanel() {
  if (!panelLineText) return;
  const int line = ThisTextCtrl->lineFromChar(ThisTextCtrl->selStart()) + 1;
  const int last = ThisTextCtrl->lineFromChar(ThisTextCtrl->textLength()) + 1;
  panelLineText->setText(QStringLiteral("Line ") + formatCount(line, QStringLiteral("###,###,###")) +
                         QStringLiteral(" of ") + formatCount(last, QStringLiteral("###,###,###")));
}

void frm_RTF_ASC::ShowAlteredState() {
  if (!panelAlteredText) return;
  const bool altered = hasChanges();
  panelAlteredText->setText(altered ? QStringLiteral("Text altered") : QString());
  panelAlteredText->setPicture(programPicture(altered ? "is_alter.ico" : "no_alter.ico"));
}

void frm_RTF_ASC::EditFile() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), FilePath);
  host.setValue(QStringLiteral("EditFileRequest"), 1);
  close();
  // The text stayed (its closing question was answered "&Cancel"): no edit.
  if (isVisible()) host.setValue(QStringLiteral("EditFileRequest"), 0);
  // The file under the name it has now: saved as another while closing,
  // that one is the file with the changes.
  else host.setValue(QStringLiteral("TextWindowFile"), FilePath);
}

void frm_RTF_ASC::StoreToBuffers() {
  if (ThisTextCtrl->selLength() > 0) {
    Host &host = Host::current();
    host.setValue(QStringLiteral("BufferText"), ThisTextCtrl->rtfSelText());
    if (!host.showSharedWindow(QStringLiteral("TextWindowToBuffers"))) host.showOptionUnavailable();
  }
  focusText();
}

void frm_RTF_ASC::GetFromBuffers() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("BufferText"), QByteArray());
  if (!host.showSharedWindow(QStringLiteral("TextWindowFromBuffers"))) host.showOptionUnavailable();
  const QByteArray rtf = host.value(QStringLiteral("BufferText")).toByteArray();
  host.setValue(QStringLiteral("BufferText"), QByteArray());
  if (!rtf.isEmpty()) {
    ThisTextCtrl->setRtfSelText(rtf);
    markAltered();
  }
  focusText();
}

void frm_RTF_ASC::SpecifyFont() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("QuickFontStyle"), 0);
  Fonts();
  const int style = host.value(QStringLiteral("QuickFontStyle"), 0).toInt();
  host.setValue(QStringLiteral("QuickFontStyle"), 0);
  TextControl &t = *ThisTextCtrl;
  if (t.selLength() == 0) return ShowAlteredState();
  constexpr int kNormal = 1, kSmallCaps = 5;  // the window's attribute entries
  if (style == kNormal) {
    ResetSelectionAttributes();
    markAltered();
  } else if (style == kSmallCaps) {
    const int start = t.selStart(), length = t.selLength();
    DoSmallCaps();
    t.setSelStart(start);
    t.setSelLength(length);
    t.setFontBold(0);
    t.setSelStart(start + length);
    markAltered();
  }
  ShowAlteredState();
}

void frm_RTF_ASC::BackgroundColour() {
  QWidget *owner = Host::current().mainWindow();
  const long start = textToolKept("TextWindow.BackColour", 0).toLongLong();
  const long chosen = PickColour(owner ? owner : this, true, start <= 0 ? colourValue(255, 255, 255) : start);
  // A cancelled dialog gives 0: nothing changes.
  if (chosen > 0) {
    Host::current().keepValue(QStringLiteral("TextWindow.BackColour"), qint64(chosen));
    QPalette p = ThisTextCtrl->editor()->palette();
    p.setColor(QPalette::Base, colourFromValue(chosen));
    ThisTextCtrl->editor()->setPalette(p);
    QPalette own = palette();
    own.setColor(QPalette::Window, colourFromValue(chosen));
    setPalette(own);
  }
  focusText();
}

void frm_RTF_ASC::AlignOrIndent(int indentMode) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("IndentMode"), indentMode);
  const int width = textToolKept("TabWidth", 720).toInt();
  h.setValue(QStringLiteral("TabWidth"), width > 0 ? width : 720);
  const int result = paragraph::frmIndent::showModal(*ThisTextCtrl, this);
  if (result == 44) ThisTextCtrl->setAlignment(TextControl::AlignJustify);
  if (result == 50) ThisTextCtrl->setLineSpacing(150);
  markAltered();
  focusText();
}

void frm_RTF_ASC::FindNextMarker() {
  const int to = nextMarkerCaret(ThisTextCtrl->text(), textToolMarker(), ThisTextCtrl->selStart());
  if (to >= 0) ThisTextCtrl->setSelStart(to);
  focusText();
}

void frm_RTF_ASC::SelectMarkedSection() {
  const auto [start, length] = markedSection(ThisTextCtrl->text(), textToolMarker(), ThisTextCtrl->selStart());
  ThisTextCtrl->setSelStart(start);
  ThisTextCtrl->setSelLength(length);
  focusText();
}

void frm_RTF_ASC::ApplyQuickFont() {
  const QString name = Host::current().value(QStringLiteral("QuickFontName")).toString();
  if (!name.isEmpty()) ThisTextCtrl->setFontName(name);
  if (ThisTextCtrl->selLength() > 0) markAltered();
}

void frm_RTF_ASC::ApplyCustomFont() {
  const QString name = textToolKept("CustomFontName").toString();
  const double size = textToolKept("CustomFontSize", 0).toDouble();
  if (!name.isEmpty()) ThisTextCtrl->setFontName(name);
  if (size > 0) ThisTextCtrl->setFontSize(size);
  if (ThisTextCtrl->selLength() > 0) markAltered();
}

void frm_RTF_ASC::IndentSelection(int shiftSum) {
  const int width = textToolKept("TabWidth", 720).toInt();
  indentBy(shiftSum, width > 0 ? width : 720);
  markAltered();
  focusText();
}

void frm_RTF_ASC::textToolKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  Host &host = Host::current();
  TextControl &t = *ThisTextCtrl;
  bool swallow = true, refresh = true;
  static constexpr int kReturnKeys[] = {Ctrl, Ctrl | Shift, Alt, Shift | Alt};
  const int returnString = key == vk::Enter ? int(std::find(std::begin(kReturnKeys), std::end(kReturnKeys), s) -
                                                  std::begin(kReturnKeys))
                                            : 4;
  // The menus' keys, for a box that has the keys before its menu bar.
  static const struct {
    int key, mods;
    const char *caption;
  } kMenuKeys[] = {{'E', Ctrl, "&Edit file"}, {'S', Ctrl, "&Save"},          {vk::F12, 0, "Sa&ve as..."},
                   {'I', Ctrl, "File &info"}, {'F', Ctrl, "&Find"},          {vk::F1, 0, "&Topical notes"},
                   {vk::F4, 0, "To buff&ers"}, {'Y', Ctrl, "&Cumulative clip"}, {'K', Ctrl, "&Word list"},
                   {vk::F8, 0, "Zoom &in"},   {vk::F9, 0, "Zoom &out"},      {'D', Ctrl, "Insert &date"},
                   {vk::F11, Shift, "&Show time/date"}};
  for (const auto &m : kMenuKeys)
    if (is(m.key, m.mods))
      for (QAction *menu : menuBar->actions())
        for (QAction *a : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
          if (a->text() == QLatin1String(m.caption)) {
            vkCode = 0;
            a->trigger();
            if (isVisible()) ShowAlteredState();
            return;
          }
  if (is(vk::F1, Alt)) {
    refresh = false;
    TopicalNotes(true);
  } else if (is(vk::F10, Alt)) {
    host.showCustomPrograms();
  } else if (is(vk::F7, 0)) {
    refresh = false;
    host.showWallpaper();
  } else if (is('W', Ctrl)) {
    refresh = false;
    host.showWebsiteList();
  } else if (is(vk::Subtract, Ctrl)) {
    refresh = false;
    ZoomOut();
  } else if (is(vk::Add, Ctrl)) {
    refresh = false;
    ZoomIn();
  } else if (key == vk::Tab && (s == 0 || s == Shift || s == (Ctrl | Alt))) {
    refresh = false;
    if (t.selLength() < 2) {
      t.setSelLength(0);
      t.setSelText(QStringLiteral("\t"));
      markAltered();
    } else {
      IndentSelection(s);
    }
  } else if (returnString < 4) {
    t.setSelText(textToolKept(QStringLiteral("ReturnString%1").arg(returnString + 1).toLatin1().constData()).toString() +
                 QStringLiteral("\r\n"));
    markAltered();
  } else if (is(vk::F12, Ctrl)) {
    SaveCurrentFile();
  } else if (is('S', Ctrl | Shift)) {
    SaveAs();
  } else if (is('1', Ctrl)) {
    SpecifyFont();
  } else if (is('2', Ctrl)) {
    AlignOrIndent(0);
  } else if (is('3', Ctrl)) {
    Symbols();
  } else if (is(vk::F12, Alt)) {
    GetFromBuffers();
  } else if (is('X', Ctrl) || is('V', Ctrl)) {
    TextChanged = true;
    swallow = false;
  } else if (is('B', Ctrl | Shift)) {
    ToggleAttribute(0);
  } else if (is('U', Ctrl | Shift)) {
    ToggleAttribute(2);
  } else if (is('I', Ctrl | Shift)) {
    ToggleAttribute(1);
  } else if (is('X', Ctrl | Shift)) {
    t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1);
  } else if (is(vk::Home, Ctrl | Shift)) {
    ClearSelectionFormatting();
  } else if (is('Q', Ctrl)) {
    ApplyQuickFont();
  } else if (is('Q', Alt)) {
    ApplyCustomFont();
  } else if (is('K', Alt)) {
    FindNextMarker();
  } else if (is('Y', Alt)) {
    SelectMarkedSection();
  } else if (is('V', Ctrl | Alt)) {
    ViewPaste();
  } else if (is('S', Alt)) {
    SwapCharacters();
  } else if (is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) {
    // The folder of the path shown; none (an untitled text): the current one.
    const QString folder = FilePath.contains(u'/') || FilePath.contains(u'\\') ? QFileInfo(FilePath).absolutePath() : QString();
    ExploreFolder(folder, this);
  } else if (is(vk::F11, 0)) {
    ShowTimeAndDate();
  } else if (is('L', Ctrl | Shift) || is('L', Ctrl | Alt)) {
    DockFormLeftOfMain(host.mainWindow(), this, s == (Ctrl | Alt) ? 1 : 0);
  } else if (is('R', Ctrl | Shift) || is('R', Ctrl | Alt)) {
    DockFormRightOfMain(host.mainWindow(), this, s == (Ctrl | Alt) ? 1 : 0);
  } else if (is(vk::F2, Ctrl | Shift)) {
    CentreFormOnMain(this, 1);
  } else if (is('U', Alt)) {
    LoadUrlInSelection();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
  if (refresh) ShowAlteredState();
}

void frm_RTF_ASC::textToolKeyPress(int &charCode) {
  TextControl &t = *ThisTextCtrl;
  if (charCode == '\t') t.setSelLength(0);
  if ((charCode == '"' || charCode == '\'') && textToolKept("SmartQuotesWhenTyping", 0).toInt() == 1)
    charCode = SmartQuoteAtCaret(t, charCode);
  if (charCode != ' ' && charCode != 27 && charCode != 3 && charCode != 25) {
    TextChanged = true;
    t.setDataChanged(true);
  }
  ShowAlteredState();
}

}  // namespace vh::text_editor
