#include "text_tool/document/find_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/special_codes.h"
#include "common/platform/system/text_find.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_form_rules.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/special_codes_dialog.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

constexpr int kWindowHeightTwips = 4180, kMinWidthTwips = 8680;

QPointer<frmFindForm> &shownFindWindow() {
  static QPointer<frmFindForm> window;
  return window;
}

}  // namespace

void scrollFindIntoView(TextControl &box, qsizetype at, qsizetype length, const QString &text, bool forwards) {
  qsizetype beyond = forwards ? at + length : at;
  for (int i = 0; i < 4; ++i) {
    if (forwards) {
      if (beyond >= text.size()) break;
      const qsizetype lf = text.indexOf(QLatin1Char('\n'), beyond);
      beyond = lf < 0 ? text.size() : lf + 1;
    } else {
      // Back to the line end before: the line above comes into view.
      if (beyond <= 0) break;
      beyond = std::max<qsizetype>(0, text.lastIndexOf(QLatin1Char('\n'), beyond - 1));
    }
  }
  box.setSelStart(int(std::clamp<qsizetype>(beyond, 0, text.size())));
  if (QTextEdit *e = box.editor()) e->ensureCursorVisible();
  box.setSelStart(int(at));
  box.setSelLength(int(length));
  if (QTextEdit *e = box.editor()) e->ensureCursorVisible();
}

QString ExpandCaretCodes(const QString &text) {
  static const SpecialCodeTable codes = {{QStringLiteral("^p"), QStringLiteral("\r\n")},
                                         {QStringLiteral("^c"), QStringLiteral("\r")},
                                         {QStringLiteral("^l"), QStringLiteral("\n")},
                                         {QStringLiteral("^t"), QStringLiteral("\t")},
                                         {QStringLiteral("^vt"), QStringLiteral("\v")}};
  return expandSpecialCodes(text, codes, Qt::CaseSensitive);
}

namespace {

// A text's line end is CR LF, one break that the text box keeps whole: an
// instance beginning or ending between its CR and its LF could be neither
// selected nor exchanged as found.
bool splitsLineEnd(QStringView text, qsizetype at, qsizetype length) {
  auto between = [&text](qsizetype i) {
    return i > 0 && i < text.size() && text[i - 1] == QLatin1Char('\r') && text[i] == QLatin1Char('\n');
  };
  return between(at) || between(at + length);
}

}  // namespace

