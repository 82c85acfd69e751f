#include "text_tool/document/doc_form.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "text_tool/analysis/text_database_window.h"
#include "text_tool/files/auto_reload_window.h"
#include "text_tool/files/file_windows.h"
#include "common/text_windows/block_buffers_window.h"
#include "text_tool/document/marking_windows.h"
#include "text_tool/document/positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <functional>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/mini_texts.h"
#include "common/core/quick_undelete.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/sorted_list_window.h"
#include "common/text_windows/storage_area_text.h"
#include "text_tool/analysis/cluster_window.h"
#include "text_tool/analysis/punctuation_window.h"
#include "text_tool/analysis/tagging_window.h"
#include "text_tool/analysis/text_blocks.h"
#include "text_tool/frame/auto_correct.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/analysis/macro_window.h"
#include "text_tool/analysis/text_cleanup.h"
#include "text_tool/analysis/word_list_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

constexpr int kRulerHeightTwips = 330;
constexpr int kDefaultTabTwips = 720;
constexpr int kTimerIntervalMs = 60000;
constexpr int kWordListSelectionChars = 1024;

// The ruler strip above the text: the scale in the unit of the settings
// and the tab stops of the caret's paragraph.
class RulerStrip : public QWidget {
 public:
  RulerStrip(QWidget *parent, std::function<int()> unit, std::function<QList<int>()> tabs)
      : QWidget(parent), unit_(std::move(unit)), tabs_(std::move(tabs)) {
    setObjectName(QStringLiteral("picRuler"));
    setFixedHeight(twipsToPixels(kRulerHeightTwips));
  }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().mid().color());
    p.drawLine(0, height() - 1, width(), height() - 1);
    p.setPen(Qt::black);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    p.setFont(f);
    const int unit = unit_ ? unit_() : 1440;
    for (const RulerMark &m : rulerMarks(pixelsToTwips(width()), unit == 567 ? 567 : 1440)) {
      const int x = twipsToPixels(m.x);
      if (m.number > 0) {
        const QString n = QString::number(m.number);
        p.drawText(QRect(x - 20, 0, 40, height() - 2), Qt::AlignHCenter | Qt::AlignBottom, n);
      } else {
        p.drawLine(x, 0, x, twipsToPixels(m.tick));
      }
    }
    const int bottom = height() - twipsToPixels(20);
    for (int t : tabs_ ? tabs_() : QList<int>{}) {
      if (t <= 0) continue;
      p.fillRect(QRect(twipsToPixels(t), bottom - twipsToPixels(96), std::max(1, twipsToPixels(12)), twipsToPixels(96)),
                 QColor(255, 0, 0));
    }
  }
  void mousePressEvent(QMouseEvent *) override {
    if (clicked) clicked();
  }

 private:
  std::function<int()> unit_;
  std::function<QList<int>()> tabs_;
};

QString formatted(int value) {
  const QString text = formatNumber(double(value), QStringLiteral("###,###,###"));
  return text.isEmpty() ? QStringLiteral("0") : text;
}

}  // namespace

