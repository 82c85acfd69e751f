// The storage area's small form: one text under two rows of buttons, the
// program's menus, the opener's piece on top with the program's separator.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area.h"

namespace vh {

namespace {
// The margin strip beside the text.
constexpr int kMarginStripTwips = 240;
}  // namespace

void frmClipTmp::buildSmallForm() {
  StorageState &state = *state_;
  setWindowTitle(form_.caption);
  menuBar = new QMenuBar(this);
  auto item = [](QMenu *menu, const QString &caption, const QKeySequence &key = {}) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoad = item(file, QStringLiteral("&Open file"), QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuSave = item(file, QStringLiteral("&Save text"), QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuDirLister = item(file, QStringLiteral("&Directory lister"), QKeySequence(Qt::Key_F2));
  mnuCancel = item(file, QStringLiteral("&Close"));
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuSelection = item(edit, QStringLiteral("Insert se&lection"), QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuEntire = item(edit, QStringLiteral("Insert en&tire contents"), QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuEmpty = item(edit, QStringLiteral("E&mpty"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  mnuFind = item(edit, QStringLiteral("&Find string"), QKeySequence(Qt::CTRL | Qt::Key_F));
  mnuReplace = item(edit, QStringLiteral("&Replace string"), QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuTextWidth = item(edit, QStringLiteral("&Use window width for text"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuFonts = item(view, QStringLiteral("F&onts    ( Ctrl-1 )"));
  mnuParagraph = item(view, QStringLiteral("Para&graph    ( Ctrl-4 )"));
  mnuPageSetup = item(view, QStringLiteral("Page set&up    ( Ctrl-7 )"));
  mnuViewMode = item(view, QStringLiteral("&View mode    ( Alt-F3 )"));
  mnuCtrlChars = item(view, QStringLiteral("&Line ends / spaces"), QKeySequence(Qt::CTRL | Qt::Key_F3));
  mnuBullets = item(view, QStringLiteral("&Bullets / numbering"), QKeySequence(Qt::CTRL | Qt::Key_F5));
  mnuCentreScreen = item(view, QStringLiteral("&Centre screen"));
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  for (const StorageAreaForm::Item &m : form_.miscellaneous) {
    QAction *a = item(misc, m.caption, QKeySequence(m.key));
    connect(a, &QAction::triggered, this, [this, run = m.run] {
      if (run) run(*this);
      TXTempClip->setFocus();
    });
    miscItems << a;
  }

  rtfClipboard = TXTempClip = new TextControl(this);
  rtfClipboard->setObjectName(QStringLiteral("rtfClipboard"));
  makeTextBars(this, rtfClipboard, TXButtonBar1, TXRuler1, TXStatusBar1);
  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFixedWidth(twipsToPixels(kMarginStripTwips));
  lblLeftMargin->setAutoFillBackground(true);
  QPalette strip = lblLeftMargin->palette();
  strip.setColor(QPalette::Window, rtfClipboard->editor()->palette().color(QPalette::Base));
  lblLeftMargin->setPalette(strip);
  auto button = [this](const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    return b;
  };
  cmdLoad = button(QStringLiteral("Load file"));
  cmdSave = button(QStringLiteral("Save"));
  cmdInsertSelection = button(QStringLiteral("Insert (selection)"));
  cmdInsert = button(QStringLiteral("Insert (entire)"));
  cmdEmtpy = button(QStringLiteral("Empty"));
  imgHelp = button(QStringLiteral("?"));
  cmdExit = button(QStringLiteral("E&xit"));
  cmdFind = button(QStringLiteral("Find"));
  cmdReplace = button(QStringLiteral("Replace"));
  cmdFont = button(QStringLiteral("Font"));
  cmdParagraph = button(QStringLiteral("Paragraph"));
  cmdCalculator = button(QStringLiteral("Calculation"));
  cmdTextWidth = button(QStringLiteral("Width"));
  cmdControlChars = button(QStringLiteral("\u00b6"));
  cmdViewMode = button(QStringLiteral("View"));
  cmdCentreOnScreen = button(QStringLiteral("Centre"));
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  // Two rows: the contents' commands, then those of the text's look.
  auto row = [layout](std::initializer_list<QPushButton *> buttons) {
    auto *r = new QHBoxLayout;
    for (QPushButton *b : buttons) r->addWidget(b);
    r->addStretch();
    layout->addLayout(r);
  };
  row({cmdLoad, cmdSave, cmdInsertSelection, cmdInsert, cmdEmtpy, imgHelp, cmdExit});
  row({cmdFind, cmdReplace, cmdFont, cmdParagraph, cmdCalculator, cmdTextWidth, cmdControlChars, cmdViewMode,
       cmdCentreOnScreen});
  // The button bar and the ruler above the text, the margin strip beside
  // it, the status bar below both.
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->setSpacing(0);
  textRow->addWidget(lblLeftMargin);
  textRow->addWidget(rtfClipboard, 1);
  layout->addLayout(textRow, 1);
  layout->addWidget(TXStatusBar1);

  auto both = [this](QAction *a, QPushButton *b, auto slot) {
    if (a) connect(a, &QAction::triggered, this, slot);
    if (b) connect(b, &QPushButton::clicked, this, slot);
  };
  both(mnuLoad, cmdLoad, [this] { LoadFile(); });
  both(mnuSave, cmdSave, [this] { SaveFile(); });
  both(mnuDirLister, nullptr, [this] {
    if (form_.directoryLister) form_.directoryLister(*this);
    else ShowMinorOptionUnavailable();
    TXTempClip->setFocus();
  });
  both(mnuEmpty, cmdEmtpy, [this] { Empty(); });
  both(mnuSelection, cmdInsertSelection, [this] { Insert(false); });
  both(mnuEntire, cmdInsert, [this] { Insert(true); });
  both(mnuCancel, cmdExit, [this] { reject(); });
  both(mnuFind, cmdFind, [this] { FindReplace(); });
  both(mnuReplace, cmdReplace, [this] { FindReplace(); });
  both(mnuTextWidth, cmdTextWidth, [this] { UseWindowWidth(); });
  both(mnuFonts, cmdFont, [this] { Fonts(); });
  both(mnuParagraph, cmdParagraph, [this] { Paragraph(); });
  both(mnuPageSetup, nullptr, [this] { PageSetup(); });
  both(mnuViewMode, cmdViewMode, [this] { ToggleViewMode(); });
  both(mnuCtrlChars, cmdControlChars, [this] { ToggleControlChars(); });
  both(mnuBullets, nullptr, [this] { Bullets(); });
  both(mnuCentreScreen, cmdCentreOnScreen, [this] { CentreWindow(); });
  both(nullptr, cmdCalculator, [this] { Calculation(); });
  connect(rtfClipboard, &TextControl::KeyDown, this, &frmClipTmp::textKeyDown);
  connect(rtfClipboard, &TextControl::KeyPress, this, &frmClipTmp::textKeyPress);
  connect(imgHelp, &QPushButton::clicked, this,
          [this] { msgBox(form_.helpText, mb::Information, QString(), this); });

  // The contents kept between openings, then what the opener hands in on
  // top, with the separator below it.
  if (!state.contents.isEmpty()) rtf::read(state.contents, rtfClipboard->document());
  const bool canInsert = editor_ && state.mode != storagemode::OpenOnly;
  for (QAction *a : {mnuSelection, mnuEntire}) a->setEnabled(canInsert);
  for (QPushButton *b : {cmdInsertSelection, cmdInsert}) b->setEnabled(canInsert);
  if (state.mode == storagemode::AddPlain || state.mode == storagemode::AddRtf) {
    QTextCursor at(rtfClipboard->document());
    at.movePosition(QTextCursor::Start);
    if (state.mode == storagemode::AddRtf && rtf::looksLikeRtf(state.addText.toLatin1()))
      rtf::insert(state.addText.toLatin1(), at);
    else
      at.insertText(state.addText);
    at.insertText(form_.separator);
    rtfClipboard->setSelStart(0);
    state.altered = 1;
  }
  state.addText.clear();
  watchDocument();
  loading_ = false;

  setMinimumSize(twipsToPixels(6000), twipsToPixels(4000));
  if (form_.restorePlace) form_.restorePlace(this);
  if (form_.decorate) form_.decorate(this);
}

void frmClipTmp::LoadFile() {
  if (!form_.chooseLoadFile) return;
  const QString before = QDir::currentPath();
  const QString chosen = form_.chooseLoadFile(this);
  QDir::setCurrent(before);
  if (chosen.isEmpty()) return;
  loading_ = true;
  const HeardLoad load = loadHearingProblems(
      *rtfClipboard, chosen, form_.formatOf ? form_.formatOf(chosen) : TextFormatFromExtension(chosen, 0));
  loading_ = false;
  if (!load.ok) {
    if (form_.cannotLoad) form_.cannotLoad(chosen, load.problem);
    return;
  }
  watchDocument();
  setWindowTitle(QFileInfo(chosen).fileName());
  if (load.damaged) {
    // What could be read is shown, but the file does not become the one
    // Save proposes: written back, it would lose the rest for good.
    msgBox(load.problem + kCrLf + kCrLf + QStringLiteral("\"") + chosen +
               QStringLiteral("\" is not taken as the storage file, so saving will not write over it unasked."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  state_->fileEncoding = rtfClipboard->plainTextEncoding();
  if (form_.keepStorageFile) form_.keepStorageFile(chosen);
}

bool frmClipTmp::SaveFile() {
  if (!form_.chooseSaveFile) return false;
  const QString before = QDir::currentPath();
  const QString chosen = form_.chooseSaveFile(this, form_.storageFile ? form_.storageFile() : QString());
  QDir::setCurrent(before);
  if (chosen.isEmpty()) return false;
  int format = form_.formatOf ? form_.formatOf(chosen) : TextFormatFromExtension(chosen, 0);
  if (format == textformat::NotText) format = textformat::Rtf;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QElapsedTimer since;
  since.start();
  const IoResult r =
      saveTextDocument(chosen, format, *rtfClipboard->document(), PageAttributes{}, state_->fileEncoding);
  // The mark goes as the file is written: a change made while the notice
  // stands is not in the file, and the exit must ask about it.
  if (r.ok) {
    setAltered(false);
    holdSaveNotice(since);
  }
  QApplication::restoreOverrideCursor();
  if (!r.ok) {
    // The contents are not on disk: they stay marked as changed, so the
    // exit still asks about them, and the file not written is not named.
    if (form_.cannotSave) form_.cannotSave(chosen, r.error);
    return false;
  }
  // A character the code page lacks made the file UTF-8: it stays so.
  if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css)
    state_->fileEncoding = r.encoding;
  if (form_.keepStorageFile) form_.keepStorageFile(chosen);
  setWindowTitle(QFileInfo(chosen).fileName());
  return true;
}

void frmClipTmp::Empty() {
  if (msgBox(QStringLiteral("Clear entire text ?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rtfClipboard->setText(QString());
  state_->contents.clear();
}

void frmClipTmp::Insert(bool entire) {
  if (!editor_ || state_->mode == storagemode::OpenOnly) return;
  if (msgBox(QStringLiteral("Insert ") + (entire ? QStringLiteral("entire") : QStringLiteral("selected")) +
                 QStringLiteral(" contents into current text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  if (entire) rtfClipboard->selectAll();
  // Nothing selected is nothing to insert: the control would hand over the
  // whole text, and an empty piece would only wipe out the editor's
  // selection.
  if (rtfClipboard->selLength() > 0) editor_->setRtfSelText(rtfClipboard->rtfSelText());
  reject();
}

void frmClipTmp::FindReplace() {
  FindReplaceDialog::run(*TXTempClip, this);
  TXTempClip->setFocus();
}

void frmClipTmp::Fonts() {
  FontDialog::run(*TXTempClip, this);
  TXTempClip->setFocus();
}

void frmClipTmp::Paragraph() {
  ParagraphDialog::run(*TXTempClip, this);
  TXTempClip->setFocus();
}

void frmClipTmp::Calculation() {
  if (form_.calculate) form_.calculate(*TXTempClip, this);
}

void frmClipTmp::PageSetup() {
  PageSetupDialog::run(*TXTempClip, this);
  TXTempClip->setFocus();
}

void frmClipTmp::Bullets() {
  BulletsNumberingDialog::run(*TXTempClip, this);
  TXTempClip->setFocus();
}

void frmClipTmp::ToggleControlChars() { TXTempClip->setControlChars(!TXTempClip->controlChars()); }

void frmClipTmp::UseWindowWidth() {
  TXTempClip->setPageWidth(pixelsToTwips(width()) - (lblLeftMargin ? kMarginStripTwips : 0));
}

void frmClipTmp::smallFormKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *TXTempClip;
  if (form_.formattingKey && form_.formattingKey(t, key, s)) {
    vkCode = 0;
    return;
  }
  bool swallow = true;
  if (is(vk::Tab, 0) && t.selLength() == 0) {
    t.setSelText(QStringLiteral("\t"));
  } else if (is('1', Ctrl) || is('0', Ctrl)) {
    Fonts();
    swallow = false;
  } else if (is('4', Ctrl)) {
    Paragraph();
    swallow = false;
  } else if (is('5', Ctrl | Shift)) {
    Calculation();
    swallow = false;
  } else if (is('7', Ctrl)) {
    PageSetup();
    swallow = false;
  } else if (is('8', Ctrl)) {
    if (t.tableAtInputPos() == 0)
      ShowNotInTableCell();
    else
      TableFormatDialog::run(t, this);
  } else if (is(vk::F3, Alt)) {
    ToggleViewMode();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frmClipTmp::closeSmallForm() {
  StorageState &state = *state_;
  if (rtfClipboard->text().trimmed().isEmpty())
    state.contents.clear();
  else
    state.contents = rtf::write(*rtfClipboard->document());
  if (state.contents.isEmpty()) state.altered = 0;
  if (form_.keepPlace) form_.keepPlace(this);
}

}  // namespace vh