qsizetype findInstance(QStringView text, const QString &what, qsizetype from, bool backwards, bool ignoreCase) {
  if (what.isEmpty()) return -1;
  if (backwards) {
    qsizetype last = std::min(from, text.size()) - what.size();
    for (; last >= 0; --last) {
      last = text.lastIndexOf(what, last, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
      if (last < 0 || !splitsLineEnd(text, last, what.size())) return last;
    }
    return -1;
  }
  from = std::max<qsizetype>(0, from);
  for (; from <= text.size(); ++from) {
    from = ignoreCase ? text.indexOf(what, from, Qt::CaseInsensitive) : findCaseForCase(text, from, what);
    if (from < 0 || !splitsLineEnd(text, from, what.size())) return from;
  }
  return -1;
}

QString searchSummaryText(const QString &findString, int finds, int textsSearched) {
  return QStringLiteral("No (further) find for string:\r\n\r\n\"") + findString + QStringLiteral("\"\r\n\r\nString found ") +
         QString::number(finds) + QStringLiteral(" times\r\n\r\nTexts searched ") + QString::number(textsSearched) +
         QStringLiteral("\r\n");
}

FindWindowState &findWindowState() {
  static FindWindowState state;
  return state;
}

void ShowSearchSummary(Workbench &wb) {
  const FindWindowState &st = findWindowState();
  QApplication::beep();
  msgBox(searchSummaryText(wb.settings.text(line::FindString), st.finds, st.textsSearched),
         mb::OkOnly | mb::Exclamation);
}

void StartFindOrReplace(Workbench &wb, int mode) {
  DocumentWindow *doc = wb.activeDocument();
  if (!doc || !doc->rtfRichTextBox1 || wb.AnyTextLoaded() == 0) return;
  FindWindowState &st = findWindowState();
  TextControl &box = *doc->rtfRichTextBox1;
  st.outsetStart = box.selStart();
  st.outsetLength = box.selLength();
  st.defaultSearchText = box.selText();
  st.startSlot = doc->Tag;
  st.stop = false;
  st.returnSlot = st.startSlot;
  st.finds = 0;
  st.textsSearched = 1;
  if (mode == 2) {
    // One find window at a time: the replace run owns the texts now.
    if (frmFindForm *shown = frmFindForm::findWindow()) shown->close();
    wb.settings.set(line::SearchAllTexts, 0);
    frmFindForm window(wb, true, &wb.main());
    frmFindForm::runReplace(window);
    return;
  }
  if (frmFindForm *shown = frmFindForm::findWindow()) {
    shown->StartAgain();
    return;
  }
  auto *window = new frmFindForm(wb, false, &wb.main());
  window->setAttribute(Qt::WA_DeleteOnClose);
  shownFindWindow() = window;
  window->show();
  window->raise();
  window->activateWindow();
}

frmFindForm *frmFindForm::findWindow() { return shownFindWindow(); }

frmFindForm::frmFindForm(Workbench &wb, bool replaceMode, QWidget *parent)
    : QDialog(parent), wb_(wb), replaceMode_(replaceMode) {
  setObjectName(QStringLiteral("frmFindForm"));
  setWindowTitle(replaceMode ? QStringLiteral("Find and Replace") : QStringLiteral("Find"));
  if (!replaceMode) setModal(false);
  FindWindowState &st = findWindowState();
  WorkbenchSettings &s = wb_.settings;

  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    // Enter belongs to the boxes: no button takes it.
    b->setAutoDefault(false);
    return b;
  };
  auto line = [this](const char *name) { return objectNamed(new QLineEdit(this), name); };

  txtFind = line("txtFind");
  txtReplace = line("txtReplace");
  lblReplace = objectNamed(new QLabel(QStringLiteral("Replace"), this), "lblReplace");
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  cmdFindNext = button("cmdFindNext", "&Find Next");
  cmdReplace = button("cmdReplace", "&Replace");

  auto *formatFrame = objectNamed(new QFrame(this), "Frame1");
  formatFrame->setFrameShape(QFrame::StyledPanel);
  txtFontName = line("txtFontName");
  txtFontSize = line("txtFontSize");
  txtFontAttr = line("txtFontAttr");
  for (QLineEdit *e : {txtFontName, txtFontSize, txtFontAttr}) {
    e->setParent(formatFrame);
    e->setReadOnly(true);
  }
  cmdFontSizeAttr = button("cmdFontSizeAttr", "Font, si&ze and attribute for text replacement");
  lblAskUser = objectNamed(new QLabel(QStringLiteral("=>  Exchange this instance ?"), formatFrame), "lblAskUser");
  cmdYes = button("cmdYes", "&Yes");
  cmdNo = button("cmdNo", "&No");
  auto *formatRow = new QGridLayout(formatFrame);
  formatRow->addWidget(txtFontName, 0, 0);
  formatRow->addWidget(txtFontSize, 0, 1);
  formatRow->addWidget(txtFontAttr, 0, 2);
  formatRow->addWidget(cmdFontSizeAttr, 0, 3);
  formatRow->addWidget(lblAskUser, 0, 0, 1, 2);
  formatRow->addWidget(cmdYes, 0, 2);
  formatRow->addWidget(cmdNo, 0, 3);
  txtFontSize->setMaximumWidth(twipsToPixels(700));

  auto *commandFrame = objectNamed(new QFrame(this), "Frame2");
  commandFrame->setFrameShape(QFrame::StyledPanel);
  cmdCancel = button("cmdCancel", "&Cancel");
  cmdGotoTop = button("cmdGotoTop", "&Goto beginning");
  cmdGotoOutset = button("cmdGotoOutset", "&Outset");
  cmdWordList = button("cmdWordList", "Word &list");
  cmdReplaceAll = button("cmdReplaceAll", "Replace &All");
  chkCase = objectNamed(new QCheckBox(QStringLiteral("Case-sensitive search, F3"), commandFrame), "chkCase");
  cmdClearHist = button("cmdClearHist", "Clear &History");
  cmdCopyToFind = button("cmdCopyToFind", "Copy to Fi&nd");
  cmdCopyToReplace = button("cmdCopyToReplace", "Copy to Re&place");
  cmdReposition = button("cmdReposition", "Reposition &window");
  chkAllTexts = objectNamed(new QCheckBox(QStringLiteral("Search all texts, F6"), commandFrame), "chkAllTexts");
  cmdSpecial = button("cmdSpecial", "&Special");
  Image1 = objectNamed(new QToolButton(commandFrame), "Image1");
  Image2 = objectNamed(new QToolButton(commandFrame), "Image2");
  Image1->setArrowType(Qt::DownArrow);
  Image2->setArrowType(Qt::UpArrow);
  Image1->setToolTip(QStringLiteral("Searching forward"));
  Image2->setToolTip(QStringLiteral("Searching backwards"));
  auto *commands = new QGridLayout(commandFrame);
  QWidget *grid[3][5] = {{cmdCancel, cmdGotoTop, cmdGotoOutset, cmdWordList, cmdReplaceAll},
                         {chkCase, cmdClearHist, cmdCopyToFind, cmdCopyToReplace, cmdReposition},
                         {chkAllTexts, cmdSpecial, Image1, Image2, nullptr}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c)
      if (grid[r][c]) {
        grid[r][c]->setParent(commandFrame);
        commands->addWidget(grid[r][c], r, c);
      }
  for (QPushButton *b : {cmdYes, cmdNo, cmdFontSizeAttr}) b->setParent(formatFrame);

  auto *boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Find"), this), 0, 0);
  boxes->addWidget(txtFind, 0, 1);
  boxes->addWidget(cmdFindNext, 0, 2);
  boxes->addWidget(lblReplace, 1, 0);
  boxes->addWidget(txtReplace, 1, 1);
  boxes->addWidget(cmdReplace, 1, 2);
  boxes->addWidget(formatFrame, 2, 0, 1, 3);
  boxes->addWidget(commandFrame, 3, 0, 1, 3);
  auto *outer = new QHBoxLayout(this);
  outer->addLayout(boxes, 1);
  outer->addWidget(UserHistory);
  // Wide enough to read an entry whatever the screen's resolution.
  UserHistory->setFixedWidth(std::max(twipsToPixels(2050), 170));

  for (QWidget *w : {static_cast<QWidget *>(lblAskUser), static_cast<QWidget *>(cmdYes), static_cast<QWidget *>(cmdNo)})
    w->hide();

  connect(cmdFindNext, &QPushButton::clicked, this, &frmFindForm::FindNext);
  connect(cmdReplace, &QPushButton::clicked, this, &frmFindForm::ReplaceWithConfirmation);
  connect(cmdReplaceAll, &QPushButton::clicked, this, &frmFindForm::ReplaceAll);
  connect(cmdCancel, &QPushButton::clicked, this, &frmFindForm::Cancel);
  connect(cmdYes, &QPushButton::clicked, this, [this] { answer_ = 6; });
  connect(cmdNo, &QPushButton::clicked, this, [this] { answer_ = 7; });
  connect(cmdGotoTop, &QPushButton::clicked, this, &frmFindForm::GotoTop);
  connect(cmdGotoOutset, &QPushButton::clicked, this, &frmFindForm::GotoOutset);
  connect(cmdWordList, &QPushButton::clicked, this, &frmFindForm::WordListToBoxes);
  connect(cmdClearHist, &QPushButton::clicked, this, &frmFindForm::ClearHistory);
  connect(cmdCopyToFind, &QPushButton::clicked, this, [this] { CopyHistoryTo(txtFind); });
  connect(cmdCopyToReplace, &QPushButton::clicked, this, [this] { CopyHistoryTo(txtReplace); });
  connect(cmdReposition, &QPushButton::clicked, this, [this] {
    wb_.settings.set(line::FindWindowPlace, (wb_.settings.number(line::FindWindowPlace) + 1) % 5);
    PlaceWindow();
  });
  connect(cmdSpecial, &QPushButton::clicked, this, &frmFindForm::InsertSpecial);
  connect(cmdFontSizeAttr, &QPushButton::clicked, this, &frmFindForm::ChooseReplacementFormat);
  connect(chkCase, &QCheckBox::clicked, this, [this](bool on) { wb_.settings.set(line::SearchCompare, on ? 0 : 1); });
  connect(chkAllTexts, &QCheckBox::clicked, this, [this](bool on) {
    wb_.settings.set(line::SearchAllTexts, on ? 1 : 0);
    cmdGotoOutset->setEnabled(!on);
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, &frmFindForm::TakeHistoryEntry);
  connect(txtFind, &QLineEdit::textChanged, this, [this](const QString &t) { cmdFindNext->setEnabled(!t.isEmpty()); });
  // Only in find mode do the arrows turn the direction.
  connect(Image1, &QToolButton::clicked, this, [this] {
    if (!cmdReplace->isEnabled()) SetBackwards(true);
  });
  connect(Image2, &QToolButton::clicked, this, [this] {
    if (!cmdReplace->isEnabled()) SetBackwards(false);
  });
  for (QWidget *w : {static_cast<QWidget *>(txtFind), static_cast<QWidget *>(txtReplace),
                     static_cast<QWidget *>(cmdCancel)})
    w->installEventFilter(this);
  for (QPushButton *b : findChildren<QPushButton *>()) b->installEventFilter(this);

  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);

  // The boxes, their modes and the history.
  if (replaceMode_) {
    s.set(line::FindWindowOption, 0);
    QFont bold = cmdReplace->font();
    bold.setBold(true);
    cmdReplace->setFont(bold);
    chkAllTexts->setEnabled(false);
  } else {
    for (QWidget *w : {static_cast<QWidget *>(cmdReplace), static_cast<QWidget *>(cmdReplaceAll),
                       static_cast<QWidget *>(txtReplace), static_cast<QWidget *>(lblReplace)})
      w->setEnabled(false);
  }
  takeStartingText();
  txtReplace->setText(s.text(line::ReplaceString));
  chkCase->setChecked(s.number(line::SearchCompare) == 0);
  if (!replaceMode_ && s.number(line::SearchAllTexts) == 1) {
    chkAllTexts->setChecked(true);
    cmdGotoOutset->setEnabled(false);
  }
  UserHistory->addItems(wb_.SearchHistory);
  cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  ShowFontAttribute();
  SetBackwards(replaceMode_ ? false : st.backwards);

  setMinimumWidth(twipsToPixels(kMinWidthTwips));
  const int height = std::max(twipsToPixels(kWindowHeightTwips), sizeHint().height());
  setFixedHeight(height);
  const int width = int(s.number(line::FindWindowWidth));
  resize(std::max(width > 0 ? twipsToPixels(width) : 0, std::max(minimumWidth(), sizeHint().width())), height);
  PlaceWindow();
  if (QWidget *main = parentWidget()) FitFormIntoWorkArea(main, this);
  txtFind->setFocus();
}