mdiDocForm::mdiDocForm(Workbench &wb, QWidget *parent) : DocumentWindow(parent), wb_(wb) {
  setObjectName(QStringLiteral("mdiDocForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  {
    auto *ruler = new RulerStrip(
        this, [this] { return int(wb_.settings.number(line::RulerUnit)); },
        [this] { return rtfRichTextBox1 ? rtfRichTextBox1->tabPos() : QList<int>{}; });
    ruler->clicked = [this] { mnuFormat_SetTabs_Clack(); };
    picRuler = ruler;
  }
  frameOutline = objectNamed(new QFrame(this), "frameOutline");
  {
    auto *pane = new QVBoxLayout(frameOutline);
    pane->setContentsMargins(0, 0, 0, 0);
    lblOutlineCaption = objectNamed(new QLabel(frameOutline), "lblOutlineCaption");
    lstOutlineText = objectNamed(new QListWidget(frameOutline), "lstOutlineText");
    pane->addWidget(lblOutlineCaption);
    pane->addWidget(lstOutlineText, 1);
    auto *strip = new QGridLayout;
    txtSearchOutline = objectNamed(new QLineEdit(frameOutline), "txtSearchOutline");
    txtSearchOutline->installEventFilter(this);
    lstOutlineText->installEventFilter(this);
    strip->addWidget(txtSearchOutline, 0, 0, 1, 4);
    const auto tool = [this, strip](const char *name, const char *caption, const char *tip, int row, int column) {
      auto *b = objectNamed(new QToolButton(frameOutline), name);
      b->setText(QString::fromUtf8(caption));
      b->setToolTip(QString::fromUtf8(tip));
      strip->addWidget(b, row, column);
      return b;
    };
    imgSearchOutline = tool("imgSearchOutline", "Find", "Search the outline", 0, 4);
    imgArrowLeft = tool("imgArrowLeft", "\u2190", "Narrower", 1, 0);
    imgArrowRight = tool("imgArrowRight", "\u2192", "Wider", 1, 1);
    imgClipOutline = tool("imgClipOutline", "Copy", "Copy the outline to the clipboard", 1, 2);
    imgOutlineColour = tool("imgOutlineColour", "\u25A0", "Colour of the outline", 1, 3);
    imgOutlineFont = tool("imgOutlineFont", "F", "Font of the outline", 1, 4);
    imgReMakeOutline = tool("imgReMakeOutline", "\u21BB", "Make the outline again", 2, 0);
    imgOutlineClose = tool("imgOutlineClose", "\u2715", "Close the outline", 2, 4);
    pane->addLayout(strip);
    connect(imgSearchOutline, &QToolButton::clicked, this, [this] { SearchOutline(); });
    connect(imgArrowLeft, &QToolButton::clicked, this, [this] { StepOutlineWidth(0); });
    connect(imgArrowRight, &QToolButton::clicked, this, [this] { StepOutlineWidth(1); });
    connect(imgClipOutline, &QToolButton::clicked, this, [this] { CopyOutlineToClipboard(); });
    connect(imgOutlineColour, &QToolButton::clicked, this, [this] { ChooseOutlineColour(); });
    connect(imgOutlineFont, &QToolButton::clicked, this, [this] { ChooseOutlineFont(); });
    connect(imgReMakeOutline, &QToolButton::clicked, this, [this] { mnuView_ReMakeOutline_Clack(); });
    connect(imgOutlineClose, &QToolButton::clicked, this, [this] { HideOutline(); });
    connect(lstOutlineText, &QListWidget::currentRowChanged, this, [this](int row) { lstOutlineText_Click(row); });
    connect(lstOutlineText, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { lstOutlineText_Click(lstOutlineText->row(item)); });
  }
  frameOutline->hide();
  rtfRichTextBox1 = objectNamed(new TextControl(this), "rtfRichTextBox1");
  TmpRtf = objectNamed(new TextControl(this), "TmpRtf");
  TmpRtf->hide();
  rtfRichTextBox1->editor()->setContextMenuPolicy(Qt::NoContextMenu);
  rtfRichTextBox1->editor()->installEventFilter(this);
  // The ruler and the outline pane keep their own ground: white on black,
  // or a chosen background, is the text's and the window's alone, and the
  // scale and the pane's caption would vanish in it.
  for (QWidget *own : {picRuler, static_cast<QWidget *>(frameOutline)}) {
    QPalette ground = own->palette();
    ground.setColor(QPalette::Window, ground.color(QPalette::Window));
    ground.setColor(QPalette::WindowText, ground.color(QPalette::WindowText));
    own->setPalette(ground);
    own->setAutoFillBackground(true);
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTimerIntervalMs);

  buildContextMenu();

  // Form_Load.
  const WorkbenchSettings &s = wb_.settings;
  SetWindowsColours(wb_, this);
  FirstActivation = -1;
  OutlineShown = 0;
  picRuler->show();
  LeftOffsetPlain = int(s.number(line::LeftOffsetPlain));
  LeftOffsetOutline = int(s.number(line::LeftOffsetOutline));
  RefreshTabRuler();
  QTextDocument *doc = rtfRichTextBox1->document();
  QFont typing = doc->defaultFont();
  const QString fontName = wb_.main().cboFontCombo->currentText();
  const int fontSize = wb_.main().cboSizeCombo->currentText().trimmed().toInt();
  if (!fontName.isEmpty()) typing.setFamily(fontName);
  if (fontSize > 0) typing.setPointSize(fontSize);
  doc->setDefaultFont(typing);
  // Tab stops every half inch; the tab width of the settings replaces
  // them when one is set.
  const double tabWidth = s.lines().value(line::TabWidth).toDouble();
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(twipsToPixels(tabWidth > 0 ? int(tabWidth) : kDefaultTabTwips));
  doc->setDefaultTextOption(option);
  ApplyDocumentBackground(long(s.number(line::DocumentBackColour)));
  wb_.ShowActiveCaptionInStatusBar();
  wb_.ShowAlteredState();
  BlitzFindPos = -1;
  rtfRichTextBox1->setDataChanged(false);

  connect(rtfRichTextBox1, &TextControl::Change, this, &mdiDocForm::textChanged);
  connect(rtfRichTextBox1, &TextControl::KeyDown, this, &mdiDocForm::keyDown);
  connect(rtfRichTextBox1, &TextControl::KeyPress, this, &mdiDocForm::keyPress);
  connect(rtfRichTextBox1, &TextControl::MouseDown, this,
          [this](int button, int shift, int, int) { rtfRichTextBox1_MouseDown(button, shift); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(wb_.clockMs()); });
  Timer1->start();
  if (s.number(line::ColoursFlipped) == 1) DoFlipColours();
}

mdiDocForm::~mdiDocForm() = default;

void installDocumentWindows(Workbench &wb) {
  installFileWindows(wb);
  wb.setDocumentFactory([](Workbench &w) -> DocumentWindow * { return new mdiDocForm(w); });
  wb.main().ShowSettingsWindow = [&wb] { frmParameters::showModal(wb, &wb.main()); };
  wb.main().ShowTrackChangesWindow = [&wb] { frmTrackChanges::showModal(wb, &wb.main()); };
  // The secondary text window's "To buff&ers" and "From buffe&rs" show
  // the program's four block buffers modally, the first after filling the
  // next buffer in the same turn as F4, the second to pick one.
  Host &host = Host::current();
  host.setSharedWindow(QStringLiteral("TextWindowToBuffers"), [&wb] {
    Host &h = Host::current();
    const QByteArray rtf = h.value(QStringLiteral("BufferText")).toByteArray();
    if (rtf.isEmpty()) return;
    QWidget *over = QApplication::activeModalWidget();
    const bool wasOpen = frmBlockBuffs::loaded() != nullptr;
    BlockBufferState &buffers = blockBuffers();
    const int slot = buffers.next;
    // The open window gives its boxes back before the buffer is filled,
    // so that its closing cannot write the older text over the new one.
    if (frmBlockBuffs *open = frmBlockBuffs::loaded()) open->close();
    buffers.text[size_t(slot)] = rtf;
    // The turn moves on before the window shows: its "&Clear" starts it
    // again at the first buffer.
    buffers.next = (slot + 1) % 4;
    frmBlockBuffs::showModal(over ? over : &wb.main(), BlockBuffersMode::Store);
    if (wasOpen) frmBlockBuffs::showModeless(&wb.main());
  });
  host.setSharedWindow(QStringLiteral("FocusActiveText"), [&wb] { wb.FocusActiveText(); });
  host.setSharedWindow(QStringLiteral("TextWindowFromBuffers"), [&wb] {
    Host &h = Host::current();
    QWidget *over = QApplication::activeModalWidget();
    const bool wasOpen = frmBlockBuffs::loaded() != nullptr;
    const int chosen = frmBlockBuffs::showModal(over ? over : &wb.main(), BlockBuffersMode::Choose);
    h.setValue(QStringLiteral("BufferText"), chosen >= 1 ? blockBuffers().text[size_t(chosen - 1)] : QByteArray());
    if (wasOpen) frmBlockBuffs::showModeless(&wb.main());
  });
}

// --- Activation and layout ------------------------------------------------

void mdiDocForm::Form_Activate() {
  if (FirstActivation == -1) {
    QCoreApplication::processEvents();
    if (TextFormat != textformat::Rtf) {
      // Rich texts keep their own fonts; every other text takes the
      // default font of the settings, in its normal weight.
      const bool changed = rtfRichTextBox1->dataChanged();
      QFont font = rtfRichTextBox1->document()->defaultFont();
      font.setFamily(wb_.settings.text(line::DefaultFontName));
      font.setPointSize(int(wb_.settings.number(line::DefaultFontSize)));
      font.setWeight(QFont::Normal);
      rtfRichTextBox1->document()->setDefaultFont(font);
      rtfRichTextBox1->setDataChanged(changed);
    }
    // The lone empty untitled text gives way, unless it is this window.
    wb_.CloseUntouchedUntitled(this);
    FirstActivation = 0;
  }
  Host::current().DialogResult = 0;
  wb_.ListLoadedDocuments();
  wb_.main().txtThisFileName->setText(Caption());
  wb_.ShowActiveCaptionInStatusBar();
  wb_.ShowAlteredState();
  // The line panel tells of this text, not of the one active before.
  ShowCaretLine();
  QCoreApplication::processEvents();
  rtfRichTextBox1->setFocus();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void mdiDocForm::Form_GotFocus() {
  wb_.ShowActiveCaptionInStatusBar();
}

void mdiDocForm::Form_Resize() {
  const QWidget *frame = parentWidget();
  if (frame && frame->isMinimized()) return;
  picRuler->update();
  const int ruler = picRuler->height();
  const bool maximised = frame && frame->isMaximized();
  const int height = maximised ? this->height() - ruler : this->height() - twipsToPixels(240);
  int left, width;
  if (OutlineShown == 1 && !frameOutline->isHidden()) {
    // The outline stands at the text's left, also while this window is
    // laid out out of sight behind another text.
    const int offset = twipsToPixels(LeftOffsetOutline);
    frameOutline->setGeometry(0, ruler, frameOutline->width(), std::max(height, 1));
    width = this->width() - frameOutline->width() - offset - offset / 3;
    left = frameOutline->width() + offset;
  } else {
    const int offset = twipsToPixels(LeftOffsetPlain);
    width = this->width() - offset - offset / 3 * 2;
    left = offset;
  }
  rtfRichTextBox1->setGeometry(left, ruler, std::max(width, 1), std::max(height, 1));
  // A margin read from an older file may not leave the text no width.
  const int rightMargin = clampRightMargin(int(wb_.settings.number(line::TextRightMargin)), pixelsToTwips(width));
  QTextEdit *editor = rtfRichTextBox1->editor();
  if (rightMargin > 0) {
    editor->setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor->setLineWrapColumnOrWidth(std::max(1, width - twipsToPixels(rightMargin)));
  }
  RefreshTabRuler();
}

void mdiDocForm::RefreshTabRuler() {
  picRuler->setGeometry(rtfRichTextBox1->x(), 0, std::max(rtfRichTextBox1->width(), 1), picRuler->height());
  picRuler->update();
}

void mdiDocForm::resizeEvent(QResizeEvent *event) {
  DocumentWindow::resizeEvent(event);
  Form_Resize();
}

// --- The status line ---------------------------------------------------------

void mdiDocForm::ShowCaretLine() {
  caretLinePending_ = false;
  // The ruler shows the tab stops of the caret's paragraph.
  picRuler->update();
  TextControl *box = rtfRichTextBox1;
  frmMDIParent &main = wb_.main();
  if (box->selLength() == 0) {
    const int font = main.cboFontCombo->findText(box->fontName());
    if (font >= 0) main.cboFontCombo->setCurrentIndex(font);
    const double size = box->fontSize();
    const int sizeIndex = size == double(int(size)) ? main.cboSizeCombo->findText(QString::number(int(size))) : -1;
    if (sizeIndex >= 0) main.cboSizeCombo->setCurrentIndex(sizeIndex);
  }
  // The count of lines needs the whole text laid out; a long text is laid
  // out in the background, and the line is shown once that is done rather
  // than holding up the typing.
  QTextDocument *doc = box->document();
  const QTextLayout *last = doc->lastBlock().layout();
  if (!last || last->lineCount() == 0) {
    scheduleCaretLine();
    return;
  }
  const int line = box->lineFromChar(box->selStart()) + 1;
  // The end of the text counts: after a closing line break the caret
  // stands on a last, empty line.
  const int total = std::max(line, box->lineFromChar(box->textLength()) + 1);
  if (StatusPanel *p = main.panel(QStringLiteral("line")))
    p->setText(QStringLiteral("Line ") + formatted(line) + QStringLiteral(" of ") + formatted(total));
}

void mdiDocForm::scheduleCaretLine() {
  if (caretLinePending_) return;
  caretLinePending_ = true;
  QTimer::singleShot(250, this, [this] {
    if (caretLinePending_ && wb_.activeDocument() == this) ShowCaretLine();
    else caretLinePending_ = false;
  });
}

// --- Input ----------------------------------------------------------------

bool mdiDocForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtSearchOutline && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !txtSearchOutline->text().trimmed().isEmpty()) {
      SearchOutline();
      return true;
    }
  }
  if (watched == lstOutlineText && event->type() == QEvent::KeyPress) {
    // Alt+F7 in the list hides the pane, as in the text.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F7 &&
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::AltModifier) {
      HideOutline();
      return true;
    }
  }
  if (watched == rtfRichTextBox1->editor() && event->type() == QEvent::ShortcutOverride) {
    // Alt+S is the text's key, not the mnemonic of the menu bar's "Dock&strip".
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_S && mods == Qt::AltModifier) event->accept();
  }
  if (watched == rtfRichTextBox1->editor() && event->type() == QEvent::KeyPress)
    autoCorrectBefore(static_cast<QKeyEvent *>(event)->text());
  if (watched == rtfRichTextBox1->editor()) {
    if (event->type() == QEvent::KeyRelease) ShowCaretLine();
    else if (event->type() == QEvent::FocusIn) Form_GotFocus();
  }
  return DocumentWindow::eventFilter(watched, event);
}

