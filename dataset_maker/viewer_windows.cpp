#include "dataset_maker/viewer_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QLocale>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/text_windows_host.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/system/positional_settings.h"
#include "common/core/overwrite_prompt.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/sound_window/sound_window.h"
#include "common/web_view/page_view.h"
#include "dataset_maker/grower_dialogs.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/grower_window.h"
#include "dataset_maker/item_files.h"

namespace vh::grower {

namespace {

// A text window holds what a person reads and edits; a file above this is
// no such text, and loading it would only fill the memory.
constexpr qint64 kLargestText = 64LL * 1024 * 1024;

// Opens at its place of this run, else at most 4/5 of the main window,
// kept inside the work area.
// A viewer's place is that of its frame, title bar included (pixels; the
// settings keep it in twips): set as the inside, it would open a title
// bar lower at every opening.
void placeViewer(QWidget *w, const QRect &kept, QSize fallback) {
  QWidget *main = Host::current().mainWindow();
  if (kept.isValid()) {
    const QRect twips = pixelsToTwips(kept);
    applyPlacement(w, TwipsRect{twips.x(), twips.y(), twips.width(), twips.height()});
  } else {
    if (main) fallback = fallback.boundedTo(main->size() * 4 / 5).expandedTo(QSize(480, 320));
    w->resize(fallback);
    if (main) CentreFormOnMain(w, 1);
  }
  if (main) FitFormIntoWorkArea(main, w);
}

QRect viewerPlace(const QWidget *w) {
  const TwipsRect place = placementOf(w);
  return twipsToPixels(QRect(place.left, place.top, place.width, place.height));
}

QString twoLines(const QString &a, const QString &b) { return a + QStringLiteral("\r\n\r\n") + b; }

// The dataset the main window holds, when `path` is its file (also through
// a link): a text saved there would put a text where the dataset was, and
// the main window's next save would write over the text in turn.
bool isHeldDataset(const QString &path) {
  const auto *main = qobject_cast<const frmGrower *>(Host::current().mainWindow());
  return main && QFileInfo::exists(main->DatasetPath) && pathsReachOneFile(path, main->DatasetPath);
}

QString heldDatasetRefusal(const QString &path) {
  return twoLines(path, QStringLiteral("This is the dataset being edited; the text is not saved over it. "
                                       "Please choose another name."));
}

// The image window's tool strip icons, made once per style: the style reads
// each from its pictures at every size it has, which was a tenth of
// opening the window on a picture.
QIcon toolStripIcon(QStyle *style, QStyle::StandardPixmap which) {
  static QHash<QString, QIcon> made;
  const QString key = style->name() + QLatin1Char('/') + QString::number(int(which));
  auto at = made.find(key);
  if (at == made.end()) at = made.insert(key, style->standardIcon(which));
  return *at;
}

}  // namespace

bool TextWindowCanWrite(const QString &path) {
  switch (TextFormatFromExtension(path)) {
    case textformat::Plain:
    case textformat::Html:
    case textformat::Rtf:
    case textformat::Xml:
    case textformat::Css:
      return true;
    case textformat::Doc:
    case textformat::Docx:
      return !officeProgram().isEmpty();
    default:
      return false;
  }
}

// --- The text window ---

frm_RTF_ASC::frm_RTF_ASC(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_RTF_ASC"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
  GrowerGlobals &g = globals();
  menuBar = new QMenuBar(this);
  const auto item = [this](const char *caption, QKeySequence keys, std::function<void()> run) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  mnuExit = item("E&xit", QKeySequence(), [this] { close(); });
  mnuSymbols = item("Sy&mbols", QKeySequence(Qt::CTRL | Qt::Key_3), [this] { frmElements::showModal(*ThisTextCtrl, this); });
  // The text control's own table of a font's characters.
  mnuMoreSymbols = item("&More symbols", QKeySequence(), [this] {
    if (const std::optional<frmASCIIBox::Choice> c = frmASCIIBox::choose(this))
      InsertInFont(*ThisTextCtrl, c->symbols, c->font);
  });
  mnuFonts = item("F&onts", QKeySequence(Qt::CTRL | Qt::Key_1), [this] {
    if (const std::optional<QuickFontPick> c = chooseQuickFont(this)) {
      ThisTextCtrl->setFocus();
      ApplyQuickFont(*ThisTextCtrl, *c);
    }
  });
  mnuPage = item("Pa&ge", QKeySequence(Qt::CTRL | Qt::Key_7), [this] { PageSetupDialog::run(*ThisTextCtrl, this); });
  mnuParagraph =
      item("&Paragraph", QKeySequence(Qt::CTRL | Qt::Key_4), [this] { ParagraphDialog::run(*ThisTextCtrl, this); });
  mnuClip = item("&Clip", QKeySequence(), [this] { Clip(); });
  mnuView = item("&View", QKeySequence(), [this] { ViewClipboard(); });
  mnuSave = item("&Save", QKeySequence(), [this] { SaveWithDialog(); });
  mnuFind = item("&Find", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { FindReplaceDialog::run(*ThisTextCtrl, this); });
  for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_F12)}) {
    auto *a = new QAction(this);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, [this] { SaveToViewFile(); });
    addAction(a);
  }
  const auto key = [this](QKeySequence keys, std::function<void()> run) {
    auto *a = new QAction(this);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, run);
    addAction(a);
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FontDialog::run(*ThisTextCtrl, this); });
  key(QKeySequence(Qt::CTRL | Qt::Key_F3), [this] { ToggleControlChars(); });
  key(QKeySequence(Qt::ALT | Qt::Key_F3), [this] { ToggleViewMode(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_R), [this] { FindReplaceDialog::run(*ThisTextCtrl, this); });
  key(QKeySequence(Qt::CTRL | Qt::Key_H), [this] { FindReplaceDialog::run(*ThisTextCtrl, this); });
  // Bold, underline and italic with Ctrl+Shift or Alt; Ctrl+Shift+Home plain.
  for (Qt::KeyboardModifiers mods : {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::AltModifier)}) {
    key(QKeySequence(mods | Qt::Key_B), [this] { ThisTextCtrl->setFontBold(1); });
    key(QKeySequence(mods | Qt::Key_U), [this] { ThisTextCtrl->setFontUnderline(1); });
    key(QKeySequence(mods | Qt::Key_I), [this] { ThisTextCtrl->setFontItalic(1); });
  }
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Home), [this] { ClearSelectionAttributes(); });

  // The tool strip: each button runs the menu entry of the same role.
  picToolbar = new QToolBar(this);
  picToolbar->setObjectName(QStringLiteral("picToolbar"));
  picToolbar->setIconSize(QSize(20, 20));
  const auto button = [this](const char *tip, QStyle::StandardPixmap icon, std::function<void()> run) {
    QAction *a = picToolbar->addAction(style()->standardIcon(icon), QString::fromLatin1(tip));
    a->setToolTip(QString::fromLatin1(tip));
    connect(a, &QAction::triggered, this, run);
  };
  const auto runs = [](QAction *a) { return [a] { a->trigger(); }; };
  button("Exit browser", QStyle::SP_DialogCloseButton, runs(mnuExit));
  button("Centre window on screen", QStyle::SP_TitleBarNormalButton, [this] { CentreFormOnMain(this, 1); });
  button("Symbols", QStyle::SP_DialogHelpButton, runs(mnuSymbols));
  button("More symbols", QStyle::SP_FileDialogListView, runs(mnuMoreSymbols));
  button("Font for selection (Ctrl-0 = alternative method)", QStyle::SP_FileDialogDetailedView, runs(mnuFonts));
  button("Page setup", QStyle::SP_FileIcon, runs(mnuPage));
  button("Format paragraph", QStyle::SP_FileDialogInfoView, runs(mnuParagraph));
  button("Show control characters (Ctrl-F3)", QStyle::SP_MessageBoxQuestion, [this] { ToggleControlChars(); });
  button("Toggle view modes (Alt-F3)", QStyle::SP_BrowserReload, [this] { ToggleViewMode(); });
  button("Selected text to clipboard", QStyle::SP_ArrowUp, runs(mnuClip));
  button("Paste text from clipboard", QStyle::SP_ArrowDown, runs(mnuView));
  button("Save text to disk", QStyle::SP_DialogSaveButton, runs(mnuSave));
  button("Find string in text", QStyle::SP_FileDialogContentsView, runs(mnuFind));

  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  lblLeftMargin->setAutoFillBackground(true);
  QPalette p = lblLeftMargin->palette();
  p.setColor(QPalette::Window, Qt::white);
  lblLeftMargin->setPalette(p);
  ThisTextCtrl = objectNamed(new TextControl(this), "ThisTextCtrl");
  // The status strip: the current folder, the keys' panels, time and date.
  staStatusBar1 = objectNamed(new QWidget(this), "staStatusBar1");
  auto *sl = new QHBoxLayout(staStatusBar1);
  sl->setContentsMargins(0, 0, 0, 0);
  sl->setSpacing(2);
  const auto panel = [this, sl](const char *name, const QString &text, int stretch) {
    auto *l = objectNamed(new QLabel(text, staStatusBar1), name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("padding: 0 4px"));
    sl->addWidget(l, stretch);
    return l;
  };
  staDrive = panel("staDrive", QDir::currentPath(), 1);
  staDrive->setToolTip(QStringLiteral("Current directory"));
  staDrive->setMinimumWidth(40);
  staPanels.clear();
  staPanels << panel("CAPS", QStringLiteral("CAPS"), 0) << panel("NUM", QStringLiteral("NUM"), 0)
            << panel("INS", QStringLiteral("INS"), 0) << panel("time", QString(), 0) << panel("date", QString(), 0);
  auto *clock = new QTimer(this);
  const auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    staPanels[3]->setText(QLocale().toString(now.time(), QStringLiteral("hh:mm")));
    staPanels[4]->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
  };
  connect(clock, &QTimer::timeout, this, tick);
  tick();
  clock->start(10000);

  Frame1 = objectNamed(new QFrame(this), "Frame1");
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setAutoFillBackground(true);
  auto *fl = new QVBoxLayout(Frame1);
  fl->addWidget(new QLabel(QStringLiteral("Current contents of Windows clipboard"), Frame1));
  rtfClipboard = objectNamed(new QTextEdit(Frame1), "rtfClipboard");
  fl->addWidget(rtfClipboard, 1);
  fl->addWidget(new QLabel(QStringLiteral("Separator before appended text"), Frame1));
  txtSeparator = objectNamed(new QLineEdit(QString(64, QLatin1Char('-')), Frame1), "txtSeparator");
  fl->addWidget(txtSeparator);
  auto *fb = new QHBoxLayout;
  cmdAppend = objectNamed(new QPushButton(QStringLiteral("&Append to text"), Frame1), "cmdAppend");
  cmdCancelAppend = objectNamed(new QPushButton(QStringLiteral("&Cancel"), Frame1), "cmdCancelAppend");
  fb->addWidget(cmdAppend);
  fb->addWidget(cmdCancelAppend);
  fl->addLayout(fb);
  connect(cmdAppend, &QPushButton::clicked, this, &frm_RTF_ASC::AppendToText);
  connect(cmdCancelAppend, &QPushButton::clicked, Frame1, &QWidget::hide);
  Frame1->hide();

  // The text box takes Ctrl+Shift+Home itself (selecting to the start of
  // the text), so the window's key would never run while the text has the
  // focus.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination pressed) {
    if (pressed != QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Home)) return false;
    if (focus != ThisTextCtrl && !ThisTextCtrl->isAncestorOf(focus)) return false;
    ClearSelectionAttributes();
    return true;
  });

  placeViewer(this, g.TextWindowGeometry, QSize(900, 640));
  ThisTextCtrl->setViewMode(g.TextViewMode == 2 ? 2 : 0);
  if (g.TextWindowMode != 9) {
    setWindowTitle(QStringLiteral("File: ") + g.ViewFileName);
    loadFile();
  } else {
    setWindowTitle(QStringLiteral("Text"));
  }
  placeMargin();
}