void frmFindForm::takeStartingText() {
  const FindWindowState &st = findWindowState();
  WorkbenchSettings &s = wb_.settings;
  slotSearched_ = st.startSlot;
  if (st.defaultSearchText.size() >= 1 && st.defaultSearchText.size() <= 47)
    s.set(line::FindString, st.defaultSearchText);
  const bool loadSelection = s.number(line::SelectionIntoFindString) == 1;
  txtFind->setText(loadSelection && !st.defaultSearchText.isEmpty() ? st.defaultSearchText : s.text(line::FindString));
  txtFind->selectAll();
}

void frmFindForm::StartAgain() {
  // Asked for again from a text: the search begins anew in that text, as
  // in a window just opened, instead of going on in the one it began in.
  takeStartingText();
  firstFindDone_ = false;
  lastFound_ = false;
  raise();
  activateWindow();
  txtFind->setFocus();
}

frmFindForm::~frmFindForm() {
  if (shownFindWindow() == this) shownFindWindow() = nullptr;
}

void frmFindForm::SetBackwards(bool backwards) {
  findWindowState().backwards = backwards;
  Image1->setVisible(!backwards);
  Image2->setVisible(backwards);
}

void frmFindForm::ShowFontAttribute() {
  const FindWindowState &st = findWindowState();
  txtFontName->setText(st.fontName);
  txtFontSize->setText(st.fontSize > 0 ? QString::number(st.fontSize) : QString());
  txtFontAttr->setText(st.fontAttribute > 1 ? fontAttributeName(st.fontAttribute) : QString());
}