void mdiDocForm::keyDown(int &vkCode, int &shift) {
  // Letters taken one at a time are kept for the quick undelete.
  QuickUndeleteStore &undelete = quickUndeleteStore();
  const int pressed = vkCode;
  windowKeys(vkCode, shift);
  if (vkCode == 0) {
    // A key the window answered itself still ends a run of deletions.
    if (undelete.runOpen && pressed != vk::Backspace && pressed != vk::Delete) CloseUndeleteEntry(undelete);
    return;
  }
  // A selection that Delete or Backspace removes is kept in the undo
  // buffers; Shift+Backspace removes as Backspace does, Ctrl+Delete takes
  // the selection (or the rest of a word) and Shift+Delete cuts it.
  const bool removesOne = (vkCode == vk::Backspace && (shift == 0 || shift == shift::Shift)) ||
                          (vkCode == vk::Delete && shift == 0);
  const bool removesSelection = removesOne || (vkCode == vk::Delete && (shift == shift::Ctrl || shift == shift::Shift));
  if (rtfRichTextBox1->selLength() > 0 && removesSelection && !wb_.TrackChanges) StoreDeletedSelection();
  if (rtfRichTextBox1->selLength() == 0 && removesOne) {
    // Taken from the document itself, so that a paragraph end comes back
    // as CR LF and a character outside the Basic Multilingual Plane whole.
    // A key that removes nothing (Backspace at the start) records nothing:
    // no run opens, which would leave an empty line among the deletions.
    if (!singleDeletionPiece(*rtfRichTextBox1, vkCode == vk::Backspace).isEmpty())
      captureSingleDeletion(undelete, *rtfRichTextBox1, vkCode == vk::Backspace);
  } else if (rtfRichTextBox1->selLength() == 0 && vkCode == vk::Delete && shift == shift::Ctrl) {
    captureWordDeletion(undelete, *rtfRichTextBox1);
  } else if (undelete.runOpen && vkCode != vk::Backspace && vkCode != vk::Delete) {
    CloseUndeleteEntry(undelete);
  }
  if (vkCode == 'Z' && shift == (shift::Ctrl | shift::Alt)) {
    vkCode = 0;
    mnuQuickUndelete_Clack();
  } else if (vkCode == vk::F12 && shift == shift::Ctrl) {
    // Ctrl+F12 saves with a backup copy beside it.
    vkCode = 0;
    wb_.SavedByKey = 1;
    MenuFile_Save_Clack();
    wb_.SavedByKey = 0;
  } else if (vkCode == vk::F10 && shift == 0) {
    vkCode = 0;
    wb_.SaveTextFile(this, slot(), 1, Caption());
  } else if (vkCode == 'W' && shift == (shift::Ctrl | shift::Shift)) {
    vkCode = 0;
    MenuTools_WordCount_Clack();
  } else if (vkCode == vk::Backspace && shift == shift::Alt) {
    vkCode = 0;
    mnuView_MiniTextFiles_Clack();
  } else if (vkCode == 'H' && shift == (shift::Ctrl | shift::Shift)) {
    vkCode = 0;
    mnuView_RTF2HTML_Clack();
  } else if (vkCode == vk::F7 && shift == (shift::Ctrl | shift::Alt)) {
    vkCode = 0;
    mnuMerge_Layers_Clack();
  } else if (vkCode == vk::F8 && shift == shift::Alt) {
    vkCode = 0;
    mnuMacro_Template_Clack();
  } else if (vkCode == 'N' && (shift == shift::Alt || shift == (shift::Alt | shift::Shift))) {
    const bool forwards = shift == shift::Alt;
    vkCode = 0;
    LocateNext(forwards);
  } else if (vkCode == vk::F7 && shift == shift::Alt) {
    vkCode = 0;
    mnuView_ToggleOutline_Clack();
  } else if (vkCode == 'Q' && shift == shift::Alt) {
    vkCode = 0;
    mnuPlainToSmartQuotes_Clack();
  } else if (vkCode == 'B' && shift == shift::Ctrl) {
    vkCode = 0;
    mnuEdit_Text_to_HTML_Clack();
  } else if (vkCode == 'Y' && shift == (shift::Ctrl | shift::Alt)) {
    vkCode = 0;
    SortSelectionNow(1);
  } else if (vkCode == 'A' && shift == (shift::Ctrl | shift::Shift)) {
    vkCode = 0;
    mnuFile_Append_Clack();
  } else if (vkCode == 'G' && shift == shift::Alt) {
    vkCode = 0;
    mnuView_GotoLine_Clack();
  } else if (vkCode == 'K' && shift == shift::Alt) {
    vkCode = 0;
    mnuView_FindToC_Clack();
  } else if ((vkCode == 'G' || vkCode == vk::PageDown) && shift == shift::Ctrl) {
    vkCode = 0;
    JumpToKeyString(1);
  } else if ((vkCode == 'G' && shift == (shift::Ctrl | shift::Shift)) || (vkCode == vk::PageUp && shift == shift::Ctrl)) {
    vkCode = 0;
    JumpToKeyString(0);
  } else if (vkCode == '6' && (shift == shift::Ctrl || shift == (shift::Ctrl | shift::Shift))) {
    const bool second = shift != shift::Ctrl;
    vkCode = 0;
    if (second) EnterUserTocMarker();
    else EnterTocMarker();
  } else if (vkCode == 'S' && shift == (shift::Ctrl | shift::Alt)) {
    vkCode = 0;
    SortSelectionNow(0);
  } else if (vkCode == 'C' && shift == (shift::Ctrl | shift::Shift)) {
    vkCode = 0;
    StoreInBlockBuffer();
  } else if ((vkCode == vk::F11 && shift == shift::Alt) || (vkCode == 'Z' && shift == (shift::Ctrl | shift::Shift))) {
    vkCode = 0;
    RestoreUndoBuffer();
  } else if (vkCode == vk::F10 && shift == (shift::Ctrl | shift::Shift)) {
    vkCode = 0;
    QuickReposition();
  } else if (vkCode == vk::F12 && shift == shift::Alt) {
    vkCode = 0;
    mnuBlkBuff_Clack();
  } else if (vkCode == 'A' && shift == shift::Alt) {
    vkCode = 0;
    AssignAltAKey();
  } else if ((vkCode == '7' || vkCode == '8' || vkCode == '9') && shift == (shift::Ctrl | shift::Shift)) {
    const int which = vkCode - '7';
    vkCode = 0;
    EnterBrackets(which);
  } else if (vkCode == 'K' && shift == (shift::Ctrl | shift::Shift) && rtfRichTextBox1->selLength() > 0) {
    vkCode = 0;
    mnuFormat_EnterKeywords_Clack();
  } else if (vkCode == 'Z' && shift == shift::Alt) {
    vkCode = 0;
    InsertTextFile();
  } else if (vkCode == vk::Space && shift == shift::Ctrl) {
    vkCode = 0;
    mnuView_ToCTree_Clack();
  } else if (vkCode == 'V' && shift == shift::Ctrl && wb_.TrackChanges) {
    // A tracked paste is marked as an insertion, as from the menu.
    vkCode = 0;
    MenuEdit_Paste_Clack();
  } else if ((vkCode == vk::Down || vkCode == vk::Up) && shift == shift::Ctrl) {
    const int direction = vkCode == vk::Down ? 1 : 0;
    vkCode = 0;
    BlitzFind(direction);
  } else if (vkCode == vk::F3 && shift == shift::Shift) {
    vkCode = 0;
    MenuTools_Clustering_Clack();
  } else if ((vkCode == vk::F2 || vkCode == 'D') && shift == shift::Alt) {
    vkCode = 0;
    mnuFormat_Macro_Clack();
  } else if (vkCode == vk::F12 && shift == (shift::Ctrl | shift::Alt)) {
    vkCode = 0;
    wb_.main().ToggleScreenSize();
  } else if (vkCode == 'G' && shift == (shift::Shift | shift::Alt)) {
    vkCode = 0;
    wb_.main().RestoreOriginalSize();
  } else if (vkCode == 'R' && shift == (shift::Shift | shift::Alt)) {
    vkCode = 0;
    mnuMisc_ReplaceSections_Clack();
  }
  if (vkCode != 0) commandTable(vkCode, shift);
}