frm_RTF_ASC::~frm_RTF_ASC() = default;

void frm_RTF_ASC::showModal(QWidget *parent) {
  frm_RTF_ASC w(parent);
  runModal(w);
}

bool frm_RTF_ASC::loadFile() {
  const QString path = globals().ViewFileName;
  const QFileInfo info(path);
  if (!path.isEmpty() && !info.exists()) {
    // Nothing there to lose: the window stays empty and a save makes the
    // file (a program list that has never been written, say).
    ShowGrowerCannotLocate(path, this);
    return false;
  }
  if (path.isEmpty() || !info.isFile()) {
    loadFailed_ = true;
    failedFile_ = path;
    // A folder, a pipe or a device is there: it is named for what it is.
    if (path.isEmpty())
      ShowGrowerCannotLocate(path, this);
    else
      ShowCannotLoadFile(path, info.isDir() ? QStringLiteral("It is a folder, not a file.") : notAFileReason());
    return false;
  }
  const int format = TextFormatFromExtension(path);
  QString refusal;
  if (info.size() > kLargestText)
    refusal = QStringLiteral("It is too large for the text window (%1 bytes).")
                  .arg(formatNumber(double(info.size()), QStringLiteral("###,###,###,###")));
  else if ((format == textformat::Plain || format == textformat::Rtf) && fileTextKind(path) == TextFileKind::Binary)
    refusal = QStringLiteral("It holds binary data, not text.");
  if (!refusal.isEmpty()) {
    loadFailed_ = true;
    failedFile_ = path;
    ShowCannotLoadFile(path, refusal);
    return false;
  }
  // A file read only in part is told as BadContent after a load that
  // succeeds; writing it back would lose the rest, so it counts as not
  // loaded.  The control's own message is shown here instead.
  bool partial = false;
  const QMetaObject::Connection told =
      connect(ThisTextCtrl, &TextControl::Error, this, [this, &partial](int number, const QString &description) {
        if (number == textioerror::BadContent) partial = true;
        msgBox(description, mb::Exclamation, QString(), this);
      });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool loaded = ThisTextCtrl->load(path, format);
  QApplication::restoreOverrideCursor();
  disconnect(told);
  // Shown, but not the file as it is on disk (lines ended in more than one
  // way, pictures or objects the text does not keep, a conversion): a save
  // over it would lose what the loss names.
  if (loaded) readLoss_ = LoadedFileLoss(*ThisTextCtrl, path, format, partial, true);
  const bool ok = loaded && readLoss_.isEmpty();
  if (!ok) {
    loadFailed_ = true;
    failedFile_ = path;
  }
  ThisTextCtrl->setDataChanged(false);
  return ok;
}

