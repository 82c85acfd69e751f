#include "html_editor/document/doc_form.h"
#include "html_editor/document/insert_lists.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/document/key_tables.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {
constexpr int kMarginStripTwips = 200;
// The size a document window has when it is not maximised.
constexpr int kDocWindowWidthTwips = 9000, kDocWindowHeightTwips = 6000;
constexpr long kMarginStripColour = 0x00F7FFFF;  // BGR
const QString kCloseFilePath = QStringLiteral("CloseFilePath");
const QString kCloseFileDecision = QStringLiteral("CloseFileDecision");

QColor colourOf(long bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }
}  // namespace

void preparePreviewEngine() { prepareWebEngine(); }

QString previewFilePath(const QString &folder) {
  QString base = QDir::toNativeSeparators(folder);
  if (!base.endsWith(QDir::separator())) base += QDir::separator();
  return base + QLatin1String(kPreviewFileName);
}

mdiDocForm::mdiDocForm(Pagewright &g, QWidget *parent) : DocumentWindowBase(parent), g_(g) {
  setObjectName(QStringLiteral("mdiDocForm"));
  // Loading.
  IsLoading = -1;
  TabV_E = new QTabBar(this);
  TabV_E->setObjectName(QStringLiteral("TabV_E"));
  TabV_E->addTab(QStringLiteral("Edit unfiltered text"));
  TabV_E->addTab(QStringLiteral("Web page view"));
  TabV_E->addTab(QStringLiteral("Text pad"));
  TabV_E->setExpanding(false);
  lblLeftMargin = new QFrame(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFrameShape(QFrame::NoFrame);
  lblLeftMargin->setAutoFillBackground(true);
  {
    QPalette pal = lblLeftMargin->palette();
    pal.setColor(QPalette::Window, colourOf(kMarginStripColour));
    lblLeftMargin->setPalette(pal);
  }
  rtfText = new TextControl(this);
  rtfText->setObjectName(QStringLiteral("rtfText"));
  // Shift+Ins, a middle click and a drop bring the source markup too, not
  // the rendered page another program copied beside it.
  rtfText->setMimeInsert([this](const QMimeData &data) {
    if (!data.hasText()) return false;
    PasteIntoSource(data.text());
    g_.ShowDocumentAltered();
    return true;
  });
  applySourceFont();
  TxtPad = new TextControl(this);
  TxtPad->setObjectName(QStringLiteral("TxtPad"));
  TxtPad->document()->setDefaultFont(QFont(QStringLiteral("Cambria"), 12));
  TxtPad->setFontName(QStringLiteral("Cambria"));
  TxtPad->setFontSize(12);
  if (const long back = long(g_.settings.number(line::TextPadBackColour)); back > 0) {
    QPalette pal = TxtPad->editor()->palette();
    pal.setColor(QPalette::Base, colourOf(back));
    TxtPad->editor()->setPalette(pal);
  }
  TxtPad->hide();
  // A notice of a page being fetched: nothing shows it; its button hides it.
  WebLoadFrame = new QFrame(this);
  WebLoadFrame->setObjectName(QStringLiteral("WebLoadFrame"));
  WebLoadFrame->setFrameShape(QFrame::Box);
  WebLoadFrame->setAutoFillBackground(true);
  {
    auto *grid = new QGridLayout(WebLoadFrame);
    grid->addWidget(new QLabel(QStringLiteral("Trying to open the following web address"), WebLoadFrame), 0, 0, 1, 2);
    lblWebAddress = new QLabel(WebLoadFrame);
    lblWebAddress->setObjectName(QStringLiteral("lblWebAddress"));
    grid->addWidget(lblWebAddress, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Total bytes received :"), WebLoadFrame), 2, 0);
    lblBytesReceived = new QLabel(WebLoadFrame);
    lblBytesReceived->setObjectName(QStringLiteral("lblBytesReceived"));
    grid->addWidget(lblBytesReceived, 2, 1);
    cmdWebOk = new QPushButton(QStringLiteral("Ok"), WebLoadFrame);
    cmdWebOk->setObjectName(QStringLiteral("cmdWebOk"));
    grid->addWidget(cmdWebOk, 3, 1, Qt::AlignRight);
    connect(cmdWebOk, &QPushButton::clicked, this, [this] { cmdWebOk_Click(); });
  }
  WebLoadFrame->adjustSize();
  WebLoadFrame->hide();
  Timer1 = new QTimer(this);
  Timer1->setInterval(60000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1->start();
  connect(TabV_E, &QTabBar::currentChanged, this, [this](int index) {
    if (!switching_) TabV_E_Click(index);
  });
  // The main window's menu keys reach its menu, also from the editors.
  rtfText->editor()->installEventFilter(this);
  TxtPad->editor()->installEventFilter(this);
  connect(rtfText, &TextControl::Change, this, [this] { rtfText_Change(); });
  // An undo back to the text as loaded or saved leaves it unaltered, and
  // the marks say so.
  connect(rtfText, &TextControl::DataChangedTo, this, [this](bool changed) {
    if (!changed) rtfText_BackToUnaltered();
  });
  // The caret's line follows every move and every edit, by keys or by
  // commands; a run of them (a whole text coloured, a long replacement)
  // updates the panel once, afterwards.
  const auto caretMoved = [this] {
    if (caretLinePending_) return;
    caretLinePending_ = true;
    QTimer::singleShot(0, this, [this] {
      caretLinePending_ = false;
      if (this == g_.activeDocument()) g_.ShowCaretLine();
    });
  };
  connect(rtfText->editor(), &QTextEdit::cursorPositionChanged, this, caretMoved);
  connect(rtfText->editor(), &QTextEdit::textChanged, this, caretMoved);
  connect(rtfText, &TextControl::KeyDown, this, [this](int &key, int &shiftState) { rtfText_KeyDown(key, shiftState); });
  connect(TxtPad, &TextControl::KeyDown, this, [this](int &key, int &shiftState) { TxtPad_KeyDown(key, shiftState); });
  connect(rtfText, &TextControl::KeyPress, this, [this](int &charCode) { rtfText_KeyPress(charCode); });
  connect(rtfText, &TextControl::KeyUp, this, [this](int &key, int &shiftState) { rtfText_KeyUp(key, shiftState); });
  connect(rtfText, &TextControl::MouseDown, this,
          [this](int button, int shiftState, int x, int y) { rtfText_MouseDown(button, shiftState, x, y); });
  connect(TxtPad, &TextControl::Change, this, [this] { TxtPad_Change(); });
  connect(TxtPad, &TextControl::KeyPress, this, [this](int &charCode) { TxtPad_KeyPress(charCode); });
  connect(TxtPad, &TextControl::KeyUp, this, [this](int &key, int &shiftState) { TxtPad_KeyUp(key, shiftState); });
  // The right button opens the quick-command menu instead.
  rtfText->editor()->setContextMenuPolicy(Qt::NoContextMenu);
  // Tab types a tab character.
  rtfText->editor()->setTabChangesFocus(false);
  buildCommands();

  ApplyUserFontToControls(this, 0);
  g_.ShowCurrentFolder();
  g_.ViewMode = view::Source;
  rtfText->setDataChanged(false);
  g_.ShowDocumentUnaltered();
  DocFolder = QDir::currentPath();
  resize(sizeHint());
  WebLoadFrame->move((width() - WebLoadFrame->width()) / 2, (height() - WebLoadFrame->height()) / 2);
}

void mdiDocForm::cmdWebOk_Click() {
  QApplication::processEvents();
  WebLoadFrame->hide();
}

mdiDocForm::~mdiDocForm() {
  // A window deleted with the program leaves no pointer behind in the table.
  const int s = slot();
  if (s && g_.DocumentWindows[s] == this) g_.DocumentWindows[s] = nullptr;
}

void mdiDocForm::applySourceFont() {
  // The source is plain text: the font is the document's own, so that a
  // text put in later keeps it.
  QFont font(g_.settings.text(line::DocumentFont), int(g_.settings.number(line::DocumentFontSize)));
  font.setStyleHint(QFont::TypeWriter);
  rtfText->document()->setDefaultFont(font);
  rtfText->setFontName(font.family());
  rtfText->setFontSize(double(font.pointSize()));
}

int mdiDocForm::slot() const { return g_.slotOf(this); }

// The child window takes this size when it is made normal: the window lays
// its controls out itself, so nothing else would give it one.
QSize mdiDocForm::sizeHint() const {
  return QSize(twipsToPixels(kDocWindowWidthTwips), twipsToPixels(kDocWindowHeightTwips));
}

int mdiDocForm::selectedTab() const { return TabV_E->currentIndex(); }

void mdiDocForm::selectTab(int index) {
  if (TabV_E->currentIndex() == index) {
    TabV_E_Click(index);
    return;
  }
  TabV_E->setCurrentIndex(index);  // runs the switch
}

void mdiDocForm::showEvent(QShowEvent *event) {
  DocumentWindowBase::showEvent(event);
  if (IsLoading == -1) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void mdiDocForm::Form_Activate() {
  IsLoading = 0;
  if (rtfText->isVisible()) rtfText->setFocus();
  else if (TxtPad->isVisible()) TxtPad->setFocus();
}

void mdiDocForm::Form_GotFocus() {
  if (g_.ProgramReady == 0) return;
  // The program's view is the one this window shows: a command must not
  // act on the hidden editor of the view another window was left in.
  g_.ViewMode = selectedTab();
  // The panel names the folder made current, not the one before it.
  if (IsLoading == 0 && QDir::setCurrent(DocFolder)) g_.ShowCurrentFolder();
  g_.ShowDocumentUnaltered();
  g_.ShowDocumentAltered();
  g_.ShowCaretLine();
  if (rtfText->isVisible()) rtfText->setFocus();
}

bool mdiDocForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    // A key of the box's own table is the box's, also where a menu item
    // has it too.
    const KeyCode code = keyCodeOf(*keyEvent);
    const bool pad = watched == TxtPad->editor();
    if (code.key != 0 && !commandOfKey(pad ? textPadKeys() : sourceBoxCommandKeys(), code.key, code.shift).isEmpty()) {
      keyEvent->accept();
      return true;
    }
    if (g_.main().isMenuKey(QKeySequence(keyEvent->keyCombination()))) return true;
  }
  return DocumentWindowBase::eventFilter(watched, event);
}

void mdiDocForm::resizeEvent(QResizeEvent *event) {
  DocumentWindowBase::resizeEvent(event);
  ArrangeControls();
}

void mdiDocForm::ArrangeControls() {
  if (isMinimized()) return;
  const int W = pixelsToTwips(width()), H = pixelsToTwips(height());
  const int M = kMarginStripTwips;
  const auto place = [](QWidget *w, int l, int t, int wd, int ht) {
    w->setGeometry(twipsToPixels(l), twipsToPixels(t), std::max(0, twipsToPixels(wd)), std::max(0, twipsToPixels(ht)));
  };
  TabV_E->setGeometry(0, 0, width(), std::min(height(), twipsToPixels(360)));
  place(rtfText, 60 + M, 360, W - 160 - M, H - 420);
  place(lblLeftMargin, 60, 360, M, H - 420);
  place(TxtPad, 60, 360, W - 120, H - 480);
  // Laying out is no change of the text.
  arranging_ = true;
  const bool sourceChanged = rtfText->dataChanged(), padChanged = TxtPad->dataChanged();
  if (rtfText->indentR() != 160) rtfText->setIndentR(160);
  if (TxtPad->pageWidth() != W) TxtPad->setPageWidth(W);
  rtfText->setDataChanged(sourceChanged);
  TxtPad->setDataChanged(padChanged);
  arranging_ = false;
  if (View) place(View, 60, 360, W - 120, H - 420);
}

// --- Views ------------------------------------------------------------------------------

void mdiDocForm::TabV_E_Click(int index) {
  if (index == view::WebPage && rtfText->text().isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Cannot switch to Web Page View: No code yet entered !"), mb::OkOnly | mb::Exclamation);
    switching_ = true;
    TabV_E->setCurrentIndex(view::Source);
    switching_ = false;
    TabV_E_Click(view::Source);
    return;
  }
  if (index == view::Source) {
    lblLeftMargin->show();
    rtfText->show();
    TxtPad->hide();
    if (View) View->hide();
    g_.ViewMode = view::Source;
    setCaption(lblFileName);
    rtfText->setFocus();
  } else if (index == view::WebPage) {
    lblLeftMargin->hide();
    rtfText->hide();
    TxtPad->hide();
    if (!View) {
      View = new PageView(this);
      View->setObjectName(QStringLiteral("View"));
      ArrangeControls();
    }
    View->show();
    writePreview();
    g_.ViewMode = view::WebPage;
    View->setFocus();
  } else if (index == view::TextPad) {
    lblLeftMargin->hide();
    rtfText->hide();
    if (View) View->hide();
    TxtPad->show();
    g_.ViewMode = view::TextPad;
    setCaption(lblTxtPadName);
    TxtPad->setFocus();
  }
}

void mdiDocForm::writePreview() {
  g_.RemovePreviewCopy();
  // A folder that cannot take the file (a CD-ROM, a folder without write
  // permission) leaves the program folder to hold it.
  // The folder the file picker shows becomes the current one, unless the
  // current folder lies on a CD-ROM; a folder that cannot be entered
  // leaves the current one as it was.
  QString folder = QDir::currentPath();
  if (Pagewright::DriveTypeOf(folder) != 4) {
    const QString pickerFolder = Host::current().value(QStringLiteral("FileDialogFolder")).toString();
    if (!pickerFolder.isEmpty() && QFileInfo(pickerFolder).isDir()) QDir::setCurrent(pickerFolder);
    folder = QDir::currentPath();
  }
  if (Pagewright::DriveTypeOf(folder) == 4 || !QFileInfo(folder).isWritable()) folder = g_.programFolder;
  // The browser reads the characters of the source whatever the page
  // declares: a text of the system code page or of UTF-8 goes to it as
  // UTF-8 with its byte-order mark, the other encodings as they came.
  TextEncoding encoding = this->encoding;
  if (encoding == TextEncoding::Ansi || encoding == TextEncoding::Utf8) encoding = TextEncoding::Utf8Bom;
  const QString source = rtfText->text() + QStringLiteral("\r\n");
  const QByteArray bytes = encodePlainText(source, encoding);
  bool written = false;
  for (const QString &candidate : {folder, g_.programFolder}) {
    const QString path = previewFilePath(candidate);
    // A page open under the copy's name is never written over.
    if (!g_.reachesFileOfAnyWindow(path)) {
      if (QFileInfo::exists(path)) QFile::remove(path);
      g_.PreviewTempPath = path;
      if (writeWholeFile(path, bytes)) {
        g_.PreviewStamp = fileStampOf(path);
        written = true;
        break;
      }
    }
    if (candidate == g_.programFolder) break;
  }
  if (!written) {
    Pagewright::WarnTempFileFailed();
    return;
  }
  View->load(QUrl::fromLocalFile(QDir::fromNativeSeparators(g_.PreviewTempPath)));
}

void mdiDocForm::mnuFormat_ToggleViewMode_Clack() {
  switch (selectedTab()) {
    case view::Source: selectTab(view::WebPage); break;
    case view::WebPage: selectTab(TxtPad->text().isEmpty() ? view::Source : view::TextPad); break;
    default: selectTab(view::Source); break;
  }
}

// --- Colouring and the file commands ---------------------------------------------------------

void mdiDocForm::RecolourSource() { ColorCode::RecolourDocument(*this, g_); }

void mdiDocForm::RepaintNow() {
  g_.settings.setValue(line::SyntaxColouringOn, 1);
  g_.RecolourActiveDocument();
  rtfText->setFocus();
}

void mdiDocForm::mnuFormat_Repaint_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  g_.GreyColouring = 0;
  RepaintNow();
}

void mdiDocForm::mnuFormat_RepaintGrey_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  g_.GreyColouring = 1;
  RepaintNow();
}

