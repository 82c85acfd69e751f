#include "common/text_windows/text_viewer_window.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/markup_convert.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::text_viewer {

namespace {
const QString kViewerPlace = QStringLiteral("ShowTextPlace");
constexpr int kViewerMinWidthTwips = 3200, kViewerMinHeightTwips = 3000;

QVariant viewerKept(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QLatin1String(name), fallback);
}

struct ViewerDocuments {
  std::function<TextControl *()> active, scratch;
  std::function<void()> renumberNotes;
};
ViewerDocuments &viewerDocuments() {
  static ViewerDocuments documents;
  return documents;
}

TextControl *activeDocument() {
  if (auto *t = qobject_cast<TextControl *>(Host::current().value(QStringLiteral("ActiveDocumentText")).value<QObject *>()))
    return t;
  return viewerDocuments().active ? viewerDocuments().active() : nullptr;
}

TextControl *scratchText() {
  if (auto *t = qobject_cast<TextControl *>(Host::current().value(QStringLiteral("ScratchText")).value<QObject *>()))
    return t;
  return viewerDocuments().scratch ? viewerDocuments().scratch() : nullptr;
}

// One showing on the content the values hold; a code left by an earlier
// window would otherwise choose the content.
void showOn(int code, const char *name, const QVariant &content, QWidget *parent) {
  Host &host = Host::current();
  const QStringList names = {QStringLiteral("ShowTextPlain"), QStringLiteral("ShowTextRich"),
                             QStringLiteral("InlineCommentRtf")};
  for (const QString &n : names) host.setValue(n, QVariant());
  if (name) host.setValue(QLatin1String(name), content);
  host.DialogResult = code;
  frmShowText::showModal(parent);
  for (const QString &n : names) host.setValue(n, QVariant());
  host.DialogResult = 0;
}
}  // namespace