void frm_RTF_ASC::placeMargin() {
  const int menuH = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), menuH);
  picToolbar->setGeometry(0, menuH, width(), picToolbar->sizeHint().height());
  const int top = menuH + picToolbar->height();
  const int statusH = staStatusBar1->sizeHint().height() + 4;
  const int margin = ThisTextCtrl->viewMode() == 2 ? 0 : twipsToPixels(800);
  lblLeftMargin->setVisible(margin > 0);
  lblLeftMargin->setGeometry(0, top, margin, qMax(10, height() - top - statusH));
  const int left = margin;
  ThisTextCtrl->setGeometry(left, top, qMax(50, width() - left - twipsToPixels(120)),
                            qMax(50, height() - top - statusH - twipsToPixels(80)));
  staStatusBar1->setGeometry(4, height() - statusH, width() - 8, statusH);
  const QSize fs(qMin(width() - 40, 620), qMin(height() - top - statusH - 20, 400));
  Frame1->setGeometry((width() - fs.width()) / 2, qMax(top, (height() - fs.height()) / 2 - twipsToPixels(360)),
                      fs.width(), fs.height());
}

void frm_RTF_ASC::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  placeMargin();
}

void frm_RTF_ASC::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  GrowerGlobals &g = globals();
  if (g.TextWindowMode == 9 && firstActivation_) {
    ThisTextCtrl->setText(g.TextWindowText);
    ThisTextCtrl->setSelStart(0);
    g.ViewFileName.clear();
  }
  if (firstActivation_) ThisTextCtrl->setDataChanged(false);
  firstActivation_ = false;
  ThisTextCtrl->setFocus();
}