void frmFindForm::PlaceWindow() {
  if (QWidget *main = parentWidget()) {
    const QRect m = main->frameGeometry();
    // The lower places keep clear of the main window's status bar.
    const QRect inner(m.left(), m.top(), m.width(), m.height() - twipsToPixels(320));
    const int place = int(wb_.settings.number(line::FindWindowPlace));
    move(findWindowPlace(place == 2 || place == 3 ? inner : m, frameGeometry().size(), place));
  }
  txtFind->setFocus();
}

bool frmFindForm::takeStrings(QString &find, QString &replace) {
  find = ExpandCaretCodes(txtFind->text());
  replace = ExpandCaretCodes(txtReplace->text());
  wb_.settings.set(line::FindString, find);
  wb_.settings.set(line::ReplaceString, replace);
  if (!find.isEmpty()) return true;
  msgBox(QStringLiteral("Find string empty!"), mb::OkOnly | mb::Exclamation, QString(), this);
  return false;
}

void frmFindForm::FindNext() {
  FindWindowState &st = findWindowState();
  if (!firstFindDone_) {
    firstFindDone_ = true;
    if (DocumentWindow *start = wb_.windowOfSlot(st.startSlot)) {
      st.outsetStart = start->rtfRichTextBox1->selStart();
      st.outsetLength = start->rtfRichTextBox1->selLength();
      st.defaultSearchText = start->rtfRichTextBox1->selText();
    }
    st.returnSlot = slotSearched_ = st.startSlot;
    wb_.settings.set(line::FindOutset, st.outsetStart);
  }
  QString find, replace;
  if (!takeStrings(find, replace)) return;
  const bool allTexts = chkAllTexts->isChecked();
  if (allTexts) SetBackwards(false);
  DocumentWindow *doc = wb_.windowOfSlot(slotSearched_);
  if (!doc || !doc->rtfRichTextBox1) return;
  QPointer<frmFindForm> alive(this);
  const TextControl &box = *doc->rtfRichTextBox1;
  qsizetype from = st.backwards ? box.selStart() : box.selStart() + box.selLength();
  bool found = FindString(find, QString(), from, doc);
  if (!alive) return;
  if (st.stop) {
    close();
    return;
  }
  bool walkEnded = false;
  if (!allTexts) {
    if (!found) ShowSearchSummary(wb_);
  } else {
    while (!found) {
      // The text left keeps its find, or gets back the selection it had.
      if (!lastFound_ && slotSearched_ != st.startSlot) {
        doc->rtfRichTextBox1->setSelStart(leftStart_);
        doc->rtfRichTextBox1->setSelLength(leftLength_);
      }
      int slot = slotSearched_;
      do {
        slot = slot % std::max(1, wb_.slotCount()) + 1;
      } while (slot != st.startSlot && (!wb_.windowOfSlot(slot) || wb_.DocSlots[slot].Free != 0));
      if (slot == st.startSlot) {
        walkEnded = true;
        break;
      }
      doc = wb_.windowOfSlot(slot);
      TextControl &next = *doc->rtfRichTextBox1;
      leftStart_ = next.selStart();
      leftLength_ = next.selLength();
      QApplication::processEvents();
      if (!alive) return;
      wb_.main().showDocument(doc);
      next.setSelStart(0);
      activateWindow();
      txtFind->setFocus();
      ++st.textsSearched;
      slotSearched_ = st.returnSlot = slot;
      from = 0;
      found = FindString(find, QString(), from, doc);
      if (!alive) return;
      if (st.stop) {
        close();
        return;
      }
    }
  }
  if (st.finds != 0 && !walkEnded) return;
  st.returnSlot = st.startSlot;
  close();
}