void mdiDocForm::windowKeys(int &vkCode, int &shift) {
  using namespace shift;
  const int key = vkCode, mods = shift;
  const auto take = [&vkCode](auto &&action) {
    vkCode = 0;
    action();
  };
  const auto unavailable = [] { ShowOptionUnavailable(); };
  TextControl *box = rtfRichTextBox1;
  frmMDIParent &main = wb_.main();
  // Commands of the window as a whole.
  if (key == 'Q' && mods == (Shift | Alt)) return take(unavailable);
  if (key == 'D' && mods == (Ctrl | Shift)) return take([&] { mnuFile_Drafts_Clack(); });
  if (key == 'K' && (mods == (Shift | Alt) || mods == (Ctrl | Alt) || mods == (Ctrl | Shift | Alt)))
    return take([&] { ShowTextBlocks(wb_); });
  if (key == vk::F7 && mods == (Shift | Alt)) return take([&] { main.SetDockstripWidth(1); });
  if (key == 'U' && mods == (Ctrl | Alt)) return take([&] { mnuView_FlipColours_Clack(); });
  if (key == 'A' && mods == (Shift | Alt)) return take([&] { main.runCommand(QStringLiteral("mnuAppearance")); });
  if (key == vk::F10 && mods == Alt) return take([&] { main.runCommand(QStringLiteral("mnuCustomPrograms")); });
  if (key == 'T' && mods == (Ctrl | Alt)) return take([&] { main.ToggleToolbar(); });
  if (key == 'H' && mods == Alt) return take([&] { main.ShowBriefHelp(); });
  if (key == 'B' && mods == Alt)
    return take([&] { RunSuiteProgram(wb_.settings.text(line::BrowserProgram), QString()); });
  if (key == vk::Escape) {
    // Escape gives the text the focus and goes on to the box.
    box->setFocus();
    return;
  }
  if (key == vk::F1 && mods == 0) {
    if (wb_.settings.number(line::F1OpensNotes) == 1) return take([&] { ShowTopicalNotes(false); });
    return take([&] { MenuMisc_Help_Clack(); });
  }
  if (key == 'N' && mods == (Ctrl | Alt)) return take([&] {
      HoldThisAutoFindInstance();
      AutoFind(true);
    });
  if (key == vk::F1 && mods == Alt) return take([&] { ShowTopicalNotes(true); });
  if (key == vk::Backspace && mods == Ctrl) return take([&] { mnuMacro_QuickClip_Clack(); });
  if (key == vk::F8 && mods == Ctrl) return take(unavailable);
  if (key == vk::Subtract && mods == Ctrl) return take([&] { mnuZoomOut_Clack(); });
  if (key == vk::Add && mods == Ctrl) return take([&] { mnuZoomIn_Clack(); });
  // Tab indents a selection of more than one character.
  if (key == vk::Tab && (mods == 0 || mods == Shift || mods == (Ctrl | Alt))) {
    if (box->selLength() < 2) {
      if (mods == 0 && box->selLength() == 0) return;  // the box types the tab
      return take([&] { box->setSelText(QStringLiteral("\t")); });
    }
    return take([&] { IndentSelectedBlock(mods); });
  }
  if (key == vk::Clear) return take([&] {
      wb_.ShowLoadedTextsList();
      wb_.FocusActiveText();
    });
  if (key == 'X' && mods == Ctrl && wb_.TrackChanges) return take([&] { MenuEdit_Cut_Clack(); });
  if (key == 'A' && mods == (Ctrl | Alt))
    return take([&] { main.runCommand(QStringLiteral("mnuFile_AddToTopicalList")); });
  if (key == vk::Enter) {
    // Ctrl, Ctrl+Shift, Alt and Shift+Alt with Enter type Return strings 1 to 4.
    static constexpr int kReturnKeys[] = {Ctrl, Ctrl | Shift, Alt, Shift | Alt};
    for (int i = 0; i < 4; ++i)
      if (mods == kReturnKeys[i])
        return take([&] {
          box->setSelText(wb_.settings.text(line::ReturnString1 + i) + QStringLiteral("\r\n"));
          wb_.MarkTextAltered(this);
        });
    // A selection is never replaced by a line break.
    if (box->selLength() > 0) vkCode = 0;
    return;
  }
  if (wb_.TrackChanges && (key == vk::Backspace || key == vk::Delete)) {
    // Tracked: nothing goes; Delete strikes the next character through.
    if (key == vk::Backspace) return take([&] { wb_.MarkTextAltered(this); });
    if (box->selLength() == 0) {
      const QString text = box->text();
      const int at = box->selStart();
      if (at >= text.size()) return take([] {});
      const bool lineBreak = text.mid(at, 2) == QStringLiteral("\r\n") || text.at(at) == u'\n' || text.at(at) == u'\f';
      if (lineBreak) return;
      box->setSelLength(1);
    }
    return take([&] { DeleteSelection(wb_); });
  }
}