void frm_RTF_ASC::keyPressEvent(QKeyEvent *event) {
  // Esc is no way to leave a text that may hold changes: E&xit asks.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frm_RTF_ASC::saveTo(const QString &path) {
  staDrive->setText(QStringLiteral("Saving this file to disk :  ") + path);
  const bool ok = ThisTextCtrl->save(path, TextFormatFromExtension(path));
  QTimer::singleShot(500, staDrive, [this] { staDrive->setText(QDir::currentPath()); });
  if (ok) ThisTextCtrl->setDataChanged(false);
  return ok;
}

bool frm_RTF_ASC::SaveWithDialog() {
  GrowerGlobals &g = globals();
  for (;;) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    r.title = QStringLiteral("Save file to disk");
    r.fileName = g.ViewFileName;
    r.initialFolder = g.ViewFileName.isEmpty() ? QDir::currentPath() : QFileInfo(g.ViewFileName).absolutePath();
    r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
    const std::optional<QString> chosen = RunFileDialog(r);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = QFileInfo(*chosen).absoluteFilePath();
    // Also under another name that leads to it (a link).
    if (loadFailed_ && WritesOverLoadedFile(path, failedFile_)) {
      const QString refusal = QStringLiteral("This file could not be read whole and is not written over. "
                                             "Please choose another name.");
      msgBox(twoLines(path, readLoss_.isEmpty() ? refusal : twoLines(refusal, readLoss_)),
             mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    if (isHeldDataset(path)) {
      msgBox(heldDatasetRefusal(path), mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    if (!TextWindowCanWrite(path)) {
      msgBox(twoLines(path, QStringLiteral("The text window cannot write a file of this type. "
                                           "Please choose a name ending in .rtf, .txt or .htm.")),
             mb::OkOnly | mb::Exclamation, QString(), this);
      continue;
    }
    if (!saveTo(path)) return false;
    g.ViewFileName = path;
    loadFailed_ = false;
    readLoss_.clear();
    setWindowTitle(QStringLiteral("File: ") + path);
    return true;
  }
}

bool frm_RTF_ASC::SaveToViewFile() {
  const QString path = globals().ViewFileName;
  // A file shown but not held whole: the user learns why a name is asked.
  if (loadFailed_ && !readLoss_.isEmpty() && !path.isEmpty() && WritesOverLoadedFile(path, failedFile_))
    SayNotSavedOverLoadedFile(path, readLoss_, this);
  if (path.isEmpty() || loadFailed_ || !TextWindowCanWrite(path)) return SaveWithDialog();
  if (isHeldDataset(path)) {
    msgBox(heldDatasetRefusal(path), mb::OkOnly | mb::Exclamation, QString(), this);
    return SaveWithDialog();
  }
  return saveTo(path);
}

bool frm_RTF_ASC::richClipboardFile() const {
  return globals().ViewFileName.endsWith(QLatin1String("RTF"), Qt::CaseInsensitive);
}

void frm_RTF_ASC::ViewClipboard() {
  const QMimeData *m = QApplication::clipboard()->mimeData();
  if (richClipboardFile() && m && m->hasFormat(QStringLiteral("text/rtf"))) {
    TextControl reader;
    reader.setRtfSelText(m->data(QStringLiteral("text/rtf")));
    rtfClipboard->setDocument(reader.document()->clone(rtfClipboard));
  } else {
    rtfClipboard->setPlainText(QApplication::clipboard()->text());
  }
  Frame1->show();
  Frame1->raise();
}

void frm_RTF_ASC::AppendToText() {
  TextControl &t = *ThisTextCtrl;
  // The appended text goes after the text's last character, before a line
  // end that closes the text; the last character itself is not the place,
  // as the text here holds no closing paragraph mark after it.
  if (t.textLength() >= 2)
    t.setSelStart(t.text().endsWith(QLatin1String("\r\n")) ? t.textLength() - 2 : t.textLength());
  const QString sep = txtSeparator->text();
  const QString block =
      sep.isEmpty() ? QStringLiteral("\r\n\r\n") : QStringLiteral("\r\n\r\n") + sep + QStringLiteral("\r\n\r\n");
  const int at = t.selStart();
  t.setSelText(block);
  t.setSelStart(at + int(block.size()));
  const QString name = globals().ViewFileName;
  if (name.contains(QLatin1String(".RTF"), Qt::CaseInsensitive) || name.contains(QLatin1String(".DOC"), Qt::CaseInsensitive)) {
    TextControl source;
    source.document()->setHtml(rtfClipboard->toHtml());
    t.setRtfSelText(source.rtfSelText());
  } else {
    t.setSelText(rtfClipboard->toPlainText());
  }
  Frame1->hide();
}

void frm_RTF_ASC::Clip() {
  TextControl &t = *ThisTextCtrl;
  auto *m = new QMimeData;
  if (richClipboardFile()) {
    const QByteArray rtf = t.selLength() > 0 ? t.rtfSelText() : QByteArray();
    TextControl reader;
    reader.setRtfSelText(rtf);
    rtfClipboard->setDocument(reader.document()->clone(rtfClipboard));
    m->setData(QStringLiteral("text/rtf"), rtf);
    m->setText(t.selText());
  } else {
    rtfClipboard->setPlainText(t.selText());
    m->setText(t.selText());
  }
  QApplication::clipboard()->setMimeData(m);
  Frame1->show();
  Frame1->raise();
}

void frm_RTF_ASC::ClearSelectionAttributes() { text_editor::ClearSelectionAttributes(*ThisTextCtrl); }

void frm_RTF_ASC::ToggleControlChars() { ThisTextCtrl->setControlChars(!ThisTextCtrl->controlChars()); }

void frm_RTF_ASC::ToggleViewMode() {
  ThisTextCtrl->setViewMode(ThisTextCtrl->viewMode() == 2 ? 0 : 2);
  placeMargin();
}

void frm_RTF_ASC::done(int result) {
  GrowerGlobals &g = globals();
  if (ThisTextCtrl->dataChanged()) {
    const int a = msgBox(g.ViewFileName + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                         mb::YesNoCancel | mb::Question, QString(), this);
    if (a == mb::Cancel) return;
    if (a == mb::Yes) {
      SaveWithDialog();
      if (ThisTextCtrl->dataChanged()) return;
    }
  }
  g.TextViewMode = ThisTextCtrl->viewMode();
  g.TextWindowMode = 0;
  g.TextWindowText.clear();
  g.TextWindowGeometry = viewerPlace(this);
  QDialog::done(result);
}

// --- The image window ---

frmViewImage::frmViewImage(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmViewImage"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
  menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  const auto item = [this](QMenu *menu, const char *caption, QKeySequence keys, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  mnuInfo = item(file, "&Info", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowImageInfo(); });
  mnuToClipboard = item(file, "To &clipboard", QKeySequence(Qt::Key_F4), [this] { CopyImageToClipboard(); });
  mnuExit = item(file, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  mnuToggleStretch = item(view, "&Toggle stretch", QKeySequence(Qt::Key_F12), [this] { FitImageToWindow(); });
  mnuActualSize = item(view, "&Actual size of image", QKeySequence(Qt::Key_F6), [this] { ActualSize(); });
  mnuZoomIn = item(view, "&Zoom in", QKeySequence(Qt::Key_F7), [this] { ZoomIn(); });
  mnuZoomOut = item(view, "Zoo&m out", QKeySequence(Qt::CTRL | Qt::Key_F7), [this] { ZoomOut(); });
  // Fitting to the width or the height has only its tool-strip button.
  mnuFitWidth = new QAction(QStringLiteral("Fit image to width of window"), this);
  connect(mnuFitWidth, &QAction::triggered, this, [this] { ImageKit1->setMode(ImageView::FitWidth); });
  mnuFitHeight = new QAction(QStringLiteral("Fit image to height of window"), this);
  connect(mnuFitHeight, &QAction::triggered, this, [this] { ImageKit1->setMode(ImageView::FitHeight); });
  ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, this), "ZoomSlider");
  ZoomSlider->setRange(1, 512);
  ZoomSlider->setValue(256);
  ZoomSlider->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ZoomSlider, &QSlider::valueChanged, this, &frmViewImage::SliderMoved);
  connect(ZoomSlider, &QWidget::customContextMenuRequested, this, [this] { ResetZoom(); });
  ImageKit1 = objectNamed(new ImageView(this), "ImageKit1");
  ImageKit1->setBorderShown(true);
  auto *bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("picToolbar"));
  bar->setIconSize(QSize(20, 20));
  const struct {
    const char *tip;
    QStyle::StandardPixmap icon;
    QAction *runs;
  } buttons[] = {{"Exit image viewer", QStyle::SP_DialogCloseButton, mnuExit},
                 {"Copy image to Windows clipboard", QStyle::SP_DialogSaveButton, mnuToClipboard},
                 {"Info on image file", QStyle::SP_MessageBoxInformation, mnuInfo},
                 {"Toggle stretch and normal view of image", QStyle::SP_TitleBarMaxButton, mnuToggleStretch},
                 {"Actual size of image", QStyle::SP_TitleBarNormalButton, mnuActualSize},
                 {"Fit image to width of window", QStyle::SP_ArrowRight, mnuFitWidth},
                 {"Fit image to height of window", QStyle::SP_ArrowDown, mnuFitHeight},
                 {"Zoom out", QStyle::SP_ArrowBack, mnuZoomOut},
                 {"Zoom in", QStyle::SP_ArrowForward, mnuZoomIn}};
  for (const auto &b : buttons) {
    QAction *a = bar->addAction(toolStripIcon(style(), b.icon), QString::fromLatin1(b.tip));
    a->setToolTip(QString::fromLatin1(b.tip));
    connect(a, &QAction::triggered, b.runs, &QAction::trigger);
  }
  bar->addWidget(ZoomSlider);
  auto *l = new QVBoxLayout(this);
  l->setMenuBar(menuBar);
  l->addWidget(bar);
  l->addWidget(ImageKit1, 1);
  placeViewer(this, globals().ImageWindowGeometry, QSize(900, 680));
  LoadImageFile();
}