bool frmFindForm::FindString(const QString &find, const QString &replace, qsizetype &from, DocumentWindow *doc) {
  if (!doc || !doc->rtfRichTextBox1) return false;
  FindWindowState &st = findWindowState();
  TextControl &box = *doc->rtfRichTextBox1;
  const bool ignoreCase = wb_.settings.number(line::SearchCompare) == 1;
  QPointer<frmFindForm> alive(this);
  if (replaceRun_) setRunning(true);
  bool foundHere = false;
  from = std::max<qsizetype>(0, from);
  for (;;) {
    if (replaceRun_) {
      QApplication::processEvents();
      if (!alive) return true;
    }
    if (breakKey_ == 27) {
      lastFound_ = foundHere;
      break;
    }
    const QString text = box.text();
    const bool backwards = !replaceRun_ && st.backwards;
    const qsizetype at = findInstance(text, find, from, backwards, ignoreCase);
    if (at < 0) {
      lastFound_ = false;
      if (replaceRun_) setRunning(false);
      return false;
    }
    ++st.finds;
    foundHere = true;
    showSelectionIn(box);
    scrollFindIntoView(box, at, find.size(), text);
    if (!replaceRun_) {
      lastFound_ = true;
      return true;
    }
    if (replaceAll_) {
      answer_ = 6;
      ++allCount_;
      if (allCount_ % 50 == 0)
        setWindowTitle(QStringLiteral("Replacements:  ") + formatNumber(double(allCount_), QStringLiteral("###,###,###")));
    } else {
      answer_ = -1;
      for (QWidget *w : {static_cast<QWidget *>(lblAskUser), static_cast<QWidget *>(cmdYes), static_cast<QWidget *>(cmdNo)})
        w->show();
      cmdYes->setEnabled(true);
      cmdNo->setEnabled(true);
      cmdCancel->setEnabled(true);
      cmdYes->setFocus();
      waiting_ = true;
      while (answer_ == -1) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!alive) return true;
      }
      waiting_ = false;
      for (QWidget *w : {static_cast<QWidget *>(lblAskUser), static_cast<QWidget *>(cmdYes), static_cast<QWidget *>(cmdNo)})
        w->hide();
    }
    if (answer_ == 6) {
      applyReplacementFormat(box);
      box.setSelText(replacementText(replace));
      ++replacedCount_;
      from = box.selStart();
    } else if (answer_ == 7) {
      from = at + find.size();
      scrollFindIntoView(box, from, 0, box.text());
    } else {
      st.stop = true;
      lastFound_ = true;
      break;
    }
  }
  setRunning(false);
  return true;
}