void mdiDocForm::mnuFormat_RemoveSyntaxColouring_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  const int caret = rtfText->selStart();
  const bool changed = rtfText->dataChanged();
  rtfText->hide();
  {
    const QSignalBlocker block(rtfText);
    rtfText->selectAll();
    rtfText->setForeColor(0);
    rtfText->setSelStart(caret);
  }
  rtfText->setDataChanged(changed);
  rtfText->show();
  g_.settings.setValue(line::SyntaxColouringOn, 0);
  rtfText->setFocus();
}

void mdiDocForm::mnuFormat_Syntax_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  if (frmSyntaxColours::showModal(g_, &g_.main())) {
    applySourceFont();
    g_.RecolourActiveDocument();
  }
  g_.FocusActiveEditor();
}

void mdiDocForm::mnuFile_Save_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  if (g_.SaveDocument(this, Tag, Caption(), 0) && g_.settings.number(line::ShowInfoOnSave) == 1)
    g_.ShowFileInformation(Caption());
  g_.FocusActiveEditor();
}

void mdiDocForm::mnuFile_SaveAs_Clack() {
  if (g_.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  if (g_.SaveDocument(this, Tag, Caption(), 1) && g_.settings.number(line::ShowInfoOnSave) == 1)
    g_.ShowFileInformation(Caption());
  g_.FocusActiveEditor();
}

void mdiDocForm::mnuFile_DirList_Clack() { g_.ShowDirectoryLister(); }

void mdiDocForm::mnuTextPad_Save_Clack() {
  g_.SaveTextPad();
  g_.FocusActiveEditor();
}

void mdiDocForm::RestoreOriginalSize() {
  frmMDIParent &main = g_.main();
  main.showNormal();
  applyPlacement(&main, TwipsRect{int(g_.settings.number(line::MainLeft)), int(g_.settings.number(line::MainTop)),
                                  int(g_.settings.number(line::MainWidth)), int(g_.settings.number(line::MainHeight))});
  main.MDIForm_Resize();
}

// --- Altered state and keys -----------------------------------------------------------------

void mdiDocForm::rtfText_BackToUnaltered() {
  const int s = slot();
  if (!s || g_.DocumentSlots[s].Free != 0 || IsLoading == -1 || g_.ProgramReady != -1) return;
  // The text pad's own change keeps the slot marked.
  if (!TxtPad->dataChanged()) g_.DocumentSlots[s].Altered = 0;
  if (this == g_.activeDocument()) g_.ShowDocumentUnaltered();
}

void mdiDocForm::rtfText_Change() {
  const int s = slot();
  if (!s || arranging_ || IsLoading == -1 || g_.ProgramReady != -1) return;
  DocumentSlot &record = g_.DocumentSlots[s];
  if (record.IgnoreNextChange != 0) record.IgnoreNextChange = 0;
  else record.Altered = -1;
  g_.ShowDocumentAltered();
}

// --- Interval backups ---------------------------------------------------------------------------

void mdiDocForm::Timer1_Timer() {
  // Every window's timer ticks; the first of a minute counts it.
  if (g_.backupCount.tick(int(g_.settings.number(line::BackupMinutes)), g_.BackupDue == 1)) g_.BackupAlteredTexts();
}

// --- Closing ---------------------------------------------------------------------------------------

void mdiDocForm::freeSlot() {
  if (const int s = slot()) g_.DocumentSlots[s].Free = -1;
}

bool mdiDocForm::Form_QueryUnload() {
  if (g_.HandingOver == 1 || Host::current().HandOverFlag == 1) return true;
  if (TxtPad->dataChanged() && !TxtPad->text().isEmpty()) {
    msgBox(QStringLiteral("The Text Pad contents have been changed.\r\n\r\nSave or discard them and try again"),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  bool cancelled = false;
  if (!rtfText->dataChanged()) {
    freeSlot();
  } else {
    // The caption names the file of the view shown: in the text pad it is
    // the pad's file, which the source must never be saved over.
    if (selectedTab() != view::Source) selectTab(view::Source);
    Host &host = Host::current();
    host.setValue(kCloseFilePath, Caption());
    host.setValue(kCloseFileDecision, closedecision::Cancel);
    QApplication::processEvents();
    if (QMdiSubWindow *sub = g_.main().subWindowOf(this)) g_.main().mdiArea->setActiveSubWindow(sub);
    frmMyMsgBox::showModal(this);
    const int answer = effectiveCloseDecision(host.value(kCloseFileDecision, closedecision::Cancel).toInt(), Caption());
    if (answer == closedecision::Save || answer == closedecision::DirectSave) {
      if (!g_.SaveDocument(this, slot(), Caption(), answer == closedecision::Save ? 1 : 0)) {
        cancelled = true;
        g_.FocusActiveEditor();
      } else {
        freeSlot();
      }
    } else if (answer == closedecision::NoSave) {
      if (g_.settings.number(line::DoubleCheckExit) == 1 &&
          msgBox(QStringLiteral("Unload text although it has been altered?"),
                 mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
        g_.FocusActiveEditor();
        return false;
      }
      freeSlot();
      rtfText->setDataChanged(false);
    } else if (answer == closedecision::DraftSaved) {
      // The text is kept as a draft copy: the window closes without saving.
      freeSlot();
      rtfText->setDataChanged(false);
    } else {
      g_.FocusActiveEditor();
      return false;
    }
  }
  selectTab(view::Source);
  if (cancelled) return false;
  g_.UpdateRecentFileEntry(Caption(), rtfText->selStart());
  g_.RemovePreviewCopy();
  // Closing a text behind the one in front leaves the front one's mark.
  g_.ShowActiveDocumentMark();
  return true;
}

bool mdiDocForm::Form_Unload() {
  if (g_.HandingOver == 1 || Host::current().HandOverFlag == 1) return true;
  if (TxtPad->dataChanged() && !TxtPad->text().isEmpty()) return false;
  if (g_.settings.number(line::AutoDeleteBackups) == 1) {
    QString folder = g_.settings.text(line::BackupFolder);
    if (folder.isEmpty()) folder = g_.programFolder;
    const QString number = QString::number(Tag);
    for (const char *ext : {".RTF", ".HTM", ".HTML", ".XHTML"}) {
      const QString backup = QDir(folder).filePath(QLatin1String(kBackupPrefix) + number + QLatin1String(ext));
      // A copy opened as a text (to recover it) is that text's file now.
      if (QFileInfo::exists(backup) && !g_.reachesFileOfAnyWindow(backup)) QFile::remove(backup);
    }
  }
  freeSlot();
  return true;
}

void mdiDocForm::closeEvent(QCloseEvent *event) {
  if (!Form_QueryUnload() || !Form_Unload()) {
    event->ignore();
    return;
  }
  const int s = slot();
  if (s && g_.DocumentWindows[s] == this) g_.DocumentWindows[s] = nullptr;
  event->accept();
}

void installDocumentWindows(Pagewright &g) {
  g.setDocumentWindowFactory([](Pagewright &global) -> DocumentWindowBase * { return new mdiDocForm(global); });
  resetToolState();
  g.QuickFontWindow = [&g](QWidget *owner) { ShowQuickFontWindow(g, owner); };
  g.HeldWordListForHost = [&g] { ShowHeldWordListForHost(g); };
}

}  // namespace vh::pagewright