void frmViewImage::showModal(QWidget *parent) {
  frmViewImage w(parent);
  runModal(w);
}

void frmViewImage::LoadImageFile() {
  const QString path = globals().ViewFileName;
  ImageKit1->setMode(ImageView::Normal);
  const bool ok = ImageKit1->load(path);
  ResetZoom();
  // The picture's place among the files of its folder, in name order.
  const QFileInfo info(path);
  const QStringList files = info.absoluteDir().entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  const int at = int(files.indexOf(info.fileName()));
  setWindowTitle(QStringLiteral("File:   ") + path + QStringLiteral("  [ ") + QString::number(at < 0 ? 0 : at + 1) +
                 QStringLiteral(" of ") + QString::number(files.size()) + QStringLiteral(" ]"));
  if (!ok) {
    // A pipe or a device under the picture's name is there: it is named
    // for what it is, as the text window names it.
    if (!info.exists())
      ShowGrowerCannotLocate(path, this);
    else
      ShowCannotLoadFile(path, info.isFile() ? ImageKit1->lastError() : notAFileReason(info));
  }
  ImageKit1->setFocus();
}

void frmViewImage::ResetZoom() {
  {
    const QSignalBlocker block(ZoomSlider);
    ZoomSlider->setValue(256);
  }
  lastSlider_ = 256;
  ZoomSlider->setToolTip(QStringLiteral("Left: Zoom out; Right: Zoom in; Right mouse click: Reset."));
  ImageKit1->setZoom(1.0, 1.0);
  ImageKit1->setMode(ImageView::Normal);
}

