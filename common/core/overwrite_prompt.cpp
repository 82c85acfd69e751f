#include "common/core/overwrite_prompt.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {
std::function<TextControl *()> &appendSource() {
  static std::function<TextControl *()> source;
  return source;
}
TextControl *&savingText() {
  static TextControl *text = nullptr;
  return text;
}
// The text "&Append" would add; nullptr when the save has none.  A window
// saving a text of its own (a buffer, a secondary text window) adds that
// text, whatever the program's source names (its active document).
TextControl *appendText() {
  if (TextControl *saving = savingText()) return saving;
  return appendSource() ? appendSource()() : nullptr;
}
}  // namespace

TextBeingSaved::TextBeingSaved(TextControl *text) : previous_(savingText()) { savingText() = text; }
TextBeingSaved::~TextBeingSaved() { savingText() = previous_; }
TextControl *TextBeingSaved::current() { return savingText(); }

void setOverwriteAppendSource(std::function<TextControl *()> source) { appendSource() = std::move(source); }

QByteArray wholeTextAsRtf(TextControl &document) {
  const int start = document.selStart(), length = document.selLength();
  document.selectAll();
  const QByteArray rtf = document.rtfSelText();
  document.setSelStart(start);
  document.setSelLength(length);
  return rtf;
}

frmAskOverwrite::frmAskOverwrite(const QString &path, QWidget *parent, OverwritePromptForm form)
    : QDialog(parent), path_(path), form_(form) {
  setObjectName(QStringLiteral("frmAskOverwrite"));
  setWindowTitle(QStringLiteral("Ask overwrite"));
  Host::current().DialogResult = 7;
  auto *frame = new QGroupBox(QStringLiteral(" Disk version of text  below. Overwrite it ? "), this);
  auto *grid = new QGridLayout(frame);
  lblFile = objectNamed(new QLabel(frame), "lblFile");
  lblPath = objectNamed(new QLabel(frame), "lblPath");
  lblSize = objectNamed(new QLabel(frame), "lblSize");
  lblArchived = objectNamed(new QLabel(frame), "lblArchived");
  grid->addWidget(new QLabel(QStringLiteral("File")), 0, 0);
  grid->addWidget(lblFile, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Path")), 1, 0);
  grid->addWidget(lblPath, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Size")), 2, 0);
  grid->addWidget(lblSize, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Archived")), 3, 0);
  grid->addWidget(lblArchived, 3, 1);
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  cmdYes = button("cmdYes", QStringLiteral("YES"), QString());
  cmdNo = button("cmdNo", QStringLiteral("NO"), QString());
  cmdCancel = button("cmdCancel", QStringLiteral("CANCEL"), QString());
  cmdAppend = button("cmdAppend", QStringLiteral("Append"), QStringLiteral("Append text"));
  cndPutInClip = button("cndPutInClip", QStringLiteral("Clipboard"), QStringLiteral("To clipboard"));
  cmdScanner = button("cmdScanner", QStringLiteral("Small"), QStringLiteral("Small Explorer"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Explorer"));
  cmdTimer = button("cmdTimer", QStringLiteral("Timer"), QStringLiteral("Timer"));
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre window"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdYes, cmdNo, cmdCancel}) buttons->addWidget(b);
  buttons->addStretch();
  lblAppendText = new QLabel(QStringLiteral("Append text :"));
  buttons->addWidget(lblAppendText);
  for (QPushButton *b : {cmdAppend, cndPutInClip, cmdScanner, cmdExplorer, cmdTimer, cmdCentreOnScreen}) buttons->addWidget(b);
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  TXRuler1 = objectNamed(new TextRuler(this), "TXRuler1");
  TXButtonBar1 = objectNamed(new TextButtonBar(this), "TXButtonBar1");
  TXStatusBar1 = objectNamed(new TextStatusBar(this), "TXStatusBar1");
  TXRuler1->setTextControl(TXTextControl1);
  TXButtonBar1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);

  // The menu in the window's own order; each button runs its item.
  auto *bar = new QMenuBar(this);
  const auto item = [this, bar](const char *name, const QString &caption, auto run) {
    QAction *a = bar->addAction(caption, this, run);
    a->setObjectName(QLatin1String(name));
    return a;
  };
  QAction *centre = item("mnuCentreOnScreen", QStringLiteral("Centre &window"), [this] { CentreOverOwner(); });
  QAction *timer = item("mnuTimer", QStringLiteral("&Timer"), [] { Host::current().showClock(); });
  // The small explorer starts on no folder of its own unless the program
  // names one.
  QAction *scanner = item("mnuScanner", QStringLiteral("&Small Explorer"),
                          [this] { Host::current().runSmallExplorer(form_.explorerFolder); });
  QAction *explorer = item("mnuExplorer", QStringLiteral("E&xplorer"), [this] {
    ExploreFolder(form_.explorerFolder.isEmpty() ? QFileInfo(path_).absolutePath() : form_.explorerFolder, this);
  });
  QAction *clip = item("mnuPutInClip", QStringLiteral("To clip&board"), [this] { PutInClipboard(); });
  item("mnuCancel", QStringLiteral("&Cancel"), [this] { answer(2); });
  item("mnuNo", QStringLiteral("Overwrite: &NO"), [this] { answer(7); });
  item("mnuYes", QStringLiteral("Overwrite: &YES"), [this] { answer(6); });
  QAction *append = item("mnuAppend", QStringLiteral("&Append"), [this] { Append(); });
  if (!form_.append) {
    append->setVisible(false);
    cmdAppend->hide();
    lblAppendText->hide();
  }
  connect(cmdCentreOnScreen, &QPushButton::clicked, centre, &QAction::trigger);
  connect(cmdTimer, &QPushButton::clicked, timer, &QAction::trigger);
  connect(cmdScanner, &QPushButton::clicked, scanner, &QAction::trigger);
  connect(cmdExplorer, &QPushButton::clicked, explorer, &QAction::trigger);
  connect(cndPutInClip, &QPushButton::clicked, clip, &QAction::trigger);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  layout->addWidget(TXTextControl1, 1);
  PDFViewer1 = objectNamed(new QWidget(this), "PDFViewer1");
  (new QVBoxLayout(PDFViewer1))->setContentsMargins(0, 0, 0, 0);
  PDFViewer1->hide();
  layout->addWidget(PDFViewer1, 1);
  layout->addWidget(TXStatusBar1);

  connect(cmdYes, &QPushButton::clicked, this, [this] { answer(6); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { answer(7); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { answer(2); });
  connect(cmdAppend, &QPushButton::clicked, this, &frmAskOverwrite::Append);

  const QFileInfo fi(path);
  lblFile->setText(fi.fileName());
  lblPath->setText(QDir::toNativeSeparators(fi.absolutePath()) + QDir::separator());
  lblSize->setText(fi.isFile() ? formatNumber(double(fi.size()), QStringLiteral("###,###,###")) : QString());
  lblArchived->setText(fi.exists() ? QLocale().toString(fi.lastModified(), QLocale::ShortFormat) : QString());
  Host &h = Host::current();
  TwipsRect saved{h.setting(QStringLiteral("OverwritePrompt.Left"), 0).toInt(), h.setting(QStringLiteral("OverwritePrompt.Top"), 0).toInt(),
                  h.setting(QStringLiteral("OverwritePrompt.Width"), 0).toInt(), h.setting(QStringLiteral("OverwritePrompt.Height"), 0).toInt()};
  // Never smaller than the least size the layout keeps.
  if (saved.width > 0) saved.width = std::max(saved.width, kOverwritePromptLeastWidth);
  if (saved.height > 0) saved.height = std::max(saved.height, kOverwritePromptLeastHeight);
  restoreWindowPlacement(this, saved, h.mainWindow());
  setMinimumSize(twipsToPixels(kOverwritePromptLeastWidth), twipsToPixels(kOverwritePromptLeastHeight));
  ApplyWindowStyle(this);
  LoadDiskVersion();
  connect(TXTextControl1, &TextControl::Change, this, [this] { altered_ = true; });
  TXTextControl1->editor()->installEventFilter(this);
  cmdNo->setFocus();
}

bool frmAskOverwrite::eventFilter(QObject *watched, QEvent *event) {
  if (watched != TXTextControl1->editor() || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  TextControl &tx = *TXTextControl1;
  const int shiftCtrl = shift::Shift | shift::Ctrl;
  bool handled = true;
  if (k.key == vk::Tab && k.shift == 0) {
    tx.setSelText(QStringLiteral("\t"));
  } else if (k.shift == shiftCtrl && k.key == 'B') {
    tx.setFontBold(tx.fontBold() == 1 ? 0 : 1);
  } else if (k.shift == shiftCtrl && k.key == 'I') {
    tx.setFontItalic(tx.fontItalic() == 1 ? 0 : 1);
  } else if (k.shift == shiftCtrl && k.key == 'U') {
    TogUnderline();
  } else if (k.shift == shiftCtrl && k.key == 'X') {
    tx.setFontStrikethru(tx.fontStrikethru() == 1 ? 0 : 1);
  } else if (k.shift == shiftCtrl && k.key == 'L') {
    if (tx.smallCaps() == 1) {
      tx.setSmallCaps(0);
    } else {
      // Capitals are shown from lower-case letters, as small capitals.
      const int start = tx.selStart();
      const QString lower = tx.selText().toLower();
      if (!lower.isEmpty()) {
        tx.setSelText(lower);
        tx.setSelStart(start);
        tx.setSelLength(int(lower.size()));
      }
      tx.setSmallCaps(1);
    }
  } else if (k.shift == shiftCtrl && k.key == vk::Home) {
    tx.setFontBold(0);
    tx.setFontItalic(0);
    tx.setFontUnderline(0);
    tx.setFontStrikethru(0);
    tx.setSmallCaps(0);
    tx.setForeColor(0);
    tx.setTextBkColor(0xFFFFFF);
  } else if (k.shift == shift::Ctrl && k.key == 'A') {
    tx.selectAll();
  } else if (k.shift == shift::Ctrl && (k.key == 'F' || k.key == 'R')) {
    FindReplaceDialog::run(tx, this);
  } else if (k.shift == shift::Ctrl && k.key == '1') {
    FontDialog::run(tx, this);
  } else if (k.shift == shift::Ctrl && k.key == '4') {
    ParagraphDialog::run(tx, this);
  } else if (k.shift == shift::Ctrl && k.key == '7') {
    PageSetupDialog::run(tx, this);
  } else if (k.shift == shift::Ctrl && k.key == vk::F3) {
    tx.setControlChars(!tx.controlChars());
  } else if (k.shift == shift::Ctrl && k.key == vk::F5) {
    BulletsNumberingDialog::run(tx, this);
  } else if (k.shift == shift::Alt && k.key == vk::F3) {
    tx.setViewMode(tx.viewMode() == TextControl::NormalView ? TextControl::PageView : TextControl::NormalView);
  } else {
    handled = false;
  }
  if (!handled) return QDialog::eventFilter(watched, event);
  tx.setFocus();
  return true;
}

bool WritesOverLoadedFile(const QString &target, const QString &loaded) {
  // The same cleaned full path, or one file (device and inode) reached by
  // a link, a hard link or a second mount: canonical paths would add
  // nothing to that.
  return pathsReachOneFile(target, loaded);
}

QString NotReadWholeText(const QString &path, const QString &loss) {
  return QStringLiteral("This text is not saved over its file, which was not read whole :\r\n\r\n") + path +
         (loss.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + loss) +
         QStringLiteral("\r\n\r\nChoose a name to save the text under.");
}

QString OpenInAnotherWindowText(const QString &path) {
  return QStringLiteral("This file is open in another window:\r\n\r\n") + path +
         QStringLiteral("\r\n\r\nSave this text under another name, or close that window first.");
}

QString DocumentWindowHolding(const QString &path, const QWidget *asking) {
  for (const LoadedDocumentInfo &d : Host::current().textsHeldOpen()) {
    if (asking && d.window == asking) continue;
    if (d.path == path || pathsReachOneFile(d.path, path)) return d.path;
  }
  return QString();
}

bool SayIfDocumentWindowHolds(const QString &path, QWidget *parent) {
  const QString holder = DocumentWindowHolding(path, parent);
  if (holder.isEmpty()) return false;
  msgBox(OpenInAnotherWindowText(holder), mb::OkOnly | mb::Exclamation, QString(), parent);
  return true;
}

bool writesBackAsRead(TextControl &control, const QString &path, int format) {
  // A check that cannot be made counts as a file not written back as read.
  return checkWritesBackAsRead(control, path, format).value_or(false);
}

std::optional<bool> checkWritesBackAsRead(TextControl &control, const QString &path, int format, QString *why) {
  QFile disk(path);
  if (!disk.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = disk.readAll();
  if (disk.error() != QFileDevice::NoError) return false;
  QTemporaryDir scratch;
  if (!scratch.isValid()) {
    if (why) *why = scratch.errorString();
    return std::nullopt;
  }
  const QString copy = scratch.filePath(QStringLiteral("round_trip") + QFileInfo(path).fileName());
  // A scratch copy that cannot be written (a full disk, a file-size
  // limit) tells nothing about the file; the control's box would name a
  // file the user never chose as if the save had failed.
  QString said;
  const QMetaObject::Connection quiet = QObject::connect(
      &control, &TextControl::Error, &control, [&said](int, const QString &description) { said = description; });
  const bool saved = control.save(copy, format);
  QObject::disconnect(quiet);
  if (!saved) {
    if (why) *why = said;
    return std::nullopt;
  }
  QFile back(copy);
  return back.open(QIODevice::ReadOnly) && back.readAll() == bytes;
}

void frmAskOverwrite::showAsPdf() {
  // A PDF is shown as pages; there is no text here to append to or copy.
  for (QWidget *w : std::initializer_list<QWidget *>{TXTextControl1, TXRuler1, TXButtonBar1, TXStatusBar1, cmdAppend,
                                                      cndPutInClip, lblAppendText})
    w->hide();
  for (const char *name : {"mnuAppend", "mnuPutInClip"})
    if (QAction *a = findChild<QAction *>(QLatin1String(name))) a->setVisible(false);
  PDFViewer1->show();
  QString why;
  if (!pdf_) pdf_ = newPdfDocument(&why);
  if (pdf_ && !pdfView_) {
    pdfView_ = newPdfView(pdf_.get(), true, PDFViewer1, &why);
    if (pdfView_) PDFViewer1->layout()->addWidget(pdfView_);
  }
  if (!pdfView_) {
    msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(path_) +
               QStringLiteral("\r\n\r\n") + pdfViewerMissingText(why),
           mb::OkOnly | mb::Critical);
    return;
  }
  if (pdf_->load(path_, QString()) != PdfOpened::Ok || pdf_->pageCount() < 1)
    msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(path_), mb::OkOnly | mb::Critical);
}

bool frmAskOverwrite::LoadDiskVersion() {
  int format = TextFormatFromExtension(path_);
  if (form_.htmlAsSource && format == textformat::Html) format = textformat::Plain;
  // XML and style sheets are plain text to the control.
  plain_ = format == textformat::Plain || format == textformat::Xml || format == textformat::Css;
  loaded_ = false;
  bool lossless = false;
  if (format == textformat::Pdf) {
    showAsPdf();
  } else if (fileTextKind(path_) == TextFileKind::Binary) {
    // Shown as text it would be garbage; nothing of it may be written back.
    TXTextControl1->setText(QStringLiteral("This file holds binary data, not text: it is not shown here."));
  } else {
    // The failure is said here; the control must not show a box of its own.
    QString error;
    auto c = connect(TXTextControl1, &TextControl::Error, this, [&error](int, const QString &d) { error = d; });
    loaded_ = TXTextControl1->load(path_, format);
    disconnect(c);
    if (!loaded_ || !error.isEmpty()) {
      loaded_ = false;
      msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(path_) +
                 (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
             mb::OkOnly | mb::Critical);
    }
    // Rich text and plain text may come back whole when written again (the
    // suite's own files do); HTML and the office formats lose what the
    // control does not keep.
    lossless = loaded_ && (format == textformat::Rtf || plain_) && writesBackAsRead(*TXTextControl1, path_, format);
  }
  TXTextControl1->setViewMode(TextControl::NormalView);
  TXTextControl1->setZoomFactor(115);
  TXTextControl1->setDataChanged(false);
  // A version that cannot be written back as it was is shown, not edited.
  TXTextControl1->editor()->setReadOnly(!lossless);
  writable_ = lossless;
  altered_ = false;
  // Appending to a version that was not read whole, or that would not be
  // written back as it was read, would destroy the rest of the file.
  cmdAppend->setEnabled(form_.append && lossless && appendText() != nullptr);
  if (QAction *a = findChild<QAction *>(QStringLiteral("mnuAppend"))) a->setEnabled(cmdAppend->isEnabled());
  return loaded_;
}

bool frmAskOverwrite::SaveDiskVersion() {
  if (!writable_) return false;
  const bool ok = TXTextControl1->save(path_, plain_ ? int(textformat::Plain) : TextFormatFromExtension(path_));
  if (ok) altered_ = false;
  return ok;
}

void frmAskOverwrite::Append() {
  if (!form_.append || !writable_) return;
  TextControl *text = appendText();
  if (!text) return;
  const int a = msgBox(QStringLiteral("Append main level text to beginning of\r\nversion in this window and save to disk ?\r\n\r\n(NO = append to end of text)"),
                       mb::YesNoCancel | mb::Question);
  if (a != mb::Yes && a != mb::No) return;
  TXTextControl1->setSelStart(a == mb::Yes ? 0 : TXTextControl1->textLength());
  TXTextControl1->setRtfSelText(wholeTextAsRtf(*text));
  // A failed save (the text control tells why) keeps the window with the
  // joined text, so nothing is taken for saved that was not.
  if (!SaveDiskVersion()) return;
  answer(7);
}

void frmAskOverwrite::CopyContentsToClipboard() {
  auto *data = new QMimeData;
  if (plain_) {
    data->setText(TXTextControl1->text());
  } else {
    const int start = TXTextControl1->selStart(), length = TXTextControl1->selLength();
    TXTextControl1->selectAll();
    data->setData(QStringLiteral("text/rtf"), TXTextControl1->rtfSelText());
    data->setText(TXTextControl1->text());
    TXTextControl1->setSelStart(start);
    TXTextControl1->setSelLength(length);
  }
  QApplication::clipboard()->setMimeData(data);
}

void frmAskOverwrite::PutInClipboard() {
  CopyContentsToClipboard();
  TellPasteFromClipboard();
  TXTextControl1->setSelLength(0);
  TXTextControl1->setFocus();
}

void frmAskOverwrite::CentreOverOwner() {
  // 95 per cent of the window that asked (the file dialog), centred on it.
  const QWidget *owner = parentWidget() ? parentWidget()->window() : Host::current().mainWindow();
  if (!owner) return;
  if (isMaximized()) showNormal();
  const TwipsRect o = placementOf(owner);
  TwipsRect place;
  place.height = int(std::lround(o.height / 10.0 * 9.5));
  place.width = int(std::lround(o.width / 10.0 * 9.5));
  place.top = o.top + (o.height - place.height) / 2;
  place.left = o.left + (o.width - place.width) / 2;
  applyPlacement(this, place);
}

void frmAskOverwrite::TogUnderline() { TXTextControl1->setFontUnderline(TXTextControl1->fontUnderline() == 1 ? 0 : 1); }

void frmAskOverwrite::answer(int code) {
  Host::current().DialogResult = code;
  close();
}

void frmAskOverwrite::done(int r) {
  if (altered_) {
    const int a = msgBox(QStringLiteral("Text has been altered. Deposit it in Windows clipboard?"), mb::YesNoCancel | mb::Question);
    if (a == mb::Cancel) {
      // The answer that was closing the window is withdrawn: a later close
      // without one must never overwrite the file.
      Host::current().DialogResult = 7;
      return;
    }
    if (a == mb::Yes) CopyContentsToClipboard();
    altered_ = false;
  }
  Host &h = Host::current();
  const TwipsRect place = placementOf(this);
  h.setSetting(QStringLiteral("OverwritePrompt.Top"), place.top);
  h.setSetting(QStringLiteral("OverwritePrompt.Left"), place.left);
  h.setSetting(QStringLiteral("OverwritePrompt.Width"), place.width);
  h.setSetting(QStringLiteral("OverwritePrompt.Height"), place.height);
  QDialog::done(r);
}

// The page view goes before the document it shows.
frmAskOverwrite::~frmAskOverwrite() { delete pdfView_; }

int frmAskOverwrite::ask(const QString &path, QWidget *parent, OverwritePromptForm form) {
  Host::current().setValue(QStringLiteral("OverwriteFilePath"), path);
  // A pipe or a device cannot be saved over, so there is nothing to ask:
  // the chooser stays open for another name.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) {
    msgBox(QStringLiteral("Cannot save to this name: \r\n\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") +
               notAFileReason(info),
           mb::OkOnly | mb::Critical, QString(), parent);
    Host::current().DialogResult = 7;
    return 7;
  }
  // It stands over the window that asks, the file dialog, when one is open.
  QWidget *modal = QApplication::activeModalWidget();
  frmAskOverwrite window(path, modal ? modal : parent, form);
  runModal(window);
  return Host::current().DialogResult;
}

}  // namespace vh
