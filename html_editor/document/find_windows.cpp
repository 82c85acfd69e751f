#include "html_editor/document/find_windows.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_form_rules.h"
#include "common/text_windows/auto_replace_list.h"
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/find_engine.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {

namespace {

// Settings lines of the last find and replacement strings.
constexpr int kLastFindLine = 13, kLastReplaceLine = 14;
constexpr int kHistoryBound = 64;
constexpr int kLongestSeed = 47;

QRect findWorkArea() {
  const QScreen *s = QApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

FindState &findState() {
  static FindState state;
  return state;
}

void ReportNoFurtherFind(Pagewright &g) {
  QApplication::beep();
  msgBox(noFurtherFindText(g.settings.text(kLastFindLine), findState().FindCount), mb::OkOnly | mb::Exclamation);
}

void ScrollPositionIntoView(TextControl &box, int count, int direction, int position) {
  QTextEdit *editor = box.editor();
  QTextCursor cursor = editor->textCursor();
  cursor.movePosition(direction == 1 ? QTextCursor::NextBlock : QTextCursor::PreviousBlock, QTextCursor::MoveAnchor,
                      count);
  editor->setTextCursor(cursor);
  editor->ensureCursorVisible();
  box.setSelStart(position);
  editor->ensureCursorVisible();
}

TextControl *shownEditorOf(mdiDocForm *doc, const Pagewright &g) {
  if (!doc) return nullptr;
  return g.ViewMode == view::TextPad ? doc->TxtPad : doc->rtfText;
}

// --- frmFindForm ---------------------------------------------------------------------

frmFindForm::frmFindForm(Pagewright &g, int mode, QWidget *parent) : QDialog(parent), g_(g), mode_(mode) {
  setObjectName(QStringLiteral("frmFindForm"));
  setWindowTitle(mode == findmode::Replace ? QStringLiteral("Replace") : QStringLiteral("Find"));
  FindState &f = findState();
  auto *grid = new QGridLayout(this);
  lblFind = new QLabel(QStringLiteral("Find"), this);
  txtFind = tools::edit(this, "txtFind");
  lblReplace = new QLabel(QStringLiteral("Replace"), this);
  lblReplace->setObjectName(QStringLiteral("lblReplace"));
  txtReplace = tools::edit(this, "txtReplace");
  cmdFindNext = tools::button(this, "cmdFindNext", QStringLiteral("&Find Next"));
  cmdReplace = tools::button(this, "cmdReplace", QStringLiteral("&Replace"));
  cmdReplaceAll = tools::button(this, "cmdReplaceAll", QStringLiteral("Replace &All"));
  cmdCancel = tools::button(this, "cmdCancel", QStringLiteral("&Cancel"));
  cmdGotoTop = tools::button(this, "cmdGotoTop", QStringLiteral("&Goto top"));
  cmdGotoOutset = tools::button(this, "cmdGotoOutset", QStringLiteral("&Outset"));
  cmdWordList = tools::button(this, "cmdWordList", QStringLiteral("Word &list"));
  cmdMinimize = tools::button(this, "cmdMinimize", QStringLiteral("Red&uce"));
  cmdReposition = tools::button(this, "cmdReposition", QStringLiteral("Reposition &window"));
  cmdSpecial = tools::button(this, "cmdSpecial", QStringLiteral("&Special"));
  cmdCopyToFind = tools::button(this, "cmdCopyToFind", QStringLiteral("Copy to Fi&nd"));
  cmdCopyToReplace = tools::button(this, "cmdCopyToReplace", QStringLiteral("Copy to Re&place"));
  cmdClearHist = tools::button(this, "cmdClearHist", QStringLiteral("Clear &History"));
  chkCase = new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this);
  chkCase->setObjectName(QStringLiteral("chkCase"));
  chkAllTexts = new QCheckBox(QStringLiteral("Search through all texts, F6"), this);
  chkAllTexts->setObjectName(QStringLiteral("chkAllTexts"));
  UserHistory = new QListWidget(this);
  UserHistory->setObjectName(QStringLiteral("UserHistory"));
  UserHistory->setSortingEnabled(true);
  lblQuestion = new QLabel(QStringLiteral("=>  Exchange this instance ?"), this);
  lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
  cmdYes = tools::button(this, "cmdYes", QStringLiteral("&Yes"));
  cmdNo = tools::button(this, "cmdNo", QStringLiteral("&No"));
  txtFontName = tools::edit(this, "txtFontName");
  txtFontName->setReadOnly(true);
  txtFontSize = tools::edit(this, "txtFontSize");
  txtFontSize->setReadOnly(true);
  txtFontAttr = tools::edit(this, "txtFontAttr");
  txtFontAttr->setReadOnly(true);
  cmdFontSizeAttr = tools::button(this, "cmdFontSizeAttr", QStringLiteral("Font, si&ze and attribute for text replacement"));
  Image1 = new QToolButton(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setArrowType(Qt::DownArrow);
  Image1->setToolTip(QStringLiteral("Searching downward"));
  Image2 = new QToolButton(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setArrowType(Qt::UpArrow);
  Image2->setToolTip(QStringLiteral("Searching upward"));

  grid->addWidget(lblFind, 0, 0);
  grid->addWidget(txtFind, 0, 1, 1, 3);
  grid->addWidget(cmdFindNext, 0, 4);
  grid->addWidget(Image1, 0, 5);
  grid->addWidget(Image2, 0, 5);
  grid->addWidget(lblReplace, 1, 0);
  grid->addWidget(txtReplace, 1, 1, 1, 3);
  grid->addWidget(cmdReplace, 1, 4);
  grid->addWidget(chkCase, 2, 1);
  grid->addWidget(chkAllTexts, 2, 2, 1, 2);
  grid->addWidget(cmdReplaceAll, 2, 4);
  grid->addWidget(UserHistory, 3, 1, 4, 2);
  grid->addWidget(cmdCopyToFind, 3, 3);
  grid->addWidget(cmdCopyToReplace, 4, 3);
  grid->addWidget(cmdClearHist, 5, 3);
  grid->addWidget(cmdSpecial, 6, 3);
  grid->addWidget(cmdGotoTop, 3, 4);
  grid->addWidget(cmdGotoOutset, 4, 4);
  grid->addWidget(cmdWordList, 5, 4);
  grid->addWidget(cmdReposition, 6, 4);
  grid->addWidget(lblQuestion, 7, 1, 1, 2);
  grid->addWidget(cmdYes, 7, 3);
  grid->addWidget(cmdNo, 7, 4);
  grid->addWidget(txtFontName, 8, 1);
  grid->addWidget(txtFontSize, 8, 2);
  grid->addWidget(txtFontAttr, 8, 3);
  grid->addWidget(cmdFontSizeAttr, 9, 1, 1, 3);
  grid->addWidget(cmdMinimize, 9, 4);
  grid->addWidget(cmdCancel, 10, 4);
  lblQuestion->hide();
  cmdYes->hide();
  cmdNo->hide();

  // Opening.
  ApplyUserFontToControls(this, 0);
  if (TextControl *box = target()) outset_ = box->selStart();
  if (!f.FindSeedText.isEmpty() && f.FindSeedText.size() <= kLongestSeed) g_.settings.setValue(kLastFindLine, f.FindSeedText);
  txtFind->setText(g_.settings.text(kLastFindLine));
  txtReplace->setText(g_.settings.text(kLastReplaceLine));
  chkCase->setChecked(g_.FindCompareMode == 0);
  chkAllTexts->setChecked(f.SearchAllTexts == 1);
  for (const QString &entry : f.SearchHistory.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) UserHistory->addItem(entry);
  Image1->setVisible(f.SearchUpward == 0);
  Image2->setVisible(f.SearchUpward != 0);
  cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  const bool replacing = mode == findmode::Replace;
  cmdReplace->setEnabled(replacing);
  cmdReplaceAll->setEnabled(replacing && !txtFind->text().isEmpty());
  txtReplace->setEnabled(replacing);
  lblReplace->setEnabled(replacing);
  chkAllTexts->setEnabled(!replacing);
  adjustSize();
  PlaceWindow();
  // The reduced bar, once chosen, is the find window of the rest of the
  // run (in every document of a find through the texts), where it stood.
  if (!replacing && f.FindWindowReduced == 1) {
    LayOutReduced(true);
    if (f.FindWindowTop >= 0 && f.FindWindowLeft >= 0) {
      const QRect area = findWorkArea();
      move(std::clamp(f.FindWindowLeft, area.left(), std::max(area.left(), area.right() - width())),
           std::clamp(f.FindWindowTop, area.top(), std::max(area.top(), area.bottom() - height())));
    }
  }

  connect(cmdFindNext, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(cmdReplace, &QPushButton::clicked, this, [this] { RunReplace(); });
  connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { ReplaceAll(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(cmdYes, &QPushButton::clicked, this, [this] { Answer(6); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { Answer(7); });
  connect(cmdGotoTop, &QPushButton::clicked, this, [this] { GotoTop(); });
  connect(cmdGotoOutset, &QPushButton::clicked, this, [this] { GotoOutset(); });
  connect(cmdMinimize, &QPushButton::clicked, this, [this] { ToggleReduced(); });
  connect(cmdReposition, &QPushButton::clicked, this, [this] { Reposition(); });
  connect(cmdClearHist, &QPushButton::clicked, this, [this] { ClearHistory(); });
  connect(cmdCopyToFind, &QPushButton::clicked, this, [this] { CopyHistoryTo(txtFind); });
  connect(cmdCopyToReplace, &QPushButton::clicked, this, [this] { CopyHistoryTo(txtReplace); });
  connect(Image1, &QToolButton::clicked, this, [this] { ChooseDirection(true); });
  connect(Image2, &QToolButton::clicked, this, [this] { ChooseDirection(false); });
  connect(cmdSpecial, &QPushButton::clicked, this, [this] { AddSpecialCharacter(); });
  connect(cmdWordList, &QPushButton::clicked, this, [this] { WordList(); });
  // The replacement font comes with its own window.
  connect(cmdFontSizeAttr, &QPushButton::clicked, this, [this] {
    Host::current().showOptionUnavailable();
    txtFind->setFocus();
  });
  connect(chkCase, &QCheckBox::toggled, this, [this](bool on) { g_.FindCompareMode = on ? 0 : 1; });
  connect(chkAllTexts, &QCheckBox::toggled, this, [](bool on) { findState().SearchAllTexts = on ? 1 : 0; });
  connect(txtFind, &QLineEdit::textChanged, this, [this](const QString &text) {
    cmdFindNext->setEnabled(!text.isEmpty());
    if (mode_ == findmode::Replace) cmdReplaceAll->setEnabled(!text.isEmpty());
  });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    g_.settings.setValue(kLastFindLine, item->text());
    txtFind->setText(item->text());
  });
  txtFind->installEventFilter(this);
  txtReplace->installEventFilter(this);
  txtFind->selectAll();
  txtFind->setFocus();
}

frmFindForm::~frmFindForm() = default;

void frmFindForm::showModal(Pagewright &g, int mode) {
  if (g.ViewMode == view::WebPage) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  frmFindForm window(g, mode, &g.main());
  // The window keeps the focus while it finds: the text shows its finds
  // all the same, so that the instance asked about is seen.
  TextControl *box = window.target();
  const bool wasShown = box && box->selectionShownWhileInactive();
  if (box) box->setSelectionShownWhileInactive(true);
  const FindState &f = findState();
  // The find goes on at once in the next document.
  if (mode == findmode::Find && f.SearchAllTexts == 1 && f.FindPass > 1) window.FindNext();
  if (!window.kept_) runModal(window);
  if (box) box->setSelectionShownWhileInactive(wasShown);
}

TextControl *frmFindForm::target() const {
  return shownEditorOf(tools::activeDoc(g_), g_);
}

int frmFindForm::slotNumber() const {
  mdiDocForm *doc = tools::activeDoc(g_);
  return doc ? doc->Tag : -1;
}

bool frmFindForm::refuseEmptyFind() {
  if (!txtFind->text().isEmpty()) return false;
  // An empty string would match everywhere and a run would never end.
  QApplication::beep();
  msgBox(QStringLiteral("Enter the string to find first."), mb::OkOnly | mb::Exclamation, QString(), this);
  txtFind->setFocus();
  return true;
}

void frmFindForm::selectInstance(TextControl *box, const QString &text, int at, int length) {
  const int from = positionOfIndex(text, at);
  const int to = positionOfIndex(text, at + length);
  // The lines are counted from the instance, not from where the caret was.
  box->setSelStart(from);
  ScrollPositionIntoView(*box, 4, 1, from);
  box->setSelStart(from);
  box->setSelLength(to - from);
}

void frmFindForm::FindNext() {
  if (refuseEmptyFind()) return;
  FindState &f = findState();
  f.FindCancelled = 0;
  g_.settings.setValue(kLastFindLine, txtFind->text());
  TextControl *box = target();
  int found = 0;
  if (box) {
    const QString text = box->text();
    const int caret = indexOfPosition(text, box->selStart());
    const int selEnd = indexOfPosition(text, box->selStart() + box->selLength());
    const bool upward = f.SearchUpward != 0;
    found = findInstance(text, txtFind->text(), upward ? caret : selEnd + 1, upward,
                         g_.FindCompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (found > 0) {
      ++f.FindCount;
      selectInstance(box, text, found - 1, int(txtFind->text().size()));
    }
  }
  f.LastFindResult = found > 0 ? -1 : 0;
  if (found > 0) {
    f.FoundInSlot = f.LastFoundSlot = slotNumber();
    return;
  }
  f.FoundInSlot = -1;
  if (f.SearchAllTexts == 1) {
    accept();
    return;
  }
  ReportNoFurtherFind(g_);
}

void frmFindForm::lockForRun(bool locked) {
  for (QWidget *w : std::initializer_list<QWidget *>{chkCase, chkAllTexts, cmdFindNext, cmdReplace, cmdReplaceAll,
                                                     cmdGotoTop, cmdGotoOutset, cmdWordList, cmdMinimize, cmdReposition,
                                                     cmdSpecial, cmdCopyToFind, cmdCopyToReplace, cmdClearHist, txtFind,
                                                     txtReplace, UserHistory, Image1, Image2})
    w->setEnabled(!locked);
  if (!locked) {
    chkAllTexts->setEnabled(mode_ != findmode::Replace);
    cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  }
  for (QWidget *w : std::initializer_list<QWidget *>{txtFontName, txtFontSize, txtFontAttr, cmdFontSizeAttr})
    w->setVisible(!locked);
}

void frmFindForm::RunReplace() {
  if (replaceMode_ == 1 || refuseEmptyFind()) return;
  if (!txtReplace->text().isEmpty()) g_.settings.setValue(kLastReplaceLine, txtReplace->text());
  g_.settings.setValue(kLastFindLine, txtFind->text());
  TextControl *box = target();
  if (!box) return;
  FindState &f = findState();
  f.FindCancelled = 0;
  runFind_ = txtFind->text();
  runReplace_ = txtReplace->text();
  replaceMode_ = 1;
  lockForRun(true);
  const QString text = box->text();
  resume_ = indexOfPosition(text, box->selStart());
  nextInstance();
}

void frmFindForm::nextInstance() {
  TextControl *box = target();
  FindState &f = findState();
  if (!box || f.StopKey == 27 || g_.StopRequest == 27) {
    endRun(false);
    return;
  }
  const QString text = box->text();
  const bool upward = f.SearchUpward != 0;
  // The run reached the end of the text: it is over, and says so.
  if (!upward && resume_ >= text.size()) {
    endRun(true);
    return;
  }
  const int p = findInstance(text, runFind_, upward ? resume_ : resume_ + 1, upward,
                             g_.FindCompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
  if (p == 0) {
    endRun(true);
    return;
  }
  instance_ = p - 1;
  ++f.FindCount;
  selectInstance(box, text, instance_, int(runFind_.size()));
  lblQuestion->show();
  cmdYes->show();
  cmdNo->show();
  cmdYes->setFocus();
}

void frmFindForm::exchange() {
  TextControl *box = target();
  if (!box) return;
  selectInstance(box, box->text(), instance_, int(runFind_.size()));
  box->setSelText(runReplace_);
  box->setDataChanged(true);
  g_.ShowDocumentAltered();
  ++replacementCount_;
  ++findState().ReplacementCount;
}

void frmFindForm::Answer(int answer) {
  if (replaceMode_ != 1 || instance_ < 0) return;
  lblQuestion->hide();
  cmdYes->hide();
  cmdNo->hide();
  const bool upward = findState().SearchUpward != 0;
  if (answer == 6) {
    exchange();
    resume_ = upward ? instance_ : resumeAfterExchange(instance_, runReplace_.size());
  } else if (answer == 7) {
    resume_ = upward ? instance_ : resumeAfterDecline(instance_, runFind_.size());
  } else {
    endRun(false);
    return;
  }
  instance_ = -1;
  if (TextControl *box = target()) {
    const QString text = box->text();
    box->setSelStart(positionOfIndex(text, resume_));
  }
  nextInstance();
}

void frmFindForm::endRun(bool report) {
  lblQuestion->hide();
  cmdYes->hide();
  cmdNo->hide();
  lockForRun(false);
  replaceMode_ = 0;
  instance_ = -1;
  if (report)
    ReportRun(replacementCount_ > 0 ? QString::number(replacementCount_) + QStringLiteral(" replacements in this text.")
                                    : QStringLiteral("No find in this text!"));
  accept();
}

void frmFindForm::ReplaceAll() {
  if (replaceMode_ == 1 || refuseEmptyFind()) return;
  const QString find = txtFind->text(), replace = txtReplace->text();
  const QString question = QStringLiteral("This operation will replace all occurrences of\r\n\r\n\"") + find +
                           QStringLiteral("\"\r\n\r\nwith the following string\r\n\r\n\"") + replace +
                           QStringLiteral("\"\r\n\r\nAre you sure you want to do this?\r\n");
  if (msgBox(question, mb::YesNo | mb::Exclamation, QStringLiteral("Please confirm"), this) != mb::Yes) {
    accept();
    return;
  }
  g_.settings.setValue(kLastFindLine, find);
  if (!replace.isEmpty()) g_.settings.setValue(kLastReplaceLine, replace);
  TextControl *box = target();
  qsizetype count = 0;
  if (box) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    count = ReplaceInstances(*box, find, replace, g_.FindCompareMode == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QApplication::restoreOverrideCursor();
    if (count > 0) {
      box->setDataChanged(true);
      g_.ShowDocumentAltered();
    }
  }
  findState().FindCount += int(count);
  findState().ReplacementCount += int(count);
  ReportRun(QStringLiteral("No of replacements: ") + QLatin1Char(' ') + QString::number(count));
  accept();
}

void frmFindForm::ReportRun(const QString &text) {
  QApplication::beep();
  msgBox(text + QStringLiteral("\r\n\r\nFind\t\"") + txtFind->text() + QStringLiteral("\"\r\n\r\nReplace\t\"") +
             txtReplace->text() + QStringLiteral("\"\r\n"),
         mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmFindForm::Cancel() {
  if (replaceMode_ == 1) {
    Answer(2);
    return;
  }
  findState().FindCancelled = 1;
  reject();
}

void frmFindForm::AddSpecialCharacter() {
  const SpecialCodeChoice chosen = PickSpecialCharacter(this, txtReplace->isEnabled());
  QLineEdit *line = chosen.target == 1 && txtReplace->isEnabled() ? txtReplace : txtFind;
  if (!chosen.text.isEmpty()) line->insert(chosen.text);
  line->setFocus();
}

void frmFindForm::WordList() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("WordListPick"), QString());
  host.showWordList();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (pick.isEmpty()) return;
  QLineEdit *line = LineForPickedWord(txtFind, txtReplace, this);
  if (!line) return;
  line->insert(pick);
  line->setFocus();
}

void frmFindForm::GotoTop() {
  if (TextControl *box = target()) box->setSelStart(0);
  txtFind->setFocus();
}

void frmFindForm::GotoOutset() {
  if (TextControl *box = target()) {
    box->setSelStart(outset_);
    box->setSelLength(int(txtFind->text().size()));
  }
  txtFind->setFocus();
}

void frmFindForm::ToggleReduced() {
  if (cmdReplace->isEnabled()) return;
  FindState &f = findState();
  f.FindWindowReduced = f.FindWindowReduced == 1 ? 0 : 1;
  const bool reduced = f.FindWindowReduced == 1;
  LayOutReduced(reduced);
  if (reduced) {
    const QRect area = findWorkArea();
    f.FindWindowTop = area.top() + (area.height() - height()) / 2;
    f.FindWindowLeft = area.left() + (area.width() - width()) / 2;
    move(f.FindWindowLeft, f.FindWindowTop);
  } else {
    PlaceWindow();
  }
}

void frmFindForm::LayOutReduced(bool reduced) {
  const FindState &f = findState();
  for (QWidget *w : std::initializer_list<QWidget *>{cmdCancel, cmdClearHist, cmdCopyToFind, cmdCopyToReplace,
                                                     cmdFontSizeAttr, cmdGotoOutset, cmdReplace, cmdGotoTop, cmdSpecial,
                                                     txtFontName, txtFontSize, txtFontAttr, UserHistory, cmdReplaceAll,
                                                     cmdReposition, txtReplace, lblReplace, cmdWordList, chkCase,
                                                     chkAllTexts})
    w->setVisible(!reduced);
  Image1->setVisible(!reduced && f.SearchUpward == 0);
  Image2->setVisible(!reduced && f.SearchUpward != 0);
  cmdMinimize->setText(reduced ? QStringLiteral("&Restore") : QStringLiteral("Red&uce"));
  adjustSize();
}

void frmFindForm::Reposition() {
  FindState &f = findState();
  f.PlacementIndex = (f.PlacementIndex + 1) % 5;
  PlaceWindow();
}

void frmFindForm::PlaceWindow() {
  const QRect area = findWorkArea();
  const QSize size = frameSize().isValid() && frameSize().width() > 0 ? frameSize() : sizeHint();
  int top = area.top(), left = area.left();
  switch (findState().PlacementIndex) {
    case 0:
      top = area.top() + (area.height() - size.height()) / 2;
      left = area.left() + (area.width() - size.width()) / 2;
      break;
    case 1: left = area.left() + area.width() - size.width(); break;
    case 2:
      top = area.top() + area.height() - size.height() - 22;
      left = area.left() + area.width() - size.width();
      break;
    case 3: top = area.top() + area.height() - size.height() - 22; break;
    default: break;
  }
  move(std::max(area.left(), left), std::max(area.top(), top));
}

void frmFindForm::ClearHistory() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information, QStringLiteral(" "), this) == mb::Yes)
    UserHistory->clear();
}

void frmFindForm::CopyHistoryTo(QLineEdit *target) {
  if (QListWidgetItem *item = UserHistory->currentItem()) target->setText(item->text());
  target->setFocus();
}

void frmFindForm::ChooseDirection(bool upward) {
  if (cmdReplace->isEnabled()) return;
  findState().SearchUpward = upward ? 1 : 0;
  Image1->setVisible(!upward);
  Image2->setVisible(upward);
}

void frmFindForm::KeepSearchHistory() {
  FindState &f = findState();
  if (!txtReplace->text().isEmpty()) g_.settings.setValue(kLastReplaceLine, txtReplace->text());
  if (!txtFind->text().isEmpty()) g_.settings.setValue(kLastFindLine, txtFind->text());
  for (const QString &entry : {g_.settings.text(kLastFindLine), g_.settings.text(kLastReplaceLine)}) {
    if (entry.isEmpty() || UserHistory->count() >= kHistoryBound) continue;
    if (!UserHistory->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) continue;
    UserHistory->addItem(entry);
  }
  f.SearchHistory.clear();
  for (int i = 0; i < UserHistory->count(); ++i) f.SearchHistory += UserHistory->item(i)->text() + QLatin1Char('\r');
}

void frmFindForm::done(int result) {
  if (replaceMode_ == 1) {
    // A close during a run ends it where it stands.
    replaceMode_ = 0;
    lockForRun(false);
  }
  if (!kept_) {
    kept_ = true;
    KeepSearchHistory();
    findState().FindWindowTop = y();
    findState().FindWindowLeft = x();
  }
  QDialog::done(result);
}

bool frmFindForm::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == txtFind || watched == txtReplace)) {
    auto *key = static_cast<QKeyEvent *>(event);
    QLineEdit *lineEdit = static_cast<QLineEdit *>(watched);
    if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier) {
      Host &host = Host::current();
      host.setValue(QStringLiteral("WordListPick"), QString());
      host.showWordList();
      const QString pick = host.value(QStringLiteral("WordListPick")).toString();
      if (!pick.isEmpty()) lineEdit->insert(pick);
      lineEdit->setFocus();
      return true;
    }
    switch (key->key()) {
      case Qt::Key_Escape:
        if (replaceMode_ != 1) {
          // Escape stops a find that goes on through the open documents,
          // as it does in a document; otherwise it only closes.
          if (mode_ == findmode::Find && findState().SearchAllTexts == 1) findState().StopKey = 27;
          reject();
        }
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_F12:
        if (watched == txtFind) {
          if (!txtReplace->isEnabled()) FindNext();
        } else {
          RunReplace();
        }
        return true;
      case Qt::Key_F3: chkCase->toggle(); return true;
      case Qt::Key_F6:
        if (chkAllTexts->isEnabled()) chkAllTexts->toggle();
        return true;
      default: break;
    }
  }
  if (event->type() == QEvent::FocusIn && watched == txtReplace) txtReplace->selectAll();
  return QDialog::eventFilter(watched, event);
}

// --- Through the documents ---------------------------------------------------------

namespace {

QMdiSubWindow *showSlotWindow(Pagewright &g, int slot, Qt::WindowStates state) {
  if (slot < 1 || slot >= g.DocumentSlots.size() || g.DocumentSlots[slot].Free != 0) return nullptr;
  DocumentWindowBase *w = g.DocumentWindows.value(slot);
  if (!w) return nullptr;
  QMdiSubWindow *sub = g.main().subWindowOf(w);
  if (!sub) return nullptr;
  sub->setWindowState(state);
  sub->show();
  g.main().mdiArea->setActiveSubWindow(sub);
  QApplication::processEvents();
  return sub;
}

}  // namespace

void FindReplaceInDocuments(Pagewright &g, int mode) {
  FindState &f = findState();
  f.ReplacementCount = 0;
  const bool colouring = g.settings.number(line::SyntaxColouringOn) == 1;
  if (g.AnyTextLoaded() && g.activeDocument()) {
    DocumentWindowBase *active = g.activeDocument();
    const int start = active->Tag;
    f.FoundInSlot = start;
    int current = start, pass = 1;
    f.FindCount = 0;
    QMdiSubWindow *sub = g.main().subWindowOf(active);
    const Qt::WindowStates kept = sub ? sub->windowState() : Qt::WindowMaximized;
    f.StopKey = -1;
    g.StopRequest = -1;
    f.FindCancelled = 0;
    f.LastFoundSlot = -1;
    bool stopped = false;
    // Escape in a document's source box or in the find window.
    const auto escaped = [&g, &f] { return f.StopKey == 27 || g.StopRequest == 27; };
    for (;;) {
      QApplication::processEvents();
      if (escaped()) {
        stopped = true;
        break;
      }
      if (showSlotWindow(g, current, kept)) {
        if (mode == findmode::Find) {
          TextControl *shown = shownEditorOf(tools::activeDoc(g), g);
          // A further page is searched whole: from its top downward, from
          // its end upward.
          if (pass == 1)
            f.FindSeedText = shown ? shown->selText() : QString();
          else if (shown)
            shown->setSelStart(f.SearchUpward != 0 ? shown->textLength() : 0);
          f.FindPass = pass;
          frmFindForm::showModal(g, findmode::Find);
        } else {
          frmFindForm::showModal(g, findmode::Replace);
        }
        ++pass;
      }
      if (escaped()) {
        stopped = true;
        break;
      }
      if (f.FindCancelled == 1) break;
      if (mode == findmode::Find && f.SearchAllTexts == 1) {
        current = current + 1 >= g.DocumentSlots.size() ? 1 : current + 1;
        if (current != start) continue;
      }
      break;
    }
    f.FindSeedText.clear();
    f.FindPass = 1;
    if (stopped) {
      // Stopped: a beep and no report.
      QApplication::beep();
      f.StopKey = -1;
      g.StopRequest = -1;
    } else if (mode == findmode::Find && f.SearchAllTexts == 1 && f.FindCancelled != 1) {
      if (f.LastFindResult == 0) {
        ReportNoFurtherFind(g);
        // Back to the window of the run's last find, or where it began.
        f.FoundInSlot = f.LastFoundSlot != -1 ? f.LastFoundSlot : start;
        showSlotWindow(g, f.FoundInSlot, kept);
      }
    }
  }
  // The colours join the run's last edit: its undo step stays.  A run
  // through the text pad left the source alone.
  if (mode == findmode::Replace && colouring && g.ViewMode == view::Source)
    if (DocumentWindowBase *w = g.activeDocument()) ColorCode::RecolourDocument(*w, g);
}

qsizetype ReplaceInstances(TextControl &box, const QString &find, const QString &replace, Qt::CaseSensitivity cs) {
  const QString text = box.text();
  const QList<qsizetype> finds = replacementFinds(text, find, 0, cs);
  if (finds.isEmpty()) return 0;
  // Each instance exchanged where it stands, in one edit laid out once:
  // the rest of the text keeps its formatting, its tables and pictures
  // (the text pad's) and its colours (the source's).
  box.replaceStringRanges(text, finds, int(find.size()), replace);
  box.setSelStart(0);
  return finds.size();
}

// --- frmGotoLine --------------------------------------------------------------------

frmGotoLine::frmGotoLine(Pagewright &g, QWidget *parent) : QDialog(parent), g_(g) {
  setObjectName(QStringLiteral("frmGotoLine"));
  setWindowTitle(QStringLiteral("Relocate cursor in current text"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Enter line number"), this), 0, 0);
  LineNumber = tools::edit(this, "LineNumber");
  grid->addWidget(LineNumber, 0, 1);
  cmdGoto = tools::button(this, "cmdGoto", QStringLiteral("&Goto"));
  cmdCancel = tools::button(this, "cmdCancel", QStringLiteral("&Cancel"));
  grid->addWidget(cmdGoto, 1, 0);
  grid->addWidget(cmdCancel, 1, 1);
  connect(cmdGoto, &QPushButton::clicked, this, [this] { Goto(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  LineNumber->installEventFilter(this);
  tools::centre(this);
  LineNumber->setFocus();
}

int frmGotoLine::showModal(Pagewright &g) {
  frmGotoLine window(g, &g.main());
  runModal(window);
  return window.result;
}

void frmGotoLine::Goto() {
  mdiDocForm *doc = tools::activeDoc(g_);
  if (!doc) {
    reject();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = doc->rtfText->text();
  const int n = lineNumberOf(LineNumber->text());
  const int at = lineStartOffset(text, n);
  QApplication::restoreOverrideCursor();
  if (at < 0) {
    // A number that names no line of the text moves nothing; the box
    // stays for another.
    const int lines = doc->rtfText->document()->blockCount();
    msgBox(QStringLiteral("Enter a line number from 1 to ") + QString::number(lines) + QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation, QString(), this);
    LineNumber->selectAll();
    LineNumber->setFocus();
    return;
  }
  doc->rtfText->setSelStart(positionOfIndex(text, at));
  result = 1;
  g_.DialogResult() = 1;
  accept();
}

bool frmGotoLine::eventFilter(QObject *watched, QEvent *event) {
  if (watched == LineNumber && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus) {
      Goto();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::pagewright