void mdiDocForm::commandTable(int &vkCode, int &shift) {
  using namespace shift;
  const int key = vkCode, mods = shift;
  const auto take = [&vkCode](auto &&action) {
    vkCode = 0;
    action();
  };
  const auto unavailable = [] { ShowOptionUnavailable(); };
  frmMDIParent &main = wb_.main();
  if (key >= '0' && key <= '9' && mods == (Ctrl | Alt)) return take([&] { InsertTextMacro(key); });
  // Commands whose windows this program does not have yet.
  struct Key {
    int key, mods;
  };
  if (key >= '0' && key <= '9' && mods == Alt) return take([&] { InsertAltMacro(key - '0'); });
  // Ctrl+Shift+K over a selection marks it (above); without one it gathers.
  if (key == 'K' && mods == (Ctrl | Shift)) return take([&] { MenuTools_KeyWords_Clack(); });
  if (key == vk::F5 && mods == Alt) return take([&] { mnuMacro_TxtArr_Clack(); });
  if (key == vk::F10 && mods == Shift) return take([&] { wb_.main().runCommand(QStringLiteral("mnuFile_QuickCopy")); });
  if (key == 'R' && (mods == Ctrl || mods == (Ctrl | Shift))) return take([&] { MenuEdit_Replace_Clack(); });
  if (key == '9' && mods == (Shift | Alt)) return take([&] { mnuMacro_Macros_Clack(); });
  static const Key kUnavailable[] = {
      {'R', Shift | Alt}};
  for (const Key &k : kUnavailable)
    if (key == k.key && mods == k.mods) return take(unavailable);
  if (key == '9' && mods == Ctrl) return take([&] { mnuMacro_SmallStr_Clack(); });
  // The texts for auto reload: the window only, the focus back to the text.
  if (key == vk::F9 && mods == (Ctrl | Alt)) return take([&] { ManageAutoReload(wb_, false); });
  if (key == 'V' && mods == (Ctrl | Alt)) return take([&] { mnuEdit_ViewAndPaste_Clack(); });
  if (key == 'N' && mods == (Ctrl | Shift)) return take([&] { mnuFormat_Numbers_Clack(); });
  if (key == vk::F8 && mods == (Ctrl | Alt)) return take([&] { MenuTools_TextStats_Clack(); });
  if (key == vk::Insert && mods == Ctrl) return take([&] { mnuEdit_QuickClip_Clack(); });
  if (key == 'M' && mods == (Ctrl | Shift)) return take([&] { mnuFormat_RedMarking_Clack(); });
  if (key == 'Y' && mods == (Ctrl | Shift)) return take([&] { main.SetToolbarButtonSize(1); });
  if (key == 'C' && mods == (Ctrl | Alt)) return take([&] {
      main.runCommand(QStringLiteral("mnuFormat_TrackChanges"));
      wb_.FocusActiveText();
    });
  if (key == 'F' && mods == (Ctrl | Shift)) return take([&] { mnuEdit_FastFind_Clack(); });
  if (key == 'F' && mods == (Ctrl | Alt)) return take([&] { mnuEdit_AutoFind_Clack(); });
  if (key == 'R' && mods == (Ctrl | Alt)) return take([&] { MenuEdit_AutoReplace_Clack(); });
  if (key == '5' && mods == Ctrl) return take([&] { IncreaseLineSpacing(); });
  if (key == 'L' && mods == (Ctrl | Shift)) return take([&] { NextNumberingFormat(); });
  if (key == '2' && mods == Ctrl) return take([&] { MenuEdit_Align_Clack(); });
  if (key == '3' && mods == Ctrl) return take([&] { MenuEdit_Elements_Clack(); });
  if ((key == '7' && mods == Ctrl) || (key == '2' && mods == (Ctrl | Shift)))
    return take([&] { mnuFormat_Indent_Clack(); });
  if (key == 'C' && mods == Alt) return take([&] { FindCommentMarker(1); });
  if (key == 'C' && mods == (Shift | Alt)) return take([&] { FindCommentMarker(0); });
  if (key == 'X' && mods == (Ctrl | Shift)) return take([&] {
      // Strike-through alone does not mark the text altered.
      rtfRichTextBox1->setFontStrikethru(rtfRichTextBox1->fontStrikethru() == 0 ? 1 : 0);
    });
  if (key == vk::F9 && mods == Alt) return take([&] { MenuTools_Calendar_Clack(); });
  if (key == '5' && mods == (Ctrl | Shift)) return take([&] { MenuTools_CalcOptions_Clack(); });
  if (key == 'V' && mods == (Ctrl | Shift)) return take([&] { mnuBlkBuff_Clack(); });
  if (key == 'Q' && mods == Ctrl) return take([&] { main.closeDocument(this); });
  if (key == 'O' && mods == (Ctrl | Alt)) return take([&] { ApplyCustomFont(); });
  if (key == 'B' && mods == (Ctrl | Alt)) return take([&] { ToggleBullets(wb_); });
  if (key == '1' && mods == Ctrl) return take([&] { mnuFormat_Font_Clack(); });
  if (key == '0' && mods == Ctrl) return take([&] { mnuEdit_AllFonts_Clack(); });
  if (key == 'I' && mods == (Ctrl | Alt)) return take([&] { ResetLineSpacing(wb_); });
  if (key == 'X' && mods == (Ctrl | Alt)) return take([&] { main.MenuFile_Explore_Click(); });
  if (key == 'B' && mods == (Ctrl | Shift)) return take([&] { ToggleBold(wb_); });
  if (key == 'I' && mods == (Ctrl | Shift)) return take([&] { ToggleItalic(wb_); });
  if (key == 'U' && mods == (Ctrl | Shift)) return take([&] { ToggleUnderline(wb_); });
  if (key == 'S' && mods == (Shift | Alt)) return take([&] { SortSelectionNow(0); });
  if (key == 'S' && mods == Alt) return take([&] { SwapCharacters(); });
  if (key == 'L' && mods == (Ctrl | Alt)) return take([&] { MenuTools_WordList_Clack(); });
  if (key == 'Y' && mods == Alt) return take([&] { mnuView_MarkSection_Clack(); });
  if (key == vk::Left && mods == Alt) return take([&] { LowercaseSelection(wb_); });
  if (key == vk::End && mods == Alt) return take([&] { MakeSmallCapitals(wb_); });
  if (key == vk::Up && mods == Alt) return take([&] { RaiseSelection(wb_); });
  if (key == vk::Down && mods == Alt) return take([&] { LowerSelection(wb_); });
  if (key == vk::Home && mods == (Ctrl | Shift)) return take([&] { ResetCharacterFormat(wb_); });
  if (key == vk::F5 && mods == (Ctrl | Alt)) return take([] { OpenWebmail(); });
  if (key == 'D' && mods == (Ctrl | Alt)) return take([] { ToggleDesktop(); });
  if (key == 'U' && mods == Alt) return take([&] { ShowUrlInSelection(*rtfRichTextBox1, &main); });
  if (key == 'X' && mods == Alt) return take([&] { main.mnuSwitchFocus_Click(); });
  if (key == 'O' && mods == (Ctrl | Shift)) return take([&] { mnuFile_OpenInSameDir_Clack(); });
  if (key == 'S' && mods == (Ctrl | Shift)) return take([&] { main.cmdToggleDockstrip_Click(); });
}

void mdiDocForm::keyPress(int &charCode) {
  TextControl *box = rtfRichTextBox1;
  if (charCode == '\t' && box->selLength() > 0) {
    charCode = 0;
    return;
  }
  if ((charCode == '"' || charCode == '\'') && wb_.settings.number(line::SmartQuotesWhenTyping) == 1)
    charCode = SmartQuoteAtCaret(*box, charCode);
  if (wb_.TrackChanges && charCode >= 33 && charCode <= 254) {
    // A tracked insertion shows underlined in the insertion colour; blanks
    // are typed as they are.
    const int at = box->selStart();
    box->setSelText(QString(QChar(ansiToUnicode(static_cast<unsigned char>(charCode)))));
    box->setSelStart(at);
    box->setSelLength(1);
    box->setFontUnderline(1);
    box->setForeColor(long(wb_.settings.number(line::InsertionColour)));
    box->setSelStart(at + 1);
    charCode = 0;
    wb_.MarkTextAltered(this);
  }
}