void frmViewImage::ZoomIn() {
  // Each step enlarges the whole picture; past the bound it would only
  // cost memory and time for a view no one can use.
  if (ImageKit1->zoomX() + kZoomStep > kLargestZoom + 1e-9 || ImageKit1->zoomY() + kZoomStep > kLargestZoom + 1e-9)
    return;
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setZoom(ImageKit1->zoomX() + kZoomStep, ImageKit1->zoomY() + kZoomStep);
}

void frmViewImage::ZoomOut() {
  if (ImageKit1->zoomX() - kZoomStep < kSmallestZoom || ImageKit1->zoomY() - kZoomStep < kSmallestZoom) return;
  ImageKit1->setMode(ImageView::Zoomed);
  ImageKit1->setZoom(ImageKit1->zoomX() - kZoomStep, ImageKit1->zoomY() - kZoomStep);
}

void frmViewImage::SliderMoved(int value) {
  if (value >= 1 && value <= 511) {
    if (value > lastSlider_) ZoomIn();
    else if (value < lastSlider_) ZoomOut();
  }
  lastSlider_ = value;
}

void frmViewImage::FitImageToWindow() {
  stretched_ = !stretched_;
  if (stretched_) {
    ImageKit1->setMode(ImageKit1->width() < ImageKit1->height() ? ImageView::FitWidth : ImageView::FitHeight);
  } else {
    ImageKit1->setMode(ImageView::Zoomed);
    ResetZoom();
  }
}

void frmViewImage::ActualSize() {
  ImageKit1->setMode(ImageView::Zoomed);
  ResetZoom();
}

void frmViewImage::CopyImageToClipboard() {
  if (!ImageKit1->hasImage()) return;
  QApplication::clipboard()->setImage(ImageKit1->picture());
  msgBox(QStringLiteral("Image placed in Windows Clipboard"), mb::OkOnly | mb::Information, QString(), this);
}

void frmViewImage::ShowImageInfo() {
  const QFileInfo info(globals().ViewFileName);
  const QDateTime now = QDateTime::currentDateTime();
  const QString text =
      QStringLiteral("File:  ") + info.fileName() + QStringLiteral("\r\n\r\nDate & time:  ") +
      info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("\r\nFile size:   ") +
      formatNumber(double(info.size()), QStringLiteral("###,###,###")) + QStringLiteral(" bytes\r\n\r\nFolder:  ") +
      info.absolutePath() + QStringLiteral("\r\n\r\nDate:  ") + formatDateTime(now, QStringLiteral("ddd, mmm d yyyy")) +
      QStringLiteral("\r\nTime:  ") + now.toString(QStringLiteral("hh:mm:ss"));
  msgBox(text, mb::OkOnly | mb::Information, QString(), this);
}

void frmViewImage::done(int result) {
  globals().ImageWindowGeometry = viewerPlace(this);
  QDialog::done(result);
}

// --- The font dialog ---

namespace {
QuickFontForm quickFontForm() {
  static QuickFontMemory memory;
  QuickFontForm f;
  f.caption = QStringLiteral("Set font name and size");
  f.memory = &memory;
  f.names = {"-----",    "Arial",  "XPhon_Arial", "Cambria",  "Courier",         "Courier New", "Fixedsys",
             "Garamond", "Segoe UI", "Symbol",    "Tahoma",   "Terminal",        "Times New Roman", "XPhon_Times"};
  f.sizes = {"0", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "32"};
  f.attributes = {"--------", "Normal", "Boldface", "Italic", "Underline", "Uppercase", "Lowercase", "Strikthru"};
  f.onlyThis = QStringLiteral("&Only this attribute");
  f.placement = QuickFontForm::Placement::OverMainWindow;
  return f;
}
}  // namespace

std::optional<QuickFontPick> chooseQuickFont(QWidget *parent) {
  const QuickFontFormResult r = frmQuickNameSize::showForm(quickFontForm(), parent);
  if (!r.applied) return std::nullopt;
  return QuickFontPick{r.fontName, r.size, r.attribute, r.onlyThis};
}