QString frmFindForm::replacementText(const QString &replace) const {
  const int attribute = findWindowState().fontAttribute;
  if (attribute == 5) return replace.toUpper();
  if (attribute == 6) return replace.toLower();
  return replace;
}

void frmFindForm::applyReplacementFormat(TextControl &box) {
  const FindWindowState &st = findWindowState();
  if (!st.fontName.isEmpty()) box.setFontName(st.fontName);
  if (st.fontSize > 0) box.setFontSize(st.fontSize);
  const int offset = int(wb_.settings.number(line::SuperscriptOffset));
  switch (st.fontAttribute) {
    case 2: box.setFontBold(1); break;
    case 3: box.setFontItalic(1); break;
    case 4: box.setFontUnderline(1); break;
    case 7: box.setBaseLine(box.baseLine() + offset); break;
    case 8: box.setBaseLine(box.baseLine() - offset); break;
    case 9: box.setFontStrikethru(1); break;
    default: break;
  }
}

void frmFindForm::setRunning(bool running) {
  // While a run goes on only Cancel and the question's answers respond.
  for (QWidget *w : findChildren<QWidget *>()) {
    if (w == cmdCancel || w == cmdYes || w == cmdNo || w == lblAskUser || qobject_cast<QFrame *>(w)) continue;
    if (w == txtFontName || w == txtFontSize || w == txtFontAttr || w == cmdFontSizeAttr) {
      w->setVisible(!running);
      continue;
    }
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w) || qobject_cast<QListWidget *>(w))
      w->setEnabled(!running);
  }
  if (!running) {
    // The mode's own disabled controls stay so.
    if (!replaceMode_)
      for (QWidget *w : {static_cast<QWidget *>(cmdReplace), static_cast<QWidget *>(cmdReplaceAll),
                         static_cast<QWidget *>(txtReplace), static_cast<QWidget *>(lblReplace)})
        w->setEnabled(false);
    else
      chkAllTexts->setEnabled(false);
    cmdFindNext->setEnabled(!txtFind->text().isEmpty());
    cmdGotoOutset->setEnabled(!chkAllTexts->isChecked());
  }
}

void frmFindForm::ReplaceWithConfirmation() {
  FindWindowState &st = findWindowState();
  DocumentWindow *doc = wb_.activeDocument();
  QString find, replace;
  SetBackwards(false);
  if (!takeStrings(find, replace)) return;
  if (!doc || !doc->rtfRichTextBox1) return;
  QPointer<frmFindForm> alive(this);
  replaceRun_ = true;
  replacedCount_ = 0;
  // The run starts at the caret: an instance before it is not offered.
  qsizetype from = doc->rtfRichTextBox1->selStart();
  bool found = true;
  while (found && !st.stop && breakKey_ != 27) {
    found = FindString(find, replace, from, doc);
    if (!alive) return;
  }
  if (!found)
    ReportReplacements(replacedCount_ > 0 ? QString::number(replacedCount_) + QStringLiteral(" replacements in this text.")
                                          : QStringLiteral("No find in this text!"));
  finishReplaceRun(doc);
}

void frmFindForm::ReplaceAll() {
  FindWindowState &st = findWindowState();
  const QString prompt = QStringLiteral("This operation will replace all occurrences of\r\n\r\n\"") + txtFind->text() +
                         QStringLiteral("\"\r\n\r\nwith the following string\r\n\r\n\"") + txtReplace->text() +
                         QStringLiteral("\"\r\n\r\nAre you sure you want to do this?\r\n");
  QString find, replace;
  if (!takeStrings(find, replace)) return;
  DocumentWindow *doc = wb_.activeDocument();
  if (msgBox(prompt, mb::YesNo | mb::Exclamation, QStringLiteral("Please confirm"), this) == mb::Yes && doc &&
      doc->rtfRichTextBox1) {
    replaceAll_ = true;
    allCount_ = -1;
    replaceRun_ = true;
    replacedCount_ = 0;
    TextControl &box = *doc->rtfRichTextBox1;
    const FindWindowState &format = findWindowState();
    if (format.fontName.isEmpty() && format.fontSize <= 0 && (format.fontAttribute < 2 || format.fontAttribute == 5 ||
                                                               format.fontAttribute == 6)) {
      // Without a format of their own the instances are exchanged in one
      // edit, which lays a long text out once.
      const QString text = box.text();
      const bool ignoreCase = wb_.settings.number(line::SearchCompare) == 1;
      QList<std::pair<int, int>> ranges;
      for (qsizetype at = findInstance(text, find, 0, false, ignoreCase); at >= 0;
           at = findInstance(text, find, at + find.size(), false, ignoreCase))
        ranges.append({int(at), int(find.size())});
      if (!ranges.isEmpty()) box.replaceStringRanges(text, ranges, replacementText(replace));
      st.finds += int(ranges.size());
      allCount_ = int(ranges.size()) - 1;
    } else {
      QPointer<frmFindForm> alive(this);
      qsizetype from = 0;
      while (breakKey_ != 27 && !st.stop) {
        if (!FindString(find, replace, from, doc)) break;
        if (!alive) return;
      }
      if (!alive) return;
    }
    msgBox(QStringLiteral("No of replacements:  ") + QString::number(allCount_ + 1), mb::OkOnly | mb::Information,
           QString(), this);
    st.stop = true;
  }
  finishReplaceRun(doc);
}