void mdiDocForm::IndentSelectedBlock(int shift) {
  TextControl *box = rtfRichTextBox1;
  const int width = EffectiveTabWidth(wb_);
  if (shift == 0) {
    box->setIndentL(width);
  } else if (shift == shift::Shift) {
    // A hanging indent: the first line stands a tab width left of the rest.
    box->setIndentL(width);
    box->setIndentFL(-width);
  } else {
    box->setIndentL(0);
    box->setIndentR(0);
    box->setIndentFL(0);
    box->setListStyle(TextControl::ListNone);
  }
  wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::SwapCharacters() {
  TextControl *box = rtfRichTextBox1;
  const QString text = box->text();
  const int caret = box->selStart();
  // The copy of the text counts a character outside the Basic Multilingual
  // Plane two, the control one: the characters on either side of the caret
  // are taken whole from the copy, by the copy's index of the caret.
  const qsizetype at = StringPositions(text).index(caret);
  if (caret <= 0 || at <= 0 || at >= text.size()) return;
  const qsizetype beforeLength = at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate() ? 2 : 1;
  const qsizetype afterLength = at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
  const QString before = text.mid(at - beforeLength, beforeLength), after = text.mid(at, afterLength);
  const auto lineBreak = [](const QString &c) { return c.contains(u'\r') || c.contains(u'\n'); };
  if (lineBreak(before) || lineBreak(after)) return;
  box->setSelStart(caret - 1);
  box->setSelLength(2);
  box->setSelText(after + before);
  box->setSelStart(caret);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::InsertAltMacro(int digit) {
  // Once the Alt macro window was opened its boxes are the macros, saved
  // or not.
  if (altMacros().loaded) {
    const QString macro = altMacros().texts[size_t(digit)];
    if (macro.isEmpty()) return;
    rtfRichTextBox1->setSelText(macro);
    wb_.MarkTextAltered(this);
    return;
  }
  const QString path = wb_.settings.text(line::AltMacroFile);
  if (path.isEmpty() || !QFileInfo::exists(path)) return ShowCannotLocate(path);
  // A pipe, a device or a file with zero bytes is no list to type from.
  QByteArray bytes;
  if (!readAltMacroListBytes(path, &bytes)) return;
  const QStringList lines = splitListLines(bytes);
  // Ten lines are the Alt macros; a longer list is named once a run.
  static QString namedLongList;
  if (lines.size() > kAltMacroCount && namedLongList != path) {
    namedLongList = path;
    msgBox(QStringLiteral("This Alt macro list holds %1 lines; Alt+0 to Alt+9 take the first %2:\r\n\r\n")
                   .arg(lines.size())
                   .arg(kAltMacroCount) +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation);
  }
  const QString macro = lines.value(digit);
  if (macro.isEmpty()) return;
  rtfRichTextBox1->setSelText(macro);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::InsertTextMacro(int vkCode) {
  TextControl *box = rtfRichTextBox1;
  box->setSelLength(0);
  box->setSelText(wb_.TextMacros.value(vkCode - '0'));
  wb_.MarkTextAltered(this);
  box->setFocus();
}

void mdiDocForm::mnuFile_OpenInSameDir_Clack() {
  const QString folder = folderOf(Caption());
  // The default folder of the file chooser is the text's own for this open.
  const QString keptDefault = wb_.settings.text(line::DefaultDirectory);
  const QString keptStart = wb_.SaveFolder;
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    wb_.settings.set(line::DefaultDirectory, folder);
    wb_.settings.set(line::FolderOfLastFile, 1);
    wb_.SaveFolder = folder;
  }
  wb_.LoadTextFiles(1);
  wb_.settings.set(line::DefaultDirectory, keptDefault);
  wb_.SaveFolder = keptStart;
}

void mdiDocForm::mnuFormat_Font_Clack() {
  ChooseFontForSelection(wb_);
  focusText();
}

void mdiDocForm::mnuEdit_AllFonts_Clack() {
  TextControl *box = rtfRichTextBox1;
  QFont current = box->document()->defaultFont();
  if (!box->fontName().isEmpty()) current.setFamily(box->fontName());
  if (box->fontSize() > 0) current.setPointSizeF(box->fontSize());
  const std::optional<QFont> font = ChooseFont(&wb_.main(), current);
  if (font && !font->family().isEmpty()) {
    box->setFontName(font->family());
    if (font->pointSizeF() > 0) box->setFontSize(font->pointSizeF());
    box->setFontBold(font->bold() ? 1 : 0);
    box->setFontItalic(font->italic() ? 1 : 0);
    box->setFontUnderline(font->underline() ? 1 : 0);
    box->setFontStrikethru(font->strikeOut() ? 1 : 0);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

void mdiDocForm::mnuInsert_DefaultFont_Clack() {
  std::array<int, 7> flags{};
  const QuickFontChoice choice =
      AskQuickFont(wb_, wb_.settings.text(line::DefaultFontName),
                   QString::number(wb_.settings.number(line::DefaultFontSize)), flags, &wb_.main());
  if (choice.accepted && (!choice.fontName.isEmpty() || choice.size > 0)) {
    if (!choice.fontName.isEmpty()) wb_.settings.set(line::DefaultFontName, choice.fontName);
    if (choice.size > 0) wb_.settings.set(line::DefaultFontSize, choice.size);
    msgBox(QStringLiteral("Default font and size set to the following values :\r\n\r\n\t") +
               wb_.settings.text(line::DefaultFontName) + QStringLiteral("\r\n\t") +
               wb_.settings.text(line::DefaultFontSize) + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Information);
  }
  focusText();
}

void mdiDocForm::mnuEdit_TextBoxFont_Clack() {
  QFont current = font();
  if (!wb_.settings.text(line::TextBoxFontName).isEmpty()) current.setFamily(wb_.settings.text(line::TextBoxFontName));
  if (wb_.settings.number(line::TextBoxFontSize) > 0) current.setPointSize(int(wb_.settings.number(line::TextBoxFontSize)));
  if (const std::optional<QFont> chosen = ChooseFont(&wb_.main(), current); chosen && !chosen->family().isEmpty()) {
    wb_.settings.set(line::TextBoxFontName, chosen->family());
    wb_.settings.set(line::TextBoxFontSize, int(std::lround(chosen->pointSizeF())));
  }
  focusText();
}

void mdiDocForm::mnuView_MarkSection_Clack() { SelectCurrentSection(wb_); }

void mdiDocForm::mnuEdit_ViewClipboard_Clack() {
  showStorageAreaFor(0, *rtfRichTextBox1);
  focusText();
}

void mdiDocForm::mnuEdit_ViewAndPaste_Clack() {
  // The viewer hands its text to the active document (receiver 0), which
  // is this window while its menu or key runs.
  showClipboardViewerFor(0);
  focusText();
}

void mdiDocForm::MenuMisc_Help_Clack() {
  ShowHelpTree();
  focusText();
}

void mdiDocForm::MenuMisc_MyProg_Clack() { SetYourProgramForFile(QString(), &wb_.main()); }

void mdiDocForm::MenuTools_CalcOptions_Clack() {
  if (CalculateSelection(*rtfRichTextBox1, &wb_.main())) wb_.MarkTextAltered(this);
  focusText();
}

void mdiDocForm::ApplyCustomFont() {
  TextControl *box = rtfRichTextBox1;
  const int start = box->selStart(), length = box->selLength();
  box->selectAll();
  const QString name = wb_.settings.text(line::CustomFontName);
  if (!name.isEmpty()) box->setFontName(name);
  if (const double size = wb_.settings.number(line::CustomFontSize); size > 0) box->setFontSize(size);
  box->setSelStart(start);
  box->setSelLength(length);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::autoCorrectBefore(const QString &typed) {
  // A word is corrected when a delimiter is typed after it; the delimiter
  // then goes into the text behind the correction.
  if (typed.size() != 1 || wb_.settings.number(line::AutoCorrectWhileTyping) != 1 || wb_.AutoCorrections.isEmpty())
    return;
  const QString delimiters = wb_.settings.text(line::AutoCorrectPunctuation);
  const QChar c = typed.front();
  if (!c.isSpace() && !delimiters.contains(c)) return;
  TextControl *box = rtfRichTextBox1;
  if (box->selLength() > 0) return;
  const QString text = box->text();
  const int caret = box->selStart();
  if (text.size() < 2 || caret <= 0) return;
  // The word is cut from a copy of the text, where a character outside the
  // Basic Multilingual Plane counts two and the control counts it once:
  // the caret goes over to the copy's index, and the word's start back.
  const StringPositions at(text);
  const qsizetype caretIndex = at.index(caret);
  const int wordStart = typedWordStart(text, int(caretIndex), delimiters);
  if (wordStart <= 0) return;
  TypedWordStart = at.position(wordStart);
  TypedWord = text.mid(wordStart, caretIndex - wordStart);
  const std::optional<QString> correction = correctionOf(TypedWord, wb_.AutoCorrections);
  if (!correction) return;
  box->setSelStart(TypedWordStart);
  box->setSelLength(caret - TypedWordStart);
  box->setSelText(*correction);
}

void mdiDocForm::buildContextMenu() {
  popup_ = new QMenu(QStringLiteral("File"), this);
  popup_->setObjectName(QStringLiteral("mnuFile"));
  // Each item runs the frame's command of the same action, so that it
  // does what the menu bar does, greyed or not available alike.
  struct Item {
    const char *caption, *command;
  };
  static const Item kItems[] = {{"Start &new file", "MenuFile_NewFile"},
                                {"&Open a text file", "MenuFile_OpenFile"},
                                {"&Save file to disk", "MenuFile_Save"},
                                {"Sa&ve file as ...", "MenuFile_SaveAs"},
                                {"&List of loaded files", "MenuFile_LoadedFiles"},
                                {"Show &recent files", "MenuFile_Recent"},
                                {nullptr, nullptr},
                                {"&Copy selected text", "MenuEdit_Copy"},
                                {"C&ut selected text", "MenuEdit_Cut"},
                                {"&Paste selected text", "MenuEdit_Paste"},
                                {"Select &entire text", "MenuEdit_SelectAll"},
                                {"&Delete selected text", "MenuEdit_Delete"},
                                {nullptr, nullptr},
                                {"&Font name and size", "mnuFormat_Font"},
                                {"Edit set of m&acros", "mnuMacro_Macros"},
                                {"List of small strin&gs", "mnuMacro_SmallStr"},
                                {"Arra&y of text lines", "mnuMacro_TxtArr"},
                                {"Loca&te string in text", "MenuEdit_Locate"},
                                {"Ma&ke table of contents", "mnuView_ToCTree"},
                                {"S&how list of templates", "mnuMacro_Template"},
                                {nullptr, nullptr},
                                {"Load your progra&mme", "MenuMisc_Myprog"},
                                {"Load internal bro&wser", nullptr},
                                {"Send an ema&il", nullptr},
                                {"Directory &lister", "MenuFile_DirList"}};
  for (const Item &item : kItems) {
    if (!item.caption) {
      popup_->addSeparator();
      continue;
    }
    const QString caption = QLatin1String(item.caption);
    QAction *a = popup_->addAction(caption);
    if (item.command) {
      const QString command = QLatin1String(item.command);
      connect(a, &QAction::triggered, this, [this, command] {
        // The recent files are asked for from the text itself.
        if (command == QLatin1String("MenuFile_Recent")) wb_.FocusActiveText();
        wb_.main().runCommand(command);
      });
    } else if (caption.contains(QLatin1String("bro&wser"))) {
      connect(a, &QAction::triggered, this,
              [this] { RunSuiteProgram(wb_.settings.text(line::BrowserProgram), QString()); });
    } else {
      connect(a, &QAction::triggered, this, [] { ShowOptionUnavailable(); });
    }
  }
}

void mdiDocForm::textChanged() {
  if (rtfRichTextBox1->dataChanged()) wb_.MarkTextAltered(this);
}

void mdiDocForm::rtfRichTextBox1_MouseDown(int button, int shift) {
  CloseUndeleteEntry();
  if (button == 2) {
    // The menu takes the menu font of the settings, as the menu bar does.
    popup_->setFont(wb_.main().menuBar()->font());
    popup_->popup(QCursor::pos());
    return;
  }
  // Ctrl and a button open the topical notes.
  if (shift == shift::Ctrl) ShowTopicalNotes(false);
}

// --- Interval backups --------------------------------------------------------

void mdiDocForm::Timer1_Timer(qint64 nowMs) {
  const int interval = int(wb_.settings.number(line::BackupInterval));
  if (interval <= 0) return;
  if (!wb_.countBackupTick(nowMs)) return;
  if (wb_.BackupCounter < interval) {
    ++wb_.BackupCounter;
  } else if (wb_.AlteredSinceBackup == 1) {
    wb_.BackupAlteredTexts();
  }
}

// --- Closing ----------------------------------------------------------------

void mdiDocForm::closeEvent(QCloseEvent *event) {
  if (Host::current().HandOverFlag == 1) {
    event->accept();
    return;
  }
  // A window that is being set up, saved, or already asking stays.
  const bool busy = slot() >= 1 && slot() < wb_.DocSlots.size() &&
                    (wb_.DocSlots[slot()].settingUp || wb_.DocSlots[slot()].saving);
  if (busy || closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  droppedChanges_ = false;
  const bool closed = Form_QueryUnload() && Form_Unload(droppedChanges_);
  closing_ = false;
  if (closed) event->accept();
  else event->ignore();
}

bool mdiDocForm::Form_QueryUnload() {
  DocumentSlot *record = slot() >= 1 && slot() < wb_.DocSlots.size() ? &wb_.DocSlots[slot()] : nullptr;
  if (!rtfRichTextBox1->dataChanged()) {
    if (record) record->Free = -1;
  } else {
    Host &h = Host::current();
    h.setValue(QStringLiteral("CloseFilePath"), Caption());
    h.setValue(QStringLiteral("CloseFileDecision"), closedecision::Cancel);
    QCoreApplication::processEvents();
    wb_.main().showDocument(this);
    frmMyMsgBox::showModal(&wb_.main());
    int code = h.value(QStringLiteral("CloseFileDecision")).toInt();
    // A text never saved has no path to save to directly.
    if (code == closedecision::DirectSave && isUntitled(Caption())) code = closedecision::Save;
    const auto keep = [this] {
      rtfRichTextBox1->setFocus();
      wb_.ProgramClosing = 0;
      return false;
    };
    switch (code) {
      case closedecision::NoSave:
      case closedecision::DraftSaved:
        if (record) record->Free = -1;
        rtfRichTextBox1->setDataChanged(false);
        droppedChanges_ = true;
        break;
      case closedecision::DirectSave:
      case closedecision::Save:
        // A failed save keeps the window and its altered text.
        if (wb_.SaveTextFile(this, slot(), code == closedecision::Save ? 1 : 0, Caption()) == 0) return keep();
        if (record) record->Free = -1;
        break;
      default:
        return keep();
    }
  }
  wb_.UpdateRecentFileEntry(Caption(), rtfRichTextBox1->selStart());
  return true;
}

bool mdiDocForm::Form_Unload(bool droppedChanges) {
  DocumentSlot *record = slot() >= 1 && slot() < wb_.DocSlots.size() ? &wb_.DocSlots[slot()] : nullptr;
  if (wb_.settings.number(line::ConfirmExit) == 1 && rtfRichTextBox1->textLength() > 0 && wb_.ProgramClosing == 1) {
    Host &h = Host::current();
    h.DialogResult = 0;
    h.setValue(QStringLiteral("ExitFilePath"), Caption());
    rtfRichTextBox1->setFocus();
    frmDoExit::showModal(QString::fromLatin1(kProgramTitle), &wb_.main());
    if (h.DialogResult != 1) {
      // The window stays with its text as it was, altered or not, and the
      // program does not end.
      if (record) record->Free = 0;
      if (droppedChanges) {
        rtfRichTextBox1->setDataChanged(true);
        if (record) record->Altered = -1;
      }
      wb_.ProgramClosing = 0;
      wb_.ShowAlteredState();
      return false;
    }
  }
  // The backups go only with a window that closes: one the exit
  // confirmation keeps open may still need them.
  if (wb_.settings.number(line::DeleteBackupsAtExit) == 1) {
    const QString base = QDir(wb_.backupFolder()).filePath(QLatin1String(kBackupPrefix) + QString::number(slot()));
    // This window has left the table already; its own file counts too.
    const QStringList loaded = wb_.openTextCaptions() << Caption();
    for (const QString extension : {QStringLiteral(".RTF"), QStringLiteral(".ASC")})
      if (!Workbench::isLoadedText(loaded, base + extension)) KillFileIfPresent(base + extension, 0);
  }
  if (record) {
    record->Free = -1;
    record->Altered = 0;
  }
  wb_.DocForms[slot()] = nullptr;
  Timer1->stop();
  // The list and the status bar follow once this window has left the area
  // (no text left: no path and no altered mark).
  QTimer::singleShot(0, &wb_.main(), [wb = &wb_] {
    wb->ListLoadedDocuments();
    wb->ShowActiveCaptionInStatusBar();
    wb->ShowAlteredState();
    // A text left tells its own line as it is activated.
    if (!wb->activeDocument())
      if (StatusPanel *line = wb->main().panel(QStringLiteral("line"))) line->setText(QString());
  });
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  return true;
}

// --- Document commands ------------------------------------------------------

void mdiDocForm::MenuFile_Save_Clack() {
  const bool saved = wb_.SaveTextFile(this, slot(), 0, Caption()) != 0;
  wb_.ListLoadedDocuments();
  // The information after a save compares the file with its size before
  // it: after a failed save it would tell of a save that did not happen.
  if (saved && wb_.settings.number(line::ShowInfoAfterSaving) == 1 && !isUntitled(Caption())) MenuFile_Info_Clack();
  else rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuFile_SaveAs_Clack() {
  if (wb_.SaveTextFile(this, slot(), 1, Caption()) != 0) {
    wb_.ListLoadedDocuments();
    if (wb_.settings.number(line::ShowInfoAfterSaving) == 1) ShowFileInfo(wb_, Caption(), true);
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuFile_SaveAll_Clack() {
  wb_.SaveAllAlteredTexts();
  wb_.ListLoadedDocuments();
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuFile_LoadedFiles_Clack() {
  wb_.ShowLoadedTextsList();
  wb_.FocusActiveText();
}

void mdiDocForm::MenuFile_DirList_Clack() {
  const QString folder = folderOf(Caption());
  wb_.ShowDirectoryLister(0, QFileInfo(folder).isDir() ? folder : QDir::currentPath());
}

void mdiDocForm::mnuFile_Backup_Clack() {
  frmBackup::showModal(&wb_.main());
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuFile_Info_Clack() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  h.DialogResult = 0;
  ShowFileInfo(wb_, Caption(), true);
  if (h.DialogResult == 9) {
    frmCopyOntheFly::showModal(&wb_.main());
    return;
  }
  if (DocumentWindow *w = wb_.windowOfSlot(h.value(QStringLiteral("ChosenDocumentSlot")).toInt())) {
    wb_.main().showDocument(w);
    w->rtfRichTextBox1->setFocus();
    return;
  }
  rtfRichTextBox1->setFocus();
}

// --- Tools ------------------------------------------------------------------

void mdiDocForm::MenuTools_WordList_Clack() {
  {
    frmWordList window(wb_, this);
    window.run();
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_Clustering_Clack() {
  {
    frmCluster window(wb_, this);
    window.run();
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_WhiteSpace_Clack() {
  const QString question = QStringLiteral("Remove excess spaces / linebreaks ?\r\n\r\n"
                                          "N.B.: This option is for plain texts, any formatting will be lost.\r\n\r\n") +
                           Caption() + QStringLiteral("\r\n");
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
    // Only the excess characters go; the rest keeps its formatting.
    const QList<TextRun> runs = excessWhiteSpace(rtfRichTextBox1->text());
    if (!runs.isEmpty()) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      deleteRuns(*rtfRichTextBox1, runs);
      QApplication::restoreOverrideCursor();
      wb_.MarkTextAltered(this);
    }
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_Punctuation_Clack() {
  {
    frmPunctuation window(wb_, true, this);
    window.run();
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::MenuTools_Tagging_Clack() {
  {
    frmTagging window(wb_, rtfRichTextBox1->selStart(), this);
    window.run();
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuFormat_Macro_Clack() { showMacroWindow(wb_); }


void mdiDocForm::mnuEdit_WordList_Clack() {
  HeldWordListState &s = wb_.HeldWordList;
  // The first 1,024 characters of the selection, a line an entry, each
  // without the blanks around it.
  const QString selection = rtfRichTextBox1->selText().left(kWordListSelectionChars);
  if (!selection.isEmpty()) s.waitingLines += wordListLinesOfSelection(selection);
  if (wb_.HeldWordListWindow) {
    if (!s.waitingLines.isEmpty()) {
      QStringList entries;
      for (int i = 0; i < wb_.HeldWordListWindow->lstWordList->count(); ++i)
        entries << wb_.HeldWordListWindow->lstWordList->item(i)->text();
      const qsizetype before = entries.size();
      addWaitingLines(entries, s.waitingLines);
      s.waitingLines.clear();
      wb_.HeldWordListWindow->lstWordList->addItems(entries.mid(before));
      wb_.HeldWordListWindow->ShowListCaption();
    }
    wb_.HeldWordListWindow->raise();
    wb_.HeldWordListWindow->activateWindow();
    return;
  }
  wb_.ReadHeldWordListSettings();
  HeldWordListHooks hooks;
  Workbench *wb = &wb_;
  hooks.insert = [wb](const QString &text) {
    DocumentWindow *doc = wb->activeDocument();
    if (!doc || !doc->rtfRichTextBox1) return;
    TextControl &box = *doc->rtfRichTextBox1;
    box.setSelLength(0);
    box.setFontItalic(0);
    box.setFontBold(0);
    box.setFontUnderline(0);
    box.setSelText(text);
    wb->MarkTextAltered(doc);
    box.setFocus();
  };
  hooks.chooseFile = &Workbench::AskHeldListFile;
  hooks.mainWindow = &wb_.main();
  auto *window = new frmHoldWordList(s, hooks, &wb_.main());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlag(Qt::Tool);
  connect(window, &QObject::destroyed, wb, [wb] { wb->KeepHeldWordListSettings(); });
  wb_.HeldWordListWindow = window;
  window->show();
}

void mdiDocForm::mnuEdit_SortLines_Clack() { sortSelectedLines(false); }

void mdiDocForm::mnuDatabase_TxtDb_Clack() {
  const QString text = frmTxtDb::showModal(wb_, &wb_.main());
  if (!text.isEmpty()) {
    rtfRichTextBox1->setSelText(text);
    wb_.MarkTextAltered(this);
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::sortSelectedLines(bool descending) {
  QStringList rows = sortedSelectionLines(rtfRichTextBox1->selText());
  if (descending) std::reverse(rows.begin(), rows.end());
  if (rows.isEmpty()) {
    msgBox(QStringLiteral("Please select the lines to sort first."), mb::OkOnly | mb::Information);
    rtfRichTextBox1->setFocus();
    return;
  }
  {
    Workbench *wb = &wb_;
    frmSortInput window(
        rows,
        [wb](const QString &text) {
          DocumentWindow *doc = wb->activeDocument();
          if (!doc || !doc->rtfRichTextBox1) return;
          doc->rtfRichTextBox1->setSelText(text);
          wb->MarkTextAltered(doc);
        },
        this);
    window.run();
  }
  rtfRichTextBox1->setFocus();
}

}  // namespace vh::workbench

#include "moc_doc_form.cpp"