void ApplyQuickFont(TextControl &t, const QuickFontPick &c) {
  if (!c.name.isEmpty()) t.setFontName(c.name);
  if (c.size > 0) t.setFontSize(c.size);
  const auto plain = [&t] {
    t.setForeColor(0);
    t.setFontStrikethru(0);
    t.setFontItalic(0);
    t.setFontUnderline(0);
    t.setFontBold(0);
    t.setBaseLine(0);
  };
  if (c.onlyAttribute && c.style > 1) plain();
  switch (c.style) {
    case 1:
      if (t.selLength() > 0) plain();
      break;
    case 2: t.setFontBold(1); break;
    case 3: t.setFontItalic(1); break;
    case 4: t.setFontUnderline(1); break;
    case 5: t.setSelText(t.selText().toUpper()); break;
    case 6: t.setSelText(t.selText().toLower()); break;
    case 7: t.setFontStrikethru(1); break;
    default: break;
  }
}

// --- The shapes-and-symbols dialog ---

namespace {
struct ElementsMemory {
  int symbol = 0, symbolSize = 4, shape = 0, shapeSize = 4;
};
ElementsMemory &elementsMemory() {
  static ElementsMemory m;
  return m;
}
}  // namespace

frmElements::frmElements(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmElements"));
  setWindowTitle(QStringLiteral("Symbols and shapes"));
  const QStringList sizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "36"};
  const auto list = [this](const char *name, const QStringList &entries, const QFont &font) {
    auto *l = objectNamed(new QListWidget(this), name);
    l->setFont(font);
    l->addItems(entries);
    l->setMinimumSize(150, 220);
    return l;
  };
  QStringList symbols, shapes;
  for (const char32_t c : {U'\u00A7', U'\u00B6', U'\u2020', U'\u2021', U'\u2022', U'\u00B0', U'\u00B1', U'\u00D7',
                           U'\u00F7', U'\u2248', U'\u2260', U'\u2264', U'\u2265', U'\u221E', U'\u221A', U'\u2211',
                           U'\u03B1', U'\u03B2', U'\u03B3', U'\u03B4', U'\u03C0', U'\u03A9', U'\u00A9', U'\u00AE',
                           U'\u2122', U'\u20AC', U'\u00A3', U'\u00BD', U'\u2026', U'\u2192', U'\u2190', U'\u2191',
                           U'\u2193', U'\u2194'})
    symbols << QString::fromUcs4(&c, 1);
  for (const char32_t c : {U'\u25A0', U'\u25A1', U'\u25CF', U'\u25CB', U'\u25C6', U'\u25C7', U'\u25B2', U'\u25B3',
                           U'\u25BC', U'\u25BD', U'\u25BA', U'\u25C4', U'\u2605', U'\u2606', U'\u2713', U'\u2717',
                           U'\u2610', U'\u2611', U'\u2660', U'\u2663', U'\u2665', U'\u2666', U'\u263A', U'\u261B'})
    shapes << QString::fromUcs4(&c, 1);
  lstSymbols = list("lstSymbols", symbols, QFont(QStringLiteral("Cambria"), 15));
  lstSymbolSize = list("lstSymbolSize", sizes, font());
  lstShapes = list("lstShapes", shapes, QFont(QStringLiteral("Wingdings"), 15));
  lstShapeSize = list("lstShapeSize", sizes, font());
  cmdInsertSymbol = objectNamed(new QPushButton(QStringLiteral("Insert Sy&mbol"), this), "cmdInsertSymbol");
  cmdInsertShape = objectNamed(new QPushButton(QStringLiteral("Insert S&hape"), this), "cmdInsertShape");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  connect(cmdInsertSymbol, &QPushButton::clicked, this, &frmElements::InsertSymbol);
  connect(cmdInsertShape, &QPushButton::clicked, this, &frmElements::InsertShape);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstSymbols, &QListWidget::itemActivated, this, &frmElements::InsertSymbol);
  connect(lstShapes, &QListWidget::itemActivated, this, &frmElements::InsertShape);
  auto *l = new QVBoxLayout(this);
  auto *lists = new QHBoxLayout;
  for (QListWidget *w : {lstSymbols, lstSymbolSize, lstShapes, lstShapeSize}) lists->addWidget(w);
  l->addLayout(lists, 1);
  auto *b = new QHBoxLayout;
  b->addStretch();
  for (QPushButton *p : {cmdInsertSymbol, cmdInsertShape, cmdCancel}) b->addWidget(p);
  l->addLayout(b);
  const ElementsMemory &m = elementsMemory();
  lstSymbols->setCurrentRow(m.symbol);
  lstSymbolSize->setCurrentRow(m.symbolSize);
  lstShapes->setCurrentRow(m.shape);
  lstShapeSize->setCurrentRow(m.shapeSize);
  if (QWidget *main = Host::current().mainWindow()) {
    adjustSize();
    move(main->x() + (main->width() - width()) / 2, main->y() + (main->height() - height()) / 2);
  }
}

void frmElements::showModal(TextControl &target, QWidget *parent) {
  frmElements w(target, parent);
  runModal(w);
}