void frmFindForm::finishReplaceRun(DocumentWindow *doc) {
  // A text is marked altered only when something in it was exchanged.
  if (doc && (replacedCount_ > 0 || allCount_ >= 0)) wb_.MarkTextAltered(doc);
  replaceRun_ = false;
  replaceAll_ = false;
  setRunning(false);
  close();
}

void frmFindForm::ReportReplacements(const QString &text) {
  QApplication::beep();
  msgBox(text + QStringLiteral("\r\n\r\nFind\t\"") + wb_.settings.text(line::FindString) +
             QStringLiteral("\"\r\n\r\nReplace\t\"") + wb_.settings.text(line::ReplaceString) + QStringLiteral("\"\r\n"),
         mb::OkOnly | mb::Exclamation, QString(), this);
  findWindowState().stop = true;
}

void frmFindForm::Cancel() {
  FindWindowState &st = findWindowState();
  st.stop = true;
  breakKey_ = 27;
  if (replaceRun_ && waiting_) {
    answer_ = 2;
    return;
  }
  if (!replaceRun_) close();
}

void frmFindForm::reject() {
  // Escape: a run stops, and the window closes without a summary.
  findWindowState().stop = true;
  if (replaceRun_) {
    breakKey_ = 27;
    if (waiting_) answer_ = 2;
    return;
  }
  closingSteps();
  QDialog::reject();
}

void frmFindForm::closeEvent(QCloseEvent *event) {
  if (replaceRun_) {
    // Closed during a run: it stops first, and the run closes the window.
    Cancel();
    event->ignore();
    return;
  }
  closingSteps();
  QDialog::closeEvent(event);
}

void frmFindForm::showSelectionIn(TextControl &box) {
  for (const auto &shown : shownSelections_)
    if (shown.first == &box) return;
  shownSelections_.append({&box, box.selectionShownWhileInactive()});
  box.setSelectionShownWhileInactive(true);
}

void frmFindForm::closingSteps() {
  if (closed_) return;
  closed_ = true;
  for (const auto &[box, before] : shownSelections_)
    if (box) box->setSelectionShownWhileInactive(before);
  AddToSearchHistory();
  FindWindowState &st = findWindowState();
  // The program ending closes the window with its texts: there is no walk
  // to sum up and no text to go back to.
  if (chkAllTexts->isChecked() && !st.stop && wb_.ProgramClosing != 1) {
    ShowSearchSummary(wb_);
    if (DocumentWindow *back = wb_.windowOfSlot(st.returnSlot)) {
      wb_.main().showDocument(back);
      back->rtfRichTextBox1->setSelStart(st.outsetStart);
      back->rtfRichTextBox1->setSelLength(st.outsetLength);
      back->rtfRichTextBox1->setFocus();
    }
  }
  WorkbenchSettings &s = wb_.settings;
  s.set(line::FindWindowWidth, PixelsToTwips(width(), 0));
  s.set(line::FindWindowTop, PixelsToTwips(y(), 1));
  s.set(line::FindWindowLeft, PixelsToTwips(x(), 0));
}

void frmFindForm::AddToSearchHistory() {
  for (const QString &entry : {wb_.settings.text(line::FindString), wb_.settings.text(line::ReplaceString)}) {
    const QStringList kept = keepInHistory(wb_.SearchHistory, entry);
    if (kept.size() != wb_.SearchHistory.size()) {
      wb_.SearchHistory = kept;
      UserHistory->addItem(entry);
    }
  }
}

void frmFindForm::ClearHistory() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information, QString(), this) != mb::Yes) return;
  UserHistory->clear();
  wb_.SearchHistory.clear();
}