frmShowText::frmShowText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(QStringLiteral("Text"));
  setSizeGripEnabled(true);
  ApplyUserFontToControls(this, 0);
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  auto *picture = new QWidget(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  auto *buttons = new QHBoxLayout(picture);
  buttons->setContentsMargins(0, 0, 0, 0);
  auto button = [picture, buttons](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, picture), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdOpen = button("cmdOpen", QStringLiteral("Open"));
  cmdSave = button("cmdSave", QStringLiteral("Save"));
  cmdDirLister = button("cmdDirLister", QStringLiteral("Lister"));
  cmdFind = button("cmdFind", QStringLiteral("Find"));
  cmdReplace = button("cmdReplace", QStringLiteral("Replace"));
  cmdFont = button("cmdFont", QStringLiteral("Fonts"));
  cmdSize = button("cmdSize", QStringLiteral("Size"));
  cmdCopyBack = button("cmdCopyBack", QStringLiteral("Clip + endnotes"));
  cmdExit = button("cmdExit", QStringLiteral("Exit"));
  buttons->addStretch(1);
  layout->addWidget(picture);
  txtWhatType = objectNamed(new QLineEdit(this), "txtWhatType");
  txtWhatType->setReadOnly(true);
  layout->addWidget(txtWhatType);
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  makeTextBars(this, TXTextControl1, TXButtonBar1, TXRuler1, TXStatusBar1);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  // The normal view's text starts 360 twips in, the page view's 120.
  lblLeftMargin->setFixedWidth(twipsToPixels(360 - 120));
  auto *textRow = new QHBoxLayout;
  textRow->setSpacing(0);
  textRow->addWidget(lblLeftMargin);
  textRow->addWidget(TXTextControl1, 1);
  layout->addLayout(textRow, 1);
  layout->addWidget(TXStatusBar1);

  auto item = [](QMenu *menu, const QString &caption, const char *keys, std::function<void()> run) {
    QList<QKeySequence> k;
    for (const QString &s : QString::fromLatin1(keys).split(QLatin1Char('|'), Qt::SkipEmptyParts)) k << QKeySequence(s);
    return addWindowMenuCommand(menu, caption, k, std::move(run));
  };
  TextControl &t = *TXTextControl1;
  auto focus = [&t] { t.editor()->setFocus(); };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  QAction *open = item(file, QStringLiteral("&Open file"), "Ctrl+O", [this] { OpenFile(); });
  QAction *save = item(file, QStringLiteral("&Save text"), "Ctrl+S", [this] { SaveText(); });
  QAction *lister = item(file, QStringLiteral("&Directory lister"), "F2", [this] { DirectoryLister(); });
  QAction *exit = item(file, QStringLiteral("E&xit"), "", [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  QAction *find = item(edit, QStringLiteral("&Find"), "Ctrl+F", [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  QAction *replace =
      item(edit, QStringLiteral("&Replace"), "Ctrl+R", [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  QAction *fonts = item(edit, QStringLiteral("Choose f&onts"), "F5", [this, focus] {
    FontDialog::run(*TXTextControl1, this);
    focus();
  });
  item(edit, QStringLiteral("&Get HTML code"), "Shift+F5", [this] { WrapInHtmlCode(*TXTextControl1, this); });
  item(edit, QStringLiteral("Convert &HTML codes"), "Ctrl+Shift+F5", [this] { DoConvertHTML(); });
  item(edit, QStringLiteral("&Copy"), "Ctrl+C", [&t, focus] {
    focus();
    t.copy();
  });
  item(edit, QStringLiteral("C&ut"), "Ctrl+X", [&t, focus] {
    focus();
    t.cut();
  });
  item(edit, QStringLiteral("&Paste"), "Ctrl+V", [&t, focus] {
    focus();
    t.paste();
  });
  item(edit, QStringLiteral("&Delete"), "Del", [&t, focus] {
    focus();
    t.setSelText(QString());
  });
  item(edit, QStringLiteral("Select &all"), "Ctrl+A", [&t] { t.selectAll(); });
  item(edit, QStringLiteral("Text to temp clipboard"), "Ctrl+Y", [this] { TextToTempClipboard(); });
  QAction *copyBack = item(edit, QStringLiteral("Copy clipboard text + endnotes"), "F12",
                           [this] { CopyClipboardTextAndEndnotes(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  QAction *size = item(view, QStringLiteral("Window si&ze"), "Ctrl+F2", [this] { CentreFormOnMain(this, 1); });
  item(view, QStringLiteral("&Page view    ( Alt-F3 )"), "", [this] { TogglePageView(); });
  item(view, QStringLiteral("&Control characters"), "Ctrl+F3", [&t] { t.setControlChars(!t.controlChars()); });
  const std::pair<QPushButton *, QAction *> pairs[] = {{cmdOpen, open},       {cmdSave, save},     {cmdDirLister, lister},
                                                       {cmdExit, exit},       {cmdFind, find},     {cmdReplace, replace},
                                                       {cmdFont, fonts},      {cmdSize, size},     {cmdCopyBack, copyBack}};
  for (const auto &[b, a] : pairs) connect(b, &QPushButton::clicked, a, &QAction::trigger);
  ApplyMenuFont(menuBar);

  connect(TXTextControl1, &TextControl::KeyDown, this, &frmShowText::textKeyDown);
  connect(TXTextControl1, &TextControl::KeyPress, this, [this](int &code) {
    if (code == 9 && TXTextControl1->selLength() > 0) {
      code = 0;
      return;
    }
    if (viewerKept("SmartQuotesWhenTyping", 0).toInt() == 1) code = SmartQuoteAtCaret(*TXTextControl1, code);
  });

  setMinimumSize(twipsToPixels(kViewerMinWidthTwips), twipsToPixels(kViewerMinHeightTwips));
  const TwipsRect place = keptWindowPlacement(kViewerPlace);
  if (place.left <= 0) {
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                       : QRect(0, 0, 1600, 1000);
    setGeometry(screen.width() / 14, screen.height() / 6, screen.width() / 14 * 12, screen.height() / 12 * 8);
  } else {
    restoreWindowPlacement(this, place, Host::current().mainWindow());
  }
  TXTextControl1->setZoomFactor(std::clamp(viewerKept("ShowTextZoom", 100).toInt(), 10, 500));
  if (viewerKept("TabWidthDefault", 0).toInt() == 1) {
    const int tab = viewerKept("TabWidth", 720).toInt();
    QList<int> stops;
    for (int i = 1; i <= 14; ++i) stops << i * tab;
    TXTextControl1->setTabPos(stops);
  }
  ApplyWindowStyle(this);
}

void frmShowText::showModal(QWidget *parent) {
  frmShowText w(parent);
  runModal(w);
}

void frmShowText::showPlainText(const QString &text, QWidget *parent) {
  showOn(0, "ShowTextPlain", text, parent);
}

void frmShowText::showRichText(const QByteArray &rtf, QWidget *parent) {
  showOn(0, "ShowTextRich", QString::fromUtf8(rtf), parent);
}

void frmShowText::showCommentText(const QByteArray &rtf, QWidget *parent) {
  showOn(999, "InlineCommentRtf", rtf, parent);
}

void frmShowText::showFile(const QString &path, QWidget *parent) {
  Host::current().keepValue(QStringLiteral("ShowTextPath"), path);
  showOn(0, nullptr, QVariant(), parent);
}

void setViewerDocuments(std::function<TextControl *()> activeText, std::function<TextControl *()> scratchText,
                        std::function<void()> renumberNotes) {
  viewerDocuments() = {std::move(activeText), std::move(scratchText), std::move(renumberNotes)};
}

void frmShowText::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  Host &host = Host::current();
  if (firstActivation_ || !host.value(QStringLiteral("ShowTextFields")).toString().isEmpty()) Fill();
  firstActivation_ = false;
  TXTextControl1->setViewMode(TextControl::NormalView);
  lblLeftMargin->show();
  QApplication::processEvents();
  TXTextControl1->editor()->setFocus();
}

void frmShowText::Fill() {
  Host &host = Host::current();
  TextControl &t = *TXTextControl1;
  const int code = host.DialogResult;
  const QString plain = host.value(QStringLiteral("ShowTextPlain")).toString();
  const QString fields = host.value(QStringLiteral("ShowTextFields")).toString();
  const QString rich = host.value(QStringLiteral("ShowTextRich")).toString();
  if (code == 999) {
    t.setRtfSelText(host.value(QStringLiteral("InlineCommentRtf")).toByteArray());
    t.setSelStart(0);
  } else if (code == 555) {
    t.setText(host.value(QStringLiteral("ShowTextMarkup")).toString());
    MarkupOptions o;
    o.superscriptOffset = viewerKept("SubSuperOffset", 60).toInt();
    ConvertMarkupOnePass(t, o);
    ConvertMarkupOnePass(t, o);
  } else if (code == 888) {
    const QString help = QDir(programFolder()).filePath(QStringLiteral("VH_CommentsHelp.rtf"));
    if (QFileInfo(help).isFile())
      loadTextWithPage(t, help, textformat::Rtf);
    else
      ShowCannotLocate(help);
  } else if (!plain.isEmpty()) {
    t.setText(plain);
  } else if (!fields.isEmpty()) {
    t.selectAll();
    t.setFontItalic(0);
    t.setFontBold(0);
    t.setFontUnderline(0);
    txtWhatType->setText(QStringLiteral("Text fields Windows clipboard."));
    t.setText(fields);
    host.setValue(QStringLiteral("ShowTextFields"), QString());
  } else if (code == 66) {
    if (TextControl *scratch = scratchText())
      t.setRtfSelText(scratch->rtfSelText());
  } else if (!rich.isEmpty()) {
    if (code == 55)
      t.setText(rich);
    else
      t.setRtfSelText(rich.toUtf8());
  } else {
    LoadShowTextFile();
  }
  t.setDataChanged(false);
}

bool frmShowText::LoadShowTextFile() {
  const QString path = viewerKept("ShowTextPath").toString();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  if (!loadTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0))) return false;
  shownFile_ = path;
  // Lines that end in more than one way count as well: a save would end
  // them all alike, a change nobody made in the viewer.
  loadLoss_ = LoadedFileLoss(*TXTextControl1, path, TextFormatFromExtension(path, 0), false, true);
  setWindowTitle(QFileInfo(path).fileName());
  return true;
}

bool frmShowText::WriteShowTextFile() {
  const QString path = viewerKept("ShowTextSavePath").toString();
  // An open text's file is that window's to save: the viewer's text would
  // take its place on disk while the window still shows the text.
  if (SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this)) return false;
  if (!loadLoss_.isEmpty() && WritesOverLoadedFile(path, shownFile_)) {
    msgBox(NotReadWholeText(path, loadLoss_), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QString why;
  auto error = connect(TXTextControl1, &TextControl::Error, this, [&why](int, const QString &d) { why = d; });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = saveTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0));
  QApplication::restoreOverrideCursor();
  disconnect(error);
  if (!saved) {
    // The viewer says when the text did not reach its file, and why.
    msgBox(joinLines({QStringLiteral("The text was not saved to this file:"), QString(), path, QString(), why}),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // The mark goes as the file is written: a change made while the notice
  // stands is not in the file.
  TXTextControl1->setDataChanged(false);
  QElapsedTimer shown;
  shown.start();
  holdSaveNotice(shown);
  return true;
}

bool frmShowText::SaveText() {
  const std::optional<QString> chosen = pickTextWindowFile(
      {true, QStringLiteral("*.*"), QStringLiteral("Save text to disk"), viewerKept("ShowTextSavePath").toString(), QString()});
  if (!chosen || chosen->isEmpty()) return false;
  Host::current().keepValue(QStringLiteral("ShowTextSavePath"), *chosen);
  return WriteShowTextFile();
}

void frmShowText::OpenFile() {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile(
      {false, QStringLiteral("*.*"), QStringLiteral("Get text from disk"), viewerKept("ShowTextPath").toString(), QString()});
  if (chosen && QFileInfo(*chosen).isFile()) {
    const QString old = viewerKept("ShowTextPath").toString();
    Host::current().keepValue(QStringLiteral("ShowTextPath"), *chosen);
    // A file that cannot be read leaves the viewer on the one it showed.
    if (!LoadShowTextFile()) Host::current().keepValue(QStringLiteral("ShowTextPath"), old);
  }
  QDir::setCurrent(before);
}

void frmShowText::DirectoryLister() { ListFolderInTree(Host::current().activeDocumentFolder()); }

void frmShowText::TextToTempClipboard() {
  TextControl &t = *TXTextControl1;
  if (t.selLength() == 0) t.setSelLength(t.textLength() - t.selStart());
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipInsertTarget"), 77);
  host.setValue(QStringLiteral("ClipDepositKind"), 2);
  host.setValue(QStringLiteral("ClipDepositText"), QString::fromUtf8(t.rtfSelText()));
  // The storage area's inserts come back into this text while it is open.
  const ScopedTextReceiver viewer(77, [this] { return TextReceiver{TXTextControl1, {}}; });
  host.showStorageArea();
}

void frmShowText::CopyClipboardTextAndEndnotes() {
  TextControl *doc = activeDocument();
  // With no document the copy has nowhere to go; the viewer closes as after one.
  if (!doc) {
    close();
    return;
  }
  const QString left = viewerKept("NoteMarkerLeft").toString(), right = viewerKept("NoteMarkerRight").toString();
  const QString heading = viewerKept("EndnoteHeading").toString();
  const int caret = doc->selStart();
  // The note number before the caret.
  int note = 0;
  if (!left.isEmpty()) {
    const QString before = doc->text().left(caret);
    const qsizetype at = before.lastIndexOf(left);
    if (at >= 0) {
      qsizetype i = at + left.size();
      QString digits;
      while (i < before.size() && before.at(i).isDigit()) digits += before.at(i++);
      note = digits.toInt();
    }
  }
  doc->paste();
  if (!heading.isEmpty()) {
    const QString all = doc->text();
    const qsizetype h = all.indexOf(heading, doc->selStart());
    const bool boldNeeded = viewerKept("EndnoteHeadingBold", 0).toInt() == 1;
    bool take = h >= 0;
    if (take && boldNeeded) {
      doc->setSelStart(int(h));
      doc->setSelLength(int(heading.size()));
      take = doc->fontBold() == 1;
    }
    if (take) {
      const QString body = TXTextControl1->text() + QStringLiteral("\r\n");
      if (note == 0) {
        // Past the heading's paragraph end, which is CR LF in this text:
        // the note begins the line after the heading.
        qsizetype at = h + heading.size();
        at += all.mid(at, 2) == QLatin1String("\r\n") ? 2 : 1;
        doc->setSelStart(int(std::min(at, all.size())));
        doc->setSelText(body);
      } else {
        const qsizetype m = all.indexOf(left + QString::number(note) + right, h);
        const qsizetype empty = m >= 0 ? all.indexOf(QStringLiteral("\r\n\r\n"), m) : -1;
        if (empty >= 0) {
          doc->setSelStart(int(empty + 4));
          doc->setSelText(body);
        }
      }
    }
  }
  if (viewerDocuments().renumberNotes) viewerDocuments().renumberNotes();
  Host::current().setValue(QStringLiteral("AnchorNoticesPaused"), 0);
  doc->setSelStart(caret);
  close();
}

void frmShowText::TogglePageView() {
  TextControl &t = *TXTextControl1;
  if (t.viewMode() == TextControl::NormalView) {
    t.setDarkPageBackground(viewerKept("DarkPageViewBackground", 0).toInt() == 1);
    t.setViewMode(TextControl::PageView);
    lblLeftMargin->hide();
  } else {
    t.setViewMode(TextControl::NormalView);
    lblLeftMargin->show();
  }
}

void frmShowText::DoConvertHTML() { ConvertHtmlMarkup(*TXTextControl1, this); }

void frmShowText::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *TXTextControl1;
  QWidget *main = Host::current().mainWindow();
  bool swallow = true;
  if (is('1', Ctrl) || is('0', Ctrl)) {
    FontDialog::run(t, this);
  } else if (is(vk::F10, Alt)) {
    Host::current().showCustomPrograms();
  } else if (is(vk::F3, Alt)) {
    TogglePageView();
  } else if (key == vk::Enter && (s == (Ctrl | Shift) || s == Alt || s == (Alt | Shift))) {
    // The key-press strings of the settings, each with its line end.
    const int n = s == (Ctrl | Shift) ? 1 : s == Alt ? 2 : 3;
    t.setSelText(viewerKept(("ReturnText" + std::to_string(n)).c_str()).toString() + QStringLiteral("\r\n"));
  } else if (is('O', Ctrl | Alt)) {
    if (TextControl *doc = activeDocument()) ApplyCustomFont(*doc);
  } else if (is('Q', Alt)) {
    if (TextControl *doc = activeDocument()) ApplyDefaultFont(*doc);
  } else if (is('B', Alt)) {
    RunUsersBrowser();
  } else if (is(vk::F10, 0) || is(vk::F12, Ctrl)) {
    SaveText();
  } else if (is('S', Alt)) {
    SwapCharactersAtCaret(t);
  } else if (is('7', Ctrl)) {
    PageSetupDialog::run(t, this);
  } else if (is('8', Ctrl)) {
    FormatTableOrWarn(t, this);
  } else if (is('T', Ctrl)) {
    TabsDialog::run(t, this);
  } else if (is('Y', Ctrl | Alt)) {
    SymbolDialog::run(t, this);
  } else if (is('2', Ctrl) || is('4', Ctrl)) {
    ParagraphDialog::run(t, this);
  } else if (is('B', Ctrl | Shift)) {
    t.setFontBold(t.fontBold() == 1 ? 0 : 1);
  } else if (is('U', Ctrl | Shift)) {
    t.setFontUnderline(t.fontUnderline() == 1 ? 0 : 1);
  } else if (is('I', Ctrl | Shift)) {
    t.setFontItalic(t.fontItalic() == 1 ? 0 : 1);
  } else if (is('X', Ctrl | Shift)) {
    t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1);
  } else if (is(vk::F5, Ctrl)) {
    BulletsNumberingDialog::run(t, this);
  } else if ((is('L', Ctrl) || is('L', Ctrl | Alt)) && main) {
    DockFormLeftOfMain(main, this, 1);
  } else if (is('R', Ctrl | Alt) && main) {
    DockFormRightOfMain(main, this, 1);
  } else if (is('L', Ctrl | Shift) && main) {
    DockFormLeftOfMain(main, this, 0);
  } else if (is('R', Ctrl | Shift) && main) {
    DockFormRightOfMain(main, this, 0);
  } else if (is(vk::F5, Ctrl | Alt)) {
    OpenWebmail();
  } else if (is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) {
    ExploreFolder(Host::current().activeDocumentFolder(), this);
  } else if (is(vk::F11, Shift)) {
    Host::current().showClock();
  } else if (is(vk::F1, Ctrl)) {
    Host::current().runSmallExplorer(Host::current().activeDocumentFolder());
  } else if (is(vk::F10, Alt | Shift)) {
    WrapInHtmlCode(t, this);
  } else if (is(vk::F11, Alt | Shift)) {
    DoConvertHTML();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frmShowText::keyPressEvent(QKeyEvent *event) {
  // A lower-case x closes the window only where no text takes it.
  if (event->text() == QLatin1String("x") && !TXTextControl1->editor()->hasFocus()) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmShowText::closeEvent(QCloseEvent *event) { QDialog::closeEvent(event); }

void frmShowText::done(int result) {
  // Every way of closing keeps the place and the zoom, Esc as well.
  keepWindowPlacement(this, kViewerPlace);
  Host::current().keepValue(QStringLiteral("ShowTextZoom"), TXTextControl1->zoomFactor());
  QDialog::done(result);
}

}  // namespace vh::text_viewer