void frmElements::insert(QListWidget *list, QListWidget *sizes, const QString &fontName) {
  const QListWidgetItem *chosen = list->currentItem();
  if (!chosen) return;
  if (sizes->currentItem()) target_.setFontSize(sizes->currentItem()->text().toInt());
  // The shapes are Unicode characters: they keep the text's font, which
  // the system completes with a font that has them.
  if (!fontName.isEmpty()) target_.setFontName(fontName);
  target_.setSelText(chosen->text());
  ElementsMemory &m = elementsMemory();
  m = {qMax(0, lstSymbols->currentRow()), qMax(0, lstSymbolSize->currentRow()), qMax(0, lstShapes->currentRow()),
       qMax(0, lstShapeSize->currentRow())};
  accept();
}

void frmElements::InsertSymbol() { insert(lstSymbols, lstSymbolSize, QStringLiteral("Cambria")); }

void frmElements::InsertShape() { insert(lstShapes, lstShapeSize, QString()); }

// --- The browser window ---

frmBrowser::frmBrowser(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBrowser"));
  setWindowTitle(QStringLiteral("Internet browser"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
  setMinimumSize(twipsToPixels(8400), twipsToPixels(6000));
  menuBar = new QMenuBar(this);
  const auto item = [this](const char *caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  WebBrowser1 = objectNamed(new PageView(this), "WebBrowser1");
  txtAddress = objectNamed(new QLineEdit(this), "txtAddress");
  mnuExit = item("E&xit", [this] { close(); });
  mnuHome = item("&Home", [this] { Home(); });
  mnuBack = item("&Back", [this] { WebBrowser1->back(); });
  mnuForward = item("&Forward", [this] { WebBrowser1->forward(); });
  mnuRefresh = item("&Refresh", [this] { WebBrowser1->reload(); });
  mnuStop = item("&Stop", [this] { WebBrowser1->stop(); });
  mnuLoad = item("&Load", [this] { LoadAddress(); });
  auto *bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("Toolbar1"));
  const struct {
    const char *tip;
    QStyle::StandardPixmap icon;
    QAction *runs;
  } buttons[] = {{"Exit browser", QStyle::SP_DialogCloseButton, mnuExit},
                 {"Back to outset address", QStyle::SP_DirHomeIcon, mnuHome},
                 {"Move back a page", QStyle::SP_ArrowBack, mnuBack},
                 {"Move forward a page", QStyle::SP_ArrowForward, mnuForward},
                 {"Refresh current page", QStyle::SP_BrowserReload, mnuRefresh},
                 {"Stop loading current page", QStyle::SP_BrowserStop, mnuStop},
                 {"Load page/file at address on right", QStyle::SP_MediaPlay, mnuLoad}};
  for (const auto &b : buttons) {
    QAction *a = bar->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.tip));
    a->setToolTip(QString::fromLatin1(b.tip));
    connect(a, &QAction::triggered, b.runs, &QAction::trigger);
  }
  bar->addWidget(txtAddress);
  connect(txtAddress, &QLineEdit::returnPressed, this, &frmBrowser::LoadAddress);
  StatusBar1 = objectNamed(new QLabel(this), "StatusBar1");
  connect(WebBrowser1, &QWebEngineView::loadStarted, this, [this] { StatusBar1->setText(QStringLiteral(" Loading page ...")); });
  connect(WebBrowser1, &QWebEngineView::loadFinished, this, [this] { StatusBar1->setText(QStringLiteral(" Done.")); });
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  l->setMenuBar(menuBar);
  l->addWidget(bar);
  l->addWidget(WebBrowser1, 1);
  l->addWidget(StatusBar1);
  placeViewer(this, globals().BrowserGeometry, QSize(1000, 700));
  Home();
}

void frmBrowser::showModal(QWidget *parent) {
  frmBrowser w(parent);
  runModal(w);
}

void frmBrowser::LoadAddress() {
  const QString address = txtAddress->text().trimmed();
  if (address.isEmpty()) return;
  // A path is a file of this computer; anything else an address.
  const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl::fromUserInput(address);
  WebBrowser1->setUrl(url);
  WebBrowser1->show();
}

void frmBrowser::Home() {
  txtAddress->setText(globals().BrowserAddress);
  LoadAddress();
}

void frmBrowser::done(int result) {
  if (isMinimized()) showMaximized();
  globals().BrowserGeometry = viewerPlace(this);
  QDialog::done(result);
}

// --- Showing a file by its ending ---

void ShowFileByEnding(const QString &path, QWidget *parent) {
  GrowerGlobals &g = globals();
  switch (ViewerForFile(path)) {
    case ItemViewer::Browser:
      g.BrowserAddress = path;
      frmBrowser::showModal(parent);
      break;
    case ItemViewer::Image:
      g.ViewFileName = path;
      frmViewImage::showModal(parent);
      break;
    case ItemViewer::Sound:
      g.SoundFileName = path;
      ShowSoundWindow(path, true);
      break;
    case ItemViewer::Text:
      g.ViewFileName = path;
      g.TextWindowMode = 0;
      frm_RTF_ASC::showModal(parent);
      break;
  }
}

GrowerHost::GrowerHost() { installSharedTextWindows(*this); }

void GrowerHost::showTextWindow() {
  GrowerGlobals &g = globals();
  g.ViewFileName = value(QStringLiteral("TextWindowFile")).toString();
  g.TextWindowMode = 0;
  frm_RTF_ASC::showModal(mainWindow());
}

}  // namespace vh::grower