void frmFindForm::CopyHistoryTo(QLineEdit *box) {
  if (!UserHistory->currentItem() || !box->isEnabled()) return;
  box->setText(UserHistory->currentItem()->text());
  box->setFocus();
}

void frmFindForm::TakeHistoryEntry() {
  if (!UserHistory->currentItem()) return;
  wb_.settings.set(line::FindString, UserHistory->currentItem()->text());
  txtFind->setText(UserHistory->currentItem()->text());
}

void frmFindForm::GotoTop() {
  if (DocumentWindow *doc = wb_.windowOfSlot(slotSearched_)) doc->rtfRichTextBox1->setSelStart(0);
  txtFind->setFocus();
}

void frmFindForm::GotoOutset() {
  if (TextControl *box = wb_.activeTextBox()) {
    const FindWindowState &st = findWindowState();
    box->setSelStart(std::min(st.outsetStart, box->textLength()));
    box->setSelLength(int(txtFind->text().size()));
  }
}

void frmFindForm::InsertSpecial() {
  const SpecialCodeChoice choice = frmSpecial::choose(workbenchSpecialCodes(wb_), {true, txtReplace->isEnabled()}, this);
  if (choice.text.isEmpty()) return;
  QLineEdit *box = choice.target == 1 && txtReplace->isEnabled() ? txtReplace : txtFind;
  box->insert(choice.text);
  box->setFocus();
}

void frmFindForm::InsertFromWordList(QLineEdit *box) {
  HeldWordListHooks hooks;
  hooks.mainWindow = &wb_.main();
  hooks.chooseFile = &Workbench::AskHeldListFile;
  wb_.ReadHeldWordListSettings();
  const QString word = frmHoldWordList::pickEntry(wb_.HeldWordList, std::move(hooks), this);
  box->setFocus();
  if (!word.isEmpty()) box->insert(word);
  box->setFocus();
}

void frmFindForm::WordListToBoxes() {
  HeldWordListHooks hooks;
  hooks.mainWindow = &wb_.main();
  hooks.chooseFile = &Workbench::AskHeldListFile;
  wb_.ReadHeldWordListSettings();
  const QString word = frmHoldWordList::pickEntry(wb_.HeldWordList, std::move(hooks), this);
  if (word.isEmpty()) return;
  QLineEdit *box = LineForPickedWord(txtFind, txtReplace->isEnabled() ? txtReplace : nullptr, this);
  if (!box) box = txtReplace;
  box->insert(word);
  box->setFocus();
}

void frmFindForm::ChooseReplacementFormat() {
  FindWindowState &st = findWindowState();
  std::array<int, 7> flags{};
  const QuickFontChoice choice =
      AskQuickFont(wb_, st.fontName, st.fontSize > 0 ? QString::number(st.fontSize) : QString(), flags, this);
  if (choice.accepted) {
    st.fontName = choice.fontName;
    st.fontSize = std::max(0, choice.size);
    st.fontAttribute = replacementAttribute(flags, choice.fromFontDialog ? 0 : choice.styleCode);
    ShowFontAttribute();
  }
  ClearFontStyleFlags();
}

bool frmFindForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn && watched == txtReplace)
    QTimer::singleShot(0, txtReplace, &QLineEdit::selectAll);
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (qobject_cast<QPushButton *>(watched) && k->key() == Qt::Key_Escape) {
    breakKey_ = 27;
    if (watched != cmdCancel) return QDialog::eventFilter(watched, event);
  }
  // No button is the dialog's default (Enter belongs to the boxes), so a
  // focused button takes Enter itself: the question's "&Yes" has the focus.
  if (auto *b = qobject_cast<QPushButton *>(watched);
      b && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (mods == Qt::NoModifier)) {
    if (b->isEnabled()) b->click();
    return true;
  }
  if (watched != txtFind && watched != txtReplace) return QDialog::eventFilter(watched, event);
  auto *box = static_cast<QLineEdit *>(watched);
  if (k->key() == Qt::Key_K && mods == Qt::ControlModifier) {
    InsertFromWordList(box);
    return true;
  }
  if (k->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    CentreFormOnMain(this, 0);
    return true;
  }
  if (k->key() == Qt::Key_F3 && mods == Qt::NoModifier) {
    chkCase->click();
    return true;
  }
  if (k->key() == Qt::Key_F6 && mods == Qt::NoModifier) {
    if (chkAllTexts->isEnabled()) chkAllTexts->click();
    return true;
  }
  if (mods == Qt::NoModifier && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F12)) {
    if (box == txtFind && !txtReplace->isEnabled()) FindNext();
    else if (box == txtReplace) ReplaceWithConfirmation();
    return true;
  }
  if (k->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::workbench
